/*
 * Fills a combo box with four fixed choices, in the order of the list, each under its display
 * text, and only then calls RiempiEAssocia. Teardown runs the base's step before dropping the
 * combo pointer.
 */
#include "UI/Kit/TComboBoxController_SelezionaDataUdm_Unit.h"

TComboBoxController_SelezionaDataUdm::TComboBoxController_SelezionaDataUdm(QComboBox* a_comboBox)
    : TComboBoxController_SceltaBase(a_comboBox) {
    using E = TSelezionaDataUdm_Enum;
    for (const E e : {E::SelezionaDataUdm_Mattina, E::SelezionaDataUdm_Pomeriggio, E::SelezionaDataUdm_GiornoIntero,
                      E::SelezionaDataUdm_PiuGiorni})
        AggiungiScelta(e, TSelezionaDataUdm_Helper::ToDisplayText(e));
    RiempiEAssocia();
}

void TComboBoxController_SelezionaDataUdm::PrimaDiChiamareFree() {
    TComboBoxController_SceltaBase::PrimaDiChiamareFree();
    FComboBox = nullptr;
}
