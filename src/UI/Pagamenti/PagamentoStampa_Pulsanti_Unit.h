#pragma once
// The captions of the payment-receipt print buttons: the document on the first line (receipt,
// numbered or not, with or without the totals), the printer it goes to on the second.

#include <QString>

struct TPagamentoStampa_Pulsanti {
    TPagamentoStampa_Pulsanti() = delete;
    // "Ricevuta n." or "Ricevuta", then " + totali"; then a line with the printer.
    static QString Testo(bool a_numerata, bool a_totali);
    static QString Documento(bool a_numerata, bool a_totali);
    // "stampante ticket" when the ticket printer takes these receipts; else the printer the page
    // receipt goes to (its layout's, else the printer list's default: "Stampa su file (PDF)"
    // where the system has no printer), its name cut to fit a button, or "nessuna stampante"
    // when nothing can print.
    static QString Stampante();
};
