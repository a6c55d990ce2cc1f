/*
 * Converts a calendar event to VEVENT text and back. Writing brings timed events to UTC, formats
 * them to the minute and joins the lines with kSeparator; all-day events keep their bare dates.
 * Reading trims the text, splits it at line feeds, checks the first and last line, then looks the
 * values up by key, so the order of the lines between does not matter. The parser keeps no state
 * between calls, and a failed read gives null instead of a half-filled event.
 */
#include "Model/QRCode_CalendarEvent_Data_Unit.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace QRCode_CalendarEvent_Data_Unit_detail {

// A piece trimmed and read as an integer; a piece that is not a number reads as 0.
int Piece(const QString& a_text, int a_from, int a_len) {
    bool ok = false;
    const int v = a_text.mid(a_from, a_len).trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool IsTrimmable(QChar c) { return c.isSpace() || c.unicode() < 32; }

// The two ends move inwards until they meet, so a text of nothing but spaces and control
// characters gives an empty one, which the reader then refuses for having too few lines.
QString TrimControls(const QString& a_text) {
    qsizetype b = 0, e = a_text.size();
    while (b < e && IsTrimmable(a_text[b])) ++b;
    while (e > b && IsTrimmable(a_text[e - 1])) --e;
    return a_text.mid(b, e - b);
}

// The rest of the first line that starts with the key; false when none does.
bool ValueOf(const QStringList& a_lines, const QString& a_key, QString& a_value) {
    // When no line matches, a_value keeps what it had, which is why an absent LOCATION or
    // DESCRIPTION simply stays empty. Of two lines with the same key the first counts.
    for (const QString& l : a_lines)
        if (l.startsWith(a_key)) {
            a_value = l.mid(a_key.size());
            return true;
        }
    return false;
}

}  // namespace QRCode_CalendarEvent_Data_Unit_detail

using namespace QRCode_CalendarEvent_Data_Unit_detail;

QString TQRCode_CalendarEvent_Parser::Date_to_Text(TDateTime a_dt) {
    // Only the day part is tested, so a value such as 0.5, a time without a day, also gives "".
    // The reader refuses an event with such an empty date.
    if (std::trunc(a_dt) == 0) return QString();
    int y, m, d;
    DateTimeCore::DecodeDate(a_dt, y, m, d);
    return Format(u"%.4d%.2d%.2d"_s, {y, m, d});
}

QString TQRCode_CalendarEvent_Parser::DateTimeUTC_to_Text(TDateTime a_dt_utc) {
    if (std::trunc(a_dt_utc) == 0) return QString();
    int y, mo, d, h, mi, s, ms;
    DateTimeCore::DecodeDateTime(a_dt_utc, y, mo, d, h, mi, s, ms);
    // Seconds are dropped, not rounded: 14:30:45 is written as "T143000Z". Text_to_DateTimeUTC
    // accepts no other seconds than these "00".
    return Format(u"%.4d%.2d%.2dT%.2d%.2d00Z"_s, {y, mo, d, h, mi});
}

bool TQRCode_CalendarEvent_Parser::Text_to_Date(const QString& a_text, bool a_start, TDateTime& a_dt) {
    a_dt = 0;
    if (a_text.size() != 8) return false;
    TDateTime v = 0;
    if (!DateTimeCore::TryEncodeDate(Piece(a_text, 0, 4), Piece(a_text, 4, 2), Piece(a_text, 6, 2), v)) return false;
    a_dt = a_start ? v : DateTimeCore::ComposeDateTime(v, DateTimeCore::EncodeTime(23, 59, 59, 999));
    return true;
}

bool TQRCode_CalendarEvent_Parser::Text_to_DateTimeUTC(const QString& a_text, TDateTime& a_dt) {
    a_dt = 0;
    // The length comes first because the index 8 below needs it. Hours stand at 9 and 10, minutes
    // at 11 and 12, and "00Z" fills 13 to 15.
    if (a_text.size() != 16 || a_text[8] != u'T' || a_text.mid(13, 3) != u"00Z"_s) return false;
    TDateTime v = 0;
    if (!DateTimeCore::TryEncodeDateTime(Piece(a_text, 0, 4), Piece(a_text, 4, 2), Piece(a_text, 6, 2),
                                         Piece(a_text, 9, 2), Piece(a_text, 11, 2), 0, 0, v))
        return false;
    a_dt = v;
    return true;
}

