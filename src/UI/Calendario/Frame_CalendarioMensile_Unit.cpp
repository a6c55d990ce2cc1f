/*
 * Shows one month as a bitmap under a month bar and two date buttons, and lets the user choose a
 * start and an end date by pointer or keyboard. The painter holds the dates, the month on show and
 * the choosing mode; the frame keeps only input state and passes each tap to it. After a change
 * the image height is taken from the new bitmap, the texts are read back from the painter, and
 * then the host is told if the tap calls for it. Prepara starts a showing. PrimaDiChiamareFree
 * drops the painter, so the other methods test for it first.
 */
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

// The image the painter draws into: shows the bitmap and hands the pointer to the frame.
class TFrame_CalendarioMensile_Immagine : public QWidget {
public:
    TFrame_CalendarioMensile_Immagine(TFrame_CalendarioMensile* a_frame, QWidget* a_parent)
        : QWidget(a_parent), FFrame(a_frame) {
        // Without tracking, Qt sends move events only while a button is held, and the day under a
        // hovering pointer would not be framed.
        setMouseTracking(true);
        setObjectName(u"imgCalendario"_s);
        // A stop of the keyboard: the arrows move a day cursor, Enter taps its day.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The bitmap is null until the painter has drawn into it; until then nothing is painted.
        if (!FFrame->FBitmap.isNull()) p.drawImage(QPointF(0, 0), FFrame->FBitmap);
    }
    void mousePressEvent(QMouseEvent* e) override { FFrame->imgCalendarioMouseDown(e->button(), e->position()); }
    void mouseMoveEvent(QMouseEvent* e) override { FFrame->imgCalendarioMouseMove(e->position()); }
    void mouseReleaseEvent(QMouseEvent* e) override { FFrame->imgCalendarioMouseUp(e->button(), e->position()); }
    void leaveEvent(QEvent*) override {
        // Pointer and keyboard share one rectangle, so a leaving pointer may hide it only when it
        // is not marking the keyboard's day.
        if (!FFrame->FCursoreDaTastiera) FFrame->RectangleMouseOverDay->hide();
    }
    // Keys the frame does not take go to QWidget, which ignores them, so that they travel on to
    // the parent widgets.
    void keyPressEvent(QKeyEvent* e) override {
        if (FFrame->TastoSulCalendario(e))
            e->accept();
        else
            QWidget::keyPressEvent(e);
    }
    // The cursor comes with the focus a key (or the calendar's opening) gives, and goes with it;
    // the window going to the back and coming again leaves it as it is.
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            FFrame->CursoreDaTastiera_Mostra();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        // Unlike on entry, the mouse reason is not excepted here: a click that moves the focus to
        // another widget also ends the keyboard cursor.
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) FFrame->CursoreDaTastiera_Nascondi();
    }

private:
    // Not owned. The image is a child of the frame, so the frame outlives it.
    TFrame_CalendarioMensile* FFrame;
};

namespace {

// Colours are 0xAARRGGBB. Blue marks the start date, orange the end date, and grey on white the
// button that is not being chosen; the two border colours also paint the line under each button.
constexpr uint32_t kCalFrame_Attivo_Inizio_Bordo = 0xFF1E90FF;
constexpr uint32_t kCalFrame_Attivo_Inizio_Fondo = 0xFFEAF5FF;
constexpr uint32_t kCalFrame_Attivo_Fine_Bordo = 0xFFFFA500;
constexpr uint32_t kCalFrame_Attivo_Fine_Fondo = 0xFFFFF9ED;
constexpr uint32_t kCalFrame_Inattivo_Bordo = 0xFFC0C0C0;
constexpr uint32_t kCalFrame_Inattivo_Fondo = 0xFFFFFFFF;

// Drops the alpha and pads to six hex digits: 0xFF00008B gives "color: #00008b;". Without the zero
// padding the style sheet would get "#8b", which is not a colour. Transparency is therefore lost,
// and 0 comes out as black.
QString CalFrame_Colore(uint32_t a_argb) { return u"color: #%1;"_s.arg(a_argb & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

QLabel* CalFrame_Testo(QWidget* a_parent, const QString& a_nome, int a_px, bool a_bold = false) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_nome);
    QFont f = l->font();
    f.setPixelSize(a_px);
    f.setBold(a_bold);
    l->setFont(f);
    return l;
}

// A clickable month text.
class CalFrame_TestoCliccabile : public QLabel {
public:
    using QLabel::QLabel;
    // May be empty; a click then does nothing.
    std::function<void()> OnClick;

protected:
    // The click counts on release and only inside the label, so sliding off before letting go
    // cancels it.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
    }
};

