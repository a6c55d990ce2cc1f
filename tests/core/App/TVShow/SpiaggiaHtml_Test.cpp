/*
 * Renders small in-memory beaches as the TV's HTML page and compares the text, whole or in pieces,
 * with what each layout, state and setting must give. The beaches and states come from
 * tvshow_test, the settings from Defaults() with single fields changed, and Pagina() joins them
 * through a helper made for that one call. One test instead keeps a helper across many builds,
 * calling Prepara and then Completa, to measure a kept grid against a new one. The last test
 * checks the table that pairs icon numbers with file names.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "App/TVShow/SpiaggiaHtml_Icons_cxicons_Unit.h"
#include "App/TVShow/SpiaggiaHtml_Unit.h"
#include "TVShowTestSupport.h"
#include "TestSupport.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace SpiaggiaHtml_Test_detail {
using tvshow_test::TPosto;

std::unique_ptr<TTidora_Cfg> Defaults() {
    auto c = std::make_unique<TTidora_Cfg>();
    c->ImpostaDefaults();
    return c;
}

// The state is built from the same topology that is drawn, with a_occupati naming the booked
// spots. TDateTime counts days, so Giorno() + 0.5 is noon of 10 July 2024. The helper ends with
// the call, so no grid passes from one page to the next.
QString Pagina(const std::shared_ptr<TTopologia>& a_t, const TTidora_Cfg* a_cfg, const QStringList& a_occupati = {}) {
    auto stato = tvshow_test::Stato(a_t, a_occupati);
    TSpiaggia_Html_Helper h;
    return h.CreaSpiaggia(a_t.get(), a_cfg, stato.get(), tvshow_test::Giorno() + 0.5);
}

// The <td> cells of each <tr> of the grid (the sea row left out).
QList<int> CelleperRiga(const QString& a_page) {
    QList<int> r;
    // The sea row escapes this pattern because its tr tag carries a style attribute, while grid
    // rows open with a bare one. The dot does not cross a line break, so a row must stay on one
    // line to be counted.
    static const QRegularExpression row(u"<tr>(.*?)</tr>"_s);
    for (auto it = row.globalMatch(a_page); it.hasNext();) r.append(int(it.next().captured(1).count(u"<td"_s)));
    return r;
}

TEST(BeachStatePage, OneFreeUmbrellaReadsExactly) {
    const auto t = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}});
    // Compared character for character, tabs and double spaces in the style block included. With
    // one column the cell is 100.00% wide and the sea row spans 1; z4 is the first number for an
    // icon, after the fixed z1, z2 and z3.
    const QString expected =
        u"<!DOCTYPE html><html><head><style>table {border-collapse:collapse;}tr {border:0px;}div.cell {\tposition: "
        u"relative; width:100%; height:100%; background-size: 90%; background-repeat: no-repeat; background-position: "
        u"center;}div.z4 {background-image: url(\"cxicons/OmbrelloneVerde_Libero.png\");}\ndiv.z1 {  \tposition: "
        u"absolute;  \twidth:100%;    bottom: 4%;\ttext-align:center;}span.z2 {\ttext-shadow: 1px 1px #332211; color: "
        u"#22FF44;}span.z3 {\ttext-shadow: 1px 1px #443322; color: #FF3322;}div.shore { height:29px; "
        u"background-image: url(\"cxicons/Shore.png\"); background-repeat: repeat-x;}</style></head><body "
        u"style=\"margin:0; padding: 0;\" ><table style=\"width: 100%; height: 100%; position: absolute; top: 0; "
        u"left: 0; right: 0; bottom: 0; background-color: #f4b450; \"><tr style=\"height: 29px;\" ><td "
        u"colspan=\"1\"><div class=\"shore\">&nbsp;</div></td></tr><tr><td style=\"width: 100.00%;\"><div "
        u"class=\"cell z4\"><div class=\"z1\"><span class=\"z2\">A1</span></div></div></td></tr></table></body></html>"_s;
    EXPECT_EQ(Pagina(t, Defaults().get()), expected);
}

TEST(BeachStatePage, TwoIconSetsGiveTwoRulesInOrderOfFirstUse) {
    // Row 1: a free tent, an occupied green umbrella; row 2: a free green umbrella in column 2.
    const auto t = tvshow_test::Topologia({TPosto{u"{T1}"_s, u"T1"_s, 1, 1, 201}, TPosto{u"{U1}"_s, u"U1"_s, 1, 2, 11},
                                           TPosto{u"{U2}"_s, u"U2"_s, 2, 2, 11}});
    // Classes are numbered as the cells are met, row by row: free T1 takes z4, occupied U1 takes
    // z5, free U2 takes z6. U1 and U2 share icon 11, so the state is part of what earns a class.
    const QString page = Pagina(t, Defaults().get(), {u"{U1}"_s});
    EXPECT_TRUE(page.contains(u"div.z4 {background-image: url(\"cxicons/TendaBeige_Libero.png\");}\n"_s)) << page;
    EXPECT_TRUE(page.contains(u"div.z5 {background-image: url(\"cxicons/OmbrelloneVerde_Occupato.png\");}\n"_s)) << page;
    EXPECT_TRUE(page.contains(u"div.z6 {background-image: url(\"cxicons/OmbrelloneVerde_Libero.png\");}\n"_s)) << page;
    EXPECT_TRUE(page.contains(u"<div class=\"cell z5\"><div class=\"z1\"><span class=\"z3\">U1</span>"_s)) << page;
    // The search is case sensitive: image names with a capital O pass, and what it would catch is
    // a long class name left unreplaced.
    EXPECT_FALSE(page.contains(u"ombrellone"_s)) << page;
    // An empty place keeps its cell, so every row has as many cells as there are columns.
    EXPECT_EQ(CelleperRiga(page), (QList<int>{2, 2}));
    EXPECT_TRUE(page.contains(u"<tr><td></td><td style=\"width: 50.00%;\">"_s)) << page;
}

TEST(BeachStatePage, WalkwaysGamesAndPoolsHaveNoCodeBlockAndCodesOffLeaveItEmpty) {
    const auto t = tvshow_test::Topologia({TPosto{u"{W}"_s, u"W"_s, 1, 1, 651}, TPosto{u"{G}"_s, u"G"_s, 1, 2, 602},
                                           TPosto{u"{P}"_s, u"P"_s, 1, 3, 761}, TPosto{u"{U}"_s, u"U9"_s, 1, 4, 11}});
    auto cfg = Defaults();
    cfg->MostraCodicePostoSpiaggia = false;
    cfg->MostraPosizioneDelMare = false;
    const QString page = Pagina(t, cfg.get(), {u"{G}"_s});
    // Four cells but one code block, the umbrella's: with codes off the block stays and its span
    // is empty. Searching for the attribute keeps a style rule such as div.z1 out of the count.
    EXPECT_EQ(page.count(u"class=\"z1\""_s), 1) << page;
    EXPECT_TRUE(page.contains(u"<span class=\"z2\"></span>"_s)) << page;
    EXPECT_FALSE(page.contains(u"U9"_s)) << page;
    EXPECT_FALSE(page.contains(u"shore\">"_s)) << page;
    // The game's class still follows its state.
    EXPECT_TRUE(page.contains(u"url(\"cxicons/Giochi_Calcio.png\")"_s)) << page;
    EXPECT_TRUE(page.contains(u"<div class=\"cell z4\"></div>"_s)) << page;
}

TEST(BeachStatePage, EachReplacementRunsOverTheWholePageInItsOrder) {
    // The shorter walkway name is met first and the longer one holds it: the longer ends as z4
    // and the rest of its name. A code holding a replaced name is shortened as the page is.
    const auto t = tvshow_test::Topologia({TPosto{u"{W1}"_s, u"W1"_s, 1, 1, 651}, TPosto{u"{W2}"_s, u"W2"_s, 1, 2, 652},
                                           TPosto{u"{U}"_s, u"un cellContentBottom"_s, 1, 3, 11}});
    auto cfg = Defaults();
    // W1 takes z4, and replacing its name also cuts into W2's longer one, which leaves
    // z4-impronte. Number z5 is spent on W2 although its full name no longer occurs, so the
    // umbrella gets z6. Replacing in another order would give other class names.
    const QString page = Pagina(t, cfg.get());
    EXPECT_TRUE(page.contains(u"<div class=\"cell z4\"></div>"_s)) << page;
    EXPECT_TRUE(page.contains(u"<div class=\"cell z4-impronte\"></div>"_s)) << page;
    EXPECT_TRUE(page.contains(u"div.z4-impronte {background-image: url(\"cxicons/Passerella_O_Impronte.png\");}\n"_s)) << page;
    EXPECT_TRUE(page.contains(u"<div class=\"cell z6\"><div class=\"z1\"><span class=\"z2\">un z1</span>"_s)) << page;
}

TEST(BeachStatePage, MarginsColourAndCodeFallbacks) {
    // The spots walk down the fallbacks for the code: X has neither code nor number and shows row
    // and column, "3 7"; Y has no code but Numero 12; Z has a code, which must be escaped. X also
    // sets the grid width: 7 columns, each 100 / 7 = 14.29%.
    const auto t = tvshow_test::Topologia({TPosto{u"{X}"_s, QString(), 3, 7, 11},
                                           TPosto{u"{Y}"_s, QString(), 1, 1, 11, 12},
                                           TPosto{u"{Z}"_s, u"<b>&"_s, 2, 2, 11}});
    auto cfg = Defaults();
    cfg->Spiaggia_MarginTop = 5;
    cfg->PersonalizzaColoreSpiaggia = true;
    // Zero counts as no colour chosen, so the default background stays even with the custom colour
    // switched on.
    cfg->ColoreSpiaggiaPersonalizzato = 0;
    const QString page = Pagina(t, cfg.get());
    EXPECT_TRUE(page.contains(u"<body style=\"margin:0; padding: 5px 0px 0px 0px;\" >"_s)) << page;
    EXPECT_TRUE(page.contains(u"background-color: #f4b450; "_s)) << page;
    EXPECT_TRUE(page.contains(u">3 7</span>"_s)) << page;
    EXPECT_TRUE(page.contains(u">12</span>"_s)) << page;
    EXPECT_TRUE(page.contains(u">&lt;b&gt;&amp;</span>"_s)) << page;
    EXPECT_TRUE(page.contains(u"<td colspan=\"7\">"_s)) << page;
    EXPECT_TRUE(page.contains(u"width: 14.29%;"_s)) << page;
    // The top byte is dropped and the other three become the colour: 0xFF0A0B0C gives #0a0b0c.
    cfg->ColoreSpiaggiaPersonalizzato = 0xFF0A0B0C;
    EXPECT_TRUE(Pagina(t, cfg.get()).contains(u"background-color: #0a0b0c; "_s));
}

TEST(BeachStatePage, TheUpdateTimeIsEncodedAndAnUnknownBeachFallsBackToTheStartBeach) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto t = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}});
    auto cfg = Defaults();
    cfg->MostraDataOraAggiornamento = true;
    // No beach has this id, so the page takes the one Topologia() marked for selection at start,
    // {S1}.
    cfg->SpiaggiaId = u"{nessuna}"_s;
    const QString page = Pagina(t, cfg.get());
    EXPECT_TRUE(page.contains(u"<div class=\"shore\">10/07/2024 12:00:00</div>"_s)) << page;
    EXPECT_TRUE(page.contains(u">A1</span>"_s));
    // No beach at all: the head and an empty body.
    TTopologia vuota;
    // With no beach to draw, a null state is accepted and the page keeps its head and body. Null
    // settings give an empty string instead, even on a helper that has just built a page.
    TSpiaggia_Html_Helper h;
    const QString empty = h.CreaSpiaggia(&vuota, cfg.get(), nullptr, 0);
    EXPECT_TRUE(empty.endsWith(u"</style></head><body style=\"margin:0; padding: 0;\" ></body></html>"_s)) << empty;
    EXPECT_TRUE(h.CreaSpiaggia(&vuota, nullptr, nullptr, 0).isEmpty());
}

TEST(BeachStatePage, AGridKeptWithItsTopologyGivesThePageAFreshOneGives) {
    // Two beaches; the first with a code the replacements shorten and a walkway whose class
    // needs no state, so that the classes' numbers follow each build's states.
    const auto uno = [](const QString& a_codiceU1) {
        auto t = tvshow_test::Topologia({TPosto{u"{W}"_s, u"W"_s, 1, 1, 651}, TPosto{u"{U1}"_s, a_codiceU1, 1, 2, 11},
                                         TPosto{u"{U2}"_s, u"un cellContentBottom"_s, 2, 1, 11},
                                         TPosto{u"{T1}"_s, u"T1"_s, 2, 2, 201}});
        tvshow_test::AggiungiSpiaggia(
            *t, {TPosto{u"{K1}"_s, u"K1"_s, 1, 1, 401}, TPosto{u"{K2}"_s, u"K2"_s, 1, 3, 401}}, u"{S2}"_s);
        return std::shared_ptr<const TTopologia>(t);
    };
    const std::shared_ptr<const TTopologia> prima = uno(u"U1"_s);
    // Same ids, places and icons as prima, with U1's code as the one difference: a grid kept by
    // beach id alone would still show U1 here in place of B7.
    const std::shared_ptr<const TTopologia> seconda = uno(u"B7"_s);
    struct TCaso {
        const char* What;
        std::shared_ptr<const TTopologia> Topologia;
        QString Spiaggia;
        bool Codici;
        QStringList Occupati;
    };
    // The order matters, because every case runs on the helper as the previous case left it. Going
    // away from a setting, beach or topology and back again shows whether an old grid is wrongly
    // reused.
    const TCaso cases[] = {
        {"first build", prima, QString(), true, {u"{U1}"_s}},
        {"the same grid, other states", prima, QString(), true, {u"{U2}"_s, u"{T1}"_s}},
        {"codes off", prima, QString(), false, {u"{U1}"_s}},
        {"codes on again", prima, QString(), true, {}},
        {"another beach", prima, u"{S2}"_s, true, {u"{K2}"_s}},
        {"the first beach by its id", prima, u"{S1}"_s, true, {u"{U1}"_s}},
        {"another topology of the same ids", seconda, u"{S1}"_s, true, {u"{U1}"_s}},
        {"the first topology again", prima, u"{S1}"_s, true, {u"{W}"_s}},
    };
    TSpiaggia_Html_Helper tenuto;
    for (const TCaso& c : cases) {
        SCOPED_TRACE(c.What);
        auto cfg = Defaults();
        cfg->SpiaggiaId = c.Spiaggia;
        cfg->MostraCodicePostoSpiaggia = c.Codici;
        const auto stato = tvshow_test::Stato(c.Topologia, c.Occupati);
        TSpiaggia_Html_Helper fresco;
        const QString atteso =
            fresco.CreaSpiaggia(c.Topologia.get(), cfg.get(), stato.get(), tvshow_test::Giorno() + 0.5);
        ASSERT_FALSE(atteso.isEmpty());
        // Twice on the same helper: the second takes the grid the first kept.
        for (int volta = 0; volta < 2; ++volta) {
            tenuto.Prepara(c.Topologia, cfg.get());
            EXPECT_EQ(tenuto.Completa(stato.get(), tvshow_test::Giorno() + 0.5), atteso) << volta;
        }
        // A grid serves one Completa.
        EXPECT_TRUE(tenuto.Completa(stato.get(), tvshow_test::Giorno() + 0.5).isEmpty());
    }
    EXPECT_TRUE(
        TSpiaggia_Html_Helper().CreaSpiaggia(prima.get(), Defaults().get(), nullptr, 0).contains(u">U1</span>"_s));
}

TEST(CxiconsNames, LookupIgnoresCaseAndFreeNamesComeFirst) {
    bool libero = false;
    EXPECT_EQ(TBundle_cxicons_FileName::FileName_to_Enum(u"ombrelloneverde_libero.png"_s, libero), 11);
    EXPECT_TRUE(libero);
    EXPECT_EQ(TBundle_cxicons_FileName::FileName_to_Enum(u"CanoaRosa_Occupato.png"_s, libero), 103);
    EXPECT_FALSE(libero);
    // One image serves both states, and it is reported as free because the free names are searched
    // first.
    EXPECT_EQ(TBundle_cxicons_FileName::FileName_to_Enum(u"Giochi_Calcio.png"_s, libero), 602);
    EXPECT_TRUE(libero);
    EXPECT_EQ(TBundle_cxicons_FileName::FileName_to_Enum(u"../Giochi_Calcio.png"_s, libero), 0);
    EXPECT_EQ(TBundle_cxicons_FileName::Icon_to_FileName(401, true), u"LettinoBianco_Libero.png"_s);
    EXPECT_EQ(TBundle_cxicons_FileName::FileName_to_Enum(u"LettinoBianco_Occupato.png"_s, libero), 401);
    EXPECT_FALSE(libero);
    EXPECT_TRUE(TBundle_cxicons_FileName::Icon_to_FileName(999, true).isEmpty());
    EXPECT_EQ(TBundle_cxicons_FileName::Icon_to_FileName(19, false), u"OmbrellonePagliaMarrone_Occupato.png"_s);
    EXPECT_EQ(TBundle_cxicons_FileName::Icon_to_FileName(774, false), u"PiscinaGrandeAD.png"_s);
}

}  // namespace SpiaggiaHtml_Test_detail
