/*
 * Implements the editable model of a price grid: rows and columns that cover numeric ranges, the
 * cells where they cross, the grid that owns these three lists, and the list of grids with its
 * row-group templates. Positions count from 1 and are what ties a cell to its row and column.
 * Range edits, deletions and insertions of rows and columns go through shared function templates
 * that can carry the change on to the neighbouring ranges. The three lists do not inform one
 * another, so a structural change has to be made in the cell list as well.
 */
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

#include <QLocale>
#include <algorithm>
#include <atomic>

#include "Foundation/CodiceColonnaListino_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Each constructed row takes the next number, starting at 1. DeepCopy then overwrites it with the
// source's number, so clones share a number and the sequence has gaps.
std::atomic<int32_t> g_rowViewModelId{0};

// Both return a reference so that the templates below can read and also renumber the position.
// They must be declared ahead of those templates, whose calls would not otherwise find names in
// this unnamed namespace.
int32_t& PosOf(TPriceList_Grid_RowViewModel* a_e) { return a_e->RowIndexBase1; }
int32_t& PosOf(TPriceList_Grid_ColumnViewModel* a_e) { return a_e->ColumnIndexB1; }

// Rows and columns share the two propagation steps, always on the array sorted by position.
template <typename T>
void PullBack(const QList<T*>& a_sorted, int a_index, int32_t a_value) {
    // Sets the end of the element at a_index to a_value and moves back only while an element would
    // end before it starts; each such element shrinks to one number. With 1-2, 3-5, 6-10 and the
    // third start changed to 3, the call gets 2: the second becomes 2-2 and the first 1-1. The
    // index test also makes a call with -1 do nothing.
    while (a_index >= 0 && a_index < a_sorted.size()) {
        T* e = a_sorted[a_index];
        e->ValueEnd = a_value;
        if (a_value >= e->ValueStart) return;
        e->ValueStart = a_value;
        --a_index;
        --a_value;
    }
}

// The forward counterpart: the element at a_index starts at a_value, and the walk goes on only
// while an end is overtaken. With 1-2, 3-5, 6-10, 11-0 and the first end changed to 7, the call
// gets 8: the second becomes 8-8, the third 9-10, and the last is not reached.
template <typename T>
void PushForward(const QList<T*>& a_sorted, int a_index, int32_t a_value) {
    while (a_index >= 0 && a_index < a_sorted.size()) {
        T* e = a_sorted[a_index];
        const bool isLast = a_index == a_sorted.size() - 1;
        // An end of 0 is open only on the last element; anywhere else it stands for a single
        // number and is written out before the start moves, or the old value would be lost.
        if (!isLast && e->ValueEnd == 0) e->ValueEnd = e->ValueStart;
        e->ValueStart = a_value;
        if (!((!isLast || e->ValueEnd != 0) && e->ValueEnd < a_value)) return;
        e->ValueEnd = a_value;
        ++a_index;
        ++a_value;
    }
}

template <typename T>
int IndexOfPos(const QList<T*>& a_sorted, int32_t a_pos) {
    for (int i = 0; i < a_sorted.size(); ++i)
        if (PosOf(a_sorted[i]) == a_pos) return i;
    return -1;
}

template <typename T>
void ChangeValuesOn(const QList<T*>& a_sorted, int32_t a_pos, int32_t a_start, int32_t a_end) {
    const int idx = IndexOfPos(a_sorted, a_pos);
    if (idx < 0) return;
    T* e = a_sorted[idx];
    // A changed start affects only the elements before this one, a changed end only those after
    // it. The element's own start and end are stored as given, without being compared with each
    // other.
    if (e->ValueStart != a_start) {
        e->ValueStart = a_start;
        PullBack(a_sorted, idx - 1, a_start - 1);
    }
    if (e->ValueEnd != a_end) {
        e->ValueEnd = a_end;
        // For the last element the index is past the end, so an end of 0 can be set there without
        // touching anything else.
        PushForward(a_sorted, idx + 1, a_end + 1);
    }
}

