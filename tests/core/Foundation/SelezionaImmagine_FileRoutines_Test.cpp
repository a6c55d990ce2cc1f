/*
 * Exercises the storing, copying and deleting of image files against real files in temporary
 * folders. The fixture sets up a temporary documents folder and asks the path helper for the image
 * and data folders, from which the tests build their destinations. Three rules run through them: a
 * bitmap is shrunk to fit but not enlarged, writes and deletions stay inside the data folder, and
 * the result text names the file to use or is empty when nothing was stored.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "PathsTestFolder.h"
#include "Foundation/SelezionaImmagine_FileRoutines_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace SelezionaImmagine_FileRoutines_Test_detail {

QImage Immagine(int a_w, int a_h) {
    QImage img(a_w, a_h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before use.
    img.fill(Qt::red);
    return img;
}

class ImageFileRoutines : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with paths
        // from an invalid folder.
        ASSERT_TRUE(FDocs.IsValid());
        FImmagini = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini();
        FDati = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati();
    }
    QString Dest(const QString& a_nome) const { return FImmagini + u"/Risorse/"_s + a_nome; }

    TTempDocumentsFolder FDocs;
    QTemporaryDir FFuori;
    QString FImmagini;
    QString FDati;
};


TEST(PathIsInsideFolder, ComparesWholeFolderNamesAfterCleaningThePath) {
    EXPECT_TRUE(PathIsInsideFolder(u"/a/Dati/x.png"_s, u"/a/Dati"_s));
    // Letter case and a closing slash make no difference.
    EXPECT_TRUE(PathIsInsideFolder(u"/a/DATI/x.png"_s, u"/a/Dati/"_s));
    EXPECT_FALSE(PathIsInsideFolder(u"/a/Dati2/x.png"_s, u"/a/Dati"_s));
    // Cleaning turns this into /etc/passwd, which is outside although the raw text starts with the
    // folder.
    EXPECT_FALSE(PathIsInsideFolder(u"/a/Dati/../../etc/passwd"_s, u"/a/Dati"_s));
    // A folder does not count as inside itself.
    EXPECT_FALSE(PathIsInsideFolder(u"/a/Dati"_s, u"/a/Dati"_s));
    EXPECT_FALSE(PathIsInsideFolder(QString(), u"/a"_s));
    EXPECT_FALSE(PathIsInsideFolder(u"/a/x"_s, QString()));
}

TEST_F(ImageFileRoutines, ALargePhotoIsStoredAsAThumbnailKeepingItsProportions) {
    const QImage foto = Immagine(1024, 768);
    QString result;
    ASSERT_TRUE(Image_SaveFromFileOrBitmap(QString(), &foto, Dest(u"r1.png"_s), 200, 200, result));
    EXPECT_EQ(result, Dest(u"r1.png"_s));
    // Both sides shrink by the tighter ratio, 200/1024, which makes the height 768 * 200 / 1024 =
    // 150.
    EXPECT_EQ(QImage(result).size(), QSize(200, 150));
}

TEST_F(ImageFileRoutines, ASmallPhotoIsStoredAsItIs) {
    const QImage foto = Immagine(100, 80);
    QString result;
    ASSERT_TRUE(Image_SaveFromFileOrBitmap(QString(), &foto, Dest(u"r2.jpg"_s), 200, 200, result));
    EXPECT_EQ(QImage(result).size(), QSize(100, 80));
}

TEST_F(ImageFileRoutines, AZeroSideTakesTheOtherSidesValue) {
    const QImage foto = Immagine(400, 100);
    // The 0 becomes 200, so the box is 200 by 200, and 400 by 100 is halved to fit its width.
    ASSERT_TRUE(ImageBitmap_SaveToFile(foto, Dest(u"r3.png"_s), 0, 200));
    EXPECT_EQ(QImage(Dest(u"r3.png"_s)).size(), QSize(200, 50));
}

TEST_F(ImageFileRoutines, ABundleIconIsNotCopied) {
    const QString icona = TCalvexaPathHelper::GetFolder_Bundle_Immagini() + u"/Risorse/lettino.png"_s;
    // QImage::save creates no folders, so an empty file is written first to have the folder in
    // place.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(icona, QByteArray()));
    ASSERT_TRUE(Immagine(10, 10).save(icona));
    QString result;
    ASSERT_TRUE(Image_SaveFromFileOrBitmap(icona, nullptr, Dest(u"r4.png"_s), 0, 0, result));
    EXPECT_EQ(result, icona);
    EXPECT_FALSE(QFileInfo::exists(Dest(u"r4.png"_s)));
}

TEST_F(ImageFileRoutines, AFileThatIsAlreadyTheDestinationIsLeftAlone) {
    const QString dest = Dest(u"r5.png"_s);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(dest, QByteArray()));
    ASSERT_TRUE(Immagine(10, 10).save(dest));
    const QDateTime prima = QFileInfo(dest).lastModified();
    QString result;
    ASSERT_TRUE(ImageFile_StoreInFolder(dest, dest, 0, 0, result));
    EXPECT_EQ(result, dest);
    EXPECT_EQ(QFileInfo(dest).lastModified(), prima);
}

TEST_F(ImageFileRoutines, AFileFromElsewhereIsCopiedReplacingTheDestination) {
    const QString sorgente = FFuori.filePath(u"foto.png"_s);
    ASSERT_TRUE(Immagine(30, 20).save(sorgente));
    const QString dest = Dest(u"r6.png"_s);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(dest, "vecchio"));
    QString result;
    ASSERT_TRUE(Image_SaveFromFileOrBitmap(sorgente, nullptr, dest, 0, 0, result));
    EXPECT_EQ(result, dest);
    // With both sizes 0 the copy equals the source byte for byte.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(dest), TTempDocumentsFolder::ReadFile(sorgente));
    EXPECT_TRUE(QFileInfo::exists(sorgente));
}

TEST_F(ImageFileRoutines, WithASizeAFileIsReencodedInTheDestinationsFormat) {
    const QString sorgente = FFuori.filePath(u"foto.png"_s);
    ASSERT_TRUE(Immagine(300, 200).save(sorgente));
    QString result;
    ASSERT_TRUE(ImageFile_StoreInFolder(sorgente, Dest(u"r7.jpg"_s), 50, 50, result));
    const QImage letta(result);
    EXPECT_EQ(letta.size(), QSize(300, 200));  // re-encoded, not scaled
    // FF D8 are the opening bytes of a JPEG, so the .jpg name of the destination decided the
    // format and not the PNG source.
    EXPECT_TRUE(TTempDocumentsFolder::ReadFile(result).startsWith("\xFF\xD8"));
}

TEST_F(ImageFileRoutines, AMissingSourceStoresNothingAndIsNotAFailure) {
    // The old text must be cleared, since the answer true does not tell that nothing was stored; a
    // caller has to look at the result.
    QString result = u"x"_s;
    EXPECT_TRUE(Image_SaveFromFileOrBitmap(FFuori.filePath(u"manca.png"_s), nullptr, Dest(u"r8.png"_s), 0, 0, result));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_TRUE(Image_SaveFromFileOrBitmap(QString(), nullptr, Dest(u"r8.png"_s), 0, 0, result));
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(ImageFileRoutines, NothingIsWrittenOutsideTheSeasonsDataFolder) {
    const QImage foto = Immagine(10, 10);
    QString result;
    // Three ways out of the data folder: a foreign folder, climbing with "..", and a sibling whose
    // name merely begins like it.
    for (const QString& dest : {FFuori.filePath(u"fuori.png"_s), FDati + u"/../fuori.png"_s, FDati + u"2/x.png"_s}) {
        EXPECT_FALSE(Image_SaveFromFileOrBitmap(QString(), &foto, dest, 0, 0, result)) << dest.toStdString();
        EXPECT_TRUE(result.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dest));
    }
    const QString sorgente = FFuori.filePath(u"s.png"_s);
    ASSERT_TRUE(foto.save(sorgente));
    EXPECT_FALSE(ImageFile_CopyToFile(sorgente, FFuori.filePath(u"copia.png"_s), 0, 0));
}

TEST_F(ImageFileRoutines, OnlyFilesInsideTheDataFolderAreDeleted) {
    const QString dentro = Dest(u"vecchia.png"_s);
    const QString fuori = FFuori.filePath(u"altra.png"_s);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(dentro, "x"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(fuori, "x"));
    // True here means no failure, not that a file was deleted: the outside file is still there
    // afterwards.
    EXPECT_TRUE(ImageFile_DeleteIfInDataFolder(fuori));
    EXPECT_TRUE(ImageFile_DeleteIfInDataFolder(FDati + u"/../../"_s + QFileInfo(fuori).fileName()));
    EXPECT_TRUE(QFileInfo::exists(fuori));
    EXPECT_TRUE(ImageFile_DeleteIfInDataFolder(dentro));
    EXPECT_FALSE(QFileInfo::exists(dentro));
    EXPECT_TRUE(ImageFile_DeleteIfInDataFolder(dentro));  // already gone
}

}  // namespace SelezionaImmagine_FileRoutines_Test_detail
