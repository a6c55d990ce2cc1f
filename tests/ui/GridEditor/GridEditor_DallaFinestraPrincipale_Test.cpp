// The beach layout editor as a fresh install shows it from the main window: its tile opens it with
// the demo beach listed, and "‹ Chiudi" closes it, pressed as soon as it is on show, however often
// it is opened; a beach drawn and saved there is offered by the beach window at once.
// CALVEXA_SCREENSHOT_DIR keeps pictures of them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Main/MainWindowWalk_TestSupport.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/GridEditor_Registrazione_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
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

    // The main window on show, the access of a fresh install passed by its button.
    void ApriFinestraPrincipale() {
        FForm = std::make_unique<TForm1>();
        RegistraComeMain(FForm.get());
        FForm->resize(1180, 760);
        FForm->show();
        ASSERT_TRUE(Finche([&] { return FForm->Avvio() && FForm->Avvio()->AccessoEmesso() && FForm->Avvio()->DatabaseAvviato(); }));
        ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
        ASSERT_TRUE(Premi(FForm->ViewPassword()->findChild<QPushButton*>(u"btnAccedi"_s)));
        ASSERT_TRUE(Finche([&] { return !FForm->ViewPassword()->isVisible(); })) << FDialogo->Messaggi.join(u'|').toStdString();
    }
    // The beach ids of the tiles of the beach window's "Seleziona spiaggia", its side menu
    // opened by the top bar's button (and closed again by it); with a_premi, that beach's tile
    // is pressed too and the window shows that beach.
    QStringList SpiaggeNelMenu(TForm_StatoSpiaggia* a_w, const QString& a_premi = QString()) {
        QStringList ids;
        QToolButton* apri = Visibile<QToolButton>(a_w, [](QToolButton* b) { return b->objectName() == u"sbtnMenuLaterale"_s; });
        if (!Premi(apri)) return ids;
        TStatoSpiaggia_MenuLaterale& menu = a_w->MenuLateraleSinistro();
        if (!Finche([&] { return menu.MenuLateraleFrame() && menu.MenuLateraleFrame()->isVisible() && Fermo(); })) {
            ADD_FAILURE() << "the beach window's side menu did not open";
            return ids;
        }
        TFrame_StatoSpiaggia_MenuLaterale* frame = menu.MenuLateraleFrame();
        TFrame_SelezionaSpiaggia_Item* daPremere = nullptr;
        for (const auto& t : frame->SelezionaSpiaggia()->Tiles()) {
            ids << t->SpiaggiaId();
            if (t->SpiaggiaId() == a_premi) daPremere = t.get();
        }
        if (!a_premi.isEmpty()) {
            if (!daPremere) {
                ADD_FAILURE() << "no tile of beach " << a_premi.toStdString();
                return ids;
            }
            for (int i = 0; i < frame->tc->count(); ++i)
                if (frame->tc->widget(i)->isAncestorOf(daPremere) && frame->tc->currentIndex() != i)
                    ClicScheda(frame->tc, frame->tc->widget(i));
            Foto(a_w, u"beach_menu_beach_drawn"_s);
            const int32_t disegni = a_w->DisegniCount();
            EXPECT_TRUE(Premi(daPremere->Rectangle1));
            EXPECT_TRUE(Finche([&] {
                return a_w->SpiaggiaId() == a_premi && a_w->DisegniCount() > disegni && !a_w->Lettura().LetturaInCorso();
            })) << "the window stays on beach " << a_w->SpiaggiaId().toStdString();
        }
        if (menu.MenuLaterale_Visibile()) {
            QPointer<QToolButton> b(apri);
            EXPECT_TRUE(Premi(b));
            EXPECT_TRUE(Finche([&] { return !menu.MenuLaterale_Visibile() && Fermo(); }));
        }
        return ids;
    }
    // "‹ Chiudi" of the beach window's top bar: the main view back.
    bool ChiudiSpiaggia(TForm_StatoSpiaggia* a_w) {
        QToolButton* chiudi = Visibile<QToolButton>(a_w, [](QToolButton* b) { return b->text().startsWith(u"\u2039"_s); });
        if (!Premi(chiudi)) return false;
        return Finche([&] { return !a_w->isVisible() && FForm->MainView() && FForm->MainView()->isVisible() && Fermo(); });
    }

    // "2. Modifica spiaggia" opened by its tile: "+", three umbrellas clicked on the grid, "Salva",
    // then "‹ Chiudi"; the id of the beach saved, which the running project holds before the
    // editor is closed (empty, with the failure, when it is not there).
    QString DisegnaESalvaUnaSpiaggia(const QStringList& a_prima) {
        TFrame_WrapList_Progetto_Item* tile = TileModificaSpiaggia();
        if (!tile || !Premi(tile)) return QString();
        TFrame_GridEditor_Form* editor = nullptr;
        if (!Finche([&] { return (editor = GridEditor_Form(FForm.get())) && editor->isVisible() && editor->ElencoSpiagge() &&
                                 editor->ElencoSpiagge()->isVisible() && Fermo(); }))
            return QString();
        QPointer<TFrame_GridEditor_Form> vista(editor);
        const int prima = editor->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate();
        if (!Premi(editor->ElencoSpiagge()->Barra()->findChild<QToolButton*>(u"sbtnAggiungi"_s))) return QString();
        if (!Finche([&] {
                return editor->GridEditor() && editor->Pagine()->currentIndex() == 1 && editor->GridEditor()->isVisible() && Fermo();
            }))
            return QString();
        TFrame_Layout_GridEditor* ed = editor->GridEditor();
        auto* griglia = static_cast<TGridEditor_GrigliaWidget*>(ed->GridScroll()->widget());
        for (int col = 2; col <= 4; ++col) {
            const int rh = griglia->RowHeight();
            if (!Premi(griglia, QPoint(griglia->ColLeft(col) + griglia->ColWidth(col) / 2,
                                       TGridEditor_GrigliaWidget::kHeaderHeight + rh + rh / 2)))
                return QString();
        }
        EXPECT_EQ(ed->Model().GridController().GetCount(), 3);
        if (!Premi(ed->sbtnToolbarSave)) return QString();
        if (!Finche([&] {
                return editor->Pagine()->currentIndex() == 0 && editor->ElencoSpiagge()->isVisible() &&
                       editor->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate() == prima + 1 && Fermo();
            })) {
            ADD_FAILURE() << "not saved: " << FDialogo->Messaggi.join(u'|').toStdString();
            return QString();
        }
        // Saved: the running project has it already, before the editor is closed.
        QString nuova;
        if (const TTopologia* progetto = TCalvexa::Instance().GetTopologia())
            for (const auto& b : progetto->Spiagge()->List())
                if (!a_prima.contains(b->Id)) nuova = b->Id;
        EXPECT_FALSE(nuova.isEmpty()) << "the running project does not hold the beach saved";
        if (!Premi(editor->PulsanteChiudi())) return QString();
        EXPECT_TRUE(Finche([&] {
            return (!vista || !vista->isVisible()) && FForm->MainView() && FForm->MainView()->isVisible() && Fermo();
        }));
        return nuova;
    }
    // "Tutto" pressed under the map: the zoom it gives.
    static float ZoomDiTutto(TForm_StatoSpiaggia* a_w) {
        QLabel* tutto = Visibile<QLabel>(a_w, [](QLabel* l) { return l->text() == u"Tutto"_s; });
        EXPECT_TRUE(Premi(tutto));
        return a_w->Zoom();
    }

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TAnimazioniInCorso> FAnimazioni;
    std::unique_ptr<TForm1> FForm;
};

