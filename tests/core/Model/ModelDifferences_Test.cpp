/*
 * Checks two calculations made from a list of bookings: the arrival and departure events of one
 * day, and how many days in a row each beach spot stays free. Each test builds its bookings in
 * memory and hands the list over by address, so the list has to outlive the call. The event tests
 * build their own list, while the free-day tests share three spots and two bookings set up by a
 * fixture. Expected values are day counts in July 2024 that can be checked by hand.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Model/Calvexa_Differenze_Modelli_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace ModelDifferences_Test_detail {

using prenotazione_test::Posto;
using prenotazione_test::Prenotazione;

namespace {
TDateTime Day(int a_day) { return DateTimeCore::EncodeDate(2024, 7, a_day); }
}  // namespace

// The booking of {A1} starts and ends on the 10th, so it gives an arrival and a departure,
// numbered 1 and 2 in that order.
TEST(ModelDifferences, ASpotStartingAndEndingOnTheDayGivesTwoNumberedEvents) {
    TElencoDi_Prenotazione list;
    list.Add(Prenotazione(Day(10), Day(10), {u"{A1}"}));
    auto other = Prenotazione(Day(8), Day(12), {u"{A2}"});
    // A booking from the helper carries the id {B}, as the PO_Id check below shows, so the second
    // one needs another id.
    other->Id = u"{C}"_s;
    auto own = Posto(u"{A3}", 0, 0);  // without dates of its own: the booking's
    other->PosizioniSullaSpiaggia()->Add(std::move(own));
    list.Add(std::move(other));

    // The added 0.3 is 07:12 in the morning; bookings still match by day. The 8-12 booking adds
    // nothing, because the 10th lies strictly inside it.
    auto events = TEventList_Factory::CreateList(Day(10) + 0.3, &list);
    ASSERT_EQ(events->GetCount(), 2);
    const QList<TEvento*> a1 = events->SelectEvents_bySpotId(u"{A1}"_s, TEvent_OrderBy::eob_None);
    ASSERT_EQ(a1.size(), 2);
    EXPECT_EQ(a1[0]->EventId, 1);
    EXPECT_EQ(a1[1]->EventId, 2);
    EXPECT_TRUE(a1[0]->IsIn());
    EXPECT_TRUE(a1[1]->IsOut());
    EXPECT_EQ(a1[0]->PO_Id, u"{B}"_s);
    EXPECT_TRUE(events->SelectEvents_bySpotId(u"{A9}"_s, TEvent_OrderBy::eob_Date).isEmpty());
    EXPECT_EQ(events->FindEvent_byId(2), a1[1]);

    // The 12th is the last day of {C}: one departure for {A2}, and one for {A3}, which takes its
    // dates from the booking.
    auto ends = TEventList_Factory::CreateList(Day(12), &list);
    EXPECT_EQ(ends->SelectEvents_bySpotId(u"{A2}"_s, TEvent_OrderBy::eob_None).size(), 1);
    EXPECT_EQ(ends->SelectEvents_bySpotId(u"{A3}"_s, TEvent_OrderBy::eob_None).size(), 1);
    EXPECT_EQ(TEventList_Factory::CreateList(Day(10), nullptr)->GetCount(), 0);
}

TEST(ModelDifferences, CancelledBookingsAndDeletedSpotsGiveNoEvents) {
    TElencoDi_Prenotazione list;
    auto cancelled = Prenotazione(Day(10), Day(10), {u"{A1}"});
    cancelled->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    list.Add(std::move(cancelled));
    auto deleted = Prenotazione(Day(10), Day(11), {u"{A2}"});
    deleted->Id = u"{D}"_s;
    // Here the booking stays valid and just its spot is marked deleted, so the filter has to look
    // at the spot as well as at the booking.
    deleted->PosizioniSullaSpiaggia()->List().front()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    list.Add(std::move(deleted));
    EXPECT_EQ(TEventList_Factory::CreateList(Day(10), &list)->GetCount(), 0);
    EXPECT_EQ(TTopologiaVarie::DeterminaTipoCella(QString()), 0);
    EXPECT_EQ(TTopologiaVarie::DeterminaTipoCella(u"{NO-SUCH-SPOT}"_s), 0);
}

namespace {
class FreeDaysPerSpot : public prenotazione_test::PrenotazioneTest {
protected:
    // {A1} (umbrella) booked 12-14 July, {A3} (sun-bed) 13-20 July, {A2} never.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        auto a1 = Prenotazione(Day(12), Day(14), {u"{A1}"});
        a1->Id = u"{P1}"_s;
        FList.Add(std::move(a1));
        auto a3 = Prenotazione(Day(13), Day(20), {u"{A3}"});
        a3->Id = u"{P3}"_s;
        FList.Add(std::move(a3));
    }
    // Copies the map out of the returned pointer, so that it can be compared by value with the
    // expected one.
    QHash<QString, int32_t> Free(TDateTime a_from, int32_t a_wanted, int32_t a_kind, const QString& a_beach = u"{S1}"_s) {
        return *TDeterminaGiorniLiberiPerCella::Aggiorna(&FList, a_beach, a_from, a_wanted, a_kind);
    }
    TElencoDi_Prenotazione FList;
};
}  // namespace

TEST_F(FreeDaysPerSpot, KeepsTheSpotsFreeForAtLeastTheWantedDays) {
    using H = QHash<QString, int32_t>;
    // From the 10th: {A1} is free 2 days, {A3} 3, {A2} up to the last booked day (the 20th).
    EXPECT_EQ(Free(Day(10), 3, 0), (H{{u"{A2}"_s, 11}, {u"{A3}"_s, 3}}));
    // The time of day is ignored: counting still starts on the 10th, so {A1} has the 10th and
    // 11th, exactly the two days wanted.
    EXPECT_EQ(Free(Day(10) + 0.6, 2, 0), (H{{u"{A1}"_s, 2}, {u"{A2}"_s, 11}, {u"{A3}"_s, 3}}));
    // A spot busy on the first day is never kept; past every booking the wanted days count.
    EXPECT_EQ(Free(Day(13), 1, 0), (H{{u"{A2}"_s, 8}}));
    EXPECT_EQ(Free(Day(25), 4, 0), (H{{u"{A1}"_s, 4}, {u"{A2}"_s, 4}, {u"{A3}"_s, 4}}));
}

TEST_F(FreeDaysPerSpot, AKindFilterAboveTenKeepsOnlyThatKindOfSpot) {
    using H = QHash<QString, int32_t>;
    EXPECT_EQ(Free(Day(10), 2, 11), (H{{u"{A1}"_s, 2}}));     // umbrellas only
    EXPECT_EQ(Free(Day(10), 3, 401), (H{{u"{A3}"_s, 3}}));    // sun-beds only
    EXPECT_EQ(Free(Day(10), 2, 10).size(), 3);                // 10 or less filters nothing
}

// Each call spoils one argument of a request that would otherwise find free spots. The result is
// then an empty map, never a null pointer, even when there is no booking list.
TEST_F(FreeDaysPerSpot, NothingWithoutAListABeachADateOrWantedDays) {
    EXPECT_TRUE(Free(Day(10), 1, 0, QString()).isEmpty());
    EXPECT_TRUE(Free(Day(10), 1, 0, u"{NO-SUCH-BEACH}"_s).isEmpty());
    EXPECT_TRUE(Free(0, 1, 0).isEmpty());
    EXPECT_TRUE(Free(Day(10), 0, 0).isEmpty());
    EXPECT_TRUE(TDeterminaGiorniLiberiPerCella::Aggiorna(nullptr, u"{S1}"_s, Day(10), 1, 0)->isEmpty());
}

}  // namespace ModelDifferences_Test_detail
