// A first start of a season ended before it was whole, as a kill, a crash or the system's request
// to end ends it: the start runs in a second program that is ended once its project files are
// written and before its database is made, or while its database is being made. The next start
// is a first start again and finishes it, asking nothing: the database and every project file
// are there afterwards, and the first start's mark is gone.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "../Foundation/UIKitTestWait.h"
#include "../Modelli/RootTestSupport.h"
#include "App/Main_Avvio_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "ChildTest_TestSupport.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/SegnaliDiChiusura_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Main_AvvioInterrotto_Test_detail {

constexpr const char* kFiglioDocumenti = "CALVEXA_TEST_FIRST_START_DOCUMENTS";
// "progetto": the database start is held back, the child says when the project is written;
// "database": the child says when its database is being made, and stays there.
constexpr const char* kFiglioFermata = "CALVEXA_TEST_FIRST_START_STOP";
// What the child says begins its line with this, among the test framework's own lines.
constexpr const char* kRiga = "[avvio] ";

// Run only as a child of the tests below: the start of the program on the season it is given,
// the system's requests to end closing it as the program's do before its window is there, until
// it is ended.
TEST(MainAvvioInterrottoFiglio, StartsTheSeasonAsTheProgramDoesUntilItIsEnded) {
    if (!calvexa_test::DocumentiDelGenitore(kFiglioDocumenti))
        GTEST_SKIP() << "child mode of the interrupted first start's tests";
    calvexa_test::EnsureApp();
    TCalvexaPathHelper::InizializzaUnit();
    ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
    TServicesRegistrationHelper::InizializzaUnit();
    TDialogService::Install(std::make_shared<kit_test::TDialogoScriptato>());
    const QString fermata = qEnvironmentVariable(kFiglioFermata);
    std::atomic<bool> chiusuraRichiesta{false};
    TSegnaliDiChiusura segnali([&chiusuraRichiesta](int) {
        chiusuraRichiesta = true;
        QCoreApplication::exit(1);
    });
    ASSERT_TRUE(segnali.Attivo());
    if (fermata == u"database"_s)
        TQBX_DbLocalController::DuranteLaCreazione() = [&chiusuraRichiesta]() {
            std::cout << kRiga << "database in creazione" << std::endl;
            // A kill ends the program here; a request to end lets the making go on as the close waits for it.
            while (!chiusuraRichiesta) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
    {
        TMain_Avvio avvio;
        QObject::connect(&avvio, &TMain_Avvio::CaricamentoTerminato, &avvio, [&fermata](bool, const QString&) {
            if (fermata == u"progetto"_s) std::cout << kRiga << "progetto scritto" << std::endl;
        });
        avvio.Avvia(fermata == u"progetto"_s ? 3600 * 1000 : 1, 1);
        (void)QCoreApplication::exec();
        TMain_Avvio::AttendiTaskEChiudiDatabase();
    }
    TQBX_DbLocalController::DuranteLaCreazione() = nullptr;
    TDialogService::Install(nullptr);
    std::cout << kRiga << "chiuso" << std::endl;
}

namespace {

struct TInterruzione {
    const char* Nome;
    const char* Fermata;
    int Segnale;
    // The stop came while the load was writing the project: only some of its files are there.
    bool ProgettoAMeta = false;
};

void PrintTo(const TInterruzione& a_i, std::ostream* a_os) { *a_os << a_i.Nome; }

class InterruptedFirstStart : public root_test::RootTestConDialoghi, public ::testing::WithParamInterface<TInterruzione> {
protected:
    void TearDown() override {
        calvexa_test::FermaFiglio(FFiglio.get());
        TMain_Avvio::AttendiTaskEChiudiDatabase();
        TCalvexa::Instance().ImpostaCreazioneFileMancanti(true, true);
        RootTestConDialoghi::TearDown();
    }
    // Starts the season in a second program and ends it with a_segnale once it has said a_attesa.
    void AvviaEFerma(const TInterruzione& a_i) {
        FFiglio = calvexa_test::AvviaCasoFiglio(u"MainAvvioInterrottoFiglio.StartsTheSeasonAsTheProgramDoesUntilItIsEnded"_s,
                                                {{QString::fromLatin1(kFiglioDocumenti), FDocs.Path()},
                                                 {QString::fromLatin1(kFiglioFermata), QString::fromLatin1(a_i.Fermata)}});
        ASSERT_TRUE(FFiglio->waitForStarted(calvexa_test::kHangMs));
        const QByteArray attesa = QByteArray(kRiga) + (QByteArray(a_i.Fermata) == "progetto" ? "progetto scritto\n" : "database in creazione\n");
        QByteArray letto;
        ASSERT_TRUE(calvexa_test::LeggiFinoA(*FFiglio, attesa, letto))
            << letto.toStdString() << FFiglio->readAllStandardError().toStdString();
        ASSERT_EQ(::kill(pid_t(FFiglio->processId()), a_i.Segnale), 0);
        ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
        letto += FFiglio->readAllStandardOutput();
        if (a_i.Segnale == SIGKILL) {
            EXPECT_EQ(FFiglio->exitStatus(), QProcess::CrashExit);
        } else {
            // Closed in order, as the program closes on the system's request.
            EXPECT_EQ(FFiglio->exitStatus(), QProcess::NormalExit);
            EXPECT_TRUE(letto.contains(QByteArray(kRiga) + "chiuso\n")) << letto.toStdString();
        }
    }
    static QStringList FileDelProgettoAttesi() {
        return {TCalvexaPathHelper::GetFilePathAndName_Topologia(),
                TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false),
                TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false),
                TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false),
                TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false),
                TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false),
                TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false)};
    }

    std::unique_ptr<QProcess> FFiglio;
};

}  // namespace

