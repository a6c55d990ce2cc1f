/*
 * Turns a spot id into a flat record copied out of a topology, and gathers such records in a list
 * that can be searched by id. A lookup goes through one resolving function, which works on the
 * topology given or on the project's own and answers null whenever the spot can't be described.
 * The list takes in what was resolved, drops nulls and repeated ids, and keeps a hash from id to
 * list position beside the vector that owns the records. The two must change together, so adding
 * and cloning both pass through one private append. Pointers handed out by the list die when it is
 * cleared or refilled.
 */
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"

#include <algorithm>
#include <exception>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

// -------------------------------------------------------------------------------------------------
// TInformazioniTopologia_UnaCella

TInformazioniTopologia_UnaCella::TInformazioniTopologia_UnaCella() = default;
TInformazioniTopologia_UnaCella::~TInformazioniTopologia_UnaCella() = default;

std::unique_ptr<TInformazioniTopologia_UnaCella> TInformazioniTopologia_UnaCella::Risolvi(
    const TTopologia* a_topologia, const TSpiaggia*, const TSettore*, const TCellaNelSettore*,
    const QString& a_spiaggiaId, const QString& a_settoreId, const QString& a_cellaId) {
    // A failure thrown as a std::exception during the lookup becomes null, the same answer as for
    // a spot that isn't found, so callers have one case to handle.
    try {
        auto info = std::make_unique<TInformazioniTopologia_UnaCella>();
        info->FSpiaggiaId = a_spiaggiaId;
        info->FSettoreId = a_settoreId;
        // The id is stored as it was asked for, not read back from the found spot. The list relies
        // on this: Add looks for a_cellaId in its index, and Aggiungi later files the record under
        // CellaId(), so both use the same key.
        info->FCellaId = a_cellaId;
        // The root's topology is held for the length of the lookup.
        std::shared_ptr<const TTopologia> delProgetto;
        const TTopologia* topologia = a_topologia;
        if (!topologia) {
            delProgetto = DatiDelProgetto().Dati()->Topologia;
            topologia = delProgetto.get();
        }
        if (!topologia) return nullptr;
        info->FTopologyId = topologia->ProgettoUID;
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        TCellaNelSettore* cella = nullptr;
        if (!topologia->TrovaCella(a_cellaId, spiaggia, settore, cella) || !cella) return nullptr;
        // A beach id given by the caller wins over the beach in which the spot was found; the
        // found one just fills a gap. The sector found is not copied, so FSettoreId stays empty
        // when a shorter overload was called.
        if (info->FSpiaggiaId.isEmpty() && spiaggia) info->FSpiaggiaId = spiaggia->Id;
        info->FSpotCode = cella->Codice;
        info->FSpotKind = cella->TipoCella;
        info->FSpotKindAsText = TIconeAreaHelper::Insieme_to_TipoDisplayText(cella->TipoCella);
        info->FPosX = cella->Colonna;
        info->FPosY = cella->RigaFisica;
        return info;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TInformazioniTopologia_UnaCella> TInformazioniTopologia_UnaCella::Risolvi(const TTopologia* a_topologia,
                                                                                          const QString& a_cellaId) {
    return Risolvi(a_topologia, nullptr, nullptr, nullptr, QString(), QString(), a_cellaId);
}

std::unique_ptr<TInformazioniTopologia_UnaCella> TInformazioniTopologia_UnaCella::Risolvi(const TTopologia* a_topologia,
                                                                                          const QString& a_spiaggiaId,
                                                                                          const QString& a_cellaId) {
    return Risolvi(a_topologia, nullptr, nullptr, nullptr, a_spiaggiaId, QString(), a_cellaId);
}

std::unique_ptr<TInformazioniTopologia_UnaCella> TInformazioniTopologia_UnaCella::DeepClone() const {
    auto copia = std::make_unique<TInformazioniTopologia_UnaCella>();
    copia->DeepCopyFrom(this);
    return copia;
}

void TInformazioniTopologia_UnaCella::DeepCopyFrom(const TInformazioniTopologia_UnaCella* a_source) {
    if (a_source == this) return;
    // A null source resets the same nine fields that the assignments below copy. A new field has
    // to be added in both places, or a reused record would keep its old value.
    if (!a_source) {
        FSpiaggiaId.clear();
        FSettoreId.clear();
        FCellaId.clear();
        FTopologyId.clear();
        FSpotCode.clear();
        FSpotKind = 0;
        FSpotKindAsText.clear();
        FPosX = 0;
        FPosY = 0;
        return;
    }
    FSpiaggiaId = a_source->FSpiaggiaId;
    FSettoreId = a_source->FSettoreId;
    FCellaId = a_source->FCellaId;
    FTopologyId = a_source->FTopologyId;
    FSpotCode = a_source->FSpotCode;
    FSpotKind = a_source->FSpotKind;
    FSpotKindAsText = a_source->FSpotKindAsText;
    FPosX = a_source->FPosX;
    FPosY = a_source->FPosY;
}

// -------------------------------------------------------------------------------------------------
// TInformazioniTopologia_PiuCelle

TInformazioniTopologia_PiuCelle::TInformazioniTopologia_PiuCelle() = default;
TInformazioniTopologia_PiuCelle::~TInformazioniTopologia_PiuCelle() = default;

// Destroys the owned records, so pointers got earlier from Find, GetFirst or ToArray dangle from
// here on. The index is emptied as well, since its positions refer to FList.
void TInformazioniTopologia_PiuCelle::Clear() {
    FList.clear();
    FIndice.clear();
}

void TInformazioniTopologia_PiuCelle::Aggiungi(std::unique_ptr<TInformazioniTopologia_UnaCella> a_cella) {
    // Null is what Risolvi returns for a spot it can't find, so it is dropped quietly here. A
    // repeated id is dropped too, and the record already held stays as it was.
    if (!a_cella || FIndice.contains(a_cella->CellaId())) return;
    // The size before the append is the position the record is about to take: the third spot is
    // filed under 2. This line must come before the move, which empties a_cella. Positions stay
    // true because records are just appended or cleared all together.
    FIndice.insert(a_cella->CellaId(), int(FList.size()));
    FList.push_back(std::move(a_cella));
}

void TInformazioniTopologia_PiuCelle::Add(const TTopologia* a_topologia, const QString& a_cellaId) {
    // Aggiungi would refuse a repeated id as well, but testing here spares the lookup in the
    // topology.
    if (a_cellaId.isEmpty() || FIndice.contains(a_cellaId)) return;
    Aggiungi(TInformazioniTopologia_UnaCella::Risolvi(a_topologia, a_cellaId));
}

void TInformazioniTopologia_PiuCelle::AddArray(const TTopologia* a_topologia, const QStringList& a_cellaIdArray) {
    for (const QString& id : a_cellaIdArray) Add(a_topologia, id);
}

void TInformazioniTopologia_PiuCelle::Aggiorna(const TTopologia* a_topologia, const QStringList& a_cellaIdArray) {
    Clear();
    AddArray(a_topologia, a_cellaIdArray);
}

TInformazioniTopologia_UnaCella* TInformazioniTopologia_PiuCelle::Find(const QString& a_cellaId) const {
    const auto it = FIndice.constFind(a_cellaId);
    return it == FIndice.cend() ? nullptr : FList[size_t(it.value())].get();
}

TInformazioniTopologia_UnaCella* TInformazioniTopologia_PiuCelle::GetFirst() const {
    return FList.empty() ? nullptr : FList.front().get();
}

QList<TInformazioniTopologia_UnaCella*> TInformazioniTopologia_PiuCelle::ToArray() const {
    QList<TInformazioniTopologia_UnaCella*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& cella : FList) out.append(cella.get());
    // Just the array of pointers is sorted; FList keeps insertion order, on which FIndice and
    // GetFirst depend. A spot at PosY 1, PosX 5 comes before one at PosY 2, PosX 0, and spots with
    // the same place stay in insertion order.
    std::stable_sort(out.begin(), out.end(),
                     [](const TInformazioniTopologia_UnaCella* a, const TInformazioniTopologia_UnaCella* b) {
                         if (a->PosY() != b->PosY()) return a->PosY() < b->PosY();
                         return a->PosX() < b->PosX();
                     });
    return out;
}

std::unique_ptr<TElencoDiIdStringa> TInformazioniTopologia_PiuCelle::To_SpiaggiaId_Array() const {
    auto ids = std::make_unique<TElencoDiIdStringa>();
    for (const auto& cella : FList) ids->Add(cella->SpiaggiaId());
    return ids;
}

std::unique_ptr<TElencoDiIdStringa> TInformazioniTopologia_PiuCelle::To_CellaId_Array() const {
    auto ids = std::make_unique<TElencoDiIdStringa>();
    for (const auto& cella : FList) ids->Add(cella->CellaId());
    return ids;
}

QList<int32_t> TInformazioniTopologia_PiuCelle::GetFile(bool a_usaTabellaFileESettori) const {
    // The temporary id list lives until the end of this full expression, so what ToArray returns
    // can be used throughout the call.
    return TSpot_PriceListRow_Helper::GetFile(To_CellaId_Array()->ToArray(), a_usaTabellaFileESettori);
}

std::unique_ptr<TInformazioniTopologia_PiuCelle> TInformazioniTopologia_PiuCelle::DeepClone() const {
    auto copia = std::make_unique<TInformazioniTopologia_PiuCelle>();
    copia->DeepCopyFrom(this);
    return copia;
}

void TInformazioniTopologia_PiuCelle::DeepCopyFrom(const TInformazioniTopologia_PiuCelle* a_source) {
    // Needed because Clear would otherwise destroy the very records about to be copied.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    // Passing through Aggiungi rebuilds the index along with the list; the clones are owned here
    // and share no record with the source.
    for (const auto& cella : a_source->FList) Aggiungi(cella->DeepClone());
}
