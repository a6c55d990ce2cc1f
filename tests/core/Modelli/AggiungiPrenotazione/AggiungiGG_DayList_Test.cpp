/*
 * Checks how many free days a beach spot has on either side of a booked stay, and the texts made
 * from those two numbers. A helper fills a July 2024 list day by day, and the table-driven test
 * lays a stay from 10 to 14 July over it and compares the counts with both display forms. A
 * separate test covers the list itself: order, lookup by day, cloning and null or empty input. In
 * the counts, -1 stands apart from 0, which means the neighbouring day is occupied.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiGG_DayList_Test_detail {

TDateTime Luglio(int a_day) { return DateTimeCore::EncodeDate(2024, 7, a_day); }

// Days a_from..31 July of spot "{A1}", occupied on a_busy, every other day free; a_skip has no entry.
std::unique_ptr<TAggiungiGG_Day_List> Elenco(int a_from, const QSet<int>& a_busy, int a_skip = 0) {
    // The period handed to the constructor is kept apart from the entries: a day skipped below
    // still lies inside it, which is what makes it a hole rather than the edge of the list.
    auto l = std::make_unique<TAggiungiGG_Day_List>(u"{A1}"_s, Luglio(a_from), Luglio(31));
    for (int d = a_from; d <= 31; ++d) {
        // The default 0 matches no day of the month, so nothing is skipped unless a row asks for
        // it.
        if (d == a_skip) continue;
        if (a_busy.contains(d))
            l->AddOccupaid(Luglio(d) + 0.25, u"{A1}"_s);  // a time part is dropped
        else
            l->AddFree(Luglio(d), u"{A1}"_s);
    }
    return l;
}

// Before and After are the expected counts. With 6 and 17 July busy, 7, 8 and 9 are free before
// the stay and 15 and 16 after it, hence 3 and 2.
struct TCaso {
    const char* Nome;
    int From;
    QSet<int> Busy;
    int Skip;
    bool Deleted;
    int Before;
    int After;
    const char16_t* Short;
};

class DayList : public ::testing::TestWithParam<TCaso> {};

// A list starting on 8 July still counts 8 and 9 and gives 2, but a hole on 8 July gives -1
// although the 9th is free. The short text shows -1 as 0 when the other side has days, and is
// empty when neither side has; the long text prints the raw numbers, -1 included.
TEST_P(DayList, CountsTheFreeDaysAroundAStayFrom10To14July) {
    const TCaso& c = GetParam();
    auto list = Elenco(c.From, c.Busy, c.Skip);
    TPrenotazione po;
    po.ImpostaPermanenza(Luglio(10), true, Luglio(14), true);
    TPosizioneSullaSpiaggia pss;
    pss.CellaId = u"{A1}"_s;  // no dates of its own: the booking's
    if (c.Deleted) pss.Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    int32_t before = 0, after = 0;
    list->FreeGGCount_PSS(&po, &pss, before, after);
    EXPECT_EQ(before, c.Before) << c.Nome;
    EXPECT_EQ(after, c.After) << c.Nome;
    EXPECT_EQ(list->FreeGGCount_PSS_ToString(&po, &pss, true), QString::fromUtf16(c.Short)) << c.Nome;
    EXPECT_EQ(list->FreeGGCount_PSS_ToString(&po, &pss, false),
              u"Giorni liberi prima: %1, dopo: %2"_s.arg(c.Before).arg(c.After))
        << c.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayList,
    ::testing::Values(TCaso{"from 1 July", 1, {6, 17}, 0, false, 3, 2, u"-3 .. +2"},
                      TCaso{"from 8 July", 8, {6, 17}, 0, false, 2, 2, u"-2 .. +2"},
                      TCaso{"from 10 July", 10, {6, 17}, 0, false, -1, 2, u"0 .. +2"},
                      TCaso{"neighbours occupied", 1, {9, 15}, 0, false, 0, 0, u""},
                      TCaso{"a hole before the stay", 1, {6, 17}, 8, false, -1, 2, u"0 .. +2"},
                      TCaso{"deleted spot", 1, {6, 17}, 0, true, -1, -1, u""}));

TEST(DayListRules, DaysAreSortedFoundByWholeDayAndCloneKeepsIds) {
    TAggiungiGG_Day_List l(u"{A1}"_s, Luglio(1), Luglio(3));
    l.AddFree(Luglio(3), u"{A1}"_s);
    l.AddFree(Luglio(1) + 0.9, u"{A1}"_s);
    // The occupied spot joins the entry already made for 1 July, so two entries remain, not three.
    l.AddOccupaid(Luglio(1), u"{A2}"_s);  // the same day
    ASSERT_EQ(l.Count(), 2);
    const auto days = l.ToArray();
    EXPECT_EQ(days[0]->Date(), Luglio(1));
    EXPECT_EQ(days[1]->Date(), Luglio(3));
    ASSERT_TRUE(l.GetItem(Luglio(1) + 0.5));
    EXPECT_TRUE(l.GetItem(Luglio(1))->ExistsOccupaidSpot(u"{A2}"_s));
    // 2 July is inside the period but was not added, so the lookup gives null.
    EXPECT_FALSE(l.GetItem(Luglio(2)));
    auto clone = l.DeepClone();
    EXPECT_EQ(clone->ToArray()[0]->ViewModelId(), days[0]->ViewModelId());
    EXPECT_NE(days[0]->ViewModelId(), days[1]->ViewModelId());
    // An empty spot id counts 0 when the neighbouring day is in the list; a stay on the first
    // day of the list has no day before it.
    EXPECT_EQ(l.FreeGGCount_Before(Luglio(2), QString()), 0);
    EXPECT_EQ(l.FreeGGCount_Before(Luglio(1), u"{A1}"_s), -1);
    int32_t b = 0, a = 0;
    // Here the empty id gives -1 on both sides, even though 3 July is in the list.
    l.FreeGGCount_Spot(QString(), Luglio(1), Luglio(2), b, a);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(a, -1);
    l.FreeGGCount_PSS(nullptr, nullptr, b, a);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(TAggiungiGG_Day_List::GG_ToDisplayText(0, 5), u"0 .. +5"_s);
    EXPECT_EQ(TAggiungiGG_DayList_Factory::CreateList(nullptr), nullptr);
}

}  // namespace AggiungiGG_DayList_Test_detail
