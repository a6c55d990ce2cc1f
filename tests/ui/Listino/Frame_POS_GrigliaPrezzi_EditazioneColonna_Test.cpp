/*
 * Drives the column editor of the price grid through its buttons, edits and keys, and checks both
 * what it shows and what it writes into a real grid object. Prepara binds the editor to a grid and
 * a column index; a save, Escape, an insertion or a confirmed deletion ends in FOnChiudi, whose
 * flag the fixture collects in Chiusure. Messages and questions go to a scripted dialog, where the
 * tests read them back and choose the answer.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "../../core/Modelli/PrezziTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "DialogService_Unit.h"
#include "Exception_Unit.h"
#include "Listino/Frame_POS_GrigliaPrezzi_EditazioneColonna_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_GrigliaPrezzi_EditazioneColonna_Test_detail {

using namespace prezzi_test;
using kit_test::AttendiFinche;

// Columns 1, 7, 8-14 and 15, one row with every cell priced.
TListino_GrigliaPrezzi Griglia() {
    TListino_GrigliaPrezzi g = GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni,
                                           {1, 7, 8, 15}, {{1, 2}}, {{P("10"), P("9"), P("8"), P("7")}});
    // Gives column 2 an upper bound and its own header, while column 1 keeps the generated one;
    // the tests compare both kinds of title.
    g.ImpostaColonna_RINOMINA(2, 8, 14, u"Due settimane"_s);
    return g;
}

class EditazioneColonna : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        W.FOnChiudi = [this](bool a_s) { Chiusure << a_s; };
        W.resize(340, 300);
        W.show();
    }
    void TearDown() override { TDialogService::Install(nullptr); }
    // Selecting everything first makes the typed keys replace the old text. An empty a_t sends no
    // keys and would leave that text in place, so emptying an edit needs clear().
    void Digita(QLineEdit* a_e, const QString& a_t) {
        a_e->setFocus();
        a_e->selectAll();
        QTest::keyClicks(a_e, a_t);
    }
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    // Declared before W, so it outlives the editor that is handed its address.
    TListino_GrigliaPrezzi G = Griglia();
    TFrame_POS_GrigliaPrezzi_EditazioneColonna W;
    QList<bool> Chiusure;
};

TEST_F(EditazioneColonna, AColumnOfSevenOpensWithOneValueAndARangeWithTwo) {
    EXPECT_THROW(W.Prepara(nullptr, 0), Exception);
    W.Prepara(&G, 1);
    EXPECT_FALSE(W.DueValoriVisibili());
    EXPECT_FALSE(W.DueValori()->isChecked());
    EXPECT_EQ(W.ValoreUnico()->text(), u"7"_s);
    EXPECT_EQ(W.Titolo()->text(), u"7 gg"_s);
    kit_test::SalvaPng(&W, u"colonna_un_valore"_s);
    W.Prepara(&G, 2);
    EXPECT_TRUE(W.DueValoriVisibili());
    EXPECT_EQ(W.ValoreA()->text(), u"8"_s);
    EXPECT_EQ(W.ValoreB()->text(), u"14"_s);
    EXPECT_EQ(W.Titolo()->text(), u"Due settimane"_s);
    kit_test::SalvaPng(&W, u"colonna_due_valori"_s);
    W.DueValori()->click();
    EXPECT_FALSE(W.DueValoriVisibili());
}

TEST_F(EditazioneColonna, AMaximumNotAboveTheMinimumIsRefusedOnSave) {
    W.Prepara(&G, 2);
    Digita(W.ValoreB(), u"8"_s);
    EXPECT_TRUE(W.Bagliore(W.ValoreB()));
    W.PulsanteSalva()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Dialogo->Messaggi.isEmpty(); }, 3000));
    EXPECT_EQ(Dialogo->Messaggi.last(),
              u"Non è possibile salvare. Controllare i valori digitati.\nIl valore \"max\" deve essere maggiore del valore \"min\"."_s);
    EXPECT_TRUE(Chiusure.isEmpty());
    W.ValoreB()->clear();
    QTest::keyClick(W.ValoreB(), Qt::Key_Return);
    EXPECT_EQ(W.ControllaValori().Messaggio, u"Il valore \"max\" non è valido."_s);
    EXPECT_TRUE(Chiusure.isEmpty());
    // A good range saved: the custom header goes.
    Digita(W.ValoreB(), u"13"_s);
    EXPECT_FALSE(W.Bagliore(W.ValoreB()));
    QTest::keyClick(W.ValoreB(), Qt::Key_Return);
    // Return saves within the key event, so the list can be checked without a wait.
    ASSERT_EQ(Chiusure, QList<bool>{true});
    EXPECT_EQ(G.GetTitoloPerColonna(2), u"8-13 gg"_s);
    // After the save the editor lets go of its grid, so Prepara must run again before the next
    // use.
    EXPECT_EQ(W.Griglia(), nullptr);
}

TEST_F(EditazioneColonna, ASingleValuePastTheNextColumnIsRefusedNamingIt) {
    W.Prepara(&G, 1);
    // 20 is above the 1 before it but not below the 8 that starts the next column, so column 1
    // must stay at 7.
    Digita(W.ValoreUnico(), u"20"_s);
    QTest::keyClick(W.ValoreUnico(), Qt::Key_Return);
    EXPECT_TRUE(Chiusure.isEmpty());
    EXPECT_EQ(W.ControllaValori().Messaggio, u"Il valore deve essere minore del valore nella colonna successiva (8)."_s);
    W.Chiudi(true);
    ASSERT_FALSE(Dialogo->Messaggi.isEmpty());
    EXPECT_TRUE(Dialogo->Messaggi.last().endsWith(u"(8)."_s));
    // Escape leaves without saving.
    QTest::keyClick(W.ValoreUnico(), Qt::Key_Escape);
    EXPECT_EQ(Chiusure, QList<bool>{false});
    int32_t a = 0, b = 0;
    QString t;
    ASSERT_TRUE(G.LeggiColonna_RINOMINA(1, a, b, t));
    EXPECT_EQ(a, 7);
}

TEST_F(EditazioneColonna, InsertingAndDeletingColumns) {
    W.Prepara(&G, 0);
    W.PulsanteCambiaPagina()->click();
    ASSERT_TRUE(AttendiFinche([&] { return W.Pagine()->currentIndex() == 1; }, 3000));
    kit_test::SalvaPng(&W, u"colonna_comandi"_s);
    W.findChild<QPushButton*>(u"sbtnAggiungi"_s)->click();
    // An insertion changes the grid itself yet closes with false, so false does not mean that the
    // grid is unchanged.
    ASSERT_EQ(Chiusure, QList<bool>{false});
    ASSERT_EQ(G.Colonne_Numero(), 5);
    int32_t a = -1, b = -1;
    QString t;
    ASSERT_TRUE(G.LeggiColonna_RINOMINA(0, a, b, t));
    // The new column takes the place of the edited one, with value 0 and an unpriced cell; the old
    // first column, value 1, moves to index 1.
    EXPECT_EQ(a, 0);
    bool esiste = true;
    Currency v;
    ASSERT_TRUE(G.LeggiCella(0, 0, esiste, v));
    EXPECT_FALSE(esiste);
    ASSERT_TRUE(G.LeggiColonna_RINOMINA(1, a, b, t));
    EXPECT_EQ(a, 1);

    // Deleting asks first; No keeps the column.
    W.Prepara(&G, 0);
    // The scripted answer is still No, so the editor stays open and the second click below needs
    // no new Prepara.
    W.findChild<QPushButton*>(u"sbtnElimina"_s)->click();
    EXPECT_EQ(Dialogo->Domande.size(), 1);
    EXPECT_EQ(G.Colonne_Numero(), 5);
    Dialogo->Risposta = true;
    W.findChild<QPushButton*>(u"sbtnElimina"_s)->click();
    EXPECT_EQ(G.Colonne_Numero(), 4);
    EXPECT_EQ(Chiusure.size(), 2);

    // The last column stays.
    TListino_GrigliaPrezzi una = GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1}, {{1, 2}},
                                            {{P("10")}});
    W.Prepara(&una, 0);
    EXPECT_FALSE(W.RettangoloElimina()->isVisibleTo(&W));
    // Called directly because the control is hidden: the handler has its own guard for the last
    // column, and shows a message instead of closing.
    W.sbtnEliminaClick();
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Non è possibile eliminare l'ultima colonna."_s);
    EXPECT_EQ(una.Colonne_Numero(), 1);
    EXPECT_EQ(Chiusure.size(), 2);
}

}  // namespace Frame_POS_GrigliaPrezzi_EditazioneColonna_Test_detail
