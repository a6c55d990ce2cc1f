/*
 * Ties a main window command to the grid title screen. A TStato object, a named child of the
 * window, holds the references to the window and the screen, so each window has its own and no
 * global is needed. Registration creates it, the command reaches Apri through it, and
 * StampaGriglia_Cfg_Vista finds it again by name.
 */
#include "UI/Stampa_Cfg/StampaGriglia_Cfg_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Stampa_Cfg/Frame_Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaGriglia_Cfg_Registrazione_Unit_detail {

constexpr int32_t kCmd_StampaGriglia_Cfg = 62;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Spiaggia_StampaGriglia_Cfg> Vista;
};

// The cast relies on no other direct child of the window bearing this object name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"StampaGriglia_Cfg_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_Spiaggia_StampaGriglia_Cfg(s->Main.Finestra());
        s->Vista->hide();
        // Closing hides the screen without deleting it; the 30 ms let the screen's own handler
        // return first.
        s->Vista->OnCloseProc = [s] {
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        };
    }
    s->Vista->PreparaPerAnimazioneDiIngresso();
    // Guards the callback against a screen deleted before the opening animation ends.
    QPointer<TFrame_Spiaggia_StampaGriglia_Cfg> v = s->Vista;
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaStampaGrid_Cfg, s->Vista, [v] {
        if (v) v->AnimazioneDiAperturaTerminata();
    });
}

}  // namespace StampaGriglia_Cfg_Registrazione_Unit_detail

namespace SGR_D = StampaGriglia_Cfg_Registrazione_Unit_detail;

void StampaGriglia_Cfg_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration for the same window does nothing.
    if (!a_mainForm || SGR_D::StatoDi(a_mainForm)) return;
    auto* s = new SGR_D::TStato();
    s->setObjectName(u"StampaGriglia_Cfg_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(SGR_D::kCmd_StampaGriglia_Cfg,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.StampaGriglia_Cfg"_s, [s] { SGR_D::Apri(s); }); });
}

TFrame_Spiaggia_StampaGriglia_Cfg* StampaGriglia_Cfg_Vista(IFinestraPrincipale* a_mainForm) {
    SGR_D::TStato* s = SGR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
