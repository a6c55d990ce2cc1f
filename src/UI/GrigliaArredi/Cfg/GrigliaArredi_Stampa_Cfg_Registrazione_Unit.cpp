/*
 * Opens the print configuration view from a main window command and keeps it for reuse.
 * Registering attaches a named state object to the window, and later calls find it again by that
 * name. The command creates the view on first use, then shows it after a short delay; closing
 * hides it.
 */
#include "UI/GrigliaArredi/Cfg/GrigliaArredi_Stampa_Cfg_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace GrigliaArredi_Stampa_Cfg_Registrazione_Unit_detail {

constexpr int32_t kCmd_GrigliaArredi_Stampa_Cfg = 54;

// A child of the window, so Qt deletes it with the window. Vista is a QPointer and turns null if
// the view is destroyed elsewhere, in which case the next Apri builds a new one.
struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_GrigliaArredi_Stampa_Cfg> Vista;
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    // The cast is unchecked: the name here must match the one set at registration, and no other
    // direct child of the window may use it.
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"GrigliaArredi_Stampa_Cfg_Registrazione"_s,
                                                                       Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_GrigliaArredi_Stampa_Cfg(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->SetOnClose([s](QWidget*, bool) {
            // Hiding waits 30 ms so that the view's own close handler can return first; both
            // pointers are tested again because either may be gone by then.
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        });
    }
    TTimerOneShot::Start(60, s, [s] {
        if (!s->Main || !s->Vista) return;
        s->Vista->AnimationIn_Begin();
        // The callback may come after the view is destroyed, so it holds a QPointer instead of a
        // bare pointer.
        QPointer<TFrame_GrigliaArredi_Stampa_Cfg> v = s->Vista;
        s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaStampaGrid_Cfg, s->Vista, [v] {
            if (v) v->AnimationIn_End();
        });
    });
}

}  // namespace GrigliaArredi_Stampa_Cfg_Registrazione_Unit_detail

namespace GASCR_D = GrigliaArredi_Stampa_Cfg_Registrazione_Unit_detail;

void GrigliaArredi_Stampa_Cfg_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration on the same window does nothing, so there is one state object and one
    // view per window.
    if (!a_mainForm || GASCR_D::StatoDi(a_mainForm)) return;
    auto* s = new GASCR_D::TStato();
    s->setObjectName(u"GrigliaArredi_Stampa_Cfg_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(GASCR_D::kCmd_GrigliaArredi_Stampa_Cfg, [s] {
        TUIExceptionGuard::Esegui(u"MAIN.GrigliaArredi_Stampa_Cfg"_s, [s] { GASCR_D::Apri(s); });
    });
}

TFrame_GrigliaArredi_Stampa_Cfg* GrigliaArredi_Stampa_Cfg_Vista(IFinestraPrincipale* a_mainForm) {
    GASCR_D::TStato* s = GASCR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
