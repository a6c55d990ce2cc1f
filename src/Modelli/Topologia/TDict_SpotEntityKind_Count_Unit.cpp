/*
 * Tallies spots and gathers their ids in nested maps: beach, then price-list row, then spot kind.
 * Each level handles its own key and passes the rest of the call to the level below, which ends in
 * a number for the counts and in a list with its lookup set for the ids. Adding creates the levels
 * it needs on the way down; reading stops at the first key not found and creates nothing.
 */
#include "Modelli/Topologia/TDict_SpotEntityKind_Count_Unit.h"

#include <QList>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

// -------------------------------------------------------------------------------------------------
// Counts

TDict_SpotEntityKind_Count::TDict_SpotEntityKind_Count() = default;
TDict_SpotEntityKind_Count::~TDict_SpotEntityKind_Count() = default;

// A kind not yet in the map is inserted with 0 before the increment, so its first spot gives 1.
void TDict_SpotEntityKind_Count::Add(TIconeArea_Insieme_TipoEnum ASpotEntityKind) { ++FDict[ASpotEntityKind]; }

int32_t TDict_SpotEntityKind_Count::GetCount(TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    // Looked up with find because operator[] would insert the missing kind, and a const method
    // cannot do that.
    const auto it = FDict.find(ASpotEntityKind);
    return it == FDict.end() ? 0 : it->second;
}

QString TDict_SpotEntityKind_Count::GetDisplayText() const {
    QList<TIconeArea_Insieme_TipoEnum> kinds;
    for (const auto& [kind, count] : FDict) kinds.append(kind);
    // The map yields the kinds by enum value, which need not be the display order, so a separate
    // list of keys is sorted and each count is fetched again by kind.
    SpotEntityKind_SortArray(kinds);
    QStringList parts;
    for (TIconeArea_Insieme_TipoEnum kind : kinds) {
        const int32_t count = GetCount(kind);
        if (count > 0) parts.append(Format(u"%d %s"_s, {count, TIconeAreaHelper::Tipo_to_DisplayText(kind)}));
    }
    return parts.join(u", "_s);
}

TPriceListRows_SpotEntityKind_Count::TPriceListRows_SpotEntityKind_Count() = default;
TPriceListRows_SpotEntityKind_Count::~TPriceListRows_SpotEntityKind_Count() = default;

void TPriceListRows_SpotEntityKind_Count::Add(int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind) {
    // A new row starts as a null pointer in the map and must be filled before use: GetCount
    // follows the stored pointer without testing it.
    auto& row = FDict[APriceListRow];
    if (!row) row = std::make_unique<TDict_SpotEntityKind_Count>();
    row->Add(ASpotEntityKind);
}

int32_t TPriceListRows_SpotEntityKind_Count::GetCount(int32_t APriceListRow,
                                                      TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    const auto it = FDict.find(APriceListRow);
    return it == FDict.end() ? 0 : it->second->GetCount(ASpotEntityKind);
}

void TPriceListRows_SpotEntityKind_Count::Clear() { FDict.clear(); }

TBeach_PriceListRow_SpotEntityKind_Count::TBeach_PriceListRow_SpotEntityKind_Count() = default;
TBeach_PriceListRow_SpotEntityKind_Count::~TBeach_PriceListRow_SpotEntityKind_Count() = default;

void TBeach_PriceListRow_SpotEntityKind_Count::Add(const QString& ABeachId, int32_t APriceListRow,
                                                   TIconeArea_Insieme_TipoEnum ASpotEntityKind) {
    auto& beach = FDict[ABeachId];
    if (!beach) beach = std::make_unique<TPriceListRows_SpotEntityKind_Count>();
    beach->Add(APriceListRow, ASpotEntityKind);
}

int32_t TBeach_PriceListRow_SpotEntityKind_Count::GetCount(const QString& ABeachId, int32_t APriceListRow,
                                                           TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    const auto it = FDict.find(ABeachId);
    // A beach that is present may still lack the row or the kind; the levels below then answer 0
    // themselves.
    return it == FDict.end() ? 0 : it->second->GetCount(APriceListRow, ASpotEntityKind);
}

