/*
 * Builds the grid rows that pair, for each spot of a beach, a departure with the arrival of the
 * following day, and the caption above them. Build walks the spots in the topology's order and the
 * days of each spot's span, reads the movements from the summary, and formats them into text while
 * counting departures, arrivals and changes. Each call replaces the rows and counters of the one
 * before.
 */
#include "Modelli/Elenchi/Spot_Resources_Grid_Rows_Unit.h"

#include <QList>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Spot_Resources_Grid_Rows_Unit_detail {

// Returns the first entry of the day, or null. If a spot has several on the same day, the others
// get no row and are not counted.
const TRiepilogoDifferenze_Item_Date_Booking* SRG_PrimaDelGiorno(const TRiepilogoDifferenze_Item_Date_Booking_List& a_lista,
                                                             TDateTime a_giorno) {
    const QList<TRiepilogoDifferenze_Item_Date_Booking*> voci = a_lista.Select_byDate(a_giorno);
    return voci.isEmpty() ? nullptr : voci.front();
}

// A booking that the summary has no information for is shown as a dash, so its row is still built.
QString SRG_Codice(const TSummary_DeparturesArrivals& a_s, const QString& a_bookingId) {
    const TRiepilogoDifferenze_BookingInfoItem* info = a_s.GetBookingInfo(a_bookingId);
    return info ? info->FBookingCode : u"-"_s;
}

}  // namespace Spot_Resources_Grid_Rows_Unit_detail

using namespace Spot_Resources_Grid_Rows_Unit_detail;

QString TSpot_Resources_Grid_Rows::ObservationCaption(TDateTime a_date) {
    const TDateTime giorno = DateOf(a_date);
    const TDateTime oggi = TClock::Today();
    // Only the three days around today get a tag. With today 10 July, 11 July is marked as
    // tomorrow and 12 July has no tag.
    const QString tag = giorno == oggi       ? u"(OGGI)"_s
                        : giorno == oggi - 1 ? u"(Ieri)"_s
                        : giorno == oggi + 1 ? u"(Domani)"_s
                                             : QString();
    return u"Spazi occupati e risorse utilizzate in data\n"_s +
           Format(u"%s %s"_s, {FormatDateTime(u"ddd dd mmm yyyy"_s, giorno), tag});
}

void TSpot_Resources_Grid_Rows::Build(const TSummary_DeparturesArrivals* a_summary, const QString& a_beachId) {
    // Clearing comes before the checks, so a null summary, an empty beach id or a missing topology
    // leaves an empty grid with zero counters, not the previous content.
    FRows.clear();
    FCount_Changes = FCount_Departures = FCount_Arrivals = 0;
    if (!a_summary || a_beachId.isEmpty()) return;
    const TCalvexa_TieniDati tieni;
    // topologia below is a raw pointer into this data, so the shared pointer must stay in scope
    // for the whole loop.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;
    if (!topologia) return;
    // Without a resource catalogue an empty dictionary is passed on and the rows are still built.
    const TDict_ResourceId_Resource risorse = dati->Risorse ? dati->Risorse->GetDict() : TDict_ResourceId_Resource();
    TFrame_IMMAGINI* immagini = TFrame_IMMAGINI::GetInstance();
    for (const QString& spotId : topologia->ToCellaIdArray(a_beachId)->ToArray()) {
        const TRiepilogoDifferenze_Item* spot = a_summary->GetSpotInfo(spotId);
        if (!spot) continue;
        TDateTime da = 0, a = 0;
        int32_t giorni = 0;
        spot->GetDateSpan(da, a, giorni);
        if (giorni <= 0) continue;
        // One day past the span, so that a departure with no arrival after it still finds its day.
        for (TDateTime d = DateOf(da); d <= DateOf(a) + 1; d += 1) {
            // A departure is looked up one day before the arrival. Out on the 9th and in on the
            // 10th meet at d = 10 in one row; out and in both on the 10th give two rows, the
            // arrival at d = 10 and the departure at d = 11.
            const TRiepilogoDifferenze_Item_Date_Booking* uscita = SRG_PrimaDelGiorno(spot->FOut_List, d - 1);
            const TRiepilogoDifferenze_Item_Date_Booking* arrivo = SRG_PrimaDelGiorno(spot->FIn_List, d);
            if (!uscita && !arrivo) continue;
            TSpot_Resources_Grid_Row r;
            r.SpotId = spotId;
            TIconeArea_Insieme_Enum tipo = 0;
            // Must run before the icon lookup, because this call also sets tipo, from which the
            // image index is taken.
            r.SpotDisplayText = SpotId_ToLabelWithKind(spotId, tipo);
            if (immagini) r.SpotIconIndex = immagini->GetImageIndex(tipo);
            if (r.SpotIconIndex >= 0) r.SpotGlyphText = QString::number(r.SpotIconIndex);
            if (uscita) {
                r.HasDeparture = true;
                // Prints the entry's own date, which in a shared row is the day before the arrival
                // date.
                r.DepartureDate = FormatDateTime(u"ddddd"_s, uscita->Date);
                r.DepartureBooking = SRG_Codice(*a_summary, uscita->BookingId);
                r.DepartureResources = uscita->GetResources_SmallText(&risorse, TDict_ResourceId_Count_TextSize::drcts_Small);
                ++FCount_Departures;
            }
            if (arrivo) {
                r.HasArrival = true;
                // The kind of day is written straight into the row, relative to the summary's
                // observation date; the call's return value is not needed.
                r.ArrivalDate = FormatDateTime(u"ddddd"_s, arrivo->Date);
                (void)TGrid_Resources_Differences_ViewModel_Factory::DayKind(*arrivo, a_summary->FObservationDate,
                                                                             r.ArrivalDateKind);
                r.ArrivalBooking = SRG_Codice(*a_summary, arrivo->BookingId);
                r.ArrivalResources = arrivo->GetResources_SmallText(&risorse, TDict_ResourceId_Count_TextSize::drcts_Small);
                ++FCount_Arrivals;
            }
            // A change is counted on top of its departure and arrival, so rows equal departures
            // plus arrivals minus changes: 3 departures, 2 arrivals and 1 change make 4 rows.
            if (uscita && arrivo) ++FCount_Changes;
            FRows.push_back(std::move(r));
        }
    }
}
