// What a booking occupies besides its spots: chairs and deck chairs per spot and day, one event
// per resource row and day, the rows rebuilt from those events, and the quantities on one spot.
#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace TBookingEvents_Resources_Test_detail {

namespace {

// Midnight of the given day in July 2024, so dates in these tests compare equal without a time of
// day getting in the way.
TDateTime Day(int d) { return DateTimeCore::EncodeDateTime(2024, 7, d, 0, 0, 0, 0); }

// One spot {A1} from 10 to 12 July with package {PK}, and a deck-chair row for the 11th only.
std::unique_ptr<TPrenotazione> Booking() {
    auto b = std::make_unique<TPrenotazione>();
    // The text id has to match the number 42 that the tests pass to the factories, because
    // UpdateBookings finds the booking of an event by that id.
    b->Id = u"42"_s;
    b->ImpostaPermanenza(Day(10), true, Day(12), true);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"{A1}"_s;
    p->PacchettoId = u"{PK}"_s;
    p->DataDa = Day(10);
    p->DataA = Day(12);
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->RisorsaId = BookingEvent_DeckChairResourceId();
    r->CellaId = u"{A1}"_s;
    // A quantity of 2 on a single row tells the two ways of counting apart: the daily events count
    // this row as 1 deck chair, while ContaRisorseDataPosto reports 2.
    r->QtaTotale = 2;
    r->ImpostaDataDa_DataA(Day(11), Day(11));
    b->Risorse()->Add_JSONReader(std::move(r));
    return b;
}

class ResourceEvents : public ::testing::Test {
protected:
    // The clock stands before the stay, so the booking is still to come whatever day the tests
    // run. The fixed time is global state, so TearDown clears it for the tests that follow.
    void SetUp() override { TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 0)); }
    void TearDown() override { TClock::SetFixedNow(0); }
};

}  // namespace

TEST_F(ResourceEvents, ChairsAndDeckChairsAreCountedPerSpotAndDay) {
    auto b = Booking();
    TPacchetto_ElementiCount_List packages;
    // The package brings two chairs and no deck chairs, so a deck chair in the result can only
    // come from the booking's own row.
    packages.Add(u"{PK}"_s, 2, 0);
    auto list = TBookingEvents_Resources_List_Factory::FromModel(b.get(), 42, &packages);
    ASSERT_TRUE(list);
    // Both ends of the stay count: the 10th, 11th and 12th give one item each for the single spot.
    ASSERT_EQ(list->Count(), 3);
    for (int d = 10; d <= 12; ++d) {
        const TBookingEvent_Booking_Resource_Date* item = list->Find_by_SlotId(u"{A1}"_s, Day(d));
        // The assertion stops the test before a null item is dereferenced below.
        ASSERT_TRUE(item) << d;
        EXPECT_EQ(item->BookingId, 42);
        EXPECT_EQ(item->Chairs, 2);
        EXPECT_EQ(item->DeckChairs, d == 11 ? 1 : 0) << d;  // one row, whatever its quantity
        EXPECT_EQ(item->GetDateStart_AsDateTimeLocal(), Day(d));
    }

    // A no-show day on the spot occupies nothing.
    b->NoShowList_CreaSeNecessario();
    // The no-show list has to be created before this item can be added through NowShowList().
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A1}"_s;
    ns->DataDa = Day(12);
    ns->DataA = Day(12);
    b->NowShowList()->Add(std::move(ns));
    auto without = TBookingEvents_Resources_List_Factory::FromModel(b.get(), 42, &packages);
    EXPECT_EQ(without->Count(), 2);
    EXPECT_EQ(without->Find_by_SlotId(u"{A1}"_s, Day(12)), nullptr);
    // A null booking gives a null result here, not an empty list.
    EXPECT_FALSE(TBookingEvents_Resources_List_Factory::FromModel(nullptr, 1, &packages));
}

