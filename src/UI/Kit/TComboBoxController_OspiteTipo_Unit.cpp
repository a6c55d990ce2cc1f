/*
 * Builds a fixed list of guest types in the view model, then has RiempiEAssocia fill the combo box
 * and connect it, so the choices must be added before that call.
 */
#include "UI/Kit/TComboBoxController_OspiteTipo_Unit.h"

TComboBoxController_OspiteTipo::TComboBoxController_OspiteTipo(QComboBox* a_comboBox, bool a_includiNonSpecificato,
                                                               const QString& a_nonSpecificatoText)
    : TComboBoxController_SceltaBase(a_comboBox),
      FIncludiNonSpecificato(a_includiNonSpecificato),
      FNonSpecificatoText(a_nonSpecificatoText) {
    using E = TOspiteTipo_Enum;
    // Added first to stand at the top; a caller's text changes only the label, while the stored
    // value stays OspiteTipo_NON_SPECIFICATO.
    if (FIncludiNonSpecificato)
        AggiungiScelta(E::OspiteTipo_NON_SPECIFICATO,
                       FNonSpecificatoText.isEmpty() ? TOspiteTipo_Helper::ToDisplayText(E::OspiteTipo_NON_SPECIFICATO)
                                                     : FNonSpecificatoText);
    for (const E e : {E::OspiteTipo_Singolo, E::OspiteTipo_Coppia, E::OspiteTipo_Famiglia, E::OspiteTipo_Gruppo})
        AggiungiScelta(e, TOspiteTipo_Helper::ToDisplayText(e));
    RiempiEAssocia();
}
