/*
 * Registers the menu command that opens the TV settings page in the main window and keeps the
 * state for it. The state object is a child of the window, found again by name, and tracks the one
 * open page. Apri creates and shows a page; its close callback leads to Chiudi, which hides and
 * then deletes it.
 */
#include "UI/TVShow/Main_VisteTVShow_Unit.h"

#include <QPointer>

#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/TVShow/Frame_Tidora_Cfg_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteTVShow_Unit_detail {

constexpr int32_t kCmd_Tidora = 66;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Tidora_Cfg> Vista;
};

// The lookup is by name alone, so no other direct child of the window may be called
// "Main_VisteTVShow": the cast is unchecked.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Main_VisteTVShow"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Chiudi(TStato* s) {
    if (!s->Main || !s->Vista) return;
    QPointer<TFrame_Tidora_Cfg> v = s->Vista;
    TFinestraPrincipale_Rif main = s->Main;
    // Cleared before hiding starts, so a repeated close does nothing and a new page can be opened
    // meanwhile.
    s->Vista = nullptr;
    main->EmbeddedWebServer_Rivaluta();
    main->Internal_HideFrame(TViewAperta_Enum::va_Servizi_Tidora_Cfg, v, true, [v, main] {
        // Deletion waits until hiding has finished and 30 ms more; the guarded pointer covers a
        // page destroyed in between.
        TTimerOneShot::Start(30, main.Finestra(), [v] {
            if (!v) return;
            v->setParent(nullptr);
            delete v.data();
        });
    });
}

void Apri(TStato* s) {
    if (!s->Main || s->Vista) return;
    auto* v = new TFrame_Tidora_Cfg(nullptr);
    s->Vista = v;
    v->FOnCloseProc = [s]() { TUIExceptionGuard::Esegui(u"MAIN.Tidora"_s, [s] { Chiudi(s); }); };
    v->Prepare();
    s->Main->Internal_ShowFrame(TViewAperta_Enum::va_Servizi_Tidora_Cfg, v, true, {});
}

}  // namespace Main_VisteTVShow_Unit_detail

void Main_VisteTVShow_RegistraComandi(IFinestraPrincipale* a_mainForm) {
    namespace D = Main_VisteTVShow_Unit_detail;
    // A second registration on the same window is ignored.
    if (!a_mainForm || D::StatoDi(a_mainForm)) return;
    auto* s = new D::TStato();
    s->setObjectName(u"Main_VisteTVShow"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(D::kCmd_Tidora, [s] { TUIExceptionGuard::Esegui(u"MAIN.Tidora"_s, [s] { D::Apri(s); }); });
}