TEST_F(GridEditorDallaFinestraPrincipale, ItsTileOpensItWithTheDemoBeachAndChiudiAlwaysClosesIt) {
    ASSERT_NO_FATAL_FAILURE(ApriFinestraPrincipale());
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

// A beach drawn and saved in "2. Modifica spiaggia" while the beach window is made already (it
// was opened once): the running project holds it as soon as it is saved, and the beach window's
// "Seleziona spiaggia" lists it when the window is opened again, shows it when its tile is
// pressed, and lists it once more after closing and opening the window.
TEST_F(GridEditorDallaFinestraPrincipale, ABeachDrawnAndSavedIsOfferedByTheBeachWindowAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ApriFinestraPrincipale());
    TForm_StatoSpiaggia* w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get());
    ASSERT_NE(w, nullptr);
    const QStringList prima = SpiaggeNelMenu(w);
    ASSERT_EQ(prima.size(), 1);
    ASSERT_TRUE(ChiudiSpiaggia(w));

    const QString nuova = DisegnaESalvaUnaSpiaggia(prima);
    ASSERT_FALSE(nuova.isEmpty());

    // The beach window again: the new beach is listed, and its tile shows it.
    const int64_t lette = w->Lettura().LettureOK();
    w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get(), lette);
    ASSERT_NE(w, nullptr);
    const QStringList dopo = SpiaggeNelMenu(w, nuova);
    EXPECT_TRUE(dopo.contains(nuova)) << dopo.join(u' ').toStdString();
    EXPECT_EQ(dopo.size(), 2);
    EXPECT_EQ(w->SpiaggiaId(), nuova);
    // Shown whole, as "Tutto" shows it, not at the zoom of the default options.
    const float aperta = w->Zoom();
    EXPECT_FLOAT_EQ(aperta, ZoomDiTutto(w));
    ASSERT_TRUE(ChiudiSpiaggia(w));
    // Closed and opened once more: still listed.
    w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get(), w->Lettura().LettureOK());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SpiaggeNelMenu(w).contains(nuova));
    ASSERT_TRUE(ChiudiSpiaggia(w));
    main_walk_test::OpzioniDisegnoAlleOrigini();  // the last beach shown is kept for the process
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

