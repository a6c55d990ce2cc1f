/*
 * Adds up quantities per row over a run of days and writes them to a grid model as week, month and
 * total columns. AddSumColumnsForModelDays drives it: each day's cell values go to the
 * accumulators, the day is counted, and a column is inserted when a period closes on that day.
 * After the last day, periods still open get a closing column. Emitting a column empties its
 * accumulator, so each quantity enters only one week column and one month column.
 */
#include "Modelli/Elenchi/AddColumn_SumQty_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"

using namespace Qt::StringLiterals;

namespace AddColumn_SumQty_Unit_detail {
QString SumColumnHeader(TGrid_ColumnKind a_kind, TDateTime a_date) {
    switch (a_kind) {
        case TGrid_ColumnKind::gck_SUM_Week:
            // The date is the last day summed, and the number is the ISO week: a column closed on
            // 1 January 2023 shows 52, not 1.
            return Format(u"SOMMA\nSETT.\n[%d]"_s, {DateTimeCore::ToQDate(a_date).weekNumber()});
        case TGrid_ColumnKind::gck_SUM_Month:
            return Format(u"SOMMA\nMESE\n%s"_s, {FormatDateTime(u"mmm"_s, a_date)});
        case TGrid_ColumnKind::gck_SUM_Total:
            return u"SOMMA\nTOTALE"_s;
        case TGrid_ColumnKind::gck_DayData:
            break;
    }
    return QString();
}
}  // namespace AddColumn_SumQty_Unit_detail

// --- accumulators --------------------------------------------------------------------------------

void TAddColumn_SumQty_Base::Clear() {
    FDict_RowModelId_Qty.clear();
    FDays = 0;
}

void TAddColumn_SumQty_Base::Add(const QString& ARowModelId, int32_t AQty) {
    // The first quantity of a row starts from 0, and a quantity of 0 still creates an entry, so
    // that row gets a cell in the sum column.
    FDict_RowModelId_Qty[ARowModelId] += AQty;
}

QList<QPair<QString, int32_t>> TAddColumn_SumQty_Base::PairsToArray() const {
    QList<QPair<QString, int32_t>> pairs;
    pairs.reserve(FDict_RowModelId_Qty.size());
    for (auto it = FDict_RowModelId_Qty.cbegin(); it != FDict_RowModelId_Qty.cend(); ++it)
        pairs.append({it.key(), it.value()});
    return pairs;
}

bool TAddColumn_SumQty_Week::IsEndOfSumPeriod(TDateTime ADate) const { return DateTimeCore::DayOfTheWeek(ADate) == 7; }

bool TAddColumn_SumQty_Month::IsEndOfSumPeriod(TDateTime ADate) const {
    // A date with a time part is not taken as a month end: 28 February 2023 at midnight closes the
    // month, the same day at noon does not.
    if (DateTimeCore::TimeOf(ADate) != 0) return false;
    const int y = DateTimeCore::YearOf(ADate);
    const int m = DateTimeCore::MonthOf(ADate);
    return DateTimeCore::DayOf(ADate) == DateTimeCore::DaysInMonth(y, m);
}

// No day closes the total, so its column comes only from InsertLastColumnsIfRequired.
bool TAddColumn_SumQty_Total::IsEndOfSumPeriod(TDateTime) const { return false; }

// --- adapter -------------------------------------------------------------------------------------

TAddColumn_SumColumns_Adapter::TAddColumn_SumColumns_Adapter(TGrid_CountResourcePerDay_Model* ATarget,
                                                             bool AAddColumn_SumWeek, bool AAddColumn_SumMonth,
                                                             bool AAddColumn_SumTotal)
    : FTarget(ATarget),
      FAddColumn_SumWeek(AAddColumn_SumWeek),
      FAddColumn_SumMonth(AAddColumn_SumMonth),
      FAddColumn_SumTotal(AAddColumn_SumTotal) {
    // A helper exists only for a requested sum; elsewhere a null helper means that sum is switched
    // off.
    if (FAddColumn_SumWeek) FSumWeekQtyHelper = std::make_unique<TAddColumn_SumQty_Week>();
    if (FAddColumn_SumMonth) FSumMonthQtyHelper = std::make_unique<TAddColumn_SumQty_Month>();
    if (FAddColumn_SumTotal) FSumTotalQtyHelper = std::make_unique<TAddColumn_SumQty_Total>();
}

