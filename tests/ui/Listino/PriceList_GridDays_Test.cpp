#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <deque>
#include <tuple>
#include <vector>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../../support/StradaBanco_TestSupport.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Listini/PriceList_AlterPrice_Helper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Listini/TPriceList_Grid_CopyPasteHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Listino/Frame_PriceList_DuplicateAlterPrice_Unit.h"
#include "UI/Listino/Frame_PriceList_Duplicate_SelectRow_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_CellEdit_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"
#include "UI/Listino/Frame_PriceList_GridExport_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_PopupMenus_Unit.h"
#include "UI/Listino/Frame_PriceList_NumericKeyboard_Unit.h"
#include "UI/Listino/Frame_PriceList_RowsGroup_Edit_Unit.h"
#include "UI/Listino/PriceList_RowGroupsEdit_ViewController_Unit.h"
#include "UI/Listino/PriceList_ViewGridExport_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_GridDays_Test_detail {

using Cmd = TView_PriceList_Grid_RowHeaderEdit_CmdId;
using Mode = TView_PriceList_DuplicateAlterPrice_Mode;

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

Currency Money(int64_t a_units, int64_t a_tenThousandths) {
    return Currency::FromUnitsAndTenThousandths(a_units, a_tenThousandths);
}

// Four row groups by 31 day columns; cell (r, c) of the first five columns costs 10 r + c + 0.20.
std::unique_ptr<TPriceListVMData> Data(const QString& a_seasonId = u"{S}"_s) {
    auto d = std::make_unique<TPriceListVMData>();
    d->Grids = std::make_unique<TPriceList_Grid_ViewModel_List>();
    auto g = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                 a_seasonId, nullptr, false);
    g->GridId = u"{G1}"_s;
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t c = 1; c <= 5; ++c) g->Cells()->AddEmpty(r, c)->SetPrice(Money(10 * r + c, 2000));
    d->Grids->Add(std::move(g));
    return d;
}

TPriceList_Grid_ViewModel* Grid(TPriceListVMData* a_d, const QString& a_id = u"{G1}"_s) {
    return a_d->Grids->Find_byGridId(a_id);
}

// The grid's deferred steps on a clock of the test's own: a step runs only when the test moves
// the clock past its time, in the order of those times (of their scheduling for equal times).
class TOrologioDiProva {
public:
    TPriceList_Rinvio Rinvio() {
        return [this](uint32_t a_ms, const QObject* a_contesto, std::function<void()> a_fn) {
            FPassi.push_back({FOra + a_ms, FNumero++, const_cast<QObject*>(a_contesto), a_contesto != nullptr, std::move(a_fn)});
        };
    }
    // Moves on by a_ms, running every step that falls due meanwhile, those they schedule too.
    void Avanza(int64_t a_ms) {
        const int64_t fine = FOra + a_ms;
        for (;;) {
            const auto primo = std::min_element(FPassi.begin(), FPassi.end(), [](const TPasso& a, const TPasso& b) {
                return a.Quando != b.Quando ? a.Quando < b.Quando : a.Numero < b.Numero;
            });
            if (primo == FPassi.end() || primo->Quando > fine) break;
            TPasso p = std::move(*primo);
            FPassi.erase(primo);
            FOra = p.Quando;
            if (!p.ConContesto || p.Contesto) p.Fn();
        }
        FOra = fine;
    }
    // Moves on until nothing waits; false when steps never stop coming.
    bool FinoAFermo() {
        for (int i = 0; i < 100000 && !FPassi.empty(); ++i) Avanza(10);
        return FPassi.empty();
    }

private:
    struct TPasso {
        int64_t Quando;
        uint64_t Numero;
        QPointer<QObject> Contesto;
        bool ConContesto;
        std::function<void()> Fn;
    };
    std::deque<TPasso> FPassi;
    int64_t FOra = 0;
    uint64_t FNumero = 0;
};

Currency CellValue(const TPriceList_Grid_ViewModel* a_g, int32_t a_r, int32_t a_c) {
    const TPriceList_Grid_CellViewModel* c = a_g->Cells()->Find(a_r, a_c);
    return c ? c->Value : Currency::FromInt64(-999);
}

class PriceListGridDays : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        TPriceList_CellEdit_Logic::SetLastTotalMode(false);
        TPriceList_Grid_CopyPasteHelper::GetInstance()->Clear();
        D = Data();
        F = std::make_unique<TFrame_PriceList_Grid_Days>();
        F->InitAfterSetParent();
        F->FOnFocusChangedProc = [this](bool a_focused) { Focus.push_back(a_focused); };
        F->FOnForceSaveGridAndTemplates = [this] { ++ForcedSaves; };
        F->resize(1100, 760);
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        F->Prepare(D.get(), u"{G1}"_s);
    }
    void TearDown() override {
        F.reset();
        TDialogService::Install(nullptr);
        TPriceList_CellEdit_Logic::SetLastTotalMode(false);
        TPriceList_Grid_CopyPasteHelper::GetInstance()->Clear();
    }
    void FocusGrid() {
        F->activateWindow();
        F->sg()->setFocus();
        QTest::qWait(20);
        ASSERT_TRUE(F->sg()->hasFocus());
    }
    void Key(int a_key) { QTest::keyClick(F->sg(), Qt::Key(a_key)); }
    // Opens the view of a command through the frame and waits for it.
    TFrame_PriceList_DuplicateAlterPrice* OpenDuplicate(Cmd a_cmd, int32_t a_row, int32_t a_column) {
        TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
        a.Accept = true;
        a.CmdId = a_cmd;
        a.RowIndexB1 = a_row;
        a.ColumnIndexB1 = a_column;
        F->ViewRowHeaderEdit_Accept(a);
        QTest::qWait(200);
        auto* c = F->DuplicateAlterPrice_Controller();
        return c && c->IsOpen() ? c->View() : nullptr;
    }
    // The operator's hand: a click where the mouse is, on whatever is on top at the cell's centre
    // (the cell scrolled into view first, as the operator does), and keys to whatever has the focus.
    void Clic(int a_row, int a_column) {
        const QModelIndex i = F->TableModel()->index(a_row, a_column);
        F->sg()->scrollTo(i);
        const QPoint globale = F->sg()->viewport()->mapToGlobal(F->sg()->visualRect(i).center());
        QWidget* sopra = QApplication::widgetAt(globale);
        ASSERT_TRUE(sopra) << "nothing under the mouse";
        QTest::mouseClick(sopra, Qt::LeftButton, Qt::NoModifier, sopra->mapFromGlobal(globale));
    }
    void Tasto(Qt::Key a_k) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no widget takes the keyboard";
        QTest::keyClick(w, a_k);
    }
    // A price typed in a cell: the click, the price's digits and Enter, each a_dopo* ms after the
    // one before on the test's clock.
    void Scrivi(int a_row, int a_column, int a_prezzo, int a_dopoClic, int a_dopoCifra, int a_dopoInvio) {
        ASSERT_NO_FATAL_FAILURE(Clic(a_row, a_column));
        Orologio.Avanza(a_dopoClic);
        for (QChar cifra : QString::number(a_prezzo)) {
            ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key(Qt::Key_0 + cifra.digitValue())));
            Orologio.Avanza(a_dopoCifra);
        }
        ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Return));
        Orologio.Avanza(a_dopoInvio);
    }
    QString TitoloDellaCella(int a_row, int a_column) const {
        return u"Riga: "_s + F->TableModel()->Cell(a_row, 0) + u"\nColonna: "_s + F->TableModel()->Header(a_column);
    }
    TOrologioDiProva Orologio;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    std::unique_ptr<TPriceListVMData> D;
    std::unique_ptr<TFrame_PriceList_Grid_Days> F;
    std::vector<bool> Focus;
    int ForcedSaves = 0;
};

// ---- filling ----

