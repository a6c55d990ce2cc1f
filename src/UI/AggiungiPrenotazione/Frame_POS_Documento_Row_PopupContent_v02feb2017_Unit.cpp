/*
 * Builds and drives the editor for one purchase row, with calendar, price and quantity pages in a
 * tab widget. Prepara loads the row into FModello and sets the widgets from it;
 * Calendario_ImpostaDati then supplies the availability and the period to draw. A tap runs a
 * private method that asks FModello for the change, refreshes the widgets that depend on it and
 * finally tells the host through a callback. Most of this work runs inside Protetto, which turns
 * an exception into a logged and displayed message. PrimaDiChiamareFree cuts the links to the host
 * before destruction.
 */
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>

#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Counts up and never down, so the first popup's object name ends in 1, the next in 2, and no
// number comes back after a popup is destroyed. Protetto logs errors under that name, which tells
// the instances apart.
std::atomic<int> g_RowPopupContent_Istanze{0};

// The font is copied, changed and set back because QWidget::font() gives read-only access. Sizes
// are in pixels, so they match the fixed pixel heights used in the layouts.
QLabel* RowPopupContent_Testo(QWidget* a_parent, const QString& a_nome, int a_px, bool a_bold = false) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_nome);
    QFont f = l->font();
    f.setPixelSize(a_px);
    f.setBold(a_bold);
    l->setFont(f);
    return l;
}

// Without a focus policy of NoFocus, a tap would move keyboard focus to the button and away from
// the widget that had it.
QPushButton* RowPopupContent_Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_testo) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setObjectName(a_nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(40);
    return b;
}

// The 24px radius is half of the fixed 48px side, which makes the button a circle; change the two
// together.
QToolButton* RowPopupContent_Tondo(QWidget* a_parent, const QString& a_nome, const QString& a_testo) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setFixedSize(48, 48);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(
        u"QToolButton { background: #F4F5F7; border: 1px solid #D0D5DD; border-radius: 24px; font-size: 22px; }"
        "QToolButton:disabled { color: #BBBBBB; }"_s);
    return b;
}

}  // namespace

