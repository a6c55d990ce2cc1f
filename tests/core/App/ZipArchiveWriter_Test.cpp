// Archives read back as any zip reader does: every entry's bytes and CRC, large entries deflated
// beforehand on threads of their own as small ones deflated by libzip.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <zip.h>

#include "App/ZipArchiveWriter_Unit.h"

using namespace Qt::StringLiterals;

namespace ZipArchiveWriter_Test_detail {

// The entry's bytes as libzip reads them (which checks their CRC at the end); empty and a_ok
// false on any failure.
QByteArray ReadEntry(zip_t* a_z, const char* a_name, bool& a_ok, zip_uint16_t& a_method) {
    a_ok = false;
    zip_stat_t st;
    if (zip_stat(a_z, a_name, 0, &st) != 0) return {};
    a_method = st.comp_method;
    zip_file_t* f = zip_fopen(a_z, a_name, 0);
    if (!f) return {};
    QByteArray out(qsizetype(st.size), '\0');
    const zip_int64_t n = zip_fread(f, out.data(), st.size);
    char extra;
    // One read past the end: libzip compares the CRC there.
    const zip_int64_t end = zip_fread(f, &extra, 1);
    zip_fclose(f);
    a_ok = n == zip_int64_t(st.size) && end == 0;
    return out;
}

TEST(ZipArchiveWriter, LargeAndSmallEntriesReadBackWholeAndDeflated) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray text;
    for (int i = 0; i < 40000; ++i) text += "\"riga\";\"" + QByteArray::number(i) + "\";\"Cliente\"\r\n";
    QByteArray noise(300 * 1024, '\0');
    QRandomGenerator rng(7);
    for (char& c : noise) c = char(rng.bounded(256));
    const QString file = dir.filePath(u"grande.csv"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
    }
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {{"grande.csv", text}, {"Db/rumore.bin", noise}, {"piccolo.txt", "poche parole"}, {"vuoto.txt", ""}};
    QList<TZipArchiveWriter_Entry> entries;
    entries.append({u"grande.csv"_s, file, {}});
    for (size_t i = 1; i < std::size(cases); ++i) entries.append({QString::fromUtf8(cases[i].Name), QString(), cases[i].Bytes});
    const QString archive = dir.filePath(u"dati.zip"_s);
    QString error;
    ASSERT_TRUE(TZipArchiveWriter::Write(archive, entries, u"commento"_s, error)) << error.toStdString();

    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    ASSERT_NE(z, nullptr) << err;
    EXPECT_EQ(zip_get_num_entries(z, 0), zip_int64_t(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        bool ok = false;
        zip_uint16_t method = 0;
        EXPECT_EQ(ReadEntry(z, c.Name, ok, method), c.Bytes);
        EXPECT_TRUE(ok);
        if (!c.Bytes.isEmpty()) EXPECT_EQ(method, ZIP_CM_DEFLATE);
    }
    EXPECT_STREQ(zip_get_archive_comment(z, nullptr, 0), "commento");
    zip_close(z);
    // The text shrinks as deflate makes it.
    EXPECT_LT(QFile(archive).size(), text.size() / 4 + noise.size() + 4096);
}

}  // namespace ZipArchiveWriter_Test_detail
