// The spots table of a booking's printed summary: each spot's state, its name and its price-list
// row, also for spots that have neither a code nor a row of their own (the initial project's spots
// have none), and the same values on the page printed to PDF.

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "Printing/HtmlBuilder_Prenotazione_Unit.h"
#include "PdfTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingSummarySpots_Test_detail {

using prenotazione_test::D;
using S = TPosizioneNellaPO_StatoEnum;

// The test beach with A 2 (an umbrella) and B 3 (a sun-bed) left without a code or a row.
std::unique_ptr<TTopologia> TopologiaSenzaCodici() {
    auto t = ElenchiDelGiorno_Fixture::Topologia40();
    for (const QString& id : {u"{A2}"_s, u"{B3}"_s}) {
        TSpiaggia* sp = nullptr;
        TSettore* se = nullptr;
        TCellaNelSettore* c = nullptr;
        EXPECT_TRUE(t->TrovaCella(id, sp, se, c));
        if (!c) continue;
        c->Codice.clear();
        c->FilaPerListino = 0;
    }
    return t;
}

QString Riga(const QString& a_stato, const QString& a_tipo, const QString& a_posto, const QString& a_fila) {
    QString r;
    for (const QString& v : {a_stato, a_tipo, u"Lido"_s, a_posto, a_fila}) r += u"<td><span>"_s + v + u"</span></td>"_s;
    return r + u"</tr>"_s;
}

class BookingSummarySpots : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // The project's rule for spots without a row, as the program installs it (a test before
        // may have taken it away).
        TCalvexa::InstallaServizi();
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TopologiaSenzaCodici());
        TSpot_PriceListRow_Helper::Cache_Clear();
    }
};

TEST_F(BookingSummarySpots, EachSpotShowsItsStateNameAndPriceListRow) {
    struct TCaso {
        QString Cella;
        S Stato;
        QString Riga;
    };
    const QList<TCaso> casi{
        // A code and a row of its own, concluded.
        {u"{A7}"_s, S::pnpo_s_Conclusa, Riga(u"Conclusa"_s, u"Ombrellone"_s, u"7"_s, u"Fila listino: 2"_s)},
        // Neither: named by sector and number; a sun-bed is priced by row 1.
        {u"{B3}"_s, S::pnpo_s_Eliminata, Riga(u"Eliminata"_s, u"Lettino"_s, u"B 3"_s, u"Fila listino: 1"_s)},
        // An active umbrella with no row has none to print; an active spot carries no state mark.
        {u"{A2}"_s, S::pnpo_s_NonSpecificato, Riga(QString(), u"Ombrellone"_s, u"A 2"_s, QString())},
    };
    QStringList celle;
    for (const TCaso& c : casi) celle << c.Cella;
    auto b = ElenchiDelGiorno_Fixture::Booking(u"S-1"_s, u"Neri Anna"_s, D(7, 8), D(7, 13), celle);
    const QList<TPosizioneSullaSpiaggia*> posti = b->PosizioniSullaSpiaggia()->ToArray();
    ASSERT_EQ(posti.size(), casi.size());
    for (int i = 0; i < casi.size(); ++i) posti[i]->Stato = casi[i].Stato;

    QString h;
    THtmlBuilder_Prenotazione::AddDettagli(b.get(), h);
    for (const TCaso& c : casi) EXPECT_TRUE(h.contains(c.Riga)) << c.Cella.toStdString() << "\n" << h.toStdString();

    // The printed page carries them too.
    if (!pdf_test::TPdfPrinter::HaveTool()) return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"s.pdf"_s);
    QString errore;
    {
        QPdfWriter w(pdf);
        ASSERT_TRUE(TPrenotazione_HtmlRiepilogo::Stampa(TPrenotazione_HtmlRiepilogo::Html(b.get()), &w, errore)) << errore.toStdString();
    }
    // The text tool closes up narrow gaps ("B 3" comes out "B3"): compared without blanks.
    QString text = pdf_test::TPdfPrinter::Text(pdf);
    text.remove(u' ');
    for (const QString& t : {u"Conclusa"_s, u"Eliminata"_s, u"B3"_s, u"A2"_s, u"Filalistino:2"_s, u"Filalistino:1"_s})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

}  // namespace BookingSummarySpots_Test_detail
