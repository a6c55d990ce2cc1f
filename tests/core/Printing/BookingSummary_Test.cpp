// The printed summary of a booking: an empty booking's four sections, a pending booking's header,
// names with markup escaped, the page file, and its print to PDF.

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Printing/HtmlBuilder_Prenotazione_Unit.h"
#include "PdfTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingSummary_Test_detail {

using prenotazione_test::D;

class BookingSummary : public ElenchiDelGiorno_Fixture::ElenchiTest {};

TEST_F(BookingSummary, AnEmptyBookingPrintsFourEmptySections) {
    TPrenotazione b;
    b.Codice = u"E-1"_s;
    QString h;
    THtmlBuilder_Prenotazione::AddDettagli(&b, h);
    EXPECT_TRUE(h.startsWith(u"<!DOCTYPE HTML PUBLIC"_s));
    // Each search starts where the text before was found, so the five texts must come in this
    // order. A missing one gives -1, which fails the check, and std::max then keeps the last good
    // position for the next search.
    int at = 0;
    for (const QString& s : {u"<h3>Posti</h3><br/><span>Nessun posto.</span>"_s, u"<h3>Risorse</h3><br/><span>Nessuna risorsa.</span>"_s,
                             u"<h3>Pagamenti</h3><br/><span>Nessun pagamento.</span>"_s,
                             u"<h3>Acquisti</h3><br/><span>Nessun acquisto.</span>"_s, u"<p>Fine del documento.<p/>"_s}) {
        const int i = int(h.indexOf(s, at));
        EXPECT_GE(i, at) << s.toStdString() << "\n" << h.toStdString();
        at = std::max(at, i);
    }
    EXPECT_TRUE(h.contains(u"<span>Ospite: Nome non specificato.</span>"_s));
    EXPECT_TRUE(h.contains(u"<script type=\"text/javascript\">window.onload = function () {    window.print();}</script>"_s));
    EXPECT_TRUE(h.endsWith(u"</div></body></html>"_s));
}

TEST_F(BookingSummary, APendingBookingsHeaderAndEscapedNames) {
    // Both the code and the guest's name hold markup characters, so the escaping is checked in
    // each. D counts in 2024: D(7, 12) is printed as 12/07/2024.
    auto b = ElenchiDelGiorno_Fixture::Booking(u"P-<2>"_s, u"Rossi & <Figli>"_s, D(7, 10), D(7, 12), {u"{A1}"_s});
    // The header words "(da confermare)" come from this state.
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    QString h;
    THtmlBuilder_Prenotazione::Intestazione(b.get(), h);
    EXPECT_TRUE(h.startsWith(u"<span>Prenotazione (da confermare) P-&lt;2&gt; del "_s)) << h.toStdString();
    EXPECT_TRUE(h.contains(u"<span>Ospite: Rossi &amp; &lt;Figli&gt;</span>"_s));
    EXPECT_TRUE(h.contains(u"<span>Arrivo previsto: "_s));
    EXPECT_TRUE(h.contains(u"<span>Partenza prevista: 12/07/2024</span>"_s)) << h.toStdString();
    EXPECT_FALSE(h.contains(u"Rossi & <Figli>"_s));

    // The spot is found in the topology: its beach and code in the spots table.
    QString all;
    THtmlBuilder_Prenotazione::AddDettagli(b.get(), all);
    EXPECT_TRUE(all.contains(u"<th><span>Data iniziale</span></th>"_s));
    // The match starts at the type cell, so the state before it is left out: {A1} gives an
    // umbrella at Lido with code 1 and row 1.
    EXPECT_TRUE(all.contains(u"<td><span>Ombrellone</span></td><td><span>Lido</span></td><td><span>1</span></td>"
                            "<td><span>Fila listino: 1</span></td>"_s))
        << all.toStdString();

    // The page file is UTF-8 after a byte-order mark; the print on a PDF carries the header.
    QString errore;
    const QString path = THtmlBuilder_Prenotazione::SalvaTableHtml(all, errore);
    ASSERT_FALSE(path.isEmpty()) << errore.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The escape \xBF ends at "<", which is no hex digit, so the literal is the three bytes of the
    // mark followed by the doctype.
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF<!DOCTYPE"));
    // Without the text tool the test ends here as passed; the HTML checks above have already run.
    if (!pdf_test::TPdfPrinter::HaveTool()) return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"r.pdf"_s);
    {
        // The writer lives in a block of its own, so it is gone and the PDF complete before the
        // text tool opens the file.
        QPdfWriter w(pdf);
        ASSERT_TRUE(TPrenotazione_HtmlRiepilogo::Stampa(TPrenotazione_HtmlRiepilogo::Html(b.get()), &w, errore)) << errore.toStdString();
    }
    const QString text = pdf_test::TPdfPrinter::Text(pdf);
    // On the page the escaped code reads as "<2>" again: the entities were rendered, not printed
    // as they stand.
    EXPECT_TRUE(text.contains(u"Prenotazione (da confermare) P-<2>"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Fine del documento."_s));
}

}  // namespace BookingSummary_Test_detail
