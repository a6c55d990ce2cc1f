/*
 * Lets the operator move the first and last day of a resource or a spot; the rules stay in
 * FPannello and the widgets are repainted from it. A base frame builds the controls, and its two
 * subclasses open the panel for their own subject and report the outcome. Opening goes through
 * Imposta or SetModel, which fill FPannello before DopoApertura reads it. Steppers and calendar
 * change FPannello first, then Aggiorna shows the result. Both toolbar buttons end in DoOnClose,
 * which runs the subclass's Chiuso under the exception guard; FOnClose follows by timer.
 */
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SelezionaData_Corto_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;
using TModificaDate_Kind = TCfg_SelectDateFromCalendar_DateKind;

namespace Frame_PrenotazioneScheda_ModificaDate_detail {

// The name under which the exception guard is told of a fault while the panel closes, see
// DoOnClose.
const QString kOrigine_ModificaDate = u"[View: Booking] Modifica date"_s;

// Goes through year, month and day, so a time of day in a_d is dropped; the calendar widget knows
// whole days only.
QDate ModificaDate_ToQDate(TDateTime a_d) {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(a_d, y, m, d);
    return QDate(y, m, d);
}

// The way back from the calendar: the result is a bare day without a time. The date must be valid,
// because a null QDate yields zero for year, month and day.
TDateTime ModificaDate_FromQDate(const QDate& a_d) { return DateTimeCore::EncodeDate(a_d.year(), a_d.month(), a_d.day()); }

// Makes one half of a minus/plus pair. a_sinistra rounds the left corners, otherwise the right
// ones are rounded, so two buttons laid side by side without spacing look like a single control.
QPushButton* ModificaDate_Stepper(const QString& a_testo, bool a_sinistra, QWidget* a_parent) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setFixedSize(64, 40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(a_sinistra ? u"QPushButton{font-size:20px;border:1px solid #1E90FF;border-top-left-radius:6px;"
                                  u"border-bottom-left-radius:6px;background:#FFFFFF;color:#1E90FF;}"
                                  u"QPushButton:disabled{color:#BBBBBB;border-color:#BBBBBB;}"_s
                                : u"QPushButton{font-size:20px;border:1px solid #1E90FF;border-top-right-radius:6px;"
                                  u"border-bottom-right-radius:6px;background:#FFFFFF;color:#1E90FF;}"
                                  u"QPushButton:disabled{color:#BBBBBB;border-color:#BBBBBB;}"_s);
    return b;
}

// Shows a refusal through the dialog service; when Get returns none, the text is dropped and the
// caller goes on.
void ModificaDate_Messaggio(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

}  // namespace Frame_PrenotazioneScheda_ModificaDate_detail

using namespace Frame_PrenotazioneScheda_ModificaDate_detail;

// a_perPosto is true for a spot and false for a resource. It picks the colours and the instruction
// text, and decides whether the new days accept whole days only. No dates are filled in here: they
// come with DopoApertura.
TFrame_PrenotazioneScheda_ModificaDate::TFrame_PrenotazioneScheda_ModificaDate(QWidget* a_owner, bool a_perPosto) : QWidget(a_owner) {
    setObjectName(u"ModificaDate"_s);
    // Without this attribute a subclass of QWidget does not paint the background of its style
    // sheet. The named containers below need it for the same reason.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#ModificaDate{background:#B8B1B1;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(u"tbModificaDate"_s);
    toolbar->setAttribute(Qt::WA_StyledBackground, true);
    toolbar->setStyleSheet(a_perPosto ? u"#tbModificaDate{background:#FFFFFF;border-bottom:2px solid #01971B;}"_s
                                      : u"#tbModificaDate{background:#FFFFFF;}"_s);
    toolbar->setFixedHeight(50);
    auto* tb = new QHBoxLayout(toolbar);
    sbtnToolbarCancel = new QPushButton(u"Annulla"_s, toolbar);
    sbtnToolbarCancel->setFlat(true);
    auto* titolo = new QLabel(u"Modifica date"_s, toolbar);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(u"font-size:16px;font-weight:bold;"_s);
    sbtnToolbarSave = new QPushButton(u"Salva"_s, toolbar);
    sbtnToolbarSave->setFlat(true);
    sbtnToolbarSave->setStyleSheet(u"QPushButton{color:#01971B;font-weight:bold;font-size:15px;}"_s);
    tb->addWidget(sbtnToolbarCancel);
    tb->addWidget(titolo, 1);
    tb->addWidget(sbtnToolbarSave);
    v->addWidget(toolbar);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    // Created without a parent because the scroll area takes ownership in setWidget below. The
    // stretches on both sides keep the fixed-width column centred when the frame is wider.
    auto* fuori = new QWidget;
    fuori->setStyleSheet(u"background:transparent;"_s);
    auto* hf = new QHBoxLayout(fuori);
    FColonna = new QWidget(fuori);
    FColonna->setObjectName(u"lyHCenter"_s);
    FColonna->setAttribute(Qt::WA_StyledBackground, true);
    FColonna->setStyleSheet(a_perPosto ? u"#lyHCenter{background:#F6F6F6;border-radius:4px;border:1px solid #01971B;}"_s
                                       : u"#lyHCenter{background:#F6F6F6;border-radius:4px;border:1px solid #FFD700;}"_s);
    FColonna->setFixedWidth(420);
    hf->addStretch(1);
    hf->addWidget(FColonna);
    hf->addStretch(1);
    scroll->setWidget(fuori);
    v->addWidget(scroll, 1);

    auto* c = new QVBoxLayout(FColonna);
    c->setContentsMargins(12, 12, 12, 12);
    auto* precedente = new QWidget(FColonna);
    precedente->setObjectName(u"rPrecedente"_s);
    precedente->setAttribute(Qt::WA_StyledBackground, true);
    precedente->setStyleSheet(u"#rPrecedente{background:#E3E3E3;border-radius:4px;}"_s);
    auto* vp = new QVBoxLayout(precedente);
    txtDatePrecedenti = new QLabel(precedente);
    txtDatePrecedenti->setAlignment(Qt::AlignCenter);
    vp->addWidget(txtDatePrecedenti);
    auto* hp = new QHBoxLayout;
    FViewDataDa_Precedente = new TFrame_SelezionaData_Corto(precedente);
    FViewDataA_Precedente = new TFrame_SelezionaData_Corto(precedente);
    // The present days serve as a reference beside the new ones, so both views are locked;
    // DopoApertura fills them once and Aggiorna leaves them alone.
    for (TFrame_SelezionaData_Corto* s : {FViewDataDa_Precedente, FViewDataA_Precedente}) {
        s->SetModificabile(false);
        s->setFixedSize(150, 100);
        hp->addWidget(s);
    }
    FViewDataDa_Precedente->SetMostraIndicatoreOrario(TMostraIndicatoreOrario_Enum::MostraIndicatoreOrario_DataDa);
    FViewDataA_Precedente->SetMostraIndicatoreOrario(TMostraIndicatoreOrario_Enum::MostraIndicatoreOrario_DataA);
    vp->addLayout(hp);
    c->addWidget(precedente);

    lblNuoveDateIstruzioni = new QLabel(FColonna);
    lblNuoveDateIstruzioni->setAlignment(Qt::AlignCenter);
    lblNuoveDateIstruzioni->setWordWrap(true);
    lblNuoveDateIstruzioni->setStyleSheet(a_perPosto ? u"color:#033769;"_s : u"color:#1E90FF;"_s);
    lblNuoveDateIstruzioni->setText(a_perPosto ? u"Toccare una data per modificarla usando il calendario.\n"
                                                 u"Il periodo selezionabile dipende dalle date scelte nel calendario nella Spiaggia."_s
                                               : u"Tocca i pulsanti Più e Meno per modificare le date:"_s);
    c->addWidget(lblNuoveDateIstruzioni);

    auto* nuove = new QHBoxLayout;
    // Builds the start box and the end box alike. The first four parameters are references to the
    // member pointers, so the call itself sets FViewDataDa_Nuova, its label and its steppers, or
    // their counterparts for the end.
    auto box = [&](TFrame_SelezionaData_Corto*& a_sel, QLabel*& a_info, QPushButton*& a_meno, QPushButton*& a_piu,
                   TMostraIndicatoreOrario_Enum a_ind, TMostraGGConPorzione_ModalitaEnum a_modo, uint32_t a_sfondo,
                   uint32_t a_testo) {
        auto* r = new QWidget(FColonna);
        r->setObjectName(u"rData"_s);
        r->setAttribute(Qt::WA_StyledBackground, true);
        r->setStyleSheet(u"#rData{background:#EAEAEA;border-radius:8px;}"_s);
        auto* vr = new QVBoxLayout(r);
        a_sel = new TFrame_SelezionaData_Corto(r);
        a_sel->setFixedSize(160, 116);
        a_sel->SetMostraIndicatoreOrario(a_ind);
        a_sel->SetModoPorzione(a_modo);
        a_sel->SetModificabile(true);
        // A resource is changed by whole days only, while a spot leaves this restriction off.
        a_sel->FModificabile_SoloGiornoIntero = !a_perPosto;
        a_sel->FBackgroundColor = a_sfondo;
        a_sel->SetColore(a_testo);
        vr->addWidget(a_sel, 0, Qt::AlignHCenter);
        a_info = new QLabel(r);
        a_info->setAlignment(Qt::AlignCenter);
        a_info->setStyleSheet(a_perPosto ? u"color:#777777;font-size:12px;"_s : u"color:#777777;"_s);
        vr->addWidget(a_info);
        auto* hs = new QHBoxLayout;
        hs->setSpacing(0);
        a_meno = ModificaDate_Stepper(u"−"_s, true, r);
        a_piu = ModificaDate_Stepper(u"+"_s, false, r);
        hs->addStretch(1);
        hs->addWidget(a_meno);
        hs->addWidget(a_piu);
        hs->addStretch(1);
        vr->addLayout(hs);
        nuove->addWidget(r);
    };
    box(FViewDataDa_Nuova, lblDataDa_Info, sbtnDataDa_Meno, sbtnDataDa_Piu, TMostraIndicatoreOrario_Enum::MostraIndicatoreOrario_DataDa,
        TMostraGGConPorzione_ModalitaEnum::SelezionaPeriodoDA, 0xFFE2F0FF, 0xFF1E90FF);
    box(FViewDataA_Nuova, lblDataA_Info, sbtnDataA_Meno, sbtnDataA_Piu, TMostraIndicatoreOrario_Enum::MostraIndicatoreOrario_DataA,
        TMostraGGConPorzione_ModalitaEnum::SelezionaPeriodoA, 0xFFFFF2D9, 0xFFFFA500);
    c->addLayout(nuove);
    txtNumeroDiGG_Nuovo = new QLabel(FColonna);
    txtNumeroDiGG_Nuovo->setAlignment(Qt::AlignCenter);
    txtNumeroDiGG_Nuovo->setWordWrap(true);
    txtNumeroDiGG_Nuovo->setStyleSheet(u"font-size:15px;font-weight:bold;"_s);
    c->addWidget(txtNumeroDiGG_Nuovo);

    // The calendar over the column.
    rSelectDateFromCalendarBack = new QWidget(this);
    rSelectDateFromCalendarBack->setObjectName(u"rCalendario"_s);
    rSelectDateFromCalendarBack->setAttribute(Qt::WA_StyledBackground, true);
    rSelectDateFromCalendarBack->setStyleSheet(u"#rCalendario{background:#FBFBFB;border:1px solid #585252;}"_s);
    auto* vk = new QVBoxLayout(rSelectDateFromCalendarBack);
    txtSelectDateFromCalendar_Title = new QLabel(rSelectDateFromCalendarBack);
    txtSelectDateFromCalendar_Title->setStyleSheet(u"background:#1F1547;color:#FFFFFF;font-size:17px;padding:8px;"_s);
    txtSelectDateFromCalendar_Info = new QLabel(rSelectDateFromCalendarBack);
    txtSelectDateFromCalendar_Info->setWordWrap(true);
    txtSelectDateFromCalendar_Info->setStyleSheet(u"font-size:14px;"_s);
    Calendar_SelectDate = new QCalendarWidget(rSelectDateFromCalendarBack);
    Calendar_SelectDate->setLocale(QLocale());
    auto* hk = new QHBoxLayout;
    sbtnSelectDateFromCalendar_Cancel = new QPushButton(u"Annulla"_s, rSelectDateFromCalendarBack);
    sbtnSelectDateFromCalendar_OK = new QPushButton(u"SELEZIONA"_s, rSelectDateFromCalendarBack);
    hk->addWidget(sbtnSelectDateFromCalendar_Cancel);
    hk->addStretch(1);
    hk->addWidget(sbtnSelectDateFromCalendar_OK);
    vk->addWidget(txtSelectDateFromCalendar_Title);
    vk->addWidget(txtSelectDateFromCalendar_Info);
    vk->addWidget(Calendar_SelectDate, 1);
    vk->addLayout(hk);
    // The calendar belongs to no layout: resizeEvent places it over the column, and it stays
    // hidden until MostraCalendario.
    rSelectDateFromCalendarBack->hide();

    // Takes the panel's step as a member pointer so that the four buttons share one path. The
    // views are repainted only when the step returns true; a step that returns false leaves the
    // screen as it was.
    const auto passo = [this](bool (TModificaDate_Pannello::*a_fn)()) {
        if ((FPannello.*a_fn)()) Aggiorna();
    };
    connect(sbtnDataDa_Meno, &QPushButton::clicked, this, [passo] { passo(&TModificaDate_Pannello::DataDa_Meno); });
    connect(sbtnDataDa_Piu, &QPushButton::clicked, this, [passo] { passo(&TModificaDate_Pannello::DataDa_Piu); });
    connect(sbtnDataA_Meno, &QPushButton::clicked, this, [passo] { passo(&TModificaDate_Pannello::DataA_Meno); });
    connect(sbtnDataA_Piu, &QPushButton::clicked, this, [passo] { passo(&TModificaDate_Pannello::DataA_Piu); });
    // A tap on a new day goes through the same public methods that other code can call, so the
    // refusal check is not bypassed.
    FViewDataDa_Nuova->FOnClick = [this] { TapDataDa(); };
    FViewDataA_Nuova->FOnClick = [this] { TapDataA(); };
    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { DoOnClose(false); });
    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this] { DoOnClose(true); });
    // Shared by the calendar's two buttons. The flag drops further taps during the 80 ms wait and
    // is cleared as the timer fires, before the choice is judged, so after a refusal the operator
    // can press again.
    const auto calendario = [this](bool a_ok) {
        if (FCalendario_Timer_Running) return;
        FCalendario_Timer_Running = true;
        TTimerOneShot::Start(80, this, [this, a_ok] {
            FCalendario_Timer_Running = false;
            if (!a_ok) {
                NascondiCalendario();
                return;
            }
            // FKind was stored when the calendar opened and tells the panel which end of the
            // period the chosen day is for. An empty text means the day was accepted.
            const QString errore = FPannello.ScegliDaCalendario(FKind, ModificaDate_FromQDate(Calendar_SelectDate->selectedDate()));
            if (!errore.isEmpty()) {
                // The calendar stays open after a refusal, and the return skips Aggiorna, so
                // another day can be picked at once.
                ModificaDate_Messaggio(errore);
                return;
            }
            Aggiorna();
            NascondiCalendario();
        });
    };
    connect(sbtnSelectDateFromCalendar_Cancel, &QPushButton::clicked, this, [calendario] { calendario(false); });
    connect(sbtnSelectDateFromCalendar_OK, &QPushButton::clicked, this, [calendario] { calendario(true); });
}

