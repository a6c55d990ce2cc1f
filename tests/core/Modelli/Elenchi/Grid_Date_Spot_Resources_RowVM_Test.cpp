/*
 * Checks the rows that list each booked spot on each day of a period: which bookings give rows,
 * how the rows are filtered and sorted, and how the equipment differences are filled in
 * afterwards. Tests add bookings to the fixture's list, build the rows from it and compare either
 * fields or short day/booking/spot keys. Differences are not part of building the rows; they
 * arrive in a later step, as a whole list or item by item. The last test needs no bookings and
 * works on a bare row.
 */
#include <gtest/gtest.h>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Date_Spot_Resources_RowVM_Test_detail {
using namespace prenotazione_test;
using F = TGrid_Date_Spot_Resources_RowVMs_Factory;
using OB = TGrid_Date_Spot_Resources_OrderBy;

class SpotResourceRows : public PrenotazioneTest {
protected:
    // Uses the id as code and guest name too, so a test can recognise a booking by whichever of
    // them a row shows. The returned pointer leads into FList, which owns the booking.
    TPrenotazione* Add(const char16_t* a_id, TDateTime a_da, TDateTime a_a,
                       std::initializer_list<const char16_t*> a_celle = {u"{A1}"},
                       TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
        auto b = Prenotazione(a_da, a_a, a_celle);
        b->Id = S(a_id);
        b->Codice = S(a_id);
        b->OspiteNome = S(a_id);
        b->ImpostaStato_Force(a_stato);
        TPrenotazione* p = b.get();
        FList.Add(std::move(b));
        return p;
    }
    // a_ids limits the rows to those booking ids; null means no limit.
    std::unique_ptr<TGrid_Date_Spot_Resources_RowVMs> Rows(TDateTime a_from, TDateTime a_to, bool a_confirm = false,
                                                           const QStringList* a_ids = nullptr) const {
        return F::Create_fromBookingList(a_from, a_to, a_confirm, false, {}, {}, {}, a_ids, &FList);
    }
    // Builds keys such as "10/B1/A1" from the day of the month, the booking and the spot code,
    // keeping the order of the array so that sorting can be compared.
    static QStringList Keys(const TGrid_Date_Spot_Resources_RowArray& a_rows) {
        QStringList k;
        for (const TGrid_Date_Spot_Resources_RowVM* r : a_rows)
            k << u"%1/%2/%3"_s.arg(DateTimeCore::ToQDate(r->Date).day()).arg(r->BookingId, r->SlotCodeOrNumber);
        return k;
    }
    TElencoDi_Prenotazione FList;
};

TEST_F(SpotResourceRows, OneRowPerDayBookingAndSpot) {
    Add(u"B1", D(7, 10), D(7, 12), {u"{A1}", u"{A3}"});
    Add(u"B2", D(7, 8), D(7, 20));
    auto rows = Rows(D(7, 9), D(7, 13));
    // B1: 3 days x 2 spots; B2: the five days of the period.
    ASSERT_EQ(rows->Count(), 11);
    EXPECT_EQ(rows->GetObservedDateStart(), D(7, 9));
    EXPECT_EQ(rows->GetObservedDateEnd(), D(7, 13));
    // B2 already has a row for the 9th, yet the first item is B1 on the 10th: before sorting, rows
    // follow the order of the bookings in the list. Within a day the spots come in turn, so the
    // next item is {A3}.
    const TGrid_Date_Spot_Resources_RowVM& first = *rows->Items().front();
    EXPECT_EQ(first.RowKind, TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data);
    EXPECT_EQ(first.Date, D(7, 10));
    EXPECT_EQ(first.BookingId, u"B1"_s);
    EXPECT_EQ(first.GuestName, u"B1"_s);
    EXPECT_EQ(first.SlotId, u"{A1}"_s);
    EXPECT_EQ(first.BookingSpot_Num, 1);
    EXPECT_EQ(first.BeachId, u"{S1}"_s);
    EXPECT_EQ(first.SpotPriceListRow, 2);
    EXPECT_EQ(rows->Items()[1]->SlotId, u"{A3}"_s);
}

