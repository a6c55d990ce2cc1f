// The earlier installation's project brought into this season: the steps, their counting and
// report, the missing sources, and a step that fails leaving the current file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include "Foundation/Exception_Unit.h"
#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/RootTestSupport.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedProjectController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedProject_Test_detail {

class ImportPrevEmbeddedProject : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        const TImportPrevEmbeddedVersionProjectPathsAndFileNames prev(2023);
        // The earlier installation: the bundle's own project files, under Calvexa2023.
        Copy(TCalvexaPathHelper::GetFilePathAndName_Topologia(), prev.GetFilePathAndName_TopologiaJSON());
        for (const auto& [cur, old] : QList<QPair<QString, QString>>{
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false), prev.GetFilePathAndName_UtentiEPasswordJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false), prev.GetFilePathAndName_AziendeSoggettoJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false), prev.GetFilePathAndName_StagioniJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(false), prev.GetFilePathAndName_SettoriLogiciJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false), prev.GetFilePathAndName_ListinoCompletoJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false), prev.GetFilePathAndName_PacchettiJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false), prev.GetFilePathAndName_RisorseJSON()},
                 {TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false), prev.GetFilePathAndName_ConvenzioniJSON()}}) {
            if (!QFileInfo::exists(cur)) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(cur, "{\"current\":1}"));
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(old, QByteArray("{\"earlier\":\"") + QFileInfo(old).fileName().toUtf8() + "\"}"));
        }
        FEarlier = Tree(FDocs.Path() + u"/Calvexa2023"_s);
    }
    void TearDown() override {
        // The earlier installation is only ever read.
        EXPECT_EQ(Tree(FDocs.Path() + u"/Calvexa2023"_s), FEarlier);
        RootTest::TearDown();
    }
    static void Copy(const QString& a_from, const QString& a_to) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(a_to, TTempDocumentsFolder::ReadFile(a_from)));
    }
    static QMap<QString, QByteArray> Tree(const QString& a_root) {
        QMap<QString, QByteArray> out;
        QDirIterator it(a_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            out.insert(QDir(a_root).relativeFilePath(f), TTempDocumentsFolder::ReadFile(f));
        }
        return out;
    }
    QMap<QString, QByteArray> FEarlier;
};

TEST_F(ImportPrevEmbeddedProject, AllNineStepsRunAndAreCounted) {
    TImportPrevEmbeddedProjectController c(2023);
    const auto r = c.ImportPrevEmbeddedProject(nullptr);
    const QString report = r->GetProcedureDescription();
    EXPECT_TRUE(r->GetSuccess()) << report.toStdString();
    EXPECT_EQ(r->GetImportStepsErrorCount(), 0);
    EXPECT_TRUE(report.startsWith(u"Avviata la Procedura di importazione del progetto (embedded) dalla versione precedente.\n\n"
                                  u"Avviata importazione di: \"Topologia\".\n\n\n  File sorgente: \""_s))
        << report.toStdString();
    EXPECT_TRUE(report.contains(u"  Passi in totale: 9;\n  di cui, completati: 9;\n  di cui, non completati a causa di errori: 0.\n\n"
                                u"La Procedura di importazione del progetto (embedded) dalla versione precedente è terminata con successo.\n\n"_s));
    EXPECT_TRUE(report.endsWith(u"con successo.\n\n"_s));
    EXPECT_EQ(report.count(u"Il file è stato importato.\n\n"_s), 9);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false)),
              QByteArray("{\"earlier\":\"risorse.json\"}"));
    // No temporary file is left beside the destinations.
    EXPECT_TRUE(QDir(FDocs.Season() + u"/Dati"_s).entryList({u"*.import-*"_s}).isEmpty());
}

TEST_F(ImportPrevEmbeddedProject, NoStepSelectedIsNoSuccess) {
    TImportPrevEmbeddedProjectController c(2023);
    const auto params = c.CreateWritableParams();
    EXPECT_TRUE(params->IsEmpty());
    const auto r = c.ImportPrevEmbeddedProject(params.get());
    EXPECT_FALSE(r->GetSuccess());
    EXPECT_TRUE(r->GetProcedureDescription().contains(u"  Passi in totale: 0;"_s));
    EXPECT_TRUE(r->GetProcedureDescription().contains(u"ERRORE: la Procedura di importazione"_s));
    EXPECT_THROW(TImportPrevEmbeddedProjectController(0), Exception);
}