TFrame_PrenotazioneScheda_ModificaDate::~TFrame_PrenotazioneScheda_ModificaDate() = default;

void TFrame_PrenotazioneScheda_ModificaDate::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // The calendar is at most 440 wide with 10 free on each side: a frame 400 wide gives 380 at x
    // 10, one 800 wide gives 440 at x 180. Starting at 60 keeps the 50-high toolbar visible. A
    // height of 600 gives 530, which ends 10 above the bottom, and the height never goes below
    // 200.
    const int w = qMin(width() - 20, 440);
    rSelectDateFromCalendarBack->setGeometry((width() - w) / 2, 60, w, qMax(200, height() - 70));
}

// Brings the whole frame in line with a freshly opened FPannello. The subclasses call it right
// after ApriRisorsa or ApriPosto; called earlier, it would show the state of the previous opening.
void TFrame_PrenotazioneScheda_ModificaDate::DopoApertura() {
    // DoOnClose leaves this flag set, so the toolbar buttons work again only after this reset. It
    // is what lets one frame be opened several times.
    FOnClose_Timer_Running = false;
    NascondiCalendario();
    FViewDataDa_Precedente->SetTitolo(TTraduci::Id(70));
    FViewDataDa_Nuova->SetTitolo(TTraduci::Id(70));
    FViewDataA_Precedente->SetTitolo(TTraduci::Id(71));
    FViewDataA_Nuova->SetTitolo(TTraduci::Id(71));
    const auto& lim = FPannello.Limiti();
    // The present days come from the panel's limits, cut to the day because the view shows no
    // time.
    FViewDataDa_Precedente->Imposta(DateOf(lim.FDataDa), true, true, false);
    FViewDataA_Precedente->Imposta(DateOf(lim.FDataA), true, true, false);
    txtDatePrecedenti->setText(FPannello.TestoDatePrecedenti());
    // When the panel does not let the start be changed, its steppers are both disabled and hidden
    // and the hint goes too. The end has no such switch.
    const bool da = FPannello.PuoiModificareDataDa();
    sbtnDataDa_Meno->setEnabled(da);
    sbtnDataDa_Piu->setEnabled(da);
    sbtnDataDa_Meno->setVisible(da);
    sbtnDataDa_Piu->setVisible(da);
    lblDataDa_Info->setVisible(da);
    lblDataDa_Info->setText(FPannello.TestoDataDa_Info());
    lblDataA_Info->setText(FPannello.TestoDataA_Info());
    Aggiorna();
}

