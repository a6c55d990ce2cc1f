// One restore or import of the project's files at a time: while a restore is half way through its
// switch, a second restore, an import from the server (or of its project held in memory) and an
// import of an earlier season are each refused with a message naming the restore that runs and where, and write nothing, whether
// they come from this program or from another one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <functional>
#include <iostream>
#include <string>

#include "../Modelli/RootTestSupport.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedProjectController_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "CacheDeiDatiSulServer/ProjectLocalCacheWriteController_Model_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "ChildTest_TestSupport.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"
#include "Model/TProgettoModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ProjectLocalCache_Turno_Test_detail {

using Esito = TProgetto_Ripristino_Esito;
using TStato = QMap<QString, QByteArray>;

constexpr const char* kFiglioDocumenti = "CALVEXA_TEST_SWITCH_TURN_DOCUMENTS";
constexpr const char* kFiglioCopia = "CALVEXA_TEST_SWITCH_TURN_BACKUP";
// What the child says begins its line with this, among the test framework's own lines.
constexpr const char* kRiga = "[turno] ";
// The step of the switch a restore is held at: its first file switched, the others not yet.
constexpr int kAMeta = 3;

// Run only as a child of the test below: a restore of the backup it is given, held half way
// through its switch until its input says go.
TEST(ProjectLocalCacheTurnoFiglio, RestoresAndWaitsHalfWayThroughTheSwitch) {
    if (!calvexa_test::DocumentiDelGenitore(kFiglioDocumenti)) GTEST_SKIP() << "child mode of the switch turn's tests";
    calvexa_test::EnsureApp();
    TCalvexaPathHelper::InizializzaUnit();
    TCalvexa::InstallaServizi();
    int passi = 0;
    TProgetto_CacheLocale_Scrivi::AfterSwapStep() = [&passi]() {
        if (++passi != kAMeta) return;
        std::cout << kRiga << "a meta" << std::endl;
        std::string via;
        std::getline(std::cin, via);
    };
    QString errore;
    const Esito esito = TProgetto_Backup_Operazioni::Ripristina(qEnvironmentVariable(kFiglioCopia), nullptr, errore);
    TProgetto_CacheLocale_Scrivi::AfterSwapStep() = nullptr;
    std::cout << kRiga << (esito == Esito::rip_Eseguito ? std::string("eseguito") : "fallito: " + errore.toStdString()) << std::endl;
}

namespace {

class SwitchTurn : public root_test::RootTestConDialoghi {
protected:
    void SetUp() override {
        RootTestConDialoghi::SetUp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        TServerCache_Info info;
        info.FRecordId = 5;
        ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));
        QString error;
        ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(FBackup, error)) << error.toStdString();
        TSQLRecordDefinizioneProgetto record;
        TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(record);
        FProgetto = TProgettoSulServer_ORM_Model_Converter::ORMRecord_to_Model(&record, true);
        ASSERT_TRUE(FProgetto);
        FCopia = FileDelProgettoSenzaCache();
        // The season as the restore finds it: every part's file other bytes.
        for (TProgettoDati_IdentificatoreEnum s : TProgetto_Dati::PartsInDeclarationOrder()) {
            const QString f = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(s);
            if (!f.isEmpty() && QFileInfo::exists(f)) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(f, Leggi(f) + "\n"));
        }
        ASSERT_NE(FileDelProgettoSenzaCache(), FCopia);
    }
    void TearDown() override {
        TProgetto_CacheLocale_Scrivi::AfterSwapStep() = nullptr;
        calvexa_test::FermaFiglio(FFiglio.get());
        RootTestConDialoghi::TearDown();
    }

    struct TTentativo {
        const char* Nome;
        // Tries it; answers what the operator is told.
        std::function<QString()> Prova;
    };
    // A second restore, an import from the server or of its project in memory, an import of an
    // earlier season.
    std::vector<TTentativo> Tentativi() const {
        return {
            {"a second restore",
             [this] {
                 QString errore;
                 EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(FBackup, nullptr, errore), Esito::rip_Fallito);
                 return errore;
             }},
            {"an import from the server",
             [] {
                 QString detto;
                 EXPECT_FALSE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(
                     nullptr, 5, [&detto](const TImportaProgetto_ProgressParams& a_p) { detto += a_p.ErrorText; }));
                 // Refused before the project in memory is let go.
                 EXPECT_NE(TCalvexa::Instance().Topologia(), nullptr);
                 return detto;
             }},
            {"a write of the server's project held in memory",
             [this] {
                 TProjectLocalCacheWriteController_Model scrivi(nullptr);
                 EXPECT_FALSE(scrivi.Execute(FProgetto.get()));
                 EXPECT_EQ(scrivi.ErrorsCount(), 1);
                 return scrivi.ExceptionMessage();
             }},
            {"an import of an earlier season",
             [] {
                 TImportPrevEmbeddedProjectController importa(2023);
                 const auto esito = importa.ImportPrevEmbeddedProject(nullptr);
                 EXPECT_FALSE(esito->GetSuccess());
                 return esito->GetProcedureDescription();
             }},
        };
    }
    // Each attempt is refused naming the restore that runs, and changes no file.
    void ControllaRifiutati(const QString& a_dove) {
        for (const TTentativo& t : Tentativi()) {
            SCOPED_TRACE(t.Nome);
            const TStato prima = FileDelProgettoSenzaCache();
            const QString detto = t.Prova();
            EXPECT_TRUE(detto.contains(u"Il progetto non è stato modificato: il ripristino del progetto dalla copia di "_s
                                       u"sicurezza \""_s +
                                       FBackup + u"\" è già in corso "_s + a_dove))
                << detto.toStdString();
            EXPECT_EQ(FileDelProgettoSenzaCache(), prima);
        }
    }

    QString FBackup;
    TStato FCopia;  // the season as the backup holds it
    std::unique_ptr<TProgettoModel> FProgetto;  // the project as the server link holds it
    std::unique_ptr<QProcess> FFiglio;
};

}  // namespace

