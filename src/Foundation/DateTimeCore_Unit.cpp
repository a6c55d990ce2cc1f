/*
 * Turns date-time doubles into calendar parts, text, Qt values and Unix times and back, and
 * supplies the current time. Decoding splits a value into a signed day and a positive time of day
 * in whole milliseconds, while arithmetic across days mostly goes through ToMSecs and FromMSecs, a
 * straight millisecond count where adding and subtracting work on both sides of day 0. Zone
 * conversions move that count to the Unix epoch and ask the system for offsets, kept for a short
 * while per thread. The clock methods share one atomic fixed time, where 0 means the real clock.
 */
#include "Foundation/DateTimeCore_Unit.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "Foundation/Exception_Unit.h"

namespace DateTimeCore {
namespace {
// Added to or taken from a Julian day to change between QDate and stored days: 1970-01-01 is
// Julian day 2440588, and 2440588 - 2415019 = 25569, which is kUnixEpochDay.
constexpr int64_t kJulianDayOfZero = 2415019;  // 1899-12-30
constexpr int64_t kUnixEpochMSecs = int64_t(kUnixEpochDay) * kMSecsPerDay;
// Far beyond year 9999 either way, but small enough that days * kMSecsPerDay fits in 64 bits
// and the decoded year in an int.
constexpr double kDayLimit = 1.0e9;

[[noreturn]] void RaiseInvalidDate() { throw EConvertError(QStringLiteral("Invalid argument to date encode")); }
[[noreturn]] void RaiseInvalidTime() { throw EConvertError(QStringLiteral("Invalid argument to time encode")); }

// The original's time stamp of a value: the day (towards zero) and the time of day in
// milliseconds, from the value rounded to whole milliseconds.
struct TStamp {
    int64_t Days;
    // From 0 to 86399999 when it comes from ToStamp, and positive even when Days is negative.
    int64_t TimeMSecs;
};

TStamp ToStamp(TDateTime a_value) {
    // NaN and infinities become 0 and huge values are clamped before the cast, because converting
    // a double that does not fit to int64_t is undefined. At the limit the product is 8.64e16,
    // well inside 64 bits.
    if (!std::isfinite(a_value)) a_value = 0;
    a_value = std::clamp(a_value, -kDayLimit, kDayLimit);
    const auto raw = int64_t(std::nearbyint(a_value * double(kMSecsPerDay)));
    const int64_t r = raw % kMSecsPerDay;
    return {raw / kMSecsPerDay, r < 0 ? -r : r};
}

// The reverse of ToStamp: the fraction moves away from zero on negative days, so day -1 at
// 21600000 ms gives -1 - 0.25 = -1.25.
TDateTime FromStamp(int64_t a_days, int64_t a_timeMSecs) {
    const double frac = double(a_timeMSecs) / double(kMSecsPerDay);
    return a_days >= 0 ? double(a_days) + frac : double(a_days) - frac;
}

// Division rounding down, where the built-in one rounds towards zero: -1 / 1000 is 0 with a
// remainder, and the differing signs bring it to -1. Instants before an epoch thus land in the day
// or second that contains them. b must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Gives milliseconds since midnight and leaves a_msecs untouched on failure. A leap second (second
// 60) is refused.
bool TryEncodeTimeMSecs(int a_hour, int a_minute, int a_second, int a_msec, int64_t& a_msecs) {
    if (a_hour < 0 || a_minute < 0 || a_second < 0 || a_msec < 0) return false;
    // The one case whose result is a full day, 86400000. Callers that add it to a day count get
    // 00:00 of the next day; TryEncodeTime alone gives 1.0.
    if (a_hour == 24 && (a_minute | a_second | a_msec) == 0) {
        a_msecs = kMSecsPerDay;
        return true;
    }
    if (a_hour > 23 || a_minute > 59 || a_second > 59 || a_msec > 999) return false;
    a_msecs = int64_t(a_hour) * 3600000 + int64_t(a_minute) * 60000 + int64_t(a_second) * 1000 + a_msec;
    return true;
}

// QDate refuses impossible days such as 30 February; the year range is checked apart because QDate
// itself accepts years outside 1 to 9999. a_days is set only on success.
bool TryEncodeDays(int a_year, int a_month, int a_day, int64_t& a_days) {
    if (a_year < 1 || a_year > 9999) return false;
    const QDate d(a_year, a_month, a_day);
    if (!d.isValid()) return false;
    a_days = d.toJulianDay() - kJulianDayOfZero;
    return true;
}

QDate QDateOfDays(int64_t a_days) { return QDate::fromJulianDay(a_days + kJulianDayOfZero); }

int OffsetDalSistema(int64_t a_unixMSecs) {
    return QDateTime::fromMSecsSinceEpoch(a_unixMSecs, Qt::LocalTime).offsetFromUtc();
}

// The system's offsets by UTC day, on each thread: with TZ unset every system call looks at the
// zone file again (a file status each time, most of a peer's answer's reading). A day whose
// first and last milliseconds have one offset holds it throughout; any other is asked each time.
// Consecutive days take distinct places, a season's and more.
// Forgotten when TZ reads otherwise, and after a second, so that a change of the system's zone
// is still seen.
struct TOffsetPerGiorno {
    static constexpr size_t kVoci = 512;
    static constexpr int64_t kValiditaMs = 1000;
    struct TVoce {
        // The initial value marks an empty place: no instant in 64-bit milliseconds belongs to a
        // day that far back, so it cannot match a lookup.
        int64_t Giorno = std::numeric_limits<int64_t>::min();
        int Offset = 0;
    };
    bool ConTz = false;
    std::string Tz;
    int64_t Da = 0;  // steady-clock milliseconds when the days began to be kept
    std::array<TVoce, kVoci> Voci{};

