// A print settings file that does not read whole is told on the screen that uses it, with its
// name and the reason, kept as ".bak", and what the screen shows and saves is what the operator
// was told: the furnishings grid configuration, the beach picture settings, the grid titles and
// the receipt options.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "../../core/Modelli/ElenchiDelGiorno_Fixture.h"
#include "../../core/Modelli/SpiaggiaGriglia_TestSupport.h"
#include "DialogoScriptato.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Cfg_JSON_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "UI/Stampa_Cfg/Frame_Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintSettingsToldOnScreen_Test_detail {

constexpr int kAttesa = 60000;  // only to catch a hang

class PrintSettingsToldOnScreen : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ElenchiTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        for (TSpiaggia* s : TCalvexa::Instance().GetTopologia()->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
            s->VersioneEditor = 1;
        ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(spiaggia_griglia_test::SpiaggiaGriglia()));
        TPrinterLayer_Printer pdf;
        pdf.Name = u"PDF"_s;
        pdf.IsDefault = true;
        pdf.Resolutions = {{300, 300}};
        TPrinterLayer::Install(std::make_shared<TPrinterLayer_Pdf>(FPdf.path(), QList<TPrinterLayer_Printer>{pdf}));
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TPrinterLayer::Install(nullptr);
        ElenchiTest::TearDown();
    }
    static void Scrivi(const QString& a_path, const QByteArray& a_bytes) { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(a_path, a_bytes)); }
    // The one message shown names the file, the reason and the copy, and the copy holds the text.
    void Detto(const QString& a_path, const QByteArray& a_testo, const QString& a_motivo) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, kAttesa));
        ASSERT_EQ(FDialogo->Messaggi.size(), 1) << FDialogo->Messaggi.join(u'\n');
        const QString detto = FDialogo->Messaggi[0];
        for (const QString& parte : {u"\""_s + a_path + u"\""_s, a_motivo, u"conservato come \""_s + a_path + u".bak\""_s})
            EXPECT_TRUE(detto.contains(parte)) << detto << "\nwithout " << parte;
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(a_path + u".bak"_s), a_testo);
    }

    QTemporaryDir FPdf;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

// 100,000 x 100,000 fixed sheets: told, shown and previewed as the first file's 1 x 4; "Salva"
// writes a file that reads whole, the damaged one still beside it.
TEST_F(PrintSettingsToldOnScreen, TheGridConfigurationScreenTellsSheetsPastItsChoice) {
    const QString path = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName();
    const QByteArray testo = R"({"printer":{"deviceName":""},"useFixedPages":1,"fixedPages":{"rows":100000,"columns":100000}})";
    Scrivi(path, testo);
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    int chiusure = 0;
    f.SetOnClose([&](QWidget*, bool) { ++chiusure; });
    f.resize(1100, 720);
    f.AnimationIn_Begin();
    f.show();
    f.AnimationIn_End();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Caricata(); }, kAttesa));
    Detto(path, testo, u"il valore 100000 di \"rows\" non è ammesso (un numero intero da 0 a 3)"_s);
    EXPECT_EQ(f.FixedPagesValueText(), u"1↓  x  4→ "_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.TestoAnteprima().contains(u"\"Lido Griglia\""_s); }, kAttesa));
    EXPECT_TRUE(f.TestoAnteprima().contains(u"verranno utilizzati 4 fogli A4."_s)) << f.TestoAnteprima();
    f.sbtnSalvaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiusure == 1; }, kAttesa)) << FDialogo->Messaggi.join(u'\n');
    bool esiste = false;
    QString danno;
    const auto salvata = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(esiste, &danno);
    ASSERT_TRUE(salvata);
    EXPECT_TRUE(danno.isEmpty()) << danno;
    EXPECT_EQ(salvata->FFixedPages_Rows, 1);
    EXPECT_EQ(salvata->FFixedPages_Columns, 4);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), testo);
}

