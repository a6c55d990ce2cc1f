#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "Modelli/Base/CSVExportBuilder_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/TPriceList_GridVM_CSV_ExportHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TPriceList_GridVM_CSV_ExportHelper_Test_detail {

void AddRow(TPriceList_Grid_ViewModel& g, int32_t pos, int32_t start, int32_t end) {
    auto r = std::make_unique<TPriceList_Grid_RowViewModel>();
    r->RowIndexBase1 = pos;
    r->ValueStart = start;
    r->ValueEnd = end;
    g.Rows()->Add(std::move(r));
}

void AddColumn(TPriceList_Grid_ViewModel& g, int32_t pos, int32_t start, int32_t end, const QString& text = QString()) {
    auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
    c->ColumnIndexB1 = pos;
    c->ValueStart = start;
    c->ValueEnd = end;
    c->DisplayText = text;
    g.Columns()->Add(std::move(c));
}

QString Money(int64_t a_units) { return Format(u"%m"_s, {Currency::FromInt64(a_units)}); }

QString Csv(const TPriceList_Grid_ViewModel* g) {
    TCSVExportBuilder b;
    TPriceList_GridVM_CSV_ExportHelper::WriteTo(g, &b);
    return b.ToString();
}

class GridCsv : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};


TEST(CSVExportBuilder, QuotesDoubleInnerQuotesAndEveryLineEndsWithCrLf) {
    TCSVExportBuilder b;
    b.AppendField_AddQuote(u"a\"b"_s);
    b.AppendField_AddQuote(u""_s);
    b.AppendField_AddQuote(u"x;y\nz"_s);
    b.CloseLine();
    b.AppendField_Raw(u"raw"_s);
    EXPECT_EQ(b.CurrentRow_FieldCount(), 1);
    b.CloseLine();
    EXPECT_EQ(b.ToString(), u"\"a\"\"b\";\"\";\"x;y\nz\"\r\nraw\r\n"_s);
    EXPECT_EQ(b.CurrentRow_IndexB0(), 2);
    EXPECT_EQ(b.CurrentRow_FieldCount(), 0);
}

TEST_F(GridCsv, HeadersRowsAndCellsAsTheOperatorReadsThem) {
    TPriceList_Grid_ViewModel g;
    AddRow(g, 1, 1, 2);
    AddRow(g, 2, 3, 0);  // the last group is open: an empty third field
    AddColumn(g, 1, 1, 0);
    AddColumn(g, 2, 2, 0);
    AddColumn(g, 3, 3, 5);
    AddColumn(g, 4, 0, 0);
    AddColumn(g, 6, 2301, 0, u"Stagionale"_s);  // position 5 missing
    g.Cells()->AddEmpty(1, 1)->SetPrice(Currency::FromInt64(12));
    g.Cells()->AddEmpty(1, 2)->SetPrice(Currency::FromUnitsAndTenThousandths(1234, 5000));
    g.Cells()->AddEmpty(2, 1)->SetPrice(Currency::FromInt64(0));
    g.Cells()->AddEmpty(2, 2);  // null: no price
    const QString expected =
        u"\"Gruppo di file\";\"File iniziale\";\"Fila finale\";\"#1: 1\";\"#2: 2\";\"#3: 3 - 5\";\"Colonna 4\";\"Colonna 5\";\"#6: Stagionale\"\r\n"_s
        u"\"1\";\"1\";\"2\";\""_s + Money(12) + u"\";\""_s + Format(u"%m"_s, {Currency::FromUnitsAndTenThousandths(1234, 5000)}) +
        u"\";\"\";\"\";\"\";\"\"\r\n"_s
        u"\"2\";\"3\";\"\";\""_s + Money(0) + u"\";\"\";\"\";\"\";\"\";\"\"\r\n"_s;
    EXPECT_EQ(Csv(&g), expected);
    EXPECT_TRUE(Money(12).contains(u"12"_s));
}

TEST_F(GridCsv, AQuoteInAColumnTextIsDoubledAndAMissingRowGivesEmptyRangeFields) {
    TPriceList_Grid_ViewModel g;
    AddRow(g, 2, 4, 6);  // position 1 missing
    AddColumn(g, 1, 1, 0, u"Prezzo \"speciale\""_s);
    EXPECT_EQ(Csv(&g), u"\"Gruppo di file\";\"File iniziale\";\"Fila finale\";\"#1: Prezzo \"\"speciale\"\"\"\r\n"
                       u"\"1\";\"\";\"\";\"\"\r\n\"2\";\"4\";\"6\";\"\"\r\n"_s);
}

TEST_F(GridCsv, NoRowsGivesTheHeaderAloneAndNoColumnsThreeFieldsPerLine) {
    TPriceList_Grid_ViewModel noRows;
    AddColumn(noRows, 1, 1, 0);
    EXPECT_EQ(Csv(&noRows), u"\"Gruppo di file\";\"File iniziale\";\"Fila finale\";\"#1: 1\"\r\n"_s);
    TPriceList_Grid_ViewModel noColumns;
    AddRow(noColumns, 1, 1, 0);
    EXPECT_EQ(Csv(&noColumns), u"\"Gruppo di file\";\"File iniziale\";\"Fila finale\"\r\n\"1\";\"1\";\"\"\r\n"_s);
    TCSVExportBuilder b;
    TPriceList_GridVM_CSV_ExportHelper::WriteTo(nullptr, &b);
    EXPECT_TRUE(b.ToString().isEmpty());
}

TEST_F(GridCsv, TheFileIsUtf16LittleEndianAfterFFFEAndEndsWithCrLf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPriceList_Grid_ViewModel g;
    AddRow(g, 1, 1, 0);
    AddColumn(g, 1, 1, 0);
    g.Cells()->AddEmpty(1, 1)->SetPrice(Currency::FromInt64(5));
    const QString path = dir.filePath(u"ListinoPrezziCalvexa.csv"_s);
    QString error = u"stale"_s;
    ASSERT_TRUE(TPriceList_GridVM_CSV_ExportHelper::WriteFile(&g, path, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 6);
    EXPECT_EQ(uint8_t(bytes[0]), 0xFF);
    EXPECT_EQ(uint8_t(bytes[1]), 0xFE);
    EXPECT_EQ(bytes.mid(2, 4), QByteArray("\"\0G\0", 4));
    EXPECT_EQ(bytes.right(4), QByteArray("\r\0\n\0", 4));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_EQ(text, Csv(&g));
    // Written again, the file is replaced whole.
    ASSERT_TRUE(TPriceList_GridVM_CSV_ExportHelper::WriteFile(&g, path, error));
    EXPECT_EQ(QFile(path).size(), bytes.size());
}

TEST_F(GridCsv, AFileThatCannotBeWrittenGivesTheReason) {
    QTemporaryDir dir;
    TPriceList_Grid_ViewModel g;
    QString error;
    const QString path = dir.filePath(u"no/such/folder/x.csv"_s);
    EXPECT_FALSE(TPriceList_GridVM_CSV_ExportHelper::WriteFile(&g, path, error));
    EXPECT_TRUE(error.startsWith(u"Impossibile scrivere il file \""_s)) << error.toStdString();
    EXPECT_GT(error.size(), QString(u"Impossibile scrivere il file \"\": "_s).size() + path.size());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(TPriceList_GridVM_CSV_ExportHelper::WriteFile(nullptr, dir.filePath(u"y.csv"_s), error));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"y.csv"_s)));
    EXPECT_FALSE(TPriceList_GridVM_CSV_ExportHelper::WriteFile(&g, u"  "_s, error));
}

}  // namespace TPriceList_GridVM_CSV_ExportHelper_Test_detail
