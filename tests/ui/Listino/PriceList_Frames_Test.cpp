/*
 * Exercises the price-list editing widgets on their own, without the main window: the cell editor,
 * the signed keyboard, the menus, the row range editor and the row-groups editor with its
 * controller. Nearly all start from DayGrid, are filled by Prepare, are driven by clicks or key
 * events and report through a close callback whose arguments the tests collect. The report comes a
 * moment after the click, so each test runs the event loop before reading it. Cell editor, menus
 * and range editor only report a choice, while the row-groups editor writes to the grid when
 * saved.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowEditHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"
#include "Modelli/Listini/TPriceList_Grid_CopyPasteHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Listino/Frame_PriceList_Grid_CellEdit_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_PopupMenus_Unit.h"
#include "UI/Listino/Frame_PriceList_NumericKeyboard_Unit.h"
#include "UI/Listino/Frame_PriceList_RowsGroup_Edit_Unit.h"
#include "UI/Listino/PriceList_RowGroupsEdit_ViewController_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Frames_Test_detail {

using Cmd = TView_PriceList_Grid_RowHeaderEdit_CmdId;

// Saves a picture only when the environment variable names a folder, so normal runs write nothing.
// The result of the save is ignored, and a missing folder does not fail the test.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// Gives a default package grid with prices in rows 1 to 4 and columns 1 to 3. Each price is 10 x
// row + column, so cell (2,1) holds 21 and a wrong cell shows at once. Later columns get no price
// here, and tests that need an empty cell there add it themselves.
std::unique_ptr<TPriceList_Grid_ViewModel> DayGrid() {
    auto g = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                 u"{S}"_s, nullptr, false);
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t c = 1; c <= 3; ++c) g->Cells()->AddEmpty(r, c)->SetPrice(Currency::FromInt64(10 * r + c));
    return g;
}

class PriceListFrames : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The Italian locale makes the comma the decimal separator, which the visor texts below
        // expect whatever the machine is set to.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        // The total mode and the clipboard are shared by the whole process. They are cleared
        // before and after each test, so neither an earlier suite nor a failed test can change the
        // outcome of the next one.
        TPriceList_CellEdit_Logic::SetLastTotalMode(false);
        TPriceList_Grid_CopyPasteHelper::GetInstance()->Clear();
    }
    void TearDown() override {
        // The installed service is dropped so that later tests do not go on using this scripted
        // dialog.
        TDialogService::Install(nullptr);
        TPriceList_CellEdit_Logic::SetLastTotalMode(false);
        TPriceList_Grid_CopyPasteHelper::GetInstance()->Clear();
    }
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
};

// ---- cell editor ----

struct CellEditHost {
    // The callback captures this host, so it must stay where it was built for as long as the
    // editor can close. It keeps every close, so tests can check the count as well as the content.
    CellEditHost() {
        W.FOnCloseProc = [this](const TView_PriceList_Grid_CellEdit_CloseEventArgs& a) { Closes.push_back(a); };
        W.show();
    }
    // Presses the on-screen keys one by one: "<" is the back key, "," the separator and the rest
    // are digits. A key that does not exist ends this method only, not the test that called it.
    void Type(const QString& a_keys) {
        for (QChar ch : a_keys) {
            const int code = ch == u'<' ? TPriceList_KeyCode::kBack : ch == u',' ? TPriceList_KeyCode::kSeparator : ch.digitValue();
            ASSERT_NE(W.Key(code), nullptr) << ch.toLatin1();
            W.Key(code)->click();
        }
    }
    TFrame_PriceList_Grid_CellEdit W;
    std::vector<TView_PriceList_Grid_CellEdit_CloseEventArgs> Closes;
};

TEST_F(PriceListFrames, CellEditTypesAPricePerDayAndReportsItLater) {
    auto g = DayGrid();
    CellEditHost h;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.W));
    TPriceList_Grid_CellViewModel* cell = g->Cells()->Find(2, 1);
    h.W.Prepare(u"3 - 5"_s, u"1 gg"_s, g->Columns()->Find(1), cell);
    EXPECT_EQ(h.W.TitleText(), u"Riga: 3 - 5\nColonna: 1 gg"_s);
    EXPECT_TRUE(h.W.TotalModeVisible());
    EXPECT_EQ(h.W.HintText(), u"DIGITA IL PREZZO AL GIORNO"_s);
    EXPECT_EQ(h.W.TotalModeButtonText(), u"/1"_s);
    h.Type(u"45,5"_s);  // the first digit clears the old "21"
    EXPECT_EQ(h.W.VisorText(), u"45,5"_s);
    h.Type(u"<"_s);
    EXPECT_EQ(h.W.VisorText(), u"45,"_s);
    h.W.SaveButton()->click();
    EXPECT_TRUE(h.Closes.empty());  // 60 ms later
    QTest::qWait(200);
    ASSERT_EQ(h.Closes.size(), 1u);
    EXPECT_TRUE(h.Closes[0].Accept);
    EXPECT_EQ(h.Closes[0].RowIndexB1, 2);
    EXPECT_EQ(h.Closes[0].ColumnIndexB1, 1);
    EXPECT_FALSE(h.Closes[0].ValueIsNull);
    // The visor was left at "45,", and a trailing separator with no decimals still reads as 45.
    EXPECT_EQ(h.Closes[0].Value, Currency::FromInt64(45));
    EXPECT_EQ(cell->Value, Currency::FromInt64(21));  // the grid is untouched
}

TEST_F(PriceListFrames, CellEditTotalForSevenDaysIsDividedIntoThePricePerDay) {
    auto g = DayGrid();
    CellEditHost h;
    auto* col = g->Columns()->Find(7);
    ASSERT_NE(col, nullptr);
    // DayGrid put nothing in column 7, so this cell is empty, as the remembered total mode checked
    // further down requires.
    TPriceList_Grid_CellViewModel* cell = g->Cells()->AddEmpty(1, 7);
    h.W.Prepare(u"1 - 2"_s, u"7 gg"_s, col, cell);
    EXPECT_EQ(h.W.TotalModeButtonText(), u"/7"_s);
    h.W.TotalModeButton()->click();
    EXPECT_TRUE(h.W.TotalMode());
    EXPECT_EQ(h.W.HintText(), u"DIGITA IL PREZZO TOTALE"_s);
    EXPECT_EQ(h.W.TotalModeButtonText(), u"totale"_s);
    EXPECT_TRUE(TPriceList_CellEdit_Logic::LastTotalMode());
    Grab(&h.W, u"pricelist_cell_edit_total"_s);
    h.Type(u"70"_s);
    h.W.SaveButton()->click();
    QTest::qWait(200);
    ASSERT_EQ(h.Closes.size(), 1u);
    // In total mode the typed amount covers the whole column: 70 for 7 days is reported as 10 per
    // day.
    EXPECT_EQ(h.Closes[0].Value, Currency::FromInt64(10));

    // The choice is remembered for the next empty cell of a days column.
    TPriceList_Grid_CellViewModel* cell2 = g->Cells()->AddEmpty(2, 7);
    // The same widget is prepared again after its close, and the total button is not pressed this
    // time.
    h.W.Prepare(u"3 - 5"_s, u"7 gg"_s, col, cell2);
    EXPECT_TRUE(h.W.TotalMode());
    h.Type(u"100"_s);
    h.W.ParentForm_KeyUp(Qt::Key_Return, QChar(13));
    QTest::qWait(200);
    ASSERT_EQ(h.Closes.size(), 2u);
    // 100 / 7 is 14.285714..., which is kept to the four decimals a Currency holds: 14.2857.
    EXPECT_EQ(h.Closes[1].Value, Currency::FromUnitsAndTenThousandths(14, 2857));

    // A cell with a price starts by the day.
    h.W.Prepare(u"1 - 2"_s, u"7 gg"_s, col, g->Cells()->Find(1, 1));
    EXPECT_FALSE(h.W.TotalMode());
}

TEST_F(PriceListFrames, CellEditKeyboardEscapeAndBadNumbers) {
    auto g = DayGrid();
    CellEditHost h;
    h.W.Prepare(u"1 - 2"_s, u"1 gg"_s, g->Columns()->Find(1), g->Cells()->Find(1, 1));
    h.W.ParentForm_KeyUp(Qt::Key_1, u'1');
    // The full stop of a physical keyboard counts as the decimal separator and is shown as a
    // comma; the second one is dropped.
    h.W.ParentForm_KeyUp(Qt::Key_Period, u'.');
    h.W.ParentForm_KeyUp(Qt::Key_Period, u'.');
    h.W.ParentForm_KeyUp(Qt::Key_5, u'5');
    EXPECT_EQ(h.W.VisorText(), u"1,5"_s);  // one separator only
    h.W.ParentForm_KeyUp(Qt::Key_Escape, QChar(27));
    QTest::qWait(200);
    ASSERT_EQ(h.Closes.size(), 1u);
    EXPECT_FALSE(h.Closes[0].Accept);

    // Seasonal columns have no days rule.
    TPriceList_Grid_ColumnViewModel seasonal;
    seasonal.ValueStart = 2301;
    h.W.Prepare(u"1 - 2"_s, u"Stagionale"_s, &seasonal, g->Cells()->Find(1, 1));
    EXPECT_FALSE(h.W.TotalModeVisible());
    // Twelve nines are typed in all, and the visor must end up exactly kMaxLength characters long.
    h.Type(u"999999999"_s);
    h.Type(u"99"_s);
    h.Type(u"9"_s);
    EXPECT_EQ(h.W.VisorText().size(), TPriceList_CellEdit_Logic::kMaxLength);
    Grab(&h.W, u"pricelist_cell_edit_seasonal"_s);
}

// ---- numeric keyboard ----

TEST_F(PriceListFrames, NumericKeyboardSignAndPercent) {
    TFrame_PriceList_NumericKeyboard w;
    std::vector<std::pair<bool, Currency>> closes;
    w.FOnCloseProc = [&](bool a_ok, Currency a_v) { closes.emplace_back(a_ok, a_v); };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The first argument is a tag of the caller that UserTag gives back; the last one says whether
    // the value is a percentage.
    w.Prepare(7, u"Variazione"_s, Currency(), false);
    EXPECT_EQ(w.UserTag(), 7);
    EXPECT_EQ(w.VisorText(), u"0"_s);
    // The sign can be chosen while the value is still zero, and the digit typed next keeps it.
    w.SubButton()->click();
    w.Key(5)->click();
    EXPECT_FALSE(w.IsPositive());
    EXPECT_EQ(w.VisorText(), u"-5"_s);
    Grab(&w, u"pricelist_numeric_keyboard"_s);
    w.ParentForm_KeyUp(Qt::Key_Return, QChar(13));
    QTest::qWait(200);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_TRUE(closes[0].first);
    EXPECT_EQ(closes[0].second, Currency::FromInt64(-5));

    // Prepared again with a negative percentage, the keyboard takes the sign from the value and
    // adds " %" to the visor only as a suffix.
    w.Prepare(8, u"Percentuale"_s, Currency::FromInt64(-10), true);
    EXPECT_FALSE(w.IsPositive());
    EXPECT_EQ(w.VisorText(), u"-10 %"_s);
    // Plus changes the sign and leaves the digits, so -10 becomes 10 rather than being added to.
    w.AddButton()->click();
    EXPECT_EQ(w.VisorText(), u"10 %"_s);
    w.ParentForm_KeyUp(Qt::Key_Escape, QChar(27));
    QTest::qWait(200);
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_FALSE(closes[1].first);
}

// ---- menus ----

struct MenuClose {
    // Collects the closes of one or more menus. The callback made by Proc points at this object,
    // so it has to be declared before the widgets that use it and outlive them.
    std::vector<TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs> List;
    TView_PriceList_Grid_RowHeaderEdit_CloseProc Proc() {
        return [this](const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& a) { List.push_back(a); };
    }
};

TEST_F(PriceListFrames, GridMenuFollowsTheClipboard) {
    auto g = DayGrid();
    MenuClose mc;
    TFrame_PriceList_Grid_PopupMenu_Grid_Commands w;
    w.FOnCloseProc = mc.Proc();
    w.resize(320, 560);
    w.show();
    w.Prepare(g.get());
    EXPECT_EQ(w.TitleText(), TPriceList_Grid_RowEditHelper::GridMenuTitle());
    ASSERT_NE(w.Button(Cmd::plgrcmd_Grid_Edit_Copy), nullptr);
    ASSERT_NE(w.Button(Cmd::plgrcmd_Grid_Edit_Paste), nullptr);
    EXPECT_TRUE(w.Button(Cmd::plgrcmd_Grid_Edit_Copy)->isEnabled());
    // Paste is off because SetUp emptied the clipboard.
    EXPECT_FALSE(w.Button(Cmd::plgrcmd_Grid_Edit_Paste)->isEnabled());
    // The buttons shown are those of the core table.
    int shown = 0;
    // Compares the widget with the table it is meant to show: a hidden entry may have no button or
    // a hidden one, while a visible entry must have a button with the same enabled state.
    for (const auto& it : TPriceList_Grid_RowEditHelper::GridMenu(g.get())) {
        QPushButton* b = w.Button(it.CmdId);
        if (!it.Visible) {
            EXPECT_TRUE(b == nullptr || b->isHidden());
            continue;
        }
        ++shown;
        ASSERT_NE(b, nullptr) << it.Text.toStdString();
        EXPECT_EQ(b->isEnabled(), it.Enabled) << it.Text.toStdString();
    }
    // Guards against a table with nearly everything hidden, for which the loop above would pass
    // while checking hardly anything.
    EXPECT_GT(shown, 3);
    Grab(&w, u"pricelist_menu_grid"_s);

    w.Button(Cmd::plgrcmd_Grid_Edit_Copy)->click();
    EXPECT_TRUE(mc.List.empty());
    QTest::qWait(200);
    ASSERT_EQ(mc.List.size(), 1u);
    EXPECT_TRUE(mc.List[0].Accept);
    EXPECT_EQ(mc.List[0].CmdId, Cmd::plgrcmd_Grid_Edit_Copy);

    // The grid carries out the copy; then the menu offers the paste.
    QString err;
    // The menu has only reported the command, so the test performs the copy itself. Prepare must
    // then be called again for the buttons to follow the new clipboard state.
    ASSERT_TRUE(TPriceList_Grid_CopyPasteHelper::GetInstance()->Grid_Copy(g.get(), err));
    w.Prepare(g.get());
    EXPECT_TRUE(w.Button(Cmd::plgrcmd_Grid_Edit_Paste)->isEnabled());

    w.ParentForm_KeyUp(Qt::Key_Escape, QChar(27));
    QTest::qWait(200);
    ASSERT_EQ(mc.List.size(), 2u);
    EXPECT_FALSE(mc.List[1].Accept);
}

TEST_F(PriceListFrames, RowAndColumnMenus) {
    auto g = DayGrid();
    MenuClose mc;
    TFrame_PriceList_Grid_PopupMenu_SelectedRow_Commands row;
    row.FOnCloseProc = mc.Proc();
    row.resize(320, 640);
    row.show();
    row.Prepare(g.get(), 2);
    EXPECT_EQ(row.TitleText(), TPriceList_Grid_RowEditHelper::RowMenuTitle(g.get(), 2).trimmed());
    EXPECT_TRUE(row.TitleText().startsWith(u"Rigo selezionato: 2"_s));
    ASSERT_NE(row.Button(Cmd::plgrcmd_DeleteRow), nullptr);
    EXPECT_TRUE(row.Button(Cmd::plgrcmd_DeleteRow)->isEnabled());
    Grab(&row, u"pricelist_menu_row"_s);
    row.Button(Cmd::plgrcmd_DeleteRow)->click();
    QTest::qWait(200);
    ASSERT_EQ(mc.List.size(), 1u);
    EXPECT_EQ(mc.List[0].CmdId, Cmd::plgrcmd_DeleteRow);
    // The close carries the row given to Prepare, so the receiver need not remember which row the
    // menu was opened on.
    EXPECT_EQ(mc.List[0].RowIndexB1, 2);

    TFrame_PriceList_Grid_PopupMenu_SelectedColumn_Commands col;
    col.FOnCloseProc = mc.Proc();
    col.resize(320, 640);
    col.show();
    col.Prepare(g.get(), 3);
    EXPECT_TRUE(col.TitleText().startsWith(u"Colonna selezionata: 3"_s));
    for (const auto& it : TPriceList_Grid_RowEditHelper::ColumnMenu(g.get(), 3)) {
        QPushButton* b = col.Button(it.CmdId);
        // Looser than the grid menu check: a visible entry without a button is skipped here
        // instead of failing.
        if (it.Visible && b) {
            EXPECT_EQ(b->isEnabled(), it.Enabled) << it.Text.toStdString();
        }
    }
    Grab(&col, u"pricelist_menu_column"_s);
    ASSERT_NE(col.Button(Cmd::plgrcmd_Column_Insert), nullptr);
    col.Button(Cmd::plgrcmd_Column_Insert)->click();
    QTest::qWait(200);
    // Both menus report into the same list, so the column's close is the second entry.
    ASSERT_EQ(mc.List.size(), 2u);
    EXPECT_EQ(mc.List[1].CmdId, Cmd::plgrcmd_Column_Insert);
    EXPECT_EQ(mc.List[1].ColumnIndexB1, 3);
}

TEST_F(PriceListFrames, RowRangeEditorSteps) {
    auto g = DayGrid();  // rows 1-2, 3-5, 6-9, 10+
    MenuClose mc;
    TFrame_PriceList_Grid_RowEdit_Integers w;
    w.FOnCloseProc = mc.Proc();
    w.show();
    w.Prepare(g.get(), 2);
    EXPECT_EQ(w.StartText(), u"3"_s);
    EXPECT_EQ(w.EndText(), u"5"_s);
    // The end moves from 5 to 6, which overlaps the next row of 6-9; the editor still just reports
    // the new range and leaves the grid alone.
    w.EndPlus()->click();
    EXPECT_EQ(w.EndText(), u"6"_s);
    Grab(&w, u"pricelist_row_range"_s);
    w.SaveClick();
    QTest::qWait(200);
    ASSERT_EQ(mc.List.size(), 1u);
    EXPECT_TRUE(mc.List[0].Accept);
    EXPECT_EQ(mc.List[0].CmdId, Cmd::plgrcmd_ChangesValues);
    EXPECT_EQ(mc.List[0].NewValueStart, 3);
    EXPECT_EQ(mc.List[0].NewValueEnd, 6);

    // The last row, 10 and up, has no end value, so a text stands in its place and neither end
    // button can be used.
    w.Prepare(g.get(), 4);  // the open last row
    EXPECT_EQ(w.EndText(), u"Tutte le altre"_s);
    EXPECT_FALSE(w.EndPlus()->isEnabled());
    EXPECT_FALSE(w.EndMinus()->isEnabled());
}

// ---- row groups ----

TEST_F(PriceListFrames, RowsGroupEditorWalk) {
    auto g = DayGrid();
    TPriceList_Grid_ViewModel_List list;
    TFrame_PriceList_RowsGroup_Edit w;
    std::vector<bool> closes;
    w.FOnCloseProc = [&](bool a_saved) { closes.push_back(a_saved); };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The order matters: Prepare hands over the grid, then the two animation calls are made as a
    // host would make them, and only after the end of the animation are the list and its buttons
    // looked at.
    w.Prepare_fromPriceListVM(&list, g.get());
    w.Animation_In_Start();
    w.Animation_In_End();
    EXPECT_TRUE(w.InstructionsVisible());
    EXPECT_EQ(w.List()->count(), 4);
    // Nothing is selected yet, so there is no group to delete.
    EXPECT_FALSE(w.DeleteButton()->isEnabled());
    ASSERT_NE(w.GroupButton(1, true), nullptr);
    EXPECT_EQ(w.GroupButton(4, true), nullptr);  // the last group has no buttons
    Grab(&w, u"pricelist_rowsgroup_edit"_s);

    // Raises the end of the first group from 2 to 3. The second click falls within the delay of
    // the first; had it counted, the end would be 4.
    w.GroupButton(1, true)->click();
    w.GroupButton(1, true)->click();  // ignored while the first one waits
    QTest::qWait(200);
    // The change lives in the working rows of the logic, and the grid keeps its old value until
    // the save.
    ASSERT_EQ(w.Logic().WorkingRows()->Find(1)->ValueEnd, 3);
    EXPECT_EQ(g->Rows()->Find(1)->ValueEnd, 2);  // nothing written yet

    w.AddButton()->click();
    QTest::qWait(250);
    EXPECT_EQ(w.List()->count(), 5);

    // Deleting asks; No keeps the group.
    w.SelectTag(2);
    EXPECT_TRUE(w.DeleteButton()->isEnabled());
    // Sets the answer the scripted dialog gives to the next question, which makes the refusal and
    // the consent repeatable.
    Dialogo->Risposta = false;
    w.DeleteButton()->click();
    QTest::qWait(250);
    ASSERT_EQ(Dialogo->Domande.size(), 1);
    EXPECT_TRUE(Dialogo->Domande[0].startsWith(u"Si desidera eliminare il gruppo \"4 - 5\" ?"_s));
    EXPECT_EQ(w.List()->count(), 5);
    EXPECT_EQ(w.BottomBarColour(), u"#C8D4DE"_s);
    Dialogo->Risposta = true;
    w.SelectTag(2);
    w.DeleteButton()->click();
    QTest::qWait(250);
    EXPECT_EQ(w.List()->count(), 4);

    w.sbtnToolbarTop_SaveAndCloseClick();
    QTest::qWait(250);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_TRUE(closes[0]);
    // Four rows at the start, one added and one deleted leave four, and only now does the grid
    // show the end of 3 set earlier.
    EXPECT_EQ(g->Rows()->Count(), 4);
    EXPECT_EQ(g->Rows()->Find(1)->ValueEnd, 3);
    // The rows are remembered as the template of the last groups.
    EXPECT_NE(list.RowsGroupsTemplates()->Find_byId(PriceList_Template_LastRows_Id), nullptr);
}

TEST_F(PriceListFrames, RowsGroupEditorCancelLeavesTheGrid) {
    auto g = DayGrid();
    // A full copy is taken first, so the final comparison covers the whole grid and not just the
    // row that was touched.
    auto before = g->DeepClone();
    TPriceList_Grid_ViewModel_List list;
    TFrame_PriceList_RowsGroup_Edit w;
    std::vector<bool> closes;
    w.FOnCloseProc = [&](bool a_saved) { closes.push_back(a_saved); };
    w.show();
    w.Prepare_fromPriceListVM(&list, g.get());
    w.Animation_In_End();
    // A pending change is needed here, otherwise cancelling would have nothing to discard and the
    // test would prove little.
    w.GroupButton(2, false)->click();
    QTest::qWait(200);
    w.sbtnToolbarTop_CancelAndCloseClick();
    QTest::qWait(250);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_FALSE(closes[0]);
    EXPECT_TRUE(g->IsEqualTo(before.get()));
}

TEST_F(PriceListFrames, RowGroupsEditControllerOpensCentredAndReportsOnce) {
    auto g = DayGrid();
    TPriceList_Grid_ViewModel_List list;
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    std::vector<bool> closes;
    {
        // The inner block ends the controller's life while the parent, the grid and the list of
        // closes are still there to be checked.
        TPriceList_RowGroupsEdit_ViewController c;
        c.Show_fromPriceListVM(&parent, &list, g.get(), [&](bool a_saved) { closes.push_back(a_saved); });
        ASSERT_TRUE(c.IsOpen());
        TFrame_PriceList_RowsGroup_Edit* v = c.View();
        // The view has its fixed size of 424 x 571 in the middle of the parent: x is (900 - 424) /
        // 2 = 238 and y is (700 - 571) / 2 = 64, as integer division drops the half.
        EXPECT_EQ(v->geometry(), QRect((900 - 424) / 2, (700 - 571) / 2, 424, 571));
        EXPECT_EQ(v->List()->count(), 4);  // filled on entry
        // A second call while open must change nothing. Its callback would record false, so it
        // would show up in the single close expected below.
        c.Show_fromPriceListVM(&parent, &list, g.get(), [&](bool) { closes.push_back(false); });  // ignored
        // The parent is now smaller than the view in both directions, so the view fills it instead
        // of being centred. The short wait lets the resize be handled.
        parent.resize(400, 500);
        QTest::qWait(20);
        EXPECT_EQ(v->geometry(), QRect(0, 0, 400, 500));
        v->GroupButton(1, true)->click();
        QTest::qWait(200);
        v->sbtnToolbarTop_SaveAndCloseClick();
        QTest::qWait(250);
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_TRUE(closes[0]);
        EXPECT_FALSE(c.IsOpen());
        EXPECT_EQ(g->Rows()->Find(1)->ValueEnd, 3);

        // Reopened, and freed with the controller while open: no report.
        c.Show_fromPriceListVM(&parent, &list, g.get(), [&](bool a_saved) { closes.push_back(a_saved); });
        EXPECT_TRUE(c.IsOpen());
    }
    // Gives a late report or a deferred deletion time to happen. The count must stay at one, and
    // the parent must hold no editor any more although it is still alive itself.
    QTest::qWait(50);
    EXPECT_EQ(closes.size(), 1u);
    EXPECT_TRUE(parent.findChildren<TFrame_PriceList_RowsGroup_Edit*>().isEmpty());
}

}  // namespace PriceList_Frames_Test_detail
