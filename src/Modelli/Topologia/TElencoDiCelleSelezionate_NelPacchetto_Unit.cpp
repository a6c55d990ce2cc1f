/*
 * Keeps one owned entry per Add call and looks beaches up with a linear scan that stops at the
 * first matching id. Leggi, AggiungiOAggiorna and the visible-spot count go through that scan, so
 * when Add has stored a beach twice they see the first entry alone, while ContieneCella searches
 * all of them. The count walks the topology's beaches rather than the entries, and copying
 * preserves order and repetitions because IsEqualTo compares both.
 */
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONWriter_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

TElencoDiCelleSelezionate_NelPacchetto::TElencoDiCelleSelezionate_NelPacchetto() = default;
TElencoDiCelleSelezionate_NelPacchetto::~TElencoDiCelleSelezionate_NelPacchetto() = default;

TElencoDiCelleSelezionate_NelPacchetto_Spiaggia* TElencoDiCelleSelezionate_NelPacchetto::Trova(
    const QString& a_spiaggiaId) const {
    for (const auto& entry : FElenco)
        if (entry->SpiaggiaId == a_spiaggiaId) return entry.get();
    return nullptr;
}

void TElencoDiCelleSelezionate_NelPacchetto::Clear() { FElenco.clear(); }

void TElencoDiCelleSelezionate_NelPacchetto::DeepCopyFrom(const TElencoDiCelleSelezionate_NelPacchetto* a_source) {
    // Has to come before Clear: copying a selection onto itself would otherwise empty it.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    // Uses Add rather than AggiungiOAggiorna, so repeated entries of one beach are not merged and
    // the copy compares equal to its source.
    for (const auto& entry : a_source->FElenco) Add(entry->SpiaggiaId, entry->CelleIdArray);
}

bool TElencoDiCelleSelezionate_NelPacchetto::IsEqualTo(const TElencoDiCelleSelezionate_NelPacchetto* a_other) const {
    const TElencoCelleNelPacchetto_JSONWriter* writer = TElencoCelleNelPacchetto_JSONWriter::GetInstance();
    return writer->Obj_to_String(this) == writer->Obj_to_String(a_other);
}

void TElencoDiCelleSelezionate_NelPacchetto::Add(const QString& a_spiaggiaId, const QStringList& a_celleIdArray) {
    auto entry = std::make_unique<TElencoDiCelleSelezionate_NelPacchetto_Spiaggia>();
    entry->SpiaggiaId = a_spiaggiaId;
    entry->CelleIdArray = a_celleIdArray;
    FElenco.push_back(std::move(entry));
}

void TElencoDiCelleSelezionate_NelPacchetto::AggiungiOAggiorna(const QString& a_spiaggiaId,
                                                               const QStringList& a_celleIdArray) {
    if (auto* entry = Trova(a_spiaggiaId))
        entry->CelleIdArray = a_celleIdArray;
    else
        Add(a_spiaggiaId, a_celleIdArray);
}

QStringList TElencoDiCelleSelezionate_NelPacchetto::Leggi(const QString& a_spiaggiaId) const {
    const auto* entry = Trova(a_spiaggiaId);
    return entry ? entry->CelleIdArray : QStringList();
}

int32_t TElencoDiCelleSelezionate_NelPacchetto::Conta_SpiaggiaEsistente_CellaVisibile(const TTopologia* a_topologia,
                                                                                      QString* a_sb,
                                                                                      int32_t& a_spiaggeTotale) const {
    int32_t total = 0;
    // Set before the early return, so the caller's variable holds 0 even without a topology.
    a_spiaggeTotale = 0;
    if (!a_topologia || !a_topologia->Spiagge()) return 0;
    // Name order is asked for only when lines are written; the totals do not depend on it.
    const auto order =
        a_sb ? TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia : TElencoDiSpiagge_OrderBy_Enum::eds_ob_NonOrdinare;
    for (const TSpiaggia* beach : a_topologia->Spiagge()->ToArray(order)) {
        if (!beach) continue;
        const auto* entry = Trova(beach->Id);
        if (!entry) {
            if (a_sb) a_sb->append(Format(u"%s: 0"_s, {beach->Nome}) + QLatin1Char('\n'));
            continue;
        }
        int32_t count = 0;
        // An id listed twice counts twice. With ids A, B and C, where B is hidden and C is not on
        // the beach, count is 1 and the beach adds 1 to a_spiaggeTotale.
        for (const QString& cellaId : entry->CelleIdArray) {
            const TCellaNelSettore* cell = beach->TrovaCella_perId(cellaId);
            if (cell && cell->Visibile) ++count;
        }
        if (count > 0) ++a_spiaggeTotale;
        total += count;
        if (a_sb) a_sb->append(Format(u"%s: %d"_s, {beach->Nome, int(count)}) + QLatin1Char('\n'));
    }
    return total;
}

bool TElencoDiCelleSelezionate_NelPacchetto::ContieneCella(const QString& a_cellaId) const {
    for (const auto& entry : FElenco)
        if (entry->CelleIdArray.contains(a_cellaId, Qt::CaseSensitive)) return true;
    return false;
}
