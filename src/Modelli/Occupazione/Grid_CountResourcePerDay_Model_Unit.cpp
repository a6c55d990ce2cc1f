/*
 * Stores the rows, cells, sum columns, tags and booking states of a day grid and answers look-ups
 * on them. Resource rows must be added before their cells, because AddCell finds the row through
 * the id; tags and booking states are keyed by id alone and need no row. A cell value lives either
 * in its row's run of consecutive days or in a shared dictionary, and never in both. The adding
 * methods remember the last id they used, while the reading methods change no member.
 */
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_CountResourcePerDay_Model_Unit_detail {
// Drops the time of day, so 45000.75 gives 45000 and all times of one day meet in one cell.
int64_t DayNumber(TDateTime a_date) { return static_cast<int64_t>(std::trunc(a_date)); }
}  // namespace Grid_CountResourcePerDay_Model_Unit_detail

// --- TDates_Tags ---------------------------------------------------------------------------------

QStringList& TDates_Tags::Slot(TDateTime ADate, bool& ANew) {
    // A date later than the last one is appended without a search. Otherwise the binary search
    // finds the date or the place to insert it, which keeps FTags sorted as Find needs. The
    // returned reference holds only until the next insertion.
    ANew = false;
    if (FTags.empty() || FTags.back().first < ADate) {
        ANew = true;
        return FTags.emplace_back(ADate, QStringList()).second;
    }
    auto it = std::lower_bound(FTags.begin(), FTags.end(), ADate,
                               [](const std::pair<TDateTime, QStringList>& a, TDateTime d) { return a.first < d; });
    if (it != FTags.end() && it->first == ADate) return it->second;
    ANew = true;
    return FTags.insert(it, {ADate, QStringList()})->second;
}

// The pointer is into FTags, so it must be used before another date is added. Null means the date
// has no list.
const QStringList* TDates_Tags::Find(TDateTime ADate) const {
    auto it = std::lower_bound(FTags.begin(), FTags.end(), ADate,
                               [](const std::pair<TDateTime, QStringList>& a, TDateTime d) { return a.first < d; });
    return it != FTags.end() && it->first == ADate ? &it->second : nullptr;
}

void TDates_Tags::AddTag(TDateTime ADate, const QString& ATag) {
    bool isNew = false;
    QStringList& tags = Slot(ADate, isNew);
    // A new list is empty, so the search for a repeat is skipped.
    if (isNew || !tags.contains(ATag)) tags.append(ATag);
}

void TDates_Tags::AddTags(TDateTime ADate, const QStringList* ATags) {
    if (!ATags) return;
    bool isNew = false;
    QStringList& tags = Slot(ADate, isNew);
    if (isNew) {
        tags = *ATags;
        return;
    }
    for (const QString& tag : *ATags)
        if (!tags.contains(tag)) tags.append(tag);
}

QStringList TDates_Tags::TagsToArray(TDateTime ADate) const {
    const QStringList* tags = Find(ADate);
    return tags ? *tags : QStringList();
}

void TDates_Tags::Tags_InsertInList(TDateTime ADate, QStringList* ADest) const {
    if (!ADest) return;
    const QStringList* tags = Find(ADate);
    if (!tags) return;
    for (const QString& tag : *tags)
        if (!ADest->contains(tag)) ADest->append(tag);
}

// --- TGrid_CountResourcePerDay_Model -------------------------------------------------------------

TGrid_CountResourcePerDay_Model::TGrid_CountResourcePerDay_Model()
    : FBaseRowKey(Grid_CountResourcePerDay_Model_Unit_detail::DayNumber(DateTimeCore::IncMonth(TClock::Now(), 120))) {}

TGrid_CountResourcePerDay_Model::~TGrid_CountResourcePerDay_Model() = default;

