/*
 * Decides whether a receipt copy goes to the ticket printer or to the page printer, and builds and
 * sends the ticket in the first case. SuTicket makes the choice from the configuration file and
 * the two TStampaRicevute_Copie methods follow it. On the ticket side the Stampa methods check the
 * input and the printer mode first, draw a number only then, and pass the result of the matching
 * Crea method to the sender. The Crea methods take the ticket from the shared factory and
 * overwrite its totals with the booking's figures.
 */
#include "Printing/StampaRicevute_Copie_Unit.h"

#include <QDebug>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Printing/TicketPrinter_Invio_Unit.h"
#include "Printing/TicketPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevute_Copie_Unit_detail {

// A read error is only logged, and whatever configuration came back is still used by the caller.
std::unique_ptr<TPrinterServer_ServerSide_Cfg> LeggiCfg() {
    QString err;
    auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    if (!err.isEmpty()) qWarning().noquote() << u"[TicketPrinterConfig] ERROR! Load. "_s + err;
    return cfg;
}

// What is still owed on the whole booking: 100 due, 20 refunded and 50 paid leave 30. It turns
// negative when more was paid than is owed. a_po must not be null.
Currency DaPagare(const TPrenotazione* a_po) { return a_po->TotaleDaPagare - a_po->TotaleRimborsi - a_po->TotalePagato; }

// Switches off the tax and change lines and zeroes their values too. Total, payment and remainder
// are left for the caller to set.
void SoloTotali(TPrintTicket_Model* a_m) {
    a_m->Totals.TaxExcluded.Print = a_m->Totals.Tax.Print = a_m->Totals.Change.Print = false;
    a_m->Totals.TaxExcluded.Value = a_m->Totals.Tax.Value = a_m->Totals.Change.Value = Currency();
    a_m->VSpace_AfterTotals.SetValueAsMM(3);
}

}  // namespace StampaRicevute_Copie_Unit_detail

using namespace StampaRicevute_Copie_Unit_detail;

// ---- the choice of printer

bool TStampaRicevute_Copie::SuTicket() {
    try {
        // Asked before reading, so an installation without a ticket printer goes to the page
        // printer without logging an error.
        if (!TPrinterServer_ServerSide_Cfg_Repository::FileExists()) return false;
        const auto cfg = LeggiCfg();
        uint8_t mode = 0;
        QString device;
        // A print mode this program does not know: the ticket printer refuses and says why,
        // rather than the copy going to another printer without a word.
        QString nonStampabile;
        if (!TTicketPrinter_Invio::ModalitaStampabile(cfg.get(), nonStampabile)) return true;
        // An empty or blank device name means that no ticket printer was chosen, so the page
        // printer takes over.
        if (!TTicketPrinter_Invio::Dispositivo(cfg.get(), mode, device) || device.trimmed().isEmpty()) return false;
        // Even with a working ticket printer, this setting sends the copies to the page printer.
        return !cfg->ReceiptCopies_SystemPrinter;
    } catch (const std::exception& e) {
        // A configuration that cannot be examined does not stop the copy: it is logged and the
        // page printer is used.
        qWarning().noquote() << u"[TicketPrinterConfig] ERROR! "_s + QString::fromUtf8(e.what());
        return false;
    }
}

// Both branches accept the same mode values, 0 to 3, and check them themselves. The false handed
// to the page printer says that this is no demo.
bool TStampaRicevute_Copie::StampaRicevutaDiPagamento(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_errore) {
    if (SuTicket()) return TTicketPrinter_Copie::StampaPagamento(a_po, a_num, a_modo, a_errore);
    return TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(a_po, a_num, a_modo, false, a_errore);
}

bool TStampaRicevute_Copie::StampaRicevutaDiAcquisto(const TPrenotazione* a_po, int32_t a_num, bool a_numerata, QString& a_errore) {
    if (SuTicket()) return TTicketPrinter_Copie::StampaAcquisto(a_po, a_num, a_numerata, a_errore);
    return TStampaRicevuta::Instance().Stampa(a_po, a_num, a_numerata, false, a_errore);
}

