/*
 * Tests the tools that open over the grid editor: the popups that move an element or add and
 * remove lines, and the wizard that numbers elements. The fixture loads a ready-made beach,
 * finishes the opening and switches to edit mode, where choosing a cell selects it and places
 * nothing. Each test then selects a cell, opens a tool, presses its buttons and reads the outcome
 * from the frame's model. Cells are given as column, then row, both counted from 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/GridEditor/GridEditorFixture.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "DialogoScriptato.h"
#include "UI/GridEditor/Frame_GridEditor_PopupRigheColonne_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_WizNumerazione_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
namespace F = GridEditorFixture;

namespace Frame_GridEditor_Popup_Test_detail {

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    // Ends the slides first, or the picture would catch the bars halfway. Popups and other widgets
    // fail the cast and are taken as they are.
    if (auto* f = dynamic_cast<TFrame_Layout_GridEditor*>(a_w)) f->TerminaAnimazioni();
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

class GridEditorPopup : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
        topologia = F::CreaTopologia();
        frame = std::make_unique<TFrame_Layout_GridEditor>();
        frame->resize(1100, 720);
        (void)frame->ImpostaSpiaggiaId(topologia.get(), F::kSpiaggiaId);
        frame->PreparaPerAnimazioneDiIngresso();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->AnimazioneDiAperturaTerminata();
        frame->ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit);
    }
    void TearDown() override {
        frame->PrimaDiChiamareFree();
        frame.reset();
        TDialogService::Install(previousDialog);
    }
    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    // The frame receives this as a raw pointer, so it has to outlive the frame: TearDown frees the
    // frame, and the topology goes later with the fixture.
    std::unique_ptr<TTopologia> topologia;
    std::unique_ptr<TFrame_Layout_GridEditor> frame;
};

TEST_F(GridEditorPopup, TheMovePopupOffersOnlyEmptyCellsAndStaysOpenStepByStep) {
    frame->Internal_SelectCell(3, 3);  // L2: L1 on its left, an element down-left
    frame->TerminaAnimazioni();
    frame->Sposta_Popup();
    TFrame_GridEditor_PopupSposta* p = frame->PopupSposta();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->imgElemento->pixmap().isNull());
    QList<bool> abilitati;
    // Directions run from 1 to 8; 3 is right, 6 down-left and 7 left. The two disabled ones, 6 and
    // 7, are those where the fixture has neighbours.
    for (int d = 1; d <= 8; ++d) abilitati << p->Pulsante(d)->isEnabled();
    EXPECT_EQ(abilitati, (QList<bool>{true, true, true, true, true, false, false, true}));
    for (int d = 1; d <= 8; ++d) EXPECT_EQ(p->Pulsante(d)->property("direzione").toInt(), d);
    EXPECT_EQ(p->Testo()->text(),
              u"Tocca le frecce per spostare il posto selezionato in un'altra posizione nella griglia. Puoi spostare solo in una posizione vuota."_s);
    Grab(frame.get(), u"grid_editor_popup_sposta"_s);
    TCellVM* vm = frame->Model().CellVM_At(3, 3);
    p->Pulsante(3)->click();  // right
    // Comparing pointers shows that the same element has moved from (3, 3) to (4, 3), not that a
    // copy was made. The focus follows it, so the next arrow moves it again without a new
    // selection.
    EXPECT_EQ(frame->Model().CellVM_At(4, 3), vm);
    EXPECT_EQ(frame->Model().CellVM_At(3, 3), nullptr);
    EXPECT_EQ(frame->Model().GridController().EditFocus_Col(), 4);
    EXPECT_TRUE(p->isVisible());
    // Now L3 is on its right.
    EXPECT_FALSE(p->Pulsante(3)->isEnabled());
    // Left is now the cell the element has just come from, which is empty.
    EXPECT_TRUE(p->Pulsante(7)->isEnabled());
}

TEST_F(GridEditorPopup, TheRemovePopupEnablesOnlyEmptyLinesAndTheAddPopupGrowsTheGrid) {
    frame->Internal_SelectCell(3, 5);  // row 5 empty, column 3 holds elements
    frame->TerminaAnimazioni();
    frame->RimuoviRigaColonna_Popup();
    TFrame_GridEditor_PopupRimuovi* r = frame->PopupRimuovi();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->sbtnRimuoviColonna->isEnabled());
    EXPECT_TRUE(r->sbtnRimuoviRiga->isEnabled());
    Grab(frame.get(), u"grid_editor_popup_rimuovi"_s);
    // Kept for the end of the test too: removing one row and then adding one must bring the count
    // back to this number.
    const int righe = frame->Model().Griglia().RowCount();
    r->sbtnRimuoviRiga->click();
    EXPECT_EQ(frame->Model().Griglia().RowCount(), righe - 1);
    EXPECT_TRUE(r->isVisible());

    frame->Internal_SelectCell(0, 0);
    frame->TerminaAnimazioni();
    frame->AggiungiRigaColonna_Popup();
    TFrame_GridEditor_PopupAggiungi* a = frame->PopupAggiungi();
    EXPECT_FALSE(r->isVisible()) << "one popup at a time";
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    Grab(frame.get(), u"grid_editor_popup_aggiungi"_s);
    const int colonne = frame->Model().Griglia().ColCount();
    const TCellVM* r1 = frame->Model().CellVM_At(2, 1);
    a->sbtnColonnaSinistra->click();
    QTest::qWait(200);
    EXPECT_EQ(frame->Model().Griglia().ColCount(), colonne + 1);
    // A column inserted on the left moves the element from (2, 1) to (3, 1). The object stays the
    // same and its column changes.
    EXPECT_EQ(frame->Model().CellVM_At(3, 1), r1) << "every element shifts one column right";
    a->sbtnRigaSotto->click();
    QTest::qWait(200);
    EXPECT_EQ(frame->Model().Griglia().RowCount(), righe);
    EXPECT_TRUE(a->isVisible());
}

TEST_F(GridEditorPopup, TheNumberingWizardNumbersTheChosenElements) {
    frame->Numerazione_Show();
    QTest::qWait(200);
    TFrame_GridEditor_WizNumerazione* w = frame->WizNumerazione();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->Passo(), 1);
    // Nothing ticked: "Avanti" does nothing.
    w->PassoIstruzioni_Avanti();
    EXPECT_EQ(w->Passo(), 1);
    QListWidget* lv = w->PassoElementi()->lv;
    int spunte = 0;
    // The list also has rows that cannot be ticked, so the flag decides which ones are set; at
    // least one must be found for the wizard to go on.
    for (int i = 0; i < lv->count(); ++i)
        if (lv->item(i)->flags() & Qt::ItemIsUserCheckable) {
            lv->item(i)->setCheckState(Qt::Checked);
            ++spunte;
        }
    ASSERT_GT(spunte, 0);
    EXPECT_NE(w->PassoElementi()->txtSelezionati->text(), u"0"_s);
    Grab(frame.get(), u"grid_editor_wiz_passo1"_s);
    w->PassoIstruzioni_Avanti();
    EXPECT_EQ(w->Passo(), 2);
    w->PassoDirezione_Avanti();
    // value(0) gives an empty string when no message came, so a missing warning fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(dialog->Messaggi.value(0), u"Selezionare la direzione dell'ordinamento."_s);
    QListWidget* dir = w->PassoDirezione()->lv;
    ASSERT_EQ(dir->count(), 10);
    // Emits the signal a tap on the row would cause, because the wizard takes its direction from
    // the click.
    Q_EMIT dir->itemClicked(dir->item(0));  // "Per righe, senso orario"
    Grab(frame.get(), u"grid_editor_wiz_passo2"_s);
    w->PassoDirezione_Avanti();
    EXPECT_EQ(w->Passo(), 3);
    // A prefix that starts with a digit is refused in three ways: the error mark appears, the
    // example goes blank, and the next step answers with a message.
    w->edtPrefissoGruppo->setText(u"1R"_s);
    EXPECT_TRUE(w->sbtnPassoOpzioni_Prefisso_Errore->isVisible());
    EXPECT_TRUE(w->txtPassoOpzioni_Esempio->text().isEmpty());
    w->PassoOpzioni_Avanti();
    EXPECT_EQ(dialog->Messaggi.value(1), u"Il prefisso non può iniziare con un numero."_s);
    w->edtPrefissoGruppo->setText(u"R"_s);
    w->edtIniziaDa->setText(u"5"_s);
    EXPECT_FALSE(w->sbtnPassoOpzioni_Prefisso_Errore->isVisible());
    // Prefix R and start 5 give R5, R6, R7 in the example; the same numbering reaches the cells
    // once the wizard ends.
    EXPECT_TRUE(w->txtPassoOpzioni_Esempio->text().startsWith(u"R5   R6   R7"_s)) << w->txtPassoOpzioni_Esempio->text().toStdString();
    Grab(frame.get(), u"grid_editor_wiz_passo3"_s);
    w->PassoOpzioni_Avanti();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(frame->OnOff_Number());
    // The first used row, left to right, starts at R5.
    EXPECT_EQ(frame->Model().CellVM_At(2, 1)->FDisplayText, u"R5"_s);
    EXPECT_EQ(frame->Model().CellVM_At(3, 1)->FDisplayText, u"R6"_s);
}

TEST_F(GridEditorPopup, CancellingTheWizardLeavesTheCodesButShowsThem) {
    const QString prima = frame->Model().CellVM_At(2, 1)->FDisplayText;
    frame->Numerazione_Show();
    QTest::qWait(200);
    ASSERT_NE(frame->WizNumerazione(), nullptr);
    // Closing with false applies no numbering. The display of codes is still switched on, just as
    // it is after a completed run.
    frame->WizNumerazione()->Chiudi(false);
    EXPECT_FALSE(frame->WizNumerazione()->isVisible());
    EXPECT_EQ(frame->Model().CellVM_At(2, 1)->FDisplayText, prima);
    EXPECT_TRUE(frame->OnOff_Number());
}

}  // namespace Frame_GridEditor_Popup_Test_detail
