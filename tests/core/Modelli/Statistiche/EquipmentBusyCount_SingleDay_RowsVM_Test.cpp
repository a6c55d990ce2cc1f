/*
 * Checks the rows that set one day's equipment in use against the inventory, and the host that
 * moves from day to day. The first two tests build resources, a dictionary of busy quantities and
 * rows by hand, so they need no project. The host tests run on the fixed July 2024 season: its
 * bookings become per-day sums, the host picks a day within the period, and the rows join that
 * day's sums to the project's resources. Expected cells are always in the order name, inventory,
 * in use, available.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Statistiche/EquipmentBusyCount_SingleDay_RowsVM_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../FixedClockTestSupport.h"
#include "../StagioneFissaTestSupport.h"

using namespace Qt::StringLiterals;

namespace EquipmentBusyCount_SingleDay_RowsVM_Test_detail {
using namespace stagione_fissa_test;
using DataRow = TEquipmentBusyCount_SingleDay_DataRowVM;
using Texts = TEquipmentBusyCount_SingleDay_GridTexts;

// A quantity of 0 means the inventory was never counted, and the rows then show "Manca inventario"
// instead of a number. An empty plural makes the row fall back on the singular name.
std::unique_ptr<TRisorsa> Equipment(const char16_t* a_id, const char16_t* a_nome, const char16_t* a_plurale,
                                    int32_t a_qta) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(Q(a_id));
    r->SetNome(Q(a_nome));
    r->SetNomePlurale(Q(a_plurale));
    r->SetQuantita(a_qta);
    return r;
}

TEST(EquipmentCountOfADay, RowsWithTheInventoryOrWhatItLacks) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto omb = Equipment(u"{OMB}", u"Ombrellone", u"Ombrelloni", 10);
    const auto let = Equipment(u"{LET}", u"Lettino", u"", 10);
    const auto sdr = Equipment(u"{SDR}", u"Sdraio", u"Sdraio", 0);
    const auto cab = Equipment(u"{CAB}", u"Cabina", u"Cabine", 0);
    const auto sed = Equipment(u"{SED}", u"Sedia", u"Sedie", 6);
    // {XXX} matches no resource passed below, so its 9 pieces must not produce a row. {CAB} and
    // {SED} have no entry and count as 0 in use.
    const TStat_Dict_Id_Count busy{{u"{OMB}"_s, 12}, {u"{SDR}"_s, 3}, {u"{LET}"_s, 4}, {u"{XXX}"_s, 9}};
    // The observed date carries a time of day (0.4) that the list must drop, as the check on
    // GetObservedDate shows.
    const auto rows = TEquipmentBusyCount_SingleDay_RowsVM_Factory::CreateVMList(
        &busy, {omb.get(), nullptr, let.get(), sdr.get(), cab.get(), sed.get()}, G(10) + 0.4, G(8), G(13));
    ASSERT_EQ(rows->Count(), 5);  // every resource of the array, in its order; the null one skipped
    EXPECT_EQ(rows->GetObservedDate(), G(10));

    struct TCase {
        const char16_t* Name;
        const char16_t* Inventory;
        const char16_t* Busy;
        const char16_t* Available;
        // Inventory minus busy, negative when more is in use than owned: 10 - 12 = -2. Without an
        // inventory it is -1 whatever is in use, so -1 alone can't be told from a real shortage of
        // one; the cell text makes the difference.
        int32_t AvailableQty;
        const char16_t* Long;
    } cases[] = {
        {u"Ombrelloni", u"10", u"12", u"-2", -2, u"Q.tà utilizzata: 12, Totale: 10, Disponibile: -2"},
        {u"Lettino", u"10", u"4", u"6", 6, u"Q.tà utilizzata: 4, Totale: 10, Disponibile: 6"},  // no plural name
        {u"Sdraio", u"Manca inventario", u"3", u"Manca inventario", -1, u"Q.tà utilizzata: 3"},
        {u"Cabine", u"Manca inventario", u"0", u"Manca inventario", -1, u"Non utilizzata"},
        {u"Sedie", u"6", u"0", u"6", 6, u"Non utilizzata, Q.tà totale: 6"},
    };
    const auto all = rows->ToArray();
    for (int i = 0; i < 5; ++i) {
        const TCase& c = cases[i];
        // Must stop the test on a mismatch, because the static_cast that follows is valid only for
        // data rows.
        ASSERT_EQ(all[i]->RowKind(), TEquipmentBusyCount_SingleDay_RowKind::ebcrk_DataRow);
        const auto& r = static_cast<const DataRow&>(*all[i]);
        EXPECT_EQ(Texts::RowCells(r), (QStringList{Q(c.Name), Q(c.Inventory), Q(c.Busy), Q(c.Available)})) << i;
        EXPECT_EQ(r.AvailableQty(), c.AvailableQty) << i;
        EXPECT_EQ(r.BusyStatusLongDisplayText(), Q(c.Long)) << i;
        EXPECT_EQ(rows->FindRowVM(r.ViewModelId()), all[i]);
    }
    // 0 is no row's id. The grid-row index helper likewise answers 0 for a grid row it doesn't
    // know.
    EXPECT_EQ(rows->FindRowVM(0), nullptr);
    EXPECT_NE(all[0]->ViewModelId(), all[1]->ViewModelId());

    // Without a day's sums nothing is in use and the whole inventory is available.
    const auto none = TEquipmentBusyCount_SingleDay_RowsVM_Factory::CreateVMList(nullptr, {omb.get()}, G(20), G(8), G(13));
    EXPECT_EQ(Texts::RowCells(*none->ToArray()[0]), (QStringList{u"Ombrelloni"_s, u"10"_s, u"0"_s, u"10"_s}));
}

TEST(EquipmentCountOfADay, TheGridsTopTextAndHeaders) {
    // The expected dates are written the Italian way, day first, both long (03/07/2024) and short
    // (3/7/24).
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The arguments are the observed day, then the first and last day of the period. When the last
    // two coincide, the top text switches to its one-day wording.
    TEquipmentBusyCount_SingleDay_RowsVM period(G(3), G(1), G(31));
    EXPECT_EQ(Texts::TopText(period), u"Data: 03/07/2024, Periodo: 01/07/2024 - 31/07/2024"_s);
    TEquipmentBusyCount_SingleDay_RowsVM oneDay(G(3), G(3), G(3));
    EXPECT_EQ(Texts::TopText(oneDay), u"Data: 03/07/2024, Periodo (1 giorno): 03/07/2024"_s);
    EXPECT_EQ(Texts::ColumnHeaders(G(3)),
              (QStringList{u"Attrezzatura"_s, u"Inventario"_s, u"In uso il 3/7/24"_s, u"Disponibili il 3/7/24"_s}));
    // A zero date leaves the day out of the last two headers.
    EXPECT_EQ(Texts::ColumnHeaders(0), (QStringList{u"Attrezzatura"_s, u"Inventario"_s, u"In uso"_s, u"Disponibili"_s}));
    TEquipmentBusyCount_SingleDay_HeaderRowVM header(u"Ombrelloni"_s);
    EXPECT_EQ(Texts::RowCells(header), (QStringList{u"Ombrelloni"_s, QString(), QString(), QString()}));

    // A null row is ignored; the grid-row index keeps both directions.
    auto row = std::make_unique<TEquipmentBusyCount_SingleDay_HeaderRowVM>(u"A"_s);
    // The id is read before the move, since the pointer is empty once the list owns the row.
    const int32_t id = row->ViewModelId();
    period.Add(std::move(row));
    period.Add(nullptr);
    EXPECT_EQ(period.Count(), 1);
    TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper index;
    index.Add(4, id);
    EXPECT_EQ(index.GetRowVMId(4), id);
    EXPECT_EQ(index.GetGridRowIndex(id), 4);
    EXPECT_EQ(index.GetRowVMId(5), 0);
    index.Clear();
    EXPECT_EQ(index.GetGridRowIndex(id), 0);
}

// Adds inventory quantities to the fixed season, whose own resources have none, and offers its
// statistics and the rows' cells as plain text.
class EquipmentCountHost : public StagioneFissaTest {
protected:
    void SetUp() override {
        StagioneFissaTest::SetUp();
        // The inventory: 4 umbrellas, 10 sun-beds, and deck chairs the establishment never counted.
        TCalvexa_NuoviElenchi elenchi;
        // Runs after the base set-up, which would otherwise put its own resources back. Only the
        // resource list is filled here; the expected sums still rely on the contents of packages
        // PK and PK2 from the base set-up.
        elenchi.Risorse = std::make_unique<TRisorse>();
        EXPECT_TRUE(elenchi.Risorse->Add(Equipment(u"{OMB}", u"Ombrellone", u"Ombrelloni", 4)));
        EXPECT_TRUE(elenchi.Risorse->Add(Equipment(u"{LET}", u"Lettino", u"Lettini", 10)));
        EXPECT_TRUE(elenchi.Risorse->Add(Equipment(u"{SDR}", u"Sdraio", u"Sdraio", 0)));
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    }
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Stat() {
        TBookings_Equipments_Spots_SumPerDayList_Factory f;
        QString error;
        // The bookings are those of FList, and the last two dates, 8 and 13 July, are the bounds
        // within which the host keeps its day.
        auto s = f.Calcola(false, &FList, error, G(1), G(31), G(8), G(13));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return s;
    }
    static QList<QStringList> Cells(const TEquipmentBusyCount_SingleDay_RowsVM* a_rows) {
        QList<QStringList> r;
        if (a_rows)
            for (const auto* row : a_rows->ToArray()) r.append(Texts::RowCells(*row));
        return r;
    }
};

TEST_F(EquipmentCountHost, TheDaysEquipmentAgainstTheInventoryWithAResourceMissingFromIt) {
    TStat_EquipmentBusyCount_SingleDay_Host h;
    const auto stat = Stat();
    h.Prepare(u"{SP1}"_s, stat, G(3));  // before the period: its first day
    EXPECT_EQ(h.CurrentDate(), G(8));
    // Already on the first day, so the step is refused and the date stays.
    EXPECT_FALSE(h.Toolbar().GotoPrev());
    EXPECT_EQ(h.CurrentDate(), G(8));

    h.Prepare(u"{SP1}"_s, stat, 0);  // today, the 10th
    ASSERT_NE(h.Rows(), nullptr);
    EXPECT_EQ(Texts::TopText(*h.Rows()), u"Data: 10/07/2024, Periodo: 08/07/2024 - 13/07/2024"_s);
    // By name; the day's equipment sums: 5 umbrellas, 7 sun-beds, 3 deck chairs.
    EXPECT_EQ(Cells(h.Rows()), (QList<QStringList>{{u"Lettini"_s, u"10"_s, u"7"_s, u"3"_s},
                                                   {u"Ombrelloni"_s, u"4"_s, u"5"_s, u"-1"_s},
                                                   {u"Sdraio"_s, u"Manca inventario"_s, u"3"_s, u"Manca inventario"_s}}));
    // The 5 umbrellas are 1 of B-PREN, 2 of B-DUE (one per spot) and 2 of B-EXTR (package PK2 and
    // the loose one). B-DUE and B-EXTR have spots on Levante, so the sums span both beaches
    // although {SP1} is given. B-EXTR's removed deck chair and its 4 sun-beds marked as a
    // package's are not in the totals.
    const auto* sums = stat->EquipmentSum_ForDay_List()->GetDaySum(G(10));
    for (const auto* row : h.Rows()->ToArray()) {
        const auto& d = static_cast<const DataRow&>(*row);
        EXPECT_EQ(d.BusyQty(), sums->Dict_EquipmentId_BusyQty().value(d.EquipmentId()));
    }

    // Two quick days through the tool bar, built where the caller chooses and finished in the
    // wrong order: only the newest day lands.
    using Request = TStat_EquipmentBusyCount_SingleDay_Host::TBuildRequest;
    std::vector<Request> asked;
    // Until this callback is set, Prepare leaves the rows ready on return. From here on each step
    // only hands over a request, and the rows change when SetRows is called.
    h.OnBuildRequested = [&](Request r) { asked.push_back(std::move(r)); };
    EXPECT_TRUE(h.Toolbar().GotoNext());
    // The second step starts from the 11th already asked for, not from the 10th still shown, hence
    // the 12th.
    EXPECT_TRUE(h.Toolbar().GotoNext());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].ObservedDate, G(11));
    EXPECT_EQ(asked[1].ObservedDate, G(12));
    EXPECT_TRUE(h.SetRows(asked[1].Generation, asked[1].Build()));
    // The older request still builds its rows, but its generation is no longer the current one, so
    // SetRows returns false and the 12th stays.
    EXPECT_FALSE(h.SetRows(asked[0].Generation, asked[0].Build()));
    EXPECT_EQ(h.Rows()->GetObservedDate(), G(12));
    // The 12th: B-DUE's two umbrellas have left, those of B-PREN and B-EXTR stay.
    EXPECT_EQ(Cells(h.Rows())[1], (QStringList{u"Ombrelloni"_s, u"4"_s, u"3"_s, u"1"_s}));
}

TEST_F(EquipmentCountHost, ADayWithoutEquipmentSumsShowsTheWholeInventoryAvailable) {
    TStat_EquipmentBusyCount_SingleDay_Host h;
    h.Prepare(u"{SP1}"_s, Stat(), G(13) + 0.5);
    // The same host is prepared again, so the earlier statistics and their bounds must not linger:
    // the 25th lies outside 8-13 July and is still kept as it is.
    h.Prepare(u"{SP1}"_s, nullptr, G(25));  // no statistics: no bounds, nothing in use
    EXPECT_EQ(h.CurrentDate(), G(25));
    EXPECT_EQ(Cells(h.Rows()), (QList<QStringList>{{u"Lettini"_s, u"10"_s, u"0"_s, u"10"_s},
                                                   {u"Ombrelloni"_s, u"4"_s, u"0"_s, u"4"_s},
                                                   {u"Sdraio"_s, u"Manca inventario"_s, u"0"_s, u"Manca inventario"_s}}));
}

}  // namespace EquipmentBusyCount_SingleDay_RowsVM_Test_detail
