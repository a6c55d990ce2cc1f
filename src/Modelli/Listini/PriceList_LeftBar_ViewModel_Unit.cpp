/*
 * Keeps the rows of the price-list editor's side lists and answers lookups, deletions and sorted
 * views of them. Constructors number the rows from process-wide counters, Add hands a row over to
 * its list, and the Find functions and ToArray lend out raw pointers to it. The three lists share
 * the search and delete templates at the top and differ mainly in their sort rules. Sorting works
 * on a separate array of pointers, so the stored order remains that of insertion.
 */
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <atomic>

#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Each row type counts on its own, so a package and a season may carry the same id. The increment
// comes before the value is taken: ids start at 1, which leaves 0 free to mean "not found" in
// ModelId_to_RowVMId.
std::atomic<int32_t> g_packetRowId{0};
std::atomic<int32_t> g_seasonRowId{0};
std::atomic<int32_t> g_beachRowId{0};

// Follows the user's locale for accents and alphabet. Being case sensitive, it does not treat
// "mare" and "Mare" as equal, so such texts get a fixed order instead of a tie.
QCollator UserCollator() {
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

// An unknown id gives an empty string, the same answer as a row whose ModelId is empty; use Find
// where the difference matters.
template <typename Row, typename List>
QString RowToModelId(const List& a_list, int32_t a_id) {
    for (const auto& r : a_list)
        if (r->ViewModelId() == a_id) return r->ModelId;
    return {};
}

// The list keeps ownership of the row returned; the pointer is good until that row is deleted or
// the list is cleared.
template <typename Row, typename List>
Row* FindRow(const List& a_list, int32_t a_id) {
    for (const auto& r : a_list)
        if (r->ViewModelId() == a_id) return r.get();
    return nullptr;
}

// With ids 4, 7, 9 in the list, deleting 7 selects 9 and deleting 9 selects 7. The neighbour is
// taken in insertion order, not in the order ToArray gives.
template <typename List>
void DeleteRowIn(List& a_list, int32_t a_rowVMId, int32_t& a_select) {
    // Set before the search, so an unknown id removes nothing and answers -1, just as deleting the
    // sole row does.
    a_select = -1;
    auto it = std::find_if(a_list.begin(), a_list.end(), [&](const auto& r) { return r->ViewModelId() == a_rowVMId; });
    if (it == a_list.end()) return;
    int index = int(it - a_list.begin());
    a_list.erase(it);
    // After the erase the same index already points at the row that followed; it steps back only
    // when the last row was removed, and becomes -1 when the list is now empty.
    if (index >= int(a_list.size())) --index;
    if (index >= 0 && index < int(a_list.size())) a_select = a_list[size_t(index)]->ViewModelId();
}
}  // namespace

QString TPriceList_LeftBar_List_Seasons_RowVM_Kind_Helper::GetDisplayText(
    TPriceList_LeftBar_List_Seasons_RowVM_Kind a_kind) {
    switch (a_kind) {
        case TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_AllSeasons: return u"Stagionale e Maggiorazioni"_s;
        case TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_Season: return u"Stagione"_s;
    }
    return {};
}

// The id is used up at construction, even if the row is never added to a list, so ids in a list
// can have gaps.
TPriceList_LeftBar_List_Packets_RowViewModel::TPriceList_LeftBar_List_Packets_RowViewModel()
    : FViewModelId(++g_packetRowId) {}
TPriceList_LeftBar_List_Seasons_RowViewModel::TPriceList_LeftBar_List_Seasons_RowViewModel()
    : FViewModelId(++g_seasonRowId) {}
TPriceList_Beach_RowViewModel::TPriceList_Beach_RowViewModel() : FViewModelId(++g_beachRowId) {}

// ---- packages

TPriceList_LeftBar_List_Packets_ViewModel::TPriceList_LeftBar_List_Packets_ViewModel() = default;
// Defined here because the header only forward declares TElencoDi_Spiaggia, and the unique_ptr
// needs the complete type to delete it.
TPriceList_LeftBar_List_Packets_ViewModel::~TPriceList_LeftBar_List_Packets_ViewModel() = default;

// The former beach list is destroyed at this point, so a pointer taken earlier from BeachList()
// must not be used afterwards.
void TPriceList_LeftBar_List_Packets_ViewModel::SetBeachList(std::unique_ptr<TElencoDi_Spiaggia> a_list) {
    FBeachList = std::move(a_list);
}

// Removes the rows but leaves the beach list in place.
void TPriceList_LeftBar_List_Packets_ViewModel::Clear() { FList.clear(); }

QString TPriceList_LeftBar_List_Packets_ViewModel::RowVMId_to_ModelId(int32_t a_rowVMId) const {
    return RowToModelId<Row>(FList, a_rowVMId);
}

