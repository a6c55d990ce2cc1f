#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"

#include <QHashFunctions>
#include <algorithm>
#include <mutex>
#include <utility>

#include "Foundation/TInParti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

namespace ElenchiDelGiorno_Indice_Unit_detail {

// The bookings a part walks when the index is made on several threads.
constexpr size_t kIndice_PrenotazioniPerParte = 1024;

// Chosen in the list's order, then sorted by name: a stable sort keeps the list's order among
// equals, so each spot's group taken from the sorted whole is that group sorted on its own.
QList<TPrenotazione*> DelPeriodoPerNome(TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list) {
    if (!a_po_list) return {};
    return TElencoDi_Prenotazione::Estrai_Aprile2016(
        a_po_list, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente, a_dataDa, a_dataA);
}

}  // namespace ElenchiDelGiorno_Indice_Unit_detail

TElenchiDelGiorno_Indice::TElenchiDelGiorno_Indice(TDateTime a_dataDa, TDateTime a_dataA,
                                                   const TElencoDi_Prenotazione* a_po_list)
    : FDataDa(a_dataDa),
      FDataA(a_dataA),
      FLista(a_po_list),
      FVersione(a_po_list ? a_po_list->Versione() : 0),
      FPerNome(ElenchiDelGiorno_Indice_Unit_detail::DelPeriodoPerNome(a_dataDa, a_dataA, a_po_list)) {
    Raggruppa();
}

int32_t TElenchiDelGiorno_Indice::TrovaGruppo(const QString& a_cellaId, size_t a_hash) const {
    if (FSlot.empty()) return -1;
    const size_t maschera = FSlot.size() - 1;
    for (size_t i = a_hash & maschera;; i = (i + 1) & maschera) {
        const TSlot& s = FSlot[i];
        if (s.Gruppo < 0) return -1;
        if (s.Hash == a_hash && *FIdDelGruppo[size_t(s.Gruppo)] == a_cellaId) return s.Gruppo;
    }
}

void TElenchiDelGiorno_Indice::Raddoppia() {
    std::vector<TSlot> vecchi = std::exchange(FSlot, std::vector<TSlot>(std::max<size_t>(64, FSlot.size() * 2)));
    const size_t maschera = FSlot.size() - 1;
    for (const TSlot& s : vecchi) {
        if (s.Gruppo < 0) continue;
        size_t i = s.Hash & maschera;
        while (FSlot[i].Gruppo >= 0) i = (i + 1) & maschera;
        FSlot[i] = s;
    }
}

