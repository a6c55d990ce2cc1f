/*
 * Checks the export of price lists as an HTML fragment and as CSV, from the whole text of a
 * document down to the bytes written to disk. Two fixtures install seasons, fill a package
 * collection and expand the seasons on demand; the tests hand both to the exporter and compare the
 * result with literal text. The first fixture covers unused columns, escaping, deleted packages
 * and the beach filter, the second a package with day columns and a seasonal grid. The tests that
 * write files clear the loaded project first, because that entry point takes no package
 * collection. Seasons must be installed before they are expanded, since the expansion reads the
 * application's current list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Base/CSVExportBuilder_Unit.h"
#include "Modelli/Listini/Listino_Esporta_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"

using namespace Qt::StringLiterals;

namespace Listino_Esporta_Test_detail {

using namespace prezzi_test;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

// Morning empty everywhere, afternoon priced, the 1-day block 0 or missing: only the afternoon
// is a used column.
TListino_GrigliaPrezzi ConColonneVuote() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kMattina, K::kPomeriggio, K::kBlocco1gg}, {{1, 2}, {3, 5}},
                       {{Vuota, P("7"), P("0")}, {Vuota, P("6.5"), Vuota}});
}

// No cell holds a price above zero, so no column is used: the document then shows a table with the
// row title "Fila 1+" alone, without a heading row. The upper bound 0 makes the row open-ended.
TListino_GrigliaPrezzi TutteVuote() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kMattina, K::kPomeriggio}, {{1, 0}}, {{Vuota, P("0")}});
}

// Builds a package whose list prices two seasons, {B} with the partly filled grid and {A} with the
// empty one. The same grid is given for both grid arguments, so the output is the same whichever
// one a_quale selects.
std::unique_ptr<TPacchetto> Pacchetto(const char16_t* a_id, const char16_t* a_nome, const char16_t* a_spiaggia,
                                      Quale a_quale, bool a_eliminato = false) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(QString::fromUtf16(a_id));
    p->SetNome(QString::fromUtf16(a_nome));
    p->SetSpiaggiaId(QString::fromUtf16(a_spiaggia));
    p->SetIsDeleted(a_eliminato);
    TListino_List* l = p->PrezzoNuovo();
    l->SetQualeGrigliaUsareEnum(a_quale);
    const TListino_GrigliaPrezzi a = ConColonneVuote();
    // Both shapes of grid end up in each package, so one document shows a table with a used column
    // and a table with none.
    const TListino_GrigliaPrezzi b = TutteVuote();
    // "Luglio" has no item: skipped.
    EXPECT_TRUE(l->AddOrUpdate(QString(), u"{B}"_s, true, true, &a, true, true, &a));
    EXPECT_TRUE(l->AddOrUpdate(QString(), u"{A}"_s, true, true, &b, true, true, &b));
    return p;
}

class EsportaListino : public PrezziTest {
protected:
    void SetUp() override {
        PrezziTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The & and the angle brackets in the names force the HTML escaping to show in the
        // expected text. {L} lies between the two priced seasons, so leaving it out is seen in the
        // middle of the document and not only at its end.
        UsaStagioni(Stagioni({{u"{B}", u"Bassa & <media>", D(5, 1), D(6, 30)},
                              {u"{L}", u"Luglio", D(7, 1), D(7, 31)},
                              {u"{A}", u"Agosto", D(8, 1), D(8, 31)}}));
        // {P1} is added before {P2}, yet the document lists "Giornaliero" before "Sole": the
        // output does not follow the order of insertion. A fatal failure here keeps the test body
        // from running.
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{P1}", u"Sole & <Ombra>", u"{SP1}", Quale::llqgu_File_x_DateSpeciali)));
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{P2}", u"Giornaliero", u"{SP2}", Quale::llqgu_File_x_Giorni)));
        // Marked as deleted and on the same beach as {P1}; it must not appear in any expected
        // document.
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{P3}", u"Annullato", u"{SP1}", Quale::llqgu_File_x_DateSpeciali, true)));
    }
    // Expands the seasons installed at the moment of the call, so it has to run after UsaStagioni.
    // The callers use .get() on the temporary, which lives until the end of the full expression
    // and so outlasts the export call.
    std::unique_ptr<TStagioneEspansa_List> Espanse() {
        return std::make_unique<TStagioneEspansa_List>(TStagioniApplicazione::Get().get());
    }
    TElencoDi_Pacchetto Pacchetti;
};

TEST_F(EsportaListino, TheDocumentOfASmallProjectByteForByte) {
    TListino_Esporta e;
    // A null beach list means no filter: packages of both {SP1} and {SP2} are exported.
    const QString doc = e.Documento(&Pacchetti, Espanse().get(), nullptr);
    // Both packages, the one priced by days too, show their grid for each season they price.
    const QString stagioni =
        u"\n<h1>Bassa &amp; &lt;media&gt;</h1>\n01/05/2024 - 30/06/2024\n"
        u"<table style=\"width:100%\"><tr><th></th><th>Pomeriggio</th></tr>"
        u"<tr><td>File 1 - 2</td><td>7\u00A0€</td></tr><tr><td>File 3 - 5</td><td>6,50\u00A0€</td></tr></table>"
        u"\n<h1>Agosto</h1>\n01/08/2024 - 31/08/2024\n"
        u"<table style=\"width:100%\"><tr><td>Fila 1+</td></tr></table>"_s;
    // The same season block is expected twice because both packages hold the same grids. Whole
    // amounts lose their decimals (7 €), others keep two (6,50 €).
    const QString atteso = u"<h1>TABELLA PREZZI</h1>\n"
                           u"<h1>Giornaliero</h1>\n"_s +
                           stagioni + u"<h1>Sole &amp; &lt;Ombra&gt;</h1>\n"_s + stagioni;
    // Money texts carry the locale's own space before the symbol.
    EXPECT_EQ(QString(doc).replace(QChar(0x00A0), u' '), QString(atteso).replace(QChar(0x00A0), u' ')) << doc.toStdString();
    // The result is a fragment to be placed in a page, so it must not bring page tags of its own.
    EXPECT_FALSE(doc.contains(u"<html"_s));
    EXPECT_FALSE(doc.contains(u"<body"_s));
    EXPECT_FALSE(doc.contains(u"<head"_s));
}

// The last group of a single price-list row takes every row from there on: the export heads it as
// the price grid on screen does ("fila 10+"); a range, a named row and the rows before it keep
// their titles, in the HTML table and in the CSV lines alike.
TEST_F(EsportaListino, TheOpenLastRowIsHeadedWithAPlusAsTheGridShowsIt) {
    // File holds the first and last number of each row group, 0 as the last number leaving the
    // group open. Attesi holds one title for each group, in the same order.
    struct TCaso {
        std::vector<std::pair<int32_t, int32_t>> File;
        QString Nome;  // the last row's own name, when it has one
        QStringList Attesi;
    };
    // {2, 2} at the end becomes "Fila 2+" though its bounds are equal, while {1, 1} before it
    // stays "Fila 1". A true range at the end, {6, 9}, gets no plus, and an own name replaces the
    // whole title, so {3, 0} reads "Ultime file".
    const TCaso casi[] = {
        {{{1, 2}, {3, 9}, {10, 0}}, {}, {u"File 1 - 2"_s, u"File 3 - 9"_s, u"Fila 10+"_s}},
        {{{1, 1}, {2, 2}}, {}, {u"Fila 1"_s, u"Fila 2+"_s}},
        {{{1, 5}, {6, 9}}, {}, {u"File 1 - 5"_s, u"File 6 - 9"_s}},
        {{{1, 2}, {3, 0}}, u"Ultime file"_s, {u"File 1 - 2"_s, u"Ultime file"_s}},
    };
    for (const TCaso& c : casi) {
        // One column with the price 10 in each row: the column counts as used, so the tables come
        // out with a heading row and all their rows.
        TListino_GrigliaPrezzi g = GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1}, c.File,
                                               std::vector<std::vector<TCella>>(c.File.size(), {P("10")}));
        // Row indexes start at 0, so the last group is size - 1. An empty Nome skips the call and
        // leaves the title to be worked out from the bounds.
        if (!c.Nome.isEmpty()) g.ImpostaRiga_DisplayText(int32_t(c.File.size()) - 1, c.Nome);
        QStringList titoli;
        // The titles are first read straight from the helper, then looked for in both outputs,
        // which tells a wrong title from a wrong rendering.
        for (int32_t r = 0; r < g.Righe_Numero(); ++r) titoli << TGrigliaPrezzi_to_Table_Helper::TitoloRiga(&g, r);
        EXPECT_EQ(titoli, c.Attesi);
        TEsporta_StringBuilderHelper html;
        TGrigliaPrezzi_to_Table_Helper(&html).ToTable(&g);
        TCSVExportBuilder csv;
        TGrigliaPrezzi_to_Table_Helper::ToCSV(&g, &csv);
        for (const QString& t : c.Attesi) {
            EXPECT_TRUE(html.Text().contains(u"<td>"_s + t + u"</td>"_s)) << html.Text().toStdString();
            // The line end before the quote and the semicolon after it pin the title to the first
            // field of a line. This works for the first group too, because the column headings
            // come before it.
            EXPECT_TRUE(csv.ToString().contains(u"\r\n\""_s + t + u"\";"_s)) << csv.ToString().toStdString();
        }
    }
}

// The filter holds {SP2} alone, the beach of "Giornaliero", so both the active and the deleted
// package of {SP1} drop out.
TEST_F(EsportaListino, TheBeachFilterKeepsOnlyItsPackages) {
    TElencoDiIdStringa spiagge;
    spiagge.Add(u"{SP2}"_s);
    TListino_Esporta e;
    const QString doc = e.Documento(&Pacchetti, Espanse().get(), &spiagge);
    EXPECT_TRUE(doc.startsWith(u"<h1>TABELLA PREZZI</h1>\n<h1>Giornaliero</h1>\n\n<h1>Bassa"_s)) << doc.toStdString();
    EXPECT_FALSE(doc.contains(u"Sole"_s));
    // A null collection is no error: the title is still written, as a heading in HTML and as a
    // quoted field ended by CR LF in CSV.
    EXPECT_EQ(e.Documento(nullptr, Espanse().get(), nullptr), u"<h1>TABELLA PREZZI</h1>\n"_s);
    EXPECT_EQ(TListino_Esporta::DocumentoCSV(nullptr, Espanse().get(), nullptr), u"\"TABELLA PREZZI\"\r\n"_s);
}

// A package priced by days, as the demo packages are: rows of price-list rows by columns of
// days, and a seasonal grid with the season price and a surcharge.
class EsportaListinoPerGiorni : public PrezziTest {
protected:
    // Prepares one package with three kinds of grid: days for each season, a dates grid that must
    // stay out of the output, and the seasonal grid with its surcharge.
    void SetUp() override {
        PrezziTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        UsaStagioni(Stagioni({{u"{B}", u"Bassa", D(5, 1), D(6, 30)}, {u"{A}", u"Alta", D(7, 1), D(8, 31)}}));
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"{P}"_s);
        p->SetNome(u"Ombrellone + 2 Lettini"_s);
        p->SetSpiaggiaId(u"{SP}"_s);
        TListino_List* l = p->PrezzoNuovo();
        l->SetQualeGrigliaUsareEnum(Quale::llqgu_File_x_Giorni);
        // Each price once, a cell without price, and a dates grid that does not price this list.
        Bassa = GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 7}, {{1, 3}, {4, 0}},
                            {{P("20"), P("38"), P("120")}, {P("18.5"), Vuota, P("105")}});
        // The prices differ from those of Bassa, so a grid shown under the wrong season changes
        // the expected text.
        Alta = GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 7}, {{1, 3}, {4, 0}},
                           {{P("30"), P("58"), P("190")}, {P("27"), P("52"), P("175.25")}});
        // 999 is used nowhere else, which makes it a marker: finding it in the document would mean
        // the wrong grid was exported.
        const TListino_GrigliaPrezzi date =
            GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kMattina}, {{1, 0}}, {{P("999")}});
        EXPECT_TRUE(l->AddOrUpdate(QString(), u"{B}"_s, true, true, &Bassa, true, false, &date));
        EXPECT_TRUE(l->AddOrUpdate(QString(), u"{A}"_s, true, true, &Alta, true, false, &date));
        *l->Stagionali() = GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kStagionale, K::kMaggiorazioneSabato},
                                       {{1, 3}, {4, 0}}, {{P("1500"), P("5")}, {P("1300"), P("4")}});
        // The collection takes over the package here; p is empty afterwards.
        ASSERT_TRUE(Pacchetti.Add(std::move(p)));
    }
    std::unique_ptr<TStagioneEspansa_List> Espanse() {
        return std::make_unique<TStagioneEspansa_List>(TStagioniApplicazione::Get().get());
    }
    // Every price of the grid as the document writes it.
    static QStringList Prezzi(const TListino_GrigliaPrezzi& a_g) {
        QStringList r;
        for (int32_t i = 0; i < a_g.Righe_Numero(); ++i)
            for (int32_t j = 0; j < a_g.Colonne_Numero(); ++j) {
                bool esiste = false;
                Currency v;
                if (a_g.LeggiCella(i, j, esiste, v) && esiste) r << a_g.FmtValoreCella(i, j, false, false);
            }
        return r;
    }
    // Kept as members so that a test can compare the export with the grids it came from.
    TListino_GrigliaPrezzi Bassa;
    TListino_GrigliaPrezzi Alta;
    TElencoDi_Pacchetto Pacchetti;
};

TEST_F(EsportaListinoPerGiorni, TheHtmlHoldsEachGridWithItsRowsItsDaysAndEveryPrice) {
    TListino_Esporta e;
    // The non-breaking space before the euro sign is turned into a plain one, so that the expected
    // literals can be typed with ordinary blanks.
    const QString doc = QString(e.Documento(&Pacchetti, Espanse().get(), nullptr)).replace(QChar(0x00A0), u' ');
    // The seasonal grid comes before the seasons and has no dates line. The last day column, 7, is
    // headed "7+ gg", and the row {4, 0} becomes "Fila 4+". The cell without a price reads "vuoto"
    // here.
    const QString atteso =
        u"<h1>TABELLA PREZZI</h1>\n<h1>Ombrellone + 2 Lettini</h1>\n"
        u"\n<h1>Stagionale e Maggiorazioni</h1>\n"
        u"<table style=\"width:100%\"><tr><th></th><th>Stagionale</th><th>Magg. Sabato</th></tr>"
        u"<tr><td>File 1 - 3</td><td>1.500 €</td><td>5 €</td></tr><tr><td>Fila 4+</td><td>1.300 €</td><td>4 €</td></tr></table>"
        u"\n<h1>Bassa</h1>\n01/05/2024 - 30/06/2024\n"
        u"<table style=\"width:100%\"><tr><th></th><th>1 gg</th><th>2 gg</th><th>7+ gg</th></tr>"
        u"<tr><td>File 1 - 3</td><td>20 €</td><td>38 €</td><td>120 €</td></tr>"
        u"<tr><td>Fila 4+</td><td>18,50 €</td><td>vuoto</td><td>105 €</td></tr></table>"
        u"\n<h1>Alta</h1>\n01/07/2024 - 31/08/2024\n"
        u"<table style=\"width:100%\"><tr><th></th><th>1 gg</th><th>2 gg</th><th>7+ gg</th></tr>"
        u"<tr><td>File 1 - 3</td><td>30 €</td><td>58 €</td><td>190 €</td></tr>"
        u"<tr><td>Fila 4+</td><td>27 €</td><td>52 €</td><td>175,25 €</td></tr></table>"_s;
    EXPECT_EQ(doc, atteso) << doc.toStdString();
    // The dates grid prices no stay of this list.
    EXPECT_FALSE(doc.contains(u"999"_s));
}

TEST_F(EsportaListinoPerGiorni, TheCsvHoldsTheSameGridsAndEveryPrice) {
    const QString csv =
        QString(TListino_Esporta::DocumentoCSV(&Pacchetti, Espanse().get(), nullptr)).replace(QChar(0x00A0), u' ');
    // Unlike the HTML, a season's name and dates share one line as two fields, and the missing
    // price of the second row is an empty quoted field, which keeps 105 € under its own column. A
    // blank line comes before the package name.
    const QString atteso =
        u"\"TABELLA PREZZI\"\r\n\r\n\"Ombrellone + 2 Lettini\"\r\n"
        u"\"Stagionale e Maggiorazioni\"\r\n"
        u"\"\";\"Stagionale\";\"Magg. Sabato\"\r\n"
        u"\"File 1 - 3\";\"1.500 €\";\"5 €\"\r\n\"Fila 4+\";\"1.300 €\";\"4 €\"\r\n"
        u"\"Bassa\";\"01/05/2024 - 30/06/2024\"\r\n"
        u"\"\";\"1 gg\";\"2 gg\";\"7+ gg\"\r\n"
        u"\"File 1 - 3\";\"20 €\";\"38 €\";\"120 €\"\r\n\"Fila 4+\";\"18,50 €\";\"\";\"105 €\"\r\n"
        u"\"Alta\";\"01/07/2024 - 31/08/2024\"\r\n"
        u"\"\";\"1 gg\";\"2 gg\";\"7+ gg\"\r\n"
        u"\"File 1 - 3\";\"30 €\";\"58 €\";\"190 €\"\r\n\"Fila 4+\";\"27 €\";\"52 €\";\"175,25 €\"\r\n"_s;
    EXPECT_EQ(csv, atteso) << csv.toStdString();
    // Looks up each price taken from the grids themselves, quotes included, so that 5 € cannot be
    // found inside 105 €.
    for (const TListino_GrigliaPrezzi* g : {&Bassa, &Alta})
        for (const QString& prezzo : Prezzi(*g))
            EXPECT_TRUE(csv.contains(u"\""_s + QString(prezzo).replace(QChar(0x00A0), u' ') + u"\""_s)) << prezzo.toStdString();
}

TEST_F(EsportaListinoPerGiorni, AFileNamedCsvIsWrittenAsCsvAnyOtherAsHtml) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The extension decides and its case does not matter; only the last one counts, and a name
    // without a dot has none.
    EXPECT_TRUE(TListino_Esporta::IsPercorsoCSV(u"/x/listino.CSV"_s));
    EXPECT_FALSE(TListino_Esporta::IsPercorsoCSV(u"/x/listino.csv.html"_s));
    EXPECT_FALSE(TListino_Esporta::IsPercorsoCSV(u"/x/csv"_s));
    // The loaded project has no packages here: the title alone, in each form.
    TCalvexa::Instance().DeallocaDati();
    TListino_Esporta e;
    const QString csv = dir.filePath(u"listino.CSV"_s);
    ASSERT_TRUE(e.Emetti_TuttiIPacchetti(nullptr, csv));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE\"\0T\0A\0")) << bytes.toHex().toStdString();
    // The title line has 18 UTF-16 units: 14 letters and blank, 2 quotes, CR and LF. At two bytes
    // each plus the 2-byte mark at the start, the file is 38 bytes long.
    EXPECT_EQ(bytes.size(), 2 + 2 * QString(u"\"TABELLA PREZZI\"\r\n"_s).size());
    const QString html = dir.filePath(u"listino.htm"_s);
    ASSERT_TRUE(e.Emetti_TuttiIPacchetti(nullptr, html));
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    // The HTML file starts directly with its text, without a byte order mark.
    EXPECT_EQ(h.readAll(), QByteArray("<h1>TABELLA PREZZI</h1>\n"));
}

TEST_F(EsportaListino, WritingReplacesTheFileAndAFailureSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"Calvexa_PriceList.html"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the 24 bytes of the new document, so a write that did not truncate would leave a
    // tail of old text behind.
    old.write("old content that is longer than the new document, much longer indeed, really");
    // Closing flushes the old content to disk before the export replaces it.
    old.close();

    // The loaded project has no packages here: the title alone.
    TCalvexa::Instance().DeallocaDati();
    TListino_Esporta e;
    // Filled in advance, so the test sees that a successful export clears the text.
    QString errore = u"x"_s;
    ASSERT_TRUE(e.Emetti_TuttiIPacchetti(nullptr, path, &errore));
    EXPECT_TRUE(errore.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<h1>TABELLA PREZZI</h1>\n"));

    // A letter outside ASCII shows the encoding of the file: "è" must arrive as the two UTF-8
    // bytes C3 A8, with no mark before them.
    TEsporta_StringBuilderHelper sb;
    sb.Append(u"è"_s);
    ASSERT_TRUE(sb.SaveToFile(path));
    // f has already been read to its end, so it is closed and opened again to read the new content
    // from the start.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xC3\xA8"));

    // A folder that is a file cannot hold the document.
    EXPECT_FALSE(sb.SaveToFile(path + u"/dentro.html"_s, &errore));
    EXPECT_FALSE(errore.isEmpty());
    // An empty path is refused through the return value as well, like the impossible folder above.
    EXPECT_FALSE(sb.SaveToFile(QString(), &errore));
    EXPECT_FALSE(errore.isEmpty());
}

TEST(EsportaListinoCome, TheDestinationTexts) {
    using E = TEsportaListinoCome_Enum;
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_NonSpecificato), u"Non specificato"_s);
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_EMail), u"Invia email"_s);
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_File), u"Salva file"_s);
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_OpenURL), u"Apri nel browser"_s);
}

}  // namespace Listino_Esporta_Test_detail