QToolButton* CalFrame_Freccia(QWidget* a_parent, const QString& a_nome, Qt::ArrowType a_verso, const QString& a_hint) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setArrowType(a_verso);
    b->setAutoRaise(true);
    b->setFixedWidth(76);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(a_hint);
    // The arrows take no focus, neither by click nor by Tab. From the keyboard the month changes
    // with Page Up and Page Down on the image.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Builds one date button and hands its labels and line back through the reference parameters, so
// the frame can fill them in AggiornaTesti. All of them are children of the returned rectangle and
// are deleted with it; the caller must not free them.
TKitRettangoloArrotondato* CalFrame_PulsanteData(QWidget* a_parent, const QString& a_nome, QLabel*& a_day,
                                                 QLabel*& a_monthYear, QLabel*& a_dow, QWidget*& a_line,
                                                 uint32_t a_coloreLinea) {
    auto* r = new TKitRettangoloArrotondato(a_parent);
    r->setObjectName(a_nome);
    r->SetRadius(6);
    r->SetFillColor(kCalFrame_Inattivo_Fondo);
    r->SetStrokeColor(kCalFrame_Inattivo_Bordo);
    r->setMinimumSize(96, 54);
    auto* v = new QVBoxLayout(r);
    v->setContentsMargins(8, 2, 8, 0);
    v->setSpacing(0);
    auto* h = new QHBoxLayout();
    h->setSpacing(6);
    a_day = CalFrame_Testo(r, a_nome + u"Day"_s, 24, true);
    // Room for two digits is kept from the start, so the month and weekday beside it do not shift
    // between day 9 and day 10.
    a_day->setMinimumWidth(a_day->fontMetrics().horizontalAdvance(u"30"_s) + 2);
    h->addWidget(a_day);
    auto* v2 = new QVBoxLayout();
    v2->setSpacing(0);
    a_monthYear = CalFrame_Testo(r, a_nome + u"MonthYear"_s, 12);
    a_dow = CalFrame_Testo(r, a_nome + u"DOW"_s, 11);
    a_dow->setStyleSheet(CalFrame_Colore(0xFF808080));
    v2->addWidget(a_monthYear);
    v2->addWidget(a_dow);
    h->addLayout(v2, 1);
    v->addLayout(h, 1);
    a_line = new QWidget(r);
    a_line->setFixedHeight(3);
    // A plain child widget paints its palette's Window colour only with this flag; without it the
    // coloured line would not show.
    a_line->setAutoFillBackground(true);
    QPalette pal = a_line->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(a_coloreLinea));
    a_line->setPalette(pal);
    v->addWidget(a_line);
    return r;
}

}  // namespace