// The remembered ids, row and pointers must be reset with the dictionaries: FLastTags and
// FLastStates point at data freed here, and a kept FLastCellRow would name a row that is gone.
void TGrid_CountResourcePerDay_Model::Clear() {
    FRowCountB1 = 0;
    FDateMin = 0;
    FDateMax = 0;
    FDict_ResourceId_RowNum.clear();
    FDict_RowNum_ResourceId.clear();
    FRowKinds.clear();
    FRowDisplayTexts.clear();
    FRowCells.clear();
    FDict_RowAndDate_Count.clear();
    FSumColumns.clear();
    FSumColumnsCells.clear();
    FDict_RowModelId_DateTags.clear();
    FDict_SlotId_DateBookingState.clear();
    FLastCellId.clear();
    FLastCellRow = 0;
    FLastTagsId.clear();
    FLastTags = nullptr;
    FLastStateId.clear();
    FLastStates = nullptr;
}

// Every kind of row passes through here, so the three vectors grow together and index row - 1 fits
// each of them. Callers read FRowCountB1 afterwards as the number of the new row.
void TGrid_CountResourcePerDay_Model::AppendRow(TGrid_RowKind AKind, const QString& AText) {
    ++FRowCountB1;
    FRowKinds.push_back(AKind);
    FRowDisplayTexts.push_back(AText);
    FRowCells.emplace_back();
}

void TGrid_CountResourcePerDay_Model::AddRow_Resource(const QString& AResourceId, const QString& AResourceDisplayText) {
    // Checked before anything is appended, so a refused id leaves the model as it was.
    if (FDict_ResourceId_RowNum.contains(AResourceId)) throw Exception(u"Duplicates not allowed"_s);
    AppendRow(TGrid_RowKind::grk_Data, AResourceDisplayText);
    FDict_ResourceId_RowNum.insert(AResourceId, FRowCountB1);
    FDict_RowNum_ResourceId.insert(FRowCountB1, AResourceId);
}

void TGrid_CountResourcePerDay_Model::AddRow_Empty() { AppendRow(TGrid_RowKind::grk_EmptyRow, QString()); }

void TGrid_CountResourcePerDay_Model::AddRow_Total(const QString& ADisplayText) {
    AppendRow(TGrid_RowKind::grk_Total, ADisplayText);
}

QStringList TGrid_CountResourcePerDay_Model::GetResourceIds() const { return FDict_ResourceId_RowNum.keys(); }

int32_t TGrid_CountResourcePerDay_Model::RowOf(const QString& AResourceId) const {
    auto it = FDict_ResourceId_RowNum.constFind(AResourceId);
    if (it == FDict_ResourceId_RowNum.cend()) throw Exception(ErrorMessageText());
    return it.value();
}

void TGrid_CountResourcePerDay_Model::AddCell(const QString& AResourceId, TDateTime ADate, int32_t ACount) {
    const int64_t d = Grid_CountResourcePerDay_Model_Unit_detail::DayNumber(ADate);
    const auto day = static_cast<TDateTime>(d);
    // The row is checked before the dates move, so a refused cell leaves the model as it was.
    // Rows are never removed but by Clear, so the last id's row stays valid.
    if (FLastCellRow == 0 || AResourceId != FLastCellId) {
        // If RowOf raises, neither remembered value has changed, so id and row still belong
        // together.
        FLastCellRow = RowOf(AResourceId);
        FLastCellId = AResourceId;
    }
    const int32_t row = FLastCellRow;
    // 0 stands for no date yet, so the first cell sets both ends of the range.
    if (FDateMin == 0 || FDateMin > day) FDateMin = day;
    if (FDateMax == 0 || FDateMax < day) FDateMax = day;
    TRowCells& cells = FRowCells[static_cast<size_t>(row - 1)];
    const int64_t kMaxRun = 4000;  // days: about eleven years
    if (cells.Values.empty() && !cells.Frozen) {
        // The first cell fixes where the run starts; its index is then 0 and the vectors grow to
        // one entry below.
        cells.First = d;
    } else if (!cells.Frozen && d < cells.First) {
        // An earlier day shifts the run to the front. With First 45010 and day 45007, three empty
        // entries go before the old ones and First becomes 45007. Values and Present must shift
        // alike, or flags would belong to other days.
        const int64_t grow = cells.First - d;
        if (int64_t(cells.Values.size()) + grow <= kMaxRun) {
            cells.Values.insert(cells.Values.begin(), size_t(grow), 0);
            cells.Present.insert(cells.Present.begin(), size_t(grow), 0);
            cells.First = d;
        } else {
            // From here on the run keeps its bounds for good. If it could still grow, it might
            // later cover a day already held in the dictionary, and GetCellValue, which looks in
            // the run first, would miss that count.
            cells.Frozen = true;
        }
    }
    int64_t index = d - cells.First;
    if (!cells.Frozen && index >= int64_t(cells.Values.size())) {
        // The run holds at most 4000 days: with First 45000, day 48999 has index 3999 and still
        // fits, while day 49000 has index 4000 and freezes the run.
        if (index < kMaxRun) {
            cells.Values.resize(size_t(index + 1), 0);
            cells.Present.resize(size_t(index + 1), 0);
        } else {
            cells.Frozen = true;
        }
    }
    // A frozen run still takes counts for the days it covers. Present marks the cell as existing
    // even when the count is 0.
    if (index >= 0 && index < int64_t(cells.Values.size())) {
        cells.Values[size_t(index)] += ACount;
        cells.Present[size_t(index)] = 1;
        return;
    }
    // Reached only with a frozen run and a day outside it. A new key starts from 0, so the count
    // adds up as in the run.
    FDict_RowAndDate_Count[CellKey(row, d)] += ACount;
}

