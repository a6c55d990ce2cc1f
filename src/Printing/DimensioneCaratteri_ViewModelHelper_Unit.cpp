/*
 * Turns font sizes into text, replaces stored values that are out of range, steps them and checks
 * them before a save; it keeps no state.
 */
#include "Printing/DimensioneCaratteri_ViewModelHelper_Unit.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

QString TDimensioneCaratteri_ViewModelHelper::Testo(double a_punti) {
    if (a_punti == std::floor(a_punti)) return QString::number(int64_t(a_punti));
    return Format(u"%f"_s, {a_punti});
}

double TDimensioneCaratteri_ViewModelHelper::Contenuto_Valido(double a_punti) {
    // Falls back to the default instead of the nearest limit: 41 becomes 10, not 40.
    return a_punti < kContenuto_Min || a_punti > kContenuto_Max ? kContenuto_Predefinito : a_punti;
}

double TDimensioneCaratteri_ViewModelHelper::Titolo_Valido(double a_punti) {
    return a_punti < kTitolo_Min || a_punti > kTitolo_Max ? kTitolo_Predefinito : a_punti;
}

double TDimensioneCaratteri_ViewModelHelper::Passo(double a_punti, int a_delta, double a_min, double a_max) {
    // The limits must be in order, a_min not above a_max, as std::clamp requires. With 39.5, a
    // step of 1 and a maximum of 40 the result is 40.
    return std::clamp(a_punti + a_delta, a_min, a_max);
}

bool TDimensioneCaratteri_ViewModelHelper::Contenuto_DaSalvare(bool a_automatico, double a_punti, double& a_valore,
                                                               QString& a_errorText) {
    a_errorText.clear();
    // Also left at 0 on failure, the same value as for automatic, so the caller has to look at the
    // result first.
    a_valore = 0;
    if (a_automatico) return true;
    if (a_punti >= kContenuto_Min && a_punti <= kContenuto_Max) {
        a_valore = a_punti;
        return true;
    }
    a_errorText = u"Errore: \"Dimensione dei caratteri in stampa\"."_s;
    return false;
}
