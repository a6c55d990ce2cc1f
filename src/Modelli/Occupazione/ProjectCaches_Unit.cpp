/*
 * Turns the loaded project into look-up tables that readers share. The factories near the end walk
 * the model, fill a cache object through its Add, and hand it out behind a pointer to const, so
 * filling ends before sharing begins. The process-wide cache calls three of these factories on the
 * first request or on Update, and guards the resulting pointers with one lock. Package quantities
 * are the exception to filling up front: they are worked out on demand under a lock of their own.
 * The name-ordered equipment cache stands apart: its factory sorts display items first, and the
 * cache then indexes them in that order.
 */
#include "Modelli/Occupazione/ProjectCaches_Unit.h"

#include <QCollator>
#include <algorithm>
#include <mutex>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/TServizioLog_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

IProjectTopologyModelCache::~IProjectTopologyModelCache() = default;
IProjectPacketModelsCache::~IProjectPacketModelsCache() = default;
IProjectEquipmentsModelCache::~IProjectEquipmentsModelCache() = default;
IProjectCache::~IProjectCache() = default;
IEquipmentCacheItem::~IEquipmentCacheItem() = default;
IEquipmentCache::~IEquipmentCache() = default;

namespace ProjectCaches_Unit_detail {
// Ends the build of a package, equipment-model or name-ordered cache when an id repeats. The
// topology cache doesn't use it: there a repeated spot is logged and skipped.
[[noreturn]] void Duplicate() { throw Exception(u"Duplicates not allowed"_s); }

// ---- topology

class TProjectTopologyModelCache final : public IProjectTopologyModelCache_Write {
public:
    // The capacity is only a hint to avoid rehashing while spots are added, and a negative one
    // counts as zero. The two beach tables aren't reserved, since the number given is a number of
    // spots.
    explicit TProjectTopologyModelCache(int32_t a_capacity) {
        const int32_t n = std::max<int32_t>(0, a_capacity);
        FDict_SpotId_SpotIdInteger.reserve(n);
        FDict_SpotId_BeachId.reserve(n);
        FDict_SpotId_SectorId.reserve(n);
        FDict_SpotId_SpotCode.reserve(n);
        FDict_SpotId_SpotKind.reserve(n);
        FDict_SpotId_SpotPriceListRow.reserve(n);
    }
    // Files one spot under a new integer key in all the spot tables, so a key found in the first
    // table has a value in the other five. A new spot table has to be filled here too.
    void Add(const TSpiaggia* ABeach, const TSettore* ASector, const TCellaNelSettore* ACell) override {
        if (!ABeach || !ASector || !ACell) return;
        if (FDict_SpotId_SpotIdInteger.contains(ACell->CellaId)) {
            // One bad spot must not cost the whole cache: the first one stays.
            TServizioLog::Writeln(u"[ProjectTopologyModelCache] Add: spot id \"%1\" already added, skipped."_s.arg(ACell->CellaId));
            return;
        }
        // Keys run from 1 in order of acceptance: with two spots stored, the next gets 2 + 1 = 3.
        // This stays unique only because spots are never removed, and the size must be read before
        // the insert below changes it.
        const int32_t key = int32_t(FDict_SpotId_SpotIdInteger.size()) + 1;
        FDict_SpotId_SpotIdInteger.insert(ACell->CellaId, key);
        FDict_SpotId_BeachId.insert(key, ABeach->Id);
        FDict_SpotId_SectorId.insert(key, ASector->SettoreId);
        FDict_SpotId_SpotCode.insert(key, ACell->Get_Code_or_Number_or_SectorNumber_asString());
        FDict_SpotId_SpotKind.insert(key, int32_t(ACell->TipoCella));
        FDict_SpotId_SpotPriceListRow.insert(key, ACell->FilaPerListino);
        // Beach data is asked for once, with the first accepted spot of that beach. Later spots of
        // the same beach find the entry and avoid building the label and the sorted list again.
        if (!FDict_BeachId_SortedSpotsId.contains(ABeach->Id)) FDict_BeachId_SortedSpotsId.insert(ABeach->Id, ABeach->GetSpotIds_Sorted());
        if (!FDict_BeachId_BeachCodeAndName.contains(ABeach->Id)) FDict_BeachId_BeachCodeAndName.insert(ABeach->Id, ABeach->GetCodiceENome());
    }
    QString GetBeachCodeAndName(const QString& ABeachId) const override { return FDict_BeachId_BeachCodeAndName.value(ABeachId); }
    QString GetBeachId(const QString& ASpotId) const override { return Per(FDict_SpotId_BeachId, ASpotId, QString()); }
    QString GetSectorId(const QString& ASpotId) const override { return Per(FDict_SpotId_SectorId, ASpotId, QString()); }
    QString GetSpotCode(const QString& ASpotId) const override { return Per(FDict_SpotId_SpotCode, ASpotId, QString()); }
    int32_t GetSpotKind(const QString& ASpotId) const override { return Per(FDict_SpotId_SpotKind, ASpotId, -1); }
    int32_t GetSpotPriceListRow(const QString& ASpotId) const override { return Per(FDict_SpotId_SpotPriceListRow, ASpotId, -1); }
    QStringList GetSortedSpotsId(const QString& ABeachId) const override { return FDict_BeachId_SortedSpotsId.value(ABeachId); }

private:
    // Looks up in two steps, spot id to integer key and then key to value. A miss at either step
    // gives the caller's default, which is how the getters answer for unknown ids without raising.
    template <typename T>
    T Per(const QHash<int32_t, T>& a_dict, const QString& a_spotId, T a_default) const {
        const auto k = FDict_SpotId_SpotIdInteger.constFind(a_spotId);
        if (k == FDict_SpotId_SpotIdInteger.constEnd()) return a_default;
        const auto v = a_dict.constFind(k.value());
        return v == a_dict.constEnd() ? a_default : v.value();
    }

