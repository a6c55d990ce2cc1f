/*
 * Tests the grid that lists a beach's spots for one day, either free or with the bookings that
 * occupy them. The fixture computes statistics for 8 to 13 July once per test, and the factory
 * joins their busy-spot list with the booking information and the topology from the project cache.
 * A spot gets one row when free and one row per booking when busy, so there can be more rows than
 * spots. The cases compare the texts of whole rows, then take away the booking information, the
 * day's entries and finally the busy-spot list.
 */
#include <gtest/gtest.h>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_GridVM_Unit.h"
#include "../StagioneFissaTestSupport.h"

using namespace Qt::StringLiterals;

namespace Stat_AvailableAndBusySpots_GridVM_Test_detail {
using namespace stagione_fissa_test;
using Factory = TStat_AvailableAndBusySpots_GridVMFactory;
using Texts = TStat_AvailableAndBusySpots_GridTexts;

class FreeAndBusySpots : public StagioneFissaTest {
protected:
    // The base set-up runs before the calculation that reads the inherited FList. The Italian
    // locale is set here too, ahead of any row text.
    void SetUp() override {
        StagioneFissaTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TBookings_Equipments_Spots_SumPerDayList_Factory f;
        QString error;
        FStat = f.Calcola(false, &FList, error, G(1), G(31), G(8), G(13));
        ASSERT_NE(FStat, nullptr) << error.toStdString();
    }
    // Passes a_day as both start and end, giving a one-day grid. The busy-spot list belongs to
    // FStat, which the fixture keeps alive during the build.
    std::unique_ptr<TStat_AvailableAndBusySpots_GridVM> Build(TDateTime a_day, const IStat_BookingsSmallInfo* a_info) {
        return Factory::CreateGridVM(u"{SP1}"_s, a_info, FStat->BusySpot_ForDay_List(), *GetProjectCache(), a_day, a_day);
    }
    // Collects the cell texts of the rows with this spot code in grid order, so a spot with two
    // bookings yields two entries and an unknown code yields an empty list.
    static QList<QStringList> RowsOf(const TStat_AvailableAndBusySpots_GridVM& a_vm, const QString& a_code) {
        QList<QStringList> r;
        for (const auto* row : a_vm.ReadOnlyList())
            if (row->SpotCode == a_code) r.append(Texts::RowCells(*row));
        return r;
    }
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> FStat;
};

TEST_F(FreeAndBusySpots, EverySpotFreeOrWithItsBookingsTwoOnOneSpot) {
    const auto vm = Build(G(10), FStat->GetBookingsSmallInfo());
    ASSERT_NE(vm, nullptr);
    EXPECT_EQ(vm->BeachCodeAndName(), u"P | Ponente"_s);
    const QStringList spots = GetProjectCache()->GetTopology()->GetSortedSpotsId(u"{SP1}"_s);
    // Every spot once, P08 twice (a morning and an afternoon booking).
    EXPECT_EQ(vm->Count(), spots.size() + 1);
    // The grid follows the topology's sorted order, so its first row must be the first sorted
    // spot.
    EXPECT_EQ(vm->ReadOnlyList().first()->SpotCode, GetProjectCache()->GetTopology()->GetSpotCode(spots.first()));

    struct TCase {
        const char16_t* Code;
        QList<QStringList> Rows;
    } cases[] = {
        {u"P8",
         {{QString(), u"P8"_s, u"2"_s, TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione), u"Ospite MATT"_s,
           u"10/07/2024"_s, u"10/07/2024"_s, u"1"_s, QString(), QString(), u"+39 0541 000"_s, u"matt@example.org"_s},
          {QString(), u"P8"_s, u"2"_s, TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione), u"Ospite POM"_s,
           u"10/07/2024"_s, u"10/07/2024"_s, u"1"_s, QString(), QString(), u"+39 0541 000"_s, u"pom@example.org"_s}}},
        // Cancelled, and a no-show day: free.
        {u"P5", {{QString(), u"P5"_s, u"1"_s, u"Libero"_s, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()}}},
        {u"P9", {{QString(), u"P9"_s, u"2"_s, u"Libero"_s, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()}}},
    };
    // Whole rows are compared in order, so on P8 the morning booking has to come before the
    // afternoon one.
    for (const TCase& c : cases) EXPECT_EQ(RowsOf(*vm, Q(c.Code)), c.Rows) << QString::fromUtf16(c.Code).toStdString();

    const auto p01 = RowsOf(*vm, u"P1"_s);
    ASSERT_EQ(p01.size(), 1);
    // Cell 8 holds the package and cell 9 the equipment; the latter is searched for single words,
    // leaving its exact layout open.
    EXPECT_EQ(p01[0][8], u"Standard"_s);
    EXPECT_TRUE(p01[0][9].contains(u"Ombrellone"_s)) << p01[0][9].toStdString();
    EXPECT_TRUE(p01[0][9].contains(u"Lettino"_s)) << p01[0][9].toStdString();

    // Busy rows and free rows add up to the spots of the beach.
    int busy = 0, free = 0;
    // This counts rows, not spots: P08 adds 2 to busy, so 7 busy rows cover 6 spots and the free
    // rows are the spots minus 6.
    for (const auto* row : vm->ReadOnlyList()) (row->SpotStateIsBusy ? busy : free) += 1;
    EXPECT_EQ(busy, 7);  // P01, P02, P03, P08 twice, P11, P12
    EXPECT_EQ(free, spots.size() - 6);
}

TEST_F(FreeAndBusySpots, WithoutBookingInformationOrBusySpots) {
    // A busy entry without its booking's information keeps the spot, package and equipment only.
    TStat_BookingsSmallInfo none;
    const auto vm = Build(G(10), &none);
    const auto p01 = RowsOf(*vm, u"P1"_s);
    ASSERT_EQ(p01.size(), 1);
    // Cells 3 to 7 depend on the booking's information and stay empty here, while the package in
    // cell 8 and the equipment in cell 9 come from the busy entry itself.
    EXPECT_EQ(p01[0][3], QString());  // no state text
    EXPECT_EQ(p01[0][4], QString());
    EXPECT_EQ(p01[0][5], QString());
    EXPECT_EQ(p01[0][7], QString());
    EXPECT_EQ(p01[0][8], u"Standard"_s);
    EXPECT_FALSE(p01[0][9].isEmpty());

    // A day outside the statistics: every spot free.
    const auto later = Build(G(25), FStat->GetBookingsSmallInfo());
    // The 25th lies outside 8 to 13 July, so no busy entry matches even though the booking
    // information is supplied.
    for (const auto* row : later->ReadOnlyList()) EXPECT_TRUE(row->SpotStateIsAvailable);
    // With neither booking information nor a busy-spot list the factory returns null, not a grid
    // of free spots, so a caller has to check the result.
    EXPECT_EQ(Factory::CreateGridVM(u"{SP1}"_s, nullptr, nullptr, *GetProjectCache(), G(10), G(10)), nullptr);
    // One header for each of the 12 cells in a row; a new column must be added to both.
    EXPECT_EQ(Texts::ColumnHeaders().size(), 12);
}

}  // namespace Stat_AvailableAndBusySpots_GridVM_Test_detail
