#pragma once
// The kind of a booking code section in a combo box: the progressive number and the random codes
// first, then the identifications, then free text and the date parts; "not specified" first only
// when asked. Selections made by the program are never reported.

#include <QComboBox>

#include "UI/Kit/TComboBoxController_Scelte_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"

// A combo box that leaves the mouse wheel to the list around it: turning the wheel over a card
// scrolls the cards and leaves the kind as it is.
class TComboBox_NoMouseWheel : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* a_event) override;
};

class TBookingCodeDefinition_SectionKind_ComboBoxController final
    : public TComboBoxController_SceltaBase<TBookingCode_Section> {
public:
    TBookingCodeDefinition_SectionKind_ComboBoxController(QComboBox* a_comboBox, bool a_includiNonSpecificato,
                                                          const QString& a_nonSpecificatoText = QString());
    // The kinds in the order they are listed.
    static QList<TBookingCode_Section> Ordine(bool a_includiNonSpecificato);

private:
    bool DaRiportare(TBookingCode_Section) const override { return true; }
};
