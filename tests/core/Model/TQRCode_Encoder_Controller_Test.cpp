// QR symbols drawn by the encoder controller read back with ZBar to exactly their text, and
// the module-size rules: the largest whole module that fits, the quiet zone, the caption strip.
#include <gtest/gtest.h>

#include <QImage>

#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace TQRCode_Encoder_Controller_Test_detail {
namespace {

// Each call uses a fresh controller, so nothing carries over between drawings. A negative
// a_quietZone leaves the description's own quiet zone in force; zero or more sets the value
// together with its QuietZone_Valid flag. The caption object is passed even when its text is
// empty.
QImage Draw(const QString& a_text, int a_w, int a_h, const QString& a_caption = QString(), int a_quietZone = -1) {
    auto d = TQRCode_Description::CreateDescription(a_text);
    d->Width = a_w;
    d->Height = a_h;
    if (a_quietZone >= 0) {
        d->QuietZone_Valid = true;
        d->QuietZone = a_quietZone;
    }
    TQRCode_UserText caption;
    caption.Clear();
    caption.Text = a_caption;
    TQRCode_Encoder_Controller_ZXing controller;
    controller.DrawQRCode(d.get(), &caption);
    return controller.GetBitmap();
}

TEST(QRCodeController, TextsReadBackExactly) {
    const QString pass =
        u"BEGIN:VEVENT\nSUMMARY:Calvexa B-17\nDTSTART:20240701T070000Z\nDTEND:20240703T170000Z\n"
        "LOCATION:2 posti: A3.12,A3.13.\nEND:VEVENT\n"_s;
    // The texts differ in length, character set and line breaks. In the last case the caption
    // repeats the encoded text, so the symbol must still decode with a caption drawn beside it.
    const struct {
        const char* Name;
        QString Text;
        QString Caption;
    } cases[] = {
        {"short", u"A1"_s, QString()},
        {"300 characters", QString(300, u'x').replace(7, 5, u"12345"_s), QString()},
        {"accented letters", u"Città, perché, Æ € ü"_s, QString()},
        {"the pass", pass, QString()},
        {"with a caption", u"Ombrellone 12"_s, u"Ombrellone 12"_s},
    };
    for (const auto& c : cases) {
        const QImage image = Draw(c.Text, 600, 600, c.Caption);
        ASSERT_FALSE(image.isNull()) << c.Name;
        // Comparing with a one-element list also fails if the decoder finds a second symbol or
        // none.
        EXPECT_EQ(TQRCode_Decoder::Decode(image), QStringList{c.Text}) << c.Name;
    }
}

TEST(QRCodeController, ModuleSizeIsTheLargestThatFits) {
    TQRCode_Encoder v1(u"HELLO"_s, 2);
    ASSERT_EQ(v1.Rows(), 25);  // 21 modules and 2 on each side
    // 300 / 25 is exactly 12, so the symbol fills the whole picture.
    EXPECT_EQ(TQRCode_Encoder_Controller_ZXing::ModuleSize(&v1, 300, 300), 12);
    QImage a = Draw(u"HELLO"_s, 300, 300);
    EXPECT_EQ(a.size(), QSize(300, 300));

    const QString twentyBytes = u"ABCDEFGHIJ-abcdefghi"_s;
    TQRCode_Encoder v2(twentyBytes, 2);
    // 25 modules and 2 on each side: one symbol size up from the five-letter text.
    ASSERT_EQ(v2.Rows(), 29);
    EXPECT_EQ(TQRCode_Encoder_Controller_ZXing::ModuleSize(&v2, 300, 300), 10);
    // 300 / 29 gives 10 and leaves 10 pixels over. The picture shrinks to 29 * 10 = 290 instead of
    // being padded to the requested 300.
    EXPECT_EQ(Draw(twentyBytes, 300, 300).size(), QSize(290, 290));
    // The smaller side decides: 150 / 29 gives 5, although the width alone would allow 10.
    EXPECT_EQ(TQRCode_Encoder_Controller_ZXing::ModuleSize(&v2, 300, 150), 5);

    // Narrower than the symbol: an empty picture.
    EXPECT_TRUE(Draw(u"HELLO"_s, 24, 300).isNull());
    EXPECT_EQ(TQRCode_Encoder_Controller_ZXing::ModuleSize(nullptr, 300, 300), 0);
}

TEST(QRCodeController, QuietZoneIsTwoUnlessGiven) {
    TQRCode_Encoder seven(u"HELLO"_s, 7);
    // 21 modules and 7 on each side. At 350 pixels a module is 10 wide, so the symbol starts at
    // pixel 7 * 10 = 70.
    EXPECT_EQ(seven.Rows(), 35);
    const QImage image = Draw(u"HELLO"_s, 350, 350, QString(), 7);
    ASSERT_EQ(image.size(), QSize(350, 350));
    // The quiet zone is white, the finder pattern's corner black.
    EXPECT_EQ(image.pixel(69, 69), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(70, 70), 0xFF000000u);
    const QImage two = Draw(u"HELLO"_s, 300, 300);
    // With no quiet zone given, 2 modules of 12 pixels put the first black pixel at 24.
    EXPECT_EQ(two.pixel(23, 23), 0xFFFFFFFFu);
    EXPECT_EQ(two.pixel(24, 24), 0xFF000000u);
}

TEST(QRCodeController, CaptionIsDrawnInTheBottomQuietZoneOnly) {
    const QImage plain = Draw(u"HELLO"_s, 300, 300, QString(), 4);
    const QImage captioned = Draw(u"HELLO"_s, 300, 300, u"A12"_s, 4);
    ASSERT_EQ(plain.size(), captioned.size());
    const int s = 300 / 29;  // 21 + 2 * 4 rows
    // The first pixel row of the bottom quiet zone: 25 rows of 10 pixels end at 250, and the
    // picture is 290 high.
    const int symbolBottom = (29 - 4) * s;
    int changedAbove = 0, changedBelow = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != captioned.pixel(x, y)) (y < symbolBottom ? changedAbove : changedBelow)++;
    // One changed pixel above the strip would mean the caption overlaps modules or the side
    // margins beside them.
    EXPECT_EQ(changedAbove, 0);
    EXPECT_GT(changedBelow, 0);
    EXPECT_EQ(TQRCode_Decoder::Decode(captioned), QStringList{u"HELLO"_s});
}

