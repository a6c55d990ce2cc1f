/*
 * Fills calendar styles with fixed ARGB colours, sizes and perimeters. Prepare_Dark assigns every
 * field of the style, while Prepare_Light replaces only seven colours. A complete light style
 * therefore needs Prepare_Dark first and Prepare_Light second; in the opposite order the dark
 * values win.
 */
#include "Foundation/Calendar_Style_Unit.h"

#include <QColor>

using namespace Qt::StringLiterals;

std::unique_ptr<TCalendar_Style> TCalendar_Style_Factory::Create_Dark() {
    auto s = std::make_unique<TCalendar_Style>();
    Prepare_Dark(*s);
    return s;
}

void TCalendar_Style_Factory::Prepare_Dark(TCalendar_Style& s) {
    s.FCalendar_Fmt_DisplayDayNames = false;
    s.FCalendar_BackgroundColor = 0xFF262626;
    s.FCalendar_MonthText_FontSize = 15;
    s.FCalendar_MonthText_FmtDateTime = u"mmmm yyyy"_s;
    s.FCalendar_PastMonthTextColor = 0xFFC9C9C9;
    s.FCalendar_ThisMonthTextColor = 0xFFFFFFFF;
    s.FCalendar_FutureMonthTextColor = 0xFF9ACD32;
    s.FCalendar_DayText_FontSize = 14;
    s.FCalendar_PastDayTextColor = 0xFFDDDDDD;
    s.FCalendar_DayTextColor = 0xFFFFFFFF;
    s.FCalendar_FutureDayTextColor = 0xFFEEFFF4;
    s.FColors_SelectionStart_Background = 0xFF0078D7;
    s.FColors_SelectionInside_Background = 0xFF69AFEA;
    s.FColors_SelectionEnd_Background = 0xFFFFB900;
    s.FColors_Today_PerimeterDraw = true;
    s.FColors_Today_PerimeterThickness = 2;
    s.FColors_Today_PerimeterColor = 0xFFFFFFFF;
    s.FColors_MouseOverDay_PerimeterDraw = true;
    s.FColors_MouseOverDay_PerimeterThickness = 1;
    s.FColors_MouseOverDay_PerimeterColor = 0xFF000000;
    s.FColors_MouseOverDay_NextClickDelete_PerimeterColor = 0xFFFF0000;
    // Copied by value, so the selection backgrounds must be set above; changing them later does
    // not move these perimeters.
    s.FColors_MouseOverDay_NextClickStart_PerimeterColor = s.FColors_SelectionStart_Background;
    s.FColors_MouseOverDay_NextClickEnd_PerimeterColor = s.FColors_SelectionEnd_Background;
    s.FCfg_ThisMounth_DrawVerticalLineToLeftSide = false;
}

void TCalendar_Style_Factory::Prepare_Light(TCalendar_Style& s) {
    s.FCalendar_BackgroundColor = 0xFFFFFFFF;
    s.FCalendar_PastMonthTextColor = 0xFF555555;
    s.FCalendar_ThisMonthTextColor = 0xFF000000;
    s.FCalendar_FutureMonthTextColor = 0xFF9ACD32;
    s.FCalendar_PastDayTextColor = 0xFF000000;
    s.FCalendar_DayTextColor = 0xFF000000;
    s.FCalendar_FutureDayTextColor = 0xFF000000;
}

// Works on HSL lightness with a_fraction between 0 (unchanged) and 1 (black). White with 0.2 goes
// from lightness 1.0 to 0.8 and gives 0xFFCCCCCC.
uint32_t TCalendar_Style_Factory::ScurisciLuminosita(uint32_t a_argb, double a_fraction) {
    const QColor c = QColor::fromRgba(a_argb);
    float h = 0, sat = 0, l = 0, a = 0;
    c.getHslF(&h, &sat, &l, &a);
    // QColor reports hue -1 for greys; zero replaces it, which is harmless because their
    // saturation is zero.
    const QColor out = QColor::fromHslF(h < 0 ? 0 : h, sat, float(l * (1.0 - a_fraction)), a);
    // The alpha bits come straight from the input, since rgb() answers an opaque colour.
    return (a_argb & 0xFF000000u) | (out.rgb() & 0x00FFFFFFu);
}