    // Must run before Voci is read. All places are dropped together, one second after the last
    // clearing and not after each entry's own time.
    void Valida() {
        const char* tz = std::getenv("TZ");
        const int64_t adesso = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
        // Presence and text of TZ are compared separately, since an unset TZ and an empty one are
        // different settings that would both be stored as "".
        if (ConTz == (tz != nullptr) && (!tz || Tz == tz) && adesso >= Da && adesso - Da < kValiditaMs) return;
        ConTz = tz != nullptr;
        Tz = tz ? tz : "";
        Da = adesso;
        Voci.fill(TVoce());
    }
};

// Offset of local time from UTC at a UTC instant (Unix milliseconds), from the system zone.
int OffsetAtUnixMSecs(int64_t a_unixMSecs) {
    // One table per thread, so lookups and refills need no lock.
    thread_local TOffsetPerGiorno tenuti;
    tenuti.Valida();
    const int64_t giorno = FloorDiv(a_unixMSecs, kMSecsPerDay);
    // The unsigned cast keeps the index in range for days before 1970. As 512 divides 2^64,
    // neighbours stay apart across the epoch: day -1 takes place 511 and day 0 takes place 0. Days
    // 512 apart share a place, hence the test of Giorno below.
    TOffsetPerGiorno::TVoce& v = tenuti.Voci[size_t(uint64_t(giorno) % TOffsetPerGiorno::kVoci)];
    if (v.Giorno == giorno) return v.Offset;
    const int64_t inizio = giorno * kMSecsPerDay;
    const int primo = OffsetDalSistema(inizio);
    // A day with a change inside is not stored. In Rome 2024-03-31 starts at 3600 seconds and ends
    // at 7200, so the instant itself has to be asked for.
    if (OffsetDalSistema(inizio + kMSecsPerDay - 1) != primo) return OffsetDalSistema(a_unixMSecs);
    v = {giorno, primo};
    return primo;
}

// The offset that applies to a local wall-clock time given as Unix milliseconds of the same
// fields read as UTC. See the header for skipped and repeated local times.
int OffsetForLocalUnixMSecs(int64_t a_localAsUnixMSecs) {
    const int before = OffsetAtUnixMSecs(a_localAsUnixMSecs - kMSecsPerDay);
    const int after = OffsetAtUnixMSecs(a_localAsUnixMSecs + kMSecsPerDay);
    if (before == after) return before;
    // A candidate offset fits when the UTC instant it leads to really has that offset. For Rome on
    // 2024-03-31 at 12:00, 3600 leads to 11:00 UTC, where 7200 is in force, so it fails; 7200
    // leads to 10:00 UTC and fits.
    const auto fits = [&](int a_offset) {
        return OffsetAtUnixMSecs(a_localAsUnixMSecs - int64_t(a_offset) * 1000) == a_offset;
    };
    const bool beforeFits = fits(before);
    const bool afterFits = fits(after);
    if (beforeFits != afterFits) return beforeFits ? before : after;
    // Reached when both fit (a repeated time) or neither does (a skipped one). For Rome the
    // candidates are 3600 and 7200 in both cases, and 3600 is taken.
    return std::min(before, after);
}
}  // namespace

bool TryEncodeDate(int a_year, int a_month, int a_day, TDateTime& a_value) {
    int64_t days = 0;
    if (!TryEncodeDays(a_year, a_month, a_day, days)) return false;
    a_value = double(days);
    return true;
}

bool TryEncodeTime(int a_hour, int a_minute, int a_second, int a_msec, TDateTime& a_value) {
    int64_t ms = 0;
    if (!TryEncodeTimeMSecs(a_hour, a_minute, a_second, a_msec, ms)) return false;
    a_value = double(ms) / double(kMSecsPerDay);
    return true;
}

bool TryEncodeDateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec,
                       TDateTime& a_value) {
    int64_t days = 0;
    int64_t ms = 0;
    if (!TryEncodeDays(a_year, a_month, a_day, days) || !TryEncodeTimeMSecs(a_hour, a_minute, a_second, a_msec, ms))
        return false;
    // Joined on the straight line and not as days plus fraction, which would be wrong before day
    // 0: 1899-12-29 06:00 is -86400000 + 21600000 = -64800000 ms, which FromMSecs turns into
    // -1.25, while -1 + 0.25 would be -0.75.
    a_value = FromMSecs(days * kMSecsPerDay + ms);
    return true;
}

