#include "Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>

#include "Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_CountResourcePerDay_Model_Unit_detail {
int64_t DayNumber(TDateTime a_date) { return static_cast<int64_t>(std::trunc(a_date)); }
}  // namespace Grid_CountResourcePerDay_Model_Unit_detail

// --- TDates_Tags ---------------------------------------------------------------------------------

void TDates_Tags::AddTag(TDateTime ADate, const QString& ATag) {
    auto it = FTags.find(ADate);
    if (it == FTags.end()) {
        FTags.emplace(ADate, QStringList{ATag});
        return;
    }
    if (!it->second.contains(ATag)) it->second.append(ATag);
}

void TDates_Tags::AddTags(TDateTime ADate, const QStringList* ATags) {
    if (!ATags) return;
    auto it = FTags.find(ADate);
    if (it == FTags.end()) {
        FTags.emplace(ADate, *ATags);
        return;
    }
    for (const QString& tag : *ATags)
        if (!it->second.contains(tag)) it->second.append(tag);
}

QStringList TDates_Tags::TagsToArray(TDateTime ADate) const {
    auto it = FTags.find(ADate);
    return it == FTags.end() ? QStringList() : it->second;
}

void TDates_Tags::Tags_InsertInList(TDateTime ADate, QStringList* ADest) const {
    if (!ADest) return;
    auto it = FTags.find(ADate);
    if (it == FTags.end()) return;
    for (const QString& tag : it->second)
        if (!ADest->contains(tag)) ADest->append(tag);
}

// --- TGrid_CountResourcePerDay_Model -------------------------------------------------------------

TGrid_CountResourcePerDay_Model::TGrid_CountResourcePerDay_Model()
    : FBaseRowKey(Grid_CountResourcePerDay_Model_Unit_detail::DayNumber(DateTimeCore::IncMonth(TClock::Now(), 120))) {}

TGrid_CountResourcePerDay_Model::~TGrid_CountResourcePerDay_Model() = default;

void TGrid_CountResourcePerDay_Model::Clear() {
    FRowCountB1 = 0;
    FDateMin = 0;
    FDateMax = 0;
    FDict_ResourceId_RowNum.clear();
    FDict_RowNum_ResourceId.clear();
    FRowKinds.clear();
    FRowDisplayTexts.clear();
    FDict_RowAndDate_Count.clear();
    FSumColumns.clear();
    FSumColumnsCells.clear();
    FDict_RowModelId_DateTags.clear();
    FDict_SlotIdAndDate_BookingState.clear();
}

void TGrid_CountResourcePerDay_Model::AppendRow(TGrid_RowKind AKind, const QString& AText) {
    ++FRowCountB1;
    FRowKinds.push_back(AKind);
    FRowDisplayTexts.push_back(AText);
}

void TGrid_CountResourcePerDay_Model::AddRow_Resource(const QString& AResourceId, const QString& AResourceDisplayText) {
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
    const int32_t row = RowOf(AResourceId);
    if (FDateMin == 0 || FDateMin > day) FDateMin = day;
    if (FDateMax == 0 || FDateMax < day) FDateMax = day;
    FDict_RowAndDate_Count[CellKey(row, d)] += ACount;
}

bool TGrid_CountResourcePerDay_Model::GetCellValue(const QString& AResourceId, TDateTime ADate, int32_t& AValue) const {
    return GetCellValue(RowOf(AResourceId), ADate, AValue);
}

bool TGrid_CountResourcePerDay_Model::GetCellValue(int32_t ARowNumB1, TDateTime ADate, int32_t& AValue) const {
    AValue = 0;
    if (ARowNumB1 < 1 || ARowNumB1 > FRowCountB1) return false;
    auto it = FDict_RowAndDate_Count.constFind(
        CellKey(ARowNumB1, Grid_CountResourcePerDay_Model_Unit_detail::DayNumber(ADate)));
    if (it == FDict_RowAndDate_Count.cend()) return false;
    AValue = it.value();
    return true;
}

