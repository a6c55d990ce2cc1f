/*
 * Checks the per-day sums of bookings, equipment and busy spots that a factory builds from a list
 * of bookings, and the free and occupied spot counts per sector and beach that go with them.
 * Several cases go through the fixture's Calcola, which returns one shared read-only result whose
 * day lists are then queried. The others call the factory, its static rules, the sector table or a
 * busy-spot entry directly. The expected figures rest on the bookings the shared fixture puts in
 * FList, so changing one of those can shift numbers in several cases at once.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Occupazione/CalcoloRisorseOccupate_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../StagioneFissaTestSupport.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"

using namespace Qt::StringLiterals;

namespace Bookings_Equipments_Spots_SumPerDayList_Test_detail {
using namespace stagione_fissa_test;
using Factory = TBookings_Equipments_Spots_SumPerDayList_Factory;
using Stat = std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList>;

// Adds a shortcut for running the factory to the shared fixture. The bookings, the day helper G
// and the topology behind TCalvexa come from the base, so a case that edits a booking does it
// before calling Calcola.
class SumPerDay : public StagioneFissaTest {
protected:
    // The reading spans days 1 to 31 while the statistics default to 8 to 13, so the default
    // period lies inside the reading and is not cut. A null a_list means the fixture's own FList.
    // The checks inside are non-fatal: after a failure the caller still receives the result, even
    // a null one.
    Stat Calcola(bool a_onHold, TDateTime a_from = G(8), TDateTime a_to = G(13), const TElencoDi_Prenotazione* a_list = nullptr) {
        Factory f;
        QString error;
        Stat s = f.Calcola(a_onHold, a_list ? a_list : &FList, error, G(1), G(31), a_from, a_to);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_NE(s, nullptr);
        return s;
    }
    const TTopologia* Topologia() const { return TCalvexa::Instance().GetTopologia(); }
};

// Most totals can be cross-checked against the 7 bookings counted: 4 with guests and 3 without,
// guest types 3 + 0 + 2 + 1 + 1, and 1 paid plus 6 unpaid. A change that breaks one of these sums
// has counted a booking twice or dropped it.
TEST_F(SumPerDay, BookingSumsOfOneDay) {
    const Stat s = Calcola(false);
    // The 0.7 is a time of day: this lookup accepts any moment of the day, unlike GetDayInfo of
    // the busy spots, which wants the exact day value.
    const TDate_BookingsSum* d = s->BookingsSum_ForDay_List()->GetInfoForDate(G(10) + 0.7);
    ASSERT_NE(d, nullptr);
    // PREN, OCC, MATT, POM, MOVE, DUE, EXTR: not the one on hold, the cancelled, the unspecified,
    // the ended one (closed on the 9th), the no-show day, nor the booking without spots.
    EXPECT_EQ(d->BookingsCount(), 7);
    EXPECT_EQ(d->BookingsCount_Guests(), 4);
    EXPECT_EQ(d->BookingsCount_NoGuests(), 3);
    EXPECT_EQ(d->TotaleAdulti(), 7);
    EXPECT_EQ(d->TotaleMinori(), 3);
    EXPECT_EQ(d->TotaleOspiteTipo_NonSpecificato(), 3);
    EXPECT_EQ(d->TotaleOspiteTipo_Singoli(), 0);
    EXPECT_EQ(d->TotaleOspiteTipo_Coppie(), 2);
    EXPECT_EQ(d->TotaleOspiteTipo_Famiglie(), 1);
    EXPECT_EQ(d->TotaleOspiteTipo_Gruppi(), 1);
    EXPECT_EQ(d->TotalePO_Pagato(), 1);
    EXPECT_EQ(d->TotalePO_NonPagato(), 6);
    // Due 400 less paid 340 leaves the outstanding 60 checked below.
    EXPECT_EQ(d->TotaleDaPagare(), Euro(400));
    EXPECT_EQ(d->TotalePagato(), Euro(340));
    // The paid booking's stale outstanding field adds nothing.
    EXPECT_EQ(d->TotaleResiduo(), Euro(60));
    // A booking on two spots is one booking, offered once per spot.
    EXPECT_EQ(d->Dict_BookingId_Null().value(u"B-DUE"_s), 1);
    // Bookings without a price list are counted under a null key, so the uses still add up to all
    // bookings: 2 + 5 = 7.
    EXPECT_EQ(d->Dict_PriceListId_UseCount().value(u"{LIS1}"_s), 2);
    EXPECT_EQ(d->Dict_PriceListId_UseCount().value(QString()), 5);
    EXPECT_EQ(d->Dict_PacketId_UseCount().value(u"{PK}"_s), 2);

    const Stat withHold = Calcola(true);
    // Admitting bookings on hold adds exactly one to the 7 above.
    EXPECT_EQ(withHold->BookingsSum_ForDay_List()->GetInfoForDate(G(10))->BookingsCount(), 8);
    EXPECT_EQ(s->ExcludedBookingsCount(), 0);
    EXPECT_EQ(s->BookingsSum_ForDay_List()->GetDateMin(), G(8));
    EXPECT_EQ(s->BookingsSum_ForDay_List()->GetDateMax(), G(13));
}

// Looks at day 10 from two sides, the use count per spot and the list of busy-spot entries, which
// must both arrive at 9.
TEST_F(SumPerDay, EquipmentAndBusySpotsOfOneDay) {
    const Stat s = Calcola(false);
    const TEquipmentSum_ForDay* e = s->EquipmentSum_ForDay_List()->GetDaySum(G(10));
    ASSERT_NE(e, nullptr);
    // P01, P02, P03, P08 twice, P11, P12, L01, L02.
    EXPECT_EQ(e->IncludeSpotCount(), 9);
    // The total counts uses and not distinct spots: {P08} is held by two bookings on this day, so
    // 8 different spots give 9.
    EXPECT_EQ(e->Dict_SpotId_UseCount().value(u"{P08}"_s), 2);
    EXPECT_FALSE(e->Dict_SpotId_UseCount().contains(u"{P09}"_s));  // no-show day
    EXPECT_FALSE(e->Dict_SpotId_UseCount().contains(u"{P10}"_s));  // moved away
    EXPECT_EQ(e->Dict_SpotId_UseCount().value(u"{P11}"_s), 1);
    // PK on P01 and twice for B-DUE; PK2 on L02 with its own bound sun-bed; OMB of B-EXTR and two
    // SDR of B-NOSP rented without a spot. Package lines, removed lines: not the booking's own.
    EXPECT_EQ(e->Dict_EquipmentId_BusyQty().value(u"{OMB}"_s), 5);
    // {L02} accounts for one of the 7 {LET}, as its own entry shows further down, and the three
    // uses of PK for the other six, two each. {OMB} comes to 3 from PK, 1 from PK2 and 1 rented
    // separately.
    EXPECT_EQ(e->Dict_EquipmentId_BusyQty().value(u"{LET}"_s), 7);
    EXPECT_EQ(e->Dict_EquipmentId_BusyQty().value(u"{SDR}"_s), 3);

    const TStat_BusySpots_PerDay_Item* busy = s->BusySpot_ForDay_List()->GetDayInfo(G(10));
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->Count(), 9);
    EXPECT_EQ(s->BusySpot_ForDay_List()->GetDayInfo(G(10) + 0.5), nullptr);  // exact day values only
    const auto p08 = busy->GetSpotIdInfo(u"{P08}"_s);
    // The size is asserted before indexing, as an empty result would make the element accesses
    // below invalid.
    ASSERT_EQ(p08.size(), 2);
    EXPECT_EQ(p08[0]->BookingId(), u"B-MATT"_s);
    EXPECT_EQ(p08[1]->BookingId(), u"B-POM"_s);
    // Entries for the same spot are chained by index. The first points on to the second, and 0
    // ends the chain, so 0 can never mean a following entry.
    EXPECT_GT(p08[0]->NextListIndex, 0);
    EXPECT_EQ(p08[1]->NextListIndex, 0);
    // An entry without equipment reports null and not an empty table, so callers have to test the
    // pointer before reading.
    EXPECT_EQ(p08[0]->Equipments(), nullptr);
    const auto l02 = busy->GetSpotIdInfo(u"{L02}"_s);
    ASSERT_EQ(l02.size(), 1);
    EXPECT_EQ(l02[0]->PacketId(), u"{PK2}"_s);
    EXPECT_EQ(l02[0]->SpotKind, 11);
    // Here the package contents and the sun-bed bound to it are merged into one table for the
    // spot.
    ASSERT_NE(l02[0]->Equipments(), nullptr);
    EXPECT_EQ(l02[0]->Equipments()->value(u"{OMB}"_s), 1);
    EXPECT_EQ(l02[0]->Equipments()->value(u"{SDR}"_s), 1);
    EXPECT_EQ(l02[0]->Equipments()->value(u"{LET}"_s), 1);
    // A spot nobody holds gives an empty list, so callers need no separate lookup to find out
    // whether it is busy.
    EXPECT_TRUE(busy->GetSpotIdInfo(u"{P09}"_s).isEmpty());

    // The no-show booking holds its spot on the other days; the ended one until it closed.
    ASSERT_NE(s->BusySpot_ForDay_List()->GetDayInfo(G(9)), nullptr);
    EXPECT_EQ(s->BusySpot_ForDay_List()->GetDayInfo(G(9))->GetSpotIdInfo(u"{P09}"_s).size(), 1);
    EXPECT_EQ(s->BusySpot_ForDay_List()->GetDayInfo(G(9))->GetSpotIdInfo(u"{P06}"_s).size(), 1);
    // On day 10 the ended booking no longer holds {P06}. value() gives 0 for a missing key too, so
    // this accepts either an absent spot or a zero count.
    EXPECT_EQ(s->EquipmentSum_ForDay_List()->GetDaySum(G(10))->Dict_SpotId_UseCount().value(u"{P06}"_s), 0);
}

// Equipment rented without a spot cannot be reached through the busy spots, so it has to be added
// from the booking's own dates, first and last day included.
TEST_F(SumPerDay, EquipmentWithoutSpotCountsEveryDayOfItsStay) {
    const Stat s = Calcola(false);
    // B-NOSP 10-12 rents 2 SDR without spots; B-EXTR 10-13 1 OMB and PK2's SDR on L02.
    EXPECT_EQ(s->EquipmentSum_ForDay_List()->GetDaySum(G(12))->Dict_EquipmentId_BusyQty().value(u"{SDR}"_s), 3);
    // Day 13 is past the end of B-NOSP, so its 2 drop out and the 1 on {L02} remains. On day 9
    // neither booking has begun, which gives 0.
    EXPECT_EQ(s->EquipmentSum_ForDay_List()->GetDaySum(G(13))->Dict_EquipmentId_BusyQty().value(u"{SDR}"_s), 1);
    EXPECT_EQ(s->EquipmentSum_ForDay_List()->GetDaySum(G(9))->Dict_EquipmentId_BusyQty().value(u"{SDR}"_s), 0);
    // Without a spot it is in use on no spot.
    EXPECT_EQ(s->EquipmentSum_ForDay_List()->GetDaySum(G(12))->IncludeSpotCount(), 6);
}

// The small booking records are kept per booking and not per day or spot, so a booking that holds
// no spot must still be found by its id.
TEST_F(SumPerDay, BookingInformationForEveryBookingCounted) {
    const Stat s = Calcola(false);
    const TStat_BookingSmallInfo* pren = s->GetBookingSmallInfo(u"B-PREN"_s);
    ASSERT_NE(pren, nullptr);
    EXPECT_EQ(pren->BookingCode(), u"PREN"_s);
    EXPECT_EQ(pren->DateStart(), G(8));
    EXPECT_EQ(pren->DateEnd(), G(12));
    // Both end days count: 8 to 12 is 12 - 8 + 1 = 5.
    EXPECT_EQ(pren->Days(), 5);
    EXPECT_EQ(pren->GuestEmail(), u"pren@example.org"_s);
    EXPECT_EQ(pren->BookingState(), TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_NE(s->GetBookingSmallInfo(u"B-NOSP"_s), nullptr);  // no spot on any day
    // Ended before day 10 but still active at the start of the period, so it keeps its record.
    EXPECT_NE(s->GetBookingSmallInfo(u"B-TERM"_s), nullptr);
    EXPECT_EQ(s->GetBookingSmallInfo(u"B-ANN"_s), nullptr);
    EXPECT_EQ(s->GetBookingSmallInfo(u"B-NS"_s), nullptr);
    EXPECT_EQ(s->GetBookingSmallInfo(u"B-ATT"_s), nullptr);
    // The result is a temporary that lives until the end of this statement. The raw pointer may be
    // compared here but must not be stored, because the record belongs to the result.
    EXPECT_NE(Calcola(true)->GetBookingSmallInfo(u"B-ATT"_s), nullptr);
    // Outside the statistics period: not counted at all.
    EXPECT_EQ(Calcola(false, G(14), G(20))->GetBookingSmallInfo(u"B-PREN"_s), nullptr);
}

// Compares separately computed views of the same bookings: the occupancy map, the use counts, the
// sector table and the beach totals. A rule changed in one of them alone shows up here as a
// disagreement on a given day and spot.
TEST_F(SumPerDay, TheSumsAgreeWithTheOccupancyOfTheMapAndTheSectorsAddUp) {
    // The map shows neither ended nor to-be-confirmed bookings as holding a spot.
    TElencoDi_Prenotazione shown;
    for (const auto& b : FList.List())
        if (b->Stato() != TPOTipo_Enum::POTipo_Occupazione_Terminata) shown.Add(b->DeepClone());
    // The statistics are widened to the whole reading because the loop below visits days 1 to 20,
    // well outside the default 8 to 13.
    const Stat s = Calcola(false, G(1), G(31), &shown);
    for (int day = 1; day <= 20; ++day) {
        SCOPED_TRACE(day);
        const TPeriodoDiOsservazione_SingoloGiorno periodo(G(day), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        const TStatoOccupazioneCelle_GiornoOPorzione occupancy(&periodo, &shown, 0, QString());
        // May be null on a day without any sum, and the code below then takes every spot as not
        // busy. The sector table of the same day, in contrast, must exist even then.
        const TEquipmentSum_ForDay* e = s->EquipmentSum_ForDay_List()->GetDaySum(G(day));
        const TStat_SettoriOccupati* sectors = s->SpaziPerSettore_ForDay(G(day));
        ASSERT_NE(sectors, nullptr);
        for (const char* beachId : {"{SP1}", "{SP2}"}) {
            const TSpiaggia* beach = Topologia()->Spiagge()->Find(QString::fromLatin1(beachId));
            int32_t busyOnMap = 0;
            for (const auto& sector : beach->Settori()->ReadOnlyList()) {
                int32_t sectorBusy = 0, sectorSpots = 0;
                for (const auto& c : sector->Celle()->List()) {
                    const bool mapBusy =
                        occupancy.GetStatoPOCella(c->CellaId) != TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
                    const bool sumBusy = e && e->Dict_SpotId_UseCount().value(c->CellaId) > 0;
                    EXPECT_EQ(sumBusy, mapBusy) << c->CellaId.toStdString();
                    // The comparison above covers every cell, also those that are not counted as
                    // spots. Only from here on are those skipped, so that they enter neither the
                    // free nor the busy figures.
                    if (!TCalcoloRisorseOccupate_StatSpazi::CellaContata(c->Visibile, c->TipoCella)) continue;
                    ++sectorSpots;
                    if (mapBusy) ++sectorBusy;
                }
                busyOnMap += sectorBusy;
                const TStat_SettoriOccupati_Item* item = nullptr;
                // The table holds the sectors of all beaches in one array, so the item is searched
                // by sector id and its beach checked afterwards.
                for (const TStat_SettoriOccupati_Item* i : sectors->GetArray())
                    if (i->SettoreId() == sector->SettoreId) item = i;
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->BeachId(), QString::fromLatin1(beachId));
                EXPECT_EQ(item->TotaleOccupati(), sectorBusy);
                EXPECT_EQ(item->TotaleLiberi(), sectorSpots - sectorBusy);
            }
            QString error;
            const auto spaces = TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(
                Topologia(), QString::fromLatin1(beachId), e ? &e->Dict_SpotId_UseCount() : nullptr, error);
            ASSERT_NE(spaces, nullptr) << error.toStdString();
            EXPECT_EQ(spaces->CelleOccupate, busyOnMap);
            // Each beach has two sectors of 15 countable spots, so free and busy together must
            // give 30 on any day.
            EXPECT_EQ(spaces->CelleLibere + spaces->CelleOccupate, 30);
            int32_t sectorFree = 0, sectorBusy = 0;
            for (const TStat_SettoriOccupati_Item* i : sectors->GetArray())
                if (i->BeachId() == QString::fromLatin1(beachId)) {
                    sectorFree += i->TotaleLiberi();
                    sectorBusy += i->TotaleOccupati();
                }
            // The sector items and the beach totals come from different calculations, so equal
            // sums show that both count the same cells.
            EXPECT_EQ(sectorFree, spaces->CelleLibere);
            EXPECT_EQ(sectorBusy, spaces->CelleOccupate);
        }
    }
    // The table without a day: every spot free.
    for (const TStat_SettoriOccupati_Item* i : s->SpaziPerSettore()->GetArray()) {
        EXPECT_EQ(i->TotaleOccupati(), 0);
        EXPECT_EQ(i->TotaleLiberi(), 15);
    }
    // Two beaches with two sectors each.
    EXPECT_EQ(s->SpaziPerSettore()->SettoriCount(), 4);
    EXPECT_EQ(s->SpaziPerSettore()->BeachDisplayText(u"{SP2}"_s), u"L | Levante"_s);
}

struct StateCase {
    int state;
    bool onHold;
    bool counts;
};

// The flag admits bookings on hold and nothing else: only state 5 changes with it. States 0 and 3
// stay out even when it is set, while 1, 2 and 4 count even when it is not.
TEST(SumPerDay_States, WhichBookingsCount) {
    const StateCase cases[] = {{0, true, false}, {1, false, true}, {2, false, true}, {3, true, false},
                               {4, false, true}, {5, false, false}, {5, true, true}};
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(Factory::StatoConta(TPOTipo_Enum(c.state), c.onHold), c.counts);
    }
    // A state without a rule must raise and name its number, so that a newly added state cannot
    // slip into the sums or out of them unnoticed. The explicit catch is there to compare the
    // message.
    try {
        (void)Factory::StatoConta(TPOTipo_Enum(9), true);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Not implemented: BookingState: 9."_s);
    }
}

// Calcola turns exceptions into a null result and a text. One factory and one error string serve
// all the calls, which also shows that a failed run does not spoil the next.
TEST_F(SumPerDay, AFailureGivesNoObjectAndItsMessage) {
    Factory f;
    QString error;
    Po(u"B-NS")->ImpostaStato_Force(TPOTipo_Enum(9));
    EXPECT_EQ(f.Calcola(true, &FList, error, 0, 0, G(10), G(10)), nullptr);
    EXPECT_EQ(error, u"Not implemented: BookingState: 9."_s);

    // Back to a valid state first, otherwise the run would stop at the state again and never reach
    // the repeated id.
    Po(u"B-NS")->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    Po(u"B-NS")->Id = u"B-PREN"_s;  // one id offered twice
    EXPECT_EQ(f.Calcola(true, &FList, error, 0, 0, G(10), G(10)), nullptr);
    EXPECT_EQ(error, u"Duplicates not allowed"_s);

    // No bookings: an empty object.
    const Stat none = f.Calcola(true, static_cast<const TElencoDi_Prenotazione*>(nullptr), error, 0, 0, G(10), G(10));
    ASSERT_NE(none, nullptr);
    // The string still held the text of the previous failure, so a successful run has to clear it.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(none->BookingsSum_ForDay_List()->GetInfoForDate(G(10)), nullptr);
    // Compares addresses: a day without bookings gets the common all-free table itself and not a
    // copy of it.
    EXPECT_EQ(none->SpaziPerSettore_ForDay(G(10)), none->SpaziPerSettore());
}

struct PeriodCase {
    const char* name;
    TDateTime readStart, readEnd, statStart, statEnd;
    TDateTime expStart, expEnd;
};

// Two steps are covered, putting the requested period in order and then cutting it to what was
// read. Either way at least one day remains.
TEST_F(SumPerDay, ThePeriodIsNormalisedAndCutToTheReading) {
    // A bound of 0 means not given: a missing side takes the value of the other, and with both
    // missing the day is today, which the fixture puts at day 10. A period wholly outside the
    // reading shrinks to the nearest edge, so 1 to 3 against 5 to 15 becomes 5 to 5.
    const PeriodCase cases[] = {
        {"0 to 0 is today", 0, 0, 0, 0, G(10), G(10)},
        {"reversed is swapped", 0, 0, G(12), G(8), G(8), G(12)},
        {"time of day dropped", 0, 0, G(8) + 0.75, G(9) + 0.2, G(8), G(9)},
        {"only a start", 0, 0, G(8), 0, G(8), G(8)},
        {"only an end", 0, 0, 0, G(9), G(9), G(9)},
        {"wider than the reading", G(5), G(15), G(1), G(31), G(5), G(15)},
        {"before the reading", G(5), G(15), G(1), G(3), G(5), G(5)},
        {"after the reading", G(5), G(15), G(20), G(25), G(15), G(15)},
        {"reading without bounds", 0, 0, G(1), G(31), G(1), G(31)},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The function changes the period in place, so it works on copies of the constant case.
        TDateTime s = c.statStart, e = c.statEnd;
        Factory::NormalizzaPeriodo(c.readStart, c.readEnd, s, e);
        EXPECT_EQ(s, c.expStart);
        EXPECT_EQ(e, c.expEnd);
    }
    Factory f;
    QString error;
    // A request for 1 to 31 against a reading of 9 to 11 must give sums for 9 to 11 only. Both the
    // result and the factory report the cut period.
    const Stat s = f.Calcola(false, &FList, error, G(9), G(11), G(1), G(31));
    EXPECT_EQ(s->StatDateStart(), G(9));
    EXPECT_EQ(s->StatDateEnd(), G(11));
    EXPECT_EQ(s->DBReadDateStart(), G(9));
    EXPECT_EQ(f.StatDateEnd(), G(11));
    EXPECT_EQ(s->BookingsSum_ForDay_List()->GetInfoForDate(G(12)), nullptr);
    EXPECT_NE(s->BookingsSum_ForDay_List()->GetInfoForDate(G(11)), nullptr);
}

struct GuestCase {
    int adults, minors, children;
    TOspiteTipo_Enum own;
    TOspiteTipo_Enum expected;
};

// A type set on the booking wins. Otherwise adults and minors decide: one person is a single, two
// of the same sort a couple, minors with one or two adults a family, and three or more adults a
// group even with minors. Children are ignored, so 0/0/3 stays unspecified. A negative number
// counts as 0: -1/1 is one person, not none.
TEST(SumPerDay_Guests, PartyDerivedFromAdultsAndMinors) {
    using T = TOspiteTipo_Enum;
    const GuestCase cases[] = {
        {1, 1, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Famiglia},
        {0, 2, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Coppia},
        {3, 0, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Gruppo},
        {0, 0, 3, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_NON_SPECIFICATO},
        {1, 0, 2, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Singolo},
        {0, 1, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Singolo},
        {2, 0, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Coppia},
        {2, 2, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Famiglia},
        {3, 1, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Gruppo},
        {-1, 1, 0, T::OspiteTipo_NON_SPECIFICATO, T::OspiteTipo_Singolo},
        {1, 0, 0, T::OspiteTipo_Gruppo, T::OspiteTipo_Gruppo},
    };
    for (const GuestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adults << "/" << c.minors << "/" << c.children);
        TPrenotazione po;
        po.TotaleAdulti = c.adults;
        po.TotaleMinori = c.minors;
        po.TotaleBambini = c.children;
        po.OspiteTipo = c.own;
        EXPECT_EQ(TDate_BookingsSum::DeriveGuestType(&po), c.expected);
    }
}

// A period sum is the plain total of its days, so a booking that stays several days contributes
// once for each of them. The figures are not numbers of different guests.
TEST_F(SumPerDay, PeriodSumsAddTheDaysFieldByField) {
    const Stat s = Calcola(false);
    // The end carries a time of day. Day 13 is still included in full, and the end date is
    // reported back as given, without dropping the time.
    const auto week = s->BookingsSum_ForDay_List()->GetInfoForPeriod(G(8), G(13) + 0.9);
    int32_t adults = 0;
    Currency due;
    for (int d = 8; d <= 13; ++d) {
        const TDate_BookingsSum* day = s->BookingsSum_ForDay_List()->GetInfoForDate(G(d));
        ASSERT_NE(day, nullptr);
        adults += day->TotaleAdulti();
        due += day->TotaleDaPagare();
    }
    EXPECT_EQ(week->TotaleAdulti(), adults);
    EXPECT_EQ(week->TotaleDaPagare(), due);
    EXPECT_EQ(week->GetObservedDateEnd(), G(13) + 0.9);
    // Days without bookings, and a reversed span: zeros, with the dates given.
    for (const auto& [from, to] : {std::pair{G(20), G(25)}, std::pair{G(12), G(9)}}) {
        // Unlike the statistics period of the factory, a reversed span is not swapped here: 12 to
        // 9 gives zeros although those days have bookings. The result is an object with zeros,
        // never null.
        const auto empty = s->BookingsSum_ForDay_List()->GetInfoForPeriod(from, to);
        EXPECT_EQ(empty->GetObservedDateStart(), from);
        EXPECT_EQ(empty->TotaleAdulti(), 0);
        EXPECT_EQ(empty->BookingsCount_NotPaid(), 0);
        EXPECT_EQ(empty->TotaleDaPagare(), Currency());
    }
}

TEST_F(SumPerDay, FreeAndOccupiedSpotsOfOneBeach) {
    // Only {L01} and {L30} should count as occupied: two uses of one spot are still one occupied
    // spot, and an entry with 0 uses leaves {L02} free.
    QHash<QString, int32_t> use{{u"{L01}"_s, 1}, {u"{L30}"_s, 2}, {u"{L-A-WALK}"_s, 1}, {u"{L-B-HIDDEN}"_s, 1},
                                {u"{L02}"_s, 0}};
    QString error;
    const auto r = TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(Topologia(), u"{SP2}"_s, &use, error);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SpiaggiaNome, u"Levante"_s);
    EXPECT_EQ(r->SpiaggiaColore, 0xFF0000AAu);
    EXPECT_EQ(r->NumeroDiSettori(), 2);
    EXPECT_EQ(r->CelleOccupate, 2);  // walkways and hidden cells are not spots; a sun-bed is
    EXPECT_EQ(r->CelleLibere, 28);
    QString id;
    // Starting at -1 shows that the call really writes both numbers.
    int32_t free = -1, busy = -1;
    r->GetSettoreInfo(1, id, free, busy);
    EXPECT_EQ(id, u"{L-B}"_s);
    EXPECT_EQ(free, 14);
    EXPECT_EQ(busy, 1);
    // Indexes start at 0, so 2 is just past the last of two sectors. The outputs are reset and do
    // not keep the values of the call before.
    r->GetSettoreInfo(2, id, free, busy);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(free, 0);
    EXPECT_EQ(busy, 0);

    // No beach id: the beach to select at start.
    const auto first = TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(Topologia(), QString(), nullptr, error);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SpiaggiaId, u"{SP1}"_s);
    EXPECT_EQ(first->CelleLibere, 30);

    // Wrong arguments raise an exception here and are not reported through the error string.
    // ADD_FAILURE does not stop the run, so both cases are tried.
    const auto raises = [&](const TTopologia* a_topology, const QString& a_beach, const QString& a_message) {
        try {
            (void)TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(a_topology, a_beach, &use, error);
            ADD_FAILURE() << a_message.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), a_message);
        }
    };
    raises(nullptr, u"{SP1}"_s, u"Argument is null: TopologyModel."_s);
    // An unknown id is refused, whereas an empty one falls back to the beach selected at start.
    raises(Topologia(), u"{NONE}"_s, u"Argument is null: BeachTopologyModel."_s);
}

TEST_F(SumPerDay, SectorTableRefusesRepeatedIdsAndIgnoresUnknownSectors) {
    TStat_SettoriOccupati t;
    t.AddBeach(u"{B}"_s, u"B"_s);
    EXPECT_THROW(t.AddBeach(u"{B}"_s, u"again"_s), Exception);
    TSettore sector;
    sector.SettoreId = u"{S}"_s;
    // The sector has no cells, so its free count starts at 0 and the next occupied spot would push
    // it below.
    t.AddSector(u"{S}"_s, std::make_unique<TStat_SettoriOccupati_Item>(u"{B}"_s, &sector));
    EXPECT_THROW(t.AddSector(u"{S}"_s, std::make_unique<TStat_SettoriOccupati_Item>(u"{B}"_s, &sector)), Exception);
    t.ImpostaOccupata(u"{X}"_s, u"{UNKNOWN}"_s);
    t.ImpostaOccupata(u"{X}"_s, u"{S}"_s);
    // One item shows that neither the refused repetition nor the unknown sector left anything
    // behind.
    ASSERT_EQ(t.GetArray().size(), 1);
    EXPECT_EQ(t.GetArray()[0]->TotaleOccupati(), 1);
    EXPECT_EQ(t.GetArray()[0]->TotaleLiberi(), 0);  // never below 0
    // A day's copy counts on its own; several at once in one call.
    const auto copy = t.Copia();
    // Adds to the count and does not replace it: 1 already there plus 3 gives 4, while the
    // original table stays at 1.
    copy->ImpostaOccupate(u"{S}"_s, 3);
    EXPECT_EQ(copy->GetArray()[0]->TotaleOccupati(), 4);
    EXPECT_EQ(t.GetArray()[0]->TotaleOccupati(), 1);
    EXPECT_EQ(copy->BeachDisplayText(u"{B}"_s), u"B"_s);
}

// Entries may share one equipment table through a pointer. The first addition gives the entry a
// table of its own, otherwise equipment added to one spot would appear on every entry that shares
// it.
TEST(BusySpotEntry, AddingEquipmentLeavesTheSharedEquipmentAlone) {
    const QString spot = u"{P01}"_s, booking = u"B-1"_s, packet = u"{PK}"_s;
    const TStat_Dict_Id_Count shared{{u"{OMB}"_s, 1}, {u"{LET}"_s, 2}};
    TStat_BusySpots_PerDay_Date_SpotId_Booking e(&spot, &booking, &packet, &shared);
    TStat_BusySpots_PerDay_Date_SpotId_Booking other(&spot, &booking, &packet, &shared);
    e.AddEquipment(u"{LET}"_s, 1);
    e.AddEquipment(u"{SDR}"_s, 2);
    ASSERT_NE(e.Equipments(), nullptr);
    // {LET} grows from 2 to 3, {SDR} is new and {OMB} is carried over from the shared table.
    EXPECT_EQ(*e.Equipments(), (TStat_Dict_Id_Count{{u"{OMB}"_s, 1}, {u"{LET}"_s, 3}, {u"{SDR}"_s, 2}}));
    // Compares the address, to show that the untouched entry still points to the shared table
    // itself.
    EXPECT_EQ(other.Equipments(), &shared);
    EXPECT_EQ(shared.value(u"{LET}"_s), 2);
    EXPECT_EQ(e.SpotId(), spot);
    EXPECT_EQ(e.PacketId(), packet);

    TStat_BusySpots_PerDay_Date_SpotId_Booking bare(&spot, &booking, &packet, nullptr);
    EXPECT_EQ(bare.Equipments(), nullptr);
    // With no table to copy from, the first addition has to create one.
    bare.AddEquipment(u"{OMB}"_s, 1);
    ASSERT_NE(bare.Equipments(), nullptr);
    EXPECT_EQ(*bare.Equipments(), (TStat_Dict_Id_Count{{u"{OMB}"_s, 1}}));
}

}  // namespace Bookings_Equipments_Spots_SumPerDayList_Test_detail
