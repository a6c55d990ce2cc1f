/*
 * Registers the end-of-day command on a main window and opens its view. One state object, a named
 * child of the window, holds the view from the first opening on, so later commands show the same
 * view again; closing hides it and doesn't delete it.
 */
#include "UI/Pagamenti/EndOfDay_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Pagamenti/Frame_EndOfDay_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace EndOfDay_Registrazione_Unit_detail {

constexpr int32_t kCmd_EndOfDay = 15;

// What the registration keeps for one main window; the view is its child and goes with it.
struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_EndOfDay> Vista;
    ~TStato() override {
        // Vista is null here if the view was deleted first; otherwise the view gets this call
        // before its own destruction.
        if (Vista) Vista->PrimaDiChiamareFree();
    }
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"EndOfDay_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_EndOfDay(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->SetOnClose([s](int32_t, bool) {
            // The hide is left to a one-shot timer and not done inside the view's own close
            // callback; either pointer may be gone when it fires, hence the second test.
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        });
    }
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaEndOfDay, s->Vista);
}

}  // namespace EndOfDay_Registrazione_Unit_detail

namespace EODR_D = EndOfDay_Registrazione_Unit_detail;

void EndOfDay_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration for the same window stops here, since the state from the first is
    // found by name.
    if (!a_mainForm || EODR_D::StatoDi(a_mainForm)) return;
    auto* s = new EODR_D::TStato();
    s->setObjectName(u"EndOfDay_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(EODR_D::kCmd_EndOfDay,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.EndOfDay"_s, [s] { EODR_D::Apri(s); }); });
}

TFrame_EndOfDay* EndOfDay_Vista(IFinestraPrincipale* a_mainForm) {
    EODR_D::TStato* s = EODR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
