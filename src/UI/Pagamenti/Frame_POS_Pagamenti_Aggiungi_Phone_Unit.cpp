/*
 * Shows the form for adding a payment to a booking, collects what was entered and lets FModel
 * decide whether the form may close. The controller passes in the parameters, shows the frame and
 * then calls AnimazioneDiAperturaTerminata, which fills the controls and brings up the amount
 * keypad. Every closing button, cancel included, goes through ChiudiDaPulsante to
 * Internal_ChiudiDaUI, where the controls are read into one structure for the model. The result
 * leaves through FOnChiudi, and the controller relays it before starting to close the view.
 * FChiusuraInCorso blocks taps while a close is being worked out, FChiuso once it has succeeded.
 */
#include "UI/Pagamenti/Frame_POS_Pagamenti_Aggiungi_Phone_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_EditController_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Pagamenti/PagamentoStampa_Pulsanti_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using AggiungiPagamentoAzione = TPaymentView_CloseAction;

namespace Frame_POS_Pagamenti_Aggiungi_Phone_Unit_detail {

// Shared maker for this form's push buttons; the minimum height of 44 keeps them easy to hit with
// a finger.
QPushButton* Bottone(QWidget* a_parent, const QString& a_text, const QString& a_hint, const QString& a_css) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setToolTip(a_hint);
    b->setMinimumHeight(44);
    b->setStyleSheet(a_css);
    return b;
}

const QString kBlu = u"QPushButton{background:#FFFFFF;color:#1E90FF;font-weight:bold;border-radius:6px;padding:6px 12px;}"_s;
const QString kGrigio = u"QPushButton{background:#FFFFFF;color:#505050;font-weight:bold;border-radius:6px;padding:6px 12px;}"_s;
// "with totals": the red double line under the number.
const QString kBluTot = u"QPushButton{background:#FFFFFF;color:#1E90FF;font-weight:bold;border-radius:6px;padding:6px 12px;"
                        u"border-bottom:4px double #D00000;}"_s;
const QString kGrigioTot = u"QPushButton{background:#FFFFFF;color:#505050;font-weight:bold;border-radius:6px;padding:6px 12px;"
                           u"border-bottom:4px double #D00000;}"_s;

}  // namespace Frame_POS_Pagamenti_Aggiungi_Phone_Unit_detail

using namespace Frame_POS_Pagamenti_Aggiungi_Phone_Unit_detail;

