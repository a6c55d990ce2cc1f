/*
 * Follows the list of totals per customer from its rows to the printed page. Cliente makes the
 * rows, the adapter turns them into cell texts by column id, the description sets the page and the
 * columns, and the printer draws them into a PDF that pdftotext reads back. The adapter is given
 * plain pointers to rows the test owns, so the rows have to outlive the printing. The two tests
 * that print are skipped where pdftotext is not installed.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QTemporaryDir>
#include <cmath>

#include "../Modelli/FixedClockTestSupport.h"
#include "PdfTestSupport.h"
#include "Printing/PrintListModel_Unit.h"
#include "Printing/RiepilogoTotaliPerCliente_PrintList_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintList_Test_detail {

namespace {

// The total is fixed at 100 and the residue follows from a_paid, so 0 and 100 each make a row with
// a single zero amount: in the paid column for 0, in the residue column for 100.
std::unique_ptr<TRiepilogoTotaliPerCliente_Item> Cliente(const QString& a_name, bool a_closed, int a_paid) {
    auto i = std::make_unique<TRiepilogoTotaliPerCliente_Item>(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    i->Customer_Name = a_name;
    i->Customer_Tel = u"333"_s;
    i->PO_DateStart = DateTimeCore::EncodeDate(2024, 7, 1);
    i->PO_DateEnd = DateTimeCore::EncodeDate(2024, 7, 14);
    i->PO_GG = 14;
    i->Chiuso = a_closed;
    i->TotaleAcquistato = Currency(100);
    i->TotalePagato = Currency(a_paid);
    i->TotaleResiduo = Currency(100 - a_paid);
    return i;
}

class PrintList : public ::testing::Test {
protected:
    // The texts expected below are in Italian form, such as "100,00" with a comma. QLocale's
    // default holds for the whole process, so it is set before each test and not taken for
    // granted.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

TEST_F(PrintList, DescriptionOfTheTotalsPerCustomer) {
    const auto m = TRiepilogoTotaliPerCliente_PrintList_Description_Factory::CreateDescription();
    EXPECT_EQ(m->FPage.FOrientation, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait);
    EXPECT_FLOAT_EQ(m->FPage.FMargin.MarginTop_cm, 2.5f);
    EXPECT_FLOAT_EQ(m->FPage.FMargin.MarginLeft_cm, 1.8f);
    EXPECT_EQ(m->FHeaderMode, TPrintList_HeaderMode_Enum::pl_hm_AllPages);
    EXPECT_FLOAT_EQ(m->FHeaderHeight_cm, 1.2f);
    EXPECT_FLOAT_EQ(m->FRowHeight_cm, 1.0f);
    EXPECT_TRUE(m->FAlternateRowBackgroundColors);
    // Stops here on another count, since the loop below reads seven items by index.
    ASSERT_EQ(m->FColumns.Count(), 7);
    QList<int> ids;
    QStringList headers;
    for (int i = 0; i < 7; ++i) {
        // The id says what a column shows and is what the adapter is asked with; the position is
        // only its place on the page. The guest's name has id 6 and position 0.
        ids << m->FColumns.Item(i)->FColumnId_b1;
        headers << m->FColumns.Item(i)->FHeader.FText;
        EXPECT_EQ(m->FColumns.Item(i)->FPosition_b0, i);
        EXPECT_EQ(m->FColumns.Item(i)->FTextSettings.FPerimeterColor, 0xFFC0C0C0u);
        EXPECT_TRUE(m->FColumns.Item(i)->FHeader.FTextSettings.FBold);
    }
    EXPECT_EQ(ids, (QList<int>{6, 3, 5, 9, 10, 11, 12}));
    EXPECT_EQ(headers, (QStringList{u"Ospite"_s, u"Data fine"_s, u"Posti"_s, u"Chiuso"_s, u"Totale"_s, u"Pagato"_s, u"Residuo"_s}));
    EXPECT_EQ(m->FColumns.Item(4)->FTextSettings.FHAlign, TPrint_TextAlign_H_Enum::pta_h_Right);
}

TEST_F(PrintList, CellTextsByColumnId) {
    const auto a = Cliente(u"Rossi"_s, true, 0);
    // The second row is null on purpose: it counts as a row, but reading it fails below.
    TRiepilogoTotaliPerCliente_PrintList_DataAdapter adapter({a.get(), nullptr});
    EXPECT_EQ(adapter.GetDataRowCount(), 2);
    EXPECT_EQ(adapter.GetDataRowText(0, 6), u"Rossi"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 2), u"01/07/2024"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 3), u"14/07/2024"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 4), u"14 gg"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 5), QString());  // no dates or spots available
    EXPECT_EQ(adapter.GetDataRowText(0, 7), u"333"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 9), u"Si"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 10), u"100,00 \u20AC"_s);
    EXPECT_EQ(adapter.GetDataRowText(0, 11), u"0"_s);  // nothing paid: a zero, not a blank
    // An unknown column id gives a blank cell, whereas a wrong row is an error.
    EXPECT_EQ(adapter.GetDataRowText(0, 99), QString());
    EXPECT_EQ(adapter.GetDataRowType(0), TPrintList_RowType_Enum::prt_RigaDati);
    // Row 1 is the null one and row 2 lies past the end; both raise the same message.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)adapter.GetDataRowText(1, 6); }), u"Error Message"_s);
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)adapter.GetDataRowText(2, 6); }), u"Error Message"_s);
    EXPECT_EQ(PrintList_DaysToText(1), u"1 g"_s);
    EXPECT_EQ(PrintList_DaysToText(0), QString());
    // 0.75 has no whole day in it, only a time, and prints as no date.
    EXPECT_EQ(PrintList_DateToText(0.75), QString());
    EXPECT_EQ(PrintList_BoolToText(false), u"No"_s);
}

TEST_F(PrintList, PrintedToPdfOnSeveralPagesWithHeadersOnEach) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    // items owns the rows and refs only points to them. The rows live on the heap, so the pointers
    // hold while the vector grows.
    std::vector<std::unique_ptr<TRiepilogoTotaliPerCliente_Item>> items;
    QList<const TRiepilogoTotaliPerCliente_Item*> refs;
    // Forty rows of 1 cm are taller than an A4 page of 29.7 cm, so the list has to run over to a
    // second page.
    for (int i = 0; i < 40; ++i) {
        // The number is padded to two digits, which gives "Cliente 01" for the first row.
        items.push_back(Cliente(u"Cliente %1"_s.arg(i + 1, 2, 10, QLatin1Char('0')), i % 2 == 0, i));
        refs << items.back().get();
    }
    TRiepilogoTotaliPerCliente_PrintList_DataAdapter adapter(refs);
    const auto m = TRiepilogoTotaliPerCliente_PrintList_Description_Factory::CreateDescription();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.pdf"_s);
    {
        QString error;
        // The PDF writer lives inside StampaElenco and is gone when it returns, so the file is
        // finished before pdftotext opens it.
        ASSERT_TRUE(pdf_test::StampaElenco(m.get(), &adapter, path, error)) << error;
    }
    const QString text = pdf_test::TPdfPrinter::Text(path);
    EXPECT_TRUE(text.contains(u"Cliente 01"_s)) << text;
    EXPECT_TRUE(text.contains(u"Cliente 40"_s)) << text;
    EXPECT_GE(text.count(u"Ospite"_s), 2) << text;  // a second page with its headers
    EXPECT_GE(text.count(QChar(0x0C)), 1);           // page break
    EXPECT_TRUE(text.contains(u"14/07/2024"_s));
    QString error;
    // A missing device is answered with false and a reason, not with an exception.
    EXPECT_FALSE(TPrintList_Printer::Print(m.get(), &adapter, nullptr, error));
    EXPECT_FALSE(error.isEmpty());
}

// A customer who paid nothing, and one who owes nothing: their zero amounts are printed as "0".
TEST_F(PrintList, AZeroAmountIsPrintedAsZero) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    const auto nulla = Cliente(u"Bianchi"_s, false, 0);
    const auto tutto = Cliente(u"Verdi"_s, true, 100);
    TRiepilogoTotaliPerCliente_PrintList_DataAdapter adapter({nulla.get(), tutto.get()});
    const auto m = TRiepilogoTotaliPerCliente_PrintList_Description_Factory::CreateDescription();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zero.pdf"_s);
    QString error;
    ASSERT_TRUE(pdf_test::StampaElenco(m.get(), &adapter, path, error)) << error;
    const QList<pdf_test::TPage> pagine = pdf_test::Pages(path);
    // Two rows fit on one page, and the search for words below looks at that page only.
    ASSERT_EQ(pagine.size(), 1);
    const QList<pdf_test::TWord>& parole = pagine[0].Words;
    // Gives the box of the first word with exactly this text, or a null box when the page has
    // none.
    const auto parola = [&](const QString& a_testo) {
        for (const pdf_test::TWord& w : parole)
            if (w.Text == a_testo) return w.Box;
        return QRectF();
    };
    // The words on a row's line: the header's columns tell which cell each one is in.
    const auto zeri = [&](const QString& a_nome) {
        const QRectF riga = parola(a_nome);
        QList<QRectF> r;
        for (const pdf_test::TWord& w : parole)
            if (w.Text == u"0"_s && std::abs(w.Box.center().y() - riga.center().y()) < riga.height() / 2) r << w.Box;
        return r;
    };
    const QRectF totale = parola(u"Totale"_s), pagato = parola(u"Pagato"_s), residuo = parola(u"Residuo"_s);
    // A header that was not found has a null box at the origin, which would make the comparisons
    // of position meaningless.
    ASSERT_FALSE(totale.isNull() || pagato.isNull() || residuo.isNull()) << pdf_test::TPdfPrinter::Text(path).toStdString();
    const QList<QRectF> bianchi = zeri(u"Bianchi"_s), verdi = zeri(u"Verdi"_s);
    // Exactly one zero is needed: with none the index below would fail, with two it would not say
    // which cell was read.
    ASSERT_EQ(bianchi.size(), 1) << pdf_test::TPdfPrinter::Text(path).toStdString();
    ASSERT_EQ(verdi.size(), 1) << pdf_test::TPdfPrinter::Text(path).toStdString();
    // Nothing paid: under "Pagato"; nothing due: under "Residuo".
    EXPECT_GT(bianchi[0].center().x(), totale.right());
    // The headers run "Totale", "Pagato", "Residuo", so right of the first and left of the last
    // means the middle column. For the other customer, right of "Pagato" leaves only the last one.
    EXPECT_LT(bianchi[0].center().x(), residuo.left());
    EXPECT_GT(verdi[0].center().x(), pagato.right());
}

}  // namespace
}  // namespace PrintList_Test_detail