TAddColumn_SumColumns_Adapter::~TAddColumn_SumColumns_Adapter() = default;

void TAddColumn_SumColumns_Adapter::Add(const QString& ARowModelId, int32_t AQty) {
    if (FSumWeekQtyHelper) FSumWeekQtyHelper->Add(ARowModelId, AQty);
    if (FSumMonthQtyHelper) FSumMonthQtyHelper->Add(ARowModelId, AQty);
    if (FSumTotalQtyHelper) FSumTotalQtyHelper->Add(ARowModelId, AQty);
}

void TAddColumn_SumColumns_Adapter::AddDay() {
    if (FSumWeekQtyHelper) FSumWeekQtyHelper->AddDay();
    if (FSumMonthQtyHelper) FSumMonthQtyHelper->AddDay();
    if (FSumTotalQtyHelper) FSumTotalQtyHelper->AddDay();
}

void TAddColumn_SumColumns_Adapter::AddColumn(TAddColumn_SumQty_Base& AHelper, TDateTime ADate, TGrid_ColumnKind AKind,
                                              bool ALast) {
    const TGrid_ColumnKind kind = AKind;
    const int32_t id =
        FTarget->AddSumColumn(ADate, kind, AddColumn_SumQty_Unit_detail::SumColumnHeader(kind, ADate), ALast);
    // The id returned for the new column ties each row's sum to it.
    for (const auto& pair : AHelper.PairsToArray()) FTarget->AddSumColumnCell(id, pair.first, pair.second);
    // Without this the next period would include the sums of this one, and the zeroed day count
    // keeps a period closed on the last day from getting a second column.
    AHelper.Clear();
}

void TAddColumn_SumColumns_Adapter::InsertColumnsIfRequired(TDateTime ADateIndex) {
    if (!FTarget) return;
    // The week is tested before the month, so a date that ends both gets the week column first.
    if (FSumWeekQtyHelper && FSumWeekQtyHelper->NeedInsertSumColumn(ADateIndex))
        AddColumn(*FSumWeekQtyHelper, ADateIndex, TGrid_ColumnKind::gck_SUM_Week, false);
    if (FSumMonthQtyHelper && FSumMonthQtyHelper->NeedInsertSumColumn(ADateIndex))
        AddColumn(*FSumMonthQtyHelper, ADateIndex, TGrid_ColumnKind::gck_SUM_Month, false);
}

void TAddColumn_SumColumns_Adapter::InsertLastColumnsIfRequired(TDateTime ADateIndex) {
    if (!FTarget) return;
    if (FSumWeekQtyHelper && FSumWeekQtyHelper->Days() > 0)
        AddColumn(*FSumWeekQtyHelper, ADateIndex, TGrid_ColumnKind::gck_SUM_Week, true);
    if (FSumMonthQtyHelper && FSumMonthQtyHelper->Days() > 0)
        AddColumn(*FSumMonthQtyHelper, ADateIndex, TGrid_ColumnKind::gck_SUM_Month, true);
    if (FSumTotalQtyHelper && FSumTotalQtyHelper->Days() > 0)
        AddColumn(*FSumTotalQtyHelper, ADateIndex, TGrid_ColumnKind::gck_SUM_Total, true);
}

void TAddColumn_SumColumns_Adapter::AddSumColumnsForModelDays() {
    if (!FTarget || FTarget->DateStart() == 0 || FTarget->DateEnd() == 0) return;
    const QStringList ids = FTarget->GetResourceIds();
    const TDateTime last = FTarget->DateEnd();
    for (TDateTime day = FTarget->DateStart(); day <= last; day = DateTimeCore::IncDay(day, 1)) {
        for (const QString& id : ids) {
            int32_t value = 0;
            // A row without a value on that day is skipped rather than added as 0.
            if (FTarget->GetCellValue(id, day, value)) Add(id, value);
        }
        // The day is counted even if no row had a value, and before the period check, so a column
        // inserted for this day already includes it.
        AddDay();
        InsertColumnsIfRequired(day);
    }
    InsertLastColumnsIfRequired(last);
}
