/*
 * Connects the export command of the main window to a wizard that is created on first use and then
 * hidden and shown again. A TStato object, a child of the window, links the command and the
 * wizard.
 */
#include "UI/DataExport/Esporta_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/DataExport/Frame_Esporta_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Esporta_Registrazione_Unit_detail {

constexpr int32_t kCmd_Esporta = 61;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrameEsporta> Vista;
};

// TStato declares no Q_OBJECT, so it is searched for as a plain QObject by name. The cast holds
// only while no other direct child of the window uses that name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Esporta_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

// Vista turns null by itself if the wizard is destroyed, and the next call then builds a new one.
void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrameEsporta(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->SetOnCloseProc([s] {
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        });
    }
    s->Vista->Prepara();
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaEsporta, s->Vista);
}

}  // namespace Esporta_Registrazione_Unit_detail

namespace ER_D = Esporta_Registrazione_Unit_detail;

void Esporta_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A state found under the window means the command is already registered, so a repeated call
    // changes nothing.
    if (!a_mainForm || ER_D::StatoDi(a_mainForm)) return;
    auto* s = new ER_D::TStato();
    s->setObjectName(u"Esporta_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(ER_D::kCmd_Esporta,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.Esporta"_s, [s] { ER_D::Apri(s); }); });
}
