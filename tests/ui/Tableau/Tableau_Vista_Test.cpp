// The tableau drawn from its model: the page's colours, texts and tooltips in its cells, the
// row a found spot is on scrolled to the top, and only what shows is painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "TestSupport.h"
#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"
#include "UI/Tableau/Tableau_Vista_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Tableau_Vista_Test_detail {
namespace {

// a_spots spots in rows of 10 (physical row = tens), A1 booked 3-5 July by Anna, A3 6-9 July
// waiting for confirmation by a guest whose name holds markup, over 1-10 July.
std::shared_ptr<TTableau_Costruito> Tableau(int a_spots) {
    auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
    beach->VersioneEditor = 2;
    auto sector = topologia_test::Settore(u"{SEC}"_s, u"A"_s);
    for (int i = 1; i <= a_spots; ++i) {
        auto c = topologia_test::Cella(u"S%1"_s.arg(i, 3, 10, QChar(u'0')), (i - 1) / 10 + 1, (i - 1) % 10 + 1);
        c->Codice = u"A%1"_s.arg(i);
        c->FilaPerListino = (i - 1) / 10 + 1;
        c->TipoCella = 11;
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    TElencoDi_Prenotazione list;
    const auto add = [&](const QString& a_id, const QString& a_spot, int a_from, int a_to, TPOTipo_Enum a_state,
                         const QString& a_guest) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = a_id;
        b->Codice = a_id;
        b->OspiteNome = a_guest;
        b->ImpostaPermanenza(EncodeDate(2024, 7, a_from), true, EncodeDate(2024, 7, a_to), true);
        b->ImpostaStato_Force(a_state);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = a_spot;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        list.Add(std::move(b));
    };
    add(u"{B1}"_s, u"S001"_s, 3, 5, TPOTipo_Enum::POTipo_Prenotazione, u"Anna"_s);
    add(u"{B2}"_s, u"S003"_s, 6, 9, TPOTipo_Enum::POTipo_Prenotazione_InAttesa, u"Bruno <b>&"_s);
    return TTableau_Costruzione::DaDati(&list, beach.get(), EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 10));
}

struct TAperto {
    std::unique_ptr<TFrame_Tableau_Browser> Frame;
    std::shared_ptr<TTableau_Costruito> Built;
};

TAperto Apri(int a_spots, QSize a_size = QSize(1000, 600)) {
    TAperto a;
    a.Built = Tableau(a_spots);
    a.Frame = std::make_unique<TFrame_Tableau_Browser>(nullptr, [b = a.Built](const QString&) { return b; });
    a.Frame->resize(a_size);
    a.Frame->show();
    a.Frame->Prepara(u"{BEACH}"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.Frame->IsShowingPage(); }, calvexa_test::kHangMs));
    return a;
}

int LineaDelPosto(TTableau_Vista* a_v, const QString& a_codice) {
    for (int l = 0; l < a_v->NumeroLinee(); ++l)
        if (const auto c = a_v->Cella(l, 0); c && c->Testo == a_codice) return l;
    return -1;
}

