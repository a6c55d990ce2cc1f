/*
 * Keeps a calendar's chosen day or period and turns taps into changes of it. ApplyDate holds the
 * tap rule and works on values passed in: SelectDate runs it on the fields and CountIfTapped on
 * copies, so the hover preview and the real tap agree. The day count and the overlap flag are
 * derived from start and end, so code that changes the dates must refresh them too. ApplyInitial
 * only answers a kind, which takes effect once it is handed to SetKind. The const methods read
 * this state to describe day cells, hints, boxes, buttons and the close result.
 */
#include "Foundation/Calendar_Selection_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>
#include <utility>

#include "Foundation/Calendar_Style_Unit.h"
#include "Foundation/Calendar_Texts_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Cuts off the time of day and maps zero and negative values to 0, the unset mark, so that dates
// can be compared with == below.
TDateTime Giorno(TDateTime a_value) { return a_value > 0 ? DateTimeCore::DateOf(a_value) : 0; }

// The year is compared too, so January of two different years does not count as the same month.
bool StessoMese(TDateTime a, TDateTime b) {
    return DateTimeCore::YearOf(a) == DateTimeCore::YearOf(b) && DateTimeCore::MonthOf(a) == DateTimeCore::MonthOf(b);
}

// An empty format would lose the number, so the bare count is used instead.
QString FormatoOConteggio(const QString& a_fmt, int32_t a_n) {
    return Format(a_fmt.isEmpty() ? u"%d"_s : a_fmt, {a_n});
}

}  // namespace

// Neither date is checked here: callers make sure that both are set and in order. The 3rd to the
// 5th gives 2 + 1 = 3, and the same day twice gives 1.
int32_t TCalendar_Selection::GiorniInclusi(TDateTime a_da, TDateTime a_a) {
    return int32_t(std::lround(Giorno(a_a) - Giorno(a_da))) + 1;
}

// FKind is left as it was; SetKind is what changes it.
void TCalendar_Selection::Reset() {
    FCanSelectOneDay = true;
    FCanSelectTwoOrMoreDays = true;
    FStart = 0;
    FEnd = 0;
    FNumberOfDays = 0;
    FOverlaps = false;
    FNextClickAction = TAction::cds_nca_None;
}

TCalendar_Selection::TKind TCalendar_Selection::ApplyInitial(const TCalendar_ShowParams_InitialSelection* a_initial,
                                                             const TCalendar_ShowParams_Cfg* a_cfg) {
    // Tested before Reset, so that the exception leaves the previous selection in place. A null
    // a_initial passes and keeps both kinds allowed.
    if (a_initial && !a_initial->CanSelectOneDay && !a_initial->CanSelectTwoOrMoreDays)
        throw Exception(ErrorMessageText());
    Reset();
    TKind k = TKind::csk_NotSpecified;
    if (a_initial) {
        FCanSelectOneDay = a_initial->CanSelectOneDay;
        FCanSelectTwoOrMoreDays = a_initial->CanSelectTwoOrMoreDays;
        if (a_initial->InitialSelection) {
            TDateTime s = Giorno(a_initial->InitialSelection_DateStart);
            TDateTime e = Giorno(a_initial->InitialSelection_DateEnd);
            // Both dates must be set before swapping; otherwise an unset end of 0 would count as
            // the earlier date and move into the start.
            if (!a_initial->InitialSelection_IsOneDay && s > 0 && e > 0 && e < s) std::swap(s, e);
            // Equal dates are stored as a start without an end, which keeps the rule that a stored
            // end lies after the start.
            if ((a_initial->InitialSelection_IsOneDay && s > 0) || (!a_initial->InitialSelection_IsOneDay && s > 0 && s == e)) {
                FStart = s;
                k = TKind::csk_OneDay;
            } else if (!a_initial->InitialSelection_IsOneDay && s > 0 && e > 0) {
                // Reached only with both dates set. A period with one date missing stores nothing
                // and leaves the kind open for the fallbacks below.
                FStart = s;
                FEnd = e;
                k = TKind::csk_TwoOrMoreDays;
            }
            RicalcolaConteggio();
        }
    }
    // The remembered kind is not compared with the allowed kinds here; SetKind does that when it
    // receives the answer.
    if (a_cfg && k == TKind::csk_NotSpecified) k = a_cfg->SelectionKind;
    if (k == TKind::csk_NotSpecified) k = TKind::csk_OneDay;
    return k;
}