TFrame_POS_Documento_Row_PopupContent_v02feb2017::TFrame_POS_Documento_Row_PopupContent_v02feb2017(QWidget* AOwner)
    : QWidget(AOwner) {
    setObjectName(u"TFrame_POS_Documento_Row_PopupContent_v02feb2017"_s + QString::number(++g_RowPopupContent_Istanze));
    // A child QWidget does not paint its own background by default, so without this the white
    // Window colour set below would not show and the parent would be seen through the gaps.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 6, 8, 8);
    main->setSpacing(4);

    auto* top = new QHBoxLayout();
    txtPopupRow_Description = RowPopupContent_Testo(this, u"txtPopupRow_Description"_s, 16, true);
    txtPopupRow_Description->setWordWrap(true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(u"\u2715"_s);
    SpeedButton1->setFixedSize(36, 36);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoRaise(true);
    top->addWidget(txtPopupRow_Description, 1);
    top->addWidget(SpeedButton1);
    main->addLayout(top);
    // Connected without Differito because Chiudi has its own delay and its own guard against
    // repeated taps.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Chiudi(); });

    tcEditItem = new QTabWidget(this);
    tcEditItem->setObjectName(u"tcEditItem"_s);
    tcEditItem->setDocumentMode(true);
    main->addWidget(tcEditItem, 1);

    // Dates.
    tiDate = new QWidget(tcEditItem);
    tiDate->setObjectName(u"tiDate"_s);
    auto* layDate = new QVBoxLayout(tiDate);
    layDate->setContentsMargins(0, 0, 0, 0);
    lyCalendarContainer = new QWidget(tiDate);
    lyCalendarContainer->setObjectName(u"lyCalendarContainer"_s);
    auto* layCal = new QVBoxLayout(lyCalendarContainer);
    layCal->setContentsMargins(1, 1, 1, 1);
    FView_Calendario = new TFrame_CalendarioMensile(lyCalendarContainer);
    FView_Calendario->SpostaVersoAltoIlNomeDelMese();
    layCal->addWidget(FView_Calendario);
    layDate->addWidget(lyCalendarContainer, 1);
    // Called directly by the calendar, not through Differito; CalendarioDateCambiate therefore
    // does its own error handling.
    FView_Calendario->FOnDateChangedProc = [this] { CalendarioDateCambiate(); };
    tcEditItem->addTab(tiDate, u"Date"_s);

    // Price.
    tiPrice = new QWidget(tcEditItem);
    tiPrice->setObjectName(u"tiPrice"_s);
    auto* layPrice = new QVBoxLayout(tiPrice);
    layPrice->setContentsMargins(8, 8, 8, 8);
    auto* visore = new QWidget(tiPrice);
    visore->setObjectName(u"rVisore"_s);
    // The selector matches the object name set above, so rename both together. Without it the
    // border would also be drawn around the two labels inside, since a bare style sheet reaches
    // the children.
    visore->setStyleSheet(u"#rVisore { background: #F2F4F7; border: 1px solid #D0D5DD; border-radius: 6px; }"_s);
    visore->setFixedHeight(70);
    auto* layVis = new QVBoxLayout(visore);
    layVis->setContentsMargins(12, 2, 12, 2);
    layVis->setSpacing(0);
    txtImporto_TestoPiccolo = RowPopupContent_Testo(visore, u"txtImporto_TestoPiccolo"_s, 12);
    txtImporto_TestoPiccolo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtImporto_TestoGrande = RowPopupContent_Testo(visore, u"txtImporto_TestoGrande"_s, 28, true);
    txtImporto_TestoGrande->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layVis->addWidget(txtImporto_TestoPiccolo);
    layVis->addWidget(txtImporto_TestoGrande, 1);
    layPrice->addWidget(visore);
    auto* modi = new QHBoxLayout();
    sbtnPriceMode_UnitPrice = RowPopupContent_Pulsante(tiPrice, u"sbtnPriceMode_UnitPrice"_s, u"Giornaliero"_s);
    sbtnPriceMode_TotalPrice = RowPopupContent_Pulsante(tiPrice, u"sbtnPriceMode_TotalPrice"_s, u"Totale"_s);
    // Auto-exclusive buttons are grouped by parent: checking one unchecks the other. Another
    // auto-exclusive button placed directly in tiPrice would join the same group.
    for (auto* b : {sbtnPriceMode_UnitPrice, sbtnPriceMode_TotalPrice}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        modi->addWidget(b);
    }
    sbtnPriceMode_TotalPrice->setChecked(true);
    // Bound to clicked, which setChecked() does not emit. Code can therefore check a button
    // without coming back through PriceMode, but must then call AggiornaModoPrezzo itself.
    connect(sbtnPriceMode_UnitPrice, &QPushButton::clicked, this,
            [this] { Differito([this] { PriceMode(false); }); });
    connect(sbtnPriceMode_TotalPrice, &QPushButton::clicked, this,
            [this] { Differito([this] { PriceMode(true); }); });
    layPrice->addLayout(modi);
    rKeyboard = new QWidget(tiPrice);
    rKeyboard->setObjectName(u"rKeyboard"_s);
    auto* layKey = new QHBoxLayout(rKeyboard);
    layKey->setContentsMargins(0, 4, 0, 0);
    FView_Tastiera = new TFrame_Restaurant_KeyboardT2(rKeyboard);
    FView_Tastiera->SetTastoX_Visibile(false);
    layKey->addWidget(FView_Tastiera, 0, Qt::AlignHCenter | Qt::AlignTop);
    layPrice->addWidget(rKeyboard, 1);
    // The display follows each change at once, while OK is deferred so that the keypad's own
    // handler has returned before TastieraOK clears it.
    FView_Tastiera->FOnModificato = [this] { Tastiera_Modificato(); };
    FView_Tastiera->FOnBtnOK = [this] { Differito([this] { TastieraOK(); }); };
    tcEditItem->addTab(tiPrice, u"Prezzo"_s);

    // Quantity and the other commands.
    tiEditItem_Quantity = new QWidget(tcEditItem);
    tiEditItem_Quantity->setObjectName(u"tiEditItem_Quantity"_s);
    auto* layQ = new QVBoxLayout(tiEditItem_Quantity);
    layQ->setContentsMargins(12, 12, 12, 12);
    layQ->setSpacing(10);
    auto* rigaQ = new QHBoxLayout();
    sbtnPopupRow_Qty_Decrease = RowPopupContent_Tondo(tiEditItem_Quantity, u"sbtnPopupRow_Qty_Decrease"_s, u"\u2212"_s);
    txtPopupRow_Qty = RowPopupContent_Testo(tiEditItem_Quantity, u"txtPopupRow_Qty"_s, 18, true);
    txtPopupRow_Qty->setAlignment(Qt::AlignCenter);
    sbtnPopupRow_Qty_Increase = RowPopupContent_Tondo(tiEditItem_Quantity, u"sbtnPopupRow_Qty_Increase"_s, u"+"_s);
    rigaQ->addWidget(sbtnPopupRow_Qty_Decrease);
    rigaQ->addWidget(txtPopupRow_Qty, 1);
    rigaQ->addWidget(sbtnPopupRow_Qty_Increase);
    layQ->addLayout(rigaQ);
    connect(sbtnPopupRow_Qty_Decrease, &QToolButton::clicked, this, [this] { Differito([this] { Qty_Decrease(); }); });
    connect(sbtnPopupRow_Qty_Increase, &QToolButton::clicked, this, [this] { Differito([this] { Qty_Increase(); }); });

    rStagionale = new QWidget(tiEditItem_Quantity);
    rStagionale->setObjectName(u"rStagionale"_s);
    auto* layS = new QVBoxLayout(rStagionale);
    layS->setContentsMargins(0, 0, 0, 0);
    auto* rigaS = new QHBoxLayout();
    sbtnStagionale = RowPopupContent_Pulsante(rStagionale, u"sbtnStagionale"_s, u"Date: Stagionale"_s);
    sbtnLeggiStagionale = RowPopupContent_Pulsante(rStagionale, u"sbtnLeggiStagionale"_s, u"Carica dati"_s);
    rigaS->addWidget(sbtnStagionale, 1);
    rigaS->addWidget(sbtnLeggiStagionale);
    layS->addLayout(rigaS);
    txtAllSeason_Description = RowPopupContent_Testo(rStagionale, u"txtAllSeason_Description"_s, 12);
    txtAllSeason_Description->setWordWrap(true);
    txtAllSeason_Description->setStyleSheet(u"color: #B54708;"_s);
    layS->addWidget(txtAllSeason_Description);
    layQ->addWidget(rStagionale);
    connect(sbtnStagionale, &QPushButton::clicked, this, [this] { Differito([this] { Stagionale(); }); });
    connect(sbtnLeggiStagionale, &QPushButton::clicked, this, [this] { Differito([this] { LeggiStagionale(); }); });

    rRisorsa_Date = new QWidget(tiEditItem_Quantity);
    rRisorsa_Date->setObjectName(u"rRisorsa_Date"_s);
    auto* layR = new QHBoxLayout(rRisorsa_Date);
    layR->setContentsMargins(0, 0, 0, 0);
    sbtn_Risorsa_AssociaDateDelPosto =
        RowPopupContent_Pulsante(rRisorsa_Date, u"sbtn_Risorsa_AssociaDateDelPosto"_s, u"Collega date al posto"_s);
    layR->addWidget(sbtn_Risorsa_AssociaDateDelPosto);
    layQ->addWidget(rRisorsa_Date);
    connect(sbtn_Risorsa_AssociaDateDelPosto, &QPushButton::clicked, this,
            [this] { Differito([this] { Risorsa_AssociaDateDelPosto(); }); });

    rSpiegaPrezzo = new QWidget(tiEditItem_Quantity);
    rSpiegaPrezzo->setObjectName(u"rSpiegaPrezzo"_s);
    rSpiegaPrezzo->hide();
    layQ->addWidget(rSpiegaPrezzo);
    layQ->addStretch(1);

    btnPopupRow_SetState_Delete = RowPopupContent_Pulsante(tiEditItem_Quantity, u"btnPopupRow_SetState_Delete"_s, u"Elimina"_s);
    btnPopupRow_SetState_Delete->setStyleSheet(u"QPushButton { color: white; background: #D92D20; border-radius: 6px; }"_s);
    layQ->addWidget(btnPopupRow_SetState_Delete);
    connect(btnPopupRow_SetState_Delete, &QPushButton::clicked, this, [this] { Differito([this] { Elimina(); }); });
    tcEditItem->addTab(tiEditItem_Quantity, u"Quantità"_s);

    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged. The calendar is redrawn when its page comes to the front.
    connect(tcEditItem, &QTabWidget::currentChanged, this, [this](int) {
        if (tcEditItem->currentWidget() == tiDate) Calendario_Ridisegna();
    });

    // Neutral state until a row is loaded: no amount, no load button, and the season button
    // disabled.
    txtImporto_TestoPiccolo->clear();
    txtImporto_TestoGrande->clear();
    AggiornaModoPrezzo();
    AggiornaRisorsaDate();
    sbtnLeggiStagionale->hide();
    sbtnStagionale->setEnabled(false);
}

// The detaching must happen here: the child widgets are deleted later by QWidget's destructor,
// when this class's own members are already gone, and their callbacks capture this.
TFrame_POS_Documento_Row_PopupContent_v02feb2017::~TFrame_POS_Documento_Row_PopupContent_v02feb2017() {
    PrimaDiChiamareFree();
}

// Returns true if a_fn ran to its end, false if it threw an Exception or a std::exception, which
// is logged and, when a dialog service exists, shown. Other thrown types pass through. Nothing is
// rolled back: whatever a_fn did before throwing stays, so a caller that needs the old state must
// restore it, as CalendarioDateCambiate does. Exception is caught first so that its own Message()
// is used.
bool TFrame_POS_Documento_Row_PopupContent_v02feb2017::Protetto(const std::function<void()>& a_fn) {
    try {
        a_fn();
        return true;
    } catch (const Exception& e) {
        TUIExceptionGuard::Registra(objectName(), e.Message());
        if (auto d = TDialogService::Get()) d->MostraMessaggio(e.Message());
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        TUIExceptionGuard::Registra(objectName(), msg);
        if (auto d = TDialogService::Get()) d->MostraMessaggio(msg);
    }
    return false;
}

// Runs a_fn after the button's click handler has returned, so the work may disable or hide that
// button. The lambda holds a copy of a_fn because the caller's temporary no longer exists when the
// timer fires. State may have changed in between, so deferred methods check what they need when
// they run.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Differito(const std::function<void()>& a_fn) {
    TTimerOneShot::Start(50, this, [this, a_fn] { (void)Protetto(a_fn); });
}

