/*
 * Checks how the factory turns a calendar choice (a day, a span, today, the week, the season) into
 * a model holding first day, last day, day count, portion and season flag. The fixture fixes the
 * clock first, because today, the week and the season are all worked out from the current date.
 * The seasonal choice also depends on the seasons given to SetApplicationSeasons, and falls back
 * to a default span when none applies. Expected values sit in tables that a loop runs case by
 * case, and the last test covers missing dates and copying.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../Data/DbTestSupport.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "../Modelli/StagioniTestSupport.h"

using namespace Qt::StringLiterals;

namespace BeachView_CmdParams_Test_detail {

using stagioni_test::D24;
using F = TSelezionaDataDaCalendarioModelFactory;
using P = TSingoloGiorno_Porzione_Enum;

namespace {

// Prepara is a callable rather than a ready model, so the factory runs inside the loop, where
// SCOPED_TRACE names the case that fails.
struct TAtteso {
    const char* Nome;
    std::function<std::shared_ptr<ISelezionaDataDaCalendarioModel>()> Prepara;
    TDateTime Da, A;
    // Counts both end days: 1 to 10 July is 10, and 1 June to 15 September is 30 + 31 + 31 + 15 =
    // 107.
    int32_t Giorni;
    P Porzione;
    bool TuttaLaStagione;
};

class DateSelectionFactory : public stagioni_test::FixedClockTest {};

}  // namespace

// Today is Saturday 15 June 2024.
TEST_F(DateSelectionFactory, EachChoiceGivesItsDaysPortionAndSeasonFlag) {
    // The first case passes a time 0.7 of a day past midnight and expects the bare date back, so
    // the time of day must be dropped. The week runs seven days from today, Saturday 15 to Friday
    // 21 June, not from a Monday.
    const TAtteso casi[] = {
        {"a day's morning", [] { return F::Prepare_Date(D24(7, 3) + 0.7, P::SoloMattina); }, D24(7, 3), D24(7, 3), 1,
         P::SoloMattina, false},
        {"a span", [] { return F::Prepare_Period(D24(7, 1), D24(7, 10)); }, D24(7, 1), D24(7, 10), 10, P::TuttoIlGiorno,
         false},
        // The order is not checked; the count still covers the days between.
        {"a reversed span", [] { return F::Prepare_Period(D24(7, 10), D24(7, 1)); }, D24(7, 10), D24(7, 1), 10,
         P::TuttoIlGiorno, false},
        {"today", [] { return F::Prepare_Today(); }, D24(6, 15), D24(6, 15), 1, P::TuttoIlGiorno, false},
        {"the week", [] { return F::Prepare_Week(); }, D24(6, 15), D24(6, 21), 7, P::TuttoIlGiorno, false},
        // No season in the project: 1 June - 15 September of this year.
        {"the default season", [] { return F::Prepare_Stagionale(); }, D24(6, 1), D24(9, 15), 107, P::Stagionale, true},
    };
    for (const TAtteso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const auto m = c.Prepara();
        EXPECT_EQ(m->GetDataDa(), c.Da);
        EXPECT_EQ(m->GetDataA(), c.A);
        EXPECT_EQ(m->GetNumeroDiGiorni(), c.Giorni);
        EXPECT_EQ(m->GetPorzioneSingoloGiorno(), c.Porzione);
        // Expected true even for the morning-only case: the half day is told by the portion, not
        // by these two flags.
        EXPECT_TRUE(m->GetDataDaIncludeMattina());
        EXPECT_TRUE(m->GetDataAIncludepomeriggio());
        EXPECT_EQ(m->GetIsTuttaLaStagione(), c.TuttaLaStagione);
    }
}

TEST_F(DateSelectionFactory, TheSeasonIsTheSpanOfThisYearsSeasonsWithBothDays) {
    const auto progetto = stagioni_test::Progetto();
    SetApplicationSeasons(progetto.get());
    auto m = F::Prepare_Stagionale();
    EXPECT_EQ(m->GetDataDa(), D24(5, 1));
    EXPECT_EQ(m->GetDataA(), D24(8, 31));
    // 31 + 30 + 31 + 31 days, May to August.
    EXPECT_EQ(m->GetNumeroDiGiorni(), 123);
    // The next year has none of them: the default season of that year.
    SetToday(stagioni_test::D(2025, 3, 1));
    m = F::Prepare_Stagionale();
    EXPECT_EQ(m->GetDataDa(), stagioni_test::D(2025, 6, 1));
    EXPECT_EQ(m->GetDataA(), stagioni_test::D(2025, 9, 15));
}

// "Stag." proposes this year's season while it lasts; once it is over, or when this year has
// none, the first later year's seasons when there are any.
TEST_F(DateSelectionFactory, TheSeasonAfterThisYearsIsTheNextYearsWhenOneIsSet) {
    using stagioni_test::D;
    // Lives until the test ends, since SetApplicationSeasons below is handed only its address.
    TStagioni stagioni;
    ASSERT_TRUE(stagioni.Add(stagioni_test::Stagione(u"{26}"_s, u"2026"_s, D(2026, 5, 1), D(2026, 9, 15))));
    // The two 2027 seasons must come out as one span, from the first one's start to the second
    // one's end. 2028 has no season at all.
    ASSERT_TRUE(stagioni.Add(stagioni_test::Stagione(u"{27A}"_s, u"2027 a"_s, D(2027, 5, 1), D(2027, 6, 30))));
    ASSERT_TRUE(stagioni.Add(stagioni_test::Stagione(u"{27B}"_s, u"2027 b"_s, D(2027, 7, 1), D(2027, 9, 15))));
    ASSERT_TRUE(stagioni.Add(stagioni_test::Stagione(u"{29}"_s, u"2029"_s, D(2029, 6, 1), D(2029, 8, 31))));
    SetApplicationSeasons(&stagioni);
    // The last day still belongs to the season, so 15 September 2026 stays in 2026 while 30
    // December moves on to 2027. The final two rows differ in that 2029 has a season of its own to
    // keep, while 2030 has none and gets the default.
    const struct {
        const char* Nome;
        TDateTime Oggi, Da, A;
    } casi[] = {
        {"in this year's season", D(2026, 7, 10), D(2026, 5, 1), D(2026, 9, 15)},
        {"before this year's season", D(2026, 1, 10), D(2026, 5, 1), D(2026, 9, 15)},
        {"on its last day", D(2026, 9, 15), D(2026, 5, 1), D(2026, 9, 15)},
        {"on 30 December, the season over", D(2026, 12, 30), D(2027, 5, 1), D(2027, 9, 15)},
        {"a year without seasons before a later one", D(2028, 3, 1), D(2029, 6, 1), D(2029, 8, 31)},
        {"after the last season: this year's default", D(2030, 3, 1), D(2030, 6, 1), D(2030, 9, 15)},
        {"the last season over and none later: kept", D(2029, 12, 30), D(2029, 6, 1), D(2029, 8, 31)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        // Must precede Prepare_Stagionale, whose result depends on the current day.
        SetToday(c.Oggi);
        const auto m = F::Prepare_Stagionale();
        EXPECT_EQ(m->GetDataDa(), c.Da);
        EXPECT_EQ(m->GetDataA(), c.A);
        // Plus one for the last day: 1 May to 15 September is 137 days apart but 138 days long.
        EXPECT_EQ(m->GetNumeroDiGiorni(), int32_t(c.A - c.Da) + 1);
        EXPECT_TRUE(m->GetIsTuttaLaStagione());
    }
}

TEST_F(DateSelectionFactory, MissingDatesAreRefusedAndACopyTakesEveryValue) {
    // A zero date counts as missing, and the message names which argument it was.
    EXPECT_EQ(db_test::MessageOf([] { (void)F::Prepare_Date(0, P::TuttoIlGiorno); }), u"Argument is null: Date."_s);
    EXPECT_EQ(db_test::MessageOf([] { (void)F::Prepare_Period(0, D24(7, 1)); }), u"Argument is null: DateStart."_s);
    EXPECT_EQ(db_test::MessageOf([] { (void)F::Prepare_Period(D24(7, 1), 0); }), u"Argument is null: DateEnd."_s);

    // Starts from values unlike the season's, so each check after the copy shows that the value
    // was really taken over.
    TSelezionaDataDaCalendarioModel copia(0, 0, 0, P::SoloPomeriggio, false, false, false);
    // A null source is accepted and leaves the portion as it was.
    copia.DeepCopyFrom(nullptr);
    EXPECT_EQ(copia.GetPorzioneSingoloGiorno(), P::SoloPomeriggio);
    copia.DeepCopyFrom(F::Prepare_Stagionale().get());
    EXPECT_EQ(copia.GetDataDa(), D24(6, 1));
    EXPECT_EQ(copia.GetNumeroDiGiorni(), 107);
    EXPECT_EQ(copia.GetPorzioneSingoloGiorno(), P::Stagionale);
    EXPECT_TRUE(copia.GetDataDaIncludeMattina());
    EXPECT_TRUE(copia.GetIsTuttaLaStagione());
}

}  // namespace BeachView_CmdParams_Test_detail