TFrame_POS_Pagamenti_Aggiungi_Phone::TFrame_POS_Pagamenti_Aggiungi_Phone(QWidget* a_owner)
    : QWidget(a_owner), FTotalePagato_EditController(std::make_unique<TQBX_EditController>()) {
    setObjectName(u"Frame_POS_Pagamenti_Aggiungi_Phone"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_POS_Pagamenti_Aggiungi_Phone{background:#3C3C3C;} QLabel{color:#F0F0F0;}"
                  u"QLineEdit,QDateEdit,QPlainTextEdit{background:#FFFFFF;color:#000000;border-radius:4px;padding:4px;}"
                  u"QCheckBox{color:#F0F0F0;}"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(u"tbToolbar"_s);
    toolbar->setAttribute(Qt::WA_StyledBackground, true);
    toolbar->setStyleSheet(u"#tbToolbar{background:#2A2A2A;}"_s);
    auto* tl = new QHBoxLayout(toolbar);
    sbtnToolbarBack = Bottone(toolbar, TTraduci::Id(1265), u"Chiudi questa finestra senza salvare le modifiche."_s, kGrigio);
    auto* lblToolbarTitle = new QLabel(TTraduci::Id(1266), toolbar);
    lblToolbarTitle->setStyleSheet(u"font-size:18px;font-weight:bold;"_s);
    tl->addWidget(sbtnToolbarBack);
    tl->addStretch();
    tl->addWidget(lblToolbarTitle);
    tl->addStretch();
    // Mirrors the back button's width so that the title sits in the centre of the bar.
    tl->addSpacing(sbtnToolbarBack->sizeHint().width());
    outer->addWidget(toolbar);

    // The content column: 600 wide, centred.
    auto* middle = new QHBoxLayout();
    auto* rCenter = new QWidget(this);
    rCenter->setFixedWidth(600);
    auto* col = new QVBoxLayout(rCenter);
    col->setSpacing(8);
    txtInfo = new QLabel(rCenter);
    txtInfo->setWordWrap(true);
    col->addWidget(txtInfo);

    col->addWidget(new QLabel(TTraduci::Id(1267), rCenter));
    auto* amountRow = new QHBoxLayout();
    edtTotalePagato = new QLineEdit(rCenter);
    edtTotalePagato->setObjectName(u"edtTotalePagato"_s);
    edtTotalePagato->setMinimumHeight(40);
    edtTotalePagato->setStyleSheet(u"font-size:20px;"_s);
    amountRow->addWidget(edtTotalePagato, 1);
    sbtnPrice = Bottone(rCenter, u"123"_s, u"Tocca per modificare l'importo."_s, kBlu);
    sbtnPrice->setObjectName(u"sbtnPrice"_s);
    connect(sbtnPrice, &QPushButton::clicked, this, [this] {
        TUIExceptionGuard::Esegui(u"Aggiungi pagamento"_s, [&] { sbtnPriceClick(); });
    });
    amountRow->addWidget(sbtnPrice);
    col->addLayout(amountRow);

    col->addWidget(new QLabel(TTraduci::Id(1268), rCenter));
    deDataOperazione = new QDateEdit(rCenter);
    deDataOperazione->setCalendarPopup(true);
    deDataOperazione->setDisplayFormat(u"dd/MM/yyyy"_s);
    col->addWidget(deDataOperazione);

    memoDescrizione = new QPlainTextEdit(rCenter);
    memoDescrizione->setFixedHeight(90);
    col->addWidget(memoDescrizione);
    auto* defaults = new QHBoxLayout();
    for (const QString& w : {u"Acconto"_s, u"Saldo"_s, u"Storno"_s, u"Rettifica"_s}) {
        auto* b = Bottone(rCenter, w, w == u"Rettifica"_s ? QString() : u"Tocca per impostare una descrizione predefinita."_s, kGrigio);
        // The word is captured by value: w refers to an element of a temporary list that is gone
        // once the loop ends, long before a click.
        connect(b, &QPushButton::clicked, this, [this, w] {
            TUIExceptionGuard::Esegui(u"Aggiungi pagamento"_s, [&] { ImpostaDescrizionePredefinita(w); });
        });
        defaults->addWidget(b);
    }
    col->addLayout(defaults);
    chkSetClose = new QCheckBox(u"Imposta Chiuso/Pagato per effetto di questo pagamento"_s, rCenter);
    col->addWidget(chkSetClose);
    col->addStretch();
    middle->addStretch();
    middle->addWidget(rCenter);
    middle->addStretch();
    outer->addLayout(middle, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(u"rToolbarBottom_Save_and_Print"_s);
    bottom->setAttribute(Qt::WA_StyledBackground, true);
    bottom->setStyleSheet(u"#rToolbarBottom_Save_and_Print{background:#2A2A2A;}"_s);
    auto* bl = new QHBoxLayout(bottom);
    bl->addStretch();
    bl->addWidget(new QLabel(u"Salva e"_s, bottom));
    sbtn_Save_DoNotPrint_Close =
        Bottone(bottom, u"Non stampare"_s, u"Salva e chiudi questa finestra senza stampare la ricevuta di pagamento."_s, kGrigio);
    // Each print button says which document it prints and on which printer.
    using TPS = TPagamentoStampa_Pulsanti;
    sbtn_Save_PrintNum_Close =
        Bottone(bottom, TPS::Testo(true, false), u"Salva e stampa la ricevuta di pagamento con numerazione"_s, kBlu);
    sbtn_Save_PrintNoNum_Close =
        Bottone(bottom, TPS::Testo(false, false), u"Salva e stampa la ricevuta di pagamento senza numerazione"_s, kGrigio);
    sbtn_Save_PrintNumTotal_Close =
        Bottone(bottom, TPS::Testo(true, true), u"Salva e stampa la ricevuta di pagamento con numerazione e totali"_s, kBluTot);
    sbtn_Save_PrintNoNumTotals_Close = Bottone(bottom, TPS::Testo(false, true),
                                               u"Salva e stampa la ricevuta di pagamento senza numerazione e totali"_s, kGrigioTot);
    for (QPushButton* b : {sbtn_Save_DoNotPrint_Close, sbtn_Save_PrintNum_Close, sbtn_Save_PrintNoNum_Close,
                           sbtn_Save_PrintNumTotal_Close, sbtn_Save_PrintNoNumTotals_Close})
        bl->addWidget(b);
    bl->addStretch();
    outer->addWidget(bottom);

    // Pairs each closing button with the action it stands for, so one loop can wire them all. A
    // new way of closing needs its button and its pair here.
    const QList<std::pair<QPushButton*, AggiungiPagamentoAzione>> actions = {
        {sbtnToolbarBack, AggiungiPagamentoAzione::pvca_Cancel},
        {sbtn_Save_DoNotPrint_Close, AggiungiPagamentoAzione::pvca_Save_DoNotPrint},
        {sbtn_Save_PrintNum_Close, AggiungiPagamentoAzione::pvca_Save_PrintNum},
        {sbtn_Save_PrintNoNum_Close, AggiungiPagamentoAzione::pvca_Save_PrintNoNum},
        {sbtn_Save_PrintNumTotal_Close, AggiungiPagamentoAzione::pvca_Save_PrintNum_Totals},
        {sbtn_Save_PrintNoNumTotals_Close, AggiungiPagamentoAzione::pvca_Save_PrintNoNum_Totals},
    };
    for (const auto& [b, a] : actions) {
        // The copy goes into the lambda by value, since a refers into the local actions list,
        // which does not survive the constructor.
        const AggiungiPagamentoAzione action = a;
        connect(b, &QPushButton::clicked, this, [this, action] { ChiudiDaPulsante(action); });
    }

    // Sets the amount field up as a currency value that may be left empty, with the same limit on
    // both sides of zero because refunds are entered as negative amounts. The type, the null rule
    // and the range are in place before the field is attached.
    FTotalePagato_EditController->Prepara(TQBX_EditController_ValoreTipo_Enum::ect_ImportoInValuta);
    FTotalePagato_EditController->SetAcceptsNull(true);
    FTotalePagato_EditController->MinValue().SetValue(-TPOS_AggiungiPagamento_Model::kImportoMassimo);
    FTotalePagato_EditController->MaxValue().SetValue(TPOS_AggiungiPagamento_Model::kImportoMassimo);
    FTotalePagato_EditController->Associa(edtTotalePagato);

    // Covers the form while the keypad is open, so the controls below cannot be tapped. It is
    // created last and sits in no layout; PosizionaKeypad gives it its size.
    rOpaqueScreen = new QWidget(this);
    rOpaqueScreen->setObjectName(u"rOpaqueScreen"_s);
    rOpaqueScreen->setAttribute(Qt::WA_StyledBackground, true);
    rOpaqueScreen->setStyleSheet(u"#rOpaqueScreen{background:rgba(51,68,51,51);}"_s);  // ARGB 0x33334433
    rOpaqueScreen->hide();
}

TFrame_POS_Pagamenti_Aggiungi_Phone::~TFrame_POS_Pagamenti_Aggiungi_Phone() { PrimaDiChiamareFree(); }

// Prepares the frame for a new payment. The information text depends on the model and so comes
// after it. Lowering both flags is what makes a frame that has already been closed once respond to
// its buttons again.
void TFrame_POS_Pagamenti_Aggiungi_Phone::ImpostaModello(const TFrame_POS_Pagamenti_Aggiungi_Parameters* a_params) {
    FModel.ImpostaModello(a_params);
    txtInfo->setText(FModel.TestoInfo());
    FChiusuraInCorso = false;
    FChiuso = false;
}

void TFrame_POS_Pagamenti_Aggiungi_Phone::AnimazioneDiAperturaTerminata() {
    // Must come before the keypad is opened, because sbtnPriceClick takes its starting value from
    // the amount field that this call fills.
    ImpostaDatiNellaView();
    sbtnPriceClick();  // the amount can be typed at once
}

// Opens the keypad 60 ms after the tap with the amount the field held at the moment of the tap, or
// zero if it was empty. Taps during the wait, or after the form has closed, are ignored.
void TFrame_POS_Pagamenti_Aggiungi_Phone::sbtnPriceClick() {
    if (FButtonClickTimerExecuting || FChiuso) return;
    FButtonClickTimerExecuting = true;
    const Currency value = FTotalePagato_EditController->GetValueOrDefault(Currency());
    TTimerOneShot::Start(60, this, [this, value] {
        TUIExceptionGuard::Esegui(u"Aggiungi pagamento"_s, [&] { View_PriceToOrder_Show(value); });
        // Lowered after Esegui returns and not inside the guarded lambda, so it does not depend on
        // how far the opening of the keypad got.
        FButtonClickTimerExecuting = false;
    });
}

// Creates the keypad on first use and keeps it for later ones. It is a child of this frame, so it
// is deleted with it, and its fixed size of 340 by 470 is what PosizionaKeypad centres.
void TFrame_POS_Pagamenti_Aggiungi_Phone::View_PriceToOrder_Init() {
    if (FView_PriceToOrder) return;
    FView_PriceToOrder = new TFrame_Restaurant_PriceToOrder(this);
    FView_PriceToOrder->setObjectName(u"View_PriceToOrder"_s);
    FView_PriceToOrder->resize(340, 470);
    FView_PriceToOrder->hide();
    FView_PriceToOrder->FOnCloseProc = [this](bool a_confermato, Currency a_valore) {
        View_PriceToOrder_Chiuso(a_confermato, a_valore);
    };
}

// Fits the cover to the frame and puts the keypad where FView_PriceToOrder_Visible says. In a
// frame of 1000 by 700 an open keypad goes to x = 330, y = 115; in one only 400 high, y would be
// -35 and is held at 0 so that the top stays reachable. With no keypad yet, only the cover is
// adjusted.
void TFrame_POS_Pagamenti_Aggiungi_Phone::PosizionaKeypad() {
    rOpaqueScreen->setGeometry(rect());
    if (!FView_PriceToOrder) return;
    const QSize s = FView_PriceToOrder->size();
    if (FView_PriceToOrder_Visible)
        FView_PriceToOrder->move((width() - s.width()) / 2, std::max(0, (height() - s.height()) / 2));
    else
        FView_PriceToOrder->move((width() - s.width()) / 2, height() + 1);  // parked below the frame
}

void TFrame_POS_Pagamenti_Aggiungi_Phone::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Both cover and keypad are placed by hand, so each change of size has to place them again,
    // open or not.
    PosizionaKeypad();
}

// Brings up the keypad with a_value as its starting amount. The visible flag is set before
// PosizionaKeypad, which reads it. The cover is raised first and the keypad after it, so the
// keypad ends on top and stays usable.
void TFrame_POS_Pagamenti_Aggiungi_Phone::View_PriceToOrder_Show(Currency a_value) {
    View_PriceToOrder_Init();
    FView_PriceToOrder_Visible = true;
    PosizionaKeypad();
    rOpaqueScreen->raise();
    rOpaqueScreen->show();
    FView_PriceToOrder->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_PriceToOrder, TTraduci::Id(1267), u"OK"_s, a_value);
    FView_PriceToOrder->MostraCambioSegno(true);  // negative amounts are refunds
    FView_PriceToOrder->raise();
    FView_PriceToOrder->show();
}

// Also works when no keypad was ever created: the flag and the cover are still brought to their
// closed state.
void TFrame_POS_Pagamenti_Aggiungi_Phone::View_PriceToOrder_Hide() {
    FView_PriceToOrder_Visible = false;
    PosizionaKeypad();
    if (FView_PriceToOrder) FView_PriceToOrder->hide();
    rOpaqueScreen->hide();
}

// Receives the keypad's answer. A confirmed amount passes two checks, first the amount itself and
// then the refund against the booking; the second runs only if the first had no objection, so at
// most one message appears. An unconfirmed answer leaves the field untouched, and in every case
// the keypad closes.
void TFrame_POS_Pagamenti_Aggiungi_Phone::View_PriceToOrder_Chiuso(bool a_confermato, Currency a_valore) {
    if (a_confermato) {
        QString refused = TPOS_AggiungiPagamento_Model::ControllaImportoDigitato(a_valore);
        if (refused.isEmpty()) refused = TPOS_AggiungiPagamento_Model::ControllaRimborso(FModel.Prenotazione(), a_valore);
        if (!refused.isEmpty())
            TDialogService::Get()->MostraMessaggio(refused);  // the previous amount stays
        else
            edtTotalePagato->setText(Format(u"%m"_s, {a_valore}));
    }
    View_PriceToOrder_Hide();
}

// Copies the model's working payment into the controls. Without one, the form starts with the
// current date, no amount and no description. A zero amount is shown as an empty field, not as 0.
void TFrame_POS_Pagamenti_Aggiungi_Phone::ImpostaDatiNellaView() {
    const TPrenotazione_Pagamento* p = FModel.CopiaDiLavoro();
    // The whole date and time is remembered, because the date field keeps only the day;
    // LeggiControlli takes the time of day back from here.
    FDataOraRiempimento = p && p->DataOraOperazione != 0 ? p->DataOraOperazione : TClock::Now();
    deDataOperazione->setDate(DateTimeCore::ToQDate(FDataOraRiempimento));
    edtTotalePagato->setText(p && p->Importo != Currency() ? POS_Calcoli_Helper::CurrencyToDisplayText(p->Importo) : QString());
    memoDescrizione->setPlainText(p ? p->Descrizione : QString());
    chkSetClose->setChecked(false);
    const bool offered = FModel.ImpostaChiuso_Disponibile();
    chkSetClose->setEnabled(offered);
    // A booking that cannot be set to closed hides the box altogether. With no booking it stays
    // visible, but can be ticked only if the model offers it.
    chkSetClose->setVisible(!FModel.Prenotazione() || offered);
}

void TFrame_POS_Pagamenti_Aggiungi_Phone::ImpostaDescrizionePredefinita(const QString& a_word) {
    // The model receives the present text along with the word and returns the full new text, so
    // what happens to words already typed is decided there.
    memoDescrizione->setPlainText(TPOS_AggiungiPagamento_Model::ImpostaDescrizionePredefinita(memoDescrizione->toPlainText(), a_word));
}

// Gathers the controls into one structure and changes nothing. The amount goes out as text, so
// reading it as a number is left to the model.
TPOS_AggiungiPagamento_Controlli TFrame_POS_Pagamenti_Aggiungi_Phone::LeggiControlli() const {
    TPOS_AggiungiPagamento_Controlli c;
    c.ImportoTesto = edtTotalePagato->text();
    c.GiornoScelto = DateTimeCore::FromQDate(deDataOperazione->date());
    // Joins the chosen day with the time noted when the form was filled: opened on the 5th at
    // 14:30 and moved to the 3rd, it gives the 3rd at 14:30.
    c.DataOraControllo = DateTimeCore::DateOf(c.GiornoScelto) + DateTimeCore::TimeOf(FDataOraRiempimento);
    c.Descrizione = memoDescrizione->toPlainText();
    // A tick counts only while the box is enabled, so a disabled box can never ask for the booking
    // to be closed.
    c.ImpostaChiuso = chkSetClose->isChecked() && chkSetClose->isEnabled();
    return c;
}

// Entry point of all the closing buttons. The flag goes up before the 70 ms wait, so a double tap
// on a save button cannot save twice, and it comes down once the attempt is over, so a form that
// stays open can be tried again.
void TFrame_POS_Pagamenti_Aggiungi_Phone::ChiudiDaPulsante(TPaymentView_CloseAction a_action) {
    if (FChiusuraInCorso || FChiuso) return;
    FChiusuraInCorso = true;
    TTimerOneShot::Start(70, this, [this, a_action] {
        TUIExceptionGuard::Esegui(u"Aggiungi pagamento"_s, [&] { Internal_ChiudiDaUI(a_action); });
        FChiusuraInCorso = false;
    });
}

// Carries out the chosen close. The model gets the action, the control values and a way to ask a
// yes or no question, then answers whether the form stays open. If it does, the user sees the
// reason when there is one, and FOnChiudi is not called.
void TFrame_POS_Pagamenti_Aggiungi_Phone::Internal_ChiudiDaUI(TPaymentView_CloseAction a_action) {
    // Taking the focus away ends an edit still in progress, so that LeggiControlli reads the
    // finished value. It must stay ahead of that call.
    if (QWidget* f = focusWidget()) f->clearFocus();
    const TPOS_AggiungiPagamento_Esito e = FModel.Chiudi(a_action, LeggiControlli(), [](const QString& a_domanda) {
        const auto d = TDialogService::Get();
        // With no dialog service the question counts as answered with no.
        return d && d->ChiediSiNo(a_domanda);
    });
    if (e.RestaAperta) {
        FChiusuraInCorso = false;
        if (!e.Messaggio.isEmpty()) TDialogService::Get()->MostraMessaggio(e.Messaggio);
        return;
    }
    FChiusuraInCorso = false;
    FChiuso = true;  // the panel is leaving: later taps do nothing
    // Called last, with FChiuso already up, so taps arriving while the owner reacts are ignored.
    // ChiudiDaPulsante still writes to this frame after the callback returns, so a handler must
    // not delete it on the spot.
    if (FOnChiudi) FOnChiudi(e.Salvato, e.Pagamento, e.Stampa);
}

// Lets go of the callback, the keypad, the model's data and the edit controller ahead of deletion.
// The controller calls it and the destructor calls it again, hence the checks on the two pointers.
void TFrame_POS_Pagamenti_Aggiungi_Phone::PrimaDiChiamareFree() {
    FOnChiudi = nullptr;
    if (FView_PriceToOrder) FView_PriceToOrder->PrimaDiChiamareFree();
    FModel.Dimentica();
    if (FTotalePagato_EditController) FTotalePagato_EditController->PrimaDiChiamareFree();
}

// ---- modal controller

TModalViewController_POS_AggiungiPagamento::TModalViewController_POS_AggiungiPagamento()
    : FContext(std::make_unique<QObject>()) {}

TModalViewController_POS_AggiungiPagamento::~TModalViewController_POS_AggiungiPagamento() { PrimaDiChiamareFree(); }

// Creates new parameters for each opening and shows the form after 100 ms. The parent sits in a
// QPointer, so a parent destroyed during the wait cancels the opening. The model is set before the
// view is shown, and the controls are filled only after it.
void TModalViewController_POS_AggiungiPagamento::ViewPOS_Apri(QWidget* a_parentView, TPrenotazione* a_booking) {
    FParams = std::make_unique<TFrame_POS_Pagamenti_Aggiungi_Parameters>();
    FParams->Prenotazione = a_booking;
    QPointer<QWidget> parent(a_parentView);
    TTimerOneShot::Start(100, FContext.get(), [this, parent] {
        TUIExceptionGuard::Esegui(u"Aggiungi pagamento"_s, [&] {
            if (!parent) return;
            ViewPOS_Inizializza(parent);
            ShowModalInParent(FView_POS, parent);
            FView_POS->AnimazioneDiAperturaTerminata();
        });
    });
}

// Creates the frame and connects its closing callback once, but hands over the parameters at each
// call, so a frame kept from an earlier opening starts again with the new booking and lowered
// flags.
void TModalViewController_POS_AggiungiPagamento::ViewPOS_Inizializza(QWidget* a_parentView) {
    if (!FView_POS) {
        FView_POS = new TFrame_POS_Pagamenti_Aggiungi_Phone(a_parentView);
        FView_POS->FOnChiudi = [this](bool a_saved, TPrenotazione_Pagamento* a_p, const TPOS_RichiestaStampaPagamento& a_print) {
            // The owner gets the saved payment and the print request before the view starts to go.
            if (FOnViewPOSClosed) FOnViewPOSClosed(a_saved, a_p, a_print);
            AvviaChiusuraViewConAnimazione();
        };
    }
    FView_POS->ImpostaModello(FParams.get());
}

void TModalViewController_POS_AggiungiPagamento::ChiusuraViewTerminata() {
    // FDistruggiView decides whether the frame is removed now or kept hidden from the owner's
    // concern for the next opening, where ViewPOS_Inizializza finds and reuses it.
    if (FDistruggiView) ViewPOS_Dealloca();
}

void TModalViewController_POS_AggiungiPagamento::ViewPOS_Dealloca() {
    FParams.reset();
    if (FView_POS) {
        FView_POS->PrimaDiChiamareFree();
        FView_POS->hide();
        // Deferred on purpose: a close begun by a button may still have frame code waiting to
        // finish, such as the flag reset in ChiudiDaPulsante.
        FView_POS->deleteLater();
        FView_POS = nullptr;
    }
}

void TModalViewController_POS_AggiungiPagamento::PrimaDiChiamareFree() {
    // Cleared before the view is released, so that taking the form down cannot call back into an
    // owner that is itself going away.
    FOnViewPOSClosed = nullptr;
    ViewPOS_Dealloca();
}
