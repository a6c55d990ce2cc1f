#pragma once
// Date-times as the program stores them: days since 1899-12-30, time of day as the fraction,
// 0 = no date. The encoding, decoding, ISO 8601 and local/UTC conversions live here, and the
// one clock every "now" and "today" of the program reads (a test can fix it).

#include <QString>
#include <cstdint>
#include <functional>

class QDate;
class QDateTime;
class QTime;

using TDateTime = double;

namespace DateTimeCore {

constexpr int64_t kMSecsPerDay = 86400000;
constexpr double kOneHour = 1.0 / 24.0;
constexpr double kOneMinute = 1.0 / 1440.0;
constexpr double kOneSecond = 1.0 / 86400.0;
constexpr double kOneMillisecond = 1.0 / 86400000.0;

// Raise EConvertError for an invalid date or time.
TDateTime EncodeDate(int a_year, int a_month, int a_day);
TDateTime EncodeTime(int a_hour, int a_minute, int a_second, int a_msec);
TDateTime EncodeDateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec);
bool TryEncodeDate(int a_year, int a_month, int a_day, TDateTime& a_value);
bool TryEncodeTime(int a_hour, int a_minute, int a_second, int a_msec, TDateTime& a_value);

// Decoding rounds to the nearest millisecond, as the original does.
void DecodeDate(TDateTime a_value, int& a_year, int& a_month, int& a_day);
void DecodeTime(TDateTime a_value, int& a_hour, int& a_minute, int& a_second, int& a_msec);
void DecodeDateTime(TDateTime a_value, int& a_year, int& a_month, int& a_day, int& a_hour, int& a_minute,
                    int& a_second, int& a_msec);

// The day (whole part, towards zero) and the time of day (fraction, as a positive value).
TDateTime DateOf(TDateTime a_value);
TDateTime TimeOf(TDateTime a_value);
// Whole milliseconds since 1899-12-30 00:00, rounded to the nearest.
int64_t ToMSecs(TDateTime a_value);
TDateTime FromMSecs(int64_t a_msecs);

// Sunday = 1 .. Saturday = 7 (the original's DayOfWeek).
int DayOfWeek(TDateTime a_value);
// Monday = 1 .. Sunday = 7 (the program's own weekdays).
int DayOfTheWeek(TDateTime a_value);
int YearOf(TDateTime a_value);
int MonthOf(TDateTime a_value);
int DayOf(TDateTime a_value);
int HourOf(TDateTime a_value);
int MinuteOf(TDateTime a_value);
int DaysInMonth(int a_year, int a_month);
bool IsLeapYear(int a_year);
TDateTime IncDay(TDateTime a_value, int a_days);
TDateTime IncMonth(TDateTime a_value, int a_months);
bool SameDate(TDateTime a, TDateTime b);

// Edges to Qt: naive conversions, no zone.
QDate ToQDate(TDateTime a_value);
TDateTime FromQDate(const QDate& a_date);
QDateTime ToQDateTimeNaive(TDateTime a_value);  // Qt::LocalTime spec with the same wall clock
TDateTime FromQDateTimeWallClock(const QDateTime& a_dt);  // the wall-clock fields as they are

// Local wall-clock time <-> UTC wall-clock time, through the system time zone.
// 0 stays 0.
TDateTime LocalToUTC(TDateTime a_local);
TDateTime UTCToLocal(TDateTime a_utc);
// Offset of local time from UTC at that local instant, in whole seconds.
int LocalOffsetSecondsAt(TDateTime a_local);

// Unix time: seconds since 1970-01-01 00:00 of the value taken as UTC.
int64_t DateTimeToUnix(TDateTime a_utc);
TDateTime UnixToDateTime(int64_t a_seconds);

// "yyyy-mm-ddThh:nn:ss.zzzZ" of the value as it is (taken as UTC); "" for 0.
QString DateTimeToISO8601UTCText(TDateTime a_value);
// ISO 8601 text: date, optional time with optional fraction, optional Z or +hh:mm offset.
// With a_returnUTC the result is the UTC instant the text states (a text without zone is
// taken as UTC); otherwise that instant in local time. False for an invalid text.
bool TryISO8601ToDate(const QString& a_text, TDateTime& a_value, bool a_returnUTC = true);
// As TryISO8601ToDate; raises EConvertError for an invalid text.
TDateTime ISO8601ToDate(const QString& a_text, bool a_returnUTC = true);

}  // namespace DateTimeCore

// The program's clock: real time unless a test fixes it.
class TClock {
public:
    static TDateTime Now();     // local wall-clock time
    static TDateTime NowUTC();  // the same instant in UTC
    static TDateTime Today();   // DateOf(Now())
    // Fixes "now" (local time) for tests; 0 returns to the real clock.
    static void SetFixedNow(TDateTime a_local);
    static bool IsFixed();
};
