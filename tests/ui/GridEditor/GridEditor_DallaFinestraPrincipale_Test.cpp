// The beach layout editor as a fresh install shows it from the main window: its tile opens it with
// the demo beach listed, and "‹ Chiudi" closes it, pressed as soon as it is on show, however often
// it is opened. CALVEXA_SCREENSHOT_DIR keeps a picture of it.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/GridEditor_Registrazione_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace GridEditor_DallaFinestraPrincipale_Test_detail {

using namespace strada_banco_test;

class GridEditorDallaFinestraPrincipale : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        qputenv("CALVEXA_NO_MAXIMIZE", "1");
        TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 10) + 10.5 / 24);
        FDocs = std::make_unique<TTempDocumentsFolder>();
        ASSERT_TRUE(FDocs->IsValid());
        ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        TServicesRegistrationHelper::InizializzaUnit();
        FDialogo->Risposta = true;
        TDialogService::Install(FDialogo);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        FAnimazioni = std::make_unique<TAnimazioniInCorso>();
    }
    void TearDown() override {
        if (FForm) {
            FDialogo->Risposta = true;
            EXPECT_TRUE(FForm->close());
            FForm.reset();
        }
        SetApplicationTerminating(false);
        FAnimazioni.reset();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TDialogService::Install(nullptr);
        Main_AnnullaRegistrazioniGlobali();
        FDocs.reset();
        TClock::SetFixedNow(0);
        qunsetenv("CALVEXA_NO_MAXIMIZE");
    }
    // The tile of the grid editor on the main view's "Progetto" page, that page shown first.
    TFrame_WrapList_Progetto_Item* TileModificaSpiaggia() {
        TFrame_MainView_Phone_PulsantiGrandi* mv = nullptr;
        if (!Finche([&] { return (mv = FForm->MainView()) && mv->isVisible(); })) return nullptr;
        if (mv->Tabs()->currentIndex() != 1) ClicScheda(mv->Tabs(), mv->Tabs()->widget(1));
        TFrame_WrapList_Progetto_Item* tile = nullptr;
        Finche([&] {
            for (auto* t : mv->Lista(1)->TileVisibili())
                if (t->Caption().contains(u"Modifica spiaggia"_s, Qt::CaseInsensitive) && t->isVisible()) tile = t;
            return tile != nullptr;
        });
        return tile;
    }

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TAnimazioniInCorso> FAnimazioni;
    std::unique_ptr<TForm1> FForm;
};

TEST_F(GridEditorDallaFinestraPrincipale, ItsTileOpensItWithTheDemoBeachAndChiudiAlwaysClosesIt) {
    FForm = std::make_unique<TForm1>();
    RegistraComeMain(FForm.get());
    FForm->resize(1180, 760);
    FForm->show();
    ASSERT_TRUE(Finche([&] { return FForm->Avvio() && FForm->Avvio()->AccessoEmesso() && FForm->Avvio()->DatabaseAvviato(); }));
    // The access of a fresh install, by its button.
    ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
    ASSERT_TRUE(Premi(FForm->ViewPassword()->findChild<QPushButton*>(u"btnAccedi"_s)));
    ASSERT_TRUE(Finche([&] { return !FForm->ViewPassword()->isVisible(); })) << FDialogo->Messaggi.join(u'|').toStdString();
    for (int volta = 1; volta <= 3; ++volta) {
        SCOPED_TRACE(volta);
        TFrame_WrapList_Progetto_Item* tile = TileModificaSpiaggia();
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(Premi(tile));
        TFrame_GridEditor_Form* editor = nullptr;
        ASSERT_TRUE(Finche([&] { return (editor = GridEditor_Form(FForm.get())) && editor->isVisible(); }));
        QPointer<TFrame_GridEditor_Form> vista(editor);
        ASSERT_TRUE(Finche([&] { return vista && vista->ElencoSpiagge() && vista->ElencoSpiagge()->isVisible(); }));
        EXPECT_EQ(vista->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate(), 1);
        EXPECT_FALSE(vista->ElencoVuoto()->isVisible());
        if (volta == 1) Foto(FForm.get(), u"grideditor_dalla_finestra_principale"_s);
        ASSERT_TRUE(Premi(vista->PulsanteChiudi()));
        ASSERT_TRUE(Finche([&] { return !vista || !vista->isVisible(); }));
        ASSERT_TRUE(Finche([&] { return FForm->MainView() && FForm->MainView()->isVisible(); }));
    }
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

}  // namespace GridEditor_DallaFinestraPrincipale_Test_detail
