#pragma once
// The spot icon sets in a combo box: optionally "Non specificato", "Automatico" and
// "Geometrico", then, in a fixed order, every set whose picture the application bundle holds.

#include "UI/Kit/TComboBoxController_Scelte_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TComboBoxController_IconeArea_Insieme final : public TComboBoxController_SceltaBase<TIconeArea_Insieme_Enum> {
public:
    TComboBoxController_IconeArea_Insieme(QComboBox* a_comboBox, bool a_includiNonSpecificato, bool a_includiAutomatico,
                                          bool a_includiGeometrico);

    [[nodiscard]] bool LeggiSelezionato(TIconeArea_Insieme_Enum& a_insieme) const {
        return ComboBoxOspiteTipo_LeggiSelezionato(a_insieme);
    }
    bool Seleziona(TIconeArea_Insieme_Enum a_insieme) { return ComboBoxOspiteTipo_Seleziona(a_insieme); }

    // The sets offered when their picture exists, in the order offered.
    static const QList<TIconeArea_Insieme_Enum>& InsiemiConImmagine();

private:
    bool DaRiportare(TIconeArea_Insieme_Enum) const override { return true; }
};
