// The import state of an earlier season and the remembered choice of the earlier installation:
// their files member by member, the readings of odd texts, and the questions the import asks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../Foundation/PathsTestFolder.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "CacheDeiDatiSulServer/LocalFile_ImportState/ImportaDaV2019_Cfg_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportState_Test_detail {

using R = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult;

// Each test gets its own instance, so a state file or choice saved by one test is not there for
// the next. FDocs is a member, so the temporary documents folder exists before SetUp runs and goes
// away after TearDown.
class ImportStateTest : public ::testing::Test {
protected:
    void SetUp() override { TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 5, 1, 10, 0, 0, 0)); }
    // The fixed time is set through the class, not through this object, so it would outlive the
    // test. The reset keeps the 2024 date from reaching tests that run later in the same process.
    void TearDown() override { TClock::SetFixedNow(0); }
    QString StateFile() const { return FDocs.Season() + u"/DSv2023/importv2023state.json"_s; }
    TTempDocumentsFolder FDocs;
};

// Two roots are involved: the state file lies under the current season's folder, in DSv2023, while
// the earlier installation is looked for beside it under the documents root, in Calvexa2023. Both
// sides are compared after cleanPath, so a doubled separator in a built path does not matter.
TEST_F(ImportStateTest, PathsOfTheStateFileAndOfTheEarlierInstallation) {
    EXPECT_EQ(QDir::cleanPath(TImportPrevVersionStatusFile(2023).GetFilePathAndName()), StateFile());
    EXPECT_EQ(QDir::cleanPath(TImportPrevEmbeddedVersionDBPathsAndFileNames(2023).GetPrevDBFilePathAndName()),
              FDocs.Path() + u"/Calvexa2023/Db/cx2.sdb"_s);
    const TImportPrevEmbeddedVersionProjectPathsAndFileNames p(2023);
    EXPECT_EQ(QDir::cleanPath(p.GetFilePathAndName_TopologiaJSON()), FDocs.Path() + u"/Calvexa2023/Topologia/topologia.json"_s);
    EXPECT_EQ(QDir::cleanPath(p.GetFilePathAndName_SettoriLogiciJSON()), FDocs.Path() + u"/Calvexa2023/Dati/settori.json"_s);
    EXPECT_FALSE(QDir(FDocs.Path() + u"/Calvexa2023"_s).exists());  // nothing looks at the disk
    // Year 0 is also what the stored choice gives when nothing was chosen. Passing it on unchecked
    // therefore throws in the constructor, before any path for a season 0 can be built.
    EXPECT_THROW(TImportPrevVersionStatusFile(0), Exception);
    EXPECT_THROW(TImportPrevEmbeddedVersionProjectPathsAndFileNames(0), Exception);
}

TEST_F(ImportStateTest, AStateIsWrittenMemberByMemberWithAByteOrderMark) {
    TImportaDaV2019_Cfg s;
    s.Clear();
    // A cleared state still writes its eight date and path members, as empty strings, but leaves
    // the flags out. An absent flag thus stands for false, which is why the reader must accept a
    // text without "project" or "dataRead".
    EXPECT_EQ(TImportaDaV2019_Cfg_JSONWriter::Obj_to_String(&s),
              u"{\"importFromV2017\":{\"createDt\":\"\",\"lastwriteDt\":\"\",\"projectImportDt\":\"\","
              "\"projectImportDbFilePathAndName\":\"\",\"dataReadImportDt\":\"\",\"dataReadImportDbFilePathAndName\":\"\","
              "\"dataImportDt\":\"\",\"dataImportDbFilePathAndName\":\"\"}}"_s);
    EXPECT_EQ(TImportaDaV2019_Cfg_JSONWriter::Obj_to_String(nullptr), QString());

    TImportPrevVersionStatusFile file(2023);
    s.PreparaNuovo();
    s.Imposta_DatiImportato(u"/x/cx2.sdb"_s);
    ASSERT_TRUE(file.SaveToFile(&s));
    // The raw bytes are read because the mark at the front has to be seen. In the literal below,
    // the escape \xBF ends at the brace, which is no hexadecimal digit. The load further down
    // shows that the reader takes the mark in its stride.
    const QByteArray bytes = TTempDocumentsFolder::ReadFile(StateFile());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF{\"importFromV2017\":{\"createDt\":\"2024-05-01T"));
    EXPECT_TRUE(bytes.contains("\"dataRead\":1,\"dataReadImportDt\":\"2024-05-01T"));
    // The closing quote is part of the search: "projectImportDt" and
    // "projectImportDbFilePathAndName" are in the file and would match without it.
    EXPECT_FALSE(bytes.contains("\"project\""));
    bool exists = false;
    // The result and the exists flag answer two questions: whether there is a state to use, and
    // whether a file was there at all.
    const auto back = file.LoadFromFile(exists);
    ASSERT_TRUE(back);
    EXPECT_TRUE(exists);
    EXPECT_EQ(back->FDatiImportati_DbFilePathAndName, u"/x/cx2.sdb"_s);
    // Exact equality holds because the fixed time is a whole second, so its trip through the date
    // text loses nothing.
    EXPECT_EQ(back->FLastWrite_DateTimeUTC, s.FLastWrite_DateTimeUTC);
}

