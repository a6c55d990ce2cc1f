#pragma once
// A whole number between a minimum and a maximum in a combo box (counts of guests or days).
// Only choices above 0 are reported.

#include <cstdint>

#include "UI/Kit/TComboBoxController_Scelte_Unit.h"

class TComboBoxController_NumeroIntero final : public TComboBoxController_SceltaBase<int32_t> {
public:
    TComboBoxController_NumeroIntero(QComboBox* a_comboBox, int32_t a_min, int32_t a_max);

    // New bounds and items (none when the minimum exceeds the maximum); the selection is not kept.
    void Prepara(int32_t a_min, int32_t a_max);
    // Steps the selection by a_valore within the bounds; with nothing selected, a positive step
    // selects the minimum.
    [[nodiscard]] bool Aggiungi(int32_t a_valore);
    // Also sets the last chosen value to 0.
    void Deseleziona() override;

    int32_t Min() const { return FMin; }
    int32_t Max() const { return FMax; }

private:
    bool DaRiportare(int32_t a_valore) const override { return a_valore > 0; }

    int32_t FMin = 0;
    int32_t FMax = 0;
};