bool TGrid_CountResourcePerDay_Model::GetCellValue(const QString& AResourceId, TDateTime ADate, int32_t& AValue) const {
    return GetCellValue(RowOf(AResourceId), ADate, AValue);
}

// Looks in the row's run first, then in the dictionary. AValue is 0 whenever the answer is false.
bool TGrid_CountResourcePerDay_Model::GetCellValue(int32_t ARowNumB1, TDateTime ADate, int32_t& AValue) const {
    AValue = 0;
    if (ARowNumB1 < 1 || ARowNumB1 > FRowCountB1) return false;
    const int64_t d = Grid_CountResourcePerDay_Model_Unit_detail::DayNumber(ADate);
    const TRowCells& cells = FRowCells[static_cast<size_t>(ARowNumB1 - 1)];
    const int64_t index = d - cells.First;
    if (index >= 0 && index < int64_t(cells.Values.size())) {
        // A day inside the run without its flag is a gap left by growing. The dictionary need not
        // be asked, as it holds only days outside the run.
        if (!cells.Present[size_t(index)]) return false;
        AValue = cells.Values[size_t(index)];
        return true;
    }
    if (FDict_RowAndDate_Count.isEmpty()) return false;
    auto it = FDict_RowAndDate_Count.constFind(CellKey(ARowNumB1, d));
    if (it == FDict_RowAndDate_Count.cend()) return false;
    AValue = it.value();
    return true;
}

TGrid_RowKind TGrid_CountResourcePerDay_Model::GetRowKind(int32_t ARowNumB1) const {
    if (ARowNumB1 < 1 || ARowNumB1 > FRowCountB1) throw Exception(ErrorMessageText());
    return FRowKinds[static_cast<size_t>(ARowNumB1 - 1)];
}

// Unlike GetRowKind, this answers a row out of range with an empty text instead of raising.
QString TGrid_CountResourcePerDay_Model::GetRowHeaderText(int32_t ARowNumB1) const {
    if (ARowNumB1 < 1 || ARowNumB1 > FRowCountB1) return QString();
    return FRowDisplayTexts[static_cast<size_t>(ARowNumB1 - 1)];
}

bool TGrid_CountResourcePerDay_Model::GetResourceForRow(int32_t ARowNumB1, QString& AResourceId,
                                                        QString& AResourceDisplayText) const {
    AResourceId.clear();
    AResourceDisplayText.clear();
    // Only AddRow_Resource fills this dictionary, so total rows, empty rows and rows out of range
    // all end here.
    auto it = FDict_RowNum_ResourceId.constFind(ARowNumB1);
    if (it == FDict_RowNum_ResourceId.cend()) return false;
    AResourceId = it.value();
    AResourceDisplayText = FRowDisplayTexts[static_cast<size_t>(ARowNumB1 - 1)];
    return true;
}