TEST_F(ResourceEvents, QuantitiesOnOneSpotAndDaySplitPackageFromAdditionalRows) {
    auto b = Booking();
    TPacchetto_Risorsa_Count_List packages;
    auto counts = std::make_unique<TDict_ResourceId_Count>();
    counts->insert(BookingEvent_ChairResourceId(), 2);
    packages.Add(u"{PK}"_s, std::move(counts));

    // The 11th is the one day on which the package and the extra row both apply.
    auto middle = TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(b.get(), u"{A1}"_s, Day(11), &packages);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->RisorseNelPacchetto()->value(BookingEvent_ChairResourceId()), 2);
    EXPECT_EQ(middle->RisorseAddizionali()->value(BookingEvent_DeckChairResourceId()), 2);  // quantities here
    auto sum = middle->GetSum();
    // The sum has one entry per resource, so 2 means chairs and deck chairs, not the four pieces
    // they add up to.
    EXPECT_EQ(sum->size(), 2);

    auto outside = TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(b.get(), u"{A1}"_s, Day(20), &packages);
    // A day outside the stay still gives a result object, with both parts empty. Null is kept for
    // an empty spot id or a null booking, as checked below.
    ASSERT_TRUE(outside);
    EXPECT_TRUE(outside->RisorseNelPacchetto()->isEmpty());
    EXPECT_TRUE(outside->RisorseAddizionali()->isEmpty());
    EXPECT_FALSE(TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(b.get(), QString(), Day(11), &packages));
    EXPECT_FALSE(TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(nullptr, u"{A1}"_s, Day(11), &packages));
}

TEST_F(ResourceEvents, EventsOfOneRowOnConsecutiveDaysRebuildOneRow) {
    auto source = Booking();
    auto wide = std::make_unique<TPrenotazione_Risorsa>();
    wide->RisorsaId = u"{OMB}"_s;
    // The number counts from 1, so 1 points to {A1}, the first and only spot.
    wide->PostoNellaPrenotazione_NumeroProgressivo = 1;  // its spot and days come from the booked spot
    source->Risorse()->Add_JSONReader(std::move(wide));
    // A booking number of 0 gives no list at all, even though the booking has rows.
    EXPECT_FALSE(TBookingEvent_Booking_Resource_List_Factory::FromModel(source.get(), 0));
    auto events = TBookingEvent_Booking_Resource_List_Factory::FromModel(source.get(), 42);
    ASSERT_TRUE(events);
    ASSERT_EQ(events->Count(), 4);  // the deck chair on the 11th, the second row on three days
    EXPECT_EQ(events->Select_by_SlotId_Date(u"{A1}"_s, Day(11)).size(), 2);
    // The deck chair is only there on the 11th, so the 12th holds just the second row's event, and
    // its ResourceNum is that row's position counted from 1.
    EXPECT_EQ(events->Select_by_SlotId_Date(u"{A1}"_s, Day(12)).front()->ResourceId, u"{OMB}"_s);
    EXPECT_EQ(events->Select_by_SlotId_Date(u"{A1}"_s, Day(12)).front()->ResourceNum, 2);

    TElencoDi_Prenotazione bookings;
    auto target = std::make_unique<TPrenotazione>();
    target->Id = u"42"_s;
    bookings.Add(std::move(target));
    // The target starts without rows. Events with the same ResourceNum are joined, so the three
    // days of row 2 become one row from the 10th to the 12th.
    TBookingEvent_Booking_Resource_List_Factory::UpdateBookings(events.get(), &bookings);
    const TPrenotazione_Risorsa_Elenco* rows = bookings.List()[0]->Risorse();
    ASSERT_EQ(rows->Count(), 2);
    const TPrenotazione_Risorsa* omb = rows->Find_byOrdinalPosition(2);
    ASSERT_TRUE(omb);
    EXPECT_EQ(omb->RisorsaId, u"{OMB}"_s);
    // Three events were joined, yet the quantity is 1: further days stretch the row's period and
    // are not added to its quantity.
    EXPECT_EQ(omb->QtaTotale, 1);
    EXPECT_EQ(omb->DataDa(), Day(10));
    // Only the date of the end is compared, so a time of day in it would not matter.
    EXPECT_EQ(DateTimeCore::DateOf(omb->DataA()), Day(12));
    EXPECT_EQ(omb->CellaId, u"{A1}"_s);

    // Events of a booking that is not in the list are skipped.
    TElencoDi_Prenotazione others;
    auto stranger = std::make_unique<TPrenotazione>();
    stranger->Id = u"7"_s;
    others.Add(std::move(stranger));
    TBookingEvent_Booking_Resource_List_Factory::UpdateBookings(events.get(), &others);
    EXPECT_EQ(others.List()[0]->Risorse()->Count(), 0);
}

}  // namespace TBookingEvents_Resources_Test_detail