TEST_F(ImportStateTest, OddTextsReadAsTheirFlagsSay) {
    // Ok is what String_in_Obj must return. Progetto and Dati are compared only in the rows that
    // read; a refused row is checked for both flags being false instead.
    struct TCaso {
        QString Testo;
        bool Ok, Progetto, Dati;
    };
    // 1, 1.0 and true count as set, 0 and false as not set, and 2, "1" and null are refused. The
    // empty text reads well here and gives a blank state, whereas an empty state file on disk is
    // treated as damage by the helper; the two levels differ on purpose of this table.
    const QList<TCaso> casi = {
        {u"{\"project\":1,\"dataRead\":1}"_s, true, true, true},  // members at the top level
        {u"{\"importFromV2017\":{\"project\":true}}"_s, true, true, false},
        {u"{\"project\":0,\"dataRead\":1.0}"_s, true, false, true},
        {u"{\"project\":false}"_s, true, false, false},
        // The writer gives 1 or nothing: any other flag is damage, never "not imported".
        {u"{\"project\":2,\"dataRead\":1}"_s, false, false, false},
        {u"{\"project\":1,\"dataRead\":\"1\"}"_s, false, false, false},
        {u"{\"project\":1,\"importPrevDataStartupMessageDisplayed\":null}"_s, false, false, false},
        {QString(), true, false, false},
        {u"{non json"_s, false, false, false},
    };
    for (const TCaso& c : casi) {
        TImportaDaV2019_Cfg s;
        // The flag starts as true so that the reader has something to clear. With a fresh object,
        // a reader that returned early on the empty text would pass unnoticed.
        s.FProgettoImportati = true;
        EXPECT_EQ(TImportaDaV2019_Cfg_JSONReader::String_in_Obj(c.Testo, &s), c.Ok) << c.Testo.toStdString();
        if (!c.Ok) {
            // A refused text must not leave half a state behind: in {"project":1,"dataRead":"1"}
            // the first flag is valid, yet both have to end up false.
            EXPECT_FALSE(s.FProgettoImportati || s.FDatiImportati) << c.Testo.toStdString();
            continue;
        }
        EXPECT_EQ(s.FProgettoImportati, c.Progetto) << c.Testo.toStdString();
        EXPECT_EQ(s.FDatiImportati, c.Dati) << c.Testo.toStdString();
        // No text in the table has a creation date, and 0 is how a missing date reads.
        EXPECT_EQ(s.FCreate_DateTimeUTC, 0) << c.Testo.toStdString();
    }
}