TEST(QRCodeController, ImagePathDoublesAfterTheFirstDrawAndRefusesStretch) {
    auto d = TQRCode_Description::CreateDescription(u"HELLO"_s);
    TQRCode_ImageState image;
    TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToImage(d.get(), nullptr, &image);
    EXPECT_EQ(image.Bitmap.size(), QSize(300, 300));
    EXPECT_EQ(image.WrapMode, TQRCode_WrapMode::Fit);
    // The second call gets the same state, which now holds a bitmap, and that is what doubles the
    // side from 300 to 600.
    TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToImage(d.get(), nullptr, &image);
    EXPECT_EQ(image.Bitmap.size(), QSize(600, 600));
    TQRCode_ImageState stretched;
    stretched.WrapMode = TQRCode_WrapMode::Stretch;
    // A small bitmap is set beforehand so that the size check after the exception can show it was
    // not replaced.
    stretched.Bitmap = QImage(5, 5, QImage::Format_ARGB32_Premultiplied);
    EXPECT_THROW(TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToImage(d.get(), nullptr, &stretched), Exception);
    EXPECT_EQ(stretched.Bitmap.size(), QSize(5, 5));
}

TEST(QRCodeController, HeightAndClear) {
    TQRCode_Encoder_Controller_ZXing controller;
    EXPECT_EQ(controller.GetContainerHeight(), 0);
    auto d = TQRCode_Description::CreateDescription(u"HELLO"_s);
    EXPECT_EQ(d->Width, 300);
    controller.DrawQRCode(d.get(), nullptr);
    // The default 300 is a multiple of the 25 rows, so no pixels are lost and the height equals
    // the requested one.
    EXPECT_EQ(controller.GetContainerHeight(), 300);
    controller.Clear();
    EXPECT_EQ(controller.GetContainerHeight(), 0);
}

}  // namespace
}  // namespace TQRCode_Encoder_Controller_Test_detail
