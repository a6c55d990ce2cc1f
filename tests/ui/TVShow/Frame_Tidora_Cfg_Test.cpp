#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QThread>

#include "../../core/App/TVShow/TVShowTestSupport.h"
#include "../../core/Foundation/PathsTestFolder.h"
#include "DialogoScriptato.h"
#include "TVShow/Frame_Tidora_Cfg_Unit.h"
#include "TestSupport.h"
#include "Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Tidora_Cfg_Test_detail {
using tvshow_test::TPosto;

void Pump(int a_ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < a_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

class TidoraCfgScreen : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
    }
    void TearDown() override { TDialogService::Install(nullptr); }
    TTempDocumentsFolder Docs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
};

TEST_F(TidoraCfgScreen, OneGridBeachIsSelectedAndSavedWithTheShowOn) {
    const auto t = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}});
    TFrame_Tidora_Cfg f(nullptr, t.get());
    f.resize(720, 520);
    f.Prepare();
    EXPECT_EQ(f.Tabs->currentIndex(), 0);
    EXPECT_EQ(f.cbQualeSpiaggia->currentText().isEmpty(), false);
    EXPECT_FALSE(f.cbQualeSpiaggia->isEnabled());  // the show is off
    EXPECT_TRUE(f.chkMostraPosizioneDelMare->isChecked());
    f.chkWebUpload_Enable->setChecked(true);
    Pump(120);
    EXPECT_TRUE(f.cbQualeSpiaggia->isEnabled());
    for (int i = 0; i < f.Tabs->count(); ++i) {
        f.Tabs->setCurrentIndex(i);
        EXPECT_TRUE(f.grab().save(QDir::temp().filePath(u"tidora_cfg_tab%1.png"_s.arg(i))));
    }
    bool chiusa = false;
    f.FOnCloseProc = [&] { chiusa = true; };
    f.Salva();
    Pump(150);
    EXPECT_TRUE(chiusa);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|');
    auto stored = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Calvexa_TVShow_IsEnabled);
    EXPECT_EQ(stored->SpiaggiaId, u"{S1}"_s);
    EXPECT_EQ(stored->ColoreSpiaggiaPersonalizzato, 0u);
}

TEST_F(TidoraCfgScreen, TheShowOnWithoutABeachAsksForOneAndStaysOpen) {
    auto t = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}});
    tvshow_test::AggiungiSpiaggia(*t, {TPosto{u"{B1}"_s, u"B1"_s, 1, 1, 11}}, u"{S2}"_s);
    TFrame_Tidora_Cfg f(nullptr, t.get());
    f.Prepare();
    EXPECT_EQ(f.cbQualeSpiaggia->currentIndex(), -1);
    f.chkWebUpload_Enable->setChecked(true);
    bool chiusa = false;
    f.FOnCloseProc = [&] { chiusa = true; };
    f.Salva();
    Pump(120);
    EXPECT_FALSE(chiusa);
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Selezionare la spiaggia da visualizzare."_s});
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::FileExists());
    // Turned off, it saves with no beach.
    f.chkWebUpload_Enable->setChecked(false);
    f.Salva();
    Pump(120);
    EXPECT_TRUE(chiusa);
    auto stored = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->Calvexa_TVShow_IsEnabled);
    EXPECT_TRUE(stored->SpiaggiaId.isEmpty());
}

TEST_F(TidoraCfgScreen, NoBeachShowsTheHintAndTheStoredColourComesBack) {
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    cfg.PersonalizzaColoreSpiaggia = true;
    cfg.ColoreSpiaggiaPersonalizzato = 0xFF336699;
    cfg.Spiaggia_MarginLeft = 7;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
    TTopologia vuota;
    TFrame_Tidora_Cfg f(nullptr, &vuota);
    f.resize(720, 520);
    f.Prepare();
    f.show();
    f.Tabs->setCurrentIndex(2);
    EXPECT_TRUE(f.rInfo_NoBeach->isVisible());
    EXPECT_FALSE(f.cbQualeSpiaggia->isVisible());
    EXPECT_EQ(f.Colore(), 0xFF336699u);
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(u"tidora_cfg_nobeach.png"_s)));
    bool chiusa = false;
    f.FOnCloseProc = [&] { chiusa = true; };
    f.Salva();
    Pump(120);
    ASSERT_TRUE(chiusa);
    auto stored = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ColoreSpiaggiaPersonalizzato, 0xFF336699u);
    // What the screen does not edit passes through.
    EXPECT_FLOAT_EQ(stored->Spiaggia_MarginLeft, 7);
    EXPECT_EQ(stored->Create_UID, cfg.Create_UID);
}

}  // namespace Frame_Tidora_Cfg_Test_detail