TEST_F(ImportStateTest, TheHelperAnswersPerGroupAndPerDatabaseFile) {
    // The same helper is asked before and after each write, so its answers have to follow the file
    // and cannot be settled when it is constructed.
    const TImportPrevVersionStatusHelper h(2023);
    EXPECT_EQ(h.DeterminaSeDeviImportare(), R::dsdir_DeviImportare);
    EXPECT_EQ(h.DeterminaSeDeviImportare_Progetto(QString()), R::dsdir_DeviImportare);
    // Asking has no side effect: after two questions there is still no state file.
    EXPECT_FALSE(QFile::exists(StateFile()));

    ASSERT_TRUE(h.Write_ImportazioneEseguita_Progetto(u"/a/Db/cx2.sdb"_s));
    EXPECT_EQ(h.DeterminaSeDeviImportare_Progetto(u"/a/Db/cx2.sdb"_s), R::dsdir_ImportazioneGiaEseguita);
    // An empty path asks whether the group was imported from whatever database. A path that is
    // given must match the recorded one, and the match is case-sensitive: "/A/Db/cx2.sdb" is not
    // "/a/Db/cx2.sdb" and still has to be imported.
    EXPECT_EQ(h.DeterminaSeDeviImportare_Progetto(QString()), R::dsdir_ImportazioneGiaEseguita);
    EXPECT_EQ(h.DeterminaSeDeviImportare_Progetto(u"/A/Db/cx2.sdb"_s), R::dsdir_DeviImportare);
    EXPECT_EQ(h.DeterminaSeDeviImportare_Dati(QString()), R::dsdir_DeviImportare);
    // The question without a group answers "already done" only when both groups are. With the
    // project recorded and the data not, it still asks for an import; the next write completes the
    // pair.
    EXPECT_EQ(h.DeterminaSeDeviImportare(), R::dsdir_DeviImportare);
    ASSERT_TRUE(h.Write_ImportazioneEseguita_Dati(u"/a/Db/cx2.sdb"_s));
    EXPECT_EQ(h.DeterminaSeDeviImportare(), R::dsdir_ImportazioneGiaEseguita);
    // This group has its own record, so importing the data does not answer for it.
    EXPECT_EQ(h.DeterminaSeDeviImportare_Dati_2019(QString()), R::dsdir_DeviImportare);
    EXPECT_EQ(h.Read_DbFilePathAndName_forProject(), u"/a/Db/cx2.sdb"_s);
    EXPECT_FALSE(h.MessaggioImportaDaVPrecedenteVisualizzato());
    ASSERT_TRUE(h.SetMessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_TRUE(h.MessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_TRUE(h.ImportazioneEseguita(u"project"_s));  // the other groups kept
}

// A state file that does not read is never "nothing imported": every question answers an error,
// the file is told with its name and why and kept as ".bak", the hint's flag leaves it as it is,
// and a recorded import replaces it only once its copy exists.
TEST_F(ImportStateTest, ADamagedStateIsAnErrorToldKeptAndReplacedOnlyByAnImportAfterItsCopy) {
    const QString bak = StateFile() + u".bak"_s;
    // Motivo is just the middle of the message; its opening and its ending are checked separately.
    // Three rows hold no state at all, and "{}" belongs to them although it is valid JSON: a saved
    // state has at least its date members, so an empty object cannot come from a finished write.
    const struct {
        QByteArray Bytes;
        QString Motivo;
    } casi[] = {{"{\"importFromV2017\":{\"project\":1,\"dataRead\":1,\"data", u"il testo non è JSON valido"_s},
                {"[1]", u"il contenuto è un elenco, non un oggetto"_s},
                {"{\"importFromV2017\":{\"project\":1,\"projectImportDt\":\"ieri\"}}",
                 u"\"projectImportDt\": data non valida (ieri)."_s},
                // A write that did not end, never "nothing imported".
                {"", u"il file è vuoto"_s},
                {"\xEF\xBB\xBF  ", u"il file è vuoto"_s},
                {"{}", u"il file è vuoto"_s},
                // Flags the writer never gives.
                {"\xEF\xBB\xBF{\"importFromV2017\":{\"project\":2,\"dataRead\":1}}",
                 u"\"project\": valore 2 fuori dai limiti (da 0 a 1)."_s},
                {"{\"importFromV2017\":{\"project\":1,\"dataRead\":\"1\"}}", u"\"dataRead\": valore non valido (1)."_s},
                {"{\"importFromV2017\":{\"importPrevDataStartupMessageDisplayed\":0.5}}",
                 u"\"importPrevDataStartupMessageDisplayed\": valore non valido (0.5)."_s}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Bytes.toStdString());
        // The pass before left a copy of its own bytes here. Unless it goes, the comparison below
        // would meet the old copy. On the first pass there is nothing to remove, so the result is
        // not checked.
        QFile::remove(bak);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(StateFile(), c.Bytes));
        const TImportPrevVersionStatusHelper h(2023);
        // The copy was just removed, and it must exist again once this returns: asking about the
        // damage is enough to preserve the file.
        const QString danno = h.DannoDelloStato();
        EXPECT_TRUE(danno.startsWith(u"Lo stato dell'importazione dalla versione 2023 \""_s + StateFile() +
                                     u"\" non può essere letto: "_s))
            << danno.toStdString();
        EXPECT_TRUE(danno.contains(c.Motivo)) << danno.toStdString();
        EXPECT_TRUE(danno.endsWith(u"Il file è stato conservato come \""_s + bak + u"\"."_s)) << danno.toStdString();
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), c.Bytes);
        EXPECT_EQ(h.DeterminaSeDeviImportare(), R::dsdir_Errore);
        EXPECT_EQ(h.DeterminaSeDeviImportare_Progetto(QString()), R::dsdir_Errore);
        EXPECT_EQ(h.DeterminaSeDeviImportare_Dati(u"/db"_s), R::dsdir_Errore);
        EXPECT_EQ(h.DeterminaSeDeviImportare_Dati_2019(QString()), R::dsdir_Errore);
        // Storing the hint would mean rewriting the file from a state that could not be read, so
        // the call fails and the bytes stay as they were.
        EXPECT_FALSE(h.SetMessaggioImportaDaVPrecedenteVisualizzato());
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(StateFile()), c.Bytes);

        // Without its copy (a folder in the way) the import is not recorded over it.
        ASSERT_TRUE(QFile::remove(bak));
        // A folder with the copy's name makes the copy impossible. The copy made earlier has to be
        // removed first, since a folder cannot be created where a file of that name stands.
        ASSERT_TRUE(QDir().mkpath(bak));
        EXPECT_FALSE(h.Write_ImportazioneEseguita_Dati(u"/db"_s));
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(StateFile()), c.Bytes);
        // The folder has to go before the next write, which would otherwise be refused for the
        // same reason.
        ASSERT_TRUE(QDir(bak).removeRecursively());

        ASSERT_TRUE(h.Write_ImportazioneEseguita_Dati(u"/db"_s));
        // No copy existed just before this write, so the recorded import made it itself, ahead of
        // replacing the state.
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), c.Bytes);
        EXPECT_TRUE(h.DannoDelloStato().isEmpty());
        bool exists = false;
        const auto s = TImportPrevVersionStatusFile(2023).LoadFromFile(exists);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->FDatiImportati);
        // Nothing is salvaged from the damaged text. The first row has "project":1 in its readable
        // part, yet the new state begins blank and holds just the import being recorded.
        EXPECT_FALSE(s->FProgettoImportati);
        EXPECT_EQ(s->FCreate_DateTimeUTC, TClock::NowUTC());
    }
}