TEST_F(PriceListGridDays, ShowsRowHeadersColumnHeadersAndPrices) {
    auto* m = F->TableModel();
    EXPECT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->Header(0), u"MENU"_s);
    EXPECT_EQ(m->Cell(0, 0), u"file 1 - 2"_s);
    EXPECT_EQ(m->Cell(0, 1), Format(u"%m"_s, {Money(11, 2000)}));
    EXPECT_EQ(m->Cell(3, 6), QString());  // no cell there
    EXPECT_EQ(F->sg()->horizontalHeader()->sectionSize(0), 160);
    EXPECT_EQ(F->sg()->horizontalHeader()->sectionSize(1), 70);
    EXPECT_EQ(F->sg()->horizontalHeader()->height(), 36);
    EXPECT_EQ(F->KeyboardLine(1)->text(), u"TASTO INVIO PER MODIFICARE IL VALORE, CANC PER ELIMINARE IL VALORE"_s);
    EXPECT_TRUE(F->objectName().startsWith(u"TFrame_PriceList_Grid_Days"_s));
    Grab(F.get(), u"pricelist_grid_days"_s);
}

TEST_F(PriceListGridDays, PriceColumnsAreMadeOnceAndHiddenWhenNotNeeded) {
    EXPECT_EQ(F->PriceColumnsCreated(), 31);
    auto small = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                     u"{S2}"_s, nullptr, false);
    small->GridId = u"{G7}"_s;
    while (small->Columns()->Count() > 7) small->Columns()->DeleteColumn(small->Columns()->Count(), true);
    D->Grids->Add(std::move(small));
    F->Prepare(D.get(), u"{G7}"_s);
    EXPECT_EQ(F->PriceColumnsCreated(), 31);  // kept, not destroyed
    for (int32_t c = 1; c <= 31; ++c) EXPECT_EQ(F->IsPriceColumnHidden(c), c > 7) << c;
    F->Prepare(D.get(), u"{G1}"_s);
    for (int32_t c = 1; c <= 31; ++c) EXPECT_FALSE(F->IsPriceColumnHidden(c)) << c;

    auto seasonal = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                        PriceList_SeasonId_AllSeasons, nullptr, false);
    seasonal->GridId = u"{GS}"_s;
    D->Grids->Add(std::move(seasonal));
    F->Prepare(D.get(), u"{GS}"_s);
    EXPECT_EQ(F->ColumnWidth(), 120);
    EXPECT_EQ(F->sg()->horizontalHeader()->sectionSize(1), 120);
    // Every heading fits its column (the bold text and the section's padding of 4 on each side).
    QHeaderView* h = F->sg()->horizontalHeader();
    QFont bold = h->font();
    bold.setBold(true);
    for (int c = 1; c < F->TableModel()->columnCount(); ++c)
        if (!F->sg()->isColumnHidden(c))
            EXPECT_GE(h->sectionSize(c), QFontMetrics(bold).horizontalAdvance(F->TableModel()->Header(c)) + 8)
                << F->TableModel()->Header(c).toStdString();
    Grab(F.get(), u"pricelist_grid_days_seasonal"_s);
}

// Whether the table shows the cell's text whole, as its delegate would draw it.
bool ShownWhole(QTableView* a_t, int a_row, int a_column) {
    const QString text = a_t->model()->index(a_row, a_column).data().toString();
    const int margin = a_t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, a_t) + 1;
    const int room = a_t->horizontalHeader()->sectionSize(a_column) - 2 * margin;
    return QFontMetrics(a_t->font()).elidedText(text, Qt::ElideRight, room) == text;
}

TEST_F(PriceListGridDays, PricesOfEveryLengthShowWholeAndTheColumnsStayAtLeast70Wide) {
    TPriceList_Grid_ViewModel* g = Grid(D.get());
    g->Cells()->Find(1, 1)->SetPrice(Money(101, 0));
    g->Cells()->Find(1, 2)->SetPrice(Money(1250, 0));
    g->Cells()->Find(2, 3)->SetPrice(Money(12500, 5000));
    g->Cells()->Find(3, 4)->SetPrice(Money(101, 1000));
    F->Prepare(D.get(), u"{G1}"_s);
    QTest::qWait(20);
    QTableView* t = F->sg();
    EXPECT_EQ(F->TableModel()->Cell(0, 0 + 1), Format(u"%m"_s, {Money(101, 0)}));
    for (int r = 0; r < 4; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_TRUE(ShownWhole(t, r, c)) << r << "," << c << " " << F->TableModel()->Cell(r, c).toStdString();
    // Two-digit prices keep the column's own width; empty columns too.
    EXPECT_EQ(t->horizontalHeader()->sectionSize(5), 70);
    EXPECT_EQ(t->horizontalHeader()->sectionSize(9), 70);
    EXPECT_GT(t->horizontalHeader()->sectionSize(3), t->horizontalHeader()->sectionSize(2));
    Grab(F.get(), u"pricelist_grid_days_long_prices"_s);

    // A longer price typed in the cell editor widens its column at once.
    FocusGrid();
    F->SelectCell(1, 5);
    Key(Qt::Key_Return);
    QTest::qWait(200);
    ASSERT_TRUE(F->PopupIsOpen(0));
    for (int i = 0; i < 5; ++i) Key(Qt::Key_9);
    Key(Qt::Key_Return);
    QTest::qWait(250);
    ASSERT_FALSE(F->PopupIsOpen(0));
    EXPECT_EQ(CellValue(g, 2, 5), Currency::FromInt64(99999));
    EXPECT_TRUE(ShownWhole(t, 1, 5)) << F->TableModel()->Cell(1, 5).toStdString();
    EXPECT_GT(t->horizontalHeader()->sectionSize(5), 70);
    // A grid of short prices again: back to 70.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) g->Cells()->Find(r, c)->SetPrice(Money(10 + c, 0));
    F->Prepare(D.get(), u"{G1}"_s);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(t->horizontalHeader()->sectionSize(c), 70) << c;
}

TEST_F(PriceListGridDays, AGridWithNoRowsShowsTheHeaderAndTheRowAndColumnButtonsDoNothing) {
    Grid(D.get())->Rows()->Clear();
    F->Prepare(D.get(), u"{G1}"_s);
    EXPECT_EQ(F->TableModel()->rowCount(), 0);
    F->ToolbarButton(3)->click();
    F->ToolbarButton(4)->click();
    QTest::qWait(250);
    EXPECT_FALSE(F->AnyPopupOpen());
    F->Prepare(nullptr, u"{G1}"_s);  // no data: nothing on show, commands do nothing
    F->AddRow();
    EXPECT_EQ(F->GridVM(), nullptr);
}

// ---- keyboard ----

TEST_F(PriceListGridDays, ArrowKeysMoveAndEnterOpensTheCellEditorOrTheRowMenu) {
    FocusGrid();
    ASSERT_FALSE(Focus.empty());
    EXPECT_TRUE(Focus.back());
    EXPECT_EQ(F->KeyboardLinesColor(), 0xFF008000u);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(F->SelectedRow(), 1);
    EXPECT_EQ(F->SelectedColumn(), 2);
    Key(Qt::Key_Return);
    QTest::qWait(200);
    ASSERT_TRUE(F->PopupIsOpen(0));
    EXPECT_EQ(F->View_CellEdit()->TitleText(), u"Riga: file 3 - 5\nColonna: 2 gg"_s);
    EXPECT_EQ(F->KeyboardLinesColor(), 0xFF41412Cu);
    Grab(F.get(), u"pricelist_grid_days_cell_edit"_s);
    // Under the open editor the cursor stays put; keys go to the editor.
    Key(Qt::Key_Down);
    EXPECT_EQ(F->SelectedRow(), 1);
    Key(Qt::Key_7);
    Key(Qt::Key_Return);
    QTest::qWait(250);
    EXPECT_FALSE(F->PopupIsOpen(0));
    EXPECT_EQ(CellValue(Grid(D.get()), 2, 2), Currency::FromInt64(7));
    EXPECT_EQ(F->TableModel()->Cell(1, 2), Format(u"%m"_s, {Currency::FromInt64(7)}));
    EXPECT_EQ(F->KeyboardLinesColor(), 0xFF008000u);

    Key(Qt::Key_Home);  // the row-header column
    EXPECT_EQ(F->SelectedColumn(), 0);
    FocusGrid();
    Key(Qt::Key_Return);
    QTest::qWait(200);
    ASSERT_TRUE(F->PopupIsOpen(2));
    EXPECT_TRUE(F->View_Menu_SelectedRow()->TitleText().startsWith(u"Rigo selezionato: 2"_s));
    Grab(F.get(), u"pricelist_grid_days_menu_row"_s);
    Key(Qt::Key_Escape);
    QTest::qWait(200);
    EXPECT_FALSE(F->PopupIsOpen(2));
}

// A day cell tapped and Enter pressed at once: the editor opens 100 ms after the tap, while the
// key is down, and its release must not save the editor the key was not meant for (an empty cell
// then got 0). Keys pressed while the editor is open go on as before.
TEST_F(PriceListGridDays, AnEnterPressedBeforeTheCellEditorOpenedDoesNotSaveIt) {
    FocusGrid();
    const QRect cella = F->sg()->visualRect(F->TableModel()->index(0, 6));
    ASSERT_TRUE(strada_banco_test::Premi(F->sg()->viewport(), cella.center()));
    QTest::keyPress(F->sg(), Qt::Key_Return);
    ASSERT_TRUE(strada_banco_test::Finche([&] { return F->PopupIsOpen(0); }));
    QTest::keyRelease(F->sg(), Qt::Key_Return);
    ASSERT_TRUE(strada_banco_test::Finche([] {
        for (const TTimerOneShot::TItemInfo& t : TTimerOneShot::ElencoItem())
            if (t.Running) return false;
        return true;
    }));
    EXPECT_TRUE(F->PopupIsOpen(0));
    const TPriceList_Grid_CellViewModel* c = Grid(D.get())->Cells()->Find(1, 6);
    EXPECT_TRUE(!c || c->ValueIsNull) << "the cell holds " << c->Value.ToString().toStdString();
    EXPECT_EQ(F->TableModel()->Cell(0, 6), QString());
    // What is typed once the editor is there is saved.
    Key(Qt::Key_2);
    Key(Qt::Key_5);
    Key(Qt::Key_Return);
    ASSERT_TRUE(strada_banco_test::Finche([&] { return !F->PopupIsOpen(0); }));
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 6), Currency::FromInt64(25));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
}

