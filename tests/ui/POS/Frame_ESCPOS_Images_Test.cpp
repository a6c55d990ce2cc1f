#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QSet>

#include "Printing/TESCPOS_ImageResources_Unit.h"
#include "TestSupport.h"
#include "UI/POS/Frame_ESCPOS_Images_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ESCPOS_Images_Test_detail {

TEST(Frame_ESCPOS_Images, OneFrameForTheRunHoldingTheConnectionIcons) {
    calvexa_test::EnsureApp();
    TFrame_ESCPOS_Images* f = TFrame_ESCPOS_Images::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TFrame_ESCPOS_Images::Instance(), f);
    EXPECT_EQ(f->parent(), nullptr);
    for (const QImage& img : {f->img_twotone_wifi_black_48dp(), f->img_twotone_usb_black_48dp(),
                              f->img_twotone_settings_ethernet_black_48dp(), f->img_twotone_bluetooth_black_48dp()}) {
        EXPECT_FALSE(img.isNull());
    }
    EXPECT_EQ(f->img_round_close_black_48dp().size(), QSize(96, 96));
    // The same picture core code reads.
    EXPECT_EQ(f->img_round_close_black_48dp(), TESCPOS_ImageResources::Load(u"img_round_close_black_48dp"_s));
    EXPECT_TRUE(f->Bitmap(u"nope"_s).isNull());
    EXPECT_EQ(f->ImageList_POSPrinters().size(), f->Names().size());
    EXPECT_NE(f->findChild<QLabel*>(u"img_twotone_wifi_black_48dp"_s), nullptr);

    // The frame laid out on its own, for a look when pictures are asked for.
    const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        f->resize(f->sizeHint());
        QDir().mkpath(dir);
        EXPECT_TRUE(f->grab().save(dir + u"/Frame_ESCPOS_Images.png"_s));
    }
}

TEST(Frame_ESCPOS_Images, ListsEveryPictureOfThePrinterScreensAndEachLoads) {
    calvexa_test::EnsureApp();
    TFrame_ESCPOS_Images* f = TFrame_ESCPOS_Images::Instance();
    const QStringList nomi = TESCPOS_ImageResources::Names();
    // Sixty-seven pictures, each under its own name.
    EXPECT_EQ(nomi.size(), 67);
    EXPECT_EQ(QSet<QString>(nomi.begin(), nomi.end()).size(), nomi.size());
    EXPECT_EQ(f->Names(), nomi);
    for (const QString& n : nomi) {
        const QImage img = TESCPOS_ImageResources::Load(n);
        ASSERT_FALSE(img.isNull()) << n.toStdString();
        EXPECT_GE(img.width(), 48) << n.toStdString();
        auto* pic = f->findChild<QLabel*>(n);
        ASSERT_NE(pic, nullptr) << n.toStdString();
        EXPECT_FALSE(pic->pixmap().isNull()) << n.toStdString();
    }
    // Receipts in several colours, the receipt printer in colour and in black and white.
    int ricevute = 0;
    for (const QString& n : nomi) ricevute += n.startsWith(u"img_receipt_"_s) && !n.contains(u"printer"_s);
    EXPECT_GE(ricevute, 4);
    const QImage colore = f->Bitmap(u"img_receipt_printer_colour_96dp"_s).convertToFormat(QImage::Format_ARGB32);
    const QImage bn = f->Bitmap(u"img_receipt_printer_bw_96dp"_s).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(colore.isNull());
    ASSERT_FALSE(bn.isNull());
    bool soloBiancoENero = true;
    bool haColore = false;
    for (int y = 0; y < bn.height(); ++y)
        for (int x = 0; x < bn.width(); ++x) {
            const QRgb b = bn.pixel(x, y);
            if (qAlpha(b) == 255 && qRed(b) != qGreen(b)) soloBiancoENero = false;
            const QRgb c = colore.pixel(x, y);
            if (qAlpha(c) == 255 && qGreen(c) > qRed(c) + 40) haColore = true;
        }
    EXPECT_TRUE(soloBiancoENero);
    EXPECT_TRUE(haColore);
    EXPECT_TRUE(TESCPOS_ImageResources::Load(u"img_missing_48dp"_s).isNull());
    const QString dir = qEnvironmentVariable("CALVEXA_UI_PNG_DIR");
    if (!dir.isEmpty()) {
        f->resize(f->sizeHint());
        EXPECT_TRUE(f->grab().save(dir + u"/Frame_ESCPOS_Images_all.png"_s));
    }
}

}  // namespace Frame_ESCPOS_Images_Test_detail
