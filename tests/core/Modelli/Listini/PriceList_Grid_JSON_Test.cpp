/*
 * Checks the JSON text of price lists in both directions: single grids, row group templates and
 * the document that holds both. Tests either compare the writer's output with literal text, or
 * send text through the reader and compare the result with the source object. The writer leaves
 * out zero and empty members and the reader supplies them again, so the two must agree on the
 * defaults. The reader returns null for malformed text rather than a partly filled object, while
 * absent data mostly gives an empty one. The tests on local files also cover messages, kept copies
 * and encoding.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/Currency_Unit.h"
#include "DialogoScriptato.h"
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_JSON_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Grid_JSON_Test_detail {

// Makes a grid with a fixed identity and no rows, columns or cells. Clear gives it model kind 1,
// row unit 2, column unit 3 and cell unit 1, the numbers that appear in the expected text of the
// next test.
std::unique_ptr<TPriceList_Grid_ViewModel> Grid() {
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->Clear();
    g->GridId = u"{G}"_s;
    g->ModelId = u"P"_s;
    g->SeasonId = u"S"_s;
    return g;
}

TEST(PriceListGridJSON, CellsWrittenMemberByMember) {
    auto g = Grid();
    // A cell from AddEmpty is null until SetPrice is called. Only a null cell gets the
    // "valueIsNull" member, and its value is still written, as 0.0.
    g->Cells()->AddEmpty(1, 1);
    // The raw amount counts ten-thousandths, so 125000 is 12.5. A whole price such as 15 still
    // gets one decimal and is written as 15.0.
    g->Cells()->AddEmpty(2, 3)->SetPrice(Currency::FromRaw(125000));
    g->Cells()->AddEmpty(2, 4)->SetPrice(Currency(15));
    EXPECT_EQ(TPriceList_Grid_JSONWriter().WriteGrid_ToString(g.get()),
              u"{\"priceListGrid\":{\"gridId\":\"{G}\",\"modelKind\":1,\"modelId\":\"P\",\"seasonId\":\"S\","
              "\"rowUoM\":2,\"columnUoM\":3,\"cellUoM\":1,\"cells\":["
              "{\"row\":1,\"col\":1,\"valueIsNull\":1,\"value\":0.0},"
              "{\"row\":2,\"col\":3,\"value\":12.5},"
              "{\"row\":2,\"col\":4,\"value\":15.0}]}}"_s);
}

TEST(PriceListGridJSON, RowsColumnsInPositionOrderAndZerosLeftOut) {
    TPriceList_Grid_ViewModel g;  // as created: kind and units 0
    // Row 2 is added before row 1 on purpose: the writer must sort by index rather than follow the
    // order of adding. Its end stays 0 and is therefore missing from the text.
    auto r2 = std::make_unique<TPriceList_Grid_RowViewModel>();
    r2->RowIndexBase1 = 2;
    r2->ValueStart = 3;
    g.Rows()->Add(std::move(r2));
    auto r1 = std::make_unique<TPriceList_Grid_RowViewModel>();
    r1->RowIndexBase1 = 1;
    r1->ValueStart = 1;
    r1->ValueEnd = 2;
    r1->DisplayText = u"Più \"vicine\"\n"_s;
    g.Rows()->Add(std::move(r1));
    auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
    c->ColumnIndexB1 = 1;
    c->ValueStart = 2301;
    g.Columns()->Add(std::move(c));
    const QString text = TPriceList_Grid_JSONWriter().WriteGrid_ToString(&g);
    EXPECT_EQ(text, u"{\"priceListGrid\":{\"rows\":[{\"rowIndex\":1,\"displayText\":\"Pi\\u00F9 \\\"vicine\\\"\\u000A\","
                    "\"valueStart\":1,\"valueEnd\":2},{\"rowIndex\":2,\"valueStart\":3}],"
                    "\"columns\":[{\"columnIndex\":1,\"valueStart\":2301}]}}"_s);
    // The text holds ASCII only, so its bytes are the same in UTF-8 and in the common single-byte
    // encodings.
    for (QChar ch : text) EXPECT_LT(ch.unicode(), 128);
    const auto back = TPriceList_Grid_JSONReader().Read_Grid_fromString(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsEqualTo(&g));
    EXPECT_EQ(back->Rows()->Find(1)->DisplayText, u"Più \"vicine\"\n"_s);
}

TEST(PriceListGridJSON, GridWithoutListsReadsBackEmpty) {
    auto g = Grid();
    const QString text = TPriceList_Grid_JSONWriter().WriteGrid_ToString(g.get());
    // An empty list is left out altogether instead of being written as []. The search is not
    // misled by "rowUoM", which does not contain "rows".
    EXPECT_FALSE(text.contains(u"rows"_s));
    const auto back = TPriceList_Grid_JSONReader().Read_Grid_fromString(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Rows()->Count() + back->Columns()->Count() + back->Cells()->Count(), 0);
    EXPECT_TRUE(back->IsEqualTo(g.get()));
    // A null grid gives an empty string, not an empty JSON object.
    EXPECT_EQ(TPriceList_Grid_JSONWriter().WriteGrid_ToString(nullptr), QString());
}

TEST(PriceListGridJSON, FullGridRoundTrip) {
    auto g = Grid();
    g->DisplayText = u"Listino città"_s;
    for (int32_t r = 1; r <= 4; ++r) {
        auto row = std::make_unique<TPriceList_Grid_RowViewModel>();
        row->RowIndexBase1 = r;
        row->ModelId = u"m"_s + QString::number(r);
        row->ValueStart = r * 2 - 1;
        // The ranges are 1-2, 3-4, 5-6 and 7-0, so the last one is open and its zero end must
        // survive being left out of the text.
        row->ValueEnd = r == 4 ? 0 : r * 2;
        g->Rows()->Add(std::move(row));
    }
    for (int32_t c = 1; c <= 31; ++c) {
        auto col = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        col->ColumnIndexB1 = c;
        col->ValueStart = c;
        g->Columns()->Add(std::move(col));
        // Cells are spread over the rows by 1 + c % 4: column 3 goes to row 4, column 4 to row 1.
        // Raw amounts in multiples of 12345 use all four decimals (1.2345, 2.4690 and so on), so
        // any rounding on the way would show.
        g->Cells()->AddEmpty(1 + c % 4, c)->SetPrice(Currency::FromRaw(c * 12345));
    }
    // Column 1 lies in row 2 by the same formula, so this cell exists. It gets the percentage mode
    // so that a mode other than the default makes the trip as well.
    g->Cells()->Find(2, 1)->ValueMode = TPriceList_Grid_CellValueMode::cvm_Perc;
    const auto back = TPriceList_Grid_JSONReader().Read_Grid_fromString(TPriceList_Grid_JSONWriter().WriteGrid_ToString(g.get()));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsEqualTo(g.get()));
    EXPECT_EQ(back->Cells()->Find(4, 3)->Value, Currency::FromRaw(3 * 12345));
}

TEST(PriceListGridJSON, ValueIsNullForms) {
    // Only the number 1 and the literal true mean null. The string "1" reads as not null without
    // making the text malformed, although integers elsewhere are accepted as strings.
    struct C {
        const char* member;
        bool isNull;
    } cases[] = {{",\"valueIsNull\":1", true},  {",\"valueIsNull\":true", true}, {",\"valueIsNull\":0", false},
                 {",\"valueIsNull\":false", false}, {"", false},                   {",\"valueIsNull\":\"1\"", false}};
    for (const auto& c : cases) {
        // Each variant starts with its own comma, so the empty one still leaves valid JSON.
        const QString text = u"{\"priceListGrid\":{\"cells\":[{\"row\":1,\"col\":2"_s + QString::fromLatin1(c.member) +
                             u",\"value\":3}]}}"_s;
        const auto g = TPriceList_Grid_JSONReader().Read_Grid_fromString(text);
        ASSERT_TRUE(g) << c.member;
        ASSERT_EQ(g->Cells()->Count(), 1);
        EXPECT_EQ(g->Cells()->Find(1, 2)->ValueIsNull, c.isNull) << c.member;
        EXPECT_EQ(g->Cells()->Find(1, 2)->ValueMode, TPriceList_Grid_CellValueMode::cvm_Abs);
        // The value is read even when the cell is marked as null, so neither member overrides the
        // other.
        EXPECT_EQ(g->Cells()->Find(1, 2)->Value, Currency(3));
    }
}

TEST(PriceListGridJSON, IntegersAsStringsAreAcceptedAndOthersAreMalformed) {
    // An integer may come as a string of digits, and an unknown member such as "extra" is skipped.
    const auto ok = TPriceList_Grid_JSONReader().Read_Grid_fromString(
        u"{\"priceListGrid\":{\"rows\":[{\"rowIndex\":\"2\",\"valueStart\":5}],\"extra\":[1]}}"_s);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Rows()->Find(2)->ValueStart, 5);
    // A grid text without the "priceListGrid" level is read from its root.
    const auto root = TPriceList_Grid_JSONReader().Read_Grid_fromString(u"{\"gridId\":\"{X}\",\"rowUoM\":2}"_s);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GridId, u"{X}"_s);

    // Covers an integer given as a word or a fraction, an object where a string or a list belongs,
    // a list as a cell value, a grid or root of the wrong type, and text that is not JSON or is
    // empty. One bad member rejects the whole grid.
    const char* damaged[] = {
        "{\"priceListGrid\":{\"rows\":[{\"rowIndex\":\"due\"}]}}",
        "{\"priceListGrid\":{\"rows\":[{\"rowIndex\":1.5}]}}",
        "{\"priceListGrid\":{\"gridId\":{}}}",
        "{\"priceListGrid\":{\"rows\":{}}}",
        "{\"priceListGrid\":{\"cells\":[{\"value\":[1]}]}}",
        "{\"priceListGrid\":5}",
        "[1,2]",
        "not json",
        "",
    };
    for (const char* t : damaged)
        EXPECT_FALSE(TPriceList_Grid_JSONReader().Read_Grid_fromString(QString::fromLatin1(t))) << t;
}

TEST(PriceListTemplatesJSON, WrittenAndReadBack) {
    TPriceList_Grid_RowGroup_Prototype_List empty;
    const QString emptyText = TPriceList_Grid_JSONWriter().RowGroupsPrototypeList_WriteToString(&empty);
    // Unlike the lists of a grid, an empty template list is written as [], which keeps "no
    // templates" apart from a null list, written as an empty string.
    EXPECT_EQ(emptyText, u"{\"priceListData\":{\"priceListRowsGroupsTemplates\":{\"templates\":[]}}}"_s);
    auto emptyBack = TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(emptyText);
    ASSERT_TRUE(emptyBack);
    EXPECT_EQ(emptyBack->Count(), 0);
    EXPECT_EQ(TPriceList_Grid_JSONWriter().RowGroupsPrototypeList_WriteToString(nullptr), QString());

    auto list = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    auto t = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
    t->Id = u"{T2}"_s;
    t->DisplayText = u"Perché sì"_s;
    t->ModelKind = TPriceList_GridVM_ModelKind::plmk_Resource;
    t->SeasonId = PriceList_SeasonId_AllSeasons;
    t->BeachId = u"B"_s;
    list->Add(std::move(t));
    const QString text = TPriceList_Grid_JSONWriter().RowGroupsPrototypeList_WriteToString(list.get());
    // The id of the default template is taken from the list rather than spelled out, so the
    // expected text follows whatever id CreateDefault assigned.
    const QString id = list->ToArray().first()->Id;
    EXPECT_TRUE(text.startsWith(u"{\"priceListData\":{\"priceListRowsGroupsTemplates\":{\"templates\":[{\"id\":\""_s + id +
                                u"\",\"rows\":[{\"rowIndex\":1,\"valueStart\":1,\"valueEnd\":2}"_s))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(u"{\"id\":\"{T2}\",\"displayText\":\"Perch\\u00E9 s\\u00EC\",\"modelKind\":2,"_s))
        << qPrintable(text);
    auto back = TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_TRUE(back->ToArray()[0]->IsEqualToRows(list->ToArray()[0]->Rows()));
    EXPECT_EQ(back->ToArray()[1]->DisplayText, u"Perché sì"_s);
    EXPECT_EQ(back->ToArray()[1]->SeasonId, PriceList_SeasonId_AllSeasons);
    // Reading makes new objects with their own ViewModelId. The next check gets the identical text
    // from them, so that id takes no part in the JSON.
    EXPECT_NE(back->ToArray()[0]->ViewModelId(), list->ToArray()[0]->ViewModelId());
    EXPECT_EQ(TPriceList_Grid_JSONWriter().RowGroupsPrototypeList_WriteToString(back.get()), text);
}

TEST(PriceListTemplatesJSON, ShortFormAndMissingData) {
    // The templates may also stand directly under "priceListData", without the level the writer
    // adds. An entry that is not an object, the 7 here, is skipped, which leaves two.
    auto shortForm = TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(
        u"{\"priceListData\":{\"templates\":[{\"id\":\"{A}\"},7,{\"id\":\"{B}\"}]}}"_s);
    ASSERT_TRUE(shortForm);
    EXPECT_EQ(shortForm->Count(), 2);
    // Valid JSON without "priceListData" means there are no templates, so the result is an empty
    // list and not null.
    auto noData = TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(u"{\"other\":1}"_s);
    ASSERT_TRUE(noData);
    EXPECT_EQ(noData->Count(), 0);
}

// A damaged templates text is not half read.
TEST(PriceListTemplatesJSON, MalformedTextReadsAsNothing) {
    // In the first text template {A} is good and only {B} has a wrong kind, yet nothing is
    // returned. The others use an object or a list in the wrong place, a text cut short, or no
    // text.
    const char* damaged[] = {
        "{\"priceListData\":{\"templates\":[{\"id\":\"{A}\"},{\"id\":\"{B}\",\"modelKind\":\"x\"}]}}",
        "{\"priceListData\":{\"templates\":[{\"rows\":[{\"valueStart\":{}}]}]}}",
        "{\"priceListData\":{\"templates\":{}}}",
        "{\"priceListData\":[]}",
        "[]",
        "{\"priceListData\":",
        "",
    };
    for (const char* t : damaged)
        EXPECT_FALSE(TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(QString::fromLatin1(t))) << t;
}

// Only what the editor can make is read: a row index beyond its 50 rows is refused before it
// becomes an export of millions of rows, and the file says which member and why.
TEST(PriceListGridJSON, RowIndicesBeyondTheEditorsFiftyRowsAreRefused) {
    // Wraps row and cell fragments into a grid text; an empty fragment gives an empty list, so one
    // side can be tested without the other.
    const auto grid = [](const QString& a_rows, const QString& a_cells) {
        return TPriceList_Grid_JSONReader().Read_Grid_fromString(u"{\"priceListGrid\":{\"gridId\":\"{G}\",\"rows\":["_s + a_rows +
                                                                 u"],\"cells\":["_s + a_cells + u"]}}"_s);
    };
    // Index 50 is the last one accepted, for rows and cells alike.
    const auto fifty = grid(u"{\"rowIndex\":50,\"valueStart\":1}"_s, u"{\"row\":50,\"col\":1,\"value\":1.0}"_s);
    ASSERT_TRUE(fifty);
    EXPECT_EQ(fifty->Rows()->GetMaxIndexB1(), 50);
    // One past the limit, far past it and below zero. The same bounds hold for grid rows, for
    // cells and for the rows of a template.
    for (const char* n : {"51", "35555555", "-1"}) {
        SCOPED_TRACE(n);
        const QString v = QString::fromLatin1(n);
        EXPECT_FALSE(grid(u"{\"rowIndex\":"_s + v + u"}"_s, QString()));
        EXPECT_FALSE(grid(QString(), u"{\"row\":"_s + v + u",\"col\":1}"_s));
        EXPECT_FALSE(TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(
            u"{\"priceListData\":{\"templates\":[{\"id\":\"{A}\",\"rows\":[{\"rowIndex\":"_s + v + u"}]}]}}"_s));
    }
    QString rows;
    // The indices run 2 to 50, then 1, then 2 again, so each is within bounds by itself and only
    // the count of 51 entries can cause the refusal.
    for (int i = 1; i <= 51; ++i) rows += (i > 1 ? u","_s : QString()) + u"{\"rowIndex\":%1}"_s.arg(i % 50 + 1);
    EXPECT_FALSE(grid(rows, QString()));  // more rows than the editor holds
}

// The templates file of the price-list editor: a row out of bounds is told with the file, the
// member and its value, and the file is kept.
TEST(PriceListTemplatesJSON, ATemplatesFileWithARowOutOfBoundsIsToldWithItsName) {
    TTempDocumentsFolder docs;
    const QString path = TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::GetLocalFilePathAndName();
    const QByteArray text = "{\"priceListData\":{\"templates\":[{\"id\":\"{A}\",\"rows\":[{\"rowIndex\":35555555}]}]}}";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, text));
    QString damage;
    // This variant returns the damage as text and leaves telling the user to the caller. The
    // message names the file, the member, its value and the limits.
    EXPECT_FALSE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile_WithDamage(damage));
    EXPECT_TRUE(damage.contains(path)) << damage.toStdString();
    EXPECT_TRUE(damage.contains(u"\"rowIndex\" vale 35555555: è fuori dai limiti (da 0 a 50)"_s)) << damage.toStdString();
    // The test keeps its own shared pointer to the scripted dialog, so it can read the messages
    // collected after the service has used it.
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    // Both reads fail, but the message may be shown only once for the same damage, otherwise each
    // use of the templates would repeat it.
    EXPECT_FALSE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile());
    EXPECT_FALSE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile());
    EXPECT_EQ(dialog->Messaggi, QStringList{damage});  // told where it is used, once
    // Takes the dialog out of the service again, so that later tests do not send messages to it.
    TDialogService::Install(nullptr);
    // Failed reads must leave the damaged text byte for byte as it was, since it may still be
    // repaired by hand.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), text);
    // A write keeps the damaged file beside.
    auto list = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    ASSERT_TRUE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(list.get()));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), text);
}

TEST(PriceListDocumentJSON, ListDocumentAndFile) {
    // An empty list is written as {} and reads back as an empty list; a null list gives an empty
    // string.
    TPriceList_Grid_ViewModel_List none;
    EXPECT_EQ(TPriceList_Grid_JSONWriter::WriteToString_Static(&none), u"{}"_s);
    EXPECT_EQ(TPriceList_Grid_JSONWriter::WriteToString_Static(nullptr), QString());
    auto fromEmpty = TPriceList_Grid_JSONReader::CreateFromString_Static(u"{}"_s);
    ASSERT_TRUE(fromEmpty);
    EXPECT_EQ(fromEmpty->Count(), 0);

    TPriceList_Grid_ViewModel_List list;
    // The default list is a temporary that dies at the end of this statement, so the templates
    // have to be copied out of it here.
    list.RowsGroupsTemplates()->DeepCopy(TPriceList_Grid_RowGroup_Prototype_List::CreateDefault().get());
    auto g = Grid();
    g->Cells()->AddEmpty(1, 1)->SetPrice(Currency(10));
    list.Add(std::move(g));
    const QString text = TPriceList_Grid_JSONWriter::WriteToString_Static(&list);
    // Grids come before the templates in the document, and both parts stand under names of their
    // own.
    EXPECT_TRUE(text.startsWith(u"{\"priceList\":{\"grids\":[{\"gridId\":\"{G}\""_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"\"value\":10.0}]}],\"priceListRowsGroupsTemplates\":{\"templates\":[{"_s));

    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the write also has to create it.
    const QString path = QDir(dir.path()).filePath(u"sub/"_s + TPriceList_Grid_JSONLocalFile::GetFilePathAndName());
    TPriceList_Grid_JSONWriter w;
    ASSERT_TRUE(w.WriteToFile(&list, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The bytes are plain UTF-8 without a byte order mark and match the string form of the same
    // list exactly.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes), text);
    auto back = TPriceList_Grid_JSONReader::CreateFromFile_Static(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_TRUE(back->ToArray().first()->IsEqualTo(list.ToArray().first()));
    EXPECT_EQ(back->RowsGroupsTemplates()->Count(), 1);

    const QString nullPath = QDir(dir.path()).filePath(u"null.json"_s);
    // For a file, a null list counts as an empty one: {} is written and the call succeeds, whereas
    // the string form of null is empty. An empty path makes the call fail.
    EXPECT_TRUE(TPriceList_Grid_JSONWriter::WriteToFile_Static(nullptr, nullPath));
    QFile nf(nullPath);
    ASSERT_TRUE(nf.open(QIODevice::ReadOnly));
    EXPECT_EQ(nf.readAll(), QByteArray("{}"));
    EXPECT_FALSE(TPriceList_Grid_JSONWriter::WriteToFile_Static(&list, QString()));

    // A missing file, a root that is not an object and a single bad unit inside one grid all give
    // null, so a caller can tell them from the empty list that {} produces.
    EXPECT_FALSE(TPriceList_Grid_JSONReader::CreateFromFile_Static(QDir(dir.path()).filePath(u"missing.json"_s)));
    EXPECT_FALSE(TPriceList_Grid_JSONReader::CreateFromString_Static(u"[]"_s));
    EXPECT_FALSE(TPriceList_Grid_JSONReader::CreateFromString_Static(u"{\"priceList\":{\"grids\":[{\"rowUoM\":\"a\"}]}}"_s));
}

}  // namespace PriceList_Grid_JSON_Test_detail