// Builds the widgets from top to bottom: month bar, date buttons, image. Prepara must still be
// called to give the dates and have the month drawn.
TFrame_CalendarioMensile::TFrame_CalendarioMensile(QWidget* AOwner, bool a_puoiAumentareSpazi)
    : QWidget(AOwner), FPainter(std::make_unique<TCalendarioMensileBitmap>()) {
    setObjectName(u"FrameCalendarioMensile"_s);
    FPainter->FNomiDeiGiorni_Colore = 0xFF808080;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    rectSezioniSuperiori = new TKitRettangoloArrotondato(this);
    rectSezioniSuperiori->setObjectName(u"rectSezioniSuperiori"_s);
    rectSezioniSuperiori->SetFillColor(0xFFFFFFFF);
    rectSezioniSuperiori->SetStrokeColor(0);
    // The wider variant adds 48 pixels, which the margins below use up: 36 above the month bar and
    // 12 above the date buttons. Change these three numbers together.
    rectSezioniSuperiori->setFixedHeight(a_puoiAumentareSpazi ? 105 + 48 : 105);
    auto* head = new QVBoxLayout(rectSezioniSuperiori);
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(0);

    lySezione_Precedente_NomeMese_Successivo = new QWidget(rectSezioniSuperiori);
    auto* bar = new QHBoxLayout(lySezione_Precedente_NomeMese_Successivo);
    bar->setContentsMargins(0, a_puoiAumentareSpazi ? 36 : 0, 0, a_puoiAumentareSpazi ? 0 : 2);
    sbtnMesePrecedente = CalFrame_Freccia(lySezione_Precedente_NomeMese_Successivo, u"sbtnMesePrecedente"_s,
                                          Qt::LeftArrow, u"Visualizza il mese precedente."_s);
    sbtnMeseSuccessivo = CalFrame_Freccia(lySezione_Precedente_NomeMese_Successivo, u"sbtnMeseSuccessivo"_s,
                                          Qt::RightArrow, u"Visualizza il mese successivo."_s);
    auto* mese = new CalFrame_TestoCliccabile(lySezione_Precedente_NomeMese_Successivo);
    mese->setObjectName(u"txtMeseAnno"_s);
    QFont fm = mese->font();
    fm.setPixelSize(16);
    fm.setBold(true);
    mese->setFont(fm);
    mese->setAlignment(Qt::AlignCenter);
    mese->OnClick = [this] { txtMeseAnnoClick(); };
    txtMeseAnno = mese;
    bar->addWidget(sbtnMesePrecedente);
    bar->addWidget(txtMeseAnno, 1);
    bar->addWidget(sbtnMeseSuccessivo);
    head->addWidget(lySezione_Precedente_NomeMese_Successivo);
    // With the frame as context object, Qt cuts the connection when the frame is destroyed, so the
    // lambda never runs on a dead frame.
    connect(sbtnMesePrecedente, &QToolButton::clicked, this, [this] { sbtnMesePrecedenteClick(); });
    connect(sbtnMeseSuccessivo, &QToolButton::clicked, this, [this] { sbtnMeseSuccessivoClick(); });

    lySezione_DataDa_DataA = new QWidget(rectSezioniSuperiori);
    auto* date = new QHBoxLayout(lySezione_DataDa_DataA);
    date->setContentsMargins(8, a_puoiAumentareSpazi ? 12 : 0, 8, 6);
    rDateStart = CalFrame_PulsanteData(lySezione_DataDa_DataA, u"rDateStart"_s, txtDateStartButtonDay,
                                       txtDateStartButtonMonthYear, txtDateStartButtonDOW, LineStart,
                                       kCalFrame_Attivo_Inizio_Bordo);
    rDateEnd = CalFrame_PulsanteData(lySezione_DataDa_DataA, u"rDateEnd"_s, txtDateEndButtonDay,
                                     txtDateEndButtonMonthYear, txtDateEndButtonDOW, LineEnd,
                                     kCalFrame_Attivo_Fine_Bordo);
    txtNumeroDiGG = CalFrame_Testo(lySezione_DataDa_DataA, u"txtNumeroDiGG"_s, a_puoiAumentareSpazi ? 22 : 14, true);
    txtNumeroDiGG->setAlignment(Qt::AlignCenter);
    // Reserves the width of a three-digit count, so the two date buttons keep their size as the
    // number of days grows.
    txtNumeroDiGG->setMinimumWidth(txtNumeroDiGG->fontMetrics().horizontalAdvance(u"999 gg"_s) + 4);
    date->addWidget(rDateStart, 1);
    date->addWidget(txtNumeroDiGG);
    date->addWidget(rDateEnd, 1);
    head->addWidget(lySezione_DataDa_DataA, 1);
    main->addWidget(rectSezioniSuperiori);

    auto* img = new TFrame_CalendarioMensile_Immagine(this, this);
    imgCalendario = img;
    main->addWidget(imgCalendario, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The stretch takes the height left over, which keeps the image right under the header when a
    // month needs less room.
    main->addStretch(1);

    // A child of the image, not of the frame: RiquadroSulGiorno sets its geometry straight from
    // the painter's day rectangle, which is in image coordinates.
    RectangleMouseOverDay = new TKitRettangoloArrotondato(imgCalendario);
    RectangleMouseOverDay->setObjectName(u"RectangleMouseOverDay"_s);
    // Transparent fill: only the border is drawn and the day number stays readable beneath.
    RectangleMouseOverDay->SetFillColor(0);
    RectangleMouseOverDay->SetStrokeThickness(2);
    RectangleMouseOverDay->SetStrokeColor(kCalFrame_Attivo_Inizio_Bordo);
    // The rectangle lies over the day being pointed at; if it took mouse events itself, the image
    // would get neither the tap nor the moves there.
    RectangleMouseOverDay->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectangleMouseOverDay->hide();

    lyZTop = new QWidget(this);
    lyZTop->setObjectName(u"lyZTop"_s);
    auto* z = new QVBoxLayout(lyZTop);
    z->addStretch(1);
    txtInfo = CalFrame_Testo(lyZTop, u"txtInfo"_s, 14);
    txtInfo->setAlignment(Qt::AlignCenter);
    z->addWidget(txtInfo);
    lyZTop->hide();

    // Returns a new controller that the caller must own; the unique pointers below take it at
    // once.
    auto controller = [](TKitRettangoloArrotondato* a_r) {
        auto* c = new TMainView_PulsanteGrandeController(a_r, -1, u"calendario"_s);
        c->SetPuoiInviareMessaggio(false);
        c->SetUsaClickQuandoMouseUp(true);
        c->SetSalvaBrushInMouseDown(true);
        return c;
    };
    FDateStartButtonController.reset(controller(rDateStart));
    FDateStartButtonController->OnClick = [this] { DateStartClick(); };
    FDateEndButtonController.reset(controller(rDateEnd));
    FDateEndButtonController->OnClick = [this] { DateEndClick(); };

    AggiornaTesti();
}

// Runs before QWidget deletes the children, so the controllers are gone while the rectangles they
// were built on still exist.
TFrame_CalendarioMensile::~TFrame_CalendarioMensile() { PrimaDiChiamareFree(); }

// Records the error first, then shows it only if there is a dialog service; without one the record
// is all that remains.
void TFrame_CalendarioMensile::MostraErrore(const QString& a_testo) const {
    TUIExceptionGuard::Registra(objectName(), a_testo);
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// Starts a showing. The dates and the first allowed day go to the painter before the bitmap is
// handed over, so the first drawing already uses them. Errors do not reach the caller: they end in
// a message, and steps after the failing one are skipped.
void TFrame_CalendarioMensile::Prepara(bool a_consentiGiorniNelPassato, TDateTime a_dateStart, TDateTime a_dateEnd,
                                       bool a_puoiDisegnare, TDateTime a_dataLimiteIniziale,
                                       uint32_t a_backgroundColor) {
    try {
        FButtonClickTimerExecuting = false;
        RectangleMouseOverDay->hide();
        FBackgroundColor = a_backgroundColor;
        if (FPainter) {
            FPainter->ImpostaDate(a_dateStart, a_dateEnd);
            FPainter->FDataLimiteIniziale = DateTimeCore::DateOf(a_dataLimiteIniziale);
        }
        // The frame's width (a frame not laid out yet is narrower than any calendar: 320).
        FLato = width() >= 100 ? width() : 320;
        // Starts as a square; AggiornaAltezzaImmagine later replaces the height with the bitmap's
        // own, while the width stays.
        imgCalendario->setFixedSize(FLato, FLato);
        // The painter draws into this member through a pointer, and later redraws name no bitmap
        // again. FBitmap must therefore stay the same object for as long as the painter lives.
        if (FPainter) FPainter->Disegna(&FBitmap, FLato, a_consentiGiorniNelPassato);
        if (a_puoiDisegnare) {
            // Reached when Prepara is called after PrimaDiChiamareFree with drawing requested; the
            // catch below turns it into a message.
            if (!FPainter) throw Exception(u"[Calendar] Bitmap is null!"_s);
            FPainter->Ridisegna();
            AggiornaAltezzaImmagine();
        }
        AggiornaTesti();
    } catch (const std::exception& e) {
        // The program's own exceptions carry their text as a QString; for the others what() is
        // read as UTF-8.
        const QString msg = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                : QString::fromUtf8(e.what());
        MostraErrore(u"Si è verificato un errore nella View \"Seleziona periodo\".\n\nMessaggio di errore: \"%1\""_s.arg(msg));
    }
}

// The bitmap's height is in device pixels and the widget's in logical ones, hence the division:
// 600 pixels at a ratio of 2 make a widget 300 high. Must follow every redraw, as the new bitmap
// may have another height. A null bitmap leaves the height as it was.
void TFrame_CalendarioMensile::AggiornaAltezzaImmagine() {
    if (FBitmap.isNull()) return;
    const qreal dpr = FBitmap.devicePixelRatio() > 0 ? FBitmap.devicePixelRatio() : 1;
    imgCalendario->setFixedHeight(int(std::lround(FBitmap.height() / dpr)));
    imgCalendario->update();
}

void TFrame_CalendarioMensile::Disegna() {
    if (!FPainter) return;
    FPainter->Ridisegna();
    AggiornaAltezzaImmagine();
    AggiornaTesti();
}

void TFrame_CalendarioMensile::ImpostaDate_DataDa_e_GG(TDateTime ADateStart, int32_t ADays,
                                                       TCalendarioDataModoEnum a_selezionaData, bool a_disegna) {
    // Both ends belong to the period, hence the minus one: 3 days from the 10th end on the 12th. A
    // count of 1, 0 or less gives a single day.
    const TDateTime fine = ADays > 1 ? DateTimeCore::DateOf(ADateStart) + (ADays - 1) : ADateStart;
    ImpostaDate_DataDa_e_DataA(ADateStart, fine, a_selezionaData, a_disegna);
}

// Puts the dates in order before they reach the painter. A start of 0 or less becomes today, an
// end of 0 or less becomes the start, times are cut off, and reversed dates are swapped: 20 to 15
// March is stored as 15 to 20. With a_disegna false the image height and the texts stay as they
// were until something refreshes them.
void TFrame_CalendarioMensile::ImpostaDate_DataDa_e_DataA(TDateTime ADateStart, TDateTime ADateEnd,
                                                          TCalendarioDataModoEnum a_selezionaData, bool a_disegna) {
    if (!FPainter) return;
    TDateTime da = ADateStart > 0 ? DateTimeCore::DateOf(ADateStart) : TClock::Today();
    TDateTime a = ADateEnd > 0 ? DateTimeCore::DateOf(ADateEnd) : da;
    if (a < da) std::swap(da, a);
    FPainter->ImpostaDate(da, a);
    switch (a_selezionaData) {
        case TCalendarioDataModoEnum::cdt_DataIniziale: FPainter->ImpostaModo_DataIniziale(a_disegna); break;
        case TCalendarioDataModoEnum::cdt_DataFinale: FPainter->ImpostaModo_DataFinale(a_disegna, false); break;
        case TCalendarioDataModoEnum::cdt_NonModificare: break;
    }
    if (a_disegna) {
        AggiornaAltezzaImmagine();
        AggiornaTesti();
    }
}

// Changes the painter's state only; neither the image height nor the texts are refreshed here.
// Disegna does both.
void TFrame_CalendarioMensile::ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    if (FPainter) FPainter->ImpostaDaStato(a_stato);
}

// True only when a valid month is on show and both dates and the day count are positive. The
// results are zeroed first, so after false the caller finds zeros and not half a selection.
bool TFrame_CalendarioMensile::GetSelected(TDateTime& ADateStart, TDateTime& ADateEnd, int32_t& ADays) const {
    ADateStart = 0;
    ADateEnd = 0;
    ADays = 0;
    if (!FPainter || !TYearMonth(FPainter->Anno(), FPainter->Mese()).IsValid()) return false;
    TDateTime da = 0, a = 0;
    int32_t gg = 0;
    FPainter->GetSelected(da, a, gg);
    if (da <= 0 || a <= 0 || gg <= 0) return false;
    ADateStart = da;
    ADateEnd = a;
    ADays = gg;
    return true;
}

void TFrame_CalendarioMensile::SpostaVersoAltoIlNomeDelMese() {
    if (auto* l = lySezione_Precedente_NomeMese_Successivo->layout()) {
        QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), 0, m.right(), 5);  // a negative margin is not a layout's: 0
    }
}

