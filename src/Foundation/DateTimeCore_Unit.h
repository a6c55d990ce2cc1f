#pragma once
// Date-times as the program stores them: days since 1899-12-30, time of day as the fraction,
// 0 = no date. The encoding, decoding, ISO 8601 and local/UTC conversions live here, and the
// one clock every "now" and "today" of the program reads (a test can fix it).
//
// Values before 1899-12-30 are negative and keep the time of day as a positive fraction
// subtracted from the day: -1.25 is 1899-12-29 06:00. Every decoding first rounds the value to
// the nearest whole millisecond (half to even), so 23:59:59.9996 decodes as 00:00 of the next day.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class QDate;
class QDateTime;

namespace DateTimeCore {

constexpr int64_t kMSecsPerDay = 86400000;
constexpr double kOneHour = 1.0 / 24.0;
constexpr double kOneMinute = 1.0 / 1440.0;
constexpr double kOneSecond = 1.0 / 86400.0;
constexpr double kOneMillisecond = 1.0 / 86400000.0;
constexpr int kUnixEpochDay = 25569;  // 1970-01-01

// Raise EConvertError for an invalid date or time. Years 1 to 9999; 24:00:00.000 is accepted
// as the end of a day (it encodes as the next day's 00:00).
TDateTime EncodeDate(int a_year, int a_month, int a_day);
TDateTime EncodeTime(int a_hour, int a_minute, int a_second, int a_msec);
TDateTime EncodeDateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec);
bool TryEncodeDate(int a_year, int a_month, int a_day, TDateTime& a_value);
bool TryEncodeTime(int a_hour, int a_minute, int a_second, int a_msec, TDateTime& a_value);
bool TryEncodeDateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec,
                       TDateTime& a_value);

// Decoding rounds to the nearest millisecond, as the original does.
void DecodeDate(TDateTime a_value, int& a_year, int& a_month, int& a_day);
void DecodeTime(TDateTime a_value, int& a_hour, int& a_minute, int& a_second, int& a_msec);
void DecodeDateTime(TDateTime a_value, int& a_year, int& a_month, int& a_day, int& a_hour, int& a_minute, int& a_second,
                    int& a_msec);

// The day (whole part, towards zero) and the time of day (fraction, as a positive value).
TDateTime DateOf(TDateTime a_value);
TDateTime TimeOf(TDateTime a_value);
// The day of a_date at the time of day a_time (a fraction from 0 to 1; 1 is the next day's 00:00),
// for dates on either side of 1899-12-30.
TDateTime ComposeDateTime(TDateTime a_date, TDateTime a_time);
// Whole milliseconds since 1899-12-30 00:00 on a straight time line (negative before it),
// rounded to the nearest; FromMSecs is the inverse.
int64_t ToMSecs(TDateTime a_value);
TDateTime FromMSecs(int64_t a_msecs);

// Whole units between two values, in either order (truncated towards zero).
int64_t MilliSecondsBetween(TDateTime a, TDateTime b);
int64_t SecondsBetween(TDateTime a, TDateTime b);
int DaysBetween(TDateTime a, TDateTime b);
// -1, 0 or 1; values less than one millisecond apart are equal (the original's comparison).
int CompareDateTime(TDateTime a, TDateTime b);

// Sunday = 1 .. Saturday = 7 (the original's DayOfWeek).
int DayOfWeek(TDateTime a_value);
// Monday = 1 .. Sunday = 7 (the program's own weekdays).
int DayOfTheWeek(TDateTime a_value);
int YearOf(TDateTime a_value);
int MonthOf(TDateTime a_value);
int DayOf(TDateTime a_value);
int HourOf(TDateTime a_value);
int MinuteOf(TDateTime a_value);
int SecondOf(TDateTime a_value);
int MilliSecondOf(TDateTime a_value);
int DaysInMonth(int a_year, int a_month);
bool IsLeapYear(int a_year);
// Day arithmetic: the same time of day a_days days later (never a zone-aware shift).
TDateTime IncDay(TDateTime a_value, int a_days);
// The same day of the month a_months later, clipped to the month's last day; time kept.
TDateTime IncMonth(TDateTime a_value, int a_months);
bool SameDate(TDateTime a, TDateTime b);

// Edges to Qt: naive conversions, no zone.
QDate ToQDate(TDateTime a_value);
TDateTime FromQDate(const QDate& a_date);  // 0 for an invalid date
// The same wall-clock fields in a zone-less (Qt::UTC) QDateTime, so that every value is valid,
// also a local time that a daylight-saving change skips. Use LocalToUTC for zones.
QDateTime ToQDateTimeNaive(TDateTime a_value);
TDateTime FromQDateTimeWallClock(const QDateTime& a_dt);  // the wall-clock fields as they are; 0 if invalid

// Local wall-clock time <-> UTC wall-clock time, through the system time zone, in whole
// milliseconds. 0 stays 0.
// A local time that a daylight-saving change skips (Rome, 2024-03-31 02:30) and one that it
// repeats (Rome, 2024-10-27 02:30) both take the zone's standard offset (the smaller of the
// offsets before and after the change): the skipped 02:30 is read as 01:30 UTC (= 03:30 summer
// time), the repeated 02:30 as its second, winter-time occurrence (01:30 UTC).
TDateTime LocalToUTC(TDateTime a_local);
TDateTime UTCToLocal(TDateTime a_utc);
// As above without the special case: 0 is 1899-12-30 00:00.
TDateTime LocalToUTCRaw(TDateTime a_local);
TDateTime UTCToLocalRaw(TDateTime a_utc);
// Offset of local time from UTC at that local instant, in whole seconds (the rule above).
int LocalOffsetSecondsAt(TDateTime a_local);

// Unix time: seconds since 1970-01-01 00:00 of the value taken as UTC (floor for earlier times).
int64_t DateTimeToUnix(TDateTime a_utc);
// Seconds beyond what a date-time holds (about 2.7 million years either way) give its limit.
TDateTime UnixToDateTime(int64_t a_seconds);
int64_t DateTimeToUnixMSecs(TDateTime a_utc);
TDateTime UnixMSecsToDateTime(int64_t a_msecs);

// "yyyy-mm-ddThh:nn:ss.zzzZ" of the value as it is (taken as UTC); "" for 0.
QString DateTimeToISO8601UTCText(TDateTime a_value);
// "yyyy-mm-dd" a_separator "hh:nn:ss.zzz", with "Z" after it when a_zulu, each part written
// digit by digit at its width (a save binds and writes several of these a row): every part must
// fit its width (the year 0 to 9999).
QString FixedWidthDateTimeText(int a_y, int a_m, int a_d, int a_h, int a_n, int a_s, int a_z, char16_t a_separator,
                               bool a_zulu);
// ISO 8601 text: a date (extended "2024-07-01" or basic "20240701"), optionally a time after
// "T" or a blank ("hh:mm", "hh:mm:ss", basic "hhmm"/"hhmmss", a fraction of a second after "."
// or "," cut to milliseconds, 24:00 as the end of the day), then optionally "Z" or an offset
// "+hh", "+hh:mm", "+hhmm". Blanks around the text are ignored.
// With a_returnUTC the result is the UTC instant the text states (a text without zone is
// taken as UTC); otherwise that instant in local time. False (and 0) for an invalid text.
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
    // One reading of the clock as local time and the same instant in UTC.
    static void NowLocalAndUTC(TDateTime& a_local, TDateTime& a_utc);
    // Fixes "now" (local time) for tests; 0 returns to the real clock.
    static void SetFixedNow(TDateTime a_local);
    static bool IsFixed();
};
