#include "UI/ArriviPartenze/ArriviEPartenze_Registrazione_Unit.h"

#include <QPointer>
#include <memory>

#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace ArriviEPartenze_Registrazione_Unit_detail {

constexpr int32_t kCmd_ArriviEPartenze = 7;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_ArriviEPartenze> Vista;
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"ArriviEPartenze_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

// The view closes over the main view shown again: a moment for the press to end, then it is taken
// off the window without a slide and, a moment later, freed.
void Chiudi(TStato* s, QPointer<TFrame_ArriviEPartenze> v) {
    if (!v) return;
    // An opening from now on makes a view of its own.
    if (s->Vista == v) s->Vista = nullptr;
    if (s->Main) s->Main->MainView_Mostra();
    v->PreparaPerAnimazioneDiUscita();
    TTimerOneShot::Start(80, s, [s, v] {
        if (!v) return;
        if (s->Main) {
            s->Main->Internal_HideFrame(TViewAperta_Enum::vaArriviEPartenze, v, false, nullptr);
            // Owned by the window until it goes, so a window closed meanwhile frees it too.
            v->setParent(s->Main.Finestra());
            v->hide();
        }
        v->AnimazioneDiUscitaTerminata();
        TTimerOneShot::Start(100, s, [v] {
            if (!v) return;
            v->PrimaDiChiamareFree();
            v->deleteLater();
        });
    });
}

// Made anew at each opening (it is freed when closed), then shown over the whole window at once,
// without a slide: its own entry reads the day under its cover.
void Mostra(TStato* s, QPointer<TFrame_ArriviEPartenze> v) {
    if (!v || !s->Main) return;
    v->PreparaPerAnimazioneDiIngresso();
    s->Main->Internal_ShowFrame(TViewAperta_Enum::vaArriviEPartenze, v, false, [v] {
        if (v) v->AnimazioneDiAperturaTerminata();
    });
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (s->Vista) {
        Mostra(s, s->Vista);
        return;
    }
    // A view just made shows 120 ms later, once the call that made it has ended; the wait runs
    // while it is being made.
    auto vista = std::make_shared<QPointer<TFrame_ArriviEPartenze>>();
    TTimerOneShot::Start(120, s, [s, vista] {
        TUIExceptionGuard::Esegui(u"MAIN.ArriviEPartenze"_s, [s, vista] { Mostra(s, *vista); });
    });
    s->Vista = new TFrame_ArriviEPartenze(s->Main.Finestra());
    s->Vista->hide();
    QPointer<TFrame_ArriviEPartenze> v = s->Vista;
    s->Vista->SetOnClose([s, v] { Chiudi(s, v); });
    *vista = v;
}

}  // namespace ArriviEPartenze_Registrazione_Unit_detail

namespace AEPR_D = ArriviEPartenze_Registrazione_Unit_detail;

void ArriviEPartenze_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || AEPR_D::StatoDi(a_mainForm)) return;
    auto* s = new AEPR_D::TStato();
    s->setObjectName(u"ArriviEPartenze_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(AEPR_D::kCmd_ArriviEPartenze,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.ArriviEPartenze"_s, [s] { AEPR_D::Apri(s); }); });
}

TFrame_ArriviEPartenze* ArriviEPartenze_Vista(IFinestraPrincipale* a_mainForm) {
    AEPR_D::TStato* s = AEPR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
