/*
 * Flattens the package rows into one drawable sequence of headers and row pointers. A first pass
 * walks the beaches and picks out the rows of each, and a second pass collects the rows that no
 * beach claimed. Nothing is created or taken over: the entries point at the caller's rows, which
 * must outlive the result.
 */
#include "Modelli/Scheda/Pacchetti_ElencoPerSpiaggia_Unit.h"

#include <QSet>

#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetti_ElencoPerSpiaggia_Unit_detail {

// A row of another type gives an empty id, the same as a package without a beach, so both end up
// in the last group.
QString SpiaggiaDellaRiga(const TListView_Row_ViewModel_Base* a_riga) {
    const auto* p = dynamic_cast<const TPacchetto_ViewModel*>(a_riga);
    return p ? p->FSpiaggiaId : QString();
}

}  // namespace Pacchetti_ElencoPerSpiaggia_Unit_detail

QList<TPacchetti_ElencoPerSpiaggia_Voce> TPacchetti_ElencoPerSpiaggia::Componi(
    const TElencoDi_Spiaggia* a_spiagge, const QList<TListView_Row_ViewModel_Base*>& a_righe) {
    namespace D = Pacchetti_ElencoPerSpiaggia_Unit_detail;
    QList<TPacchetti_ElencoPerSpiaggia_Voce> out;
    // Ids of the beaches that got a header; the second pass uses them to recognise rows whose
    // beach is unknown.
    QSet<QString> note;
    if (a_spiagge) {
        for (const TSpiaggia* s : a_spiagge->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale)) {
            if (!s) continue;
            note.insert(s->Id);
            QList<TListView_Row_ViewModel_Base*> sue;
            // An empty beach id matches nothing here, otherwise rows without a beach would be
            // listed both under it and in the last group.
            for (TListView_Row_ViewModel_Base* r : a_righe)
                if (r && D::SpiaggiaDellaRiga(r) == s->Id && !s->Id.isEmpty()) sue.append(r);
            if (sue.isEmpty()) {
                out.append({true, Format(u"Nessun pacchetto per la spiaggia \"%s\"."_s, {s->GetNome_o_Codice()}), nullptr});
                continue;
            }
            out.append({true, Format(u"Pacchetti per la spiaggia \"%s\""_s, {s->GetNome_o_Codice()}), nullptr});
            for (TListView_Row_ViewModel_Base* r : sue) out.append({false, QString(), r});
        }
    }
    // With beaches A and B and rows p1 (A), p2 (no beach), p3 (A), the result is header A, p1, p3,
    // the "none" header of B, the last header, p2: six entries.
    QList<TListView_Row_ViewModel_Base*> senza;
    for (TListView_Row_ViewModel_Base* r : a_righe) {
        if (!r) continue;
        const QString id = D::SpiaggiaDellaRiga(r);
        if (id.isEmpty() || !note.contains(id)) senza.append(r);
    }
    if (!senza.isEmpty()) {
        out.append({true, TTraduci::Id(365), nullptr});
        for (TListView_Row_ViewModel_Base* r : senza) out.append({false, QString(), r});
    }
    return out;
}
