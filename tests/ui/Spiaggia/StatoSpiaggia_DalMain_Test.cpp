// The road a user takes: start, log in, press "Spiaggia", see today's demo beach.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QTest>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Registrazione_Unit.h"


namespace StatoSpiaggia_DalMain_Test_detail {

using kit_test::AttendiFinche;

namespace {
// Stands in for the user at every dialog: a question gets yes at once and a message goes into a
// list, so no modal box can stop the run waiting for a click.
class TDialogoMuto final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return true; }
    void MostraMessaggio(const QString& a_testo) override { Messaggi << a_testo; }
    QStringList Messaggi;
};
}  // namespace

// The process-wide state (signed-in user, shared beach data, dialog service, environment variable)
// is set before the form is built and put back after it is destroyed, since other tests may share
// the process.
TEST(StatoSpiaggiaDalMain, TheBeachCommandOpensTheWindowOnTodaysDemoBeach) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    qputenv("CALVEXA_NO_MAXIMIZE", "1");
    auto docs = std::make_unique<TTempDocumentsFolder>();
    ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
    TServicesRegistrationHelper::InizializzaUnit();
    auto dialogo = std::make_shared<TDialogoMuto>();
    TDialogService::Install(dialogo);
    (void)TPassword_Controller::Instance()->DeassociaUtente();
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
    {
        // Owned by the inner block, so the form and its child windows are gone before the dialog
        // service and the documents folder are taken away below.
        auto f = std::make_unique<TForm1>();
        StatoSpiaggia_RegistraComando(f.get());
        f->resize(1056, 640);
        f->show();
        // Avvio() is tested for null on each poll before it is used; the password view is looked
        // for only once the database has started.
        ASSERT_TRUE(
            AttendiFinche([&] { return f->Avvio() && f->Avvio()->AccessoEmesso() && f->Avvio()->DatabaseAvviato(); }));
        ASSERT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
        f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));
        EXPECT_TRUE(f->Dispatcher()->AzioneDisponibile(kCmd_Spiaggia));
        f->Internal_EseguiComandoDaMenu(kCmd_Spiaggia);
        TForm_StatoSpiaggia* w = nullptr;
        // The assignment inside the condition keeps the window found by the last poll, so w is
        // valid after the wait.
        ASSERT_TRUE(AttendiFinche([&] { return (w = f->findChild<TForm_StatoSpiaggia*>()) != nullptr; }));
        // One good reading and one drawing are both awaited, because the period and the free count
        // checked below mean little before them.
        ASSERT_TRUE(AttendiFinche([&] { return w->Lettura().LettureOK() >= 1 && w->DisegniCount() > 0; }));
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->SpiaggiaId().isEmpty());
        // DateOf drops the time of day: a clock at 15:30 gives midnight of the same date.
        EXPECT_EQ(w->Periodo().OsservatoDa(), DateTimeCore::DateOf(TClock::Now()));
        EXPECT_GT(w->QuickStat()->Liberi_Totale(), 0);
        if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
            w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + QStringLiteral("/beachwin_app.png"));
        w->CloseView();
        EXPECT_FALSE(w->isVisible());
        dialogo->Messaggi.clear();
        // close() returns true only when the window accepts the close event.
        EXPECT_TRUE(f->close());
    }
    SetApplicationTerminating(false);
    (void)TPassword_Controller::Instance()->DeassociaUtente();
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
    TDialogService::Install(nullptr);
    docs.reset();
    qunsetenv("CALVEXA_NO_MAXIMIZE");
}

}  // namespace StatoSpiaggia_DalMain_Test_detail