void TFrame_CalendarioMensile::AllargaERiduciAltezzaBarraMese() {
    if (auto* l = lySezione_Precedente_NomeMese_Successivo->layout()) {
        QMargins m = l->contentsMargins();
        l->setContentsMargins(0, m.top(), 0, m.bottom());
    }
    // Replaces the height set in the constructor, whichever variant was built there.
    rectSezioniSuperiori->setFixedHeight(95);
}

// Ends the frame's work; it may be called by the owner and again by the destructor, since each
// pointer is tested and then emptied. The host's callback goes first, so nothing done after it can
// reach the host.
void TFrame_CalendarioMensile::PrimaDiChiamareFree() {
    FOnDateChangedProc = nullptr;
    if (FPainter) FPainter->PrimaDiChiamareFree();
    FPainter.reset();
    if (FDateStartButtonController) FDateStartButtonController->PrimaDiChiamareFree();
    if (FDateEndButtonController) FDateEndButtonController->PrimaDiChiamareFree();
    FDateStartButtonController.reset();
    FDateEndButtonController.reset();
}

// ---------------------------------------------------------------- input

void TFrame_CalendarioMensile::imgCalendarioMouseDown(Qt::MouseButton a_button, QPointF a_p) {
    // Other buttons leave the state alone, so a right press during a left one does not move the
    // point the drag is measured from.
    if (a_button != Qt::LeftButton) return;
    FMouseDown = true;
    FCursoreDaTastiera = false;  // the mouse drives now
    FMouseDownPoint = a_p;
    RectangleMouseOverDay->hide();
}