TEST(TableauView, CellsShowThePagesColoursTextsAndTooltips) {
    TAperto a = Apri(3);
    TTableau_Vista* v = a.Frame->FWB;
    const QImage shot = v->viewport()->grab().toImage();
    const QString page = a.Built->Pagina();
    const int a1 = LineaDelPosto(v, u"A1 @1"_s), a2 = LineaDelPosto(v, u"A2 @1"_s), a3 = LineaDelPosto(v, u"A3 @1"_s);
    ASSERT_EQ(a1, 2);  // under the months and the days
    ASSERT_EQ(a2, 3);
    ASSERT_EQ(a3, 4);
    const struct {
        const char* Nome;
        int Linea, Colonna;
        QString Testo;
        QColor Sfondo;
        int Colonna0, Estensione;
    } casi[] = {
        {"month", 0, 4, u"LUGLIO"_s, QColor(0x1F, 0x52, 0xA1), 1, 10},
        {"weekday", 1, 1, u"1"_s, QColor(0xFF, 0xFF, 0xFF), 1, 1},
        {"saturday", 1, 6, u"6"_s, QColor(0xF9, 0xEC, 0xC0), 6, 1},
        {"sunday", 1, 7, u"7"_s, QColor(0xFE, 0xEE, 0x85), 7, 1},
        {"odd row's spot", a1, 0, u"A1 @1"_s, QColor(0xCC, 0xCC, 0xCC), 0, 1},
        {"even row's spot", a2, 0, u"A2 @1"_s, QColor(0xFF, 0xFF, 0xFF), 0, 1},
        {"free run", a1, 2, u"2 gg"_s, QColor(0x69, 0xFF, 0x87), 1, 2},
        {"taken run after a free one", a1, 4, u"3 gg\u00a0Anna"_s, QColor(0xFF, 0x84, 0x00), 3, 3},
        {"free run after it", a1, 8, u"5 gg"_s, QColor(0x69, 0xFF, 0x87), 6, 5},
        {"waiting booking", a3, 7, u"4 gg\u00a0Bruno <b>&"_s, QColor(0xFF, 0xFF, 0x77), 6, 4},
        {"whole free row", a2, 10, u"10 gg"_s, QColor(0x69, 0xFF, 0x87), 1, 10},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const auto cell = v->Cella(c.Linea, c.Colonna);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->Testo, c.Testo);
        EXPECT_EQ(cell->Colonna, c.Colonna0);
        EXPECT_EQ(cell->Estensione, c.Estensione);
        EXPECT_EQ(shot.pixelColor(cell->Rect.right() - 2, cell->Rect.bottom() - 2), c.Sfondo);
        // The run's tooltip and address are the page's title and link.
        if (!cell->Suggerimento.isEmpty())
            EXPECT_TRUE(page.contains(u"title=\""_s + TTableau_Pagina::HtmlEncode(cell->Suggerimento) + u"\""_s));
        if (!cell->Indirizzo.isEmpty())
            EXPECT_TRUE(page.contains(u"<a href=\""_s + TTableau_Pagina::HtmlEncode(cell->Indirizzo) + u"\">"_s));
    }
    // Runs have the page's black border; the text is drawn in the cell.
    const auto taken = v->Cella(a1, 4);
    EXPECT_EQ(shot.pixelColor(taken->Rect.left(), taken->Rect.center().y()), QColor(Qt::black));
    EXPECT_TRUE(taken->Suggerimento.startsWith(u"PRENOTAZIONE Anna \nposto: A1 @1\n"_s));
    EXPECT_TRUE(taken->Suggerimento.endsWith(u"giorni: 3\n\nTocca per aprire la prenotazione."_s));
    int scuri = 0;
    for (int x = taken->RectTesto.left(); x <= taken->RectTesto.right(); ++x)
        for (int y = taken->RectTesto.top(); y <= taken->RectTesto.bottom(); ++y)
            if (shot.pixelColor(x, y).lightness() < 100) ++scuri;
    EXPECT_GT(scuri, 10);
    // No cell where the page has none: the days after the period, or a blank head row's days.
    EXPECT_FALSE(v->Cella(a1, 11));
    EXPECT_FALSE(v->Cella(-1, 0));
}

TEST(TableauView, HoveringARunShowsItsTooltipAsText) {
    TAperto a = Apri(3);
    TTableau_Vista* v = a.Frame->FWB;
    const struct {
        const char* Posto;
        int Colonna;
        QString Mostra;
    } casi[] = {{"A1 @1", 4, u"PRENOTAZIONE Anna posto: A1 @1"_s},
                {"A3 @1", 7, u"PRENOTAZIONE DA CONFERMARE Bruno <b>& posto: A3 @1"_s}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Posto);
        const auto run = v->Cella(LineaDelPosto(v, QString::fromLatin1(c.Posto)), c.Colonna);
        ASSERT_TRUE(run);
        QHelpEvent he(QEvent::ToolTip, run->Rect.center(), v->viewport()->mapToGlobal(run->Rect.center()));
        QApplication::sendEvent(v->viewport(), &he);
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, calvexa_test::kHangMs));
        // What the tooltip shows, read back as text: the run's tooltip as written, markup and all.
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        EXPECT_EQ(shown.toPlainText().simplified(), run->Suggerimento.simplified());
        EXPECT_TRUE(shown.toPlainText().simplified().startsWith(c.Mostra)) << shown.toPlainText().toStdString();
        QToolTip::hideText();
    }
}

// A spot found through the panel comes to the top of the view, as the page scrolls to its anchor.
TEST(TableauView, AFoundSpotsRowComesToTheTop) {
    TAperto a = Apri(120, QSize(1000, 400));
    TTableau_Vista* v = a.Frame->FWB;
    for (const QString& spot : {u"S085"_s, u"S012"_s}) {
        SCOPED_TRACE(spot.toStdString());
        a.Frame->ScrollToSpot(spot);
        const auto c = v->Cella(
            LineaDelPosto(v, u"A%1 @%2"_s.arg(spot.mid(1).toInt()).arg((spot.mid(1).toInt() - 1) / 10 + 1)), 0);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Rect.top(), 0);
    }
    // A spot without a row leaves the view where it is.
    const int before = v->verticalScrollBar()->value();
    a.Frame->ScrollToSpot(u"{NOT-THERE}"_s);
    EXPECT_EQ(v->verticalScrollBar()->value(), before);
    // The last rows can be reached: the view scrolls to the table's end.
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
    const auto last = v->Cella(LineaDelPosto(v, u"A120 @12"_s), 0);
    ASSERT_TRUE(last);
    EXPECT_LE(last->Rect.bottom(), v->viewport()->height());
}

}  // namespace
}  // namespace Tableau_Vista_Test_detail
