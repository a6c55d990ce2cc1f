// The start-up utilities: zip extraction (thumbs.db skipped, unsafe entries refused, a damaged
// entry counted), the version texts and the interface language choice.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <list>
#include <optional>

#include "App/Main_AvvioUtilita_Unit.h"

namespace Main_AvvioUtilita_Test_detail {

// Builds small zip archives in temporary folders, runs the start-up helpers on them and compares
// the counters, the log lines and the files on disk. CreaZip turns a list of entries into an
// archive whose indices follow the list, which is why the expected log texts can name an index.
// The last tests need no archive: they work on plain values and on the process environment, which
// one of them changes and has to put back.
struct TVoce {
    QByteArray Nome;
    QByteArray Dati;
    // True makes the entry a Unix symbolic link; Dati then holds the path it points to, as in
    // {"link", "/etc/passwd", true}.
    bool Link = false;
};

// A zip file with the entries, stored without compression.
bool CreaZip(const QString& a_path, const QList<TVoce>& a_voci) {
    int err = 0;
    zip_t* z = zip_open(a_path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    // libzip reads the buffers when the archive is closed: they live until then.
    std::list<QByteArray> buffers;
    for (const TVoce& v : a_voci) {
        // A std::list does not move its elements when it grows, so this pointer stays good while
        // further entries are added.
        const QByteArray* copia = &buffers.emplace_back(v.Dati);
        // The final 0 leaves the memory with the list: libzip will not free it.
        zip_source_t* s = zip_source_buffer(z, copia->constData(), zip_uint64_t(copia->size()), 0);
        // The result is the entry's index, or negative when it was not added. ZIP_FL_OVERWRITE
        // makes a repeated name replace the earlier entry instead of failing.
        const zip_int64_t i = zip_file_add(z, v.Nome.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (i < 0) return false;
        // Stored data stands byte for byte in the file, which the test of the damaged entry needs
        // to find its text there.
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits of the external attributes, hence the shift;
        // S_IFLNK in it makes the entry a link.
        if (v.Link) zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    return zip_close(z) == 0;
}


TEST(MainAvvioUtilita, ExtractsAPictureInASubFolderAndSkipsEveryThumbsDb) {
    QTemporaryDir tmp;
    const QString zipPath = tmp.filePath(QStringLiteral("a.zip"));
    ASSERT_TRUE(CreaZip(zipPath, {{"Immagini/foto.png", "PNGDATA"}, {"Thumbs.db", "x"}, {"Immagini/thumbs.db", "y"}}));
    // Starting from -1 lets the checks tell a counter set to 0 from one that was not written.
    int32_t estratti = -1, errori = -1;
    QStringList log;
    const QString dest = tmp.filePath(QStringLiteral("out"));
    EXPECT_TRUE(TMain_AvvioUtilita::ExtractZipFileToFolder(zipPath, dest, &log, &estratti, &errori));
    // One of three entries: a skipped thumbs.db counts neither as extracted nor as an error.
    EXPECT_EQ(estratti, 1);
    EXPECT_EQ(errori, 0);
    // The archive has no entry for the folder itself, so the extraction has to create it from the
    // file's path.
    EXPECT_TRUE(QFileInfo::exists(dest + QStringLiteral("/Immagini/foto.png")));
    EXPECT_FALSE(QFileInfo::exists(dest + QStringLiteral("/Thumbs.db")));
    EXPECT_FALSE(QFileInfo::exists(dest + QStringLiteral("/Immagini/thumbs.db")));
}

TEST(MainAvvioUtilita, RefusesAbsoluteParentAndLinkEntriesAndGoesOn) {
    QTemporaryDir tmp;
    const QString zipPath = tmp.filePath(QStringLiteral("evil.zip"));
    ASSERT_TRUE(CreaZip(zipPath, {{"../fuori.txt", "a"},
                                  {"sub/../../fuori2.txt", "b"},
                                  {"/tmp/assoluto_calvexa.txt", "c"},
                                  {"link", "/etc/passwd", true},
                                  {"buono.txt", "ok"}}));
    // Two levels below the temporary folder, so that "../fuori.txt" would land in "out", where it
    // can still be looked for.
    const QString dest = tmp.filePath(QStringLiteral("out/inner"));
    int32_t estratti = -1, errori = -1;
    QStringList log;
    EXPECT_TRUE(TMain_AvvioUtilita::ExtractZipFileToFolder(zipPath, dest, &log, &estratti, &errori));
    EXPECT_EQ(estratti, 1);
    EXPECT_EQ(errori, 4);
    EXPECT_TRUE(QFileInfo::exists(dest + QStringLiteral("/buono.txt")));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("out/fuori.txt"))));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("fuori2.txt"))));
    EXPECT_FALSE(QFileInfo(dest + QStringLiteral("/link")).exists());
    // exists() follows a link and is false when the target is missing, so a link left on disk
    // needs this second check.
    EXPECT_FALSE(QFileInfo(dest + QStringLiteral("/link")).isSymLink());
    ASSERT_EQ(log.size(), 4);
    // Errors are numbered from 1 and entries from 0, so the first entry gives error 1 at index 0.
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Errore numero: 1, File: \"../fuori.txt\", Indice del file: 0.")));
}