// The framing below can throw, and exceptions must not pass through Qt's event loop, so the body
// runs inside the guard.
void TFrame_CalendarioMensile::imgCalendarioMouseMove(QPointF a_p) {
    (void)TUIExceptionGuard::Esegui(objectName(), [&] {
        FCursoreDaTastiera = false;  // the mouse drives now: its day is framed
        if (FMouseDown || !FPainter || !TYearMonth(FPainter->Anno(), FPainter->Mese()).IsValid()) {
            RectangleMouseOverDay->hide();
            return;
        }
        RiquadroSulGiorno(FPainter->DayFromPos(a_p.x(), a_p.y()));
    });
}

// Frames one day in the colour of the current mode. Day 0, or a day the painter has no rectangle
// for, hides the frame instead, so callers need not check first.
void TFrame_CalendarioMensile::RiquadroSulGiorno(TDateTime a_d) {
    QRectF r;
    if (a_d == 0 || !FPainter || !FPainter->RectFromDate(a_d, r)) {
        RectangleMouseOverDay->hide();
        return;
    }
    uint32_t colore = 0;
    switch (FPainter->Modo()) {
        case TModoEnum::m_ScegliDataIniziale:
            // While the start is being chosen, the day that already is the start gets a darker
            // blue than the others.
            colore = a_d == FPainter->DataIniziale() ? 0xFF00008B : 0xFF1E90FF;
            break;
        case TModoEnum::m_ScegliDataFinale: colore = 0xFFFF8C00; break;
        default: throw Exception(Format(u"Not implemented. Date mode: %d."_s, {int32_t(FPainter->Modo())}));
    }
    RectangleMouseOverDay->SetStrokeColor(colore);
    // Rounds outwards to whole pixels so that the cell is fully enclosed: a cell from 10.4 to 50.6
    // is framed from 10 to 51.
    RectangleMouseOverDay->setGeometry(r.toAlignedRect());
    RectangleMouseOverDay->show();
    RectangleMouseOverDay->raise();
}