TCalendar_Selection::TKind TCalendar_Selection::SetKind(TKind a_kind) {
    TKind k = a_kind == TKind::csk_TwoOrMoreDays ? TKind::csk_TwoOrMoreDays : TKind::csk_OneDay;
    if (!FCanSelectOneDay && FCanSelectTwoOrMoreDays) k = TKind::csk_TwoOrMoreDays;
    if (FCanSelectOneDay && !FCanSelectTwoOrMoreDays) k = TKind::csk_OneDay;
    FKind = k;
    // The period kind leaves dates and next action alone. After a one-day pick the next action is
    // already to set the end, so the next tap can extend that day into a period.
    if (k == TKind::csk_OneDay) {
        FEnd = 0;
        FOverlaps = false;
        FNumberOfDays = FStart > 0 ? 1 : 0;
        FNextClickAction = FStart > 0 ? TAction::cds_nca_SelectDateEnd : TAction::cds_nca_SelectDateStart;
    }
    return k;
}

// Example for the period kind with the end due next: from a start on 10, a tap on 15 gives 10 to
// 15, then 12 shortens it to 10 to 12, then 7 gives 7 to 12. Another tap on 7 drops the end, and
// one more clears the start. Once a start exists, cds_nca_None behaves as if the end were due.
void TCalendar_Selection::ApplyDate(TKind a_kind, TDateTime& a_start, TDateTime& a_end, TAction& a_next,
                                    TDateTime a_date) {
    const TDateTime d = Giorno(a_date);
    if (a_kind == TKind::csk_OneDay) {
        if (a_start == d) {
            a_start = 0;
            a_next = TAction::cds_nca_SelectDateStart;
        } else {
            a_start = d;
            a_next = TAction::cds_nca_SelectDateEnd;
        }
        a_end = 0;
        return;
    }
    // Moving the start keeps an end that still lies after it: with 10 to 15, a tap on 12 gives 12
    // to 15, while a tap on 15 or later leaves only the new start.
    if (a_start > 0 && a_next == TAction::cds_nca_SelectDateStart) {
        a_start = d;
        if (a_end > 0 && d >= a_end) a_end = 0;
        a_next = TAction::cds_nca_SelectDateEnd;
    } else if (a_start <= 0) {
        a_start = d;
        a_next = TAction::cds_nca_SelectDateEnd;
    } else if (d < a_start) {
        // The old start becomes the end only when there is none yet; an existing end stays, so the
        // period grows backwards.
        if (a_end <= 0) a_end = a_start;
        a_start = d;
    } else if (d > a_start) {
        a_end = d;
    } else if (a_end > 0) {
        a_end = 0;
    } else {
        a_start = 0;
        a_next = TAction::cds_nca_SelectDateStart;
    }
    // Catches an end that came in without a start and does not lie after the new one.
    if (a_end > 0 && a_end <= a_start) a_end = 0;
    // A date of 0 sorts before a set start and replaces it, so this keeps an end from remaining
    // without a start.
    if (a_start <= 0) a_end = 0;
}

// The next action is copied as well, because ApplyDate may write all three values and a preview
// must leave the fields alone.
int32_t TCalendar_Selection::CountIfTapped(TDateTime a_date) const {
    TDateTime s = FStart, e = FEnd;
    TAction n = FNextClickAction;
    ApplyDate(FKind, s, e, n, a_date);
    if (s > 0 && e > 0) return GiorniInclusi(s, e);
    return s > 0 ? 1 : 0;
}

void TCalendar_Selection::RicalcolaConteggio() {
    if (FStart > 0 && FEnd > 0) {
        FNumberOfDays = GiorniInclusi(FStart, FEnd);
        // The 3rd to the 9th of a month is 7 days and does not overlap. The 3rd to the 10th does
        // with 8 days, and so does 28 January to 2 February, although it has only 6.
        FOverlaps = !(FNumberOfDays <= 7 && StessoMese(FStart, FEnd));
    } else {
        FNumberOfDays = FStart > 0 ? 1 : 0;
        FOverlaps = false;
    }
}

void TCalendar_Selection::SelectDate(TDateTime a_date) {
    ApplyDate(FKind, FStart, FEnd, FNextClickAction, a_date);
    RicalcolaConteggio();
}

// Unlike Reset, this keeps the allowed kinds and makes the start the next thing to choose.
void TCalendar_Selection::ClearSelection() {
    FStart = 0;
    FEnd = 0;
    FNumberOfDays = 0;
    FOverlaps = false;
    FNextClickAction = TAction::cds_nca_SelectDateStart;
}

void TCalendar_Selection::StartBoxTapped() { FNextClickAction = TAction::cds_nca_SelectDateStart; }

void TCalendar_Selection::EndBoxTapped() {
    if (FNextClickAction == TAction::cds_nca_SelectDateStart) FNextClickAction = TAction::cds_nca_SelectDateEnd;
}

