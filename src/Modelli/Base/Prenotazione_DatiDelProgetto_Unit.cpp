/*
 * Answers questions about the project from one of two places: the lists in use on the main thread
 * or with no application, a snapshot on any other thread. Istantanea picks that snapshot. The two
 * price-list row questions make no such choice and go straight to DatiDelProgetto, returning
 * values rather than pointers.
 */
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"

#include <memory>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"

namespace Prenotazione_DatiDelProgetto_Unit_detail {

// The project for a (non-main) thread: the snapshot its run holds (TCalvexa_TieniDati); a
// thread that holds none gets the one published now, kept until its next question.
const TCalvexa_Dati& Istantanea() {
    if (const TCalvexa_Dati* tenuti = TCalvexa_TieniDati::DelThread()) return *tenuti;
    thread_local std::shared_ptr<const TCalvexa_Dati> t_dati;
    // Assigning lets go of the snapshot from the previous question, so without a hold a pointer
    // got from Topologia may no longer be valid after a call to Pacchetti.
    t_dati = DatiDelProgetto().Dati();
    return *t_dati;
}

}  // namespace Prenotazione_DatiDelProgetto_Unit_detail

namespace Prenotazione_DatiDelProgetto {

const TTopologia* Topologia() {
    if (IsMainThreadOrNoApplication()) return DatiDelProgetto().Topologia();
    return Prenotazione_DatiDelProgetto_Unit_detail::Istantanea().Topologia.get();
}

const TElencoDi_Pacchetto* Pacchetti() {
    if (IsMainThreadOrNoApplication()) return DatiDelProgetto().Pacchetti();
    return Prenotazione_DatiDelProgetto_Unit_detail::Istantanea().Pacchetti.get();
}

const TRisorse* Risorse() {
    if (IsMainThreadOrNoApplication()) return DatiDelProgetto().Risorse();
    return Prenotazione_DatiDelProgetto_Unit_detail::Istantanea().Risorse.get();
}

const TConvenzioni* Convenzioni() {
    if (IsMainThreadOrNoApplication()) return DatiDelProgetto().Convenzioni();
    return Prenotazione_DatiDelProgetto_Unit_detail::Istantanea().Convenzioni.get();
}

int32_t Cache_SpotId_to_PriceListRow(const QString& a_spotId) {
    return DatiDelProgetto().Cache_SpotId_to_PriceListRow(a_spotId);
}

QList<int32_t> GetFile_SoloPerPOS(const QStringList& a_spotIds) {
    return DatiDelProgetto().GetFile_SoloPerPOS(a_spotIds);
}

}  // namespace Prenotazione_DatiDelProgetto
