/*
 * Draws a text as a QR code in the frame, reads the picture back with zbar, and checks that an
 * empty text clears the drawing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <zbar.h>

#include "UI/QRCode/Frame_QRCode_Draw_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_QRCode_Draw_Test_detail {

namespace {
QString Decode(const QImage& a_image) {
    const QImage gray = a_image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray y800;
    // A QImage may pad its scan lines, while Y800 needs width times height bytes without gaps, so
    // each row is appended with its width only.
    for (int row = 0; row < gray.height(); ++row)
        y800.append(reinterpret_cast<const char*>(gray.constScanLine(row)), gray.width());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(unsigned(gray.width()), unsigned(gray.height()), "Y800", y800.constData(),
                      static_cast<unsigned long>(y800.size()));
    scanner.scan(image);
    QString found;
    for (auto s = image.symbol_begin(); s != image.symbol_end(); ++s) found = QString::fromStdString(s->get_data());
    image.set_data(nullptr, 0);
    return found;
}
}  // namespace

TEST(FrameQRCodeDraw, DrawsTheCodeOfATextAndClearsIt) {
    TFrame_QRCode_Draw frame;
    frame.resize(400, 500);
    frame.show();
    EXPECT_EQ(frame.GetViewHeight(), 100);
    QImage picture;
    EXPECT_FALSE(frame.GetBitmap(picture));
    // The text holds a backslash and the letter n, two characters that the decoded code returns as
    // one line feed.
    ASSERT_TRUE(frame.QRCode_Draw(u"CCI\\nS:{X}"_s));
    ASSERT_TRUE(frame.GetBitmap(picture));
    EXPECT_EQ(Decode(picture), u"CCI\nS:{X}"_s);
    EXPECT_GE(frame.GetViewHeight(), picture.height());
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty())
        frame.grab().save(QDir(QString::fromUtf8(dir)).filePath(u"qrcode_frame.png"_s));
    // An empty text counts as success: the picture goes and the height returns to 100.
    EXPECT_TRUE(frame.QRCode_Draw(QString()));
    EXPECT_FALSE(frame.GetBitmap(picture));
    EXPECT_EQ(frame.GetViewHeight(), 100);
    frame.PrimaDiChiamareFree();
}

}  // namespace Frame_QRCode_Draw_Test_detail