TEST(MainAvvioUtilita, SafeEntryNames) {
    // In "a..b/c" the dots belong to a longer name and are no step to the parent, so it is
    // accepted.
    for (const char* buono : {"a.txt", "Immagini/x/y.png", "a..b/c"}) EXPECT_TRUE(TMain_AvvioUtilita::NomeVoceSicuro(QString::fromUtf8(buono))) << buono;
    // "a/../../b" goes one folder down and two up, so it ends above the start. Backslashes and
    // drive letters are refused even where the system would take them as ordinary characters.
    for (const char* cattivo : {"", "/a", "..", "a/../../b", "C:/x", "a\\..\\b", "\\\\srv\\x"})
        EXPECT_FALSE(TMain_AvvioUtilita::NomeVoceSicuro(QString::fromUtf8(cattivo))) << cattivo;
}

TEST(MainAvvioUtilita, ADamagedEntryIsCountedAndTheNextOnesStillExtracted) {
    QTemporaryDir tmp;
    const QString zipPath = tmp.filePath(QStringLiteral("d.zip"));
    ASSERT_TRUE(CreaZip(zipPath, {{"rotto.txt", "HELLOHELLOHELLO"}, {"dopo.txt", "fine"}}));
    QFile f(zipPath);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    const qsizetype at = b.indexOf("HELLOHELLOHELLO");
    ASSERT_GE(at, 0);
    // The first HELLO becomes HELXO with the length unchanged: the offsets in the archive still
    // hold, but the entry's checksum no longer matches its data.
    b[at + 3] = 'X';
    // readAll left the position at the end; without the seek a second copy would be appended.
    f.seek(0);
    f.write(b);
    f.close();
    int32_t estratti = -1, errori = -1;
    QStringList log;
    const QString dest = tmp.filePath(QStringLiteral("out"));
    EXPECT_TRUE(TMain_AvvioUtilita::ExtractZipFileToFolder(zipPath, dest, &log, &estratti, &errori));
    EXPECT_EQ(errori, 1);
    EXPECT_EQ(estratti, 1);
    EXPECT_TRUE(QFileInfo::exists(dest + QStringLiteral("/dopo.txt")));
    EXPECT_FALSE(QFileInfo::exists(dest + QStringLiteral("/rotto.txt")));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("Indice del file: 0.")));
}