void TElenchiDelGiorno_Indice::Raggruppa() {
    // About one spot per booking; at most half the slots used, so probes stay short.
    size_t slot = 64;
    while (slot < size_t(FPerNome.size()) * 2) slot *= 2;
    FSlot.assign(slot, TSlot{});
    FIdDelGruppo.reserve(size_t(FPerNome.size()));
    // First each booking's groups in order (a booking once per group), then laid out group by group.
    struct TVoce {
        int32_t Gruppo;
        const TPrenotazione* Po;
    };
    std::vector<TVoce> voci;
    std::vector<uint32_t> quante;
    quante.reserve(size_t(FPerNome.size()));
    std::vector<const TPrenotazione*> ultima;  // the last booking put in each group
    ultima.reserve(size_t(FPerNome.size()));
    // Each booking's active booked spots with their ids' hashes, found in parts side by side
    // (walking the bookings is most of the time), then grouped here in the bookings' order.
    struct TPostoDellaPrenotazione {
        const TPrenotazione* Po;
        const QString* CellaId;
        size_t Hash;
    };
    const size_t parti =
        TInParti_Quante(size_t(FPerNome.size()), ElenchiDelGiorno_Indice_Unit_detail::kIndice_PrenotazioniPerParte);
    std::vector<std::vector<TPostoDellaPrenotazione>> trovati(parti);
    TInParti_Esegui(parti, [&](size_t a_k) {
        const size_t n = size_t(FPerNome.size());
        std::vector<TPostoDellaPrenotazione>& miei = trovati[a_k];
        miei.reserve((n * (a_k + 1) / parti - n * a_k / parti) * 5 / 4);
        for (size_t i = n * a_k / parti, fine = n * (a_k + 1) / parti; i < fine; ++i) {
            const TPrenotazione* po = FPerNome.at(qsizetype(i));  // read only: never detached here
            if (!po) continue;
            for (const auto& p : po->PosizioniSullaSpiaggia()->List())
                // An active booked spot only, as the booking's own test of holding a spot.
                if (p && p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato)
                    miei.push_back({po, &p->CellaId, qHash(p->CellaId, size_t(0))});
        }
    });
    size_t quanti = 0;
    for (const auto& miei : trovati) quanti += miei.size();
    voci.reserve(quanti);
    for (const auto& miei : trovati)
        for (const TPostoDellaPrenotazione& t : miei) {
            const TPrenotazione* po = t.Po;
            const size_t h = t.Hash;
            int32_t g = TrovaGruppo(*t.CellaId, h);
            if (g < 0) {
                if ((FIdDelGruppo.size() + 1) * 2 > FSlot.size()) Raddoppia();
                g = int32_t(FIdDelGruppo.size());
                FIdDelGruppo.push_back(t.CellaId);
                quante.push_back(0);
                ultima.push_back(nullptr);
                const size_t maschera = FSlot.size() - 1;
                size_t i = h & maschera;
                while (FSlot[i].Gruppo >= 0) i = (i + 1) & maschera;
                FSlot[i] = TSlot{h, g};
            }
            // Bookings come one after the other, so a second booked spot on the same spot
            // finds its booking last in the group.
            if (ultima[size_t(g)] == po) continue;
            ultima[size_t(g)] = po;
            ++quante[size_t(g)];
            voci.push_back({g, po});
        }
    FInizio.assign(quante.size() + 1, 0);
    for (size_t g = 0; g < quante.size(); ++g) FInizio[g + 1] = FInizio[g] + quante[g];
    FPrenotazioni.resize(voci.size());
    std::vector<uint32_t> prossima(FInizio.begin(), FInizio.end() - 1);
    for (const TVoce& v : voci) FPrenotazioni[prossima[size_t(v.Gruppo)]++] = v.Po;
}

std::span<const TPrenotazione* const> TElenchiDelGiorno_Indice::DelPosto(const QString& a_cellaId) const {
    const int32_t g = TrovaGruppo(a_cellaId, qHash(a_cellaId, size_t(0)));
    if (g < 0) return {};
    return std::span<const TPrenotazione* const>(FPrenotazioni.data() + FInizio[size_t(g)],
                                                 FInizio[size_t(g) + 1] - FInizio[size_t(g)]);
}

TElenchiDelGiorno_Indice::~TElenchiDelGiorno_Indice() = default;

std::shared_ptr<const TElenchiDelGiorno_Indice> TElenchiDelGiorno_Indice::Condiviso(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list) {
    if (!a_po_list) return std::make_shared<const TElenchiDelGiorno_Indice>(a_dataDa, a_dataA, nullptr);
    // One index kept: the lists of a day are made one after the other. No two lists, nor two
    // states of one list, share a version, so a kept index is never taken for another list.
    static std::mutex mutex;
    static std::shared_ptr<const TElenchiDelGiorno_Indice> ultimo;
    const uint64_t versione = a_po_list->Versione();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (ultimo && ultimo->FLista == a_po_list && ultimo->FVersione == versione && ultimo->FDataDa == a_dataDa &&
            ultimo->FDataA == a_dataA)
            return ultimo;
    }
    auto nuovo = std::make_shared<const TElenchiDelGiorno_Indice>(a_dataDa, a_dataA, a_po_list);
    std::shared_ptr<const TElenchiDelGiorno_Indice> vecchio;  // freed after the lock, not under it
    {
        const std::lock_guard<std::mutex> lock(mutex);
        vecchio = std::exchange(ultimo, nuovo);
    }
    return nuovo;
}
