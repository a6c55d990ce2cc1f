#pragma once
// Recording one payment (or refund) of a booking: the checks of what the operator typed, the
// payment appended to the booking with its number and history event, the booking's totals and
// paid mark afterwards, and the receipt print the save asks for. The panel that shows it only
// reads its controls into TPOS_AggiungiPagamento_Controlli and forwards the taps.
//
// Totals: a positive amount adds to the total paid, and so does a negative one (money given
// back lowers what was paid); the refunds total keeps only the credits of removed equipment, so
// a refund is counted once. Residual = to pay - refunds - paid, everywhere.
// A refund never gives back more than the booking's payments add up to: a larger one is refused
// with the most that can be given back. A payment above what is still due is taken only once the
// operator has said Yes to a question naming the excess.
//
// The receipt is not printed here: the save hands a print request to its host, which prints
// once the booking holding the payment is stored (TPOS_StampaPagamentoDopoRegistrazione).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QObject;
class TPrenotazione;
class TPrenotazione_Pagamento;
class TValidazioneEditazione;

struct TFrame_POS_Pagamenti_Aggiungi_Parameters {
    TPrenotazione* Prenotazione = nullptr;  // not owned
};

// Ordinals are the panel's buttons: never reorder.
enum class TPaymentView_CloseAction : int32_t {
    pvca_Cancel = 0,
    pvca_Save_DoNotPrint = 1,
    pvca_Save_PrintNum = 2,
    pvca_Save_PrintNum_Totals = 3,
    pvca_Save_PrintNoNum = 4,
    pvca_Save_PrintNoNum_Totals = 5,
};

struct TPaymentView_CloseAction_Effetto {
    bool Salva = false;
    bool Stampa = false;
    int32_t ModoRicevuta = -1;  // the payment receipt's mode, 0 to 3
    // "Error Message" for a value outside the enumeration.
    static TPaymentView_CloseAction_Effetto Di(TPaymentView_CloseAction a_action);
};

// What the panel's controls hold.
struct TPOS_AggiungiPagamento_Controlli {
    QString ImportoTesto;
    TDateTime GiornoScelto = 0;      // the day chosen in the date control
    TDateTime DataOraControllo = 0;  // the date control's date-time (today at the time it was filled)
    QString Descrizione;
    bool ImpostaChiuso = false;
};

// A payment receipt to print: which payment, which mode.
struct TPOS_RichiestaStampaPagamento {
    bool Valida = false;
    int32_t PagamentoNum = 0;
    int32_t Modo = -1;
};

struct TPOS_AggiungiPagamento_Esito {
    bool RestaAperta = false;
    QString Messaggio;  // to show when the panel stays open (empty: nothing to show)
    bool Salvato = false;
    TPrenotazione_Pagamento* Pagamento = nullptr;  // as appended to the booking
    TPOS_RichiestaStampaPagamento Stampa;
};

class TPOS_AggiungiPagamento_Model {
public:
    static constexpr int32_t kImportoMassimo = 1000000;

    TPOS_AggiungiPagamento_Model();
    ~TPOS_AggiungiPagamento_Model();
    TPOS_AggiungiPagamento_Model(const TPOS_AggiungiPagamento_Model&) = delete;
    TPOS_AggiungiPagamento_Model& operator=(const TPOS_AggiungiPagamento_Model&) = delete;

    // "[Aggiungi pagamento] Modello == null!" for no parameters. A new working copy registered now.
    void ImpostaModello(const TFrame_POS_Pagamenti_Aggiungi_Parameters* a_params);
    // The heading: "Aggiungi pagamento" and, with a booking, its current state.
    QString TestoInfo() const;
    TPrenotazione* Prenotazione() const { return FPrenotazione_Weak; }
    const TPrenotazione_Pagamento* CopiaDiLavoro() const { return FPagamento.get(); }
    TPrenotazione_Pagamento* PagamentoAggiunto() const { return FPagamento_Weak; }
    bool PrenotazioneModificata() const { return FPrenotazioneModificata; }
    const TValidazioneEditazione& Validazione() const { return *FValidazione; }
    // The "mark as paid" box is offered only for a booking not yet paid.
    bool ImpostaChiuso_Disponibile() const;

