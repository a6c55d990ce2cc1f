// The project archive: what standard zip tools see in it, the selection of parts, the refused
// archives, the backup names, listing and pruning, and a restore that fails leaving the files.
#include <gtest/gtest.h>

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Foundation/Exception_Unit.h"
#include "../../Foundation/PathsTestFolder.h"
#include "../../Modelli/RootTestSupport.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "TestSupport.h"
#include "TestZipBytes.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ProjectZipArchive_Test_detail {

using Sec = TProgettoDati_IdentificatoreEnum;

// A project with all its documents filled. Each holds its own part name, to reveal a swap, and an
// accented letter, to reveal a wrong encoding in the archive.
TProgetto_Dati Progetto() {
    TProgetto_Dati p;
    p.RecordServerID = 3;
    p.UID = u"{U}"_s;
    p.Codice = u"C"_s;
    p.Nome = u"Lido Perla"_s;
    p.CreatoDTUTC = DateTimeCore::EncodeDateTime(2024, 3, 1, 8, 0, 0, 0);
    for (Sec s : TProgetto_Dati::PartsInDeclarationOrder())
        p.SetJSON(s, u"{\"parte\":\""_s + TProgetto_Dati::PartName(s) + u" è\"}"_s);
    return p;
}

// Builds the chain from the inside out: the loader goes into the validator and the validator into
// the saver. Tests that pass nullptr to the saver work without the validator.
std::unique_ptr<IProjectSaveToZIPFileController> Saver() {
    return std::make_unique<TProjectSaveToZIPFileController>(
        std::make_shared<TProjectZipFileValidator>(std::make_shared<TProjectLoadFromZIPFileController>()));
}

// Runs a tool and returns its standard output; error output is not part of the result. The wait is
// limited to kHangMs, so a tool that hangs cannot block the run for ever.
QString RunTool(const QString& a_program, const QStringList& a_args, int* a_exit = nullptr) {
    QProcess p;
    p.start(a_program, a_args);
    p.waitForFinished(calvexa_test::kHangMs);
    if (a_exit) *a_exit = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ProjectZipArchive, AnArchiveOpensWithStandardToolsAndRoundTrips) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(u"p.cxp"_s);
    const TProgetto_Dati p = Progetto();
    QString err;
    ASSERT_TRUE(Saver()->SaveToZipFile(&p, zip, err)) << err.toStdString();

    QString loadErr;
    // The round trip comes before the search for external tools, so it is checked even on a
    // machine where the rest of the test is skipped.
    const auto back = TProjectLoadFromZIPFileController().LoadFromZipFile(zip, loadErr);
    ASSERT_TRUE(back) << loadErr.toStdString();
    EXPECT_TRUE(back->Compare_EsportatoViaZipHelper(&p, nullptr, err));
    EXPECT_EQ(back->StagioniJSON, p.StagioniJSON);

    const QString unzip = QStandardPaths::findExecutable(u"unzip"_s);
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (unzip.isEmpty() || python.isEmpty()) GTEST_SKIP() << "unzip or python3 not installed";
    int exit = -1;
    RunTool(unzip, {u"-t"_s, zip}, &exit);
    EXPECT_EQ(exit, 0);
    // unzip -z prints the archive name before the comment, so the comment is taken from the last
    // line.
    EXPECT_EQ(RunTool(unzip, {u"-z"_s, zip}).trimmed().split(u'\n').last().trimmed(), u"Calvexa Project Archive v.1"_s);
    // Prints one line per check: the archive comment, the entry names in order, whether all
    // entries are deflated, the seasons with a flag that no byte order mark precedes them, and the
    // start of the metadata. Decoding "Progetto" as ASCII makes Python raise if an unescaped
    // accented letter got into it.
    const QString script =
        u"import sys,zipfile\n"
        "z=zipfile.ZipFile(sys.argv[1])\n"
        "print(z.comment.decode())\n"
        "print(','.join(i.filename for i in z.infolist()))\n"
        "print(all(i.compress_type==zipfile.ZIP_DEFLATED for i in z.infolist()))\n"
        "d=z.read('Stagioni')\n"
        "print(d[:3]!=b'\\xef\\xbb\\xbf', d.decode('utf-8'))\n"
        "print(z.read('Progetto').decode('ascii')[:20])\n"_s;
    const QStringList out = RunTool(python, {u"-c"_s, script, zip}).split(u'\n');
    ASSERT_GE(out.size(), 5);
    EXPECT_EQ(out[0], u"Calvexa Project Archive v.1"_s);
    // The metadata entry comes first, followed by the sixteen documents in a fixed order.
    EXPECT_EQ(out[1], u"Progetto,Azienda,Topologia,Risorse,Stagioni,Pacchetti,Convenzioni,Listino,Cfg,Utenti,Collaboratori,"
                      "NumeriUtili,Articoli,Menu,Altro1,Altro2,Altro3"_s);
    EXPECT_EQ(out[2], u"True"_s);
    EXPECT_EQ(out[3], u"True {\"parte\":\"Stagioni è\"}"_s);
    EXPECT_EQ(out[4], u"{\"_mi_\":\"cxpm\",\"serv"_s);
}

