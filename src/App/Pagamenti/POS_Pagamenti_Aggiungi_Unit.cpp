/*
 * Takes one payment or refund from the typed text to the booking and then to a receipt print.
 * ImpostaModello must run first, because it creates the working copy that a save fills. Chiudi
 * then drives the rest: check, question about an excess, append to the booking's list, totals, and
 * a print request handed back to the caller. The booking and the appended payment are held by
 * plain pointers that Chiudi drops at the end, except when the panel stays open. The second class
 * keeps that request until the caller reports how the store went, then prints on a pool thread and
 * answers on the main thread.
 */
#include "Printing/TPrinterHelper_Unit.h"
#include "App/Pagamenti/POS_Pagamenti_Aggiungi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TServizioLog_Unit.h"
#include "Printing/StampaRicevute_Copie_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/TQBX_EditControllerRules_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TPaymentView_CloseAction_Effetto TPaymentView_CloseAction_Effetto::Di(TPaymentView_CloseAction a_action) {
    // The switch has no default, so an ordinal cast from outside the enumeration falls through to
    // the exception below it.
    switch (a_action) {
        case TPaymentView_CloseAction::pvca_Cancel: return {false, false, -1};
        case TPaymentView_CloseAction::pvca_Save_DoNotPrint: return {true, false, -1};
        case TPaymentView_CloseAction::pvca_Save_PrintNum: return {true, true, 0};
        case TPaymentView_CloseAction::pvca_Save_PrintNum_Totals: return {true, true, 1};
        case TPaymentView_CloseAction::pvca_Save_PrintNoNum: return {true, true, 2};
        case TPaymentView_CloseAction::pvca_Save_PrintNoNum_Totals: return {true, true, 3};
    }
    throw Exception(u"Error Message"_s);
}

TPOS_AggiungiPagamento_Model::TPOS_AggiungiPagamento_Model() : FValidazione(std::make_unique<TValidazioneEditazione>()) {}
TPOS_AggiungiPagamento_Model::~TPOS_AggiungiPagamento_Model() = default;

void TPOS_AggiungiPagamento_Model::ImpostaModello(const TFrame_POS_Pagamenti_Aggiungi_Parameters* a_params) {
    // Thrown before any field is touched, so a failed call leaves the previous state as it was. A
    // null booking inside the parameters is accepted here and is reported later by the check.
    if (!a_params) throw Exception(u"[Aggiungi pagamento] Modello == null!"_s);
    FPrenotazione_Weak = a_params->Prenotazione;
    // Only a successful append sets this pointer, so null means that nothing has been added since
    // this call.
    FPagamento_Weak = nullptr;
    FPagamento = std::make_unique<TPrenotazione_Pagamento>();
    FPagamento->DataOraRegistrazione = TClock::Now();
    FModel_Modificato = false;
    FPrenotazioneModificata = false;
    FValidazione->Clear();
}

QString TPOS_AggiungiPagamento_Model::TestoInfo() const {
    QString text = TTraduci::Id(1272);
    // Without a booking only the heading is returned.
    if (const TPrenotazione* po = FPrenotazione_Weak) {
        text += u"\nStato corrente: "_s + Format(u"Acquisti: %m"_s, {po->TotaleDaPagare}) + u","_s +
                Format(u"Versato: %m"_s, {po->TotalePagato}) + u","_s + (po->Pagato ? u"CHIUSO"_s : u"APERTO"_s);
    }
    return text;
}

bool TPOS_AggiungiPagamento_Model::ImpostaChiuso_Disponibile() const {
    return FPrenotazione_Weak && !FPrenotazione_Weak->Pagato;
}

// On invalid text a_value becomes 0, so callers must look at the result to tell a typed zero from
// an unreadable amount.
bool TPOS_AggiungiPagamento_Model::LeggiImporto(const QString& a_testo, Currency& a_value) {
    TQBX_EditControllerRules rules;
    rules.Prepara(TQBX_EditController_ValoreTipo_Enum::ect_ImportoInValuta, true,
                  TMinMaxValueRecord::Of(-kImportoMassimo), TMinMaxValueRecord::Of(kImportoMassimo));
    const TQBX_EditController_GetValueResult r = rules.GetValue(a_testo);
    a_value = r.ValoreValido ? r.ValueAsCurrency : Currency();
    return r.ValoreValido;
}

QString TPOS_AggiungiPagamento_Model::ControllaImportoDigitato(Currency a_value) {
    // Both limits are themselves accepted: 1,000,000 passes and anything above it is refused.
    if (a_value < Currency(-kImportoMassimo)) return u"Il valore digitato è troppo piccolo."_s;
    if (a_value > Currency(kImportoMassimo)) return u"Il valore digitato è troppo grande."_s;
    return QString();
}

