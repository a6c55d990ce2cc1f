#pragma once
// The summary of a booking ("Riepilogo") as an HTML document: the establishment, the booking's
// header, then its spots, resources, payments and purchases as tables. Every text from the data
// is escaped. Main thread (it reads the company records and the topology).

#include <QString>

class TPrenotazione;
class TTopologia;

struct THtmlBuilder_Prenotazione {
    THtmlBuilder_Prenotazione() = delete;
    // Appends the whole document.
    static void AddDettagli(const TPrenotazione* a_po, QString& a_sb, const TTopologia* a_topologia = nullptr);
    // The booking header alone.
    static void Intestazione(const TPrenotazione* a_po, QString& a_sb);
    // "Table.html" in the private temporary folder, UTF-8 with a byte-order mark; its path, or
    // empty with the reason.
    static QString SalvaTableHtml(const QString& a_html, QString& a_errore);
};
