/*
 * Registers command 65 on the main window; running it shows the import screen, made on first use
 * and reused afterwards. A TStato object, child of the window and found again by its object name,
 * ties the two together. Until registration and a first run of the command,
 * ImportaDatiPrecedenti_Vista returns null.
 */
#include "UI/Importa_DaV2019_AV2020/ImportaDatiPrecedenti_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Importa_DaV2019_AV2020/Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportaDatiPrecedenti_Registrazione_Unit_detail {

constexpr int32_t kCmd_ImportaDatiPrecedenti = 65;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Importa_DaV2019Embedded_AV2020Embedded> Vista;
};

// TStato has no Q_OBJECT, so the lookup goes by name on plain QObject. The cast is right only
// while no other direct child of the window bears this name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"ImportaDatiPrecedenti_Registrazione"_s,
                                                                      Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    // The QPointer turns null if the screen is destroyed, and the next command then builds
    // another.
    if (!s->Vista) {
        s->Vista = new TFrame_Importa_DaV2019Embedded_AV2020Embedded(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->FOnCloseProc = [s] {
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        };
    }
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaImportaDatiPrecedenti, s->Vista);
    s->Vista->Prepare();
}

}  // namespace ImportaDatiPrecedenti_Registrazione_Unit_detail

namespace IDPR_D = ImportaDatiPrecedenti_Registrazione_Unit_detail;

void ImportaDatiPrecedenti_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration for the same window finds the first TStato and does nothing.
    if (!a_mainForm || IDPR_D::StatoDi(a_mainForm)) return;
    auto* s = new IDPR_D::TStato();
    s->setObjectName(u"ImportaDatiPrecedenti_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(IDPR_D::kCmd_ImportaDatiPrecedenti, [s] {
        TUIExceptionGuard::Esegui(u"MAIN.ImportaDatiPrecedenti"_s, [s] { IDPR_D::Apri(s); });
    });
}

TFrame_Importa_DaV2019Embedded_AV2020Embedded* ImportaDatiPrecedenti_Vista(IFinestraPrincipale* a_mainForm) {
    IDPR_D::TStato* s = IDPR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
