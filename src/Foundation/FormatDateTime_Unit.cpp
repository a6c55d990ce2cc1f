/*
 * Writes dates and times from letter patterns, in two stages. FromLocale rewrites Qt's patterns
 * for a locale in the letters TFormatter understands and stores them with separators and names in
 * TFormatSettings. TFormatter then splits the value into fields once and walks a pattern, calling
 * itself for the settings' own formats. Separators stand as "/" and ":" in a stored pattern and
 * become the settings' characters when written. The settings cached in Current are shared between
 * threads under a mutex.
 */
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

char16_t UpperAscii(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
}

// The first character of a Qt pattern that separates its fields (outside quotes, not a letter or blank).
QChar SeparatorOf(const QString& a_qtPattern, QChar a_fallback) {
    // In "dd.MM.yyyy" the letters are skipped and "." is the answer; a pattern of nothing but
    // letters, blanks and commas ends at the fallback.
    bool quoted = false;
    for (const QChar c : a_qtPattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        // Direction marks (Arabic "d\u200F/M\u200F/y") are not separators.
        if (!quoted && !IsAsciiLetter(c) && !c.isSpace() && c != QLatin1Char(',') &&
            c.category() != QChar::Other_Format)
            return c;
    }
    return a_fallback;
}

// Translates a Qt date or time pattern into the original's letters. The separator becomes "/"
// (dates) or ":" (times); a "/" or ":" that is not the separator is kept as quoted text.
QString QtPatternToOriginal(const QString& a_qt, bool a_time, QChar a_separator, bool a_fourDigitYear) {
    QString out;
    // Stands for the separator until TFormatter writes DateSeparator or TimeSeparator: with "." as
    // separator, "dd.MM" is stored as "dd/mm" and printed with the dot again.
    const QChar placeholder = a_time ? QLatin1Char(':') : QLatin1Char('/');
    for (qsizetype i = 0; i < a_qt.size();) {
        const QChar c = a_qt.at(i);
        qsizetype n = 1;
        while (i + n < a_qt.size() && a_qt.at(i + n) == c) ++n;
        if (c == QLatin1Char('\'')) {
            // Quoted text; '' is a literal quote.
            if (n >= 2) {
                out += u"\"'\""_s;
                // One pair at a time: of three apostrophes the third is left to open a quoted text
                // on the next turn.
                i += 2;
                continue;
            }
            const qsizetype end = a_qt.indexOf(QLatin1Char('\''), i + 1);
            const QString text = a_qt.mid(i + 1, end < 0 ? -1 : end - i - 1);
            // The text ended at the first apostrophe and so holds none, which lets apostrophes
            // wrap it when it has double quotes inside.
            const QChar quote = text.contains(QLatin1Char('"')) ? QLatin1Char('\'') : QLatin1Char('"');
            out += quote + text + quote;
            i = end < 0 ? a_qt.size() : end + 1;
            continue;
        }
        const char16_t u = c.unicode();
        if (u == u'd') {
            // Cut at 4, because TFormatter takes five or more "d" as a whole nested date format.
            out += QString(std::min<qsizetype>(n, 4), QLatin1Char('d'));
        } else if (u == u'M' || u == u'L') {
            out += QString(std::min<qsizetype>(n, 4), QLatin1Char('m'));
        } else if (u == u'y') {
            // The short date asks for four digits, so "dd/MM/yy" is stored as "dd/mm/yyyy"; the
            // long date keeps "yy".
            out += (n == 2 && !a_fourDigitYear) ? u"yy"_s : u"yyyy"_s;
        } else if (u == u'H' || u == u'h') {
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('h'));
        } else if (u == u'm') {
            // Minutes turn into "n", as "m" is the month to TFormatter unless the last letter
            // before it was an hour.
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('n'));
        } else if (u == u's') {
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('s'));
        } else if (u == u'z') {
            out += n >= 3 ? u"zzz"_s : u"z"_s;
        } else if (u == u'A' || u == u'a') {
            out += u"ampm"_s;
            // Takes in the "P" of Qt's "AP", which would otherwise be copied as a quoted letter.
            if (i + n < a_qt.size() && (a_qt.at(i + n) == QLatin1Char('P') || a_qt.at(i + n) == QLatin1Char('p'))) ++n;
        } else if (u == u't') {
            // The zone name has no place in the original's formats.
        } else if (c == a_separator) {
            out += QString(n, placeholder);
        } else if (c == QLatin1Char('"')) {
            out += QLatin1Char('\'') + QString(n, c) + QLatin1Char('\'');
        } else if (c == QLatin1Char('/') || c == QLatin1Char(':') || IsAsciiLetter(c)) {
            // Letters that Qt copies may be pattern letters of the original: keep them as text.
            out += QLatin1Char('"') + QString(n, c) + QLatin1Char('"');
        } else {
            out += QString(n, c);
        }
        i += n;
    }
    // A dropped zone can leave a blank behind: "HH:mm:ss t" gives "hh:nn:ss " before trimming.
    return out.trimmed();
}

