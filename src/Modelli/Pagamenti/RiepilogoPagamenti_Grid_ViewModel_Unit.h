#pragma once
// The rows of the payments summary grid: a header per month, a row per day, a separator, the
// total and, when there were both receipts and refunds, the net.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TRiepilogoPagamenti_Item;

enum class TRiepilogoPagamenti_Grid_ViewModel_RowKind_Enum : uint8_t {
    rpgvmrk_Mese_Intestazione = 0,
    rpgvmrk_Mese_Somma = 1,
    rpgvmrk_Giorno_Dati = 2,
    rpgvmrk_TotalSum = 3,
    rpgvmrk_TotalSum_Net = 4,
};

class TRiepilogoPagamenti_Grid_ViewModel_RowBase {
public:
    virtual ~TRiepilogoPagamenti_Grid_ViewModel_RowBase() = default;
    TRiepilogoPagamenti_Grid_ViewModel_RowKind_Enum FRowKind = TRiepilogoPagamenti_Grid_ViewModel_RowKind_Enum::rpgvmrk_Mese_Intestazione;
    int32_t FRowIndex_Abs = 0;
};

class TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Intestazione : public TRiepilogoPagamenti_Grid_ViewModel_RowBase {
public:
    QString FDisplayText;
    bool FDrawLine = false;
};

// The sums of a data or total row: receipts, refunds and the seven groups (0 to 6).
class TRiepilogoPagamenti_Grid_ViewModel_Row_Somme : public TRiepilogoPagamenti_Grid_ViewModel_RowBase {
public:
    int32_t FOperationsCount = 0;
    Currency FSumPos;
    Currency FSumNeg;
    std::array<Currency, 7> FGroups{};  // FGroupNotSpecified, FGroup1 ... FGroup6
};

class TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Data : public TRiepilogoPagamenti_Grid_ViewModel_Row_Somme {
public:
    TDateTime FDate = 0;
};

class TRiepilogoPagamenti_Grid_ViewModel_Row_Total_Sum : public TRiepilogoPagamenti_Grid_ViewModel_Row_Somme {};

class TRiepilogoPagamenti_Grid_ViewModel_Row_Total_Sum_Net : public TRiepilogoPagamenti_Grid_ViewModel_RowBase {
public:
    Currency FSumPos;
    Currency FSumNeg;
};

class TRiepilogoPagamenti_Grid_ViewModel {
public:
    static constexpr int kColumnCount = 11;

    TRiepilogoPagamenti_Grid_ViewModel();
    ~TRiepilogoPagamenti_Grid_ViewModel();
    void Prepare(const QList<TRiepilogoPagamenti_Item*>& a_items);
    TRiepilogoPagamenti_Grid_ViewModel_RowBase* FindRow_ByRowIndexAbs(int32_t a_index) const;
    // The text of a cell as the grid shows it (amounts "%m", empty for 0).
    QString CellText(int32_t a_row, int32_t a_col) const;
    QStringList ColumnHeaders() const;

    std::vector<std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel_RowBase>> FItems;
    QString FColHeader_Date, FColHeader_OperationsCount, FColHeader_SumPos, FColHeader_SumNeg;
    std::array<QString, 7> FColHeader_Group;  // not specified, 1 ... 6
    int32_t FRowCount = 0;
    QString FTotali;
    QString FTotali_Netto;
};
