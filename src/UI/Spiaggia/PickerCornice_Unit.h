#pragma once
// The card of the beach window's pickers: a 50-high title band with rounded top corners over a
// content box, both drawn in the picker's border colour, and the green cancel button of its band.
#include <QString>

class QHBoxLayout;
class QToolButton;
class QWidget;

struct TPickerCornice {
    QWidget* Centro = nullptr;         // fills the frame; holds the band and the box
    QWidget* Titolo = nullptr;         // the band
    QHBoxLayout* RigaTitolo = nullptr;  // the band's row, no margins set
    QWidget* Contenuto = nullptr;      // the box under the band, stretched
};

// a_bordoContenuto: the box draws the side and bottom border too (else only its background).
TPickerCornice PickerCornice_Crea(QWidget* a_frame, const QString& a_coloreBordo, const QString& a_sfondoContenuto,
                                  bool a_bordoContenuto);
// "sbtn_Annulla_AltoDestra" with the green cancel picture beside its text.
QToolButton* PickerCornice_PulsanteAnnulla(QWidget* a_parent, const QString& a_hint);