QString TPOS_AggiungiPagamento_Model::ImpostaDescrizionePredefinita(const QString& a_attuale, const QString& a_parola) {
    // The whole trimmed text is compared, not its last line. "Acconto" with the button word
    // "Saldo" becomes "Saldo", while "Camera 12" becomes "Camera 12" and "Saldo" on two lines.
    // Pressing "Storno" after that adds a third line, since the text no longer equals one of the
    // three words.
    const QString t = a_attuale.trimmed();
    if (t == u"Acconto"_s || t == u"Saldo"_s || t == u"Storno"_s) return a_parola;
    if (!t.isEmpty()) return t + u"\n"_s + a_parola;
    return a_parola;
}

QString TPOS_AggiungiPagamento_Model::TestoStoria(int32_t a_num, Currency a_importo, const QString& a_descrizione) {
    return Format(u"Aggiunto pagamento num. %d importo %m. Descrizione: %s"_s, {a_num, a_importo, a_descrizione});
}

// Goes below zero when more was paid than is due: 100 to pay, 20 refunded and 50 paid leave 30,
// but 90 paid leaves -10. Callers that need an amount still due clamp it themselves.
Currency TPOS_AggiungiPagamento_Model::Residuo(const TPrenotazione* a_po) {
    return a_po ? a_po->TotaleDaPagare - a_po->TotaleRimborsi - a_po->TotalePagato : Currency();
}

Currency TPOS_AggiungiPagamento_Model::Eccedenza(const TPrenotazione* a_po, Currency a_importo) {
    if (!a_po || a_importo <= Currency()) return Currency();
    // An overpaid booking counts as owing nothing, so its negative residual does not inflate the
    // excess. With 30 due, a payment of 50 exceeds by 20; with a residual of -10 it exceeds by 50,
    // not 60.
    const Currency dovuto = std::max(Residuo(a_po), Currency());
    return a_importo > dovuto ? a_importo - dovuto : Currency();
}

QString TPOS_AggiungiPagamento_Model::DomandaEccedenza(const TPrenotazione* a_po, Currency a_importo) {
    const Currency eccedenza = Eccedenza(a_po, a_importo);
    // Eccedenza gives exactly 0 for refunds and for payments within the residual, so an empty
    // question means there is nothing to ask.
    if (eccedenza == Currency()) return QString();
    return Format(u"Il pagamento di %m supera di %m quanto resta da pagare (%m).\nRegistrare comunque il pagamento?"_s,
                  {a_importo, eccedenza, std::max(Residuo(a_po), Currency())});
}

Currency TPOS_AggiungiPagamento_Model::Restituibile(const TPrenotazione* a_po) {
    // The total paid is what the booking's payments add up to: every saved payment and refund
    // moves it by its amount (and a booking from an earlier season may carry it without them).
    const Currency pagato = a_po ? a_po->TotalePagato : Currency();
    // A negative total is raised to 0, so the limit shown in the refusal is never below zero.
    return pagato > Currency() ? pagato : Currency();
}

QString TPOS_AggiungiPagamento_Model::ControllaRimborso(const TPrenotazione* a_po, Currency a_importo) {
    if (a_importo >= Currency()) return QString();
    const Currency massimo = Restituibile(a_po);
    // The sign is turned to compare sizes: with 20 paid, -20 passes and -30 is refused with 20 as
    // the most.
    if (-a_importo <= massimo) return QString();
    return Format(u"Si può restituire al massimo %m."_s, {massimo});
}

// One routine serves both the dry check and the write, so the two cannot apply different rules.
// With a_soloControlla it changes only the list of validation messages.
bool TPOS_AggiungiPagamento_Model::ControllaEScriviNelModello(bool a_soloControlla,
                                                              const TPOS_AggiungiPagamento_Controlli& a_c) {
    FValidazione->Clear();
    if (!FPrenotazione_Weak) {
        FValidazione->Add(TTraduci::Id(1273), 0);
        return false;
    }
    Currency importo;
    // The refund limit is tested only on an amount that could be read, so unreadable text gives
    // its own message and not a refund one.
    if (!LeggiImporto(a_c.ImportoTesto, importo))
        FValidazione->Add(TTraduci::Id(1274), 0);
    else if (const QString rimborso = ControllaRimborso(FPrenotazione_Weak, importo); !rimborso.isEmpty())
        FValidazione->Add(rimborso, 0);
    // A zero amount is allowed only with a description. Unreadable text also arrives here as 0, so
    // with a blank description both messages are listed.
    if (importo == Currency() && a_c.Descrizione.trimmed().isEmpty()) {
        FValidazione->Add(TTraduci::Id(1313), 0);
        return false;
    }
    const bool ok = FValidazione->Count() == 0;
    if (a_soloControlla || !ok) return ok;

    const TDateTime oggi = TClock::Today();
    // A payment dated today keeps the time held by the control; one dated on another day gets the
    // bare date, because the control's time says nothing about that day.
    const TDateTime dataOp = DateTimeCore::DateOf(a_c.GiornoScelto) == oggi ? a_c.DataOraControllo
                                                                            : DateTimeCore::DateOf(a_c.GiornoScelto);
    // The comparison must come before the assignments below, or it would find no difference. It
    // also means that saving the same controls again leaves the flag false, and no second payment
    // is appended.
    FModel_Modificato = dataOp != FPagamento->DataOraOperazione || importo != FPagamento->Importo ||
                        a_c.Descrizione != FPagamento->Descrizione;
    FPagamento->DataOraOperazione = dataOp;
    FPagamento->Importo = importo;
    FPagamento->Descrizione = a_c.Descrizione;
    // The code follows the sign, and a zero amount counts as a payment.
    FPagamento->Causale = importo >= Currency() ? 1 : 19;
    return true;
}