TDateTime EncodeDate(int a_year, int a_month, int a_day) {
    TDateTime v = 0;
    if (!TryEncodeDate(a_year, a_month, a_day, v)) RaiseInvalidDate();
    return v;
}

TDateTime EncodeTime(int a_hour, int a_minute, int a_second, int a_msec) {
    TDateTime v = 0;
    if (!TryEncodeTime(a_hour, a_minute, a_second, a_msec, v)) RaiseInvalidTime();
    return v;
}

// Runs the two checks itself so that the exception can tell a bad date from a bad time; with both
// bad, the date is reported.
TDateTime EncodeDateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec) {
    int64_t days = 0;
    int64_t ms = 0;
    if (!TryEncodeDays(a_year, a_month, a_day, days)) RaiseInvalidDate();
    if (!TryEncodeTimeMSecs(a_hour, a_minute, a_second, a_msec, ms)) RaiseInvalidTime();
    return FromMSecs(days * kMSecsPerDay + ms);
}

int64_t ToMSecs(TDateTime a_value) {
    const TStamp s = ToStamp(a_value);
    return s.Days * kMSecsPerDay + s.TimeMSecs;
}

TDateTime FromMSecs(int64_t a_msecs) {
    // Rounding down keeps the remainder from 0 to 86399999, as FromStamp needs: -64800000 gives
    // day -1 and 21600000 ms.
    const int64_t days = FloorDiv(a_msecs, kMSecsPerDay);
    return FromStamp(days, a_msecs - days * kMSecsPerDay);
}

void DecodeDate(TDateTime a_value, int& a_year, int& a_month, int& a_day) {
    const QDate d = QDateOfDays(ToStamp(a_value).Days);
    a_year = d.year();
    a_month = d.month();
    a_day = d.day();
}

void DecodeTime(TDateTime a_value, int& a_hour, int& a_minute, int& a_second, int& a_msec) {
    int64_t t = ToStamp(a_value).TimeMSecs;
    a_hour = int(t / 3600000);
    t %= 3600000;
    a_minute = int(t / 60000);
    t %= 60000;
    a_second = int(t / 1000);
    a_msec = int(t % 1000);
}

// Both halves round the same value in the same way, so a carry past midnight moves the date and
// resets the time together.
void DecodeDateTime(TDateTime a_value, int& a_year, int& a_month, int& a_day, int& a_hour, int& a_minute, int& a_second,
                    int& a_msec) {
    DecodeDate(a_value, a_year, a_month, a_day);
    DecodeTime(a_value, a_hour, a_minute, a_second, a_msec);
}

