// The main window's look at earlier seasons at start (the detection in the start-up log and the
// one-time import hint), the resize message it sends once started, and its keyboard mover.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "MainWindowTestSupport.h"
#include "CacheDeiDatiSulServer/PrevVersionStartupHint_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "UI/Kit/TControlMover_iOS_Unit.h"
#include "Modelli/Base/TFormResizedMessage_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"


namespace Main_VersionePrecedente_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Starts the main window over a documents folder prepared with or without an earlier season, then
// checks the hints shown, the files copied and the start-up log. The hint keeps state that
// outlives a window, so the fixture resets it before and after each test. The log is read after
// Chiudi. The last test leaves the seasons aside and follows the resize messages from before the
// window is shown until after its start.
class MainVersionePrecedente : public main_test::TMainWindowFixture {
protected:
    void SetUp() override {
        main_test::TMainWindowFixture::SetUp();
        // Questions asked during the start are answered yes.
        FDialogo->Risposta = true;
        TPrevVersionStartupHint::Reset();
    }
    void TearDown() override {
        TPrevVersionStartupHint::Reset();
        main_test::TMainWindowFixture::TearDown();
    }
    // Counts only messages equal to the whole hint text, so other messages of the start do not
    // disturb the number.
    int32_t Suggerimenti() const { return int32_t(FDialogo->Messaggi.count(TPrevVersionStartupHint::Testo())); }
    QString StartupLog() const { return main_test::LeggiStartupLog(FDocs->Season() + QStringLiteral("/Log")); }
};

}  // namespace

TEST_F(MainVersionePrecedente, AnEarlierEmbeddedSeasonIsLoggedAndHintedOnce) {
    // The file holds just these few characters and is no usable database, yet it is enough for the
    // year 2023 to be detected.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FDocs->Path() + QStringLiteral("/Calvexa2023/Db/cx2.sdb"), "SQLite format 3"));
    auto f = Avvia();
    EXPECT_EQ(Suggerimenti(), 1) << FDialogo->Messaggi.join(u'|').toStdString();
    Chiudi(f);
    const QString log = StartupLog();
    EXPECT_TRUE(log.contains(QStringLiteral("[Detect Previous Versions]"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("EmbeddedDB Most Recent Year: 2023;"))) << log.toStdString();

    // The next run of the program detects again but does not tell again.
    TPrevVersionStartupHint::Reset();
    auto g = Avvia();
    // The messages of the first run are still in the list, so 1 means that nothing was added; a
    // repeated hint would make it 2. What holds the hint back survives the Reset above.
    EXPECT_EQ(Suggerimenti(), 1);
    Chiudi(g);
}

TEST_F(MainVersionePrecedente, AnEarlierSeasonIsCopiedBeforeTheDatabaseStartsAndTheAccessFollows) {
    const QString prev = FDocs->Path() + QStringLiteral("/Calvexa2023");
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_Embedded;
    QString err;
    TDbLocationCfg_Repository_File repo(prev + QStringLiteral("/Cfg/dbLoc.json"));
    ASSERT_TRUE(repo.Save(&cfg, err, true)) << err.toStdString();
    // A plain file that stands for the season's data: finding it in the new season's folder proves
    // that the folder was copied.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(prev + QStringLiteral("/Dati/marker.txt"), "2023"));
    // SQLite does not create missing folders for a database file, so the folder is made first.
    ASSERT_TRUE(QDir().mkpath(prev + QStringLiteral("/Db")));
    // A real database this time, since the start has to copy it and then run with it.
    TQBX_DbLocalController::CreaDatabaseDaSchema(prev + QStringLiteral("/Db/cx2.sdb"));
    auto f = Avvia();
    EXPECT_TRUE(QFileInfo::exists(FDocs->Season() + QStringLiteral("/Dati/marker.txt")));
    EXPECT_TRUE(QFileInfo::exists(FDocs->Season() + QStringLiteral("/Cfg/dbLoc.json")));
    EXPECT_TRUE(f->Avvio()->DatabaseAvviato());
    EXPECT_EQ(Suggerimenti(), 0);  // recorded as done by the copy
    Chiudi(f);
    const QString log = StartupLog();
    // The folder and the customer archive are logged as two separate copies, and both must have
    // succeeded.
    EXPECT_TRUE(log.contains(QStringLiteral("Copia cartella precedente riuscita."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Copia archivio clienti precedente riuscito."))) << log.toStdString();
}

TEST_F(MainVersionePrecedente, NoEarlierSeasonNoHint) {
    auto f = Avvia();
    EXPECT_EQ(Suggerimenti(), 0);
    Chiudi(f);
    // Year 0 in the log stands for no earlier season found.
    EXPECT_TRUE(StartupLog().contains(QStringLiteral("EmbeddedDB Most Recent Year: 0;")));
}

TEST_F(MainVersionePrecedente, ResizeIsAnnouncedOnlyAfterTheStartAndTheMoverServesTheWindow) {
    QList<TFormId> ricevuti;
    auto& mm = TMessageManager::DefaultManager();
    // The handler writes to the local list by reference, so it must be unsubscribed before this
    // test returns.
    const int32_t id = mm.SubscribeToMessage<TFormResizedMessage>(
        [&](const void*, const TFormResizedMessage& a_m) { ricevuti << a_m.Value(); });
    {
        // Built by hand instead of with Avvia, so that the window can be resized before it is
        // shown.
        auto f = std::make_unique<TForm1>();
        ASSERT_NE(f->ControlMover(), nullptr);
        EXPECT_EQ(f->ControlMover()->Form(), f.get());
        f->resize(600, 500);
        EXPECT_TRUE(ricevuti.isEmpty());
        f->show();
        EXPECT_TRUE(AttendiFinche([&] { return f->Avvio()->AccessoEmesso(); }));
        ASSERT_FALSE(ricevuti.isEmpty());  // once during the start
        // The start has already left messages in the list, so only growth beyond this size shows
        // that the second resize was announced: with 1 before, the wait needs 2.
        const auto prima = ricevuti.size();
        f->resize(700, 560);
        EXPECT_TRUE(AttendiFinche([&] { return ricevuti.size() > prima; }));
        for (TFormId v : ricevuti) EXPECT_EQ(v, TFormId::fid_Main);
        Chiudi(f);
    }
    // Comes after the block, when the window is already gone, so messages sent while it closes
    // still find the list alive.
    mm.Unsubscribe<TFormResizedMessage>(id);
}

}  // namespace Main_VersionePrecedente_Test_detail