TEST(MainAvvioUtilita, MissingInputsAndNotAZip) {
    QStringList log;
    EXPECT_FALSE(TMain_AvvioUtilita::ExtractZipStreamToFolder(nullptr, QStringLiteral("/tmp"), &log));
    EXPECT_EQ(log.last(), QStringLiteral("Argument is null: Source Stream."));
    QBuffer buf;
    buf.setData("not a zip");
    buf.open(QIODevice::ReadOnly);
    // The destination is checked before the content: the buffer is no zip, yet the message is
    // about the path.
    EXPECT_FALSE(TMain_AvvioUtilita::ExtractZipStreamToFolder(&buf, QString(), &log));
    EXPECT_EQ(log.last(), QStringLiteral("Argument is null: Dest Path."));
    QTemporaryDir tmp;
    EXPECT_FALSE(TMain_AvvioUtilita::ExtractZipStreamToFolder(&buf, tmp.path(), &log));
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Errore: ")));
    EXPECT_FALSE(TMain_AvvioUtilita::ExtractZipFileToFolder(tmp.filePath(QStringLiteral("none.zip")), tmp.path(), &log));
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Il file \"")));
    EXPECT_TRUE(log.last().endsWith(QStringLiteral("\" non esiste.")));
    // The program carries no zip resource: the extraction answers false and start-up goes on.
    EXPECT_FALSE(TMain_AvvioUtilita::ExtractZipToFolder(QStringLiteral(":/NoSuchZip"), tmp.path(), nullptr));
}

TEST(MainAvvioUtilita, ExtractToATemporaryFolderCleansItFirstAndReportsFailures) {
    QTemporaryDir tmp;
    const QString zipPath = tmp.filePath(QStringLiteral("a.zip"));
    ASSERT_TRUE(CreaZip(zipPath, {{"a.txt", "1"}}));
    const QString temp = tmp.filePath(QStringLiteral("t"));
    QDir().mkpath(temp);
    QFile old(temp + QStringLiteral("/vecchio.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QString err;
    EXPECT_TRUE(TMain_AvvioUtilita::ExtractZipFileToTempFolder(zipPath, temp, err)) << err;
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("/vecchio.txt")));
    EXPECT_TRUE(QFileInfo::exists(temp + QStringLiteral("/a.txt")));
    EXPECT_FALSE(TMain_AvvioUtilita::ExtractZipFileToTempFolder(tmp.filePath(QStringLiteral("x.zip")), temp, err));
    // err carries a heading, a blank line and then the text the extraction logs for a file that
    // does not exist.
    EXPECT_TRUE(err.startsWith(QStringLiteral("Si è verificato un errore durante l'estrazione del file ZIP.\n\nIl file")));
}

TEST(MainAvvioUtilita, VersionTexts) {
    TAppVersionRec v;
    // A new record has Valid false, and then both texts are empty rather than zeros.
    EXPECT_EQ(v.ToString_Short(), QString());
    EXPECT_EQ(v.ToString_Long(), QString());
    v.Valid = true;
    v.Major = 1;
    v.Minor = 2;
    v.Release = 3;
    v.Build = 4;
    EXPECT_EQ(v.ToString_Short(), QStringLiteral("1.2.3"));
    EXPECT_EQ(v.ToString_Long(), QStringLiteral("1.2.3.4"));
    v.Clear();
    EXPECT_FALSE(v.Valid);
    EXPECT_EQ(v.Major, 0);
}

TEST(MainAvvioUtilita, LanguageFromSettingElseFromPlatform) {
    struct Caso {
        // A setting of 1 or 2 decides by itself, so {2, "it"} gives 2. With 0 or a negative value
        // the language counts: "it" in either case, with or without a region, gives 1; the others,
        // the empty text included, give 2.
        int32_t cfg;
        const char* lang;
        int32_t atteso;
    } casi[] = {{1, "en", 1}, {2, "it", 2},   {0, "it", 1},   {-1, "IT", 1}, {0, "it-IT", 1},
                {0, "it_CH", 1}, {0, "en", 2}, {-5, "de", 2}, {0, "", 2}};
    for (const auto& c : casi)
        EXPECT_EQ(TMain_AvvioUtilita::DeterminaLinguaId(c.cfg, QString::fromUtf8(c.lang)), c.atteso) << c.cfg << c.lang;
}