// Cuts the stored double without the millisecond rounding of the decoders: a value a few
// microseconds before midnight keeps its day here, while DecodeDate gives the next one. SameDate
// follows this rule too.
TDateTime DateOf(TDateTime a_value) { return std::trunc(a_value); }
TDateTime TimeOf(TDateTime a_value) { return std::fabs(a_value - std::trunc(a_value)); }

TDateTime ComposeDateTime(TDateTime a_date, TDateTime a_time) {
    // Only the whole day of a_date counts. Both inputs are made finite and bounded before the
    // casts, and the sum of two bounded parts still fits in 64 bits. Day -1 with 0.5 gives
    // -43200000 ms, stored as -1.5, which is noon of 1899-12-29.
    const double day = std::clamp(std::trunc(std::isfinite(a_date) ? a_date : 0.0), -kDayLimit, kDayLimit);
    const double time = std::clamp(std::isfinite(a_time) ? a_time : 0.0, -kDayLimit, kDayLimit);
    return FromMSecs(int64_t(day) * kMSecsPerDay + int64_t(std::nearbyint(time * double(kMSecsPerDay))));
}

int64_t MilliSecondsBetween(TDateTime a, TDateTime b) {
    const int64_t d = ToMSecs(a) - ToMSecs(b);
    return d < 0 ? -d : d;
}

int64_t SecondsBetween(TDateTime a, TDateTime b) { return MilliSecondsBetween(a, b) / 1000; }

// Counts full 24-hour spans, not calendar days: 47 hours give 1. The clamp in ToStamp keeps the
// result to about 2.0e9 at most, which fits an int.
int DaysBetween(TDateTime a, TDateTime b) { return int(MilliSecondsBetween(a, b) / kMSecsPerDay); }

int CompareDateTime(TDateTime a, TDateTime b) {
    // On the straight time line, without rounding to whole milliseconds first.
    const auto linear = [](TDateTime v) { return v >= 0 ? v : 2 * std::trunc(v) - v; };
    const double diff = linear(a) - linear(b);
    if (std::fabs(diff) < kOneMillisecond) return 0;
    return diff < 0 ? -1 : 1;
}

int DayOfTheWeek(TDateTime a_value) { return ToQDate(a_value).dayOfWeek(); }
// Moves from Monday = 1 to Sunday = 1: Sunday 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
int DayOfWeek(TDateTime a_value) { return DayOfTheWeek(a_value) % 7 + 1; }

int YearOf(TDateTime a_value) { return ToQDate(a_value).year(); }
int MonthOf(TDateTime a_value) { return ToQDate(a_value).month(); }
int DayOf(TDateTime a_value) { return ToQDate(a_value).day(); }
int HourOf(TDateTime a_value) { return int(ToStamp(a_value).TimeMSecs / 3600000); }
int MinuteOf(TDateTime a_value) { return int(ToStamp(a_value).TimeMSecs / 60000 % 60); }
int SecondOf(TDateTime a_value) { return int(ToStamp(a_value).TimeMSecs / 1000 % 60); }
int MilliSecondOf(TDateTime a_value) { return int(ToStamp(a_value).TimeMSecs % 1000); }

// An invalid month gives 0, which is what QDate answers for an invalid date.
int DaysInMonth(int a_year, int a_month) { return QDate(a_year, a_month, 1).daysInMonth(); }
bool IsLeapYear(int a_year) { return QDate::isLeapYear(a_year); }

// Crossing day 0 needs the stamp: 0.25 less one day would be -0.75 by plain addition, which reads
// as 18:00 of day 0, whereas the stamp gives -1.25, 06:00 of the day before. That path rounds to
// whole milliseconds.
TDateTime IncDay(TDateTime a_value, int a_days) {
    // Plain addition keeps every bit where no sign change can happen.
    if (a_value >= 0 && a_value + a_days >= 0) return a_value + a_days;
    const TStamp s = ToStamp(a_value);
    return FromStamp(s.Days + a_days, s.TimeMSecs);
}

