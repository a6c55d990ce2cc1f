/*
 * Builds the grid rows, one per booking, day and slot, and hands out filtered, sorted views of
 * them. Create_fromCache takes the bookings from the shared reading, holds their lock and passes
 * them to Create_fromBookingList, which fills a TGrid_Date_Spot_Resources_RowVMs. That object owns
 * the rows; the arrays from GetSortedArray hold plain pointers into it and are valid only while it
 * lives. Equipment differences are a later step: SetEquipmentDifferences looks each data row up by
 * slot, booking and date, so it must run after the rows are added.
 */
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"

#include <algorithm>
#include <mutex>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Date_Spot_Resources_RowVM_detail {

// Unknown is shown as an empty text, apart from "No" and "Si". A value outside the three raises,
// which UpdateEquipmentDifferences relies on to stop before it changes the row.
QString BoolText(TGrid_Resources_Differences_BoolUnknown a_value) {
    switch (a_value) {
        case TGrid_Resources_Differences_BoolUnknown::rdbool_False:
            return u"No"_s;
        case TGrid_Resources_Differences_BoolUnknown::rdbool_True:
            return u"Si"_s;
        case TGrid_Resources_Differences_BoolUnknown::rdbool_Unknown:
            return {};
    }
    throw Exception(u"Not implemented"_s);
}

// Needs only the < operator, so the same code serves dates, numbers and enums; enums sort by their
// ordinal.
template <typename T>
int Cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Different texts may still compare as equal in the locale; they then count as a tie and the next
// key of CmpChain decides.
int CmpText(const QString& a, const QString& b) {
    if (a == b) return 0;  // most ties: the locale's comparison is far dearer
    const int c = QString::localeAwareCompare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

using Row = TGrid_Date_Spot_Resources_RowVM;
using OB = TGrid_Date_Spot_Resources_OrderBy;

// Compares by one key only and returns 0 for a tie or for no order. The name cache is passed in
// because looking up a beach name may change it.
int CmpKey(const Row& a, const Row& b, OB a_orderBy, TBeachNameCache& a_names) {
    switch (a_orderBy) {
        case OB::gdsr_ob_ObservedDate:
            return Cmp(a.Date, b.Date);
        case OB::gdsr_ob_BeachName:
            // Equal ids need no name lookup, which spares most of the work when many rows share a
            // beach. Different beaches with the same name, ignoring case, still tie below.
            if (a.BeachId == b.BeachId) return 0;
            return CmpText(a_names.GetBeachName(a.BeachId).toLower(), a_names.GetBeachName(b.BeachId).toLower());
        case OB::gdsr_ob_SlotKind:
            return Cmp(a.SlotKind, b.SlotKind);
        case OB::gdsr_ob_SlotCodeOrNumber:
            // Codes compare as text, so "10" comes before "2"; the price list row below compares
            // as a number.
            return CmpText(a.SlotCodeOrNumber, b.SlotCodeOrNumber);
        case OB::gdsr_ob_SlotPriceListRowNumber:
            return Cmp(a.SpotPriceListRow, b.SpotPriceListRow);
        case OB::gdsr_ob_SlotPacketName:
            return CmpText(a.SlotPacketName, b.SlotPacketName);
        case OB::gdsr_ob_GuestName:
            return CmpText(a.BookingGuestName, b.BookingGuestName);
        case OB::gdsr_ob_GuestRequests:
            return CmpText(a.BookingGuestRequests, b.BookingGuestRequests);
        case OB::gdsr_ob_GuestPhone:
            return CmpText(a.BookingGuestTel, b.BookingGuestTel);
        case OB::gdsr_ob_GuestEmail:
            return CmpText(a.BookingGuestEMail, b.BookingGuestEMail);
        case OB::gdsr_ob_BookingCode:
            return CmpText(a.BookingCode, b.BookingCode);
        case OB::gdsr_ob_None:
            break;
    }
    return 0;
}

// The chosen key decides first, then the fixed tie keys in turn; the first result other than 0
// wins. For example, two rows of the same guest, date and beach, sorted by guest name, are ordered
// by price list row: 1 before 2.
int CmpChain(const Row& a, const Row& b, OB a_orderBy, TBeachNameCache& a_names) {
    if (const int c = CmpKey(a, b, a_orderBy, a_names)) return c;
    // The chosen key may appear here again; it has already given 0, so the repeat changes nothing.
    for (OB tie : {OB::gdsr_ob_ObservedDate, OB::gdsr_ob_BeachName, OB::gdsr_ob_SlotPriceListRowNumber,
                   OB::gdsr_ob_SlotCodeOrNumber, OB::gdsr_ob_SlotKind, OB::gdsr_ob_GuestName})
        if (const int c = CmpKey(a, b, tie, a_names)) return c;
    return 0;
}

// Only a_text is lowered here: the needle must already be in lower case, or it would not match.
// GetSortedArray lowers it once for all rows.
bool Contains(const QString& a_text, const QString& a_needle) { return a_text.toLower().contains(a_needle); }

}  // namespace Grid_Date_Spot_Resources_RowVM_detail

