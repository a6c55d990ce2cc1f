/*
 * Stateless helpers that format dates for list headers and walk booking arrays without taking
 * ownership. The search hands back the caller's own pointer, while the split hands back ids only,
 * so its result stays usable after the bookings are gone.
 */
#include "Modelli/Spiaggia/PO_ListUtilities_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

using namespace Qt::StringLiterals;

QString Data_ToDisplayText_ConGiorno(TDateTime ADate) { return FormatDateTime(u"ddd d mmm yyyy"_s, ADate); }

QString Data_ToDisplayText(TDateTime ADate) { return FormatDateTime(u"d mmm yyyy"_s, ADate); }

TPrenotazione* TPO_Array_Helper::FindPO(const QList<TPrenotazione*>& a_po_array, const QString& a_po_id) {
    // Without this test an empty id would match the first booking whose own Id is empty.
    if (a_po_id.isEmpty()) return nullptr;
    for (TPrenotazione* po : a_po_array)
        if (po && po->Id == a_po_id) return po;
    return nullptr;
}

TSeparaPOPerGiornoResult TSeparaPOPerGiornoHelper::SeparaPOsPerGiorni(const QList<TPrenotazione*>& a_po_array) {
    TSeparaPOPerGiornoResult r;
    for (const TPrenotazione* po : a_po_array) {
        if (!po) continue;
        const TPrenotazioneStatoTemporale_Enum s = po->DeterminaStatoTemporale();
        if (s == TPrenotazioneStatoTemporale_Enum::pstInCorso ||
            s == TPrenotazioneStatoTemporale_Enum::pstInCorso_SenzaCheckIn)
            r.PO_IDs_Today << po->Id;
        else
            r.PO_IDs_Other << po->Id;
    }
    return r;
}
