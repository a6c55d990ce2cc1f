/*
 * Checks how date patterns turn into text and how the settings behind them are read from a locale.
 * A pattern is expanded with a TFormatSettings value, which supplies names, separators and the
 * short and long formats that letters such as "ddddd" refer to. Calls without settings use the
 * current default locale, so many expectations here hold only while that is Italian. Two sample
 * times twelve hours apart show whether a 12-hour or 24-hour clock was used.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

namespace FormatDateTime_Test_detail {
using namespace DateTimeCore;
// Monday 1 July 2024, 09:05:03.007.
const TDateTime kMorning = EncodeDateTime(2024, 7, 1, 9, 5, 3, 7);
const TDateTime kEvening = EncodeDateTime(2024, 7, 1, 21, 5, 3, 7);

// Restores the test process's Italian default locale.
class FormatDateTimeLocale : public ::testing::Test {
protected:
    // QLocale::setDefault acts on the whole process. Without this reset a failed or changed test
    // would leave its locale to later tests that format without passing settings.
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

// The formats use this code's own pattern letters, where minutes are "n" because "m" is the month.
// Month names start at January, day names at Sunday, so index 1 is Monday.
TEST(FormatDateTime, ItalianSettingsComeFromTheLocale) {
    const TFormatSettings s = TFormatSettings::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(s.ShortDateFormat, u"dd/mm/yyyy"_s);
    EXPECT_EQ(s.LongDateFormat, u"dddd d mmmm yyyy"_s);
    EXPECT_EQ(s.ShortTimeFormat, u"hh:nn"_s);
    EXPECT_EQ(s.LongTimeFormat, u"hh:nn:ss"_s);
    EXPECT_EQ(s.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(s.TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(s.LongMonthNames[0], u"gennaio"_s);
    EXPECT_EQ(s.ShortDayNames[0], u"dom"_s);
    EXPECT_EQ(s.LongDayNames[1], u"lunedì"_s);
}

TEST(FormatDateTime, OtherLocalesKeepTheirOrderAndSeparators) {
    const TFormatSettings us = TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.ShortDateFormat, u"m/d/yyyy"_s);
    EXPECT_EQ(us.LongTimeFormat, u"h:nn:ss ampm"_s);
    EXPECT_EQ(DateToStr(kEvening, us), u"7/1/2024"_s);
    // The "ampm" marker in the US time format turns hour 21 into 9 and adds PM.
    EXPECT_EQ(TimeToStr(kEvening, us), u"9:05:03 PM"_s);
    EXPECT_EQ(FormatDateTime(u"dddd d mmmm"_s, kMorning, us), u"Monday 1 July"_s);

    const TFormatSettings de = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(DateToStr(kMorning, de), u"01.07.2024"_s);
    // A "/" in a pattern is always the settings' date separator.
    EXPECT_EQ(FormatDateTime(u"dd/mm"_s, kMorning, de), u"01.07"_s);

    // Invisible direction marks stay in the text but are not the separator.
    const TFormatSettings ar = TFormatSettings::FromLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(ar.DateSeparator, QLatin1Char('/'));
    // The marks are removed before comparing, so the check covers just the digits, their order and
    // the slashes.
    EXPECT_EQ(DateToStr(kMorning, ar).remove(QChar(0x200F)), u"1/7/2024"_s);
}

// Letters work in either case, so "m" is read by position: "hh:mm" gives 09:05, but "mm:ss" gives
// 07:03, since no hour comes before it. An empty pattern acts like "c", the short date plus the
// long time.
TEST(FormatDateTime, PatternLettersInTheItalianLocale) {
    struct TCase {
        const char16_t* Pattern;
        TDateTime Value;
        const char16_t* Expected;
    };
    // An am/pm marker anywhere in the pattern switches its hours to the 12-hour clock, even when
    // it stands before them, as in "ampm h:nn". Quoted, it is plain text and the hour stays 21.
    // Hour 0 and hour 12 both print as 12.
    const TCase cases[] = {
        {u"d", kMorning, u"1"},
        {u"dd", kMorning, u"01"},
        {u"ddd", kMorning, u"lun"},
        {u"dddd", kMorning, u"lunedì"},
        {u"ddddd", kMorning, u"01/07/2024"},
        {u"dddddd", kMorning, u"lunedì 1 luglio 2024"},
        {u"dddd", EncodeDate(2024, 6, 30), u"domenica"},
        {u"m", kMorning, u"7"},
        {u"mm", kMorning, u"07"},
        {u"mmm", kMorning, u"lug"},
        {u"mmmm", kMorning, u"luglio"},
        {u"MMMM", kMorning, u"luglio"},
        {u"yy", kMorning, u"24"},
        {u"yyyy", kMorning, u"2024"},
        {u"yyyy", EncodeDate(999, 1, 1), u"0999"},
        {u"yy", EncodeDate(2005, 1, 1), u"05"},
        {u"h", kMorning, u"9"},
        {u"hh", kMorning, u"09"},
        {u"n", kMorning, u"5"},
        {u"nn", kMorning, u"05"},
        {u"s", kMorning, u"3"},
        {u"ss", kMorning, u"03"},
        {u"z", kMorning, u"7"},
        {u"zzz", kMorning, u"007"},
        {u"t", kMorning, u"09:05"},
        {u"tt", kMorning, u"09:05:03"},
        {u"c", kMorning, u"01/07/2024 09:05:03"},
        {u"c", EncodeDate(2024, 7, 1), u"01/07/2024"},
        {u"", kMorning, u"01/07/2024 09:05:03"},
        // "m" right after an hour means minutes, also across a separator.
        {u"hh:mm", kMorning, u"09:05"},
        {u"h:mm:ss", kMorning, u"9:05:03"},
        {u"mm:ss", kMorning, u"07:03"},
        {u"dd/MM/yy HH:mm:ss", kMorning, u"01/07/24 09:05:03"},
        {u"dd/mm/yyyy", kMorning, u"01/07/2024"},
        {u"dd/mm/yyyy hh:nn", kEvening, u"01/07/2024 21:05"},
        {u"yyyy_mm_dd", kMorning, u"2024_07_01"},
        {u"yyyymmdd", kMorning, u"20240701"},
        {u"hhnnsszzz", kMorning, u"090503007"},
        {u"dddd d mmmm yyyy", kMorning, u"lunedì 1 luglio 2024"},
        {u"dddd d mmmm", kMorning, u"lunedì 1 luglio"},
        {u"ddd d mmm yyyy", kMorning, u"lun 1 lug 2024"},
        {u"ddd dd/mm", kMorning, u"lun 01/07"},
        {u"ddd d/m", kMorning, u"lun 1/7"},
        {u"d/m/yy", kMorning, u"1/7/24"},
        {u"dd/mmm/yyyy", kMorning, u"01/lug/2024"},
        {u"mmmm yyyy", kMorning, u"luglio 2024"},
        {u"ddd ddddd", kMorning, u"lun 01/07/2024"},
        {u"dddddd t", kMorning, u"lunedì 1 luglio 2024 09:05"},
        // 12-hour forms.
        {u"h:nn am/pm", kMorning, u"9:05 am"},
        {u"h:nn AM/PM", kEvening, u"9:05 PM"},
        {u"hh a/p", kEvening, u"09 p"},
        {u"h ampm", kMorning, u"9 AM"},
        {u"h am/pm", EncodeDateTime(2024, 7, 1, 0, 30, 0, 0), u"12 am"},
        {u"h am/pm", EncodeDateTime(2024, 7, 1, 12, 30, 0, 0), u"12 pm"},
        {u"h 'am/pm'", kEvening, u"21 am/pm"},
        {u"ampm h:nn", kEvening, u"PM 9:05"},
        {u"a", kMorning, u"a"},
        // Quoted text, unterminated quotes and plain characters.
        {u"'oggi' dd", kMorning, u"oggi 01"},
        {u"\"dd\" dd", kMorning, u"dd 01"},
        {u"'abc", kMorning, u"abc"},
        {u"dd-mm x", kMorning, u"01-07 x"},
        // Rounding to the millisecond carries into the next day.
        {u"c", EncodeDate(2024, 7, 2) - 0.4 * kOneMillisecond, u"02/07/2024"},
        {u"dd/mm/yyyy hh:nn", -1.25, u"29/12/1899 06:00"},
    };
    // No settings are passed, so every row relies on the Italian default locale. In the rounding
    // row, 0.4 ms before 2 July becomes midnight, and "c" then leaves the time out. In the last
    // row, -1.25 is day -1 plus a quarter of a day, so 06:00 on 29 December.
    for (const TCase& c : cases) {
        const QString pattern = QString::fromUtf16(c.Pattern);
        EXPECT_EQ(FormatDateTime(pattern, c.Value), QString::fromUtf16(c.Expected)) << pattern.toStdString();
    }
}

// "/" and ":" in a pattern are placeholders, filled in when the text is made. Changing the two
// separators is therefore enough: the stored short date format still holds "/", yet the date comes
// out with "-".
TEST(FormatDateTime, SeparatorsComeFromTheSettings) {
    TFormatSettings s = TFormatSettings::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    s.DateSeparator = QLatin1Char('-');
    s.TimeSeparator = QLatin1Char('.');
    EXPECT_EQ(FormatDateTime(u"dd/mm hh:nn"_s, kMorning, s), u"01-07 09.05"_s);
    EXPECT_EQ(DateTimeToStr(kMorning, s), u"01-07-2024 09.05.03"_s);
}

TEST(FormatDateTime, NestedFormatsStopAtTwoLevels) {
    TFormatSettings s = TFormatSettings::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // The format refers to itself and would expand without end if nesting had no limit. The outer
    // "ddddd" expands to the brackets, and the one inside them yields nothing, which leaves "[]".
    s.ShortDateFormat = u"[ddddd]"_s;
    EXPECT_EQ(FormatDateTime(u"ddddd"_s, kMorning, s), u"[]"_s);
}

// The invariant short date puts the month first, so 1 July reads 07/01/2024, while an explicit
// "dd/MM/yy" keeps its own order. The invariant long date format includes the time, so "dddddd"
// prints that as well.
TEST(FormatDateTime, InvariantSettings) {
    const TFormatSettings inv = TFormatSettings::Invariant();
    EXPECT_EQ(DateToStr(kMorning, inv), u"07/01/2024"_s);
    EXPECT_EQ(TimeToStr(kEvening, inv), u"21:05:03"_s);
    EXPECT_EQ(FormatDateTime(u"dd/MM/yy HH:mm:ss"_s, kEvening, inv), u"01/07/24 21:05:03"_s);
    EXPECT_EQ(FormatDateTime(u"dddddd"_s, kEvening, inv), u"Monday, 01 July 2024 21:05:03"_s);
}

// DateTimeToStr drops the time when it is exactly midnight, so a value holding just a date prints
// as one. TimeToStr and DateToStr each print their own part only.
TEST(FormatDateTime, ShortFormsLeaveTheTimeOutAtMidnight) {
    EXPECT_EQ(DateToStr(kEvening), u"01/07/2024"_s);
    EXPECT_EQ(TimeToStr(kEvening), u"21:05:03"_s);
    EXPECT_EQ(DateTimeToStr(kEvening), u"01/07/2024 21:05:03"_s);
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 7, 1)), u"01/07/2024"_s);
}

TEST_F(FormatDateTimeLocale, CurrentSettingsFollowTheDefaultLocale) {
    EXPECT_EQ(DateToStr(kMorning), u"01/07/2024"_s);
    // The switch must show in the very next call, so settings kept from an earlier call may not be
    // reused once the default locale has changed. Switching back to Italian below checks the same
    // in the other direction.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DateToStr(kMorning), u"7/1/2024"_s);
    EXPECT_EQ(FormatDateTime(u"dddd"_s, kMorning), u"Monday"_s);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(FormatDateTime(u"dddd"_s, kMorning), u"lunedì"_s);
}

}  // namespace FormatDateTime_Test_detail
