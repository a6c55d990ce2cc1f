/*
 * Holds the selected day of a single-date tool bar, its allowed period, and the text and button
 * states derived from them. GotoToday, GotoPrev and GotoNext go through MoveTo, which raises
 * OnDateChanged, while SetSelectedDate changes the day silently. The Resolve functions settle a
 * period and a day inside it, and ResolveOnBar loads them into a bar. Days are compared without
 * their time, and 0 means no date.
 */
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

ISelectSingleDayFromCalendarParams::~ISelectSingleDayFromCalendarParams() = default;

void TStat_ToolbarTop_SelectSingleDate_Model::SetOnSelectSingleDayFromCalendar(TSelectSingleDayFromCalendarProc AProc) {
    FOnSelectSingleDayFromCalendarProc = std::move(AProc);
}

QString TStat_ToolbarTop_SelectSingleDate_Model::SelectedDateInfoText(TDateTime ADate) {
    if (ADate == 0) return u"Selezionare una data!"_s;
    return Format(u"Data osservata: %s"_s, {FormatDateTime(u"ddd d mmmm yyyy"_s, ADate)});
}

// Returns whether the day changed, so the same day at another hour gives false. OnDateChanged is
// not raised and the day is not held to the period: both are left to the caller.
bool TStat_ToolbarTop_SelectSingleDate_Model::SetSelectedDate(TDateTime ADate) {
    CheckMainThread();
    const TDateTime day = DateTimeCore::DateOf(ADate);
    if (day == FSelectedDate) return false;
    FSelectedDate = day;
    RefreshTextAndStates();
    return true;
}

void TStat_ToolbarTop_SelectSingleDate_Model::SetMinMaxDates(TDateTime ADateMin, TDateTime ADateMax) {
    CheckMainThread();
    // A bound of 0 leaves that side open.
    FDateMin = DateTimeCore::DateOf(ADateMin);
    FDateMax = DateTimeCore::DateOf(ADateMax);
}

TDateTime TStat_ToolbarTop_SelectSingleDate_Model::PrevDay() const {
    // Without a selected date there is no neighbour, so 0 is passed on instead of stepping to -1.
    return FSelectedDate == 0 ? 0 : DateTimeCore::DateOf(FSelectedDate - 1);
}

TDateTime TStat_ToolbarTop_SelectSingleDate_Model::NextDay() const {
    return FSelectedDate == 0 ? 0 : DateTimeCore::DateOf(FSelectedDate + 1);
}

bool TStat_ToolbarTop_SelectSingleDate_Model::CanGotoPrev() const {
    const TDateTime prev = PrevDay();
    // The first test refuses a missing date, and the bound itself is allowed. With a minimum of
    // 100, day 101 can go back to 100, but day 100 cannot go to 99.
    return prev > 0 && (FDateMin == 0 || prev >= FDateMin);
}

bool TStat_ToolbarTop_SelectSingleDate_Model::CanGotoNext() const {
    const TDateTime next = NextDay();
    return next > 0 && (FDateMax == 0 || next <= FDateMax);
}

void TStat_ToolbarTop_SelectSingleDate_Model::RefreshStates() {
    // The button is enabled only while another day is selected, so this state depends on the clock
    // as well as on the selection.
    FStates.Today = FSelectedDate != TClock::Today();
    FStates.GotoPrev = CanGotoPrev();
    FStates.GotoNext = CanGotoNext();
    FStates.Select = bool(FOnSelectSingleDayFromCalendarProc);
}

void TStat_ToolbarTop_SelectSingleDate_Model::RefreshTextAndStates() {
    FText = SelectedDateInfoText(FSelectedDate);
    RefreshStates();
}

bool TStat_ToolbarTop_SelectSingleDate_Model::MoveTo(TDateTime ADay) {
    if (ADay == FSelectedDate) return false;
    // The day, text and states are updated before the callback, so a handler that reads the bar
    // sees the new day. ADay is stored as given, so callers pass a day without time.
    FSelectedDate = ADay;
    RefreshTextAndStates();
    if (OnDateChanged) OnDateChanged(FSelectedDate);
    return true;
}

bool TStat_ToolbarTop_SelectSingleDate_Model::GotoToday() {
    const TDateTime today = TClock::Today();
    if (FSelectedDate != today) return MoveTo(today);
    // Midnight may have passed since the states were last worked out, so they are refreshed even
    // when the day stays.
    RefreshStates();
    return false;
}

bool TStat_ToolbarTop_SelectSingleDate_Model::GotoPrev() {
    if (CanGotoPrev()) return MoveTo(PrevDay());
    // A refused step still brings the buttons in line with the current day and period.
    RefreshStates();
    return false;
}

bool TStat_ToolbarTop_SelectSingleDate_Model::GotoNext() {
    if (CanGotoNext()) return MoveTo(NextDay());
    RefreshStates();
    return false;
}

void TStat_ToolbarTop_SelectSingleDate_Model::SelectFromCalendar() {
    if (!FOnSelectSingleDayFromCalendarProc) return;
    // Hands over the selected day and the period, and changes nothing on the bar itself.
    FOnSelectSingleDayFromCalendarProc(
        std::make_shared<const TSelectSingleDayFromCalendarParams>(FSelectedDate, FDateMin, FDateMax));
}

TStat_SingleDay_Bounds TStat_SingleDay_Bounds::Resolve(const TBookings_Equipments_Spots_SumPerDayList* AStat,
                                                       TDateTime ADay) {
    // Without statistics both sides stay open, so the given day is kept, or today when it is 0.
    if (!AStat) return Resolve(0, 0, 0, 0, ADay);
    return Resolve(AStat->StatDateStart(), AStat->StatDateEnd(), AStat->DBReadDateStart(), AStat->DBReadDateEnd(), ADay);
}

TStat_SingleDay_Bounds TStat_SingleDay_Bounds::Resolve(TDateTime AStatDateStart, TDateTime AStatDateEnd,
                                                       TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd,
                                                       TDateTime ADay) {
    using DateTimeCore::DateOf;
    TStat_SingleDay_Bounds r;
    r.DateMin = DateOf(AStatDateStart);
    // Each side falls back to the database reading period on its own, so a missing start does not
    // discard a known end.
    if (r.DateMin == 0) r.DateMin = DateOf(ADBReadDateStart);
    r.DateMax = DateOf(AStatDateEnd);
    if (r.DateMax == 0) r.DateMax = DateOf(ADBReadDateEnd);
    r.Day = DateOf(ADay);
    if (r.Day == 0) r.Day = TClock::Today();
    // Clamping comes after the fallback to today, so today is held to the period as well. For a
    // period from 100 to 110, day 95 becomes 100 and day 120 becomes 110.
    if (r.DateMin > 0 && r.Day < r.DateMin) r.Day = r.DateMin;
    if (r.DateMax > 0 && r.Day > r.DateMax) r.Day = r.DateMax;
    return r;
}

TStat_SingleDay_Bounds TStat_SingleDay_Bounds::ResolveOnBar(TStat_ToolbarTop_SelectSingleDate_Model& ABar,
                                                            const TBookings_Equipments_Spots_SumPerDayList* AStat, TDateTime ADay) {
    // No OnDateChanged follows from this, so the caller must act on the returned day itself, which
    // may differ from ADay.
    const TStat_SingleDay_Bounds b = Resolve(AStat, ADay);
    (void)ABar.SetSelectedDate(b.Day);
    ABar.SetMinMaxDates(b.DateMin, b.DateMax);
    return b;
}
