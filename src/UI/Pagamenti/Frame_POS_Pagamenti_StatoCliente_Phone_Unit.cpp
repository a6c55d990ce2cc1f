/*
 * Builds the page in code and keeps it in step with one booking, held by a pointer it does not
 * own. The booking is set first and the fill follows, and each refresh rereads the booking. The
 * state tick is written to the booking at once, while the memo and the agreement wait for the
 * save, which checks before it writes. A new payment comes back from its popup through a callback
 * that queues the receipt, redraws the page and notifies the host, whose store result then settles
 * the print. A counter mutes the tick during a fill, and a latch swallows repeated clicks on the
 * two add buttons.
 */
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoAcquisti_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoPagamenti_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_Aggiungi_Phone_Unit.h"
#include "UI/Pagamenti/TConvenzioni_ComboBoxController_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_Pagamenti_StatoCliente_Phone_Unit_detail {

// The colour goes as text into the style sheet, so it must be in a form Qt style sheets accept,
// such as #228B22. The parent given here is provisional: Riquadro moves the label into its box.
QLabel* Valore(QWidget* a_parent, const char16_t* a_color) {
    auto* l = new QLabel(a_parent);
    l->setStyleSheet(u"font-size:22px;font-weight:bold;color:%1;"_s.arg(QString::fromUtf16(a_color)));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QWidget* Riquadro(QWidget* a_parent, const QString& a_title, QLabel* a_value, const QString& a_hint) {
    auto* box = new QWidget(a_parent);
    box->setObjectName(u"riquadro"_s);
    box->setAttribute(Qt::WA_StyledBackground, true);
    // The selector on the object name keeps the white background and the rounded corners on the
    // box itself; a bare rule would be inherited by the labels and tooltips inside it.
    box->setStyleSheet(u"#riquadro{background:#FFFFFF;border-radius:8px;}"_s);
    box->setToolTip(a_hint);
    auto* l = new QVBoxLayout(box);
    auto* t = new QLabel(a_title, box);
    t->setStyleSheet(u"color:#606060;"_s);
    l->addWidget(t);
    // The label was made as a child of the page; from here the box owns it and deletes it. The
    // page's field stays a plain pointer to it.
    a_value->setParent(box);
    l->addWidget(a_value);
    return box;
}

QPushButton* Tondo(QWidget* a_parent, const QString& a_text, const QString& a_hint) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setToolTip(a_hint);
    b->setFixedSize(44, 44);
    // The radius is half the fixed side, 22 of 44, which makes the square button a circle. Change
    // the two together.
    b->setStyleSheet(u"QPushButton{background:#1E90FF;color:white;font-size:20px;font-weight:bold;border-radius:22px;}"_s);
    return b;
}

// A round button with a picture of ours: a glyph may be missing from the system's fonts.
QPushButton* TondoConImmagine(QWidget* a_parent, const QString& a_immagine, const QString& a_hint) {
    // The text is left empty so that only the icon shows. At 24 pixels in a button of 44 it has 10
    // pixels of margin on each side.
    QPushButton* b = Tondo(a_parent, QString(), a_hint);
    b->setIcon(QIcon(a_immagine));
    b->setIconSize(QSize(24, 24));
    return b;
}

}  // namespace Frame_POS_Pagamenti_StatoCliente_Phone_Unit_detail

using namespace Frame_POS_Pagamenti_StatoCliente_Phone_Unit_detail;