void TBeach_PriceListRow_SpotEntityKind_Count::Clear() { FDict.clear(); }

// -------------------------------------------------------------------------------------------------
// Spot ids

TDict_SpotEntityKind_SpotIds::TDict_SpotEntityKind_SpotIds() = default;
TDict_SpotEntityKind_SpotIds::~TDict_SpotEntityKind_SpotIds() = default;

// List keeps the order and the spelling for the callers, Folded answers whether an id is already
// there. Both must grow together, or duplicates slip in or ids go missing.
void TDict_SpotEntityKind_SpotIds::Add(TIconeArea_Insieme_TipoEnum ASpotEntityKind, const QString& ASpotId) {
    if (ASpotId.isEmpty()) return;
    TIds& ids = FDict[ASpotEntityKind];
    // With "Ab1" in the list, a later "AB1" folds to the same "ab1" and is dropped; the first
    // spelling stays.
    const QString folded = ASpotId.toCaseFolded();
    if (ids.Folded.contains(folded)) return;
    ids.Folded.insert(folded);
    ids.List.append(ASpotId);
}

const QStringList* TDict_SpotEntityKind_SpotIds::GetSpotIds_AsInternalStringList(
    TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    const auto it = FDict.find(ASpotEntityKind);
    // The address points into a map node, and std::map does not move its nodes when other keys are
    // inserted, so the pointer holds. A container that relocates its values would break that.
    // Adding a new id of the same kind changes the very list the caller is looking at.
    return it == FDict.end() ? nullptr : &it->second.List;
}

TPriceListRows_SpotEntityKind_SpotIds::TPriceListRows_SpotEntityKind_SpotIds() = default;
TPriceListRows_SpotEntityKind_SpotIds::~TPriceListRows_SpotEntityKind_SpotIds() = default;

void TPriceListRows_SpotEntityKind_SpotIds::Add(int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind,
                                                const QString& ASpotId) {
    if (ASpotId.isEmpty()) return;  // no list, and no row, for nothing
    auto& row = FDict[APriceListRow];
    if (!row) row = std::make_unique<TDict_SpotEntityKind_SpotIds>();
    row->Add(ASpotEntityKind, ASpotId);
}

const QStringList* TPriceListRows_SpotEntityKind_SpotIds::GetSpotIds_AsInternalStringList(
    int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    const auto it = FDict.find(APriceListRow);
    return it == FDict.end() ? nullptr : it->second->GetSpotIds_AsInternalStringList(ASpotEntityKind);
}

void TPriceListRows_SpotEntityKind_SpotIds::Clear() { FDict.clear(); }

TBeach_PriceListRow_SpotEntityKind_SpotIds::TBeach_PriceListRow_SpotEntityKind_SpotIds() = default;
TBeach_PriceListRow_SpotEntityKind_SpotIds::~TBeach_PriceListRow_SpotEntityKind_SpotIds() = default;

void TBeach_PriceListRow_SpotEntityKind_SpotIds::Add(const QString& ABeachId, int32_t APriceListRow,
                                                     TIconeArea_Insieme_TipoEnum ASpotEntityKind,
                                                     const QString& ASpotId) {
    // Tested before FDict[ABeachId], which would already insert the beach; the same test in the
    // row level would come too late to prevent that.
    if (ASpotId.isEmpty()) return;
    auto& beach = FDict[ABeachId];
    if (!beach) beach = std::make_unique<TPriceListRows_SpotEntityKind_SpotIds>();
    beach->Add(APriceListRow, ASpotEntityKind, ASpotId);
}

const QStringList* TBeach_PriceListRow_SpotEntityKind_SpotIds::GetSpotIds_AsInternalStringList(
    const QString& ABeachId, int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    const auto it = FDict.find(ABeachId);
    return it == FDict.end() ? nullptr : it->second->GetSpotIds_AsInternalStringList(APriceListRow, ASpotEntityKind);
}

// Destroys the rows and lists of every beach, so list pointers obtained earlier must not be used
// afterwards.
void TBeach_PriceListRow_SpotEntityKind_SpotIds::Clear() { FDict.clear(); }