// Removes the element, closes the gap in the positions and, if a_changeValues is set, lets the
// follower take over the freed range. From 1-2, 3-5, 6-10, 11-0, deleting position 2 gives 1-2,
// 3-10, 11-0. Without a_changeValues the other ranges stay as they are, gap included. A position
// outside 1 to a_count, or not present, changes nothing.
template <typename T, typename List>
void DeleteOn(List& a_list, int32_t a_pos, bool a_changeValues, int a_count) {
    if (a_pos < 1 || a_pos > a_count) return;
    auto it = std::find_if(a_list.begin(), a_list.end(), [&](const auto& p) { return PosOf(p.get()) == a_pos; });
    if (it == a_list.end()) return;
    int32_t maxPos = 0;
    for (const auto& p : a_list) maxPos = std::max(maxPos, PosOf(p.get()));
    const bool wasLast = PosOf(it->get()) == maxPos;
    // Read before erase, which destroys the element.
    const int32_t removedStart = (*it)->ValueStart;
    const int32_t removedEnd = (*it)->ValueEnd;
    a_list.erase(it);
    for (auto& p : a_list)
        if (PosOf(p.get()) > a_pos) --PosOf(p.get());
    if (!a_changeValues) return;
    QList<T*> sorted;
    for (auto& p : a_list) sorted.append(p.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](T* a, T* b) { return PosOf(a) < PosOf(b); });
    // Deleting an open last element passes the open end to the new last one: with 6-10, 11-0 the
    // remaining 6-10 becomes 6-0.
    if (wasLast && removedEnd == 0 && !sorted.isEmpty()) sorted.last()->ValueEnd = 0;
    const int idx = IndexOfPos(sorted, a_pos);
    if (idx >= 0) PushForward(sorted, idx, removedStart);
}

// Adds a one-number element at a_pos and moves the later positions up. With a_changeValues,
// inserting before position 2 of 1-2, 3-5, 6-10 gives 1-2, 3-3, 4-5, 6-10. Since a_pos must lie
// within 1 to a_count, an empty list stays empty and nothing can be appended here; AddRow and
// AddColumn do that.
template <typename T, typename List>
void InsertBeforeOn(List& a_list, int32_t a_pos, bool a_changeValues, int a_count) {
    if (a_pos < 1 || a_pos > a_count) return;
    QList<T*> sorted;
    for (auto& p : a_list) sorted.append(p.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](T* a, T* b) { return PosOf(a) < PosOf(b); });
    const int nextIdx = IndexOfPos(sorted, a_pos);
    for (T* e : sorted)
        if (PosOf(e) >= a_pos) ++PosOf(e);
    auto item = std::make_unique<T>();
    PosOf(item.get()) = a_pos;
    int32_t start = 1;
    if (a_pos != 1 && nextIdx > 0) {
        const T* prev = sorted[nextIdx - 1];
        // A previous element without an end covers just its start, so the new one begins right
        // after that.
        start = (prev->ValueEnd <= 0 ? prev->ValueStart : prev->ValueEnd) + 1;
    }
    int32_t end = start;
    if (start <= 0) {
        end = nextIdx >= 0 ? sorted[nextIdx]->ValueStart - 1 : 0;
        if (end > 0) start = end;
    }
    item->ValueStart = start;
    item->ValueEnd = end;
    T* inserted = item.get();
    // Moving the owning pointer leaves the element at its address, so inserted and the pointers in
    // sorted can still be used below.
    a_list.push_back(std::move(item));
    if (!a_changeValues) return;
    sorted.insert(nextIdx < 0 ? sorted.size() : nextIdx, inserted);
    const int idx = sorted.indexOf(inserted);
    if (start >= 2) PullBack(sorted, idx - 1, start - 1);
    PushForward(sorted, idx + 1, end + 1);
}

template <typename T>
void SortByPos(QList<T*>& a_items) {
    std::stable_sort(a_items.begin(), a_items.end(), [](T* a, T* b) { return PosOf(a) < PosOf(b); });
}

bool CellLess(const TPriceList_Grid_CellViewModel* a, const TPriceList_Grid_CellViewModel* b) {
    if (a->RowIndexBase1 != b->RowIndexBase1) return a->RowIndexBase1 < b->RowIndexBase1;
    return a->ColumnIndexBase1 < b->ColumnIndexBase1;
}

}  // namespace

// ---- row

TPriceList_Grid_RowViewModel::TPriceList_Grid_RowViewModel() : FViewModelId(++g_rowViewModelId) {}

void TPriceList_Grid_RowViewModel::Clear() {
    RowIndexBase1 = 0;
    ModelId.clear();
    DisplayText.clear();
    ValueStart = 0;
    ValueEnd = 0;
}

std::unique_ptr<TPriceList_Grid_RowViewModel> TPriceList_Grid_RowViewModel::DeepClone() const {
    auto r = std::make_unique<TPriceList_Grid_RowViewModel>();
    r->DeepCopy(this);
    return r;
}

// A null source clears the row but leaves its number; otherwise the number is copied too, so a
// clone can be matched with its source.
void TPriceList_Grid_RowViewModel::DeepCopy(const TPriceList_Grid_RowViewModel* a_source) {
    if (!a_source) {
        Clear();
        return;
    }
    FViewModelId = a_source->FViewModelId;
    RowIndexBase1 = a_source->RowIndexBase1;
    ModelId = a_source->ModelId;
    DisplayText = a_source->DisplayText;
    ValueStart = a_source->ValueStart;
    ValueEnd = a_source->ValueEnd;
}