TEST(ProjectZipArchive, ATwoPartSelectionWritesAndComparesOnlyThoseTwo) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(u"two.zip"_s);
    const TProgetto_Dati p = Progetto();
    TProgetto_Dati_SiNo sel;
    // The seasons are selected before the resources on purpose of order: the archive below still
    // lists Risorse first, so the order of selection has no effect.
    sel.SetValue(Sec::pd_i_Stagioni, true);
    sel.SetValue(Sec::pd_i_Risorse, true);
    QString err;
    ASSERT_TRUE(Saver()->SaveToZipFile(&p, &sel, zip, err)) << err.toStdString();
    int zerr = 0;
    // Opened with libzip directly, so the entries are seen without going through the loader. There
    // are three for two selected parts, because the metadata entry is written as well.
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &zerr);
    ASSERT_TRUE(z);
    ASSERT_EQ(zip_get_num_entries(z, 0), 3);
    EXPECT_STREQ(zip_get_name(z, 0, 0), "Progetto");
    EXPECT_STREQ(zip_get_name(z, 1, 0), "Risorse");
    EXPECT_STREQ(zip_get_name(z, 2, 0), "Stagioni");
    // Closes the archive without writing anything back, which suits one that was only read.
    zip_discard(z);
    // The other parts read back empty, and the selection does not look at them.
    const auto back = TProjectLoadFromZIPFileController().LoadFromZipFile(zip, err);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->AziendaJSON.isEmpty());
    // The same archive matches under the two-part selection and fails without one, because then
    // documents such as Azienda, full in the project and empty in the archive, are compared too.
    EXPECT_TRUE(TProjectZipFileValidator(std::make_shared<TProjectLoadFromZIPFileController>()).Compare(zip, &p, &sel, err));
    EXPECT_FALSE(TProjectZipFileValidator(std::make_shared<TProjectLoadFromZIPFileController>()).Compare(zip, &p, nullptr, err));
    EXPECT_EQ(err, u"[ZIP] [COMPARE] ERR! Compare() failed()."_s);
}