TEST_F(ImportStateTest, TheMessageFlagAloneOnAMissingFolder) {
    // The write below has to create the season's subfolder itself, so the test first makes sure
    // that it is missing.
    ASSERT_FALSE(QDir(FDocs.Season() + u"/DSv2023"_s).exists());
    ASSERT_TRUE(TImportPrevVersionStatusHelper(2023).SetMessaggioImportaDaVPrecedenteVisualizzato());
    const QByteArray bytes = TTempDocumentsFolder::ReadFile(StateFile());
    EXPECT_TRUE(bytes.contains("\"importPrevDataStartupMessageDisplayed\":1}}"));
    // One ":1" means one flag set. The count leans on the fixed clock: a time such as 10:15 in a
    // date member would add a match, while 10:00:00 does not.
    EXPECT_EQ(bytes.count(":1"), 1);
}

TEST_F(ImportStateTest, TheImportChoiceFile) {
    TCfgImportPrevData cfg;
    // Values that were not set are left out, but the inner object is written even when it is
    // empty.
    EXPECT_EQ(TCfgImportPrevDataJSONSerializer::Serialize(&cfg), u"{\"cfgImportPrevData\":{\"previousDataToImport\":{}}}"_s);
    cfg.SetVersion(1);
    cfg.SetPrevAppSelectionMode(TPrevAppSelectionMode::pasm_SelectedByUser);
    cfg.SetPrevSeasonYear(2023);
    cfg.SetPrevSeasonAppPath(u"/docs/Calvexa2023 è"_s);
    const QString text = TCfgImportPrevDataJSONSerializer::Serialize(&cfg);
    // The selection mode is stored as its number, 2 for a choice by the user, and the accented
    // letter as an escape, which keeps this text plain ASCII.
    EXPECT_EQ(text, u"{\"cfgImportPrevData\":{\"version\":1,\"previousDataToImport\":{\"prevAppSelectionMode\":2,"
                    "\"prevSeasonYear\":2023,\"prevSeasonAppPath\":\"/docs/Calvexa2023 \\u00E8\"}}}"_s);

    // The helper is built before the file exists and still gives 2023 after the save, so it reads
    // the stored choice when asked. The current year comes from the application and not from this
    // file.
    const CfgImportPrevData_Unit::TCurrentSeasonYearHelper years;
    EXPECT_EQ(years.GetPrevSeasonYear(), 0);
    auto repo = TCfgImportPrevDataFileRepositoryFactory::CreateRepository();
    QString err;
    ASSERT_TRUE(repo->Save(&cfg, err, false)) << err.toStdString();
    EXPECT_TRUE(repo->Exists());
    EXPECT_EQ(years.GetPrevSeasonYear(), 2023);
    EXPECT_EQ(years.GetCurrentSeasonYear(), TCalvexaPathHelper::GetAppSeasonYear());

    // The outer "cfgImportPrevData" object may be missing, but "previousDataToImport" may not be
    // flattened: a year at the top level beside "version" is ignored and reads as 0.
    const auto inner = TCfgImportPrevDataJSONDeserializer::Deserialize(
        u"{\"previousDataToImport\":{\"prevSeasonYear\":2022,\"prevAppSelectionMode\":1}}"_s, err);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetPrevSeasonYear(), 2022);
    const auto flat = TCfgImportPrevDataJSONDeserializer::Deserialize(u"{\"version\":3,\"prevSeasonYear\":2022}"_s, err);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->GetVersion(), 3);
    EXPECT_EQ(flat->GetPrevSeasonYear(), 0);
    // Bad input fails in two ways that a caller has to handle: a root that is an array gives no
    // object and an error text naming its type, while a wrapper that is a number throws.
    EXPECT_FALSE(TCfgImportPrevDataJSONDeserializer::Deserialize(u"[1]"_s, err));
    EXPECT_TRUE(err.endsWith(u"\"TJSONArray\"."_s));
    EXPECT_THROW((void)TCfgImportPrevDataJSONDeserializer::Deserialize(u"{\"cfgImportPrevData\":3}"_s, err), Exception);

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TCalvexaPathHelper::GetFilePathAndName_Cfg_ImportPrevDataJSON(), "   "));
    // A choice file of blanks loads as an empty choice. The state file is stricter, and reports
    // the same content as damage.
    EXPECT_EQ(repo->Load()->GetPrevSeasonYear(), 0);
    EXPECT_TRUE(repo->Delete(false));
    EXPECT_FALSE(repo->Exists());

    const TImportPrevEmbeddedVersionLocalJSONFileNames names(2023);
    EXPECT_EQ(QDir::cleanPath(names.GetFilePathAndName_DatiJSON()), FDocs.Season() + u"/DSv2023/prenotazioni_2023.json"_s);
    EXPECT_THROW(TImportPrevEmbeddedVersionLocalJSONFileNames(0), Exception);
}