    // The only spot table keyed by the spot id itself. The five after it are keyed by the integer
    // stored here, although their names also say SpotId, so they must be read through Per.
    QHash<QString, int32_t> FDict_SpotId_SpotIdInteger;
    QHash<int32_t, QString> FDict_SpotId_BeachId;
    QHash<int32_t, QString> FDict_SpotId_SectorId;
    QHash<int32_t, QString> FDict_SpotId_SpotCode;
    QHash<int32_t, int32_t> FDict_SpotId_SpotKind;
    QHash<int32_t, int32_t> FDict_SpotId_SpotPriceListRow;
    QHash<QString, QString> FDict_BeachId_BeachCodeAndName;
    QHash<QString, QStringList> FDict_BeachId_SortedSpotsId;
};

// ---- packages

class TProjectPacketModelsCache final : public IProjectPacketModelsCache {
public:
    // Takes ownership of a package, which must not be null. The table holds a raw pointer that
    // survives growth of FOwned, because the vector moves its unique_ptrs and not the packages
    // they point to.
    void Add(std::unique_ptr<TPacchetto> a_copy) {
        const QString id = a_copy->PacchettoId();
        if (FDict_PacketId_PacketModel.contains(id)) Duplicate();
        FDict_PacketId_PacketModel.insert(id, a_copy.get());
        FOwned.push_back(std::move(a_copy));
    }
    const TPacchetto* GetPacketModel(const QString& APacketId) const override {
        return FDict_PacketId_PacketModel.value(APacketId, nullptr);
    }
    // Sorts a fresh array at each call and leaves FOwned in insertion order. The returned pointers
    // belong to the cache, so the caller must keep it alive while using them.
    QList<const TPacchetto*> GetPacketsSortedByName() const override {
        QList<TPacchetto*> all;
        for (const auto& p : FOwned) all.append(p.get());
        TElencoDi_Pacchetto::Internal_SortArray(all, TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto);
        return QList<const TPacchetto*>(all.begin(), all.end());
    }
    // Answers from the stored lists when it can, else builds the list from the package and stores
    // it. An unknown package gives an empty list that isn't stored, so asking for unknown ids
    // doesn't make the table grow.
    QList<TPacketEquipmentsQtyCacheItem> GetPacketEquipmentsQty(const QString& APacketId) const override {
        {
            std::lock_guard<std::mutex> lk(FQtyLock);
            const auto it = FDict_PacketId_ArrayOfQty.constFind(APacketId);
            // The copy to return is made while the lock is still held. Outside it, an insert by
            // another thread could rehash the table and invalidate the iterator.
            if (it != FDict_PacketId_ArrayOfQty.constEnd()) return it.value();
        }
        const TPacchetto* p = GetPacketModel(APacketId);
        if (!p) return {};
        QList<TPacketEquipmentsQtyCacheItem> out;
        for (const TPacchetto_Risorsa* r : p->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO))
            if (r) out.append({r->RisorsaId(), r->Qta()});
        // The first lock was released at the end of its block; std::mutex isn't recursive, so it
        // must not still be held here. Two threads may both miss and build the list, in which case
        // the later insert replaces the earlier with equal content.
        std::lock_guard<std::mutex> lk(FQtyLock);
        FDict_PacketId_ArrayOfQty.insert(APacketId, out);
        return out;
    }

private:
    std::vector<std::unique_ptr<TPacchetto>> FOwned;
    QHash<QString, TPacchetto*> FDict_PacketId_PacketModel;
    // Filled on first request; readers on several threads share the cache.
    mutable std::mutex FQtyLock;
    mutable QHash<QString, QList<TPacketEquipmentsQtyCacheItem>> FDict_PacketId_ArrayOfQty;
};