// Repaints just what a step or a calendar choice can alter: the two new days and the text on the
// number of days. The values are read back from FPannello, so the views cannot drift from what
// will be saved.
void TFrame_PrenotazioneScheda_ModificaDate::Aggiorna() {
    FViewDataDa_Nuova->Imposta(DateOf(FPannello.DataDa_Nuova()), true, true, false);
    FViewDataA_Nuova->Imposta(DateOf(FPannello.DataA_Nuova()), true, true, false);
    txtNumeroDiGG_Nuovo->setText(FPannello.TestoNumeroDiGG_Nuovo());
}

// The panel is asked before the calendar opens: a non-empty text is the reason for a refusal and
// is shown instead. TapDataA does the same for the end.
void TFrame_PrenotazioneScheda_ModificaDate::TapDataDa() {
    const QString rifiuto = FPannello.TapDataDa();
    if (!rifiuto.isEmpty()) {
        ModificaDate_Messaggio(rifiuto);
        return;
    }
    MostraCalendario(TModificaDate_Kind::csdfcdk_DateStart);
}

void TFrame_PrenotazioneScheda_ModificaDate::TapDataA() {
    const QString rifiuto = FPannello.TapDataA();
    if (!rifiuto.isEmpty()) {
        ModificaDate_Messaggio(rifiuto);
        return;
    }
    MostraCalendario(TModificaDate_Kind::csdfcdk_DateEnd);
}

