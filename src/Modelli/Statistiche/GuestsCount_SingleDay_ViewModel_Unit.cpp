/*
 * Shows the guest counts of one day as ready-made texts, pie slices and the state of an estimate
 * switch. The host keeps the statistics and the current day; a change of either runs Update, which
 * copies the day's sum into view parameters and hands them to the view model, or clears it when
 * the day has no sum. The view model keeps those parameters, so flipping the switch recomputes the
 * sums without going back to the statistics.
 */
#include "Modelli/Statistiche/GuestsCount_SingleDay_ViewModel_Unit.h"

#include <algorithm>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

IGuestsCount_SingleDay_ViewParams::~IGuestsCount_SingleDay_ViewParams() = default;
IPieSeriesDataItems::~IPieSeriesDataItems() = default;

TGuestsCount_SingleDay_ViewParams::TGuestsCount_SingleDay_ViewParams(TDateTime ADate, int32_t ABookingsCount,
                                                                     int32_t ABookingsCount_WithGuests,
                                                                     int32_t ABookingsCount_NoGuests,
                                                                     int32_t AAdultsCount, int32_t AMinorsCount,
                                                                     int32_t AChildrenCount)
    : FDate(ADate),
      FBookingsCount(ABookingsCount),
      FBookingsCount_WithGuests(ABookingsCount_WithGuests),
      FBookingsCount_NoGuests(ABookingsCount_NoGuests),
      FAdultsCount(AAdultsCount),
      FMinorsCount(AMinorsCount),
      FChildrenCount(AChildrenCount) {}

std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> TGuestsCount_SingleDay_ViewParams::Create(
    const TDate_BookingsSum* ASum) {
    if (!ASum) return nullptr;
    // The numbers are copied, so the result does not depend on the sum's lifetime. The six counts
    // share one type: their order must match the constructor's, as the compiler would not notice a
    // swap.
    return std::make_shared<const TGuestsCount_SingleDay_ViewParams>(
        ASum->Date(), ASum->BookingsCount(), ASum->BookingsCount_Guests(), ASum->BookingsCount_NoGuests(),
        ASum->TotaleAdulti(), ASum->TotaleMinori(), ASum->TotaleBambini());
}

int TPieSeriesDataItems::Add(int32_t ACount, const QString& ALegendDisplayText, uint32_t AColor) {
    FItems.push_back(std::make_unique<TPieSeriesDataItem>(TPieSeriesDataItem{ACount, ALegendDisplayText, AColor}));
    return int(FItems.size()) - 1;
}

QList<TPieSeriesDataItem> TPieSeriesDataItems::ToArray() const {
    QList<TPieSeriesDataItem> r;
    r.reserve(qsizetype(FItems.size()));
    for (const auto& i : FItems) r.append(*i);
    return r;
}

namespace {
QString GuestsCount_IntText(int64_t AValue) { return QString::number(AValue); }
}  // namespace

TGuestsCount_SingleDay_ViewModel::TGuestsCount_SingleDay_ViewModel() { ClearViewGuestsCount(); }

int32_t TGuestsCount_SingleDay_ViewModel::PercentHalfEven(int32_t APart, int32_t AWhole) {
    if (APart <= 0 || AWhole <= 0) return 0;
    // Exact integers: a double quotient can land a hair off an exact half.
    const int64_t num = int64_t(APart) * 100;
    // The doubled remainder is compared with the divisor, which finds the half without fractions.
    // For 1 of 8, q is 12 with rest 4: an exact half, and 12 is even, so it stays. For 3 of 8, q
    // is 37 with rest 4, and the odd 37 goes up to 38.
    int64_t q = num / AWhole;
    const int64_t twiceRest = 2 * (num % AWhole);
    if (twiceRest > AWhole || (twiceRest == AWhole && (q % 2) != 0)) ++q;
    return int32_t(q);
}

std::shared_ptr<const IPieSeriesDataItems> TGuestsCount_SingleDay_ViewModel::CreatePieItems(int32_t AAdults,
                                                                                             int32_t AMinors,
                                                                                             int32_t AChildren) {
    const int32_t adults = std::max(AAdults, 0);
    const int32_t minors = std::max(AMinors, 0);
    const int32_t children = std::max(AChildren, 0);
    const int32_t whole = adults + minors + children;
    auto items = std::make_shared<TPieSeriesDataItems>();
    // Each percentage is rounded by itself, so they need not add up to 100: one guest of each kind
    // gives 33 three times. With no guests at all, three slices of count 0 at 0% remain.
    items->Add(adults, Format(u"Adulti %d%%"_s, {PercentHalfEven(adults, whole)}), kColorAdults);
    items->Add(minors, Format(u"Minori %d%%"_s, {PercentHalfEven(minors, whole)}), kColorMinors);
    items->Add(children, Format(u"Bambini %d%%"_s, {PercentHalfEven(children, whole)}), kColorChildren);
    return items;
}

void TGuestsCount_SingleDay_ViewModel::ClearViewGuestsCount() {
    // Dropping the parameters keeps the sums empty afterwards: RefreshSums returns early without
    // them, even if the switch is flipped.
    FGuestsCountParams.reset();
    FTitle = u"Conteggio Ospiti - Dati non disponibili"_s;
    FAdults = FMinors = FChildren = u"-"_s;
    FSumAdults.clear();
    FSumMinors.clear();
    FSumNotSpecified.clear();
    FSumTotal.clear();
    FPieItems.reset();
    FNoticeDescription.clear();
    FSwitchVisible = false;
    FSwitchOn = false;
    FSwitchEnabled = false;
}

