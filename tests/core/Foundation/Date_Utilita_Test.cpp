/*
 * Checks date helpers against fixed values: period lengths, elapsed-time text, conversions between
 * local time and UTC, rounding, and the parts and differences of dates. TDateTime values are built
 * by one July 2024 helper or encoded directly, counted as days with the time in the fraction.
 * Tests that depend on the current time run in a fixture that pins the clock and resets it
 * afterwards. The conversion tests expect a local zone at +02:00 in July and +01:00 in January, so
 * they depend on the zone in force when they run.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/TQBX_DateUtils_Unit.h"

using namespace Qt::StringLiterals;

namespace Date_Utilita_Test_detail {
using namespace DateTimeCore;

TDateTime July(int a_day, int a_hour = 0, int a_minute = 0, int a_second = 0, int a_msec = 0) {
    return EncodeDateTime(2024, 7, a_day, a_hour, a_minute, a_second, a_msec);
}

class Date_UtilitaClock : public ::testing::Test {
protected:
    // The fixed time is shared by the tests of the process, so a value left behind would reach
    // whichever test runs next.
    void TearDown() override { TClock::SetFixedNow(0); }
};


// The count is by calendar day, in either order of the arguments. Two hours across midnight, 1
// July 23:00 to 2 July 01:00, give 2, while twelve hours within one day give 1. A missing date on
// either side gives 0.
TEST(TDateUtils, DaysOfAPeriodCountBothEnds) {
    struct TCase {
        TDateTime From, To;
        int Days;
    };
    const TCase cases[] = {
        {July(1), July(3), 3}, {July(3), July(1), 3}, {July(1, 8), July(1, 20), 1}, {July(1, 23), July(2, 1), 2},
        {0, July(3), 0},       {July(3), 0, 0},       {0.75, July(3), 0},  // a time without a day is no date
    };
    for (const TCase& c : cases) EXPECT_EQ(TDateUtils::ToGG(c.From, c.To), c.Days) << c.From << " " << c.To;
}

// The start day counts as day one, so the end is start plus days minus one: 30 July with 3 days
// covers 30, 31 and 1 August. Zero or negative lengths give the start day itself, and a start
// without a day gives 0.
TEST(TDateUtils, LastDayOfAPeriod) {
    struct TCase {
        TDateTime Start;
        int Days;
        TDateTime End;
    };
    const TCase cases[] = {
        {July(1), 7, July(7)},
        {July(1), 1, July(1)},
        {July(1), 0, July(1)},
        {July(1), -3, July(1)},
        {July(1, 15), 2, July(2)},  // whole days only
        {July(30), 3, EncodeDate(2024, 8, 1)},
        {0, 5, 0},
        {0.7, 5, 0},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(TDateUtils::GetDateEnd(c.Start, c.Days), c.End) << c.Start << " " << c.Days;
}

TEST_F(Date_UtilitaClock, ElapsedTimeTextAtEachBoundary) {
    const TDateTime now = July(10, 12);
    TClock::SetFixedNow(now);
    struct TCase {
        int64_t Seconds;
        const char16_t* Text;
    };
    // Each pair holds the first and last second of a step. The text names the upper end of the
    // step, so 300 to 599 seconds all read as 10 minutes, and from 7200 seconds the text jumps to
    // one day. From two days on it is empty.
    const TCase cases[] = {
        {0, u"1 minuto fa"},     {59, u"1 minuto fa"},     {60, u"2 minuti fa"},   {119, u"2 minuti fa"},
        {120, u"3 minuti fa"},   {179, u"3 minuti fa"},    {180, u"4 minuti fa"},  {239, u"4 minuti fa"},
        {240, u"5 minuti fa"},   {299, u"5 minuti fa"},    {300, u"10 minuti fa"}, {599, u"10 minuti fa"},
        {600, u"15 minuti fa"},  {899, u"15 minuti fa"},   {900, u"30 minuti fa"}, {1799, u"30 minuti fa"},
        {1800, u"45 minuti fa"}, {2699, u"45 minuti fa"},  {2700, u"1 ora fa"},    {3599, u"1 ora fa"},
        {3600, u"2 ore fa"},     {7199, u"2 ore fa"},      {7200, u"1 giorno fa"}, {86399, u"1 giorno fa"},
        {86400, u"2 giorni fa"}, {172799, u"2 giorni fa"}, {172800, u""},          {3 * 86400, u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seconds);
        const QString expected = QString::fromUtf16(c.Text);
        // The offset is a rounded double, so the gap can come out a hair under a whole second. The
        // row for 60 passes only if that does not drop it to 59, which would give the text of the
        // step before.
        EXPECT_EQ(TempoTrascorso_ToDisplayText(now - double(c.Seconds) * kOneSecond), expected);
        // A time ahead of now counts the same.
        EXPECT_EQ(TempoTrascorso_ToDisplayText(now + double(c.Seconds) * kOneSecond), expected);
    }
    // Whole seconds: 59.9 seconds are still 59.
    EXPECT_EQ(TempoTrascorso_ToDisplayText(now - 59.9 * kOneSecond), u"1 minuto fa"_s);
    EXPECT_EQ(TempoTrascorso_ToDisplayText(0), QString());
}

// 0 stands for no date in one direction only: UTCToLocalTime leaves it at 0, while LocalTimeToUTC
// shifts it like any other value. A round trip starting from local 0 still ends at 0 only if the
// zone offset is undone.
TEST_F(Date_UtilitaClock, NowAndConversionsBetweenLocalTimeAndUTC) {
    TClock::SetFixedNow(July(1, 9));
    EXPECT_DOUBLE_EQ(NowUTC(), July(1, 7));
    EXPECT_DOUBLE_EQ(LocalTimeToUTC(July(1, 9)), July(1, 7));
    EXPECT_DOUBLE_EQ(UTCToLocalTime(July(1, 7)), July(1, 9));
    EXPECT_DOUBLE_EQ(UTCToLocalTime(0), 0.0);
    // The plain conversion has no special case for 0: 1899-12-30 00:00 at +01:00.
    EXPECT_DOUBLE_EQ(LocalTimeToUTC(0), EncodeDateTime(1899, 12, 29, 23, 0, 0, 0));
}

// A local time of exactly midnight drops the time from the text, judged after the conversion:
// 22:00 UTC on 30 June becomes 1 July 00:00. The January row gets one hour instead of two, so the
// offset follows the date.
TEST(Date_Utilita, LocalDateTimeTextOfAUTCValue) {
    EXPECT_EQ(UTCToLocalDateTimeText(July(1, 10, 20, 30)), u"01/07/2024 12:20:30"_s);
    EXPECT_EQ(UTCToLocalDateTimeText(EncodeDateTime(2024, 6, 30, 22, 0, 0, 0)), u"01/07/2024"_s);  // local midnight
    EXPECT_EQ(UTCToLocalDateTimeText(EncodeDateTime(2024, 1, 15, 10, 0, 0, 0)), u"15/01/2024 11:00:00"_s);
    EXPECT_EQ(UTCToLocalDateTimeText(0), QString());
}

TEST(Date_Utilita, NormalizeKeepsWholeMilliseconds) {
    const TDateTime exact = July(1, 10, 20, 30, 123);
    EXPECT_DOUBLE_EQ(NormalizeDateTime(exact + 0.4 * kOneMillisecond), exact);
    EXPECT_DOUBLE_EQ(NormalizeDateTime(exact + 0.6 * kOneMillisecond), July(1, 10, 20, 30, 124));
    // Rounding may carry into the next day, here from just before midnight to 2 July.
    EXPECT_DOUBLE_EQ(NormalizeDateTime(July(2) - 0.3 * kOneMillisecond), July(2));
    // For negative values the fraction still counts forward from the start of the day, so -1.25 is
    // 06:00 on 29 December 1899 and rounding has to work away from zero as well.
    EXPECT_DOUBLE_EQ(NormalizeDateTime(-1.25 - 0.3 * kOneMillisecond), -1.25);
    EXPECT_DOUBLE_EQ(NormalizeDateTime(0), 0.0);
    EXPECT_DOUBLE_EQ(NormalizeDateTime(exact), exact);
}

// The milliseconds are cut off, with no rounding or tolerance: 997 ms apart within one second is
// the same, 1 ms apart across a second is not.
TEST(Date_Utilita, SameDateTimeToTheSecondIgnoresMilliseconds) {
    EXPECT_TRUE(SameDateTimeToSecond(July(1, 12, 0, 0, 1), July(1, 12, 0, 0, 998)));
    EXPECT_FALSE(SameDateTimeToSecond(July(1, 12, 0, 0, 999), July(1, 12, 0, 1, 0)));
    EXPECT_FALSE(SameDateTimeToSecond(July(1, 12, 0, 0), July(1, 12, 1, 0)));
    EXPECT_FALSE(SameDateTimeToSecond(July(1, 12), July(2, 12)));
    EXPECT_TRUE(SameDateTimeToSecond(0, 0));
}

TEST(TQBX_DateUtils, PartsOfAValue) {
    const TQBXDateTimeRecord r = TQBX_DateUtils::ToDateTimeRecord(July(1, 10, 20, 30, 123));
    EXPECT_EQ(r.Year, 2024);
    EXPECT_EQ(r.Month, 7);
    EXPECT_EQ(r.Day, 1);
    EXPECT_EQ(r.Hour, 10);
    EXPECT_EQ(r.Minute, 20);
    EXPECT_EQ(r.Second, 30);
    EXPECT_EQ(r.MilliSecond, 123);
    // 0 is a real day here, 30 December 1899, and does not give a record of zeros.
    const TQBXDateTimeRecord zero = TQBX_DateUtils::ToDateTimeRecord(0);
    EXPECT_EQ(zero.Year, 1899);
    EXPECT_EQ(zero.Month, 12);
    EXPECT_EQ(zero.Day, 30);
}

// Counts full 24-hour spans, unlike ToGG, which counts both end days: 1 July 10:00 to 3 July 09:00
// is 47 hours, so 1.
TEST(TQBX_DateUtils, WholeDaysBetweenTwoValues) {
    EXPECT_EQ(TQBX_DateUtils::DifferenzaTraDate(July(1), July(3), false), 2);
    EXPECT_EQ(TQBX_DateUtils::DifferenzaTraDate(July(3), July(1), true), 2);
    EXPECT_EQ(TQBX_DateUtils::DifferenzaTraDate(July(1, 10), July(3, 9), false), 1);
    EXPECT_EQ(TQBX_DateUtils::DifferenzaTraDate(July(1, 10), July(1, 23), false), 0);
}

TEST(TQBX_DateUtils, MinAndMaxWithValuesUnderAMillisecondApart) {
    EXPECT_DOUBLE_EQ(TQBX_DateUtils::Min(July(1), July(3)), July(1));
    EXPECT_DOUBLE_EQ(TQBX_DateUtils::Min(July(3), July(1)), July(1));
    EXPECT_DOUBLE_EQ(TQBX_DateUtils::Max(July(1), July(3)), July(3));
    EXPECT_DOUBLE_EQ(TQBX_DateUtils::Max(July(3), July(1)), July(3));
    const TDateTime a = July(1, 12);
    // Half a millisecond apart counts as equal, and then argument order decides: Min returns its
    // first argument and Max its second, even where that is the larger or smaller value.
    const TDateTime b = a + 0.5 * kOneMillisecond;
    EXPECT_EQ(TQBX_DateUtils::Min(a, b), a);
    EXPECT_EQ(TQBX_DateUtils::Min(b, a), b);
    EXPECT_EQ(TQBX_DateUtils::Max(a, b), b);
    EXPECT_EQ(TQBX_DateUtils::Max(b, a), a);
}

}  // namespace Date_Utilita_Test_detail
