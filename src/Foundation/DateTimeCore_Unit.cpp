#include "DateTimeCore_Unit.h"

#include "Exception_Unit.h"

#include <QDateTime>
#include <QTimeZone>
#include <atomic>
#include <cmath>

namespace DateTimeCore {
namespace {
constexpr int64_t kJulianDayOfZero = 2415019;  // 1899-12-30

[[noreturn]] void RaiseInvalidDate() { throw EConvertError(QStringLiteral("Invalid argument to date encode")); }
[[noreturn]] void RaiseInvalidTime() { throw EConvertError(QStringLiteral("Invalid argument to time encode")); }

int64_t DaysOf(int64_t a_msecs) { return a_msecs / kMSecsPerDay; }
int64_t TimeMSecsOf(int64_t a_msecs) {
    const int64_t r = a_msecs % kMSecsPerDay;
    return r < 0 ? -r : r;
}
}  // namespace

bool TryEncodeDate(int a_year, int a_month, int a_day, TDateTime& a_value) {
    if (a_year < 1 || a_year > 9999) return false;
    const QDate d(a_year, a_month, a_day);
    if (!d.isValid()) return false;
    a_value = double(d.toJulianDay() - kJulianDayOfZero);
    return true;
}

bool TryEncodeTime(int a_hour, int a_minute, int a_second, int a_msec, TDateTime& a_value) {
    if (a_hour < 0 || a_minute < 0 || a_second < 0 || a_msec < 0) return false;
    // 24:00:00.000 is accepted as the end of a day, like the original.
    if (a_hour == 24 && (a_minute | a_second | a_msec) == 0) {
        a_value = 1.0;
        return true;
    }
    if (a_hour > 23 || a_minute > 59 || a_second > 59 || a_msec > 999) return false;
    a_value = double(int64_t(a_hour) * 3600000 + int64_t(a_minute) * 60000 + int64_t(a_second) * 1000 + a_msec) /
              double(kMSecsPerDay);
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

TDateTime EncodeDateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec) {
    const TDateTime d = EncodeDate(a_year, a_month, a_day);
    const TDateTime t = EncodeTime(a_hour, a_minute, a_second, a_msec);
    return d >= 0 ? d + t : d - t;
}

int64_t ToMSecs(TDateTime a_value) {
    // Half away from zero, as the original's time-stamp conversion.
    return int64_t(std::llround(a_value * double(kMSecsPerDay)));
}

TDateTime FromMSecs(int64_t a_msecs) {
    const int64_t days = DaysOf(a_msecs);
    const int64_t t = TimeMSecsOf(a_msecs);
    const double frac = double(t) / double(kMSecsPerDay);
    return a_msecs >= 0 ? double(days) + frac : double(days) - frac;
}

void DecodeDate(TDateTime a_value, int& a_year, int& a_month, int& a_day) {
    const QDate d = QDate::fromJulianDay(DaysOf(ToMSecs(a_value)) + kJulianDayOfZero);
    a_year = d.year();
    a_month = d.month();
    a_day = d.day();
}

void DecodeTime(TDateTime a_value, int& a_hour, int& a_minute, int& a_second, int& a_msec) {
    int64_t t = TimeMSecsOf(ToMSecs(a_value));
    a_hour = int(t / 3600000);
    t %= 3600000;
    a_minute = int(t / 60000);
    t %= 60000;
    a_second = int(t / 1000);
    a_msec = int(t % 1000);
}

void DecodeDateTime(TDateTime a_value, int& a_year, int& a_month, int& a_day, int& a_hour, int& a_minute,
                    int& a_second, int& a_msec) {
    DecodeDate(a_value, a_year, a_month, a_day);
    DecodeTime(a_value, a_hour, a_minute, a_second, a_msec);
}

TDateTime DateOf(TDateTime a_value) { return std::trunc(a_value); }
TDateTime TimeOf(TDateTime a_value) { return std::fabs(a_value - std::trunc(a_value)); }

int DayOfTheWeek(TDateTime a_value) { return ToQDate(a_value).dayOfWeek(); }
int DayOfWeek(TDateTime a_value) { return DayOfTheWeek(a_value) % 7 + 1; }

int YearOf(TDateTime a_value) { return ToQDate(a_value).year(); }
int MonthOf(TDateTime a_value) { return ToQDate(a_value).month(); }
int DayOf(TDateTime a_value) { return ToQDate(a_value).day(); }
int HourOf(TDateTime a_value) {
    int h, n, s, z;
    DecodeTime(a_value, h, n, s, z);
    return h;
}
int MinuteOf(TDateTime a_value) {
    int h, n, s, z;
    DecodeTime(a_value, h, n, s, z);
    return n;
}

int DaysInMonth(int a_year, int a_month) { return QDate(a_year, a_month, 1).daysInMonth(); }
bool IsLeapYear(int a_year) { return QDate::isLeapYear(a_year); }

TDateTime IncDay(TDateTime a_value, int a_days) { return a_value + a_days; }

TDateTime IncMonth(TDateTime a_value, int a_months) {
    int y, m, d;
    DecodeDate(a_value, y, m, d);
    const QDate moved = QDate(y, m, 1).addMonths(a_months);
    const int day = std::min(d, moved.daysInMonth());
    const TDateTime base = EncodeDate(moved.year(), moved.month(), day);
    return base + TimeOf(a_value);
}

bool SameDate(TDateTime a, TDateTime b) { return DateOf(a) == DateOf(b); }

QDate ToQDate(TDateTime a_value) { return QDate::fromJulianDay(DaysOf(ToMSecs(a_value)) + kJulianDayOfZero); }

TDateTime FromQDate(const QDate& a_date) {
    if (!a_date.isValid()) return 0;
    return double(a_date.toJulianDay() - kJulianDayOfZero);
}

QDateTime ToQDateTimeNaive(TDateTime a_value) {
    int h, n, s, z;
    DecodeTime(a_value, h, n, s, z);
    return QDateTime(ToQDate(a_value), QTime(h, n, s, z), Qt::LocalTime);
}

TDateTime FromQDateTimeWallClock(const QDateTime& a_dt) {
    if (!a_dt.isValid()) return 0;
    const QTime t = a_dt.time();
    const TDateTime d = FromQDate(a_dt.date());
    const TDateTime tt = EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
    return d >= 0 ? d + tt : d - tt;
}

int LocalOffsetSecondsAt(TDateTime a_local) {
    const QDateTime local = ToQDateTimeNaive(a_local);
    return local.offsetFromUtc();
}

TDateTime LocalToUTC(TDateTime a_local) {
    if (a_local == 0) return 0;
    const QDateTime local = ToQDateTimeNaive(a_local);
    return FromQDateTimeWallClock(local.toUTC());
}

TDateTime UTCToLocal(TDateTime a_utc) {
    if (a_utc == 0) return 0;
    int h, n, s, z;
    DecodeTime(a_utc, h, n, s, z);
    const QDateTime utc(ToQDate(a_utc), QTime(h, n, s, z), Qt::UTC);
    return FromQDateTimeWallClock(utc.toLocalTime());
}

int64_t DateTimeToUnix(TDateTime a_utc) {
    // 1970-01-01 is day 25569.
    const int64_t ms = ToMSecs(a_utc) - int64_t(25569) * kMSecsPerDay;
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

TDateTime UnixToDateTime(int64_t a_seconds) { return FromMSecs(a_seconds * 1000 + int64_t(25569) * kMSecsPerDay); }

QString DateTimeToISO8601UTCText(TDateTime a_value) {
    if (a_value == 0) return QString();
    int y, m, d, h, n, s, z;
    DecodeDateTime(a_value, y, m, d, h, n, s, z);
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
bool ReadDigits(const QString& t, int& i, int count, int& out) {
    out = 0;
    for (int k = 0; k < count; ++k, ++i) {
        if (i >= t.size() || !t[i].isDigit() || t[i].unicode() > 127) return false;
        out = out * 10 + (t[i].unicode() - '0');
    }
    return true;
}
}  // namespace

bool TryISO8601ToDate(const QString& a_text, TDateTime& a_value, bool a_returnUTC) {
    a_value = 0;
    const QString t = a_text.trimmed();
    int i = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!ReadDigits(t, i, 4, y)) return false;
    const bool extended = i < t.size() && t[i] == QLatin1Char('-');
    if (extended) ++i;
    if (!ReadDigits(t, i, 2, mo)) return false;
    if (extended) {
        if (i >= t.size() || t[i] != QLatin1Char('-')) return false;
        ++i;
    }
    if (!ReadDigits(t, i, 2, d)) return false;
    int offsetSeconds = 0;
    bool hasZone = false;
    if (i < t.size() && (t[i] == QLatin1Char('T') || t[i] == QLatin1Char(' '))) {
        ++i;
        if (!ReadDigits(t, i, 2, h)) return false;
        if (i < t.size() && t[i] == QLatin1Char(':')) ++i;
        if (!ReadDigits(t, i, 2, mi)) return false;
        if (i < t.size() && t[i] == QLatin1Char(':')) {
            ++i;
            if (!ReadDigits(t, i, 2, s)) return false;
        } else if (i < t.size() && t[i].isDigit()) {
            if (!ReadDigits(t, i, 2, s)) return false;
        }
        if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
            ++i;
            int digits = 0;
            int frac = 0;
            while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
                if (digits < 3) frac = frac * 10 + (t[i].unicode() - '0');
                ++digits;
                ++i;
            }
            if (digits == 0) return false;
            for (int k = digits; k < 3; ++k) frac *= 10;
            ms = frac;
        }
    }
    if (i < t.size()) {
        if (t[i] == QLatin1Char('Z') || t[i] == QLatin1Char('z')) {
            hasZone = true;
            ++i;
        } else if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) {
            const int sign = t[i] == QLatin1Char('-') ? -1 : 1;
            ++i;
            int oh = 0, om = 0;
            if (!ReadDigits(t, i, 2, oh)) return false;
            if (i < t.size() && t[i] == QLatin1Char(':')) ++i;
            if (i < t.size() && !ReadDigits(t, i, 2, om)) return false;
            if (oh > 23 || om > 59) return false;
            offsetSeconds = sign * (oh * 3600 + om * 60);
            hasZone = true;
        }
    }
    if (i != t.size()) return false;
    TDateTime dd = 0, tt = 0;
    if (!TryEncodeDate(y, mo, d, dd) || !TryEncodeTime(h, mi, s, ms, tt)) return false;
    TDateTime utc = dd + tt - double(offsetSeconds) / 86400.0;
    (void)hasZone;
    if (offsetSeconds != 0) utc = FromMSecs(ToMSecs(utc));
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
std::atomic<double> g_fixedNow{0.0};
}

TDateTime TClock::Now() {
    const double fixed = g_fixedNow.load();
    if (fixed != 0) return fixed;
    return DateTimeCore::FromQDateTimeWallClock(QDateTime::currentDateTime());
}

TDateTime TClock::NowUTC() {
    const double fixed = g_fixedNow.load();
    if (fixed != 0) return DateTimeCore::LocalToUTC(fixed);
    return DateTimeCore::FromQDateTimeWallClock(QDateTime::currentDateTimeUtc());
}

TDateTime TClock::Today() { return DateTimeCore::DateOf(Now()); }

void TClock::SetFixedNow(TDateTime a_local) { g_fixedNow.store(a_local); }

bool TClock::IsFixed() { return g_fixedNow.load() != 0; }
