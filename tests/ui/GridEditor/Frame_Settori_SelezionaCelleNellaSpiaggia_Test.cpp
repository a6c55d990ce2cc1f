// The spots of a sector row chosen on the beach drawing, and the sector files window opening it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/RootTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "DialogoScriptato.h"
#include "Modelli/Disegno/Layout_Disegno_Regole_Unit.h"
#include "UI/GridEditor/Frame_SettoriLogici_File_Unit.h"
#include "UI/GridEditor/Frame_Settori_SelezionaCelleNellaSpiaggia_Unit.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/GridEditor/TSettoriLogici_File_Controller_Unit.h"
#include "Modelli/GridEditor/TSettori_SelezionaCelle_Controller_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Settori_SelezionaCelleNellaSpiaggia_Test_detail {

using Modo = TSettoreLogico_Item_CelleModo_Enum;
using kit_test::AttendiFinche;

// Beach {B} "Levante", drawn with the grid editor: umbrellas {U1} (price-list row 1), {U2} (row
// 2), {U3} (row 3) side by side, and a walkway {W} on row 1, which is no place to book.
std::unique_ptr<TTopologia> Topologia() {
    auto t = std::make_unique<TTopologia>();
    auto b = root_test::Spiaggia(u"{B}"_s, u"Levante"_s);
    b->VersioneEditor = 2;
    b->Larghezza = 14;
    b->Altezza = 10;
    auto s = root_test::Settore(u"{S}"_s);
    // Centres in a line are 4 apart and each cell is 2 wide, which leaves a gap of 2 between
    // neighbours, so a tap on one centre cannot reach the next umbrella. {W} shares row 1 with
    // {U1}: a choice made by row number alone would wrongly include it.
    const struct {
        const char16_t* Id;
        TIconeArea_Insieme_Enum Tipo;
        int32_t Fila;
        float X, Y;
    } celle[] = {{u"{U1}", 11, 1, 2, 2}, {u"{U2}", 11, 2, 6, 2}, {u"{U3}", 11, 3, 10, 2}, {u"{W}", 651, 1, 2, 6}};
    for (const auto& c : celle) {
        auto cella = root_test::Cella(QString::fromUtf16(c.Id), c.Tipo, c.Fila);
        cella->Layout_PosX = c.X;
        cella->Layout_PosY = c.Y;
        cella->Layout_Larghezza = 2;
        cella->Layout_Altezza = 2;
        s->Add(std::move(cella));
    }
    b->Settori()->Add(std::move(s));
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
    // function returns a pointer.
    EXPECT_TRUE(t->Spiagge()->Add(std::move(b)));
    t->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{B}"_s;
    return t;
}

// Sends one left-button event straight to the widget. The held buttons describe the state after
// the event, as Qt defines them, so a release reports none while a press reports the left one.
// sendEvent returns after delivery, so the caller can check the outcome on the next line.
void Mouse(QWidget* a_w, QEvent::Type a_type, QPointF a_p) {
    const Qt::MouseButtons held =
        a_type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(a_type, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(a_w, &e);
}

// Prepares the icons, the topology and the scripted dialog but opens no window. SpotsFrame adds
// the bare frame on top, while the last test opens the real windows itself.
class SpotsWindowTest : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(
            topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        // Cleared here and again in TearDown, so that view options kept by one test do not change
        // how the next one draws the beach.
        TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy();
        root_test::ImpostaTopologiaDelProgetto(Topologia());
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
    }
    void TearDown() override {
        TDialogService::Install(previousDialog);
        TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy();
        RootTest::TearDown();
    }
    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
};

