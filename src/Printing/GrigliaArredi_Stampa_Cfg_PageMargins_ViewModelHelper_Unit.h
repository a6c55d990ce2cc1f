#pragma once
// Margins of a printed page as the settings screens show them: a value as text with two decimals
// in the user's format and back, the limits of the four margins on an A4 sheet, and the check a
// screen runs before it saves. The right (bottom) margin may take only the room the left (top)
// one leaves on the sheet, so a page never ends up without width to print on.

#include <QString>

#include "Printing/PrintGeometry_Unit.h"

struct TPrinterMargins_GetMinMax_Result {
    float Left_Min = 0, Left_Max = 0, Right_Min = 0, Right_Max = 0;
    float Top_Min = 0, Top_Max = 0, Bottom_Min = 0, Bottom_Max = 0;
    bool CheckLeft(float a_value) const { return a_value >= Left_Min && a_value <= Left_Max; }
    bool CheckRight(float a_value) const { return a_value >= Right_Min && a_value <= Right_Max; }
    bool CheckTop(float a_value) const { return a_value >= Top_Min && a_value <= Top_Max; }
    bool CheckBottom(float a_value) const { return a_value >= Bottom_Min && a_value <= Bottom_Max; }
    void Clear() { *this = TPrinterMargins_GetMinMax_Result(); }
};

struct TPrinterMargins_GetOffsetXMinMax_Result {
    float OffsetX_Min = 0, OffsetX_Max = 0;
    bool CheckOffsetX(float a_value) const { return a_value >= OffsetX_Min && a_value <= OffsetX_Max; }
    void Clear() { *this = TPrinterMargins_GetOffsetXMinMax_Result(); }
};

// The four margin texts of a page as typed.
struct TMargini_Testi {
    QString Left, Right, Top, Bottom;
};

struct TMargini_ViewModelHelper {
    TMargini_ViewModelHelper() = delete;
    // "%.2f" in the user's format.
    static QString ValueToDisplayText(float a_value);
    // Empty: 0 and true; unreadable: 0 and false.
    [[nodiscard]] static bool DisplayTextToValue(const QString& a_text, float& a_value);
    // Every minimum 0, left and right up to the sheet's width, top and bottom up to its height.
    static TPrinterMargins_GetMinMax_Result GetMarginsMinMax(bool a_landscape);
    // Limits of a sheet of a_widthCm by a_heightCm where the right (bottom) margin is limited by
    // the room the left (top) one leaves (none below 0).
    static TPrinterMargins_GetMinMax_Result GetMarginsMinMax(float a_widthCm, float a_heightCm, float a_left, float a_top);
    static TPrinterMargins_GetOffsetXMinMax_Result GetOffsetXMinMax(bool a_landscape);
    // The check of the four texts on a sheet of that size, in the order left, right, top,
    // bottom: readability of all four first, then the limits. On success a_dest (when given)
    // receives the four values.
    [[nodiscard]] static bool Controlla(const TMargini_Testi& a_testi, float a_widthCm, float a_heightCm,
                                        TGrigliaArredi_Stampa_Margin* a_dest, QString& a_errorText);
    // The same on an A4 sheet, turned when a_landscape.
    [[nodiscard]] static bool Controlla_A4(const TMargini_Testi& a_testi, bool a_landscape, TGrigliaArredi_Stampa_Margin* a_dest,
                                           QString& a_errorText);
    // The value of an edit: 0 when unreadable or negative.
    static float LeggiMargine(const QString& a_text);
};