TEST_F(ImportPrevEmbeddedProject, MissingSourcesAndABrokenTopology) {
    const TImportPrevEmbeddedVersionProjectPathsAndFileNames prev(2023);
    ASSERT_TRUE(QFile::remove(prev.GetFilePathAndName_AziendeSoggettoJSON()));
    ASSERT_TRUE(QFile::remove(prev.GetFilePathAndName_UtentiEPasswordJSON()));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(prev.GetFilePathAndName_TopologiaJSON(), "not a topology"));
    FEarlier = Tree(FDocs.Path() + u"/Calvexa2023"_s);
    const QString azienda = TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false);
    const QByteArray aziendaPrima = TTempDocumentsFolder::ReadFile(azienda);
    const QByteArray topologiaPrima = TTempDocumentsFolder::ReadFile(TCalvexaPathHelper::GetFilePathAndName_Topologia());

    TImportPrevEmbeddedProjectController c(2023);
    auto params = c.CreateWritableParams();
    params->SetImportTopology(true);
    params->SetImportUsers(true);
    params->SetImportAccountAndVenueInfo(true);
    const auto r = c.ImportPrevEmbeddedProject(params.get());
    const QString report = r->GetProcedureDescription();
    EXPECT_FALSE(r->GetSuccess());
    EXPECT_EQ(r->GetImportStepsErrorCount(), 2);
    EXPECT_TRUE(report.contains(u"Impossibile caricare il modello dal file della versione precedente.\n  Percorso e nome del file: \""_s +
                                prev.GetFilePathAndName_TopologiaJSON() + u"\".\n  Messaggio di errore: "_s))
        << report.toStdString();
    EXPECT_TRUE(report.contains(u"Il file della versione precedente non esiste o non è stato trovato.\n  Percorso e nome del file: \""_s +
                                prev.GetFilePathAndName_UtentiEPasswordJSON() + u"\".\n\n"_s));
    EXPECT_TRUE(report.contains(u"Avviata importazione di: \"Azienda\".\n\n\n\n"_s));  // only its start entry
    EXPECT_TRUE(report.contains(u"  di cui, completati: 1;"_s));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(azienda), aziendaPrima);
    // The failed topology step left the current file as it was.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TCalvexaPathHelper::GetFilePathAndName_Topologia()), topologiaPrima);
}

TEST_F(ImportPrevEmbeddedProject, ADestinationThatCannotBeReplacedStaysAsItWas) {
    // The source cannot be read (a folder where the file should be).
    const TImportPrevEmbeddedVersionProjectPathsAndFileNames prev(2023);
    ASSERT_TRUE(QFile::remove(prev.GetFilePathAndName_PacchettiJSON()));
    ASSERT_TRUE(QFile::link(prev.GetFilePathAndName_PacchettiJSON() + u".gone"_s, prev.GetFilePathAndName_PacchettiJSON()));
    FEarlier = Tree(FDocs.Path() + u"/Calvexa2023"_s);
    const QString dest = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false);
    const QByteArray before = TTempDocumentsFolder::ReadFile(dest);
    TImportPrevEmbeddedProjectController c(2023);
    auto params = c.CreateWritableParams();
    params->SetImportPackets(true);
    // A dangling link counts as a missing source: the step passes and nothing changes.
    EXPECT_TRUE(c.ImportPrevEmbeddedProject(params.get())->GetSuccess());
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(dest), before);

    // A destination that cannot be replaced (a folder stands there): the step fails and the
    // folder keeps what it held.
    ASSERT_TRUE(QFile::remove(prev.GetFilePathAndName_PacchettiJSON()));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(prev.GetFilePathAndName_PacchettiJSON(), "{\"earlier\":1}"));
    FEarlier = Tree(FDocs.Path() + u"/Calvexa2023"_s);
    ASSERT_TRUE(QFile::remove(dest));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(dest + u"/inside.json"_s, "kept"));
    const auto blocked = c.ImportPrevEmbeddedProject(params.get());
    EXPECT_FALSE(blocked->GetSuccess());
    EXPECT_TRUE(blocked->GetProcedureDescription().contains(u"Impossibile eliminare il file della versione corrente.\n  Percorso e nome del file: \""_s + dest))
        << blocked->GetProcedureDescription().toStdString();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(dest + u"/inside.json"_s), QByteArray("kept"));
    EXPECT_TRUE(QDir(QFileInfo(dest).absolutePath()).entryList({u"*.import-*"_s}).isEmpty());
    ASSERT_TRUE(QDir(dest).removeRecursively());
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(dest, before));

}

}  // namespace ImportPrevEmbeddedProject_Test_detail