TDateTime IncMonth(TDateTime a_value, int a_months) {
    const TStamp s = ToStamp(a_value);
    const QDate d = QDateOfDays(s.Days);
    // Moves from the first of the month, a day every month has, and then restores the day within
    // the new length: 2024-01-31 plus one month goes to 2024-02-01 and ends as 2024-02-29.
    const QDate moved = QDate(d.year(), d.month(), 1).addMonths(a_months);
    const QDate target(moved.year(), moved.month(), std::min(d.day(), moved.daysInMonth()));
    return FromStamp(target.toJulianDay() - kJulianDayOfZero, s.TimeMSecs);
}

bool SameDate(TDateTime a, TDateTime b) { return DateOf(a) == DateOf(b); }

QDate ToQDate(TDateTime a_value) { return QDateOfDays(ToStamp(a_value).Days); }

// The 0 for an invalid date is also the value of 1899-12-30, so a caller that must tell them apart
// has to check a_date first.
TDateTime FromQDate(const QDate& a_date) {
    if (!a_date.isValid()) return 0;
    return double(a_date.toJulianDay() - kJulianDayOfZero);
}

QDateTime ToQDateTimeNaive(TDateTime a_value) {
    const TStamp s = ToStamp(a_value);
    return QDateTime(QDateOfDays(s.Days), QTime::fromMSecsSinceStartOfDay(int(s.TimeMSecs)), Qt::UTC);
}

TDateTime FromQDateTimeWallClock(const QDateTime& a_dt) {
    if (!a_dt.isValid()) return 0;
    const int64_t days = a_dt.date().toJulianDay() - kJulianDayOfZero;
    return FromMSecs(days * kMSecsPerDay + a_dt.time().msecsSinceStartOfDay());
}

int LocalOffsetSecondsAt(TDateTime a_local) { return OffsetForLocalUnixMSecs(DateTimeToUnixMSecs(a_local)); }

// The local fields are read as if they were UTC only to get a number; the offset found for them is
// then taken away to reach the real instant.
TDateTime LocalToUTCRaw(TDateTime a_local) {
    const int64_t local = DateTimeToUnixMSecs(a_local);
    return UnixMSecsToDateTime(local - int64_t(OffsetForLocalUnixMSecs(local)) * 1000);
}

// Needs no rule for skipped or repeated times, because a UTC instant has exactly one offset.
TDateTime UTCToLocalRaw(TDateTime a_utc) {
    const int64_t utc = DateTimeToUnixMSecs(a_utc);
    return UnixMSecsToDateTime(utc + int64_t(OffsetAtUnixMSecs(utc)) * 1000);
}

// 0 means no date, and shifting it by an offset would turn it into a real-looking time.
TDateTime LocalToUTC(TDateTime a_local) { return a_local == 0 ? 0 : LocalToUTCRaw(a_local); }

TDateTime UTCToLocal(TDateTime a_utc) { return a_utc == 0 ? 0 : UTCToLocalRaw(a_utc); }

int64_t DateTimeToUnixMSecs(TDateTime a_utc) { return ToMSecs(a_utc) - kUnixEpochMSecs; }

TDateTime UnixMSecsToDateTime(int64_t a_msecs) { return FromMSecs(a_msecs + kUnixEpochMSecs); }

// Rounds down, so one millisecond before 1970 is second -1 and not 0.
int64_t DateTimeToUnix(TDateTime a_utc) { return FloorDiv(DateTimeToUnixMSecs(a_utc), 1000); }

TDateTime UnixToDateTime(int64_t a_seconds) {
    // Bounded before the multiply, which a time stamp read from outside would overflow: as far
    // as a date-time reaches, far beyond year 9999 either way.
    constexpr int64_t kSecondsLimit = int64_t(kDayLimit) * (kMSecsPerDay / 1000);
    return UnixMSecsToDateTime(std::clamp(a_seconds, -kSecondsLimit, kSecondsLimit) * 1000);
}

QString FixedWidthDateTimeText(int a_y, int a_m, int a_d, int a_h, int a_n, int a_s, int a_z, char16_t a_separator,
                               bool a_zulu) {
    char16_t out[24];
    // Fills from the last digit backwards, so 7 at width 3 becomes "007". A value too wide loses
    // its leading digits and a negative one gives characters that are not digits, hence the
    // caller's duty to check the ranges.
    const auto put = [&out](int a_at, int a_value, int a_width) {
        for (int k = a_width - 1; k >= 0; --k, a_value /= 10) out[a_at + k] = char16_t(u'0' + a_value % 10);
    };
    put(0, a_y, 4);
    out[4] = u'-';
    put(5, a_m, 2);
    out[7] = u'-';
    put(8, a_d, 2);
    out[10] = a_separator;
    put(11, a_h, 2);
    out[13] = u':';
    put(14, a_n, 2);
    out[16] = u':';
    put(17, a_s, 2);
    out[19] = u'.';
    put(20, a_z, 3);
    out[23] = u'Z';
    // The buffer has no terminator; the explicit length ends the text and leaves out the Z, which
    // is written in either case.
    return QString(reinterpret_cast<const QChar*>(out), a_zulu ? 24 : 23);
}

