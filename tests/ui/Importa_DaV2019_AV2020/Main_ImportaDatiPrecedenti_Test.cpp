// Command 65 "Importa dati precedenti" of the main window: the import screen is a kept page that
// comes back, restarted, at each command, and its "Chiudi" hides it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Importa_DaV2019_AV2020/FrameDetectedPrevApps_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit.h"
#include "UI/Importa_DaV2019_AV2020/ImportaDatiPrecedenti_Registrazione_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_ImportaDatiPrecedenti_Test_detail {

using kit_test::AttendiFinche;

// Runs menu command 65 through the dispatcher and the menu path to check that one import view
// serves both calls. The fixture shortens the detection screen's minimum wait while a test runs.
// The test then logs in, waits for the database connection, opens the view, hides it and opens it
// again. An unexpected dialog fails the test, since messages gather in FDialogo.
class MainImportaDatiPrecedenti : public main_test::TMainWindowFixture {
protected:
    void SetUp() override {
        TMainWindowFixture::SetUp();
        TFrameDetectedPrevApps::SetMinimumWaitMs(30);
    }
    void TearDown() override {
        // The wait is a static setting, so it outlives the fixture; without this line later tests
        // in the process would keep the 30 ms.
        TFrameDetectedPrevApps::SetMinimumWaitMs(2000);
        TMainWindowFixture::TearDown();
    }
};

TEST_F(MainImportaDatiPrecedenti, TheCommandShowsTheKeptScreenAndChiudiHidesIt) {
    auto f = Avvia();
    ImportaDatiPrecedenti_RegistraComando(f.get());
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
    f->ViewPassword()->Accedi_DaUI();
    ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    // Login and connection are awaited separately, and both come before the check that command 65
    // is available.
    ASSERT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(65));
    ASSERT_EQ(f->Dispatcher()->Esegui(65), TEsitoComando_Enum::ec_Eseguito) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    TFrame_Importa_DaV2019Embedded_AV2020Embedded* v = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (v = ImportaDatiPrecedenti_Vista(f.get())) && v->isVisible(); }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaImportaDatiPrecedenti);
    ASSERT_TRUE(
        AttendiFinche([&] { return v->FrameDetectedPrevApps()->PresentedView() != TPresentedView::pvWaitView; }));
    kit_test::SalvaPng(f.get(), u"main_importa_dati_precedenti"_s);
    // QPointer becomes null when the object is destroyed, so testing vivo before v tells a hidden
    // view from a deleted one and keeps v from being used after deletion.
    QPointer<TFrame_Importa_DaV2019Embedded_AV2020Embedded> vivo(v);
    v->sbtnToolbarTop_BackClick();
    ASSERT_TRUE(
        AttendiFinche([&] { return f->ViewAperta() == TViewAperta_Enum::vaNessuna && vivo && !v->isVisible(); }));
    f->Internal_EseguiComandoDaMenu(65);
    ASSERT_TRUE(AttendiFinche([&] { return vivo && v->isVisible(); }));
    // The same pointer as the first time proves that the view was kept, not rebuilt.
    EXPECT_EQ(ImportaDatiPrecedenti_Vista(f.get()), v);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

}  // namespace