// With the application's keyboard road on, as in the main window (Enter presses the focused
// control and moves on from a covered one), the open cell editor holds the keyboard: what the
// operator types reaches it and Enter saves it instead of being taken for the grid covered under
// it, a tap on its keypad leaves the keyboard with it, Esc drops it, and once it has closed the
// keyboard is the grid's again. Keys sent to the grid's table while it is open reach it too.
TEST_F(PriceListGridDays, WithTheKeyboardRoadOnTheOpenEditorTakesWhatIsTypedAndEnterSavesIt) {
    const auto proprietario = std::make_unique<QObject>();
    TKitTastiera::Installa(proprietario.get());
    FocusGrid();
    const auto apri = [&](int a_riga, int a_colonna) {
        const QRect r = F->sg()->visualRect(F->TableModel()->index(a_riga, a_colonna));
        ASSERT_TRUE(strada_banco_test::Premi(F->sg()->viewport(), r.center()));
        ASSERT_TRUE(strada_banco_test::Finche([&] { return F->PopupIsOpen(0); }));
        // The keyboard is on the popup's layer, over the grid.
        const QWidget* fuoco = QApplication::focusWidget();
        const QWidget* strato = F->Popup(0)->parentWidget();
        ASSERT_TRUE(fuoco) << "no widget takes the keyboard";
        EXPECT_TRUE(fuoco == strato || strato->isAncestorOf(fuoco)) << "the keyboard is on " << fuoco->metaObject()->className();
    };
    const auto chiuso = [&] {
        ASSERT_TRUE(strada_banco_test::Finche([&] { return !F->PopupIsOpen(0); }));
        EXPECT_TRUE(F->sg()->hasFocus());
        EXPECT_EQ(F->KeyboardLinesColor(), 0xFF008000u);
    };
    ASSERT_NO_FATAL_FAILURE(apri(0, 1));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_2));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_5));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Return));
    ASSERT_NO_FATAL_FAILURE(chiuso());
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 1), Currency::FromInt64(25));

    ASSERT_NO_FATAL_FAILURE(apri(1, 2));
    ASSERT_TRUE(strada_banco_test::Premi(F->View_CellEdit()->Key(4)));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_2));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Return));
    ASSERT_NO_FATAL_FAILURE(chiuso());
    EXPECT_EQ(CellValue(Grid(D.get()), 2, 2), Currency::FromInt64(42));

    ASSERT_NO_FATAL_FAILURE(apri(2, 3));
    Key(Qt::Key_7);
    Key(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(chiuso());
    EXPECT_EQ(CellValue(Grid(D.get()), 3, 3), Currency::FromInt64(7));

    const Currency prima = CellValue(Grid(D.get()), 4, 1);
    ASSERT_NO_FATAL_FAILURE(apri(3, 1));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_9));
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Escape));
    ASSERT_NO_FATAL_FAILURE(chiuso());
    EXPECT_EQ(CellValue(Grid(D.get()), 4, 1), prima);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
}

// An operator quicker than the editor: a price and Enter, a click on another cell, its price and
// Enter, all sent before the first editor has finished closing. The click reaches the cell it
// was made on (the closing editor's layer does not swallow it), the digits typed before the new
// editor is on show are its own, and each price lands in the cell chosen for it.
TEST_F(PriceListGridDays, AClickDigitsAndEnterWhileTheEditorClosesGoToTheClickedCell) {
    FocusGrid();
    const auto tasto = [](Qt::Key a_k) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no widget takes the keyboard";
        QTest::keyClick(w, a_k);
    };
    // A click where the mouse is: on what is on top at the cell's centre.
    const auto clic = [&](int a_riga, int a_colonna) {
        const QRect r = F->sg()->visualRect(F->TableModel()->index(a_riga, a_colonna));
        const QPoint globale = F->sg()->viewport()->mapToGlobal(r.center());
        QWidget* sopra = QApplication::widgetAt(globale);
        ASSERT_TRUE(sopra);
        QTest::mouseClick(sopra, Qt::LeftButton, Qt::NoModifier, sopra->mapFromGlobal(globale));
    };
    ASSERT_TRUE(strada_banco_test::Premi(F->sg()->viewport(), F->sg()->visualRect(F->TableModel()->index(0, 1)).center()));
    ASSERT_TRUE(strada_banco_test::Finche([&] { return F->PopupIsOpen(0); }));
    // Back to back, no event handled between them.
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_5));
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_Return));
    ASSERT_TRUE(F->PopupIsOpen(0)) << "the editor closes only once its answer has gone";
    ASSERT_NO_FATAL_FAILURE(clic(2, 3));
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_7));
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_Return));
    ASSERT_TRUE(strada_banco_test::Finche([] {
        for (const TTimerOneShot::TItemInfo& t : TTimerOneShot::ElencoItem())
            if (t.Running) return false;
        return true;
    }));
    EXPECT_FALSE(F->PopupIsOpen(0));
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 1), Currency::FromInt64(5));
    EXPECT_EQ(CellValue(Grid(D.get()), 3, 3), Currency::FromInt64(7));
    EXPECT_EQ(F->SelectedRow(), 2);
    EXPECT_EQ(F->SelectedColumn(), 3);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
}

