#pragma once
// The values one receipt or pre-bill is rendered with: item rows, discounts, sub-total and
// total, payment rows, VAT groups with their taxable amounts, and the texts the macros put into
// the layout (order, operator, device). The values know nothing of widths or printers; their
// caller sets the totals, nothing computes them from the rows.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

enum class TESCPOS_Ticket_Items_RowType : uint8_t { eptirt_Item, eptirt_VoidItem };
enum class TESCPOS_Ticket_Payment_RowType : uint8_t { eptirt_ConsegnatoDalCliente, eptirt_Resto };

struct TESCPOS_Ticket_Items_Values_Row {
    TESCPOS_Ticket_Items_RowType RowType = TESCPOS_Ticket_Items_RowType::eptirt_Item;
    int32_t Quantity = 0;
    QString ItemDescription;
    Currency ItemUnitPrice_plusVAT;
    Currency ItemTotalPrice_plusVAT;
    QString VATGroupCode;
};

struct TTicket_Values_Discount {
    QString Description;
    Currency Value;
};

class TESCPOS_Ticket_Items_Values {
public:
    TESCPOS_Ticket_Items_Values();
    ~TESCPOS_Ticket_Items_Values();
    TESCPOS_Ticket_Items_Values(const TESCPOS_Ticket_Items_Values&) = delete;
    TESCPOS_Ticket_Items_Values& operator=(const TESCPOS_Ticket_Items_Values&) = delete;

    void Add(std::unique_ptr<TESCPOS_Ticket_Items_Values_Row> a_row);
    void AddDiscount(const QString& a_description, Currency a_value);
    void Clear();
    // The sum of the rows' totals; the sum of their quantities, whatever the row type.
    Currency GetSubTotal_plusVAT() const;
    int32_t GetTotalQuantity() const;

    const std::vector<std::unique_ptr<TESCPOS_Ticket_Items_Values_Row>>& ReadOnlyList() const { return FRows; }
    const std::vector<TTicket_Values_Discount>& Discounts() const { return FDiscounts; }

    Currency SubTotal_plutVAT;
    Currency Total_plutVAT;

private:
    std::vector<std::unique_ptr<TESCPOS_Ticket_Items_Values_Row>> FRows;
    std::vector<TTicket_Values_Discount> FDiscounts;
};

struct TESCPOS_Ticket_Payments_Values_Row {
    TDateTime DataOra_Local = 0;
    bool Eliminato = false;
    TESCPOS_Ticket_Payment_RowType RowType = TESCPOS_Ticket_Payment_RowType::eptirt_ConsegnatoDalCliente;
    QString Description;
    Currency Value;
};

class TESCPOS_Ticket_Payments_Values {
public:
    TESCPOS_Ticket_Payments_Values();
    ~TESCPOS_Ticket_Payments_Values();
    TESCPOS_Ticket_Payments_Values(const TESCPOS_Ticket_Payments_Values&) = delete;
    TESCPOS_Ticket_Payments_Values& operator=(const TESCPOS_Ticket_Payments_Values&) = delete;

    void Add(std::unique_ptr<TESCPOS_Ticket_Payments_Values_Row> a_row);
    void Clear() { FRows.clear(); }
    // The customer's payments: rows handed over, change rows left out (deleted ones counted).
    int32_t GetCount_SoloPagamenti_NonEliminati() const;
    Currency GetSum_SoloPagamenti_NonEliminati() const;
    // Every row.
    Currency GetSubTotal_plusVAT() const;
    int32_t GetTotalQuantity() const { return int32_t(FRows.size()); }

    const std::vector<std::unique_ptr<TESCPOS_Ticket_Payments_Values_Row>>& ReadOnlyList() const { return FRows; }

private:
    std::vector<std::unique_ptr<TESCPOS_Ticket_Payments_Values_Row>> FRows;
};

// Group codes compare as texts in the user's locale, letter case significant.
int32_t ESCPOS_CompareGroupCodes(const QString& a, const QString& b);