TEST(ProjectZipArchive, ForeignOrBrokenArchivesAreRefused) {
    QTemporaryDir dir;
    const auto write = [&](const QString& a_name, const QByteArray& a_bytes) {
        const QString path = dir.filePath(a_name);
        EXPECT_TRUE(TTempDocumentsFolder::WriteFile(path, a_bytes));
        return path;
    };
    // The entry name and its model tag are right; what is missing is the archive comment, and that
    // alone is enough for the refusal.
    const QString noComment = write(u"a.zip"_s, calvexa_test::ZipBytes({{"Progetto", "{\"_mi_\":\"cxpm\"}"}}));
    QString err;
    EXPECT_FALSE(TProjectLoadFromZIPFileController().LoadFromZipFile(noComment, err));
    EXPECT_EQ(err, u"Il file \""_s + noComment + u"\" non è stato riconosciuto come progetto."_s);

    // Comment right, but no "Progetto" entry.
    const QString noMeta = dir.filePath(u"b.zip"_s);
    {
        int e = 0;
        zip_t* z = zip_open(QFile::encodeName(noMeta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
        ASSERT_TRUE(z);
        // 27 is the length of the comment in bytes, which libzip takes as a separate argument.
        zip_set_archive_comment(z, "Calvexa Project Archive v.1", 27);
        // libzip reads this buffer when the archive is closed and not when the entry is added, so
        // the data has to live until zip_close. The final 0 of zip_source_buffer leaves its
        // ownership here.
        static const char kData[] = "{}";
        zip_file_add(z, "Stagioni", zip_source_buffer(z, kData, 2, 0), 0);
        // The file is written at this point, and on success the handle is released too, so z must
        // not be used afterwards.
        ASSERT_EQ(zip_close(z), 0);
    }
    EXPECT_FALSE(TProjectLoadFromZIPFileController().LoadFromZipFile(noMeta, err));
    EXPECT_EQ(err, u"La deserializzazione dei metadati del progetto non è riuscita."_s);

    // A missing file has a message of its own, different from the one for a file that is not a
    // project.
    EXPECT_FALSE(TProjectLoadFromZIPFileController().LoadFromZipFile(dir.filePath(u"none.zip"_s), err));
    EXPECT_EQ(err, u"Il file \""_s + dir.filePath(u"none.zip"_s) + u"\" non esiste."_s);
    EXPECT_FALSE(TProjectLoadFromZIPFileController().LoadFromZipFile(write(u"c.zip"_s, "not a zip"), err));
    EXPECT_FALSE(err.isEmpty());
    // An empty path and a missing loader raise an exception, whereas a bad file is reported
    // through the return value and the message.
    EXPECT_THROW((void)TProjectLoadFromZIPFileController().LoadFromZipFile(QString(), err), Exception);
    EXPECT_THROW(TProjectZipFileValidator(nullptr), Exception);
}

TEST(ProjectZipArchive, AFailedWriteLeavesTheEarlierFileWhole) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(u"p.zip"_s);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(zip, "earlier"));
    const TProgetto_Dati p = Progetto();
    QString err;
    // A target inside a folder that cannot be created.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(dir.filePath(u"file"_s), "x"));
    // "file" is an ordinary file, so it cannot serve as the folder of p.zip. The call must return
    // false with the message of the copy step, and p.zip in the folder above keeps its bytes.
    EXPECT_FALSE(TProjectSaveToZIPFileController(nullptr).SaveToZipFile(&p, dir.filePath(u"file/p.zip"_s), err));
    EXPECT_TRUE(err.startsWith(u"[CopyFile] Error! "_s)) << err.toStdString();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(zip), QByteArray("earlier"));
}