// An operator faster than the editor: every cell of the season's grid typed with click, digits and
// Enter 20 ms apart, while each editor still opens 100 ms after its click and answers 60 ms after
// its Enter. Everything typed waits for its own editor: every price lands in the cell clicked for
// it, the highlight follows the operator, and the Enter that follows opens the last cell typed.
TEST_F(PriceListGridDays, AWholeGridTypedAt20msAStepPutsEveryPriceInItsCell) {
    F->SetRinvio(Orologio.Rinvio());
    FocusGrid();
    const int righe = F->TableModel()->rowCount();
    const int colonne = Grid(D.get())->Columns()->Count();
    ASSERT_EQ(righe, 4);
    ASSERT_EQ(colonne, 31);
    for (int r = 0; r < righe; ++r) {
        for (int c = 1; c <= colonne; ++c) {
            ASSERT_NO_FATAL_FAILURE(Scrivi(r, c, 100 * (r + 1) + c, 20, 20, 20));
            ASSERT_EQ(F->SelectedRow(), r) << "after the cell " << r << "," << c;
            ASSERT_EQ(F->SelectedColumn(), c);
        }
    }
    ASSERT_TRUE(Orologio.FinoAFermo());
    EXPECT_FALSE(F->AnyPopupOpen());
    TPriceList_Grid_ViewModel* g = Grid(D.get());
    for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c) {
            EXPECT_EQ(CellValue(g, r, c), Currency::FromInt64(100 * r + c)) << r << "," << c;
            EXPECT_EQ(F->TableModel()->Cell(r - 1, c), Format(u"%m"_s, {Currency::FromInt64(100 * r + c)})) << r << "," << c;
        }
    EXPECT_EQ(F->SelectedRow(), righe - 1);
    EXPECT_EQ(F->SelectedColumn(), colonne);
    Grab(F.get(), u"pricelist_grid_days_typed_fast"_s);
    // The next Enter opens the cell under the highlight.
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Return));
    Orologio.Avanza(100);
    ASSERT_TRUE(F->PopupIsOpen(0));
    EXPECT_EQ(F->View_CellEdit()->TitleText(), TitoloDellaCella(righe - 1, colonne));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
}

// At a person's pace (the editor open before the first digit, closed before the next click) the
// digits go to the editor only: the grid does not move its highlight to a row whose price starts
// with them, and after the whole row the highlight is on it and Enter opens its last cell.
TEST_F(PriceListGridDays, ARowTypedAtAPersonsPaceKeepsTheHighlightOnIt) {
    F->SetRinvio(Orologio.Rinvio());
    TPriceList_Grid_ViewModel* g = Grid(D.get());
    // The first row priced everywhere with prices of the same first digits as those typed below.
    const int colonne = g->Columns()->Count();
    for (int c = 1; c <= colonne; ++c) {
        TPriceList_Grid_CellViewModel* cella = g->Cells()->Find(1, c);
        (cella ? cella : g->Cells()->AddEmpty(1, c))->SetPrice(Money(100 + c, 5000));
    }
    F->Prepare(D.get(), u"{G1}"_s);
    FocusGrid();
    const int riga = 2;
    for (int c = 1; c <= colonne; ++c) {
        ASSERT_NO_FATAL_FAILURE(Scrivi(riga, c, 100 + c, 350, 150, 450));
        ASSERT_FALSE(F->AnyPopupOpen()) << c;
        EXPECT_EQ(F->SelectedRow(), riga) << "after the cell " << c;
        EXPECT_EQ(F->SelectedColumn(), c);
        EXPECT_EQ(CellValue(g, riga + 1, c), Currency::FromInt64(100 + c)) << c;
    }
    F->sg()->scrollTo(F->TableModel()->index(riga, 0));
    Grab(F.get(), u"pricelist_grid_days_typed_at_a_persons_pace"_s);
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Return));
    Orologio.Avanza(350);
    ASSERT_TRUE(F->PopupIsOpen(0));
    EXPECT_EQ(F->View_CellEdit()->TitleText(), TitoloDellaCella(riga, colonne));
    for (int c = 1; c <= colonne; ++c) EXPECT_EQ(CellValue(g, 1, c), Money(100 + c, 5000)) << c;
}

// A second click before the first cell's editor is on show, nothing typed for the first: the
// first editor never opens and what is typed goes to the cell clicked last.
TEST_F(PriceListGridDays, AClickOnAnotherCellBeforeTheEditorOpensMovesOnToIt) {
    F->SetRinvio(Orologio.Rinvio());
    FocusGrid();
    const Currency prima = CellValue(Grid(D.get()), 1, 2);
    ASSERT_NO_FATAL_FAILURE(Clic(0, 2));
    Orologio.Avanza(40);
    ASSERT_FALSE(F->PopupIsOpen(0));
    ASSERT_NO_FATAL_FAILURE(Scrivi(2, 4, 58, 20, 20, 20));
    ASSERT_TRUE(Orologio.FinoAFermo());
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 2), prima);
    EXPECT_EQ(CellValue(Grid(D.get()), 3, 4), Currency::FromInt64(58));
    EXPECT_EQ(F->SelectedRow(), 2);
    EXPECT_EQ(F->SelectedColumn(), 4);
    EXPECT_FALSE(F->AnyPopupOpen());
}

// The price typed for column c of the row typed along: three digits.
int PrezzoDellaColonna(int a_column) { return 100 + 7 * a_column; }

// The cells of the grid outside row a_rowB1, as they are.
std::vector<std::tuple<int32_t, int32_t, Currency, bool>> FuoriDallaRiga(const TPriceList_Grid_ViewModel* a_g, int32_t a_rowB1) {
    std::vector<std::tuple<int32_t, int32_t, Currency, bool>> v;
    for (const TPriceList_Grid_CellViewModel* c : a_g->Cells()->ToArray())
        if (c->RowIndexBase1 != a_rowB1) v.emplace_back(c->RowIndexBase1, c->ColumnIndexBase1, c->Value, c->ValueIsNull);
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    return v;
}