// With the Fila unit, 6 to 10 gives "file 6 - 10", a lone 3 gives "fila 3" and a last row 11-0
// gives "fila 11+"; other units give the bare numbers. The plus is added to a one-number last row
// as well as to an open one, but not to a last row with a wider closed range.
QString TPriceList_Grid_RowViewModel::GetRowHeaderDisplayText(TListino_GrigliaPrezzi_Riga_UdM_Enum a_rowUoM,
                                                              bool a_isLastRow) const {
    if (!DisplayText.isEmpty()) return DisplayText;
    const bool words = a_rowUoM == TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila;
    if (ValueEnd == 0 || ValueEnd == ValueStart) {
        QString s = words ? Format(u"%s %d"_s, {u"fila"_s, ValueStart}) : QString::number(ValueStart);
        if (a_isLastRow) s += u'+';
        return s;
    }
    return words ? Format(u"%s %d - %d"_s, {u"file"_s, ValueStart, ValueEnd})
                 : Format(u"%d - %d"_s, {ValueStart, ValueEnd});
}

// ---- row list

TPriceList_Grid_RowViewModel_List::TPriceList_Grid_RowViewModel_List() = default;
TPriceList_Grid_RowViewModel_List::~TPriceList_Grid_RowViewModel_List() = default;

void TPriceList_Grid_RowViewModel_List::Clear() { FList.clear(); }

std::unique_ptr<TPriceList_Grid_RowViewModel_List> TPriceList_Grid_RowViewModel_List::DeepClone() const {
    auto l = std::make_unique<TPriceList_Grid_RowViewModel_List>();
    l->DeepCopy(this);
    return l;
}

// Copies in position order, so the copy's storage ends up sorted even if the source's is not. The
// self test has to precede Clear.
void TPriceList_Grid_RowViewModel_List::DeepCopy(const TPriceList_Grid_RowViewModel_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    for (TPriceList_Grid_RowViewModel* r : a_source->ToArray()) FList.push_back(r->DeepClone());
}

int32_t TPriceList_Grid_RowViewModel_List::GetMaxIndexB1() const {
    int32_t m = 0;
    for (const auto& r : FList) m = std::max(m, r->RowIndexBase1);
    return m;
}

TPriceList_Grid_RowViewModel* TPriceList_Grid_RowViewModel_List::Find(int32_t a_rowIndexB1) const {
    for (const auto& r : FList)
        if (r->RowIndexBase1 == a_rowIndexB1) return r.get();
    return nullptr;
}

