/*
 * Checks how bookings become counts of occupied spots per beach, day and spot kind, and how those
 * counts become a grid. The fixture fills a booking list, the factory turns it into statistics,
 * and a second factory turns the statistics into rows identified by beach and kind. Spot kinds and
 * beach names come from the topology held by the application singleton, so a test that needs
 * another topology installs it before building statistics. Statistics can also come from the
 * shared reading, whose use count must return to zero after each build.
 */
#include <gtest/gtest.h>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_Date_SpotKind_Count_Test_detail {
using namespace prenotazione_test;
using F = TStat_Date_SpotKind_Count_Factory;
using G = TView_Grid_CountSpotKindPerDay_ModelFactory;
// The tests rely on the standard test topology giving {A1} kind 11 and {A3} kind 401.
constexpr TIconeArea_Insieme_Enum kUmbrella = 11;
constexpr TIconeArea_Insieme_Enum kSunBed = 401;

class SpotKindCounts : public PrenotazioneTest {
protected:
    // Puts a booking in the list and returns the list's own pointer, so a test can go on editing
    // the stored booking. The edits must come before the statistics are built, because these are
    // computed from the list at that moment.
    std::unique_ptr<TPrenotazione>& Add(const char16_t* a_id, TDateTime a_da, TDateTime a_a,
                                        std::initializer_list<const char16_t*> a_celle = {u"{A1}"},
                                        TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
        auto b = Prenotazione(a_da, a_a, a_celle);
        b->Id = S(a_id);
        b->ImpostaStato_Force(a_stato);
        FList.Add(std::move(b));
        // List() gives read-only access, hence the cast; b itself is empty after the move, so the
        // booking has to be reached through the list.
        return const_cast<std::unique_ptr<TPrenotazione>&>(FList.List().back());
    }
    // Builds new statistics on each call, so it reflects the list as it is now. Starting v at -1
    // shows that a miss writes 0 rather than leaving the output alone, and the inner check ties
    // the returned flag to a count above zero.
    int32_t Count(TDateTime a_day, TIconeArea_Insieme_Enum a_kind, const QString& a_beach = u"{S1}"_s) const {
        auto stat = F::Create_fromBookingList(&FList);
        int32_t v = -1;
        const bool found = stat->GetValue_forSpotKind(a_beach, a_day, a_kind, v);
        EXPECT_EQ(found, v > 0);
        return v;
    }
    TElencoDi_Prenotazione FList;
};

TEST_F(SpotKindCounts, AStayCountsEachOfItsDaysOnce) {
    Add(u"{B1}", D(7, 8), D(7, 10));  // Monday to Wednesday
    EXPECT_EQ(Count(D(7, 7), kUmbrella), 0);
    EXPECT_EQ(Count(D(7, 8), kUmbrella), 1);
    EXPECT_EQ(Count(D(7, 9), kUmbrella), 1);
    EXPECT_EQ(Count(D(7, 10), kUmbrella), 1);
    EXPECT_EQ(Count(D(7, 11), kUmbrella), 0);
    auto stat = F::Create_fromBookingList(&FList);
    EXPECT_EQ(stat->DateMin(), D(7, 8));
    EXPECT_EQ(stat->DateMax(), D(7, 10));
    EXPECT_EQ(stat->GetBeachIdArray(), QStringList{u"{S1}"_s});
}

TEST_F(SpotKindCounts, ACancelledBookingCountsUpToItsConcludedDay) {
    // The stay is planned until 10 July but concluded on 4 July at 9:00. The concluded day still
    // counts in full, 5 July does not, and DateMax is the bare date without the time.
    Add(u"{B1}", D(7, 1), D(7, 10), {u"{A1}"}, TPOTipo_Enum::POTipo_Prenotazione_Annullata)->ConclusoDataOra =
        DT(7, 4, 9, 0);
    EXPECT_EQ(Count(D(7, 4), kUmbrella), 1);
    EXPECT_EQ(Count(D(7, 5), kUmbrella), 0);
    EXPECT_EQ(F::Create_fromBookingList(&FList)->DateMax(), D(7, 4));
}