TDateTime TFrame_CalendarioMensile::GiornoDelCursore() const {
    if (!FPainter || !TYearMonth(FPainter->Anno(), FPainter->Mese()).IsValid()) return 0;
    // The day it stood on in the month on show, else the first day chosen, else today, else the
    // month's first day.
    for (const TDateTime d : {FGiornoDelCursore, FPainter->DataIniziale(), TClock::Today()})
        if (d > 0 && FPainter->AnnoEMeseUguale(d)) return DateTimeCore::DateOf(d);
    // Reached when none of the three falls in the month on show: with March shown, a start in
    // February and today in April, the cursor begins on 1 March.
    return DateTimeCore::EncodeDate(FPainter->Anno(), FPainter->Mese(), 1);
}

void TFrame_CalendarioMensile::CursoreDaTastiera_Mostra() {
    (void)TUIExceptionGuard::Esegui(objectName(), [&] {
        FGiornoDelCursore = GiornoDelCursore();
        // A day of 0 means there is no painter or no valid month; the keyboard cursor then stays
        // off and the next call hides the rectangle.
        FCursoreDaTastiera = FGiornoDelCursore > 0;
        RiquadroSulGiorno(FGiornoDelCursore);
    });
}

void TFrame_CalendarioMensile::CursoreDaTastiera_Nascondi() {
    // The next time the cursor starts from the days chosen.
    FCursoreDaTastiera = false;
    FGiornoDelCursore = 0;
    RectangleMouseOverDay->hide();
}

// Moves the day cursor or taps its day; true means the key is used up. The new day is worked out
// first, then its month is brought on show, and only then is the cursor stored and framed, because
// a day can be framed only in the month that is drawn.
bool TFrame_CalendarioMensile::TastoSulCalendario(const QKeyEvent* a_k) {
    // The keypad flag is let through because arrow keys can carry it. With Shift, Ctrl or another
    // modifier the key is left to others.
    if (!FPainter || (a_k->modifiers() & ~Qt::KeypadModifier)) return false;
    TDateTime d = GiornoDelCursore();
    if (d <= 0) return false;
    const bool invio = TKitTastiera::TastoCheLoPreme(a_k);
    switch (a_k->key()) {
        case Qt::Key_Left: d = d - 1; break;
        case Qt::Key_Right: d = d + 1; break;
        // Seven days are one row of the calendar, so the weekday stays the same.
        case Qt::Key_Up: d = d - 7; break;
        case Qt::Key_Down: d = d + 7; break;
        case Qt::Key_PageUp: d = DateTimeCore::IncMonth(d, -1); break;
        case Qt::Key_PageDown: d = DateTimeCore::IncMonth(d, 1); break;
        default:
            if (!invio) return false;
            break;
    }
    try {
        if (invio) {
            // A tap on the cursor's day.
            FGiornoDelCursore = d;
            FCursoreDaTastiera = true;
            // A held key repeats; only its first press taps. Otherwise holding it would go on
            // applying taps and changing the selection. The repeats still count as handled.
            if (!a_k->isAutoRepeat()) {
                const TCalendarioMensile_TapEsito e = FPainter->ApplicaTap(d);
                if (e.Ridisegna) DopoAzione(e.AvvisaHost);
            }
            // Tested again because DopoAzione may have called the host, and the host may have
            // released the painter in the meantime.
            if (FPainter) RiquadroSulGiorno(FGiornoDelCursore);
            return true;
        }
        // Another month is shown as its arrows show it; one the calendar may not go back to
        // keeps the cursor where it is.
        const int mese = DateTimeCore::YearOf(d) * 12 + DateTimeCore::MonthOf(d);
        const int mostrato = FPainter->Anno() * 12 + FPainter->Mese();
        bool cambiato = false;
        for (int i = mostrato; i > mese; --i) {
            // The painter refused to go back. Leaving here, before the new day is stored, keeps
            // the cursor and its frame on the old day.
            if (!FPainter->VaiAMesePrecedente()) return true;
            cambiato = true;
        }
        for (int i = mostrato; i < mese; ++i) {
            FPainter->VaiAMeseSuccessivo();
            cambiato = true;
        }
        if (cambiato) {
            AggiornaAltezzaImmagine();
            AggiornaTesti();
        }
        FGiornoDelCursore = d;
        FCursoreDaTastiera = true;
        RiquadroSulGiorno(d);
    } catch (const Exception& e) {
        MostraErrore(e.Message());
    }
    return true;
}