void TPriceList_Grid_RowViewModel_List::Add(std::unique_ptr<TPriceList_Grid_RowViewModel> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

void TPriceList_Grid_RowViewModel_List::ChangeValues(int32_t a_rowIndexB1, int32_t a_newValueStart,
                                                     int32_t a_newValueEnd) {
    ChangeValuesOn(ToArray(), a_rowIndexB1, a_newValueStart, a_newValueEnd);
}

void TPriceList_Grid_RowViewModel_List::DeleteRow(int32_t a_rowIndexB1, bool a_changeValues) {
    DeleteOn<TPriceList_Grid_RowViewModel>(FList, a_rowIndexB1, a_changeValues, Count());
}

void TPriceList_Grid_RowViewModel_List::InsertRow_Before(int32_t a_rowIndexB1, bool a_changeValues) {
    InsertBeforeOn<TPriceList_Grid_RowViewModel>(FList, a_rowIndexB1, a_changeValues, Count());
}

// Appends an open row after the highest position and answers its position, or 0 when the list is
// full. The former last row must be closed first: 11-0 becomes 11-11 and the new row is 12-0,
// while 6-10 is followed by 11-0.
int32_t TPriceList_Grid_RowViewModel_List::AddRow() {
    if (Count() >= kMaxRows) return 0;
    TPriceList_Grid_RowViewModel* last = nullptr;
    for (const auto& r : FList)
        if (!last || r->RowIndexBase1 > last->RowIndexBase1) last = r.get();
    auto row = std::make_unique<TPriceList_Grid_RowViewModel>();
    if (last) {
        if (last->ValueEnd == 0) last->ValueEnd = last->ValueStart;
        row->RowIndexBase1 = last->RowIndexBase1 + 1;
        row->ValueStart = last->ValueEnd + 1;
    } else {
        row->RowIndexBase1 = 1;
        row->ValueStart = 1;
    }
    row->ValueEnd = 0;
    const int32_t pos = row->RowIndexBase1;
    FList.push_back(std::move(row));
    return pos;
}

// The range edits rely on this order, since neighbours in the array are taken as neighbours in the
// grid. The elements stay owned by the list.
QList<TPriceList_Grid_RowViewModel*> TPriceList_Grid_RowViewModel_List::ToArray() const {
    QList<TPriceList_Grid_RowViewModel*> a;
    a.reserve(int(FList.size()));
    for (const auto& r : FList) a.append(r.get());
    SortArray(a);
    return a;
}

void TPriceList_Grid_RowViewModel_List::SortArray(QList<TPriceList_Grid_RowViewModel*>& a_items) { SortByPos(a_items); }

// ---- column

void TPriceList_Grid_ColumnViewModel::Clear() { *this = TPriceList_Grid_ColumnViewModel(); }

std::unique_ptr<TPriceList_Grid_ColumnViewModel> TPriceList_Grid_ColumnViewModel::DeepClone() const {
    return std::make_unique<TPriceList_Grid_ColumnViewModel>(*this);
}

void TPriceList_Grid_ColumnViewModel::DeepCopy(const TPriceList_Grid_ColumnViewModel* a_source) {
    if (a_source)
        *this = *a_source;
    else
        Clear();
}

// A fixed text wins, then special codes, which must be caught before the day wording or a code
// would read as a number of days. Otherwise 3 to 5 gives "3 - 5 gg", 1 gives "1 g" and an open
// last column from 31 gives "31 gg+". The unit argument is not used.
QString TPriceList_Grid_ColumnViewModel::GetColumnHeaderDisplayText(TListino_GrigliaPrezzi_Colonna_UdM_Enum,
                                                                    bool a_isLastColumn) const {
    if (!DisplayText.isEmpty()) return DisplayText;
    if (CodiceColonnaListino_IsSpeciale(ValueStart)) return CodiceColonnaListino_ToDisplayText(ValueStart);
    if (ValueEnd != 0 && ValueEnd != ValueStart) return Format(u"%d - %d %s"_s, {ValueStart, ValueEnd, u"gg"_s});
    QString s = Format(u"%d %s"_s, {ValueStart, ValueStart == 1 ? u"g"_s : u"gg"_s});
    if (a_isLastColumn) s += u'+';
    return s;
}

// ---- column list

TPriceList_Grid_ColumnViewModel_List::TPriceList_Grid_ColumnViewModel_List() = default;
TPriceList_Grid_ColumnViewModel_List::~TPriceList_Grid_ColumnViewModel_List() = default;

void TPriceList_Grid_ColumnViewModel_List::Clear() { FList.clear(); }

void TPriceList_Grid_ColumnViewModel_List::DeepCopy(const TPriceList_Grid_ColumnViewModel_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    for (TPriceList_Grid_ColumnViewModel* c : a_source->ToArray()) FList.push_back(c->DeepClone());
}

TPriceList_Grid_ColumnViewModel* TPriceList_Grid_ColumnViewModel_List::Find(int32_t a_columnIndexB1) const {
    for (const auto& c : FList)
        if (c->ColumnIndexB1 == a_columnIndexB1) return c.get();
    return nullptr;
}

int32_t TPriceList_Grid_ColumnViewModel_List::GetMaxIndexB1() const {
    int32_t m = 0;
    for (const auto& c : FList) m = std::max(m, c->ColumnIndexB1);
    return m;
}

TPriceList_Grid_ColumnViewModel* TPriceList_Grid_ColumnViewModel_List::GetLast() const {
    TPriceList_Grid_ColumnViewModel* last = nullptr;
    for (const auto& c : FList)
        if (!last || c->ColumnIndexB1 > last->ColumnIndexB1) last = c.get();
    return last;
}

void TPriceList_Grid_ColumnViewModel_List::Add(std::unique_ptr<TPriceList_Grid_ColumnViewModel> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

void TPriceList_Grid_ColumnViewModel_List::ChangeValues(int32_t a_columnIndexB1, int32_t a_newValueStart,
                                                        int32_t a_newValueEnd) {
    ChangeValuesOn(ToArray(), a_columnIndexB1, a_newValueStart, a_newValueEnd);
}

void TPriceList_Grid_ColumnViewModel_List::DeleteColumn(int32_t a_columnIndexB1, bool a_changeValues) {
    DeleteOn<TPriceList_Grid_ColumnViewModel>(FList, a_columnIndexB1, a_changeValues, Count());
}

void TPriceList_Grid_ColumnViewModel_List::InsertColumn_Before(int32_t a_columnIndexB1, bool a_changeValues) {
    InsertBeforeOn<TPriceList_Grid_ColumnViewModel>(FList, a_columnIndexB1, a_changeValues, Count());
}

// As in AddRow, the former last column is closed before the new one is placed: 31-0 becomes 31-31
// and the new column starts at 32. In an empty list the first column starts at 1.
int32_t TPriceList_Grid_ColumnViewModel_List::AddColumn() {
    TPriceList_Grid_ColumnViewModel* last = GetLast();
    auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
    if (last) {
        if (last->ValueEnd == 0) last->ValueEnd = last->ValueStart;
        c->ColumnIndexB1 = last->ColumnIndexB1 + 1;
        c->ValueStart = last->ValueEnd + 1;
    } else {
        c->ColumnIndexB1 = 1;
        c->ValueStart = 1;
    }
    const int32_t pos = c->ColumnIndexB1;
    FList.push_back(std::move(c));
    return pos;
}

QList<TPriceList_Grid_ColumnViewModel*> TPriceList_Grid_ColumnViewModel_List::ToArray() const {
    QList<TPriceList_Grid_ColumnViewModel*> a;
    a.reserve(int(FList.size()));
    for (const auto& c : FList) a.append(c.get());
    SortArray(a);
    return a;
}

void TPriceList_Grid_ColumnViewModel_List::SortArray(QList<TPriceList_Grid_ColumnViewModel*>& a_items) {
    SortByPos(a_items);
}

// ---- cell

void TPriceList_Grid_CellViewModel::Clear() {
    // Null is a flag of its own next to a zero Value, so an unset cell differs from a price of 0.
    RowIndexBase1 = 0;
    ColumnIndexBase1 = 0;
    ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
    ValueIsNull = true;
    Value = Currency();
}

std::unique_ptr<TPriceList_Grid_CellViewModel> TPriceList_Grid_CellViewModel::DeepClone() const {
    return std::make_unique<TPriceList_Grid_CellViewModel>(*this);
}

void TPriceList_Grid_CellViewModel::DeepCopy(const TPriceList_Grid_CellViewModel* a_source) {
    if (a_source)
        *this = *a_source;
    else
        Clear();
}

// Copies the content only and keeps the cell's own position, so content can be carried to another
// place in the grid. Unlike in DeepCopy, a null source changes nothing.
void TPriceList_Grid_CellViewModel::CopyData(const TPriceList_Grid_CellViewModel* a_source) {
    if (!a_source) return;
    ValueMode = a_source->ValueMode;
    ValueIsNull = a_source->ValueIsNull;
    Value = a_source->Value;
}

void TPriceList_Grid_CellViewModel::SetPrice(Currency a_price) {
    ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
    ValueIsNull = false;
    Value = a_price;
}

// Leaves ValueMode alone; ClearRowContent sets it itself.
void TPriceList_Grid_CellViewModel::SetNull() {
    ValueIsNull = true;
    Value = Currency();
}

// The mode is tested first, so even a null cell throws in any mode but cvm_Abs. Null gives an
// empty text and a zero price gives "0", which keeps the two apart on screen.
QString TPriceList_Grid_CellViewModel::GetDisplayText() const {
    if (ValueMode != TPriceList_Grid_CellValueMode::cvm_Abs) throw Exception(u"Error Message"_s);
    if (ValueIsNull) return {};
    if (Value.IsZero()) return u"0"_s;
    static const QLocale s_locale;  // the regional settings as they were at the first call
    return Format(u"%m"_s, {Value}, s_locale);
}

// ---- cell list

TPriceList_Grid_CellViewModel_List::TPriceList_Grid_CellViewModel_List() = default;
TPriceList_Grid_CellViewModel_List::~TPriceList_Grid_CellViewModel_List() = default;

void TPriceList_Grid_CellViewModel_List::Clear() { FList.clear(); }

void TPriceList_Grid_CellViewModel_List::DeepCopy(const TPriceList_Grid_CellViewModel_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    for (TPriceList_Grid_CellViewModel* c : a_source->ToArray()) FList.push_back(c->DeepClone());
}

// Looks at the values, not at the number of cells: cells cleared by SetNull hold a zero Value and
// count as empty, and so does a price set to 0.
bool TPriceList_Grid_CellViewModel_List::IsEmpty() const {
    return std::none_of(FList.begin(), FList.end(), [](const auto& c) { return !c->Value.IsZero(); });
}

// A null result means that no cell is stored there, which is not the same as a stored cell with
// ValueIsNull. The search is linear and takes the first match.
TPriceList_Grid_CellViewModel* TPriceList_Grid_CellViewModel_List::Find(int32_t a_rowIndexB1,
                                                                        int32_t a_columnIndexB1) const {
    for (const auto& c : FList)
        if (c->RowIndexBase1 == a_rowIndexB1 && c->ColumnIndexBase1 == a_columnIndexB1) return c.get();
    return nullptr;
}

QList<TPriceList_Grid_CellViewModel*> TPriceList_Grid_CellViewModel_List::Select_byRow(int32_t a_rowIndexB1) const {
    QList<TPriceList_Grid_CellViewModel*> a;
    for (const auto& c : FList)
        if (c->RowIndexBase1 == a_rowIndexB1) a.append(c.get());
    SortArray(a);
    return a;
}

QList<TPriceList_Grid_CellViewModel*> TPriceList_Grid_CellViewModel_List::Select_byColumn(
    int32_t a_columnIndexB1) const {
    QList<TPriceList_Grid_CellViewModel*> a;
    for (const auto& c : FList)
        if (c->ColumnIndexBase1 == a_columnIndexB1) a.append(c.get());
    SortArray(a);
    return a;
}

int32_t TPriceList_Grid_CellViewModel_List::GetMaxRowIndexB1Count() const {
    int32_t m = 0;
    for (const auto& c : FList) m = std::max(m, c->RowIndexBase1);
    return m;
}

int32_t TPriceList_Grid_CellViewModel_List::GetMaxColumnIndexB1Count() const {
    int32_t m = 0;
    for (const auto& c : FList) m = std::max(m, c->ColumnIndexBase1);
    return m;
}

void TPriceList_Grid_CellViewModel_List::Add(std::unique_ptr<TPriceList_Grid_CellViewModel> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

// Does not look for a cell already in that place, so ask Find first; of two cells in one place
// Find returns only the earlier one.
TPriceList_Grid_CellViewModel* TPriceList_Grid_CellViewModel_List::AddEmpty(int32_t a_rowIndexB1,
                                                                            int32_t a_columnIndexB1) {
    auto c = std::make_unique<TPriceList_Grid_CellViewModel>();
    c->Clear();
    c->RowIndexBase1 = a_rowIndexB1;
    c->ColumnIndexBase1 = a_columnIndexB1;
    TPriceList_Grid_CellViewModel* p = c.get();
    FList.push_back(std::move(c));
    return p;
}

void TPriceList_Grid_CellViewModel_List::DeleteCell(int32_t a_rowIndexB1, int32_t a_columnIndexB1) {
    auto it = std::find_if(FList.begin(), FList.end(), [&](const auto& c) {
        return c->RowIndexBase1 == a_rowIndexB1 && c->ColumnIndexBase1 == a_columnIndexB1;
    });
    if (it != FList.end()) FList.erase(it);
}

// Call it together with DeleteRow of the row list and with the same position, or the cells end up
// under the wrong rows. The row list ignores positions outside 1 to Count, while here all cells
// beyond the position move, so it has to be in range.
void TPriceList_Grid_CellViewModel_List::DeleteRow(int32_t a_rowIndexB1) {
    // Erase before shifting: the other way round, the cells of the next row would arrive at
    // a_rowIndexB1 and be erased too.
    std::erase_if(FList, [&](const auto& c) { return c->RowIndexBase1 == a_rowIndexB1; });
    for (auto& c : FList)
        if (c->RowIndexBase1 > a_rowIndexB1) --c->RowIndexBase1;
}

void TPriceList_Grid_CellViewModel_List::DeleteColumn(int32_t a_columnIndexB1) {
    std::erase_if(FList, [&](const auto& c) { return c->ColumnIndexBase1 == a_columnIndexB1; });
    for (auto& c : FList)
        if (c->ColumnIndexBase1 > a_columnIndexB1) --c->ColumnIndexBase1;
}

// Only makes room: the cells from a_rowIndexB1 on move up by one, and the new row has no cells
// until some are added.
void TPriceList_Grid_CellViewModel_List::InsertRow_Before(int32_t a_rowIndexB1) {
    for (auto& c : FList)
        if (c->RowIndexBase1 >= a_rowIndexB1) ++c->RowIndexBase1;
}

void TPriceList_Grid_CellViewModel_List::InsertColumn_Before(int32_t a_columnIndexB1) {
    for (auto& c : FList)
        if (c->ColumnIndexBase1 >= a_columnIndexB1) ++c->ColumnIndexBase1;
}

// Keeps the cells and sets them to null in cvm_Abs mode, so pointers to them remain valid and the
// cell count is unchanged.
void TPriceList_Grid_CellViewModel_List::ClearRowContent(int32_t a_rowIndexB1) {
    for (auto& c : FList)
        if (c->RowIndexBase1 == a_rowIndexB1) {
            c->ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
            c->SetNull();
        }
}

// Removes the cells, where ClearRowContent keeps them as null ones; later columns do not move.
// IsEqualTo notices the difference, because it compares cell counts.
void TPriceList_Grid_CellViewModel_List::ClearColumnContent(int32_t a_columnIndexB1) {
    std::erase_if(FList, [&](const auto& c) { return c->ColumnIndexBase1 == a_columnIndexB1; });
}

QList<TPriceList_Grid_CellViewModel*> TPriceList_Grid_CellViewModel_List::ToArray() const {
    QList<TPriceList_Grid_CellViewModel*> a;
    a.reserve(int(FList.size()));
    for (const auto& c : FList) a.append(c.get());
    SortArray(a);
    return a;
}

void TPriceList_Grid_CellViewModel_List::SortArray(QList<TPriceList_Grid_CellViewModel*>& a_items) {
    std::stable_sort(a_items.begin(), a_items.end(), CellLess);
}

// ---- grid

TPriceList_Grid_ViewModel::TPriceList_Grid_ViewModel()
    : FRows(std::make_unique<TPriceList_Grid_RowViewModel_List>()),
      FColumns(std::make_unique<TPriceList_Grid_ColumnViewModel_List>()),
      FCells(std::make_unique<TPriceList_Grid_CellViewModel_List>()) {}

TPriceList_Grid_ViewModel::~TPriceList_Grid_ViewModel() = default;

// The three lists are emptied, not replaced, so pointers to the lists stay valid while those to
// single rows, columns and cells do not.
void TPriceList_Grid_ViewModel::Clear() {
    GridId.clear();
    DisplayText.clear();
    ModelKind = TPriceList_GridVM_ModelKind::plmk_Packet;
    ModelId.clear();
    SeasonId.clear();
    RowUoM = TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila;
    ColumnUoM = TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni;
    CellUoM = TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA;
    FRows->Clear();
    FColumns->Clear();
    FCells->Clear();
}

std::unique_ptr<TPriceList_Grid_ViewModel> TPriceList_Grid_ViewModel::DeepClone() const {
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->DeepCopy(this);
    return g;
}

// GridId is copied too, so the copy counts as the same grid for Find_byGridId and IsEqualTo; a
// grid meant to be separate needs a new id afterwards.
void TPriceList_Grid_ViewModel::DeepCopy(const TPriceList_Grid_ViewModel* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    GridId = a_source->GridId;
    DisplayText = a_source->DisplayText;
    ModelKind = a_source->ModelKind;
    ModelId = a_source->ModelId;
    SeasonId = a_source->SeasonId;
    RowUoM = a_source->RowUoM;
    ColumnUoM = a_source->ColumnUoM;
    CellUoM = a_source->CellUoM;
    FRows->DeepCopy(a_source->FRows.get());
    FColumns->DeepCopy(a_source->FColumns.get());
    FCells->DeepCopy(a_source->FCells.get());
}

namespace {

// The comparison below reads the two grids member by member as the grid text writes them, and
// stops at the first difference: two grids are equal exactly when their texts are. The text
// leaves out empty strings, zero integers and false flags (so a null and an empty string, or an
// absent and a zero number, are alike), always writes the price, and writes the lists in the
// order of ToArray, the same order compared here.

// The string as the text writes it: an unpaired surrogate half is written as U+FFFD, each other
// unit is written in a form of its own.
QString AsWrittenInText(const QString& a_text) {
    QString out = a_text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = out[i].unicode();
        // A valid pair is skipped as a whole, so that its low half is not taken for a lone one at
        // the next step.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(out[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            out[i] = QChar(0xFFFD);
    }
    return out;
}

bool SameTextMember(const QString& a, const QString& b) {
    if (a == b) return true;                  // an empty and a null string too
    if (a.size() != b.size()) return false;   // each unit stays one unit when written
    return AsWrittenInText(a) == AsWrittenInText(b);
}

// The view model number is not compared, so rows built separately with the same content are equal.
bool SameRow(const TPriceList_Grid_RowViewModel* a, const TPriceList_Grid_RowViewModel* b) {
    return a->RowIndexBase1 == b->RowIndexBase1 && a->ValueStart == b->ValueStart && a->ValueEnd == b->ValueEnd &&
           SameTextMember(a->ModelId, b->ModelId) && SameTextMember(a->DisplayText, b->DisplayText);
}

bool SameColumn(const TPriceList_Grid_ColumnViewModel* a, const TPriceList_Grid_ColumnViewModel* b) {
    return a->ColumnIndexB1 == b->ColumnIndexB1 && a->ValueStart == b->ValueStart && a->ValueEnd == b->ValueEnd &&
           SameTextMember(a->ModelId, b->ModelId) && SameTextMember(a->DisplayText, b->DisplayText);
}

// The price is written from its exact value, so equal texts mean equal values.
bool SameCell(const TPriceList_Grid_CellViewModel* a, const TPriceList_Grid_CellViewModel* b) {
    return a->RowIndexBase1 == b->RowIndexBase1 && a->ColumnIndexBase1 == b->ColumnIndexBase1 &&
           a->ValueMode == b->ValueMode && a->ValueIsNull == b->ValueIsNull && a->Value == b->Value;
}

template <typename T, typename Same>
bool SameArrays(const QList<T*>& a, const QList<T*>& b, Same a_same) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a_same(a[i], b[i])) return false;
    return true;
}

}  // namespace