bool TPOS_AggiungiPagamento_Model::PuoiSalvareViewNelModello(const TPOS_AggiungiPagamento_Controlli& a_c) {
    return ControllaEScriviNelModello(true, a_c);
}

bool TPOS_AggiungiPagamento_Model::SalvaViewNelModello(const TPOS_AggiungiPagamento_Controlli& a_c, QString& a_messaggio) {
    a_messaggio.clear();
    // The dry check comes first so that a refusal carries the collected messages and leaves the
    // working copy unwritten.
    if (!PuoiSalvareViewNelModello(a_c)) {
        a_messaggio = FValidazione->GetShowMessageText();
        return false;
    }
    const bool ok = ControllaEScriviNelModello(false, a_c);
    if (ok && FModel_Modificato) {
        auto clone = FPagamento->DeepClone();
        // Taken before the move, which leaves clone empty. From then on the booking's list owns
        // the payment, and this pointer is good only while the list keeps it.
        TPrenotazione_Pagamento* added = clone.get();
        FPrenotazione_Weak->GetPagamentiList()->Add(std::move(clone));
        FPagamento_Weak = added;
        // Done after Add, so the working copy also takes over the number given to the appended
        // payment, the same one the history text reads below.
        FPagamento->CopyFrom(added);
        FPrenotazione_Weak->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Pagamento_Aggiunto,
                                               0, TestoStoria(added->PosizioneOrdinale, added->Importo, added->Descrizione),
                                               QString());
        FPrenotazioneModificata = true;
    }
    return ok;
}

// Must run once for each appended payment: every call adds the amount to the total paid again.
void TPOS_AggiungiPagamento_Model::AggiornaTotali(bool a_impostaChiuso) {
    TPrenotazione* po = FPrenotazione_Weak;
    if (!po || !FPagamento_Weak) return;
    const Currency a = FPagamento_Weak->Importo;
    if (a == Currency()) return;
    // Money given back lowers what was paid; the refunds total is the removals' credit alone.
    po->TotalePagato += a;
    // Computed after the total paid has moved, since Residuo reads it. With 100 to pay and 60
    // paid, a payment of 40 leaves 0 and marks the booking paid; a later refund of 10 leaves 10
    // and opens it again.
    po->TotaleResiduo = Residuo(po);
    po->Pagato = po->TotaleResiduo <= Currency();
    // The operator's choice wins over the computed mark, even with a residual left.
    if (a_impostaChiuso) po->Pagato = true;
}

void TPOS_AggiungiPagamento_Model::Dimentica() {
    FPrenotazione_Weak = nullptr;
    FPagamento_Weak = nullptr;
}

TPOS_AggiungiPagamento_Esito TPOS_AggiungiPagamento_Model::Chiudi(TPaymentView_CloseAction a_action,
                                                                  const TPOS_AggiungiPagamento_Controlli& a_c,
                                                                  const TChiediSiNo& a_chiedi) {
    const TPaymentView_CloseAction_Effetto e = TPaymentView_CloseAction_Effetto::Di(a_action);
    TPOS_AggiungiPagamento_Esito out;
    if (e.Salva) {
        // Money beyond what is due is taken only on the operator's word, before anything changes.
        Currency importo;
        // The question is put only for input that would be saved. When the check fails, this block
        // is skipped and the save below repeats the check to produce the message.
        if (PuoiSalvareViewNelModello(a_c) && LeggiImporto(a_c.ImportoTesto, importo)) {
            const QString domanda = DomandaEccedenza(FPrenotazione_Weak, importo);
            // A missing function counts as No. The result then keeps the panel open with an empty
            // message.
            if (!domanda.isEmpty() && !(a_chiedi && a_chiedi(domanda))) {
                out.RestaAperta = true;
                return out;
            }
        }
        QString msg;
        if (!SalvaViewNelModello(a_c, msg)) {
            out.RestaAperta = true;
            out.Messaggio = msg;
            return out;
        }
        // Availability is worked out before AggiornaTotali runs, so it reflects the paid mark as
        // it was before this payment.
        if (FPrenotazione_Weak && FPagamento_Weak) AggiornaTotali(a_c.ImpostaChiuso && ImpostaChiuso_Disponibile());
    }
    out.Salvato = e.Salva;
    // The result is filled before Dimentica clears the pointers. The payment itself stays in the
    // booking's list, so the returned pointer outlives the reset.
    out.Pagamento = e.Salva ? FPagamento_Weak : nullptr;
    if (e.Salva && e.Stampa && FPagamento_Weak)
        out.Stampa = TPOS_RichiestaStampaPagamento{true, FPagamento_Weak->PosizioneOrdinale, e.ModoRicevuta};
    Dimentica();
    return out;
}

