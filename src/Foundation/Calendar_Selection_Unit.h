#pragma once
// The selection rules of the multi-column calendar, without widgets: which selection kinds are
// allowed, the kind in use, the selected day or period, what the next tap sets, and what the
// toolbars, the hover bubble and the close callback make of that state. The calendar frame keeps
// one of these and only shows what it answers.
//
// Dates are whole day numbers; 0 means unset.

#include <QString>
#include <cstdint>

#include "Foundation/Calendar_CfgTypes_Unit.h"
#include "Foundation/Calendar_ViewInternalTypes_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TCalendarTexts;
class TCalendar_Style;

// How a day cell stands to the selection.
enum class TCalendar_DaySelectionState : uint8_t { None, SingleDay, PeriodStart, Inside, PeriodEnd };

// What the hover bubble says over a day, and in which colour (ARGB).
struct TCalendar_HoverHint {
    QString Text;
    uint32_t Color = 0xFF9ACD32;
};

// The state of the go-to-start and go-to-end buttons.
struct TCalendar_GotoButtonsState {
    bool StartEnabled = false;
    QString StartHint;
    bool EndEnabled = false;
    QString EndHint;
};

// What the start and end boxes and the days count of the top toolbar show.
struct TCalendar_SelectionBoxesState {
    double StartOpacity = 1;
    bool StartTitleVisible = false;
    QString StartTitle;
    QString StartText;
    int StartFontSize = 13;

    bool DaysAndEndVisible = false;  // the days count and the end box as a whole
    double DaysOpacity = 0;
    double DateEndOpacity = 0;
    bool EndRectVisible = false;
    double EndRectOpacity = 1;
    bool EndTitleVisible = false;
    QString EndTitle;
    bool EndTextVisible = false;
    QString EndText;
    int EndFontSize = 13;

    QString DaysText;
};

// Cursors and outline of the two boxes: which one the next tap on the sheet fills.
struct TCalendar_NextClickVisuals {
    bool StartBoxHandCursor = false;
    bool EndBoxHandCursor = false;
    bool OutlineOnEndBox = false;  // else on the start box
};

// The arguments of the close callback.
struct TCalendar_CloseResult {
    bool OK = false;
    bool IsOneDay = true;
    TDateTime DateStart = 0;
    TDateTime DateEnd = 0;
};

class TCalendar_Selection {
public:
    using TKind = TCalendar_SelectionKind;
    using TAction = TCalendarDatesSelection_NextClickAction;

    // Clears the selection and the next action and allows both kinds (start of a showing).
    void Reset();
    // Takes the initial selection and the remembered choices of a showing (either may be null)
    // and answers the kind to apply: the initial selection's, else the remembered one, else one
    // day. Both kinds forbidden raises "Error Message" and changes nothing. A period handed in
    // end first is swapped; a period of one day is one day.
    TKind ApplyInitial(const TCalendar_ShowParams_InitialSelection* a_initial, const TCalendar_ShowParams_Cfg* a_cfg);

    bool CanSelectOneDay() const { return FCanSelectOneDay; }
    bool CanSelectTwoOrMoreDays() const { return FCanSelectTwoOrMoreDays; }
    // The kind in use; never a kind that is not allowed.
    TKind Kind() const { return FKind; }
    // Sets the kind (not specified counts as one day; a kind not allowed becomes the allowed
    // one). The one-day kind keeps only the start. Answers the kind set.
    TKind SetKind(TKind a_kind);

    TDateTime DateStart() const { return FStart; }
    TDateTime DateEnd() const { return FEnd; }
    int32_t NumberOfDays() const { return FNumberOfDays; }
    // The period is longer than 7 days or its ends lie in different months.
    bool Overlaps() const { return FOverlaps; }
    TAction NextClickAction() const { return FNextClickAction; }
    bool HasPeriod() const { return FStart > 0 && FEnd > 0 && FEnd > FStart; }

    // The rule of one tap on a day, on the three values given.
    static void ApplyDate(TKind a_kind, TDateTime& a_start, TDateTime& a_end, TAction& a_next, TDateTime a_date);
    // The days the selection would hold after a tap on the date (0: the tap would clear it).
    int32_t CountIfTapped(TDateTime a_date) const;
    // A tap on a day.
    void SelectDate(TDateTime a_date);
    // Clears the selection; the next tap chooses a start.
    void ClearSelection();
    // A tap on the start box: the next tap on the sheet sets the start.
    void StartBoxTapped();
    // A tap on the end box: the next tap sets the end, when it was to set the start.
    void EndBoxTapped();

    // The selection can be confirmed: a start (one day) or a start and an end (period).
    bool IsComplete() const;
    TCalendar_CloseResult CloseResult_OK() const;
    static TCalendar_CloseResult CloseResult_Cancel() { return {false, true, 0, 0}; }

    // Where a day stands to the selection, and its 1-based index from the start (0 outside).
    TCalendar_DaySelectionState DayState(TDateTime a_date, int32_t& a_dayIndex) const;
    // The hover bubble over a day, today being a_today.
    TCalendar_HoverHint MouseOverHint(TDateTime a_date, TDateTime a_today, const TCalendarTexts& a_texts) const;
    // The hand pointer over a day, except over the end of a period.
    bool HoverCursorIsHand(TDateTime a_date) const;
    // The colour of the outer hover outline: what a tap on that day would do.
    uint32_t HoverActionColor(TDateTime a_date, const TCalendar_Style& a_style) const;
    TCalendar_GotoButtonsState GotoButtons(const TCalendarTexts& a_texts) const;
    TCalendar_SelectionBoxesState SelectionBoxes(const TCalendarTexts& a_texts) const;
    TCalendar_NextClickVisuals NextClickVisuals() const;

    // Days from a to b, both included.
    static int32_t GiorniInclusi(TDateTime a_da, TDateTime a_a);

private:
    void RicalcolaConteggio();

    bool FCanSelectOneDay = true;
    bool FCanSelectTwoOrMoreDays = true;
    TKind FKind = TKind::csk_OneDay;
    TDateTime FStart = 0;
    TDateTime FEnd = 0;
    int32_t FNumberOfDays = 0;
    bool FOverlaps = false;
    TAction FNextClickAction = TAction::cds_nca_None;
};
