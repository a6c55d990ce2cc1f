#pragma once
// A calendar event as the text of a QR code: iCalendar VEVENT lines, each followed by the
// two-character separator backslash-n, which becomes a line feed before the text is encoded.
// Reading splits at line feeds; a text that is not such an event gives none and never raises.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TQRCode_CalendarEvent_Data {
public:
    QString EventTitle;  // required
    bool AllDayEvent = false;
    TDateTime StartDate = 0;
    TDateTime EndDate = 0;
    bool IsUTC = false;
    QString Location;
    QString Description;
};

struct TQRCode_CalendarEvent_Parser {
    TQRCode_CalendarEvent_Parser() = delete;
    static inline const QString kSeparator = QStringLiteral("\\n");

    // Raises "Error Message" for an empty title. Local times go to UTC through the system zone:
    // a time that a clock change skips is the first instant after the gap, an ambiguous one
    // takes the standard-time offset.
    static QString ToQRCodeString(const TQRCode_CalendarEvent_Data* a_data);
    // Null for a text that is not a valid event.
    static std::unique_ptr<TQRCode_CalendarEvent_Data> FromQRCodeString(const QString& a_text);

    // "yyyymmddThhnn00Z"; "" for a zero day.
    static QString DateTimeUTC_to_Text(TDateTime a_dt_utc);
    // "yyyymmdd"; "" for a zero day.
    static QString Date_to_Text(TDateTime a_dt);
    [[nodiscard]] static bool Text_to_DateTimeUTC(const QString& a_text, TDateTime& a_dt);
    // An end (a_start false) is that day at 23:59:59.999.
    [[nodiscard]] static bool Text_to_Date(const QString& a_text, bool a_start, TDateTime& a_dt);
    // Local wall-clock time to UTC, as ToQRCodeString converts it.
    static TDateTime LocalToUTC_ForPass(TDateTime a_local);
};
