// The grid title screen: the beaches drawn with the grid editor listed, one opened in the
// editor, a font size of 6,5 refused with its message and the editor kept, a good save written
// to "printGridCfg.json" once even when "Salva" is pressed twice, and "Annulla" closing once.

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "../../core/Modelli/ElenchiDelGiorno_Fixture.h"
#include "../../core/Modelli/SpiaggiaGriglia_TestSupport.h"
#include "DialogoScriptato.h"
#include "PrintScreens_TestSupport.h"
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Stampa_Cfg/Frame_Spiaggia_StampaGriglia_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace GridTitleScreen_Test_detail {

using print_screens_test::Grab;

// Adds the beach {G}, "Lido Griglia", to the topology that the base class builds, so the base
// SetUp must run first. Each test starts without a stored configuration file, which lets a test
// take the file's absence as proof that nothing was saved.
class GridTitleScreen : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // Italian writes the decimal separator as a comma, as in the "6,5" typed by the test.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(spiaggia_griglia_test::SpiaggiaGriglia()));
        (void)TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::DeleteFile();
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        ElenchiTest::TearDown();
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

TEST_F(GridTitleScreen, TitlesOfABeachSavedAndASizeOf65Refused) {
    TFrame_Spiaggia_StampaGriglia_Cfg f(nullptr);
    f.resize(640, 520);
    f.PreparaPerAnimazioneDiIngresso();
    f.show();
    f.AnimazioneDiAperturaTerminata();
    // Only grid-editor beaches are listed: the fixture's and the new one.
    QListWidgetItem* griglia = nullptr;
    // The beach is found by its text, because the base fixture's own beaches are listed too.
    for (int i = 0; i < f.lv->count(); ++i)
        if (f.lv->item(i)->text() == u"LG  |  Lido Griglia"_s) griglia = f.lv->item(i);
    ASSERT_TRUE(griglia);
    Grab(&f, u"grid_titles_list"_s);
    for (TSpiaggia* s : TCalvexa::Instance().GetTopologia()->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
        if (s->Id != u"{G}"_s) s->VersioneEditor = 1;
    // Calling this again fills the list anew. The item found before must not be used afterwards,
    // so it is fetched again below.
    f.AnimazioneDiAperturaTerminata();
    ASSERT_EQ(f.lv->count(), 1);
    griglia = f.lv->item(0);
    EXPECT_EQ(griglia->text(), u"LG  |  Lido Griglia"_s);

    f.lvItemClick(griglia);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.InEditor(); }, calvexa_test::kHangMs));
    TFrame_Spiaggia_StampaGriglia_DisplayText* e = f.FView_Grid;
    ASSERT_EQ(e->sgridTexts->rowCount(), 3);
    // Rows count from 0 but their labels from 1, so row 2 reads "3".
    EXPECT_EQ(e->sgridTexts->item(2, 0)->text(), u"3"_s);
    EXPECT_EQ(e->edtFontSize->text(), u"10"_s);
    // Column 0 holds the label and column 1 the title, so this gives the first grid column the
    // title "Riva".
    e->sgridTexts->item(0, 1)->setText(u"Riva"_s);
    Grab(&f, u"grid_titles_editor_columns"_s);

    e->edtFontSize->setText(u"6,5"_s);
    e->tc->setCurrentIndex(1);
    Grab(&f, u"grid_titles_editor_font"_s);
    f.sbtnToolbarSave->click();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], u"Non è possibile salvare la \"Dimensione del carattere in stampa\"."_s);
    // The refusal comes before anything is written: the good title "Riva" isn't saved on its own
    // either.
    EXPECT_FALSE(QFile::exists(TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName()));
    // Time for the editor to close, if the refused save had wrongly started to leave it.
    QTest::qWait(300);
    EXPECT_TRUE(f.InEditor());

    // The plus button turns the bad size into 10, then 11.
    e->sbtnFontSize_Inc->click();
    EXPECT_EQ(e->edtFontSize->text(), u"10"_s);
    e->sbtnFontSize_Inc->click();
    EXPECT_EQ(e->edtFontSize->text(), u"11"_s);
    f.sbtnToolbarSave->click();
    f.sbtnToolbarSave->click();  // a second press while leaving does nothing
    // Still only the message of the refused save: neither press has added one.
    EXPECT_EQ(FDialogo->Messaggi.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.InEditor(); }, calvexa_test::kHangMs));
    // The configuration is loaded from the file, so the checks prove what was written and not what
    // the screen holds.
    auto letto = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
    const TSpiaggia_StampaGriglia_Cfg* cfg = letto->Find_SpiaggiaId(u"{G}"_s);
    ASSERT_TRUE(cfg);
    // Grid columns count from 1 here, so table row 0 is column 1.
    EXPECT_EQ(cfg->FColonne.GetDisplayText(1, u"# %d"_s), u"Riva"_s);
    EXPECT_EQ(cfg->FCellContent_FontSize, Currency::FromInt64(11));

    int chiusure = 0;
    // Set only now, so the count covers the two presses of "Annulla" and nothing from the save
    // before.
    f.OnCloseProc = [&] { ++chiusure; };
    f.sbtnToolbarCancel->click();
    f.sbtnToolbarCancel->click();
    // A fixed wait, so that a second close would have time to be counted.
    QTest::qWait(400);
    EXPECT_EQ(chiusure, 1);
}

}  // namespace GridTitleScreen_Test_detail