// Qt reports a child as visible only while its parents are, so this is also false when the frame
// itself is hidden.
bool TFrame_PrenotazioneScheda_ModificaDate::CalendarioVisibile() const { return rSelectDateFromCalendarBack->isVisible(); }

void TFrame_PrenotazioneScheda_ModificaDate::MostraCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind) {
    // Kept for the OK button, which reads it to know whether the start or the end is being chosen.
    FKind = a_kind;
    const auto& lim = FPannello.Limiti();
    // The calendar opens on the new day as changed so far, not on the booking's present one. Every
    // kind other than the end takes the start.
    const TDateTime corrente = DateOf(a_kind == TModificaDate_Kind::csdfcdk_DateEnd ? FPannello.DataA_Nuova() : FPannello.DataDa_Nuova());
    txtSelectDateFromCalendar_Title->setText(FPannello.TitoloCalendario(a_kind));
    txtSelectDateFromCalendar_Info->setText(FPannello.InfoCalendario(a_kind));
    // The calendar lets every day be chosen: a day outside the bounds gets its refusal.
    Calendar_SelectDate->setSelectedDate(ModificaDate_ToQDate(corrente));
    (void)lim;
    // The calendar shares its parent with the toolbar and the scroll area; raising it puts it
    // above them.
    rSelectDateFromCalendarBack->raise();
    rSelectDateFromCalendarBack->show();
    Calendar_SelectDate->setFocus();
}