bool TCalendar_Selection::IsComplete() const {
    return FKind == TKind::csk_OneDay ? FStart > 0 : (FStart > 0 && FEnd > 0);
}

// A result with OK false still carries any start that is set, so the dates count only when OK is
// true. A single day is reported with DateEnd 0, not with the start repeated.
TCalendar_CloseResult TCalendar_Selection::CloseResult_OK() const {
    TCalendar_CloseResult r;
    r.IsOneDay = FKind == TKind::csk_OneDay;
    r.DateStart = FStart;
    if (r.IsOneDay) {
        r.OK = FStart > 0;
        r.DateEnd = 0;
    } else {
        r.OK = FStart > 0 && FEnd > 0;
        r.DateEnd = FEnd;
    }
    return r;
}

TCalendar_DaySelectionState TCalendar_Selection::DayState(TDateTime a_date, int32_t& a_dayIndex) const {
    a_dayIndex = 0;
    const TDateTime d = Giorno(a_date);
    if (FStart <= 0 || d <= 0) return TCalendar_DaySelectionState::None;
    const bool periodo = HasPeriod();
    // Tested before the period check, because the start is the one day that is selected even
    // without an end.
    if (d == FStart) {
        a_dayIndex = 1;
        return periodo ? TCalendar_DaySelectionState::PeriodStart : TCalendar_DaySelectionState::SingleDay;
    }
    if (!periodo || d < FStart || d > FEnd) return TCalendar_DaySelectionState::None;
    // With a start on the 10th, the 12th gets 2 + 1 = 3.
    a_dayIndex = GiorniInclusi(FStart, d);
    return d == FEnd ? TCalendar_DaySelectionState::PeriodEnd : TCalendar_DaySelectionState::Inside;
}

TCalendar_HoverHint TCalendar_Selection::MouseOverHint(TDateTime a_date, TDateTime a_today,
                                                       const TCalendarTexts& T) const {
    TCalendar_HoverHint h;
    const TDateTime d = Giorno(a_date);
    // Without a start the period kind also shows the distance from today, as there is no selection
    // to measure from.
    if (FStart <= 0 || FKind == TKind::csk_OneDay) {
        if (FStart > 0 && CountIfTapped(d) == 0) {
            h.Color = 0xFFFF0000;
            h.Text = T.OverHint_Cancel;
            return h;
        }
        const auto n = int32_t(std::lround(d - Giorno(a_today)));
        if (n == 0) {
            h.Color = 0xFFFFFFFF;
            h.Text = T.OverHint_Today;
        } else if (n < 0) {
            h.Color = 0xFFFF4500;
            // n is negative here and the text already says "ago", so n = -3 is passed on as 3.
            h.Text = n == -1 ? T.OverHint_Yesterday : Format(T.OverHint_TwoOrMoreDaysAgoFmt, {-n});
        } else {
            h.Text = n == 1 ? T.OverHint_Tomorrow : Format(T.OverHint_InTwoOrMoreDaysFmt, {n});
        }
        return h;
    }
    // The count is 0 when the tap would clear a lone start and 1 when only a start would remain.
    // With a start on 10 and the end due next, hovering 14 gives 5. The colour keeps the struct's
    // default.
    const int32_t c = CountIfTapped(d);
    if (c == 0)
        h.Text = T.OverHint_Cancel;
    else if (c == 1)
        h.Text = T.OverHint_Distance_OneDay;
    else
        h.Text = Format(T.OverHint_Distance_TwoOrMoreDaysFmt, {c});
    return h;
}

bool TCalendar_Selection::HoverCursorIsHand(TDateTime a_date) const { return !(HasPeriod() && Giorno(a_date) == FEnd); }

uint32_t TCalendar_Selection::HoverActionColor(TDateTime a_date, const TCalendar_Style& S) const {
    const TDateTime d = Giorno(a_date);
    if (FNextClickAction != TAction::cds_nca_SelectDateEnd)
        return d == FStart ? S.FColors_MouseOverDay_NextClickDelete_PerimeterColor
                           : S.FColors_MouseOverDay_NextClickStart_PerimeterColor;
    // With an end present, a tap on the start in the period kind drops only the end, so that day
    // goes on to the end colour below.
    if (d == FStart && (FEnd <= 0 || FEnd == FStart)) return S.FColors_MouseOverDay_NextClickDelete_PerimeterColor;
    return d >= FStart ? S.FColors_MouseOverDay_NextClickEnd_PerimeterColor
                       : S.FColors_MouseOverDay_NextClickStart_PerimeterColor;
}

