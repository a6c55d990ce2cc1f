/*
 * Draws a QR code into a larger picture and checks that the decoder returns its text, and nothing
 * for pictures without a code.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Image_Unit.h"

using namespace Qt::StringLiterals;

TEST(QRCodeDecoder, ReadsBackTheTextOfACodeInsideALargerPicture) {
    const QString text = u"calvexa-server;192.168.1.10;è"_s;
    const QImage code = TQRCode_Image::Create(text, 6);
    ASSERT_FALSE(code.isNull());
    QImage frame(code.width() + 120, code.height() + 80, QImage::Format_ARGB32);
    frame.fill(Qt::white);
    // The unnamed painter ends with this statement, so drawing is finished before Decode reads the
    // frame.
    QPainter(&frame).drawImage(60, 40, code);
    EXPECT_EQ(TQRCode_Decoder::Decode(frame), QStringList{text});
}

TEST(QRCodeDecoder, APictureWithoutACodeGivesNothing) {
    QImage blank(200, 150, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    EXPECT_TRUE(TQRCode_Decoder::Decode(blank).isEmpty());
    EXPECT_TRUE(TQRCode_Decoder::Decode(QImage()).isEmpty());
}