void TGuestsCount_SingleDay_ViewModel::PrepareViewGuestsCount(
    std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> AParams) {
    if (!AParams || AParams->GetDate() == 0) {
        ClearViewGuestsCount();
        RefreshSums();
        return;
    }
    FGuestsCountParams = std::move(AParams);
    // Refers to the stored object, since AParams is empty after the move.
    const IGuestsCount_SingleDay_ViewParams& p = *FGuestsCountParams;
    FTitle = Format(u"Conteggio Ospiti  %s"_s, {FormatDateTime(u"dddd d mmmm yyyy"_s, p.GetDate())});
    // A negative count is shown as blank, while 0 is shown as a number.
    auto counter = [](int32_t v) { return v < 0 ? QString() : GuestsCount_IntText(v); };
    FAdults = counter(p.GetAdultsCount());
    FMinors = counter(p.GetMinorsCount());
    FChildren = counter(p.GetChildrenCount());
    if (p.GetBookingsCount_NoGuests() <= 0) {
        FNoticeDescription = u"Conteggio ospiti ottenuto sommando il numero di ospiti in ciascuna prenotazione."_s;
        // Hiding the switch is enough to drop the estimate, so the other two flags may keep the
        // values of an earlier day.
        FSwitchVisible = false;
    } else {
        FNoticeDescription =
            u"Il conteggio ospiti non è preciso perché alcune prenotazioni sono state registrate senza indicare il numero di ospiti."_s;
        FSwitchVisible = true;
        FSwitchEnabled = true;
        FSwitchOn = true;
    }
    // Has to come after the switch flags, which decide whether the estimate counts.
    RefreshSums();
    FPieItems = CreatePieItems(p.GetAdultsCount(), p.GetMinorsCount(), p.GetChildrenCount());
}

void TGuestsCount_SingleDay_ViewModel::SetEstimateSwitchOn(bool AOn) {
    FSwitchOn = AOn;
    RefreshSums();
}

void TGuestsCount_SingleDay_ViewModel::RefreshSums() {
    // Without a day the sums stay empty, as the cleared view shows them.
    if (!FGuestsCountParams) {
        FSumAdults.clear();
        FSumMinors.clear();
        FSumNotSpecified.clear();
        FSumTotal.clear();
        return;
    }
    const IGuestsCount_SingleDay_ViewParams& p = *FGuestsCountParams;
    // Each booking without guest numbers counts as one guest, and only while the switch is
    // visible, enabled and on. With 20 adults, 5 minors and 3 such bookings the total is 28, or 25
    // with the switch off.
    const int64_t estimate =
        FSwitchVisible && FSwitchEnabled && FSwitchOn ? std::max<int32_t>(p.GetBookingsCount_NoGuests(), 0) : 0;
    // Widening the first term makes the whole addition 64-bit, so large counts cannot overflow.
    const int64_t total = int64_t(p.GetAdultsCount()) + p.GetMinorsCount() + estimate;
    FSumAdults = GuestsCount_IntText(p.GetAdultsCount());
    FSumMinors = GuestsCount_IntText(p.GetMinorsCount());
    FSumNotSpecified = GuestsCount_IntText(estimate);
    FSumTotal = GuestsCount_IntText(total);
}

TStat_GuestsCount_SingleDay_Host::TStat_GuestsCount_SingleDay_Host() {
    // The handler captures this, so the host must stay at the same address for as long as the bar
    // can call it.
    FToolbar.OnDateChanged = [this](TDateTime ADay) {
        FCurrentDate = ADay;
        Update();
    };
    // The views give the calendar button a handler that does nothing.
    FToolbar.SetOnSelectSingleDayFromCalendar([](std::shared_ptr<const ISelectSingleDayFromCalendarParams>) {});
}

void TStat_GuestsCount_SingleDay_Host::Prepare(const QString& ABeachId,
                                               std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                                               TDateTime ADay) {
    CheckMainThread();
    FBeachId = ABeachId;
    FCurrentDate = 0;
    FStat = std::move(AStat);
    // ResolveOnBar needs the new FStat, and Update reads both FStat and FCurrentDate, so the
    // resolved day is stored before Update runs.
    const TStat_SingleDay_Bounds b = TStat_SingleDay_Bounds::ResolveOnBar(FToolbar, FStat.get(), ADay);
    FDateMin = b.DateMin;
    FDateMax = b.DateMax;
    FCurrentDate = b.Day;
    Update();
}

void TStat_GuestsCount_SingleDay_Host::Update() {
    const TBookingsSum_ForDay_List* sums = FStat ? FStat->BookingsSum_ForDay_List() : nullptr;
    const TDate_BookingsSum* day = sums ? sums->GetInfoForDate(FCurrentDate) : nullptr;
    // No statistics, no list of sums and no entry for the day all end in the cleared view. The day
    // pointer belongs to the statistics and is used only during this call.
    if (day)
        FView.PrepareViewGuestsCount(TGuestsCount_SingleDay_ViewParams::Create(day));
    else
        FView.ClearViewGuestsCount();
}