// A file cut short: told when the screen opens; the defaults shown, and the first change the
// operator makes stored beside the kept copy.
TEST_F(PrintSettingsToldOnScreen, TheBeachPictureScreenTellsAFileCutShort) {
    const QString path = TPrintBeachAsBitmap_Cfg_Repository::GetFilePathAndName();
    const QByteArray testo = R"({"printbb_cfg":{"lastPrinterName":"PDF","printers":[{"printerName":"PDF","pagesH":2,"pag)";
    Scrivi(path, testo);
    QWidget form;
    form.resize(900, 700);
    form.show();
    auto& c = TPrintBitmap_ViewSettingsController::Instance();
    c.ShowOnForm(&form, QString(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.View() && c.View()->isVisible(); }, kAttesa));
    Detto(path, testo, u"il testo non è JSON valido"_s);
    TFrame_PrintBitmap_Settings* v = c.View();
    EXPECT_EQ(v->txtSettings_TotalPages->text(), u"1 foglio"_s);
    v->sbtnPrintSettings_Pages_Four->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault()->PagesH == 2; }, kAttesa));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), testo);
    c.Hide();
    TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
}

// A cell font of 1e39 for the beach: told when its titles open, and shown as 10.
TEST_F(PrintSettingsToldOnScreen, TheTitleEditorTellsAFontPastItsBounds) {
    const QString path = TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName();
    const QByteArray testo = R"({"printGridCfg":[{"beachId":"{G}","columns":[{"idx":1,"dt":"Riva"}],"cellContent_FontSize":1e39}]})";
    Scrivi(path, testo);
    TFrame_Spiaggia_StampaGriglia_Cfg f(nullptr);
    f.resize(640, 520);
    f.PreparaPerAnimazioneDiIngresso();
    f.show();
    f.AnimazioneDiAperturaTerminata();
    QListWidgetItem* griglia = nullptr;
    for (int i = 0; i < f.lv->count(); ++i)
        if (f.lv->item(i)->text() == u"LG  |  Lido Griglia"_s) griglia = f.lv->item(i);
    ASSERT_TRUE(griglia);
    f.lvItemClick(griglia);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.InEditor(); }, kAttesa));
    Detto(path, testo, u"il valore 1e39 di \"cellContent_FontSize\" non è ammesso (0, oppure un numero da 7 a 40)"_s);
    EXPECT_EQ(f.FView_Grid->edtFontSize->text(), u"10"_s);
    EXPECT_EQ(f.FView_Grid->sgridTexts->item(0, 1)->text(), u"Riva"_s);  // the rest of the file is kept
}

// An empty receipt configuration: no writer leaves it so. Told when the options open, shown as
// "do not print" (the empty text's meaning), never replaced without a word; the format then
// chosen is stored beside the kept copy.
TEST_F(PrintSettingsToldOnScreen, TheReceiptOptionsTellAnEmptyFile) {
    const QString path = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    Scrivi(path, QByteArray());
    TFrame_Stampa_Ricevuta_Opzioni f(nullptr);
    f.resize(1000, 700);
    f.show();
    f.Prepara();
    Detto(path, QByteArray(), u"il file è vuoto"_s);
    EXPECT_TRUE(FDialogo->Messaggi[0].contains(u"La ricevuta non si stampa finché non si sceglie il formato predefinito"_s));
    EXPECT_EQ(f.RigaTesto(-1), u"Non specificato"_s);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), QByteArray());
    f.lvButtonClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.PopupVisibile(); }, kAttesa));
    f.TileClick(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    EXPECT_EQ(f.RigaTesto(-1), u"Stampa due copie A4"_s);
    EXPECT_TRUE(TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare());
    EXPECT_TRUE(QFileInfo::exists(path + u".bak"_s));
    EXPECT_EQ(FDialogo->Messaggi.size(), 1) << FDialogo->Messaggi.join(u'\n');
}

}  // namespace PrintSettingsToldOnScreen_Test_detail
