/*
 * Holds row-group templates and the list that owns them. A template carries a set of row ranges
 * plus an optional scope, and can be cloned, compared with a grid's rows and given a readable
 * name. The list searches its templates in insertion order and hands out raw pointers that it
 * keeps owning. Each new template takes a number from a counter shared by the whole process;
 * copying a template copies its number too, so the number identifies a template across its clones
 * rather than one object.
 */
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"

#include <algorithm>
#include <atomic>

#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Atomic, so templates built on different threads still get distinct numbers; the first one is 1.
std::atomic<int32_t> g_templateViewModelId{0};
}

TPriceList_Grid_RowGroup_Prototype::TPriceList_Grid_RowGroup_Prototype()
    : FViewModelId(++g_templateViewModelId), FRows(std::make_unique<TPriceList_Grid_RowViewModel_List>()) {}

TPriceList_Grid_RowGroup_Prototype::~TPriceList_Grid_RowGroup_Prototype() = default;

// Keeps the view model number and the row list object, emptying that list in place. The kind
// becomes plmk_Packet although a newly constructed template has plmk_NotSpecified, so a caller who
// wants another kind sets it after this call.
void TPriceList_Grid_RowGroup_Prototype::Clear() {
    Id.clear();
    DisplayText.clear();
    ModelKind = TPriceList_GridVM_ModelKind::plmk_Packet;
    ModelId.clear();
    SeasonId.clear();
    BeachId.clear();
    FRows->Clear();
}

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype> TPriceList_Grid_RowGroup_Prototype::DeepClone() const {
    auto t = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
    t->DeepCopy(this);
    return t;
}

// The self test must come before Clear, which would otherwise empty the source. A null source
// leaves the template cleared, with its own number.
void TPriceList_Grid_RowGroup_Prototype::DeepCopy(const TPriceList_Grid_RowGroup_Prototype* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    FViewModelId = a_source->FViewModelId;
    Id = a_source->Id;
    DisplayText = a_source->DisplayText;
    ModelKind = a_source->ModelKind;
    ModelId = a_source->ModelId;
    SeasonId = a_source->SeasonId;
    BeachId = a_source->BeachId;
    FRows->DeepCopy(a_source->FRows.get());
}

// ToArray sorts by position, so storage order does not matter. Equal counts, checked first, keep
// the shared index within both arrays. An open end is not resolved: 11-0 and 11-11 differ.
bool TPriceList_Grid_RowGroup_Prototype::IsEqualToRows(const TPriceList_Grid_RowViewModel_List* a_rows) const {
    if (!a_rows || a_rows->Count() != FRows->Count()) return false;
    const auto mine = FRows->ToArray();
    const auto theirs = a_rows->ToArray();
    for (int i = 0; i < mine.size(); ++i)
        if (mine[i]->ValueStart != theirs[i]->ValueStart || mine[i]->ValueEnd != theirs[i]->ValueEnd) return false;
    return true;
}

// Builds the three parts separately and joins them. An empty id means no restriction, so a packet
// template without ids or DisplayText gives "Tutti i pacchetti, Tutte le stagioni, Tutte le
// spiagge".
QString TPriceList_Grid_RowGroup_Prototype::CreateDisplayText(
    const TPriceList_LeftBar_List_Packets_ViewModel* a_packetList,
    const TPriceList_LeftBar_List_Seasons_ViewModel* a_seasonList,
    const TPriceList_Beach_RowViewModel_List* a_beachList) const {
    if (!DisplayText.isEmpty()) return DisplayText;

    QString model;
    switch (ModelKind) {
        case TPriceList_GridVM_ModelKind::plmk_NotSpecified: model = u"per Pacchetti e Risorse"_s; break;
        case TPriceList_GridVM_ModelKind::plmk_Packet:
        case TPriceList_GridVM_ModelKind::plmk_Resource: {
            const bool packet = ModelKind == TPriceList_GridVM_ModelKind::plmk_Packet;
            if (ModelId.isEmpty()) {
                model = packet ? u"Tutti i pacchetti"_s : u"Tutte le risorse"_s;
                break;
            }
            // A missing list and an id not found in it give the same generic word; a row that is
            // found but has neither name nor text gives the "senza nome" wording.
            const auto* row = a_packetList ? a_packetList->Find_byModelId(ModelKind, ModelId) : nullptr;
            if (!row)
                model = packet ? u"Pacchetto"_s : u"Risorsa"_s;
            else if (!row->PacketName.isEmpty())
                model = row->PacketName;
            else if (!row->Text.isEmpty())
                model = row->Text;
            else
                model = packet ? u"Pacchetto senza nome"_s : u"Risorsa senza nome"_s;
            break;
        }
    }

    QString season;
    // The seasonal id is tested before the list is used, so it needs no list. Errore 1 means that
    // no list was passed, Errore 2 that the list does not hold the id; the beach part uses the
    // same numbers.
    if (SeasonId.isEmpty())
        season = u"Tutte le stagioni"_s;
    else if (SeasonId == PriceList_SeasonId_AllSeasons)
        season = u"Listino Stagionale"_s;
    else if (!a_seasonList)
        season = u"Stagione (Errore 1)"_s;
    else if (const auto* row = a_seasonList->Find_byModelId(SeasonId))
        season = row->SeasonName;
    else
        season = u"Stagione (Errore 2)"_s;

    QString beach;
    if (BeachId.isEmpty())
        beach = u"Tutte le spiagge"_s;
    else if (!a_beachList)
        beach = u"Spiaggia (Errore 1)"_s;
    else if (const auto* row = a_beachList->Find_byModelId(BeachId))
        beach = row->ModelName;
    else
        beach = u"Spiaggia (Errore 2)"_s;

    return model + u", "_s + season + u", "_s + beach;
}