// ---- row

QString TGrid_Date_Spot_Resources_RowVM::GetBookingStateAsShortCode() const {
    // Unspecified and occupied both give an empty code. A state not listed is shown as "Stato"
    // with its number instead of raising, so the grid can still draw the row.
    switch (BookingState) {
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO:
        case TPOTipo_Enum::POTipo_Occupazione:
            return {};
        case TPOTipo_Enum::POTipo_Prenotazione:
            return u"P"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
            return u"A"_s;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            return u"T"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa:
            return u"DC"_s;
    }
    return u"Stato %1"_s.arg(static_cast<int>(BookingState));
}

int32_t TGrid_Date_Spot_Resources_RowVM::GetSpotKindImageIndex() const {
    return TFrame_IMMAGINI::GetInstance()->GetImageIndex(SlotKind);
}

// Copies the texts of the matching item into the row. Without an item the row is marked invalid,
// the first text says so and the other four are cleared, so no values of an earlier update remain.
void TGrid_Date_Spot_Resources_RowVM::UpdateEquipmentDifferences(const TGrid_Resources_Differences_ViewModelItem* AItem) {
    if (!AItem) {
        FEquipmentDifferences_Valid = false;
        FEquipmentDifferences_ResourcesCode_All = u"Dati non trovati"_s;
        FEquipmentDifferences_ResourcesCode_Diff.clear();
        FEquipmentDifferences_DateKind_AsDisplayText.clear();
        FEquipmentDifferences_EquipmentsChanged_AsDisplayText.clear();
        FEquipmentDifferences_BookingChanged_AsDisplayText.clear();
        return;
    }
    // Both flags are read before anything is set: a bad value leaves the row as it was.
    const QString equipments = Grid_Date_Spot_Resources_RowVM_detail::BoolText(AItem->GetEquipmentsChanged());
    const QString booking = Grid_Date_Spot_Resources_RowVM_detail::BoolText(AItem->GetBookingChanged());
    // Validity follows the item's own flag; the texts below are copied even when it is false.
    FEquipmentDifferences_Valid = AItem->Today_DataExists;
    FEquipmentDifferences_ResourcesCode_All = AItem->Today_ResourcesText;
    FEquipmentDifferences_ResourcesCode_Diff = AItem->Today_ResourcesDiffText;
    FEquipmentDifferences_DateKind_AsDisplayText = AItem->Today_DateKind;
    FEquipmentDifferences_EquipmentsChanged_AsDisplayText = equipments;
    FEquipmentDifferences_BookingChanged_AsDisplayText = booking;
}

// For the case where there is no differences list at all. It differs from a list without a
// matching item, which reads "Dati non trovati".
void TGrid_Date_Spot_Resources_RowVM::SetEquipmentDifferences_NoDataAvailable() {
    FEquipmentDifferences_Valid = false;
    FEquipmentDifferences_ResourcesCode_All = u"Dati non disponibili"_s;
    FEquipmentDifferences_ResourcesCode_Diff.clear();
    FEquipmentDifferences_DateKind_AsDisplayText.clear();
    FEquipmentDifferences_EquipmentsChanged_AsDisplayText.clear();
    FEquipmentDifferences_BookingChanged_AsDisplayText.clear();
}