// Cheap tests come first: units, texts and counts are compared before ToArray builds and sorts the
// arrays. Thanks to that sorting the order of adding makes no difference as long as positions are
// unique. A null grid is never equal.
bool TPriceList_Grid_ViewModel::IsEqualTo(const TPriceList_Grid_ViewModel* a_other) const {
    if (!a_other) return false;
    if (a_other == this) return true;
    const TPriceList_Grid_ViewModel& o = *a_other;
    if (ModelKind != o.ModelKind || RowUoM != o.RowUoM || ColumnUoM != o.ColumnUoM || CellUoM != o.CellUoM)
        return false;
    if (!SameTextMember(GridId, o.GridId) || !SameTextMember(DisplayText, o.DisplayText) ||
        !SameTextMember(ModelId, o.ModelId) || !SameTextMember(SeasonId, o.SeasonId))
        return false;
    if (FRows->Count() != o.FRows->Count() || FColumns->Count() != o.FColumns->Count() ||
        FCells->Count() != o.FCells->Count())
        return false;
    return SameArrays(FRows->ToArray(), o.FRows->ToArray(), SameRow) &&
           SameArrays(FColumns->ToArray(), o.FColumns->ToArray(), SameColumn) &&
           SameArrays(FCells->ToArray(), o.FCells->ToArray(), SameCell);
}