// The range is cut to the existing rows, and a start beyond the end sums nothing. Rows with values
// 2 and -2 give true with 0, which differs from false with 0 for no cell at all.
bool TGrid_CountResourcePerDay_Model::GetSum(int32_t ARowNumB1_Start, int32_t ARowNumB1_End, TDateTime ADate,
                                             int32_t& AValue) const {
    AValue = 0;
    bool found = false;
    const int32_t first = std::max(ARowNumB1_Start, 1);
    const int32_t last = std::min(ARowNumB1_End, FRowCountB1);
    for (int32_t row = first; row <= last; ++row) {
        // Total and empty rows inside the range are passed over, so a total row never adds to a
        // sum.
        if (FRowKinds[static_cast<size_t>(row - 1)] != TGrid_RowKind::grk_Data) continue;
        int32_t v = 0;
        if (GetCellValue(row, ADate, v)) {
            AValue += v;
            found = true;
        }
    }
    return found;
}

// Finds the outermost data rows and leaves the sum to GetSum, which skips other rows between them.
bool TGrid_CountResourcePerDay_Model::GetSum_Total(TDateTime ADate, int32_t& AValue) const {
    AValue = 0;
    int32_t first = 0;
    for (int32_t row = 1; row <= FRowCountB1 && first == 0; ++row)
        if (FRowKinds[static_cast<size_t>(row - 1)] == TGrid_RowKind::grk_Data) first = row;
    int32_t last = 0;
    for (int32_t row = FRowCountB1; row >= 1 && last == 0; --row)
        if (FRowKinds[static_cast<size_t>(row - 1)] == TGrid_RowKind::grk_Data) last = row;
    if (first == 0 || last < first) return false;
    return GetSum(first, last, ADate, AValue);
}

int32_t TGrid_CountResourcePerDay_Model::AddSumColumn(TDateTime AAfterDate, TGrid_ColumnKind AColumnKind,
                                                      const QString& AColumnHeader, bool AIsLastSUMColumns) {
    // Ids start at 1 and go up by one: with columns 1 and 2 present the next is 3. After Clear
    // they start at 1 again.
    int32_t highest = 0;
    for (const auto& c : FSumColumns) highest = std::max(highest, c.ColumnId);
    TGrid_SumColumnModel col;
    col.ColumnId = highest + 1;
    col.ColumnKind = AColumnKind;
    col.AfterDate = AAfterDate;
    col.ColumnHeader = AColumnHeader;
    col.IsLastSUMColumns = AIsLastSUMColumns;
    FSumColumns.push_back(col);
    return col.ColumnId;
}

// A second record for the same column and row is kept but not seen by FindSumColumnCell, which
// stops at the first. Callers therefore pass the finished quantity, not parts of it.
void TGrid_CountResourcePerDay_Model::AddSumColumnCell(int32_t ASumColumnId, const QString& AResourceId,
                                                       int32_t ACount) {
    FSumColumnsCells.push_back(TGrid_SumColumnCellModel{ASumColumnId, AResourceId, ACount});
}

QList<int32_t> TGrid_CountResourcePerDay_Model::FindSumColumn(TDateTime ADate, bool ALastColumns) const {
    QList<int32_t> ids;
    for (const auto& c : FSumColumns)
        if (c.AfterDate == ADate && c.IsLastSUMColumns == ALastColumns) ids.append(c.ColumnId);
    return ids;
}

// The pointer is into FSumColumns, so a later AddSumColumn or Clear may invalidate it.
const TGrid_SumColumnModel* TGrid_CountResourcePerDay_Model::FindSumColumn_byColumnId(int32_t ASumColumnId) const {
    for (const auto& c : FSumColumns)
        if (c.ColumnId == ASumColumnId) return &c;
    return nullptr;
}

bool TGrid_CountResourcePerDay_Model::FindSumColumnCell(int32_t ASumColumnId, const QString& AResourceId,
                                                        int32_t& ACount) const {
    ACount = 0;
    for (const auto& cell : FSumColumnsCells)
        if (cell.ColumnId == ASumColumnId && cell.RowModelId == AResourceId) {
            ACount = cell.CellQty;
            return true;
        }
    return false;
}

