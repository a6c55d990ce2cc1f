#pragma once
// The display texts of the contract modes and of a contract's first and last entry.

#include <QString>

#include "Foundation/TDateTime_Unit.h"
#include "Data/TContrattoModo_Unit.h"

struct TContrattoModo_Enum_Helper {
    TContrattoModo_Enum_Helper() = delete;
    // A value outside the enumeration raises "[TContrattoModo_Enum_Helper] ToDisplayText()
    // contrattoModo <n> non trovato!".
    static QString ToDisplayText(TContrattoModo_Enum a_contrattoModo);
    // "Primo ingresso: Oggi, Ultimo ingresso: <date>" and the like; a date counts when its day
    // part is above 0.
    static QString FmtDataPrimoEUltimoIngresso(TDateTime a_dataPrimo, TDateTime a_dataUltimo);
};