// Holds one value for one Run: FOut only grows, so a second Run would add to the first text. The
// settings are kept by reference and must outlive the object.
class TFormatter {
public:
    TFormatter(TDateTime a_value, const TFormatSettings& a_settings) : FSettings(a_settings) {
        DateTimeCore::DecodeDateTime(a_value, FYear, FMonth, FDay, FHour, FMinute, FSecond, FMSec);
        FDayOfWeek = DateTimeCore::DayOfWeek(a_value);
    }

    QString Run(const QString& a_format) {
        Append(a_format.isEmpty() ? u"c"_s : a_format);
        return FOut;
    }

private:
    void Number(int a_value, int a_digits) {
        // Pads but never cuts: 7 on two digits is "07", 123 on two stays "123".
        FOut += QString::number(a_value).rightJustified(a_digits, QLatin1Char('0'));
    }

    static bool StartsWithCI(const QString& a_text, qsizetype a_pos, QLatin1String a_what) {
        return QStringView(a_text).mid(a_pos).startsWith(a_what, Qt::CaseInsensitive);
    }

    // Whether an am/pm marker follows before the next hour, outside quotes.
    static bool AmPmFollows(const QString& f, qsizetype a_pos) {
        // From behind the "h" of "h:nn ampm" the search meets "ampm" and answers true. The next
        // hour ends it with false, and so does a first "a" that starts no marker.
        QChar quote;
        for (qsizetype p = a_pos; p < f.size(); ++p) {
            const QChar c = f.at(p);
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('H') || c == QLatin1Char('h')) {
                return false;
            } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
                return StartsWithCI(f, p, "am/pm"_L1) || StartsWithCI(f, p, "a/p"_L1) || StartsWithCI(f, p, "ampm"_L1);
            }
        }
        return false;
    }

    // Nested formats (ddddd, t, c) go two levels deep, as in the original.
    void Append(const QString& f) {
        // The format passed to Run is level 1 and the settings' formats level 2; anything deeper
        // writes nothing, so a short date format that contains "ddddd" cannot call itself forever.
        if (FLevel >= 2) return;
        ++FLevel;
        // An am/pm marker counts within its own format only.
        const bool outerAmPmSeen = FAmPmSeen;
        FAmPmSeen = false;
        char16_t lastToken = u' ';
        qsizetype i = 0;
        while (i < f.size()) {
            const QChar starter = f.at(i++);
            char16_t token = starter.unicode();
            if (IsAsciiLetter(starter)) {
                token = UpperAscii(starter);
                // lastToken moves only on letters, so the ":" in "hh:mm" does not hide the hour
                // and "mm" means minutes; in "dd/mm" it stays the month.
                if (token == u'M' && lastToken == u'H') token = u'N';
                lastToken = token;
            }
            int count = 1;
            const auto countSame = [&] {
                // Compares with the character as typed, so "Mm" is two fields.
                while (i < f.size() && f.at(i) == starter) {
                    ++count;
                    ++i;
                }
            };
            switch (token) {
                case u'Y':
                    countSame();
                    // 2024 gives "24" for one or two letters and "2024" for three or more.
                    if (count <= 2)
                        Number(FYear % 100, 2);
                    else
                        Number(FYear, 4);
                    break;
                case u'M':
                    countSame();
                    if (count <= 2)
                        Number(FMonth, count);
                    else if (count == 3)
                        FOut += FSettings.ShortMonthNames[size_t(FMonth - 1)];
                    else
                        FOut += FSettings.LongMonthNames[size_t(FMonth - 1)];
                    break;
                case u'D':
                    countSame();
                    switch (count) {
                        case 1:
                        case 2:
                            Number(FDay, count);
                            break;
                        case 3:
                            // The names start with Sunday at index 0, which is day 1 here.
                            FOut += FSettings.ShortDayNames[size_t(FDayOfWeek - 1)];
                            break;
                        case 4:
                            FOut += FSettings.LongDayNames[size_t(FDayOfWeek - 1)];
                            break;
                        case 5:
                            Append(FSettings.ShortDateFormat);
                            break;
                        default:
                            Append(FSettings.LongDateFormat);
                            break;
                    }
                    break;
                case u'H': {
                    countSame();
                    int h = FHour;
                    // A marker on either side selects the 12-hour clock: 0 becomes 12, 13 becomes
                    // 1 and 12 stays.
                    if (FAmPmSeen || AmPmFollows(f, i)) {
                        if (h == 0)
                            h = 12;
                        else if (h > 12)
                            h -= 12;
                    }
                    Number(h, std::min(count, 2));
                    break;
                }
                case u'N':
                    countSame();
                    Number(FMinute, std::min(count, 2));
                    break;
                case u'S':
                    countSame();
                    Number(FSecond, std::min(count, 2));
                    break;
                case u'Z':
                    countSame();
                    // 7 ms is "7" for "z" and "007" for "zzz"; further letters add nothing.
                    Number(FMSec, std::min(count, 3));
                    break;
                case u'T':
                    countSame();
                    Append(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat);
                    break;
                case u'C':
                    countSame();
                    Append(FSettings.ShortDateFormat);
                    // A value exactly at midnight shows the date alone; one millisecond past adds
                    // the blank and the time.
                    if (FHour != 0 || FMinute != 0 || FSecond != 0 || FMSec != 0) {
                        FOut += QLatin1Char(' ');
                        Append(FSettings.LongTimeFormat);
                    }
                    break;
                case u'A': {
                    const qsizetype p = i - 1;
                    const bool pm = FHour >= 12;
                    const bool marker =
                        StartsWithCI(f, p, "am/pm"_L1) || StartsWithCI(f, p, "a/p"_L1) || StartsWithCI(f, p, "ampm"_L1);
                    // A marker before the hour ("ampm h:nn") makes it a 12-hour clock too.
                    FAmPmSeen = FAmPmSeen || marker;
                    if (StartsWithCI(f, p, "am/pm"_L1)) {
                        // The text comes from the pattern with its case kept: at 15:00 "AM/PM"
                        // skips 3 characters and copies "PM", "am/pm" copies "pm".
                        FOut += f.mid(pm ? p + 3 : p, 2);
                        i = p + 5;
                    } else if (StartsWithCI(f, p, "a/p"_L1)) {
                        FOut += f.mid(pm ? p + 2 : p, 1);
                        i = p + 3;
                    } else if (StartsWithCI(f, p, "ampm"_L1)) {
                        FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
                        i = p + 4;
                    } else {
                        // An "a" that starts no marker is plain text; the letters behind it are
                        // still read as pattern.
                        FOut += starter;
                    }
                    break;
                }
                case u'/':
                    if (!FSettings.DateSeparator.isNull()) FOut += FSettings.DateSeparator;
                    break;
                case u':':
                    if (!FSettings.TimeSeparator.isNull()) FOut += FSettings.TimeSeparator;
                    break;
                case u'\'':
                case u'"': {
                    const qsizetype end = f.indexOf(starter, i);
                    // An unclosed quote takes the rest of the pattern.
                    FOut += f.mid(i, end < 0 ? -1 : end - i);
                    i = end < 0 ? f.size() : end + 1;
                    break;
                }
                default:
                    FOut += starter;
                    break;
            }
        }
        // Restored so that a marker in a nested format leaves the hours of the outer one alone.
        FAmPmSeen = outerAmPmSeen;
        --FLevel;
    }

    const TFormatSettings& FSettings;
    int FYear = 0, FMonth = 0, FDay = 0, FHour = 0, FMinute = 0, FSecond = 0, FMSec = 0, FDayOfWeek = 1;
    int FLevel = 0;
    bool FAmPmSeen = false;
    QString FOut;
};

