#pragma once
// The guest type of a booking in a combo box: single, couple, family, group, optionally with a
// "not specified" entry first.

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "UI/Kit/TComboBoxController_Scelte_Unit.h"

class TComboBoxController_OspiteTipo final : public TComboBoxController_SceltaBase<TOspiteTipo_Enum> {
public:
    // The "not specified" entry shows a_nonSpecificatoText, or the kind's own text when empty.
    TComboBoxController_OspiteTipo(QComboBox* a_comboBox, bool a_includiNonSpecificato,
                                   const QString& a_nonSpecificatoText = QString());

private:
    bool DaRiportare(TOspiteTipo_Enum) const override { return true; }

    bool FIncludiNonSpecificato;
    QString FNonSpecificatoText;
};
