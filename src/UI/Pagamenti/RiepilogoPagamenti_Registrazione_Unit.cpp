/*
 * Registers the command that opens the payments summary and handles its closing. The command and
 * the view's close callback share one guarded pointer to the open view: while it is set the
 * command does nothing, and closing clears it before the slide-out starts.
 */
#include "UI/Pagamenti/RiepilogoPagamenti_Registrazione_Unit.h"

#include <QPointer>
#include <memory>

#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace RiepilogoPagamenti_Registrazione_Unit_detail {

constexpr int32_t kCmd_RiepilogoPagamenti = 63;

void Chiudi(const TFinestraPrincipale_Rif& a_main, const std::shared_ptr<QPointer<TFrame_RiepilogoPagamenti>>& a_vista) {
    if (!a_main || !*a_vista) return;
    // The shared pointer is cleared first, so a second close request returns at once and the
    // command can open a new view while this one slides out. The local copy keeps track of the old
    // one.
    QPointer<TFrame_RiepilogoPagamenti> v = *a_vista;
    *a_vista = nullptr;
    a_main->Internal_HideFrame(TViewAperta_Enum::vaRiepilogoPagamenti, v, true, [v, main = a_main] {
        // Freed once the slide-out has ended and a further 30 ms have passed.
        TTimerOneShot::Start(30, main.Finestra(), [v] {
            // Null if something else destroyed the view during the wait.
            if (!v) return;
            v->setParent(nullptr);
            v->PrimaDiChiamareFree();
            delete v.data();
        });
    });
}

}  // namespace RiepilogoPagamenti_Registrazione_Unit_detail

namespace RPR_D = RiepilogoPagamenti_Registrazione_Unit_detail;

void RiepilogoPagamenti_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm) return;
    TFinestraPrincipale_Rif main(a_mainForm);
    auto vista = std::make_shared<QPointer<TFrame_RiepilogoPagamenti>>();
    a_mainForm->RegistraComando(RPR_D::kCmd_RiepilogoPagamenti, [main, vista] {
        if (!main || *vista) return;
        auto* v = new TFrame_RiepilogoPagamenti(nullptr);
        *vista = v;
        v->SetOnCloseProc([main, vista] {
            // Closing is put off by 40 ms, so the view's own callback has returned before the view
            // is hidden.
            TTimerOneShot::Start(40, main.Finestra(), [main, vista] {
                TUIExceptionGuard::Esegui(u"MAIN.RiepilogoPagamenti"_s, [main, vista] { RPR_D::Chiudi(main, vista); });
            });
        });
        main->Internal_ShowFrame(TViewAperta_Enum::vaRiepilogoPagamenti, v, true, {});
    });
}
