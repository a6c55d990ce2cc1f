#pragma once
// The original's FormatDateTime with its own pattern letters (case-insensitive):
//   d dd            day of the month, without / with a leading zero
//   ddd dddd        short / long day name          ddddd dddddd  short / long date format
//   m mm            month, without / with a leading zero (minutes right after an hour, "hh:mm")
//   mmm mmmm        short / long month name
//   yy yyyy         two / four-digit year
//   h hh            hour (12-hour when am/pm follows)      n nn   minutes     s ss  seconds
//   z zzz           milliseconds                            t tt   short / long time format
//   c               short date, then the long time unless the time is 00:00:00.000
//   am/pm a/p       the letters as written (am or pm, a or p)     ampm  the locale's AM/PM text
//   / :             the date / time separator of the settings
//   '...' "..."     text as it is
// Any other character is copied. Names and formats come from the settings, by default those of
// the default locale (QLocale()).

#include <QChar>
#include <QString>
#include <array>

#include "Foundation/TDateTime_Unit.h"

class QLocale;

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat;  // in the pattern letters above, "/" and ":" standing for the separators
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    std::array<QString, 12> ShortMonthNames;  // [0] = January
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;  // [0] = Sunday, as the original
    std::array<QString, 7> LongDayNames;

    // The locale's names and formats; the short date always has a four-digit year
    // (Italian: "dd/mm/yyyy", "dddd d mmmm yyyy", "hh:nn", "hh:nn:ss").
    static TFormatSettings FromLocale(const QLocale& a_locale);
    // FromLocale(QLocale()), kept while the default locale stays the same.
    static TFormatSettings Current();
    // Culture-independent: "/" and ":", "MM/dd/yyyy", "dddd, dd MMMMM yyyy HH:mm:ss", "HH:mm",
    // "HH:mm:ss", AM and PM, English names.
    static TFormatSettings Invariant();
};

QString FormatDateTime(const QString& a_format, TDateTime a_value);
QString FormatDateTime(const QString& a_format, TDateTime a_value, const TFormatSettings& a_settings);

// The short date; the long time; the short date and, unless it is midnight, the long time.
QString DateToStr(TDateTime a_value);
QString DateToStr(TDateTime a_value, const TFormatSettings& a_settings);
QString TimeToStr(TDateTime a_value);
QString TimeToStr(TDateTime a_value, const TFormatSettings& a_settings);
QString DateTimeToStr(TDateTime a_value);
QString DateTimeToStr(TDateTime a_value, const TFormatSettings& a_settings);