struct TESCPOS_VATTable_Item_Group {
    int32_t CompareGroupCode(const QString& a_code) const { return ESCPOS_CompareGroupCodes(GroupCode, a_code); }

    QString GroupCode;
    QString GroupName;
    Currency VATPerc;
};

struct TESCPOS_VATTable_Item_Taxable {
    int32_t CompareGroupCode(const QString& a_code) const { return ESCPOS_CompareGroupCodes(GroupCode, a_code); }
    void AddValue(Currency a_taxable, Currency a_vat, Currency a_total);

    QString GroupCode;
    int32_t Count = 0;
    Currency Taxable;
    Currency VATValue;
    Currency Total;
};

class TESCPOS_VATTableValues {
public:
    TESCPOS_VATTableValues();
    ~TESCPOS_VATTableValues();
    TESCPOS_VATTableValues(const TESCPOS_VATTableValues&) = delete;
    TESCPOS_VATTableValues& operator=(const TESCPOS_VATTableValues&) = delete;

    // An existing group keeps its name and percentage.
    void AddGroup(const QString& a_code, const QString& a_name, Currency a_perc);
    void AddTaxable(const QString& a_code, Currency a_taxable, Currency a_vat, Currency a_total);
    // The groups (still owned here) in ascending code order.
    QList<const TESCPOS_VATTable_Item_Group*> GetGroups_SortedAZ() const;
    const TESCPOS_VATTable_Item_Taxable* FindTaxable_byGroupCode(const QString& a_code) const;
    void GetTaxableTotals(Currency& a_taxable, Currency& a_vat, Currency& a_total) const;
    int32_t GetGroupsCount() const { return int32_t(FGroups.size()); }
    void Clear();

    const std::vector<std::unique_ptr<TESCPOS_VATTable_Item_Group>>& Groups() const { return FGroups; }
    const std::vector<std::unique_ptr<TESCPOS_VATTable_Item_Taxable>>& Taxables() const { return FTaxables; }

private:
    std::vector<std::unique_ptr<TESCPOS_VATTable_Item_Group>> FGroups;
    std::vector<std::unique_ptr<TESCPOS_VATTable_Item_Taxable>> FTaxables;
};

class TESCPOS_Ticket_Values {
public:
    TESCPOS_Ticket_Values();
    ~TESCPOS_Ticket_Values();
    TESCPOS_Ticket_Values(const TESCPOS_Ticket_Values&) = delete;
    TESCPOS_Ticket_Values& operator=(const TESCPOS_Ticket_Values&) = delete;

    void Clear();
    // The items' total; the customer's payments; the first minus the second (may be negative).
    Currency GetPreconto_TotaleDaPagare() const { return FItems->Total_plutVAT; }
    Currency GetPreconto_TotalePagato() const { return FPayments->GetSum_SoloPagamenti_NonEliminati(); }
    Currency GetPreconto_RimaneDaPagare() const { return GetPreconto_TotaleDaPagare() - GetPreconto_TotalePagato(); }

    TESCPOS_Ticket_Items_Values* Items() const { return FItems.get(); }
    TESCPOS_Ticket_Payments_Values* Payments() const { return FPayments.get(); }
    TESCPOS_VATTableValues* VATTable() const { return FVATTable.get(); }

    // 0 means now.
    TDateTime Print_DateTimeLocal = 0;
    QString OrderEventDisplayText;
    QString OrderDisplayText;
    QString OrderKindDisplayText;
    QString MisuratoreFiscaleDisplayText;
    QString CassaDisplayText;
    QString ShopDisplayText;
    QString OperatorDisplayText;
    QString OperatorNumber;
    QString DeviceDisplayText;

private:
    std::unique_ptr<TESCPOS_Ticket_Items_Values> FItems;
    std::unique_ptr<TESCPOS_Ticket_Payments_Values> FPayments;
    std::unique_ptr<TESCPOS_VATTableValues> FVATTable;
};