// Returns false only when loading threw. A null row still goes to the model and gives true, but
// the widgets below that test keep their previous contents.
bool TFrame_POS_Documento_Row_PopupContent_v02feb2017::Prepara(
    TPOS_Acquisto* a_acquisto, TAcquisti_RowModel* a_row,
    const TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo& a_params, bool a_isTuttaLaStagione,
    bool a_letturaDbConsenteStagionale) {
    // Lets a reused popup accept a close tap again.
    FButtonClickTimerExecuting = false;
    // Off until AggiornaStagionale decides, so it stays off if loading fails or there is no row.
    sbtnStagionale->setEnabled(false);
    tcEditItem->setCurrentWidget(tiDate);
    return Protetto([&] {
        // The model comes first: the description, quantity, resource and season texts below are
        // all read from it.
        FModello.Prepara(a_acquisto, a_row, a_params, a_isTuttaLaStagione, a_letturaDbConsenteStagionale);
        if (!a_row) return;
        sbtnPopupRow_Qty_Decrease->setEnabled(a_row->PuoiModificareQta);
        sbtnPopupRow_Qty_Increase->setEnabled(a_row->PuoiModificareQta);
        // A row whose dates cannot be changed loses the calendar tab, so the price page must be
        // the one opened.
        tcEditItem->setTabVisible(tcEditItem->indexOf(tiDate), a_row->PuoiModificareTempo);
        tcEditItem->setCurrentWidget(a_row->PuoiModificareTempo ? tiDate : tiPrice);
        txtPopupRow_Description->setText(FModello.Descrizione());
        AggiornaQuantita();
        // The keypad is filled with PrezzoTotale, so the mode must be total as well. TastieraOK
        // passes amount and mode together; a daily mode left over from the previous row would make
        // the total count as a price per day.
        FModoTotale = true;
        sbtnPriceMode_TotalPrice->setChecked(true);
        AggiornaModoPrezzo();
        FView_Tastiera->ImpostaValore(a_row->PrezzoTotale);
        AggiornaRisorsaDate();
        AggiornaStagionale();
    });
}