// An operator who types on the highlight: "digits Enter Right" from a row's "1 g" cell to its
// last, at 15 and at 600 ms a key on the test's clock, with the application's keyboard road off
// and on, the first cell reached by a click on it or by the arrows. Digits typed on a price cell
// with no editor open open its editor and are its price; each Right after an Enter moves one cell
// on from the cell just written, as the arrows do with no editor open; every price lands in its
// own cell and nowhere else.
TEST_F(PriceListGridDays, DigitsEnterRightAlongAWholeRowPutEachPriceInItsCell) {
    struct TCaso {
        int Passo;
        bool StradaDellaTastiera;
        bool ConUnClic;
    };
    const TCaso casi[] = {{15, false, true}, {600, false, false}, {15, true, false}, {600, true, true}};
    F->SetRinvio(Orologio.Rinvio());
    for (const TCaso& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.Passo << " ms a key, keyboard road " << (caso.StradaDellaTastiera ? "on" : "off")
                                        << (caso.ConUnClic ? ", first cell clicked" : ", first cell by the arrows"));
        auto dati = Data();
        F->Prepare(dati.get(), u"{G1}"_s);
        D = std::move(dati);
        std::unique_ptr<QObject> proprietario;
        if (caso.StradaDellaTastiera) {
            proprietario = std::make_unique<QObject>();
            TKitTastiera::Installa(proprietario.get());
        }
        ASSERT_NO_FATAL_FAILURE(FocusGrid());
        TPriceList_Grid_ViewModel* g = Grid(D.get());
        const int riga = 2;
        const int colonne = g->Columns()->Count();
        ASSERT_EQ(colonne, 31);
        const auto fuori = FuoriDallaRiga(g, riga + 1);
        const auto premi = [&](Qt::Key a_k) {
            ASSERT_NO_FATAL_FAILURE(Tasto(a_k));
            Orologio.Avanza(caso.Passo);
        };
        if (caso.ConUnClic) {
            ASSERT_NO_FATAL_FAILURE(Clic(riga, 1));
            Orologio.Avanza(caso.Passo);
        } else {
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) ASSERT_NO_FATAL_FAILURE(premi(k));
        }
        ASSERT_EQ(F->SelectedRow(), riga);
        ASSERT_EQ(F->SelectedColumn(), 1);
        for (int c = 1; c <= colonne; ++c) {
            for (QChar cifra : QString::number(PrezzoDellaColonna(c)))
                ASSERT_NO_FATAL_FAILURE(premi(Qt::Key(Qt::Key_0 + cifra.digitValue())));
            ASSERT_NO_FATAL_FAILURE(premi(Qt::Key_Return));
            ASSERT_NO_FATAL_FAILURE(premi(Qt::Key_Right));
            ASSERT_EQ(F->SelectedRow(), riga) << "after the cell " << c;
            ASSERT_EQ(F->SelectedColumn(), std::min(c + 1, colonne)) << "after the cell " << c;
        }
        ASSERT_TRUE(Orologio.FinoAFermo());
        EXPECT_FALSE(F->AnyPopupOpen());
        for (int c = 1; c <= colonne; ++c) {
            EXPECT_EQ(CellValue(g, riga + 1, c), Currency::FromInt64(PrezzoDellaColonna(c))) << "column " << c;
            EXPECT_EQ(F->TableModel()->Cell(riga, c), Format(u"%m"_s, {Currency::FromInt64(PrezzoDellaColonna(c))})) << c;
        }
        EXPECT_EQ(FuoriDallaRiga(g, riga + 1), fuori) << "a price went into another row";
        EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
    }
}

// The same row typed with the program's own timers and the keyboard road on, as the program runs,
// keys sent 15 and 600 ms apart, on a grid of three day columns ("1 g", "2 gg", "3 gg").
TEST_F(PriceListGridDays, DigitsEnterRightAtARealPaceWithTheKeyboardRoadOnPutEachPriceInItsCell) {
    const auto proprietario = std::make_unique<QObject>();
    TKitTastiera::Installa(proprietario.get());
    for (int passo : {15, 600}) {
        SCOPED_TRACE(testing::Message() << passo << " ms a key");
        auto dati = Data();
        TPriceList_Grid_ViewModel* g = Grid(dati.get());
        for (int32_t c = g->Columns()->Count(); c > 3; --c) {
            g->Cells()->DeleteColumn(c);
            g->Columns()->DeleteColumn(c, true);
        }
        F->Prepare(dati.get(), u"{G1}"_s);
        D = std::move(dati);
        ASSERT_NO_FATAL_FAILURE(FocusGrid());
        const int riga = 1;
        const auto fuori = FuoriDallaRiga(g, riga + 1);
        const auto premi = [&](Qt::Key a_k) {
            ASSERT_NO_FATAL_FAILURE(Tasto(a_k));
            QTest::qWait(passo);
        };
        ASSERT_NO_FATAL_FAILURE(Clic(riga, 1));
        QTest::qWait(passo);
        for (int c = 1; c <= 3; ++c) {
            for (QChar cifra : QString::number(PrezzoDellaColonna(c)))
                ASSERT_NO_FATAL_FAILURE(premi(Qt::Key(Qt::Key_0 + cifra.digitValue())));
            ASSERT_NO_FATAL_FAILURE(premi(Qt::Key_Return));
            ASSERT_NO_FATAL_FAILURE(premi(Qt::Key_Right));
        }
        const auto scritti = [&] {
            for (int c = 1; c <= 3; ++c)
                if (CellValue(g, riga + 1, c) != Currency::FromInt64(PrezzoDellaColonna(c))) return false;
            return !F->AnyPopupOpen();
        };
        EXPECT_TRUE(strada_banco_test::Finche(scritti));
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(CellValue(g, riga + 1, c), Currency::FromInt64(PrezzoDellaColonna(c))) << "column " << c;
        EXPECT_EQ(FuoriDallaRiga(g, riga + 1), fuori) << "a price went into another row";
        EXPECT_EQ(F->SelectedRow(), riga);
        EXPECT_EQ(F->SelectedColumn(), 3);
        EXPECT_TRUE(F->sg()->hasFocus());
        EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
    }
}

// Another grid asked for while the operator is ahead of the editor (cells clicked and typed,
// digits typed on the highlight, a row menu asked for, a last price with no Enter):
// PortaATermine puts at once every price typed with its Enter into its cell, leaves the one
// without Enter unsaved and nothing open, with the keyboard on the grid; the next grid shown then
// gets nothing left over from the first, and takes what is typed into it.
TEST_F(PriceListGridDays, PortaATermineWritesWhatWasTypedAtOnceAndLeavesNothingForTheNextGrid) {
    F->SetRinvio(Orologio.Rinvio());
    auto g2 = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                  u"{S2}"_s, nullptr, false);
    g2->GridId = u"{G2}"_s;
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t c = 1; c <= 5; ++c) g2->Cells()->AddEmpty(r, c)->SetPrice(Money(500 + 10 * r + c, 0));
    D->Grids->Add(std::move(g2));
    TPriceList_Grid_ViewModel* g = Grid(D.get());
    TPriceList_Grid_ViewModel* secondo = Grid(D.get(), u"{G2}"_s);
    const auto primaDelSecondo = FuoriDallaRiga(secondo, 0);
    const Currency senzaInvio = CellValue(g, 3, 2);
    ASSERT_NO_FATAL_FAILURE(FocusGrid());

    ASSERT_NO_FATAL_FAILURE(Scrivi(0, 1, 701, 20, 20, 20));
    ASSERT_NO_FATAL_FAILURE(Scrivi(0, 2, 702, 20, 20, 20));
    ASSERT_NO_FATAL_FAILURE(Scrivi(1, 3, 713, 20, 20, 20));
    // On the highlight: Right, then digits and Enter.
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_Right));
    Orologio.Avanza(20);
    for (Qt::Key k : {Qt::Key_7, Qt::Key_1, Qt::Key_4, Qt::Key_Return}) {
        ASSERT_NO_FATAL_FAILURE(Tasto(k));
        Orologio.Avanza(20);
    }
    ASSERT_NO_FATAL_FAILURE(Clic(3, 0));  // the row menu
    Orologio.Avanza(20);
    ASSERT_NO_FATAL_FAILURE(Clic(2, 2));
    Orologio.Avanza(20);
    ASSERT_NO_FATAL_FAILURE(Tasto(Qt::Key_9));
    ASSERT_NE(CellValue(g, 2, 4), Currency::FromInt64(714)) << "the editors should still be behind the operator";

    F->PortaATermine();
    EXPECT_EQ(CellValue(g, 1, 1), Currency::FromInt64(701));
    EXPECT_EQ(CellValue(g, 1, 2), Currency::FromInt64(702));
    EXPECT_EQ(CellValue(g, 2, 3), Currency::FromInt64(713));
    EXPECT_EQ(CellValue(g, 2, 4), Currency::FromInt64(714));
    EXPECT_EQ(CellValue(g, 3, 2), senzaInvio);
    EXPECT_EQ(F->TableModel()->Cell(1, 4), Format(u"%m"_s, {Currency::FromInt64(714)}));
    EXPECT_FALSE(F->AnyPopupOpen());
    EXPECT_TRUE(F->sg()->hasFocus());

    const auto primoScritto = FuoriDallaRiga(g, 0);
    F->Prepare(D.get(), u"{G2}"_s);
    ASSERT_TRUE(Orologio.FinoAFermo());
    EXPECT_FALSE(F->AnyPopupOpen());
    EXPECT_EQ(FuoriDallaRiga(secondo, 0), primaDelSecondo) << "the next grid got something typed for the first";
    EXPECT_EQ(FuoriDallaRiga(g, 0), primoScritto);
    ASSERT_NO_FATAL_FAILURE(Scrivi(0, 1, 77, 20, 20, 20));
    ASSERT_TRUE(Orologio.FinoAFermo());
    EXPECT_EQ(CellValue(secondo, 1, 1), Currency::FromInt64(77));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
}