TEST_F(SwitchTurn, InThisProgramASecondRestoreOrImportIsRefusedWhileARestoreRuns) {
    int passi = 0;
    bool provati = false;
    TProgetto_CacheLocale_Scrivi::AfterSwapStep() = [&]() {
        if (++passi != kAMeta) return;
        provati = true;
        ControllaRifiutati(u"in questo programma."_s);
    };
    QString errore;
    EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(FBackup, nullptr, errore), Esito::rip_Eseguito) << errore.toStdString();
    TProgetto_CacheLocale_Scrivi::AfterSwapStep() = nullptr;
    EXPECT_TRUE(provati);
    EXPECT_EQ(FileDelProgettoSenzaCache(), FCopia);  // the restore that ran is whole
    // Once it is over, the next one runs.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TCalvexaPathHelper::GetFilePathAndName_Topologia(), "{}"));
    EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(FBackup, nullptr, errore), Esito::rip_Eseguito) << errore.toStdString();
    EXPECT_EQ(FileDelProgettoSenzaCache(), FCopia);
}

TEST_F(SwitchTurn, WhileAnotherProgramRestoresARestoreOrImportHereIsRefusedNamingIt) {
    FFiglio = calvexa_test::AvviaCasoFiglio(u"ProjectLocalCacheTurnoFiglio.RestoresAndWaitsHalfWayThroughTheSwitch"_s,
                                            {{QString::fromLatin1(kFiglioDocumenti), FDocs.Path()},
                                             {QString::fromLatin1(kFiglioCopia), FBackup}});
    ASSERT_TRUE(FFiglio->waitForStarted(calvexa_test::kHangMs));
    const QByteArray aMeta = QByteArray(kRiga) + "a meta\n";
    QByteArray letto;
    ASSERT_TRUE(calvexa_test::LeggiFinoA(*FFiglio, aMeta, letto))
        << letto.toStdString() << FFiglio->readAllStandardError().toStdString();

    ControllaRifiutati(u"in un altro Calvexa (processo "_s + QString::number(FFiglio->processId()));

    // The other program's restore goes on, whole; then one here runs.
    FFiglio->write("via\n");
    ASSERT_TRUE(FFiglio->waitForBytesWritten(calvexa_test::kHangMs));
    ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
    letto += FFiglio->readAllStandardOutput();
    EXPECT_TRUE(letto.contains(QByteArray(kRiga) + "eseguito\n")) << letto.toStdString();
    EXPECT_EQ(FileDelProgettoSenzaCache(), FCopia);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TCalvexaPathHelper::GetFilePathAndName_Topologia(), "{}"));
    QString errore;
    EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(FBackup, nullptr, errore), Esito::rip_Eseguito) << errore.toStdString();
    EXPECT_EQ(FileDelProgettoSenzaCache(), FCopia);
}

}  // namespace ProjectLocalCache_Turno_Test_detail
