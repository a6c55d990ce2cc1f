#pragma once
// Geometry of the multi-column calendar: many months laid out in rows of month blocks on one
// scrolling sheet, with the look-ups by date and by point that drawing and hit testing share.
// No selection, colours or drawing here.
//
// Coordinates are view units of the scrolling content (y from the top of the content, not of
// the visible viewport). Dates are whole day numbers. Weeks run Monday (1) to Sunday (7).
// "Contains" is half-open (left and top inclusive, right and bottom exclusive); an empty
// rectangle contains nothing.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

// The half-open test of the calendar's rectangles.
bool Calendar_RectContains(const QRectF& a_rect, const QPointF& a_pos);

class TCalendarCellLayout {
public:
    bool UseDayHeaders = true;
    float PaddingTop = 8;
    float PaddingLeft_forMonth = 8;
    float PaddingLeft_forDay = 12;
    float DayCell_Width = 46;
    float DayCell_Height = 40;
    float HeaderHeight = 30;     // scrolling to a month only
    float VSpace_NextMonth = 24;  // scrolling to a month only
    float HSpace_NextMonth = 24;
    float MarginBottom = 24;

    // How many month columns fit into the width, and the left margin that centres them
    // (at least one column; the margin is 0 when even one does not fit).
    void GetHValues(float AAvailableWidth, int32_t& AColumnCount, int32_t& ALeft) const;
};

struct TCalendar_DayHeaderSlot {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t DOW = 0;  // 1 = Monday .. 7 = Sunday
    QString DOW_ToString;
    TDateTime Date = 0;
    QRectF HeaderRect;

    void Clear() { *this = TCalendar_DayHeaderSlot(); }
};

struct TCalendar_DayInMonthSlot {
    bool IsValidDay = false;        // a day of the month
    bool IsWeekNumberSlot = false;  // the week-number cell at the left of a week row
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    QString Day_ToString;
    int32_t DOW = 0;
    TDateTime Date = 0;
    int32_t WeekNumber = 0;  // ISO 8601, week-number cells only
    QString WeekNumberAsText;
    QRectF DayRect;

    void Clear() { *this = TCalendar_DayInMonthSlot(); }
};

class TCalendar_MonthSlot {
public:
    int32_t RowNumberB1 = 0;
    int32_t ColumnNumberB1 = 0;
    int32_t Year = 0;
    int32_t Month = 0;
    TDateTime Date = 0;  // the 1st of the month
    QList<TCalendar_DayHeaderSlot> DayHeaderSlots;  // 7, or none without weekday row
    // Days and week-number cells in date order (each week's number first), then cleared spare
    // entries: exactly days in the month + 6 entries.
    QList<TCalendar_DayInMonthSlot> DaySlots;
    QRectF TitleRect;
    QRectF DaysRect;
    QRectF FullRect;

    void ClearDaySlots();
};

class TCalendar_MonthSlot_List {
public:
    TCalendar_MonthSlot_List() = default;
    TCalendar_MonthSlot_List(const TCalendar_MonthSlot_List&) = delete;
    TCalendar_MonthSlot_List& operator=(const TCalendar_MonthSlot_List&) = delete;

    // Takes the slot; null is ignored.
    void Add(std::unique_ptr<TCalendar_MonthSlot> AMonthSlot);
    const std::vector<std::unique_ptr<TCalendar_MonthSlot>>& ReadOnlyList() const { return FMonthList; }
    int32_t Count() const { return int32_t(FMonthList.size()); }

    // The first slot of that month, or null.
    const TCalendar_MonthSlot* FindMonth_byYM(int32_t AYear, int32_t AMonth) const;
    // The first slot whose FullRect contains the point, or null.
    const TCalendar_MonthSlot* FindMonth_byXY(const QPointF& APos) const;
    // The day cell of the whole day of ADate; false and a cleared record when it is not laid out.
    [[nodiscard]] bool FindDay_byDate(TDateTime ADate, TCalendar_DayInMonthSlot& ADayRec) const;
    // The cell under the point: a day cell wins over the week-number cell that overlaps the left
    // strip of its Monday; elsewhere a week-number cell (IsValidDay false) is returned. False and
    // a cleared record outside every cell.
    [[nodiscard]] bool FindDay_byXY(const QPointF& APos, TCalendar_DayInMonthSlot& ADayRec) const;
    // The lowest block bottom added so far (0 when empty).
    float GetMaxY() const { return FMaxY; }

private:
    std::vector<std::unique_ptr<TCalendar_MonthSlot>> FMonthList;
    float FMaxY = 0;
};

struct TCalendarSlotFactory {
    TCalendarSlotFactory() = delete;

    // Lays out ATotalMonths consecutive months from AStart_Year/AStart_Month into ADest, row by
    // row, left to right; AColumnsCount > 0 forces the column count. Returns the months laid out.
    static int32_t UpdateSlots(int32_t AStart_Year, int32_t AStart_Month, int32_t ATotalMonths,
                               const TCalendarCellLayout& ALayout, int32_t AColumnsCount, float AAvailableWidth,
                               TCalendar_MonthSlot_List& ADest);
};