// ---- equipment models

class TProjectEquipmentsModelCache final : public IProjectEquipmentsModelCache {
public:
    // Follows the same ownership scheme as the package cache: the vector owns the copy, the table
    // points at it, and the id is read before the move empties a_copy.
    void Add(std::unique_ptr<TRisorsa> a_copy) {
        const QString id = a_copy->RisorsaId();
        if (FDict.contains(id)) Duplicate();
        FDict.insert(id, a_copy.get());
        FOwned.push_back(std::move(a_copy));
    }
    const TRisorsa* GetEquipment(const QString& AEquipmentId) const override { return FDict.value(AEquipmentId, nullptr); }
    void SortEquipmentsIdByListPriorityToArray(QStringList& AEquipmentIds) const override {
        TRisorse::Sort_Ids_ByListPriorityToArray(AEquipmentIds, &FDict);
    }
    // Joins one "quantity x name" part per id. A quantity of 0 isn't filtered out, so it shows as
    // "0 x" and the name. One unknown id raises and no partial text is returned.
    QString GetDisplayTextLong(const QHash<QString, int32_t>* AQty) const override {
        if (!AQty || AQty->isEmpty()) return {};
        QStringList ids = AQty->keys();
        SortEquipmentsIdByListPriorityToArray(ids);
        QStringList parts;
        for (const QString& id : ids) {
            // An empty id is passed over, whereas an unknown one raises below. If it is the only
            // key, the result is an empty text.
            if (id.isEmpty()) continue;
            const TRisorsa* r = GetEquipment(id);
            if (!r || !AQty->contains(id)) throw Exception(u"Error Message"_s);
            parts.append(Format(u"%d x %s"_s, {AQty->value(id), r->Nome()}));
        }
        return parts.join(u", "_s);
    }

private:
    std::vector<std::unique_ptr<TRisorsa>> FOwned;
    TDict_ResourceId_Resource FDict;
};

// ---- the process-wide cache

class TProjectCache final : public IProjectCache {
public:
    // Drops only this object's references. A caller that already holds a part keeps it valid
    // through its own shared_ptr, and the next getter call rebuilds all three.
    void Clear() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        FTopology.reset();
        FPackets.reset();
        FEquipments.reset();
    }
    void Update() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        // Holding the snapshot in a local shared_ptr keeps the raw pointers passed to the
        // factories valid, and makes all three parts come from the same project data.
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        // Without a project or a topology an empty cache is stored instead of null. The factory
        // would raise on null, and a part left null would make its getter rebuild everything at
        // each call.
        FTopology = dati && dati->Topologia ? TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(dati->Topologia.get())
                                            : TProjectTopologyModelCacheFactory::CreateEmpty();
        FPackets = TProjectPacketModelsCacheFactory::CreateProjectPacketModelsCache(dati ? dati->Pacchetti.get() : nullptr);
        // The equipment factory also raises on null, so the check comes first here. The package
        // factory above needs none, as it turns null into an empty cache.
        if (dati && dati->Risorse) FEquipments = TProjectEquipmentsModelCacheFactory::CreateEquipmentsModelCache(dati->Risorse.get());
        else FEquipments = std::make_shared<TProjectEquipmentsModelCache>();
    }
    // Returns a shared_ptr copied under the lock, so a later Update swaps the part for new callers
    // without disturbing whoever is still reading the old one.
    std::shared_ptr<const IProjectTopologyModelCache> GetTopology() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        if (!FTopology) Update();
        return FTopology;
    }
    std::shared_ptr<const IProjectPacketModelsCache> GetPackets() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        if (!FPackets) Update();
        return FPackets;
    }
    std::shared_ptr<const IProjectEquipmentsModelCache> GetEquipments() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        if (!FEquipments) Update();
        return FEquipments;
    }

