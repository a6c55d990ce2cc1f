// The grid pages as HTML and CSV: the furnishings grid page of a model, and the daily grid's
// column titles and cell font size taken from the beach's saved print settings.

#include <gtest/gtest.h>

#include <QFile>

#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaGiornalieraConNomiDeiClienti_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace GridPages_Test_detail {

using prenotazione_test::D;

// Checks the page as exact markup. The model has six positions and only two slots, so four are
// written as empty cells.
TEST(FurnishingsGridPage, EmptyPositionsAreWrittenLikeEmptyCellsAndSizesAreHeld) {
    // The title holds angle brackets and an ampersand, so the checks below can see that it is
    // escaped.
    TGrigliaArredi_Model_List m(u"Lido <Sud> & Co"_s, D(7, 10), u"{B}"_s, u"B Lido"_s, 2, 3);
    m.AddFreeSlot(0, 0, u"A1 Omb"_s);
    m.AddOccupaidSlot(1, 2, u"A6 Omb"_s, u"2 lettini"_s, u"Rossi & <Figli>"_s, u"12/07/24"_s);
    // The whole cell of a position without a slot: the same spans as a filled cell but blank, with
    // a light border added. It must match to the character, because it is counted as one string.
    const QString vuota = u"<td style=\"border: 1px solid #EEEEEE;\"><span class=\"table_content\" style=\"color:green;font-size:7px;\">"
                          "<br><span style=\"font-weight: bold; height: 36px; display: inline-block; vertical-align: top;\"></span>"
                          "<br><span style=\"white-space: nowrap;\"></span><br><span style=\"white-space: nowrap;\"></span></span></td>"_s;
    // A zero amount as font size, which the expected markup shows as 7px, the lower limit.
    TGrigliaArredi_HtmlBuilder b{Currency()};
    ASSERT_TRUE(b.Genera(&m));
    const QString h = b.Testo();
    // Six positions less the two filled ones.
    EXPECT_EQ(h.count(vuota), 4);
    EXPECT_EQ(h.count(u"<tr>"_s), 2);
    EXPECT_EQ(h.count(u"<td"_s), 6);
    EXPECT_TRUE(h.contains(u"<h4>Lido &lt;Sud&gt; &amp; Co</h4>"_s));
    EXPECT_TRUE(h.contains(u"<td><span class=\"table_content\" style=\"color:green;font-size:7px;\">A1 Omb<br>"_s));
    EXPECT_TRUE(h.contains(u"<td><span class=\"table_content\" style=\"color:red;font-size:7px;\">A6 Omb<br>"
                           "<span style=\"font-weight: bold; height: 36px; display: inline-block; vertical-align: top;\">2 lettini</span>"
                           "<br><span style=\"white-space: nowrap;\">Rossi &amp; &lt;Figli&gt;</span><br>"
                           "<span style=\"white-space: nowrap;\">12/07/24</span></span></td>"_s));
    // 45 is held to the upper limit of 40. Within the limits a whole amount is written without
    // decimals and any other with two, so 12.5 gives 12.50px.
    EXPECT_EQ(TGrigliaArredi_HtmlBuilder(Currency::FromInt64(45)).FontSize_Px(), u"40px"_s);
    EXPECT_EQ(TGrigliaArredi_HtmlBuilder(Currency::FromDouble(12.5)).FontSize_Px(), u"12.50px"_s);
    EXPECT_EQ(TGrigliaArredi_HtmlBuilder(Currency::FromInt64(10)).FontSize_Px(), u"10px"_s);
    EXPECT_FALSE(TGrigliaArredi_HtmlBuilder(Currency()).Genera(nullptr));

    // Empty models write nothing.
    QString errore;
    // The day is 0. The slot added next does not help: without a day there is no page.
    TGrigliaArredi_Model_List senzaGiorno(u"x"_s, 0, u"{B}"_s, QString(), 2, 3);
    senzaGiorno.AddFreeSlot(0, 0, u"A1"_s);
    EXPECT_TRUE(TGrigliaArredi_HtmlFactory::SaveHtml(&senzaGiorno, Currency(), errore).isEmpty());
    // This one has a day but no slot, the other way for a model to count as empty.
    TGrigliaArredi_Model_List senzaCelle(u"x"_s, D(7, 10), u"{B}"_s, QString(), 2, 3);
    EXPECT_TRUE(TGrigliaArredi_HtmlFactory::SaveHtml(&senzaCelle, Currency(), errore).isEmpty());
    // The page file: UTF-8 without a byte-order mark.
    const QString path = TGrigliaArredi_HtmlFactory::SaveHtml(&m, Currency(), errore);
    // An empty path is how SaveHtml tells that nothing was written, so the file can be opened only
    // after this check.
    ASSERT_FALSE(path.isEmpty()) << errore.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A byte-order mark would come before the tag and make this fail.
    EXPECT_TRUE(bytes.startsWith("<html><head>"));
    // The file must hold the same text the builder gave above for the same model and size.
    EXPECT_EQ(QString::fromUtf8(bytes), h);
}