// The model takes the data before the calendar is drawn, because CalendarioMostraPeriodo reads the
// period back from it. The season button is refreshed last, as its state may depend on the new
// data. Returns false if a step threw.
bool TFrame_POS_Documento_Row_PopupContent_v02feb2017::Calendario_ImpostaDati(
    const TStatoPO_PiuCelle_UnGiorno* a_cellState, int32_t a_days, TDateTime a_start) {
    return Protetto([&] {
        FModello.Calendario_ImpostaDati(a_cellState, a_days, a_start);
        FView_Calendario->ImpostaDaStato(a_cellState);
        CalendarioMostraPeriodo();
        AggiornaStagionale();
    });
}

void TFrame_POS_Documento_Row_PopupContent_v02feb2017::CalendarioMostraPeriodo() {
    const TDateTime da = FModello.PO_DataDa();
    // At least one day, so the end never precedes the start. The end is inclusive: 3 days from the
    // 10th give 10 + (3 - 1), the 12th; 0 days give the 10th alone.
    const int32_t gg = std::max(1, FModello.PO_NumGiorni());
    FView_Calendario->Prepara(false, da, da + (gg - 1), false, 0, 0xFFFFFFFF);
    FView_Calendario->ImpostaDate_DataDa_e_GG(da, gg, TCalendarioDataModoEnum::cdt_DataIniziale, false);
    FView_Calendario->Disegna();
}