// The choice file keeps a copy when asked to, and one of a damaged file always: a file that does
// not read, or holds a number the screen never writes, reads as no choice and is told.
TEST_F(ImportStateTest, TheImportChoiceKeepsItsCopyAndADamagedOneIsToldAndKept) {
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Cfg_ImportPrevDataJSON();
    const QString bak = file + u".bak"_s;
    auto repo = TCfgImportPrevDataFileRepositoryFactory::CreateRepository();
    TCfgImportPrevData cfg;
    cfg.SetPrevSeasonYear(2022);
    QString err;
    ASSERT_TRUE(repo->Save(&cfg, err, false)) << err.toStdString();
    const QByteArray primo = TTempDocumentsFolder::ReadFile(file);
    EXPECT_FALSE(QFile::exists(bak));
    cfg.SetPrevSeasonYear(2023);
    ASSERT_TRUE(repo->Save(&cfg, err, true)) << err.toStdString();
    // The copy holds what the file contained before the save, here the choice of 2022, while the
    // file itself now has 2023.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), primo);
    EXPECT_EQ(repo->Load()->GetPrevSeasonYear(), 2023);
    const QByteArray secondo = TTempDocumentsFolder::ReadFile(file);
    ASSERT_TRUE(repo->Delete(true));
    EXPECT_FALSE(repo->Exists());
    // There is a single copy, and the newer one wins: deleting with the flag replaces the 2022
    // copy with the 2023 text.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), secondo);

    // The accepted years end at 2023, the season before the current one, so 2024 is refused. The
    // version has to be checked before it is narrowed, since 2000000000000 does not fit in 32
    // bits. In the row with mode 3 the year 2023 is valid, yet the whole choice is dropped.
    const struct {
        QByteArray Bytes;
        QString Motivo;
    } casi[] = {
        {"{\"cfgImportPrevData\":{\"previousDataToImport\":{\"prevSeasonYear\":20", u"il testo non è JSON valido"_s},
        {"{\"cfgImportPrevData\":{\"previousDataToImport\":{\"prevSeasonYear\":2024}}}",
         u"\"prevSeasonYear\": valore 2024 fuori dai limiti (da 0 a 2023)."_s},
        {"{\"cfgImportPrevData\":{\"previousDataToImport\":{\"prevSeasonYear\":-1}}}",
         u"\"prevSeasonYear\": valore -1 fuori dai limiti (da 0 a 2023)."_s},
        {"{\"cfgImportPrevData\":{\"previousDataToImport\":{\"prevAppSelectionMode\":3,\"prevSeasonYear\":2023}}}",
         u"\"prevAppSelectionMode\": valore 3 fuori dai limiti (da 0 a 2)."_s},
        {"{\"cfgImportPrevData\":{\"version\":2000000000000,\"previousDataToImport\":{}}}",
         u"\"version\": valore 2000000000000 fuori dai limiti (da 0 a 2147483647)."_s},
        {"{\"cfgImportPrevData\":{\"previousDataToImport\":{\"prevSeasonYear\":\"dopo\"}}}",
         u"\"prevSeasonYear\": valore non valido (dopo)."_s}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Bytes.toStdString());
        QFile::remove(bak);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, c.Bytes));
        QString danno;
        // Load returns a usable blank choice even for a damaged file, so the text in danno is what
        // tells damage from "nothing chosen".
        const auto letto = repo->Load(danno);
        ASSERT_TRUE(letto);
        EXPECT_EQ(letto->GetPrevSeasonYear(), 0);
        EXPECT_EQ(letto->GetPrevAppSelectionMode(), TPrevAppSelectionMode::pasm_NotSpecified);
        EXPECT_TRUE(danno.startsWith(u"La scelta della versione precedente da importare \""_s + file +
                                     u"\" non può essere letta: "_s))
            << danno.toStdString();
        EXPECT_TRUE(danno.contains(c.Motivo)) << danno.toStdString();
        EXPECT_TRUE(danno.endsWith(u"Il file è stato conservato come \""_s + bak + u"\"."_s)) << danno.toStdString();
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), c.Bytes);
        // A save without the flag still keeps it first; later copies leave it as it was.
        QFile::remove(bak);
        ASSERT_TRUE(repo->Save(&cfg, err, false)) << err.toStdString();
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), c.Bytes);
        EXPECT_EQ(repo->Load(danno)->GetPrevSeasonYear(), 2023);
        // The variable still held the message of the failed load, so this also shows that a good
        // load empties it.
        EXPECT_TRUE(danno.isEmpty()) << danno.toStdString();
    }
}

}  // namespace ImportState_Test_detail