TEST(ProjectBackupNames, ParsingNamesAndStamps) {
    struct TCaso {
        QString Nome;
        bool Ok;
        QString Sorgente;
    };
    // A name is accepted when it has the full stamp, date and time, in digits; the source name is
    // what remains once the stamp is cut out. For a refused name the source stays empty.
    const QList<TCaso> casi = {
        {u"Project_(BK2024-06-01_09-05-07).cxp"_s, true, u"Project.cxp"_s},
        {u"Project_(BK2024-06-01).cxp"_s, false, QString()},
        {u"Project.cxp"_s, false, QString()},
        {u"Project_(BK2024-06-01_09-05-x7).cxp"_s, false, QString()},
    };
    for (const TCaso& c : casi) {
        QString source;
        TDateTime dt = 0;
        EXPECT_EQ(TProgetto_BackupName_Utils::ParseBackupFileNameAndExt(c.Nome, source, dt), c.Ok) << c.Nome.toStdString();
        EXPECT_EQ(source, c.Sorgente);
        if (c.Ok) EXPECT_EQ(dt, DateTimeCore::EncodeDateTime(2024, 6, 1, 9, 5, 7, 0));
    }
    QString s;
    TDateTime dt = 0;
    // Month 13 has the right shape but is no real date, so the parser raises instead of returning
    // false. A caller that goes through a folder has to expect both outcomes.
    EXPECT_THROW((void)TProgetto_BackupName_Utils::ParseBackupFileNameAndExt(u"P_(BK2024-13-01_09-05-07).cxp"_s, s, dt), Exception);
    // With no source name given, "Project" and the extension .cxp are used.
    EXPECT_EQ(TProgetto_BackupName_Utils::BackupNameFor(QString(), DateTimeCore::EncodeDateTime(2024, 6, 1, 9, 5, 7, 0)),
              u"Project_(BK2024-06-01_09-05-07).cxp"_s);
}

// Two copies within the same second: the second takes the next free second instead of replacing
// the first, and both names still read back.
TEST(ProjectBackupNames, ASecondCopyInTheSameSecondGetsANameOfItsOwn) {
    TTempDocumentsFolder docs;
    // With the clock held still, both names are asked for at the same second, 09:05:07.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 9, 5, 7, 0));
    const QString first = TProgetto_BackupName_Utils::GetCommonDBBACKPathAndName(QString());
    // The first file has to exist before the second name is requested, since a name counts as
    // taken when its file is there.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(first, "primo"));
    const QString second = TProgetto_BackupName_Utils::GetCommonDBBACKPathAndName(QString());
    TClock::SetFixedNow(0);
    EXPECT_NE(second, first);
    // Only a name is returned; creating the file is left to the caller.
    EXPECT_FALSE(QFileInfo::exists(second));
    QString source;
    TDateTime dt = 0;
    ASSERT_TRUE(TProgetto_BackupName_Utils::ParseBackupFileNameAndExt(QFileInfo(second).fileName(), source, dt));
    EXPECT_EQ(QFileInfo(second).fileName(), u"Project_(BK2024-06-01_09-05-08).cxp"_s);
}

TEST(ProjectBackupNames, ListingSkipsStrayFilesAndPruningKeepsTheNewest51) {
    TTempDocumentsFolder docs;
    const QString folder = TProgetto_BackupName_Utils::GetCommonDBBACKPath();
    // With no backups the list row shows the text with id 2511.
    EXPECT_EQ(TProgetto_BackupName_Utils::GetInfoPiuRecente().GetDisplayText_RigaNelListView(), TTraduci::Id(2511));
    for (int i = 0; i < 60; ++i) {
        // Adding i moves on by whole days, giving 60 backups from 1 January to 29 February 2024.
        const TDateTime t = DateTimeCore::EncodeDateTime(2024, 1, 1, 0, 0, 0, 0) + i;
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(QDir(folder).filePath(TProgetto_BackupName_Utils::BackupNameFor(QString(), t)), "z"));
    }
    // Three strays follow: a stamp with an impossible month, a stamp without a time, and a folder
    // with a perfectly good name. Dated 2030, the folder would head the list if folders were
    // counted.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(QDir(folder).filePath(u"Project_(BK2024-13-01_00-00-00).cxp"_s), "z"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(QDir(folder).filePath(u"Project_(BK2024-06-01).cxp"_s), "z"));
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(u"Project_(BK2030-01-01_00-00-00).cxp"_s)));

    const auto list = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 60u);
    // The list runs from newest to oldest, so the front is the last backup written, the one with i
    // = 59.
    EXPECT_EQ(list->front()->DateTime(), DateTimeCore::EncodeDateTime(2024, 1, 1, 0, 0, 0, 0) + 59);
    EXPECT_EQ(list->front()->Size(), 1);
    // The search returns a pointer to an element still owned by the list, so it is valid no longer
    // than the list itself.
    EXPECT_EQ(TProgetto_BackupName_Utils::FindViewModelId(list.get(), (*list)[3]->ViewModelId()), (*list)[3].get());

    const TProgetto_BackupInfo_Risultato info = TProgetto_BackupName_Utils::GetInfoPiuRecente();
    EXPECT_EQ(info.NumeroDiBackupDisponibili, 60);
    EXPECT_EQ(info.GetDisplayText_RigaNelListView().left(20), TTraduci::Id(2512).left(20));

    QString err;
    ASSERT_TRUE(TProgetto_BackupName_Utils::EliminaTutti_TranneUltimi(err));
    const auto after = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    ASSERT_EQ(after->size(), 51u);
    // The backups with i from 9 to 59 remain, which makes 51; the oldest one left is that of 10
    // January.
    EXPECT_EQ(after->back()->DateTime(), DateTimeCore::EncodeDateTime(2024, 1, 1, 0, 0, 0, 0) + 9);
    // Pruning touches just the files it recognises as backups, so a stray file survives it.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(u"Project_(BK2024-13-01_00-00-00).cxp"_s)));
}