TEST_P(InterruptedFirstStart, TheNextStartFinishesItAsAFirstStartWithNoQuestion) {
    const TInterruzione& i = GetParam();
    AvviaEFerma(i);
    const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
    // What the stop left: an unfinished first start, without its database when stopped before it.
    ASSERT_TRUE(QFileInfo::exists(TMain_Avvio::FileDelPrimoAvvio()));
    if (QByteArray(i.Fermata) == "progetto") {
        ASSERT_FALSE(QFileInfo::exists(db));
        for (const QString& f : FileDelProgettoAttesi()) ASSERT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    }
    if (i.ProgettoAMeta)
        for (const QString& f : {TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false),
                                 TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false),
                                 TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false)})
            ASSERT_TRUE(QFile::remove(f));

    // The next start, as the program makes it.
    FDialoghi->Risposta = false;
    ASSERT_TRUE(EstraiBundle());
    {
        TMain_Avvio avvio;
        bool database = false, databaseAvviato = false;
        QObject::connect(&avvio, &TMain_Avvio::DatabaseTerminato, &avvio, [&](bool a_ok, const QString& a_errore) {
            database = true;
            databaseAvviato = a_ok;
            EXPECT_TRUE(a_ok) << a_errore.toStdString();
        });
        avvio.Avvia(1, 1);
        ASSERT_TRUE(uikit_test::AttendiFinche([&] { return avvio.AccessoEmesso() && database; }));
        TMain_Avvio::AttendiTaskEChiudiDatabase();
        EXPECT_TRUE(avvio.Verifica().PrimoAvvio);
        EXPECT_TRUE(avvio.Verifica().PrimoAvvioDaConcludere);
        EXPECT_TRUE(databaseAvviato);
        EXPECT_TRUE(avvio.DatiCalvexaCaricati()) << avvio.LoadErrorMessage().toStdString();
        EXPECT_TRUE(avvio.PrimoAvvioConcluso());
    }
    EXPECT_TRUE(FDialoghi->Domande.isEmpty()) << FDialoghi->Domande.join(u"\n"_s).toStdString();
    EXPECT_TRUE(FDialoghi->Messaggi.isEmpty()) << FDialoghi->Messaggi.join(u"\n"_s).toStdString();

    // The season is whole: its database, every project file, and no mark nor leftover of the making.
    EXPECT_EQ(TQBX_DbLocalController::ContaPrenotazioni(db), 0);
    for (const QString& f : FileDelProgettoAttesi()) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(TMain_Avvio::FileDelPrimoAvvio()));
    EXPECT_EQ(QDir(QFileInfo(db).path()).entryList({u"cx2.sdb.new-*"_s}, QDir::Files | QDir::Hidden), QStringList());

    // And the start after it is an ordinary one: nothing to make, nothing asked.
    TCalvexa::Instance().DeallocaDati();
    TMain_Avvio dopo;
    const TMain_Avvio_Verifica v = dopo.VerificaCartelle();
    EXPECT_FALSE(v.PrimoAvvio);
    EXPECT_TRUE(FDialoghi->Domande.isEmpty()) << FDialoghi->Domande.join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EachStop, InterruptedFirstStart,
    ::testing::Values(TInterruzione{"KilledBeforeTheDatabase", "progetto", SIGKILL},
                      TInterruzione{"EndedBySystemBeforeTheDatabase", "progetto", SIGTERM},
                      TInterruzione{"KilledWhileTheProjectIsWritten", "progetto", SIGKILL, true},
                      TInterruzione{"KilledWhileTheDatabaseIsMade", "database", SIGKILL},
                      TInterruzione{"EndedBySystemWhileTheDatabaseIsMade", "database", SIGTERM}),
    [](const auto& a_info) { return std::string(a_info.param.Nome); });

}  // namespace Main_AvvioInterrotto_Test_detail
