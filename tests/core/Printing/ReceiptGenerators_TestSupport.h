/*
 * Builds the sale that the generator tests render. SampleSale puts it together from AddItem,
 * AddPayment and amounts written out by hand; no sum is computed here, so changing a price means
 * changing the subtotal, the total and the VAT rows with it, and the golden files too.
 */
#pragma once
// A sale to render: three items, two discounts, two payments and the change, three VAT groups.

#include <QString>
#include <memory>

#include "Foundation/DateTimeCore_Unit.h"
#include "ReceiptLayout_TestSupport.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"

namespace ReceiptGenerators_TestSupport {

using ReceiptLayout_TestSupport::Eur;

// Unit price and total are given separately and are not checked against the quantity; the caller
// keeps them consistent, as in 2 x 5.00 = 10.00. The list takes ownership of the row.
inline void AddItem(TESCPOS_Ticket_Values& a_values, int a_quantity, const QString& a_description, const char* a_unit,
                    const char* a_total, const QString& a_group) {
    auto row = std::make_unique<TESCPOS_Ticket_Items_Values_Row>();
    row->Quantity = a_quantity;
    row->ItemDescription = a_description;
    row->ItemUnitPrice_plusVAT = Eur(a_unit);
    row->ItemTotalPrice_plusVAT = Eur(a_total);
    row->VATGroupCode = a_group;
    a_values.Items()->Add(std::move(row));
}

inline void AddPayment(TESCPOS_Ticket_Values& a_values, TESCPOS_Ticket_Payment_RowType a_type, const QString& a_description,
                       const char* a_value) {
    auto row = std::make_unique<TESCPOS_Ticket_Payments_Values_Row>();
    row->RowType = a_type;
    row->Description = a_description;
    row->Value = Eur(a_value);
    a_values.Payments()->Add(std::move(row));
}

// a_payments: 0, 1 or 2 payments handed over (the change row comes with 2).
inline std::unique_ptr<TESCPOS_Ticket_Values> SampleSale(int a_payments) {
    using namespace Qt::StringLiterals;
    auto v = std::make_unique<TESCPOS_Ticket_Values>();
    // A fixed moment, so that the rendered lines do not change from run to run.
    v->Print_DateTimeLocal = DateTimeCore::EncodeDateTime(2026, 7, 3, 9, 5, 0, 0);
    v->OperatorDisplayText = u"Anna"_s;
    v->DeviceDisplayText = u"D1"_s;
    v->OrderDisplayText = u"N. 17"_s;
    v->OrderEventDisplayText = u"Ombr. 12"_s;
    AddItem(*v, 1, u"Ombrellone fila 1"_s, "15.00", "15.00", u"A"_s);
    AddItem(*v, 2, u"Lettino"_s, "5.00", "10.00", u"B"_s);
    AddItem(*v, 3, u"Acqua naturale 50cl"_s, "1.50", "4.50", u"C"_s);
    v->Items()->AddDiscount(u"Fedelta"_s, Eur("-2.00"));
    v->Items()->AddDiscount(u"Arrotondamento"_s, Eur("-0.50"));
    // 15.00 + 10.00 + 4.50 = 29.50 before the discounts; less 2.00 and 0.50 that is 27.00.
    v->Items()->SubTotal_plutVAT = Eur("29.50");
    v->Items()->Total_plutVAT = Eur("27.00");
    using T = TESCPOS_Ticket_Payment_RowType;
    // The conditions add up: 2 includes the first payment. Then 20.00 + 10.00 exceeds the total of
    // 27.00 by 3.00, entered as a negative change row without a description. With 1 payment 7.00
    // stay unpaid.
    if (a_payments >= 1) AddPayment(*v, T::eptirt_ConsegnatoDalCliente, u"Contanti"_s, "20.00");
    if (a_payments >= 2) {
        AddPayment(*v, T::eptirt_ConsegnatoDalCliente, u"Carta"_s, "10.00");
        AddPayment(*v, T::eptirt_Resto, QString(), "-3.00");
    }
    auto* vat = v->VATTable();
    vat->AddGroup(u"A"_s, u"IVA 22%"_s, Eur("22"));
    vat->AddGroup(u"B"_s, u"IVA 10%"_s, Eur("10"));
    vat->AddGroup(u"C"_s, u"IVA 4%"_s, Eur("4"));
    // Taxable amount, tax and their sum: 12.30 + 2.70 = 15.00. The three sums add up to 29.50, the
    // subtotal before discounts. The codes match those of the items.
    vat->AddTaxable(u"A"_s, Eur("12.30"), Eur("2.70"), Eur("15.00"));
    vat->AddTaxable(u"B"_s, Eur("9.09"), Eur("0.91"), Eur("10.00"));
    vat->AddTaxable(u"C"_s, Eur("4.33"), Eur("0.17"), Eur("4.50"));
    return v;
}

}  // namespace ReceiptGenerators_TestSupport