class ProjectBackupRestore : public root_test::RootTest {
protected:
    // The bundle is unpacked before the data is loaded. A failed ASSERT in SetUp keeps the test
    // body from running, so no test works on half-loaded data.
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
    }
};

TEST_F(ProjectBackupRestore, ABackupRestoresAndAFailingPartLeavesEveryFileAsItWas) {
    QString path, err;
    ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(path, err)) << err.toStdString();
    EXPECT_TRUE(path.startsWith(TProgetto_BackupName_Utils::GetCommonDBBACKPath()));
    const auto backup = TProgetto_Dati_ZipHelper_Client::FromZip(path, err);
    ASSERT_TRUE(backup) << err.toStdString();
    EXPECT_FALSE(backup->TopologiaJSON.isEmpty());
    EXPECT_TRUE(backup->MenuJSON.isEmpty());

    // The third part written (the seasons) cannot be staged: nothing changes.
    TProgetto_Dati broken = *backup;
    broken.TopologiaJSON = backup->TopologiaJSON;
    // Not JSON at all. The saver stores it without objecting, since it was built with no
    // validator, and the trouble appears only on restoring.
    broken.StagioniJSON = u"non è json"_s;
    broken.UtentiJSON = u"{\"utenti\":[]}"_s;
    const QString brokenZip = FDocs.Path() + u"/broken.cxp"_s;
    ASSERT_TRUE(TProjectSaveToZIPFileController(nullptr).SaveToZipFile(&broken, brokenZip, err));
    // A snapshot of the project files, compared after the failed restore to show that the parts
    // handled before the seasons were not left changed either.
    const auto before = FileDelProgetto();
    EXPECT_FALSE(TProgetto_Dati_ZipHelper_Client::RestoreFromBackup(brokenZip, err));
    // The message begins with the name of the part that failed.
    EXPECT_TRUE(err.startsWith(u"Stagioni: "_s)) << err.toStdString();
    EXPECT_EQ(FileDelProgetto(), before);

    // The backup itself restores, users included.
    ASSERT_TRUE(QFile::remove(TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec::pd_i_Topologia)));
    EXPECT_TRUE(TProgetto_Dati_ZipHelper_Client::RestoreFromBackup(path, err)) << err.toStdString();
    EXPECT_EQ(TProgetto_CacheLocale_Leggi().LeggiTopologia(), backup->TopologiaJSON);
    EXPECT_EQ(TProgetto_CacheLocale_Leggi().LeggiUtenti(), backup->UtentiJSON);
}

}  // namespace ProjectZipArchive_Test_detail
