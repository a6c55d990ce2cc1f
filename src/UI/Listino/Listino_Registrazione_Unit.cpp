/*
 * Hangs one state object under each main window and routes two menu commands and a close message
 * to it. The state is a direct child of the window and is found again by its object name, so no
 * global table is needed. Each command goes through an exception guard to a function that first
 * checks whether its view is already open. The quote travels a longer path: it posts its view id
 * in a message, a short timer follows, and only then is the page hidden and freed.
 */
#include "UI/Listino/Listino_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Listino/Frame_EsportaListino_Unit.h"
#include "UI/Listino/Frame_Listino_Preventivo_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Listino_Registrazione_Unit_detail {

constexpr int32_t kCmd_EsportaListino = 43;
constexpr int32_t kCmd_Preventivo = 44;

// What the registration keeps for one main window.
struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Listino_Preventivo> Preventivo;
    bool EsportaAperta = false;
    // Negative means not subscribed, which is what the destructor tests before it unsubscribes.
    int32_t ViewCloseSubscriberId = -1;
    ~TStato() override {
        if (ViewCloseSubscriberId >= 0)
            TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(ViewCloseSubscriberId);
        if (Preventivo) Preventivo->PrimaDiChiamareFree();
    }
};

// The lookup asks for a plain QObject and casts, because TStato has no meta-object of its own to
// search by. The cast therefore rests on the name alone: no other direct child of the window may
// be called the same.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Listino_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void ApriEsporta(TStato* s) {
    if (!s->Main || s->EsportaAperta) return;
    s->EsportaAperta = true;
    s->Main->MainView_Nascondi();
    // The wizard may report its close after the state has gone with its window, so the callback
    // holds a guarded pointer and checks it before it touches the flag.
    QPointer<TStato> vivo(s);
    TView_EsportaListino_Controller::Show(s->Main.Finestra(), {}, {}, [vivo](bool) {
        if (!vivo) return;
        vivo->EsportaAperta = false;
        if (vivo->Main) vivo->Main->MainView_Mostra();
    });
}

void ChiudiPreventivo(TStato* s) {
    QPointer<TFrame_Listino_Preventivo> v = s->Preventivo;
    if (!s->Main || !v) return;
    s->Main->Internal_HideFrame(TViewAperta_Enum::vaListinoPreventivo, v, true, [s, v] {
        if (!v) return;
        v->PrimaDiChiamareFree();
        v->deleteLater();
        // The pointer is emptied here and not left to the deferred delete, since ApriPreventivo
        // refuses to open while it is set. The comparison keeps a newer quote from being
        // forgotten.
        if (s->Preventivo == v) s->Preventivo = nullptr;
    });
}

void ApriPreventivo(TStato* s) {
    if (!s->Main || s->Preventivo) return;
    auto* v = new TFrame_Listino_Preventivo(s->Main.Finestra());
    v->hide();
    // Stored before Prepara, so that a close message sent while the page prepares itself already
    // finds its id here.
    s->Preventivo = v;
    v->Prepara();
    s->Main->Internal_ShowFrame(TViewAperta_Enum::vaListinoPreventivo, v, true, {});
}

}  // namespace Listino_Registrazione_Unit_detail

namespace LR_D = Listino_Registrazione_Unit_detail;

void Listino_RegistraComandi(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || LR_D::StatoDi(a_mainForm)) return;
    auto* s = new LR_D::TStato();
    s->setObjectName(u"Listino_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    // The quote says it is done through the close message of its own id.
    s->ViewCloseSubscriberId = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
        [s](const void*, const TQBX_ViewClose_Message& a_m) {
            // Every view's close message arrives here. An empty id is refused first, or it would
            // match a quote whose own id is empty.
            if (!s->Preventivo || a_m.ViewId().isEmpty() || a_m.ViewId() != s->Preventivo->GetUniqueViewId()) return;
            // The delay lets the sender finish delivering its message before the page that sent it
            // is hidden and freed.
            TTimerOneShot::Start(10, s, [s] {
                TUIExceptionGuard::Esegui(u"MAIN.Preventivo"_s, [s] { LR_D::ChiudiPreventivo(s); });
            });
        });
    a_mainForm->RegistraComando(LR_D::kCmd_EsportaListino,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.EsportaListino"_s, [s] { LR_D::ApriEsporta(s); }); });
    a_mainForm->RegistraComando(LR_D::kCmd_Preventivo,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.Preventivo"_s, [s] { LR_D::ApriPreventivo(s); }); });
}

TFrame_Listino_Preventivo* ListinoPreventivo_Vista(IFinestraPrincipale* a_mainForm) {
    LR_D::TStato* s = LR_D::StatoDi(a_mainForm);
    return s ? s->Preventivo.data() : nullptr;
}
