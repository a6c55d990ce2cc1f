/*
 * Renders a sample sale through the receipt generators and compares the lines with golden files,
 * marker letters or strings written out here. Render builds the layout, sale and printer anew for
 * each call, so the golden cases share no state; ExpectGolden then reads the stored lines through
 * Golden and checks the width as well. Other tests call single generators on a definition they
 * change step by step, so the order of their statements matters. The last test checks the bytes
 * that precede the content of a printed document.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <any>
#include <memory>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "ReceiptGenerators_TestSupport.h"
#include "ReceiptLayout_TestSupport.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TESCPOS_Ticket_Generator_Raw_Unit.h"
#include "Printing/TESCPOS_VATTable_Generator_Unit.h"
#include "Printing/TPOSPrintersCfg_Unit.h"
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"
#include "Printing/TPOSTicket_Layout_JSON_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptGenerators_Test_detail {

using namespace ReceiptLayout_TestSupport;
using namespace ReceiptGenerators_TestSupport;
using S = TESCPOS_Ticket_SectionId;
using PrintAs = TESCPOS_Ticket_PrintAs;

// Passed as the debug argument, these sections come out filled with marker letters in place of the
// sale's values; Render's empty default gives the real text.
const TESCPOS_Ticket_SectionIds kEveryDebugSection = {S::epts_Title,          S::epts_Items_Header, S::epts_Items_List,
                                                      S::epts_Items_SubTotal, S::epts_Pagamenti,    S::epts_VAT_TableH};

// The layout, sale and printer are owned here and lent to Generate as raw pointers; the lines come
// back by value and outlive them. a_payments takes the values SampleSale knows: 0, 1 or 2.
QStringList Render(int a_width, int a_payments, PrintAs a_as, const TESCPOS_Ticket_SectionIds& a_debug = {}) {
    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    const auto values = SampleSale(a_payments);
    const auto printer = PrinterOfWidth(a_width);
    return TESCPOS_Ticket_Generator_Raw::Generate(a_debug, a_as, layout.get(), values.get(), printer.get());
}

// The layout's own document text: equal texts, equal layouts.
QString LayoutText(const TPOSReceiptLayout& a_layout) {
    TJSONObject jo;
    TPOSTicket_Layout_JSONWriter(QString(64, u'0')).Write_TicketLayout(&a_layout, &jo);
    return jo.ToJSON();
}

// The expected lines of a rendering, kept in tests/data/receipt_layouts/<name>.txt, one line
// between two "|" so that blanks at the ends show. With CALVEXA_GOLDEN_OUT_DIR set, the lines
// rendered are also written there under the same name, for review.
QStringList Golden(const QString& a_name, const QStringList& a_actual) {
    // Written before the stored file is opened, so a new case whose golden file does not exist yet
    // still leaves its rendered lines behind. An unset variable reads as empty and nothing is
    // written.
    const QByteArray outDir = qgetenv("CALVEXA_GOLDEN_OUT_DIR");
    if (!outDir.isEmpty()) {
        QFile out(QDir(QString::fromUtf8(outDir)).filePath(a_name + u".txt"_s));
        if (out.open(QIODevice::WriteOnly))
            for (const QString& l : a_actual) out.write((u"|"_s + l + u"|\n"_s).toUtf8());
    }
    QFile f(QDir(calvexa_test::TestDataDir()).filePath(u"receipt_layouts/"_s + a_name + u".txt"_s));
    // ADD_FAILURE does not end the function, so an empty list is returned and the comparison in
    // ExpectGolden goes on with it.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no golden lines " << f.fileName();
        return {};
    }
    QStringList lines;
    // Skipping empty parts drops the piece after the last newline. A blank printed line is not
    // lost by it, because it is stored as "||".
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // The size check matters for a lone "|", which both starts and ends with the bar but
        // encloses nothing.
        EXPECT_TRUE(l.size() >= 2 && l.startsWith(u'|') && l.endsWith(u'|')) << l;
        // Takes off the two bars: "|AB |" has 5 characters, and the 3 from index 1 are "AB ", with
        // the blank at the end kept.
        lines << l.mid(1, l.size() - 2);
    }
    return lines;
}

// The width is checked apart from the text, so a golden file that itself holds a line too long for
// the printer still fails. Shorter lines pass.
void ExpectGolden(const QString& a_name, const QStringList& a_actual, int a_width) {
    EXPECT_EQ(a_actual, Golden(a_name, a_actual));
    for (const QString& l : a_actual) EXPECT_LE(l.size(), a_width) << '"' << l.toStdString() << '"';
}

// Each case is rendered twice, plain and with all debug sections, and compared with <name>.txt and
// <name>_debug.txt. A new row in the table therefore needs two golden files.
TEST(ReceiptGenerators, TheDefaultReceiptAndPreBillAtTwoWidths) {
    struct Case {
        QString Name;
        int Width, Payments;
        PrintAs As;
    };
    const Case cases[] = {
        {u"receipt_48"_s, 48, 2, PrintAs::eptpas_ScontrinoPOS},      {u"receipt_32"_s, 32, 2, PrintAs::eptpas_ScontrinoPOS},
        {u"prebill_0_48"_s, 48, 0, PrintAs::eptpas_PrecontoPOS},     {u"prebill_1_48"_s, 48, 1, PrintAs::eptpas_PrecontoPOS},
        {u"prebill_2_48"_s, 48, 2, PrintAs::eptpas_PrecontoPOS},     {u"prebill_0_32"_s, 32, 0, PrintAs::eptpas_PrecontoPOS},
        {u"prebill_1_32"_s, 32, 1, PrintAs::eptpas_PrecontoPOS},     {u"prebill_2_32"_s, 32, 2, PrintAs::eptpas_PrecontoPOS},
        {u"receipt_nopayments_48"_s, 48, 0, PrintAs::eptpas_ScontrinoPOS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        ExpectGolden(c.Name, Render(c.Width, c.Payments, c.As), c.Width);
        ExpectGolden(c.Name + u"_debug"_s, Render(c.Width, c.Payments, c.As, kEveryDebugSection), c.Width);
    }
}

// A blank is not among the letters the callers pass, so a gap in the markers fails: "LLDD" passes
// for "LQDUTVR.", "LL DD" does not. An empty line fails too, which keeps a row that was not filled
// from passing unnoticed.
bool OnlyOf(const QString& a_line, const QString& a_letters) {
    for (QChar c : a_line)
        if (!a_letters.contains(c)) return false;
    return !a_line.isEmpty();
}

TEST(ReceiptGenerators, DebugSectionsFillTheirCellsWithMarkerLetters) {
    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    const auto values = SampleSale(2);
    // The layout is built once, outside the loop, so the pass at 32 starts from whatever the pass
    // at 48 left in it.
    for (int width : {48, 32}) {
        SCOPED_TRACE(width);
        const auto printer = PrinterOfWidth(width);
        TESCPOS_Ticket_Items_Generator_Raw items;
        const auto rows = items.Generate(kEveryDebugSection, layout.get(), values->Items(), printer.get());
        ASSERT_NE(rows, nullptr);
        // One line for each of the three items of the sample sale. The fatal form ends the test
        // here if a line is missing, as an empty list would pass the loop below unchecked.
        ASSERT_EQ(rows->Groups.size(), 3);
        for (const QString& l : rows->Groups) EXPECT_TRUE(OnlyOf(l, u"LQDUTVR."_s)) << l;
        EXPECT_TRUE(OnlyOf(rows->Header, u"LQDUTVR."_s)) << rows->Header;
        TESCPOS_Ticket_Payments_Generator_Raw payments;
        const auto paid = payments.Generate(kEveryDebugSection, &layout->Payments()->Definition, values->Payments(), printer.get());
        ASSERT_NE(paid, nullptr);
        // Two payments and the change row make three.
        ASSERT_EQ(paid->Groups.size(), 3);
        for (const QString& l : paid->Groups) EXPECT_TRUE(OnlyOf(l, u"LDVR."_s)) << l;
        TESCPOS_VATTable_Generator vat;
        const auto table = vat.Generate(kEveryDebugSection, &layout->VATTable()->Definition, values->VATTable(), printer.get(), true);
        ASSERT_NE(table, nullptr);
        for (const QString& l : table->Groups) EXPECT_TRUE(OnlyOf(l, u"LCNTVR."_s)) << l;
        TESCPOS_Ticket_ItemsSubTotal_Generator_Raw subTotal;
        const auto totals = subTotal.Generate(kEveryDebugSection, &layout->SubTotal()->Definition, values->Items(), printer.get());
        ASSERT_EQ(totals->Discounts.size(), 2);
        // The subtotal and total are joined to the two discount lines so that all four go through
        // the same check.
        for (const QString& l : totals->Discounts + QStringList{totals->SubTotal, totals->Total})
            EXPECT_TRUE(OnlyOf(l, u"LTV.R"_s)) << l;
    }
}

TEST(ReceiptGenerators, RenderingTwiceGivesTheSameLinesAndLeavesTheLayoutAsItWas) {
    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    const auto values = SampleSale(2);
    const auto printer = PrinterOfWidth(48);
    // Taken before the first rendering; automatic widths worked out while generating must not show
    // up in the layout afterwards.
    const QString before = LayoutText(*layout);
    const QStringList first = TESCPOS_Ticket_Generator_Raw::Generate({}, PrintAs::eptpas_ScontrinoPOS, layout.get(), values.get(), printer.get());
    EXPECT_EQ(LayoutText(*layout), before);
    EXPECT_EQ(TESCPOS_Ticket_Generator_Raw::Generate({}, PrintAs::eptpas_ScontrinoPOS, layout.get(), values.get(), printer.get()), first);

    // An unknown display mode stops the items generator after it set its automatic widths.
    layout->Items()->Definition.UnitPrice_DisplayMode = static_cast<TUnitPriceDisplayMode>(7);
    // The text is taken again because the mode has just been changed; the comparison below then
    // shows what Generate alone does to the layout when it stops halfway.
    const QString broken = LayoutText(*layout);
    EXPECT_EQ(MessageOf([&] {
                  TESCPOS_Ticket_Generator_Raw::Generate({}, PrintAs::eptpas_ScontrinoPOS, layout.get(), values.get(), printer.get());
              }),
              u"Error Message"_s);
    EXPECT_EQ(LayoutText(*layout), broken);
    EXPECT_EQ(MessageOf([&] {
                  TESCPOS_Ticket_Generator_Raw::Generate({}, PrintAs::eptpas_NotSpecified, layout.get(), values.get(), printer.get());
              }),
              u"Error Message"_s);
    EXPECT_EQ(MessageOf([&] { TESCPOS_Ticket_Generator_Raw::Generate({}, PrintAs::eptpas_ScontrinoPOS, nullptr, values.get(), printer.get()); }),
              u"Error Message"_s);
}

// With a quantity of one the unit price equals the total, so both cells stay blank, yet they keep
// their place in the line.
TEST(ReceiptGenerators, ItemsOfQuantityOneLeaveTheQuantityAndUnitPriceBlank) {
    auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    // 0 stands for an automatic width, to be worked out while rendering.
    layout->Items()->Definition.Column_Quantity.CharWidth = 0;
    // With this text cleared, the rendered header is expected to be empty, as the end of the test
    // checks.
    layout->Items()->Definition.Column_TotalPrice.HeaderText.clear();
    TESCPOS_Ticket_Values values;
    AddItem(values, 1, u"Caffe"_s, "1.20", "1.20", u"A"_s);
    AddItem(values, 1, u"Brioche"_s, "1.50", "1.50", u"A"_s);
    // The 32 characters go to columns of 1, 12, 8 and 8, which is 29, and three gaps of one. For
    // "Caffe" that gives 2 blanks, 5 letters, 21 blanks and the 4 characters of "1,20".
    const auto printer = PrinterOfWidth(32);
    TESCPOS_Ticket_Items_Generator_Raw g;
    const auto result = g.Generate({}, layout.get(), values.Items(), printer.get());
    ASSERT_NE(result, nullptr);
    // Quantity: automatic, one blank character; description: the 12 left; unit price: blank in
    // its 8; total: right-aligned in its 8.
    EXPECT_EQ(result->Groups, (QStringList{u"  Caffe"_s + QString(21, u' ') + u"1,20"_s, u"  Brioche"_s + QString(19, u' ') + u"1,50"_s}));
    // The width found for the quantity column must not stay in the definition, or the next
    // rendering would take it for a fixed one.
    EXPECT_EQ(layout->Items()->Definition.Column_Quantity.CharWidth, 0);
    EXPECT_TRUE(result->Header.isEmpty());
}

TEST(ReceiptGenerators, TheVATTableFitsItsColumnsIntoTheLine) {
    TESCPOS_VATTable_Horizontal_Definition def;
    TESCPOS_VATTable_Horizontal_DefinitionFactory::PrepareDefinition_Default(&def);
    // Without margins the columns share all 48 characters, which the exact sizes below rely on.
    def.Margin_Left_CharWidth = 0;
    def.Margin_Right_CharWidth = 0;
    const auto values = SampleSale(0);
    const auto printer = PrinterOfWidth(48);
    TESCPOS_VATTable_Generator g;
    const auto table = g.Generate({}, &def, values->VATTable(), printer.get(), true);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Groups.size(), 3);
    ExpectGolden(u"vattable_48"_s, table->ToStringArray(), 48);
    // Stricter than ExpectGolden, which accepts shorter lines: here the columns must fill the line
    // exactly.
    for (const QString& l : table->Groups) EXPECT_EQ(l.size(), 48) << l.toStdString();
    EXPECT_EQ(table->Totals.size(), 48);

    // The name's minimum: 20 fits by shrinking the amounts, 44 would need them below 0.
    def.RowRows_Name.CharWidth = 20;
    const auto narrow = g.Generate({}, &def, values->VATTable(), printer.get(), true);
    ASSERT_NE(narrow, nullptr);
    // The first two characters belong to the group code and its gap. The name follows, 7
    // characters padded with blanks to 20.
    EXPECT_EQ(narrow->Groups[0].mid(2, 20), u"IVA 22%             "_s);
    def.RowRows_Name.CharWidth = 44;
    // After the code and its gap 46 characters remain, and a name of 44 leaves 2 for three amounts
    // and what separates them. A table that does not fit is reported by a null result, not by an
    // error.
    EXPECT_EQ(g.Generate({}, &def, values->VATTable(), printer.get(), true), nullptr);

    // Without the taxable column the name is one character wide.
    def.RowRows_Name.CharWidth = 0;
    def.RowRows_Imponibile.Print = false;
    const auto noTaxable = g.Generate({}, &def, values->VATTable(), printer.get(), false);
    ASSERT_NE(noTaxable, nullptr);
    EXPECT_EQ(noTaxable->Groups[0].size(), 48);
    // With the last argument false no group code is printed, and the line starts with the name,
    // cut from "IVA 22%" to its first letter.
    EXPECT_TRUE(noTaxable->Groups[0].startsWith(u"I "_s)) << noTaxable->Groups[0].toStdString();

    // Neither the VAT nor the total prints: no step can change the width, and the fitting ends.
    def.RowRows_Imposta.Print = false;
    // The result of the call that follows is left unchecked: what counts is that it returns.
    def.RowRows_Totale.Print = false;
    (void)g.Generate({}, &def, values->VATTable(), printer.get(), false);

    def.RowRows_Imponibile.Print = true;
    // The code column holds one character, so the two of "AB" end in an error once codes are
    // printed, which the last argument asks for.
    TESCPOS_VATTableValues twoChars;
    twoChars.AddGroup(u"AB"_s, u"x"_s, Currency(22));
    twoChars.AddTaxable(u"AB"_s, Currency(1), Currency(0), Currency(1));
    EXPECT_EQ(MessageOf([&] { g.Generate({}, &def, &twoChars, printer.get(), true); }), u"Error Message"_s);
}

TEST(ReceiptGenerators, TheDocumentBasePreparesThePrinterBeforeTheContent) {
    // Its content is a single byte, so everything before the last byte of the output comes from
    // the base class.
    class TTextDocument final : public TESCPOSGeneratorBase {
    protected:
        // The any_cast needs exactly an int; another type inside the std::any would throw
        // std::bad_any_cast.
        void CreateContent(const std::any& a_content) override { FBS->AddArrayOfBytes({uint8_t(std::any_cast<int>(a_content))}); }
    };
    TPOSPrintersCfg_Item cfg;
    // 19 is hexadecimal 13 and must appear in the output as the last byte of 1b7413.
    cfg.FCodePage_asESCPOSn = 19;
    const auto clone = cfg.DeepClone();
    EXPECT_EQ(clone->FCodePage_asESCPOSn, 19);
    TTextDocument doc;
    EXPECT_EQ(doc.CreatePrintDocument(&cfg, std::any(0x41)), QByteArray::fromHex("1b40 1b7413 1b4d30 1b6130 1b2100 41"));
    // The same document object is used again: the code page must be read anew (16 is hexadecimal
    // 10), and the bytes of the first document must not reappear in the second.
    cfg.FCodePage_asESCPOSn = 16;
    EXPECT_EQ(doc.CreatePrintDocument(&cfg, std::any(0x42)), QByteArray::fromHex("1b40 1b7410 1b4d30 1b6130 1b2100 42"));
}

}  // namespace ReceiptGenerators_Test_detail