void TFrame_CalendarioMensile::imgCalendarioMouseUp(Qt::MouseButton a_button, QPointF a_p) {
    // A release counts only after a left press on the image.
    if (a_button != Qt::LeftButton || !FMouseDown) return;
    FMouseDown = false;
    const QPointF delta = a_p - FMouseDownPoint;
    // Up to 10 pixels from the press still count as a tap: 6 across and 8 down make exactly 10 and
    // pass, 8 and 8 make about 11.3 and do not.
    if (std::hypot(delta.x(), delta.y()) > 10) return;  // a drag
    if (!FPainter) return;
    try {
        const TDateTime d = FPainter->DayFromPos(a_p.x(), a_p.y());
        // No day lies under the pointer.
        if (d == 0) return;
        const TCalendarioMensile_TapEsito e = FPainter->ApplicaTap(d);
        if (e.Ridisegna) DopoAzione(e.AvvisaHost);
    } catch (const Exception& e) {
        MostraErrore(e.Message());
    }
}

// The image and the texts are brought up to date before the host is called, so the host finds the
// frame already showing the new selection.
void TFrame_CalendarioMensile::DopoAzione(bool a_avvisaHost) {
    AggiornaAltezzaImmagine();
    AggiornaTesti();
    if (a_avvisaHost && FOnDateChangedProc) {
        // A copy is called because the host may replace or clear the callback while it runs, for
        // instance through PrimaDiChiamareFree; that would destroy the function being executed.
        const auto proc = FOnDateChangedProc;
        proc();
    }
}

// A negative direction shows the previous month, a positive one the next, and 0 goes to today. The
// step runs 80 ms later, and clicks that arrive before it has finished are dropped, not queued.
void TFrame_CalendarioMensile::AzioneMese(int a_verso) {
    if (FButtonClickTimerExecuting) return;
    FButtonClickTimerExecuting = true;
    TTimerOneShot::Start(80, this, [this, a_verso] {
        // Clears the flag on every way out, including the early return and an exception. If it
        // stayed set, the arrows and the month name would no longer respond.
        struct Azzera {
            bool& f;
            ~Azzera() { f = false; }
        } azzera{FButtonClickTimerExecuting};
        // The painter may have been released during the 80 ms.
        if (!FPainter) return;
        if (a_verso < 0)
            (void)FPainter->VaiAMesePrecedente();
        else if (a_verso > 0)
            FPainter->VaiAMeseSuccessivo();
        else
            FPainter->VaiAOggi();
        imgCalendario->hide();
        AggiornaAltezzaImmagine();
        AggiornaTesti();
        imgCalendario->show();
    });
}

void TFrame_CalendarioMensile::sbtnMesePrecedenteClick() { AzioneMese(-1); }
void TFrame_CalendarioMensile::sbtnMeseSuccessivoClick() { AzioneMese(1); }
void TFrame_CalendarioMensile::txtMeseAnnoClick() { AzioneMese(0); }

// Switches to choosing the start only when the start's month is already on show. Otherwise it asks
// the painter to show that month, or the current one when no start is set.
void TFrame_CalendarioMensile::DateStartClick() {
    if (!FPainter) return;
    const TDateTime da = FPainter->DataIniziale();
    if (da > 0 && FPainter->AnnoEMeseUguale(da)) {
        FPainter->ImpostaModo_DataIniziale(true);
    } else {
        FPainter->MostraAnnoEMese(da > 0 ? da : TClock::Today(), true);
    }
    AggiornaAltezzaImmagine();
    AggiornaTesti();
}

void TFrame_CalendarioMensile::DateEndClick() {
    // An end date needs a start to count from, so without one the button does nothing.
    if (!FPainter || FPainter->DataIniziale() <= 0) return;
    FPainter->ImpostaModo_DataFinale(true, true);
    AggiornaAltezzaImmagine();
    AggiornaTesti();
}

// ---------------------------------------------------------------- texts

