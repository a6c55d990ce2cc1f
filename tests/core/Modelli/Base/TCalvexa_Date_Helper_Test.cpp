/*
 * Pins the date rules for stays: day counts and their texts, the bounds of half days, the
 * administrative morning and afternoon, and conversion between local time and UTC. Most tests walk
 * a table of cases and pass dates explicitly. Those that depend on the current time fix TClock
 * first and use the fixture that resets it. Expected dates are mostly compared as text down to the
 * millisecond.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QStringList>
#include <thread>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace TCalvexa_Date_Helper_Test_detail {
using namespace DateTimeCore;

TDateTime July(int a_day, int a_hour = 0, int a_minute = 0) {
    return EncodeDateTime(2024, 7, a_day, a_hour, a_minute, 0, 0);
}
// Times on 1 July 2024. That date is today only for the tests that fix the clock on it; elsewhere
// it is just a date with a time.
TDateTime TodayAt(int a_hour, int a_minute, int a_second = 0, int a_msec = 0) {
    return EncodeDateTime(2024, 7, 1, a_hour, a_minute, a_second, a_msec);
}

// A date is a fractional day count, so two values for the same instant may differ in the last
// bits. Comparing this text ignores such rounding but still shows a difference of one millisecond,
// and it makes failures readable.
std::string Text(TDateTime v) {
    int y, m, d, h, n, s, z;
    DecodeDateTime(v, y, m, d, h, n, s, z);
    return QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
        .arg(y)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(n, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(z, 3, 10, QLatin1Char('0'))
        .toStdString();
}

// The fixed time is static state shared by the whole test program. Resetting it in TearDown keeps
// it from reaching the next test, even when an assertion ends the current one early.
class TCalvexa_Date_Helper_Clock : public ::testing::Test {
protected:
    void TearDown() override { TClock::SetFixedNow(0); }
};


TEST(TCalvexa_Date_Helper, DaysOfAStayCountBothEnds) {
    struct TCase {
        TDateTime A, P;
        int Days;
    };
    // Calendar dates are counted, not elapsed time: 23:59 to 00:01 is two minutes but two days.
    // Swapped dates give the same count, 2024 gives 366 as a leap year, and a zero date on either
    // side means no stay at all.
    const TCase cases[] = {
        {July(1), July(3), 3},
        {July(3), July(1), 3},
        {July(1, 10), July(1, 18), 1},
        {July(1, 23, 59), July(2, 0, 1), 2},
        {EncodeDate(2024, 6, 30), EncodeDate(2024, 7, 1), 2},
        {EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 366},
        {0, July(3), 0},
        {July(3), 0, 0},
        {0, 0, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(c.A, c.P), c.Days) << Text(c.A) << " " << Text(c.P);
}

TEST(TCalvexa_Date_Helper, StayTextsWithHalfDays) {
    // M tells whether the arrival day counts from the morning, F whether the departure day counts
    // to the end. Each false flag takes half a day off the calendar count: 1 to 3 July is 3 days,
    // 2.5 with one flag false and 2 with both.
    struct TCase {
        TDateTime A;
        bool M;
        TDateTime P;
        bool F;
        double Total;
        const char16_t* Short;
        const char16_t* Long;
    };
    const TCase cases[] = {
        // Same day.
        {July(1, 9), true, July(1, 18), true, 1.0, u"1 gg", u"1 giorno"},
        {July(1), true, July(1), false, 0.5, u"½ gg", u"Mezza giornata"},
        {July(1), false, July(1), true, 0.5, u"½ gg", u"Mezza giornata"},
        {July(1), false, July(1), false, 0.0, u"0 gg", u"0 giorni"},
        // 1 to 3 July.
        {July(1), true, July(3), true, 3.0, u"3 gg", u"3 giorni"},
        {July(1), false, July(3), true, 2.5, u"2 gg e ½", u"2 giorni e mezzo"},
        {July(1), true, July(3), false, 2.5, u"2 gg e ½", u"2 giorni e mezzo"},
        {July(1), false, July(3), false, 2.0, u"2 gg", u"2 giorni"},
        // 1 to 2 July: from the afternoon to the morning the two halves make one day.
        {July(1), true, July(2), true, 2.0, u"2 gg", u"2 giorni"},
        {July(1), false, July(2), true, 1.5, u"1 gg e ½", u"1 giorni e mezzo"},
        {July(1), true, July(2), false, 1.5, u"1 gg e ½", u"1 giorni e mezzo"},
        {July(1), false, July(2), false, 1.0, u"1 gg", u"1 giorni"},
        // A whole week, times of day ignored.
        {July(1, 15), true, July(7, 8), true, 7.0, u"7 gg", u"7 giorni"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.A) + (c.M ? " M " : " - ") + Text(c.P) + (c.F ? " F" : " -"));
        // The starting value of -1 matches no expected total, so a call that forgets to write the
        // output fails even where 0 is expected. It is set again before the long form for the same
        // reason.
        double total = -1;
        EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toText(c.A, c.M, c.P, c.F, total),
                  QString::fromUtf16(c.Short));
        EXPECT_DOUBLE_EQ(total, c.Total);
        total = -1;
        EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toTextLungo(c.A, c.M, c.P, c.F, total),
                  QString::fromUtf16(c.Long));
        EXPECT_DOUBLE_EQ(total, c.Total);
    }
}

TEST(TCalvexa_Date_Helper, ArrivalAfterDepartureRaisesOnlyInTheLongForm) {
    double total = -1;
    // The short form counts no full day between them.
    EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toText(July(3), true, July(1), true, total), u"0 gg"_s);
    EXPECT_DOUBLE_EQ(total, 0.0);
    // Written with try and catch instead of EXPECT_THROW so that the message can be checked as
    // well; FAIL covers the path where nothing is thrown.
    try {
        (void)TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toTextLungo(July(3), true, July(1), true, total);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    // A later hour on the same day is not "after".
    EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toTextLungo(July(1, 18), true, July(1, 9), true, total),
              u"1 giorno"_s);
}

// A missing date wins over the half-day flags: the total is written as 0, not left alone, and the
// long form does not raise even though the zero departure lies before the arrival.
TEST(TCalvexa_Date_Helper, StayTextsOfAMissingDateAreZero) {
    double total = -1;
    EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toText(0, false, July(3), true, total), u"0 gg"_s);
    EXPECT_DOUBLE_EQ(total, 0.0);
    total = -1;
    EXPECT_EQ(TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toTextLungo(July(3), true, 0, true, total),
              u"0 giorni"_s);
    EXPECT_DOUBLE_EQ(total, 0.0);
}

// The singular "g" is for a count of exactly one; zero takes "gg" like the larger counts. Two
// times on one date count as one day, and swapped dates are accepted.
TEST(TCalvexa_Date_Helper, ShortDayCountTexts) {
    EXPECT_EQ(TCalvexa_Date_Helper::ToDisplayText_DaysShort(July(1, 9), July(1, 20)), u"1 g"_s);
    EXPECT_EQ(TCalvexa_Date_Helper::ToDisplayText_DaysShort(0, July(1)), u"0 gg"_s);
    EXPECT_EQ(TCalvexa_Date_Helper::ToDisplayText_DaysShort(July(1), July(3)), u"3 gg"_s);
    EXPECT_EQ(TCalvexa_Date_Helper::ToDisplayText_DaysShort(July(3), July(1)), u"3 gg"_s);
    EXPECT_EQ(TCalvexa_Date_Helper::ToDisplayText_DaysShort(July(1), July(2)), u"2 gg"_s);
}

TEST(TCalvexa_Date_Helper, ShortDayCountTextsFromManyThreads) {
    constexpr int kThreads = 8;
    // The vector gets its full size before the threads start and each thread appends to its own
    // element, so the test needs no lock and any disorder in the texts comes from the helper.
    std::vector<QStringList> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &results] {
            // The end date lies n - 1 days after the start because both ends count: n = 1 stays on
            // 1 July, n = 200 ends 199 days later.
            for (int n = 1; n <= 200; ++n)
                results[size_t(t)].append(
                    TCalvexa_Date_Helper::ToDisplayText_DaysShort(July(1), IncDay(July(1), n - 1)));
        });
    }
    // The results may be read only after the joins, which make the writes of the threads visible
    // here.
    for (std::thread& th : threads) th.join();
    for (const QStringList& r : results) {
        ASSERT_EQ(r.size(), 200);
        EXPECT_EQ(r.at(0), u"1 g"_s);
        for (int n = 2; n <= 200; ++n) EXPECT_EQ(r.at(n - 1), QString::number(n) + u" gg"_s);
    }
}

// The two halves of a booked day meet without overlapping: the morning ends at 12:59:59.999 and
// the afternoon starts at 13:00. This is not the administrative split, where the afternoon starts
// at 14:00.
TEST(TCalvexa_Date_Helper, BoundsOfABookedDayOrHalfDay) {
    struct TCase {
        TSingoloGiorno_Porzione_Enum Porzione;
        TDateTime From, To;
    };
    const TCase cases[] = {
        {TSingoloGiorno_Porzione_Enum::SoloMattina, TodayAt(0, 0), TodayAt(12, 59, 59, 999)},
        {TSingoloGiorno_Porzione_Enum::SoloPomeriggio, TodayAt(13, 0), TodayAt(23, 59, 59, 999)},
        {TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, TodayAt(0, 0), TodayAt(23, 59, 59, 999)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Porzione));
        TDateTime from = 0, to = 0;
        // The time of day of the date does not matter.
        TCalvexa_Date_Helper::CreaDataPO_Da_A(TodayAt(18, 30), c.Porzione, from, to);
        EXPECT_EQ(Text(from), Text(c.From));
        EXPECT_EQ(Text(to), Text(c.To));
    }
}

// The portions listed here do not describe one day or half of it, so they have no bounds and raise
// instead of returning a guess. A zero date raises even with a valid portion.
TEST(TCalvexa_Date_Helper, BoundsOfOtherPortionsOrNoDateRaise) {
    for (TSingoloGiorno_Porzione_Enum p :
         {TSingoloGiorno_Porzione_Enum::Oggi, TSingoloGiorno_Porzione_Enum::Settimanale,
          TSingoloGiorno_Porzione_Enum::Stagionale}) {
        TDateTime from = 0, to = 0;
        try {
            TCalvexa_Date_Helper::CreaDataPO_Da_A(July(1), p, from, to);
            ADD_FAILURE() << "no exception for " << int(p);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Error Message"_s);
        }
    }
    TDateTime from = 0, to = 0;
    EXPECT_THROW(TCalvexa_Date_Helper::CreaDataPO_Da_A(0, TSingoloGiorno_Porzione_Enum::SoloMattina, from, to),
                 Exception);
}

TEST(TCalvexa_Date_Helper, RecordTimesOfADay) {
    // The hour of 17:45 must leave no trace: every result below keeps the date and replaces the
    // time.
    const TDateTime d = TodayAt(17, 45);
    EXPECT_EQ(Text(TCalvexa_Date_Helper::RecordTime_APartireDa_Mezzanotte(d)), Text(TodayAt(0, 0)));
    EXPECT_EQ(Text(TCalvexa_Date_Helper::RecordTime_APartireDa_Pomeriggio(d)), Text(TodayAt(13, 0)));
    EXPECT_EQ(Text(TCalvexa_Date_Helper::RecordTime_FinoA_Mattina(d)), Text(TodayAt(12, 59, 59, 999)));
    EXPECT_EQ(Text(TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(d)), Text(TodayAt(23, 59, 59, 999)));
    // The last instant of a day stays on that day.
    EXPECT_TRUE(SameDate(TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(d), d));
    // Zero stands for no date and has to stay zero. Adding a time to it would turn a missing date
    // into a real moment on 30 December 1899.
    EXPECT_DOUBLE_EQ(TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(0), 0.0);
    EXPECT_DOUBLE_EQ(TCalvexa_Date_Helper::RecordTime_APartireDa_Pomeriggio(0), 0.0);
    // Before 1899-12-30 too.
    EXPECT_EQ(Text(TCalvexa_Date_Helper::RecordTime_APartireDa_Pomeriggio(EncodeDateTime(1899, 12, 1, 8, 0, 0, 0))),
              Text(EncodeDateTime(1899, 12, 1, 13, 0, 0, 0)));
}

TEST(TCalvexa_Date_Helper, AdministrativeAfternoonBeginsAt1400) {
    // Both start values differ from the first expected pair; m begins at -1 because an unwritten 0
    // would pass for the right minute.
    int32_t h = 0, m = -1;
    TCalvexa_Date_Helper::GetOraInizialeDelPomeriggioAmministrativo(h, m);
    EXPECT_EQ(h, 14);
    EXPECT_EQ(m, 0);
    TCalvexa_Date_Helper::GetOraFinaleDellaMattinaAmministrativa(h, m);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 59);
    EXPECT_EQ(TCalvexa_Date_Helper::GetOraInizialeDelPomeriggioAmministrativo_ToString(), u"14:00"_s);
    EXPECT_EQ(TCalvexa_Date_Helper::GetOraFinaleDellaMattinaAmministrativa_ToString(), u"13:59"_s);
}

// The morning lasts through 13:58:59.999 and the afternoon starts at 14:00:00, so the minute 13:59
// belongs to neither. Code that uses these checks cannot take "not morning" to mean "afternoon".
TEST(TCalvexa_Date_Helper, AdministrativeMorningAndAfternoonBoundaries) {
    struct TCase {
        TDateTime At;
        bool Mattina, Pomeriggio;
    };
    const TCase cases[] = {
        {TodayAt(0, 0), true, false},
        {TodayAt(12, 59), true, false},
        {TodayAt(13, 0), true, false},
        {TodayAt(13, 58), true, false},
        {TodayAt(13, 58, 59, 999), true, false},
        {TodayAt(13, 59), false, false},  // neither
        {TodayAt(13, 59, 59, 999), false, false},
        {TodayAt(14, 0), false, true},
        {TodayAt(14, 1), false, true},
        {TodayAt(23, 59, 59, 999), false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.At));
        EXPECT_EQ(TCalvexa_Date_Helper::EMattinaAmministrativa(c.At), c.Mattina);
        EXPECT_EQ(TCalvexa_Date_Helper::EPomeriggioAmministrativo(c.At), c.Pomeriggio);
    }
}

// Booking the morning stays open through 13:59, when EMattinaAmministrativa is already false. The
// two answers therefore cannot replace each other.
TEST_F(TCalvexa_Date_Helper_Clock, TheMorningCanBeBookedUntil1400) {
    struct TCase {
        TDateTime Now;
        bool Mattina, Pomeriggio, PuoiPrenotareMattina;
    };
    const TCase cases[] = {
        {TodayAt(13, 58), true, false, true},
        {TodayAt(13, 59), false, false, true},
        {TodayAt(14, 0), false, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.Now));
        // The overloads without an argument read the clock, so it has to be fixed before they are
        // called.
        TClock::SetFixedNow(c.Now);
        EXPECT_EQ(TCalvexa_Date_Helper::EMattinaAmministrativa(), c.Mattina);
        EXPECT_EQ(TCalvexa_Date_Helper::EPomeriggioAmministrativo(), c.Pomeriggio);
        EXPECT_EQ(TCalvexa_Date_Helper::PuoiPrenotareMattina(), c.PuoiPrenotareMattina);
    }
}

// With the clock at 00:10, 23:59 of 30 June is eleven minutes ago and still yesterday, while 08:00
// on 2 July is almost 32 hours ahead and still tomorrow. Dates are compared, not distances in
// hours. A zero date is none of the three.
TEST_F(TCalvexa_Date_Helper_Clock, YesterdayTodayTomorrow) {
    TClock::SetFixedNow(TodayAt(0, 10));
    struct TCase {
        TDateTime Date;
        bool Ieri, Oggi, Domani;
    };
    const TCase cases[] = {
        {EncodeDateTime(2024, 6, 30, 23, 59, 0, 0), true, false, false},
        {TodayAt(23, 0), false, true, false},
        {July(2, 8), false, false, true},
        {July(3), false, false, false},
        {EncodeDate(2024, 6, 29), false, false, false},
        {0, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.Date));
        const TIsOggiDomaniResult r = TCalvexa_Date_Helper::IsOggiDomani(c.Date);
        EXPECT_EQ(r.IsIeri, c.Ieri);
        EXPECT_EQ(r.IsOggi, c.Oggi);
        EXPECT_EQ(r.IsDomani, c.Domani);
    }
}

// The expected values fit a zone two hours ahead of UTC in July and one hour ahead in January, as
// in Italy. Zero passes through both conversions unchanged, so a missing date stays missing.
TEST_F(TCalvexa_Date_Helper_Clock, LocalTimeAndUTC) {
    EXPECT_DOUBLE_EQ(TCalvexa_Date_Helper::Local_to_UCT(0), 0.0);
    EXPECT_DOUBLE_EQ(TCalvexa_Date_Helper::UTC_to_Local(0), 0.0);
    EXPECT_EQ(Text(TCalvexa_Date_Helper::Local_to_UCT(TodayAt(12, 0))), Text(TodayAt(10, 0)));
    EXPECT_EQ(Text(TCalvexa_Date_Helper::UTC_to_Local(TodayAt(10, 0))), Text(TodayAt(12, 0)));
    // The winter case catches a fixed offset: noon in January is 11:00 UTC, where the July offset
    // would give 10:00.
    EXPECT_EQ(Text(TCalvexa_Date_Helper::Local_to_UCT(EncodeDateTime(2024, 1, 15, 12, 0, 0, 0))),
              Text(EncodeDateTime(2024, 1, 15, 11, 0, 0, 0)));

    TClock::SetFixedNow(TodayAt(9, 30));
    EXPECT_EQ(Text(TCalvexa_Date_Helper::Now_UTC()), Text(TodayAt(7, 30)));
    TDateTime local = 0, utc = 0;
    // Both values come from the fixed 09:30, so the UTC one has to be 07:30.
    TCalvexa_Date_Helper::SetNowLocalAndNowUTC(local, utc);
    EXPECT_DOUBLE_EQ(local, TodayAt(9, 30));
    EXPECT_EQ(Text(utc), Text(TodayAt(7, 30)));
}

}  // namespace TCalvexa_Date_Helper_Test_detail