// ---- print after store

TPOS_StampaPagamentoDopoRegistrazione::TPOS_StampaPagamentoDopoRegistrazione()
    : FStampa([](const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_msg) {
          return TStampaRicevute_Copie::StampaRicevutaDiPagamento(a_po, a_num, a_modo, a_msg);
      }) {}

TPOS_StampaPagamentoDopoRegistrazione::TPOS_StampaPagamentoDopoRegistrazione(TStampaFn a_stampa)
    : FStampa(std::move(a_stampa)) {}

void TPOS_StampaPagamentoDopoRegistrazione::Prenota(const TPOS_RichiestaStampaPagamento& a_richiesta) {
    // Only one request is kept: a new one replaces a request still waiting.
    FRichiesta = a_richiesta;
}

void TPOS_StampaPagamentoDopoRegistrazione::RegistrazioneTerminata(bool a_registrata, const QString& a_msgRegistrazione,
                                                                   const TPrenotazione* a_po, QObject* a_context,
                                                                   TMessaggioFn a_onMessaggio,
                                                                   std::function<void()> a_onFine) {
    const TPOS_RichiestaStampaPagamento richiesta = FRichiesta;
    // Cleared before any callback runs, so a request is used once and a repeated report of the
    // outcome prints nothing.
    FRichiesta = {};
    if (!richiesta.Valida) return;
    if (!a_registrata || !a_po) {
        QString msg = kNonRegistrato;
        if (!a_msgRegistrazione.isEmpty()) msg += u"\n"_s + a_msgRegistrazione;
        // On this path the callbacks run at once in the caller's thread, without a look at
        // a_context.
        if (a_onMessaggio) a_onMessaggio(msg);
        if (a_onFine) a_onFine();
        return;
    }
    AvviaSuPool(a_po, richiesta.PagamentoNum, richiesta.Modo, FStampa, a_context, std::move(a_onMessaggio),
                std::move(a_onFine));
}

void TPOS_StampaPagamentoDopoRegistrazione::AvviaSuPool(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo,
                                                        TStampaFn a_stampa, QObject* a_context, TMessaggioFn a_onMessaggio,
                                                        std::function<void()> a_onFine) {
    // The task reads its own copy: the screen may change the booking meanwhile.
    std::shared_ptr<const TPrenotazione> copia(a_po->DeepClone().release());
    QPointer<QObject> context(a_context);
    // Everything is captured by value, because the task outlives this call. The copy of the
    // booking is shared and goes away with its last holder.
    QThreadPool::globalInstance()->start([copia, context, a_stampa, a_num, a_modo, a_onMessaggio, a_onFine] {
        bool ok = false;
        QString msg;
        // A printer exception becomes an ordinary failure with its text, instead of escaping into
        // the pool's thread.
        try {
            ok = a_stampa(copia.get(), a_num, a_modo, msg);
        } catch (const std::exception& e) {
            ok = false;
            msg = QString::fromUtf8(e.what());
        }
        // A print the operator cancelled in its dialog is no failure to tell.
        const QString show = ok ? msg : TPrinterLayer::IsCancelled(msg) ? QString() : kStampaNonRiuscita + msg;
        // A cancelled print is logged too, with an empty text.
        if (!ok) TServizioLog::Writeln(u"[StampaRicevuta] "_s + show);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, show, a_onMessaggio, a_onFine] {
                // Tested inside the queued call, on the application's thread and just before use,
                // because the context may be destroyed while the print runs. Without it a_onFine
                // is dropped as well.
                if (!context) return;
                // An empty text means a success without a notice or a cancelled print; a_onFine
                // still runs.
                if (!show.isEmpty() && a_onMessaggio) a_onMessaggio(show);
                if (a_onFine) a_onFine();
            },
            Qt::QueuedConnection);
    });
}