void TFrame_CalendarioMensile::AggiornaTesti() {
    (void)TUIExceptionGuard::Esegui(objectName(), [&] {
        const QLocale loc;  // the program's language, as the weekday names
        // Month bar.
        const TYearMonth ym(FPainter ? FPainter->Anno() : 0, FPainter ? FPainter->Mese() : 0);
        if (ym.IsValid()) {
            txtMeseAnno->setText(CalendarioMensile_MeseAnno(&ym));
            const TDateTime oggi = TClock::Today();
            // The same running month number as for the keys, compared to colour the title:
            // orange-red for a past month, dark grey for the current one, dark red for a later
            // one.
            const int corrente = DateTimeCore::YearOf(oggi) * 12 + DateTimeCore::MonthOf(oggi);
            const int mostrato = ym.GetYear() * 12 + ym.GetMonth();
            txtMeseAnno->setStyleSheet(
                CalFrame_Colore(mostrato < corrente ? 0xFFFF4500 : mostrato == corrente ? 0xFF3E3E3E : 0xFF800000));
        } else {
            txtMeseAnno->clear();
            txtMeseAnno->setStyleSheet(CalFrame_Colore(0xFF000000));
        }
        sbtnMesePrecedente->setVisible(true);

        // Date buttons.
        TDateTime da = 0, a = 0;
        int32_t gg = 0;
        const bool sel = GetSelected(da, a, gg);
        // Styles one date button. The active one gets its colours and its line; the inactive one
        // turns grey and shows the hand, since it is the one a tap would activate. With no
        // selection conCursore is false and neither shows the hand.
        auto imposta = [](TKitRettangoloArrotondato* r, QWidget* line, bool attivo, uint32_t bordo, uint32_t fondo,
                          const QString& hint, bool conCursore) {
            r->SetStrokeColor(attivo ? bordo : kCalFrame_Inattivo_Bordo);
            r->SetFillColor(attivo ? fondo : kCalFrame_Inattivo_Fondo);
            line->setVisible(attivo);
            r->setCursor(conCursore && !attivo ? Qt::PointingHandCursor : Qt::ArrowCursor);
            r->setToolTip(hint);
        };
        if (sel) {
            const QDate qda = DateTimeCore::ToQDate(da), qa = DateTimeCore::ToQDate(a);
            txtDateStartButtonDay->setText(loc.toString(qda, u"d"_s));
            txtDateStartButtonMonthYear->setText(loc.toString(qda, u"MMM yyyy"_s));
            txtDateStartButtonDOW->setText(loc.toString(qda, u"dddd"_s));
            txtDateEndButtonDay->setText(loc.toString(qa, u"d"_s));
            txtDateEndButtonMonthYear->setText(loc.toString(qa, u"MMM yyyy"_s));
            txtDateEndButtonDOW->setText(loc.toString(qa, u"dddd"_s));
            const bool inizio = FPainter->Modo() == TModoEnum::m_ScegliDataIniziale;
            const bool fine = FPainter->Modo() == TModoEnum::m_ScegliDataFinale;
            // Checked before either button is restyled, so an unknown mode does not leave one of
            // them active and the other stale.
            if (!inizio && !fine)
                throw Exception(Format(u"Not implemented. Date mode: %d."_s, {int32_t(FPainter->Modo())}));
            imposta(rDateStart, LineStart, inizio, kCalFrame_Attivo_Inizio_Bordo, kCalFrame_Attivo_Inizio_Fondo,
                    inizio ? u"Tocca un giorno nel calendario per selezionare la data oppure la data iniziale del periodo."_s
                           : u"Tocca questo pulsante per cambiare la data iniziale."_s,
                    true);
            imposta(rDateEnd, LineEnd, fine, kCalFrame_Attivo_Fine_Bordo, kCalFrame_Attivo_Fine_Fondo,
                    fine ? u"Tocca un giorno nel calendario per selezionare la data finale del periodo."_s
                         : u"Tocca questo pulsante per selezionare la data finale del periodo."_s,
                    true);
        } else {
            for (QLabel* l : {txtDateStartButtonDay, txtDateStartButtonMonthYear, txtDateStartButtonDOW,
                              txtDateEndButtonDay, txtDateEndButtonMonthYear, txtDateEndButtonDOW})
                l->clear();
            // The zero colours are not used: an inactive button takes the grey border and white
            // fill.
            imposta(rDateStart, LineStart, false, 0, 0, QString(), false);
            imposta(rDateEnd, LineEnd, false, 0, 0, QString(), false);
        }

        // Day count.
        if (!sel || gg == 0)
            txtNumeroDiGG->clear();
        else if (gg == 1)
            txtNumeroDiGG->setText(TTraduci::Id(2539));
        else
            txtNumeroDiGG->setText(Format(TTraduci::Id(2540), {gg}));

        // Info.
        const TModoEnum modo = FPainter ? FPainter->Modo() : TModoEnum::m_ScegliDataIniziale;
        // The painter is tested as well because the mode falls back to choosing the start when
        // there is none; the mode alone would show that hint with no calendar behind it.
        if (FPainter && modo == TModoEnum::m_ScegliDataIniziale) {
            txtInfo->setText(TTraduci::Id(1545));
            txtInfo->setStyleSheet(CalFrame_Colore(0xFF1E90FF));
        } else if (FPainter && modo == TModoEnum::m_ScegliDataFinale) {
            txtInfo->setText(TTraduci::Id(1546));
            txtInfo->setStyleSheet(CalFrame_Colore(0xFFFFA500));
        } else {
            txtInfo->clear();
            txtInfo->setStyleSheet(CalFrame_Colore(0xFF000000));
        }
        lyZTop->raise();
    });
}