private:
    // Recursive because the getters call Update while already holding it; a plain mutex would
    // block the thread on itself.
    std::recursive_mutex FLock;
    std::shared_ptr<const IProjectTopologyModelCache> FTopology;
    std::shared_ptr<const IProjectPacketModelsCache> FPackets;
    std::shared_ptr<const IProjectEquipmentsModelCache> FEquipments;
};

// ---- equipment in name order

class TEquipmentCacheItem final : public IEquipmentCacheItem {
public:
    TEquipmentCacheItem(QString a_id, QString a_name, int32_t a_qty, QString a_image)
        : FEquipmentId(std::move(a_id)), FEquipmentName(std::move(a_name)), FInventoryQty(a_qty), FImageName(std::move(a_image)) {}
    QString GetEquipmentId() const override { return FEquipmentId; }
    QString GetEquipmentName() const override { return FEquipmentName; }
    int32_t GetInventoryQty() const override { return FInventoryQty; }
    QString GetImageName() const override { return FImageName; }

private:
    QString FEquipmentId;
    QString FEquipmentName;
    int32_t FInventoryQty;
    QString FImageName;
};

// Keeps the items in the order received and doesn't sort them, so they must arrive already in name
// order and without null entries.
class TEquipmentCache final : public IEquipmentCache {
public:
    explicit TEquipmentCache(QList<std::shared_ptr<const IEquipmentCacheItem>> a_items) : FItems(std::move(a_items)) {
        for (int i = 0; i < FItems.size(); ++i) {
            const QString id = FItems[i]->GetEquipmentId();
            if (FDict_EquipmentId_Index.contains(id)) Duplicate();
            FDict_EquipmentId_Index.insert(id, i);
            FDict_EquipmentId_Name.insert(id, FItems[i]->GetEquipmentName());
            FDict_EquipmentId_InventoryQty.insert(id, FItems[i]->GetInventoryQty());
        }
    }
    QList<std::shared_ptr<const IEquipmentCacheItem>> GetEquipmentsSortedByName() const override { return FItems; }
    // On an unknown id the output argument is left untouched, here and in GetInventoryQty, so
    // callers must test the result before using it.
    bool GetEquipmentName(const QString& AEquipmentId, QString& AName) const override {
        const auto it = FDict_EquipmentId_Name.constFind(AEquipmentId);
        if (it == FDict_EquipmentId_Name.constEnd()) return false;
        AName = it.value();
        return true;
    }
    bool GetInventoryQty(const QString& AEquipmentId, int32_t& AQty) const override {
        const auto it = FDict_EquipmentId_InventoryQty.constFind(AEquipmentId);
        if (it == FDict_EquipmentId_InventoryQty.constEnd()) return false;
        AQty = it.value();
        return true;
    }

private:
    QList<std::shared_ptr<const IEquipmentCacheItem>> FItems;
    QHash<QString, int> FDict_EquipmentId_Index;
    QHash<QString, QString> FDict_EquipmentId_Name;
    QHash<QString, int32_t> FDict_EquipmentId_InventoryQty;
};
}  // namespace ProjectCaches_Unit_detail

namespace PC_detail = ProjectCaches_Unit_detail;