// Copies what the slot knows. RowKind, Date, BookingId and GuestName are not touched:
// Create_fromBookingList sets them right after this call.
void TGrid_Date_Spot_Resources_RowVM::CopyFrom(const TBooking_Slot_Resources& s) {
    BookingSpot_Num = s.BookingSlotNum;
    BeachId = s.BeachId;
    SlotId = s.SlotId;
    SlotDisplayText = s.SlotDisplayText;
    SlotShortDisplayText = s.SlotShortDisplayText;
    SlotCodeOrNumber = s.SlotCodeOrNumber;
    SpotPriceListRow = s.SpotPriceListRow;
    SlotKind = s.SlotKind;
    SlotKind_DisplayText = s.SlotKind_DisplayText;
    SlotPacketId = s.SlotPacketId;
    SlotPacketName = s.SlotPacketName;
    BookingCode = s.BookingCode;
    BookingState = s.BookingState;
    BookingGuestName = s.BookingGuestName;
    BookingGuestTel = s.BookingGuestTel;
    BookingGuestEMail = s.BookingGuestEMail;
    BookingGuestRequests = s.BookingGuestRequests;
    SlotDateStart = s.SlotDateStart;
    SlotDateEnd = s.SlotDateEnd;
    SlotDateDays = s.SlotDateDays;
    SlotDateDisplayText = s.SlotDateDisplayText;
    SlotDateShortDisplayText = s.SlotDateShortDisplayText;
    SlotDays_NOfM_N = s.SlotDays_NOfM_N;
    SlotDays_NOfM_M = s.SlotDays_NOfM_M;
    ObservedDayKind = s.ObservedDayKind;
    ResourcesDisplayText = s.ResourcesDisplayText;
}

// ---- rows

TGrid_Date_Spot_Resources_RowVMs::TGrid_Date_Spot_Resources_RowVMs(TDateTime AObservedDateStart,
                                                                   TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart), FObservedDateEnd(AObservedDateEnd) {}

// Defined here, where the full type of the differences list is included: destroying an owned list
// needs the complete type.
TGrid_Date_Spot_Resources_RowVMs::~TGrid_Date_Spot_Resources_RowVMs() = default;

// Null is dropped here, so the other methods can use the entries of FItems without testing them.
void TGrid_Date_Spot_Resources_RowVMs::Add(std::unique_ptr<TGrid_Date_Spot_Resources_RowVM> ARow) {
    if (ARow) FItems.push_back(std::move(ARow));
}

// Takes over the list, replacing any earlier one, and refreshes the data rows; the other kinds
// keep their texts. A null list is allowed and marks the data rows as having no data available.
void TGrid_Date_Spot_Resources_RowVMs::SetEquipmentDifferences(
    std::unique_ptr<TGrid_Resources_Differences_ViewModelList> AList) {
    FEquipmentDifferences = std::move(AList);
    for (const std::unique_ptr<TGrid_Date_Spot_Resources_RowVM>& row : FItems) {
        if (row->RowKind != TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data) continue;
        // FindItem needs the row's slot, booking and date together. When it finds nothing, its
        // null result is handled by UpdateEquipmentDifferences.
        if (FEquipmentDifferences)
            row->UpdateEquipmentDifferences(FEquipmentDifferences->FindItem(row->SlotId, row->BookingId, row->Date));
        else
            row->SetEquipmentDifferences_NoDataAvailable();
    }
}

