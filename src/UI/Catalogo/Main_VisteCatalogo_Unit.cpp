/*
 * Registers the four catalogue commands on a main window and keeps, in a TStato child of that
 * window, which catalogues are open. A command goes to Apri, which creates the view and slides it
 * in. A close message carrying the view's unique id leads, 40 ms later, to Chiudi, which slides it
 * out, frees it and has the project reloaded. The slots are QPointers, so a view deleted elsewhere
 * simply counts as closed.
 */
#include "UI/Catalogo/Main_VisteCatalogo_Unit.h"

#include <QPointer>
#include <cstdint>

#include "UI/Catalogo/Frame_Convenzione_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Risorse_AddEdit_Unit.h"
#include "UI/Stagioni/Frame_Stagioni_AddEdit_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteCatalogo_Unit_detail {

constexpr int32_t kCmd_Pacchetti = 22;
constexpr int32_t kCmd_Stagioni = 23;
constexpr int32_t kCmd_Risorse = 24;
constexpr int32_t kCmd_Convenzioni = 25;

// What the registration keeps for one main window; it goes with that window.
struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_ElencoBasePerAddEdit> Pacchetti;
    QPointer<TFrame_ElencoBasePerAddEdit> Risorse;
    QPointer<TFrame_ElencoBasePerAddEdit> Convenzioni;
    QPointer<TFrame_ElencoBasePerAddEdit> Stagioni;
    int32_t ViewMessageId = -1;
    // The subscribed handler captures this object by raw pointer, so the subscription has to end
    // with it.
    ~TStato() override { TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(ViewMessageId); }
    // Returns the slot itself, not a copy, so that Chiudi can empty it. Any value other than the
    // first three gives the Convenzioni slot.
    QPointer<TFrame_ElencoBasePerAddEdit>& Vista(TViewAperta_Enum a_quale) {
        return a_quale == TViewAperta_Enum::vaRisorse     ? Risorse
               : a_quale == TViewAperta_Enum::vaPacchetti ? Pacchetti
               : a_quale == TViewAperta_Enum::vaStagioni  ? Stagioni
                                                          : Convenzioni;
    }
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    // TStato has no Q_OBJECT, so it is looked up by name as a plain QObject; the cast holds only
    // as long as no other direct child of the window uses that name.
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Main_VisteCatalogo"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

// The catalogue slides out and is freed; the project is read again, since it may have changed.
void Chiudi(TStato* s, QPointer<TFrame_ElencoBasePerAddEdit>& a_vista, TViewAperta_Enum a_quale) {
    // A second close request for the same view finds the slot already empty and ends here.
    if (!s->Main || !a_vista) return;
    // Copied before the slot is emptied, since a_vista refers to that slot. The catalogue can then
    // be opened anew while the old view is still sliding out, and the callbacks work on their own
    // copies.
    QPointer<TFrame_ElencoBasePerAddEdit> v = a_vista;
    TFinestraPrincipale_Rif main = s->Main;
    a_vista = nullptr;
    main->Internal_HideFrame(a_quale, v, true, [v, main] {
        // Freed once the slide-out has ended and a further 30 ms have passed.
        TTimerOneShot::Start(30, main.Finestra(), [v, main] {
            // View and window are checked separately: the project is reloaded even if the view has
            // gone in the meantime.
            if (v) {
                v->setParent(nullptr);
                v->PrimaDiChiamareFree();
                delete v.data();
            }
            if (main) main->RicaricaProgetto();
        });
    });
}

void Apri(TStato* s, QPointer<TFrame_ElencoBasePerAddEdit>& a_vista, TViewAperta_Enum a_quale,
          TFrame_ElencoBasePerAddEdit* (*a_crea)(QWidget*)) {
    // A command for a catalogue that is already open does nothing.
    if (!s->Main || a_vista) return;
    TFrame_ElencoBasePerAddEdit* v = a_crea(nullptr);
    a_vista = v;
    s->Main->Internal_ShowFrame(a_quale, v, true, {});
}

}  // namespace Main_VisteCatalogo_Unit_detail

namespace Main_VisteCatalogo_D = Main_VisteCatalogo_Unit_detail;

// A repeated call for the same window finds the existing TStato and registers nothing twice; null
// is ignored.
void Main_VisteCatalogo_RegistraComandi(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || Main_VisteCatalogo_D::StatoDi(a_mainForm)) return;
    auto* s = new Main_VisteCatalogo_D::TStato();
    s->setObjectName(u"Main_VisteCatalogo"_s);
    // Being a child of the window makes the state findable by StatoDi and deletes it with the
    // window.
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    s->ViewMessageId = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>([s](const void*, const TViewMessage& a_m) {
        if (a_m.Kind() != TViewMessageKind_Enum::vmkClose || a_m.UniqueViewId().isEmpty()) return;
        const QString id = a_m.UniqueViewId();
        for (const TViewAperta_Enum quale : {TViewAperta_Enum::vaRisorse, TViewAperta_Enum::vaConvenzioni, TViewAperta_Enum::vaPacchetti,
                                            TViewAperta_Enum::vaStagioni}) {
            QPointer<TFrame_ElencoBasePerAddEdit>& vista = s->Vista(quale);
            if (!vista || id != vista->GetUniqueViewId()) continue;
            // The delay lets the message's sender finish before its view is taken down. The slot
            // is looked up again by kind when the timer fires, so a view that has gone by then is
            // not touched.
            TTimerOneShot::Start(40, s, [s, quale] {
                TUIExceptionGuard::Esegui(u"MAIN.Catalogo"_s, [s, quale] {
                    Main_VisteCatalogo_D::Chiudi(s, s->Vista(quale), quale);
                });
            });
        }
    });
    a_mainForm->RegistraComando(Main_VisteCatalogo_D::kCmd_Pacchetti, [s] {
        Main_VisteCatalogo_D::Apri(s, s->Pacchetti, TViewAperta_Enum::vaPacchetti, &TView_Pacchetti::CreateView);
    });
    a_mainForm->RegistraComando(Main_VisteCatalogo_D::kCmd_Stagioni, [s] {
        Main_VisteCatalogo_D::Apri(s, s->Stagioni, TViewAperta_Enum::vaStagioni, &TView_Stagioni::CreateView);
    });
    a_mainForm->RegistraComando(Main_VisteCatalogo_D::kCmd_Risorse, [s] {
        Main_VisteCatalogo_D::Apri(s, s->Risorse, TViewAperta_Enum::vaRisorse, &TView_Risorse::CreateView);
    });
    a_mainForm->RegistraComando(Main_VisteCatalogo_D::kCmd_Convenzioni, [s] {
        Main_VisteCatalogo_D::Apri(s, s->Convenzioni, TViewAperta_Enum::vaConvenzioni, &TView_Convenzioni::CreateView);
    });
}