QString DateTimeToISO8601UTCText(TDateTime a_value) {
    if (a_value == 0) return QString();
    int y, m, d, h, n, s, z;
    DecodeDateTime(a_value, y, m, d, h, n, s, z);
    // Digit by digit where every part fits its width (a booking's document holds several of these
    // for each booked spot, and a save writes the document); anything else as below.
    if (y >= 0 && y <= 9999 && m >= 0 && m <= 99 && d >= 0 && d <= 99 && h >= 0 && h <= 99 && n >= 0 && n <= 99 &&
        s >= 0 && s <= 99 && z >= 0 && z <= 999)
        return FixedWidthDateTimeText(y, m, d, h, n, s, z, u'T', true);
    // Here the widths are minimums, so a year above 9999 is written in full instead of being cut.
    return QStringLiteral("%1-%2-%3T%4:%5:%6.%7Z")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(n, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(z, 3, 10, QLatin1Char('0'));
}

namespace {
// A small cursor over the text, ASCII digits only.
class TISOReader {
public:
    // Keeps a reference, so the text must outlive the reader.
    explicit TISOReader(const QString& a_text) : FText(a_text) {}
    bool AtEnd() const { return FPos >= FText.size(); }
    bool Peek(char16_t a_c) const { return !AtEnd() && FText.at(FPos).unicode() == a_c; }
    bool Skip(char16_t a_c) {
        if (!Peek(a_c)) return false;
        ++FPos;
        return true;
    }
    bool PeekDigit() const { return !AtEnd() && FText.at(FPos).unicode() >= u'0' && FText.at(FPos).unicode() <= u'9'; }
    // Digits read before a failure stay consumed and a_out holds a partial number; the reader
    // never steps back, so callers give up on false.
    bool Digits(int a_count, int& a_out) {
        a_out = 0;
        for (int k = 0; k < a_count; ++k) {
            if (!PeekDigit()) return false;
            a_out = a_out * 10 + (FText.at(FPos++).unicode() - u'0');
        }
        return true;
    }
    char16_t Current() const { return AtEnd() ? u'\0' : FText.at(FPos).unicode(); }
    // Has no bounds check of its own; call it only after a successful PeekDigit.
    void Next() { ++FPos; }

private:
    const QString& FText;
    qsizetype FPos = 0;
};

// s and ms must come in as 0: they are left alone when absent, and ms is built up from its
// incoming value.
bool ReadISOTime(TISOReader& r, int& h, int& mi, int& s, int& ms) {
    if (!r.Digits(2, h)) return false;
    const bool extended = r.Skip(u':');
    if (!r.Digits(2, mi)) return false;
    // The separator after the hour fixes the style: with a colon there, seconds need a colon too;
    // without one, they must follow directly as digits.
    if (extended ? r.Skip(u':') : r.PeekDigit()) {
        if (!r.Digits(2, s)) return false;
        if (r.Skip(u'.') || r.Skip(u',')) {
            if (!r.PeekDigit()) return false;
            int digits = 0;
            while (r.PeekDigit()) {
                // Digits beyond the millisecond are cut, never rounded up into the next second.
                if (digits < 3) ms = ms * 10 + (r.Current() - u'0');
                ++digits;
                r.Next();
            }
            // Scales short fractions to milliseconds: ".5" reads 5 and becomes 500, while ".3456"
            // has already stopped at 345.
            for (int k = digits; k < 3; ++k) ms *= 10;
        }
    }
    return true;
}

bool ReadISOZone(TISOReader& r, int& a_offsetSeconds) {
    a_offsetSeconds = 0;
    if (r.Skip(u'Z') || r.Skip(u'z')) return true;
    // The sign is looked at before Skip consumes it. "-05:30" gives -(5 * 3600 + 30 * 60) =
    // -19800.
    const bool minus = r.Peek(u'-');
    if (!r.Skip(u'+') && !r.Skip(u'-')) return false;
    int oh = 0, om = 0;
    if (!r.Digits(2, oh)) return false;
    if (r.Skip(u':')) {
        if (!r.Digits(2, om)) return false;
    } else if (r.PeekDigit()) {
        if (!r.Digits(2, om)) return false;
    }
    if (oh > 23 || om > 59) return false;
    a_offsetSeconds = (minus ? -1 : 1) * (oh * 3600 + om * 60);
    return true;
}
}  // namespace

bool TryISO8601ToDate(const QString& a_text, TDateTime& a_value, bool a_returnUTC) {
    a_value = 0;
    const QString t = a_text.trimmed();
    TISOReader r(t);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!r.Digits(4, y)) return false;
    // The first hyphen decides the style for the whole date, so a mix such as "2024-0701" is
    // refused.
    if (r.Skip(u'-')) {
        if (!r.Digits(2, mo) || !r.Skip(u'-') || !r.Digits(2, d)) return false;
    } else if (!r.Digits(2, mo) || !r.Digits(2, d)) {
        return false;
    }
    int offsetSeconds = 0;
    if (r.Skip(u'T') || r.Skip(u't') || r.Skip(u' ')) {
        if (!ReadISOTime(r, h, mi, s, ms)) return false;
        // A zone is read only after a time; a date followed directly by "Z" fails the end check
        // below.
        if (!r.AtEnd() && !ReadISOZone(r, offsetSeconds)) return false;
    }
    if (!r.AtEnd()) return false;
    int64_t days = 0, timeMs = 0;
    if (!TryEncodeDays(y, mo, d, days) || !TryEncodeTimeMSecs(h, mi, s, ms, timeMs)) return false;
    // The offset is subtracted to reach UTC and may change the day: 2024-07-01T02:00+05:00 becomes
    // 2024-06-30 21:00.
    const TDateTime utc = FromMSecs(days * kMSecsPerDay + timeMs - int64_t(offsetSeconds) * 1000);
    a_value = a_returnUTC ? utc : UTCToLocal(utc);
    return true;
}

