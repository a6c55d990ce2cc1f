/*
 * Computes the departures/arrivals summary and the overall summary of one day from the same locked
 * list of bookings, so both describe the same state. Without a state or valid data the result
 * comes back with both pointers null.
 */
#include "App/ArriviEPartenze/VisioneComplessiva_Riepiloghi_Unit.h"

#include <mutex>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

TVisioneComplessiva_Riepiloghi TVisioneComplessiva_Riepiloghi::Build(TDateTime a_observedDate, TBeachView_SharedState* a_state) {
    TVisioneComplessiva_Riepiloghi r;
    if (!a_state) return r;
    const TCalvexa_TieniDati tieni;
    const TBeachView_SharedState_Uso uso(a_state, u"View_VisioneComplessiva Task"_s);
    TBeachView_ReadResult* dati = uso.Valido();
    if (!dati) return r;
    const TDateTime giorno = DateTimeCore::DateOf(a_observedDate);
    // Held until the function returns: po contains plain pointers to the list's bookings, and both
    // summaries read through them.
    std::lock_guard lock(dati->BookingsLock());
    QList<const TPrenotazione*> po;
    for (TPrenotazione* p : dati->Bookings()->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO))
        po << p;
    auto da = std::make_shared<TSummary_DeparturesArrivals>();
    da->CreaRiepilogoDifferenze(giorno, po);
    auto all = std::make_shared<TSummary_All>();
    all->CreaRiepilogoDifferenze(giorno, po);
    // Handed over only once both are computed, so a caller never gets one without the other.
    r.DeparturesArrivals = std::move(da);
    r.All = std::move(all);
    return r;
}