TEST_F(PriceListGridDays, DeleteEmptiesAPriceCellWithoutAskingAndInsertDoesNothing) {
    FocusGrid();
    F->SelectCell(2, 3);
    Key(Qt::Key_Delete);
    const TPriceList_Grid_CellViewModel* cell = Grid(D.get())->Cells()->Find(3, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->ValueIsNull);
    EXPECT_TRUE(cell->Value.IsZero());
    EXPECT_EQ(F->TableModel()->Cell(2, 3), QString());
    EXPECT_TRUE(Dialogo->Domande.isEmpty());
    // A missing cell is added empty.
    F->SelectCell(0, 20);
    Key(Qt::Key_Delete);
    ASSERT_NE(Grid(D.get())->Cells()->Find(1, 20), nullptr);
    EXPECT_TRUE(Grid(D.get())->Cells()->Find(1, 20)->ValueIsNull);
    // The row-header column and Insert change nothing.
    const int cells = Grid(D.get())->Cells()->Count();
    F->SelectCell(1, 0);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Insert);
    QTest::qWait(200);
    EXPECT_EQ(Grid(D.get())->Cells()->Count(), cells);
    EXPECT_EQ(F->TableModel()->rowCount(), 4);
    EXPECT_FALSE(F->AnyPopupOpen());
}

// ---- pointer and menus ----

TEST_F(PriceListGridDays, HeadersOpenTheGridAndColumnMenusAndTheMenuCommandsRun) {
    F->sgHeaderClick(0);
    F->sgHeaderClick(0);  // a second tap while pending does nothing
    QTest::qWait(300);
    ASSERT_TRUE(F->PopupIsOpen(1));
    Grab(F.get(), u"pricelist_grid_days_menu_grid"_s);
    F->View_Menu_Grid()->Button(Cmd::plgrcmd_Grid_Row_AddLast)->click();
    QTest::qWait(200);
    EXPECT_FALSE(F->PopupIsOpen(1));
    EXPECT_EQ(Grid(D.get())->Rows()->Count(), 5);
    EXPECT_EQ(F->TableModel()->rowCount(), 5);
    EXPECT_EQ(F->SelectedRow(), 4);

    F->sgHeaderClick(3);
    QTest::qWait(200);
    ASSERT_TRUE(F->PopupIsOpen(3));
    EXPECT_TRUE(F->View_Menu_SelectedColumn()->TitleText().startsWith(u"Colonna selezionata: 3"_s));
    Grab(F.get(), u"pricelist_grid_days_menu_column"_s);
    F->View_Menu_SelectedColumn()->Button(Cmd::plgrcmd_Column_ContentClear)->click();
    QTest::qWait(200);
    EXPECT_FALSE(F->PopupIsOpen(3));
    EXPECT_EQ(Grid(D.get())->Cells()->Find(1, 3), nullptr);
    EXPECT_EQ(F->TableModel()->Cell(0, 3), QString());

    // The row menu's "Modifica le file nel rigo" opens the row range editor.
    F->sgCellClick(0, 1);
    QTest::qWait(200);
    ASSERT_TRUE(F->PopupIsOpen(2));
    F->View_Menu_SelectedRow()->Button(Cmd::plgrcmd_ChangesValues_ShowEditor)->click();
    QTest::qWait(300);
    ASSERT_TRUE(F->PopupIsOpen(4));
    Grab(F.get(), u"pricelist_grid_days_row_range"_s);
    F->View_RowHeaderEdit_Numbers()->EndPlus()->click();
    F->View_RowHeaderEdit_Numbers()->SaveClick();
    QTest::qWait(200);
    EXPECT_FALSE(F->PopupIsOpen(4));
    EXPECT_EQ(Grid(D.get())->Rows()->Find(2)->ValueEnd, 6);
    EXPECT_EQ(F->TableModel()->Cell(1, 0), u"file 3 - 6"_s);
    EXPECT_EQ(F->SelectedRow(), 1);
}