TDateTime ISO8601ToDate(const QString& a_text, bool a_returnUTC) {
    TDateTime v = 0;
    if (!TryISO8601ToDate(a_text, v, a_returnUTC))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(a_text));
    return v;
}

}  // namespace DateTimeCore

namespace {
// Local time, shared by all threads. Each method that uses it loads it once into a local variable,
// so a change by another thread cannot fall between the test and the use.
std::atomic<double> g_fixedNow{0.0};

TDateTime RealNowUTC() { return DateTimeCore::UnixMSecsToDateTime(QDateTime::currentMSecsSinceEpoch()); }
}  // namespace

TDateTime TClock::Now() {
    const double fixed = g_fixedNow.load();
    if (fixed != 0) return fixed;
    return DateTimeCore::UTCToLocal(RealNowUTC());
}

TDateTime TClock::NowUTC() {
    const double fixed = g_fixedNow.load();
    // A fixed time in a repeated hour follows the LocalToUTC rule: 2024-10-27 02:30 in Rome gives
    // 01:30 UTC.
    if (fixed != 0) return DateTimeCore::LocalToUTC(fixed);
    return RealNowUTC();
}

TDateTime TClock::Today() { return DateTimeCore::DateOf(Now()); }

// Use this when both values are needed: separate calls of Now and NowUTC read the clock twice and
// may differ.
void TClock::NowLocalAndUTC(TDateTime& a_local, TDateTime& a_utc) {
    const double fixed = g_fixedNow.load();
    if (fixed != 0) {
        a_local = fixed;
        a_utc = DateTimeCore::LocalToUTC(fixed);
        return;
    }
    // From the UTC reading: in the hour that the autumn change repeats, local time alone is ambiguous.
    a_utc = RealNowUTC();
    a_local = DateTimeCore::UTCToLocal(a_utc);
}

void TClock::SetFixedNow(TDateTime a_local) { g_fixedNow.store(a_local); }

bool TClock::IsFixed() { return g_fixedNow.load() != 0; }