TCalendar_GotoButtonsState TCalendar_Selection::GotoButtons(const TCalendarTexts& T) const {
    TCalendar_GotoButtonsState g;
    if (FKind == TKind::csk_OneDay) {
        // Both kinds go by the stored count, so it must have been refreshed since the dates last
        // changed. EndHint stays empty in the one-day kind.
        g.StartEnabled = FNumberOfDays == 1;
        g.StartHint = T.Button_Goto_SelectionStart_OneDay_Hint;
        g.EndEnabled = false;
    } else {
        g.StartEnabled = FNumberOfDays >= 1;
        g.StartHint = T.Button_Goto_SelectionStart_Hint;
        g.EndEnabled = FNumberOfDays > 1;
        g.EndHint = T.Button_Goto_SelectionEnd_Hint;
    }
    return g;
}

TCalendar_SelectionBoxesState TCalendar_Selection::SelectionBoxes(const TCalendarTexts& T) const {
    TCalendar_SelectionBoxesState b;
    const bool unGiorno = FKind == TKind::csk_OneDay;
    const QString fmtPeriodo = u"d mmmm yyyy\ndddd"_s;
    if (FStart <= 0) {
        b.StartOpacity = 0.5;
        b.StartTitleVisible = false;
        b.StartFontSize = 13;
        b.StartText = unGiorno ? T.CheckIn_SelectDate_OneDay : T.CheckIn_SelectStartDate;
    } else {
        b.StartOpacity = 1;
        b.StartTitleVisible = true;
        b.StartTitle = unGiorno ? T.CheckIn_OneDay_Text : T.CheckIn_Text;
        b.StartFontSize = unGiorno ? 16 : 15;
        b.StartText = FormatDateTime(unGiorno ? u"dddd d mmmm yyyy"_s : fmtPeriodo, FStart);
    }
    if (unGiorno) {
        b.DaysAndEndVisible = false;
        b.DaysOpacity = 0;
        b.DateEndOpacity = 0;
        b.EndRectVisible = false;
        b.EndTitleVisible = false;
        b.EndTextVisible = false;
    } else {
        b.DaysAndEndVisible = true;
        b.DaysOpacity = 1;
        b.DateEndOpacity = 1;
        b.EndRectVisible = true;
        if (FStart > 0 && FEnd > 0) {
            b.EndRectOpacity = 1;
            b.EndTitleVisible = true;
            b.EndTitle = T.CheckOut_Text;
            b.EndTextVisible = true;
            b.EndFontSize = 15;
            b.EndText = FormatDateTime(fmtPeriodo, FEnd);
        } else if (FStart > 0) {
            // The end box gains opacity in steps: 0.3 without a start, 0.5 with only a start, 1
            // with both dates.
            b.EndRectOpacity = 0.5;
            b.EndTitleVisible = false;
            b.EndTextVisible = true;
            b.EndFontSize = 13;
            // The prompt appears only while the next tap sets the end; otherwise the visible box
            // holds an empty text.
            b.EndText = FNextClickAction == TAction::cds_nca_SelectDateEnd ? T.CheckOut_SelectEndDate : QString();
        } else {
            b.EndRectOpacity = 0.3;
            b.EndTitleVisible = false;
            b.EndTextVisible = false;
        }
    }
    // Filled in whatever the kind, since DaysAndEndVisible hides it for one day. Without a start
    // DaysText stays empty.
    if (FStart > 0 && FEnd > 0)
        b.DaysText = FormatoOConteggio(T.Selection_TwoOrMoreDaysFmt, GiorniInclusi(FStart, FEnd));
    else if (FStart > 0)
        b.DaysText = T.Selection_OneDay.isEmpty() ? u"1"_s : T.Selection_OneDay;
    return b;
}

TCalendar_NextClickVisuals TCalendar_Selection::NextClickVisuals() const {
    TCalendar_NextClickVisuals v;
    const bool unGiorno = FKind == TKind::csk_OneDay;
    if (unGiorno || (FStart <= 0 && FEnd <= 0)) {
        v.StartBoxHandCursor = false;
        v.EndBoxHandCursor = false;
    } else if (FNextClickAction == TAction::cds_nca_SelectDateEnd) {
        // Only the start box gets the hand here, because a tap on it would move the next click
        // back to the start.
        v.StartBoxHandCursor = true;
        v.EndBoxHandCursor = false;
    } else {
        v.StartBoxHandCursor = false;
        v.EndBoxHandCursor = true;
    }
    v.OutlineOnEndBox = FNextClickAction == TAction::cds_nca_SelectDateEnd && !unGiorno;
    return v;
}
