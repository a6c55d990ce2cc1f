/*
 * Turns margin texts into centimetres and back, and checks them against the sheet they are meant
 * for. A caller hands the four typed texts to Controlla, or to Controlla_A4 for an A4 sheet; they
 * go through DisplayTextToValue, then through the limits GetMarginsMinMax works out from the left
 * and top values just read. The outcome is either four values in the destination or an Italian
 * message naming the first field that fails. Nothing is kept between calls.
 */
#include "Printing/GrigliaArredi_Stampa_Cfg_PageMargins_ViewModelHelper_Unit.h"

#include <QLocale>
#include <algorithm>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

QString TMargini_ViewModelHelper::ValueToDisplayText(float a_value) { return Format(u"%.2f"_s, {double(a_value)}); }

bool TMargini_ViewModelHelper::DisplayTextToValue(const QString& a_text, float& a_value) {
    a_value = 0;
    if (a_text.isEmpty()) return true;
    bool ok = false;
    // The text is read by the default locale's rules, so with an Italian locale "1,5" gives 1.5.
    // a_value is already 0 here and stays so on failure.
    const float v = QLocale().toFloat(a_text.trimmed(), &ok);
    if (!ok) return false;
    a_value = v;
    return true;
}

TPrinterMargins_GetMinMax_Result TMargini_ViewModelHelper::GetMarginsMinMax(bool a_landscape) {
    const float w = a_landscape ? 29.7f : 21.0f, h = a_landscape ? 21.0f : 29.7f;
    TPrinterMargins_GetMinMax_Result r;
    r.Left_Max = r.Right_Max = w;
    r.Top_Max = r.Bottom_Max = h;
    return r;
}

TPrinterMargins_GetMinMax_Result TMargini_ViewModelHelper::GetMarginsMinMax(float a_widthCm, float a_heightCm, float a_left, float a_top) {
    TPrinterMargins_GetMinMax_Result r;
    r.Left_Max = a_widthCm;
    r.Top_Max = a_heightCm;
    // On a sheet 21 wide, a left margin of 15 leaves the right one at most 6. A negative left
    // counts as 0, so it cannot widen the limit beyond the sheet, and a left of 25 gives 0 rather
    // than a negative maximum.
    r.Right_Max = std::max(0.0f, a_widthCm - std::max(0.0f, a_left));
    r.Bottom_Max = std::max(0.0f, a_heightCm - std::max(0.0f, a_top));
    return r;
}

TPrinterMargins_GetOffsetXMinMax_Result TMargini_ViewModelHelper::GetOffsetXMinMax(bool a_landscape) {
    const float w = a_landscape ? 29.7f : 21.0f;
    TPrinterMargins_GetOffsetXMinMax_Result r;
    // The range runs from a quarter to three quarters of the width: 5.25 to 15.75 for an upright
    // sheet of 21.
    r.OffsetX_Min = w / 2 - w / 4;
    r.OffsetX_Max = w / 2 + w / 4;
    return r;
}

bool TMargini_ViewModelHelper::Controlla(const TMargini_Testi& a_testi, float a_widthCm, float a_heightCm,
                                         TGrigliaArredi_Stampa_Margin* a_dest, QString& a_errorText) {
    a_errorText.clear();
    float l = 0, r = 0, t = 0, b = 0;
    struct TCampo {
        const QString* Testo;
        float* Valore;
        const char16_t* Nome;
    } const campi[] = {{&a_testi.Left, &l, u"Margine sinistro"},
                       {&a_testi.Right, &r, u"Margine destro"},
                       {&a_testi.Top, &t, u"Margine superiore"},
                       {&a_testi.Bottom, &b, u"Margine inferiore"}};
    bool letti[4];
    // All four texts are read before any limit is worked out, because the limits of right and
    // bottom depend on the values of left and top.
    for (int i = 0; i < 4; ++i) letti[i] = DisplayTextToValue(*campi[i].Testo, *campi[i].Valore);
    for (int i = 0; i < 4; ++i)
        if (!letti[i]) {
            a_errorText = Format(u"Controllare il campo \"%s\"."_s, {QString::fromUtf16(campi[i].Nome)});
            return false;
        }
    const TPrinterMargins_GetMinMax_Result mm = GetMarginsMinMax(a_widthCm, a_heightCm, l, t);
    const bool ok[4] = {mm.CheckLeft(l), mm.CheckRight(r), mm.CheckTop(t), mm.CheckBottom(b)};
    const float minimi[4] = {mm.Left_Min, mm.Right_Min, mm.Top_Min, mm.Bottom_Min};
    const float massimi[4] = {mm.Left_Max, mm.Right_Max, mm.Top_Max, mm.Bottom_Max};
    // Left comes before right, so a left margin too large for the sheet is reported itself, not
    // the right one whose room it has used up.
    for (int i = 0; i < 4; ++i)
        if (!ok[i]) {
            a_errorText = Format(u"Il valore \"%s\" eccede i limiti.\n"_s, {QString::fromUtf16(campi[i].Nome)}) +
                          Format(u"Minimo: %s, massimo: %s."_s, {ValueToDisplayText(minimi[i]), ValueToDisplayText(massimi[i])});
            return false;
        }
    // Reached after every check has passed: a refused set of texts leaves the destination as it
    // was.
    if (a_dest) {
        a_dest->MarginLeft_cm = l;
        a_dest->MarginRight_cm = r;
        a_dest->MarginTop_cm = t;
        a_dest->MarginBottom_cm = b;
    }
    return true;
}

bool TMargini_ViewModelHelper::Controlla_A4(const TMargini_Testi& a_testi, bool a_landscape, TGrigliaArredi_Stampa_Margin* a_dest,
                                            QString& a_errorText) {
    return Controlla(a_testi, a_landscape ? 29.7f : 21.0f, a_landscape ? 21.0f : 29.7f, a_dest, a_errorText);
}

float TMargini_ViewModelHelper::LeggiMargine(const QString& a_text) {
    float v = 0;
    if (!DisplayTextToValue(a_text, v) || v < 0) return 0;
    return v;
}
