// What the furnishings grid print configuration screen checks and previews: the cell size on
// an upright or turned A4 sheet, and the preview's sheet count for the trial beach (none
// compatible, one sheet, fixed 2 x 3 sheets, a cell wider than the sheet).

#include <gtest/gtest.h>

#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../Foundation/PathsTestFolder.h"
#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "../Modelli/SpiaggiaGriglia_TestSupport.h"
#include "App/GrigliaArredi_Factory_Unit.h"
#include "App/GrigliaArredi_Stampa_DemoHelper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Cfg_CellSize_ViewModelHelper_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace GridPrintPreview_Test_detail {

TEST(GridCellSizeChecks, LimitsByOrientationAndTheFirstUnreadableEdit) {
    // The edits and the messages use the decimal comma, so the result depends on this locale.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    struct TCase {
        const char* Name;
        bool Landscape;
        TGrigliaArredi_Stampa_CellSize_Testi Texts;
        // Empty means that the texts are accepted.
        const char16_t* Error;
    } cases[] = {
        {"width 35 upright", false, {u"35"_s, u"2"_s, u""_s, u""_s}, u"Il valore \"Larghezza\" eccede i limiti.\nMinimo: 0,00, massimo: 21,00."},
        {"width 35 turned", true, {u"35"_s, u"2"_s, u""_s, u""_s}, u"Il valore \"Larghezza\" eccede i limiti.\nMinimo: 0,00, massimo: 29,70."},
        {"height 25 upright", false, {u"2"_s, u"25"_s, u""_s, u""_s}, u""},
        {"height 25 turned", true, {u"2"_s, u"25"_s, u""_s, u""_s}, u"Il valore \"Altezza\" eccede i limiti.\nMinimo: 0,00, massimo: 21,00."},
        {"letters: the first such edit", false, {u"50"_s, u"2"_s, u"x"_s, u"y"_s}, u"Controllare il campo \"Spazio orizzontale\"."},
        {"empty edits count 0", true, {u""_s, u""_s, u""_s, u""_s}, u""},
        {"negative vertical gap", false, {u"2"_s, u"2"_s, u"0,1"_s, u"-0,1"_s},
         u"Il valore \"Spazio verticale\" eccede i limiti.\nMinimo: 0,00, massimo: 29,70."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Made anew for each case, so no value or message carries over from the one before.
        TGrigliaArredi_Stampa_Cfg cfg;
        QString errore;
        const bool ok = TGrigliaArredi_Stampa_CellSize_ViewModelHelper::Controlla(c.Texts, c.Landscape, &cfg, errore);
        // The result and the message must agree: accepted with no message, or refused with one.
        EXPECT_EQ(ok, QString::fromUtf16(c.Error).isEmpty());
        EXPECT_EQ(errore, QString::fromUtf16(c.Error));
    }
    TGrigliaArredi_Stampa_Cfg cfg;
    QString errore;
    ASSERT_TRUE(TGrigliaArredi_Stampa_CellSize_ViewModelHelper::Controlla({u"2,5"_s, u"3"_s, u"0,1"_s, u"0,2"_s}, false, &cfg, errore));
    // The values are floats, and 0.1 has no exact binary form, so the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(cfg.FCellWidth_Cm, 2.5f);
    EXPECT_FLOAT_EQ(cfg.FCellHeight_Cm, 3);
    EXPECT_FLOAT_EQ(cfg.FCell_HDistance_Cm, 0.1f);
    EXPECT_FLOAT_EQ(cfg.FCell_VDistance_Cm, 0.2f);
}

class GridPrintPreview : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        // The base prepares the data first; the locale is set after it, as the expected texts have
        // a decimal comma.
        ElenchiTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
};

