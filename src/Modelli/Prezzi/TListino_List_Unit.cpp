/*
 * Keeps price lists in memory as a tree of owners: the container owns its lists, a list owns its
 * items and its seasonal grid, and an item owns two price grids. Callers get raw pointers into
 * that tree, which end with the object that owns them. Copying goes level by level: the target is
 * cleared first, then filled from the source down to the grids, so no two lists share an item.
 * Items are found by a linear scan in the order they were added, and AddOrUpdate uses that scan to
 * choose between changing an item and creating one.
 */
#include "Modelli/Prezzi/TListino_List_Unit.h"

#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using RigaUdM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using CellaUdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;

namespace {

// The label is shown only for a grid in use; one left on an unused grid stays out of the text.
// With Usata set and the label "Estate" the result is "Usata. Estate", and an empty label adds no
// trailing full stop.
QString StatoInfo(const TListino_GrigliaInfo& a_info) {
    if (!a_info.Usata) return TTraduci::Id(1564);  // "Non usata"
    QString text = TTraduci::Id(1563);             // "Usata"
    if (!a_info.Descrizione.isEmpty()) text += u". "_s + a_info.Descrizione;
    return text;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TListino_GrigliaInfo

void TListino_GrigliaInfo::Clear() {
    Usata = false;
    Descrizione.clear();
}

void TListino_GrigliaInfo::DeepCopyFrom(const TListino_GrigliaInfo* a_source) {
    // This test must come before Clear: copying an object onto itself would otherwise wipe both
    // fields before they are read.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    Usata = a_source->Usata;
    Descrizione = a_source->Descrizione;
}

bool TListino_GrigliaInfo::IsEqualTo(const TListino_GrigliaInfo* a_other) const {
    return a_other && Usata == a_other->Usata && Descrizione == a_other->Descrizione;
}

// -------------------------------------------------------------------------------------------------
// TListino_Item

TListino_Item::TListino_Item()
    : FFileEGiorni(std::make_unique<TListino_GrigliaPrezzi>()),
      FFileESpeciali(std::make_unique<TListino_GrigliaPrezzi>()) {
    // The grids exist before the constructor body runs and the pointers are never replaced later,
    // so the class and its accessors use them without a null check. The two grids differ only in
    // the unit of their columns.
    FFileEGiorni->SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    FFileEGiorni->SetColonne_UdM(ColonnaUdM::l_gp_c_udm_TempoInGiorni);
    FFileEGiorni->SetCelle_UdM(CellaUdM::l_gp_cella_udm_PrezzoConIVA);
    FFileESpeciali->SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    FFileESpeciali->SetColonne_UdM(ColonnaUdM::l_gp_c_udm_Speciale);
    FFileESpeciali->SetCelle_UdM(CellaUdM::l_gp_cella_udm_PrezzoConIVA);
}

// Defined here because destroying the unique_ptr members needs the complete grid class, which the
// header only declares forward.
TListino_Item::~TListino_Item() = default;

void TListino_Item::Clear() {
    Gruppo.clear();
    StagioneId.clear();
    SpiaggiaId.clear();
    FileEGiorniUsato = false;
    FileESpecialiUsato = false;
    // The grids are emptied in place, so a pointer taken earlier from FileEGiorni() or
    // FileESpeciali() still points to the item's grid after Clear.
    FFileEGiorni->Clear();
    FFileESpeciali->Clear();
}

void TListino_Item::DeepCopyFrom(const TListino_Item* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    // Clear leaves the old Id alone, so only this line gives the target the identity of the
    // source. With a null source the target keeps its own Id.
    Id = a_source->Id;
    Gruppo = a_source->Gruppo;
    StagioneId = a_source->StagioneId;
    SpiaggiaId = a_source->SpiaggiaId;
    FileEGiorniUsato = a_source->FileEGiorniUsato;
    FileESpecialiUsato = a_source->FileESpecialiUsato;
    FFileEGiorni->DeepCopyFrom(a_source->FFileEGiorni.get());
    FFileESpeciali->DeepCopyFrom(a_source->FFileESpeciali.get());
}

// -------------------------------------------------------------------------------------------------
// TListino_List

TListino_List::TListino_List() : FStagionali(std::make_unique<TListino_GrigliaPrezzi>()) {}

TListino_List::~TListino_List() = default;

void TListino_List::Clear() {
    FGruppo.clear();
    FListinoNome.clear();
    FDescrizione.clear();
    FAbilitato = true;
    FAnno = 0;
    FInfo_FileXGiorni.Clear();
    FInfo_FileXDateSpeciali.Clear();
    FInfo_FileXStagionale.Clear();
    // This frees the items, so pointers from ToArray or the lookups end here, while the seasonal
    // grid below survives and is only emptied.
    FItems.clear();
    FStagionali->Clear();
}

void TListino_List::DeepCopyFrom(const TListino_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    FListinoId = a_source->FListinoId;
    FGruppo = a_source->FGruppo;
    FAbilitato = a_source->FAbilitato;
    FListinoNome = a_source->FListinoNome;
    FDescrizione = a_source->FDescrizione;
    FAnno = a_source->FAnno;
    FQualeGrigliaUsareEnum = a_source->FQualeGrigliaUsareEnum;
    FInfo_FileXGiorni.DeepCopyFrom(&a_source->FInfo_FileXGiorni);
    FInfo_FileXDateSpeciali.DeepCopyFrom(&a_source->FInfo_FileXDateSpeciali);
    FInfo_FileXStagionale.DeepCopyFrom(&a_source->FInfo_FileXStagionale);
    FItems.reserve(a_source->FItems.size());
    for (const auto& item : a_source->FItems) {
        if (!item) continue;
        // Items cannot be copied by value, so each one is built anew and filled. The copy carries
        // the same Id as its source item, not a new one.
        auto copy = std::make_unique<TListino_Item>();
        copy->DeepCopyFrom(item.get());
        FItems.push_back(std::move(copy));
    }
    FStagionali->DeepCopyFrom(a_source->FStagionali.get());
}

bool TListino_List::IsEqualTo(const TListino_List* a_other) const {
    if (!a_other) return false;
    if (a_other == this) return true;
    // The chain stops at the first difference, so the grid comparison at its end runs only when
    // all the fields before it match.
    return FListinoId == a_other->FListinoId && FGruppo == a_other->FGruppo && FListinoNome == a_other->FListinoNome &&
           FDescrizione == a_other->FDescrizione && FAbilitato == a_other->FAbilitato && FAnno == a_other->FAnno &&
           FQualeGrigliaUsareEnum == a_other->FQualeGrigliaUsareEnum &&
           FInfo_FileXGiorni.IsEqualTo(&a_other->FInfo_FileXGiorni) &&
           FInfo_FileXDateSpeciali.IsEqualTo(&a_other->FInfo_FileXDateSpeciali) &&
           FInfo_FileXStagionale.IsEqualTo(&a_other->FInfo_FileXStagionale) &&
           FStagionali->IsEqualTo(a_other->FStagionali.get());
}

// Name, year and other fields play no part: a named list without prices is empty, while a single
// item with two blank grids makes it not empty.
bool TListino_List::IsEmpty() const { return FItems.empty() && FStagionali->IsEmpty(); }

QString TListino_List::ToDisplayText_Long() const {
    QString first = FListinoNome.isEmpty() ? TTraduci::Id(1559) + u"."_s : FListinoNome;  // "Listino senza nome"
    // Year 0, the default, and negative years are left out. A list "Mare" of 2024 with the
    // description "Fronte" starts with the line "Mare 2024 Fronte".
    if (FAnno > 0) first += Format(u" %d"_s, {FAnno});
    if (!FDescrizione.isEmpty()) first += u" "_s + FDescrizione;
    const QString sep = u": "_s;
    return first + QLatin1Char('\n') + TTraduci::Id(1560) + sep + StatoInfo(FInfo_FileXGiorni) + QLatin1Char('\n') +
           TTraduci::Id(1561) + sep + StatoInfo(FInfo_FileXDateSpeciali) + QLatin1Char('\n') + TTraduci::Id(1562) +
           sep + StatoInfo(FInfo_FileXStagionale);
}

void TListino_List::Add(std::unique_ptr<TListino_Item> a_item) {
    // Null is kept out because the lookups dereference every entry without a check.
    if (a_item) FItems.push_back(std::move(a_item));
}

void TListino_List::DeleteItem(const TListino_Item* a_item) {
    // Items are matched by address, not by Id or content. After a match the caller's pointer is
    // dangling.
    std::erase_if(FItems, [&](const auto& item) { return item.get() == a_item; });
}

// With both a_modifica flags false an existing item comes back untouched, but a missing one is
// still created, with empty grids.
TListino_Item* TListino_List::AddOrUpdate(const QString& a_spiaggiaId, const QString& a_stagioneId,
                                          bool a_modificaGiorni, bool a_usaGiorni,
                                          const TListino_GrigliaPrezzi* a_prezzi, bool a_modificaSpeciale,
                                          bool a_usaSpeciale, const TListino_GrigliaPrezzi* a_speciale) {
    // If Add has stored several items for the same beach and season, only the first is found and
    // updated.
    TListino_Item* item = GetItem_PerSpiaggiaEStagione(a_spiaggiaId, a_stagioneId);
    if (!item) {
        auto created = std::make_unique<TListino_Item>();
        created->Id = TPrimaryKeyHelper::NewPK_GUID_String();
        created->SpiaggiaId = a_spiaggiaId;
        created->StagioneId = a_stagioneId;
        // The raw pointer is taken before the move, which leaves created null. It stays valid when
        // the vector grows, because the item itself lives on the heap.
        item = created.get();
        FItems.push_back(std::move(created));
    }
    if (a_modificaGiorni) {
        // The flag and the prices are independent: with a_usaGiorni false the prices are still
        // copied, so a grid can be kept while not in use.
        item->FileEGiorniUsato = a_usaGiorni;
        item->FileEGiorni()->DeepCopyFrom(a_prezzi);
    }
    if (a_modificaSpeciale) {
        item->FileESpecialiUsato = a_usaSpeciale;
        item->FileESpeciali()->DeepCopyFrom(a_speciale);
    }
    return item;
}

TListino_Item* TListino_List::GetItem_PerSpiaggiaEStagione(const QString& a_spiaggiaId,
                                                           const QString& a_stagioneId) const {
    for (const auto& item : FItems)
        if (item->SpiaggiaId == a_spiaggiaId && item->StagioneId == a_stagioneId) return item.get();
    return nullptr;
}

// When a beach has items for several seasons this gives the one added first; use the lookup with
// both ids to reach a certain season.
TListino_Item* TListino_List::GetItem_PerSpiaggia(const QString& a_spiaggiaId) const {
    for (const auto& item : FItems)
        if (item->SpiaggiaId == a_spiaggiaId) return item.get();
    return nullptr;
}

TListino_Item* TListino_List::GetItem_PerStagione(const QString& a_stagioneId) const {
    for (const auto& item : FItems)
        if (item->StagioneId == a_stagioneId) return item.get();
    return nullptr;
}

QList<TListino_Item*> TListino_List::ToArray(TListino_List_OrderBy_Enum a_orderBy) const {
    // The only order defined is list order, so the argument changes nothing.
    Q_UNUSED(a_orderBy);
    QList<TListino_Item*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& item : FItems) out.append(item.get());
    return out;
}

QStringList TListino_List::GetStagioniId() const {
    QStringList out;
    for (const auto& item : FItems) {
        // For items with seasons "A1", "", "a1" and "B2", in that order, the result is "A1", "B2".
        if (item->StagioneId.isEmpty() || out.contains(item->StagioneId, Qt::CaseInsensitive)) continue;
        out.append(item->StagioneId);
    }
    return out;
}

// -------------------------------------------------------------------------------------------------
// TListini

TListini::TListini() = default;
TListini::~TListini() = default;

// The result is a snapshot: lists added later do not appear in it, and its pointers dangle once
// Clear has run.
QList<TListino_List*> TListini::List() const {
    QList<TListino_List*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& listino : FList) out.append(listino.get());
    return out;
}

void TListini::Clear() { FList.clear(); }

void TListini::Add(std::unique_ptr<TListino_List> a_listino) {
    if (a_listino) FList.push_back(std::move(a_listino));
}
