#pragma once
// Small helpers of the booking lists of the beach view: list-header date texts, a booking found
// by id in an array, and the split of an array into bookings in progress and the others.

#include <QList>
#include <QString>
#include <QStringList>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"

class TPrenotazione;

// "sab 16 ago 2025" and "16 ago 2025", with the program's (Italian) day and month names.
QString Data_ToDisplayText_ConGiorno(TDateTime ADate);
QString Data_ToDisplayText(TDateTime ADate);

// TPO_Array_Helper::FindPO: one helper struct for the booking arrays, declared with the array
// controller.

struct TSeparaPOPerGiornoResult {
    QStringList PO_IDs_Today;  // in progress (with or without check-in)
    QStringList PO_IDs_Other;
};

struct TSeparaPOPerGiornoHelper {
    TSeparaPOPerGiornoHelper() = delete;
    // By each booking's temporal state today; order kept, null entries skipped.
    static TSeparaPOPerGiornoResult SeparaPOsPerGiorni(const QList<TPrenotazione*>& a_po_array);
};