void FillNames(TFormatSettings& s, const QLocale& a_locale) {
    for (int m = 1; m <= 12; ++m) {
        s.ShortMonthNames[size_t(m - 1)] = a_locale.monthName(m, QLocale::ShortFormat);
        s.LongMonthNames[size_t(m - 1)] = a_locale.monthName(m, QLocale::LongFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        // Qt counts from Monday = 1, the original's names from Sunday.
        const int qtDay = d == 1 ? 7 : d - 1;
        s.ShortDayNames[size_t(d - 1)] = a_locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames[size_t(d - 1)] = a_locale.dayName(qtDay, QLocale::LongFormat);
    }
}

}  // namespace

TFormatSettings TFormatSettings::FromLocale(const QLocale& a_locale) {
    TFormatSettings s;
    const QString shortDate = a_locale.dateFormat(QLocale::ShortFormat);
    const QString longDate = a_locale.dateFormat(QLocale::LongFormat);
    const QString shortTime = a_locale.timeFormat(QLocale::ShortFormat);
    const QString longTime = a_locale.timeFormat(QLocale::LongFormat);
    // Both separators come first, since the translation below must know which character to
    // replace.
    s.DateSeparator = SeparatorOf(shortDate, QLatin1Char('/'));
    s.TimeSeparator = SeparatorOf(shortTime, QLatin1Char(':'));
    s.ShortDateFormat = QtPatternToOriginal(shortDate, false, s.DateSeparator, true);
    s.LongDateFormat = QtPatternToOriginal(longDate, false, s.DateSeparator, false);
    s.ShortTimeFormat = QtPatternToOriginal(shortTime, true, s.TimeSeparator, false);
    s.LongTimeFormat = QtPatternToOriginal(longTime, true, s.TimeSeparator, false);
    s.TimeAMString = a_locale.amText();
    s.TimePMString = a_locale.pmText();
    FillNames(s, a_locale);
    return s;
}