// A cancelled booking with no concluded moment has no last day to count up to, and one with an
// unspecified state is left out as well. With nothing counted the date limits are 0 and the grid
// has no rows.
TEST_F(SpotKindCounts, NoConcludedDateOrNoStateCountsNothing) {
    Add(u"{B1}", D(7, 1), D(7, 10), {u"{A1}"}, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    Add(u"{B2}", D(7, 1), D(7, 10), {u"{A1}"}, TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    auto stat = F::Create_fromBookingList(&FList);
    EXPECT_TRUE(stat->GetBeachIdArray().isEmpty());
    EXPECT_EQ(stat->DateMin(), 0);
    EXPECT_EQ(stat->DateMax(), 0);
    EXPECT_EQ(G::CreateModel_fromSpots(stat.get())->RowCount(), 0);
}

// On 10 July {B1} ends and {B2} begins on the same spot, so the count is 2: stays are added up,
// not reduced to busy or free. {B3} holds {A3} on 11 and 12 July, but its no-show on the 12th
// leaves only the 11th.
TEST_F(SpotKindCounts, TwoBookingsOnOneSpotCountTwiceAndNoShowDaysNotAtAll) {
    Add(u"{B1}", D(7, 10), D(7, 10));
    Add(u"{B2}", D(7, 10), D(7, 12));
    auto& absent = Add(u"{B3}", D(7, 11), D(7, 12), {u"{A3}"});
    // Called before NowShowList() is used, so that there is a list to add the item to.
    absent->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A3}"_s;
    ns->DataDa = ns->DataA = D(7, 12);
    absent->NowShowList()->Add(std::move(ns));
    EXPECT_EQ(Count(D(7, 10), kUmbrella), 2);
    EXPECT_EQ(Count(D(7, 11), kSunBed), 1);
    EXPECT_EQ(Count(D(7, 12), kSunBed), 0);
}

TEST_F(SpotKindCounts, EntityCountsAndTheirSumsOverKinds) {
    Add(u"{B1}", D(7, 10), D(7, 10), {u"{A1}", u"{A3}"});
    auto stat = F::Create_fromBookingList(&FList);
    // An entity groups spot kinds. The booking takes {A1} and {A3}, yet the sum is 1, because the
    // kind of {A3} belongs to another entity.
    const TIconeArea_Insieme_TipoEnum umbrella = TIconeAreaHelper::Insieme_to_Tipo(kUmbrella);
    int32_t v = 0;
    EXPECT_TRUE(stat->GetValue_or_SumValues_forEntity(u"{S1}"_s, D(7, 10), umbrella, v));
    EXPECT_EQ(v, 1);
    const TStat_Date_Spots* day = stat->GetItemForBeachId(u"{S1}"_s)->GetItem_byDate(D(7, 10));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->SumValues_forEntity(umbrella, v), 1);
    EXPECT_EQ(v, 1);
    // v still holds 1 from the call before, so the 0 that follows shows that a miss resets the
    // output.
    EXPECT_FALSE(stat->GetValue_or_SumValues_forEntity(u"{S1}"_s, D(7, 11), umbrella, v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(stat->GetValue_or_SumValues_forEntity(u"{NONE}"_s, D(7, 10), umbrella, v));
}

TEST_F(SpotKindCounts, OneBookingWithThreeSpotsOfAKindCountsThree) {
    auto topologia = TopologiaDiProva();
    // Gives the three booked spots one kind. The count is then 3 for a single booking, so spots
    // are counted, not bookings.
    for (const auto& c : topologia->Spiagge()->Find(u"{S1}"_s)->Settori()->ReadOnlyList().front()->Celle()->List())
        c->TipoCella = kUmbrella;
    // Ownership passes to the controller and the local pointer is empty afterwards, so the changes
    // to the cells have to come first.
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    Add(u"{B1}", D(7, 10), D(7, 10), {u"{A1}", u"{A2}", u"{A3}"});
    EXPECT_EQ(Count(D(7, 10), kUmbrella), 3);
}

TEST_F(SpotKindCounts, TheGridListsBeachesByNameAndKindsByEntity) {
    auto topologia = TopologiaDiProva();
    topologia->Spiagge()->Find(u"{S1}"_s)->Nome = u"Nord"_s;
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SB}"_s;
    settore->SettoreCodice = u"B"_s;
    auto cella = std::make_unique<TCellaNelSettore>();
    cella->CellaId = u"{B1}"_s;
    cella->Codice = u"B1"_s;
    cella->TipoCella = kUmbrella;
    cella->Visibile = true;
    settore->Add(std::move(cella));
    auto levante = std::make_unique<TSpiaggia>();
    levante->Id = u"{S2}"_s;
    levante->Nome = u"Levante"_s;
    levante->Settori()->Add(std::move(settore));
    ASSERT_TRUE(topologia->Spiagge()->Add(std::move(levante)));
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));

    // {A3} is booked before {A1}, so the expected order, kind 11 before 401, cannot come from the
    // order of the positions.
    Add(u"{P1}", D(7, 10), D(7, 11), {u"{A3}", u"{A1}"});
    auto other = Prenotazione(D(7, 12), D(7, 12), {u"{B1}"});
    other->Id = u"{P2}"_s;
    // The helper places positions on beach {S1}; this one is moved to {S2} to match the beach that
    // owns spot {B1}.
    other->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->SpiaggiaId = u"{S2}"_s;
    FList.Add(std::move(other));

    auto stat = F::Create_fromBookingList(&FList);
    auto model = G::CreateModel_fromSpots(stat.get());
    ASSERT_EQ(model->RowCount(), 3);
    QStringList ids;
    for (int32_t r = 1; r <= 3; ++r) {
        QString id, text;
        ASSERT_TRUE(model->GetResourceForRow(r, id, text));
        ids << id;
        // Rows are numbered from 1. Levante comes first although Nord was in the topology before
        // it, so beaches are ordered by name.
        EXPECT_TRUE(text.startsWith(r == 1 ? u"Levante "_s : u"Nord "_s)) << text.toStdString();
    }
    EXPECT_EQ(ids, (QStringList{u"BeachId={S2};SpotKind=11"_s, u"BeachId={S1};SpotKind=11"_s,
                                u"BeachId={S1};SpotKind=401"_s}));
    int32_t v = 0;
    EXPECT_TRUE(model->GetCellValue(u"BeachId={S1};SpotKind=401"_s, D(7, 11), v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(model->GetCellValue(u"BeachId={S1};SpotKind=401"_s, D(7, 12), v));
    EXPECT_TRUE(model->GetCellValue(u"BeachId={S2};SpotKind=11"_s, D(7, 12), v));
    EXPECT_EQ(model->GetSumColumnsCount(), 0);
}

// Each count of the shared data reads the reading on show now, and gives its use back.
TEST_F(SpotKindCounts, TheSharedDataCountIsThatOfTheLatestReading) {
    TBeachView_SharedState* shared = TBeachView_SharedState::Instance();
    // Makes a successful reading with one single-day booking. FLetturaOK has to be set, since a
    // reading without it yields no statistics, as the end of the test shows.
    auto reading = [](TDateTime a_day, std::initializer_list<const char16_t*> a_celle) {
        auto r = std::make_shared<TBeachView_ReadResult>();
        r->FLetturaOK = true;
        r->FBookings = std::make_unique<TElencoDi_Prenotazione>();
        auto b = Prenotazione(a_day, a_day, a_celle);
        b->Id = u"{R}"_s;
        r->FBookings->Add(std::move(b));
        return r;
    };
    shared->DataFromRep_Set(reading(D(7, 10), {u"{A1}"}), false);
    auto first = F::Create_fromSharedData();
    shared->DataFromRep_Set(reading(D(7, 11), {u"{A1}", u"{A3}"}), false);
    // The statistics are a temporary that dies at the end of this statement, while the model is
    // read below. The model must therefore hold its own data and not point back into them.
    auto second = TView_Grid_CountSpotKindPerDay_ModelFactory::CreateModel_fromSpots(F::Create_fromSharedData().get());
    ASSERT_NE(first, nullptr);
    int32_t v = 0;
    // The first statistics still answer for 10 July after their reading was replaced, so they do
    // not depend on the shared data staying in place.
    EXPECT_TRUE(first->GetValue_forSpotKind(u"{S1}"_s, D(7, 10), kUmbrella, v));
    EXPECT_EQ(second->RowCount(), 2);
    EXPECT_FALSE(second->GetCellValue(u"BeachId={S1};SpotKind=11"_s, D(7, 10), v));
    EXPECT_TRUE(second->GetCellValue(u"BeachId={S1};SpotKind=401"_s, D(7, 11), v));
    EXPECT_EQ(shared->DataFromRep_UseCount(), 0);

    // FLetturaOK stays at its default here. Both factories then return null, and the use count
    // must be back at zero on this path too.
    auto failed = std::make_shared<TBeachView_ReadResult>();
    shared->DataFromRep_Set(failed, false);
    EXPECT_EQ(F::Create_fromSharedData(), nullptr);
    EXPECT_EQ(TStat_Spots_Dates_IsBusy_Factory().Create_fromSharedData(), nullptr);
    EXPECT_EQ(shared->DataFromRep_UseCount(), 0);
}

TEST(SpotKindId, MadeAndReadBack) {
    EXPECT_EQ(G::CreateId_forSpotKind(u"B1"_s, 12), u"BeachId=B1;SpotKind=12"_s);
    QString beach;
    TIconeArea_Insieme_Enum kind = 0;
    EXPECT_TRUE(G::ParseId_forSpotKind(u"BeachId=B1;SpotKind=12"_s, beach, kind));
    EXPECT_EQ(beach, u"B1"_s);
    EXPECT_EQ(kind, 12);
    // Wrong shapes, in order: one part missing, the parts swapped, a third part, a second equals
    // sign. Each gives false and clears the outputs; kind is set to 7 beforehand so that the 0
    // proves a write.
    for (const QString& bad : {u"BeachId=B1"_s, u"SpotKind=12;BeachId=B1"_s, u"BeachId=B1;SpotKind=12;x"_s,
                               u"BeachId=B=1;SpotKind=12"_s}) {
        kind = 7;
        EXPECT_FALSE(G::ParseId_forSpotKind(bad, beach, kind)) << bad.toStdString();
        EXPECT_TRUE(beach.isEmpty());
        EXPECT_EQ(kind, 0);
    }
    // The shape is right but the kind is not a number: this raises instead of returning false, so
    // callers have two kinds of failure to handle.
    EXPECT_THROW((void)G::ParseId_forSpotKind(u"BeachId=B1;SpotKind=x"_s, beach, kind), EConvertError);
}

TEST(SpotKindCountsEmpty, AbsentListGivesEmptyStatistics) {
    // A null list gives an empty object, unlike a failed shared reading, which gives null.
    auto stat = F::Create_fromBookingList(nullptr);
    ASSERT_NE(stat, nullptr);
    EXPECT_TRUE(stat->GetBeachIdArray().isEmpty());
    EXPECT_TRUE(stat->GetSortedSpotKinds().isEmpty());
}

}  // namespace Stat_Date_SpotKind_Count_Test_detail