TEST_F(PriceListGridDays, AnOpenMenuStaysInsideTheFrameWhenItShrinks) {
    F->rBtn_ToolbarBottom_Menu_GridClick();
    QTest::qWait(300);
    ASSERT_TRUE(F->PopupIsOpen(1));
    F->resize(500, 420);
    QTest::qWait(20);
    const QRect panel = F->Popup(1)->geometry();
    EXPECT_TRUE(F->rect().contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
    // A press outside the menu closes it.
    QTest::mouseClick(F->Popup(1)->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(F->PopupIsOpen(1));
}

TEST_F(PriceListGridDays, DeletingARowAsksWithNoAsDefaultAndSelectsTheNewLastRow) {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.Accept = true;
    a.CmdId = Cmd::plgrcmd_DeleteRow;
    a.RowIndexB1 = 4;
    F->ViewRowHeaderEdit_Accept(a);  // the answer is No
    ASSERT_EQ(Dialogo->Domande.size(), 1);
    EXPECT_EQ(Dialogo->Domande[0], u"Si desidera eliminare il rigo \"fila 10+\" ?"_s);
    EXPECT_EQ(Grid(D.get())->Rows()->Count(), 4);
    Dialogo->Risposta = true;
    F->ViewRowHeaderEdit_Accept(a);
    EXPECT_EQ(Grid(D.get())->Rows()->Count(), 3);
    EXPECT_EQ(Grid(D.get())->Cells()->Find(4, 1), nullptr);
    EXPECT_EQ(F->SelectedRow(), 2);

    a.CmdId = Cmd::plgrcmd_Column_Delete;
    a.ColumnIndexB1 = 31;
    F->ViewRowHeaderEdit_Accept(a);
    EXPECT_EQ(Dialogo->Domande.last(), u"Si desidera eliminare la colonna \"31 gg+\" ?"_s);
    EXPECT_EQ(Grid(D.get())->Columns()->Count(), 30);
    EXPECT_EQ(F->SelectedColumn(), 30);
    EXPECT_TRUE(F->IsPriceColumnHidden(31));
}

TEST_F(PriceListGridDays, CopyAndPasteARowThroughTheClipboard) {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.Accept = true;
    a.CmdId = Cmd::plgrcmd_Row_ContentCopy;
    a.RowIndexB1 = 1;
    F->ViewRowHeaderEdit_Accept(a);
    a.CmdId = Cmd::plgrcmd_Row_ContentPaste;
    a.RowIndexB1 = 3;
    F->ViewRowHeaderEdit_Accept(a);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s).toStdString();
    EXPECT_EQ(CellValue(Grid(D.get()), 3, 2), Money(12, 2000));
    EXPECT_EQ(F->TableModel()->Cell(2, 2), Format(u"%m"_s, {Money(12, 2000)}));
    EXPECT_EQ(F->SelectedRow(), 2);
    // Pasting a column with a row on the clipboard fails and says why.
    a.CmdId = Cmd::plgrcmd_Column_ContentPaste;
    a.ColumnIndexB1 = 2;
    F->ViewRowHeaderEdit_Accept(a);
    EXPECT_EQ(Dialogo->Messaggi.size(), 1);
}

TEST_F(PriceListGridDays, RestoringRowGroupsAsksAndTellsWhenTheyAreAlreadyEqual) {
    F->rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick();
    ASSERT_EQ(Dialogo->Messaggi.size(), 1);
    EXPECT_TRUE(Dialogo->Messaggi[0].startsWith(u"La personalizzazione dei gruppi di file non è stata ancora creata."_s));

    auto t = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
    t->Id = PriceList_Template_LastRows_Id;
    t->Rows()->DeepCopy(Grid(D.get())->Rows());
    TPriceList_Grid_RowGroup_Prototype* tp = t.get();
    D->Grids->RowsGroupsTemplates()->Add(std::move(t));
    Dialogo->Risposta = true;
    F->rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick();
    EXPECT_EQ(Dialogo->Domande.last(),
              u"Si desidera ripristinare i gruppi di file ?\n\nAttenzione: le file non compatibili verranno eliminate."_s);
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Non è necessario ripristinare perché i gruppi di file sono uguali."_s);

    // Two groups in the template: the grid takes them and the prices of the rows it lost go.
    tp->Rows()->DeleteRow(4, true);
    tp->Rows()->DeleteRow(3, true);
    F->rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick();
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Ripristino dei gruppi di file eseguito."_s);
    EXPECT_EQ(Grid(D.get())->Rows()->Count(), 2);
    EXPECT_EQ(F->TableModel()->rowCount(), 2);
    EXPECT_EQ(Grid(D.get())->Cells()->Find(3, 1), nullptr);
    EXPECT_NE(Grid(D.get())->Cells()->Find(2, 1), nullptr);
}

TEST_F(PriceListGridDays, TheRowGroupEditorThatSavesAsksForTheForcedSave) {
    F->ToolbarButton(0)->click();
    QTest::qWait(200);
    ASSERT_NE(F->RowGroupsEdit_Controller(), nullptr);
    ASSERT_TRUE(F->RowGroupsEdit_Controller()->IsOpen());
    Grab(F.get(), u"pricelist_grid_days_rowgroups"_s);
    F->RowGroupsEdit_Controller()->View()->sbtnToolbarTop_SaveAndCloseClick();
    QTest::qWait(300);
    EXPECT_FALSE(F->RowGroupsEdit_Controller()->IsOpen());
    EXPECT_EQ(ForcedSaves, 1);
    EXPECT_FALSE(F->ModalHost()->isVisible());
}

TEST_F(PriceListGridDays, TheExportCommandOpensTheExportOverTheGrid) {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.Accept = true;
    a.CmdId = Cmd::plgrcmd_Grid_Export;
    F->ViewRowHeaderEdit_Accept(a);
    QTest::qWait(200);
    ASSERT_NE(F->GridExport_Controller(), nullptr);
    ASSERT_TRUE(F->GridExport_Controller()->IsOpen());
    EXPECT_TRUE(F->ModalHost()->isVisible());
    Grab(F.get(), u"pricelist_grid_days_export"_s);
    F->GridExport_Controller()->View()->BtnCancel()->click();
    QTest::qWait(300);
    EXPECT_FALSE(F->GridExport_Controller()->IsOpen());
    EXPECT_FALSE(F->ModalHost()->isVisible());
}

// ---- duplicate and alter prices ----

TEST_F(PriceListGridDays, DuplicatingTheRowAboveAndSavingAtOnceRoundsUpToHalves) {
    TFrame_PriceList_DuplicateAlterPrice* v = OpenDuplicate(Cmd::plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice, 3, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TitleText(), u"Duplica riga"_s);
    EXPECT_EQ(v->SettingDetail(1), u"2"_s);
    EXPECT_EQ(v->SettingDetail(4), u"Rigo 3"_s);
    EXPECT_EQ(v->SettingDetail(6), u"0"_s);
    EXPECT_EQ(v->SettingDetail(7), u"0"_s);
    EXPECT_EQ(v->SettingDetail(8), u"0.5"_s);  // the rounding starts at "0.5"
    ASSERT_NE(v->ItemByTag(500), nullptr);
    EXPECT_EQ(v->ItemByTag(500)->Text(), u"ANTEPRIMA"_s);
    const QStringList lines = v->PreviewLines();
    ASSERT_EQ(lines.size(), 31);
    // Row 2's 21.20 becomes 21.50 on row 3; column 6 is empty: 0 and 0.
    EXPECT_EQ(lines[0], PriceList_AlterPrice_FormatMoney(Money(21, 2000)) + u"  →  "_s +
                            PriceList_AlterPrice_FormatMoney(Money(21, 5000)) + u"  diff:"_s +
                            PriceList_AlterPrice_FormatMoney(Money(0, 3000)));
    EXPECT_EQ(lines[5], PriceList_AlterPrice_FormatMoney(Currency()) + u"  →  "_s + PriceList_AlterPrice_FormatMoney(Currency()) +
                            u"  diff:"_s + PriceList_AlterPrice_FormatMoney(Currency()));
    EXPECT_EQ(CellValue(Grid(D.get()), 3, 1), Money(31, 2000));  // the live grid waits for "Salva"
    Grab(v, u"pricelist_duplicate_row"_s);

    v->SaveButton()->click();
    QTest::qWait(250);
    EXPECT_FALSE(F->DuplicateAlterPrice_Controller()->IsOpen());
    for (int32_t c = 1; c <= 5; ++c) EXPECT_EQ(CellValue(Grid(D.get()), 3, c), Money(20 + c, 5000)) << c;
    EXPECT_EQ(F->TableModel()->Cell(2, 1), Format(u"%m"_s, {Money(21, 5000)}));
    EXPECT_EQ(F->SelectedRow(), 2);
}

TEST_F(PriceListGridDays, AlteringAColumnShowsOneLinePerRowAndChangesTheGridOnlyOnSave) {
    TFrame_PriceList_DuplicateAlterPrice* v = OpenDuplicate(Cmd::plgrcmd_Column_ShowView_AlterPricesInSameColumn, 0, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TitleText(), u"Modifica prezzi colonna"_s);
    EXPECT_EQ(v->SettingDetail(5), u"Colonna 2"_s);
    // The amount page: +2 on the keyboard.
    v->lvItemClick(v->ItemByTag(6));
    v->lvItemClick(v->ItemByTag(6));  // the second tap while pending is ignored
    QTest::qWait(200);
    ASSERT_EQ(v->CurrentPage(), 3);
    ASSERT_NE(v->View_PriceAbs(), nullptr);
    EXPECT_EQ(v->View_PriceAbs()->TitleText(), u"Valore assoluto"_s);
    Grab(v, u"pricelist_duplicate_page_keyboard"_s);
    v->View_PriceAbs()->KeyInput(2);
    v->View_PriceAbs()->SaveClick();
    QTest::qWait(200);
    EXPECT_EQ(v->CurrentPage(), 0);
    EXPECT_EQ(v->SettingDetail(6), Format(u"%m"_s, {Currency::FromInt64(2)}));
    const QStringList lines = v->PreviewLines();
    ASSERT_EQ(lines.size(), 4);
    // Row 1, column 2: 12.20 + 2 = 14.20, up to 14.50.
    EXPECT_EQ(lines[0], PriceList_AlterPrice_FormatMoney(Money(12, 2000)) + u"  →  "_s +
                            PriceList_AlterPrice_FormatMoney(Money(14, 5000)) + u"  diff:"_s +
                            PriceList_AlterPrice_FormatMoney(Money(2, 3000)));
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 2), Money(12, 2000));
    Grab(v, u"pricelist_alter_column"_s);

    // The rounding page: "Non usato", then the preview follows.
    v->lvItemClick(v->ItemByTag(8));
    QTest::qWait(200);
    ASSERT_EQ(v->CurrentPage(), 4);
    auto* ru = v->View_RoundUp();
    EXPECT_EQ(ru->List()->count(), 15);
    ASSERT_EQ(ru->Mode(), TAlterPrice_RoundUpMode::aprm_05);
    ru->ModeButton(TAlterPrice_RoundUpMode::aprm_005)->click();
    QTest::qWait(200);
    EXPECT_EQ(ru->List()->item(1)->text(), Format(u"%m  ->  %m"_s, {Money(0, 1000), Money(0, 1000)}));
    EXPECT_EQ(ru->List()->item(11)->text(), Format(u"%m  ->  %m"_s, {Money(0, 100), Money(0, 500)}));
    Grab(v, u"pricelist_duplicate_page_roundup"_s);
    ru->ModeButton(TAlterPrice_RoundUpMode::aprm_None)->click();
    QTest::qWait(200);
    EXPECT_EQ(ru->List()->count(), 0);
    ru->SaveButton()->click();
    QTest::qWait(200);
    EXPECT_EQ(v->SettingDetail(8), u"0"_s);
    EXPECT_EQ(v->PreviewLines()[0], PriceList_AlterPrice_FormatMoney(Money(12, 2000)) + u"  →  "_s +
                                        PriceList_AlterPrice_FormatMoney(Money(14, 2000)) + u"  diff:"_s +
                                        PriceList_AlterPrice_FormatMoney(Money(2, 0)));
    v->SaveButton()->click();
    QTest::qWait(250);
    EXPECT_FALSE(F->DuplicateAlterPrice_Controller()->IsOpen());
    for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(CellValue(Grid(D.get()), r, 2), Money(10 * r + 4, 2000)) << r;
    EXPECT_EQ(F->SelectedColumn(), 2);
}