// ---- grid list

TPriceList_Grid_ViewModel_List::TPriceList_Grid_ViewModel_List()
    : FRowsGroupsTemplates(std::make_unique<TPriceList_Grid_RowGroup_Prototype_List>()) {}

TPriceList_Grid_ViewModel_List::~TPriceList_Grid_ViewModel_List() = default;

void TPriceList_Grid_ViewModel_List::Clear() {
    FItems.clear();
    FRowsGroupsTemplates->Clear();
}

std::unique_ptr<TPriceList_Grid_ViewModel_List> TPriceList_Grid_ViewModel_List::DeepClone() const {
    auto l = std::make_unique<TPriceList_Grid_ViewModel_List>();
    l->DeepCopy(this);
    return l;
}

// Grids and templates are both cloned with their ids, and the copy owns its own objects.
void TPriceList_Grid_ViewModel_List::DeepCopy(const TPriceList_Grid_ViewModel_List* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    for (const auto& g : a_source->FItems) FItems.push_back(g->DeepClone());
    FRowsGroupsTemplates->DeepCopy(a_source->FRowsGroupsTemplates.get());
}

// All three must match exactly; an empty id matches only an empty one and is not a wildcard. The
// first match wins.
TPriceList_Grid_ViewModel* TPriceList_Grid_ViewModel_List::Find_byModelIdAndSeasonId(
    TPriceList_GridVM_ModelKind a_modelKind, const QString& a_modelId, const QString& a_seasonId) const {
    for (const auto& g : FItems)
        if (g->ModelKind == a_modelKind && g->ModelId == a_modelId && g->SeasonId == a_seasonId) return g.get();
    return nullptr;
}

TPriceList_Grid_ViewModel* TPriceList_Grid_ViewModel_List::Find_byGridId(const QString& a_gridId) const {
    for (const auto& g : FItems)
        if (g->GridId == a_gridId) return g.get();
    return nullptr;
}

void TPriceList_Grid_ViewModel_List::Add(std::unique_ptr<TPriceList_Grid_ViewModel> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

// Unlike in the row, column and cell lists nothing is sorted: the order is that of adding. The
// list keeps ownership, so Clear, or DeepCopy from another list, invalidates the pointers.
QList<TPriceList_Grid_ViewModel*> TPriceList_Grid_ViewModel_List::ToArray() const {
    QList<TPriceList_Grid_ViewModel*> a;
    for (const auto& g : FItems) a.append(g.get());
    return a;
}