void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Calendario_Ridisegna() {
    // A tab change can arrive before the calendar has a painter; there is nothing to redraw then.
    if (!FView_Calendario || !FView_Calendario->Painter()) return;
    tcEditItem->update();
    FView_Calendario->Disegna();
}

// Clears the host callbacks first, so that a timer still pending finds them null and does not call
// the host, then lets the model, keypad and calendar detach. Callers of these callbacks must keep
// testing them for null.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::PrimaDiChiamareFree() {
    FOnQuantitaModificata_CalcolaPrezzo = nullptr;
    FOnRigaModificata = nullptr;
    FOnEliminaProc = nullptr;
    FOnCaricaDatiStagionale = nullptr;
    FOnCloseProc = nullptr;
    FModello.PrimaDiChiamareFree();
    if (FView_Tastiera) FView_Tastiera->PrimaDiChiamareFree();
    if (FView_Calendario) FView_Calendario->PrimaDiChiamareFree();
}

// Tells the host that the row changed. Quantity and calendar changes pass false; price, season and
// linked dates pass true. Callers do this last, once their own widgets are up to date.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::RigaModificata(bool a_completa) {
    if (!FOnRigaModificata) return;
    // Called through a copy, so the host may replace or clear the member during the call without
    // destroying the function that is running.
    const auto proc = FOnRigaModificata;
    proc(a_completa);
}

// When the model refuses the change, nothing is recalculated or reported. Otherwise the host
// reprices the row before RigaModificata, so the notice goes out with quantity and price already
// in step.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Qty_Decrease() {
    if (!FModello.DiminuisciQta()) return;
    if (FOnQuantitaModificata_CalcolaPrezzo) FOnQuantitaModificata_CalcolaPrezzo(FModello.Row());
    AggiornaQuantita();
    RigaModificata(false);
}

// Keeps the same order as Qty_Decrease: model, price, text, notice.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Qty_Increase() {
    if (!FModello.AumentaQta()) return;
    if (FOnQuantitaModificata_CalcolaPrezzo) FOnQuantitaModificata_CalcolaPrezzo(FModello.Row());
    AggiornaQuantita();
    RigaModificata(false);
}

// Neither asks for confirmation nor touches the model: removing the row is left entirely to the
// host.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Elimina() {
    if (FOnEliminaProc) {
        const auto proc = FOnEliminaProc;
        proc();
    }
}

// Changes only how the typed amount will be read; nothing is converted and the row is untouched
// until OK. With 30 on the keypad, choosing the daily mode and then OK leads to ImpostaPrezzo(30,
// false).
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::PriceMode(bool a_totale) {
    FModoTotale = a_totale;
    (a_totale ? sbtnPriceMode_TotalPrice : sbtnPriceMode_UnitPrice)->setChecked(true);
    AggiornaModoPrezzo();
}

// Bold follows the checked button while the small caption follows FModoTotale, so set both before
// calling this.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::AggiornaModoPrezzo() {
    for (auto* b : {sbtnPriceMode_UnitPrice, sbtnPriceMode_TotalPrice}) {
        QFont f = b->font();
        f.setBold(b->isChecked());
        b->setFont(f);
    }
    txtImporto_TestoPiccolo->setText(FModoTotale ? u"Totale"_s : u"Giornaliero"_s);
}

void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Stagionale() {
    // The texts are refreshed even when the model reports no change, but only a real change moves
    // the calendar and notifies the host.
    const bool cambiato = FModello.ImpostaStagionale();
    AggiornaStagionale();
    AggiornaRisorsaDate();
    if (cambiato) {
        CalendarioMostraPeriodo();
        RigaModificata(true);
    }
}

// Only passes the request on; the row and the widgets stay as they are until the host supplies
// data.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::LeggiStagionale() {
    if (FOnCaricaDatiStagionale) {
        const auto proc = FOnCaricaDatiStagionale;
        proc();
    }
}

