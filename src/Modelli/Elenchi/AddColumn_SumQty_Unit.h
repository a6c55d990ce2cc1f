#pragma once
// The accumulators behind the sum columns of a grid of days: each collects, per row, the
// quantities of the days since it was last emptied, counts those days, and tells whether a sum
// column of its kind closes on a given day (after each Sunday, after a month's last day, never).
// The adapter turns what they collected into sum columns and cells of the grid model.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TGrid_CountResourcePerDay_Model;
enum class TGrid_ColumnKind : uint8_t;

class TAddColumn_SumQty_Base {
public:
    virtual ~TAddColumn_SumQty_Base() = default;

    void Clear();
    void Add(const QString& ARowModelId, int32_t AQty);
    void AddDay() { ++FDays; }
    // Days counted since creation or the last Clear, also those on which no row had a value.
    int32_t Days() const { return FDays; }
    bool NeedInsertSumColumn(TDateTime ADateIndex) const { return IsEndOfSumPeriod(ADateIndex); }
    // One (row-model id, sum) pair per id that received a quantity since the last Clear.
    QList<QPair<QString, int32_t>> PairsToArray() const;

protected:
    virtual bool IsEndOfSumPeriod(TDateTime ADate) const = 0;

private:
    QHash<QString, int32_t> FDict_RowModelId_Qty;
    int32_t FDays = 0;
};

// Closes on every Sunday, with or without a time of day.
class TAddColumn_SumQty_Week : public TAddColumn_SumQty_Base {
protected:
    bool IsEndOfSumPeriod(TDateTime ADate) const override;
};

// Closes on the last day of a month given as a whole day (29 February in leap years); the same
// day with a time of day does not close it, so callers pass whole days.
class TAddColumn_SumQty_Month : public TAddColumn_SumQty_Base {
protected:
    bool IsEndOfSumPeriod(TDateTime ADate) const override;
};

// Never closes: its column comes only after the last day.
class TAddColumn_SumQty_Total : public TAddColumn_SumQty_Base {
protected:
    bool IsEndOfSumPeriod(TDateTime ADate) const override;
};

// Adds the week, month and period sum columns that the view asked for to a grid model. A helper
// exists only for a kind that is summed.
class TAddColumn_SumColumns_Adapter {
public:
    TAddColumn_SumColumns_Adapter(TGrid_CountResourcePerDay_Model* ATarget, bool AAddColumn_SumWeek,
                                  bool AAddColumn_SumMonth, bool AAddColumn_SumTotal);
    ~TAddColumn_SumColumns_Adapter();
    TAddColumn_SumColumns_Adapter(const TAddColumn_SumColumns_Adapter&) = delete;
    TAddColumn_SumColumns_Adapter& operator=(const TAddColumn_SumColumns_Adapter&) = delete;

    void Add(const QString& ARowModelId, int32_t AQty);
    void AddDay();
    // The week and month columns that end on that day ("SOMMA\nSETT.\n[<ISO week>]",
    // "SOMMA\nMESE\n<short month name>"), not closing; each helper that adds one is emptied.
    void InsertColumnsIfRequired(TDateTime ADateIndex);
    // Week, month, total in this order: a closing column after that day for each summed kind
    // whose helper counted at least one day since it was last emptied ("SOMMA\nTOTALE").
    void InsertLastColumnsIfRequired(TDateTime ADateIndex);

    // Walks the target's days from its first to its last: each row's value of the day, the day
    // counted, the columns that end there; then the closing columns after the last day. Nothing
    // for a model without cells.
    void AddSumColumnsForModelDays();

private:
    void AddColumn(TAddColumn_SumQty_Base& AHelper, TDateTime ADate, TGrid_ColumnKind AKind, bool ALast);

    TGrid_CountResourcePerDay_Model* FTarget;  // not owned
    bool FAddColumn_SumWeek;
    bool FAddColumn_SumMonth;
    bool FAddColumn_SumTotal;
    std::unique_ptr<TAddColumn_SumQty_Week> FSumWeekQtyHelper;
    std::unique_ptr<TAddColumn_SumQty_Month> FSumMonthQtyHelper;
    std::unique_ptr<TAddColumn_SumQty_Total> FSumTotalQtyHelper;
};
