#pragma once
// Colours, font sizes and perimeters of the multi-column calendar (ARGB colours).

#include <QString>
#include <cstdint>
#include <memory>

class TCalendar_Style {
public:
    bool FCalendar_Fmt_DisplayDayNames = false;  // no effect in this calendar
    uint32_t FCalendar_BackgroundColor = 0;
    float FCalendar_MonthText_FontSize = 0;
    QString FCalendar_MonthText_FmtDateTime;  // FormatDateTime pattern of the month titles
    uint32_t FCalendar_PastMonthTextColor = 0;
    uint32_t FCalendar_ThisMonthTextColor = 0;
    uint32_t FCalendar_FutureMonthTextColor = 0;
    float FCalendar_DayText_FontSize = 0;
    uint32_t FCalendar_PastDayTextColor = 0;
    uint32_t FCalendar_DayTextColor = 0;  // today, and the numbers of selected days
    uint32_t FCalendar_FutureDayTextColor = 0;
    uint32_t FColors_SelectionStart_Background = 0;
    uint32_t FColors_SelectionInside_Background = 0;
    uint32_t FColors_SelectionEnd_Background = 0;
    bool FColors_Today_PerimeterDraw = false;
    float FColors_Today_PerimeterThickness = 0;
    uint32_t FColors_Today_PerimeterColor = 0;
    bool FColors_MouseOverDay_PerimeterDraw = false;
    float FColors_MouseOverDay_PerimeterThickness = 0;
    uint32_t FColors_MouseOverDay_PerimeterColor = 0;
    uint32_t FColors_MouseOverDay_NextClickDelete_PerimeterColor = 0;
    uint32_t FColors_MouseOverDay_NextClickStart_PerimeterColor = 0;
    uint32_t FColors_MouseOverDay_NextClickEnd_PerimeterColor = 0;
    bool FCfg_ThisMounth_DrawVerticalLineToLeftSide = false;  // not drawn
};

struct TCalendar_Style_Factory {
    TCalendar_Style_Factory() = delete;

    static std::unique_ptr<TCalendar_Style> Create_Dark();
    static void Prepare_Dark(TCalendar_Style& AStyle);
    // Background and text colours for a light background; the other fields stay.
    static void Prepare_Light(TCalendar_Style& AStyle);

    // The colour with its HSL lightness lowered by a_fraction of itself, alpha kept (the outline
    // of the start and end boxes: 0.3).
    static uint32_t ScurisciLuminosita(uint32_t a_argb, double a_fraction);
};
