#pragma once
// The receipts printed from the booking card and the payment screens (a payment's receipt, a
// purchase's copy): on the ticket printer when its settings name a printer and do not send these
// copies to the system printer, else as page receipts on the system printer. A ticket carries the
// payments made so far: the total paid and what is left to pay are the booking's as it stands.
// Blocking (a print): call from a pool task. The booking is only read.

#include <QString>
#include <cstdint>
#include <memory>

class TPrenotazione;
class TPrintTicket_Model;

struct TStampaRicevute_Copie {
    TStampaRicevute_Copie() = delete;
    // True when the copies go to the ticket printer, also when its settings hold a print mode
    // this program does not know (the ticket printer then prints nothing and says why). The
    // ticket printer's settings are read only when their file exists (nothing is created here).
    static bool SuTicket();
    // The receipt of payment a_num in mode 0 to 3 (numbered or not, with or without the totals).
    [[nodiscard]] static bool StampaRicevutaDiPagamento(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_errore);
    // The receipt of purchase a_num (-1: every purchase on the system printer, the latest on a ticket).
    [[nodiscard]] static bool StampaRicevutaDiAcquisto(const TPrenotazione* a_po, int32_t a_num, bool a_numerata, QString& a_errore);
};

struct TTicketPrinter_Copie {
    TTicketPrinter_Copie() = delete;
    // A payment's ticket: the title and greeting of the template, the receipt number, the guest
    // and the booking, the payment as its one item; "PAGATO" the payment and "DA PAGARE" what
    // is left. With the totals: "TOTALE" the booking's total, "PAGATO" everything paid so far.
    // Null when the booking has no such payment.
    static std::unique_ptr<TPrintTicket_Model> CreaTicketDiPagamento(const QString& a_numero, const TPrintTicket_Model* a_template,
                                                                     const TPrenotazione* a_po, int32_t a_num, bool a_totali);
    // A purchase's ticket (the booking receipt of the wizard) with the booking's totals.
    static std::unique_ptr<TPrintTicket_Model> CreaTicketDiAcquisto(const QString& a_numero, const TPrintTicket_Model* a_template,
                                                                    const TPrenotazione* a_po, int32_t a_num);
    // "TOTALE" what the booking costs less its refunds, "PAGATO" what was paid, "DA PAGARE" what
    // is left (printed when above 0).
    static void ImpostaTotaliDellaPrenotazione(TPrintTicket_Model* a_model, const TPrenotazione* a_po);

    [[nodiscard]] static bool StampaPagamento(const TPrenotazione* a_po, int32_t a_num, int32_t a_modo, QString& a_errore);
    [[nodiscard]] static bool StampaAcquisto(const TPrenotazione* a_po, int32_t a_num, bool a_numerata, QString& a_errore);
};