TEST_F(GridPrintPreview, NoGridEditorBeachMeansNoTrial) {
    // Changes the beaches of the shared topology themselves, leaving none that the trial can pick.
    for (TSpiaggia* s : TCalvexa::Instance().GetTopologia()->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
        s->VersioneEditor = 1;
    EXPECT_EQ(TGrigliaArredi_Stampa_DemoHelper::GetSpiaggiaPerStampaDemo(), nullptr);
    TDict_BeachId_GrigliaArredi_Model cache;
    const TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
    QString testo;
    // The null beach found above can be passed straight on: it gives no preview and a text to show
    // in its place.
    EXPECT_FALSE(TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(nullptr, &cfg, cache, testo));
    EXPECT_EQ(testo, u"Non è stata identificata una spiaggia compatibile."_s);
}

TEST_F(GridPrintPreview, SheetCountTexts) {
    ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(spiaggia_griglia_test::SpiaggiaGriglia()));
    // The trial beach is the first grid-editor beach; the preview counts for the one chosen.
    ASSERT_TRUE(TGrigliaArredi_Stampa_DemoHelper::GetSpiaggiaPerStampaDemo());
    // Looked up by id, since the helper's own choice could be another beach.
    const TSpiaggia* s = TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{G}"_s);
    ASSERT_TRUE(s);
    // Shared by the calls below. The first one adds the entry for this beach itself.
    TDict_BeachId_GrigliaArredi_Model cache;
    QString testo;

    TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
    auto clip = TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(s, &cfg, cache, testo);
    ASSERT_TRUE(clip);
    EXPECT_EQ(testo, u"Per stampare la \"Griglia arredi\" della spiaggia \"Lido Griglia\" verrà utilizzato 1 foglio A4."_s);
    EXPECT_EQ(cache.size(), 1u);

    // With fixed sheets the count is given, 2 x 3 = 6, and the cell size is worked out from the
    // space on them, which is why the text now has a second line with the size.
    cfg.FUseFixedPages = true;
    cfg.FFixedPages_Rows = 2;
    cfg.FFixedPages_Columns = 3;
    clip = TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(s, &cfg, cache, testo);
    ASSERT_TRUE(clip);
    // 24,7 cm over one column per sheet and 17 cm over one row per sheet.
    EXPECT_EQ(testo, u"Per stampare la \"Griglia arredi\" della spiaggia \"Lido Griglia\" verranno utilizzati 6 fogli A4.\n"
                     u"Dimensione posto: 24,70 cm x 17,00 cm."_s);

    // Back to a count worked out from the cell size, so the configured width matters again: at 29
    // cm not even one column fits a sheet.
    cfg.FUseFixedPages = false;
    cfg.FCellWidth_Cm = 29;  // wider than the 24,7 cm the margins leave
    EXPECT_FALSE(TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(s, &cfg, cache, testo));
    EXPECT_EQ(testo, u"Errore: Impossibile generare l'elenco delle pagine da stampare per la spiaggia \"Lido Griglia\"."_s);

    // The beach is valid here, so the text must be about the missing configuration and replace the
    // error left by the previous call.
    EXPECT_FALSE(TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(s, nullptr, cache, testo));
    EXPECT_EQ(testo, u"La configurazione di stampa è assente."_s);
    EXPECT_EQ(TGrigliaArredi_Stampa_DemoHelper::Spiaggia_to_DisplayText(nullptr), QString());
}

// The grid printed from the bookings follows the saved configuration, not the built-in one
// (one row of four sheets): three fixed sheets give three pages.
TEST_F(GridPrintPreview, TheBookingsGridPrintsWithTheSavedConfiguration) {
    // The printed text can only be read back with this external tool.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    TTempDocumentsFolder docs;
    ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(spiaggia_griglia_test::SpiaggiaGriglia()));
    TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    // The print call below is given no configuration, so the 3 can reach it only through the saved
    // file.
    cfg.FFixedPages_Columns = 3;
    ASSERT_TRUE(TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(cfg));
    // The language is shared by the whole process: it is kept here and put back after the print,
    // while the page texts checked below are Italian.
    const int lingua = TTraduci::LinguaId();
    (void)TTraduci::CambiaLingua(kLinguaId_Italiano);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"g.pdf"_s);
    // An empty list is enough, as the number of sheets is what is checked.
    const TElencoDi_Prenotazione nessuna;
    QString errore;
    {
        // The writer lives only in this block, so it is done with the file before pdftotext opens
        // it.
        QPdfWriter w(pdf);
        // Not an ASSERT, which would leave the test here and skip putting the language back.
        EXPECT_TRUE(TGrigliaArredi_PrintHelper::Print_fromBookingList(u"{G}"_s, &nessuna, &w, errore, TClock::Today()))
            << errore.toStdString();
    }
    (void)TTraduci::CambiaLingua(lingua);
    QProcess p;
    // "-layout" keeps the words of a line together as on the page, and "-" sends the text to
    // standard output.
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so three of them mean three pages.
    EXPECT_EQ(testo.count(u'\f'), 3) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Pagina x: 3 di 3, y: 1 di 1"_s)) << testo.toStdString();
    // "di 4" would appear if the built-in four sheets had been used.
    EXPECT_FALSE(testo.contains(u"di 4"_s)) << testo.toStdString();
}

}  // namespace GridPrintPreview_Test_detail
