/*
 * Turns the four cell-size texts of the configuration screen into numbers and checks them against
 * an A4 sheet. A small table pairs each text with its label and its limit; one pass parses, a
 * second checks the range, and the first problem ends the work with a message naming the field.
 */
#include "Printing/GrigliaArredi_Stampa_Cfg_CellSize_ViewModelHelper_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Cfg_PageMargins_ViewModelHelper_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"

using namespace Qt::StringLiterals;

bool TGrigliaArredi_Stampa_CellSize_ViewModelHelper::Controlla(const TGrigliaArredi_Stampa_CellSize_Testi& a_testi, bool a_isLandscape,
                                                               TGrigliaArredi_Stampa_Cfg* a_dest, QString& a_errorText) {
    a_errorText.clear();
    const float w = a_isLandscape ? 29.7f : 21.0f, h = a_isLandscape ? 21.0f : 29.7f;
    // The order of the rows matters: the values are copied to a_dest by position at the end.
    struct TCampo {
        const QString* Testo;
        const char16_t* Nome;
        float Max;
        float Valore = 0;
    } campi[] = {{&a_testi.Width, u"Larghezza", w},
                 {&a_testi.Height, u"Altezza", h},
                 {&a_testi.DistanceH, u"Spazio orizzontale", w},
                 {&a_testi.DistanceV, u"Spazio verticale", h}};
    for (TCampo& c : campi)
        if (!TMargini_ViewModelHelper::DisplayTextToValue(*c.Testo, c.Valore)) {
            a_errorText = Format(u"Controllare il campo \"%s\"."_s, {QString::fromUtf16(c.Nome)});
            return false;
        }
    // Zero and the limit itself are accepted. A height of 25 passes upright, where the limit is
    // 29.7, but not turned, where it is 21.0.
    for (const TCampo& c : campi)
        if (c.Valore < 0 || c.Valore > c.Max) {
            a_errorText = Format(u"Il valore \"%s\" eccede i limiti.\n"_s, {QString::fromUtf16(c.Nome)}) +
                          Format(u"Minimo: %s, massimo: %s."_s,
                                 {TMargini_ViewModelHelper::ValueToDisplayText(0), TMargini_ViewModelHelper::ValueToDisplayText(c.Max)});
            return false;
        }
    // Written only after all four have passed, so a refusal leaves a_dest untouched.
    if (a_dest) {
        a_dest->FCellWidth_Cm = campi[0].Valore;
        a_dest->FCellHeight_Cm = campi[1].Valore;
        a_dest->FCell_HDistance_Cm = campi[2].Valore;
        a_dest->FCell_VDistance_Cm = campi[3].Valore;
    }
    return true;
}