TFormatSettings TFormatSettings::Current() {
    static std::mutex mutex;
    static std::unique_ptr<QLocale> cachedLocale;
    static std::shared_ptr<const TFormatSettings> cached;
    // This is the application's default locale, so a change of default misses the cache and
    // rebuilds the settings.
    const QLocale locale;
    std::shared_ptr<const TFormatSettings> settings;
    {
        std::lock_guard lock(mutex);
        if (cached && cachedLocale && *cachedLocale == locale) settings = cached;
    }
    if (!settings) {
        // Built outside the lock, so threads arriving together may each build a set; the last one
        // stored stays cached and each thread returns its own.
        auto fresh = std::make_shared<const TFormatSettings>(FromLocale(locale));
        std::lock_guard lock(mutex);
        cachedLocale = std::make_unique<QLocale>(locale);
        cached = fresh;
        settings = fresh;
    }
    return *settings;
}

TFormatSettings TFormatSettings::Invariant() {
    TFormatSettings s;
    s.DateSeparator = QLatin1Char('/');
    s.TimeSeparator = QLatin1Char(':');
    s.ShortDateFormat = u"MM/dd/yyyy"_s;
    // Five "M" give the long month name just as four do, and "mm" after "HH" reads as minutes.
    s.LongDateFormat = u"dddd, dd MMMMM yyyy HH:mm:ss"_s;
    s.ShortTimeFormat = u"HH:mm"_s;
    s.LongTimeFormat = u"HH:mm:ss"_s;
    s.TimeAMString = u"AM"_s;
    s.TimePMString = u"PM"_s;
    FillNames(s, QLocale::c());
    return s;
}

QString FormatDateTime(const QString& a_format, TDateTime a_value, const TFormatSettings& a_settings) {
    return TFormatter(a_value, a_settings).Run(a_format);
}

QString FormatDateTime(const QString& a_format, TDateTime a_value) {
    // The temporary settings live until the call ends, which covers the formatter's reference to
    // them.
    return FormatDateTime(a_format, a_value, TFormatSettings::Current());
}

QString DateToStr(TDateTime a_value, const TFormatSettings& a_settings) {
    // Five "d" stand for the settings' short date format.
    return FormatDateTime(u"ddddd"_s, a_value, a_settings);
}
QString DateToStr(TDateTime a_value) { return DateToStr(a_value, TFormatSettings::Current()); }

QString TimeToStr(TDateTime a_value, const TFormatSettings& a_settings) {
    // Two "t" pick the long time format; one would pick the short.
    return FormatDateTime(u"tt"_s, a_value, a_settings);
}
QString TimeToStr(TDateTime a_value) { return TimeToStr(a_value, TFormatSettings::Current()); }

QString DateTimeToStr(TDateTime a_value, const TFormatSettings& a_settings) {
    return FormatDateTime(u"c"_s, a_value, a_settings);
}
QString DateTimeToStr(TDateTime a_value) { return DateTimeToStr(a_value, TFormatSettings::Current()); }