// The beach window closed with its side menu open, a beach drawn and saved meanwhile: opened
// again, the menu still open lists the new beach, its tile whole, and the tile shows that beach
// fitted as "Tutto" fits it.
TEST_F(GridEditorDallaFinestraPrincipale, ASideMenuLeftOpenListsABeachSavedMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(ApriFinestraPrincipale());
    TForm_StatoSpiaggia* w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get());
    ASSERT_NE(w, nullptr);
    QToolButton* apri = Visibile<QToolButton>(w, [](QToolButton* b) { return b->objectName() == u"sbtnMenuLaterale"_s; });
    ASSERT_TRUE(Premi(apri));
    TStatoSpiaggia_MenuLaterale& menu = w->MenuLateraleSinistro();
    ASSERT_TRUE(Finche([&] { return menu.MenuLateraleFrame() && menu.MenuLateraleFrame()->isVisible() && Fermo(); }));
    TFrame_SelezionaSpiaggia* sel = menu.MenuLateraleFrame()->SelezionaSpiaggia();
    QStringList prima;
    for (const auto& t : sel->Tiles()) prima << t->SpiaggiaId();
    ASSERT_EQ(prima.size(), 1);
    ASSERT_TRUE(ChiudiSpiaggia(w));

    const QString nuova = DisegnaESalvaUnaSpiaggia(prima);
    ASSERT_FALSE(nuova.isEmpty());

    w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get(), w->Lettura().LettureOK());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(menu.MenuLaterale_Visibile());
    const auto tileDellaNuova = [&]() -> TFrame_SelezionaSpiaggia_Item* {
        for (const auto& t : sel->Tiles())
            if (t->SpiaggiaId() == nuova) return t.get();
        return nullptr;
    };
    ASSERT_TRUE(Finche([&] { return tileDellaNuova() && tileDellaNuova()->isVisible() && Fermo(); }))
        << sel->Tiles().size() << " tiles";
    EXPECT_EQ(sel->Tiles().size(), 2u);
    for (const auto& t : sel->Tiles()) EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == w->SpiaggiaId());
    TFrame_SelezionaSpiaggia_Item* tile = tileDellaNuova();
    ASSERT_TRUE(ScorriFinoAlControllo(tile));
    EXPECT_EQ(tile->visibleRegion(), QRegion(tile->rect())) << "the tile shows cut";
    Foto(w, u"beach_menu_left_open_beach_saved"_s);
    const int32_t disegni = w->DisegniCount();
    ASSERT_TRUE(Premi(tile->Rectangle1));
    ASSERT_TRUE(Finche([&] { return w->SpiaggiaId() == nuova && w->DisegniCount() > disegni && !w->Lettura().LetturaInCorso(); }));
    Foto(w, u"beach_saved_opened_from_the_menu"_s);
    const float aperta = w->Zoom();
    EXPECT_FLOAT_EQ(aperta, ZoomDiTutto(w));
    QPointer<QToolButton> b(apri);
    ASSERT_TRUE(Premi(b));
    ASSERT_TRUE(Finche([&] { return !menu.MenuLaterale_Visibile() && Fermo(); }));
    ASSERT_TRUE(ChiudiSpiaggia(w));
    main_walk_test::OpzioniDisegnoAlleOrigini();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

}  // namespace GridEditor_DallaFinestraPrincipale_Test_detail
