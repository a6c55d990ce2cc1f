/*
 * Checks the Italian date texts, the lookup of a booking by id and the split of bookings into
 * those of today and the others. The clock is fixed at 16 August 2025, which is what makes a
 * booking one of today.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../../Data/BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Modelli/Spiaggia/PO_ListUtilities_Unit.h"

using namespace Qt::StringLiterals;

namespace PO_ListUtilities_Test_detail {

using booking_db_test::Booking;
using DateTimeCore::EncodeDate;

namespace {

class BookingListUtilities : public calvexa_test::TFixedClockTest {
protected:
    // 0.4 of a day is 9:36, so the current time is past midnight while the bookings carry whole
    // dates.
    BookingListUtilities() : TFixedClockTest(EncodeDate(2025, 8, 16) + 0.4) {}
};

TEST_F(BookingListUtilities, HeaderDatesUseItalianNames) {
    EXPECT_EQ(Data_ToDisplayText_ConGiorno(EncodeDate(2025, 8, 16)), u"sab 16 ago 2025"_s);
    EXPECT_EQ(Data_ToDisplayText(EncodeDate(2025, 8, 6)), u"6 ago 2025"_s);
}

TEST_F(BookingListUtilities, FindTakesTheFirstOfAnIdAndSplitKeepsOrder) {
    auto a = Booking(u"A"_s, EncodeDate(2025, 8, 10), EncodeDate(2025, 8, 20));
    a->Id = u"{X}"_s;
    auto b = Booking(u"B"_s, EncodeDate(2025, 8, 20), EncodeDate(2025, 8, 22));
    // The id is repeated on purpose: the lookup must stop at a, and the split lists {X} on both
    // sides, since a spans the 16th and b starts on the 20th.
    b->Id = u"{X}"_s;
    auto c = Booking(u"C"_s, EncodeDate(2025, 8, 1), EncodeDate(2025, 8, 3));
    c->Id = u"{C}"_s;
    auto d = Booking(u"D"_s, EncodeDate(2025, 8, 16), EncodeDate(2025, 8, 16));
    d->Id = u"{D}"_s;
    const QList<TPrenotazione*> list{nullptr, a.get(), b.get(), c.get(), d.get()};
    EXPECT_EQ(TPO_Array_Helper::FindPO(list, u"{X}"_s), a.get());
    EXPECT_EQ(TPO_Array_Helper::FindPO(list, QString()), nullptr);
    EXPECT_EQ(TPO_Array_Helper::FindPO(list, u"{Z}"_s), nullptr);
    const TSeparaPOPerGiornoResult r = TSeparaPOPerGiornoHelper::SeparaPOsPerGiorni(list);
    EXPECT_EQ(r.PO_IDs_Today, (QStringList{u"{X}"_s, u"{D}"_s}));
    EXPECT_EQ(r.PO_IDs_Other, (QStringList{u"{X}"_s, u"{C}"_s}));
}

}  // namespace

}  // namespace PO_ListUtilities_Test_detail
