#include "UI/ArriviPartenze/ArriviEPartenze_Registrazione_Unit.h"

#include <QPointer>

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

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_ArriviEPartenze(s->Main.Finestra());
        s->Vista->hide();
        QPointer<TFrame_ArriviEPartenze> v = s->Vista;
        s->Vista->SetOnClose([s, v] {
            if (!v) return;
            v->PreparaPerAnimazioneDiUscita();
            TTimerOneShot::Start(30, s, [s, v] {
                if (!v) return;
                if (s->Main) s->Main->VisteOspitate()->Foglio_Nascondi(v, [v] {
                    if (!v) return;
                    v->AnimazioneDiUscitaTerminata();
                    v->PrimaDiChiamareFree();
                    v->deleteLater();
                });
            });
        });
    }
    QPointer<TFrame_ArriviEPartenze> v = s->Vista;
    v->PreparaPerAnimazioneDiIngresso();
    s->Main->VisteOspitate()->Foglio_Mostra(TViewAperta_Enum::vaArriviEPartenze, v, [v] {
        if (v) v->AnimazioneDiAperturaTerminata();
    });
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
