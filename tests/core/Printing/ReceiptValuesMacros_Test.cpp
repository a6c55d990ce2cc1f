/*
 * Checks the sums that a receipt derives from its rows and the replacement of brace macros in
 * receipt text. The value tests fill a TESCPOS_Ticket_Values by hand and read back subtotals,
 * quantities, VAT groups and what remains to pay. The macro tests first split a text into plain
 * runs and brace groups, then resolve whole texts against a set of values. Resolving goes through
 * both the macro list and the free function POSTicket_ResolveMacros, which must give the same
 * text. Where the print time matters it is fixed, either in the values or in the clock.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"
#include "Printing/TPOSTicket_Macro_Unit.h"
#include "ReceiptLayout_TestSupport.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptValuesMacros_Test_detail {

using namespace ReceiptLayout_TestSupport;
using PrintAs = TESCPOS_Ticket_PrintAs;


// The amount is stored with the sign it is given, so the caller passes change as a negative value.
void AddPayment(TESCPOS_Ticket_Values& a_values, TESCPOS_Ticket_Payment_RowType a_type, const char* a_value, bool a_deleted = false) {
    auto row = std::make_unique<TESCPOS_Ticket_Payments_Values_Row>();
    row->RowType = a_type;
    row->Value = Eur(a_value);
    row->Eliminato = a_deleted;
    a_values.Payments()->Add(std::move(row));
}

TEST(ReceiptValues, EmptyValuesGiveZeroAndTheWholeTotalRemainsToPay) {
    TESCPOS_Ticket_Values values;
    // The total is set by itself, with no item rows. The subtotal is summed from the rows and
    // stays 0, while what remains to pay starts from this field: 12.50 less no payments is 12.50.
    values.Items()->Total_plutVAT = Eur("12.50");
    EXPECT_EQ(values.Items()->GetSubTotal_plusVAT(), Currency());
    EXPECT_EQ(values.Items()->GetTotalQuantity(), 0);
    EXPECT_EQ(values.Payments()->GetCount_SoloPagamenti_NonEliminati(), 0);
    EXPECT_EQ(values.Payments()->GetSum_SoloPagamenti_NonEliminati(), Currency());
    EXPECT_EQ(values.GetPreconto_RimaneDaPagare(), Eur("12.50"));
}

TEST(ReceiptValues, ChangeRowsCountInTheListButNotAmongTheCustomersPayments) {
    using T = TESCPOS_Ticket_Payment_RowType;
    TESCPOS_Ticket_Values values;
    values.Items()->Total_plutVAT = Eur("30.00");
    AddPayment(values, T::eptirt_ConsegnatoDalCliente, "20.00");
    // The deleted row is still summed: 20.00 + 15.10 = 35.10 given by the customer. The subtotal
    // also takes in the change row, so 35.10 - 5.10 = 30.00, and the quantity counts the three
    // rows.
    AddPayment(values, T::eptirt_ConsegnatoDalCliente, "15.10", true);
    AddPayment(values, T::eptirt_Resto, "-5.10");
    EXPECT_EQ(values.Payments()->GetCount_SoloPagamenti_NonEliminati(), 2) << "a deleted payment still counts";
    EXPECT_EQ(values.Payments()->GetSum_SoloPagamenti_NonEliminati(), Eur("35.10"));
    EXPECT_EQ(values.Payments()->GetSubTotal_plusVAT(), Eur("30.00"));
    EXPECT_EQ(values.Payments()->GetTotalQuantity(), 3);
    // The change row stays out of this sum: 30.00 - 35.10 = -5.10. If it were included, the result
    // would be 0 and the change due would not show.
    EXPECT_EQ(values.GetPreconto_RimaneDaPagare(), Eur("-5.10")) << "paid more than the total";

    auto item = std::make_unique<TESCPOS_Ticket_Items_Values_Row>();
    item->Quantity = 3;
    item->ItemTotalPrice_plusVAT = Eur("0.10");
    values.Items()->Add(std::move(item));
    auto voided = std::make_unique<TESCPOS_Ticket_Items_Values_Row>();
    // A voided row is added like a sold one, with the sign it carries: 0.10 + 0.20 = 0.30 and 3 +
    // 2 = 5 pieces. The total of 30.00 set above plays no part in this subtotal.
    voided->RowType = TESCPOS_Ticket_Items_RowType::eptirt_VoidItem;
    voided->Quantity = 2;
    voided->ItemTotalPrice_plusVAT = Eur("0.20");
    values.Items()->Add(std::move(voided));
    EXPECT_EQ(values.Items()->GetSubTotal_plusVAT(), Eur("0.30"));
    EXPECT_EQ(values.Items()->GetTotalQuantity(), 5);
}

TEST(ReceiptValues, VATGroupsKeepTheFirstNameSumTheirTaxablesAndSortByTheLocale) {
    TESCPOS_VATTableValues vat;
    vat.AddGroup(u"b"_s, u"Ridotta"_s, Eur("10"));
    vat.AddGroup(u"B"_s, u"Ordinaria"_s, Eur("22"));
    // The code is already there, so this call neither adds a group nor renames the first one.
    // Codes differ by letter case, which makes "b" and "B" two groups and the count 3.
    vat.AddGroup(u"b"_s, u"Altro nome"_s, Eur("5"));
    vat.AddGroup(u"a"_s, u"Esente"_s, Eur("0"));
    // Three taxables under one code collect in one entry: 1.00 + 2.00 + 3.33 = 6.33, tax 3 x 0.10
    // = 0.30, total 6.63.
    for (const char* amount : {"1.00", "2.00", "3.33"}) vat.AddTaxable(u"b"_s, Eur(amount), Eur("0.10"), Eur(amount) + Eur("0.10"));
    EXPECT_EQ(vat.GetGroupsCount(), 3);
    QStringList order;
    for (const auto* g : vat.GetGroups_SortedAZ()) order << g->GroupCode + u":"_s + g->GroupName;
    // The order is that of the locale, with "b" before "B". A comparison by character code would
    // put "B" first, ahead of "a".
    EXPECT_EQ(order, (QStringList{u"a:Esente"_s, u"b:Ridotta"_s, u"B:Ordinaria"_s}));
    const auto* b = vat.FindTaxable_byGroupCode(u"b"_s);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Count, 3);
    EXPECT_EQ(b->Taxable, Eur("6.33"));
    EXPECT_EQ(b->VATValue, Eur("0.30"));
    EXPECT_EQ(b->Total, Eur("6.63"));
    // Adding a group does not create a taxable entry: "B" is known by name but has no amounts yet,
    // so the lookup gives null.
    EXPECT_EQ(vat.FindTaxable_byGroupCode(u"B"_s), nullptr);
    Currency taxable, tax, total;
    vat.AddTaxable(u"B"_s, Eur("10.00"), Eur("2.20"), Eur("12.20"));
    // The totals run across the codes: 6.33 + 10.00 = 16.33, 0.30 + 2.20 = 2.50 and 6.63 + 12.20 =
    // 18.83.
    vat.GetTaxableTotals(taxable, tax, total);
    EXPECT_EQ(taxable, Eur("16.33"));
    EXPECT_EQ(tax, Eur("2.50"));
    EXPECT_EQ(total, Eur("18.83"));
}

TEST(ReceiptMacros, SplittingKeepsPlainRunsAndBraceGroups) {
    struct Case {
        QString Text;
        QStringList Segments;
    };
    // A segment ends only where the brace depth is back to zero, so a group with another group
    // inside stays one piece. An empty text gives no segments, not one empty segment.
    const Case cases[] = {
        {u"Cassa {Nome operatore}"_s, {u"Cassa "_s, u"{Nome operatore}"_s}},
        {u"{Nome operatore}{Nome operatore}"_s, {u"{Nome operatore}"_s, u"{Nome operatore}"_s}},
        {u"a{x{Nome operatore}y}b"_s, {u"a"_s, u"{x{Nome operatore}y}"_s, u"b"_s}},
        {u"a}b{c"_s, {u"a}b{c"_s}},  // a stray closing brace only lowers the depth
        {QString(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TPOSTicket_Macro_Helper::ToList(c.Text), c.Segments) << c.Text.toStdString();
}

TEST(ReceiptMacros, KnownMacrosAreReplacedAndCounted) {
    const auto list = TPOSTicket_Macro_Factory::Create_Italian();
    ASSERT_EQ(list->ReadOnlyList().size(), 7u);
    EXPECT_EQ(list->Find_byId(901)->Macro, u"{Valore}"_s);
    EXPECT_EQ(list->Find_byId(12)->Macro, u"{Numero di articoli}"_s);
    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    TESCPOS_Ticket_Values values;
    values.OperatorDisplayText = u"Anna"_s;
    values.DeviceDisplayText = u"D1"_s;
    values.OrderDisplayText = u"N. 17"_s;
    values.OrderEventDisplayText = u"Ombrellone 12"_s;
    values.Print_DateTimeLocal = DateTimeCore::EncodeDateTime(2026, 7, 3, 9, 5, 41, 0);
    struct Case {
        const char* Name;
        PrintAs As;
        QString Text, Result;
        int Count;
    };
    // The count is of macros recognised, not of texts changed: "{Valore}" and the items count stay
    // as written and still count 1. A segment must match a macro whole and in the same letter
    // case, so the nested group is left alone and counts 0. The seconds (41) are dropped from the
    // date. The receipt number depends on the kind of print: a pre-bill shows a fixed word in
    // place of the order's text.
    const Case cases[] = {
        {"words then the operator", PrintAs::eptpas_ScontrinoPOS, u"Cassa: {Nome operatore}"_s, u"Cassa: Anna"_s, 1},
        {"two in a row", PrintAs::eptpas_ScontrinoPOS, u"{Nome operatore}{Nome operatore}"_s, u"AnnaAnna"_s, 2},
        {"other letter case", PrintAs::eptpas_ScontrinoPOS, u"{nome operatore}"_s, u"{nome operatore}"_s, 0},
        {"value stays", PrintAs::eptpas_ScontrinoPOS, u"{Valore}"_s, u"{Valore}"_s, 1},
        {"items count stays", PrintAs::eptpas_ScontrinoPOS, u"  {Numero di articoli} Articoli"_s,
         u"  {Numero di articoli} Articoli"_s, 1},
        {"nested", PrintAs::eptpas_ScontrinoPOS, u"{x{Nome operatore}}"_s, u"{x{Nome operatore}}"_s, 0},
        {"date set", PrintAs::eptpas_ScontrinoPOS, u"{Data e ora di stampa}"_s, u"03/07/2026 09:05"_s, 1},
        {"receipt number", PrintAs::eptpas_ScontrinoPOS, u"{Numero progressivo dello scontrino}"_s, u"N. 17"_s, 1},
        {"pre-bill number", PrintAs::eptpas_PrecontoPOS, u"{Numero progressivo dello scontrino}"_s, u"Estratto"_s, 1},
        {"device and event", PrintAs::eptpas_ScontrinoPOS, u"{Codice del dispositivo}\\{Identificazione scontrino}"_s,
         u"D1\\Ombrellone 12"_s, 2},
        {"empty", PrintAs::eptpas_ScontrinoPOS, QString(), QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QString result;
        EXPECT_EQ(list->ResolveAllMacros(&values, layout.get(), c.As, c.Text, result), c.Count);
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(POSTicket_ResolveMacros(&values, layout.get(), c.As, c.Text), c.Result);
    }
    // An empty value still replaces its macro, leaving just the brackets around it.
    values.OperatorDisplayText.clear();
    EXPECT_EQ(POSTicket_ResolveMacros(&values, layout.get(), PrintAs::eptpas_ScontrinoPOS, u"[{Nome operatore}]"_s), u"[]"_s);
}

TEST(ReceiptMacros, AnUnsetPrintTimeShowsNow) {
    // The values below carry no print time, so the text comes from the clock, which is fixed to
    // make the result predictable. The macro resolves with a null layout too.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 12, 31, 23, 59, 0, 0));
    TESCPOS_Ticket_Values values;
    const QString text = POSTicket_ResolveMacros(&values, nullptr, PrintAs::eptpas_ScontrinoPOS, u"{Data e ora di stampa}"_s);
    TClock::SetFixedNow(0);
    EXPECT_EQ(text, u"31/12/2026 23:59"_s);
}

}  // namespace ReceiptValuesMacros_Test_detail