int32_t TPriceList_LeftBar_List_Packets_ViewModel::ModelId_to_RowVMId(TPriceList_GridVM_ModelKind a_modelKind,
                                                                      const QString& a_modelId) const {
    const Row* r = Find_byModelId(a_modelKind, a_modelId);
    return r ? r->ViewModelId() : 0;
}

TPriceList_LeftBar_List_Packets_RowViewModel* TPriceList_LeftBar_List_Packets_ViewModel::Find(int32_t a_rowVMId) const {
    return FindRow<Row>(FList, a_rowVMId);
}

// Kind and id must both match, so a package and a resource with equal ids stay distinct. Add does
// not refuse duplicates; the first one inserted is found.
TPriceList_LeftBar_List_Packets_RowViewModel* TPriceList_LeftBar_List_Packets_ViewModel::Find_byModelId(
    TPriceList_GridVM_ModelKind a_modelKind, const QString& a_modelId) const {
    for (const auto& r : FList)
        if (r->ModelKind == a_modelKind && r->ModelId == a_modelId) return r.get();
    return nullptr;
}

// A null item is dropped silently, which lets the loops over FList dereference each entry without
// a check.
void TPriceList_LeftBar_List_Packets_ViewModel::Add(std::unique_ptr<Row> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

void TPriceList_LeftBar_List_Packets_ViewModel::DeleteRow(int32_t a_rowVMId, int32_t& a_selectRowVMId) {
    DeleteRowIn(FList, a_rowVMId, a_selectRowVMId);
}

// An empty beach id and plmk_NotSpecified switch both filters of Select off.
QList<TPriceList_LeftBar_List_Packets_RowViewModel*> TPriceList_LeftBar_List_Packets_ViewModel::ToArray(
    TPriceList_LeftBar_List_Packets_ViewModel_OrderBy a_orderBy) const {
    return Select(QString(), TPriceList_GridVM_ModelKind::plmk_NotSpecified, a_orderBy);
}

QList<TPriceList_LeftBar_List_Packets_RowViewModel*> TPriceList_LeftBar_List_Packets_ViewModel::Select(
    const QString& a_beachId, TPriceList_GridVM_ModelKind a_modelKind,
    TPriceList_LeftBar_List_Packets_ViewModel_OrderBy a_orderBy) const {
    QList<Row*> a;
    for (const auto& r : FList) {
        // The beach test is nested in the kind test: without a kind, a beach id has no effect and
        // rows of other beaches are returned as well.
        if (a_modelKind != TPriceList_GridVM_ModelKind::plmk_NotSpecified) {
            if (r->ModelKind != a_modelKind) continue;
            if (!a_beachId.isEmpty() && r->BeachId != a_beachId) continue;
        }
        a.append(r.get());
    }
    SortArray(a_orderBy, a);
    return a;
}

// Sorts by beach text, then position, then row text. The order argument is unnamed because the
// enum has a single value. The sort is stable, so rows equal in all three keep their incoming
// order, and the array must hold no null pointer.
void TPriceList_LeftBar_List_Packets_ViewModel::SortArray(TPriceList_LeftBar_List_Packets_ViewModel_OrderBy,
                                                          QList<Row*>& a_items) {
    const QCollator c = UserCollator();
    std::stable_sort(a_items.begin(), a_items.end(), [&](const Row* a, const Row* b) {
        if (const int r = c.compare(a->BeachDisplayText, b->BeachDisplayText)) return r < 0;
        if (a->OrdinalPosition != b->OrdinalPosition) return a->OrdinalPosition < b->OrdinalPosition;
        return c.compare(a->Text, b->Text) < 0;
    });
}

// ---- seasons

TPriceList_LeftBar_List_Seasons_ViewModel::TPriceList_LeftBar_List_Seasons_ViewModel() = default;
TPriceList_LeftBar_List_Seasons_ViewModel::~TPriceList_LeftBar_List_Seasons_ViewModel() = default;

void TPriceList_LeftBar_List_Seasons_ViewModel::Clear() { FList.clear(); }

QString TPriceList_LeftBar_List_Seasons_ViewModel::RowVMId_to_ModelId(int32_t a_rowVMId) const {
    return RowToModelId<Row>(FList, a_rowVMId);
}

// Answers 0 when no season has this model id.
int32_t TPriceList_LeftBar_List_Seasons_ViewModel::ModelId_to_RowVMId(const QString& a_modelId) const {
    const Row* r = Find_byModelId(a_modelId);
    return r ? r->ViewModelId() : 0;
}

TPriceList_LeftBar_List_Seasons_RowViewModel* TPriceList_LeftBar_List_Seasons_ViewModel::Find(int32_t a_rowVMId) const {
    return FindRow<Row>(FList, a_rowVMId);
}

TPriceList_LeftBar_List_Seasons_RowViewModel* TPriceList_LeftBar_List_Seasons_ViewModel::Find_byModelId(
    const QString& a_modelId) const {
    for (const auto& r : FList)
        if (r->ModelId == a_modelId) return r.get();
    return nullptr;
}

void TPriceList_LeftBar_List_Seasons_ViewModel::Add(std::unique_ptr<Row> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

void TPriceList_LeftBar_List_Seasons_ViewModel::DeleteRow(int32_t a_rowVMId, int32_t& a_selectRowVMId) {
    DeleteRowIn(FList, a_rowVMId, a_selectRowVMId);
}

QList<TPriceList_LeftBar_List_Seasons_RowViewModel*> TPriceList_LeftBar_List_Seasons_ViewModel::ToArray(
    TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy a_orderBy) const {
    QList<Row*> a;
    for (const auto& r : FList) a.append(r.get());
    SortArray(a_orderBy, a);
    return a;
}

// Puts the srvmk_AllSeasons entry first, then the seasons by start date, end date and text.
void TPriceList_LeftBar_List_Seasons_ViewModel::SortArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy,
                                                          QList<Row*>& a_items) {
    const QCollator c = UserCollator();
    // Only the relation between the two ranks matters: 1 sorts before 10.
    auto rank = [](const Row* r) { return r->Kind == TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_AllSeasons ? 1 : 10; };
    std::stable_sort(a_items.begin(), a_items.end(), [&](const Row* a, const Row* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        // Dates count only between two seasons. Of two that start on 1 June, the one ending on 30
        // June comes before the one ending on 31 August; the text decides when both dates agree.
        if (a->Kind == TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_Season &&
            b->Kind == TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_Season) {
            if (a->DateStart != b->DateStart) return a->DateStart < b->DateStart;
            if (a->DateEnd != b->DateEnd) return a->DateEnd < b->DateEnd;
        }
        return c.compare(a->Text, b->Text) < 0;
    });
}

// ---- beaches

TPriceList_Beach_RowViewModel_List::TPriceList_Beach_RowViewModel_List() = default;
TPriceList_Beach_RowViewModel_List::~TPriceList_Beach_RowViewModel_List() = default;

void TPriceList_Beach_RowViewModel_List::Clear() { FList.clear(); }

QString TPriceList_Beach_RowViewModel_List::RowVMId_to_ModelId(int32_t a_rowVMId) const {
    return RowToModelId<Row>(FList, a_rowVMId);
}

TPriceList_Beach_RowViewModel* TPriceList_Beach_RowViewModel_List::Find(int32_t a_rowVMId) const {
    return FindRow<Row>(FList, a_rowVMId);
}

TPriceList_Beach_RowViewModel* TPriceList_Beach_RowViewModel_List::Find_byModelId(const QString& a_modelId) const {
    for (const auto& r : FList)
        if (r->ModelId == a_modelId) return r.get();
    return nullptr;
}

void TPriceList_Beach_RowViewModel_List::Add(std::unique_ptr<Row> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

void TPriceList_Beach_RowViewModel_List::DeleteRow(int32_t a_rowVMId, int32_t& a_selectRowVMId) {
    DeleteRowIn(FList, a_rowVMId, a_selectRowVMId);
}

QList<TPriceList_Beach_RowViewModel*> TPriceList_Beach_RowViewModel_List::ToArray(
    TPriceList_Beach_ViewModel_OrderBy a_orderBy) const {
    QList<Row*> a;
    for (const auto& r : FList) a.append(r.get());
    SortArray(a_orderBy, a);
    return a;
}

// Position comes first here and the name only breaks ties, whereas packages are grouped by beach
// text before their position is looked at.
void TPriceList_Beach_RowViewModel_List::SortArray(TPriceList_Beach_ViewModel_OrderBy, QList<Row*>& a_items) {
    const QCollator c = UserCollator();
    std::stable_sort(a_items.begin(), a_items.end(), [&](const Row* a, const Row* b) {
        if (a->OrdinalPosition != b->OrdinalPosition) return a->OrdinalPosition < b->OrdinalPosition;
        if (const int r = c.compare(a->ModelName, b->ModelName)) return r < 0;
        return c.compare(a->Text, b->Text) < 0;
    });
}

// ---- data record

TPriceListVMData::TPriceListVMData() = default;
// Members go in reverse order of declaration: the grids first, then beaches, seasons and packages.
TPriceListVMData::~TPriceListVMData() = default;