class SpotsFrame : public SpotsWindowTest {
protected:
    void SetUp() override {
        SpotsWindowTest::SetUp();
        // Rows 1-2, 3-5, 6-10 and 11 up; the second is manual with {U3} chosen.
        righe =
            TFile_ViewModel_Factory::CreateVM(TDatiDemo_SettoreLogico::CreateDefaultList(u"{B}"_s, QString()).get());
        righe->Row(1)->FCelleModo = Modo::slicm_Manuale;
        righe->Row(1)->FCelleId.Add(u"{U3}"_s);
        f = std::make_unique<TFrame_Settori_SelezionaCelleNellaSpiaggia>();
        f->resize(610, 482);
        f->FOnChiudi = [this](bool a_r) { chiusure << a_r; };
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override {
        // The frame goes first, because ModelToView handed it a pointer to a row that righe owns.
        f.reset();
        righe.reset();
        SpotsWindowTest::TearDown();
    }
    // Taps the centre of a spot, with press and release at the same point so that it is no drag.
    // The view is asked for the point at each call, since it depends on how the drawing is fitted.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Tocca(const QString& a_id) {
        QPointF p;
        ASSERT_TRUE(f->ViewSpiaggia()->CentroCellaNelViewer(a_id, p)) << a_id.toStdString();
        Mouse(f->ViewSpiaggia()->Viewport(), QEvent::MouseButtonPress, p);
        Mouse(f->ViewSpiaggia()->Viewport(), QEvent::MouseButtonRelease, p);
    }
    std::unique_ptr<TFile_ViewModel> righe;
    std::unique_ptr<TFrame_Settori_SelezionaCelleNellaSpiaggia> f;
    QList<bool> chiusure;
};

TEST_F(SpotsFrame, AnAutomaticRowShowsTheSpotsOfItsRangeAndRefusesTaps) {
    f->ModelToView(u"{B}"_s, righe->Row(0));
    EXPECT_EQ(f->Titolo()->text(), u"File 1 - 2 in \nLevante"_s);
    EXPECT_FALSE(f->SwitchModo()->isChecked());
    EXPECT_EQ(f->TestoModo()->text(), u"I posti sono selezionati in base alla fila indicata nella Topologia."_s);
    // The row covers 1 to 2: {U1} is on row 1 and {U2} on row 2, while {U3} on row 3 falls
    // outside.
    EXPECT_EQ(f->SelezionatiNelDisegno(), (QStringList{u"{U1}"_s, u"{U2}"_s})) << "the walkway is no place";
    EXPECT_EQ(f->Totale()->text(), u"2 posti"_s);
    EXPECT_FALSE(f->EliminaTutte()->isEnabled());
    EXPECT_FALSE(f->SelezionaInBaseAFile()->isEnabled());
    kit_test::SalvaPng(f.get(), u"settori_posti_automatico"_s);
    // In automatic mode the range decides, so a tap on a spot outside it must change nothing.
    Tocca(u"{U3}"_s);
    EXPECT_EQ(f->SelezionatiNelDisegno(), (QStringList{u"{U1}"_s, u"{U2}"_s}));
    // Save in automatic mode stores the spots found by layout.
    f->sbtnToolbarSaveClick();
    f->sbtnToolbarCancelClick();  // ignored: a close is under way
    ASSERT_TRUE(AttendiFinche([&] { return !chiusure.isEmpty(); }));
    // A Cancel that got through would add false after true, so the list is compared only after
    // time for a second close has passed.
    kit_test::Attendi(250);  // nothing more arrives
    EXPECT_EQ(chiusure, QList<bool>{true});
    // The row held slicm_NonSpecificato, which the frame shows as automatic. Save turns it into an
    // explicit mode.
    EXPECT_EQ(righe->Row(0)->FCelleModo, Modo::slicm_Automatico);
    EXPECT_EQ(righe->Row(0)->FCelleId.ToArray(), (QStringList{u"{U1}"_s, u"{U2}"_s}));
}

