/*
 * Lets the user pick a day and a search text, asks the controller to read the matching bookings,
 * and hosts the grid that lists them. Picker, buttons and search edit all lead to
 * LetturaStatoSpiaggia_Read_Start, mostly through short one-shot timers, while the EndOfDay_
 * methods carry rows, enabled state and the waiting animation back to the widgets. Bulk actions
 * travel the other way, from the grid to the controller. Two ignore flags separate changes made by
 * code from those made by the user. PreparaPerAnimazioneDiIngresso must run before each showing,
 * because it resets those controls and re-arms closing; AnimazioneDiAperturaTerminata then starts
 * the first reading.
 */
#include "UI/Pagamenti/Frame_EndOfDay_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Pagamenti/Frame_EndOfDay_Grid_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

TFrame_EndOfDay::TFrame_EndOfDay(QWidget* a_owner) : TFrame_EndOfDay(a_owner, TEndOfDay_Controller::TDipendenze{}) {}

// The controller receives this frame before any widget exists. Costruisci must come before
// EndOfDayGrid_Init, which puts the grid into the container built there.
TFrame_EndOfDay::TFrame_EndOfDay(QWidget* a_owner, TEndOfDay_Controller::TDipendenze a_dip) : QWidget(a_owner) {
    setObjectName(u"Frame_EndOfDay"_s);
    FCtrl = std::make_unique<TEndOfDay_Controller>(this, std::move(a_dip));
    Costruisci();
    EndOfDayGrid_Init();
}

// Runs the same teardown a host may already have run; FFreed turns the second pass into a no-op.
TFrame_EndOfDay::~TFrame_EndOfDay() { PrimaDiChiamareFree(); }

