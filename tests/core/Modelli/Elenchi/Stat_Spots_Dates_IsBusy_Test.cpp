/*
 * Checks which spots are busy on which days, by which bookings and in which state, and how the
 * grid of spots per day shows it. Most tests fill a booking list and let the factory spread each
 * stay over its days; one adds the days directly to the statistics. The grid joins the statistics
 * with the spots of the installed topology, so spots without bookings get rows too, and blank rows
 * separate blocks of spots. A test that needs a certain layout installs its beach before it
 * creates the grid.
 */
#include <gtest/gtest.h>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_Spots_Dates_IsBusy_Test_detail {
using namespace prenotazione_test;
using G = TView_Grid_SpotPerDay_IsBusy_ModelFactory;

class BusySpots : public PrenotazioneTest {
protected:
    // The state has no default here, since the tests compare how different states are treated.
    void Add(const char16_t* a_id, TDateTime a_da, TDateTime a_a, TPOTipo_Enum a_stato,
             std::initializer_list<const char16_t*> a_celle = {u"{A1}"}) {
        auto b = Prenotazione(a_da, a_a, a_celle);
        b->Id = S(a_id);
        b->ImpostaStato_Force(a_stato);
        FList.Add(std::move(b));
    }
    // Computes new statistics from the current list on each call; bookings added later do not show
    // in an object already returned.
    std::unique_ptr<TStat_Spots_Dates_IsBusy> Stat() const {
        return TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(&FList);
    }
    TElencoDi_Prenotazione FList;
};

// A beach "{S1}" of a_rowTwo spots in price-list row 2 then one spot in row 3, codes S01, S02 ...
void BeachOfSpots(int a_rowTwo, const char16_t* a_name = u"Lido") {
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SA}"_s;
    settore->SettoreCodice = u"A"_s;
    // One spot more than a_rowTwo, the last in price-list row 3. With 12 this gives {C01} to {C12}
    // in row 2 and {C13} in row 3; numbers are padded to two digits.
    for (int i = 1; i <= a_rowTwo + 1; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = u"{C%1}"_s.arg(i, 2, 10, QChar(u'0'));
        c->Codice = u"S%1"_s.arg(i, 2, 10, QChar(u'0'));
        c->NumeroNelSettore = i;
        c->FilaPerListino = i <= a_rowTwo ? 2 : 3;
        c->TipoCella = 11;
        c->Visibile = true;
        settore->Add(std::move(c));
    }
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = u"{S1}"_s;
    spiaggia->Nome = S(a_name);
    spiaggia->Settori()->Add(std::move(settore));
    auto topologia = std::make_unique<TTopologia>();
    ASSERT_TRUE(topologia->Spiagge()->Add(std::move(spiaggia)));
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    // The helper caches price-list rows, so without this it could answer from the topology of an
    // earlier test. It comes after the new topology is in place.
    TSpot_PriceListRow_Helper::Cache_Clear();
}

// An unspecified state makes a spot busy here, whereas the counts per spot kind leave such a
// booking out.
TEST_F(BusySpots, AStayMakesItsSpotBusyWhateverItsState) {
    for (TPOTipo_Enum stato : {TPOTipo_Enum::POTipo_Prenotazione, TPOTipo_Enum::POTipo_Occupazione,
                               TPOTipo_Enum::POTipo_Prenotazione_InAttesa, TPOTipo_Enum::POTipo_NON_SPECIFICATO}) {
        // One fixture serves the whole loop, so the booking of the previous state has to go first.
        FList.Clear();
        Add(u"{B1}", D(7, 8), D(7, 10), stato);
        auto stat = Stat();
        bool busy = false;
        for (int day = 8; day <= 10; ++day) EXPECT_TRUE(stat->GetIsBusy(u"{A1}"_s, D(7, day), busy)) << day;
        EXPECT_FALSE(stat->GetIsBusy(u"{A1}"_s, D(7, 11), busy));
        // busy was true after the loop above; a day outside the stay sets it back to false.
        EXPECT_FALSE(busy);
        EXPECT_FALSE(stat->GetIsBusy(u"{A3}"_s, D(7, 9), busy));
        // GetBookingIds returns null for a day without bookings, so it is checked before the next
        // line reads through it.
        ASSERT_NE(stat->GetBookingIds(u"{A1}"_s, D(7, 9)), nullptr);
        EXPECT_EQ(*stat->GetBookingIds(u"{A1}"_s, D(7, 9)), QStringList{u"{B1}"_s});
        EXPECT_EQ(stat->GetBookingState(u"{A1}"_s, D(7, 9)), stato);
        EXPECT_EQ(stat->GetBeachIdArray(), QStringList{u"{S1}"_s});
        EXPECT_EQ(stat->DateMin(), D(7, 8));
        EXPECT_EQ(stat->DateMax(), D(7, 10));
    }
}

