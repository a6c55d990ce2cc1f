#pragma once
// The unit of a date choice in a combo box: morning, afternoon, whole day, two or more days.

#include "UI/Kit/TComboBoxController_Scelte_Unit.h"
#include "Foundation/TSelezionaDataUdm_Unit.h"

class TComboBoxController_SelezionaDataUdm final : public TComboBoxController_SceltaBase<TSelezionaDataUdm_Enum> {
public:
    explicit TComboBoxController_SelezionaDataUdm(QComboBox* a_comboBox);
    // Also forgets the combo box.
    void PrimaDiChiamareFree() override;

private:
    bool DaRiportare(TSelezionaDataUdm_Enum a_valore) const override {
        return a_valore != TSelezionaDataUdm_Enum::SelezionaDataUdm_NON_SPECIFICATO;
    }
};
