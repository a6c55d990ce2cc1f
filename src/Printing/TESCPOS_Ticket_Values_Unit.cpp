#include "Printing/TESCPOS_Ticket_Values_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace TESCPOS_Ticket_Values_Unit_detail {

// One collator per thread for the default locale, rebuilt when the locale changes.
const QCollator& GroupCodeCollator() {
    thread_local QLocale locale;
    thread_local QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    if (!(locale == QLocale())) {
        locale = QLocale();
        collator = QCollator(locale);
        collator.setCaseSensitivity(Qt::CaseSensitive);
    }
    return collator;
}

}  // namespace TESCPOS_Ticket_Values_Unit_detail

using namespace TESCPOS_Ticket_Values_Unit_detail;

int32_t ESCPOS_CompareGroupCodes(const QString& a, const QString& b) {
    const int c = GroupCodeCollator().compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// --- items ---

TESCPOS_Ticket_Items_Values::TESCPOS_Ticket_Items_Values() = default;
TESCPOS_Ticket_Items_Values::~TESCPOS_Ticket_Items_Values() = default;

void TESCPOS_Ticket_Items_Values::Add(std::unique_ptr<TESCPOS_Ticket_Items_Values_Row> a_row) {
    if (a_row) FRows.push_back(std::move(a_row));
}

void TESCPOS_Ticket_Items_Values::AddDiscount(const QString& a_description, Currency a_value) {
    FDiscounts.push_back({a_description, a_value});
}

void TESCPOS_Ticket_Items_Values::Clear() {
    FRows.clear();
    FDiscounts.clear();
    SubTotal_plutVAT = Currency();
    Total_plutVAT = Currency();
}

Currency TESCPOS_Ticket_Items_Values::GetSubTotal_plusVAT() const {
    Currency sum;
    for (const auto& r : FRows) sum += r->ItemTotalPrice_plusVAT;
    return sum;
}

int32_t TESCPOS_Ticket_Items_Values::GetTotalQuantity() const {
    int32_t sum = 0;
    for (const auto& r : FRows) sum += r->Quantity;
    return sum;
}

// --- payments ---

TESCPOS_Ticket_Payments_Values::TESCPOS_Ticket_Payments_Values() = default;
TESCPOS_Ticket_Payments_Values::~TESCPOS_Ticket_Payments_Values() = default;

void TESCPOS_Ticket_Payments_Values::Add(std::unique_ptr<TESCPOS_Ticket_Payments_Values_Row> a_row) {
    if (a_row) FRows.push_back(std::move(a_row));
}

int32_t TESCPOS_Ticket_Payments_Values::GetCount_SoloPagamenti_NonEliminati() const {
    int32_t n = 0;
    for (const auto& r : FRows)
        if (r->RowType == TESCPOS_Ticket_Payment_RowType::eptirt_ConsegnatoDalCliente) ++n;
    return n;
}

Currency TESCPOS_Ticket_Payments_Values::GetSum_SoloPagamenti_NonEliminati() const {
    Currency sum;
    for (const auto& r : FRows)
        if (r->RowType == TESCPOS_Ticket_Payment_RowType::eptirt_ConsegnatoDalCliente) sum += r->Value;
    return sum;
}

Currency TESCPOS_Ticket_Payments_Values::GetSubTotal_plusVAT() const {
    Currency sum;
    for (const auto& r : FRows) sum += r->Value;
    return sum;
}

// --- VAT table ---

void TESCPOS_VATTable_Item_Taxable::AddValue(Currency a_taxable, Currency a_vat, Currency a_total) {
    ++Count;
    Taxable += a_taxable;
    VATValue += a_vat;
    Total += a_total;
}

TESCPOS_VATTableValues::TESCPOS_VATTableValues() = default;
TESCPOS_VATTableValues::~TESCPOS_VATTableValues() = default;

void TESCPOS_VATTableValues::AddGroup(const QString& a_code, const QString& a_name, Currency a_perc) {
    for (const auto& g : FGroups)
        if (g->CompareGroupCode(a_code) == 0) return;
    auto g = std::make_unique<TESCPOS_VATTable_Item_Group>();
    g->GroupCode = a_code;
    g->GroupName = a_name;
    g->VATPerc = a_perc;
    FGroups.push_back(std::move(g));
}

void TESCPOS_VATTableValues::AddTaxable(const QString& a_code, Currency a_taxable, Currency a_vat, Currency a_total) {
    auto* entry = const_cast<TESCPOS_VATTable_Item_Taxable*>(FindTaxable_byGroupCode(a_code));
    if (!entry) {
        auto e = std::make_unique<TESCPOS_VATTable_Item_Taxable>();
        e->GroupCode = a_code;
        entry = e.get();
        FTaxables.push_back(std::move(e));
    }
    entry->AddValue(a_taxable, a_vat, a_total);
}

QList<const TESCPOS_VATTable_Item_Group*> TESCPOS_VATTableValues::GetGroups_SortedAZ() const {
    QList<const TESCPOS_VATTable_Item_Group*> out;
    out.reserve(qsizetype(FGroups.size()));
    for (const auto& g : FGroups) out.append(g.get());
    std::stable_sort(out.begin(), out.end(), [](const TESCPOS_VATTable_Item_Group* a, const TESCPOS_VATTable_Item_Group* b) {
        return a->CompareGroupCode(b->GroupCode) < 0;
    });
    return out;
}

const TESCPOS_VATTable_Item_Taxable* TESCPOS_VATTableValues::FindTaxable_byGroupCode(const QString& a_code) const {
    for (const auto& t : FTaxables)
        if (t->CompareGroupCode(a_code) == 0) return t.get();
    return nullptr;
}

void TESCPOS_VATTableValues::GetTaxableTotals(Currency& a_taxable, Currency& a_vat, Currency& a_total) const {
    a_taxable = Currency();
    a_vat = Currency();
    a_total = Currency();
    for (const auto& t : FTaxables) {
        a_taxable += t->Taxable;
        a_vat += t->VATValue;
        a_total += t->Total;
    }
}

void TESCPOS_VATTableValues::Clear() {
    FGroups.clear();
    FTaxables.clear();
}

// --- root ---

TESCPOS_Ticket_Values::TESCPOS_Ticket_Values()
    : FItems(std::make_unique<TESCPOS_Ticket_Items_Values>()),
      FPayments(std::make_unique<TESCPOS_Ticket_Payments_Values>()),
      FVATTable(std::make_unique<TESCPOS_VATTableValues>()) {}

TESCPOS_Ticket_Values::~TESCPOS_Ticket_Values() = default;

void TESCPOS_Ticket_Values::Clear() {
    Print_DateTimeLocal = 0;
    OrderEventDisplayText.clear();
    OrderDisplayText.clear();
    OrderKindDisplayText.clear();
    MisuratoreFiscaleDisplayText.clear();
    CassaDisplayText.clear();
    ShopDisplayText.clear();
    OperatorDisplayText.clear();
    OperatorNumber.clear();
    DeviceDisplayText.clear();
    FItems->Clear();
    FPayments->Clear();
    FVATTable->Clear();
}
