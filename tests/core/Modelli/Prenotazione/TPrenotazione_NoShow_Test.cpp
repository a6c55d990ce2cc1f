/*
 * Exercises the absence records of a booking at three levels: one record, the list that owns the
 * records, and the booking that holds the list. Records built by a small factory are handed to the
 * list, which numbers them, stamps them, keeps a changed flag and answers questions by spot and
 * day. The list is also combined with a per-spot occupancy state to tell how many absent days
 * another booking has taken. Catalogue names and the clock come from the shared fixture, so the
 * expected texts and stamps depend on it.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrenotazione_NoShow_Test_detail {
using namespace prenotazione_test;

// An id of 0 leaves the numbering to the list's Add, while any other id passed here is kept as
// given, as the ordering test needs.
std::unique_ptr<TPrenotazione_NoShow_Item> Assenza(const char16_t* a_cella, TDateTime a_da, TDateTime a_a,
                                                   int32_t a_id = 0) {
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->Id = a_id;
    ns->CellaId = S(a_cella);
    ns->DataDa = a_da;
    ns->DataA = a_a;
    return ns;
}

class GiorniNoShow : public PrenotazioneTest {};

TEST_F(GiorniNoShow, AddNumbersFromTheHighestAndStampsTheCreation) {
    TPrenotazione_NoShow_List list;
    list.Add(Assenza(u"{A1}", D(7, 1), D(7, 1)));
    list.Add(Assenza(u"{A1}", D(7, 2), D(7, 2)));
    list.Add(Assenza(u"{A1}", D(7, 3), D(7, 3)));
    // A null record is ignored: it neither raises the count nor uses up an id.
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Find_byId(3)->DataDa, D(7, 3));
    EXPECT_EQ(list.Find_byId(1)->DateTimeCreated, kNow);
    // Removing 2 leaves 1 and 3, and the unknown id 9 has no effect. The next Add takes the
    // highest id plus one, so it gets 4 and the gap at 2 is not refilled.
    list.Delete(2);
    list.Delete(9);
    list.Add(Assenza(u"{A1}", D(7, 4), D(7, 4)));
    EXPECT_EQ(list.Find_byId(4)->DataDa, D(7, 4));
    EXPECT_EQ(list.Find_byId(2), nullptr);
    EXPECT_EQ(list.GetIdMax(), 4);
}

TEST_F(GiorniNoShow, ChangedFlagIsSetByAddAndClearAndResetByCopy) {
    TPrenotazione_NoShow_List list;
    // Clearing a list that never held a record is not a change; clearing one that has a record, as
    // the copy below does, is.
    list.Clear();
    EXPECT_FALSE(list.ElencoModificato());
    list.Add(Assenza(u"{A1}", D(7, 1), D(7, 1)));
    EXPECT_TRUE(list.ElencoModificato());
    TPrenotazione_NoShow_List copy;
    // The copy starts unchanged although its source is flagged as changed. Copying from null
    // resets the flag in the same way.
    copy.DeepCopyFrom(&list);
    EXPECT_FALSE(copy.ElencoModificato());
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_TRUE(copy.LIST()->front()->IsEqualTo(list.LIST()->front().get()));
    copy.Clear();
    EXPECT_TRUE(copy.ElencoModificato());
    copy.DeepCopyFrom(nullptr);
    EXPECT_FALSE(copy.ElencoModificato());
}

TEST_F(GiorniNoShow, ASpotIsAbsentOnTheDaysOfItsRecordsOnly) {
    // LIST() is null until something creates the inner container, so each query has to cope with
    // that and give an empty answer.
    TPrenotazione_NoShow_List never;
    EXPECT_FALSE(never.Exists_CellaId_Date(u"{A1}"_s, D(7, 5)));
    EXPECT_EQ(never.Count(), 0);
    EXPECT_EQ(never.LIST(), nullptr);
    EXPECT_TRUE(never.ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobDataOra).isEmpty());
    EXPECT_TRUE(never.ToSpotIdArray().isEmpty());

    TPrenotazione_NoShow_List list;
    list.Add(Assenza(u"{A1}", D(7, 4), D(7, 6)));
    EXPECT_TRUE(list.Exists_CellaId_Date(u"{A1}"_s, D(7, 5)));
    EXPECT_FALSE(list.Exists_CellaId_Date(u"{A2}"_s, D(7, 5)));
    EXPECT_FALSE(list.Exists_CellaId_Date(u"{A1}"_s, D(7, 7)));
    // Find_byDate looks at the first day of a record, not at its range: 5 July lies inside 4-6
    // July yet finds nothing. The time of day is dropped, so 4 July at 10:00 matches.
    EXPECT_TRUE(list.Find_byDate(D(7, 5)).isEmpty());
    EXPECT_EQ(list.Find_byDate(DT(7, 4, 10, 0)).size(), 1);
}

TEST_F(GiorniNoShow, DaysAndLongTextOfARecord) {
    const auto three = Assenza(u"{A1}", D(7, 4), D(7, 6));
    // Both ends count, so 4, 5 and 6 July make 3 days.
    EXPECT_EQ(three->GetNumeroDiGiorni(), 3);
    EXPECT_EQ(three->GetNumberOfDays(), 3);
    EXPECT_EQ(three->GetDisplayText_Cella_Date_Long(), u"Posto: A1, 3 giorni: 04/07/2024 - 06/07/2024"_s);
    const auto one = Assenza(u"{A2}", D(7, 4), D(7, 4));
    EXPECT_EQ(one->GetNumeroDiGiorni(), 1);
    // The text shows the catalogue name of the spot, 15 for {A2}, not its id. A single day takes
    // the singular word and drops the second date.
    EXPECT_EQ(one->GetDisplayText_Cella_Date_Long(), u"Posto: 15, 1 giorno: 04/07/2024"_s);
    // A spot id without a catalogue entry leaves the name blank and the rest of the text is still
    // built.
    EXPECT_EQ(Assenza(u"{ZZ}", D(7, 4), D(7, 5))->GetDisplayText_Cella_Date_Long(),
              u"Posto: , 2 giorni: 04/07/2024 - 05/07/2024"_s);
}

TEST_F(GiorniNoShow, OrdersByIdOrByDayStably) {
    TPrenotazione_NoShow_List list;
    list.Add(Assenza(u"{A1}", D(7, 5), D(7, 5), 3));
    list.Add(Assenza(u"{A2}", D(7, 2), D(7, 2), 1));
    list.Add(Assenza(u"{A1}", D(7, 2), D(7, 2), 2));
    // Two records share id 2 on purpose, to give the sort a tie to keep in order of insertion.
    list.Add(Assenza(u"{A3}", D(7, 2), D(7, 2), 2));
    auto ids = [&](TPrenotazione_NoShow_List_OrderBy_Enum a_order) {
        QStringList out;
        for (const auto* i : list.ToArray(a_order)) out.append(QString::number(i->Id) + i->CellaId);
        return out;
    };
    using O = TPrenotazione_NoShow_List_OrderBy_Enum;
    EXPECT_EQ(ids(O::ppeobNonSpecificato), (QStringList{u"3{A1}"_s, u"1{A2}"_s, u"2{A1}"_s, u"2{A3}"_s}));
    EXPECT_EQ(ids(O::ppeobPosizioneOrdinale), (QStringList{u"1{A2}"_s, u"2{A1}"_s, u"2{A3}"_s, u"3{A1}"_s}));
    // Three records fall on 2 July and keep their insertion order {A2}, {A1}, {A3}, although the
    // middle letters alone would sort otherwise.
    EXPECT_EQ(ids(O::ppeobDataOra), (QStringList{u"1{A2}"_s, u"2{A1}"_s, u"2{A3}"_s, u"3{A1}"_s}));
    EXPECT_EQ(list.ToSpotIdArray(), (QStringList{u"{A1}"_s, u"{A2}"_s, u"{A3}"_s}));
}

TEST_F(GiorniNoShow, SumOfTheDaysOfASpotCountsThoseAnotherBookingHolds) {
    TPrenotazione_NoShow_List list;
    list.Add(Assenza(u"{A1}", D(7, 3), D(7, 3)));
    list.Add(Assenza(u"{A1}", D(7, 4), D(7, 4)));
    list.Add(Assenza(u"{A2}", D(7, 3), D(7, 3)));

    TPrenotazione own;
    own.Id = u"{OWN}"_s;
    TPrenotazione other;
    other.Id = u"{OTHER}"_s;
    TStatoPO_UnaCella_PiuGiorni state(u"{A1}"_s);
    // The two flags are morning and afternoon, in that order.
    state.Internal_AggiungiItem(&own, true, true, D(7, 3));
    state.Internal_AggiungiItem(&own, true, true, D(7, 4));
    state.Internal_AggiungiItem(&other, false, true, D(7, 4));

    int32_t total = 0, busy = 0;
    // {A1} has two absent days. On 3 July only the asking booking holds the spot, which does not
    // count; on 4 July {OTHER} holds it too, so busy is 1.
    list.SumDays(u"{OWN}"_s, u"{A1}"_s, &state, total, busy);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(busy, 1);
    // Both results are overwritten on each call: without a state, busy drops from 1 to 0.
    list.SumDays(u"{OWN}"_s, u"{A1}"_s, nullptr, total, busy);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(busy, 0);
    // With no booking id to tell own days from foreign ones, busy stays 0 even though a state is
    // given.
    list.SumDays(QString(), u"{A1}"_s, &state, total, busy);
    EXPECT_EQ(busy, 0);
    // An empty spot id means no filter, so the {A2} record is added to the two of {A1}.
    list.SumDays(u"{OWN}"_s, QString(), nullptr, total, busy);
    EXPECT_EQ(total, 3);
}

TEST_F(GiorniNoShow, SpotStateCountsEachBookingOnceByItsFirstDay) {
    TPrenotazione a;
    a.Id = u"{A}"_s;
    TPrenotazione b;
    b.Id = u"{B}"_s;
    TPrenotazione cancelled;
    cancelled.Id = u"{C}"_s;
    cancelled.ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    TStatoPO_UnaCella_PiuGiorni state(u"{A1}"_s);
    state.Internal_AggiungiItem(&a, false, true, D(7, 3));
    // The full second day does not alter how the booking is classed: its first day was afternoon
    // only, so it counts there and the whole-day count stays 0.
    state.Internal_AggiungiItem(&a, true, true, D(7, 4));
    state.Internal_AggiungiItem(&b, true, false, D(7, 5));
    // Cancelled and null bookings are not stored, which leaves 3 items and keeps 6 July free.
    state.Internal_AggiungiItem(&cancelled, true, true, D(7, 6));
    state.Internal_AggiungiItem(nullptr, true, true, D(7, 6));
    EXPECT_EQ(state.NumeroDiPO(), 2);
    EXPECT_EQ(state.SoloPomeriggioCount(), 1);
    EXPECT_EQ(state.SoloMattinaCount(), 1);
    EXPECT_EQ(state.TuttoIlGiornoCount(), 0);
    EXPECT_EQ(state.Items().size(), 3u);
    EXPECT_TRUE(state.IsGiornoOccupato(DT(7, 4, 18, 0)));
    EXPECT_FALSE(state.IsGiornoOccupato(D(7, 6)));
    // Leaving {A} out frees 4 July, which it alone holds, but not 5 July, held by {B}.
    EXPECT_FALSE(state.IsGiornoOccupato_IgnoreBookingId(D(7, 4), u"{A}"_s));
    EXPECT_TRUE(state.IsGiornoOccupato_IgnoreBookingId(D(7, 5), u"{A}"_s));
}

TEST_F(GiorniNoShow, BookingAsksItsListAndAnswersFalseWithoutOne) {
    TPrenotazione b;
    EXPECT_FALSE(b.NoShow_Exists_CellaId_Date(u"{A1}"_s, D(7, 3)));
    b.NoShowList_CreaSeNecessario();
    ASSERT_NE(b.NowShowList(), nullptr);
    // A list created through the booking already has its inner container, unlike one built
    // directly.
    EXPECT_NE(b.NowShowList()->LIST(), nullptr);
    b.NowShowList()->Add(Assenza(u"{A1}", D(7, 3), D(7, 4)));
    EXPECT_TRUE(b.NoShow_Exists_CellaId_Date(u"{A1}"_s, D(7, 4)));
}

}  // namespace
