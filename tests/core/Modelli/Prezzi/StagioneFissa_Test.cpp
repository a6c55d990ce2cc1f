/*
 * Checks one shared set of bookings, held by the fixture in FList, through three consumers: the
 * arrivals and departures situation, the spots a single booking holds day by day, and the totals
 * per customer. The situation test is parameterised, so one table row gives one test with its own
 * period, beach and options. The other two tests build their objects directly from bookings of the
 * same list. Days are written as G(n) with the 10th as today, so a changed booking in the fixture
 * can move the expectations of several tests at once.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>
#include <algorithm>

#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "../StagioneFissaTestSupport.h"

using namespace Qt::StringLiterals;

// The season of the day situation seen through the situation, the day slots and the totals.
namespace StagioneFissa_Test_detail {
using namespace stagione_fissa_test;
using S_ = TBookingsArrivalState;

// One table row. The period runs from G(first) to G(last), and an empty beach leaves the situation
// unrestricted, while "{SP2}" cuts day 10 down to two bookings.
struct SituationCase {
    const char* name;
    int first, last;
    const char* beach;
    bool confirm, departures;
    // booking id (without "B-") and its state; those not named are not in the situation
    std::vector<std::pair<const char*, S_>> states;
};

class SeasonSituation : public StagioneFissaTest, public testing::WithParamInterface<SituationCase> {};

TEST_P(SeasonSituation, EveryBookingInItsPlace) {
    const SituationCase& c = GetParam();
    TSituazioneArriviEPartenze s;
    // The two options decide who is admitted. On day 10 with both off, PREN, ATT and DUE are left
    // out; confirm alone brings back ATT, and adding departures brings back PREN and DUE.
    s.Prepara(G(c.first), G(c.last), QString::fromLatin1(c.beach), c.confirm, c.departures, true,
              FList.ToArray(TPrenotazioneList_OrderBy_Enum(0)));
    // Walks the whole fixture list, not just the ids of the row, so a booking that enters the
    // situation without being named there fails as well.
    for (const auto& b : FList.List()) {
        // A booking outside the situation must answer bas_NotSpecified, so GetArrivalState has to
        // cope with ids it does not hold.
        S_ expected = S_::bas_NotSpecified;
        for (const auto& [id, state] : c.states)
            if (b->Id == u"B-"_s + QString::fromLatin1(id)) expected = state;
        EXPECT_EQ(s.GetArrivalState(b->Id), expected) << b->Id.toStdString();
    }
    // Every booking in the situation is listed once in "Tutti", and the lists add up.
    const auto all = s.GetBookings_forView(TVista_Enum::vq_NoFilter, TBookingsArrivalState_OrderBy::basob_None);
    // The number of named states is also the expected length: 9 for OneDay_BothOptions, 6 for
    // OneDay_NoOption.
    EXPECT_EQ(all.size(), qsizetype(c.states.size()));
    // A set drops repeated pointers, so equal sizes mean that no booking is listed twice.
    EXPECT_EQ(QSet<TPrenotazione*>(all.begin(), all.end()).size(), all.size());
}

// Widening day 10 to days 10 to 12 brings in NOSH and turns PREN from a presence into a departure.
// The row name becomes part of the test name, so it must be unique and use only characters valid
// in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Season, SeasonSituation,
    testing::Values(
        SituationCase{"OneDay_BothOptions", 10, 10, "", true, true,
                      {{"PREN", S_::bas_Presence}, {"OCC", S_::bas_Presence}, {"ATT", S_::bas_Arrival_NeedConfirm},
                       {"MATT", S_::bas_Arrival_and_Departure_SameDay},
                       {"POM", S_::bas_Arrival_and_Departure_SameDay}, {"MOVE", S_::bas_Presence},
                       {"DUE", S_::bas_Presence}, {"NOSP", S_::bas_Arrival}, {"EXTR", S_::bas_Arrival}}},
        SituationCase{"OneDay_NoOption", 10, 10, "", false, false,
                      {{"OCC", S_::bas_Presence}, {"MATT", S_::bas_Arrival_and_Departure_SameDay},
                       {"POM", S_::bas_Arrival_and_Departure_SameDay}, {"MOVE", S_::bas_Presence},
                       {"NOSP", S_::bas_Arrival}, {"EXTR", S_::bas_Arrival}}},
        SituationCase{"OneDay_OnlyToBeConfirmed", 10, 10, "", true, false,
                      {{"OCC", S_::bas_Presence}, {"ATT", S_::bas_Arrival_NeedConfirm},
                       {"MATT", S_::bas_Arrival_and_Departure_SameDay},
                       {"POM", S_::bas_Arrival_and_Departure_SameDay}, {"MOVE", S_::bas_Presence},
                       {"NOSP", S_::bas_Arrival}, {"EXTR", S_::bas_Arrival}}},
        SituationCase{"OneDay_OtherBeach", 10, 10, "{SP2}", true, true,
                      {{"DUE", S_::bas_Presence}, {"EXTR", S_::bas_Arrival}}},
        SituationCase{"ThreeDays_BothOptions", 10, 12, "", true, true,
                      {{"PREN", S_::bas_Departure}, {"OCC", S_::bas_Presence}, {"ATT", S_::bas_Arrival_NeedConfirm},
                       {"MATT", S_::bas_Arrival_and_Departure_SameDay},
                       {"POM", S_::bas_Arrival_and_Departure_SameDay}, {"NOSH", S_::bas_Departure},
                       {"MOVE", S_::bas_Presence}, {"DUE", S_::bas_Presence}, {"NOSP", S_::bas_Arrival},
                       {"EXTR", S_::bas_Arrival}}},
        SituationCase{"ThreeDays_NoOption", 10, 12, "", false, false,
                      {{"OCC", S_::bas_Presence}, {"MATT", S_::bas_Arrival_and_Departure_SameDay},
                       {"POM", S_::bas_Arrival_and_Departure_SameDay}, {"NOSH", S_::bas_Departure}, {"MOVE", S_::bas_Presence}, {"NOSP", S_::bas_Arrival},
                       {"EXTR", S_::bas_Arrival}}}),
    [](const testing::TestParamInfo<SituationCase>& a_info) { return std::string(a_info.param.name); });

TEST_F(StagioneFissaTest, DaySlotsOfAMoveAndOfTwoBeaches) {
    const TPrenotazione* move = Po(u"B-MOVE");
    const auto slots = TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
        move, move->GetFirstBusyDay(), move->GetLastBusyDay(), G(8), G(11), true, QString(), QString());
    // The window includes both ends: days 8, 9, 10 and 11 give four entries. The later lookups
    // dereference FindDate directly and rely on this having passed.
    ASSERT_EQ(slots->ReadOnlyList().size(), 4u);
    // The spot changes between the 9th and the 10th, so neighbouring days of one booking must
    // answer with different spot ids.
    EXPECT_EQ(slots->FindDate(G(9))->ReadOnlyList().front()->SlotId, u"{P10}"_s);
    EXPECT_EQ(slots->FindDate(G(10))->ReadOnlyList().front()->SlotId, u"{P11}"_s);
    // Each spot once, in the order met, with its price-list row.
    EXPECT_EQ(slots->ToShortSlotCodes(), u"Ombre P10 @2, Ombre P11 @3"_s);

    const TPrenotazione* due = Po(u"B-DUE");
    const auto both = TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
        due, due->GetFirstBusyDay(), due->GetLastBusyDay(), G(10), G(10), true, QString(), QString());
    ASSERT_NE(both->FindDate(G(10)), nullptr);
    // A single day can carry several spots: this booking holds two on the 10th, and the short text
    // below gives each its own price-list row, 3 and 1.
    EXPECT_EQ(both->FindDate(G(10))->ReadOnlyList().size(), 2u);
    EXPECT_EQ(both->ToShortSlotCodes(), u"Ombre P12 @3, Ombre L1 @1"_s);
    const auto onlyLevante = TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
        due, due->GetFirstBusyDay(), due->GetLastBusyDay(), G(10), G(10), true, QString(), u"{L01}"_s);
    // The spot filter picks the days that spot is held; each day keeps all its spots.
    EXPECT_EQ(onlyLevante->FindDate(G(10))->ReadOnlyList().size(), 2u);
    const auto otherSpot = TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
        due, due->GetFirstBusyDay(), due->GetLastBusyDay(), G(10), G(10), true, QString(), u"{L02}"_s);
    // The booking does not hold {L02}, so the day is missing altogether: FindDate returns null,
    // not a day with an empty list.
    EXPECT_EQ(otherSpot->FindDate(G(10)), nullptr);

    const TPrenotazione* none = Po(u"B-NOSP");
    const auto empty = TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
        none, none->GetFirstBusyDay(), none->GetLastBusyDay(), G(10), G(12), true, QString(), QString());
    // A booking without spots still yields an object that can be asked for its text; the answer is
    // empty.
    EXPECT_TRUE(empty->ToShortSlotCodes().isEmpty());
}

TEST_F(StagioneFissaTest, TotalsOfTheSeasonWithEachFilterAndKey) {
    // The default locale is process-wide and applies to QLocale objects created after this call,
    // so it is set before any totals are built.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // A booking of no state cannot be observed on a day.
    QList<TPrenotazione*> stated;
    for (TPrenotazione* b : FList.ToArray(TPrenotazioneList_OrderBy_Enum(0)))
        if (b->Stato() != TPOTipo_Enum::POTipo_NON_SPECIFICATO) stated.append(b);
    // Builds a fresh totals list for each filter and returns the booking ids as strings, so the
    // answer stays valid after the local list is gone.
    const auto ids = [&](const TRiepilogoTotaliPerCliente_Filter& a_filter) {
        TRiepilogoTotaliPerCliente_List list;
        list.CreaRiepilogoPrenotazione(stated, nullptr, &a_filter, nullptr);
        QStringList out;
        for (const auto* i : list.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true))
            out << i->PO_Id;
        return out;
    };
    TRiepilogoTotaliPerCliente_Filter f;
    // An untouched filter hides nothing: one line comes out for each booking that went in.
    EXPECT_EQ(ids(f).size(), stated.size());
    f.TemporalState_Canceled_Visible = false;
    EXPECT_FALSE(ids(f).contains(u"B-ANN"_s));
    // The same filter object is reused, so it is cleared between steps; otherwise the hidden
    // cancelled bookings would still count in the text search.
    f.Clear();
    f.SetText(u"extr"_s);
    EXPECT_EQ(ids(f), QStringList{u"B-EXTR"_s});
    f.Clear();
    f.NumeroDiGGResidui = 3;  // today the 10th: three days or more to go
    const QStringList longer = ids(f);
    // Without this check an empty answer would let the loop below pass without comparing anything.
    EXPECT_FALSE(longer.isEmpty());
    for (const auto& b : FList.List()) {
        SCOPED_TRACE(b->Id.toStdString());
        // Dates are subtracted as fractional days, so the small tolerance lets a booking with
        // exactly 3.0 days left pass despite rounding.
        if (longer.contains(b->Id)) EXPECT_GE(b->DataOraA() - G(10), 3.0 - 1e-9);
    }

    // Every key orders every line of the season, in both directions.
    TRiepilogoTotaliPerCliente_Filter day;
    day.SetObservedDayForSlots(G(10));
    day.SetObservedDate(G(10));
    TRiepilogoTotaliPerCliente_List list;
    list.CreaRiepilogoPrenotazione(stated, nullptr, &day, nullptr);
    ASSERT_GT(list.Count(), 3);
    const auto unsorted = list.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true);
    // The set holds pointers to the lines of this list, so the list must stay alive and unchanged
    // while the sorted arrays are compared with it.
    const QSet<TRiepilogoTotaliPerCliente_Item*> every(unsorted.begin(), unsorted.end());
    // Keys are made from plain integers, so a sort key added beyond 13 is covered only when this
    // bound is raised.
    for (int key = 1; key <= 13; ++key) {
        SCOPED_TRACE(key);
        for (const bool az : {true, false}) {
            const auto sorted = list.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum(key), az);
            // Size and set are both needed: a sort that lost one line and repeated another would
            // keep the size but not the set. The order itself is not compared.
            EXPECT_EQ(sorted.size(), unsorted.size());
            EXPECT_EQ(QSet<TRiepilogoTotaliPerCliente_Item*>(sorted.begin(), sorted.end()), every);
        }
    }
}

}  // namespace StagioneFissa_Test_detail