std::shared_ptr<const IProjectTopologyModelCache> TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(
    const TTopologia* ATopologia) {
    if (!ATopologia) throw Exception(u"Argument is null: Topology."_s);
    int32_t celle = 0, visibili = 0;
    // Only the first count is used, to reserve room in the tables. It doesn't limit how many spots
    // are added.
    ATopologia->ContaCella(celle, visibili);
    std::shared_ptr<IProjectTopologyModelCache_Write> cache = CreateEmpty(celle);
    if (!ATopologia->Spiagge()) return cache;
    // Null beaches, sectors and cells are skipped, as are beaches without sectors and sectors
    // without cells, and the walk goes on. List order matters: when two cells share an id, the one
    // met first is kept.
    for (const auto& beach : ATopologia->Spiagge()->List()) {
        if (!beach || !beach->Settori()) continue;
        for (const auto& sector : beach->Settori()->ReadOnlyList()) {
            if (!sector || !sector->Celle()) continue;
            for (const auto& cell : sector->Celle()->List())
                if (cell) cache->Add(beach.get(), sector.get(), cell.get());
        }
    }
    return cache;
}

// Returns the writable interface so that spots can be added. Converting the result to a pointer to
// const, as the factory above does on return, takes Add away from readers.
std::shared_ptr<IProjectTopologyModelCache_Write> TProjectTopologyModelCacheFactory::CreateEmpty(int32_t ACapacity) {
    return std::make_shared<PC_detail::TProjectTopologyModelCache>(ACapacity);
}

std::shared_ptr<const IProjectPacketModelsCache> TProjectPacketModelsCacheFactory::CreateProjectPacketModelsCache(
    const TElencoDi_Pacchetto* APackets) {
    return CreateProjectPacketModelsCache(
        APackets ? APackets->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
                 : QList<TPacchetto*>());
}

// Stores clones, so the cache doesn't depend on the lifetime of the packages passed in. Null
// entries are skipped.
std::shared_ptr<const IProjectPacketModelsCache> TProjectPacketModelsCacheFactory::CreateProjectPacketModelsCache(
    const QList<TPacchetto*>& APackets) {
    auto cache = std::make_shared<PC_detail::TProjectPacketModelsCache>();
    for (const TPacchetto* p : APackets)
        if (p) cache->Add(p->DeepClone());
    return cache;
}

std::shared_ptr<const IProjectEquipmentsModelCache> TProjectEquipmentsModelCacheFactory::CreateEquipmentsModelCache(
    const TRisorse* AProjectEquipments) {
    if (!AProjectEquipments) throw Exception(u"Argument is null: ProjectEquipments."_s);
    auto cache = std::make_shared<PC_detail::TProjectEquipmentsModelCache>();
    for (const TRisorsa* r : AProjectEquipments->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO))
        if (r) cache->Add(r->DeepClone());
    return cache;
}

// The static is initialised once even when several threads arrive together. Creating it builds
// none of the parts; that waits for the first getter or Update.
std::shared_ptr<IProjectCache> GetProjectCache() {
    static const std::shared_ptr<IProjectCache> s_cache = std::make_shared<PC_detail::TProjectCache>();
    return s_cache;
}

// Copies the id, resolved name, quantity and image name into items, so no TRisorsa pointer is kept
// and the resources may go away afterwards.
std::shared_ptr<const IEquipmentCache> TEquipmentCacheFactory::CreateEquipmentCache(const QList<TRisorsa*>& AEquipments) {
    QList<std::shared_ptr<const IEquipmentCacheItem>> items;
    for (const TRisorsa* r : AEquipments) {
        if (!r) continue;
        QString name = r->NomePlurale();
        if (name.isEmpty()) name = r->Nome();
        if (name.isEmpty()) name = r->Codice();
        if (name.isEmpty()) name = u"no-name"_s;
        items.append(std::make_shared<PC_detail::TEquipmentCacheItem>(r->RisorsaId(), name, r->Quantita(), r->ImageName()));
    }
    // Compares by the rules of the locale instead of raw character codes, so accented names sort
    // where a reader expects them.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // A stable sort keeps items with equal names in their incoming order, for example two that
    // both fell back to "no-name".
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        return collator.compare(a->GetEquipmentName(), b->GetEquipmentName()) < 0;
    });
    // Sorting has to come before this, because the constructor records each item's position. A
    // repeated id also raises here, once all the items are gathered.
    return std::make_shared<PC_detail::TEquipmentCache>(std::move(items));
}
