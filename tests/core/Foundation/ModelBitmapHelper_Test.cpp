/*
 * Exercises the bitmap holder and its serializer on small generated pictures. The holder accepts
 * encoded bytes, Base64 text, another image or a stored path, and puts off decoding bytes until
 * the bitmap is asked for. The serializer turns images into PNG bytes padded with zeros, and bytes
 * into line-broken Base64 and back. Every test runs with a recording logger installed and a
 * temporary documents folder, so file access and logged errors can be checked without touching
 * real data.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <memory>

#include "Foundation/ModelBitmapHelper_Unit.h"
#include "PathsTestFolder.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ModelBitmapHelper_Test_detail {
using S = TBitmapBase64Serializer;

// The fill is required, because a QImage built from a size and format starts with uninitialised
// pixels.
QImage Picture(int a_w, int a_h, Qt::GlobalColor a_color) {
    QImage image(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
    image.fill(a_color);
    return image;
}

// Gives the bare PNG encoding, with no padding, as the reference against which the serializer's
// output is compared.
QByteArray Png(const QImage& a_image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    a_image.save(&buffer, "PNG");
    return bytes;
}

// The logger is global to the bitmap code, so it is set before each test and cleared after it;
// otherwise lines from one test would land in the recorder of another. Log and Docs are members,
// hence new for every test.
class ModelBitmapHelper : public testing::Test {
protected:
    void SetUp() override { SetModelBitmapLogger(Log); }
    void TearDown() override { SetModelBitmapLogger(nullptr); }
    std::shared_ptr<TRecordingLogger> Log = std::make_shared<TRecordingLogger>();
    TTempDocumentsFolder Docs;
};

TEST_F(ModelBitmapHelper, BytesAreHeldUndecodedUntilTheBitmapIsAsked) {
    TModelBitmapHelper helper;
    EXPECT_FALSE(helper.IsBitmapLoaded());
    EXPECT_EQ(helper.GetBitmap(), nullptr);
    EXPECT_TRUE(helper.SerializeBitmapToBytes().isEmpty());
    EXPECT_EQ(helper.SerializeBitmapToBase64(), QString());

    const QByteArray png = Png(Picture(5, 3, Qt::green));
    EXPECT_TRUE(helper.SetBitmapAsBytes(png));
    // Holding bytes already counts as loaded, although nothing has been decoded yet.
    EXPECT_TRUE(helper.IsBitmapLoaded());
    // Before decoding, the very bytes go back out.
    EXPECT_EQ(helper.SerializeBitmapToBytes(), png);
    EXPECT_EQ(S::Base64StringToBytes(helper.SerializeBitmapToBase64()), png);

    const QImage* bitmap = helper.GetBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(5, 3));
    EXPECT_EQ(bitmap->pixel(2, 1), QColor(Qt::green).rgba());
    // The same address comes back, so the picture is decoded once and then kept.
    EXPECT_EQ(helper.GetBitmap(), bitmap);
    // Decoded: the bitmap is encoded again as PNG.
    const QImage again = S::BytesToBitmap(helper.SerializeBitmapToBytes());
    // Only the size is compared, since a fresh encoding need not repeat the original bytes.
    EXPECT_EQ(again.size(), QSize(5, 3));

    // Empty bytes report failure and also clear what was held.
    EXPECT_FALSE(helper.SetBitmapAsBytes(QByteArray()));
    EXPECT_FALSE(helper.IsBitmapLoaded());
    EXPECT_EQ(helper.GetBitmap(), nullptr);
}

TEST_F(ModelBitmapHelper, BytesThatAreNoImageGiveNoBitmap) {
    TModelBitmapHelper helper;
    // Bytes are accepted without a look at their content. The failure shows at the first
    // GetBitmap, after which the holder no longer counts as loaded.
    ASSERT_TRUE(helper.SetBitmapAsBytes("not a picture"));
    EXPECT_EQ(helper.GetBitmap(), nullptr);
    EXPECT_FALSE(helper.IsBitmapLoaded());
}

TEST_F(ModelBitmapHelper, ImageBytesFollowedByZerosStillDecode) {
    // The stored form carries zeros after the PNG, so the decoder has to ignore whatever follows
    // the end of the image.
    const QByteArray padded = Png(Picture(4, 4, Qt::red)) + QByteArray(8192, '\0');
    EXPECT_EQ(S::BytesToBitmap(padded).size(), QSize(4, 4));
}

TEST_F(ModelBitmapHelper, CopyAndDispose) {
    TModelBitmapHelper helper;
    const QImage source = Picture(2, 2, Qt::blue);
    helper.CopyBitmapFrom(&source);
    ASSERT_TRUE(helper.IsBitmapLoaded());
    EXPECT_EQ(helper.GetBitmap()->pixel(0, 0), QColor(Qt::blue).rgba());
    // Copying the holder's own bitmap keeps it.
    helper.CopyBitmapFrom(helper.GetBitmap());
    ASSERT_NE(helper.GetBitmap(), nullptr);
    EXPECT_EQ(helper.GetBitmap()->size(), QSize(2, 2));
    const QImage empty;
    helper.CopyBitmapFrom(&empty);
    // An image without pixels clears the holder just as a null pointer does.
    EXPECT_FALSE(helper.IsBitmapLoaded());
    helper.CopyBitmapFrom(&source);
    helper.CopyBitmapFrom(nullptr);
    EXPECT_FALSE(helper.IsBitmapLoaded());
    helper.CopyBitmapFrom(&source);
    helper.DisposeBitmap();
    EXPECT_FALSE(helper.IsBitmapLoaded());
    EXPECT_EQ(helper.GetBitmap(), nullptr);
}

TEST_F(ModelBitmapHelper, LoadingAPictureFileThroughItsStoredPath) {
    const QString file = Docs.Bundle() + u"/Immagini/Risorse/Sedia.png"_s;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, Png(Picture(6, 4, Qt::yellow))));
    TModelBitmapHelper helper;
    EXPECT_TRUE(helper.FileExists(u"[BUNDLE]\\Immagini\\Risorse\\Sedia.png"_s));
    // Stored paths may carry surrounding blanks and backslashes; both are dealt with before the
    // [BUNDLE] prefix is resolved to the folder.
    ASSERT_TRUE(helper.LoadBitmap(u"  [BUNDLE]\\Immagini\\Risorse\\Sedia.png "_s));
    ASSERT_NE(helper.GetBitmap(), nullptr);
    EXPECT_EQ(helper.GetBitmap()->size(), QSize(6, 4));

    // A blank name, or one that resolves to nothing, fails and keeps the picture.
    EXPECT_FALSE(helper.LoadBitmap(u"   "_s));
    EXPECT_TRUE(helper.IsBitmapLoaded());
    // The trailing null character makes a name that cannot be resolved. The load stops before any
    // file is tried, which is why the picture survives here but not with a missing file.
    EXPECT_FALSE(helper.LoadBitmap(u"[Documents]/a"_s + QChar(0)));
    EXPECT_TRUE(helper.IsBitmapLoaded());
    EXPECT_FALSE(helper.FileExists(u""_s));

    // A missing file fails and the previous picture is gone.
    EXPECT_FALSE(helper.FileExists(u"[BUNDLE]/missing.png"_s));
    EXPECT_FALSE(helper.LoadBitmap(u"[BUNDLE]/missing.png"_s));
    EXPECT_FALSE(helper.IsBitmapLoaded());

    // So does a file that is no picture.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Docs.Path() + u"/bad.png"_s, "garbage"));
    const QImage source = Picture(1, 1, Qt::black);
    // The missing file has just emptied the holder, so a picture is put back first; without it the
    // final check would pass whatever the load did.
    helper.CopyBitmapFrom(&source);
    EXPECT_FALSE(helper.LoadBitmap(u"[Documents]/bad.png"_s));
    EXPECT_FALSE(helper.IsBitmapLoaded());
}

TEST_F(ModelBitmapHelper, Base64FormIsInLinesOf76WithCrLf) {
    // 203 bytes make 68 groups of four characters, 272 in all: three full lines of 76 and a last
    // one of 44. The leading bytes include a zero, which must not cut the data short.
    const QByteArray bytes = QByteArray::fromHex("00ff10") + QByteArray(200, 'x');
    const QString text = S::BytesToBase64String(bytes);
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_GT(lines.size(), 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 76);
    EXPECT_LE(lines.back().size(), 76);
    EXPECT_FALSE(text.contains(QLatin1Char('\n')) && !text.contains(u"\r\n"_s));
    EXPECT_EQ(S::Base64StringToBytes(text), bytes);
    // Exactly 57 bytes fill one line, with no break after it.
    EXPECT_EQ(S::BytesToBase64String(QByteArray(57, 'a')).size(), 76);
    EXPECT_EQ(S::BytesToBase64String(QByteArray("ab")), u"YWI="_s);
    EXPECT_EQ(S::BytesToBase64String(QByteArray()), QString());
    EXPECT_TRUE(S::Base64StringToBytes(QString()).isEmpty());
    EXPECT_TRUE(Log->Lines.isEmpty());
}

TEST_F(ModelBitmapHelper, MalformedBase64GivesNoBytesAndIsLogged) {
    // The first text has no valid character at all; the second is a complete group followed by a
    // stray one, and it too is rejected whole instead of giving the bytes before the fault.
    for (const QString& bad : {u"@@@@"_s, u"YWI=ñ"_s}) {
        // The recorder accumulates, so it is emptied for each case to let the comparison expect
        // exactly one line.
        Log->Lines.clear();
        EXPECT_TRUE(S::Base64StringToBytes(bad).isEmpty()) << bad.toStdString();
        EXPECT_EQ(Log->Lines, QStringList{u"[DeserializeBitmapBase64StringToBytes] ERROR! Base64String.Length: "_s +
                                          QString::number(bad.size()) + u"."_s});
    }
}

TEST_F(ModelBitmapHelper, Base64RoundTripThroughTheHolder) {
    TModelBitmapHelper source;
    const QImage picture = Picture(9, 7, Qt::cyan);
    source.CopyBitmapFrom(&picture);
    const QString text = source.SerializeBitmapToBase64();
    ASSERT_FALSE(text.isEmpty());

    TModelBitmapHelper target;
    target.DeserializeFromBase64(text);
    ASSERT_TRUE(target.IsBitmapLoaded());
    ASSERT_NE(target.GetBitmap(), nullptr);
    // PNG is lossless, so the whole images can be compared and not just their sizes.
    EXPECT_EQ(*target.GetBitmap(), *source.GetBitmap());

    // Not Base64: the picture stays; empty: it goes.
    target.DeserializeFromBase64(u"%%%"_s);
    EXPECT_TRUE(target.IsBitmapLoaded());
    EXPECT_EQ(Log->Lines.size(), 1);
    target.DeserializeFromBase64(QString());
    EXPECT_FALSE(target.IsBitmapLoaded());
}

TEST_F(ModelBitmapHelper, GetOrLoadGivesTheHeldOrTheLoadedPicture) {
    // The cast selects the raw-pointer form, as a plain nullptr has no pointee type to choose by.
    EXPECT_EQ(GetOrLoadModelBitmap(static_cast<IModelBitmapHelper*>(nullptr), u"[BUNDLE]/a.png"_s), nullptr);
    auto helper = std::make_shared<TModelBitmapHelper>();
    EXPECT_EQ(GetOrLoadModelBitmap(helper, QString()), nullptr);
    // With no holder or no path there is nothing to try, so nothing is logged either.
    EXPECT_TRUE(Log->Lines.isEmpty());

    EXPECT_EQ(GetOrLoadModelBitmap(helper, u"[BUNDLE]/a.png"_s), nullptr);
    // The line marks a load that failed. The successful load further down and the call that finds
    // the picture held add none, so the count is still 1 at the end.
    EXPECT_EQ(Log->Lines, QStringList{u"[GetOrLoadModelBitmap] Image: \"[BUNDLE]/a.png\"."_s});

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Docs.Bundle() + u"/a.png"_s, Png(Picture(3, 3, Qt::magenta))));
    const QImage* loaded = GetOrLoadModelBitmap(helper, u"[BUNDLE]/a.png"_s);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), QSize(3, 3));
    // Held now: the path is not read again.
    ASSERT_TRUE(QFile::remove(Docs.Bundle() + u"/a.png"_s));
    // With the file deleted, getting the same address proves that the held picture was returned
    // without a new load.
    EXPECT_EQ(GetOrLoadModelBitmap(helper, u"[BUNDLE]/a.png"_s), loaded);
    EXPECT_EQ(Log->Lines.size(), 1);
}

TEST_F(ModelBitmapHelper, StoredFormIsThePngPaddedWithZerosToBlocksOf8192) {
    const QImage picture = Picture(7, 5, Qt::darkGreen);
    const QByteArray png = Png(picture);
    const QByteArray bytes = S::BitmapToBytes(&picture);
    ASSERT_EQ(bytes.size() % 8192, 0);
    ASSERT_GE(bytes.size(), png.size());
    // The padding only follows the PNG: its own bytes stay unchanged at the front, and the rest up
    // to the next multiple of 8192 is zeros.
    EXPECT_EQ(bytes.left(png.size()), png);
    EXPECT_EQ(bytes.mid(png.size()), QByteArray(bytes.size() - png.size(), '\0'));
    EXPECT_EQ(S::BytesToBitmap(bytes), picture);

    // A picture larger than one block takes two.
    QImage noise(120, 120, QImage::Format_ARGB32_Premultiplied);
    // Varied pixels keep PNG compression from shrinking the picture into one block, as it would
    // with a single colour.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    const QByteArray big = S::BitmapToBytes(&noise);
    EXPECT_EQ(big.size() % 8192, 0);
    // Being a multiple of 8192 and greater than it, the size is at least 16384, so the padding
    // goes by blocks and is not a fixed length.
    EXPECT_GT(big.size(), 8192);
    EXPECT_EQ(S::BytesToBitmap(big).size(), QSize(120, 120));
}

TEST_F(ModelBitmapHelper, AnEmptyBitmapEncodesToNothing) {
    const QImage empty;
    EXPECT_TRUE(S::BitmapToBytes(nullptr).isEmpty());
    EXPECT_TRUE(S::BitmapToBytes(&empty).isEmpty());
    EXPECT_TRUE(S::BytesToBitmap(QByteArray()).isNull());
    // Nothing to encode or decode is a normal case, so it gives an empty result without a log
    // line.
    EXPECT_TRUE(Log->Lines.isEmpty());
}

}  // namespace