void TFrame_PrenotazioneScheda_ModificaDate::NascondiCalendario() { rSelectDateFromCalendarBack->hide(); }

void TFrame_PrenotazioneScheda_ModificaDate::DoOnClose(bool a_salva) {
    // Save and Cancel share this flag, so the first tap decides and later ones are ignored until
    // DopoApertura clears it.
    if (FOnClose_Timer_Running) return;
    FOnClose_Timer_Running = true;
    // The change is written at once; the card hears of it 120 ms later.
    (void)TUIExceptionGuard::Esegui(kOrigine_ModificaDate, [&] { Chiuso(a_salva); });
}

// --- resource ---

TFrame_PrenotazioneScheda_ModificaDateRisorsa::TFrame_PrenotazioneScheda_ModificaDateRisorsa(QWidget* a_owner)
    : TFrame_PrenotazioneScheda_ModificaDate(a_owner, false) {}

// Both pointers go to the panel before the refresh, since DopoApertura reads everything from
// there.
void TFrame_PrenotazioneScheda_ModificaDateRisorsa::Imposta(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa) {
    FPannello.ApriRisorsa(a_po, a_risorsa);
    DopoApertura();
}

// The panel is closed on Cancel too, with false, and its answer is what reaches the owner.
void TFrame_PrenotazioneScheda_ModificaDateRisorsa::Chiuso(bool a_salva) {
    const bool esito = FPannello.Chiudi(a_salva);
    // The outcome is captured by value, so it is fixed now. FOnClose is looked up only when the
    // timer fires: a callback set or removed in the meantime counts.
    TTimerOneShot::Start(120, this, [this, esito] {
        if (FOnClose) FOnClose(esito);
    });
}

// --- spot ---

TFrame_PrenotazioneScheda_ModificaDateOmbrellone::TFrame_PrenotazioneScheda_ModificaDateOmbrellone(QWidget* a_owner)
    : TFrame_PrenotazioneScheda_ModificaDate(a_owner, true) {}

// Opens the panel for a spot, which also needs the list of days the new period is judged against.
void TFrame_PrenotazioneScheda_ModificaDateOmbrellone::SetModel(TPrenotazione* a_po, TPosizioneSullaSpiaggia* a_pss,
                                                               const TAggiungiGG_Day_List* a_dayList) {
    FPannello.ApriPosto(a_po, a_pss, a_dayList);
    DopoApertura();
}

void TFrame_PrenotazioneScheda_ModificaDateOmbrellone::Chiuso(bool a_salva) {
    // Only Save reaches the panel. Cancel reports a default-built result, so the owner gets a
    // callback in both cases and must read the result to tell them apart.
    const TModificaDateOmbrellone_Risultato esito = a_salva ? FPannello.Salva() : TModificaDateOmbrellone_Risultato{};
    TTimerOneShot::Start(120, this, [this, esito] {
        if (FOnClose) FOnClose(esito);
    });
}
