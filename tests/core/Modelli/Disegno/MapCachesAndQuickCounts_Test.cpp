/*
 * Checks the counters and caches that the beach map reads instead of walking through the bookings
 * each time. Bookings built by OnSpot are handed, with a day and sometimes a spot, to factories
 * that sort them by state, find the booking of a spot or count arrivals and departures; other
 * factories do the same for packages and default packages. TClock and the TCache instance are
 * shared by the whole process, so the tests that touch them reset them at the end.
 */
#include <gtest/gtest.h>

#include "../../Foundation/PathsTestFolder.h"
#include "../BeachStateReadingTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"

using namespace Qt::StringLiterals;

namespace MapCachesAndQuickCounts_Test_detail {
using DateTimeCore::EncodeDate;

TDateTime MapCachesAndQuickCounts_Test_J(int a_day) { return EncodeDate(2024, 7, a_day); }

// Builds a booking with a single position on the given spot, covering the same dates as the stay
// and carrying package {P1}. The caller owns it; the factories below get raw pointers, so it has
// to outlive those calls.
std::unique_ptr<TPrenotazione> OnSpot(const QString& a_id, const QString& a_spot, TDateTime a_from, TDateTime a_to,
                                      TPOTipo_Enum a_state = TPOTipo_Enum::POTipo_Occupazione) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->OspiteNome = u"Ospite "_s + a_id;
    b->ImpostaPermanenza(a_from, true, a_to, true);
    b->ImpostaStato_Force(a_state);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_spot;
    p->DataDa = a_from;
    p->DataA = a_to;
    p->PacchettoId = u"{P1}"_s;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

TEST(QuickCountsTest, RowCountersAndIndependentCopies) {
    TSpot_RowPriceList_Count rows;
    // A row nobody added answers -1 rather than 0, and so does a negative row. The first Add must
    // therefore lead to 1, as the count of 2 after two calls shows.
    EXPECT_EQ(rows.GetCount(0), -1);
    EXPECT_EQ(rows.GetCount(50), -1);
    EXPECT_EQ(rows.GetCount(-1), -1);
    rows.Add(3);
    rows.Add(3);
    // Row 50 is outside the range that is kept: it is ignored, and MaxRow stays 3.
    rows.Add(50);
    EXPECT_EQ(rows.GetCount(3), 2);
    EXPECT_EQ(rows.MaxRow(), 3);

    TSpiaggia_QuickStat_Class stat;
    stat.BeachId = u"{S1}"_s;
    stat.Inc_Liberi_Ombrellone(u"{A1}"_s);
    stat.Inc_Occupati_Sedia(3);
    auto copy = stat.DeepClone();
    // Changes the copy only: it goes to 2 free umbrellas while the source stays at 1, so the two
    // share no counter.
    copy->Inc_Liberi_Ombrellone(u"{A2}"_s);
    EXPECT_EQ(stat.OmbrelloniLiberi, 1);
    EXPECT_EQ(copy->OmbrelloniLiberi, 2);
    EXPECT_EQ(copy->Sedie_Occupate, 3);
    EXPECT_EQ(copy->BeachId, u"{S1}"_s);
    // Games have no count per price list row, so nothing comes back; canoes give the same counter
    // as their own accessor.
    EXPECT_FALSE(stat.GetBusySpotPerRowPriceList(TIconeArea_Insieme_TipoEnum::iait_Giochi));
    EXPECT_EQ(stat.GetBusySpotPerRowPriceList(TIconeArea_Insieme_TipoEnum::iait_Canoa), stat.CanoeOccupate_perFilaListino());
}

TEST(TemporalGroupingTest, EachBookingGoesToExactlyOneList) {
    // The clock stands on the day that is asked about, 5 July, with a time of day to show that
    // whole days are compared.
    TClock::SetFixedNow(MapCachesAndQuickCounts_Test_J(5) + 0.4);
    auto current = OnSpot(u"{CUR}"_s, u"{A1}"_s, MapCachesAndQuickCounts_Test_J(4), MapCachesAndQuickCounts_Test_J(6));
    auto noShow = OnSpot(u"{NS}"_s, u"{A1}"_s, MapCachesAndQuickCounts_Test_J(4), MapCachesAndQuickCounts_Test_J(6));
    noShow->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A1}"_s;
    // The no-show covers only 5 July on {A1}, which is exactly the day and spot requested. Apart
    // from it this booking has the same stay, spot and state as {CUR}.
    ns->DataDa = ns->DataA = MapCachesAndQuickCounts_Test_J(5);
    noShow->NowShowList()->Add(std::move(ns));
    auto future = OnSpot(u"{FUT}"_s, u"{A1}"_s, MapCachesAndQuickCounts_Test_J(8), MapCachesAndQuickCounts_Test_J(9), TPOTipo_Enum::POTipo_Prenotazione);
    // The dates would make this booking current; its cancelled state decides instead.
    auto cancelled = OnSpot(u"{CAN}"_s, u"{A1}"_s, MapCachesAndQuickCounts_Test_J(4), MapCachesAndQuickCounts_Test_J(6), TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    auto other = OnSpot(u"{OTH}"_s, u"{A2}"_s, MapCachesAndQuickCounts_Test_J(4), MapCachesAndQuickCounts_Test_J(6));
    QList<TPrenotazione*> current_out;
    // The null at the end of the array must be skipped. The last argument also collects the
    // current bookings as pointers, and the no-show one is not among them.
    auto g = TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray(
        {current.get(), noShow.get(), future.get(), cancelled.get(), other.get(), nullptr}, MapCachesAndQuickCounts_Test_J(5), u"{A1}"_s, &current_out);
    EXPECT_EQ(g->BookingIdList_Current, QStringList{u"{CUR}"_s});
    EXPECT_EQ(g->BookingIdList_Current_NOSHOW, QStringList{u"{NS}"_s});
    EXPECT_EQ(g->BookingIdList_Future, QStringList{u"{FUT}"_s});
    EXPECT_EQ(g->BookingIdList_Canceled, QStringList{u"{CAN}"_s});
    EXPECT_EQ(g->BookingIdList_AltriPosti, QStringList{u"{OTH}"_s});
    EXPECT_EQ(current_out, QList<TPrenotazione*>{current.get()});
    // Five bookings were sorted, less the no-show: current, future, cancelled and other spot make
    // 4.
    EXPECT_EQ(g->GetSumCount_WithoutNoShow(false), 4);
    // With no spot given there is no "other" spot, so the list for those stays empty.
    auto noSpot = TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray({other.get()}, MapCachesAndQuickCounts_Test_J(5), QString());
    EXPECT_TRUE(noSpot->BookingIdList_AltriPosti.isEmpty());
    // Undoes the fixed time, which later tests would otherwise still see.
    TClock::SetFixedNow(0);
}

TEST(MapCachesTest, DefaultPackagesSkipPoolItemsAndUnknownPackagesSayERR1) {
    TTempDocumentsFolder docs;
    // The helper hands out a topology meant for reading; the cast lets the test change its cells
    // before the caches are built from them.
    auto topology = std::const_pointer_cast<TTopologia>(beach_reading_test::Beach(3));
    const auto& cells = topology->Spiagge()->List().front()->Settori()->ReadOnlyList().front()->Celle()->List();
    cells[0]->PacchettoPredefinitoId = u"{NOPE}"_s;
    cells[2]->TipoCella = TIconeArea_Insieme_Enum(751);

    TPacchetto_Risorsa_Count_List counts;
    // {NOPE} is counted but matches no real package. It still gets an entry, marked as not
    // existing and shown as ERR1, while an id that was never counted, such as {X}, just gives an
    // empty name.
    counts.Add(u"{NOPE}"_s, std::make_unique<TDict_ResourceId_Count>());
    TDict_ResourceId_Resource resources;
    auto info = TCache_PacketId_PacketInfo_Factory::Create(&counts, &resources);
    ASSERT_TRUE(info->Find_byPacketId(u"{NOPE}"_s));
    EXPECT_FALSE(info->Find_byPacketId(u"{NOPE}"_s)->PacketIdExists);
    EXPECT_EQ(info->Get_PacketText_or_PacketName(u"{NOPE}"_s), u"ERR1"_s);
    EXPECT_EQ(info->Get_Name(u"{X}"_s), QString());

    auto defaults = TCache_SpotId_PacchettoPredefinito_Factory::Create(topology.get(), info.get());
    // Two of the three cells: {A1} with its unknown package, and {A2}, which has an entry although
    // no default package is set.
    EXPECT_EQ(defaults->Count(), 2);
    EXPECT_FALSE(defaults->Find_bySpotId(u"{A3}"_s));  // a pool item
    EXPECT_TRUE(defaults->Find_bySpotId(u"{A1}"_s)->PacchettoPredefinitoSpecificato);
    EXPECT_FALSE(defaults->Find_bySpotId(u"{A1}"_s)->PacketIdExists);
    EXPECT_FALSE(defaults->Find_bySpotId(u"{A2}"_s)->PacchettoPredefinitoSpecificato);
    EXPECT_EQ(defaults->Get_PriceListRowNumber(u"{A2}"_s), 1);
    // Row 0 is the answer for a spot that is not in the cache; known spots such as {A2} have 1
    // here.
    EXPECT_EQ(defaults->Get_PriceListRowNumber(u"{ZZ}"_s), 0);
}

TEST(MapCachesTest, BookingsBySpotAndArrivalsAndDeparturesOfTheDay) {
    TClock::SetFixedNow(MapCachesAndQuickCounts_Test_J(5) + 0.4);
    auto a = OnSpot(u"{A}"_s, u"{A1}"_s, MapCachesAndQuickCounts_Test_J(4), MapCachesAndQuickCounts_Test_J(6));
    auto b = OnSpot(u"{B}"_s, u"{A2}"_s, MapCachesAndQuickCounts_Test_J(5), MapCachesAndQuickCounts_Test_J(7));
    auto c = OnSpot(u"{C}"_s, u"{A2}"_s, MapCachesAndQuickCounts_Test_J(5), MapCachesAndQuickCounts_Test_J(5));
    auto hold = OnSpot(u"{H}"_s, u"{A3}"_s, MapCachesAndQuickCounts_Test_J(5), MapCachesAndQuickCounts_Test_J(8), TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    const QList<TPrenotazione*> all{a.get(), b.get(), c.get(), hold.get()};
    // Only the spots listed are looked at, so {A3} is left out. {A2} has B from 5 to 7 and C on
    // the 5th alone; with two candidates no booking is chosen.
    auto bySpot = TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(MapCachesAndQuickCounts_Test_J(5), all, {u"{A1}"_s, u"{A2}"_s}, nullptr);
    ASSERT_TRUE(bySpot->Find_bySpotId(u"{A1}"_s));
    EXPECT_EQ(bySpot->Find_bySpotId(u"{A1}"_s)->BookingId, u"{A}"_s);
    EXPECT_EQ(bySpot->Find_bySpotId(u"{A1}"_s)->SpotPacketId, u"{P1}"_s);
    EXPECT_DOUBLE_EQ(bySpot->Find_bySpotId(u"{A1}"_s)->BookingEndDate, MapCachesAndQuickCounts_Test_J(6));
    EXPECT_FALSE(bySpot->Find_bySpotId(u"{A2}"_s));  // two bookings in progress
    EXPECT_EQ(bySpot->Get_GuestName(u"{A2}"_s), QString());

    auto days = TCache_Date_BookingCount_Factory::Create_fromArray(all);
    int32_t in = 0, out = 0;
    // The time of day is ignored: 5 July + 0.7 finds the counts of 5 July. Its one departure is C,
    // which arrives and leaves the same day.
    EXPECT_TRUE(days->Get_Count(MapCachesAndQuickCounts_Test_J(5) + 0.7, in, out));
    EXPECT_EQ(in, 2);  // B and C; the booking on hold is not counted
    EXPECT_EQ(out, 1);
    // Only the booking on hold ends on the 8th, so the day has no entry. The count of 2 left from
    // the previous call must be set back to 0.
    EXPECT_FALSE(days->Get_Count(MapCachesAndQuickCounts_Test_J(8), in, out));
    EXPECT_EQ(in, 0);
    TClock::SetFixedNow(0);

    TCache& cache = TCache::Instance();
    TElencoDi_Prenotazione list;
    // The list takes over the booking, so a must not be used from here on.
    list.Add(std::move(a));
    cache.UpdateBooking_fromBookingList(MapCachesAndQuickCounts_Test_J(5), &list);
    EXPECT_FALSE(cache.NeedUpdate);
    EXPECT_FALSE(cache.Booking_NeedUpdate);
    const auto* daysBefore = cache.Cache_Date_BookingCount();
    // A null list drops the bookings by spot but keeps the counts by date, which must still be the
    // same object.
    cache.UpdateBooking_fromBookingList(MapCachesAndQuickCounts_Test_J(5), nullptr);
    EXPECT_FALSE(cache.Cache_SpotId_Booking());
    EXPECT_EQ(cache.Cache_Date_BookingCount(), daysBefore);
    // The instance outlives the test, and so would what it holds.
    cache.Clear();
}

}  // namespace