// ---- list

TPriceList_Grid_RowGroup_Prototype_List::TPriceList_Grid_RowGroup_Prototype_List() = default;
TPriceList_Grid_RowGroup_Prototype_List::~TPriceList_Grid_RowGroup_Prototype_List() = default;

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Grid_RowGroup_Prototype_List::CreateDefault() {
    auto list = std::make_unique<TPriceList_Grid_RowGroup_Prototype_List>();
    auto t = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
    t->Clear();
    t->Id = TQBX_GUIDHelper::NewGUID_AsString();
    // Has to follow Clear, which sets plmk_Packet.
    t->ModelKind = TPriceList_GridVM_ModelKind::plmk_NotSpecified;
    // An end of 0 leaves the last range open.
    const int32_t ranges[4][2] = {{1, 2}, {3, 5}, {6, 10}, {11, 0}};
    for (int i = 0; i < 4; ++i) {
        auto r = std::make_unique<TPriceList_Grid_RowViewModel>();
        r->RowIndexBase1 = i + 1;
        r->ValueStart = ranges[i][0];
        r->ValueEnd = ranges[i][1];
        t->Rows()->Add(std::move(r));
    }
    list->Add(std::move(t));
    return list;
}

void TPriceList_Grid_RowGroup_Prototype_List::Clear() { FItems.clear(); }

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Grid_RowGroup_Prototype_List::DeepClone() const {
    auto l = std::make_unique<TPriceList_Grid_RowGroup_Prototype_List>();
    l->DeepCopy(this);
    return l;
}

void TPriceList_Grid_RowGroup_Prototype_List::DeepCopy(const TPriceList_Grid_RowGroup_Prototype_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    for (const auto& t : a_source->FItems) FItems.push_back(t->DeepClone());
}

// The id is matched against the template's own number, not against the numbers of its rows.
TPriceList_Grid_RowGroup_Prototype* TPriceList_Grid_RowGroup_Prototype_List::Find_byRowViewModelId(
    int32_t a_rowVMId) const {
    for (const auto& t : FItems)
        if (t->ViewModelId() == a_rowVMId) return t.get();
    return nullptr;
}

// Kind, model and season must all match exactly, and the first hit in list order wins; BeachId is
// not compared.
TPriceList_Grid_RowGroup_Prototype* TPriceList_Grid_RowGroup_Prototype_List::Find_byModelIdAndSeasonId(
    TPriceList_GridVM_ModelKind a_modelKind, const QString& a_modelId, const QString& a_seasonId) const {
    for (const auto& t : FItems)
        if (t->ModelKind == a_modelKind && t->ModelId == a_modelId && t->SeasonId == a_seasonId) return t.get();
    return nullptr;
}

TPriceList_Grid_RowGroup_Prototype* TPriceList_Grid_RowGroup_Prototype_List::Find_byId(const QString& a_id) const {
    for (const auto& t : FItems)
        if (t->Id == a_id) return t.get();
    return nullptr;
}

TPriceList_Grid_RowGroup_Prototype* TPriceList_Grid_RowGroup_Prototype_List::Select_forModelKind(
    TPriceList_GridVM_ModelKind a_modelKind) const {
    for (const auto& t : FItems)
        if (t->ModelKind == a_modelKind) return t.get();
    return nullptr;
}

void TPriceList_Grid_RowGroup_Prototype_List::Add(std::unique_ptr<TPriceList_Grid_RowGroup_Prototype> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

// Removes at most one template and destroys it, so pointers to it obtained earlier become invalid;
// an unknown number changes nothing.
void TPriceList_Grid_RowGroup_Prototype_List::Delete_byRowViewModelId(int32_t a_rowVMId) {
    auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& t) { return t->ViewModelId() == a_rowVMId; });
    if (it != FItems.end()) FItems.erase(it);
}

QList<TPriceList_Grid_RowGroup_Prototype*> TPriceList_Grid_RowGroup_Prototype_List::ToArray() const {
    QList<TPriceList_Grid_RowGroup_Prototype*> a;
    for (const auto& t : FItems) a.append(t.get());
    return a;
}
