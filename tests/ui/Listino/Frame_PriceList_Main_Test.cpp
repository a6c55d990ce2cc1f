/*
 * Drives the price-list editor frame in a real window against catalogue files written to a test
 * project. The fixture writes packages, resources, seasons and a beach, opens the frame and waits
 * for it to go idle. Each test then acts through clicks, key strokes or handler calls and compares
 * three things: what the frame shows, what the files hold when read afresh, and which dialogs were
 * raised. The frame works through queued tasks, so checks on its outcome come after a wait. Row
 * ids belong to one reading of a list and are looked up again after a reload.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "../../core/App/CatalogoRepositoryTestSupport.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../../core/Modelli/RootTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "App/PriceList_Adapters_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_AggiungiPacchetto_Passo_Nome_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnaRisorsaDaGriglia_Unit.h"
#include "UI/Catalogo/Frame_WizardAggiungiPacchetto_Unit.h"
#include "UI/Catalogo/Frame_Risorse_AddEdit_Unit.h"
#include "UI/Stagioni/Frame_Stagioni_AddEdit_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Packets_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Listino/Frame_PriceList_RowsGroups_TemplateList_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_Main_Test_detail {

using catalogo_repo_test::TFileNonScrivibile;
using catalogo_repo_test::TProgettoCatalogo;
using prezzi_test::D;
using K = TPriceList_GridVM_ModelKind;

// Price-list rows 1-2 and 3+ by 1..3 days, priced a_base + row*10 + days.
void DaysGrid(TListino_GrigliaPrezzi* g, const QString& a_id, int a_base) {
    // Rows and columns are counted from 0 here, while the editor's cells are read from 1. With
    // a_base 100, r=0 and c=0 store 101, which Stored finds at (1, 1); r=1 and c=2 store 113,
    // found at (2, 3). The units are rows of the beach, days, and price with VAT.
    g->SetGrigliaPrezziId(a_id);
    g->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g->SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g->ImpostaNumeroDiColonneRighe(3, 2);
    g->ImpostaRiga(0, QString(), 1, 2, QString());
    // The upper bound 0 leaves the range open, so this row covers 3 and beyond, whereas the row
    // before it stops at 2.
    g->ImpostaRiga(1, QString(), 3, 0, QString());
    for (int c = 0; c < 3; ++c) {
        g->ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
        for (int r = 0; r < 2; ++r) (void)g->ScriviCella(r, c, true, Currency(a_base + r * 10 + c + 1));
    }
}

// The package gets no price grid of its own here; SetUp adds two to "PA" and leaves "PB" without.
// The beach id has to match the one beach saved in the topology.
std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(u"{B1}"_s);
    return p;
}

// The price stored for package a_packet in season a_season at (row, column), read afresh.
std::optional<Currency> Stored(const QString& a_packet, const QString& a_season, int a_row, int a_col) {
    // Reading through the adapter again, and not from the frame's data, is what proves that a
    // price reached the file. A failed read, a missing grid, a missing cell and a null price all
    // give nullopt, and nullopt never equals a Currency, so an equality check fails in each of
    // these cases.
    auto data = TPriceList_Adapters::Data_Select();
    if (!data || !data->Grids) return std::nullopt;
    auto* g = data->Grids->Find_byModelIdAndSeasonId(K::plmk_Packet, a_packet, a_season);
    if (!g) return std::nullopt;
    auto* c = g->Cells()->Find(a_row, a_col);
    if (!c || c->ValueIsNull) return std::nullopt;
    return c->Value;
}

// Shared setting of the tests: a project on disk, a scripted dialog service, and an opened frame
// that is already idle when a test body starts. A fatal failure in SetUp skips the test body but
// still runs TearDown, so the frame may be null there.
class PriceListMain : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The fixed date, 15 June 2025, puts the current season year at 2025 while the seasons on
        // file are those of 2024. The tests on copying and on the year box depend on this gap.
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2025, 6, 15, 10, 0, 0, 0));
        // The scripted dialogs are installed before the frame exists, so messages and questions
        // raised while it loads are recorded as well.
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        ASSERT_TRUE(progetto.InfoOk());

        TElencoDi_Pacchetto packets;
        auto a = Pacchetto(u"PA"_s, u"Giornaliero"_s);
        // "PA" gets one grid for each of two seasons: {GAL} with prices from 101 in {L}, and {GAB}
        // with prices from 201 in {B}. The different bases show at once which season a price came
        // from.
        a->PrezzoNuovo()->AddOrUpdate(QString(), u"{L}"_s, true, true, nullptr, false, false, nullptr);
        DaysGrid(a->PrezzoNuovo()->GetItem_PerStagione(u"{L}"_s)->FileEGiorni(), u"{GAL}"_s, 100);
        a->PrezzoNuovo()->AddOrUpdate(QString(), u"{B}"_s, true, true, nullptr, false, false, nullptr);
        DaysGrid(a->PrezzoNuovo()->GetItem_PerStagione(u"{B}"_s)->FileEGiorni(), u"{GAB}"_s, 200);
        ASSERT_TRUE(packets.Add(std::move(a)));
        ASSERT_TRUE(packets.Add(Pacchetto(u"PB"_s, u"Settimanale"_s)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&packets));

        TRisorse resources;
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(u"R1"_s);
        r->SetNome(u"Lettino"_s);
        ASSERT_TRUE(resources.Add(std::move(r)));
        ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&resources));

        // The four seasons of 2024; 2025, the season year, has none yet.
        auto seasons = prezzi_test::QuattroStagioni();
        ASSERT_TRUE(TSeasonsRepository_LocalJSONFile().SaveAll(seasons.get()));

        TTopologia topology;
        auto beach = std::make_unique<TSpiaggia>();
        beach->Id = u"{B1}"_s;
        beach->Nome = u"Lido"_s;
        beach->Codice = u"A"_s;
        beach->VersioneEditor = 2;
        ASSERT_TRUE(topology.Spiagge()->Add(std::move(beach)));
        ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(&topology,
                                                                        TCalvexaPathHelper::GetFilePathAndName_Topologia()));

        // The files above have to be complete by now, because the frame reads them as it loads.
        // The frame is a child of the window and is destroyed with it.
        window = std::make_unique<QWidget>();
        window->resize(1280, 760);
        frame = new TFrame_PriceList_Main(window.get());
        frame->setGeometry(window->rect());
        frame->SetOnClose([this](int32_t, bool) { ++closes; });
        window->show();
        // The two entry calls stand in for the opening animation, first its preparation and then
        // its end. The wait after them hands each test a loaded, idle frame.
        frame->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        frame->AnimazioneDiAperturaTerminata();
        ASSERT_TRUE(Settled());
    }
    void TearDown() override {
        // Pending tasks are run out while the frame still exists, and only then is the window
        // destroyed. The dialog service and the clock are set through static calls and would carry
        // over into the next test, so both are reset last.
        if (frame) EXPECT_TRUE(Settled());
        window.reset();
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    // Every queued task and the deferred grid showing have run.
    bool Settled() {
        // One idle moment is not enough: after the first one a pause lets deferred work start, and
        // the second wait covers whatever it queued. If the first wait fails, the result is false
        // without trying the second.
        const bool ok = kit_test::AttendiFinche([&] { return frame->Loaded() && frame->Idle(); });
        kit_test::Attendi(60);
        return ok && kit_test::AttendiFinche([&] { return frame->Idle(); });
    }
    int32_t PacketRow(const QString& a_id, K a_kind = K::plmk_Packet) {
        // Packages and resources share one view model, so the kind is part of the key. Ask again
        // after each reload instead of keeping the number, since the same package then has a new
        // row id.
        return frame->Data()->PacketsVM->ModelId_to_RowVMId(a_kind, a_id);
    }
    int32_t SeasonRow(const QString& a_id) { return frame->Data()->SeasonVM->ModelId_to_RowVMId(a_id); }
    // A click on the list item of that row id, as the operator does.
    static bool Click(QListWidget* a_list, int32_t a_rowId, const std::function<void(QListWidgetItem*)>& a_click) {
        // The list item carries its row id in Qt::UserRole + 1. The row is made current before the
        // handler runs, as a mouse click would do. False means that no item has that id, for
        // example a season of a year that is not on show.
        for (int i = 0; i < a_list->count(); ++i)
            if (a_list->item(i)->data(Qt::UserRole + 1).toInt() == a_rowId) {
                a_list->setCurrentRow(i);
                a_click(a_list->item(i));
                return true;
            }
        return false;
    }
    void ClickPacket(const QString& a_packet) {
        // The helper returns void because the ASSERT macros need that. It waits for the frame's
        // own selection to change, not just for the list's, as the frame is what loads the grid.
        ASSERT_TRUE(Click(frame->ViewPackets()->List(), PacketRow(a_packet),
                          [&](QListWidgetItem* a_it) { frame->ViewPackets()->lvItemClick(a_it); }));
        ASSERT_TRUE(
            kit_test::AttendiFinche([&] { return frame->SelectedPacketOrResource_VMId() == PacketRow(a_packet); }));
    }
    // The list shows one year at a time, so the year box may have to move first. A season that
    // starts in 2024 needs the entry "Stagione 2024"; one with no start date is looked for under
    // entry 0. If the text is not in the box, findText gives -1 and the year stays as it is.
    void ClickSeason(const QString& a_season) {
        const auto* row = frame->Data()->SeasonVM->Find_byModelId(a_season);
        ASSERT_TRUE(row);
        auto* years = frame->ViewSeasons()->ComboYear();
        const int want = row->DateStart ? years->findText(u"Stagione %1"_s.arg(DateTimeCore::YearOf(row->DateStart))) : 0;
        if (want >= 0 && years->currentIndex() != want) {
            years->setCurrentIndex(want);
            // Changing the year starts work of its own, part of it delayed, hence a wait on both
            // sides of the pause. The season's row id is looked up only after that.
            ASSERT_TRUE(Settled());
            kit_test::Attendi(150);
            ASSERT_TRUE(Settled());
        }
        ASSERT_TRUE(Click(frame->ViewSeasons()->List(), SeasonRow(a_season),
                          [&](QListWidgetItem* a_it) { frame->ViewSeasons()->lvItemClick(a_it); }));
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->SelectedSeason_VMId() == SeasonRow(a_season); }));
    }
    // The package comes first because the season list is disabled until one is selected. The
    // closing checks compare the ids of the grid on show, so a test that goes on to edit a cell
    // edits the grid it named.
    void Show(const QString& a_packet, const QString& a_season) {
        ClickPacket(a_packet);
        ASSERT_TRUE(Settled());
        ClickSeason(a_season);
        ASSERT_TRUE(Settled());
        ASSERT_NE(frame->GridOnShow(), nullptr);
        ASSERT_EQ(frame->GridOnShow()->ModelId, a_packet);
        ASSERT_EQ(frame->GridOnShow()->SeasonId, a_season);
    }
    void Grab(const QString& a_name) { kit_test::SalvaPng(window.get(), a_name); }
    // The card's own "Salva" (its top bar's left button) pressed once the card is on show; true
    // once the card has closed and every task it started has run.
    bool SaveCard(QWidget* a_card) {
        // The search goes through all descendants and several may bear this name, so the first
        // visible one is taken. True says that the card closed and its tasks ended, not that the
        // write worked: the test with a locked season file also gets true.
        if (!kit_test::AttendiFinche([&] { return a_card && a_card->isVisible(); }) || !Settled()) return false;
        QToolButton* save = nullptr;
        for (QToolButton* b : a_card->findChildren<QToolButton*>(u"sbtnIndietro"_s))
            if (!save && b->isVisible()) save = b;
        if (!strada_banco_test::Premi(save)) return false;
        return kit_test::AttendiFinche([&] { return !frame->FullScreenContainer()->isVisible(); }) && Settled();
    }
    // A new name typed over the old one, as the operator types it.
    static void Retype(QLineEdit* a_edit, const QString& a_text) {
        // Real key strokes are sent because setText would not emit textEdited. With the old text
        // selected, the first key replaces it.
        a_edit->setFocus();
        a_edit->selectAll();
        QTest::keyClicks(a_edit, a_text);
    }

    // Declared first and so destroyed last: the project's files outlast the window and the
    // dialogs.
    TProgettoCatalogo progetto;
    // Collects messages in Messaggi and questions in Domande, and answers questions with Risposta.
    // A test that expects a confirmation sets Risposta before the action that asks.
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    std::unique_ptr<QWidget> window;
    // Not owned here; it dies with the window, so it must not be used after window.reset().
    TFrame_PriceList_Main* frame = nullptr;
    // Counts the calls of the frame's close callback, so that a second close would be noticed and
    // not just the first one seen.
    int closes = 0;
};

TEST_F(PriceListMain, OpensWithNothingSelectedAndAsksForAPackageThenASeason) {
    ASSERT_TRUE(frame->Data());
    EXPECT_TRUE(frame->PlaceholderShown());
    EXPECT_EQ(frame->ViewNotSelected()->TxtTitle()->text(), u"SELEZIONARE UN PACCHETTO\no UNA RISORSA"_s);
    EXPECT_FALSE(frame->ViewSeasons()->isEnabled());
    EXPECT_EQ(frame->FocusedSection(), TFrame_PriceList_Main::TFocusedSection::fsPackets);
    Grab(u"pricelist_main_nothing_selected"_s);

    // A package alone is not enough for a grid: the placeholder stays and its text moves on to
    // asking for a season, while the season list becomes usable.
    ClickPacket(u"PA"_s);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(frame->ViewNotSelected()->TxtTitle()->text(), u"SELEZIONARE UNA STAGIONE"_s);
    EXPECT_TRUE(frame->ViewSeasons()->isEnabled());
    EXPECT_EQ(frame->GridSaveCount(), 0);
    EXPECT_EQ(frame->GridOnShow(), nullptr);
    Grab(u"pricelist_main_packet_selected"_s);
}

TEST_F(PriceListMain, SwitchingSavesAChangedGridOnlyAndClosingSavesTheLast) {
    Show(u"PA"_s, u"{L}"_s);
    EXPECT_EQ(frame->SelectedGridId(), u"{GAL}"_s);
    EXPECT_TRUE(frame->GridShown());
    EXPECT_EQ(frame->SelectedPacketText(), u"Giornaliero"_s);
    EXPECT_EQ(frame->GridSaveCount(), 0);
    Grab(u"pricelist_main_grid"_s);

    // The price at (1, 2) goes from 102 to 55 in memory only. Leaving the season is what writes
    // it, so the count goes from 0 to 1 with the click on {B}.
    frame->GridOnShow()->Cells()->Find(1, 2)->SetPrice(Currency(55));
    ClickSeason(u"{B}"_s);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(frame->SelectedGridId(), u"{GAB}"_s);
    EXPECT_EQ(frame->GridSaveCount(), 1);
    EXPECT_EQ(Stored(u"PA"_s, u"{L}"_s, 1, 2), Currency(55));
    // Back to the saved grid, unchanged: nothing is written.
    frame->SetSelectedSeason(SeasonRow(u"{L}"_s));
    ASSERT_TRUE(Settled());
    frame->SetSelectedSeason(SeasonRow(u"{B}"_s));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(frame->GridSaveCount(), 1);
    // Selecting the same row again does nothing.
    frame->SetSelectedSeason(SeasonRow(u"{B}"_s));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(frame->GridSaveCount(), 1);

    // This cell held 211, from 200 + 10 + 1. No other season is chosen afterwards, so closing is
    // the only thing that can write it, and the count must end at 2.
    frame->GridOnShow()->Cells()->Find(2, 1)->SetPrice(Currency(77));
    frame->sbtnToolbarTop_CloseClick();
    frame->sbtnToolbarTop_CloseClick();  // twice quickly: one close
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return closes > 0; }));
    // The pause gives a second close the time to arrive; checking right after the first callback
    // could miss it.
    kit_test::Attendi(150);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(frame->GridSaveCount(), 2);
    EXPECT_EQ(Stored(u"PA"_s, u"{B}"_s, 2, 1), Currency(77));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
}

// An operator quicker than the grid's editors, with the application's keyboard road on as the
// program runs: prices typed 15 ms a key into the grid of "Luglio" (each by a click, its digits
// and Enter, then digits, Enter and Right along the second row), and "Bassa" clicked 20 ms after
// the last Enter, while the editors still lag behind. Every price is written into "Luglio", the
// season it was typed for, and none into "Bassa", which shows as it was.
TEST_F(PriceListMain, PricesTypedJustBeforeAnotherSeasonIsClickedAreSavedInTheirOwnSeason) {
    // This object is handed to the keyboard installer and lives until the test body ends, so it is
    // there for every key typed below.
    const auto proprietario = std::make_unique<QObject>();
    TKitTastiera::Installa(proprietario.get());
    Show(u"PA"_s, u"{L}"_s);
    TFrame_PriceList_Grid_Days* grid = frame->ViewGrid();
    ASSERT_TRUE(grid);
    // Qt reports a focus widget only for an active window, and the keys below go to that widget.
    // Without this wait they would have no target.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid->sg()->setFocus();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return grid->sg()->hasFocus(); }));
    // Gives 511 to 513 for the first row and 521 to 523 for the second. None of these occurs in
    // the seeded grids (101 to 113 and 201 to 213), so a price that lands in the wrong cell or
    // season can be told apart.
    const auto prezzo = [](int a_row, int a_col) { return 500 + 10 * a_row + a_col; };
    const auto tasto = [](Qt::Key a_k) {
        // The focus widget is asked for at each key, because opening or closing a cell editor can
        // move the focus. A fatal assertion leaves only the lambda, which is why the callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no widget takes the keyboard";
        QTest::keyClick(w, a_k);
        QTest::qWait(15);
    };
    const auto cifre = [&](int a_prezzo) {
        // Each digit becomes its key code by offset from Key_0: 511 is sent as Key_5, Key_1,
        // Key_1.
        for (QChar c : QString::number(a_prezzo)) ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key(Qt::Key_0 + c.digitValue())));
    };
    // A click where the mouse is, on whatever is on top there.
    const auto clic = [](QWidget* a_w, QPoint a_at) {
        // The point is turned into screen coordinates, and the widget found there gets the click
        // in its own coordinates. An editor or popup lying over the target therefore takes the
        // click, as it would from a real mouse.
        const QPoint globale = a_w->mapToGlobal(a_at);
        QWidget* sopra = QApplication::widgetAt(globale);
        ASSERT_TRUE(sopra) << "nothing under the mouse";
        QTest::mouseClick(sopra, Qt::LeftButton, Qt::NoModifier, sopra->mapFromGlobal(globale));
    };
    const auto clicCella = [&](int a_row, int a_col) {
        // The model counts rows from 0, but its prices start at column 1. Model cell (0, 1) is
        // thus stored cell (1, 1), which is why the calls pair clicCella(0, c) with prezzo(1, c).
        const QRect r = grid->sg()->visualRect(grid->TableModel()->index(a_row, a_col));
        ASSERT_NO_FATAL_FAILURE(clic(grid->sg()->viewport(), r.center()));
        QTest::qWait(15);
    };
    for (int c = 1; c <= 3; ++c) {
        ASSERT_NO_FATAL_FAILURE(clicCella(0, c));
        ASSERT_NO_FATAL_FAILURE(cifre(prezzo(1, c)));
        ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_Return));
    }
    // On the second row only the first cell is clicked; the others are reached with Right, so
    // moving by keyboard after an Enter is covered too.
    ASSERT_NO_FATAL_FAILURE(clicCella(1, 1));
    ASSERT_NO_FATAL_FAILURE(cifre(prezzo(2, 1)));
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_Return));
    for (int c = 2; c <= 3; ++c) {
        ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_Right));
        ASSERT_NO_FATAL_FAILURE(cifre(prezzo(2, c)));
        ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_Return));
    }
    // Added to the 15 ms that follow each key, this makes the 20 ms between the last Enter and the
    // click. A longer wait would let the editors catch up and the test would no longer cover the
    // race.
    QTest::qWait(5);
    // The Click helper is not used here, because it calls the handler directly. This case needs a
    // real mouse event on the list, with the focus still in the grid.
    QListWidget* stagioni = frame->ViewSeasons()->List();
    QListWidgetItem* bassa = nullptr;
    for (int i = 0; i < stagioni->count(); ++i)
        if (stagioni->item(i)->data(Qt::UserRole + 1).toInt() == SeasonRow(u"{B}"_s)) bassa = stagioni->item(i);
    ASSERT_TRUE(bassa);
    ASSERT_NO_FATAL_FAILURE(clic(stagioni->viewport(), stagioni->visualItemRect(bassa).center()));
    // The new grid id shows that the click took effect; the wait after it lets the save of the old
    // grid finish before the file is read.
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->SelectedGridId() == u"{GAB}"_s; }));
    ASSERT_TRUE(Settled());
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(Stored(u"PA"_s, u"{L}"_s, r, c), Currency(prezzo(r, c))) << r << "," << c;
            // The seeded price of "Bassa" with row and column counted from 1: (2, 3) gives 200 +
            // 10 + 3 = 213. It is checked both in the file and in the grid on show.
            const Currency prima(200 + (r - 1) * 10 + c);
            EXPECT_EQ(Stored(u"PA"_s, u"{B}"_s, r, c), prima) << r << "," << c;
            ASSERT_TRUE(frame->GridOnShow()->Cells()->Find(r, c));
            EXPECT_EQ(frame->GridOnShow()->Cells()->Find(r, c)->Value, prima) << r << "," << c;
        }
    EXPECT_FALSE(grid->AnyPopupOpen());
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
}

TEST_F(PriceListMain, AFailedSaveIsShownAndKeepsTheEditorAndTheChanges) {
    Show(u"PA"_s, u"{L}"_s);
    frame->GridOnShow()->Cells()->Find(1, 1)->SetPrice(Currency(9));
    {
        // The package file cannot be written while the guard lives. The end of the block lifts
        // this, so the second close runs against a writable file.
        TFileNonScrivibile guard(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false));
        ASSERT_TRUE(guard.Ok());
        frame->sbtnToolbarTop_CloseClick();
        ASSERT_TRUE(Settled());
        kit_test::Attendi(100);
        EXPECT_EQ(closes, 0);
        // Fatal on purpose: the next line reads the first message, which needs the list not to be
        // empty.
        ASSERT_EQ(Dialogo->Messaggi.size(), 1);
        EXPECT_TRUE(Dialogo->Messaggi.first().startsWith(u"Errore: Impossibile salvare.\n"_s)) << Dialogo->Messaggi.first();
        // A failed save must also give the screen back: no busy count left over and the lists
        // enabled, or the operator could not try again.
        EXPECT_EQ(frame->BusyCount(), 0);
        EXPECT_TRUE(frame->ViewPackets()->isEnabled());
        ASSERT_NE(frame->GridOnShow(), nullptr);
        // The typed 9 stays in memory while the file still holds the seeded 101, so nothing is
        // lost and nothing is half written.
        EXPECT_EQ(frame->GridOnShow()->Cells()->Find(1, 1)->Value, Currency(9));
        EXPECT_EQ(Stored(u"PA"_s, u"{L}"_s, 1, 1), Currency(101));
    }
    // Writable again: the same close now saves and closes.
    frame->sbtnToolbarTop_CloseClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return closes == 1; }));
    EXPECT_EQ(Stored(u"PA"_s, u"{L}"_s, 1, 1), Currency(9));
}

TEST_F(PriceListMain, AForcedSaveThatFailsShowsItsError) {
    Show(u"PA"_s, u"{L}"_s);
    ASSERT_TRUE(frame->ViewGrid() && frame->ViewGrid()->FOnForceSaveGridAndTemplates);
    {
        TFileNonScrivibile guard(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false));
        ASSERT_TRUE(guard.Ok());
        // Unchanged, but forced: the grid counts as modified and is written.
        frame->ViewGrid()->FOnForceSaveGridAndTemplates();
        ASSERT_TRUE(Settled());
    }
    // The count goes up although the write failed, so it counts attempts at saving, not successes.
    // The forced save after this one brings it to 2.
    EXPECT_EQ(frame->GridSaveCount(), 1);
    ASSERT_EQ(Dialogo->Messaggi.size(), 1);
    EXPECT_TRUE(Dialogo->Messaggi.first().startsWith(u"Errore: Impossibile salvare.\n"_s)) << Dialogo->Messaggi.first();
    // Forced again with the file writable: grid and templates written, nothing to say.
    frame->ViewGrid()->FOnForceSaveGridAndTemplates();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(frame->GridSaveCount(), 2);
    EXPECT_EQ(Dialogo->Messaggi.size(), 1);
}

TEST_F(PriceListMain, APackageAddedThroughTheWizardIsStoredListedAndSelected) {
    Show(u"PA"_s, u"{L}"_s);
    // The change gives the frame something to write, which lets the test see that the grid is
    // saved before the wizard opens.
    frame->GridOnShow()->Cells()->Find(1, 1)->SetPrice(Currency(5));
    // The project's one beach drawn with the grid editor is the wizard's.
    struct TTopologiaCaricata {
        // Fills the process-wide project data with the same beach and resource ids that SetUp
        // wrote to disk, so that wizard and frame speak of the same things. EXPECT is used because
        // fatal assertions cannot be used in a constructor.
        TTopologiaCaricata() {
            auto t = std::make_unique<TTopologia>();
            auto b = std::make_unique<TSpiaggia>();
            b->Id = u"{B1}"_s;
            b->Nome = u"Lido"_s;
            b->Codice = u"A"_s;
            b->VersioneEditor = 2;
            EXPECT_TRUE(t->Spiagge()->Add(std::move(b)));
            TCalvexa_NuoviElenchi e;
            e.Risorse = std::make_unique<TRisorse>();
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(u"R1"_s);
            r->SetNome(u"Lettino"_s);
            EXPECT_TRUE(e.Risorse->Add(std::move(r)));
            TCalvexa::Instance().SostituisciElenchi(std::move(e));
            root_test::ImpostaTopologiaDelProgetto(std::move(t));
        }
        // Runs however the test body is left, a failed ASSERT included, so the shared instance
        // does not pass its data on to the next test.
        ~TTopologiaCaricata() { TCalvexa::Instance().DeallocaDati(); }
    } topologia;
    frame->ViewPackets()->btnPopup_AddPacketClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->ViewPacketAdd() && frame->ViewPacketAdd()->isVisible(); }));
    // The grid on show was written before the wizard opened; the package card stays closed.
    EXPECT_EQ(frame->GridSaveCount(), 1);
    EXPECT_TRUE(frame->FullScreenContainer()->isVisible());
    EXPECT_FALSE(frame->ViewPacketEdit() && frame->ViewPacketEdit()->isVisible());
    TFrame_WizardAggiungiPacchetto* w = frame->ViewPacketAdd();
    // One beach drawn with the grid editor: the wizard starts on the resources.
    ASSERT_EQ(w->PassoCorrente(), TFrame_WizardAggiungiPacchetto::TPasso::Risorse);
    w->View_Risorse()->RisorsaDisponibileToccata(u"R1"_s);
    kit_test::Attendi(60);
    Grab(u"pricelist_main_packet_wizard"_s);
    w->sbtnRisorseAvantiClick();
    // The step changes only after the handler's work is done, hence the wait. On a timeout the
    // output shows the resource count and any question asked.
    ASSERT_TRUE(kit_test::AttendiFinche([&] {
        return w->PassoCorrente() == TFrame_WizardAggiungiPacchetto::TPasso::Nome;
    })) << w->View_Risorse()->Count()
        << " " << Dialogo->Domande.join(u" | "_s).toStdString();
    w->View_Nome()->SetNomeAsString(u"Mensile"_s);
    w->sbtnNomeSalvaClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !frame->FullScreenContainer()->isVisible(); }))
        << Dialogo->Messaggi.join(u" | "_s).toStdString();
    ASSERT_TRUE(Settled());
    // The new package's id is not known beforehand, so it is found in the file by name and then
    // compared with the one the wizard reports. The wizard is read after its card has closed,
    // which relies on the frame keeping it.
    QString id;
    const auto stored = TPriceList_Adapters::Packets_Select();
    ASSERT_TRUE(stored);
    for (auto* p : stored->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        if (p->Nome() == u"Mensile"_s) id = p->PacchettoId();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(id, w->PacketId());
    EXPECT_EQ(stored->Find(id)->SpiaggiaId(), u"{B1}"_s);
    EXPECT_EQ(frame->SelectedPacketOrResource_VMId(), PacketRow(id));
    EXPECT_TRUE(frame->ViewPackets()->ItemTexts().join(u"|"_s).contains(u"Mensile"_s));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
}

// Each card saved from the left bar is written, its list is read again (new row ids) and shows
// the saved row selected, under its new name.
TEST_F(PriceListMain, ASeasonSavedFromItsCardIsListedAgainAndStaysSelected) {
    Show(u"PA"_s, u"{L}"_s);
    const int32_t before = SeasonRow(u"{L}"_s);
    ASSERT_TRUE(strada_banco_test::Premi(frame->ViewSeasons()->EditButton()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->ViewSeasonAddEdit() && frame->ViewSeasonAddEdit()->isVisible(); }));
    Retype(frame->ViewSeasonAddEdit()->EdtNome(), u"Luglio pieno"_s);
    ASSERT_TRUE(SaveCard(frame->ViewSeasonAddEdit()));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
    const auto stored = TPriceList_Adapters::Seasons_Select();
    ASSERT_TRUE(stored && stored->Find(u"{L}"_s));
    EXPECT_EQ(stored->Find(u"{L}"_s)->Nome(), u"Luglio pieno"_s);
    // The saved id {L} stays the same while the row id changes, and this change is the sign that
    // the list was read again. The frame and the list each hold a selection, so both are compared
    // with the new id.
    const int32_t after = SeasonRow(u"{L}"_s);
    EXPECT_GT(after, 0);
    EXPECT_NE(after, before);
    EXPECT_EQ(frame->SelectedSeason_VMId(), after);
    EXPECT_EQ(frame->ViewSeasons()->SelectedRowVMId(), after);
    EXPECT_TRUE(frame->ViewSeasons()->ItemTexts().join(u"|"_s).contains(u"Luglio pieno"_s));
}

TEST_F(PriceListMain, AResourceSavedFromItsCardIsListedAgainAndStaysSelected) {
    // ClickPacket looks up rows of the package kind only, so a resource has to be clicked with its
    // own kind given.
    ASSERT_TRUE(Click(frame->ViewPackets()->List(), PacketRow(u"R1"_s, K::plmk_Resource),
                      [&](QListWidgetItem* a_it) { frame->ViewPackets()->lvItemClick(a_it); }));
    ASSERT_TRUE(kit_test::AttendiFinche(
        [&] { return frame->SelectedPacketOrResource_VMId() == PacketRow(u"R1"_s, K::plmk_Resource); }));
    ASSERT_TRUE(Settled());
    const int32_t before = PacketRow(u"R1"_s, K::plmk_Resource);
    ASSERT_TRUE(strada_banco_test::Premi(frame->ViewPackets()->EditButton()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->ViewResourceAddEdit() && frame->ViewResourceAddEdit()->isVisible(); }));
    Retype(frame->ViewResourceAddEdit()->EdtNome(), u"Lettino grande"_s);
    ASSERT_TRUE(SaveCard(frame->ViewResourceAddEdit()));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
    const auto stored = TPriceList_Adapters::Resources_Select();
    ASSERT_TRUE(stored && stored->Find(u"R1"_s));
    EXPECT_EQ(stored->Find(u"R1"_s)->Nome(), u"Lettino grande"_s);
    const int32_t after = PacketRow(u"R1"_s, K::plmk_Resource);
    EXPECT_GT(after, 0);
    EXPECT_NE(after, before);
    EXPECT_EQ(frame->SelectedPacketOrResource_VMId(), after);
    EXPECT_EQ(frame->ViewPackets()->SelectedRowVMId(), after);
    EXPECT_TRUE(frame->ViewPackets()->ItemTexts().join(u"|"_s).contains(u"Lettino grande"_s));
}

TEST_F(PriceListMain, APackageSavedFromItsCardIsListedAgainAndStaysSelected) {
    ClickPacket(u"PB"_s);
    ASSERT_TRUE(Settled());
    const int32_t before = PacketRow(u"PB"_s);
    ASSERT_TRUE(strada_banco_test::Premi(frame->ViewPackets()->EditButton()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->ViewPacketEdit() && frame->ViewPacketEdit()->isVisible(); }));
    // Nothing is edited before saving: a save without changes must still read the list again and
    // hand out a new row id.
    ASSERT_TRUE(SaveCard(frame->ViewPacketEdit()));
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
    const int32_t after = PacketRow(u"PB"_s);
    EXPECT_GT(after, 0);
    EXPECT_NE(after, before);
    EXPECT_EQ(frame->SelectedPacketOrResource_VMId(), after);
    EXPECT_EQ(frame->ViewPackets()->SelectedRowVMId(), after);
}

// A card whose save fails: "Errore", and the list is neither read again nor emptied.
TEST_F(PriceListMain, ASeasonThatCannotBeSavedIsShownAndTheListStaysAsItWas) {
    Show(u"PA"_s, u"{L}"_s);
    const int32_t before = SeasonRow(u"{L}"_s);
    // The item texts are kept to show later that the list was neither emptied nor renamed.
    const QStringList texts = frame->ViewSeasons()->ItemTexts();
    ASSERT_TRUE(strada_banco_test::Premi(frame->ViewSeasons()->EditButton()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->ViewSeasonAddEdit() && frame->ViewSeasonAddEdit()->isVisible(); }));
    Retype(frame->ViewSeasonAddEdit()->EdtNome(), u"Luglio pieno"_s);
    {
        TFileNonScrivibile guard(TSeasonsRepository_LocalJSONFile().GetFilePathAndName());
        ASSERT_TRUE(guard.Ok());
        // The card closes even though the write fails, so this is true here too; the failure shows
        // in the message and in the file.
        ASSERT_TRUE(SaveCard(frame->ViewSeasonAddEdit()));
    }
    ASSERT_EQ(Dialogo->Messaggi.size(), 1);
    EXPECT_EQ(Dialogo->Messaggi.first(), u"Errore"_s);
    EXPECT_EQ(TPriceList_Adapters::Seasons_Select()->Find(u"{L}"_s)->Nome(), u"Luglio"_s);
    // An unchanged row id is the proof that the list was not read again, the opposite of what a
    // successful save does.
    EXPECT_EQ(SeasonRow(u"{L}"_s), before);
    EXPECT_EQ(frame->SelectedSeason_VMId(), before);
    EXPECT_EQ(frame->ViewSeasons()->ItemTexts(), texts);
    EXPECT_EQ(frame->BusyCount(), 0);
}

TEST_F(PriceListMain, ACancelledWizardAddsNothingAndOpensAgain) {
    // Counts the packages in the file, not in the list, so a package written by a cancelled wizard
    // would be found.
    const auto count = [] {
        return TPriceList_Adapters::Packets_Select()->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato).size();
    };
    const auto before = count();
    // The second round checks that cancelling leaves the frame able to open the wizard once more.
    for (int round = 0; round < 2; ++round) {
        frame->ViewPackets()->btnPopup_AddPacketClick();
        ASSERT_TRUE(
            kit_test::AttendiFinche([&] { return frame->ViewPacketAdd() && frame->ViewPacketAdd()->isVisible(); }));
        ASSERT_TRUE(Settled());
        frame->ViewPacketAdd()->sbtnAnnullaClick();
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return !frame->FullScreenContainer()->isVisible(); }));
        ASSERT_TRUE(Settled());
    }
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
}

TEST_F(PriceListMain, DeletingTheSelectedPackageDoesNotSaveItsGrid) {
    Show(u"PA"_s, u"{L}"_s);
    // The grid is changed on purpose. Leaving a changed grid normally saves it, so a count of 0
    // later shows that deletion skips that step and does not write prices for a package that is
    // gone.
    frame->GridOnShow()->Cells()->Find(1, 1)->SetPrice(Currency(1));
    Dialogo->Risposta = true;
    frame->ViewPackets()->SelectRow(PacketRow(u"PA"_s));
    frame->ViewPackets()->sbtnToolbarBottom_DeleteClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Domande.isEmpty(); }));
    kit_test::Attendi(100);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(frame->GridSaveCount(), 0);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s);
    const auto stored = TPriceList_Adapters::Packets_Select();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Find(u"PA"_s), nullptr);
    // The next package is on show with a grid of its own, written only if changed.
    ASSERT_NE(frame->GridOnShow(), nullptr);
    EXPECT_EQ(frame->GridOnShow()->ModelId, u"PB"_s);
    // Closing with the grid of "PB" on show must not write it either, since nobody changed it.
    frame->CloseView();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return closes == 1; }));
    EXPECT_EQ(frame->GridSaveCount(), 0);
}

TEST_F(PriceListMain, ARefusedDeletionIsShownAndTheListsAreReadAgain) {
    frame->SetSelectedPacket(PacketRow(u"PB"_s));
    ASSERT_TRUE(Settled());
    Dialogo->Risposta = true;
    {
        TFileNonScrivibile guard(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false));
        ASSERT_TRUE(guard.Ok());
        // Another package, "PB", is the selected one, so here the deletion concerns a row other
        // than the one chosen in the frame.
        frame->ViewPackets()->SelectRow(PacketRow(u"PA"_s));
        frame->ViewPackets()->sbtnToolbarBottom_DeleteClick();
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Messaggi.isEmpty(); }));
        ASSERT_TRUE(Settled());
    }
    EXPECT_EQ(Dialogo->Messaggi.first(), u"[Packet_Delete] Errore: Impossibile eliminare il pacchetto."_s);
    // The row is back.
    EXPECT_GT(PacketRow(u"PA"_s), 0);
    EXPECT_TRUE(frame->ViewPackets()->ItemTexts().join(u"|"_s).contains(u"Giornaliero"_s));
}

TEST_F(PriceListMain, CopyOfSeasonsThenANewSeasonShowsTheCopiedPrices) {
    Show(u"PA"_s, u"{L}"_s);
    // Takes the cell from 103 to 333 without saving. If the copy were made from the file as it
    // stands, the new season would show 103.
    frame->GridOnShow()->Cells()->Find(1, 3)->SetPrice(Currency(333));
    Dialogo->Risposta = true;
    EXPECT_TRUE(frame->ViewSeasons()->CopyButton()->isEnabled());
    EXPECT_EQ(frame->ViewSeasons()->CopyFromYear(), 2024);
    frame->CopySeasons_Confirm(2024, 2025);
    // Checked without a wait: the question is asked, and answered with Risposta, inside the call
    // itself.
    ASSERT_EQ(Dialogo->Domande.size(), 1);
    EXPECT_EQ(Dialogo->Domande.first(),
              u"Si desidera creare le stagioni 2025 come copia delle stagioni 2024 ?\nL'operazione può essere eseguita solo "
              "se non esiste già alcuna stagione 2025."_s);
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(Dialogo->Messaggi.isEmpty());
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Copia delle stagioni eseguita."_s);
    // The changed grid was saved before the copy, so the copy carries it.
    EXPECT_EQ(frame->GridSaveCount(), 1);
    // Everything read again: nothing selected.
    EXPECT_TRUE(frame->PlaceholderShown());
    EXPECT_EQ(frame->GridOnShow(), nullptr);

    // The copied season has a new id, so it is recognised by its start date, 1 July 2025, the July
    // season moved on by one year.
    QString newJuly;
    for (auto* r : frame->Data()->SeasonVM->ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text))
        if (r->DateStart == D(7, 1, 2025)) newJuly = r->ModelId;
    ASSERT_FALSE(newJuly.isEmpty());
    Show(u"PA"_s, newJuly);
    const TPriceList_Grid_ViewModel* g = frame->GridOnShow();
    ASSERT_NE(g->Cells()->Find(1, 2), nullptr);
    // 102 is a seeded price and 333 the edited one, so together they show that the whole grid was
    // copied and not just the change.
    EXPECT_EQ(g->Cells()->Find(1, 2)->Value, Currency(102));
    EXPECT_EQ(g->Cells()->Find(1, 3)->Value, Currency(333));
    // Closing writes nothing: the copied grid stays as copied.
    frame->sbtnToolbarTop_CloseClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return closes == 1; }));
    EXPECT_EQ(frame->GridSaveCount(), 1);
    EXPECT_EQ(Stored(u"PA"_s, newJuly, 1, 3), Currency(333));
}

TEST_F(PriceListMain, MenuHidesPackagesOnlyWithASelectionAndTogglesInstructions) {
    frame->sbtnToolbarTop_PopupMenuClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->MenuADiscesa()->isVisible(); }));
    EXPECT_EQ(frame->MenuButton_NascondiPacchetti()->text(), u"Nascondi pacchetti"_s);
    kit_test::Attendi(300);
    Grab(u"pricelist_main_menu"_s);
    // With neither a package nor a season selected the request is refused with a message, and the
    // menu closes all the same.
    frame->sbtnMenuADiscesa_NascondiPacchettiClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Messaggi.isEmpty(); }));
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Prima di nascondere l'elenco Pacchetti, selezionare un pacchetto e una stagione."_s);
    EXPECT_FALSE(frame->MenuADiscesa()->isVisible());

    frame->SetSelectedPacket(PacketRow(u"PA"_s));
    ASSERT_TRUE(Settled());
    // With a package but no season it is refused again, with another text. Waiting for two
    // messages keeps the first from being taken for the second.
    frame->sbtnMenuADiscesa_NascondiPacchettiClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return Dialogo->Messaggi.size() == 2; }));
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Prima di nascondere l'elenco Stagioni, selezionare una stagione."_s);

    frame->SetSelectedSeason(SeasonRow(u"{L}"_s));
    ASSERT_TRUE(Settled());
    frame->sbtnMenuADiscesa_NascondiPacchettiClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !frame->SectionPacketsVisible(); }));
    // The menu is opened again because its label depends on the state: the same button now offers
    // to show the packages.
    frame->sbtnToolbarTop_PopupMenuClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return frame->MenuADiscesa()->isVisible(); }));
    EXPECT_EQ(frame->MenuButton_NascondiPacchetti()->text(), u"Mostra pacchetti"_s);
    frame->sbtnMenuADiscesa_NascondiIstruzioniClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !frame->SectionInstructionsVisible(); }));
    EXPECT_FALSE(frame->MenuADiscesa()->isVisible());
}

// The templates list over the editor's data.
TEST_F(PriceListMain, TemplatesListSavesOnlyWhenTheFileIsWrittenAndSaysWhenItIsNot) {
    TPriceListVMData* data = frame->Data();
    ASSERT_TRUE(data && data->Grids);
    const int before = data->Grids->RowsGroupsTemplates()->Count();
    // With no template to begin with, the deletion below would prove nothing.
    ASSERT_GT(before, 0);
    TPriceList_RowsGroupsTemplateList_ViewController controller;
    int closed = 0;
    controller.Show(window.get(), data, [&] { ++closed; });
    TFrame_PriceList_RowsGroups_TemplateList* view = controller.View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->List()->count(), before);
    EXPECT_FALSE(view->ListEmptyShown());
    Grab(u"pricelist_templates_list"_s);

    // Delete every template in the copy.
    view->sbtnDeleteSelectedRowClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return view->DeleteMode(); }));
    // The ticks go to the view's own copy of the templates. The editor's data keep their count
    // until a save succeeds, which the check after the failed write relies on.
    for (auto* t : view->Copy()->RowsGroupsTemplates()->ToArray()) view->Tick(t->ViewModelId(), true);
    Dialogo->Risposta = true;
    view->sbtnToolbarBottom_DeleteMode_ConfirmClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return view->List()->count() == 0; }));
    // The wording depends on the number ticked: one template gives the singular question, while
    // three would give "Eliminare i 3 modelli selezionati ?".
    EXPECT_EQ(Dialogo->Domande.last(),
              before == 1 ? u"Eliminare il modello selezionato ?"_s : u"Eliminare i %1 modelli selezionati ?"_s.arg(before));
    EXPECT_TRUE(view->ListEmptyShown());
    EXPECT_FALSE(view->DeleteButton()->isEnabled());
    Grab(u"pricelist_templates_list_empty"_s);

    // A write that fails: said, the view stays open, the editor's data unchanged.
    TFrame_PriceList_RowsGroups_TemplateList::SetSaveTemplatesFn([](const TPriceList_Grid_RowGroup_Prototype_List*) { return false; });
    view->sbtnToolbarTop_SaveAndCloseClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(Dialogo->Messaggi.last().startsWith(u"[SalvaModelli] Errore: "_s));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(data->Grids->RowsGroupsTemplates()->Count(), before);
    // The real write: the data take the copy, the file holds no template.
    TFrame_PriceList_RowsGroups_TemplateList::SetSaveTemplatesFn(nullptr);
    // The same view is saved a second time, which also shows that the failed attempt left it
    // usable with its copy intact.
    view->sbtnToolbarTop_SaveAndCloseClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return closed == 1; }));
    EXPECT_EQ(data->Grids->RowsGroupsTemplates()->Count(), 0);
    auto stored = TPriceList_Adapters::FileESettori_ReadV2018();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(controller.IsVisible());
}

}  // namespace Frame_PriceList_Main_Test_detail
