/*
 * Builds the rows of guests expected on one day from a booking list. CreateFromBookingList filters
 * the bookings and has UpdateRowVM_fromBooking fill a new row for each one kept; that step copies
 * the values, clones the day's spots and asks SpotsText to word their count. The finished rows
 * belong to the list returned. The time of day is dropped before days are compared, and the word
 * "oggi" depends on the day stored when the factory was constructed.
 */
#include "Modelli/Elenchi/ExpectedGuests_List_ViewModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <atomic>

#include "Modelli/Prenotazione/BookingRow_GuestAndTotals_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace ExpectedGuests_List_ViewModel_Unit_detail {
// Atomic, so rows constructed on several threads at once still get different ids.
std::atomic<int32_t> g_counter{0};
}

TExpectedGuests_List_RowViewModel::TExpectedGuests_List_RowViewModel()
    : FViewModelId(++ExpectedGuests_List_ViewModel_Unit_detail::g_counter) {}
// Defined here, where the spot type is complete: the header only declares it, and destroying the
// row's owned spot copies needs its full definition.
TExpectedGuests_List_RowViewModel::~TExpectedGuests_List_RowViewModel() = default;

void TExpectedGuests_List_ViewModel::Add(std::unique_ptr<TExpectedGuests_List_RowViewModel> ARow) {
    if (ARow) FList.push_back(std::move(ARow));
}

TExpectedGuests_List_RowViewModel* TExpectedGuests_List_ViewModel::Find_byBookingId(const QString& AId) const {
    for (const auto& r : FList)
        if (r->BookingId == AId) return r.get();
    return nullptr;
}

TExpectedGuests_List_ViewModel_Factory::TExpectedGuests_List_ViewModel_Factory() : FToday_DateOf(TClock::Today()) {}

std::unique_ptr<TExpectedGuests_List_ViewModel> TExpectedGuests_List_ViewModel_Factory::CreateFromBookingList(
    const TElencoDi_Prenotazione* AList, TDateTime ADay) const {
    if (!AList) return nullptr;
    TDateTime day = DateOf(ADay);
    if (day == 0) day = TClock::Today();
    auto list = std::make_unique<TExpectedGuests_List_ViewModel>();
    for (const auto& b : AList->List()) {
        if (!b) continue;
        const TPOTipo_Enum s = b->Stato();
        if (s == TPOTipo_Enum::POTipo_Prenotazione_Annullata || s == TPOTipo_Enum::POTipo_Occupazione_Terminata) continue;
        if (!b->IsFirstDay(day, false)) continue;
        auto row = std::make_unique<TExpectedGuests_List_RowViewModel>();
        UpdateRowVM_fromBooking(*b, *row, day);
        list->Add(std::move(row));
    }
    return list;
}

void TExpectedGuests_List_ViewModel_Factory::UpdateRowVM_fromBooking(const TPrenotazione& b, TExpectedGuests_List_RowViewModel& r,
                                                                     TDateTime ADay) const {
    const TDateTime day = DateOf(ADay);
    r.BookingId = b.Id;
    r.IsDeleted = false;
    r.BookingState = b.Stato();
    r.BookingCode = b.Codice;
    r.BookingDateStart = DateOf(b.DataOraDa());
    r.BookingDateEnd = b.DataOraA() != 0 ? DateOf(b.DataOraA()) : r.BookingDateStart;
    // Both ends count: 10 to 12 July gives 2 + 1 = 3 days. A booking without an end took its start
    // as the end above, so it counts 1.
    r.DaysCount = int32_t(r.BookingDateEnd - r.BookingDateStart) + 1;
    TBookingRow_GuestAndTotals::Copy(b, r);
    r.ObservedDate = day;
    // The row may have been filled before; without this the new copies would be added to the old
    // ones and the count below would include both.
    r.SpotsInObservedDate_PSSCopyList.clear();
    for (TPosizioneSullaSpiaggia* p : b.SelectPSS_byDate(day, true))
        if (p) r.SpotsInObservedDate_PSSCopyList.push_back(p->DeepClone());
    r.SpotsInObservedDate_Count = int32_t(r.SpotsInObservedDate_PSSCopyList.size());
    r.SpotsInObservedDate_CountText = SpotsText(r.SpotsInObservedDate_Count, day);
}

QString TExpectedGuests_List_ViewModel_Factory::SpotsText(int32_t ACount, TDateTime ADay) const {
    const TDateTime day = DateOf(ADay);
    const bool today = day == FToday_DateOf;
    const QString dayText = DateToStr(day);
    // Zero and negative counts read alike, as no spot at all.
    if (ACount <= 0) return today ? u"Nessun posto da preparare oggi"_s : u"Nessun posto da preparare il "_s + dayText;
    if (ACount == 1) return today ? u"1 posto da preparare oggi"_s : u"1 posto da preparare il "_s + dayText;
    return today ? Format(u"%d posti da preparare oggi"_s, {ACount}) : Format(u"%d posti da preparare il %s"_s, {ACount, dayText});
}
