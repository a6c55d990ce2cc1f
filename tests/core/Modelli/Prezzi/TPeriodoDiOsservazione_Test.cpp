/*
 * Checks how an observation period, either a single day or portion or a span between two dates,
 * turns into exact start and end instants. A period object stores what it was built with, and
 * Risolvi() works out the result when called, using today's date and the application's seasons
 * where the kind needs them. Tests therefore set the clock and the seasons first, and some change
 * them between calls on one object. Tables pair stored values with expected results; later tests
 * cover cloning, equality, the looser comparison by start and length, and the reset of the result
 * record.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "../StagioniTestSupport.h"
#include "Modelli/Prezzi/TDatiDemo_Stagioni_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TPeriodoDiOsservazione_Test_detail {
using namespace stagioni_test;
using P = TSingoloGiorno_Porzione_Enum;
using Result = TPeriodoDiOsservazione_Risolvi_Result;

// The year is fixed at 2024, the year of the test clock, so a row states only month, day and time.
TDateTime At(int a_month, int a_day, int a_hour, int a_minute, int a_second, int a_msec) {
    return DateTimeCore::EncodeDateTime(2024, a_month, a_day, a_hour, a_minute, a_second, a_msec);
}

// Instants are compared to the millisecond.
::testing::AssertionResult SameInstant(TDateTime a_actual, TDateTime a_expected) {
    // A TDateTime is a fractional count of days, so two ways of reaching 12:59:59.999 may differ
    // in the last bits. Comparing whole milliseconds removes that noise.
    if (DateTimeCore::ToMSecs(a_actual) == DateTimeCore::ToMSecs(a_expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << DateTimeCore::DateTimeToISO8601UTCText(a_actual).toStdString()
                                         << " != " << DateTimeCore::DateTimeToISO8601UTCText(a_expected).toStdString();
}

// A call that does not raise yields a marker text, so a missing exception shows up as a mismatch
// in EXPECT_EQ. Exceptions of other types pass through to the test framework.
QString TPeriodoDiOsservazione_Test_ExceptionMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<no exception>"_s;
}

class PeriodoDiOsservazione : public FixedClockTest {};  // today is 15 June 2024

// One row of the single-day table: the portion to build, followed by what Risolvi() and the
// display methods must give for it.
struct SingleCase {
    P porzione;
    bool valido;
    TDateTime da;
    TDateTime a;
    // Calendar days touched by the resolved period; half a day counts as 1.
    int32_t gg;
    bool mattina;
    bool pomeriggio;
    // True for a morning, an afternoon and today, but false for an explicit whole day, a week and
    // a season.
    bool porzioneDiGiorno;
    const char16_t* shareText;
    // Depends on the date being today. The stored date is 10 July and the clock says 15 June, so
    // only the row for today expects true.
    bool oggiOPorzione;
};

TEST_F(PeriodoDiOsservazione, SingleDayKindsResolveToTheirInstants) {
    const auto demo = TDatiDemo_Stagioni::CreaStagioniDEMO();
    SetApplicationSeasons(demo.get());
    const TDateTime data = D24(7, 10) + 0.75;  // the stored time of day never matters
    // The morning ends at 12:59:59.999, one millisecond before the afternoon starts at 13:00, so
    // the halves meet without overlapping. Today and the week start from the clock, not from the
    // stored 10 July: 15 to 21 June is 7 days. The demo season runs from 1 May to 15 September, 31
    // + 30 + 31 + 31 + 15 = 138 days.
    const SingleCase cases[] = {
        {P::SoloMattina, true, At(7, 10, 0, 0, 0, 0), At(7, 10, 12, 59, 59, 999), 1, true, false, true,
         u"10/07/2024 mattina", false},
        {P::SoloPomeriggio, true, At(7, 10, 13, 0, 0, 0), At(7, 10, 23, 59, 59, 999), 1, false, true, true,
         u"10/07/2024 pomeriggio", false},
        {P::TuttoIlGiorno, true, At(7, 10, 0, 0, 0, 0), At(7, 10, 23, 59, 59, 999), 1, true, true, false, u"10/07/2024",
         false},
        {P::Oggi, true, At(6, 15, 0, 0, 0, 0), At(6, 15, 23, 59, 59, 999), 1, true, true, true, u"15/06/2024", true},
        {P::Settimanale, true, At(6, 15, 0, 0, 0, 0), At(6, 21, 23, 59, 59, 999), 7, true, true, false,
         u"Da 15/06/2024 a 21/06/2024", false},
        {P::Stagionale, true, At(5, 1, 0, 0, 0, 0), At(9, 15, 23, 59, 59, 999), 138, true, true, false,
         u"Da 01/05/2024 a 15/09/2024", false},
    };
    for (const SingleCase& c : cases) {
        const TPeriodoDiOsservazione_SingoloGiorno p(data, c.porzione);
        // The numeric portion labels each failure, since all rows run through the same
        // expectations.
        const std::string what = std::to_string(int(c.porzione));
        EXPECT_EQ(p.Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
        const Result r = p.Risolvi();
        EXPECT_EQ(r.Valido, c.valido) << what;
        EXPECT_TRUE(SameInstant(r.DataOraDa, c.da)) << what;
        EXPECT_TRUE(SameInstant(r.DataOraA, c.a)) << what;
        EXPECT_EQ(r.NumeroDiGG_Intero, c.gg) << what;
        EXPECT_EQ(r.DataDaIncludeMattina, c.mattina) << what;
        EXPECT_EQ(r.DataAIncludePomeriggio, c.pomeriggio) << what;
        EXPECT_EQ(r.Porzione, c.porzione) << what;
        EXPECT_EQ(r.Oggi_o_porzione(), c.oggiOPorzione) << what;
        EXPECT_EQ(p.IsValid(), c.valido) << what;
        EXPECT_EQ(p.IsPorzioneDiGiorno(), c.porzioneDiGiorno) << what;
        EXPECT_EQ(p.ToDisplayText_ShareSheet(), QString::fromUtf16(c.shareText)) << what;
        EXPECT_EQ(p.TotaleGiorni(), 1) << what;  // also for the week: the stored day
    }
}

TEST_F(PeriodoDiOsservazione, StoredValuesAndHalvesOfASingleDay) {
    // Adding 0.75 of a day stores 18:00. The unmodified result must keep that time, and the
    // single-day answers must drop it.
    const TDateTime data = D24(7, 10) + 0.75;
    // The first pair of flags is what the period itself includes, the second what
    // RisolviSingoloGiorno reports. They agree for morning, afternoon and whole day; today, week
    // and season include neither half, while the single-day answer gives the afternoon.
    const struct {
        P porzione;
        bool includeMattina;
        bool includePomeriggio;
        bool singoloMattina;
        bool singoloPomeriggio;
    } cases[] = {
        {P::SoloMattina, true, false, true, false},  {P::SoloPomeriggio, false, true, false, true},
        {P::TuttoIlGiorno, true, true, true, true},  {P::Oggi, false, false, false, true},
        {P::Settimanale, false, false, false, true}, {P::Stagionale, false, false, false, true},
    };
    for (const auto& c : cases) {
        const TPeriodoDiOsservazione_SingoloGiorno p(data, c.porzione);
        const std::string what = std::to_string(int(c.porzione));
        EXPECT_EQ(p.IncludeMattina(), c.includeMattina) << what;
        EXPECT_EQ(p.IncludePomeriggio(), c.includePomeriggio) << what;

        const Result raw = p.RisolviSenzaModifiche();
        EXPECT_TRUE(raw.Valido) << what;
        EXPECT_EQ(raw.NumeroDiGG_Intero, 1) << what;
        // Compared exactly and not by SameInstant, because the stored value is handed back without
        // any calculation.
        EXPECT_EQ(raw.DataOraDa, data) << what;
        EXPECT_EQ(raw.DataOraA, data) << what;
        EXPECT_EQ(raw.DataDaIncludeMattina, c.includeMattina) << what;
        EXPECT_EQ(raw.DataAIncludePomeriggio, c.includePomeriggio) << what;
        EXPECT_EQ(raw.Porzione, c.porzione) << what;

        TDateTime giorno = 0;
        bool mattina = false;
        bool pomeriggio = false;
        EXPECT_TRUE(p.RisolviSingoloGiorno(giorno, mattina, pomeriggio)) << what;
        EXPECT_EQ(giorno, D24(7, 10)) << what;  // the stored day, also for today and the week
        EXPECT_EQ(mattina, c.singoloMattina) << what;
        EXPECT_EQ(pomeriggio, c.singoloPomeriggio) << what;

        P porzione = P::TuttoIlGiorno;
        // This variant returns the stored portion instead of two flags, so today, week and season
        // stay distinguishable, which the flags alone do not allow.
        p.RisolviSingoloGiorno_ComePorzione(giorno, porzione);
        EXPECT_EQ(giorno, D24(7, 10)) << what;
        EXPECT_EQ(porzione, c.porzione) << what;
    }
    // A date of 0 stands for no date and counts as no days, even for a whole day.
    EXPECT_EQ(TPeriodoDiOsservazione_SingoloGiorno(0, P::TuttoIlGiorno).TotaleGiorni(), 0);
}

TEST_F(PeriodoDiOsservazione, WholeSeasonWithoutASeasonThisYearIsNotValid) {
    // The same object is used throughout the test; its answers change because the seasons and the
    // clock are read at each call.
    const TPeriodoDiOsservazione_SingoloGiorno p(D24(7, 10), P::Stagionale);
    EXPECT_FALSE(p.IsValid());  // no application seasons at all
    const auto progetto = Progetto();
    // The clock moves to 2025 while the seasons lie in 2024, so having seasons is not enough: one
    // must fall in the current year.
    SetToday(D(2025, 6, 15));
    SetApplicationSeasons(progetto.get());  // all of 2024
    const Result r = p.Risolvi();
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.NumeroDiGG_Intero, 0);
    EXPECT_FALSE(p.IsPorzioneDiGiorno());
    // An invalid period shows a fixed message in place of dates.
    EXPECT_EQ(p.ToDisplayText_ShareSheet(), u"Date non valide!"_s);
    SetToday(D24(6, 15));
    // This year's seasons with both dates: the open-ended "Coda" is left out.
    EXPECT_TRUE(SameInstant(p.Risolvi().DataOraA, At(8, 31, 23, 59, 59, 999)));
    // 1 May to 31 August: 31 + 30 + 31 + 31 = 123 days.
    EXPECT_EQ(p.Risolvi().NumeroDiGG_Intero, 123);
}

TEST_F(PeriodoDiOsservazione, TodayIgnoresTheStoredDate) {
    const TPeriodoDiOsservazione_SingoloGiorno p(D(2020, 1, 1), P::Oggi);
    EXPECT_TRUE(p.Risolvi().Oggi_o_porzione());
    EXPECT_TRUE(p.IsPorzioneDiGiorno());
    // Moving the clock moves the result of the existing object, whose stored date in 2020 plays no
    // part.
    SetToday(D24(8, 2));
    EXPECT_TRUE(SameInstant(p.Risolvi().DataOraDa, At(8, 2, 0, 0, 0, 0)));
    // An afternoon also counts when its date is today; the next day does not, whatever its
    // portion.
    EXPECT_TRUE(TPeriodoDiOsservazione_SingoloGiorno(D24(8, 2), P::SoloPomeriggio).Risolvi().Oggi_o_porzione());
    EXPECT_FALSE(TPeriodoDiOsservazione_SingoloGiorno(D24(8, 3), P::TuttoIlGiorno).Risolvi().Oggi_o_porzione());
}

// One row of the span table: both dates with their half-day flags, then the expected instants, day
// count, single-day flags and display text.
struct SpanCase {
    const char* what;
    TDateTime dataDa;
    bool mattina;
    TDateTime dataA;
    bool pomeriggio;
    TDateTime da;
    TDateTime a;
    int32_t gg;
    // The single-day answer describes the first day of the span, so this equals the span's own
    // morning flag.
    bool singoloMattina;
    // The afternoon flag belongs to the last day, so it is reported only when the span starts and
    // ends on the same day: "whole days" expects false here and "one whole day" true.
    bool singoloPomeriggio;
    const char16_t* shareText;
};

TEST_F(PeriodoDiOsservazione, SpansResolveWithTheirHalfDays) {
    // Days are counted by calendar date whatever the halves: 10 July afternoon to 12 July morning
    // is 3. Reversed dates are neither swapped nor refused; 12 July to 10 July is valid, keeps its
    // order and also counts 3.
    const SpanCase cases[] = {
        {"afternoon start, noon end", D24(7, 10), false, D24(7, 12), false, At(7, 10, 13, 0, 0, 0),
         At(7, 12, 12, 59, 59, 999), 3, false, false, u"Da 10/07/2024 a 12/07/2024"},
        {"whole days", D24(7, 10), true, D24(7, 12), true, At(7, 10, 0, 0, 0, 0), At(7, 12, 23, 59, 59, 999), 3, true,
         false, u"Da 10/07/2024 a 12/07/2024"},
        {"one whole day", D24(7, 10), true, D24(7, 10), true, At(7, 10, 0, 0, 0, 0), At(7, 10, 23, 59, 59, 999), 1,
         true, true, u"10/07/2024"},
        {"one afternoon", D24(7, 10), false, D24(7, 10), true, At(7, 10, 13, 0, 0, 0), At(7, 10, 23, 59, 59, 999), 1,
         false, true, u"10/07/2024 pomeriggio"},
        {"one morning", D24(7, 10), true, D24(7, 10), false, At(7, 10, 0, 0, 0, 0), At(7, 10, 12, 59, 59, 999), 1, true,
         false, u"10/07/2024 mattina"},
        {"dates in reverse order", D24(7, 12), true, D24(7, 10), true, At(7, 12, 0, 0, 0, 0),
         At(7, 10, 23, 59, 59, 999), 3, true, false, u"Da 12/07/2024 a 10/07/2024"},
    };
    for (const SpanCase& c : cases) {
        const TPeriodoDiOsservazione_PiuGiorni p(c.dataDa, c.mattina, c.dataA, c.pomeriggio);
        EXPECT_EQ(p.Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_PeriodoDaA);
        const Result r = p.Risolvi();
        EXPECT_TRUE(r.Valido) << c.what;
        EXPECT_TRUE(SameInstant(r.DataOraDa, c.da)) << c.what;
        EXPECT_TRUE(SameInstant(r.DataOraA, c.a)) << c.what;
        EXPECT_EQ(r.NumeroDiGG_Intero, c.gg) << c.what;
        EXPECT_EQ(p.TotaleGiorni(), c.gg) << c.what;
        // A span answers with the whole-day portion even when it covers one morning; its halves
        // show only in the two flags and in the instants.
        EXPECT_EQ(r.Porzione, P::TuttoIlGiorno) << c.what;
        EXPECT_EQ(r.DataDaIncludeMattina, c.mattina) << c.what;
        EXPECT_EQ(r.DataAIncludePomeriggio, c.pomeriggio) << c.what;
        EXPECT_FALSE(p.IsPorzioneDiGiorno()) << c.what;  // a span is never a portion
        EXPECT_EQ(p.ToDisplayText_ShareSheet(), QString::fromUtf16(c.shareText)) << c.what;

        TDateTime giorno = 0;
        bool mattina = false;
        bool pomeriggio = false;
        EXPECT_TRUE(p.RisolviSingoloGiorno(giorno, mattina, pomeriggio)) << c.what;
        EXPECT_EQ(giorno, c.dataDa) << c.what;
        EXPECT_EQ(mattina, c.singoloMattina) << c.what;
        EXPECT_EQ(pomeriggio, c.singoloPomeriggio) << c.what;

        const Result raw = p.RisolviSenzaModifiche();
        // The raw dates are not shifted to 13:00 or to the end of the day, while the day count is
        // the same as the resolved one.
        EXPECT_EQ(raw.DataOraDa, c.dataDa) << c.what;
        EXPECT_EQ(raw.DataOraA, c.dataA) << c.what;
        EXPECT_EQ(raw.NumeroDiGG_Intero, c.gg) << c.what;
    }
    // Two dates of 0 make a valid span of zero days, so validity alone does not tell that dates
    // were set.
    const TPeriodoDiOsservazione_PiuGiorni unset(0, true, 0, true);
    EXPECT_TRUE(unset.IsValid());
    EXPECT_EQ(unset.Risolvi().NumeroDiGG_Intero, 0);
    EXPECT_EQ(unset.TotaleGiorni(), 0);
}

TEST_F(PeriodoDiOsservazione, HalfDayFlagsChooseThePortion) {
    EXPECT_EQ(TPeriodoDiOsservazione_SingoloGiorno(D24(7, 10), true, true).Porzione(), P::TuttoIlGiorno);
    EXPECT_EQ(TPeriodoDiOsservazione_SingoloGiorno(D24(7, 10), true, false).Porzione(), P::SoloMattina);
    EXPECT_EQ(TPeriodoDiOsservazione_SingoloGiorno(D24(7, 10), false, true).Porzione(), P::SoloPomeriggio);
    // With neither half there is no portion to choose, so the constructor itself raises.
    EXPECT_EQ(TPeriodoDiOsservazione_Test_ExceptionMessage([] { TPeriodoDiOsservazione_SingoloGiorno(D24(7, 10), false, false); }),
              u"Error Message"_s);
    // A portion outside the enumeration is accepted when the object is built; the exception comes
    // only from Risolvi().
    const TPeriodoDiOsservazione_SingoloGiorno bad(D24(7, 10), static_cast<P>(9));
    EXPECT_EQ(TPeriodoDiOsservazione_Test_ExceptionMessage([&] { (void)bad.Risolvi(); }), u"Error Message"_s);
}

TEST_F(PeriodoDiOsservazione, ClonesCopiesAndEquality) {
    const TPeriodoDiOsservazione_SingoloGiorno mattina(D24(7, 10), P::SoloMattina);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(D24(7, 10), P::TuttoIlGiorno);
    const TPeriodoDiOsservazione_PiuGiorni span(D24(7, 10), false, D24(7, 12), true);

    const auto clone = mattina.DeepClone();
    EXPECT_TRUE(clone->UgualeA(&mattina));
    // Equality needs the same kind, the same stored date and the same portion; null is unequal to
    // everything.
    EXPECT_FALSE(mattina.UgualeA(&giorno));
    EXPECT_FALSE(mattina.UgualeA(&span));
    EXPECT_FALSE(mattina.UgualeA(nullptr));
    // The stored time of day counts here: noon and midnight of 10 July differ, although both
    // resolve to the same morning.
    EXPECT_FALSE(TPeriodoDiOsservazione_SingoloGiorno(D24(7, 10) + 0.5, P::SoloMattina).UgualeA(&mattina));

    const auto spanClone = span.DeepClone();
    EXPECT_TRUE(spanClone->UgualeA(&span));
    // One half-day flag is enough to make two spans with the same dates unequal.
    EXPECT_FALSE(TPeriodoDiOsservazione_PiuGiorni(D24(7, 10), true, D24(7, 12), true).UgualeA(&span));

    clone->DeepCopyFrom(&giorno);
    EXPECT_TRUE(clone->UgualeA(&giorno));
    // A period can be copied only from its own kind. The check must come before any field is
    // written, since the clone still has to equal the whole day afterwards.
    EXPECT_EQ(TPeriodoDiOsservazione_Test_ExceptionMessage([&] { clone->DeepCopyFrom(&span); }), u"Error Message"_s);
    EXPECT_TRUE(clone->UgualeA(&giorno));  // unchanged

    TPeriodoDiOsservazione_PiuGiorni target(0, true, 0, true);
    target.DeepCopyFrom(&span);
    EXPECT_TRUE(target.UgualeA(&span));
}

TEST_F(PeriodoDiOsservazione, SameStartAndDayCountIgnoresHalfDays) {
    using H = TPeriodoDiOsservazione_CompareHelper;
    const TPeriodoDiOsservazione_SingoloGiorno mattina(D24(7, 10), P::SoloMattina);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(D24(7, 10), P::TuttoIlGiorno);
    const TPeriodoDiOsservazione_PiuGiorni unGiorno(D24(7, 10), false, D24(7, 10), true);
    const TPeriodoDiOsservazione_PiuGiorni treGiorni(D24(7, 10), true, D24(7, 12), true);
    const TPeriodoDiOsservazione_SingoloGiorno stagione(D24(7, 10), P::Stagionale);  // no seasons: not valid
    // Both start on 10 July and last 1 day, so they match here although UgualeA tells them apart.
    EXPECT_TRUE(H::IsEqual_StartDate_GG(&mattina, &giorno));
    EXPECT_FALSE(mattina.UgualeA(&giorno));
    // The afternoon span resolves to a 13:00 start and the whole day to midnight, so only the date
    // of the start is compared. The kind of period does not matter either.
    EXPECT_TRUE(H::IsEqual_StartDate_GG(&giorno, &unGiorno));
    // Same start, but 1 day against 3.
    EXPECT_FALSE(H::IsEqual_StartDate_GG(&giorno, &treGiorni));
    // A period that does not resolve matches no valid one, even though its stored date is the
    // same.
    EXPECT_FALSE(H::IsEqual_StartDate_GG(&giorno, &stagione));
    EXPECT_FALSE(H::IsEqual_StartDate_GG(&giorno, nullptr));
    EXPECT_FALSE(H::IsEqual_StartDate_GG(nullptr, &giorno));
}

TEST(PeriodoDiOsservazioneResult, ClearResetsEveryField) {
    Result r;
    // Each field first gets a value other than its cleared one, so a field that Clear() missed
    // would fail below.
    r.Valido = true;
    r.NumeroDiGG_Intero = 5;
    r.DataOraDa = 1;
    r.DataOraA = 2;
    r.DataDaIncludeMattina = true;
    r.DataAIncludePomeriggio = true;
    r.Porzione = P::Oggi;
    r.Clear();
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.NumeroDiGG_Intero, 0);
    EXPECT_EQ(r.DataOraDa, 0);
    EXPECT_EQ(r.DataOraA, 0);
    EXPECT_FALSE(r.DataDaIncludeMattina);
    EXPECT_FALSE(r.DataAIncludePomeriggio);
    // The cleared portion is the whole day, the same value a span reports.
    EXPECT_EQ(r.Porzione, P::TuttoIlGiorno);
    EXPECT_FALSE(r.Oggi_o_porzione());
}

}  // namespace