TEST_F(SpotResourceRows, StatesFilterAndPeriodEdges) {
    Add(u"P", D(7, 10), D(7, 10));
    Add(u"H", D(7, 10), D(7, 10), {u"{A1}"}, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    Add(u"X", D(7, 10), D(7, 10), {u"{A1}"}, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    Add(u"T", D(7, 10), D(7, 10), {u"{A1}"}, TPOTipo_Enum::POTipo_Occupazione_Terminata);
    auto ids = [](const TGrid_Date_Spot_Resources_RowVMs& a_rows) {
        QStringList k;
        for (const auto& r : a_rows.Items()) k << r->BookingId;
        return k;
    };
    EXPECT_EQ(ids(*Rows(D(7, 10), 0)), QStringList{u"P"_s});  // an end of 0 is one day
    // Confirming lets the waiting H in beside P; the cancelled X and the ended T give no rows in
    // either case.
    EXPECT_EQ(ids(*Rows(D(7, 10), D(7, 10), true)), (QStringList{u"P"_s, u"H"_s}));
    // An empty list of ids filters nothing, exactly like null. It does not mean "no bookings".
    const QStringList none;
    EXPECT_EQ(ids(*Rows(D(7, 10), D(7, 10), true, &none)), (QStringList{u"P"_s, u"H"_s}));
    const QStringList onlyH{u"H"_s};
    EXPECT_EQ(ids(*Rows(D(7, 10), D(7, 10), true, &onlyH)), QStringList{u"H"_s});
    // An end of 0 is accepted, but a start of 0 raises.
    EXPECT_THROW(Rows(0, D(7, 10)), Exception);
}

TEST_F(SpotResourceRows, ABookingAbsentOnEveryDayGivesNoRows) {
    TPrenotazione* po = Add(u"N", D(7, 10), D(7, 12));
    po->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A1}"_s;
    // The absence spans the whole stay, 10 to 12, so neither the full period nor the 11th alone
    // may give a row.
    ns->DataDa = D(7, 10);
    ns->DataA = D(7, 12);
    po->NowShowList()->Add(std::move(ns));
    EXPECT_EQ(Rows(D(7, 10), D(7, 12))->Count(), 0);
    EXPECT_EQ(Rows(D(7, 11), D(7, 11))->Count(), 0);
}

TEST_F(SpotResourceRows, AHalfDayStillCounts) {
    auto b = Prenotazione(D(7, 10), D(7, 10));
    b->Id = u"AM"_s;
    // Half a day of presence is enough for a full row on that date.
    b->ImpostaPermanenza(D(7, 10), true, D(7, 10), false);  // morning only
    FList.Add(std::move(b));
    EXPECT_EQ(Rows(D(7, 10), D(7, 10))->Count(), 1);
}

TEST_F(SpotResourceRows, DifferencesOrTheirAbsenceFillTheRows) {
    Add(u"B1", D(7, 10), D(7, 11));
    auto rows = Rows(D(7, 10), D(7, 11));
    // A null list means that the differences could not be had: the rows become not valid and say
    // "Dati non disponibili". The empty list further down means that they were worked out but hold
    // nothing for these rows, hence the other text, "Dati non trovati".
    rows->SetEquipmentDifferences(nullptr);
    for (const auto& r : rows->Items()) {
        EXPECT_FALSE(r->EquipmentDifferences_Valid());
        EXPECT_EQ(r->EquipmentDifferences_ResourcesCode_All(), u"Dati non disponibili"_s);
    }
    rows->SetEquipmentDifferences(std::make_unique<TGrid_Resources_Differences_ViewModelList>());
    for (const auto& r : rows->Items()) EXPECT_EQ(r->EquipmentDifferences_ResourcesCode_All(), u"Dati non trovati"_s);

    TGrid_Date_Spot_Resources_RowVM row;
    TGrid_Resources_Differences_ViewModelItem item;
    item.Today_DataExists = true;
    item.Today_ResourcesText = u"OMB"_s;
    item.Today_ResourcesDiffText = u"+1 LET"_s;
    item.Today_DateKind = u"Arrivo"_s;
    item.Today_Changed_Resources = TGrid_Resources_Differences_BoolUnknown::rdbool_True;
    item.Today_Changed_Booking = TGrid_Resources_Differences_BoolUnknown::rdbool_False;
    // The texts of the item reach the row unchanged, while the two flags turn into "Si" and "No"
    // for display.
    row.UpdateEquipmentDifferences(&item);
    EXPECT_TRUE(row.EquipmentDifferences_Valid());
    EXPECT_EQ(row.EquipmentDifferences_ResourcesCode_Diff(), u"+1 LET"_s);
    EXPECT_EQ(row.EquipmentDifferences_DateKind_AsDisplayText(), u"Arrivo"_s);
    EXPECT_EQ(row.EquipmentDifferences_EquipmentsChanged_AsDisplayText(), u"Si"_s);
    EXPECT_EQ(row.EquipmentDifferences_BookingChanged_AsDisplayText(), u"No"_s);
    // 7 is not a value of the enumeration, so the update must raise and not choose a text.
    item.Today_Changed_Booking = static_cast<TGrid_Resources_Differences_BoolUnknown>(7);
    EXPECT_THROW(row.UpdateEquipmentDifferences(&item), Exception);
}

TEST_F(SpotResourceRows, FilterTextMatchesCodeGuestAndRequests) {
    Add(u"XABY", D(7, 10), D(7, 10));
    Add(u"Abate", D(7, 10), D(7, 10), {u"{A3}"});
    Add(u"Rossi", D(7, 10), D(7, 10), {u"{A2}"});
    auto rows = Rows(D(7, 10), D(7, 10));
    // The filter is trimmed and ignores case: "AB" is found inside XABY and at the start of Abate,
    // but not in Rossi. Without a sort key the matches keep the order in which the bookings were
    // added.
    EXPECT_EQ(Keys(rows->GetSortedArray(u"  AB "_s, OB::gdsr_ob_None, true)),
              (QStringList{u"10/XABY/A1"_s, u"10/Abate/A3"_s}));
    EXPECT_TRUE(rows->GetSortedArray(u"zzz"_s, OB::gdsr_ob_None, true).isEmpty());
    // An empty filter lets all three rows through.
    EXPECT_EQ(rows->GetSortedArray(QString(), OB::gdsr_ob_None, true).size(), 3);
}

TEST_F(SpotResourceRows, DescendingNegatesTheWholeChain) {
    // The spots are given as A3, A1, against their price-list order, so the sorted result cannot
    // come from the insertion order.
    Add(u"B1", D(7, 10), D(7, 11), {u"{A3}", u"{A1}"});
    auto rows = Rows(D(7, 10), D(7, 11));
    // Ties on the date go by price-list row: A1 (row 2) before A3 (row 3).
    EXPECT_EQ(Keys(rows->GetSortedArray({}, OB::gdsr_ob_ObservedDate, true)),
              (QStringList{u"10/B1/A1"_s, u"10/B1/A3"_s, u"11/B1/A1"_s, u"11/B1/A3"_s}));
    // Descending turns the tie-break round too: A3 comes before A1 within each day, the exact
    // reverse of the ascending list.
    EXPECT_EQ(Keys(rows->GetSortedArray({}, OB::gdsr_ob_ObservedDate, false)),
              (QStringList{u"11/B1/A3"_s, u"11/B1/A1"_s, u"10/B1/A3"_s, u"10/B1/A1"_s}));
    // Rows with the same spot code are ordered by date.
    EXPECT_EQ(Keys(rows->GetSortedArray({}, OB::gdsr_ob_SlotCodeOrNumber, true)),
              (QStringList{u"10/B1/A1"_s, u"11/B1/A1"_s, u"10/B1/A3"_s, u"11/B1/A3"_s}));
}

TEST(SpotResourceRowState, ShortCodes) {
    TGrid_Date_Spot_Resources_RowVM row;
    // Pairs of state number and expected code. States 0 and 2 have no code, and 6, which has no
    // code of its own, falls back to "Stato" and its number instead of raising.
    const std::pair<int, const char16_t*> cases[] = {{0, u""}, {1, u"P"}, {2, u""}, {3, u"A"},
                                                     {4, u"T"}, {5, u"DC"}, {6, u"Stato 6"}};
    for (const auto& [state, text] : cases) {
        row.BookingState = static_cast<TPOTipo_Enum>(state);
        EXPECT_EQ(row.GetBookingStateAsShortCode(), QString::fromUtf16(text)) << state;
    }
}

}  // namespace Grid_Date_Spot_Resources_RowVM_Test_detail