TEST(MainAvvioUtilita, ThumbsDbByFileNamePart) {
    EXPECT_TRUE(TMain_AvvioUtilita::IsThumbsDb(QStringLiteral("a/b/THUMBS.DB")));
    EXPECT_TRUE(TMain_AvvioUtilita::IsThumbsDb(QStringLiteral("Thumbs.db")));
    // The whole last part of the path is compared, not just its beginning.
    EXPECT_FALSE(TMain_AvvioUtilita::IsThumbsDb(QStringLiteral("thumbs.db.png")));
    EXPECT_FALSE(TMain_AvvioUtilita::IsThumbsDb(QString()));
}


// The environment Qt reads its system locale from, as the start sets it around the application
// object and puts it back.
TEST(MainAvvioUtilita, TheTimeLocaleIsItalianForTheApplicationsStartAndPutBackAfter) {
    const char* nomi[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LANG"};
    QList<std::pair<const char*, std::optional<QByteArray>>> originali;
    // The optional keeps an unset variable apart from one set to an empty text, so that either can
    // be restored.
    for (const char* n : nomi)
        originali.append({n, qEnvironmentVariableIsSet(n) ? std::optional<QByteArray>(qgetenv(n)) : std::nullopt});
    const auto metti = [](const char* a_nome, const char* a_valore) {
        // Null removes the variable; an empty text would leave it set, which the checks below tell
        // apart.
        a_valore ? qputenv(a_nome, a_valore) : qunsetenv(a_nome);
    };
    struct TCaso {
        const char* Nome;
        const char *All, *Time, *Lang;
        bool Cambia;
    };
    const TCaso casi[] = {
        {"LANG=C", nullptr, nullptr, "C", true},
        {"an English LANG", nullptr, nullptr, "en_US.UTF-8", true},
        {"an English LC_ALL", "en_GB.UTF-8", nullptr, "it_IT.UTF-8", true},
        {"an English LC_TIME", nullptr, "en_US.UTF-8", "it_IT.UTF-8", true},
        {"Italian already", nullptr, nullptr, "it_IT.UTF-8", false},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        metti("LC_ALL", c.All);
        metti("LC_TIME", c.Time);
        metti("LANG", c.Lang);
        // Cleared so that a value found in them after the call was put there by it.
        qunsetenv("LC_NUMERIC");
        qunsetenv("LC_MESSAGES");
        const TMain_AvvioUtilita::TAmbienteLocale prima = TMain_AvvioUtilita::ImpostaDateDiSistemaItaliane();
        EXPECT_EQ(prima.Prima.isEmpty(), !c.Cambia);
        // What Qt reads for dates: Italian; for the rest: what the system said.
        const QByteArray tempo = !qgetenv("LC_ALL").isEmpty() ? qgetenv("LC_ALL")
                                 : !qgetenv("LC_TIME").isEmpty() ? qgetenv("LC_TIME")
                                                                 : qgetenv("LANG");
        EXPECT_TRUE(tempo.startsWith("it_IT")) << tempo.constData();
        // LC_ALL overrides the single categories, so Italian dates under an English LC_ALL need
        // its old value handed to the others: numbers and messages must still read en_GB.UTF-8.
        if (c.All) {
            EXPECT_EQ(qgetenv("LC_NUMERIC"), QByteArray(c.All));
            EXPECT_EQ(qgetenv("LC_MESSAGES"), QByteArray(c.All));
        }
        TMain_AvvioUtilita::RipristinaAmbienteLocale(prima);
        EXPECT_EQ(qEnvironmentVariableIsSet("LC_ALL"), c.All != nullptr);
        if (c.All) EXPECT_EQ(qgetenv("LC_ALL"), QByteArray(c.All));
        EXPECT_EQ(qEnvironmentVariableIsSet("LC_TIME"), c.Time != nullptr);
        if (c.Time) EXPECT_EQ(qgetenv("LC_TIME"), QByteArray(c.Time));
        EXPECT_FALSE(qEnvironmentVariableIsSet("LC_NUMERIC"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("LC_MESSAGES"));
    }
    // The checks above are EXPECTs, which do not leave the function, so a failed one still lets
    // this line give later tests their environment back.
    for (const auto& [n, v] : originali) v ? qputenv(n, *v) : qunsetenv(n);
}

}  // namespace Main_AvvioUtilita_Test_detail
