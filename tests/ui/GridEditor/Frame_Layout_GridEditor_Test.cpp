/*
 * Tests the grid editor frame as a whole: modes and command bars, zoom, taps on cells, the cell
 * and beach cards, icon sets, the default package, saving and closing. A test opens a beach of the
 * fixture topology, or a new one when the id is empty, and then acts through mouse events on the
 * grid or through the frame's own methods. In add mode choosing a free cell places an element; in
 * edit mode it selects the cell and changes the bar. Much of the work ends later, through
 * animations or posted steps, so tests either finish the animations at once or wait for a
 * condition. Some tests replace process-wide state, which is put back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QGraphicsOpacityEffect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <QTest>

#include "../../core/Modelli/GridEditor/GridEditorFixture.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include <QLocale>
#include "DialogoScriptato.h"
#include "UI/GridEditor/Frame_GridEditor_Pannelli_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_SchedaCella_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_SchedaSpiaggia_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include <QFile>

using namespace Qt::StringLiterals;
namespace F = GridEditorFixture;

namespace Frame_Layout_GridEditor_Test_detail {

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    // What the operator sees once the bars and cards have slid into place.
    if (auto* f = dynamic_cast<TFrame_Layout_GridEditor*>(a_w)) f->TerminaAnimazioni();
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

QStringList Testi(const QList<QPushButton*>& a_buttons) {
    QStringList out;
    for (const QPushButton* b : a_buttons) out << b->text();
    return out;
}

class GridEditorFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The icon sets' pictures, as the bundle holds them.
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
        topologia = F::CreaTopologia();
        frame = std::make_unique<TFrame_Layout_GridEditor>();
        frame->resize(1100, 720);
        // Collects one entry for each reported closing, true when it saved, so tests can check
        // both the result and that nothing closed twice.
        frame->FOnViewClose = [this](bool a_salvato) { chiusure << a_salvato; };
    }
    void TearDown() override {
        // Same order as the opening in reverse: the frame is told, then destroyed, and the dialog
        // service is changed back last. The topology is still alive here, as the frame was given a
        // raw pointer to it.
        frame->PrimaDiChiamareFree();
        frame.reset();
        TDialogService::Install(previousDialog);
    }
    // An empty id starts a new beach. The result of loading is dropped on purpose, since one test
    // opens a beach that the editor refuses and looks at the dialog instead.
    void Apri(const QString& a_id) {
        (void)frame->ImpostaSpiaggiaId(topologia.get(), a_id);
        frame->PreparaPerAnimazioneDiIngresso();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->AnimazioneDiAperturaTerminata();
    }
    // Works from the widget's present measures, so it holds at any zoom. The header adds to the
    // height but nothing is added on the left: with rows 76 high, the centre of row 2 is at header
    // + 152 + 38.
    QPoint CentroCella(int a_col, int a_row) {
        auto* g = static_cast<TGridEditor_GrigliaWidget*>(frame->GridScroll()->widget());
        const int rh = g->RowHeight();
        return {g->ColLeft(a_col) + g->ColWidth(a_col) / 2, TGridEditor_GrigliaWidget::kHeaderHeight + a_row * rh + rh / 2};
    }

    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TTopologia> topologia;
    std::unique_ptr<TFrame_Layout_GridEditor> frame;
    QList<bool> chiusure;
};

TEST_F(GridEditorFrame, ALoadedBeachWithTogglesModesAndZoom) {
    Apri(F::kSpiaggiaId);
    EXPECT_EQ(frame->TitoloTesto(), u"Rappresentazione grafica\nL  |  Lido"_s);
    EXPECT_EQ(Testi(frame->PulsantiBarra()), (QStringList{u"Codice"_s, u"Griglia"_s, u"Modo"_s}));
    Grab(frame.get(), u"grid_editor_loaded"_s);
    frame->ImpostaToggle_Codice(true);
    frame->ImpostaToggle_Griglia(true);
    Grab(frame.get(), u"grid_editor_toggles_code_grid"_s);
    frame->ImpostaToggle_Modo(true);
    Grab(frame.get(), u"grid_editor_toggles_all"_s);
    frame->ImpostaToggle_Codice(false);
    frame->ImpostaToggle_Griglia(false);
    frame->ImpostaToggle_Modo(false);
    EXPECT_FALSE(frame->OnOff_Number() || frame->OnOff_ColRow() || frame->OnOff_ImageState());

    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    frame->Internal_SelectCell(3, 3);
    // Cell (3, 3) holds an element, so the bar offers what can be done to it. The selection
    // decides the bar, and each kind of cell below gives a different one.
    EXPECT_EQ(Testi(frame->PulsantiBarra()),
              (QStringList{u"Ingrandisci"_s, u"Sposta"_s, u"Modifica"_s, u"Elimina"_s, u"Pulisci tutto"_s}));
    frame->TerminaAnimazioni();
    // 300 is the full width of the docked card. It is reached only once the slide has ended, hence
    // the call before.
    EXPECT_EQ(frame->SezioneDestra()->width(), 300) << "the docked card shows the element";
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_edit_element"_s);
    frame->Internal_SelectCell(10, 2);
    EXPECT_EQ(Testi(frame->PulsantiBarra()), (QStringList{u"Aggiungi"_s, u"Rimuovi"_s, u"Pulisci tutto"_s}));
    frame->TerminaAnimazioni();
    EXPECT_EQ(frame->SezioneDestra()->width(), 0);
    Grab(frame.get(), u"grid_editor_edit_empty"_s);
    frame->Internal_SelectCell(4, 3);
    // Cell (4, 3) is free, but L2 stands beside it in the same row; unlike (10, 2), its bar offers
    // neither "Aggiungi" nor "Rimuovi".
    EXPECT_EQ(Testi(frame->PulsantiBarra()), (QStringList{u"Ingrandisci"_s, u"Pulisci tutto"_s}));

    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Delete);
    EXPECT_TRUE(frame->PulsantiBarra().isEmpty());
    Grab(frame.get(), u"grid_editor_delete_mode"_s);

    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    // Six steps down from 1.0 would reach 0.4, yet the zoom stops at 0.6, where a 60-pixel column
    // measures 36. Eight steps up from there give 1.4 and 84 pixels.
    for (int i = 0; i < 6; ++i) frame->ZoomGriglia(-0.1);
    auto* g = static_cast<TGridEditor_GrigliaWidget*>(frame->GridScroll()->widget());
    EXPECT_EQ(g->ColWidth(0), 36);
    EXPECT_EQ(g->RowHeight(), 32);
    Grab(frame.get(), u"grid_editor_zoom_06"_s);
    for (int i = 0; i < 8; ++i) frame->ZoomGriglia(0.1);
    EXPECT_EQ(g->ColWidth(0), 84);
    EXPECT_EQ(g->RowHeight(), 76);
    // The total width is that of 28 columns of 84 pixels, so the widget grows with the zoom and
    // the scroll area can reach the last column.
    EXPECT_EQ(g->width(), 28 * 84);
    Grab(frame.get(), u"grid_editor_zoom_14"_s);
}

TEST_F(GridEditorFrame, TapsOnTheGridPlaceAndADragSelectsNothing) {
    Apri(QString());
    auto* g = frame->GridScroll()->widget();
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(2, 2));
    ASSERT_NE(frame->Model().CellVM_At(2, 2), nullptr);
    // Press and release fall on different cells, (3, 2) and (5, 2), which makes it a drag. The
    // count must stay at the one element placed before.
    QTest::mousePress(g, Qt::LeftButton, {}, CentroCella(3, 2));
    QTest::mouseRelease(g, Qt::LeftButton, {}, CentroCella(5, 2));
    EXPECT_EQ(frame->Model().GridController().GetCount(), 1);
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(2, 2));
    EXPECT_EQ(frame->Model().GridController().GetCount(), 0) << "the element placed last is taken back";
}

// On a beach loaded from the topology a second tap on the element just placed keeps it and shows
// it on the docked card; a third selects it again. After "Pulisci tutto" the beach is being
// drawn anew, and the second tap takes the element back.
TEST_F(GridEditorFrame, ASecondTapOnTheElementJustPlacedOnALoadedBeachShowsItsCard) {
    constexpr int kAttesa = 60000;  // only a hang lasts that long
    Apri(F::kSpiaggiaId);
    auto* g = frame->GridScroll()->widget();
    const int prima = frame->Model().GridController().GetCount();
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(5, 8));
    TCellVM* placed = frame->Model().CellVM_At(5, 8);
    ASSERT_NE(placed, nullptr);
    // The card appears some time after the tap and does not exist before its first use, so the
    // condition checks for null. The later wait can skip that, as the card is kept once made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->SchedaCellaADestra() && frame->SchedaCellaADestra()->CellVM() == placed; },
                                kAttesa));
    frame->ViewSchedaCellaADestra_Chiudi();
    frame->TerminaAnimazioni();
    // Closing empties the card without destroying it; a null cell is how a closed card is told
    // from one that shows an element.
    ASSERT_EQ(frame->SchedaCellaADestra()->CellVM(), nullptr);

    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(5, 8));
    EXPECT_EQ(frame->Model().CellVM_At(5, 8), placed) << "not taken back";
    // Exactly one more than before: the second tap has neither removed the element nor placed
    // another.
    EXPECT_EQ(frame->Model().GridController().GetCount(), prima + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->SchedaCellaADestra()->CellVM() == placed; }, kAttesa));
    frame->TerminaAnimazioni();
    EXPECT_TRUE(frame->SezioneDestraAperta());
    EXPECT_EQ(frame->SezioneDestra()->width(), 300);
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(5, 8));
    EXPECT_TRUE(frame->Model().GridController().IsSelected_ByColAndRow(5, 8));
    EXPECT_EQ(frame->Model().CellVM_At(5, 8), placed);
    frame->TerminaAnimazioni();
    EXPECT_EQ(frame->SezioneDestra()->width(), 300);
    EXPECT_EQ(frame->SchedaCellaADestra()->CellVM(), placed);
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_loaded_second_tap"_s);

    // "Pulisci tutto" of the edit bar, on an empty cell of an empty row.
    dialog->Risposta = true;
    QTest::mouseClick(frame->sbtnModeEdit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Model().EditMode() == TGridEditMode_Enum::gem_Edit; }, kAttesa));
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(20, 15));
    // The bar must be the one for a cell with empty row and column before its button is searched,
    // otherwise the click could go to another bar.
    ASSERT_EQ(frame->BarraComandiVisualizzata(), TBarraComandiEnum::bcRowAndColEmpty);
    frame->TerminaAnimazioni();
    QPushButton* pulisci = nullptr;
    // The button is found by its caption and must be visible, because the mouse click is sent to
    // it as a user would do it.
    for (QPushButton* b : frame->PulsantiBarra())
        if (b->text() == u"Pulisci tutto"_s && b->isVisible()) pulisci = b;
    ASSERT_NE(pulisci, nullptr);
    QTest::mouseClick(pulisci, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Model().GridController().GetCount() == 0; }, kAttesa));
    // Clearing the grid also returns from edit to add mode, which is why the next tap on (5, 8)
    // places an element and does not select the cell.
    EXPECT_EQ(frame->Model().EditMode(), TGridEditMode_Enum::gem_Add);
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(5, 8));
    ASSERT_NE(frame->Model().CellVM_At(5, 8), nullptr);
    QTest::mouseClick(g, Qt::LeftButton, {}, CentroCella(5, 8));
    EXPECT_EQ(frame->Model().CellVM_At(5, 8), nullptr) << "taken back on a beach being drawn";
}

TEST_F(GridEditorFrame, AFailedSaveKeepsTheEditorOpenAndSaysWhy) {
    Apri(F::kAltraSpiaggiaId);
    // The refusal comes while opening. The frame stays on screen with adding disabled, so nothing
    // can be drawn on a beach it has not loaded.
    ASSERT_EQ(dialog->Messaggi.size(), 1);
    EXPECT_EQ(dialog->Messaggi.last(), u"Questa spiaggia non può essere aperta in questo editor."_s);
    EXPECT_FALSE(frame->sbtnModeAdd->isEnabled());
    // Asking to save repeats the same message and starts no closing.
    frame->Internal_AvviaChiusura(true);
    ASSERT_EQ(dialog->Messaggi.size(), 2);
    EXPECT_EQ(dialog->Messaggi.last(), u"Questa spiaggia non può essere aperta in questo editor."_s);
    EXPECT_FALSE(frame->ChiusuraInCorso());
    // Gives a late closing the time to show up before the list is checked as empty.
    QTest::qWait(150);
    EXPECT_TRUE(chiusure.isEmpty());
    // Leaving without saving is still possible and is reported as false, so a refused beach does
    // not trap the user in the editor.
    frame->Internal_AvviaChiusura(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(chiusure, (QList<bool>{false}));
}

TEST_F(GridEditorFrame, SavingWritesTheLocalFileAndCloses) {
    // The documents folder is the whole process's: the file is put back as it was.
    const QString path = TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome();
    QByteArray previous;
    // Returns whether the file could be read and fills the bytes on the way; both are needed to
    // restore either the old content or the absence of a file.
    const bool existed = [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        previous = f.readAll();
        return true;
    }();
    // So is the server-project copy's info file, which the save marks out of date.
    TServerCache_Info_LocalFileHelper cache;
    bool cacheExisted = false;
    std::unique_ptr<TServerCache_Info> cacheInfo = cache.LoadFromFile(cacheExisted);
    // The guard runs when the test body is left by any path, including an early return from a
    // failed assertion, so the shared files are restored then too.
    const auto restore = qScopeGuard([&] {
        // An info file that was there is written back as loaded; otherwise the one the save may
        // have left is deleted.
        if (cacheExisted && cacheInfo) (void)cache.SaveToFile(cacheInfo.get());
        else (void)cache.DeleteFile();
        QFile::remove(path);
        if (!existed) return;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(previous);
    });
    Apri(F::kSpiaggiaId);
    // In add mode this places a new spot, the change that the save has to carry to the file.
    frame->Internal_SelectCell(12, 8);
    frame->Internal_AvviaChiusura(true);
    frame->Internal_AvviaChiusura(true);  // a second click while closing does nothing
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, calvexa_test::kHangMs))
        << dialog->Messaggi.join(u'|');
    EXPECT_EQ(chiusure, (QList<bool>{true}));
    auto letta = TTopologia_FileLocale_Helper::CaricaDaFileLocale();
    ASSERT_NE(letta, nullptr);
    // The 13 cells include the spot just placed at (12, 8), so the file holds the edited beach and
    // not the one that was loaded.
    EXPECT_EQ(letta->Spiagge()->Find(F::kSpiaggiaId)->Settori()->ContaCelle().TotaleCelle, 13);
}

TEST_F(GridEditorFrame, TheCellCardOverTheGridAndDocked) {
    Apri(F::kSpiaggiaId);
    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    frame->Internal_SelectCell(3, 1);
    TFrame_GridEditor_SchedaCella* docked = frame->SchedaCellaADestra();
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(docked->edtCodice->text(), u"R2"_s);
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_cell_card_docked"_s);

    frame->ViewSchedaCella_Show();
    TFrame_GridEditor_SchedaCella* card = frame->SchedaCella();
    ASSERT_NE(card, nullptr);
    // Titles count from 1 and the model from 0: column 3, row 1 is shown as row 2, column 4.
    EXPECT_EQ(card->Titolo(), u"Modifica\nRiga 2, Colonna 4"_s);
    Grab(frame.get(), u"grid_editor_cell_card_full"_s);
    card->edtPriceListRow->setText(u""_s);
    // An empty price row stops the save with a message and the card stays usable, so the next
    // values go into the same card.
    card->Salva();
    EXPECT_EQ(dialog->Messaggi.last(), u"Non è possibile salvare:\n\"Fila listino\" è obbligatorio."_s);
    card->edtPriceListRow->setText(u"6"_s);
    card->edtCodice->setText(u"RX"_s);
    card->Salva();
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FDisplayText, u"RX"_s);
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FFilaListino, 6);
    // The values are in the model as soon as the save returns, while the card disappears a little
    // later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); }, calvexa_test::kHangMs));

    dialog->Risposta = true;
    docked->edtPriceListRow->setText(u"8"_s);
    docked->ImpostaTuttaLaFila_FilaListino();
    // The value spreads along the whole row 1: columns 2, 3 and 4 all get 8, and the 6 saved a
    // moment ago at (3, 1) is replaced. The scripted answer was set to yes beforehand.
    for (int c : {2, 3, 4}) EXPECT_EQ(frame->Model().CellVM_At(c, 1)->FFilaListino, 8);
}

TEST_F(GridEditorFrame, IconSetPickerPreviewAndCounts) {
    Apri(F::kSpiaggiaId);
    frame->Popup_SelezionaIconaInsieme_Show();
    TFrame_GridEditor_SelezioneIconaInsieme* picker = frame->SelezioneIconaInsieme();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->lv->count(), TFrame_GridEditor_SelezioneIconaInsieme::InsiemiOfferti().size());
    EXPECT_GT(picker->lv->count(), 30);
    // The user role of a list item holds the number of its icon set; 11 is the one the loaded
    // beach uses.
    EXPECT_EQ(picker->lv->currentItem()->data(Qt::UserRole).toInt(), 11) << "the current icon set is selected";
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_icon_picker"_s);
    picker->Scegli(401);
    // The choice is reported with a delay. If the second tap counted, the wait below would find 12
    // in place of 401.
    picker->Scegli(12);  // a second tap while the first is reported does nothing
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return frame->Model().IconaInsiemeSelezionata() == 401; }, calvexa_test::kHangMs));
    EXPECT_FALSE(frame->PopupIconaInsieme()->isVisible());

    frame->ContaElementi_Show();
    TFrame_GridEditor_ContaElementi* conta = frame->ContaElementi();
    ASSERT_NE(conta, nullptr);
    QStringList righe;
    for (int i = 0; i < conta->lv->count(); ++i) righe << conta->lv->item(i)->text().trimmed();
    EXPECT_TRUE(righe.contains(u"Ombrellone (4)"_s)) << righe.join(u'|').toStdString();
    // Walkways are left out of the counts, so no row may mention them.
    for (const QString& r : righe) EXPECT_FALSE(r.contains(u"Passerella"_s)) << r;
    Grab(frame.get(), u"grid_editor_counts"_s);
    conta->Chiudi();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !conta->isVisible(); }, calvexa_test::kHangMs));

    // The whole topology is written out as text before the preview and compared after it, so any
    // change the preview made to the data would be found.
    const QString before = TCalvexa_Topologia_JsonWriter::ScriviTopologia(topologia.get());
    frame->Anteprima_Show();
    ASSERT_NE(frame->Preview(), nullptr);
    EXPECT_EQ(frame->Preview()->lblTitle->text(), u"Anteprima\nLido"_s);
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_preview"_s);
    EXPECT_EQ(TCalvexa_Topologia_JsonWriter::ScriviTopologia(topologia.get()), before);
}

TEST_F(GridEditorFrame, TheBeachCardMarksAClashAndWritesTheTitle) {
    Apri(F::kSpiaggiaId);
    frame->SchedaSpiaggia_Show();
    TFrame_Layout_GridEditor_SchedaSpiaggia* card = frame->SchedaSpiaggia();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->edtCodice->text(), u"L"_s);
    EXPECT_FALSE(card->UtenteHaDigitatoNelCampoCodice());
    // Key events come first because setText does not emit QLineEdit's textEdited signal, while
    // typing does.
    QTest::keyClicks(card->edtCodice, u"X"_s);
    // A lower-case b clashes with the other beach's code B, so the comparison ignores case.
    card->edtCodice->setText(u"b"_s);
    EXPECT_TRUE(card->GlowCodice()) << "the other beach has the code B";
    Grab(frame.get(), u"grid_editor_beach_card"_s);
    // Saving with the clash is refused and the card stays open, ready for another code.
    card->Chiudi(true);
    EXPECT_TRUE(dialog->Messaggi.last().contains(u"Il codice è già utilizzato."_s));
    card->edtCodice->setText(u"LX"_s);
    card->Chiudi(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(frame->TitoloTesto(), u"Rappresentazione grafica\nLX  |  Lido"_s);
}

TEST_F(GridEditorFrame, BarsSlideInAndOutAndEveryAnimationEndsInItsPlace) {
    Apri(F::kSpiaggiaId);
    // The command strip fades in after the entry.
    EXPECT_GT(frame->AnimazioniInCorso(), 0);
    // A widget without an opacity effect is drawn fully opaque, so it counts as 1.0.
    auto opacita = [](QWidget* a_w) {
        auto* e = qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect());
        return e ? e->opacity() : 1.0;
    };
    // Read before the animations are ended: at this point the strip must still be fading in.
    EXPECT_LT(opacita(frame->StrisciaComandi()), 1.0);
    frame->TerminaAnimazioni();
    EXPECT_EQ(frame->AnimazioniInCorso(), 0);
    EXPECT_DOUBLE_EQ(opacita(frame->StrisciaComandi()), 1.0);

    // The buttons of the first bar are kept, to be followed while they slide out and after a new
    // bar has taken their place.
    const QList<QPushButton*> prima = frame->PulsantiBarra();
    ASSERT_EQ(prima.size(), 3);
    QWidget* striscia = frame->StrisciaBarra();
    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    frame->Internal_SelectCell(3, 3);
    const QList<QPushButton*> dopo = frame->PulsantiBarra();
    ASSERT_EQ(dopo.size(), 5);
    EXPECT_GT(frame->AnimazioniInCorso(), 0);
    // The new bar starts just below the strip, transparent; the old one no longer takes taps.
    for (QPushButton* b : dopo) {
        EXPECT_EQ(b->y(), striscia->height()) << b->text().toStdString();
        EXPECT_DOUBLE_EQ(opacita(b), 0.0);
    }
    for (QPushButton* b : prima) {
        // The old buttons are still visible for a while; without this attribute a tap meant for
        // the new bar could trigger one of them.
        EXPECT_TRUE(b->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_TRUE(b->isVisible()) << "still sliding out";
    }
    EXPECT_TRUE(frame->SezioneDestraAperta());
    // The section already counts as open although its width has not reached 300, so the flag tells
    // the target and the width tells the progress.
    EXPECT_LT(frame->SezioneDestra()->width(), 300);

    frame->TerminaAnimazioni();
    EXPECT_EQ(frame->AnimazioniInCorso(), 0);
    for (QPushButton* b : prima) EXPECT_TRUE(b->isHidden());
    // Side by side, 12 pixels apart, centred in the strip.
    int larghezza = 0;
    for (QPushButton* b : dopo) larghezza += b->width();
    // Five buttons have four gaps, 48 pixels in all, added to their widths. Half of what remains
    // in the strip is the position of the first one.
    larghezza += 12 * (int(dopo.size()) - 1);
    EXPECT_EQ(dopo.first()->x(), (striscia->width() - larghezza) / 2);
    for (qsizetype i = 0; i < dopo.size(); ++i) {
        EXPECT_EQ(dopo[i]->y(), (striscia->height() - dopo[i]->height()) / 2);
        EXPECT_DOUBLE_EQ(opacita(dopo[i]), 1.0);
        EXPECT_FALSE(dopo[i]->testAttribute(Qt::WA_TransparentForMouseEvents));
        if (i > 0) EXPECT_EQ(dopo[i]->x(), dopo[i - 1]->x() + dopo[i - 1]->width() + 12);
    }
    EXPECT_EQ(frame->SezioneDestra()->width(), 300);

    // A tap on an empty cell closes the card: the section shrinks away.
    frame->Internal_SelectCell(10, 2);
    EXPECT_FALSE(frame->SezioneDestraAperta());
    frame->TerminaAnimazioni();
    EXPECT_EQ(frame->SezioneDestra()->width(), 0);
    // A closed section ends both at zero width and fully transparent.
    EXPECT_DOUBLE_EQ(opacita(frame->SezioneDestra()), 0.0);
    // Loading a beach puts the insert bar in place at once.
    (void)frame->ImpostaSpiaggiaId(topologia.get(), F::kSpiaggiaId);
    for (QPushButton* b : frame->PulsantiBarra()) {
        EXPECT_EQ(b->y(), (striscia->height() - b->height()) / 2);
        EXPECT_DOUBLE_EQ(opacita(b), 1.0);
    }
    // Loading may use some of the buttons again, so an earlier one must be either hidden or part
    // of the present bar.
    for (QPushButton* b : dopo) EXPECT_TRUE(b->isHidden() || frame->PulsantiBarra().contains(b));
}

TEST_F(GridEditorFrame, AColumnAddedAtZoom14Is60WideAndATapFindsItsCell) {
    Apri(QString());
    // Four steps of 0.1 bring the zoom from 1.0 to 1.4.
    for (int i = 0; i < 4; ++i) frame->ZoomGriglia(0.1);
    frame->Internal_SelectCell(27, 2);  // an element in the last column
    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    // The first call, in add mode, placed the element; this one, in edit mode, selects it, so the
    // new column is added next to the last one.
    frame->Internal_SelectCell(27, 2);
    frame->AggiungiColonna(false);
    auto* g = static_cast<TGridEditor_GrigliaWidget*>(frame->GridScroll()->widget());
    EXPECT_EQ(g->ColWidth(27), 84);
    // The columns already there keep 84 pixels and the added one is 60, the width at zoom 1.0.
    // Column positions therefore cannot be worked out by multiplying a single width.
    EXPECT_EQ(g->ColWidth(28), 60);
    EXPECT_EQ(g->width(), 28 * 84 + 60);
    frame->GridScroll()->horizontalScrollBar()->setValue(frame->GridScroll()->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    Grab(frame.get(), u"grid_editor_zoom_14_added_column"_s);
    // A tap near the right end of the narrow column is on it, not beyond the grid.
    QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(28 * 84 + 55, TGridEditor_GrigliaWidget::kHeaderHeight + 76 * 3 + 10));
    EXPECT_EQ(frame->Model().GridController().EditFocus_Col(), 28);
    EXPECT_EQ(frame->Model().GridController().EditFocus_Row(), 3);
}

TEST_F(GridEditorFrame, TwoQuickClicksOnModoLeaveTheFirstClicksStateUnderTheHourglass) {
    Apri(F::kSpiaggiaId);
    QPushButton* modo = frame->sbtnOnOff_ImageState();
    ASSERT_FALSE(modo->isHidden());
    // The click sets the wait cursor at once but leaves the switch to the event loop, which gives
    // the second click its chance to arrive in between.
    QTest::mouseClick(modo, Qt::LeftButton);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(modo, Qt::LeftButton);  // before the first has run
    // The second click has toggled the button off by itself; the frame sets it back, so that
    // button and state agree when the switch runs.
    EXPECT_TRUE(modo->isChecked()) << "the second click is put back";
    QApplication::processEvents();
    EXPECT_TRUE(frame->OnOff_ImageState());
    EXPECT_FALSE(modo->isEnabled()) << "disabled while the icons switch";
    Grab(frame.get(), u"grid_editor_modo_on"_s);
    // The switch is over when the button is enabled again and the wait cursor has gone; one of the
    // two alone would not be enough.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modo->isEnabled() && !QGuiApplication::overrideCursor(); },
                                calvexa_test::kHangMs));
    EXPECT_TRUE(frame->OnOff_ImageState());
    QTest::mouseClick(modo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(frame->OnOff_ImageState()) << "once the switch is over a click counts again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return modo->isEnabled() && !QGuiApplication::overrideCursor(); },
                                calvexa_test::kHangMs));
}

TEST(GridEditorCursor, PopAfterTwoPushesGivesTheDefaultCursorAtOnce) {
    calvexa_test::EnsureApp();
    // Push returns the number of the cursor set before it, and 0 is also the number of the plain
    // arrow. Checking first that there is none makes the 0 below mean just that.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(TCursorHelper::PushWaitCursor(), 0) << "no cursor was set before";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(TCursorHelper::PushWaitCursor(), int(Qt::WaitCursor));
    // A single Pop undoes both pushes, so the pairs do not nest as they do with Qt's own stack of
    // override cursors.
    TCursorHelper::Pop();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    TCursorHelper::Pop();  // nothing to take away
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The project's packages: two of the open beach, one of another beach.
class GridEditorPackages : public GridEditorFrame {
protected:
    void SetUp() override {
        // The base comes first, as it starts the application and builds the frame; the packages
        // must be in place before a test opens a beach.
        GridEditorFrame::SetUp();
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        // Two packages belong to the beach that the tests open and one to another beach, so a
        // chooser that forgot to filter would show three.
        for (const auto& [id, nome, spiaggia] : {std::tuple{u"{PKG-1}"_s, u"Giornaliero"_s, F::kSpiaggiaId},
                                                 std::tuple{u"{PKG-2}"_s, u"Settimanale"_s, F::kSpiaggiaId},
                                                 std::tuple{u"{PKG-X}"_s, u"Altrove"_s, F::kAltraSpiaggiaId}}) {
            auto p = std::make_unique<TPacchetto>();
            p->SetPacchettoId(id);
            p->SetNome(nome);
            p->SetSpiaggiaId(spiaggia);
            ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(p)));
        }
        // The lists belong to a single instance for the whole process. Ownership moves into it,
        // and the packages remain until TearDown replaces them.
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    }
    void TearDown() override {
        // The frame is destroyed before the packages it may be showing are replaced by an empty
        // list, which leaves nothing behind for other tests.
        GridEditorFrame::TearDown();
        TCalvexa_NuoviElenchi vuoti;
        vuoti.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        TCalvexa::Instance().SostituisciElenchi(std::move(vuoti));
    }
    // Takes its argument by value and sorts that copy, so the comparison does not depend on the
    // order in which the chooser shows the packages.
    static QStringList Ordinati(QStringList a_ids) {
        a_ids.sort();
        return a_ids;
    }
};

TEST_F(GridEditorPackages, TheDefaultPackageOfNewSpotsIsChosenInThePackagePopup) {
    Apri(F::kSpiaggiaId);
    EXPECT_EQ(frame->PacchettoPredefinito_Testo(), u"Nessun pacchetto"_s);
    QTest::mouseClick(frame->rPacchettoPredefinito_btn, Qt::LeftButton);
    // The popup is made on first use, so the condition checks for null before it asks whether it
    // is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->PopupPacchetto() && frame->PopupPacchetto()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_Prenotazione_Passo_SelezionaPacchetto* chooser = frame->SelezionePacchetto();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(frame->PopupPacchetto()->width(), 400);
    EXPECT_EQ(Ordinati(chooser->Elenco()->IdsVisibili()), (QStringList{u"{PKG-1}"_s, u"{PKG-2}"_s}))
        << "only the packages of the open beach";
    EXPECT_TRUE(chooser->rInferiore->isHidden()) << "no package to remove yet";
    Grab(frame->PopupPacchetto(), u"grid_editor_package_popup"_s);

    chooser->PacchettoToccato(u"{PKG-2}"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->PopupPacchetto()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(frame->PacchettoPredefinito_Testo(), u"Settimanale"_s);
    // The frame is still in add mode, so this places a new spot, which must take the package
    // chosen just before.
    frame->Internal_SelectCell(12, 8);
    ASSERT_NE(frame->Model().CellVM_At(12, 8), nullptr);
    EXPECT_EQ(frame->Model().CellVM_At(12, 8)->FPacchettoId_Predefinito, u"{PKG-2}"_s) << "a new spot takes it";

    frame->View_Popup_SelectedRow_Pacchetto_Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->PopupPacchetto()->isVisible(); }, calvexa_test::kHangMs));
    // The same chooser is shown again; the part that removes the package appears because one is
    // now set.
    EXPECT_FALSE(chooser->rInferiore->isHidden()) << "a package is set: it can be removed";
    QTest::mouseClick(chooser->sbtnRimuoviConvenzione, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->PopupPacchetto()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(frame->PacchettoPredefinito_Testo(), u"Nessun pacchetto"_s);
    // Removing leaves an empty id in the model, while the button shows the text for no package.
    EXPECT_TRUE(frame->Model().PacchettoId_Predefinito().isEmpty());
}

TEST_F(GridEditorPackages, TheCellCardChoosesItsSpotsPackageInAPopupWiderThanTheDockedCard) {
    Apri(F::kSpiaggiaId);
    frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    frame->Internal_SelectCell(3, 1);
    TFrame_GridEditor_SchedaCella* docked = frame->SchedaCellaADestra();
    ASSERT_NE(docked, nullptr);
    QApplication::processEvents();
    QTest::mouseClick(docked->PacchettoBox(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return docked->PopupPacchetto() && docked->PopupPacchetto()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_Prenotazione_Passo_SelezionaPacchetto* chooser = docked->SelezionePacchetto();
    ASSERT_NE(chooser, nullptr);
    // The popup is 400 pixels wide and the card 300. As a window of its own it is not clipped to
    // the card's area, as a child widget would be.
    EXPECT_TRUE(docked->PopupPacchetto()->isWindow()) << "not cut by the 300-pixel card";
    EXPECT_EQ(docked->PopupPacchetto()->width(), 400);
    EXPECT_EQ(Ordinati(chooser->Elenco()->IdsVisibili()), (QStringList{u"{PKG-1}"_s, u"{PKG-2}"_s}));
    EXPECT_FALSE(chooser->rInferiore->isHidden()) << "the spot has a package: it can be removed";
    Grab(docked->PopupPacchetto(), u"grid_editor_cell_card_package_popup"_s);

    EXPECT_EQ(docked->txtPacchettoPredefinito_displayText->text(), u"Giornaliero"_s);
    chooser->PacchettoToccato(u"{PKG-2}"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !docked->PopupPacchetto()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(docked->txtPacchettoPredefinito_displayText->text(), u"Settimanale"_s);
    // The card shows the new name already, but the cell keeps {PKG-1} until the card is saved.
    // Closing the popup is not a save.
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FPacchettoId_Predefinito, u"{PKG-1}"_s) << "written only on saving";
    docked->Salva();
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FPacchettoId_Predefinito, u"{PKG-2}"_s);

    frame->Internal_SelectCell(3, 1);
    docked->Popup_SelezionaPacchetto_Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return docked->PopupPacchetto()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(chooser->rInferiore->isHidden());
    QTest::mouseClick(chooser->sbtnRimuoviConvenzione, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !docked->PopupPacchetto()->isVisible(); }, calvexa_test::kHangMs));
    // Checks the text on the card, which changes with the choice; no save follows, so this step
    // says nothing about the cell.
    EXPECT_EQ(docked->txtPacchettoPredefinito_displayText->text(), u"Nessun pacchetto"_s);
}

// "Codice" and "Griglia" follow their button and rest 250 ms: a tap meanwhile changes nothing.
TEST_F(GridEditorFrame, CodiceAndGrigliaFollowTheirButtonAndRestBeforeTheNextTap) {
    Apri(F::kSpiaggiaId);
    // Pairs a button with a way to read the state it controls, so both toggles go through the same
    // steps.
    struct TCaso {
        QPushButton* Pulsante;
        std::function<bool()> Acceso;
    };
    for (const TCaso& caso : {TCaso{frame->sbtnOnOff_Number(), [&] { return frame->OnOff_Number(); }},
                              TCaso{frame->sbtnOnOff_ColRow(), [&] { return frame->OnOff_ColRow(); }}}) {
        SCOPED_TRACE(caso.Pulsante->text().toStdString());
        ASSERT_FALSE(caso.Pulsante->isHidden());
        QTest::mouseClick(caso.Pulsante, Qt::LeftButton);
        EXPECT_TRUE(caso.Acceso());
        EXPECT_TRUE(caso.Pulsante->isChecked());
        EXPECT_FALSE(caso.Pulsante->isEnabled()) << "resting";
        // The button is disabled while it rests, so this click must be lost; had it counted, the
        // state would be off again.
        QTest::mouseClick(caso.Pulsante, Qt::LeftButton);
        EXPECT_TRUE(caso.Acceso()) << "a tap while it rests is lost";
        ASSERT_TRUE(QTest::qWaitFor([&] { return caso.Pulsante->isEnabled(); }, calvexa_test::kHangMs));
        QTest::mouseClick(caso.Pulsante, Qt::LeftButton);
        EXPECT_FALSE(caso.Acceso());
        EXPECT_FALSE(caso.Pulsante->isChecked());
        // Waits out the second rest too, so no pause is left running when the next button or the
        // teardown has its turn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return caso.Pulsante->isEnabled(); }, calvexa_test::kHangMs));
    }
}

TEST(GridEditorDockedCard, CoversACellWhoseRightEdgeLiesUnderIt) {
    // The arguments are the cell's right edge and the visible width. The card takes the last 300
    // pixels, so with 1000 it starts at 700: an edge at 700 just touches it and one at 701 is
    // covered. With 350 it starts at 50, so an edge at 100 is covered.
    EXPECT_FALSE(TFrame_Layout_GridEditor::SchedaADestra_CopreCella(100, 1000));
    EXPECT_FALSE(TFrame_Layout_GridEditor::SchedaADestra_CopreCella(700, 1000)) << "right at the card's edge";
    EXPECT_TRUE(TFrame_Layout_GridEditor::SchedaADestra_CopreCella(701, 1000));
    EXPECT_TRUE(TFrame_Layout_GridEditor::SchedaADestra_CopreCella(100, 350)) << "a grid narrower than the card";
}

// The docked card opening over the tapped cell scrolls the grid 300 pixels to the right; a
// card already open, or a cell clear of it, scrolls nothing.
TEST_F(GridEditorFrame, TheDockedCardOpeningOverTheTappedCellScrollsTheGridFromUnderIt) {
    Apri(F::kSpiaggiaId);
    auto* g = static_cast<TGridEditor_GrigliaWidget*>(frame->GridScroll()->widget());
    QScrollBar* h = frame->GridScroll()->horizontalScrollBar();
    const int larghezza = frame->GridScroll()->viewport()->width();
    // Looks for the first column whose right edge passes the place where the card will start. With
    // a visible width of 1000 and columns of 60, column 10 ends at 660 and is clear, while column
    // 11 ends at 720 and is the one found.
    int sotto = 0;
    while (g->ColLeft(sotto) + g->ColWidth(sotto) <= larghezza - 300) ++sotto;
    // The column after it is needed at the end of the test, and the cell must be free so that
    // choosing it places a new element and opens the card.
    ASSERT_LT(sotto + 1, frame->Model().Griglia().ColCount());
    ASSERT_EQ(frame->Model().CellVM_At(sotto, 6), nullptr);

    frame->Internal_SelectCell(sotto - 1, 6);  // a new element clear of the card
    ASSERT_NE(frame->Model().CellVM_At(sotto - 1, 6), nullptr);
    frame->TerminaAnimazioni();
    EXPECT_EQ(frame->SezioneDestra()->width(), 300);
    // Nothing can be waited for when no scroll is expected, so a fixed pause gives an unwanted one
    // the time to appear.
    QTest::qWait(300);
    EXPECT_EQ(h->value(), 0);
    Grab(frame.get(), u"grid_editor_docked_card_clear_of_cell"_s);

    // The card has to be closed again, since only an opening card makes the grid scroll.
    frame->ViewSchedaCellaADestra_Chiudi();
    frame->TerminaAnimazioni();
    frame->Internal_SelectCell(sotto, 6);  // a new element the card would cover
    ASSERT_NE(frame->Model().CellVM_At(sotto, 6), nullptr);
    EXPECT_EQ(h->value(), 0) << "the grid moves once the card is on its way";
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->value() == 300; }, calvexa_test::kHangMs));
    frame->TerminaAnimazioni();
    // The cell's edge in the visible area is its position in the grid less the scroll: 720 - 300 =
    // 420 in the example above.
    const int bordo = g->ColLeft(sotto) + g->ColWidth(sotto) - h->value();
    EXPECT_LE(bordo, frame->GridScroll()->viewport()->width()) << "the cell is in view beside the card";
    Grab(frame.get(), u"grid_editor_docked_card_scrolled"_s);

    frame->Internal_SelectCell(sotto + 1, 6);  // the card is open already
    QTest::qWait(300);
    EXPECT_EQ(h->value(), 300);
}

// The default package's button shows its picture when the package has one that can be read.
TEST_F(GridEditorPackages, TheDefaultPackageButtonShowsThePackagesPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Exists and can be opened, but its content is no image. It differs from the missing file
    // further down, and both must leave the button without a picture.
    const QString rotta = dir.filePath(u"rotta.png"_s);
    {
        QFile f(rotta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const QString foto = topologia_test::BundleSorgenti() + u"/Immagini/Pacchetti/Visibili/N1_Lettino_Ombr.jpg"_s;
    ASSERT_TRUE(QFileInfo::exists(foto));
    // Replaces the packages set up by the base with four of the open beach: a good picture, an
    // unreadable one, a missing one and none. TearDown empties the lists again.
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    for (const auto& [id, nome, immagine] : {std::tuple{u"{PKG-FOTO}"_s, u"Con foto"_s, foto},
                                             std::tuple{u"{PKG-ROTTA}"_s, u"Foto rotta"_s, rotta},
                                             std::tuple{u"{PKG-MANCA}"_s, u"Foto mancante"_s, dir.filePath(u"manca.png"_s)},
                                             std::tuple{u"{PKG-NO}"_s, u"Senza foto"_s, QString()}}) {
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(id);
        p->SetNome(nome);
        p->SetSpiaggiaId(F::kSpiaggiaId);
        p->SetImageName(immagine);
        ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(p)));
    }
    TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    Apri(F::kSpiaggiaId);
    EXPECT_FALSE(frame->PacchettoPredefinito_ImmagineVisibile());

    struct TCaso {
        QString Id, Testo;
        bool Immagine;
    };
    // The package with a good picture comes back between other cases, so a picture left over from
    // the choice before would be noticed. An id that is not in the list gives the error text,
    // while the last id gives the text for no package.
    for (const TCaso& c : {TCaso{u"{PKG-FOTO}"_s, u"Con foto"_s, true}, TCaso{u"{PKG-ROTTA}"_s, u"Foto rotta"_s, false},
                           TCaso{u"{PKG-MANCA}"_s, u"Foto mancante"_s, false}, TCaso{u"{PKG-NO}"_s, u"Senza foto"_s, false},
                           TCaso{u"{PKG-FOTO}"_s, u"Con foto"_s, true}, TCaso{u"{CANCELLATO}"_s, u"ERRORE!"_s, false},
                           TCaso{u"{PKG-FOTO}"_s, u"Con foto"_s, true},
                           TCaso{u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s, u"Nessun pacchetto"_s, false}}) {
        SCOPED_TRACE(c.Id.toStdString());
        // Called directly, as if the popup had reported the choice, so the cases need neither
        // clicks nor waits.
        frame->PacchettoPredefinito_Scelto(c.Id);
        EXPECT_EQ(frame->PacchettoPredefinito_Testo(), c.Testo);
        EXPECT_EQ(frame->PacchettoPredefinito_ImmagineVisibile(), c.Immagine);
        if (c.Id == u"{PKG-FOTO}"_s) Grab(frame.get(), u"grid_editor_package_picture"_s);
    }
}

}  // namespace Frame_Layout_GridEditor_Test_detail
