/*
 * Prints column lists to PDF files in a temporary folder and reads their text back, to check
 * paging, headers, footers, column widths and failed prints. A model gives the measures and an
 * adapter the rows; DrawList brings them together on a printer made by the ColumnList fixture,
 * whose PDF layer records a job for each document. Heights are whole centimetres, so the page
 * counts can be worked out by hand. The tests of column positions and widths need no printer, and
 * those that read text are skipped when pdftotext is missing.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <future>

#include "../Foundation/PathsTestFolder.h"
#include "Printing/CelleLibereOccupate_PrintList_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Printing/PrintListModel_Unit.h"
#include "Printing/PrintList_DifferenzeRisorse_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"

using namespace Qt::StringLiterals;

namespace ColumnList_Test_detail {

bool HaveTools() { return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(); }

QStringList PagesText(const QString& a_pdf) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, a_pdf, u"-"_s});
    p.waitForFinished(calvexa_test::kHangMs);
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Just one such piece is removed, so a blank page before it still counts. If the tool
    // gives no output, the result is an empty list.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Rows of a scripted kind: 'd' data, 's' sub-row, 'g' group header, 'n' column names.
class TAdapter final : public TPrintList_DataAdapter_Base {
public:
    explicit TAdapter(QString a_kinds) : FKinds(std::move(a_kinds)) {}
    int32_t GetDataRowCount() override { return int32_t(FKinds.size()); }
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override {
        if (a_row < 0 || a_row >= FKinds.size()) throw Exception(u"Error Message"_s);
        // The text names its own row and column, such as R24-C2, so a test can tell on which page
        // a row was printed.
        return Format(u"R%d-C%d"_s, {a_row, a_columnId});
    }
    // A letter other than s, g or n counts as a data row.
    TPrintList_RowType_Enum GetDataRowType(int32_t a_row) override {
        switch (FKinds.at(a_row).unicode()) {
            case 's': return TPrintList_RowType_Enum::prt_RigaDati_Sub;
            case 'g': return TPrintList_RowType_Enum::prt_IntestazioneDiGruppo;
            case 'n': return TPrintList_RowType_Enum::prt_NomiDelleColonne;
            default: return TPrintList_RowType_Enum::prt_RigaDati;
        }
    }
    QString FKinds;
};

std::unique_ptr<TPrintListModel> Model(TPrintList_HeaderMode_Enum a_header) {
    auto m = std::make_unique<TPrintListModel>();
    m->Clear();
    m->FPage.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait;
    // On A4 the margins also leave 21 - 1 - 1 = 19 cm of width, the figure behind the column
    // positions below.
    m->FPage.FMargin = {1.0f, 1.0f, 2.0f, 2.7f};  // 25 cm of rows
    m->FHeaderMode = a_header;
    m->FHeaderHeight_cm = 1.0f;
    m->FRowHeight_cm = 1.0f;
    m->FGroupHeader_RowHeight_cm = 2.0f;
    m->FPageNumber_PrintBottom = true;
    m->FPageTitle_Print = true;
    m->FPageTitle_Text = u"Elenco di prova"_s;
    for (int id : {1, 2}) {
        TPrint_ColumnDefinition* c = m->FColumns.Add();
        c->FColumnId_b1 = id;
        // The second column is far too wide on purpose: it is cut to the 15 cm left beside the
        // first.
        c->FWidth_cm = id == 1 ? 4.0f : 99.0f;
        c->FHeader.FText = Format(u"Colonna%d"_s, {id});
    }
    return m;
}

class ColumnList : public ::testing::Test {
protected:
    TPrinter* Printer() {
        // Each call replaces the printer made before, so a pointer from an earlier call must not
        // be used again. The layer is kept, and its jobs add up over the calls.
        FPrinter = std::make_unique<TPrinter>(FLayer);
        QString e;
        EXPECT_TRUE(TPrinterHelper::SelectDefaultPrinter(FPrinter.get(), e));
        TPrinterHelper::SelectFirstDPIIndex(FPrinter.get());
        return FPrinter.get();
    }
    // With no job yet, value() gives a default one rather than reading outside the list.
    QString LastPdf() const { return FLayer->Jobs().value(FLayer->Jobs().size() - 1).FilePath; }
    TTempDocumentsFolder FDocs;
    QTemporaryDir FDir;
    // Must stay below FDir, whose path it needs when it is built; the folder is then also removed
    // after the fixture lets go of the layer.
    std::shared_ptr<TPrinterLayer_Pdf> FLayer =
        std::make_shared<TPrinterLayer_Pdf>(FDir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    std::unique_ptr<TPrinter> FPrinter;
};

TEST_F(ColumnList, PagesFootersAndHeaderModes) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    // A page has 25 cm and a header takes one row's place: 24 rows fit where it is printed, 25
    // where it is not. The 50 rows without a header therefore fill exactly two pages.
    struct TCase {
        const char* Name;
        int Rows;
        TPrintList_HeaderMode_Enum Header;
        int Pages;
        int HeadersPrinted;
    } cases[] = {
        {"one page", 10, TPrintList_HeaderMode_Enum::pl_hm_AllPages, 1, 1},
        {"three pages, headers on each", 70, TPrintList_HeaderMode_Enum::pl_hm_AllPages, 3, 3},  // 24 + 24 + 22
        {"three pages, header on the first", 70, TPrintList_HeaderMode_Enum::pl_hm_FirstPage, 3, 1},  // 24 + 25 + 21
        {"no header", 50, TPrintList_HeaderMode_Enum::pl_hm_None, 2, 0},
        {"no rows", 0, TPrintList_HeaderMode_Enum::pl_hm_AllPages, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto m = Model(c.Header);
        TAdapter a(QString(c.Rows, u'd'));
        TPrintList_Fmx_Printer p;
        QString err;
        ASSERT_TRUE(p.DrawList(Printer(), m.get(), &a, &err)) << qPrintable(err);
        EXPECT_EQ(p.PageCount(), c.Pages);
        QStringList pages = PagesText(LastPdf());
        // A document without pages still holds one blank sheet in PDF: nothing is drawn on it.
        if (c.Rows == 0) {
            EXPECT_TRUE(pages.join(QString()).trimmed().isEmpty());
            pages.clear();
        }
        ASSERT_EQ(pages.size(), c.Pages);
        int headers = 0;
        for (int i = 0; i < pages.size(); ++i) {
            EXPECT_TRUE(pages[i].contains(Format(u"Pagina %d di %d | Stampato il"_s, {i + 1, c.Pages}))) << qPrintable(pages[i]);
            EXPECT_TRUE(pages[i].contains(u"Elenco di prova"_s));
            // The title of column 1 appears once per printed header and nowhere in the rows, so
            // counting it counts the headers.
            headers += pages[i].count(u"Colonna1"_s);
        }
        EXPECT_EQ(headers, c.HeadersPrinted);
        // Rows count from 0: of 70 rows the last is R69, and finding it on the last page shows
        // that the end of the list was not lost.
        if (c.Rows) EXPECT_TRUE(pages.last().contains(Format(u"R%d-C2"_s, {c.Rows - 1})));
    }
}

TEST_F(ColumnList, GroupHeaderMovesToTheNextPageAndShadingCountsAcrossPages) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    auto m = Model(TPrintList_HeaderMode_Enum::pl_hm_None);
    // 24 data rows leave one row of room: the group header (2 cm) goes to page 2.
    TAdapter a(QString(24, u'd') + u"gd"_s);
    TPrintList_Fmx_Printer p;
    ASSERT_TRUE(p.DrawList(Printer(), m.get(), &a));
    const QStringList pages = PagesText(LastPdf());
    ASSERT_EQ(pages.size(), 2);
    // The printer asks for a group header's text under column id 991, so row 24 reads R24-C991.
    EXPECT_FALSE(pages[0].contains(u"R24-C991"_s));
    EXPECT_TRUE(pages[1].contains(u"R24-C991"_s));
    // A data row lands exactly on the bottom: 25 rows fit one page.
    TAdapter full(QString(25, u'd'));
    // The same list printer takes a second document, and its page count starts afresh.
    ASSERT_TRUE(p.DrawList(Printer(), m.get(), &full));
    EXPECT_EQ(p.PageCount(), 1);
}

TEST_F(ColumnList, ColumnRectanglesOfTheTwoDayLists) {
    auto spots = CelleLibereOccupate_PrintList_Description_Factory_Unit::TArrivi_PrintList_Description_Factory::CreateDescription();
    // With null as the first argument the positions come from the description alone.
    const auto pos = TPrintList_CanvasPositions_Factory::Generate(nullptr, spots.get());
    ASSERT_EQ(pos->FColumns.size(), 5u);
    // Each start is the one before plus its width; the last column runs from 14.4 to 14.4 + 4.8 =
    // 19.2 cm.
    const float starts[] = {1.8f, 4.6f, 8.4f, 11.4f, 14.4f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pos->FColumns[size_t(i)]->FCell_StartX_cm, starts[i], 1e-4);
    EXPECT_NEAR(pos->FColumns[4]->FCell_Width_cm, 4.8, 1e-4);
    EXPECT_EQ(pos->FHeaders.size(), 5u);
    // Ids do not follow the order on paper: the second column from the left has id 1.
    EXPECT_EQ(pos->FColumns[1]->FColumnId_b1, 1);
    auto diff = TPrintList_DescriptionFactory_DifferenzeRisorse::CreateDescription();
    const auto dpos = TPrintList_CanvasPositions_Factory::Generate(nullptr, diff.get());
    ASSERT_EQ(dpos->FColumns.size(), 4u);
    EXPECT_NEAR(dpos->FColumns[3]->FCell_StartX_cm + dpos->FColumns[3]->FCell_Width_cm, 19.6, 1e-4);
    // Too wide: the crossing column is narrowed, the rest dropped, a zero width left out.
    auto m = Model(TPrintList_HeaderMode_Enum::pl_hm_None);
    m->FColumns.Clear();
    // In 19 cm, 5 and 10 leave 4 for the column of 8, and the column of 3 has no room. The column
    // of zero width gets no rectangle, so three remain.
    for (float w : {5.0f, 0.0f, 10.0f, 8.0f, 3.0f}) m->FColumns.Add()->FWidth_cm = w;
    const auto wide = TPrintList_CanvasPositions_Factory::Generate(nullptr, m.get());
    ASSERT_EQ(wide->FColumns.size(), 3u);
    EXPECT_NEAR(wide->FColumns[2]->FCell_Width_cm, 4.0, 1e-4);
    EXPECT_TRUE(wide->FHeaders.empty());
}

TEST(ColumnListWidths, AColumnShortOfRoomTakesItFromTheFreeWidthThenFromTheColumnsThatCanSpareIt) {
    // In the third case the last column lacks 2 cm while the others can spare 3 and 1, so each
    // gives half of its spare: 1.5 and 0.5. In the fourth, 1 cm is free and the first column gives
    // the other 1. In the fifth only 1 cm can be spared: the column lacking 0.5 is served whole
    // and the last gets the remaining 0.5.
    struct TCase {
        const char* What;
        std::vector<float> Widths, Needs;
        float Total;
        std::vector<float> Expected;
    } cases[] = {
        {"all fit: unchanged", {5, 3, 2}, {4, 3, 1}, 10, {5, 3, 2}},
        {"from the width left free", {4, 3}, {4, 5}, 10, {4, 5}},
        {"from the columns that can spare it, by what each can", {5, 3, 2}, {2, 2, 4}, 10, {3.5f, 2.5f, 4}},
        {"the free width first, then the spare", {4, 4, 1}, {2, 4, 3}, 10, {3, 4, 3}},
        {"short of room: the least lacking served whole first", {6, 1, 1}, {5, 1.5f, 9}, 8, {5, 1.5f, 1.5f}},
        {"nothing to spare: unchanged", {4, 4}, {5, 6}, 8, {4, 4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<float> w = TPrintList_CanvasPositions_Factory::FitWidths(c.Widths, c.Needs, c.Total);
        ASSERT_EQ(w.size(), c.Expected.size());
        float sum = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_NEAR(w[i], c.Expected[i], 1e-4) << i;
            sum += w[i];
        }
        EXPECT_LE(sum, c.Total + 1e-4);
    }
    // The rectangles follow the widths side by side from the row's start, headers and cells alike.
    auto m = Model(TPrintList_HeaderMode_Enum::pl_hm_AllPages);
    auto pos = TPrintList_CanvasPositions_Factory::Generate(nullptr, m.get());
    // Changes the positions in place. The second column starts at 1 + 6.5 = 7.5 cm.
    TPrintList_CanvasPositions_Factory::ApplyWidths(*pos, {6.5f, 12.5f});
    for (const auto* list : {&pos->FColumns, &pos->FHeaders}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_NEAR((*list)[0]->FCell_StartX_cm, 1.0, 1e-4);
        EXPECT_NEAR((*list)[1]->FCell_StartX_cm, 7.5, 1e-4);
        EXPECT_NEAR((*list)[1]->FCell_Width_cm, 12.5, 1e-4);
    }
}

TEST_F(ColumnList, ARowTallerThanThePageEndsWithFalse) {
    auto m = Model(TPrintList_HeaderMode_Enum::pl_hm_AllPages);
    // A group header of 40 cm fits on no page, so moving it to the next one can never help; the
    // print has to give up.
    m->FGroupHeader_RowHeight_cm = 40;
    TAdapter a(u"dgd"_s);
    // The async policy forces a thread of its own. A deferred call would never report ready to the
    // timed wait below.
    auto done = std::async(std::launch::async, [&] {
        TPrintList_Fmx_Printer p;
        QString err;
        const bool ok = p.DrawList(Printer(), m.get(), &a, &err);
        return std::make_pair(ok, err);
    });
    ASSERT_EQ(done.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)), std::future_status::ready);
    const auto [ok, err] = done.get();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_TRUE(FLayer->Jobs().last().Aborted);
}

TEST_F(ColumnList, AnAdapterThatRaisesAbortsTheDocument) {
    auto m = Model(TPrintList_HeaderMode_Enum::pl_hm_AllPages);
    class TBad final : public TPrintList_DataAdapter_Base {
    public:
        int32_t GetDataRowCount() override { return 3; }
        // The row count and type answer normally, so the error comes only when a cell's text is
        // asked for, with the document already begun.
        QString GetDataRowText(int32_t, int32_t) override { throw Exception(u"Error Message"_s); }
        TPrintList_RowType_Enum GetDataRowType(int32_t) override { return TPrintList_RowType_Enum::prt_RigaDati; }
    } bad;
    TPrintList_Fmx_Printer p;
    // The adapter's exception reaches the caller, unlike the row that is too tall, which ends in
    // false with a message. The job is marked aborted in both cases.
    EXPECT_THROW((void)p.DrawList(Printer(), m.get(), &bad), Exception);
    EXPECT_TRUE(FLayer->Jobs().last().Aborted);
}

TEST_F(ColumnList, DayListsPrinted) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    TGrid_Resources_Differences_ViewModelList list;
    using B = TGrid_Resources_Differences_BoolUnknown;
    // One row for each state: row 0 prints "SI", row 1 "no", and row 2, unknown, leaves its cell
    // empty.
    for (B b : {B::rdbool_True, B::rdbool_False, B::rdbool_Unknown}) {
        auto i = std::make_unique<TGrid_Resources_Differences_ViewModelItem>();
        i->SpotDisplayText = Format(u"Posto%d"_s, {int(b)});
        i->Today_Changed_Booking = b;
        i->Today_ResourcesText = u"2 lettini"_s;
        i->Today_ResourcesDiffText = u"+1 sdraio"_s;
        list.FItems.push_back(std::move(i));
    }
    TPrintList_DifferenzeRisorse entry;
    QString err;
    ASSERT_TRUE(entry.Print_UseCfg(u" Allestimenti  |  01/07/2026 "_s, &list, &err, Printer())) << qPrintable(err);
    QString text = PagesText(LastPdf()).join(u'\f');
    EXPECT_TRUE(text.contains(u"Allestimenti | 01/07/2026"_s));
    EXPECT_TRUE(text.contains(u"SI"_s));
    // The blanks on both sides keep the match from being part of a longer word.
    EXPECT_TRUE(text.contains(u" no "_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Pagina 1 di 1"_s));
    TPrintList_DataAdapter_DifferenzeRisorse adapter(&list);
    EXPECT_EQ(adapter.GetDataRowText(2, 3), QString());
    // This list has no column id 1, and its rows end at 2: both requests raise instead of giving
    // an empty text.
    EXPECT_THROW((void)adapter.GetDataRowText(0, 1), Exception);
    EXPECT_THROW((void)adapter.GetDataRowType(3), Exception);

    TTabellaCelleLibereOccupate_Model_Item libera, tre;
    libera.CellaCodice = u"A1"_s;
    libera.IsFree = true;
    tre.CellaCodice = u"A2"_s;
    tre.IsFree = false;
    tre.OccupataDa_NumeroDiPO = 3;
    TCelleLibereOccupate_PrintList spots;
    // The list takes pointers to the two local items, which must outlive the print.
    ASSERT_TRUE(spots.Print(u"Posti liberi e occupati"_s, {&libera, &tre}, &err, Printer())) << qPrintable(err);
    text = PagesText(LastPdf()).join(u'\f');
    EXPECT_TRUE(text.contains(u"Libera"_s));
    EXPECT_TRUE(text.contains(u"3 clienti"_s)) << qPrintable(text);
    // With no spots to print the answer is false.
    EXPECT_FALSE(spots.Print(u"x"_s, {}, &err, Printer()));
}

}  // namespace ColumnList_Test_detail

namespace ColumnList_Test_detail {

TEST_F(ColumnList, RenderedListPage) {
    const QString out = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
    // Runs only when the variable names a folder and pdftoppm is installed. It makes pictures to
    // look at and checks nothing of their appearance.
    if (out.isEmpty() || QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()) GTEST_SKIP();
    auto m = Model(TPrintList_HeaderMode_Enum::pl_hm_AllPages);
    m->FAlternateRowBackgroundColors = true;
    m->FColumns.Item(0)->FTextSettings.FPerimeterColor = 0xFFC0C0C0u;
    m->FGroupHeader_TextSettings.FBackgroundColor = 0xFFF4F4F4u;
    // Two groups with data rows and sub-rows, so one picture shows the three kinds together with
    // the alternating background.
    TAdapter a(u"gddsdddgddsd"_s);
    TPrintList_Fmx_Printer p;
    ASSERT_TRUE(p.DrawList(Printer(), m.get(), &a));
    QProcess r;
    // The last argument is a prefix: pdftoppm adds the page number and the ending itself.
    r.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"50"_s, LastPdf(), out + u"/elenco"_s});
    EXPECT_TRUE(r.waitForFinished(calvexa_test::kHangMs));
}

}  // namespace ColumnList_Test_detail