// Gives the tags object of an id, creating it on first use. The pointer is tested before the id
// because FLastTagsId means nothing while no object is remembered.
TDates_Tags& TGrid_CountResourcePerDay_Model::TagsOf(const QString& ARowModelId) {
    if (FLastTags && ARowModelId == FLastTagsId) return *FLastTags;
    auto& tags = FDict_RowModelId_DateTags[ARowModelId];
    if (!tags) tags = std::make_shared<TDates_Tags>();
    // The object is held by a shared_ptr, so a rehash of the dictionary does not move it.
    FLastTags = tags.get();
    FLastTagsId = ARowModelId;
    return *FLastTags;
}

void TGrid_CountResourcePerDay_Model::AddCellTagString(const QString& ARowModelId, TDateTime ADate,
                                                       const QString& ATag) {
    TagsOf(ARowModelId).AddTag(ADate, ATag);
}

void TGrid_CountResourcePerDay_Model::AddCellTagString(const QString& ARowModelId, TDateTime ADate,
                                                       const QStringList* ATags) {
    // Leaving before TagsOf keeps an empty list from creating an entry, which would turn the null
    // answer of GetColumnTagsString into an empty list.
    if (!ATags || ATags->isEmpty()) return;
    TagsOf(ARowModelId).AddTags(ADate, ATags);
}

QStringList TGrid_CountResourcePerDay_Model::GetCellTagsString(const QString& ARowModelId, TDateTime ADate) const {
    auto it = FDict_RowModelId_DateTags.constFind(ARowModelId);
    if (it == FDict_RowModelId_DateTags.cend()) return QStringList();
    return it.value()->TagsToArray(ADate);
}

// Null means the model holds no tags at all; an empty list means it has some, but none on this
// date. The order of tags from different rows follows the hash and is not fixed.
std::unique_ptr<QStringList> TGrid_CountResourcePerDay_Model::GetColumnTagsString(TDateTime ADate) const {
    if (FDict_RowModelId_DateTags.isEmpty()) return nullptr;
    auto result = std::make_unique<QStringList>();
    for (const auto& tags : FDict_RowModelId_DateTags) tags->Tags_InsertInList(ADate, result.get());
    return result;
}

namespace Grid_CountResourcePerDay_Model_Unit_detail {
// Orders a record against a second for the binary searches, which rely on each state list being
// sorted by second.
bool SecondBefore(const std::pair<int64_t, TPOTipo_Enum>& a, int64_t s) { return a.first < s; }
}  // namespace Grid_CountResourcePerDay_Model_Unit_detail

// One state is kept per id and second, and a later call for the same second replaces the earlier
// state. Dates in rising order are appended; others are inserted in place so that the list stays
// sorted.
void TGrid_CountResourcePerDay_Model::AddCellBookingState(const QString& ARowModelId, TDateTime ADate,
                                                          TPOTipo_Enum ATag) {
    if (!FLastStates || ARowModelId != FLastStateId) {
        // A QHash may move its values on a rehash: the pointer is taken again after each insert.
        FLastStates = &FDict_SlotId_DateBookingState[ARowModelId];
        FLastStateId = ARowModelId;
    }
    TBookingStates& states = *FLastStates;
    const int64_t second = DateTimeCore::DateTimeToUnix(ADate);
    if (states.empty() || states.back().first < second) {
        states.emplace_back(second, ATag);
        return;
    }
    auto it = std::lower_bound(states.begin(), states.end(), second, Grid_CountResourcePerDay_Model_Unit_detail::SecondBefore);
    if (it != states.end() && it->first == second)
        it->second = ATag;
    else
        states.insert(it, {second, ATag});
}

// Searches by the same whole second the writer stored, so a date with another time of day does not
// match. It leaves the remembered id and pointer alone, as they serve adding only.
TPOTipo_Enum TGrid_CountResourcePerDay_Model::GetCellBookingState(const QString& ARowModelId, TDateTime ADate) const {
    const auto found = FDict_SlotId_DateBookingState.constFind(ARowModelId);
    if (found == FDict_SlotId_DateBookingState.cend()) return TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    const TBookingStates& states = found.value();
    const int64_t second = DateTimeCore::DateTimeToUnix(ADate);
    auto it = std::lower_bound(states.begin(), states.end(), second, Grid_CountResourcePerDay_Model_Unit_detail::SecondBefore);
    return it != states.end() && it->first == second ? it->second : TPOTipo_Enum::POTipo_NON_SPECIFICATO;
}
