// The main window's commands 53 and 54 open the receipt print options over the window and the
// furnishings grid print configuration as a hosted view; each closes again from its own button.

#include <gtest/gtest.h>

#include <QTest>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"
#include "UI/GrigliaArredi/Cfg/GrigliaArredi_Stampa_Cfg_Registrazione_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"
#include "UI/Stampa_Ricevuta/StampaRicevuta_Opzioni_Registrazione_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintCfgCommands_Test_detail {

using kit_test::AttendiFinche;

// Signs in to the main window, then opens two print configuration views by command number and
// closes them with their own buttons. The commands are registered on the window before the
// sign-in, and the menu is used only once the main view is visible. Views are looked up again at
// each try of a wait, since they may not exist right after the command.
class PrintCfgCommands : public main_test::TMainWindowFixture {
protected:
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        // Confirming needs the password view on screen; the two waits after it follow the sign-in,
        // first the valid access, then the main view.
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_TRUE(AttendiFinche([&] { return a_f->MainView() && a_f->MainView()->isVisible(); }));
    }
};

TEST_F(PrintCfgCommands, ReceiptOptionsAndGridSettingsOpenAndClose) {
    auto f = Avvia();
    f->resize(1000, 700);
    StampaRicevuta_Opzioni_RegistraComando(f.get());
    GrigliaArredi_Stampa_Cfg_RegistraComando(f.get());
    StampaRicevuta_Opzioni_RegistraComando(f.get());  // a second call registers nothing more
    Accedi(f.get());

    f->Internal_EseguiComandoDaMenu(53);
    TFrame_Stampa_Ricevuta_Opzioni* r = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (r = StampaRicevuta_Opzioni_Vista(f.get())) && r->isVisible(); }));
    // The options cover the whole client area, whatever size the window was given.
    EXPECT_EQ(r->geometry(), f->rect());
    EXPECT_EQ(r->RigaTesto(1), u"Usato"_s);
    r->sbtnToolbarCloseClick();
    // The pointer is still read after closing, so the view must be hidden here, not destroyed.
    ASSERT_TRUE(AttendiFinche([&] { return !r->isVisible(); }));

    f->Internal_EseguiComandoDaMenu(54);
    TFrame_GrigliaArredi_Stampa_Cfg* g = nullptr;
    // Being visible is not enough: the view also has to report its configuration loaded before it
    // is cancelled.
    ASSERT_TRUE(AttendiFinche(
        [&] { return (g = GrigliaArredi_Stampa_Cfg_Vista(f.get())) && g->isVisible() && g->Caricata(); }));
    g->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !g->isVisible(); }));
    Chiudi(f);
}

}  // namespace PrintCfgCommands_Test_detail
