// The main window's look at earlier seasons at start (the detection in the start-up log and the
// one-time import hint), the resize message it sends once started, and its keyboard mover.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "ButtonClick_AndFmxUtils_Unit.h"
#include "DialogService_Unit.h"
#include "Main/Unit1.h"
#include "Main_Avvio_Unit.h"
#include "MessageManager_Unit.h"
#include "PrevVersionStartupHint_Unit.h"
#include "ServicesRegistrationHelper_Unit.h"
#include "Spiaggia/TControlMover_iOS_Unit.h"
#include "TFormResizedMessage_Unit.h"
#include "TPassword_Controller_Unit.h"

using kit_test::AttendiFinche;

namespace {

class MainVersionePrecedente : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("CALVEXA_NO_MAXIMIZE", "1");
        FDocs = std::make_unique<TTempDocumentsFolder>();
        ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        TServicesRegistrationHelper::InizializzaUnit();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        FDialogo->Risposta = true;
        TDialogService::Install(FDialogo);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TPrevVersionStartupHint::Reset();
    }
    void TearDown() override {
        TPrevVersionStartupHint::Reset();
        SetApplicationTerminating(false);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TDialogService::Install(nullptr);
        FDocs.reset();
        qunsetenv("CALVEXA_NO_MAXIMIZE");
    }
    std::unique_ptr<TForm1> Avvia() {
        auto f = std::make_unique<TForm1>();
        f->show();
        EXPECT_TRUE(AttendiFinche([&] { return f->Avvio()->AccessoEmesso() && f->Avvio()->DatabaseAvviato(); }, 15000));
        return f;
    }
    static void Chiudi(std::unique_ptr<TForm1>& a_f) {
        EXPECT_TRUE(a_f->close());
        a_f.reset();
    }
    int32_t Suggerimenti() const { return int32_t(FDialogo->Messaggi.count(TPrevVersionStartupHint::Testo())); }
    QString StartupLog() const {
        QString out;
        QDirIterator it(FDocs->Season() + QStringLiteral("/Log"), {QStringLiteral("startup_log*")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) out += QString::fromUtf8(f.readAll());
        }
        return out;
    }

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

}  // namespace

TEST_F(MainVersionePrecedente, AnEarlierEmbeddedSeasonIsLoggedAndHintedOnce) {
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
    EXPECT_EQ(Suggerimenti(), 1);
    Chiudi(g);
}

TEST_F(MainVersionePrecedente, NoEarlierSeasonNoHint) {
    auto f = Avvia();
    EXPECT_EQ(Suggerimenti(), 0);
    Chiudi(f);
    EXPECT_TRUE(StartupLog().contains(QStringLiteral("EmbeddedDB Most Recent Year: 0;")));
}

TEST_F(MainVersionePrecedente, ResizeIsAnnouncedOnlyAfterTheStartAndTheMoverServesTheWindow) {
    QList<TFormId> ricevuti;
    auto& mm = TMessageManager::DefaultManager();
    const int32_t id = mm.SubscribeToMessage<TFormResizedMessage>(
        [&](const void*, const TFormResizedMessage& a_m) { ricevuti << a_m.Value(); });
    {
        auto f = std::make_unique<TForm1>();
        ASSERT_NE(f->ControlMover(), nullptr);
        EXPECT_EQ(f->ControlMover()->Form(), f.get());
        f->resize(600, 500);
        EXPECT_TRUE(ricevuti.isEmpty());
        f->show();
        EXPECT_TRUE(AttendiFinche([&] { return f->Avvio()->AccessoEmesso(); }, 15000));
        ASSERT_FALSE(ricevuti.isEmpty());  // once during the start
        const auto prima = ricevuti.size();
        f->resize(700, 560);
        EXPECT_TRUE(AttendiFinche([&] { return ricevuti.size() > prima; }, 2000));
        for (TFormId v : ricevuti) EXPECT_EQ(v, TFormId::fid_Main);
        Chiudi(f);
    }
    mm.Unsubscribe<TFormResizedMessage>(id);
}
