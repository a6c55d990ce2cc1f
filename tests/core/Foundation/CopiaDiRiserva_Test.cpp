/*
 * Checks how a damaged file is kept as a .bak copy beside it and what the operator is told about
 * it. CopiaDiRiserva_Conserva makes the copy and returns an empty text on success or the reason on
 * failure; CopiaDiRiserva_Frase turns that reason into a sentence. TFileDanneggiato::Conserva
 * gives the outcome and the full message in one call. The tests work on real files in a temporary
 * folder that is removed with its QTemporaryDir object.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace CopiaDiRiserva_Test_detail {

// WriteOnly empties an existing file first. The result is true only if the whole array was
// accepted, and the file is closed on return, so the next step reads complete contents.
bool Scrivi(const QString& a_path, const QByteArray& a_bytes) {
    QFile f(a_path);
    return f.open(QIODevice::WriteOnly) && f.write(a_bytes) == a_bytes.size();
}

// A file that does not open reads as empty, so comparisons need non-empty expected bytes to prove
// that the file is there.
QByteArray Leggi(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The copy holds the file's bytes, an older copy with other bytes is replaced, and a copy that
// already holds them is not written again (a file read at every use keeps one copy).
TEST(CopiaDiRiserva, KeepsTheBytesReplacesAnOlderCopyAndLeavesTheSameOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"cfg.json"_s);
    const QString bak = CopiaDiRiserva_NomeFile(file);
    EXPECT_EQ(bak, file + u".bak"_s);
    // The length is passed because the bytes include a zero: seven characters of text, then 00 and
    // FF, make 9. Without it the array would end at the zero.
    const QByteArray rotto("{\"a\":1,\x00\xff", 9);
    ASSERT_TRUE(Scrivi(file, rotto));
    ASSERT_TRUE(Scrivi(bak, "an older copy"));
    EXPECT_EQ(CopiaDiRiserva_Conserva(file), QString());
    EXPECT_EQ(Leggi(bak), rotto);
    EXPECT_EQ(Leggi(file), rotto);

    // A modification time three days back serves as the marker: a second write of the copy would
    // move it to now.
    const QDateTime vecchia = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        // ReadWrite opens the copy without emptying it. The inner block closes it before the next
        // call looks at it.
        QFile f(bak);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(vecchia, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(CopiaDiRiserva_Conserva(file), QString());
    // Whole seconds are compared, since a file system may store times more coarsely than QDateTime
    // does.
    EXPECT_EQ(QFileInfo(bak).lastModified().toUTC().toSecsSinceEpoch(), vecchia.toSecsSinceEpoch());
}

// A copy that cannot be made says why: nothing to copy, or a folder where the copy belongs.
TEST(CopiaDiRiserva, ACopyThatCannotBeMadeSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"cfg.json"_s);
    EXPECT_FALSE(CopiaDiRiserva_Conserva(file).isEmpty());
    ASSERT_TRUE(Scrivi(file, "{"));
    ASSERT_TRUE(QDir().mkpath(CopiaDiRiserva_NomeFile(file)));
    EXPECT_FALSE(CopiaDiRiserva_Conserva(file).isEmpty());
    EXPECT_EQ(Leggi(file), QByteArray("{"));
}

// An empty reason selects the sentence for a copy that was made. The continuation goes in before
// the full stop and brings its own semicolon, so an empty one leaves no stray mark.
TEST(CopiaDiRiserva, TheSentenceNamesTheCopyOrWhyThereIsNone) {
    const struct {
        const char* Motivo;
        const char* Poi;
        const char* Frase;
    } casi[] = {
        {"", "", "Il file è stato conservato come \"/d/f.json.bak\"."},
        {"", "; si usa la configurazione predefinita",
         "Il file è stato conservato come \"/d/f.json.bak\"; si usa la configurazione predefinita."},
        {"Permission denied", "",
         "Non è stato possibile conservarne una copia come \"/d/f.json.bak\" (Permission denied)."},
        {"Permission denied", "; le ricevute sono stampate con il modello predefinito",
         "Non è stato possibile conservarne una copia come \"/d/f.json.bak\" (Permission denied); le ricevute sono "
         "stampate con il modello predefinito."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Frase);
        EXPECT_EQ(CopiaDiRiserva_Frase(u"/d/f.json"_s, QString::fromUtf8(c.Motivo), QString::fromUtf8(c.Poi)),
                  QString::fromUtf8(c.Frase));
    }
}

// The operator's text names what the file is, the file, why it does not read and its copy.
TEST(FileDanneggiato, KeepsTheCopyAndTellsTheFileTheReasonAndTheCopy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"num.json"_s);
    ASSERT_TRUE(Scrivi(file, "{\"next\":"));
    const TFileDanneggiato_Copia copia =
        TFileDanneggiato::Conserva(u"Il file della numerazione"_s, file, u"il file è troncato"_s, u"; si riparte da 1"_s);
    EXPECT_TRUE(copia.Conservato);
    EXPECT_EQ(copia.Testo, u"Il file della numerazione \""_s + file + u"\" non si legge: il file è troncato. Il file è stato "
                                                                     u"conservato come \""_s +
                               file + u".bak\"; si riparte da 1."_s);
    EXPECT_EQ(Leggi(file + u".bak"_s), QByteArray("{\"next\":"));

    // The copy made above has to go first, because a folder cannot be created under the name of an
    // existing file.
    ASSERT_TRUE(QFile::remove(file + u".bak"_s));
    ASSERT_TRUE(QDir().mkpath(file + u".bak"_s));
    const TFileDanneggiato_Copia mancata = TFileDanneggiato::Conserva(u"Il file della numerazione"_s, file, u"il file è troncato"_s);
    EXPECT_FALSE(mancata.Conservato);
    // The check stops at the opening bracket because the reason inside it comes from the system
    // and can differ.
    EXPECT_TRUE(mancata.Testo.contains(u"Non è stato possibile conservarne una copia come \""_s + file + u".bak\" ("_s))
        << mancata.Testo;
    EXPECT_TRUE(mancata.Testo.endsWith(u")."_s)) << mancata.Testo;
}

}  // namespace CopiaDiRiserva_Test_detail
