#pragma once
// The single-date tool bar of the one-day statistics views, without widgets: the day on show, the
// range its previous and next buttons may reach, the sentence of the day and the four buttons'
// states. The frame shows what this model says and forwards the (already delayed) presses.
// Main thread only. Also: how a one-day view resolves its bounds and its day from the statistics.

#include <QString>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TBookings_Equipments_Spots_SumPerDayList;

class ISelectSingleDayFromCalendarParams {
public:
    virtual ~ISelectSingleDayFromCalendarParams();
    virtual TDateTime GetCurrentDate() const = 0;
    virtual TDateTime GetDateMin() const = 0;
    virtual TDateTime GetDateMax() const = 0;
};

class TSelectSingleDayFromCalendarParams final : public ISelectSingleDayFromCalendarParams {
public:
    TSelectSingleDayFromCalendarParams(TDateTime ACurrentDate, TDateTime ADateMin, TDateTime ADateMax)
        : FCurrentDate(ACurrentDate), FDateMin(ADateMin), FDateMax(ADateMax) {}
    TDateTime GetCurrentDate() const override { return FCurrentDate; }
    TDateTime GetDateMin() const override { return FDateMin; }
    TDateTime GetDateMax() const override { return FDateMax; }

private:
    TDateTime FCurrentDate;
    TDateTime FDateMin;
    TDateTime FDateMax;
};

using TSelectSingleDayFromCalendarProc = std::function<void(std::shared_ptr<const ISelectSingleDayFromCalendarParams>)>;

// The enabled state of the four buttons, left to right.
struct TStat_SelectSingleDate_ButtonStates {
    bool Today = true;
    bool GotoPrev = false;
    bool GotoNext = false;
    bool Select = false;
    bool operator==(const TStat_SelectSingleDate_ButtonStates&) const = default;
};

class TStat_ToolbarTop_SelectSingleDate_Model {
public:
    // No day: "Selezionare una data!", only Today enabled.
    TStat_ToolbarTop_SelectSingleDate_Model() = default;

    // Called after the operator changed the day (never by SetSelectedDate).
    std::function<void(TDateTime)> OnDateChanged;
    void SetOnSelectSingleDayFromCalendar(TSelectSingleDayFromCalendarProc AProc);
    bool HasSelectSingleDayFromCalendar() const { return bool(FOnSelectSingleDayFromCalendarProc); }

    // The date part; true when it changed the day (then the sentence and the states were
    // refreshed). Main thread only.
    bool SetSelectedDate(TDateTime ADate);
    TDateTime GetSelectedDate() const { return FSelectedDate; }
    // Date parts stored; nothing refreshed until the next change of day or press. 0: no bound.
    void SetMinMaxDates(TDateTime ADateMin, TDateTime ADateMax);
    TDateTime GetDateMin() const { return FDateMin; }
    TDateTime GetDateMax() const { return FDateMax; }

    // What the frame shows, as last refreshed.
    QString SelectedDateInfoText() const { return FText; }
    TStat_SelectSingleDate_ButtonStates ButtonStates() const { return FStates; }

    // The actions of the presses: the button's test is made again now; when it passes and the day
    // differs, the day moves, the view refreshes and OnDateChanged is called (true returned);
    // otherwise only the states are refreshed.
    bool GotoToday();
    bool GotoPrev();
    bool GotoNext();
    // Hands the day and the bounds to the calendar handler, when there is one.
    void SelectFromCalendar();

    // The sentence for a day (0: none).
    static QString SelectedDateInfoText(TDateTime ADate);

private:
    TDateTime PrevDay() const;
    TDateTime NextDay() const;
    bool CanGotoPrev() const;
    bool CanGotoNext() const;
    void RefreshStates();
    void RefreshTextAndStates();
    bool MoveTo(TDateTime ADay);

    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    TDateTime FSelectedDate = 0;
    TSelectSingleDayFromCalendarProc FOnSelectSingleDayFromCalendarProc;
    QString FText = SelectedDateInfoText(0);
    TStat_SelectSingleDate_ButtonStates FStates;
};

// The bounds and the day of a one-day view: the statistics period (each side falling back to the
// read period when 0; both 0 without statistics), and the given day's date part, today when 0,
// moved into the bounds that are set.
struct TStat_SingleDay_Bounds {
    TDateTime DateMin = 0;
    TDateTime DateMax = 0;
    TDateTime Day = 0;

    static TStat_SingleDay_Bounds Resolve(const TBookings_Equipments_Spots_SumPerDayList* AStat, TDateTime ADay);
    static TStat_SingleDay_Bounds Resolve(TDateTime AStatDateStart, TDateTime AStatDateEnd, TDateTime ADBReadDateStart,
                                          TDateTime ADBReadDateEnd, TDateTime ADay);
    // Resolves the bounds and puts the day and the bounds on the bar, as a one-day view's Prepare does.
    static TStat_SingleDay_Bounds ResolveOnBar(TStat_ToolbarTop_SelectSingleDate_Model& ABar,
                                               const TBookings_Equipments_Spots_SumPerDayList* AStat, TDateTime ADay);
};
