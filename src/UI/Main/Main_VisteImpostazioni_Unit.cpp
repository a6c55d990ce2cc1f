/*
 * Gives one main window three commands: two slide pages and one separate window. A state object
 * hung on the main window remembers what is open, and the commands work on it. A slide page closes
 * in stages: it reports its close, a short timer starts the closing function, the main window
 * slides the page out, and a second timer detaches, prepares and deletes it. The users page
 * reports by message, the company page by its own close callback.
 */
#include "UI/Main/Main_VisteImpostazioni_Unit.h"

#include <QPointer>
#include <memory>

#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Main/Form_Configurazione_Unit.h"
#include "UI/Main/Frame_AziendaSoggetto_Phone_Portrait_Unit.h"
#include "UI/Main/Frame_Utente_AddEdit_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteImpostazioni_Unit_detail {

constexpr int32_t kCmd_Azienda = 21;
constexpr int32_t kCmd_Utenti = 212;
constexpr int32_t kCmd_Configurazione = 991;

// What the registration keeps for one main window; it goes with that window.
struct TStato : QObject {
    // Guarded pointers turn null when the window or a page is destroyed, which the functions that
    // open and close the pages test before acting.
    QPointer<TForm1> Main;
    QPointer<TFrame_ElencoBasePerAddEdit> Utenti;
    QPointer<TFrame_AziendaSoggetto_Phone_Portrait> Azienda;
    std::unique_ptr<TForm_Configurazione> Configurazione;  // created without owner, kept
    int32_t ViewMessageId = -1;
    ~TStato() override { TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(ViewMessageId); }
};

// The one state object is a child of the window under a fixed name (it has no meta-object of its own).
TStato* StatoDi(TForm1* a_main) {
    // The cast is unchecked, so no other direct child of the window may bear this name.
    return a_main ? static_cast<TStato*>(a_main->findChild<QObject*>(u"Main_VisteImpostazioni"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

// The callback works on its own copies, because the state forgets the page without waiting for the
// slide; a new users page can therefore be opened while the old one is still on its way out. The
// project is reloaded after the old page has been deleted.
void ChiudiUtenti(TStato* s) {
    if (!s->Main || !s->Utenti) return;
    QPointer<TFrame_ElencoBasePerAddEdit> v = s->Utenti;
    QPointer<TForm1> main = s->Main;
    main->Internal_HideFrame(TViewAperta_Enum::vaUtenti, v, true, [v, main] {
        // Freed once the slide-out has ended and a further 30 ms have passed.
        TTimerOneShot::Start(30, main, [v, main] {
            if (v) {
                v->setParent(nullptr);
                v->PrimaDiChiamareFree();
                delete v.data();
            }
            if (main) main->RicaricaProgetto();
        });
    });
    s->Utenti = nullptr;
}

void ApriUtenti(TStato* s) {
    // While a users page is open, the command does nothing more.
    if (!s->Main || s->Utenti) return;
    TFrame_ElencoBasePerAddEdit* v = TView_Utenti::CreateView(nullptr);
    s->Utenti = v;
    s->Main->Internal_ShowFrame(TViewAperta_Enum::vaUtenti, v, true, {});
}

void ChiudiAzienda(TStato* s) {
    if (!s->Main || !s->Azienda) return;
    QPointer<TFrame_AziendaSoggetto_Phone_Portrait> v = s->Azienda;
    QPointer<TForm1> main = s->Main;
    s->Azienda = nullptr;
    // The printed company data follow the file at once.
    TCalvexa::Instance().CaricaCache_AziendaSoggetto();
    main->Internal_HideFrame(TViewAperta_Enum::vaAziendaSoggetto, v, true, [v, main] {
        TTimerOneShot::Start(30, main, [v] {
            if (!v) return;
            v->setParent(nullptr);
            v->PrimaDiChiamareFree();
            delete v.data();
        });
    });
}

void ApriAzienda(TStato* s) {
    if (!s->Main || s->Azienda) return;
    auto* v = new TFrame_AziendaSoggetto_Phone_Portrait(nullptr);
    s->Azienda = v;
    v->SetOnClose([s](int32_t, bool) {
        // The delay lets the page's close callback return before the page is taken away. A second
        // close within the 40 ms finds Azienda already null and does nothing.
        TTimerOneShot::Start(40, s, [s] { TUIExceptionGuard::Esegui(u"MAIN.Azienda"_s, [s] { ChiudiAzienda(s); }); });
    });
    s->Main->Internal_ShowFrame(TViewAperta_Enum::vaAziendaSoggetto, v, true, {});
}

void ApriConfigurazione(TStato* s) {
    if (!s->Configurazione) s->Configurazione = std::make_unique<TForm_Configurazione>(nullptr);
    TForm_Configurazione* f = s->Configurazione.get();
    f->show();
    f->raise();
    f->activateWindow();
}

}  // namespace Main_VisteImpostazioni_Unit_detail

namespace Main_VisteImpostazioni_D = Main_VisteImpostazioni_Unit_detail;

void Main_VisteImpostazioni_RegistraComandi(TForm1* a_mainForm) {
    // Null or an already registered window ends the call here; a second state would subscribe
    // again and sit under the same name.
    if (!a_mainForm || Main_VisteImpostazioni_D::StatoDi(a_mainForm)) return;
    auto* s = new Main_VisteImpostazioni_D::TStato();
    s->setObjectName(u"Main_VisteImpostazioni"_s);
    // As a child of the window the state dies with it, which bounds the life of the bare s
    // captured below.
    s->setParent(a_mainForm);
    s->Main = a_mainForm;
    s->ViewMessageId = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>([s](const void*, const TViewMessage& a_m) {
        // Close messages of other views arrive here as well; only the id of the users page now
        // open gets through.
        if (a_m.Kind() != TViewMessageKind_Enum::vmkClose || a_m.UniqueViewId().isEmpty()) return;
        if (s->Utenti && a_m.UniqueViewId() == s->Utenti->GetUniqueViewId())
            TTimerOneShot::Start(40, s, [s] { TUIExceptionGuard::Esegui(u"MAIN.Utenti"_s, [s] { Main_VisteImpostazioni_D::ChiudiUtenti(s); }); });
    });
    a_mainForm->RegistraComando(Main_VisteImpostazioni_D::kCmd_Utenti, [s] { Main_VisteImpostazioni_D::ApriUtenti(s); });
    a_mainForm->RegistraComando(Main_VisteImpostazioni_D::kCmd_Azienda, [s] { Main_VisteImpostazioni_D::ApriAzienda(s); });
    a_mainForm->RegistraComando(Main_VisteImpostazioni_D::kCmd_Configurazione, [s] { Main_VisteImpostazioni_D::ApriConfigurazione(s); });
}

TForm_Configurazione* Main_VisteImpostazioni_Configurazione(TForm1* a_mainForm) {
    Main_VisteImpostazioni_D::TStato* s = Main_VisteImpostazioni_D::StatoDi(a_mainForm);
    return s ? s->Configurazione.get() : nullptr;
}
