#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "TESCPOS_ImageResources_Unit.h"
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

}  // namespace Frame_ESCPOS_Images_Test_detail