    // Checks only; true when nothing was found.
    [[nodiscard]] bool PuoiSalvareViewNelModello(const TPOS_AggiungiPagamento_Controlli& a_c);
    // Checks, writes the working copy and appends the payment (numbered, with its event).
    [[nodiscard]] bool SalvaViewNelModello(const TPOS_AggiungiPagamento_Controlli& a_c, QString& a_messaggio);
    // The booking's totals and paid mark after the appended payment (nothing for a zero amount).
    void AggiornaTotali(bool a_impostaChiuso);
    // Asks the operator a Yes/No question (No the default); true for Yes.
    using TChiediSiNo = std::function<bool(const QString& a_domanda)>;
    // The whole close of the panel for an action; the booking and the payment are forgotten
    // unless the panel stays open. A payment above what is due is asked through a_chiedi first
    // (no function counts as No): No keeps the panel open with nothing taken and nothing to show.
    TPOS_AggiungiPagamento_Esito Chiudi(TPaymentView_CloseAction a_action, const TPOS_AggiungiPagamento_Controlli& a_c,
                                        const TChiediSiNo& a_chiedi);
    void Dimentica();

    // The default description a button sets on the current one.
    static QString ImpostaDescrizionePredefinita(const QString& a_attuale, const QString& a_parola);
    // The keypad's value: "" when it is acceptable, else the message.
    static QString ControllaImportoDigitato(Currency a_value);
    // The amount in the edit box: valid within -1,000,000 and 1,000,000 (empty is 0).
    static bool LeggiImporto(const QString& a_testo, Currency& a_value);
    // "Aggiunto pagamento num. %d importo %m. Descrizione: %s".
    static QString TestoStoria(int32_t a_num, Currency a_importo, const QString& a_descrizione);
    // The most a refund can give back: the booking's total paid, what its payments (refunds
    // included) add up to; 0 when that is not above 0. The removal refunds of the booking card
    // keep their own rule.
    static Currency Restituibile(const TPrenotazione* a_po);
    // "" for a payment or a refund within that; else "Si può restituire al massimo %m.".
    static QString ControllaRimborso(const TPrenotazione* a_po, Currency a_importo);
    // The residual of a booking from its totals.
    static Currency Residuo(const TPrenotazione* a_po);
    // The part of a payment beyond what the booking still has to pay (all of it when nothing is
    // due); 0 for a refund, a zero amount or one within the residual.
    static Currency Eccedenza(const TPrenotazione* a_po, Currency a_importo);
    // The question asked before such a payment is taken, naming the amount, the excess and what
    // is due; "" when the payment is within what is due.
    static QString DomandaEccedenza(const TPrenotazione* a_po, Currency a_importo);

private:
    bool ControllaEScriviNelModello(bool a_soloControlla, const TPOS_AggiungiPagamento_Controlli& a_c);

    TPrenotazione* FPrenotazione_Weak = nullptr;
    TPrenotazione_Pagamento* FPagamento_Weak = nullptr;
    std::unique_ptr<TPrenotazione_Pagamento> FPagamento;
    bool FModel_Modificato = false;
    bool FPrenotazioneModificata = false;
    std::unique_ptr<TValidazioneEditazione> FValidazione;
};

// Prints a payment's receipt only once the booking holding it is stored. The host books the
// request at the save and reports the store's outcome; the print (which may draw a receipt
// number from the LAN server) runs on a pool task over a copy of the booking, and its message
// comes back on the main thread, dropped when the context is gone.
class TPOS_StampaPagamentoDopoRegistrazione {
public:
    using TStampaFn = std::function<bool(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_msg)>;
    using TMessaggioFn = std::function<void(const QString& a_msg)>;

    static inline const QString kNonRegistrato =
        QStringLiteral("La ricevuta non è stata stampata: il pagamento non è stato registrato.");
    static inline const QString kStampaNonRiuscita = QStringLiteral("Stampa non riuscita.\n");

    // The payment receipt printer by default.
    TPOS_StampaPagamentoDopoRegistrazione();
    explicit TPOS_StampaPagamentoDopoRegistrazione(TStampaFn a_stampa);

    void Prenota(const TPOS_RichiestaStampaPagamento& a_richiesta);
    bool InAttesa() const { return FRichiesta.Valida; }
    void Annulla() { FRichiesta = {}; }
    // Main thread. Not stored: the message of the refusal, nothing printed. Stored: the print on a
    // pool task; a_onMessaggio gets its failure ("Stampa non riuscita.\n" and the reason) or its
    // notice, a_onFine (optional) the end in any case. Nothing happens without a booked request.
    void RegistrazioneTerminata(bool a_registrata, const QString& a_msgRegistrazione, const TPrenotazione* a_po,
                                QObject* a_context, TMessaggioFn a_onMessaggio, std::function<void()> a_onFine = {});
    // A receipt of a copy of the booking printed on a pool task (main thread call): a failure comes
    // back as "Stampa non riuscita.\n" and the reason, a notice as it is; dropped without context.
    static void AvviaSuPool(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, TStampaFn a_stampa,
                            QObject* a_context, TMessaggioFn a_onMessaggio, std::function<void()> a_onFine);

private:
    TStampaFn FStampa;
    TPOS_RichiestaStampaPagamento FRichiesta;
};
