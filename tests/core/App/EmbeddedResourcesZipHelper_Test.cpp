/*
 * Checks how zip archives held as Qt resources are listed and extracted. Each test gets a small
 * archive that is built from bytes, compiled with Qt's rcc tool and registered for as long as the
 * test runs. The helper then reads it by resource path and either describes its entries or writes
 * them into a temporary folder. Failures come back as null or as a result with an error text, and
 * the last test drives the builder of those results directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "App/EmbeddedResourcesZipHelper_Unit.h"
#include "TestSupport.h"
#include "TestZipBytes.h"

using namespace Qt::StringLiterals;

namespace EmbeddedResourcesZipHelper_Test_detail {

// Registers an archive as a Qt resource of this process under ":/h4zip/<name>", compiled with
// Qt's own resource compiler, and removes it again at the end.
class TRisorsaZip {
public:
    // Any step that fails returns early and leaves FOk false, so the caller must check Ok() before
    // using the resource.
    TRisorsaZip(const QString& a_name, const QByteArray& a_zip) {
        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/rcc"_s;
        if (!QFileInfo(rcc).isExecutable() || !FDir.isValid()) return;
        QFile z(FDir.filePath(a_name));
        if (!z.open(QIODevice::WriteOnly) || z.write(a_zip) != a_zip.size()) return;
        // rcc is a separate process, so both the archive and the .qrc file must be closed, and so
        // flushed, before it starts.
        z.close();
        QFile qrc(FDir.filePath(u"r.qrc"_s));
        if (!qrc.open(QIODevice::WriteOnly)) return;
        // The file name is relative to the folder of the .qrc file and also becomes the last part
        // of the resource path: "pics.zip" ends up as ":/h4zip/pics.zip".
        qrc.write("<RCC><qresource prefix=\"/h4zip\"><file>" + a_name.toUtf8() + "</file></qresource></RCC>");
        qrc.close();
        FRcc = FDir.filePath(u"r.rcc"_s);
        QProcess p;
        p.setWorkingDirectory(FDir.path());
        // The binary form can be registered at run time from a file, whereas rcc's default output
        // is C++ source that would need compiling.
        p.start(rcc, {u"--binary"_s, u"--no-compress"_s, u"-o"_s, FRcc, qrc.fileName()});
        if (!p.waitForFinished(calvexa_test::kHangMs) || p.exitCode() != 0) return;
        FOk = QResource::registerResource(FRcc);
    }
    // This body runs before FDir is destroyed, so the resource is unregistered while its .rcc file
    // still exists.
    ~TRisorsaZip() {
        if (FOk) QResource::unregisterResource(FRcc);
    }
    bool Ok() const { return FOk; }

private:
    QTemporaryDir FDir;
    QString FRcc;
    bool FOk = false;
};

class EmbeddedResourcesZipHelperTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The order matters, because the extraction test expects these entries at indexes 0, 1 and
        // 2. The mixed case of the first name checks that thumbs files are recognised whatever
        // their case.
        FZip = std::make_unique<TRisorsaZip>(u"pics.zip"_s, calvexa_test::ZipBytes({
                                                                 {"Immagini/ThUmBs.DB", "junk"},
                                                                 {"Immagini/sole.png", "PNGDATA"},
                                                                 {"leggimi.txt", "ciao"},
                                                             }));
        ASSERT_TRUE(FZip->Ok()) << "the test resource could not be made";
        ASSERT_TRUE(FDest.isValid());
    }
    // Releasing the archive here lets the next SetUp register the same resource path again.
    void TearDown() override { FZip.reset(); }

    std::unique_ptr<TRisorsaZip> FZip;
    QTemporaryDir FDest;
    TEmbeddedResourceZipHelper FHelper;
};

TEST_F(EmbeddedResourcesZipHelperTest, ListingSkipsThumbsFiles) {
    auto info = FHelper.GetFilesInfo(u":/h4zip/pics.zip"_s);
    ASSERT_NE(info, nullptr);
    const auto files = info->GetFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0]->GetFileName(), u"Immagini/sole.png"_s);
    EXPECT_EQ(files[0]->GetUncompressedSize(), 7u);
    EXPECT_EQ(files[1]->GetFileName(), u"leggimi.txt"_s);
    // Find compares the bare file name and ignores case and folders on both sides: "SOLE.PNG"
    // finds "Immagini/sole.png", and a path with a foreign folder still finds "leggimi.txt".
    auto found = info->Find(u"SOLE.PNG"_s);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetFileName(), u"Immagini/sole.png"_s);
    EXPECT_NE(info->Find(u"/other/folder/Leggimi.TXT"_s), nullptr);
    EXPECT_EQ(info->Find(u"thumbs.db"_s), nullptr);
    // Without the ":/" the name is taken as a resource of the program all the same.
    EXPECT_NE(FHelper.GetFilesInfo(u"h4zip/pics.zip"_s), nullptr);
}

TEST_F(EmbeddedResourcesZipHelperTest, ExtractionWritesFilesAndReportsEachEntry) {
    const QString dest = FDest.filePath(u"out/deep"_s);
    ASSERT_TRUE(QDir().mkpath(dest));
    QFile old(dest + u"/leggimi.txt"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old text is longer than the four bytes of "ciao", so overwriting without truncating
    // would leave its tail behind.
    old.write("old text that is longer");
    old.close();

    auto r = FHelper.ExtractZipResource(u":/h4zip/pics.zip"_s, dest);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->GetSuccess()) << r->GetErrorText();
    EXPECT_EQ(r->GetDestPath(), dest);
    // Extraction reports skipped entries too, unlike the listing: 1 ignored and 2 written make 3
    // items, and each keeps its position in the archive as its index.
    EXPECT_EQ(r->GetFileIgnoreCount(), 1);
    EXPECT_EQ(r->GetFileSuccessCount(), 2);
    EXPECT_EQ(r->GetFileErrorCount(), 0);
    const auto items = r->GetFiles();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->GetStatus(), TExtractedFileStatus::efsIgnored);
    EXPECT_EQ(items[0]->GetFileZipIndex(), 0);
    EXPECT_EQ(items[0]->GetFileName(), u"Immagini/ThUmBs.DB"_s);
    EXPECT_TRUE(items[1]->IsStatusSuccess());
    EXPECT_EQ(items[1]->GetFileZipIndex(), 1);
    EXPECT_TRUE(items[2]->IsStatusSuccess());
    QFile pic(dest + u"/Immagini/sole.png"_s);
    ASSERT_TRUE(pic.open(QIODevice::ReadOnly));
    EXPECT_EQ(pic.readAll(), QByteArray("PNGDATA"));
    EXPECT_FALSE(QFileInfo::exists(dest + u"/Immagini/ThUmBs.DB"_s));
    QFile txt(dest + u"/leggimi.txt"_s);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(txt.readAll(), QByteArray("ciao"));  // overwritten
}

TEST_F(EmbeddedResourcesZipHelperTest, MissingResourceAndEmptyDestination) {
    EXPECT_EQ(FHelper.GetFilesInfo(u":/h4zip/none.zip"_s), nullptr);
    // Even when the resource is missing the result is an object and not null, and it still carries
    // the destination path.
    auto r = FHelper.ExtractZipResource(u":/h4zip/none.zip"_s, FDest.path());
    EXPECT_FALSE(r->GetSuccess());
    EXPECT_EQ(r->GetDestPath(), FDest.path());
    EXPECT_FALSE(r->GetErrorText().isEmpty());
    EXPECT_TRUE(r->GetFiles().isEmpty());

    auto e = FHelper.ExtractZipResource(u":/h4zip/pics.zip"_s, QString());
    EXPECT_FALSE(e->GetSuccess());
    EXPECT_EQ(e->GetErrorText(), u"Argument is null: Dest Path."_s);
    EXPECT_TRUE(e->GetDestPath().isEmpty());
}

TEST_F(EmbeddedResourcesZipHelperTest, AResourceThatIsNotAZip) {
    // This resource exists but holds no archive, so the failure comes from reading the content and
    // not from looking up the name.
    TRisorsaZip notZip(u"nonzip.zip"_s, "just text, no archive");
    ASSERT_TRUE(notZip.Ok());
    EXPECT_EQ(FHelper.GetFilesInfo(u":/h4zip/nonzip.zip"_s), nullptr);
    auto r = FHelper.ExtractZipResource(u":/h4zip/nonzip.zip"_s, FDest.path());
    EXPECT_FALSE(r->GetSuccess());
    EXPECT_FALSE(r->GetErrorText().isEmpty());
    EXPECT_EQ(r->GetDestPath(), FDest.path());
}

// An error on one file is recorded and counted, but the result as a whole stays successful; only
// SetError turns it into a failure.
TEST(ExtractZipResultBuilder, AFailedFileKeepsTheWholeSuccessful) {
    TExtractZipResultBuilder b;
    b.SetDestPath(u"/d"_s);
    b.AddFileSuccess(u"a"_s, 0);
    b.AddFileError(u"b"_s, 1, u"disk full"_s);
    // Each result is a snapshot: the entry added after this call appears in the second result,
    // while the first keeps its two files.
    auto first = b.CreateZipResult();
    b.AddFileIgnore(u"c"_s, 2);
    auto second = b.CreateZipResult();
    EXPECT_TRUE(first->GetSuccess());
    EXPECT_EQ(first->GetFileErrorCount(), 1);
    EXPECT_EQ(first->GetFiles().size(), 2);
    EXPECT_EQ(first->GetFiles()[1]->GetErrorMessage(), u"disk full"_s);
    EXPECT_TRUE(first->GetFiles()[1]->IsStatusError());
    EXPECT_EQ(second->GetFiles().size(), 3);
    EXPECT_EQ(second->GetFileIgnoreCount(), 1);
    b.SetError(u"broken"_s);
    EXPECT_FALSE(b.CreateZipResult()->GetSuccess());
    EXPECT_EQ(b.CreateZipResult()->GetErrorText(), u"broken"_s);
}

}  // namespace EmbeddedResourcesZipHelper_Test_detail