// ---- the tickets

void TTicketPrinter_Copie::ImpostaTotaliDellaPrenotazione(TPrintTicket_Model* a_model, const TPrenotazione* a_po) {
    // Does nothing when either is null, so the Crea methods can pass on the factory's result
    // unchecked.
    if (!a_model || !a_po) return;
    SoloTotali(a_model);
    // With 100 due, 20 refunded and 50 paid, the ticket shows a total of 80, a payment of 50 and a
    // remainder of 30.
    a_model->Totals.Total.Value = a_po->TotaleDaPagare - a_po->TotaleRimborsi;
    a_model->Totals.Total.Print = true;
    a_model->Totals.Payment.Value = a_po->TotalePagato;
    a_model->Totals.Payment.Print = true;
    a_model->Totals.ResiduoDaPagare.Value = DaPagare(a_po);
    // A settled or overpaid booking prints no remainder line, though the value stays in the model.
    a_model->Totals.ResiduoDaPagare.Print = a_model->Totals.ResiduoDaPagare.Value > Currency();
}

std::unique_ptr<TPrintTicket_Model> TTicketPrinter_Copie::CreaTicketDiAcquisto(const QString& a_numero, const TPrintTicket_Model* a_template,
                                                                               const TPrenotazione* a_po, int32_t a_num) {
    auto m = TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaEntryTicket(a_numero, a_template, a_po, a_num);
    // Has to follow the factory call, since it replaces the totals found in the model with those
    // of the whole booking.
    ImpostaTotaliDellaPrenotazione(m.get(), a_po);
    return m;
}

std::unique_ptr<TPrintTicket_Model> TTicketPrinter_Copie::CreaTicketDiPagamento(const QString& a_numero, const TPrintTicket_Model* a_template,
                                                                                const TPrenotazione* a_po, int32_t a_num, bool a_totali) {
    const TPrenotazione_Pagamento* p =
        a_po && a_po->PagamentiList_SeEsiste() ? a_po->PagamentiList_SeEsiste()->FindBy_PosizioneOrdinale(a_num) : nullptr;
    // Null when there is no booking, no payment list or no payment at that position;
    // StampaPagamento checks the same things beforehand to give a reason.
    if (!p) return nullptr;
    // The header, guest and booking of the booking receipt; the payment in place of the purchase.
    auto m = TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaEntryTicket(a_numero, a_template, a_po, 0);
    // Takes out the items the factory put in, so that the payment is the only one on the ticket.
    m->Items.Clear();
    // "Pagamento num. 1", its date and time, its description: each on its own line.
    QString testo = Format(u"%s num. %d"_s, {p->RisolviCausale(), p->PosizioneOrdinale});
    // A zero date means none was recorded, and its line is left out.
    if (p->DataOraOperazione != 0) testo += u'\n' + FormatDateTime(u"dd/mm/yyyy hh:nn"_s, p->DataOraOperazione);
    // Works on a copy, so the payment's own description is unchanged. Windows line ends become
    // single breaks, and a description of blanks alone adds no line.
    const QString descrizione = QString(p->Descrizione).replace(u"\r\n"_s, u"\n"_s).trimmed();
    if (!descrizione.isEmpty()) testo += u'\n' + descrizione;
    auto item = std::make_unique<TTicketItem>();
    item->ItemText = testo;
    item->TotalPrice = p->Importo;
    item->UnitPrice = p->Importo;
    item->DaysVisible = item->QuantityVisible = true;  // hidden cells
    m->Items.Add(std::move(item));
    // Take a booking of 100 with 80 paid, 30 of it by this payment: with totals the ticket shows
    // 100, 80 and 20 remaining; without them it shows a payment of 30 and the same 20.
    if (a_totali) {
        ImpostaTotaliDellaPrenotazione(m.get(), a_po);
    } else {
        SoloTotali(m.get());
        m->Totals.Total.Print = false;
        m->Totals.Total.Value = Currency();
        m->Totals.Payment.Value = p->Importo;
        m->Totals.Payment.Print = true;
        m->Totals.ResiduoDaPagare.Value = DaPagare(a_po);
        m->Totals.ResiduoDaPagare.Print = m->Totals.ResiduoDaPagare.Value > Currency();
    }
    return m;
}