TEST_F(PriceListGridDays, TheDestinationRowCannotBeTheSource) {
    TFrame_PriceList_DuplicateAlterPrice* v = OpenDuplicate(Cmd::plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice, 2, 0);
    ASSERT_NE(v, nullptr);
    v->lvItemClick(v->ItemByTag(1));
    QTest::qWait(200);
    ASSERT_EQ(v->CurrentPage(), 1);
    TFrame_PriceList_Duplicate_SelectRow* p = v->View_SelectRow();
    ASSERT_EQ(p->List()->Count(), 4);
    EXPECT_EQ(p->ItemText(4), u"Da fila listino:  10\n  A fila listino:  tutte le rimanenti"_s);
    EXPECT_TRUE(p->SaveButton()->isEnabled());  // row 1 chosen
    Grab(v, u"pricelist_duplicate_page_select_row"_s);
    p->lvItemClick(p->List()->Item(1));  // row 2, the destination
    EXPECT_EQ(p->CurrentSelected(), 2);
    EXPECT_FALSE(p->SaveButton()->isEnabled());
    p->SaveClick();
    QTest::qWait(200);
    ASSERT_EQ(Dialogo->Messaggi.size(), 1);
    EXPECT_EQ(Dialogo->Messaggi[0], u"Non è possibile selezionare il rigo di destinazione."_s);
    EXPECT_EQ(v->CurrentPage(), 1);  // still open
    // Row 4 instead: back on the list, the preview compares row 4 with row 2.
    p->lvItemClick(p->List()->Item(3));
    p->SaveButton()->click();
    QTest::qWait(200);
    EXPECT_EQ(v->CurrentPage(), 0);
    EXPECT_EQ(v->SourceRowIndexB1(), 4);
    EXPECT_EQ(v->SettingDetail(1), u"4"_s);
    EXPECT_TRUE(v->PreviewLines()[0].startsWith(PriceList_AlterPrice_FormatMoney(Money(41, 2000)) + u"  →  "_s +
                                                PriceList_AlterPrice_FormatMoney(Money(41, 5000))));
    // Back out: nothing changes.
    v->BackButton()->click();
    QTest::qWait(250);
    EXPECT_FALSE(F->DuplicateAlterPrice_Controller()->IsOpen());
    EXPECT_EQ(CellValue(Grid(D.get()), 2, 1), Money(21, 2000));
}

TEST_F(PriceListGridDays, AGridAlterationWithNothingToChangeLeavesTheViewOpen) {
    TFrame_PriceList_DuplicateAlterPrice* v = OpenDuplicate(Cmd::plgrcmd_Grid_AlterPrices_ShowEditor, 0, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TitleText(), u"Modifica prezzi griglia"_s);
    EXPECT_EQ(v->ItemByTag(500), nullptr);  // no preview for the grid
    EXPECT_EQ(v->ItemByTag(4), nullptr);
    Grab(v, u"pricelist_alter_grid"_s);
    v->lvItemClick(v->ItemByTag(8));
    QTest::qWait(200);
    v->View_RoundUp()->ModeButton(TAlterPrice_RoundUpMode::aprm_None)->click();
    QTest::qWait(200);
    v->View_RoundUp()->SaveClick();
    QTest::qWait(200);
    v->SaveButton()->click();
    QTest::qWait(250);
    EXPECT_TRUE(F->DuplicateAlterPrice_Controller()->IsOpen());
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty());
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 1), Money(11, 2000));
    // A percentage of 10 reads "10,00%", an amount of -2.50 with its minus sign.
    v->lvItemClick(v->ItemByTag(7));
    QTest::qWait(200);
    EXPECT_EQ(v->View_PriceAbs()->TitleText(), u"Valore percentuale"_s);
    v->View_PriceAbs()->KeyInput(1);
    v->View_PriceAbs()->KeyInput(0);
    v->View_PriceAbs()->SaveClick();
    QTest::qWait(200);
    EXPECT_EQ(v->SettingDetail(7), u"10,00%"_s);
    v->lvItemClick(v->ItemByTag(6));
    QTest::qWait(200);
    v->View_PriceAbs()->sbtnMode_SubClick();
    for (int k : {2, TPriceList_KeyCode::kSeparator, 5}) v->View_PriceAbs()->KeyInput(k);
    v->View_PriceAbs()->SaveClick();
    QTest::qWait(200);
    EXPECT_EQ(v->SettingDetail(6), Format(u"%m"_s, {Money(-2, -5000)}));
    v->SaveButton()->click();
    QTest::qWait(250);
    EXPECT_FALSE(F->DuplicateAlterPrice_Controller()->IsOpen());
    // 11.20 - 2.50 = 8.70, + 10 % = 9.57, no rounding.
    EXPECT_EQ(CellValue(Grid(D.get()), 1, 1), Money(9, 5700));
}

TEST_F(PriceListGridDays, TheSourceColumnPickerRefusesTheDestination) {
    TFrame_PriceList_DuplicateAlterPrice* v =
        OpenDuplicate(Cmd::plgrcmd_Column_ShowView_DuplicatePreviousColumn_AlterPrice, 0, 3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TitleText(), u"Duplica colonna"_s);
    EXPECT_EQ(v->SettingDetail(2), u"2"_s);
    ASSERT_EQ(v->PreviewLines().size(), 4);
    v->lvItemClick(v->ItemByTag(2));
    QTest::qWait(200);
    auto* p = v->View_SelectCol();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ItemText(2), u"2 gg"_s);
    Grab(v, u"pricelist_duplicate_page_select_column"_s);
    p->lvItemClick(p->List()->Item(2));
    p->SaveClick();
    QTest::qWait(200);
    EXPECT_EQ(Dialogo->Messaggi.value(0), u"Non è possibile selezionare la colonna di destinazione."_s);
}

TEST(PriceListDuplicateView, AnUnspecifiedModeIsRefused) {
    calvexa_test::EnsureApp();
    auto d = Data();
    TFrame_PriceList_DuplicateAlterPrice v;
    TView_PriceList_DuplicateAlterPrice_Args a;
    EXPECT_THROW(v.Prepare(a, Grid(d.get())), Exception);
    v.Prepare(a, nullptr);  // no grid: an empty list, no error
    EXPECT_EQ(v.List()->Count(), 0);
}

}  // namespace PriceList_GridDays_Test_detail

