/*
 * Builds a diagnostic text by appending formatted fields to FSB. Each Add method ends in AddLine,
 * directly or through another one, so the lines stand in the order of the calls. The time-log
 * methods first unpack an integer of bit fields, then share the date-time output.
 */
#include "Data/TDbRecordToDebugTextHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QVariant>

#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_DateUtils_Unit.h"

using namespace Qt::StringLiterals;

namespace {
bool IsNullVariant(const QVariant& a_value) { return !a_value.isValid() || a_value.isNull(); }
}  // namespace

void TDbRecordToDebugTextHelper::AddLine(const QString& a_name, const QString& a_valueText) {
    FSB += a_name + u"= "_s + a_valueText + QLatin1Char('\n');
}

QString TDbRecordToDebugTextHelper::DateTimeText(TDateTime a_value) {
    // Only an exact 0 is shortened; a time without a day, such as 0.5, is written in parts.
    if (a_value == 0) return u"0"_s;
    const TQBXDateTimeRecord r = TQBX_DateUtils::ToDateTimeRecord(a_value);
    return Format(u"y %d, m %d, d %d, h %d, m %d, s %d, ms %d."_s,
                  {r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second, r.MilliSecond});
}

void TDbRecordToDebugTextHelper::AddString(const QString& a_name, const QString& a_value) {
    // The text goes in unescaped, quotes and line breaks included; the length counts UTF-16 units.
    AddLine(a_name, Format(u"(Length: %d) \"%s\""_s, {int(a_value.size()), a_value}));
}

void TDbRecordToDebugTextHelper::AddString_Variant(const QString& a_name, const QVariant& a_value) {
    if (IsNullVariant(a_value))
        AddLine(a_name, u"VARNULL"_s);
    else
        AddString(a_name, a_value.toString());
}

void TDbRecordToDebugTextHelper::AddInteger(const QString& a_name, int64_t a_value) {
    AddLine(a_name, QString::number(a_value));
}

void TDbRecordToDebugTextHelper::AddBoolean(const QString& a_name, bool a_value) {
    AddLine(a_name, a_value ? u"TRUE"_s : u"FALSE"_s);
}

void TDbRecordToDebugTextHelper::AddCurrency(const QString& a_name, Currency a_value) {
    AddLine(a_name, Format(u"%m"_s, {a_value}));
}

void TDbRecordToDebugTextHelper::AddDateTime(const QString& a_name, TDateTime a_value) {
    AddLine(a_name, DateTimeText(a_value));
}

void TDbRecordToDebugTextHelper::AddGUID(const QString& a_name, const QUuid& a_value) {
    AddLine(a_name, a_value.toString(QUuid::WithBraces).toUpper());
}

TDateTime TMormotRecordToDebugTextHelper::TimeLogToDateTime(int64_t a_value) {
    const uint64_t v = uint64_t(a_value);
    // From the low end: 6 bits of seconds, 6 of minutes, 5 of hours, 5 of day, 4 of month, then
    // the year. Month and day count from 0, so stored 2 and 14 mean 15 March.
    const int year = int(v >> 26);
    const int month = int((v >> 22) & 0xF) + 1;
    const int day = int((v >> 17) & 0x1F) + 1;
    if (year == 0) return 0;
    TDateTime date = 0;
    if (!DateTimeCore::TryEncodeDate(year, month, day, date)) return 0;
    // The low 17 bits are the whole time: 10:30:00 is 10 * 4096 + 30 * 64 = 42880. Midnight leaves
    // them 0, and the date is already complete.
    if ((v & 0x1FFFF) == 0) return date;
    const int hour = int((v >> 12) & 0x1F);
    const int minute = int((v >> 6) & 0x3F);
    const int second = int(v & 0x3F);
    TDateTime time = 0;
    // The bits can hold an hour such as 31; the valid day is then kept without a time.
    if (!DateTimeCore::TryEncodeTime(hour, minute, second, 0, time)) return date;
    return date + time;
}

void TMormotRecordToDebugTextHelper::AddTimeLog(const QString& a_name, int64_t a_value) {
    if (a_value == 0) {
        AddLine(a_name, u"0"_s);
        return;
    }
    // A nonzero value that does not decode to a date also comes out as "0".
    AddDateTime(a_name, TimeLogToDateTime(a_value));
}

void TMormotRecordToDebugTextHelper::AddTimeLog_Variant(const QString& a_name, const QVariant& a_value) {
    if (IsNullVariant(a_value)) {
        AddLine(a_name, u"0"_s);
        return;
    }
    AddTimeLog(a_name, a_value.toLongLong());
}