void TFrame_EndOfDay::Costruisci() {
    resize(1100, 760);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_EndOfDay{background:#FFFFFF;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* title = new QWidget(this);
    title->setObjectName(u"rTitle"_s);
    title->setAttribute(Qt::WA_StyledBackground, true);
    title->setStyleSheet(u"#rTitle{background:#FFFFFF; border-bottom:1px solid #E0E0E0;}"_s);
    title->setFixedHeight(50);
    auto* lTitle = new QHBoxLayout(title);
    lTitle->setContentsMargins(8, 0, 8, 0);
    sbtnToolbarTop_Close = new QPushButton(u"\u2039 Chiudi"_s, title);
    sbtnToolbarTop_Close->setFlat(true);
    sbtnToolbarTop_Close->setStyleSheet(u"QPushButton{color:#1E90FF; font-size:15px; padding:4px 8px;} QPushButton:disabled{color:#A0A0A0;}"_s);
    txtTitle = new QLabel(u"Fine giornata"_s, title);
    txtTitle->setAlignment(Qt::AlignCenter);
    QFont tf = txtTitle->font();
    tf.setPointSize(15);
    tf.setBold(true);
    txtTitle->setFont(tf);
    lTitle->addWidget(sbtnToolbarTop_Close);
    lTitle->addWidget(txtTitle, 1);
    // As wide as the close button on the left, so the stretched title stays centred on the whole
    // bar.
    lTitle->addSpacing(sbtnToolbarTop_Close->sizeHint().width());
    root->addWidget(title);

    auto* search = new QWidget(this);
    search->setObjectName(u"rSearch"_s);
    search->setAttribute(Qt::WA_StyledBackground, true);
    search->setStyleSheet(u"#rSearch{background:#EFF0EF;}"_s);
    search->setFixedHeight(63);
    auto* lSearch = new QHBoxLayout(search);
    lSearch->setContentsMargins(0, 0, 0, 0);
    auto* block = new QWidget(search);
    // The fixed width between two equal stretches keeps the search controls centred however wide
    // the window gets.
    block->setFixedWidth(705);
    auto* lBlock = new QHBoxLayout(block);
    lBlock->setContentsMargins(0, 0, 0, 0);
    lBlock->setSpacing(6);
    edtFilter = new QLineEdit(block);
    edtFilter->setMaxLength(32);
    edtFilter->setPlaceholderText(u" digita qui per cercare .."_s);
    edtFilter->setClearButtonEnabled(true);
    edtFilter->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
    edtFilter->setMinimumHeight(34);
    DateEdit1 = new QDateEdit(block);
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(u"dddd dd/MM/yyyy"_s);
    DateEdit1->setMinimumHeight(34);
    DateEdit1->setMinimumWidth(200);
    DateEdit1->calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    // The day is picked from the calendar only.
    if (auto* le = DateEdit1->findChild<QLineEdit*>()) le->setReadOnly(true);
    DateEdit1->installEventFilter(this);
    // Only the days around the page on show are greyed, so each change of month or year has to
    // grey its own.
    connect(DateEdit1->calendarWidget(), &QCalendarWidget::currentPageChanged, this, [this] { GiorniDopoOggi_Mostra(); });
    sbtnToolbarGotoYesterday = new QPushButton(u"Ieri"_s, block);
    sbtnToolbarGotoToday = new QPushButton(u"Oggi"_s, block);
    for (QPushButton* b : {sbtnToolbarGotoYesterday, sbtnToolbarGotoToday}) {
        b->setFixedWidth(60);
        b->setMinimumHeight(34);
    }
    lBlock->addWidget(edtFilter, 1);
    lBlock->addSpacing(48);
    lBlock->addWidget(DateEdit1);
    lBlock->addWidget(sbtnToolbarGotoYesterday);
    lBlock->addWidget(sbtnToolbarGotoToday);
    lSearch->addStretch(1);
    lSearch->addWidget(block);
    lSearch->addStretch(1);
    root->addWidget(search);

    lyEndOfDayGrid_Container = new QWidget(this);
    auto* lContainer = new QVBoxLayout(lyEndOfDayGrid_Container);
    lContainer->setContentsMargins(0, 0, 0, 0);
    root->addWidget(lyEndOfDayGrid_Container, 1);

    TimerEditFilter = new QTimer(this);
    TimerEditFilter->setSingleShot(true);
    FTimerCambioGiorno = new QTimer(this);
    FTimerCambioGiorno->setSingleShot(true);
    // Fires just after midnight on a frame left open. The picker keeps its day, but that day may
    // have turned from today into yesterday, so the limit, the title and the buttons are worked
    // out again. The ignore flag keeps a date moved by the limit from starting a reading, and is
    // put back to its earlier value rather than simply lowered. DayControls_Update also arms this
    // single-shot timer for the next midnight.
    connect(FTimerCambioGiorno, &QTimer::timeout, this, [this] {
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.CambioGiorno"_s, [&] {
            const bool ignora = FDatePicker_IgnoreChange;
            FDatePicker_IgnoreChange = true;
            PickerLimit_Update();
            FDatePicker_IgnoreChange = ignora;
            DayControls_Update();
        });
    });
    // Every change of text restarts the countdown, so the search runs one second after the last
    // keystroke, not once per letter.
    TimerEditFilter->setInterval(1000);

    const QList<QPair<QWidget*, QString>> hints = {
        {sbtnToolbarTop_Close, u"Premi per chiudere questa finestra."_s},
        {DateEdit1, u"Premi per visualizzare le prenotazioni che terminano nella data desiderata."_s},
        {sbtnToolbarGotoYesterday, u"Premi per visualizzare le prenotazioni che sono terminate ieri."_s},
        {sbtnToolbarGotoToday, u"Premi per visualizzare le prenotazioni che terminano oggi."_s},
    };
    for (const auto& h : hints) {
        h.first->setCursor(Qt::PointingHandCursor);
        h.first->setToolTip(h.second);
    }

    connect(sbtnToolbarTop_Close, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.Close"_s, [&] { sbtnToolbarTop_CloseClick(); }); });
    connect(edtFilter, &QLineEdit::textChanged, this,
            [this] { TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.edtFilter"_s, [&] { edtFilterChangeTracking(); }); });
    edtFilter->installEventFilter(this);
    connect(TimerEditFilter, &QTimer::timeout, this,
            [this] { TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.TimerEditFilter"_s, [&] { TimerEditFilterTimer(); }); });
    connect(DateEdit1, &QDateEdit::dateChanged, this,
            [this] { TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.DateEdit1"_s, [&] { DateEdit1Change(); }); });
    connect(sbtnToolbarGotoToday, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.Today"_s, [&] { sbtnToolbarGotoTodayClick(); }); });
    connect(sbtnToolbarGotoYesterday, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"TFrame_EndOfDay.Yesterday"_s, [&] { sbtnToolbarGotoYesterdayClick(); }); });
}

void TFrame_EndOfDay::EndOfDayGrid_Init() {
    FView_EndOfDayGrid = new TFrame_EndOfDay_Grid(lyEndOfDayGrid_Container);
    lyEndOfDayGrid_Container->layout()->addWidget(FView_EndOfDayGrid);
    // Ownership of the message passes from the grid to the controller. PrimaDiChiamareFree clears
    // this procedure, so the grid no longer reaches the controller after teardown.
    FView_EndOfDayGrid->FOnChangeStateProc = [this](std::unique_ptr<TBookingActionMessage> a_msg) {
        if (FCtrl) FCtrl->BookingActionMessage_ExecuteASync_and_Dispose(std::move(a_msg));
    };
}

// Enter on the main keys or the keypad searches at once instead of waiting for the countdown.
// Returning true consumes the key, so the edit itself never handles it.
bool TFrame_EndOfDay::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == edtFilter && a_event->type() == QEvent::KeyPress && !FEditSearchFilter_IgnoreChange) {
        auto* k = static_cast<QKeyEvent*>(a_event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            TTimerOneShot::Start(1, this, [this] { Search(); });
            return true;
        }
    }
    return QWidget::eventFilter(a_watched, a_event);
}

TDateTime TFrame_EndOfDay::PickerDay() const { return FromQDate(DateEdit1->date()); }

// The time part is dropped first. A real change of day emits dateChanged, so a caller that wants
// no reading must raise FDatePicker_IgnoreChange beforehand.
void TFrame_EndOfDay::SetPickerDay(TDateTime a_day) { DateEdit1->setDate(ToQDate(DateOf(a_day))); }

// The end of day closes stays that have ended: the picker offers no day after today.
void TFrame_EndOfDay::PickerLimit_Update() {
    // A date beyond the new maximum is pulled back to it by Qt, which emits dateChanged; the
    // callers therefore raise FDatePicker_IgnoreChange around this method.
    DateEdit1->setMaximumDate(ToQDate(TClock::Today()));
    GiorniDopoOggi_Mostra();
}

// The calendar takes no click on a day after today but draws it as any other: those days are
// greyed as the calendar greys the days it does not offer, and their hint says why.
void TFrame_EndOfDay::GiorniDopoOggi_Mostra() {
    QCalendarWidget* cal = DateEdit1->calendarWidget();
    // A null date clears the formats of all days. Without this, days greyed under an earlier limit
    // would stay grey once the limit moves forward.
    cal->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate limite = DateEdit1->maximumDate();
    QTextCharFormat dopo;
    dopo.setForeground(cal->palette().brush(QPalette::Disabled, QPalette::Text));
    dopo.setToolTip(TestoGiornoDopoOggi());
    // The days of the page shown: six weeks around the month.
    const QDate primo(cal->yearShown(), cal->monthShown(), 1);
    // Starts at the later of the page's margin and the day after the limit. With March 2025 on
    // show and a limit of 10 March, it greys 11 March to 19 April. With January 2025 on show, the
    // end is 19 February, before the start, so nothing is greyed.
    for (QDate d = std::max(primo.addDays(-14), limite.addDays(1)); d <= primo.addDays(7 * 7); d = d.addDays(1))
        cal->setDateTextFormat(d, dopo);
}

QString TFrame_EndOfDay::TestoGiornoDopoOggi() {
    return u"Non disponibile: la fine giornata si fa per oggi o per un giorno passato."_s;
}

void TFrame_EndOfDay::SetOnClose(TAddEditViewCloseProc a_proc) { FOnCloseProc = std::move(a_proc); }

void TFrame_EndOfDay::CloseView() { DoOnClose_Timer(); }

void TFrame_EndOfDay::sbtnToolbarTop_CloseClick() { DoOnClose_Timer(); }

// Both ways of closing end here. The flag makes repeated requests count once and is not lowered
// after the callback: only PreparaPerAnimazioneDiIngresso lowers it. The callback is tested when
// the 80 ms are over, since teardown may have cleared it meanwhile.
void TFrame_EndOfDay::DoOnClose_Timer() {
    CheckMainThread();
    if (FOnCloseTimerExecuting) return;
    FOnCloseTimerExecuting = true;
    TTimerOneShot::Start(80, this, [this] {
        if (FOnCloseProc) FOnCloseProc(0, false);
    });
}

void TFrame_EndOfDay::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    CheckMainThread();
    FOnCloseTimerExecuting = false;
    FButtonClickTimerExecuting = false;
    FView_EndOfDayGrid->Clear();
    // Clearing the edit emits textChanged at once; the flag keeps that from starting the search
    // countdown.
    FEditSearchFilter_IgnoreChange = true;
    edtFilter->clear();
    FEditSearchFilter_IgnoreChange = false;
    // Drops a countdown left from typing before this entry, which would otherwise start a search
    // of its own.
    TimerEditFilter->stop();
    FDatePicker_IgnoreChange = true;
    // The limit has to move before the day. If the frame was last prepared on the 9th and today is
    // the 10th, the old maximum would hold the picker at the 9th.
    PickerLimit_Update();
    SetPickerDay(TClock::Today());
    FDatePicker_IgnoreChange = false;
    DayControls_Update();
}

void TFrame_EndOfDay::AnimazioneDiAperturaTerminata() {
    CheckMainThread();
    // Day and text are read when the delay ends, so the reading uses what the controls hold at
    // that moment.
    TTimerOneShot::Start(160, this, [this] {
        if (FCtrl) FCtrl->LetturaStatoSpiaggia_Read_Start(PickerDay(), edtFilter->text());
    });
}

void TFrame_EndOfDay::PreparaPerAnimazioneDiUscita() {
    CheckMainThread();
    TimerEditFilter->stop();
    // The midnight timer would otherwise keep re-arming itself while the frame is away; the next
    // entry starts it again through DayControls_Update.
    FTimerCambioGiorno->stop();
    for (QWidget* w : {static_cast<QWidget*>(edtFilter), static_cast<QWidget*>(DateEdit1),
                       static_cast<QWidget*>(sbtnToolbarGotoYesterday), static_cast<QWidget*>(sbtnToolbarGotoToday),
                       static_cast<QWidget*>(FView_EndOfDayGrid), static_cast<QWidget*>(this)})
        if (w && w->hasFocus()) w->clearFocus();
}

void TFrame_EndOfDay::AnimazioneDiUscitaTerminata() {}

// May be called more than once; only the first call acts. Timers and callbacks are cut before the
// controller is told, so neither timer starts new work during its teardown.
void TFrame_EndOfDay::PrimaDiChiamareFree() {
    if (FFreed) return;
    FFreed = true;
    if (TimerEditFilter) TimerEditFilter->stop();
    if (FTimerCambioGiorno) FTimerCambioGiorno->stop();
    FOnCloseProc = nullptr;
    if (FView_EndOfDayGrid) FView_EndOfDayGrid->FOnChangeStateProc = nullptr;
    if (FCtrl) FCtrl->PrimaDiChiamareFree();
    FWaitAnimationController.reset();
}

// Call it after any change of the picker's day or of today: it disables the button of the day
// already chosen, rewrites the title and re-arms the midnight timer.
void TFrame_EndOfDay::DayControls_Update() {
    const TDateTime today = TClock::Today();
    const TDateTime day = PickerDay();
    sbtnToolbarGotoYesterday->setEnabled(day != TEndOfDay_Grid_Testi::Yesterday(today));
    sbtnToolbarGotoToday->setEnabled(day != today);
    txtTitle->setText(TEndOfDay_Grid_Testi::Title(day, today));
    // Half a second past midnight, at least a second from now, at most a day.
    const double ms = (today + 1.0 - TClock::Now()) * 86400000.0 + 500.0;
    // Dates count in days, hence the 86400000 ms factor. At 18:00 a quarter of a day is left:
    // 21600000 + 500 = 21600500 ms. Should midnight pass between reading today and reading the
    // clock, the result can drop below a second or turn negative, and the lower bound applies.
    FTimerCambioGiorno->start(int(std::clamp(ms, 1000.0, 86400000.0)));
}

void TFrame_EndOfDay::DateEdit1Change() {
    if (FDatePicker_IgnoreChange) return;
    DayControls_Update();
    const TDateTime day = PickerDay();
    // Returning to the day the controller already observes refreshes the title and buttons but
    // starts no reading.
    if (day != FCtrl->ObservedDate_Temp()) DateSelected_StartLoadData_Timer(day);
}

// The flag lets one start be pending at a time: calls arriving within the 80 ms return at once,
// and the day captured by the first is the one read.
void TFrame_EndOfDay::DateSelected_StartLoadData_Timer(TDateTime a_day) {
    if (FButtonClickTimerExecuting) return;
    FButtonClickTimerExecuting = true;
    TTimerOneShot::Start(80, this, [this, a_day] {
        // The search text of the last reading, not what the edit holds now.
        if (FCtrl) FCtrl->LetturaStatoSpiaggia_Read_Start(a_day, FCtrl->SearchFilterText());
        FButtonClickTimerExecuting = false;
    });
}

// Moves the picker from code after 80 ms. With a_load the change counts as the user's and leads to
// a reading; without it only the picker, title and buttons follow.
void TFrame_EndOfDay::DatePicker_SetDate_Timer(bool a_load, TDateTime a_day) {
    TTimerOneShot::Start(80, this, [this, a_load, a_day] {
        // Today may have moved since the entry; a picker day the new limit moved is read below.
        FDatePicker_IgnoreChange = true;
        PickerLimit_Update();
        FDatePicker_IgnoreChange = !a_load;
        SetPickerDay(a_day);
        FDatePicker_IgnoreChange = false;
        // The explicit call is needed because SetPickerDay emits nothing when the picker already
        // stands on that day. When the signal did fire, this second call adds no reading: either
        // the first one is still pending, or the day is already the observed one.
        if (a_load)
            DateEdit1Change();
        else
            DayControls_Update();
    });
}

void TFrame_EndOfDay::sbtnToolbarGotoTodayClick() { DatePicker_SetDate_Timer(true, TClock::Today()); }

void TFrame_EndOfDay::sbtnToolbarGotoYesterdayClick() {
    DatePicker_SetDate_Timer(true, TEndOfDay_Grid_Testi::Yesterday(TClock::Today()));
}

void TFrame_EndOfDay::edtFilterChangeTracking() {
    if (FEditSearchFilter_IgnoreChange) return;
    TimerEditFilter->start();
}

void TFrame_EndOfDay::TimerEditFilterTimer() {
    TimerEditFilter->stop();
    if (FEditSearchFilter_IgnoreChange) return;
    TTimerOneShot::Start(1, this, [this] { Search(); });
}

void TFrame_EndOfDay::Search() {
    // Enter can arrive during the countdown; stopping it prevents a second, identical search.
    TimerEditFilter->stop();
    QString text = edtFilter->text();
    // Spaces and control characters off both ends.
    qsizetype a = 0, b = text.size();
    while (a < b && text[a].unicode() <= 32) ++a;
    while (b > a && text[b - 1].unicode() <= 32) --b;
    // For " ab " the loops leave a = 1 and b = 3, so two characters are taken from position 1.
    // Text made only of blanks ends with a equal to b and gives an empty filter. The edit keeps
    // what was typed.
    text = text.mid(a, b - a);
    // Searches within the day the controller observes, not the one the picker shows, which may be
    // ahead while a change of day is pending.
    if (FCtrl) FCtrl->LetturaStatoSpiaggia_Read_Start(FCtrl->ObservedDate_Temp(), text);
}

void TFrame_EndOfDay::EndOfDay_GridClear() { FView_EndOfDayGrid->Clear(); }

// The grid does not own ARows and fills itself 80 ms later, so the caller must keep the rows alive
// while they are on show.
void TFrame_EndOfDay::EndOfDay_GridUpdate(bool AFilterExists, TEndOfDay_Grid_RowsViewModel* ARows, TDateTime ADay) {
    FView_EndOfDayGrid->Update(AFilterExists, ARows, ADay);
}

void TFrame_EndOfDay::EndOfDay_GridUpdateRow(const QString& ABookingId) { FView_EndOfDayGrid->Grid_UpdateRow_byBookingId(ABookingId); }

// Touches just these three controls; the enabled state of the yesterday and today buttons belongs
// to DayControls_Update.
void TFrame_EndOfDay::EndOfDay_SetControlsEnabled(bool AEnabled) {
    DateEdit1->setEnabled(AEnabled);
    sbtnToolbarTop_Close->setEnabled(AEnabled);
    FView_EndOfDayGrid->setEnabled(AEnabled);
}

// The animation controller is created at the first show, on the parent form when there is one, and
// then reused until teardown. Hiding before any show does nothing.
void TFrame_EndOfDay::EndOfDay_Wait(bool AShow) {
    if (AShow) {
        if (!FWaitAnimationController) {
            QWidget* form = TGetParentFormHelper::GetParentForm(this);
            FWaitAnimationController = std::make_unique<TWaitCenterAnimationController>(form ? form : this);
        }
        FWaitAnimationController->Show(QString());
    } else if (FWaitAnimationController) {
        FWaitAnimationController->Hide();
    }
}
