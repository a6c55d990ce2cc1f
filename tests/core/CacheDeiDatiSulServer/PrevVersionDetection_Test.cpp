/*
 * Checks how earlier seasons are found on disk, how each is classed as embedded, kept on a server
 * or in error, and how the startup hint and the status record build on that. The fixture writes
 * season folders by year under a temporary documents folder, and the tests then question the
 * detection, the structure of an installation, the status file and the hint. A season's
 * "dbLoc.json" settles its class, and one with just a database file counts as embedded. The hint
 * remembers its detection for the whole process, so it is reset around every test, while the
 * status record lives in a file of the current season.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "../Foundation/PathsTestFolder.h"
#include "CacheDeiDatiSulServer/DetectedPreviousVersion_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "CacheDeiDatiSulServer/PrevVersionStartupHint_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace PrevVersionDetection_Test_detail {
using R = TAppUseEmbeddedDBDetectionResult;

// The folders belong to one test and vanish from the next one's view, as each test has its own
// temporary folder. Only the hint's static state needs clearing by hand.
class PrevVersionDetectionTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDocs.IsValid());
        TPrevVersionStartupHint::Reset();
    }
    void TearDown() override { TPrevVersionStartupHint::Reset(); }

    // Builds a path and creates nothing: Prev(2022) ends in "/Calvexa2022" whether or not that
    // folder exists.
    QString Prev(int32_t a_year) const { return FDocs.Path() + u"/Calvexa%1"_s.arg(a_year); }
    // An earlier installation with its embedded database file.
    void CreaStagioneEmbedded(int32_t a_year) const {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev(a_year) + u"/Db/cx2.sdb"_s, "SQLite format 3"));
    }
    // The one address goes to both the LAN and the cloud field, so it applies whichever server
    // kind is chosen. An empty address makes a server location incomplete. Saving again for the
    // same year replaces the file, which tests that call this repeatedly rely on.
    void ScriviDbLoc(int32_t a_year, TDbLocation_Enum a_loc, const QString& a_address = u"127.0.0.1"_s) const {
        TDbLocationCfg cfg;
        cfg.SetDefaults();
        cfg.FDbLocation = a_loc;
        cfg.FLAN_Address = a_address;
        cfg.FLAN_Port = 8080;
        cfg.FCloud_Address = a_address;
        QString err;
        TDbLocationCfg_Repository_File repo(Prev(a_year) + u"/Cfg/dbLoc.json"_s);
        ASSERT_TRUE(repo.Save(&cfg, err, true)) << err.toStdString();
    }

    TTempDocumentsFolder FDocs;
};

// Missing folders still take their place in the list: the five entries run from 2023 down to 2019,
// and the counter drops by one after each comparison. Their class is an error, not a "no", since
// there was nothing to read.
TEST_F(PrevVersionDetectionTest, NoEarlierFolderYieldsEveryYearMissing) {
    const auto list = TDetectedPreviousVersionController::Detect(0);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 5);
    int32_t y = 2023;
    for (const auto& e : list->GetDetectedApps()) {
        EXPECT_EQ(e->GetSeasonYear(), y--);
        EXPECT_FALSE(e->GetDirectoryExists());
        EXPECT_EQ(e->GetUseEmbeddedDB(), R::aedbr_Error);
    }
    EXPECT_EQ(list->GetUseEmbeddedDBMostRecentYear(), 0);
    // The text opens with the totals and then gives one block per entry, numbered from 1. The year
    // 0 means that no embedded season was found.
    const QString log = list->ToLogText();
    EXPECT_TRUE(log.startsWith(u"[Detect Previous Versions]\n  EmbeddedDB Most Recent Year: 0;\n  Count: 5;\n"_s)) << log;
    EXPECT_TRUE(log.contains(u"  Prev App 1 of 5:\n    Year: 2023\n    Path: "_s + Prev(2023) +
                             u"\n    Path exists: False\n    Embedded DB: Errore\n    Files version: 1\n"_s))
        << log;
}

// An empty range gives a list object without entries, not a null pointer, so count and log text
// can still be asked. The text then ends after its totals.
TEST_F(PrevVersionDetectionTest, YearsUpTo2019GiveAnEmptyList) {
    const auto list = TDetectedPreviousVersionController::Detect(2019);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->ToLogText(), u"[Detect Previous Versions]\n  EmbeddedDB Most Recent Year: 0;\n  Count: 0;\n"_s);
}

TEST_F(PrevVersionDetectionTest, EmbeddedSeasonIsFoundAndServerSeasonIsNot) {
    CreaStagioneEmbedded(2022);               // no dbLoc.json: counts as embedded
    ScriviDbLoc(2023, TDbLocation_Enum::dbl_LAN);  // kept on a server
    // 2023 is the more recent season but sits on a server, so the most recent embedded year is
    // 2022.
    const auto list = TDetectedPreviousVersionController::Detect(0);
    EXPECT_EQ(list->GetByYear(2023)->GetUseEmbeddedDB(), R::aedbr_No);
    EXPECT_TRUE(list->GetByYear(2023)->GetDirectoryExists());
    EXPECT_EQ(list->GetByYear(2022)->GetUseEmbeddedDB(), R::aedbr_Yes);
    EXPECT_EQ(list->GetUseEmbeddedDBMostRecentYear(), 2022);
    // A year older than the last one listed, 2019, gives null instead of an entry.
    EXPECT_EQ(list->GetByYear(2018), nullptr);
    EXPECT_TRUE(list->ToLogText().contains(u"    Year: 2022\n    Path: "_s + Prev(2022) +
                                           u"\n    Path exists: True\n    Embedded DB: Si\n"_s));
}

// The same file is rewritten between calls, so each answer has to come from the disk at that
// moment. An empty path, a missing folder, a server without an address and broken JSON all give an
// error and never a "no".
TEST_F(PrevVersionDetectionTest, ReadDbLocationByFileContent) {
    EXPECT_EQ(DetectedPreviousVersion_ReadDbLocation(QString()), R::aedbr_Error);
    EXPECT_EQ(DetectedPreviousVersion_ReadDbLocation(Prev(2023)), R::aedbr_Error);  // no folder
    ScriviDbLoc(2023, TDbLocation_Enum::dbl_Embedded);
    EXPECT_EQ(DetectedPreviousVersion_ReadDbLocation(Prev(2023)), R::aedbr_Yes);
    ScriviDbLoc(2023, TDbLocation_Enum::dbl_LAN, QString());  // no server address
    EXPECT_EQ(DetectedPreviousVersion_ReadDbLocation(Prev(2023)), R::aedbr_Error);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev(2023) + u"/Cfg/dbLoc.json"_s, "{broken"));
    EXPECT_EQ(DetectedPreviousVersion_ReadDbLocation(Prev(2023)), R::aedbr_Error);
}

// Here 0 is refused, while Detect takes it as a request for the whole list. The upper limit is
// 2023. That year is accepted although its folder does not exist, because the check concerns the
// number and not the disk.
TEST_F(PrevVersionDetectionTest, DetectOnePrevYearChecksItsRange) {
    EXPECT_THROW((void)TDetectedPreviousVersionController::DetectOnePrevYear(0), Exception);
    EXPECT_THROW((void)TDetectedPreviousVersionController::DetectOnePrevYear(2024), Exception);
    EXPECT_EQ(TDetectedPreviousVersionController::DetectOnePrevYear(2023)->GetSeasonYear(), 2023);
}

TEST_F(PrevVersionDetectionTest, PathsOfTheEarlierDatabase) {
    EXPECT_THROW(TImportPrevEmbeddedVersionDBPathsAndFileNames(0), Exception);
    // The object is made before the database file exists. Its paths follow from the year alone,
    // and existence is looked up on each call, so the same object answers false and later true.
    TImportPrevEmbeddedVersionDBPathsAndFileNames p(2023);
    EXPECT_EQ(p.GetPrevAppBasePath(), Prev(2023));
    EXPECT_EQ(p.GetPrevDBFilePathAndName(), Prev(2023) + u"/Db/cx2.sdb"_s);
    EXPECT_FALSE(p.GetPrevDBFileExists());
    CreaStagioneEmbedded(2023);
    EXPECT_TRUE(p.GetPrevDBFileExists());
}

// The record about 2023 is stored in the current season's folder, so the earlier installation is
// not touched. A file that does not exist yet reads as "not shown".
TEST_F(PrevVersionDetectionTest, StatusFlagIsWrittenAndKeepsOtherMembers) {
    EXPECT_THROW(TImportPrevVersionStatusHelper(0), Exception);
    TImportPrevVersionStatusHelper s(2023);
    EXPECT_EQ(s.GetFilePathAndName(), FDocs.Season() + u"/DSv2023/importv2023state.json"_s);
    EXPECT_FALSE(s.MessaggioImportaDaVPrecedenteVisualizzato());
    // An older record with its members at the top level keeps them.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(s.GetFilePathAndName(), R"({"project":1,"dataRead":1})"));
    EXPECT_FALSE(s.MessaggioImportaDaVPrecedenteVisualizzato());
    // Setting the flag also moves old top-level members into the nested object: "project" and
    // "dataRead", both 1, end up beside the new flag, also 1. Losing them would make a finished
    // import look as if it had not been done.
    ASSERT_TRUE(s.SetMessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_TRUE(s.MessaggioImportaDaVPrecedenteVisualizzato());
    QByteArray bytes = TTempDocumentsFolder::ReadFile(s.GetFilePathAndName());
    // Drops the three bytes of a UTF-8 byte-order mark if there is one, so the check does not
    // depend on whether the writer puts it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // The nested object is called "importFromV2017" even in the record for 2023.
    const QJsonObject o = QJsonDocument::fromJson(bytes).object().value(u"importFromV2017"_s).toObject();
    EXPECT_EQ(o.value(u"project"_s).toInt(), 1);
    EXPECT_EQ(o.value(u"dataRead"_s).toInt(), 1);
    EXPECT_EQ(o.value(u"importPrevDataStartupMessageDisplayed"_s).toInt(), 1);
    // A broken file reads as not shown and is left as it is: a new record would say nothing was imported.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(s.GetFilePathAndName(), "{oops"));
    EXPECT_FALSE(s.MessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_FALSE(s.SetMessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(s.GetFilePathAndName()), "{oops");
}

// The second call returns the remembered 2021 although 2023 has appeared on disk meanwhile, and it
// adds no log entry. Without the reset in the fixture, this year would leak into other tests.
TEST_F(PrevVersionDetectionTest, DetectionRunsOnceAndLogsItsText) {
    CreaStagioneEmbedded(2021);
    QStringList log;
    EXPECT_EQ(TPrevVersionStartupHint::DetectPreviousVersions([&](const QString& t) { log << t; }), 2021);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(u"EmbeddedDB Most Recent Year: 2021;"_s));
    CreaStagioneEmbedded(2023);  // seen only by a new process
    EXPECT_EQ(TPrevVersionStartupHint::DetectPreviousVersions([&](const QString& t) { log << t; }), 2021);
    EXPECT_EQ(log.size(), 1);
}

// Asking has a side effect: the first true answer also records the message as shown, so the same
// question then gives false. Call it only when the hint will really be displayed. Year 0 stands
// for no earlier season and gives false.
TEST_F(PrevVersionDetectionTest, HintIsShownOnceForAnEmbeddedSeason) {
    EXPECT_FALSE(TPrevVersionStartupHint::DaMostrare(0));
    CreaStagioneEmbedded(2023);
    EXPECT_TRUE(TPrevVersionStartupHint::DaMostrare(2023));
    EXPECT_FALSE(TPrevVersionStartupHint::DaMostrare(2023));
    EXPECT_TRUE(TImportPrevVersionStatusHelper(2023).MessaggioImportaDaVPrecedenteVisualizzato());
}

// A state that does not read (cut short, empty, a flag the writer never gives) is told at start
// instead of the hint, kept as ".bak", and not written over, so the import view still asks
// before importing.
TEST_F(PrevVersionDetectionTest, ADamagedStateIsToldInsteadOfTheHintAndLeftAsItIs) {
    // The scripted dialog replaces the real one for the whole process and keeps the messages for
    // checking. It is taken out again at the end of the test.
    auto dialogo = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialogo);
    CreaStagioneEmbedded(2023);
    const QString file = TImportPrevVersionStatusHelper(2023).GetFilePathAndName();
    // The three cases fail at different stages: text cut short is not JSON, an empty file has no
    // text at all, and the last one parses but holds 2 in "dataRead", which is outside the
    // accepted range.
    const struct {
        QByteArray Danno;
        QString Motivo;
    } casi[] = {{"{\"importFromV2017\":{\"project\":1,", u"il testo non è JSON valido"_s},
                {"", u"il file è vuoto"_s},
                {"{\"importFromV2017\":{\"project\":1,\"dataRead\":2}}", u"\"dataRead\": valore 2 fuori dai limiti"_s}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Danno.toStdString());
        // Messages and the ".bak" file are cleared in each round, otherwise those of the round
        // before could satisfy the checks.
        dialogo->Messaggi.clear();
        QFile::remove(file + u".bak"_s);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, c.Danno));
        // False here means that the hint is withheld, not that nothing happened: the one message
        // expected below is the warning about the damaged file.
        EXPECT_FALSE(TPrevVersionStartupHint::DaMostrare(2023));
        ASSERT_EQ(dialogo->Messaggi.size(), 1);
        const QString m = dialogo->Messaggi[0];
        EXPECT_TRUE(
            m.startsWith(u"Lo stato dell'importazione dalla versione 2023 \""_s + file + u"\" non può essere letto: "_s))
            << m.toStdString();
        EXPECT_TRUE(m.contains(c.Motivo)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"Il file è stato conservato come \""_s + file + u".bak\"."_s)) << m.toStdString();
        EXPECT_TRUE(m.endsWith(u"Altro > IMPORTA DATI PRECEDENTI lo chiederà prima di importarli."_s)) << m.toStdString();
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(file), c.Danno);
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(file + u".bak"_s), c.Danno);
        // The damaged file gives an error result, which differs from "nothing imported yet", so an
        // import is not started on a wrong assumption.
        EXPECT_EQ(TImportPrevVersionStatusHelper(2023).DeterminaSeDeviImportare(),
                  TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult::dsdir_Errore);
    }
    TDialogService::Install(nullptr);
}

// The 2023 season has a database file as well, yet its "dbLoc.json" names a server and takes
// precedence. For 2022 the folder alone, without a database, is not enough.
TEST_F(PrevVersionDetectionTest, HintIsNotShownForAServerSeasonOrWithoutDatabase) {
    ScriviDbLoc(2023, TDbLocation_Enum::dbl_LAN);
    CreaStagioneEmbedded(2023);
    EXPECT_FALSE(TPrevVersionStartupHint::DaMostrare(2023));
    ASSERT_TRUE(QDir(Prev(2022)).mkpath(u"Cfg"_s));  // a season without its database file
    EXPECT_FALSE(TPrevVersionStartupHint::DaMostrare(2022));
}

// The builder reports problems inside its result, which is never null here. After an error the
// folder list is empty and looking up an item gives null, so callers should test for the error
// first.
TEST_F(PrevVersionDetectionTest, TheStructureOfAnEarlierInstallation) {
    using D = TAppV1DirAndFiles;
    // A missing or unnamed folder is an error of the result, never an exception.
    const auto none = TAppV1DirectoriesAndFilesBuilder(QString(), 2023).GetDirectoriesAndFiles();
    EXPECT_TRUE(none->GetErrorExists());
    EXPECT_EQ(none->GetErrorMessage(), u"Il percorso della App stagione 2023 non è stato specificato."_s);
    const auto missing = TAppV1DirectoriesAndFilesBuilder(Prev(2023), 2023).GetDirectoriesAndFiles();
    EXPECT_EQ(missing->GetErrorMessage(), u"La App stagione 2023 non è stata trovata nel percorso \""_s + Prev(2023) + u"\"."_s);
    EXPECT_TRUE(missing->GetDirectories().empty());
    EXPECT_EQ(missing->GetFileItem(D::a1df_Cfg_DBLocJSON), nullptr);

    CreaStagioneEmbedded(2023);
    // This file really exists on disk, so the later checks on its id show that an unregistered id
    // finds nothing even then.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev(2023) + u"/Dati/azienda.json"_s, "{}"));
    const auto s = TAppV1DirectoriesAndFilesBuilder(Prev(2023), 2023).GetDirectoriesAndFiles();
    EXPECT_FALSE(s->GetErrorExists());
    // The counts are the same for any existing installation. At this point only the root, "Db" and
    // "Dati" are on disk, yet six folders and nine files are registered.
    EXPECT_EQ(s->GetDirectories().size(), 6u);
    EXPECT_EQ(s->GetFiles().size(), 9u);
    EXPECT_EQ(s->GetDirectoryPath(D::a1df_Root_DIRECTORY), Prev(2023));
    EXPECT_EQ(s->GetFilePathAndName(D::a1df_Cfg_DBLocJSON), Prev(2023) + u"/Cfg/dbLoc.json"_s);
    EXPECT_EQ(s->GetFilePathAndName(D::a1df_Topologia_TopologiaJSON), Prev(2023) + u"/Topologia/topologia.json"_s);
    // Each file item carries the id of its folder, which ties the two lists together.
    EXPECT_EQ(s->GetFileItem(D::a1df_ServerCache_SCInfoJSON)->GetParentDirectoryID(), D::a1df_ServerCache_DIRECTORY);
    // Items are registered whether or not they exist; the disk is asked on each call.
    EXPECT_TRUE(s->GetFileExists(D::a1df_Db_DatabaseSDB));
    EXPECT_TRUE(s->GetDirectoryExists(D::a1df_Db_DIRECTORY));
    EXPECT_FALSE(s->GetFileExists(D::a1df_Cfg_DBLocJSON));
    EXPECT_FALSE(s->GetDirectoryExists(D::a1df_Topologia_DIRECTORY));
    // The structure was built before this folder existed, and the same object must still see it
    // now.
    ASSERT_TRUE(QDir(Prev(2023)).mkpath(u"Topologia"_s));
    EXPECT_TRUE(s->GetDirectoryExists(D::a1df_Topologia_DIRECTORY));
    // A folder id asked as a file, and the unregistered ids, find nothing.
    EXPECT_EQ(s->GetFileItem(D::a1df_Db_DIRECTORY), nullptr);
    EXPECT_EQ(s->GetDirectoryItem(D::a1df_Db_DatabaseSDB), nullptr);
    EXPECT_FALSE(s->GetFileExists(D::a1df_Dati_AziendaJSON));
    EXPECT_TRUE(s->GetFilePathAndName(D::a1df_Dati_AziendaJSON).isEmpty());
    EXPECT_EQ(s->GetDirectoryItem(D::a1df_ImportFromPrevApp_DIRECTORY), nullptr);

    // The detection keeps the structure of an existing folder only.
    const auto list = TDetectedPreviousVersionController::Detect(0);
    // Stops the test on a null structure, as the next line dereferences it.
    ASSERT_TRUE(list->GetByYear(2023)->GetDirectoriesAndFilesV1());
    EXPECT_EQ(list->GetByYear(2023)->GetDirectoriesAndFilesV1()->GetSeasonYear(), 2023);
    EXPECT_EQ(list->GetByYear(2022)->GetDirectoriesAndFilesV1(), nullptr);
}

// Both ways of reading a season, the full detection and the direct read of its location file, must
// agree on every case.
TEST_F(PrevVersionDetectionTest, DataLocationFilesByKind) {
    struct TCaso {
        const char* Nome;
        TDbLocation_Enum Loc;
        QString Indirizzo;
        R Atteso;
    };
    // An unspecified location is an error even with a usable address, and an address of three
    // blanks counts as none. LAN and cloud with an address both mean "not embedded". An embedded
    // season needs no address, so its empty one does no harm.
    const TCaso casi[] = {
        {"no location named", TDbLocation_Enum::dbl_NonSpecificato, u"127.0.0.1"_s, R::aedbr_Error},
        {"LAN with a blank address", TDbLocation_Enum::dbl_LAN, u"   "_s, R::aedbr_Error},
        {"valid LAN", TDbLocation_Enum::dbl_LAN, u"192.168.1.20"_s, R::aedbr_No},
        {"valid cloud", TDbLocation_Enum::dbl_Cloud, u"192.168.1.20"_s, R::aedbr_No},
        {"embedded", TDbLocation_Enum::dbl_Embedded, QString(), R::aedbr_Yes},
    };
    // Each round overwrites the 2023 file, so the cases do not add up and their order does not
    // matter.
    for (const TCaso& c : casi) {
        ScriviDbLoc(2023, c.Loc, c.Indirizzo);
        const auto e = TDetectedPreviousVersionController::DetectOnePrevYear(2023);
        EXPECT_EQ(e->GetUseEmbeddedDB(), c.Atteso) << c.Nome;
        EXPECT_EQ(DetectedPreviousVersion_ReadDbLocation(Prev(2023)), c.Atteso) << c.Nome;
    }
}

// Entries go in as 2020, 2023, 2021 and come out as 2023, 2021, 2020. The null added between them
// is skipped, which leaves three entries from four calls.
TEST_F(PrevVersionDetectionTest, TheListIsSortedMostRecentFirstWhateverTheOrderAdded) {
    TDetectedPreviousVersionListBuilder b;
    b.Add(std::make_shared<const TDetectedPreviousVersion>(2020, Prev(2020), false, R::aedbr_Error));
    b.Add(nullptr);
    b.Add(std::make_shared<const TDetectedPreviousVersion>(2023, Prev(2023), true, R::aedbr_Yes));
    b.Add(std::make_shared<const TDetectedPreviousVersion>(2021, Prev(2021), true, R::aedbr_Yes));
    const auto list = b.CreateList();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetDetectedApps()[0]->GetSeasonYear(), 2023);
    EXPECT_EQ(list->GetDetectedApps()[2]->GetSeasonYear(), 2020);
    // Both 2023 and 2021 are embedded, and the later year wins.
    EXPECT_EQ(list->GetUseEmbeddedDBMostRecentYear(), 2023);
    // The helper and the list's own method must give the same text. Numbering follows the sorted
    // order, so 2020, added first, is entry 3 of 3.
    EXPECT_EQ(TDetectedPreviousVersionListLogTextHelper::ToLogText(list.get()), list->ToLogText());
    EXPECT_TRUE(list->ToLogText().contains(u"  Prev App 3 of 3:\n    Year: 2020\n"_s));
}

}  // namespace