// A grid beach of one row and three umbrellas, and one who holds the second.
class DailyGridTitles : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    // Builds the beach from the inside out: cells into the sector, the sector into the beach, the
    // beach into the topology. Each is moved into its owner, so it must be complete by then.
    void SetUp() override {
        // Runs first, so the topology handed over below is the last one set.
        ElenchiTest::SetUp();
        auto spiaggia = std::make_unique<TSpiaggia>();
        // This id ties the parts together: the booking's positions, the saved settings and Beach()
        // all use it.
        spiaggia->Id = u"{T}"_s;
        spiaggia->Nome = u"Lido Titoli"_s;
        spiaggia->VersioneEditor = 2;
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = u"{ST}"_s;
        settore->SettoreCodice = u"T"_s;
        settore->TipoCella = 3;
        for (int i = 0; i < 3; ++i) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = u"{T%1}"_s.arg(i + 1);
            c->Codice = u"T%1"_s.arg(i + 1);
            c->Numero = c->NumeroNelSettore = i + 1;
            // All three cells share this row and take columns 1 to 3, which gives the grid its
            // single line.
            c->RigaFisica = 1;
            c->Colonna = i + 1;
            c->FilaPerListino = 1;
            c->PostoNellaFila = i + 1;
            c->Visibile = true;
            c->TipoCella = 11;
            // The cells start at 0, 3 and 6 and are 2 wide, so they do not overlap.
            c->Layout_PosX = float(3 * i);
            c->Layout_PosY = 3;
            c->Layout_Larghezza = c->Layout_Altezza = 2;
            settore->Add(std::move(c));
        }
        spiaggia->Settori()->Add(std::move(settore));
        auto topologia = ElenchiDelGiorno_Fixture::Topologia40();
        ASSERT_TRUE(topologia->Spiagge()->Add(std::move(spiaggia)));
        // The controller takes the topology over. From here the beach is reached only through the
        // application's instance, as Beach() does.
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        // One day on the second umbrella. The quotation marks in the name let the tests see how
        // HTML and CSV each escape them.
        auto b = ElenchiDelGiorno_Fixture::Booking(u"T-1"_s, u"Verdi \"Gigi\""_s, D(7, 10), D(7, 10), {u"{T2}"_s});
        // Booking is given only the cell ids, so its positions still have to be pointed at this
        // beach.
        for (const auto& p : b->PosizioniSullaSpiaggia()->List()) p->SpiaggiaId = u"{T}"_s;
        FList.Add(std::move(b));
    }
    // The pointer belongs to the topology and must not be deleted.
    const TSpiaggia* Beach() const { return TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{T}"_s); }
    // The file as it may be found: the title screen writes no size outside 7 to 40.
    static void SaveTitles(const char* a_size) {
        // Writes the JSON by hand, with a_size unquoted so that it reads as a number. Column 1 has
        // a title, column 2 an empty one and column 3 none at all, which covers the three ways a
        // title is looked up.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(
            TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName(),
            QByteArray(R"({"printGridCfg":[{"beachId":"{T}","columns":[{"idx":1,"dt":"Fronte <mare>"},{"idx":2,"dt":""}],)"
                       R"("cellContent_FontSize":)") +
                a_size + "}]}"));
    }
};

TEST_F(DailyGridTitles, ColumnTitlesAndFontSizeFromTheBeachsSettings) {
    ASSERT_TRUE(Beach());
    struct TCase {
        const char* Name;
        // When false, no file exists for the case and Size is not used.
        bool Saved;
        const char* Size;
        QString Px;
    } cases[] = {
        {"no settings", false, "", u"10px"_s},
        // A size the screen does not offer reads as the 10 that screen shows for it.
        {"5 read as 10", true, "5", u"10px"_s},
        {"50 read as 10", true, "50", u"10px"_s},
        {"7", true, "7", u"7px"_s},
        {"12.5", true, "12.5", u"12.50px"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the file of the case before, whose titles and size would otherwise still be
        // read.
        QFile::remove(TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName());
        if (c.Saved) SaveTitles(c.Size);
        THtml_GrigliaGiornalieraConNomiDeiClienti html;
        ASSERT_TRUE(html.Genera(D(7, 10), &FList, Beach()));
        // The booked cell carries the font size of the case, and the quotation marks of the name
        // become entities.
        EXPECT_TRUE(html.SB().contains(u"<td><span style=\"color:red; font-size:"_s + c.Px + u";\">Verdi &quot;Gigi&quot;</span></td>"_s))
            << html.SB().toStdString();
        // An empty title and a missing one both fall back to the column's number, so columns 2 and
        // 3 read #2 and #3 even with settings saved.
        const QString titoli = c.Saved ? u"<th><span>Fronte &lt;mare&gt;</span></th><th><span>#2</span></th><th><span>#3</span></th>"_s
                                       : u"<th><span>#1</span></th><th><span>#2</span></th><th><span>#3</span></th>"_s;
        EXPECT_TRUE(html.SB().contains(titoli));
        TCsv_GrigliaGiornalieraConNomiDeiClienti csv;
        ASSERT_TRUE(csv.Genera(D(7, 10), &FList, Beach()));
        // In CSV every field is quoted and inner quotation marks are doubled, while angle brackets
        // stay as they are. The first field is blank above the row titles, and the row shows 1
        // because no title was saved for it.
        EXPECT_EQ(csv.SB(), (c.Saved ? uR"("","Fronte <mare>","#2","#3")"_s : uR"("","#1","#2","#3")"_s) +
                                u"\n"_s uR"("1","Libero","Verdi ""Gigi""","Libero")"_s u"\n"_s);
    }
}

}  // namespace GridPages_Test_detail
