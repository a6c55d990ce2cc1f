// The main window's "Listino prezzi" command opens the kept price-list editor and its close hides it.
#include <gtest/gtest.h>

#include <QPointer>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Listino/PriceList_Registrazione_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_PriceList_Test_detail {

using kit_test::AttendiFinche;

// Adds nothing to the shared fixture; a class of its own gives the test a separate suite name,
// which TEST_F takes from the fixture.
class MainPriceList : public main_test::TMainWindowFixture {};

TEST_F(MainPriceList, TheCommandOpensTheEditorOnceAndItsCloseHidesIt) {
    auto f = Avvia();
    PriceList_RegistraComando(f.get());
    PriceList_RegistraComando(f.get());  // once per window
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
    f->ViewPassword()->Accedi_DaUI();
    ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    // The login view has gone and the main view is back before the command.
    ASSERT_TRUE(AttendiFinche([&] { return !f->ViewPassword() || !f->ViewPassword()->isVisible(); }));
    kit_test::Attendi(400);
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(76));
    // The second round shows that the editor can be opened again after being hidden, and that it
    // is the same kept object.
    for (int round = 0; round < 2; ++round) {
        f->Internal_EseguiComandoDaMenu(76);
        // The streamed values are evaluated only on failure, to tell which condition did not hold;
        // the null check there is needed because the view may never have been created.
        ASSERT_TRUE(AttendiFinche([&] {
            return PriceList_Vista(f.get()) && PriceList_Vista(f.get())->isVisible() &&
                   f->ViewAperta() == TViewAperta_Enum::vaPriceListV2018;
        })) << int(f->ViewAperta())
            << " " << (PriceList_Vista(f.get()) ? PriceList_Vista(f.get())->isVisible() : false);
        TFrame_PriceList_Main* v = PriceList_Vista(f.get());
        EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaPriceListV2018);
        // Loading goes on after the view is visible, so the data is read and the close pressed
        // only once the editor is loaded and idle.
        ASSERT_TRUE(AttendiFinche([&] { return v->Loaded() && v->Idle(); }));
        ASSERT_TRUE(v->Data());
        if (round == 0) kit_test::SalvaPng(f.get(), u"main_pricelist"_s);
        v->sbtnToolbarTop_CloseClick();
        ASSERT_TRUE(AttendiFinche([&] { return !v->isVisible() && f->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
        EXPECT_EQ(PriceList_Vista(f.get()), v);  // kept for the next opening
    }
    // Checked after both rounds, so a message raised by either opening or either close fails the
    // test.
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

}  // namespace Main_PriceList_Test_detail