bool TTicketPrinter_Copie::StampaPagamento(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_errore) {
    a_errore.clear();
    try {
        // Tested before the cast below, so that only the four known modes become an enum value.
        if (a_modo < 0 || a_modo > 3) {
            a_errore = Format(u"Stampa della ricevuta di pagamento: Modalità di stampa non implementata: %d"_s, {a_modo});
            return false;
        }
        if (!a_po) {
            a_errore = u"Prenotazione assente."_s;
            return false;
        }
        if (!a_po->PagamentiList_SeEsiste() || !a_po->PagamentiList_SeEsiste()->FindBy_PosizioneOrdinale(a_num)) {
            a_errore = Format(u"Pagamento num. %d non trovato."_s, {a_num});
            return false;
        }
        const auto modo = TPrintPaymentReceipt_Mode(a_modo);
        const bool numerata = modo == TPrintPaymentReceipt_Mode::pprm_PrintNum || modo == TPrintPaymentReceipt_Mode::pprm_PrintNum_Totals;
        const bool totali = modo == TPrintPaymentReceipt_Mode::pprm_PrintNum_Totals || modo == TPrintPaymentReceipt_Mode::pprm_PrintNoNum_Totals;
        const auto cfg = LeggiCfg();
        // Comes before the number is drawn, so a printer that cannot print uses none up. The
        // helper's reason is passed on as it is.
        if (!TTicketPrinter_Invio::ModalitaStampabile(cfg.get(), a_errore)) return false;
        QString numero;
        // An unnumbered mode skips the call and leaves the number empty; a refused number ends the
        // print with the reason given.
        if (numerata && !TTicketPrinter_Invio::NumeroRicevuta(numero, a_errore)) return false;
        const auto tmpl = TicketModel_LoadFromFile();
        const auto model = CreaTicketDiPagamento(numero, tmpl.get(), a_po, a_num, totali);
        return TTicketPrinter_Invio::StampaModello(model.get(), cfg.get(), u"Ricevuta di pagamento"_s, a_errore);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
}

bool TTicketPrinter_Copie::StampaAcquisto(const TPrenotazione* a_po, int32_t a_num, bool a_numerata, QString& a_errore) {
    a_errore.clear();
    try {
        if (!a_po) {
            a_errore = u"Prenotazione assente."_s;
            return false;
        }
        // Only a positive number is looked up, and a booking without a purchase list counts as not
        // found. Zero and below are let through.
        if (a_num > 0 && (!a_po->POS_Acquisti() || !a_po->POS_Acquisti()->Find_ByNumeroProgressivo(a_num))) {
            a_errore = Format(u"Acquisto num. %d non trovato."_s, {a_num});
            return false;
        }
        const auto cfg = LeggiCfg();
        if (!TTicketPrinter_Invio::ModalitaStampabile(cfg.get(), a_errore)) return false;
        QString numero;
        if (a_numerata && !TTicketPrinter_Invio::NumeroRicevuta(numero, a_errore)) return false;
        const auto tmpl = TicketModel_LoadFromFile();
        // Negative numbers are brought to 0, so the factory sees either a purchase known to exist
        // or 0.
        const auto model = CreaTicketDiAcquisto(numero, tmpl.get(), a_po, a_num > 0 ? a_num : 0);
        return TTicketPrinter_Invio::StampaModello(model.get(), cfg.get(), u"Ricevuta"_s, a_errore);
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
}