TGrid_Date_Spot_Resources_RowArray TGrid_Date_Spot_Resources_RowVMs::GetSortedArray(
    const QString& AFilterText, TGrid_Date_Spot_Resources_OrderBy AOrderBy, bool AAscending) const {
    using Grid_Date_Spot_Resources_RowVM_detail::Contains;
    // Spaces around the filter and its case do not matter: " AB " searches for "ab". A filter of
    // spaces alone becomes empty and keeps all the rows.
    const QString needle = AFilterText.trimmed().toLower();
    TGrid_Date_Spot_Resources_RowArray result;
    result.reserve(static_cast<qsizetype>(FItems.size()));
    for (const std::unique_ptr<TGrid_Date_Spot_Resources_RowVM>& row : FItems) {
        // One match is enough, in the slot code, guest name, booking code or guest requests. The
        // requests are tested for empty first, which spares a needless search.
        const bool keep = needle.isEmpty() || Contains(row->SlotCodeOrNumber, needle) ||
                          Contains(row->BookingGuestName, needle) || Contains(row->BookingCode, needle) ||
                          (!row->BookingGuestRequests.isEmpty() && Contains(row->BookingGuestRequests, needle));
        // The array borrows the row; ownership stays in FItems.
        if (keep) result.append(row.get());
    }
    SortArray(result, AOrderBy, AAscending);
    return result;
}

void TGrid_Date_Spot_Resources_RowVMs::SortArray(TGrid_Date_Spot_Resources_RowArray& AArray,
                                                 TGrid_Date_Spot_Resources_OrderBy AOrderBy, bool AAscending) {
    // With no order chosen the array keeps the order it came in: the tie keys are not applied
    // either.
    if (AArray.isEmpty() || AOrderBy == TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_None) return;
    TBeachNameCache names;  // this sort's own: sorts run on several tasks at once
    const TCalvexa_TieniDati tieni;
    // The entries are dereferenced without a test, so the array must hold no null. Being stable,
    // the sort leaves rows that tie on every key in their earlier order.
    std::stable_sort(AArray.begin(), AArray.end(), [&](const TGrid_Date_Spot_Resources_RowVM* a,
                                                       const TGrid_Date_Spot_Resources_RowVM* b) {
        const int c = Grid_Date_Spot_Resources_RowVM_detail::CmpChain(*a, *b, AOrderBy, names);
        // Descending reverses the whole chain, tie keys included. Both tests are strict, as the
        // sort requires: a full tie must give false in both directions.
        return AAscending ? c < 0 : c > 0;
    });
}

// ---- factory

std::unique_ptr<TGrid_Date_Spot_Resources_RowVMs> TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(
    TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludeConfirm, bool AIncludePacketResources,
    const QString& ABeachId, const QString& AFilter_ResourceId, const QString& AFilter_SpotId,
    const QStringList* AFilter_BookingIDs) {
    // Must outlive the use of result, which is obtained through it. It is declared before the
    // lock, so the lock is released first.
    const TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QString());
    const TBeachView_ReadResult* result = uso.Valido();
    // Null means there was no valid reading; a reading without matching bookings gives an empty
    // set instead.
    if (!result) return nullptr;
    // A booking replaced in place (the card's save) waits until the rows are made.
    const std::lock_guard lock(result->BookingsLock());
    return Create_fromBookingList(AObservedDateStart, AObservedDateEnd, AIncludeConfirm, AIncludePacketResources,
                                  ABeachId, AFilter_ResourceId, AFilter_SpotId, AFilter_BookingIDs, result->Bookings());
}

