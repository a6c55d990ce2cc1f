// The customer's pass drawn into a booking summary's rectangle: the code read back is the
// booking's pass, the rectangle grows to the code, and a clear or a booking without a pass
// leaves the rectangle empty.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include "../../core/Foundation/PathsTestFolder.h"
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_DisegnaQRCode_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Draw_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiPrenotazione_DisegnaQRCode_Test_detail {

TEST(BookingSummaryPass, DrawsTheBookingsPassIntoTheRectangleAndClearsIt) {
    TTempDocumentsFolder docs;
    TPrenotazione booking;
    booking.Codice = u"B-17"_s;
    booking.ImpostaPermanenza(DateTimeCore::EncodeDate(2024, 7, 1), true, DateTimeCore::EncodeDate(2024, 7, 5), true);
    const QString pass = TQRCode_Draw_Helper::CreateContentData(&booking);
    ASSERT_TRUE(pass.contains(u"B-17"_s));

    QLabel rectangle;
    rectangle.setMinimumHeight(10);
    TAggiungiPrenotazione_QRCode_Helper helper;
    EXPECT_EQ(helper.GetHeight(), 0);
    EXPECT_TRUE(helper.GetBitmap().isNull());
    helper.FRectangleQRCode = &rectangle;

    ASSERT_TRUE(helper.QRCode_Draw(&booking));
    EXPECT_EQ(helper.LastText(), pass);
    const QImage picture = helper.GetBitmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(TQRCode_Decoder::Decode(picture), QStringList{TQRCode_Draw_Helper::ConAcapo(pass)});
    EXPECT_EQ(helper.GetHeight(), picture.height());
    EXPECT_EQ(rectangle.minimumHeight(), picture.height());
    EXPECT_EQ(rectangle.pixmap().size(), picture.size());

    helper.QRCode_Clear();
    EXPECT_TRUE(helper.LastText().isEmpty());
    EXPECT_TRUE(helper.GetBitmap().isNull());
    EXPECT_TRUE(rectangle.pixmap().isNull());

    // No booking, no pass: nothing is shown.
    ASSERT_TRUE(helper.QRCode_Draw(&booking));
    EXPECT_FALSE(helper.QRCode_Draw(nullptr));
    EXPECT_TRUE(helper.GetBitmap().isNull());
    EXPECT_TRUE(rectangle.pixmap().isNull());
}

}  // namespace AggiungiPrenotazione_DisegnaQRCode_Test_detail
