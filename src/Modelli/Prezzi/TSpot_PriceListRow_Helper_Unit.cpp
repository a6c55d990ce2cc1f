#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

#include <QHash>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Topologia/TDict_SpotEntityKind_Count_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace {

// A spot's row by the rule of the price list: an umbrella its own row (none: 0), any other
// kind row 1.
int32_t FilaDellaCella(const TCellaNelSettore& a_cella) {
    if (TIconeAreaHelper::IsPostoSpiaggia(a_cella.TipoCella))
        return a_cella.FilaPerListino > 0 ? a_cella.FilaPerListino : 0;
    return 1;
}

// One building of the counters; never changed once built.
struct TTabelle {
    TBeach_PriceListRow_SpotEntityKind_Count Conteggi;
    QHash<QString, int32_t> CellaId_Fila;
    TBeach_PriceListRow_SpotEntityKind_SpotIds CelleId;
};

struct TSpot_PriceListRow_Helper_TCache {
    std::mutex Lock;
    // Moves on whenever the tables are built or dropped.
    std::atomic<uint64_t> Costruzioni{0};
    bool Preparata = false;
    uint64_t Generazione = 0;
    std::shared_ptr<const TTabelle> Tabelle;
    // Every building of the run: the lists handed out stay valid to the end.
    std::vector<std::shared_ptr<const TTabelle>> Storico;
};

TSpot_PriceListRow_Helper_TCache& Cache() {
    static TSpot_PriceListRow_Helper_TCache cache;
    return cache;
}

std::shared_ptr<const TTabelle> CostruisciTabelle(const TTopologia* a_topologia) {
    auto tabelle = std::make_shared<TTabelle>();
    if (!a_topologia || !a_topologia->Spiagge()) return tabelle;
    // The row of an id is that of its first spot in the topology, as a lookup by id finds it.
    QHash<QString, int32_t> filaPerId;
    for (const auto& spiaggia : a_topologia->Spiagge()->List())
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList())
            for (const auto& cella : settore->Celle()->List())
                if (!cella->CellaId.isEmpty() && !filaPerId.contains(cella->CellaId))
                    filaPerId.insert(cella->CellaId, FilaDellaCella(*cella));

    for (const auto& spiaggia : a_topologia->Spiagge()->List())
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList())
            for (const auto& cella : settore->Celle()->List()) {
                const int32_t fila = filaPerId.value(cella->CellaId, 0);
                const TIconeArea_Insieme_TipoEnum tipo = TIconeAreaHelper::Insieme_to_Tipo(cella->TipoCella);
                tabelle->Conteggi.Add(spiaggia->Id, fila, tipo);
                // A spot id met twice keeps the row of its first place.
                if (!tabelle->CellaId_Fila.contains(cella->CellaId)) tabelle->CellaId_Fila.insert(cella->CellaId, fila);
                tabelle->CelleId.Add(spiaggia->Id, fila, tipo, cella->CellaId);
            }
    return tabelle;
}

// The current tables, built first when needed.
std::shared_ptr<const TTabelle> Tabelle() {
    TSpot_PriceListRow_Helper_TCache& cache = Cache();
    const uint64_t generazione = DatiDelProgetto().GenerazioneTopologia();
    {
        std::lock_guard lock(cache.Lock);
        if (cache.Preparata && cache.Generazione == generazione && cache.Tabelle) return cache.Tabelle;
    }
    TSpot_PriceListRow_Helper::Cache_Prepare();
    std::lock_guard lock(cache.Lock);
    return cache.Tabelle;
}

// The same for a thread that asks for many spots in a row (the map's bands count theirs at once):
// the tables it took last, while they are still the current ones, without taking the lock.
const TTabelle* TabelleDelThread() {
    struct TMie {
        uint64_t Generazione = 0, Costruzioni = 0;
        std::shared_ptr<const TTabelle> Tabelle;
    };
    thread_local TMie mie;
    const uint64_t generazione = DatiDelProgetto().GenerazioneTopologia();
    const uint64_t costruzioni = Cache().Costruzioni.load(std::memory_order_acquire);
    if (!mie.Tabelle || mie.Generazione != generazione || mie.Costruzioni != costruzioni) {
        mie.Tabelle = Tabelle();
        mie.Generazione = generazione;
        // Taken after the tables: a building meanwhile makes the next call take them again.
        mie.Costruzioni = costruzioni;
    }
    return mie.Tabelle.get();
}

}  // namespace

