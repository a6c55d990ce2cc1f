/*
 * Pins the clock to one July evening and checks how RisolviDate turns a choice number and two
 * optional dates into a period with a start, an end, validity flags and a day count. Choices 3 to
 * 10 are offsets from the clock's day, so their expected dates hold only while the fixture's fixed
 * time is set. Choice 2 works from the dates passed in, where 0 stands for a missing one. The
 * display texts are checked apart from the fixture, once the application object is ensured.
 */
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/SelezionaPeriodoODate_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace SelezionaPeriodoODate_Test_detail {

using H = TSelezionaPeriodoODate_Quale_Helper;
using DateTimeCore::EncodeDate;

class PeriodChoices : public testing::Test {
protected:
    // The fraction 0.75 is 18:00, so a start equal to plain 10 July proves that the time of day is
    // dropped.
    void SetUp() override { TClock::SetFixedNow(EncodeDate(2025, 7, 10) + 0.75); }
    // The fixed time outlives the fixture, so it is taken away here before later tests run.
    void TearDown() override { TClock::SetFixedNow(0); }
};

TEST_F(PeriodChoices, NamedChoicesResolveAgainstTheClock) {
    const TDateTime today = EncodeDate(2025, 7, 10);
    const struct {
        int quale;
        TDateTime from, toDay;
        // Both ends count: choice 7 runs from 4 to 10 July, which is 7 days, not 6.
        int days;
    } cases[] = {
        {3, today, today, 1},
        {4, today + 1, today + 1, 1},
        {5, today + 2, today + 2, 1},
        {6, today - 1, today - 1, 1},
        {7, today - 6, today, 7},
        {8, today - 13, today, 14},
        {9, today - 20, today, 21},
        {10, today - 27, today, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quale);
        const auto r = H::RisolviDate(c.quale, 0, 0);
        EXPECT_TRUE(r.Valido);
        EXPECT_EQ(r.Quale, c.quale);
        EXPECT_EQ(r.DataDa, c.from);
        EXPECT_TRUE(r.DataDa_OraValida);
        // The end is the last millisecond of its day, so anything later on that day still falls
        // inside the period.
        EXPECT_EQ(r.DataA, H::FineGiorno(c.toDay));
        EXPECT_TRUE(r.DataA_OraValida);
        EXPECT_EQ(r.NumeroDiGG, c.days);
    }
    EXPECT_EQ(DateTimeCore::MilliSecondOf(H::FineGiorno(today)), 999);
    EXPECT_EQ(DateTimeCore::HourOf(H::FineGiorno(today)), 23);
}

TEST_F(PeriodChoices, WholeSeasonUnsetAndFromTo) {
    const auto season = H::RisolviDate(1, 0, 0);
    EXPECT_TRUE(season.Valido);
    EXPECT_FALSE(season.DataDa_OraValida);
    EXPECT_FALSE(season.DataA_OraValida);
    // 0 and 11 lie just outside the choices 1 to 10, and give an invalid result instead of an
    // error.
    EXPECT_FALSE(H::RisolviDate(0, 0, 0).Valido);
    EXPECT_FALSE(H::RisolviDate(11, 0, 0).Valido);

    const TDateTime d1 = EncodeDate(2025, 7, 1), d3 = EncodeDate(2025, 7, 3);
    // The start's time is later than the end's, so this is valid only because whole days are
    // compared.
    const auto same = H::RisolviDate(2, d1 + 0.3, d1 + 0.2);
    EXPECT_TRUE(same.Valido);
    EXPECT_EQ(same.DataDa, d1);
    EXPECT_EQ(same.DataA, H::FineGiorno(d1));
    EXPECT_EQ(same.NumeroDiGG, 1);
    EXPECT_EQ(H::RisolviDate(2, d1, d3).NumeroDiGG, 2);
    // An end before the start is invalid.
    EXPECT_FALSE(H::RisolviDate(2, d3, d1).Valido);
    // A missing end leaves the period open on that side: valid, but with DataA_OraValida false.
    const auto onlyFrom = H::RisolviDate(2, d1, 0);
    EXPECT_TRUE(onlyFrom.Valido);
    EXPECT_TRUE(onlyFrom.DataDa_OraValida);
    EXPECT_FALSE(onlyFrom.DataA_OraValida);
    const auto onlyTo = H::RisolviDate(2, 0, d3);
    EXPECT_TRUE(onlyTo.Valido);
    EXPECT_FALSE(onlyTo.DataDa_OraValida);
    EXPECT_EQ(onlyTo.DataA, H::FineGiorno(d3));
    EXPECT_TRUE(H::RisolviDate(2, 0, 0).Valido);
}

TEST(PeriodChoiceTexts, TextsOfTheChoices) {
    calvexa_test::EnsureApp();
    EXPECT_EQ(H::ToDisplayText(0), u"Non specificato"_s);
    EXPECT_EQ(H::ToDisplayText(2), u"Periodo da a"_s);
    EXPECT_EQ(H::ToDisplayText(7), u"Ultima settimana"_s);
    EXPECT_EQ(H::ToDisplayText(10), u"Ultime 4 settimane"_s);
    // A number without a text gives an empty string, also below zero.
    EXPECT_EQ(H::ToDisplayText(11), QString());
    EXPECT_EQ(H::ToDisplayText(-1), QString());
}

}  // namespace SelezionaPeriodoODate_Test_detail