TEST_F(SpotsFrame, InManualModeTapsChooseAndUnchooseAndSaveLandsThemInTheRow) {
    // A manual row shows the spots stored in FCelleId. {U1} and {U2} can be chosen below although
    // they lie outside its range of 3 to 5.
    f->ModelToView(u"{B}"_s, righe->Row(1));
    EXPECT_TRUE(f->SwitchModo()->isChecked());
    EXPECT_EQ(f->SelezionatiNelDisegno(), QStringList{u"{U3}"_s});
    EXPECT_EQ(f->Totale()->text(), u"1 posto selezionato"_s);
    EXPECT_TRUE(f->EliminaTutte()->isEnabled());
    // Each tap toggles one spot: {U3} alone, then {U1} and {U3}, then {U1}, and at last {U1} and
    // {U2}.
    Tocca(u"{U1}"_s);
    EXPECT_EQ(f->Totale()->text(), u"2 posti selezionati"_s);
    Tocca(u"{U3}"_s);
    Tocca(u"{U2}"_s);
    EXPECT_EQ(f->SelezionatiNelDisegno(), (QStringList{u"{U1}"_s, u"{U2}"_s}));
    kit_test::SalvaPng(f.get(), u"settori_posti_manuale"_s);
    // The frame edits its own selection. The row keeps the old spot until Save copies the new ones
    // over.
    EXPECT_EQ(righe->Row(1)->FCelleId.ToArray(), QStringList{u"{U3}"_s}) << "nothing lands before Save";
    f->sbtnToolbarSaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return !chiusure.isEmpty(); }));
    kit_test::Attendi(250);  // nothing more arrives
    EXPECT_EQ(chiusure, QList<bool>{true});
    EXPECT_EQ(righe->Row(1)->FCelleModo, Modo::slicm_Manuale);
    EXPECT_EQ(righe->Row(1)->FCelleId.ToArray(), (QStringList{u"{U1}"_s, u"{U2}"_s}));
}

TEST_F(SpotsFrame, TheSelectionButtonsAskFirstAndCancelLeavesTheRowAsItWas) {
    f->ModelToView(u"{B}"_s, righe->Row(0));
    // Switching to manual shows the row's own manual spots: none yet.
    f->SwitchModo()->setChecked(true);
    EXPECT_TRUE(f->SelezionatiNelDisegno().isEmpty());
    EXPECT_EQ(f->Totale()->text(), u"Nessun posto selezionato"_s);
    EXPECT_FALSE(f->EliminaTutte()->isEnabled());
    EXPECT_TRUE(f->SelezionaInBaseAFile()->isEnabled());

    // The refused question must leave the selection empty. Accepting the same question then picks
    // the spots of rows 1 to 2 while the mode stays manual, which is why the button that clears
    // them becomes enabled.
    dialog->Risposta = false;
    f->SelezionaInBaseAFile()->click();
    EXPECT_EQ(dialog->Domande,
              QStringList{u"Si desidera selezionare i posti in base alla fila indicata nella topologia?"_s});
    EXPECT_TRUE(f->SelezionatiNelDisegno().isEmpty());
    dialog->Risposta = true;
    f->SelezionaInBaseAFile()->click();
    EXPECT_EQ(f->SelezionatiNelDisegno(), (QStringList{u"{U1}"_s, u"{U2}"_s}));
    EXPECT_TRUE(f->EliminaTutte()->isEnabled());
    f->EliminaTutte()->click();
    EXPECT_EQ(dialog->Domande.last(), u"Si desidera deselezionare tutti i posti?"_s);
    EXPECT_TRUE(f->SelezionatiNelDisegno().isEmpty());
    // Once answered, a question must not stay marked as pending in the controller.
    EXPECT_FALSE(f->Controller()->ConfermaInCorso());

    f->sbtnEspandiClick();
    // Gives the upper panel time to reach its reduced height before it is measured.
    kit_test::Attendi(400);
    EXPECT_TRUE(f->Ridotto());
    EXPECT_EQ(f->Superiore()->height(), TFrame_Settori_SelezionaCelleNellaSpiaggia::kAltezzaRidotta);

    f->sbtnToolbarCancelClick();
    ASSERT_TRUE(AttendiFinche([&] { return !chiusure.isEmpty(); }));
    kit_test::Attendi(250);  // nothing more arrives
    EXPECT_EQ(chiusure, QList<bool>{false});
    // Cancel drops the switch to manual as well as the spots, so the row is back to an unspecified
    // mode, not an automatic one.
    EXPECT_EQ(righe->Row(0)->FCelleModo, Modo::slicm_NonSpecificato);
    EXPECT_TRUE(righe->Row(0)->FCelleId.ToArray().isEmpty());
}