// Filters the bookings by state, id, beach and presence in the period, in that order, then turns
// the slots of the remaining ones into rows. The resource and spot filters are left to
// CreateFromBooking.
std::unique_ptr<TGrid_Date_Spot_Resources_RowVMs> TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromBookingList(
    TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludeConfirm, bool AIncludePacketResources,
    const QString& ABeachId, const QString& AFilter_ResourceId, const QString& AFilter_SpotId,
    const QStringList* AFilter_BookingIDs, const TElencoDi_Prenotazione* ABookingList) {
    // The time of day is dropped, so the period is made of whole days. The test for 0 comes after
    // that: a start holding only a time counts as missing.
    const TDateTime start = DateTimeCore::DateOf(AObservedDateStart);
    TDateTime end = DateTimeCore::DateOf(AObservedDateEnd);
    if (start == 0) throw Exception(u"Error Message"_s);
    if (end == 0) end = start;
    // Both ends are included: from the 1st to the 3rd of a month gives 2 + 1 = 3 days. An end
    // before the start gives 0 or less, so the presence loop never runs and the result is an empty
    // set.
    const int dayCount = static_cast<int>(end - start) + 1;
    auto rows = std::make_unique<TGrid_Date_Spot_Resources_RowVMs>(start, end);
    if (!ABookingList) return rows;
    const TCalvexa_TieniDati tieni;
    // An empty id list means no filter, the same as null; it does not exclude every booking.
    const bool filterIds = AFilter_BookingIDs && !AFilter_BookingIDs->isEmpty();
    // The clock read once for the whole build: each reading looks up the time zone.
    const TDateTime now = TClock::Now();
    for (const std::unique_ptr<TPrenotazione>& po : ABookingList->List()) {
        if (!po) continue;
        const TPOTipo_Enum stato = po->Stato();
        // Bookings awaiting confirmation pass only when AIncludeConfirm asks for them. The
        // remaining states, such as cancelled or ended, give no rows.
        const bool statoOk = stato == TPOTipo_Enum::POTipo_Prenotazione || stato == TPOTipo_Enum::POTipo_Occupazione ||
                             (AIncludeConfirm && stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
        if (!statoOk) continue;
        if (filterIds && !AFilter_BookingIDs->contains(po->Id)) continue;
        const TDateTime firstBusy = po->GetFirstBusyDay();
        const TDateTime lastBusy = po->GetLastBusyDay();
        // An empty beach id accepts bookings of any beach.
        if (!ABeachId.isEmpty() && !po->QuestaPrenotazioneRiguardaLaSpiaggia(ABeachId)) continue;
        bool present = false;
        // Stops at the first day on which the booking is present, since one is enough to keep it.
        // In a period of several days that day must also have its morning or afternoon set.
        for (int i = 0; i < dayCount && !present; ++i) {
            bool morning = false;
            bool afternoon = false;
            present = po->DeterminaStatoSingoloGiorno(start + i, true, morning, afternoon) && (morning || afternoon);
            // With a single observed day the returned answer alone decides, even if neither half
            // of the day is set; this replaces the stricter result above.
            if (dayCount == 1) present = po->DeterminaStatoSingoloGiorno(start, true, morning, afternoon);
        }
        if (!present) continue;
        const std::unique_ptr<TBooking_Dates_Slots_Resources> slots =
            TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(po.get(), firstBusy, lastBusy, start, end,
                                                                      AIncludePacketResources, AFilter_ResourceId,
                                                                      AFilter_SpotId, now);
        // No slots are left, for instance because of the spot or resource filter: the booking adds
        // no rows.
        if (!slots || slots->ReadOnlyList().empty()) continue;
        // One day is 1 in a TDateTime, and both ends are visited. Dates without an entry are
        // skipped below, so gaps between stays give no rows.
        for (TDateTime d = DateTimeCore::DateOf(slots->DateMin()); d <= DateTimeCore::DateOf(slots->DateMax()); d += 1) {
            const TBooking_Date_Slots_Resources* day = slots->FindDate(d);
            if (!day) continue;
            for (const std::unique_ptr<TBooking_Slot_Resources>& s : day->ReadOnlyList()) {
                // A booking with 2 slots on each of 3 days gives 2 x 3 = 6 rows.
                auto row = std::make_unique<TGrid_Date_Spot_Resources_RowVM>();
                row->CopyFrom(*s);
                row->RowKind = TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data;
                row->Date = d;
                // SetEquipmentDifferences later needs this id to find the row's item.
                row->BookingId = po->Id;
                row->GuestName = po->OspiteNome;
                rows->Add(std::move(row));
            }
        }
    }
    // The rows are in the order of bookings, then days, then slots, and have no equipment
    // differences yet; sorting is left to GetSortedArray.
    return rows;
}
