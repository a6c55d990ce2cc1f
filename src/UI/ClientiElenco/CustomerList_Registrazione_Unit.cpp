/*
 * Hooks two commands into the main window, the guests list and the agreements summary, and runs
 * both under the exception guard. The list's state is a named child object of the window, so a
 * repeated registration and CustomerList_Vista find the same one. The summary's view sits in a
 * guarded pointer shared by its lambdas. Both views close through a one-shot timer, so neither is
 * hidden or freed inside its own close callback.
 */
#include "UI/ClientiElenco/CustomerList_Registrazione_Unit.h"

#include <QPointer>
#include <memory>

#include "UI/ClientiElenco/Form_Convenzioni_Riepilogo_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_feb2018_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerList_Registrazione_Unit_detail {

constexpr int32_t kCmd_Clienti = 12;
constexpr int32_t kCmd_RiepilogoConvenzioni = 11;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_CustomerList_feb2018> Vista;
};

// TStato has no Q_OBJECT, so it is searched for by name and not by type; the cast is right only
// while no other direct child of the window uses that name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"CustomerList_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_CustomerList_feb2018(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->FOnCloseProc = [s] {
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        };
    }
    // Comes before the showing, whose callback ends the animation; the guarded pointer turns that
    // callback into a no-op if the view is gone by then.
    s->Vista->AnimationIn_Start();
    QPointer<TFrame_CustomerList_feb2018> v = s->Vista;
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaElencoClienti, s->Vista, [v] {
        if (v) v->AnimationIn_End();
    });
}

}  // namespace CustomerList_Registrazione_Unit_detail

namespace CLR_D = CustomerList_Registrazione_Unit_detail;

void CustomerList_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || CLR_D::StatoDi(a_mainForm)) return;
    auto* s = new CLR_D::TStato();
    s->setObjectName(u"CustomerList_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(CLR_D::kCmd_Clienti,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.Clienti"_s, [s] { CLR_D::Apri(s); }); });
}

TFrame_CustomerList_feb2018* CustomerList_Vista(IFinestraPrincipale* a_mainForm) {
    CLR_D::TStato* s = CLR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}

void ConvenzioniRiepilogo_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm) return;
    TFinestraPrincipale_Rif main(a_mainForm);
    auto vista = std::make_shared<QPointer<TForm_Convenzioni_Riepilogo>>();
    a_mainForm->RegistraComando(CLR_D::kCmd_RiepilogoConvenzioni, [main, vista] {
        TUIExceptionGuard::Esegui(u"MAIN.RiepilogoConvenzioni"_s, [main, vista] {
            // The pointer is emptied only in the closing timer, so a command given while a summary
            // is open or about to close does nothing.
            if (!main || *vista) return;
            auto* v = new TForm_Convenzioni_Riepilogo(main.Finestra());
            *vista = v;
            v->FOnCloseProc = [main, vista] {
                TTimerOneShot::Start(30, main.Finestra(), [main, vista] {
                    // w carries the old view through hiding, clean-up and deletion, while the
                    // shared pointer is already free for the next opening.
                    QPointer<TForm_Convenzioni_Riepilogo> w = *vista;
                    *vista = nullptr;
                    if (!w) return;
                    if (main) main->VisteOspitate()->Centrata_Nascondi(w, true);
                    w->PrimaDiChiamareFree();
                    w->deleteLater();
                });
            };
            main->VisteOspitate()->Centrata_Mostra(TViewAperta_Enum::vaRiepilogoConvenzioni, v, true);
        });
    });
}