TEST_F(SpotsFrame, WithoutABeachOrARowNothingIsChosen) {
    // An empty beach id with a null row is accepted: the title and the total fall back to their
    // general texts, and ViewToModel returns false because there is no row to write to.
    f->ModelToView(QString(), nullptr);
    EXPECT_EQ(f->Titolo()->text(), u"Posti nel settore"_s);
    EXPECT_FALSE(f->SwitchModo()->isChecked());
    EXPECT_EQ(f->Totale()->text(), u"Nessun posto"_s);
    EXPECT_FALSE(f->ViewToModel());
}

// The sector files window: a tapped row opens the spots window, what it chooses lands in the
// row, and Save there writes it to the price list.
TEST_F(SpotsWindowTest, ATappedSectorRowOpensItsSpotsAndTheChoiceIsSavedWithThePriceList) {
    // The form is reached through Istanza(), which returns null again once the window has closed.
    // The waits below rely on that.
    TForm_SettoriLogici_File::ShowForm(nullptr, [](bool) {});
    TForm_SettoriLogici_File* form = TForm_SettoriLogici_File::Istanza();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    TFrame_SettoriLogici_File* lista = form->View();
    ASSERT_EQ(lista->Controller()->SpiaggiaId(), u"{B}"_s);
    // This row belongs to the list window's model, so the pointer can still be read after the
    // spots window has closed.
    TFila_ViewModel* riga = lista->Controller()->File()->Row(1);
    lista->ApriRiga(riga->FViewModelId);
    TForm_SettoriLogici_PosizioniSullaSpiaggia* posti = TForm_SettoriLogici_PosizioniSullaSpiaggia::Istanza();
    ASSERT_NE(posti, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(posti));
    TFrame_Settori_SelezionaCelleNellaSpiaggia* f = posti->View();
    EXPECT_EQ(f->Titolo()->text(), u"File 3 - 5 in \nLevante"_s);
    // Nothing was chosen yet: {U3} is shown because its row 3 lies in the range 3 to 5.
    EXPECT_EQ(f->SelezionatiNelDisegno(), QStringList{u"{U3}"_s});
    // Manual mode starts from the row's own stored spots, here none. The tap on {U1} therefore
    // gives {U1} alone, and {U3} is not carried over.
    f->SwitchModo()->setChecked(true);
    QPointF p;
    ASSERT_TRUE(f->ViewSpiaggia()->CentroCellaNelViewer(u"{U1}"_s, p));
    Mouse(f->ViewSpiaggia()->Viewport(), QEvent::MouseButtonPress, p);
    Mouse(f->ViewSpiaggia()->Viewport(), QEvent::MouseButtonRelease, p);
    // The window's own close does nothing until Save or Cancel.
    posti->close();
    EXPECT_TRUE(posti->isVisible());
    f->sbtnToolbarSaveClick();
    // From here on f and posti must not be used, since the window they point to is gone.
    ASSERT_TRUE(AttendiFinche([] { return TForm_SettoriLogici_PosizioniSullaSpiaggia::Istanza() == nullptr; }));
    EXPECT_EQ(riga->FCelleModo, Modo::slicm_Manuale);
    EXPECT_EQ(riga->FCelleId.ToArray(), QStringList{u"{U1}"_s});

    // The first Save only changed the row in memory. This one writes the rows to the price list
    // file.
    lista->sbtnToolbarSaveClick();
    ASSERT_TRUE(AttendiFinche([] { return TForm_SettoriLogici_File::Istanza() == nullptr; }));
    QFile file(TListinoCompleto_Repository::GetLocalFilePathAndName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks for the id in the raw bytes, so the check does not depend on where the file keeps the
    // spots of a row.
    EXPECT_TRUE(file.readAll().contains("{U1}"));
}

}  // namespace Frame_Settori_SelezionaCelleNellaSpiaggia_Test_detail
