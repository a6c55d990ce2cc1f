/*
 * Offers every whole number in a range as a combo box entry and steps through them. Prepara
 * rebuilds the entries under the selection guard, so refilling the box is not taken for a choice
 * by the user.
 */
#include "UI/Kit/TComboBoxController_NumeroIntero_Unit.h"

#include <algorithm>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

TComboBoxController_NumeroIntero::TComboBoxController_NumeroIntero(QComboBox* a_comboBox, int32_t a_min, int32_t a_max)
    : TComboBoxController_SceltaBase(a_comboBox) {
    RiempiEAssocia();  // binds first, then the range
    Prepara(a_min, a_max);
}

void TComboBoxController_NumeroIntero::Prepara(int32_t a_min, int32_t a_max) {
    if (!ViewModel()) return;
    const bool prima = FMetodoSelezionaInCorso;
    FMetodoSelezionaInCorso = true;
    FMin = a_min;
    FMax = a_max;
    ViewModel()->Clear();
    // The 64-bit counter lets the loop end even when a_max is the largest int32_t.
    for (int64_t v = a_min; v <= a_max; ++v) AggiungiScelta(int32_t(v), Format(u"%d"_s, {int(v)}));
    RiempiEAssocia();
    // Forgetting the last value lets the user's next choice be reported even if it equals the
    // earlier one.
    ImpostaUltimoValore(0);
    FMetodoSelezionaInCorso = prima;
}

bool TComboBoxController_NumeroIntero::Aggiungi(int32_t a_valore) {
    int32_t attuale = 0;
    if (!ComboBoxOspiteTipo_LeggiSelezionato(attuale)) {
        if (a_valore <= 0) return false;
        return ComboBoxOspiteTipo_Seleziona(FMin);
    }
    // The sum is made in 64 bits so it cannot overflow before clamping: in a range of 1 to 10, 9
    // plus 5 gives 14 and selects 10.
    const int64_t wanted = std::clamp<int64_t>(int64_t(attuale) + a_valore, FMin, FMax);
    return ComboBoxOspiteTipo_Seleziona(int32_t(wanted));
}

void TComboBoxController_NumeroIntero::Deseleziona() { TComboBoxController_SceltaBase::Deseleziona(); }
