#pragma once
// What every walk of the main window does the same way: the private season it starts on, the
// process-wide state it gives back when its window is gone, the beach window opened by its big
// button, and the side menu's rows pressed as the operator presses them.

#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <QString>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Main_MenuLaterale_Unit.h"
#include "UI/Main/Unit1.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"

namespace main_walk_test {

// A private documents folder with the bundle, the services, the scripted dialogs (Yes), nobody
// logged in, no beach reading kept, the window not maximised and the clock at a_adesso; a
// failure is fatal (call it under ASSERT_NO_FATAL_FAILURE).
inline void PreparaStagione(TDateTime a_adesso, std::unique_ptr<TTempDocumentsFolder>& a_docs,
                            std::shared_ptr<kit_test::TDialogoScriptato>& a_dialogo) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    qputenv("CALVEXA_NO_MAXIMIZE", "1");
    TClock::SetFixedNow(a_adesso);
    a_docs = std::make_unique<TTempDocumentsFolder>();
    ASSERT_TRUE(a_docs->IsValid());
    ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
    TServicesRegistrationHelper::InizializzaUnit();
    a_dialogo = std::make_shared<kit_test::TDialogoScriptato>();
    a_dialogo->Risposta = true;
    TDialogService::Install(a_dialogo);
    (void)TPassword_Controller::Instance()->DeassociaUtente();
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
}

// The beach window's drawing options are read once for the process: a walk's zoom or last beach
// would reach the next session's fresh folder, so each beach's go back to the defaults. Only
// while the program's data are loaded (its window still open).
inline void OpzioniDisegnoAlleOrigini() {
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    if (!t) return;
    for (const auto& b : t->Spiagge()->List()) {
        auto d = TStatoSpiaggiaCfg_Factory::CreateDefaultItem();
        d->FUserId.clear();
        d->FBeachId = b->Id;
        TBeachView_SharedState::Instance()->DrawOptions_Save(d.get(), false);
    }
    TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(QString());
}

// What a freed main window leaves to the process given back: a window freed while one of its
// commands ran (a step that failed half-way) leaves the process-wide queue busy, so the next
// window's commands would never run.
inline void LiberaStatoDelProgramma() {
    if (TCmdQueueController* q = TCmdQueueController::Instance()) q->CloseState(q->ReadState());
    SetApplicationTerminating(false);
    TPOS_SharedViewController::ViewDispose();
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
}

// The beach window opened by the main view's big button, read (past the a_lettePrima readings it
// had made before) and drawn, its first tour walked to its end; null (with the failure) when it
// never shows.
inline TForm_StatoSpiaggia* ApriSpiaggiaDalPulsante(TForm1* a_form, int64_t a_lettePrima = 0) {
    using namespace strada_banco_test;
    if (!Premi(a_form->MainView()->PulsanteSpiaggia())) return nullptr;
    TForm_StatoSpiaggia* w = nullptr;
    EXPECT_TRUE(Finche([&] { return (w = a_form->findChild<TForm_StatoSpiaggia*>()) && w->isVisible(); }));
    if (!w) return nullptr;
    EXPECT_TRUE(Finche([&] { return w->Lettura().LettureOK() > a_lettePrima && w->DisegniCount() > 0 && !w->Lettura().LetturaInCorso(); }));
    if (w->Sovrapposizioni().IstruzioniIniziali_DaMostrare())
        EXPECT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }));
    FineTour(w);
    return w;
}

// The side menu opened by its button in the tool bar, standing still.
inline bool ApriMenuLaterale(TForm1* a_form) {
    using namespace strada_banco_test;
    TMain_MenuLaterale* m = a_form->MenuLaterale();
    if (!m->Visibile() && !Premi(a_form->PulsanteMenuLaterale())) return false;
    return Finche([&] { return m->Visibile() && Fermo(); });
}

// The command's row of the side menu pressed, the menu opened first and scrolled to the row by
// the wheel; false, with the reason, when the menu does not open, has no such row or the row
// cannot be pressed.
inline bool PremiNelMenuLaterale(TForm1* a_form, int32_t a_id) {
    using namespace strada_banco_test;
    if (!ApriMenuLaterale(a_form)) {
        ADD_FAILURE() << "the side menu did not open";
        return false;
    }
    TMain_MenuLaterale* m = a_form->MenuLaterale();
    const int riga = m->RigaDelComando(a_id);
    if (riga < 0) {
        ADD_FAILURE() << "the side menu has no row for command " << a_id;
        return false;
    }
    TQBX_ListView* lv = m->Menu()->ListView();
    if (!ScorriFinoA(lv, lv->model()->index(riga, 0))) {
        ADD_FAILURE() << "the wheel never brings the side menu's row of command " << a_id;
        return false;
    }
    return ClicRiga(lv, riga);
}

}  // namespace main_walk_test