TDateTime TQRCode_CalendarEvent_Parser::LocalToUTC_ForPass(TDateTime a_local) {
    // Going to UTC and back returns the same milliseconds for a time that exists. A time inside a
    // clock-change gap comes back different, and only that case goes on to the search below.
    const TDateTime utc = DateTimeCore::LocalToUTC(a_local);
    if (a_local == 0 || DateTimeCore::ToMSecs(DateTimeCore::UTCToLocal(utc)) == DateTimeCore::ToMSecs(a_local))
        return utc;
    // Skipped by a clock change: the change's own instant, the first one after the gap.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The plain conversion may land on either side of the change, so the search starts three hours
    // later and looks backwards. With a jump from 02:00 to 03:00 at 01:00 UTC, a local 02:30 may
    // convert to 00:30 or 01:30; from 03:30 or 04:30 the previous change is 01:00 UTC in both
    // cases.
    const QDateTime after = DateTimeCore::ToQDateTimeNaive(utc).addSecs(3 * 3600);
    const QTimeZone::OffsetData change = zone.previousTransition(QDateTime(after.date(), after.time(), QTimeZone::utc()));
    if (!change.atUtc.isValid()) return utc;
    return DateTimeCore::FromQDateTimeWallClock(change.atUtc.toUTC());
}

QString TQRCode_CalendarEvent_Parser::ToQRCodeString(const TQRCode_CalendarEvent_Data* a_data) {
    if (!a_data || a_data->EventTitle.isEmpty()) throw Exception(u"Error Message"_s);
    QString t;
    // The separator follows the last line too. It is a backslash and an "n", so FromQRCodeString
    // cannot read this result until those pairs have become line feeds.
    const auto line = [&](const QString& a_line) { t += a_line + kSeparator; };
    line(u"BEGIN:VEVENT"_s);
    line(u"SUMMARY:"_s + a_data->EventTitle);
    if (a_data->AllDayEvent) {
        line(u"DTSTART;VALUE=DATE:"_s + Date_to_Text(a_data->StartDate));
        line(u"DTEND;VALUE=DATE:"_s + Date_to_Text(a_data->EndDate));
    } else {
        const TDateTime start = a_data->IsUTC ? a_data->StartDate : LocalToUTC_ForPass(a_data->StartDate);
        const TDateTime end = a_data->IsUTC ? a_data->EndDate : LocalToUTC_ForPass(a_data->EndDate);
        line(u"DTSTART:"_s + DateTimeUTC_to_Text(start));
        line(u"DTEND:"_s + DateTimeUTC_to_Text(end));
    }
    if (!a_data->Location.isEmpty()) line(u"LOCATION:"_s + a_data->Location);
    if (!a_data->Description.isEmpty()) line(u"DESCRIPTION:"_s + a_data->Description);
    line(u"END:VEVENT"_s);
    return t;
}

std::unique_ptr<TQRCode_CalendarEvent_Data> TQRCode_CalendarEvent_Parser::FromQRCodeString(const QString& a_text) {
    const QStringList lines = TrimControls(a_text).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 3 || lines.first() != u"BEGIN:VEVENT"_s || lines.last() != u"END:VEVENT"_s) return nullptr;
    auto e = std::make_unique<TQRCode_CalendarEvent_Data>();
    if (!ValueOf(lines, u"SUMMARY:"_s, e->EventTitle)) return nullptr;
    (void)ValueOf(lines, u"LOCATION:"_s, e->Location);
    (void)ValueOf(lines, u"DESCRIPTION:"_s, e->Description);
    QString start, end;
    TDateTime s = 0, en = 0;
    // Both ends must be of the same kind: a date-only start with a timed end matches neither
    // branch and gives null.
    if (ValueOf(lines, u"DTSTART;VALUE=DATE:"_s, start) && ValueOf(lines, u"DTEND;VALUE=DATE:"_s, end)) {
        if (!Text_to_Date(start, true, s) || !Text_to_Date(end, false, en)) return nullptr;
        e->AllDayEvent = true;
    } else if (ValueOf(lines, u"DTSTART:"_s, start) && ValueOf(lines, u"DTEND:"_s, end)) {
        if (!Text_to_DateTimeUTC(start, s) || !Text_to_DateTimeUTC(end, en)) return nullptr;
        e->AllDayEvent = false;
    } else {
        return nullptr;
    }
    e->StartDate = s;
    e->EndDate = en;
    // Marked so that writing the event again does not shift its times a second time.
    e->IsUTC = true;
    return e;
}
