// The main window's "Convenzioni" tile opens the agreements catalogue; the bottom bar's manual and
// social buttons show pictures.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Catalogo/Frame_Convenzione_AddEdit_Unit.h"
#include "UI/Help/Aiuto_Registrazione_Unit.h"
#include "UI/Help/Frame_Main_Aiuto_Unit.h"
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"
#include "UI/Catalogo/Main_VisteCatalogo_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_TileConvenzioni_BarraInferiore_Test_detail {

using kit_test::AttendiFinche;

// Drives the real main window as an operator would: it starts the window, logs in, clicks a tile
// or bar button, follows the view this opens and goes back to the main view. Accedi has to come
// before Tile, because it waits until the main view that holds the tiles is showing. The steps
// wait on conditions with AttendiFinche instead of expecting a view at once. The two tests that
// open a view register its commands before they log in, and each test ends with Chiudi.
class MainTileEBarra : public main_test::TMainWindowFixture {
protected:
    // Returns void because the ASSERT macros need it. The login has to be valid before the main
    // view is awaited, so a failure tells which of the two stages stopped.
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_TRUE(AttendiFinche([&] { return a_f->MainView() && a_f->MainView()->isVisible(); }));
    }
    // a_page picks both the tab and the tile list, so the two must be numbered alike. Returns null
    // when no visible tile has the caption before the wait runs out, so callers check the result
    // first. If two tiles shared the caption, the last one would win.
    static TFrame_WrapList_Progetto_Item* Tile(TForm1* a_f, int a_page, const QString& a_caption) {
        // The tab is switched first because Qt reports a widget on a hidden page as not visible,
        // and the search below would skip it.
        a_f->MainView()->Tabs()->setCurrentIndex(a_page);
        TFrame_WrapList_Progetto_Item* tile = nullptr;
        AttendiFinche([&] {
            for (auto* t : a_f->MainView()->Lista(a_page)->TileVisibili())
                if (t->Caption() == a_caption && t->isVisible()) tile = t;
            return tile != nullptr;
        });
        return tile;
    }
};

TEST_F(MainTileEBarra, TheAgreementsTileIsEnabledAndOpensTheAgreementsCatalogue) {
    auto f = Avvia();
    f->resize(1000, 700);
    Main_VisteCatalogo_RegistraComandi(f.get());
    Accedi(f.get());
    // The caption comes from the command's own table entry, so rewording command 25 does not break
    // the search for its tile.
    const auto voce = TMenuLaterale_Comandi::TrovaVoce(25);
    ASSERT_TRUE(voce);
    TFrame_WrapList_Progetto_Item* tile = Tile(f.get(), 2, voce->Testo);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->Abilitato());
    kit_test::SalvaPng(f.get(), u"main_tile_convenzioni"_s);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    TFrame_ElencoBasePerAddEdit* v = nullptr;
    // The condition also assigns v, so the lookup is repeated at each try until the view exists
    // and is visible.
    ASSERT_TRUE(AttendiFinche([&] { return (v = f->findChild<TFrame_ElencoBasePerAddEdit*>()) && v->isVisible(); }));
    // The frame class is a general list with an add and edit view, so the object name is what
    // tells this catalogue apart.
    EXPECT_EQ(v->objectName(), u"View_Convenzioni"_s);
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaConvenzioni);
    kit_test::SalvaPng(f.get(), u"main_tile_convenzioni_aperto"_s);

    // A new agreement: its editor slides in over the list and ends in place; "Annulla" slides it out.
    ASSERT_TRUE(AttendiFinche([&] { return v->VMList() != nullptr && !v->RowClickInCorso(); }));
    EXPECT_GT(v->AggiungiRiga(), 0);
    TFrame_Convenzione_AddEdit* e = nullptr;
    // The cast gives null for an editor of another type, so this wait ends only with the
    // agreements editor open.
    ASSERT_TRUE(AttendiFinche(
        [&] { return (e = qobject_cast<TFrame_Convenzione_AddEdit*>(v->AddEditView())) && v->AddEditViewAperta(); }));
    // The list is hidden once the slide is over. Measuring the position earlier could catch the
    // editor halfway across.
    ASSERT_TRUE(AttendiFinche([&] { return e->isVisible() && !v->LyContenitoreElenco()->isVisible(); }));
    EXPECT_EQ(e->mapTo(v, QPoint(0, 0)).x(), 0);
    // One pixel of tolerance: in a list 1000 wide, an editor of 999 passes and one of 998 fails.
    EXPECT_GE(e->width(), v->width() - 1);
    kit_test::SalvaPng(f.get(), u"main_convenzione_nuova"_s);
    // Set before the click, since the question is answered while the click is being handled.
    FDialogo->Risposta = true;  // "leave without saving?"
    e->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche(
        [&] { return !v->AddEditViewAperta() && v->LyContenitoreElenco()->isVisible() && !e->isVisible(); }));

    // QPointer becomes null when its object is destroyed, so the wait below proves that the view
    // was deleted and not just hidden. v must not be used after that.
    QPointer<TFrame_ElencoBasePerAddEdit> vivo(v);
    v->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !vivo; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

