/*
 * Pins date-times held as a double: whole days from 1899-12-30 plus the time of day as a fraction,
 * which is subtracted on days before that date. The tests go from encoding and decoding to day
 * arithmetic, ISO 8601 texts, Unix time, conversion between local time and UTC, and the clock.
 * Parts are compared as text through Decoded and Text. Local times assume that the process runs in
 * the Rome zone, except where a guard sets another one, and the fixed clock is shared state that
 * must be released after use.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <ctime>
#include <limits>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../../support/TimeZone_TestSupport.h"

using namespace Qt::StringLiterals;

namespace DateTimeCore_Test_detail {
using namespace DateTimeCore;

// Year, month, day, hour, minute, second and millisecond, in the order that the encode and decode
// functions take them.
struct TParts {
    int Y, M, D, H, N, S, Z;
};

TParts Decoded(TDateTime v) {
    TParts p{};
    DecodeDateTime(v, p.Y, p.M, p.D, p.H, p.N, p.S, p.Z);
    return p;
}

// Comparing the texts checks all seven parts at once and shows a readable date when a test fails.
std::string Text(const TParts& p) {
    return QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
        .arg(p.Y, 4, 10, QLatin1Char('0'))
        .arg(p.M, 2, 10, QLatin1Char('0'))
        .arg(p.D, 2, 10, QLatin1Char('0'))
        .arg(p.H, 2, 10, QLatin1Char('0'))
        .arg(p.N, 2, 10, QLatin1Char('0'))
        .arg(p.S, 2, 10, QLatin1Char('0'))
        .arg(p.Z, 3, 10, QLatin1Char('0'))
        .toStdString();
}

TDateTime At(const TParts& p) { return EncodeDateTime(p.Y, p.M, p.D, p.H, p.N, p.S, p.Z); }

// A fixed time set on TClock outlives the test that set it. Zero releases it, and TearDown also
// runs after a failed assertion, so the next test gets the real clock.
class DateTimeCoreClock : public ::testing::Test {
protected:
    void TearDown() override { TClock::SetFixedNow(0); }
};


// The fraction always counts forward in time, whatever the sign of the day. 1899-12-29 is day -1,
// so 06:00 on it is -1 - 0.25 = -1.25, and 18:00 is -1.75: the later time has the smaller number.
TEST(DateTimeCore, EncodeAndDecodeRoundTripOnBothSidesOf1899) {
    struct TCase {
        TParts Parts;
        TDateTime Value;
    };
    const TCase cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
        {{1899, 12, 31, 0, 0, 0, 0}, 1.0},
        {{1899, 12, 30, 6, 0, 0, 0}, 0.25},
        // Before day 0 the time of day is subtracted from the (negative) day.
        {{1899, 12, 29, 6, 0, 0, 0}, -1.25},
        {{1899, 12, 29, 18, 0, 0, 0}, -1.75},
        {{1800, 1, 1, 12, 0, 0, 0}, -36522.5},
        {{1, 1, 1, 0, 0, 0, 0}, -693593.0},
        {{1900, 3, 1, 0, 0, 0, 0}, 61.0},
        {{2024, 7, 1, 0, 0, 0, 0}, 45474.0},
        {{2024, 7, 1, 12, 0, 0, 0}, 45474.5},
        {{2024, 7, 1, 18, 0, 0, 0}, 45474.75},
        {{9999, 12, 31, 0, 0, 0, 0}, 2958465.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.Parts));
        EXPECT_DOUBLE_EQ(At(c.Parts), c.Value);
        EXPECT_EQ(Text(Decoded(c.Value)), Text(c.Parts));
    }
    // Milliseconds survive the round trip at every point of the range.
    const TParts withMs[] = {{2024, 7, 1, 23, 59, 59, 999},
                             {1850, 6, 15, 0, 0, 0, 1},
                             {1, 1, 1, 13, 14, 15, 16},
                             {9999, 12, 31, 23, 59, 59, 999},
                             {1899, 12, 29, 0, 0, 0, 1}};
    for (const TParts& p : withMs) EXPECT_EQ(Text(Decoded(At(p))), Text(p));
}

// 24:00:00.000 is accepted as a whole day and must carry into the date. 1899-12-25 is day -5, so
// its 24:00 has to give -4; subtracting the time 1.0 as usual would give -6, two days off.
TEST(DateTimeCore, TwentyFourHundredIsTheNextDaysMidnight) {
    EXPECT_DOUBLE_EQ(EncodeTime(24, 0, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 7, 1, 24, 0, 0, 0), EncodeDate(2024, 7, 2));
    // Also before 1899-12-30, where the time is subtracted.
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 25, 24, 0, 0, 0), EncodeDate(1899, 12, 26));
    EXPECT_THROW(EncodeTime(24, 0, 0, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 1, 0, 0), EConvertError);
}

// Each Try function returns false for the same parts that make its partner raise EConvertError.
// Years run from 1 to 9999, and a second of 60 is not accepted.
TEST(DateTimeCore, InvalidPartsAreRefused) {
    const TParts dates[] = {{2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},
                            {2024, 4, 31, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}};
    for (const TParts& p : dates) {
        TDateTime v = 123;
        EXPECT_FALSE(TryEncodeDate(p.Y, p.M, p.D, v)) << Text(p);
        EXPECT_THROW(EncodeDate(p.Y, p.M, p.D), EConvertError) << Text(p);
    }
    const TParts times[] = {{0, 0, 0, 23, 60, 0, 0},
                            {0, 0, 0, 25, 0, 0, 0},
                            {0, 0, 0, -1, 0, 0, 0},
                            {0, 0, 0, 12, 0, 60, 0},
                            {0, 0, 0, 12, 0, 0, 1000}};
    for (const TParts& p : times) {
        TDateTime v = 0;
        EXPECT_FALSE(TryEncodeTime(p.H, p.N, p.S, p.Z, v)) << Text(p);
        EXPECT_THROW(EncodeTime(p.H, p.N, p.S, p.Z), EConvertError) << Text(p);
    }
    TDateTime leapDay = 0;
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29, leapDay));
}

// A double seldom holds a millisecond exactly, so cutting the fraction could lose one. Rounding
// has to happen before the value is split into parts: noon plus 12 hours less 0.4 ms is the next
// day's midnight, not a time with 1000 milliseconds.
TEST(DateTimeCore, DecodingRoundsToTheNearestMillisecond) {
    const TDateTime noon = EncodeDateTime(2024, 7, 1, 12, 0, 0, 0);
    struct TCase {
        double ExtraMs;
        TParts Expected;
    };
    const TCase cases[] = {
        {0.4, {2024, 7, 1, 12, 0, 0, 0}},
        {0.6, {2024, 7, 1, 12, 0, 0, 1}},
        {-0.4, {2024, 7, 1, 12, 0, 0, 0}},
        {-0.6, {2024, 7, 1, 11, 59, 59, 999}},
        // Rounding carries into the next day.
        {12 * 3600000.0 - 0.4, {2024, 7, 2, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ExtraMs);
        EXPECT_EQ(Text(Decoded(noon + c.ExtraMs * kOneMillisecond)), Text(c.Expected));
    }
    // Before 1899 the fraction counts backwards from the day.
    EXPECT_EQ(Text(Decoded(-1.25 - 0.6 * kOneMillisecond)), Text({1899, 12, 29, 6, 0, 0, 1}));
    EXPECT_EQ(HourOf(noon + 0.6 * kOneMillisecond), 12);
    // The functions that read a single part round in the same way: 0.6 ms reads as 1, not 0.
    EXPECT_EQ(MilliSecondOf(noon + 0.6 * kOneMillisecond), 1);
    EXPECT_EQ(SecondOf(EncodeTime(1, 2, 3, 4)), 3);
    EXPECT_EQ(MinuteOf(EncodeTime(1, 2, 3, 4)), 2);
}

// Plain multiplication fails before day 0. For -1.25 the day gives -86400000 and the time adds
// 21600000, which makes -64800000, while -1.25 times 86400000 would be -108000000.
TEST(DateTimeCore, MillisecondsRunOnAStraightLineAcrossDayZero) {
    EXPECT_EQ(ToMSecs(1.5), 129600000);
    EXPECT_EQ(ToMSecs(-1.25), -64800000);  // 1899-12-29 06:00 is 18 hours before day 0
    EXPECT_DOUBLE_EQ(FromMSecs(-64800000), -1.25);
    EXPECT_EQ(Text(Decoded(FromMSecs(-1))), Text({1899, 12, 29, 23, 59, 59, 999}));
    // These values are both at 06:00 on neighbouring days, so exactly one day lies between them
    // although the numbers differ by 1.5.
    EXPECT_EQ(MilliSecondsBetween(-1.25, 0.25), kMSecsPerDay);
    EXPECT_EQ(DaysBetween(-1.25, 0.25), 1);
    // Incomplete units are cut off: 61.999 seconds count as 61.
    EXPECT_EQ(SecondsBetween(EncodeDateTime(2024, 7, 1, 10, 0, 0, 0), EncodeDateTime(2024, 7, 1, 10, 1, 1, 999)), 61);
    // The order of the arguments does not matter, and 47 hours make one full day.
    EXPECT_EQ(DaysBetween(EncodeDateTime(2024, 7, 3, 9, 0, 0, 0), EncodeDateTime(2024, 7, 1, 10, 0, 0, 0)), 1);
}

TEST(DateTimeCore, ComposeAndDayArithmeticKeepTheTimeOfDay) {
    // The day comes from the first argument and the time from the second; the first one's own time
    // is dropped.
    EXPECT_DOUBLE_EQ(ComposeDateTime(45474.9, 0.5), 45474.5);
    EXPECT_DOUBLE_EQ(ComposeDateTime(-5.7, 0.25), -5.25);
    // A time of 1.0 is a full day and carries into the next date.
    EXPECT_DOUBLE_EQ(ComposeDateTime(45474.2, 1.0), 45475.0);
    EXPECT_DOUBLE_EQ(IncDay(45474.5, 3), 45477.5);
    // Stepping back from 06:00 on day 0 must reach 06:00 on day -1, which is -1.25; subtracting 1
    // from the number would give -0.75.
    EXPECT_DOUBLE_EQ(IncDay(0.25, -1), -1.25);
    EXPECT_DOUBLE_EQ(IncDay(-1.25, 1), 0.25);
    // A day that the target month lacks becomes its last day, so 31 January plus one month is 29
    // February in 2024, and the time of day stays.
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDateTime(2024, 1, 31, 10, 0, 0, 0), 1), EncodeDateTime(2024, 2, 29, 10, 0, 0, 0));
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDateTime(2024, 3, 31, 10, 0, 0, 0), -13), EncodeDateTime(2023, 2, 28, 10, 0, 0, 0));
    // 1899-12-15 is day -15, so noon is -15.5. A month later, past day 0, noon is 16.5: the
    // fraction has to change its sign along with the day.
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(1899, 12, 15) - 0.5, 1), EncodeDate(1900, 1, 15) + 0.5);
    EXPECT_TRUE(SameDate(45474.1, 45474.9));
    EXPECT_FALSE(SameDate(45474.9, 45475.0));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_FALSE(IsLeapYear(1900));
}

// The two functions number the days differently: DayOfWeek gives Sunday 1 and Monday 2,
// DayOfTheWeek gives Monday 1 and Sunday 7. Mixing them up shifts every day.
TEST(DateTimeCore, WeekdaysCountFromSundayOrFromMonday) {
    const TDateTime monday = EncodeDate(2024, 7, 1);
    const TDateTime sunday = EncodeDate(2024, 6, 30);
    EXPECT_EQ(DayOfWeek(monday), 2);
    EXPECT_EQ(DayOfTheWeek(monday), 1);
    EXPECT_EQ(DayOfWeek(sunday), 1);
    EXPECT_EQ(DayOfTheWeek(sunday), 7);
    // The day of -1.75 is -1, cut towards zero; rounding down to -2 would land on Thursday.
    EXPECT_EQ(DayOfTheWeek(-1.75), 5);  // 1899-12-29 was a Friday
}

// Equal here does not mean the same decoded text: 0.9 ms past x compares equal to x, yet it
// decodes to the next millisecond.
TEST(DateTimeCore, CompareTreatsValuesUnderAMillisecondApartAsEqual) {
    const TDateTime x = EncodeDateTime(2024, 7, 1, 10, 0, 0, 0);
    EXPECT_EQ(CompareDateTime(x, x + 0.9 * kOneMillisecond), 0);
    EXPECT_EQ(CompareDateTime(x, x + 1.1 * kOneMillisecond), -1);
    EXPECT_EQ(CompareDateTime(x + 1.1 * kOneMillisecond, x), 1);
    // -1.25 (1899-12-29 06:00) comes before -1.5 (12:00 of the same day), although it is the larger number.
    EXPECT_EQ(CompareDateTime(-1.25, -1.5), -1);
}

TEST(DateTimeCore, QtEdgesKeepTheWallClock) {
    EXPECT_EQ(ToQDate(45474.75), QDate(2024, 7, 1));
    EXPECT_DOUBLE_EQ(FromQDate(QDate(2024, 7, 1)), 45474.0);
    // An invalid QDate gives 0, which is also the value of 1899-12-30; the caller cannot tell the
    // two apart afterwards.
    EXPECT_DOUBLE_EQ(FromQDate(QDate()), 0.0);
    // A local time that the spring change skips is still a valid wall clock.
    const TDateTime skipped = EncodeDateTime(2024, 3, 31, 2, 30, 0, 0);
    // Rome's clocks go from 02:00 straight to 03:00 on this day, so a QDateTime in local time
    // could not keep 02:30. The naive form carries the clock reading without applying that zone's
    // rules.
    const QDateTime naive = ToQDateTimeNaive(skipped);
    ASSERT_TRUE(naive.isValid());
    EXPECT_EQ(naive.time(), QTime(2, 30));
    EXPECT_DOUBLE_EQ(FromQDateTimeWallClock(naive), skipped);
    EXPECT_DOUBLE_EQ(FromQDateTimeWallClock(QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC)), -1.25);
    EXPECT_DOUBLE_EQ(FromQDateTimeWallClock(QDateTime()), 0.0);
}

// An offset is subtracted to reach UTC: 10:20:30+02:00 is 08:20:30, and 00:30-01:30 is 02:00. This
// can change the date, as 00:30+01:00 falls at 23:30 on the day before.
TEST(DateTimeCore, ISO8601TextsAreReadToTheUTCInstantTheyState) {
    struct TCase {
        const char16_t* Text;
        TParts Utc;
    };
    const TCase cases[] = {
        {u"2024-07-01T10:20:30.123Z", {2024, 7, 1, 10, 20, 30, 123}},
        {u"2024-07-01T10:20:30Z", {2024, 7, 1, 10, 20, 30, 0}},
        {u"2024-07-01t10:20:30z", {2024, 7, 1, 10, 20, 30, 0}},
        {u"2024-07-01T10:20:30.123+02:00", {2024, 7, 1, 8, 20, 30, 123}},
        {u"2024-07-01T10:20:30+0200", {2024, 7, 1, 8, 20, 30, 0}},
        {u"2024-07-01T10:20:30+02", {2024, 7, 1, 8, 20, 30, 0}},
        {u"2024-07-01T00:30:00-01:30", {2024, 7, 1, 2, 0, 0, 0}},
        {u"2024-07-01T00:30:00+01:00", {2024, 6, 30, 23, 30, 0, 0}},
        {u"2024-07-01T10:20:30", {2024, 7, 1, 10, 20, 30, 0}},  // no zone: taken as UTC
        {u"2024-07-01T10:20", {2024, 7, 1, 10, 20, 0, 0}},
        {u"2024-07-01 10:20", {2024, 7, 1, 10, 20, 0, 0}},
        {u"2024-07-01", {2024, 7, 1, 0, 0, 0, 0}},
        {u"20240701T102030Z", {2024, 7, 1, 10, 20, 30, 0}},
        {u"20240701", {2024, 7, 1, 0, 0, 0, 0}},
        {u"2024-07-01T10:20:30.1Z", {2024, 7, 1, 10, 20, 30, 100}},
        {u"2024-07-01T10:20:30.123999Z", {2024, 7, 1, 10, 20, 30, 123}},  // cut, not rounded
        {u"2024-07-01T10:20:30,5Z", {2024, 7, 1, 10, 20, 30, 500}},
        {u"2024-07-01T24:00:00Z", {2024, 7, 2, 0, 0, 0, 0}},
        {u"  2024-07-01T10:20:30Z  ", {2024, 7, 1, 10, 20, 30, 0}},
        {u"1850-01-01T00:00:00Z", {1850, 1, 1, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        TDateTime v = 0;
        // The check has to stop the case here, since the lines after it compare the value that was
        // read.
        ASSERT_TRUE(TryISO8601ToDate(text, v));
        EXPECT_EQ(Text(Decoded(v)), Text(c.Utc));
        EXPECT_DOUBLE_EQ(ISO8601ToDate(text), v);
    }
}

// The date must use both hyphens or none, and a time needs at least hours and minutes. A fraction
// is allowed only after seconds, a zone only after a time, and nothing may follow the zone.
TEST(DateTimeCore, InvalidISO8601TextsAreRefused) {
    const char16_t* texts[] = {
        u"",
        u"2024",
        u"2024-7-1",
        u"2024-0701",
        u"202407-01",
        u"2024-07-01T",
        u"2024-07-01T10",
        u"2024-07-01T10:2",
        u"2024-07-01T1020:30",
        u"2024-02-30",
        u"2024-07-01T25:00:00Z",
        u"2024-07-01T10:20:60Z",
        u"2024-07-01T24:00:01Z",
        u"2024-07-01T10:20:30.Z",
        u"2024-07-01T10:20.5",
        u"2024-07-01T10:20:30+01:",
        u"2024-07-01T10:20:30+25:00",
        u"2024-07-01T10:20:30+01:60",
        u"2024-07-01T10:20:30Zjunk",
        u"2024-07-01Z",
        u"abcd-07-01",
        u"\uFF12\uFF10\uFF12\uFF14-07-01",  // full-width digits
        u"0000-01-01",
    };
    for (const char16_t* t : texts) {
        const QString text = QString::fromUtf16(t);
        // A start value of 1 shows that a refused text sets the output to zero.
        TDateTime v = 1;
        EXPECT_FALSE(TryISO8601ToDate(text, v)) << text.toStdString();
        EXPECT_DOUBLE_EQ(v, 0.0);
        EXPECT_THROW((void)ISO8601ToDate(text), EConvertError) << text.toStdString();
    }
}

// With false as the third argument the instant is converted to local time: 10:00 UTC in July is
// 12:00. An offset in the text is applied first, so 10:00+01:00 in January becomes 09:00 UTC and
// then 10:00 in Rome again.
TEST(DateTimeCore, ISO8601ToLocalTimeFollowsTheRomeZone) {
    TDateTime v = 0;
    ASSERT_TRUE(TryISO8601ToDate(u"2024-07-01T10:00:00Z"_s, v, false));
    EXPECT_EQ(Text(Decoded(v)), Text({2024, 7, 1, 12, 0, 0, 0}));
    ASSERT_TRUE(TryISO8601ToDate(u"2024-01-15T10:00:00+01:00"_s, v, false));
    EXPECT_EQ(Text(Decoded(v)), Text({2024, 1, 15, 10, 0, 0, 0}));
}

TEST(DateTimeCore, ISO8601TextOfAValueRoundTrips) {
    // Zero gives an empty text, so midnight of 1899-12-30 cannot be written with this function.
    EXPECT_EQ(DateTimeToISO8601UTCText(0), QString());
    const TDateTime v = EncodeDateTime(2024, 7, 1, 10, 20, 30, 123);
    EXPECT_EQ(DateTimeToISO8601UTCText(v), u"2024-07-01T10:20:30.123Z"_s);
    EXPECT_DOUBLE_EQ(ISO8601ToDate(DateTimeToISO8601UTCText(v)), v);
    // The value is 0.4 ms before midnight and rounds up to it; the date in the text must move on
    // together with the time.
    EXPECT_EQ(DateTimeToISO8601UTCText(EncodeDate(2024, 7, 2) - 0.4 * kOneMillisecond), u"2024-07-02T00:00:00.000Z"_s);
    EXPECT_EQ(DateTimeToISO8601UTCText(-1.25), u"1899-12-29T06:00:00.000Z"_s);
    EXPECT_DOUBLE_EQ(ISO8601ToDate(u"1899-12-29T06:00:00.000Z"_s), -1.25);
}

// 1970-01-01 is day 25569. 2024-07-01 is day 45474, and the 19905 days between them times 86400
// give 1719792000.
TEST(DateTimeCore, UnixTimeCountsSecondsFrom1970) {
    EXPECT_DOUBLE_EQ(UnixToDateTime(0), 25569.0);
    EXPECT_DOUBLE_EQ(UnixToDateTime(-86400), 25568.0);
    EXPECT_EQ(DateTimeToUnix(EncodeDate(2024, 7, 1)), 1719792000);
    EXPECT_DOUBLE_EQ(UnixToDateTime(1719792000), EncodeDate(2024, 7, 1));
    EXPECT_EQ(DateTimeToUnix(EncodeDate(1800, 1, 1)), -5364662400LL);
    EXPECT_DOUBLE_EQ(UnixToDateTime(-5364662400LL), EncodeDate(1800, 1, 1));
    // Earlier than 1970 by half a second is the second before.
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1969, 12, 31, 23, 59, 59, 500)), -1);
    EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1970, 1, 1, 0, 0, 0, 999)), 0);
    EXPECT_EQ(DateTimeToUnixMSecs(EncodeDateTime(1970, 1, 1, 0, 0, 1, 5)), 1005);
    EXPECT_DOUBLE_EQ(UnixMSecsToDateTime(1005), EncodeDateTime(1970, 1, 1, 0, 0, 1, 5));
    // Seconds that would overflow the milliseconds (a time stamp read from outside) give the
    // date-time's limit: no undefined multiply, and later still never comes out earlier.
    const TDateTime far = UnixToDateTime(999999999999999999LL);
    EXPECT_GT(far, EncodeDate(9999, 12, 31));
    // A larger input stays at the same limit, which keeps the results in order.
    EXPECT_DOUBLE_EQ(UnixToDateTime(INT64_MAX), far);
    EXPECT_LT(UnixToDateTime(INT64_MIN), EncodeDate(1, 1, 1));
}

// A local time can exist once, never or twice. For a skipped time the offset before the change is
// used: 02:30 less one hour is 01:30 UTC. For a repeated time the second pass, in winter time, is
// chosen. In 1850 the offset is 2996 seconds, or 49:56, so 12:00 becomes 11:10:04 UTC.
TEST(DateTimeCore, LocalTimeToUTCAcrossTheRomeDaylightSavingChanges) {
    struct TCase {
        const char* Why;
        TParts Local;
        TParts Utc;
        int Offset;
    };
    const TCase cases[] = {
        {"winter", {2024, 1, 15, 12, 0, 0, 0}, {2024, 1, 15, 11, 0, 0, 0}, 3600},
        {"summer", {2024, 7, 15, 12, 0, 0, 0}, {2024, 7, 15, 10, 0, 0, 0}, 7200},
        {"last instant before the spring change", {2024, 3, 31, 1, 59, 59, 999}, {2024, 3, 31, 0, 59, 59, 999}, 3600},
        {"skipped 02:00 takes winter time", {2024, 3, 31, 2, 0, 0, 0}, {2024, 3, 31, 1, 0, 0, 0}, 3600},
        {"skipped 02:30 takes winter time", {2024, 3, 31, 2, 30, 0, 0}, {2024, 3, 31, 1, 30, 0, 0}, 3600},
        {"first summer-time instant", {2024, 3, 31, 3, 0, 0, 0}, {2024, 3, 31, 1, 0, 0, 0}, 7200},
        {"before the repeated hour", {2024, 10, 27, 1, 59, 59, 999}, {2024, 10, 26, 23, 59, 59, 999}, 7200},
        {"repeated 02:00 is the winter one", {2024, 10, 27, 2, 0, 0, 0}, {2024, 10, 27, 1, 0, 0, 0}, 3600},
        {"repeated 02:30 is the winter one", {2024, 10, 27, 2, 30, 0, 0}, {2024, 10, 27, 1, 30, 0, 0}, 3600},
        {"after the repeated hour", {2024, 10, 27, 3, 0, 0, 0}, {2024, 10, 27, 2, 0, 0, 0}, 3600},
        {"Rome mean time before 1893", {1850, 1, 1, 12, 0, 0, 0}, {1850, 1, 1, 11, 10, 4, 0}, 2996},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Text(Decoded(LocalToUTC(At(c.Local)))), Text(c.Utc));
        // The offset is looked up by local time, not by UTC, so it must make the same choice as
        // LocalToUTC in the skipped and repeated hours.
        EXPECT_EQ(LocalOffsetSecondsAt(At(c.Local)), c.Offset);
    }
}

// Each UTC instant has exactly one local time, but not the other way round: 00:30 and 01:30 UTC on
// 27 October both read 02:30. Going back from that reading gives 01:30, so the first of the two
// does not survive a round trip.
TEST(DateTimeCore, UTCToLocalTimeAcrossTheRomeDaylightSavingChanges) {
    struct TCase {
        TParts Utc;
        TParts Local;
    };
    const TCase cases[] = {
        {{2024, 3, 31, 0, 59, 59, 999}, {2024, 3, 31, 1, 59, 59, 999}},
        {{2024, 3, 31, 1, 0, 0, 0}, {2024, 3, 31, 3, 0, 0, 0}},
        {{2024, 10, 27, 0, 30, 0, 0}, {2024, 10, 27, 2, 30, 0, 0}},  // first 02:30 (summer time)
        {{2024, 10, 27, 1, 0, 0, 0}, {2024, 10, 27, 2, 0, 0, 0}},    // the hour again, winter time
        {{2024, 10, 27, 1, 30, 0, 0}, {2024, 10, 27, 2, 30, 0, 0}},  // second 02:30
        {{2024, 12, 31, 23, 30, 0, 0}, {2025, 1, 1, 0, 30, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.Utc));
        EXPECT_EQ(Text(Decoded(UTCToLocal(At(c.Utc)))), Text(c.Local));
    }
    // Every local time that exists once comes back unchanged.
    for (const TParts& p : {TParts{2024, 3, 31, 3, 0, 0, 0}, TParts{2024, 10, 27, 3, 0, 0, 0},
                            TParts{2024, 8, 15, 23, 59, 59, 999}, TParts{1850, 1, 1, 0, 0, 0, 0}})
        EXPECT_EQ(Text(Decoded(UTCToLocal(LocalToUTC(At(p))))), Text(p));
    // The skipped 02:30 reads as 03:30 summer time.
    EXPECT_EQ(Text(Decoded(UTCToLocal(LocalToUTC(At({2024, 3, 31, 2, 30, 0, 0}))))), Text({2024, 3, 31, 3, 30, 0, 0}));
}

using TZona = calvexa_test::TTimeZoneGuard;

// Builds the limits of the scans in UTC, so they do not move when a case changes the zone.
int64_t UnixMs(int y, int m, int d, int h) {
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC).toMSecsSinceEpoch();
}

// The system's own answer, asked each time.
int64_t LocaleDelSistema(int64_t a_ms) {
    // The result is the local clock reading counted as if it were UTC. DateTimeToUnixMSecs gives
    // the same kind of number for a local date-time, which makes the two comparable.
    return a_ms + int64_t(QDateTime::fromMSecsSinceEpoch(a_ms, Qt::LocalTime).offsetFromUtc()) * 1000;
}

// Qt's answer for each instant is the reference, so the table needs no expected values. Most cases
// scan a few hours around a change in small steps.
TEST(DateTimeCore, LocalTimesAreTheSystemsInZonesWithOddOffsetsAndChanges) {
    struct TCase {
        const char* Zone;
        // The scan runs from Da to A, both allowed, in steps of Passo.
        int64_t Da, A, Passo;  // Unix ms
    };
    constexpr int64_t kMin = 60000;
    // The steps are no divisors of an hour, so the samples fall on different minutes and seconds
    // and not only on round times.
    const TCase cases[] = {
        {"Europe/Rome", UnixMs(2024, 1, 1, 0), UnixMs(2025, 1, 1, 0), 97 * kMin + 13000},
        {"Europe/Rome", UnixMs(2024, 3, 30, 22), UnixMs(2024, 3, 31, 4), 61000},
        {"Europe/Rome", UnixMs(2024, 10, 26, 22), UnixMs(2024, 10, 27, 4), 61000},
        // Rome mean time (+0:49:56) to the zone's time, at no whole hour
        {"Europe/Rome", UnixMs(1893, 10, 31, 20), UnixMs(1893, 11, 1, 4), 17000},
        {"America/New_York", UnixMs(2024, 3, 10, 4), UnixMs(2024, 3, 10, 10), 61000},
        {"America/New_York", UnixMs(2024, 11, 3, 3), UnixMs(2024, 11, 3, 9), 61000},
        // half an hour of summer time
        {"Australia/Lord_Howe", UnixMs(2024, 4, 6, 12), UnixMs(2024, 4, 6, 18), 61000},
        {"Australia/Lord_Howe", UnixMs(2024, 10, 5, 12), UnixMs(2024, 10, 5, 18), 61000},
        // +5:30 to +5:45
        {"Asia/Kathmandu", UnixMs(1985, 12, 31, 16), UnixMs(1986, 1, 1, 2), 61000},
        {"America/St_Johns", UnixMs(2024, 3, 10, 2), UnixMs(2024, 3, 10, 8), 61000},
        // a whole day skipped
        {"Pacific/Apia", UnixMs(2011, 12, 29, 6), UnixMs(2011, 12, 31, 6), 7 * kMin},
    };
    // The machine's own zone, TZ unset, as a desk runs: the system looks at its zone file itself.
    {
        const QByteArray prima = qgetenv("TZ");
        qunsetenv("TZ");
        // The C library takes up a changed TZ when tzset is called, so the call follows the change
        // here and again after the old value is put back.
        tzset();
        for (int64_t ms = UnixMs(2024, 1, 1, 0); ms <= UnixMs(2026, 1, 1, 0); ms += 61 * kMin + 7000)
            ASSERT_EQ(DateTimeToUnixMSecs(UTCToLocalRaw(UnixMSecsToDateTime(ms))), LocaleDelSistema(ms)) << ms;
        qputenv("TZ", prima);
        tzset();
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Zone);
        // The guard lasts for one case; its end restores the zone before the next case sets
        // another.
        TZona zona(c.Zone);
        // Twice over: the second pass meets the days the first one asked.
        for (int passo = 0; passo < 2; ++passo)
            for (int64_t ms = c.Da; ms <= c.A; ms += c.Passo) {
                // The way back to UTC is checked only if the offsets one day earlier and one day
                // later agree. Near a change they differ, and there a local time may be skipped or
                // repeated, so it need not lead back to its instant.
                const int64_t atteso = LocaleDelSistema(ms);
                ASSERT_EQ(DateTimeToUnixMSecs(UTCToLocalRaw(UnixMSecsToDateTime(ms))), atteso) << ms;
                // A local time that exists once goes back to its instant.
                if (LocaleDelSistema(ms - 86400000) - (ms - 86400000) == LocaleDelSistema(ms + 86400000) - (ms + 86400000))
                    ASSERT_EQ(DateTimeToUnixMSecs(LocalToUTCRaw(UnixMSecsToDateTime(atteso))), ms) << ms;
            }
    }
}

// The same instants are converted under nested zones. If offsets are kept between calls, those
// found for one zone must not be used in the next: 10:00 UTC in July reads 12:00 in Rome, 06:00 in
// New York and 10:00 in UTC.
TEST(DateTimeCore, ALocalTimeFollowsTheZoneAtOnceWhenTZChanges) {
    const TDateTime estate = UnixMSecsToDateTime(UnixMs(2024, 7, 15, 10));
    const TDateTime inverno = UnixMSecsToDateTime(UnixMs(2024, 1, 15, 10));
    // Asking in the Rome zone first gives a stale offset the chance to show up in the next block.
    EXPECT_EQ(LocalOffsetSecondsAt(UTCToLocal(estate)), 7200);
    {
        TZona zona("America/New_York");
        EXPECT_EQ(Text(Decoded(UTCToLocal(estate))), Text({2024, 7, 15, 6, 0, 0, 0}));
        EXPECT_EQ(Text(Decoded(UTCToLocal(inverno))), Text({2024, 1, 15, 5, 0, 0, 0}));
        {
            TZona utc("UTC");
            EXPECT_EQ(Text(Decoded(UTCToLocal(estate))), Text({2024, 7, 15, 10, 0, 0, 0}));
        }
        // The inner guard must bring back New York, the zone it found, and not the one the test
        // began with.
        EXPECT_EQ(Text(Decoded(UTCToLocal(estate))), Text({2024, 7, 15, 6, 0, 0, 0}));
    }
    EXPECT_EQ(Text(Decoded(UTCToLocal(estate))), Text({2024, 7, 15, 12, 0, 0, 0}));
    EXPECT_EQ(Text(Decoded(LocalToUTC(UTCToLocal(inverno)))), Text(Decoded(inverno)));
}

// The plain functions pass zero through unchanged, so a value of 0 stays recognisable after a
// conversion. The raw ones treat it as midnight of 1899-12-30 and shift it by an hour.
TEST(DateTimeCore, ZeroStaysZeroUnlessAskedRaw) {
    EXPECT_DOUBLE_EQ(LocalToUTC(0), 0.0);
    EXPECT_DOUBLE_EQ(UTCToLocal(0), 0.0);
    // 1899-12-30 00:00 is a real instant for the raw forms (Rome kept +01:00 all year then).
    EXPECT_EQ(Text(Decoded(LocalToUTCRaw(0))), Text({1899, 12, 29, 23, 0, 0, 0}));
    EXPECT_EQ(Text(Decoded(UTCToLocalRaw(0))), Text({1899, 12, 30, 1, 0, 0, 0}));
}

// A double too large for int64_t must be limited before the cast, which is undefined in C++
// otherwise. NaN and infinity become 0, whereas huge finite values stop at a limit: 1e300 gives
// the same milliseconds as 1e9 days.
TEST(DateTimeCore, NonFiniteAndHugeValuesDecodeWithoutOverflow) {
    EXPECT_EQ(Text(Decoded(std::numeric_limits<double>::quiet_NaN())), Text({1899, 12, 30, 0, 0, 0, 0}));
    EXPECT_EQ(ToMSecs(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(ToMSecs(1.0e300), ToMSecs(1.0e9));
    EXPECT_EQ(ToMSecs(-1.0e300), ToMSecs(-1.0e9));
}

TEST_F(DateTimeCoreClock, AFixedClockGivesTheSameInstantInLocalTimeAndUTC) {
    const TDateTime local = EncodeDateTime(2024, 7, 1, 13, 59, 0, 0);
    // The fixed time is given as local time, and the UTC value is derived from it: 13:59 in July
    // is 11:59 UTC.
    TClock::SetFixedNow(local);
    EXPECT_TRUE(TClock::IsFixed());
    EXPECT_DOUBLE_EQ(TClock::Now(), local);
    EXPECT_DOUBLE_EQ(TClock::Today(), EncodeDate(2024, 7, 1));
    EXPECT_EQ(Text(Decoded(TClock::NowUTC())), Text({2024, 7, 1, 11, 59, 0, 0}));
    TDateTime l = 0, u = 0;
    // This call must agree with Now and NowUTC while the clock is fixed.
    TClock::NowLocalAndUTC(l, u);
    EXPECT_DOUBLE_EQ(l, local);
    EXPECT_DOUBLE_EQ(u, TClock::NowUTC());
    TClock::SetFixedNow(0);
    EXPECT_FALSE(TClock::IsFixed());
}

// Both values have to come from one reading of the clock. Two readings could lie some milliseconds
// apart, and then the converted UTC value would not match the local one.
TEST_F(DateTimeCoreClock, TheRealClockReadsLocalTimeAndUTCOnce) {
    TDateTime local = 0, utc = 0;
    TClock::NowLocalAndUTC(local, utc);
    EXPECT_GT(utc, EncodeDate(2024, 1, 1));
    EXPECT_DOUBLE_EQ(UTCToLocal(utc), local);
    // The difference has no sign, so it is just the zone's offset: one hour in winter or two in
    // summer for Rome. The test can therefore run at any time of year.
    const int64_t offset = MilliSecondsBetween(local, utc);
    EXPECT_TRUE(offset == 3600000 || offset == 7200000) << offset;
}

}  // namespace DateTimeCore_Test_detail