void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Risorsa_AssociaDateDelPosto() {
    // False means the dates were not linked, so there is nothing to report. After a success the
    // button is re-evaluated, since the model may no longer offer the command.
    if (!FModello.AssociaDateDelPosto()) return;
    AggiornaRisorsaDate();
    RigaModificata(true);
}

// With no readable amount the display is emptied instead of showing zero, which keeps "nothing
// typed" distinct from a typed 0.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Tastiera_Modificato() {
    Currency v;
    if (FView_Tastiera && FView_Tastiera->Valore(v))
        txtImporto_TestoGrande->setText(Format(u"%m"_s, {v}));
    else
        txtImporto_TestoGrande->clear();
}

// Without an amount it shows a message and leaves the row alone. Being called through Differito,
// it runs inside Protetto, so an exception from the model or the host reaches the user as a
// message.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::TastieraOK() {
    if (!FModello.Row() || !FView_Tastiera) return;
    Currency v;
    if (!FView_Tastiera->Valore(v)) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Digitare l'importo."_s);
        return;
    }
    // The amount is already in v, so clearing the keypad does not lose it; clearing before
    // Valore() would.
    FView_Tastiera->Clear();
    FModello.ImpostaPrezzo(v, FModoTotale);
    RigaModificata(true);
}

// Ignores a selection the calendar cannot yet report. If the model declines the period without
// throwing, the lambda simply returns and ok is true, so the calendar keeps the user's selection.
// Only an exception, including one from the host's callback, puts the calendar back on the row's
// dates.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::CalendarioDateCambiate() {
    TDateTime da = 0, a = 0;
    int32_t gg = 0;
    if (!FView_Calendario->GetSelected(da, a, gg)) return;
    const bool ok = Protetto([&] {
        if (!FModello.ApplicaPeriodo(gg, da, a)) return;
        AggiornaStagionale();
        AggiornaRisorsaDate();
        RigaModificata(false);
    });
    if (!ok) {
        // The purchase is as it was: so is the calendar.
        const TDateTime r0 = FModello.Row_DateStart();
        // Both ends count: a row from the 10th to the 12th gives 12 - 10 + 1 = 3 days. The max
        // below keeps at least one day if the end precedes the start.
        const int32_t n = int32_t(FModello.Row_DateEnd() - r0) + 1;
        FView_Calendario->ImpostaDate_DataDa_e_GG(r0, std::max(1, n), TCalendarioDataModoEnum::cdt_NonModificare, true);
        FView_Calendario->Disegna();
    }
}

// The flag drops further taps while the timer is pending, so a double tap closes once. It is
// cleared before the callback runs, so an exception there cannot leave the popup impossible to
// close.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::Chiudi() {
    if (FButtonClickTimerExecuting) return;
    FButtonClickTimerExecuting = true;
    TTimerOneShot::Start(80, this, [this] {
        FButtonClickTimerExecuting = false;
        // Tested when the timer fires and not at the tap, because PrimaDiChiamareFree may have
        // cleared it in between.
        if (!FOnCloseProc) return;
        const auto proc = FOnCloseProc;
        (void)Protetto([&] { proc(); });
    });
}

// Takes one snapshot of the model's season state and applies it to the three widgets. An empty
// caption keeps the text already on the button, while an empty note hides its label so that it
// takes no room.
void TFrame_POS_Documento_Row_PopupContent_v02feb2017::AggiornaStagionale() {
    const TRigaPopup_Stagionale s = FModello.Stagionale();
    sbtnStagionale->setEnabled(s.Abilitato);
    if (!s.Caption.isEmpty()) sbtnStagionale->setText(s.Caption);
    txtAllSeason_Description->setText(s.Nota);
    txtAllSeason_Description->setVisible(!s.Nota.isEmpty());
    sbtnLeggiStagionale->setVisible(s.MostraCaricaDati);
}

void TFrame_POS_Documento_Row_PopupContent_v02feb2017::AggiornaRisorsaDate() {
    const bool vis = FModello.RisorsaDate_Visibile();
    // The container stays in the layout and shrinks to 1px instead of being hidden; the button
    // inside is hidden and disabled separately.
    rRisorsa_Date->setFixedHeight(vis ? 50 : 1);
    sbtn_Risorsa_AssociaDateDelPosto->setVisible(vis);
    sbtn_Risorsa_AssociaDateDelPosto->setEnabled(vis);
}

void TFrame_POS_Documento_Row_PopupContent_v02feb2017::AggiornaQuantita() { txtPopupRow_Qty->setText(FModello.QuantitaTesto()); }