TGrid_RowKind TGrid_CountResourcePerDay_Model::GetRowKind(int32_t ARowNumB1) const {
    if (ARowNumB1 < 1 || ARowNumB1 > FRowCountB1) throw Exception(ErrorMessageText());
    return FRowKinds[static_cast<size_t>(ARowNumB1 - 1)];
}

QString TGrid_CountResourcePerDay_Model::GetRowHeaderText(int32_t ARowNumB1) const {
    if (ARowNumB1 < 1 || ARowNumB1 > FRowCountB1) return QString();
    return FRowDisplayTexts[static_cast<size_t>(ARowNumB1 - 1)];
}

bool TGrid_CountResourcePerDay_Model::GetResourceForRow(int32_t ARowNumB1, QString& AResourceId,
                                                        QString& AResourceDisplayText) const {
    AResourceId.clear();
    AResourceDisplayText.clear();
    auto it = FDict_RowNum_ResourceId.constFind(ARowNumB1);
    if (it == FDict_RowNum_ResourceId.cend()) return false;
    AResourceId = it.value();
    AResourceDisplayText = FRowDisplayTexts[static_cast<size_t>(ARowNumB1 - 1)];
    return true;
}

bool TGrid_CountResourcePerDay_Model::GetSum(int32_t ARowNumB1_Start, int32_t ARowNumB1_End, TDateTime ADate,
                                             int32_t& AValue) const {
    AValue = 0;
    bool found = false;
    const int32_t first = std::max(ARowNumB1_Start, 1);
    const int32_t last = std::min(ARowNumB1_End, FRowCountB1);
    for (int32_t row = first; row <= last; ++row) {
        if (FRowKinds[static_cast<size_t>(row - 1)] != TGrid_RowKind::grk_Data) continue;
        int32_t v = 0;
        if (GetCellValue(row, ADate, v)) {
            AValue += v;
            found = true;
        }
    }
    return found;
}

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

void TGrid_CountResourcePerDay_Model::AddCellTagString(const QString& ARowModelId, TDateTime ADate,
                                                       const QString& ATag) {
    auto& tags = FDict_RowModelId_DateTags[ARowModelId];
    if (!tags) tags = std::make_shared<TDates_Tags>();
    tags->AddTag(ADate, ATag);
}

void TGrid_CountResourcePerDay_Model::AddCellTagString(const QString& ARowModelId, TDateTime ADate,
                                                       const QStringList* ATags) {
    if (!ATags || ATags->isEmpty()) return;
    auto& tags = FDict_RowModelId_DateTags[ARowModelId];
    if (!tags) tags = std::make_shared<TDates_Tags>();
    tags->AddTags(ADate, ATags);
}

QStringList TGrid_CountResourcePerDay_Model::GetCellTagsString(const QString& ARowModelId, TDateTime ADate) const {
    auto it = FDict_RowModelId_DateTags.constFind(ARowModelId);
    if (it == FDict_RowModelId_DateTags.cend()) return QStringList();
    return it.value()->TagsToArray(ADate);
}

std::unique_ptr<QStringList> TGrid_CountResourcePerDay_Model::GetColumnTagsString(TDateTime ADate) const {
    if (FDict_RowModelId_DateTags.isEmpty()) return nullptr;
    auto result = std::make_unique<QStringList>();
    for (const auto& tags : FDict_RowModelId_DateTags) tags->Tags_InsertInList(ADate, result.get());
    return result;
}

QString TGrid_CountResourcePerDay_Model::BookingStateKey(const QString& ARowModelId, TDateTime ADate) {
    return ARowModelId + QString::number(DateTimeCore::DateTimeToUnix(ADate));
}

void TGrid_CountResourcePerDay_Model::AddCellBookingState(const QString& ARowModelId, TDateTime ADate,
                                                          TPOTipo_Enum ATag) {
    FDict_SlotIdAndDate_BookingState.insert(BookingStateKey(ARowModelId, ADate), ATag);
}

TPOTipo_Enum TGrid_CountResourcePerDay_Model::GetCellBookingState(const QString& ARowModelId, TDateTime ADate) const {
    return FDict_SlotIdAndDate_BookingState.value(BookingStateKey(ARowModelId, ADate),
                                                  TPOTipo_Enum::POTipo_NON_SPECIFICATO);
}
