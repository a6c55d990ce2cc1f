/*
 * Covers the data shown inside calendar days: season colours, occupancy percentages, texts and
 * styles. Seasons are added in any order, sorted by start date and then expanded into a dictionary
 * from day number to colour, optionally fading towards the season that follows. The occupancy
 * figures are also stored by whole day, so in both cases the time of day plays no part in the
 * lookup.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QColor>

#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/Calendar_Style_Unit.h"
#include "Foundation/Calendar_Texts_Unit.h"


namespace Calendar_DayContent_Test_detail {
using DateTimeCore::EncodeDate;

// Returns a unique_ptr because the season list takes ownership of what is added. The colour is in
// AARRGGBB form.
std::unique_ptr<TCalendar_Season> Stagione(TDateTime a_da, TDateTime a_a, uint32_t a_colore) {
    auto s = std::make_unique<TCalendar_Season>();
    s->DateStart = a_da;
    s->DateEnd = a_a;
    s->Color = a_colore;
    return s;
}

// Builds the dictionary key, which is the date's whole day number as an integer.
int32_t G(int y, int m, int d) { return int32_t(EncodeDate(y, m, d)); }

TEST(CalendarSeasons, OneSeasonWithoutInterpolationColoursEachOfItsDays) {
    TCalendar_Seasons s;
    s.Add(Stagione(EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3), 0xFF112233));
    const auto dict = s.GenerateDictDateColor(false);
    // Both the start and the end day belong to the season, so 1 to 3 July gives three entries.
    ASSERT_EQ(dict->size(), 3);
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(dict->value(G(2024, 7, d)), 0xFF112233u);
}

TEST(CalendarSeasons, SeasonFadesIntoTheNextOneAddedOutOfOrder) {
    TCalendar_Seasons s;
    s.Add(Stagione(EncodeDate(2024, 7, 4), EncodeDate(2024, 7, 10), 0xFF3060C0));  // added first
    s.Add(Stagione(EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3), 0xFF000000));
    const auto sorted = s.ToSortedArray();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->DateStart, EncodeDate(2024, 7, 1));

    const auto dict = s.GenerateDictDateColor(true);
    // The first of three days is already one third of the way. From black towards 3060C0 the
    // channels become 30/3 = 10, 60/3 = 20 and C0/3 = 40 in hex, hence 102040.
    EXPECT_EQ(dict->value(G(2024, 7, 1)), TCalendar_Seasons::InterpolaColore(0xFF000000, 0xFF3060C0, 1, 3));
    EXPECT_EQ(dict->value(G(2024, 7, 1)), 0xFF102040u);
    EXPECT_EQ(dict->value(G(2024, 7, 2)), 0xFF204080u);
    EXPECT_EQ(dict->value(G(2024, 7, 3)), 0xFF3060C0u);  // the last day takes the next season's colour
    // The last season has no successor and never fades.
    EXPECT_EQ(dict->value(G(2024, 7, 4)), 0xFF3060C0u);
    EXPECT_EQ(dict->value(G(2024, 7, 10)), 0xFF3060C0u);
    EXPECT_EQ(dict->size(), 10);
}

// Fading needs the next season to start on the very next day. Here 4 July belongs to neither
// season, so 3 July keeps its plain black and 4 July gets no entry at all.
TEST(CalendarSeasons, SeasonNotDirectlyFollowedNeverFades) {
    TCalendar_Seasons s;
    s.Add(Stagione(EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3), 0xFF000000));
    s.Add(Stagione(EncodeDate(2024, 7, 5), EncodeDate(2024, 7, 6), 0xFFFFFFFF));  // a day's gap
    const auto dict = s.GenerateDictDateColor(true);
    EXPECT_EQ(dict->value(G(2024, 7, 3)), 0xFF000000u);
    EXPECT_FALSE(dict->contains(G(2024, 7, 4)));
}

TEST(CalendarSeasons, OverlappingSeasonsKeepTheFirstColourAndNeverRaise) {
    TCalendar_Seasons s;
    s.Add(Stagione(EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 10), 0xFFAA0000));
    s.Add(Stagione(EncodeDate(2024, 7, 5), EncodeDate(2024, 7, 15), 0xFF00AA00));
    s.Add(Stagione(EncodeDate(2024, 7, 5), EncodeDate(2024, 7, 5), 0xFF0000AA));  // a duplicate day
    // A day that already has a colour keeps it. The first season holds 1 to 10 July, the second
    // adds only 11 to 15, and the one-day season adds nothing, which makes 15 entries in all.
    std::unique_ptr<TCalendar_DictDateColor> dict;
    ASSERT_NO_THROW(dict = s.GenerateDictDateColor(false));
    EXPECT_EQ(dict->value(G(2024, 7, 5)), 0xFFAA0000u);
    EXPECT_EQ(dict->value(G(2024, 7, 10)), 0xFFAA0000u);
    EXPECT_EQ(dict->value(G(2024, 7, 11)), 0xFF00AA00u);
    EXPECT_EQ(dict->size(), 15);
}

TEST(CalendarSeasons, SeasonWithoutDatesOrEndingBeforeItStartsGivesNoDay) {
    TCalendar_Seasons s;
    s.Add(Stagione(0, EncodeDate(2024, 7, 3), 0xFF000001));
    s.Add(Stagione(EncodeDate(2024, 7, 9), EncodeDate(2024, 7, 8), 0xFF000002));
    s.Add(nullptr);
    // Both unusable seasons are stored and counted, and they are skipped only when the days are
    // generated. The null pointer is not stored.
    EXPECT_EQ(s.Count(), 2);
    EXPECT_TRUE(s.GenerateDictDateColor(true)->isEmpty());
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
}

TEST(CalendarStat, PercentagesByDayKeepTheFirstValueOfADay) {
    TCalendar_Stat_perDay st;
    // The fraction is the time of day, here 14:24. It is dropped, so the next Add falls on the
    // same day and is refused without changing the stored 40.
    EXPECT_TRUE(st.Add(EncodeDate(2024, 7, 1) + 0.6, 40));
    EXPECT_FALSE(st.Add(EncodeDate(2024, 7, 1), 90));
    int32_t v = -1;
    ASSERT_TRUE(st.Find_byDate(EncodeDate(2024, 7, 1) + 0.1, v));
    EXPECT_EQ(v, 40);
    // A failed search also writes the output, so v goes from 40 to 0 and doesn't keep the value of
    // the previous day found.
    EXPECT_FALSE(st.Find_byDate(EncodeDate(2024, 7, 2), v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(st.Count(), 1);
}

TEST(CalendarStat, BarColourByPercentage) {
    // The pairs sit on either side of each limit. 90, 70, 30 and 10 are the lowest values of their
    // bands, and anything below 10, negative values included, gets the last colour.
    const std::pair<int32_t, uint32_t> casi[] = {{100, 0x77FF0000}, {90, 0x77FF0000}, {89, 0x77FF4500},
                                                 {70, 0x77FF4500},  {69, 0x77FFFF00}, {30, 0x77FFFF00},
                                                 {29, 0x779ACD32},  {10, 0x779ACD32}, {9, 0x7790EE90},
                                                 {0, 0x7790EE90},   {-5, 0x7790EE90}};
    for (const auto& [p, c] : casi) EXPECT_EQ(TCalendar_Stat_perDay::GetBarColor(p), c) << p;
}

TEST(CalendarTextsAndStyle, FactoriesFillTheCalendarTextsAndTheDarkStyle) {
    const auto t = TCalendar_Texts_Factory::CreateTexts();
    EXPECT_EQ(t->CheckIn_OneDay_Text, QStringLiteral("Data da osservare"));
    EXPECT_EQ(t->Selection_TwoOrMoreDaysFmt, QStringLiteral("%d gg"));
    EXPECT_EQ(t->OverHint_InTwoOrMoreDaysFmt, QStringLiteral("fra %d giorni"));
    EXPECT_TRUE(t->CheckIn_Hint.contains(QLatin1Char('\n')));
    EXPECT_TRUE(t->CheckIn_Hint.contains(QStringLiteral("è in corso")));

    auto s = TCalendar_Style_Factory::Create_Dark();
    EXPECT_EQ(s->FCalendar_BackgroundColor, 0xFF262626u);
    EXPECT_EQ(s->FCalendar_MonthText_FmtDateTime, QStringLiteral("mmmm yyyy"));
    EXPECT_EQ(s->FColors_MouseOverDay_NextClickStart_PerimeterColor, 0xFF0078D7u);
    EXPECT_EQ(s->FColors_MouseOverDay_NextClickEnd_PerimeterColor, 0xFFFFB900u);
    // Applied on top of the dark style, so the fields it doesn't set keep their dark values.
    TCalendar_Style_Factory::Prepare_Light(*s);
    EXPECT_EQ(s->FCalendar_BackgroundColor, 0xFFFFFFFFu);
    EXPECT_EQ(s->FCalendar_FutureDayTextColor, 0xFF000000u);
    EXPECT_EQ(s->FColors_SelectionStart_Background, 0xFF0078D7u);  // not a light-style field
    EXPECT_EQ(s->FCalendar_DayText_FontSize, 14);
}

TEST(CalendarTextsAndStyle, OutlineColourLowersTheLightnessByThirtyPercentAndKeepsAlpha) {
    // HSL lightness of $FF068FFF is 51 %: 70 % of it is about 36 %.
    const uint32_t c = TCalendar_Style_Factory::ScurisciLuminosita(0xFF068FFF, 0.3);
    QColor q = QColor::fromRgba(c);
    EXPECT_EQ(c >> 24, 0xFFu);
    // The tolerance absorbs the rounding of the colour channels to eight bits.
    EXPECT_NEAR(q.lightnessF(), QColor::fromRgba(0xFF068FFF).lightnessF() * 0.7, 0.01);
    EXPECT_EQ(q.hslHue(), QColor::fromRgba(0xFF068FFF).hslHue());
    EXPECT_EQ(TCalendar_Style_Factory::ScurisciLuminosita(0x80FFFFFF, 0.3) >> 24, 0x80u);
}

}  // namespace
