/*
 * Resolves spot ids to their beaches through a topology and keeps the pairs in insertion order,
 * while a hash keyed by beach id tracks how many distinct beaches occur.
 */
#include "Modelli/Topologia/TCellaId_SpiaggiaId_List_Unit.h"

#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

void TCellaId_SpiaggiaId_List::Add(const QString& ACellaId, const QString& ASpiaggiaId) {
    // The hash serves as a set: its value is never read, and a beach met again replaces its own
    // entry, so spots on beaches A, A, B give Count() 3 but SpiaggiaId_Count() 2.
    FDictBeachIDNull.insert(ASpiaggiaId, 0);
    FList.append({ACellaId, ASpiaggiaId});
}

QStringList TCellaId_SpiaggiaId_List::ToSpotIDsArray() const {
    QStringList out;
    out.reserve(FList.size());
    for (const auto& item : FList) out.append(item.CellaId);
    return out;
}

std::unique_ptr<TCellaId_SpiaggiaId_List> TCellaId_SpiaggiaId_List_Factory::FromCellaIdArray(
    const TTopologia* ATopologia, const QStringList& ACellaIds) {
    auto out = std::make_unique<TCellaId_SpiaggiaId_List>();
    const TCalvexa_TieniDati tieni;  // the project's topology stays alive while it is used here
    const TTopologia* topologia = ATopologia ? ATopologia : Prenotazione_DatiDelProgetto::Topologia();
    if (!topologia) return out;
    for (const QString& id : ACellaIds) {
        if (id.isEmpty()) continue;
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        TCellaNelSettore* cella = nullptr;
        // A repeated id is looked up and added again, so duplicates in the input stay in the
        // result.
        if (topologia->TrovaCella(id, spiaggia, settore, cella) && spiaggia) out->Add(id, spiaggia->Id);
    }
    return out;
}
