/*
 * Checks the pictures built into the program and the reading of picture files from disk. The file
 * tests share a fixture that gives each of them a temporary directory; Write and WritePng create a
 * file there and return its path, which then goes to ReadPicture or, through the item's source
 * path, to PrepareBitmap. A refusal shows as a false result and an error text.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "Printing/TESCPOS_ImageResources_Unit.h"
#include "Printing/TOPOS_ImageFile_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptImageResources_Test_detail {

TEST(ReceiptImageResources, EveryCarriedPictureLoadsAndTheCloseIconIs96Square) {
    calvexa_test::EnsureApp();
    for (const QString& name : TESCPOS_ImageResources::Names()) {
        const QImage img = TESCPOS_ImageResources::Load(name);
        EXPECT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << name;
    }
    const QImage close = TESCPOS_ImageResources::Load(u"img_round_close_black_48dp"_s);
    EXPECT_EQ(close.width(), 96);
    EXPECT_EQ(close.height(), 96);
    // An unknown name gives a null image, and a name that contains a path gives no resource path
    // at all.
    EXPECT_TRUE(TESCPOS_ImageResources::Load(u"img_unknown"_s).isNull());
    EXPECT_TRUE(TESCPOS_ImageResources::ResourcePath(u"../x"_s).isEmpty());
}

// GoogleTest makes a new fixture object for each test, and QTemporaryDir deletes its directory
// when destroyed, so two tests can both write a logo.png without meeting.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // A fatal failure in SetUp keeps the test body from running without a directory.
        ASSERT_TRUE(Dir.isValid());
    }
    // Writes the bytes as they are, whatever the extension says. The file is closed when f goes
    // out of scope, so the content is complete before the caller reads it. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    QString Write(const QString& a_name, const QByteArray& a_bytes) {
        const QString path = Dir.filePath(a_name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a_bytes);
        return path;
    }
    // The black column on white gives a pattern whose bits can be worked out by hand in the bitmap
    // test.
    QString WritePng(const QString& a_name, int a_w, int a_h) {
        QImage img(a_w, a_h, QImage::Format_ARGB32);
        img.fill(Qt::white);
        for (int y = 0; y < a_h; ++y)
            img.setPixel(0, y, qRgb(0, 0, 0));  // a black first column
        const QString path = Dir.filePath(a_name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    QTemporaryDir Dir;
};

TEST_F(PictureFiles, WhatIsNotAReadablePictureIsRefusedNamingTheFile) {
    struct Case {
        const char* file;
        QByteArray bytes;
    };
    // The cut PNG needs its length of 16 spelled out: it contains zero bytes, and without a size
    // QByteArray would stop at the first of them.
    const Case cases[] = {
        {"text.png", QByteArray("this is no picture")},
        {"empty.jpg", QByteArray()},
        {"cut.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const Case& c : cases) {
        const QString path = Write(QString::fromLatin1(c.file), c.bytes);
        QImage img;
        QString err;
        EXPECT_FALSE(TOPOS_ImageFile_PictureHelper::ReadPicture(path, img, err)) << c.file;
        EXPECT_TRUE(img.isNull());
        EXPECT_TRUE(err.contains(path)) << err;
    }
    QImage img;
    QString err;
    const QString missing = Dir.filePath(u"missing.png"_s);
    EXPECT_FALSE(TOPOS_ImageFile_PictureHelper::ReadPicture(missing, img, err));
    EXPECT_TRUE(err.contains(missing)) << err;
    // A directory and an empty path must be refused like a missing file.
    EXPECT_FALSE(TOPOS_ImageFile_PictureHelper::ReadPicture(Dir.path(), img, err));
    EXPECT_FALSE(TOPOS_ImageFile_PictureHelper::ReadPicture(QString(), img, err));
    EXPECT_FALSE(err.isEmpty());
}

TEST_F(PictureFiles, APictureWithTheWrongExtensionIsReadByItsContent) {
    const QString png = WritePng(u"logo.png"_s, 10, 3);
    const QString renamed = Dir.filePath(u"logo.jpg"_s);
    ASSERT_TRUE(QFile::copy(png, renamed));
    QImage img;
    QString err;
    ASSERT_TRUE(TOPOS_ImageFile_PictureHelper::ReadPicture(renamed, img, err)) << err;
    EXPECT_EQ(img.size(), QSize(10, 3));
}

TEST_F(PictureFiles, TheBlackAndWhiteBitmapIsRasterRowsInBase64AndAFailureKeepsTheOldOne) {
    TOPOS_ImageFile item;
    item.Format = TPOSPrinterImage_Format::ppif_1BPP;
    // In each of the 3 rows the leftmost pixel is the highest bit of the first byte and a set bit
    // is black, so a row is 80 00 and the whole bitmap 6 bytes.
    item.Source_FilePathAndName = WritePng(u"logo.png"_s, 10, 3);
    QString err;
    ASSERT_TRUE(TOPOS_ImageFile_PictureHelper::PrepareBitmap(item, err)) << err;
    // 10 pixels are 2 bytes a row; only the leftmost pixel of each row is black.
    EXPECT_EQ(QByteArray::fromBase64(item.Bitmap_AsBase64.toLatin1()), QByteArray("\x80\x00\x80\x00\x80\x00", 6));

    const QString before = item.Bitmap_AsBase64;
    // The content begins like a bitmap file but is no picture, so the preparation fails after a
    // good result is already stored in the item.
    item.Source_FilePathAndName = Write(u"bad.bmp"_s, "BMxx");
    EXPECT_FALSE(TOPOS_ImageFile_PictureHelper::PrepareBitmap(item, err));
    EXPECT_TRUE(err.contains(item.Source_FilePathAndName));
    EXPECT_EQ(item.Bitmap_AsBase64, before);

    // Without conversion the Base64 text holds an encoded picture instead of raster rows, so it
    // can be loaded back as a PNG with its size unchanged.
    item.Format = TPOSPrinterImage_Format::ppif_NoConversion;
    item.Source_FilePathAndName = Dir.filePath(u"logo.png"_s);
    ASSERT_TRUE(TOPOS_ImageFile_PictureHelper::PrepareBitmap(item, err));
    QImage back;
    EXPECT_TRUE(back.loadFromData(QByteArray::fromBase64(item.Bitmap_AsBase64.toLatin1()), "PNG"));
    EXPECT_EQ(back.size(), QSize(10, 3));
}

}  // namespace ReceiptImageResources_Test_detail
