/*
 * Checks copying, cutting and pasting of price list rows, columns and whole grids, then the menus
 * that offer these commands, the editor of a row's range and the default grids. The clipboard and
 * menu tests build grids with Grid(), act through the single helper that GetInstance() returns,
 * and compare cells, error texts or enabled flags. That helper keeps its content from one call to
 * the next, so the order of copies and pastes within a test matters, and the fixture empties it
 * around each test. Menus read the same clipboard: a paste item is enabled only while the content
 * fits the target grid.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowEditHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/TPriceList_Grid_CopyPasteHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_CopyPaste_Test_detail {

using Cmd = TView_PriceList_Grid_RowHeaderEdit_CmdId;

// A grid of a model and season with n rows by m day columns, cell (r, c) priced r*100 + c
// except every third cell, which is left out.
std::unique_ptr<TPriceList_Grid_ViewModel> Grid(const QString& a_model, const QString& a_season, int a_rows, int a_cols) {
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    // A grid that is only constructed has its kind and units at 0. Clear gives it the usual
    // starting ones, so grids built here agree on row and column units and can be pasted into one
    // another unless a test changes a unit.
    g->Clear();
    g->GridId = u"{"_s + a_model + a_season + u"}"_s;
    g->ModelId = a_model;
    g->SeasonId = a_season;
    for (int i = 0; i < a_rows; ++i) (void)g->Rows()->AddRow();
    for (int i = 0; i < a_cols; ++i) (void)g->Columns()->AddColumn();
    // Indices are 1-based. The gaps fall in different columns from row to row: row 2 has cells in
    // columns 2 and 3 (202, 203), row 4 in columns 1, 3 and 4 (401, 403, 404). A paste must
    // therefore both create and remove cells to match its source.
    for (int32_t r = 1; r <= a_rows; ++r)
        for (int32_t c = 1; c <= a_cols; ++c)
            if ((r + c) % 3 != 0) g->Cells()->AddEmpty(r, c)->SetPrice(Currency(r * 100 + c));
    return g;
}

// The helper is one instance for the whole process, so content left by one test would reach the
// next. Emptying it on both sides lets a test start by expecting "nothing copied" and keeps the
// copied grid data from outliving the test.
class PriceListClipboard : public ::testing::Test {
protected:
    void SetUp() override { Clip()->Clear(); }
    void TearDown() override { Clip()->Clear(); }
    static TPriceList_Grid_CopyPasteHelper* Clip() { return TPriceList_Grid_CopyPasteHelper::GetInstance(); }
    // Receives the message of the last call. It is reused without being reset, so the checks that
    // it is empty after a success also show that the call clears an older message.
    QString err;
};

// Model and season of source and destination may differ, since only size and units decide whether
// a row fits.
TEST_F(PriceListClipboard, RowCopiedOntoAnotherPackageAndSeason) {
    auto a = Grid(u"A"_s, u"S1"_s, 5, 4);
    auto b = Grid(u"B"_s, u"S2"_s, 5, 4);
    ASSERT_TRUE(Clip()->Copy_Row(a.get(), 2, err));
    EXPECT_TRUE(err.isEmpty());
    ASSERT_TRUE(Clip()->Paste_Row(b.get(), 4, err)) << qPrintable(err);
    // Absence is copied like a price: row 2 has no cell in columns 1 and 4, so the ones row 4 had
    // there must be gone, while column 2, empty before, must now hold 202.
    for (int32_t c = 1; c <= 4; ++c) {
        const auto* src = a->Cells()->Find(2, c);
        const auto* dst = b->Cells()->Find(4, c);
        ASSERT_EQ(src == nullptr, dst == nullptr) << c;
        if (src) EXPECT_EQ(src->Value, dst->Value);
    }
    EXPECT_EQ(b->ModelId, u"B"_s);
}

// Pins the exact message for each refusal. Each call breaks one condition and leaves the others
// satisfied, so a text can be traced to a single check.
TEST_F(PriceListClipboard, PasteChecksInOrder) {
    auto a = Grid(u"A"_s, u"S1"_s, 5, 4);
    // With nothing copied the destination is valid, yet each of the three paste kinds refuses and
    // names the kind of content it needs.
    EXPECT_FALSE(Clip()->CanPaste_Row(a.get(), 1, err));
    EXPECT_EQ(err, u"Prima di incollare, è necessario copiare un rigo."_s);
    EXPECT_FALSE(Clip()->Column_CanPaste(a.get(), 1, err));
    EXPECT_EQ(err, u"Prima di incollare, è necessario copiare una colonna."_s);
    EXPECT_FALSE(Clip()->Grid_CanPaste(a.get(), err));
    EXPECT_EQ(err, u"Prima di incollare, è necessario copiare una griglia prezzi."_s);

    // Copy and cut check the source grid first and then the index, where 0 and -1 both count as
    // not specified. A refused call must leave the clipboard empty, which the operation kind
    // confirms.
    EXPECT_FALSE(Clip()->Copy_Row(nullptr, 1, err));
    EXPECT_EQ(err, u"Modello sorgente assente."_s);
    EXPECT_FALSE(Clip()->Copy_Row(a.get(), 0, err));
    EXPECT_EQ(err, u"Non è stata specificato il rigo sorgente."_s);
    EXPECT_FALSE(Clip()->Column_Cut(a.get(), -1, err));
    EXPECT_EQ(err, u"Non è stata specificata la colonna sorgente."_s);
    EXPECT_FALSE(Clip()->Grid_Cut(nullptr, err));
    EXPECT_EQ(err, u"Modello sorgente assente."_s);
    EXPECT_EQ(Clip()->OpKind(), TPriceList_CopyPasteOpKind::plcpok_None);

    ASSERT_TRUE(Clip()->Copy_Row(a.get(), 2, err));
    struct C {
        std::unique_ptr<TPriceList_Grid_ViewModel> dest;
        int32_t row;
        QString message;
    };
    // Three destinations that differ from the copied 5 by 4 grid in one respect each: column
    // count, row unit, column unit.
    auto wide = Grid(u"W"_s, u"S"_s, 5, 5);
    auto rowsUnit = Grid(u"R"_s, u"S"_s, 5, 4);
    rowsUnit->RowUoM = TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni;
    auto colsUnit = Grid(u"C"_s, u"S"_s, 5, 4);
    colsUnit->ColumnUoM = TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale;
    // A missing grid and a row index of 0 share one message.
    EXPECT_FALSE(Clip()->CanPaste_Row(nullptr, 1, err));
    EXPECT_EQ(err, u"Non è stata specificato il rigo di destinazione."_s);
    EXPECT_FALSE(Clip()->CanPaste_Row(a.get(), 0, err));
    EXPECT_EQ(err, u"Non è stata specificato il rigo di destinazione."_s);
    EXPECT_FALSE(Clip()->CanPaste_Row(wide.get(), 1, err));
    EXPECT_EQ(err, u"Il numero di colonne è diverso."_s);
    // Row 6 is just past the 5 rows of the grid. The index is positive, so this is told apart from
    // "not specified".
    EXPECT_FALSE(Clip()->CanPaste_Row(a.get(), 6, err));
    EXPECT_EQ(err, u"La destinazione non contiene il rigo."_s);
    EXPECT_FALSE(Clip()->CanPaste_Row(rowsUnit.get(), 1, err));
    EXPECT_EQ(err, u"Non è possibile incollare una griglia le cui righe hanno unità di misura diversa."_s);
    EXPECT_FALSE(Clip()->CanPaste_Row(colsUnit.get(), 1, err));
    EXPECT_EQ(err, u"Non è possibile incollare una griglia le cui colonne hanno unità di misura diversa."_s);
    EXPECT_FALSE(Clip()->Column_CanPaste(a.get(), 1, err));  // the clipboard holds a row
    EXPECT_EQ(err, u"Prima di incollare, è necessario copiare una colonna."_s);

    // The clipboard holds one thing at a time: copying a column replaces the row, and the row
    // paste that was possible before is refused again.
    ASSERT_TRUE(Clip()->Column_Copy(a.get(), 2, err));
    EXPECT_FALSE(Clip()->CanPaste_Row(a.get(), 1, err));
    EXPECT_EQ(err, u"Prima di incollare, è necessario copiare un rigo."_s);
    // For a column it is the row count that must agree, 6 against 5 here; the column count plays
    // no part in the match.
    auto tall = Grid(u"T"_s, u"S"_s, 6, 4);
    EXPECT_FALSE(Clip()->Column_CanPaste(nullptr, 1, err));
    EXPECT_EQ(err, u"Non è stata specificata la colonna di destinazione."_s);
    EXPECT_FALSE(Clip()->Column_CanPaste(tall.get(), 1, err));
    EXPECT_EQ(err, u"Il numero di righe è diverso."_s);
    EXPECT_FALSE(Clip()->Column_CanPaste(a.get(), 5, err));
    EXPECT_EQ(err, u"La destinazione non contiene la colonna."_s);
    EXPECT_FALSE(Clip()->Column_CanPaste(rowsUnit.get(), 1, err));
    EXPECT_EQ(err, u"Non è possibile incollare una griglia le cui righe hanno unità di misura diversa."_s);

    ASSERT_TRUE(Clip()->Grid_Copy(a.get(), err));
    EXPECT_FALSE(Clip()->Grid_CanPaste(nullptr, err));
    EXPECT_EQ(err, u"Non è stata specificato la griglia prezzi di destinazione."_s);
    EXPECT_FALSE(Clip()->Grid_CanPaste(colsUnit.get(), err));
    EXPECT_EQ(err, u"Non è possibile incollare una griglia le cui colonne hanno unità di misura diversa."_s);
    // A whole grid brings its own rows and columns, so the 5 by 5 destination accepts a 5 by 4
    // source. Only the units have to match.
    EXPECT_TRUE(Clip()->Grid_CanPaste(wide.get(), err));
    EXPECT_TRUE(err.isEmpty());
}

TEST_F(PriceListClipboard, CutRowThenPasteTwice) {
    auto a = Grid(u"A"_s, u"S1"_s, 5, 4);
    // The clone is taken before the cut, because the cut changes the source grid itself.
    const auto original = a->DeepClone();
    ASSERT_TRUE(Clip()->Cut_Row(a.get(), 3, err));
    // Cutting a row keeps its cells and marks them as null, unlike cutting a column, which removes
    // them. The check after the loop makes sure there were cells to look at.
    for (auto* c : a->Cells()->Select_byRow(3)) EXPECT_TRUE(c->ValueIsNull);
    EXPECT_FALSE(a->Cells()->Select_byRow(3).isEmpty());
    ASSERT_TRUE(Clip()->Paste_Row(a.get(), 3, err));
    EXPECT_TRUE(a->IsEqualTo(original.get()));
    // A paste does not use up the content, even after a cut. Row 3 has no cell in column 3 and row
    // 5 none in columns 1 and 4, so this second paste has to add two cells and drop one.
    ASSERT_TRUE(Clip()->Paste_Row(a.get(), 5, err));
    for (int32_t c = 1; c <= 4; ++c) {
        const auto* src = original->Cells()->Find(3, c);
        const auto* dst = a->Cells()->Find(5, c);
        ASSERT_EQ(src == nullptr, dst == nullptr) << c;
        if (src) EXPECT_EQ(dst->Value, src->Value);
    }
}

TEST_F(PriceListClipboard, ColumnCutAndPaste) {
    auto a = Grid(u"A"_s, u"S1"_s, 3, 3);
    const auto original = a->DeepClone();
    ASSERT_TRUE(Clip()->Column_Cut(a.get(), 1, err));
    EXPECT_TRUE(a->Cells()->Select_byColumn(1).isEmpty());
    ASSERT_TRUE(Clip()->Column_Paste(a.get(), 1, err));
    EXPECT_TRUE(a->IsEqualTo(original.get()));
    ASSERT_TRUE(Clip()->Column_Paste(a.get(), 3, err));
    // Column 1 holds cells in rows 1 and 3, column 3 held them in rows 1 and 2. After the paste
    // the cell at row 2 must be gone and one at row 3 present.
    for (int32_t r = 1; r <= 3; ++r)
        EXPECT_EQ(a->Cells()->Find(r, 3) == nullptr, original->Cells()->Find(r, 1) == nullptr) << r;
}

// Pasting a grid replaces rows, columns, cells and units, while grid id, model, season and display
// text stay those of the destination.
TEST_F(PriceListClipboard, GridCutAndPasteKeepsTheDestinationIdentity) {
    auto a = Grid(u"A"_s, u"S1"_s, 3, 3);
    a->DisplayText = u"mia"_s;
    const auto original = a->DeepClone();
    ASSERT_TRUE(Clip()->Grid_Cut(a.get(), err));
    EXPECT_EQ(a->Cells()->Count(), 0);
    ASSERT_TRUE(Clip()->Grid_Paste(a.get(), err));
    EXPECT_TRUE(a->IsEqualTo(original.get()));

    // This destination differs in size and cell unit. A different cell unit does not block the
    // paste; it is overwritten by the copied one, and the text "mia" is not carried over.
    auto b = Grid(u"B"_s, u"S2"_s, 1, 2);
    b->CellUoM = TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoSenzaIVA;
    ASSERT_TRUE(Clip()->Grid_Paste(b.get(), err));
    EXPECT_EQ(b->GridId, u"{BS2}"_s);
    EXPECT_EQ(b->ModelId, u"B"_s);
    EXPECT_EQ(b->SeasonId, u"S2"_s);
    EXPECT_EQ(b->DisplayText, QString());
    EXPECT_EQ(b->Rows()->Count(), 3);
    EXPECT_EQ(b->CellUoM, TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    // The clone is not shared: changing a pasted grid leaves the clipboard alone.
    b->Cells()->Clear();
    auto c = Grid(u"C"_s, u"S3"_s, 1, 1);
    ASSERT_TRUE(Clip()->Grid_Paste(c.get(), err));
    // The source had 6 cells: 9 positions less (1,2), (2,1) and (3,3). Had the previous paste
    // handed over the clipboard's own cells, clearing that grid would make this count 0.
    EXPECT_EQ(c->Cells()->Count(), original->Cells()->Count());
}

// ---- menus

QList<bool> Enabled(const QList<TPriceList_Grid_MenuItem>& a_items, std::initializer_list<Cmd> a_cmds) {
    // Flags come out in the order of a_cmds, not of the menu. A command that the menu lacks adds
    // nothing, so the list gets shorter and the comparison with the expected one fails.
    QList<bool> out;
    for (Cmd cmd : a_cmds)
        for (const auto& i : a_items)
            if (i.CmdId == cmd) out << i.Enabled;
    return out;
}

TEST_F(PriceListClipboard, RowMenuEnablement) {
    // Fifty rows is the most a grid may have, so the commands that add one are disabled. Row 1 has
    // no previous row to duplicate, and paste is off because the clipboard is still empty.
    auto g = Grid(u"A"_s, u"S"_s, 50, 3);
    auto items = TPriceList_Grid_RowEditHelper::RowMenu(g.get(), 1);
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(Enabled(items, {Cmd::plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice, Cmd::plgrcmd_AddRow_Before,
                              Cmd::plgrcmd_AddRow_Last, Cmd::plgrcmd_DeleteRow, Cmd::plgrcmd_Row_ContentPaste}),
              (QList<bool>{false, false, false, true, false}));
    // With one row the limits swap: adding is possible, deleting is not, as a grid keeps at least
    // one row.
    auto one = Grid(u"A"_s, u"S"_s, 1, 3);
    items = TPriceList_Grid_RowEditHelper::RowMenu(one.get(), 1);
    EXPECT_EQ(Enabled(items, {Cmd::plgrcmd_AddRow_Before, Cmd::plgrcmd_DeleteRow}), (QList<bool>{true, false}));
    items = TPriceList_Grid_RowEditHelper::RowMenu(g.get(), 2);
    EXPECT_EQ(Enabled(items, {Cmd::plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice}), (QList<bool>{true}));

    ASSERT_TRUE(Clip()->Copy_Row(g.get(), 1, err));
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::RowMenu(g.get(), 2), {Cmd::plgrcmd_Row_ContentPaste}),
              (QList<bool>{true}));
    // Paste follows the clipboard and the target grid together: a row of 3 columns does not fit a
    // grid of 4, and a copied column or grid is not a row.
    auto wider = Grid(u"A"_s, u"S"_s, 5, 4);
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::RowMenu(wider.get(), 2), {Cmd::plgrcmd_Row_ContentPaste}),
              (QList<bool>{false}));
    ASSERT_TRUE(Clip()->Column_Copy(g.get(), 1, err));
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::RowMenu(g.get(), 2), {Cmd::plgrcmd_Row_ContentPaste}),
              (QList<bool>{false}));
    ASSERT_TRUE(Clip()->Grid_Copy(g.get(), err));
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::RowMenu(g.get(), 2), {Cmd::plgrcmd_Row_ContentPaste}),
              (QList<bool>{false}));
    // The second line shows the row's range, with "+" on the last, open-ended row. For an index
    // without a row, 51 here, only the first line is left.
    EXPECT_EQ(TPriceList_Grid_RowEditHelper::RowMenuTitle(g.get(), 2), u"Rigo selezionato: 2\nfila 2\n"_s);
    EXPECT_EQ(TPriceList_Grid_RowEditHelper::RowMenuTitle(g.get(), 50), u"Rigo selezionato: 50\nfila 50+\n"_s);
    EXPECT_EQ(TPriceList_Grid_RowEditHelper::RowMenuTitle(g.get(), 51), u"Rigo selezionato: 51"_s);
}

TEST_F(PriceListClipboard, ColumnAndGridMenuEnablement) {
    const std::initializer_list<Cmd> structural = {Cmd::plgrcmd_Column_ChangesValues_ShowEditor, Cmd::plgrcmd_Column_Insert,
                                                   Cmd::plgrcmd_Column_AddLast, Cmd::plgrcmd_Column_Delete};
    // At 356 columns the column menu no longer offers to insert or add one, while changing values
    // and deleting stay possible.
    auto wide = Grid(u"A"_s, u"S"_s, 2, 356);
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::ColumnMenu(wide.get(), 1), structural),
              (QList<bool>{true, false, false, true}));
    // Columns with the special unit are a fixed set, so all four structural commands are off,
    // whether the unit comes from the default grid or is set by hand as below.
    auto seasonal = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"A"_s,
                                                                        PriceList_SeasonId_AllSeasons, nullptr, false);
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::ColumnMenu(seasonal.get(), 2), structural),
              (QList<bool>{false, false, false, false}));
    auto codes = Grid(u"A"_s, u"S"_s, 2, 3);
    codes->ColumnUoM = TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale;
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::ColumnMenu(codes.get(), 2), structural),
              (QList<bool>{false, false, false, false}));
    auto one = Grid(u"A"_s, u"S"_s, 2, 1);
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::ColumnMenu(one.get(), 1),
                      {Cmd::plgrcmd_Column_Delete, Cmd::plgrcmd_Column_ShowView_DuplicatePreviousColumn_AlterPrice}),
              (QList<bool>{false, false}));
    EXPECT_EQ(TPriceList_Grid_RowEditHelper::ColumnMenuTitle(one.get(), 1), u"Colonna selezionata: 1\n1 g+\n"_s);

    auto grid = TPriceList_Grid_RowEditHelper::GridMenu(seasonal.get());
    ASSERT_EQ(grid.size(), 10);
    EXPECT_EQ(Enabled(grid, {Cmd::plgrcmd_Grid_Column_AddLast, Cmd::plgrcmd_Grid_Edit_Paste, Cmd::plgrcmd_Grid_Row_AddLast}),
              (QList<bool>{false, false, true}));
    for (const auto& i : grid)
        if (i.CmdId == Cmd::plgrcmd_Grid_CopyFrom_ShowEditor) EXPECT_FALSE(i.Visible);
    // Both grids use the special column unit, so the paste is offered although their sizes differ.
    // The wide grid counts in another unit and is refused.
    ASSERT_TRUE(Clip()->Grid_Copy(codes.get(), err));
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::GridMenu(seasonal.get()), {Cmd::plgrcmd_Grid_Edit_Paste}),
              (QList<bool>{true}));
    EXPECT_EQ(Enabled(TPriceList_Grid_RowEditHelper::GridMenu(wide.get()),
                      {Cmd::plgrcmd_Grid_Edit_Paste, Cmd::plgrcmd_Grid_Column_AddLast}),
              (QList<bool>{false, true}));
}

TEST(PriceListRowRangeEditor, Steps) {
    auto g = Grid(u"A"_s, u"S"_s, 4, 1);
    // Changing one row moves its neighbours so that the ranges stay without gaps: row 2 stretches
    // to 4 and the open last row starts at 6.
    g->Rows()->ChangeValues(3, 5, 5);  // rows 1:1-1, 2:2-4, 3:5-5, 4:6+
    TPriceList_Grid_RowRange_Editor e;
    e.Prepare(g.get(), 3);
    // Row 2 starts at 2 and must keep at least one value, so row 3 cannot start below 3. From 5-5
    // the end steps down to 4 and then 3, pushing the start along; a third step would pass the
    // minimum and is refused.
    EXPECT_EQ(e.ValueStart_Min(), 3);
    EXPECT_TRUE(e.EndMinus());
    EXPECT_EQ(e.ValueStart(), 4);
    EXPECT_EQ(e.ValueEnd(), 4);
    EXPECT_TRUE(e.EndMinus());
    EXPECT_EQ(e.ValueStart(), 3);
    EXPECT_EQ(e.ValueEnd(), 3);
    EXPECT_FALSE(e.EndMinus());
    EXPECT_FALSE(e.StartMinus());
    // The push works upwards too: raising the start from 3 takes the end to 4, because a range may
    // not end before it starts.
    EXPECT_TRUE(e.StartPlus());
    EXPECT_EQ(e.ValueEnd(), 4);
    EXPECT_TRUE(e.EndPlus());
    EXPECT_EQ(e.EndText(), u"5"_s);

    e.Prepare(g.get(), 4);
    EXPECT_TRUE(e.IsLastRow());
    EXPECT_FALSE(e.EndButtonsEnabled());
    EXPECT_EQ(e.EndText(), u"Tutte le altre"_s);
    EXPECT_FALSE(e.EndPlus());
    EXPECT_FALSE(e.EndMinus());
    // Row 9 does not exist, and the editor falls back to the range 1-1 instead of keeping the
    // values of the row prepared before.
    e.Prepare(g.get(), 9);
    EXPECT_EQ(e.ValueStart(), 1);
    EXPECT_EQ(e.ValueEnd(), 1);
}

// ---- default grids

TEST(PriceListDefaultGrids, RowsColumnsAndUnits) {
    auto days = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Resource, u"R"_s,
                                                                    u"S"_s, nullptr, true);
    EXPECT_EQ(days->ColumnUoM, TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    EXPECT_EQ(days->Columns()->Count(), 31);
    EXPECT_EQ(days->Cells()->Count(), 0);
    EXPECT_TRUE(days->GridId.startsWith(u'{'));
    QStringList rows;
    // Each row is shown as start-end. An end of 0 means open, so "10-0" is the row for 10 and
    // above.
    for (auto* r : days->Rows()->ToArray()) rows << QString::number(r->ValueStart) + u"-"_s + QString::number(r->ValueEnd);
    EXPECT_EQ(rows, (QStringList{u"1-2"_s, u"3-5"_s, u"6-9"_s, u"10-0"_s}));
    auto seasonal = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"P"_s,
                                                                        PriceList_SeasonId_AllSeasons, nullptr, false);
    EXPECT_EQ(seasonal->ColumnUoM, TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale);
    QStringList cols;
    // Special columns hold a numeric code in ValueStart instead of a day, so both text and code
    // are compared, in column order.
    for (auto* c : seasonal->Columns()->ToArray()) cols << c->DisplayText + u"="_s + QString::number(c->ValueStart);
    EXPECT_EQ(cols, (QStringList{u"Stagionale=2301"_s, u"Magg. prefestivo=2803"_s, u"Magg. festivo=2804"_s,
                                 u"Magg. sabato=2805"_s, u"Magg. domenica=2806"_s}));
}

}  // namespace PriceList_CopyPaste_Test_detail
