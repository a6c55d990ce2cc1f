#pragma once
// The cell size and gaps of the furnishings grid printout as the configuration screen checks
// them: four texts in centimetres on an A4 sheet, upright or turned.

#include <QString>

struct TGrigliaArredi_Stampa_Cfg;

struct TGrigliaArredi_Stampa_CellSize_Testi {
    QString Width, Height, DistanceH, DistanceV;
};

struct TGrigliaArredi_Stampa_CellSize_ViewModelHelper {
    TGrigliaArredi_Stampa_CellSize_ViewModelHelper() = delete;
    // Readability of all four first (empty counts 0), then width and horizontal gap within the
    // sheet's width, height and vertical gap within its height. On success a_dest (when given)
    // receives the four values.
    [[nodiscard]] static bool Controlla(const TGrigliaArredi_Stampa_CellSize_Testi& a_testi, bool a_isLandscape,
                                        TGrigliaArredi_Stampa_Cfg* a_dest, QString& a_errorText);
};
