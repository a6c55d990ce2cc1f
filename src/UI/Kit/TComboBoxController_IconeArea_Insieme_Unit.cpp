/*
 * Fills the combo box once, at construction, with up to three optional entries followed by the
 * icon sets whose picture file is found. The choices go into the view model first, and
 * RiempiEAssocia then copies them to the combo box and connects the user's selection.
 */
#include "UI/Kit/TComboBoxController_IconeArea_Insieme_Unit.h"

#include <QFileInfo>

TComboBoxController_IconeArea_Insieme::TComboBoxController_IconeArea_Insieme(QComboBox* a_comboBox,
                                                                             bool a_includiNonSpecificato,
                                                                             bool a_includiAutomatico,
                                                                             bool a_includiGeometrico)
    : TComboBoxController_SceltaBase(a_comboBox) {
    // These three entries are governed by the flags alone; no picture is looked up for them.
    if (a_includiNonSpecificato) AggiungiScelta(0, ElementoSpiaggia_KindToText(0));
    if (a_includiAutomatico) AggiungiScelta(1, ElementoSpiaggia_KindToText(1));
    if (a_includiGeometrico) AggiungiScelta(2, ElementoSpiaggia_KindToText(2));
    for (const TIconeArea_Insieme_Enum i : InsiemiConImmagine()) {
        // The set's folder alone is not enough: its free picture is what the map draws.
        const QString file = TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(i, true);
        if (!file.isEmpty() && QFileInfo(file).isFile()) AggiungiScelta(i, ElementoSpiaggia_KindToText(i));
    }
    RiempiEAssocia();
}

const QList<TIconeArea_Insieme_Enum>& TComboBoxController_IconeArea_Insieme::InsiemiConImmagine() {
    // The order here is the order shown, and it is not numeric: 501 comes before 101.
    static const QList<TIconeArea_Insieme_Enum> k = {11,  12,  13,  14,  15,  16,  17,  18,  19,  201, 202, 203, 204,
                                                     205, 401, 402, 501, 101, 102, 103, 104, 105, 601, 602, 603, 604,
                                                     651, 652, 653, 654, 751, 752, 761, 771, 772, 773, 774};
    return k;
}
