/*
 * Checks the records of guests moved from one beach spot to another, first as a plain list and
 * then as part of a booking. The list tests cover null input, numbering, copying and the handing
 * out of moves to bookings by BookingId. The table tests replay a whole move on the model: the old
 * spot is shortened or marked deleted, a new one is added, events and a displacement are recorded,
 * and last the booking's dates are recomputed from its spots. That order matters, because later
 * steps read what earlier ones wrote.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TBooking_Spot_Displacement_Test_detail {
using namespace prenotazione_test;

using Storia = TPrenotazione_Storia_EventoTipo_Enum;

// Builds a move owned by the caller. Its ID is the number as text, so number 5 has ID "5", which
// lets a test tell which record Find returned.
std::unique_ptr<TBooking_Spot_Displacement> Spostamento(const char16_t* a_bookingId, int32_t a_num) {
    auto m = std::make_unique<TBooking_Spot_Displacement>();
    m->BookingId = S(a_bookingId);
    m->SpostamentoNum = a_num;
    m->ID = QString::number(a_num);
    return m;
}

class SpostamentiDiPosto : public PrenotazioneTest {};

TEST_F(SpostamentiDiPosto, CopyFromNothingEmptiesTheListAndClearsTheMove) {
    TBooking_Spot_Displacement_List list;
    list.Add(Spostamento(u"{B}", 1));
    // A null entry is dropped on Add, so the count stays at 1.
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 1);
    list.DeepCopy(nullptr);
    EXPECT_EQ(list.Count(), 0);
    auto m = Spostamento(u"{B}", 3);
    m->Hide = true;
    // Copying from null resets the record's fields to their defaults rather than leaving them as
    // they were.
    m->DeepCopy(nullptr);
    EXPECT_TRUE(m->BookingId.isEmpty());
    EXPECT_EQ(m->SpostamentoNum, 0);
    EXPECT_FALSE(m->Hide);
}

// The numbers have a gap, 1, 2 and 5, so the highest number (5) differs from the count (3), and
// Find must go by SpostamentoNum and not by position.
TEST_F(SpostamentiDiPosto, HighestNumberAndFind) {
    TBooking_Spot_Displacement_List list;
    for (const int32_t n : {1, 2, 5}) list.Add(Spostamento(u"{B}", n));
    EXPECT_EQ(list.GetMaxId(), 5);
    EXPECT_EQ(list.Find(3), nullptr);
    EXPECT_EQ(list.Find(5)->ID, u"5"_s);
    const auto copy = list.DeepClone();
    EXPECT_EQ(copy->Count(), 3);
    // The clone holds records of its own, which is why clearing the booking ids of the source
    // below leaves "{B}" in the copy.
    EXPECT_NE(copy->Find(5), list.Find(5));
    list.Clear_BookingId();
    EXPECT_TRUE(list.Find(1)->BookingId.isEmpty());
    EXPECT_EQ(copy->Find(1)->BookingId, u"{B}"_s);
}

TEST_F(SpostamentiDiPosto, MovesReachTheirBookingsAndMovesWithoutBookingGoNowhere) {
    TBooking_Spot_Displacement_List moves;
    moves.Add(Spostamento(u"{A}", 1));
    moves.Add(Spostamento(u"{B}", 2));
    moves.Add(Spostamento(u"{A}", 3));
    // A move without a booking id. A booking with an empty id is in the list too, and the two must
    // not be matched.
    moves.Add(Spostamento(u"", 4));

    TElencoDi_Prenotazione bookings;
    for (const char16_t* id : {u"{A}", u"{B}", u"", u"{C}"}) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = S(id);
        bookings.Add(std::move(b));
    }
    // Bookings receive copies: the source list still counts 4 afterwards. {A} gets moves 1 and 3
    // in list order, {B} gets move 2, and a booking without moves keeps a null list, not an empty
    // one.
    moves.UpdateBookings(&bookings);
    const TPrenotazione* a = bookings.Find(u"{A}"_s);
    ASSERT_EQ(a->SpotDisplacementList_GetCount(), 2);
    EXPECT_EQ(a->SpotDisplacementList()->List()[0]->SpostamentoNum, 1);
    EXPECT_EQ(a->SpotDisplacementList()->List()[1]->SpostamentoNum, 3);
    EXPECT_EQ(bookings.Find(u"{B}"_s)->SpotDisplacementList_GetCount(), 1);
    EXPECT_EQ(bookings.Find(QString())->SpotDisplacementList(), nullptr);
    EXPECT_EQ(bookings.Find(u"{C}"_s)->SpotDisplacementList(), nullptr);
    EXPECT_EQ(moves.Count(), 4);
    // Applied again, the copies are appended again.
    moves.UpdateBookings(&bookings);
    EXPECT_EQ(a->SpotDisplacementList_GetCount(), 4);
    // A null booking list is accepted and does nothing that fails.
    moves.UpdateBookings(nullptr);
}

// ---- a guest moved to another spot and dates, as the move operation does it with the model

struct TSposta {
    const char* Nome;
    const char16_t* Verso;  // the new spot
    int Dal;                // first day on the new spot (July)
    int Al;                 // last day on the new spot
    bool EliminaVecchio;    // the old spot is deleted (the whole stay moves), else it ends the day before
    // First and last July day the whole booking must span after the move, taken over its remaining
    // spots.
    int AttesoPrimo;
    int AttesoUltimo;
    const char16_t* Il3;  // spot that holds 3 July
    const char16_t* Il8;  // spot that holds 8 July
};

// In HalfWayAndLonger the old spot keeps 1 to 5 July and the new one takes 6 to 12, so the booking
// spans 1 to 12. In WholeStayLaterAndShorter the deleted spot no longer counts, the booking
// shrinks to 4 to 8, and nobody holds 3 July (null).
const TSposta kSpostamenti[] = {
    {"HalfWayToAnotherSpot", u"{A2}", 6, 10, false, 1, 10, u"{A1}", u"{A2}"},
    {"HalfWayAndLonger", u"{A2}", 6, 12, false, 1, 12, u"{A1}", u"{A2}"},
    {"WholeStayToAnotherSpot", u"{A3}", 1, 10, true, 1, 10, u"{A3}", u"{A3}"},
    {"WholeStayLaterAndShorter", u"{A3}", 4, 8, true, 4, 8, nullptr, u"{A3}"},
    {"SameSpotNewDates", u"{A1}", 6, 14, false, 1, 14, u"{A1}", u"{A1}"},
};

class SpostamentiDiPosto_Tabella : public PrenotazioneTest, public testing::WithParamInterface<TSposta> {
protected:
    // One move, as one operator action: a new events group and a new booked-spot group.
    static void Sposta(TPrenotazione& a_b, TPosizioneSullaSpiaggia* a_old, const TSposta& c) {
        // Both group numbers are taken once, before anything is changed, so that the steps of this
        // move share them. Read again after an event or a spot was added, they would come out
        // higher.
        const int32_t eventi = a_b.GetHistoryMaxGroup() + 1;
        const int32_t gruppo = a_b.PosizioniSullaSpiaggia()->GetMax_GroupNum() + 1;
        if (c.EliminaVecchio) {
            // The old spot is marked, not removed from the list, so a_old stays valid for the
            // reads further down.
            a_old->SetDelete(TBooking_Spot_DeleteReason::bsdr_Spostamento, gruppo);
            a_b.EventiAccaduti_Add(Storia::Prenotazione_Storia_EventoTipo_EliminaOmbrellone_PerSposta, eventi, {}, {});
        } else {
            // With the new spot starting on 6 July the old one ends on 5 July, so no day is held
            // twice.
            a_old->DataA = D(7, c.Dal - 1);
            a_old->GroupNum = gruppo;
            a_b.EventiAccaduti_Add(Storia::Prenotazione_Storia_EventoTipo_ModificateDateVecchioOmbrellone_PerSposta,
                                   eventi, {}, {});
        }
        auto nuovo = Posto(c.Verso, D(7, c.Dal), D(7, c.Al));
        nuovo->PacchettoId = a_old->PacchettoId;
        nuovo->GroupNum = gruppo;
        nuovo->Id = u"{NEW}"_s;
        if (a_old->CellaId != nuovo->CellaId) nuovo->SetSpostamentoDaId(a_old->CellaId);
        // Kept because the unique_ptr is moved into the booking on the next line; the list owns
        // the spot from then on.
        TPosizioneSullaSpiaggia* added = nuovo.get();
        a_b.PosizioniSullaSpiaggia()->Add(std::move(nuovo));
        a_b.EventiAccaduti_Add(Storia::Prenotazione_Storia_EventoTipo_AggiuntoOmbrellone_PerSposta, eventi, {}, {});
        // New dates on the same spot are no displacement, so SameSpotNewDates records none.
        if (a_old->CellaId != added->CellaId) {
            auto m = std::make_unique<TBooking_Spot_Displacement>();
            m->BookingId = a_b.Id;
            // A booking without moves has no list yet, so its first move gets number 1.
            m->SpostamentoNum = (a_b.SpotDisplacementList() ? a_b.SpotDisplacementList()->GetMaxId() : 0) + 1;
            TCalvexa_Date_Helper::SetNowLocalAndNowUTC(m->CreateDate, m->CreateDateTimeUTC);
            m->SourceBookingSpotId = a_old->Id;
            m->Da_PSS_Num = a_old->NumeroProgressivo;
            m->Da_SpotId = a_old->CellaId;
            // DataA was already shortened above if the old spot was kept, so this is its last day
            // after the move, with the time of day cut off by the integer cast.
            m->Da_LastDate = TDateTime(int64_t(a_old->DataA));
            m->DestinationBookingSpotId = added->Id;
            m->A_PSS_Num = added->NumeroProgressivo;
            m->A_SpotId = added->CellaId;
            m->A_FirstDate = added->DataDa;
            a_b.SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
        }
        // Must come last: it derives the booking's dates from its spots, which have to be in their
        // final state.
        a_b.ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(eventi);
    }
};

TEST_P(SpostamentiDiPosto_Tabella, MovedStayKeepsBothSpotsAndTheBookingFollowsThem) {
    const TSposta& c = GetParam();
    auto b = Prenotazione(D(7, 1), D(7, 10));
    TPosizioneSullaSpiaggia* old = b->PosizioniSullaSpiaggia()->List().front().get();
    old->Id = u"{OLD}"_s;
    old->PacchettoId = u"{PK}"_s;
    Sposta(*b, old, c);

    EXPECT_EQ(int64_t(b->DataOraDa()), int64_t(D(7, c.AttesoPrimo)));
    EXPECT_EQ(int64_t(b->DataOraA()), int64_t(D(7, c.AttesoUltimo)));
    // The true argument counts deleted spots as well, so the result is 2 even where the whole stay
    // moved.
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->Count(true), 2);
    const TPosizioneSullaSpiaggia* added = b->PosizioniSullaSpiaggia()->List().back().get();
    EXPECT_EQ(added->NumeroProgressivo, 2);
    EXPECT_EQ(added->PacchettoId, u"{PK}"_s);
    EXPECT_EQ(added->GroupNum, 1);
    EXPECT_EQ(b->ResolveSpotPacketId(added), u"{PK}"_s);

    // Gives the spot's id when exactly one spot holds the day, else the number of spots as text:
    // "0" is a free day, and a doubly held day would show up as "2".
    auto holder = [&](int a_day) -> QString {
        const QList<TPosizioneSullaSpiaggia*> spots = b->DeterminaCelleOccupateInData(QString(), D(7, a_day), true);
        return spots.size() == 1 ? spots.first()->CellaId : QString::number(spots.size());
    };
    EXPECT_EQ(holder(3), c.Il3 ? S(c.Il3) : u"0"_s);
    EXPECT_EQ(holder(8), S(c.Il8));
    // Old and new spot must not both answer for 8 July.
    EXPECT_EQ(b->SelectSlots_byDateRange(QString(), D(7, 8), D(7, 8), true).size(), 1);

    const bool otherSpot = QString::fromUtf16(c.Verso) != u"{A1}"_s;
    EXPECT_EQ(b->SpotDisplacementList_GetCount(), otherSpot ? 1 : 0);
    if (otherSpot) {
        const TBooking_Spot_Displacement* m = b->SpotDisplacementList()->Find(1);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Da_SpotId, u"{A1}"_s);
        EXPECT_EQ(m->A_SpotId, S(c.Verso));
        EXPECT_EQ(m->A_FirstDate, D(7, c.Dal));
        EXPECT_EQ(m->SourceBookingSpotId, u"{OLD}"_s);
        EXPECT_EQ(m->DestinationBookingSpotId, u"{NEW}"_s);
        EXPECT_EQ(added->SpostamentoDaId(), u"{A1}"_s);
    }
    // Every event of the move shares its events group.
    for (const TPrenotazione_Storia_Item* e : b->EventiAccaduti_ToArray()) EXPECT_EQ(e->EventsGroupNumber, 1);
    // A copy of the booking carries the move.
    const auto copy = b->DeepClone();
    EXPECT_TRUE(copy->IsEqualTo(b.get()));
}

// The row's Nome becomes the suffix of the test name, so it has to be unique in the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Tabella, SpostamentiDiPosto_Tabella, testing::ValuesIn(kSpostamenti),
                         [](const testing::TestParamInfo<TSposta>& a_info) { return std::string(a_info.param.Nome); });

}  // namespace
