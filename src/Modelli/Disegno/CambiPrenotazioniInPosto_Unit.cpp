#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"

#include <QSet>
#include <deque>

#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include <mutex>

namespace {
struct TCambio {
    const TElencoDi_Prenotazione* Lista = nullptr;
    uint64_t Da = 0, A = 0;
    QStringList Ids;
};
// A few screens' worth of saves between two frames; older ones make a frame build whole.
constexpr size_t kMassimo = 256;

std::mutex g_lock;
std::deque<TCambio> g_cambi;
}  // namespace

TCambiPrenotazioniInPosto& TCambiPrenotazioniInPosto::Instance() {
    static TCambiPrenotazioniInPosto istanza;
    return istanza;
}

void TCambiPrenotazioniInPosto::Registra(const TElencoDi_Prenotazione* AList, uint64_t ADa, uint64_t AA,
                                         const QString& ABookingId) {
    if (ABookingId.isEmpty()) return;
    Registra(AList, ADa, AA, QStringList{ABookingId});
}

void TCambiPrenotazioniInPosto::Registra(const TElencoDi_Prenotazione* AList, uint64_t ADa, uint64_t AA,
                                         const QStringList& ABookingIds) {
    if (!AList || ADa == AA || ABookingIds.isEmpty()) return;
    std::lock_guard lock(g_lock);
    g_cambi.push_back({AList, ADa, AA, ABookingIds});
    while (g_cambi.size() > kMassimo) g_cambi.pop_front();
}

bool TCambiPrenotazioniInPosto::Cambiate(const TElencoDi_Prenotazione* AList, uint64_t ADa, uint64_t AA,
                                         QStringList& AIds) const {
    AIds.clear();
    if (!AList) return false;
    std::lock_guard lock(g_lock);
    // Versions are never reused, so each step has one way on; two changes told from one version
    // overlapped (one read its copy while the other changed the list), and neither tells it all.
    uint64_t v = ADa;
    QSet<QString> visti;
    for (size_t passi = 0; v != AA; ++passi) {
        if (passi > g_cambi.size()) return false;
        const TCambio* passo = nullptr;
        for (const TCambio& c : g_cambi)
            if (c.Lista == AList && c.Da == v) {
                if (passo) return false;
                passo = &c;
            }
        if (!passo) return false;
        // One step, as after a save or a peer's merge: its ids as told (the caches take each once).
        if (passi == 0 && passo->A == AA) {
            AIds = passo->Ids;
            AIds.removeAll(QString());
            return !AIds.isEmpty();
        }
        for (const QString& id : passo->Ids)
            if (!id.isEmpty() && !visti.contains(id)) {
                visti.insert(id);
                AIds.append(id);
            }
        v = passo->A;
    }
    return !AIds.isEmpty();
}

void TCambiPrenotazioniInPosto::Clear() {
    std::lock_guard lock(g_lock);
    g_cambi.clear();
}

TCambioPrenotazioneInPosto::TCambioPrenotazioneInPosto(const TElencoDi_Prenotazione* AList, const QString& ABookingId)
    : FList(AList), FPrima(AList ? AList->Versione() : 0) {
    if (!ABookingId.isEmpty()) FIds.append(ABookingId);
}

TCambioPrenotazioneInPosto::TCambioPrenotazioneInPosto(const TElencoDi_Prenotazione* AList, QStringList ABookingIds)
    : FList(AList), FPrima(AList ? AList->Versione() : 0), FIds(std::move(ABookingIds)) {}

void TCambioPrenotazioneInPosto::Registra(const TElencoDi_Prenotazione* AListDopo) const {
    if (FList && AListDopo == FList) TCambiPrenotazioniInPosto::Instance().Registra(FList, FPrima, FList->Versione(), FIds);
}