TEST_F(MainTileEBarra, TheHelpButtonOpensTheHelpViewAndItsBackButtonClosesIt) {
    auto f = Avvia();
    f->resize(1000, 700);
    // Nothing to open before the help view is registered.
    EXPECT_FALSE(f->PulsanteAiuto()->isEnabled());
    Main_RegistraVisteEComandi(f.get());
    Accedi(f.get());
    ASSERT_TRUE(f->PulsanteAiuto()->isEnabled());
    QTest::mouseClick(f->PulsanteAiuto(), Qt::LeftButton);
    TFrame_Main_Aiuto* v = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (v = Aiuto_Vista(f.get())) && v->isVisible(); }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaAiuto);
    EXPECT_FALSE(f->MainView()->isVisible());
    kit_test::SalvaPng(f.get(), u"main_aiuto"_s);
    QPointer<TFrame_Main_Aiuto> vivo(v);
    QTest::mouseClick(v->sbtnToolbarBack(), Qt::LeftButton);
    // Waits for both the deletion of the view and the reset of ViewAperta, so neither has to come
    // first.
    ASSERT_TRUE(AttendiFinche([&] { return !vivo && f->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_TRUE(f->MainView()->isVisible());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
    Main_AnnullaRegistrazioniGlobali();
}

TEST_F(MainTileEBarra, TheBottomBarButtonsShowPicturesNotLetters) {
    auto f = Avvia();
    f->resize(1000, 700);
    for (const QString& suggerimento : {u"Consulta il manuale illustrato sul sito Calvexa."_s,
                                        u"Vai alla pagina Twitter dedicata a Calvexa."_s,
                                        u"Vai alla pagina Facebook dedicata a Calvexa."_s}) {
        QPushButton* b = nullptr;
        // The buttons are found by their exact tooltip, so a changed tooltip text fails at the
        // assertion below and must be changed here too.
        for (auto* c : f->findChildren<QPushButton*>())
            if (c->toolTip() == suggerimento) b = c;
        ASSERT_TRUE(b) << suggerimento.toStdString();
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
        ASSERT_FALSE(b->icon().isNull());
        const QImage img = b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        // Drawn in the bar's blue.
        int blu = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // The comparison adds 1 or 0. A pixel counts when it is nearly opaque, strong in
                // blue and weak in red, so white (red 255) and transparent background are both
                // left out.
                blu += qAlpha(p) > 200 && qBlue(p) > 200 && qRed(p) < 80;
            }
        // More than a quarter of the picture must be blue: a 32 by 32 icon has 1024 pixels and
        // needs at least 257.
        EXPECT_GT(blu, img.width() * img.height() / 4) << suggerimento.toStdString();
    }
    kit_test::SalvaPng(f.get(), u"main_barra_inferiore"_s);
    Chiudi(f);
}

}  // namespace Main_TileConvenzioni_BarraInferiore_Test_detail