// Creates the controls once and wires them; no booking is read here, so the value labels stay
// empty until ImpostaDatiNellaView runs. The signals are connected last, after every control they
// use exists.
TFrame_POS_Pagamenti_StatoCliente_Phone::TFrame_POS_Pagamenti_StatoCliente_Phone(QWidget* a_owner)
    : QWidget(a_owner), FValidazioneEditazione(std::make_unique<TValidazioneEditazione>()),
      FConvenzione_ComboBoxController(std::make_unique<TConvenzioni_ComboBoxController>()) {
    setObjectName(u"Frame_POS_Pagamenti_StatoCliente_Phone"_s);
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the grey of the page would not be drawn.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_POS_Pagamenti_StatoCliente_Phone{background:#EDEDED;} QLabel{color:#202020;}"_s);
    auto* outer = new QVBoxLayout(this);

    auto* totals = new QGridLayout();
    lblTotaleAcquisti_Valore = Valore(this, u"#202020");
    lblTotalePagato_Valore = Valore(this, u"#228B22");
    lblTotaleRimborsi_Valore = Valore(this, u"#228B22");
    lblTotaleResiduo_Valore = Valore(this, u"#D00000");
    totals->addWidget(Riquadro(this, TTraduci::Id(1241), lblTotaleAcquisti_Valore,
                               u"Somma di tutti gli acquisti eseguiti dall'utente. Per acquistare altro, tocca il pulsante [+] in basso."_s),
                      0, 0);
    totals->addWidget(Riquadro(this, TTraduci::Id(1242), lblTotalePagato_Valore,
                               u"Somma di tutti i pagamenti eseguiti dall'utente. Per registrare un nuovo pagamento, tocca il pulsante [+] in basso."_s),
                      0, 1);
    totals->addWidget(Riquadro(this, u"Rimborsi"_s, lblTotaleRimborsi_Valore, QString()), 0, 2);
    totals->addWidget(Riquadro(this, TTraduci::Id(1243), lblTotaleResiduo_Valore,
                               u"Differenza tra Somma degli acquisti e Somma dei pagamenti."_s),
                      0, 3);
    outer->addLayout(totals);

    // Builds one white section and hands its controls back through the pointer references, so the
    // same code fills the payment fields and then the purchase fields. It captures the
    // constructor's locals by reference and is valid only while the constructor runs.
    auto section = [&](const QString& a_title, QLabel*& a_count, QLabel*& a_last, QLabel*& a_amount, QLabel*& a_date,
                       QPushButton*& a_add, const QString& a_addHint, QPushButton*& a_list, const QString& a_listHint,
                       const QString& a_countHint) {
        auto* box = new QWidget(this);
        box->setObjectName(u"sezione"_s);
        box->setAttribute(Qt::WA_StyledBackground, true);
        box->setStyleSheet(u"#sezione{background:#FFFFFF;border-radius:8px;}"_s);
        auto* l = new QGridLayout(box);
        auto* title = new QLabel(a_title, box);
        title->setStyleSheet(u"font-size:18px;font-weight:bold;"_s);
        a_count = new QLabel(box);
        a_count->setToolTip(a_countHint);
        a_count->setAlignment(Qt::AlignCenter);
        a_count->setFixedSize(32, 32);
        // Half of the fixed 32 pixel side as radius gives a round badge. The size is fixed, so a
        // count with many digits does not widen it.
        a_count->setStyleSheet(u"background:#BA68C8;color:white;border-radius:16px;font-weight:bold;"_s);
        a_last = new QLabel(box);
        a_amount = new QLabel(box);
        a_amount->setStyleSheet(u"font-weight:bold;"_s);
        a_date = new QLabel(box);
        a_date->setMinimumWidth(300);
        a_add = Tondo(box, u"+"_s, a_addHint);
        a_list = TondoConImmagine(box, u":/UI/Immagini/Pagamenti/img_list_24px_FFFFFF.svg"_s, a_listHint);
        l->addWidget(title, 0, 0);
        l->addWidget(a_count, 0, 1);
        l->addWidget(a_add, 0, 3);
        l->addWidget(a_list, 0, 4);
        l->addWidget(a_last, 1, 0);
        // The amount spans columns 1 and 2, which keeps a long figure from widening the narrow
        // column of the count badge above it.
        l->addWidget(a_amount, 1, 1, 1, 2);
        l->addWidget(a_date, 2, 0, 1, 3);
        // Column 2 takes the spare width, so the add and list buttons in columns 3 and 4 stay at
        // the right edge however wide the page is.
        l->setColumnStretch(2, 1);
        outer->addWidget(box);
    };
    section(TTraduci::Id(1246), lblNumeroDiPagamenti, lblUltimoPagamento, lblUltimoPagamento_Importo, lblUltimoPagamento_Data,
            sbtnPagamenti_Aggiungi, u"Registra un pagamento ricevuto dal cliente, ad esempio un acconto o il saldo"_s,
            sbtnPagamenti_Elenco, u"Mostra tutti i pagamenti ricevuti, relativi al cliente"_s,
            u"Numero totale di pagamenti ricevuti, relativi al cliente"_s);
    section(TTraduci::Id(1244), lblNumeroDiAcquisti, lblUltimoAcquisto, lblUltimoAcquisto_Importo, lblUltimoAcquisto_Data,
            sbtnAcquisti_Aggiungi, u"Aggiungi posti o risorse alla prenotazione. Verrà modificato il totale pagamenti."_s,
            sbtnAcquisti_Elenco, u"Mostra tutti gli acquisti, in sede di prenotazione e successivi."_s,
            u"Numero totale di acquisti ricevuti, in sede di prenotazione e successivi"_s);

    auto* state = new QHBoxLayout();
    chk_Stato_PagatoSiNo_PC = new QCheckBox(u" Stato"_s, this);
    chk_Stato_PagatoSiNo_PC->setToolTip(u"Tocca ripetutamente questo interruttore per Aprire o Chiudere il conto."_s);
    txt_Stato_PagatoSi_PC = new QLabel(u"Chiuso / Pagato"_s, this);
    txt_Stato_PagatoSi_PC->setStyleSheet(u"color:#228B22;font-size:18px;font-weight:bold;"_s);
    txt_Stato_PagatoSi_PC->setToolTip(u"Il conto è Chiuso. Per Aprire il conto, tocca l'interruttore posto accanto a sinistra."_s);
    txt_Stato_PagatoNo_PC = new QLabel(u"Aperto / Non pagato"_s, this);
    txt_Stato_PagatoNo_PC->setStyleSheet(u"color:#FF8C00;font-size:18px;font-weight:bold;"_s);
    txt_Stato_PagatoNo_PC->setToolTip(u"Il conto è Aperto. Per Chiudere il conto, tocca l'interruttore posto accanto a sinistra."_s);
    state->addWidget(chk_Stato_PagatoSiNo_PC);
    state->addWidget(txt_Stato_PagatoSi_PC);
    state->addWidget(txt_Stato_PagatoNo_PC);
    state->addStretch();
    outer->addLayout(state);

    MemoModalitaDiPagamento = new QPlainTextEdit(this);
    MemoModalitaDiPagamento->setFixedHeight(60);
    MemoModalitaDiPagamento->setPlaceholderText(u"Modalità di pagamento"_s);
    cbConvenzione = new QComboBox(this);
    outer->addWidget(MemoModalitaDiPagamento);
    outer->addWidget(cbConvenzione);
    outer->addStretch();

    FConvenzione_ComboBoxController->FIncludiRiga_ConvenzioneNonSelezionata = true;
    FConvenzione_ComboBoxController->Associa(cbConvenzione);

    // The toggled signal also fires when code calls setChecked, not only on a tap. That is why
    // CambiaStato looks at FUIDisableCount before it touches the booking.
    connect(chk_Stato_PagatoSiNo_PC, &QCheckBox::toggled, this, [this](bool a_on) { CambiaStato(a_on); });
    connect(sbtnPagamenti_Aggiungi, &QPushButton::clicked, this, [this] { AggiungiPagamento(); });
    connect(sbtnPagamenti_Elenco, &QPushButton::clicked, this, [this] { ElencoPagamenti(); });
    connect(sbtnAcquisti_Elenco, &QPushButton::clicked, this, [this] { ElencoAcquisti(); });
    connect(sbtnAcquisti_Aggiungi, &QPushButton::clicked, this, [this] { AggiungiAcquisti(); });
}

// Defined here and not in the header because the unique_ptr members point to types that the header
// only forward-declares; their deletion needs the full types included above. The teardown runs in
// the destructor body, while the members and the child widgets still exist.
TFrame_POS_Pagamenti_StatoCliente_Phone::~TFrame_POS_Pagamenti_StatoCliente_Phone() { PrimaDiChiamareFree(); }

// Stores the pointer without taking ownership, so the booking must outlive its use here or be
// dropped through PremutoPulsanteChiudiNellaFormParent. The screen is not refreshed by this call.
// It also frees the click latch, so a new booking does not start with dead add buttons.
void TFrame_POS_Pagamenti_StatoCliente_Phone::ImpostaModello(TPrenotazione* a_booking) {
    FButtonClickExecuting = false;
    FModel_Weak = a_booking;
}

// Shows exactly one of the two state texts. It follows the tick and not the booking, so the tick
// must be set before the call.
void TFrame_POS_Pagamenti_StatoCliente_Phone::AggiornaTestiPagato() {
    const bool closed = chk_Stato_PagatoSiNo_PC->isChecked();
    txt_Stato_PagatoSi_PC->setVisible(closed);
    txt_Stato_PagatoNo_PC->setVisible(!closed);
}

void TFrame_POS_Pagamenti_StatoCliente_Phone::ImpostaDatiNellaView() {
    // Raised for the whole fill: setting the tick below emits toggled, and without the counter
    // CambiaStato would take it for an operator's change and notify the host. Both exits of the
    // method must lower it again, or later taps on the tick would be ignored.
    ++FUIDisableCount;
    const TPrenotazione* po = FModel_Weak;
    // With no booking the page is blanked instead of being left with the figures of the previous
    // one.
    if (!po) {
        for (QLabel* l : {lblTotaleAcquisti_Valore, lblTotalePagato_Valore, lblTotaleRimborsi_Valore, lblTotaleResiduo_Valore,
                          lblNumeroDiPagamenti, lblUltimoPagamento, lblUltimoPagamento_Importo, lblUltimoPagamento_Data,
                          lblNumeroDiAcquisti, lblUltimoAcquisto, lblUltimoAcquisto_Importo, lblUltimoAcquisto_Data})
            l->clear();
        MemoModalitaDiPagamento->clear();
        FConvenzione_ComboBoxController->Clear();
        chk_Stato_PagatoSiNo_PC->setChecked(false);
        AggiornaTestiPagato();
        --FUIDisableCount;
        return;
    }
    chk_Stato_PagatoSiNo_PC->setChecked(po->Pagato);
    // Called explicitly because setChecked emits nothing when the state does not change, and the
    // signal is muted here anyway. On a first fill with an unpaid booking the tick is already off,
    // and without this call both state texts would stay visible.
    AggiornaTestiPagato();
    lblTotaleAcquisti_Valore->setText(Format(u"%m"_s, {po->TotaleDaPagare}));
    lblTotalePagato_Valore->setText(Format(u"%m"_s, {po->TotalePagato}));
    lblTotaleRimborsi_Valore->setText(Format(u"%m"_s, {po->TotaleRimborsi}));
    // The residual is shown as the booking holds it; the page does no sums of its own, so the four
    // totals are only as fresh as the booking's fields.
    lblTotaleResiduo_Valore->setText(Format(u"%m"_s, {po->TotaleResiduo}));

    // A booking without a purchase list counts as zero purchases. The test on the count further
    // down then also keeps the missing list from being dereferenced.
    const int acquisti = po->POS_Acquisti() ? po->POS_Acquisti()->Count() : 0;
    lblNumeroDiAcquisti->setText(QString::number(acquisti));
    TDateTime data = 0;
    Currency importo;
    bool known = false;
    try {
        known = acquisti > 0 && po->POS_Acquisti()->GetUltimoAcquistoInfo(data, importo);
    } catch (const std::exception&) {
        // A failure to read the last purchase must not stop the rest of the fill, so it is shown
        // as no last purchase. The badge keeps its number: with 3 purchases and a failed read it
        // says 3 beside "(nessun acquisto)".
        known = false;
    }
    if (known) {
        lblUltimoAcquisto->setText(TTraduci::Id(1245));
        lblUltimoAcquisto_Importo->setText(Format(u"%m"_s, {importo}));
        lblUltimoAcquisto_Data->setText(FormatDateTime(u"dddddd t"_s, data));
    } else {
        lblUltimoAcquisto->setText(u"(nessun acquisto)"_s);
        lblUltimoAcquisto_Importo->clear();
        lblUltimoAcquisto_Data->clear();
    }
    const int pagamenti = po->PagamentiList_Count();
    lblNumeroDiPagamenti->setText(QString::number(pagamenti));
    // The order of the test matters: the list is reached only when the count is above zero. The
    // variables data and importo may still hold the last purchase, so they are used only if this
    // call succeeds.
    if (pagamenti > 0 && po->PagamentiList_SeEsiste()->GetUltimoPagamentoInfo(data, importo)) {
        lblUltimoPagamento->setText(TTraduci::Id(1247));
        lblUltimoPagamento_Importo->setText(Format(u"%m"_s, {importo}));
        lblUltimoPagamento_Data->setText(FormatDateTime(u"dddddd t"_s, data));
    } else {
        lblUltimoPagamento->setText(u"(nessun pagamento)"_s);
        lblUltimoPagamento_Importo->clear();
        lblUltimoPagamento_Data->clear();
    }
    MemoModalitaDiPagamento->setPlainText(po->ModalitaDiPagamento());
    FConvenzione_ComboBoxController->Aggiorna(true, po->ListinoId());
    --FUIDisableCount;
}

// Writes an operator's change of state straight into the booking, without waiting for the save,
// then tells the host. During a fill it returns at once and leaves the texts to the fill.
void TFrame_POS_Pagamenti_StatoCliente_Phone::CambiaStato(bool a_chiuso) {
    if (FUIDisableCount > 0) return;
    if (FModel_Weak) FModel_Weak->Pagato = a_chiuso;
    AggiornaTestiPagato();
    if (FOnModificato) FOnModificato();
}

QWidget* TFrame_POS_Pagamenti_StatoCliente_Phone::ParentForm() { return window(); }

// The latch is set at the click and freed only when the popup reports that it closed, so neither
// add button reacts while the popup is opening or open. AggiungiAcquisti shares the same latch.
void TFrame_POS_Pagamenti_StatoCliente_Phone::AggiungiPagamento() {
    if (FButtonClickExecuting) return;
    FButtonClickExecuting = true;
    TTimerOneShot::Start(40, this, [this] {
        TUIExceptionGuard::Esegui(u"Stato cliente"_s, [&] {
            // The controller is made on the first click and reused, so its callback is set once.
            // The callback captures the page, which owns the controller and destroys it in
            // PrimaDiChiamareFree.
            if (!FViewPOS_AggiungiPagamento_ModalController) {
                FViewPOS_AggiungiPagamento_ModalController = std::make_unique<TModalViewController_POS_AggiungiPagamento>();
                FViewPOS_AggiungiPagamento_ModalController->FOnViewPOSClosed =
                    [this](bool a_saved, TPrenotazione_Pagamento*, const TPOS_RichiestaStampaPagamento& a_print) {
                        // Freed before the test on a_saved, because a cancel must also make the
                        // add buttons work again.
                        FButtonClickExecuting = false;
                        if (!a_saved) return;
                        FModel_Modificato = true;
                        // The receipt waits for the store that the host runs on this notice.
                        if (a_print.Valida) FStampa.Prenota(a_print);
                        ImpostaDatiNellaView();
                        // Comes last because the host may store the booking and call
                        // EsitoRegistrazione from inside this notice; by then the receipt must
                        // already be queued and the page redrawn.
                        if (FOnModificato) FOnModificato();
                    };
            }
            // The popup is opened over the top-level window, not just over this page. The booking
            // is the one held when the timer fires, not the one at the click.
            FViewPOS_AggiungiPagamento_ModalController->ViewPOS_Apri(ParentForm(), FModel_Weak);
        });
    });
}

// Passes the store's outcome to the object where AggiungiPagamento queued the receipt, with the
// current booking and a way to show a message to the operator.
void TFrame_POS_Pagamenti_StatoCliente_Phone::EsitoRegistrazione(bool a_registrata, const QString& a_messaggio) {
    FStampa.RegistrazioneTerminata(a_registrata, a_messaggio, FModel_Weak, this,
                                   [](const QString& a_msg) { TDialogService::Get()->MostraMessaggio(a_msg); });
}

// Opens at once, with no delay, latch or callback: nothing is reported back to this page when the
// list closes. The controller is kept for the next opening.
void TFrame_POS_Pagamenti_StatoCliente_Phone::ElencoPagamenti() {
    if (!FViewPOS_ElencoPagamenti_ModalController)
        FViewPOS_ElencoPagamenti_ModalController = std::make_unique<TModalViewController_POS_ElencoPagamenti>();
    FViewPOS_ElencoPagamenti_ModalController->ViewPOS_Apri(ParentForm(), FModel_Weak);
}

void TFrame_POS_Pagamenti_StatoCliente_Phone::ElencoAcquisti() {
    if (!FViewPOS_ElencoAcquisti_ModalController)
        FViewPOS_ElencoAcquisti_ModalController = std::make_unique<TModalViewController_POS_ElencoAcquisti>();
    FViewPOS_ElencoAcquisti_ModalController->ViewPOS_Apri(ParentForm(), FModel_Weak);
}

void TFrame_POS_Pagamenti_StatoCliente_Phone::AggiungiAcquisti() {
    if (FButtonClickExecuting) return;
    FButtonClickExecuting = true;
    TTimerOneShot::Start(40, this, [this] {
        // Freed before the command goes out, since no popup of this page will close later and free
        // it. The host does the actual adding.
        FButtonClickExecuting = false;
        if (FOnCmd) FOnCmd(TSchedaPrenotazione_ComandoEnum::spc_AggiungiPosto_SelezionaUnPostoDaSpiaggia);
    });
}

// One routine serves both the check and the write, so the two cannot drift apart. The only ground
// for refusal is a missing booking, which leaves its message in FValidazioneEditazione for the
// caller.
bool TFrame_POS_Pagamenti_StatoCliente_Phone::ControllaEScriviNelModello(bool a_soloControlla) {
    FValidazioneEditazione->Clear();
    if (!FModel_Weak) {
        FValidazioneEditazione->Add(TTraduci::Id(783), 0);
        return false;
    }
    QString convenzione;
    (void)FConvenzione_ComboBoxController->ConvenzioneSelezionata_Leggi(convenzione);
    const bool stato = chk_Stato_PagatoSiNo_PC->isChecked();
    // The check ends here, before anything in the booking is touched.
    if (a_soloControlla) return true;
    const QString memo = MemoModalitaDiPagamento->toPlainText();
    // Must stay ahead of the writes below, which would make both comparisons equal. The flag is
    // only ever raised here: after a recorded payment it stays true even if the tick and the memo
    // match the booking.
    FModel_Modificato = FModel_Modificato || stato != FModel_Weak->Pagato || memo != FModel_Weak->ModalitaDiPagamento();
    FModel_Weak->Pagato = stato;
    FModel_Weak->SetModalitaDiPagamento(memo);
    FModel_Weak->SetListinoId(convenzione);
    return true;
}

bool TFrame_POS_Pagamenti_StatoCliente_Phone::PuoiSalvareViewNelModello() { return ControllaEScriviNelModello(true); }

// Checks first and shows the collected messages on a refusal, leaving the booking as it was. The
// second pass repeats the check and then writes.
bool TFrame_POS_Pagamenti_StatoCliente_Phone::SalvaViewNelModello() {
    if (!PuoiSalvareViewNelModello()) {
        TDialogService::Get()->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
        return false;
    }
    return ControllaEScriviNelModello(false);
}

// Starts the closing of whichever popups were ever made, but keeps their controllers alive so that
// the animations can run. Any save must come before this call: once the booking is dropped,
// SalvaViewNelModello refuses and a refresh blanks the page.
void TFrame_POS_Pagamenti_StatoCliente_Phone::PremutoPulsanteChiudiNellaFormParent() {
    if (FViewPOS_AggiungiPagamento_ModalController) (void)FViewPOS_AggiungiPagamento_ModalController->AvviaChiusuraViewConAnimazione();
    if (FViewPOS_ElencoPagamenti_ModalController) (void)FViewPOS_ElencoPagamenti_ModalController->AvviaChiusuraViewConAnimazione();
    if (FViewPOS_ElencoAcquisti_ModalController) (void)FViewPOS_ElencoAcquisti_ModalController->AvviaChiusuraViewConAnimazione();
    FModel_Weak = nullptr;
}

// The host's callbacks are cut first, so nothing that happens while the popups are destroyed can
// reach it. The combo controller is told while cbConvenzione still exists, because child widgets
// are deleted later, in the destructor of QWidget.
void TFrame_POS_Pagamenti_StatoCliente_Phone::PrimaDiChiamareFree() {
    FOnCmd = nullptr;
    FOnModificato = nullptr;
    FViewPOS_AggiungiPagamento_ModalController.reset();
    FViewPOS_ElencoPagamenti_ModalController.reset();
    FViewPOS_ElencoAcquisti_ModalController.reset();
    if (FConvenzione_ComboBoxController) FConvenzione_ComboBoxController->PrimaDiChiamareFree();
    FModel_Weak = nullptr;
}
