/*
 * Runs the copy of an earlier season's folder into the current one inside a temporary documents
 * folder, and checks the log lines, the files on disk and the recorded status. The fixture builds
 * a 2023 installation, one helper runs the copy and collects its log, and the tests compare that
 * log with what reached the season folder. The startup hint keeps process-wide state, so it is
 * reset around every test and after every run. The season's own data location file decides whether
 * a copy is attempted, so a second run depends on whether the first one left that file behind.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "PrevInstallation_TestSupport.h"
#include "CacheDeiDatiSulServer/PrevVersionCopy_Unit.h"
#include "CacheDeiDatiSulServer/PrevVersionStartupHint_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace PrevVersionCopy_Test_detail {

namespace {

// GoogleTest builds a new fixture object for each test, so the temporary folder starts afresh each
// time. The startup hint is static and would carry over, hence the resets.
class PrevVersionCopyTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDocs.IsValid());
        TPrevVersionStartupHint::Reset();
    }
    void TearDown() override { TPrevVersionStartupHint::Reset(); }

    // Gives the path only and creates nothing. The folder exists once a test writes a file below
    // it, so a test that writes none has no earlier season.
    QString Prev() const { return FDocs.Path() + u"/Calvexa2023"_s; }
    QString Cur() const { return FDocs.Season(); }
    // Saves through the repository class instead of hand-written JSON, so the file has the form
    // the program itself writes. The ASSERT macro needs a function that returns void.
    void ScriviDbLocPrecedente() const {
        TDbLocationCfg cfg;
        // The defaults come first, as setting them after the location could overwrite it.
        cfg.SetDefaults();
        cfg.FDbLocation = TDbLocation_Enum::dbl_Embedded;
        QString err;
        TDbLocationCfg_Repository_File repo(Prev() + u"/Cfg/dbLoc.json"_s);
        ASSERT_TRUE(repo.Save(&cfg, err, true)) << err.toStdString();
    }
    // An earlier embedded installation with every folder, two bookings and its project files.
    void CreaStagionePrecedente(bool a_serverCache = true) const {
        ScriviDbLocPrecedente();
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/Cfg/sc_info.json"_s, "{}"));
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/Dati/risorse.json"_s, R"({"risorse":[]})"));
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/Dati/sub/clienti.json"_s, "{}"));
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/Topologia/topologia.json"_s, "{}"));
        // Leaving this folder out gives the copy one missing source, which it must log and pass
        // over without failing as a whole.
        if (a_serverCache) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/ServerCache/p.json"_s, "{}"));
        // The values here and in "luaccess.json" differ from those a test gives the current season
        // (LinguaId 2 against 1, "old" against "new"), so the final content shows which file won.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/cfg.ini"_s, "[Cfg]\nLinguaId=2\n"));
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/luaccess.json"_s, R"({"u":"old"})"));
        // The earlier database has the program's own schema, as the import reads it with the
        // current row reader.
        const prev_installation_test::TPrevInstallation prev(FDocs.Path());
        auto rossi = booking_db_test::Booking(u"R1"_s, DateTimeCore::EncodeDate(2023, 7, 1), DateTimeCore::EncodeDate(2023, 7, 2),
                                              u"{A1}"_s, u"Rossi"_s);
        auto bianchi = booking_db_test::Booking(u"B1"_s, DateTimeCore::EncodeDate(2023, 8, 1), DateTimeCore::EncodeDate(2023, 8, 2),
                                                u"{A1}"_s, u"Bianchi"_s);
        prev.Add(*rossi);
        prev.Add(*bianchi);
    }
    // Each call stands for one start of the program. Detection is remembered after its first run,
    // so the reset lets a following call look at the disk again.
    QStringList Esegui() {
        QStringList log;
        TPrevVersionCopy::CopyPrevFolder_Esegui([&](const QString& t) { log << t; });
        TPrevVersionStartupHint::Reset();
        return log;
    }
    // Compares whole log entries, leading spaces and inner line breaks included. A test that looks
    // for part of an entry searches the joined text instead.
    static bool Contiene(const QStringList& a_log, const QString& a_riga) { return a_log.contains(a_riga); }

    TTempDocumentsFolder FDocs;
};

}  // namespace

// With no earlier folder the detected year is 0, and the refusal names that number.
TEST_F(PrevVersionCopyTest, NoEarlierSeasonGivesOneRefusal) {
    const QStringList log = Esegui();
    EXPECT_TRUE(Contiene(log, u"Non è possibile importare da versione locale precedente, perché anno precedente è 0."_s)) << log.join(u"\n"_s);
    EXPECT_FALSE(Contiene(log, u"Copia cartella precedente.."_s));
}

// The earlier installation is complete, so the refusal can only come from the file in the current
// season. An empty JSON object is enough, as the message speaks of the file existing.
TEST_F(PrevVersionCopyTest, ASeasonWithItsOwnDataLocationCopiesNothing) {
    CreaStagionePrecedente();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON(), "{}"));
    const QStringList log = Esegui();
    EXPECT_TRUE(Contiene(log, u"Non è possibile copiare la cartella relativa all'anno precedente, perché il file \"DBLocation\" esiste già."_s));
    EXPECT_FALSE(QFileInfo::exists(Cur() + u"/Dati/risorse.json"_s));
}

// The database file makes 2023 count as an embedded season, so the refusal comes from the missing
// "dbLoc.json" and not from a year of 0.
TEST_F(PrevVersionCopyTest, AnEarlierInstallationWithoutItsDataLocationIsRefused) {
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Prev() + u"/Db/cx2.sdb"_s, "SQLite format 3"));
    const QStringList log = Esegui();
    EXPECT_TRUE(Contiene(log, u"Non è possibile copiare la cartella relativa all'anno precedente, perché il file \"DBLocation\" precedente non esiste."_s))
        << log.join(u"\n"_s);
}

TEST_F(PrevVersionCopyTest, EverythingIsCopiedWithTheLinesAndRecordedAsDone) {
    CreaStagionePrecedente(false);  // no "ServerCache"
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Cur() + u"/cfg.ini"_s, "[Cfg]\nLinguaId=1\n"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Cur() + u"/luaccess.json"_s, R"({"u":"new"})"));
    const QStringList log = Esegui();
    const QString all = log.join(u"\n"_s);
    EXPECT_TRUE(Contiene(log, u"E' possibile copiare la cartella relativa all'anno precedente."_s)) << all;
    EXPECT_TRUE(Contiene(log, u"Copia cartella precedente riuscita."_s)) << all;
    EXPECT_TRUE(Contiene(log, u"Copia archivio clienti precedente riuscito."_s)) << all;
    // One entry holds all three lines, so both folder paths must match exactly for this check to
    // pass.
    EXPECT_TRUE(Contiene(log, Format(u"Copia cartella precedente..\n  cartella sorgente: \"%s\";\n  cartella destinazione: \"%s\"."_s,
                                     {Prev() + u"/Dati"_s, Cur() + u"/Dati"_s})))
        << all;
    EXPECT_TRUE(Contiene(log, u"  Copia non eseguita perché la cartella sorgente non esiste."_s));
    EXPECT_TRUE(Contiene(log, u"  Creo la cartella destinazione.."_s));
    EXPECT_TRUE(Contiene(log, u"  La cartella destinazione è vuota."_s));
    EXPECT_TRUE(Contiene(log, u"  COPIA RIUSCITA."_s));
    // "Cfg" is the last folder copied.
    EXPECT_TRUE(log.filter(u"cartella sorgente"_s).last().contains(Prev() + u"/Cfg"_s)) << all;
    EXPECT_TRUE(QFileInfo::exists(Cur() + u"/Dati/sub/clienti.json"_s));
    EXPECT_TRUE(QFileInfo::exists(Cur() + u"/Db/cx2.sdb"_s));
    EXPECT_TRUE(QFileInfo::exists(Cur() + u"/Topologia/topologia.json"_s));
    // This file arrives with "Cfg", the last folder, and its presence stops later copies. An
    // earlier arrival would block a retry if another folder then failed.
    EXPECT_TRUE(QFileInfo::exists(TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON()));
    // "cfg.ini" is not replaced, "luaccess.json" always.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(Cur() + u"/cfg.ini"_s), QByteArray("[Cfg]\nLinguaId=1\n"));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(Cur() + u"/luaccess.json"_s), QByteArray(R"({"u":"old"})"));
    const TImportPrevVersionStatusHelper st(2023);
    EXPECT_TRUE(st.MessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_TRUE(st.ImportazioneEseguita(u"project"_s));
    EXPECT_TRUE(st.ImportazioneEseguita(u"data"_s));
    EXPECT_TRUE(st.ImportazioneEseguita(u"dataRead"_s));
    // The bookings of the earlier database in the local JSON file.
    const TImportPrevEmbeddedVersionLocalJSONFileNames nomi(2023);
    // A missing or unreadable file ends as an empty array, because Qt returns empty values along
    // the chain. The size check then fails with 0 against 2 and prints the raw text.
    QByteArray json = TTempDocumentsFolder::ReadFile(nomi.GetFilePathAndName_DatiJSON());
    const QJsonArray bookings = QJsonDocument::fromJson(json).object().value(u"bookings"_s).toArray();
    ASSERT_EQ(bookings.size(), 2) << json.constData();
    QStringList ospiti;
    for (const auto& b : bookings) ospiti << b.toObject().value(u"ospiteNome"_s).toString();
    // Sorting keeps the order of the bookings in the file out of the check.
    ospiti.sort();
    EXPECT_EQ(ospiti, (QStringList{u"Bianchi"_s, u"Rossi"_s})) << json.constData();
    EXPECT_TRUE(QFileInfo::exists(nomi.GetFilePathAndName_RisorseJSON()));
    // The season has its data location now: the next start copies nothing.
    const QStringList log2 = Esegui();
    EXPECT_TRUE(Contiene(log2, u"Non è possibile copiare la cartella relativa all'anno precedente, perché il file \"DBLocation\" esiste già."_s));
}

TEST_F(PrevVersionCopyTest, AFailedDbCopyLeavesNoDataLocationNoStatusAndIsTriedAgain) {
    // The installation must be built first, as the link below goes into its "Db" folder.
    // Everything else in it is sound, so the link is the sole cause of the failure.
    CreaStagionePrecedente();
    // A file that cannot be read: a link to nothing.
    ASSERT_TRUE(QFile::link(Prev() + u"/Db/gone.sdb"_s, Prev() + u"/Db/cx2-old.sdb"_s));
    const QStringList log = Esegui();
    const QString all = log.join(u"\n"_s);
    EXPECT_TRUE(Contiene(log, u"Errore: Copia cartella precedente non riuscita."_s)) << all;
    EXPECT_TRUE(all.contains(u" Errore. Copia non riuscita. \n"_s)) << all;
    EXPECT_TRUE(all.contains(Prev() + u"/Db/cx2-old.sdb"_s)) << all;
    // The customer archive step follows the folder copy and is not begun once that has failed.
    EXPECT_FALSE(Contiene(log, u"Copia archivio clienti precedente.."_s));
    // The other folders were still copied, but not "Cfg".
    EXPECT_TRUE(QFileInfo::exists(Cur() + u"/Topologia/topologia.json"_s));
    // Without this file the next start is free to try again.
    EXPECT_FALSE(QFileInfo::exists(TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON()));
    EXPECT_FALSE(QFileInfo::exists(Cur() + u"/Cfg/sc_info.json"_s));
    const TImportPrevVersionStatusHelper st(2023);
    EXPECT_FALSE(st.MessaggioImportaDaVPrecedenteVisualizzato());
    EXPECT_FALSE(st.ImportazioneEseguita(u"project"_s));
    EXPECT_FALSE(st.ImportazioneEseguita(u"data"_s));
    // Mended, the next start copies again and finishes.
    ASSERT_TRUE(QFile::remove(Prev() + u"/Db/cx2-old.sdb"_s));
    const QStringList log2 = Esegui();
    // The first run already left files such as "topologia.json" in the season, and they do not
    // hinder the second one.
    EXPECT_TRUE(Contiene(log2, u"Copia cartella precedente riuscita."_s)) << log2.join(u"\n"_s);
    EXPECT_TRUE(QFileInfo::exists(TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON()));
    EXPECT_TRUE(TImportPrevVersionStatusHelper(2023).ImportazioneEseguita(u"project"_s));
}

}  // namespace PrevVersionCopy_Test_detail