TEST_F(BusySpots, TwoBookingsOnADayKeepBothIdsOnceAndTheLaterState) {
    Add(u"{B1}", D(7, 8), D(7, 10), TPOTipo_Enum::POTipo_Occupazione);
    Add(u"{B2}", D(7, 10), D(7, 12), TPOTipo_Enum::POTipo_Prenotazione);
    // All three bookings hold 10 July and their ids are kept in the order added. The state stays
    // that of {B2}: {B3} is added last, but its unspecified state does not replace a real one.
    Add(u"{B3}", D(7, 10), D(7, 10), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    auto stat = Stat();
    EXPECT_EQ(*stat->GetBookingIds(u"{A1}"_s, D(7, 10)), (QStringList{u"{B1}"_s, u"{B2}"_s, u"{B3}"_s}));
    EXPECT_EQ(stat->GetBookingState(u"{A1}"_s, D(7, 10)), TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_EQ(stat->GetBookingState(u"{A1}"_s, D(7, 9)), TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_EQ(stat->GetBookingIds(u"{A1}"_s, D(7, 13)), nullptr);
    EXPECT_EQ(stat->GetBookingState(u"{A1}"_s, D(7, 13)), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
}

TEST_F(BusySpots, ACancelledBookingStopsAtItsConcludedDay) {
    Add(u"{B1}", D(7, 1), D(7, 10), TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    // Set through a cast because List() is read-only, and before Stat() runs. 3 July lies before
    // the concluded moment and is busy; 6 July lies after it and is free although the stay was
    // planned until the 10th.
    const_cast<TPrenotazione*>(FList.List().back().get())->ConclusoDataOra = DT(7, 4, 9, 0);
    auto stat = Stat();
    bool busy = false;
    EXPECT_TRUE(stat->GetIsBusy(u"{A1}"_s, D(7, 3), busy));
    EXPECT_FALSE(stat->GetIsBusy(u"{A1}"_s, D(7, 6), busy));
}

TEST_F(BusySpots, TheGridBreaksAfterTenSpotsAndBetweenPriceListRows) {
    BeachOfSpots(12);
    Add(u"{B1}", D(7, 10), D(7, 11), TPOTipo_Enum::POTipo_Occupazione, {u"{C02}"});
    // The statistics are a temporary destroyed at the end of this statement, so the model read
    // below must not refer to them.
    auto model = G::CreateModel_AllSpots_perDay(Stat().get());
    // 10 spots, an empty row, 2 spots, two empty rows, the spot of the next price-list row.
    ASSERT_EQ(model->RowCount(), 16);
    std::vector<TGrid_RowKind> kinds;
    for (int32_t r = 1; r <= model->RowCount(); ++r) kinds.push_back(model->GetRowKind(r));
    // Rows count from 1 and the vector from 0. Row 11 splits the first ten spots from {C11} and
    // {C12}, rows 14 and 15 mark the change of price-list row, and {C13} lands on row 16.
    for (int32_t r : {11, 14, 15}) EXPECT_EQ(kinds[r - 1], TGrid_RowKind::grk_EmptyRow) << r;
    QString id, text;
    ASSERT_TRUE(model->GetResourceForRow(16, id, text));
    EXPECT_EQ(id, u"{C13}"_s);
    ASSERT_TRUE(model->GetResourceForRow(2, id, text));
    EXPECT_EQ(id, u"{C02}"_s);
    // The number after @ is the price-list row; S02 is the second spot of row 2.
    EXPECT_EQ(text, u"Ombrellone S02 @2"_s);

    int32_t v = 0;
    EXPECT_TRUE(model->GetCellValue(u"{C02}"_s, D(7, 10), v));
    EXPECT_EQ(v, 1);
    // The tags of a cell are the ids of the bookings that hold the spot that day.
    EXPECT_EQ(model->GetCellTagsString(u"{C02}"_s, D(7, 11)), QStringList{u"{B1}"_s});
    EXPECT_EQ(model->GetCellBookingState(u"{C02}"_s, D(7, 11)), TPOTipo_Enum::POTipo_Occupazione);
    // A spot never held still has its row, with no value, tags or state.
    EXPECT_FALSE(model->GetCellValue(u"{C01}"_s, D(7, 10), v));
    EXPECT_TRUE(model->GetCellTagsString(u"{C01}"_s, D(7, 10)).isEmpty());
    EXPECT_EQ(model->GetCellBookingState(u"{C01}"_s, D(7, 10)), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    EXPECT_EQ(model->GetSumColumnsCount(), 0);
}

TEST_F(BusySpots, DaysAddedInAnyOrderFarApartOrWithATimeAreEachKeptAsPassed) {
    // Out of order, before the first, decades later, and one with a time of day: each is busy as
    // passed; the grid shows whole days only, in date order.
    BeachOfSpots(1);
    TStat_Spots_Dates_IsBusy stat;
    const TDateTime base = D(7, 10);
    // base + 3 comes twice with the same id and must list {B1} once; base comes with two ids and
    // must keep both in the order added. The 6000-day gaps stretch the range to 12001 days.
    const std::vector<std::pair<TDateTime, const char16_t*>> adds = {
        {base + 3, u"{B1}"}, {base, u"{B2}"}, {base - 2, u"{B3}"}, {base + 6000, u"{B4}"},
        {base + 1.5, u"{B5}"}, {base, u"{B6}"}, {base - 6000, u"{B7}"}, {base + 3, u"{B1}"}};
    for (const auto& [day, id] : adds) stat.AddBusyDate(day, S(id), TPOTipo_Enum::POTipo_Occupazione, u"{S1}"_s, u"{C01}"_s);
    bool busy = false;
    for (const TDateTime d : {base - 6000, base - 2, base, base + 1.5, base + 3, base + 6000})
        EXPECT_TRUE(stat.GetIsBusy(u"{C01}"_s, d, busy)) << d;
    // The half-day entry is busy at exactly base + 1.5; neither its whole day, base + 1, nor base
    // + 1.25 matches it.
    for (const TDateTime d : {base - 1, base + 1, base + 2, base + 5999, base + 1.25})
        EXPECT_FALSE(stat.GetIsBusy(u"{C01}"_s, d, busy)) << d;
    EXPECT_EQ(*stat.GetBookingIds(u"{C01}"_s, base), (QStringList{u"{B2}"_s, u"{B6}"_s}));
    EXPECT_EQ(*stat.GetBookingIds(u"{C01}"_s, base + 3), QStringList{u"{B1}"_s});
    EXPECT_EQ(stat.DateMin(), base - 6000);
    EXPECT_EQ(stat.DateMax(), base + 6000);

    auto model = G::CreateModel_AllSpots_perDay(&stat);
    int32_t v = 0;
    for (const TDateTime d : {base - 6000, base - 2, base, base + 3, base + 6000}) {
        EXPECT_TRUE(model->GetCellValue(u"{C01}"_s, d, v)) << d;
        EXPECT_EQ(model->GetCellBookingState(u"{C01}"_s, d), TPOTipo_Enum::POTipo_Occupazione);
    }
    // The entry at base + 1.5 does not reach the grid: the column of base + 1 stays empty.
    EXPECT_FALSE(model->GetCellValue(u"{C01}"_s, base + 1, v));
    EXPECT_EQ(model->GetCellTagsString(u"{C01}"_s, base + 6000), QStringList{u"{B4}"_s});
}

TEST_F(BusySpots, NoBookingsGiveNoRows) {
    auto stat = Stat();
    EXPECT_EQ(stat->DateMin(), 0);
    // Free spots get rows once there is some stay, but with no dates at all the grid is empty.
    // Null statistics give an empty model too, not a null one.
    EXPECT_EQ(G::CreateModel_AllSpots_perDay(stat.get())->RowCount(), 0);
    EXPECT_EQ(G::CreateModel_AllSpots_perDay(nullptr)->RowCount(), 0);
    EXPECT_EQ(TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(nullptr)->GetBeachIdArray().size(), 0);
}

}  // namespace Stat_Spots_Dates_IsBusy_Test_detail