QList<int32_t> TSettoreLogico_Helper::DeterminaFile_Ordinate1_9(const QStringList& a_cellaIdArray, bool) {
    QList<int32_t> file;
    const std::shared_ptr<const TTopologia> topologia = DatiDelProgetto().Dati()->Topologia;
    if (!topologia) return file;
    for (const QString& id : a_cellaIdArray) {
        if (id.isEmpty()) continue;
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        TCellaNelSettore* cella = nullptr;
        if (!topologia->TrovaCella(id, spiaggia, settore, cella) || !cella) continue;
        const int32_t fila = FilaDellaCella(*cella);
        if (fila > 0) file.append(fila);
    }
    std::sort(file.begin(), file.end());
    return file;
}

QList<int32_t> TSpot_PriceListRow_Helper::GetFile(const QStringList& a_cellaIdArray, bool a_usaTabellaFileESettori) {
    return TSettoreLogico_Helper::DeterminaFile_Ordinate1_9(a_cellaIdArray, a_usaTabellaFileESettori);
}

QList<int32_t> TSpot_PriceListRow_Helper::GetFile_SoloPerPOS(const QStringList& a_cellaIdArray) {
    return TSettoreLogico_Helper::DeterminaFile_Ordinate1_9(a_cellaIdArray, false);
}

int32_t TSpot_PriceListRow_Helper::CellaId_to_Fila(const QString& a_cellaId) {
    if (a_cellaId.isEmpty()) return 0;
    const QList<int32_t> file = TSettoreLogico_Helper::DeterminaFile_Ordinate1_9({a_cellaId}, false);
    return file.isEmpty() ? 0 : file.first();
}

int32_t TSpot_PriceListRow_Helper::DeterminaFilePerListino_DaFileESettori(const QString& a_cellaId) {
    return CellaId_to_Fila(a_cellaId);
}

int32_t TSpot_PriceListRow_Helper::GetFilaPerListino(const QString& a_cellaId) {
    const int32_t fila = CellaId_to_Fila(a_cellaId);
    return fila > 0 ? fila : -1;
}

void TSpot_PriceListRow_Helper::Cache_Prepare() {
    TSpot_PriceListRow_Helper_TCache& cache = Cache();
    // The generation first: a topology that comes into use while building leaves the tables
    // marked as of the older one, so the next query builds again.
    const uint64_t generazione = DatiDelProgetto().GenerazioneTopologia();
    const std::shared_ptr<const TTopologia> topologia = DatiDelProgetto().Dati()->Topologia;
    std::lock_guard lock(cache.Lock);
    cache.Preparata = true;
    cache.Generazione = generazione;
    cache.Tabelle = CostruisciTabelle(topologia.get());
    cache.Storico.push_back(cache.Tabelle);
    cache.Costruzioni.fetch_add(1, std::memory_order_acq_rel);
}

bool TSpot_PriceListRow_Helper::Cache_IsPrepared() {
    TSpot_PriceListRow_Helper_TCache& cache = Cache();
    const uint64_t generazione = DatiDelProgetto().GenerazioneTopologia();
    std::lock_guard lock(cache.Lock);
    return cache.Preparata && cache.Generazione == generazione;
}

void TSpot_PriceListRow_Helper::Cache_Clear() {
    TSpot_PriceListRow_Helper_TCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    cache.Preparata = false;
    cache.Tabelle.reset();
    cache.Costruzioni.fetch_add(1, std::memory_order_acq_rel);
}

int32_t TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(const QString& a_spotId) {
    const TTabelle* tabelle = TabelleDelThread();
    return tabelle ? tabelle->CellaId_Fila.value(a_spotId, 0) : 0;
}

int32_t TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(
    const QString& a_beachId, int32_t a_priceListRow, TIconeArea_Insieme_TipoEnum a_kind) {
    const auto tabelle = Tabelle();
    if (!tabelle) return -1;
    return tabelle->Conteggi.GetCount(a_beachId, a_priceListRow, a_kind);
}

const QStringList* TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(const QString& a_beachId,
                                                                               int32_t a_priceListRow,
                                                                               TIconeArea_Insieme_TipoEnum a_kind) {
    const auto tabelle = Tabelle();
    return tabelle ? tabelle->CelleId.GetSpotIds_AsInternalStringList(a_beachId, a_priceListRow, a_kind) : nullptr;
}
