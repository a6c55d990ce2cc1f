/*
 * Fills a combo box with the kinds of booking code section in one fixed order, each row tied to
 * its enum value through the base controller, and supplies a combo box that refuses wheel events.
 */
#include "UI/Impostazioni/BookingCodeDefinition_SectionKind_ComboBoxController_Unit.h"

#include <QWheelEvent>

using namespace Qt::StringLiterals;

// An ignored wheel event is passed on by Qt to the parent widget.
void TComboBox_NoMouseWheel::wheelEvent(QWheelEvent* a_event) { a_event->ignore(); }

QList<TBookingCode_Section> TBookingCodeDefinition_SectionKind_ComboBoxController::Ordine(bool a_includiNonSpecificato) {
    using S = TBookingCode_Section;
    QList<S> r;
    if (a_includiNonSpecificato) r.append(S::bcs_NotSpecified);
    r << S::bcs_SequentialNumber << S::bcs_RandomCode_Numerical << S::bcs_RandomCode_Alphabetical
      << S::bcs_RandomCode_Alphanumeric << S::bcs_DeviceCode << S::bcs_OperatorCode << S::bcs_AppCode << S::bcs_Text
      << S::bcs_Year << S::bcs_Month << S::bcs_Date << S::bcs_Time;
    return r;
}

TBookingCodeDefinition_SectionKind_ComboBoxController::TBookingCodeDefinition_SectionKind_ComboBoxController(
    QComboBox* a_comboBox, bool a_includiNonSpecificato, const QString& a_nonSpecificatoText)
    : TComboBoxController_SceltaBase(a_comboBox) {
    for (TBookingCode_Section k : Ordine(a_includiNonSpecificato)) {
        QString testo = TBookingCode_SectionHelper::ToDisplayText(k);
        // The caller's wording replaces the standard one for the unspecified kind alone, and an
        // empty string keeps the standard.
        if (k == TBookingCode_Section::bcs_NotSpecified && !a_nonSpecificatoText.isEmpty()) testo = a_nonSpecificatoText;
        AggiungiScelta(k, testo);
    }
    RiempiEAssocia();
}
