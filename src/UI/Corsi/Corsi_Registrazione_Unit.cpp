/*
 * Connects a main window command to a courses view that is created at first use and then kept.
 * Each window has one TStato child object, found again by its object name, which holds the window
 * reference and the view. Corsi_RegistraComando must run before Corsi_Vista can find anything.
 */
#include "UI/Corsi/Corsi_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Corsi/Frame_Courses_Main_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Corsi_Registrazione_Unit_detail {

constexpr int32_t kCmd_Corsi = 64;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Courses_Main> Vista;
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    // TStato has no Q_OBJECT, so the search goes by name and the cast is unchecked: no other
    // direct child of the window may bear this name.
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Corsi_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_Courses_Main(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->FOnCloseProc = [s] {
            // The view is hidden 30 ms later, once the close call coming from the view itself has
            // returned; both pointers are checked again by then.
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        };
    }
    s->Vista->Animation_In_Start();
    // The end callback holds a guarded pointer, since the view may be gone when it runs.
    QPointer<TFrame_Courses_Main> v = s->Vista;
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaCourses, s->Vista, [v] {
        if (v) v->Animation_In_End();
    });
}

}  // namespace Corsi_Registrazione_Unit_detail

namespace CR_D = Corsi_Registrazione_Unit_detail;

void Corsi_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration for the same window does nothing.
    if (!a_mainForm || CR_D::StatoDi(a_mainForm)) return;
    auto* s = new CR_D::TStato();
    s->setObjectName(u"Corsi_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(CR_D::kCmd_Corsi,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.Corsi"_s, [s] { CR_D::Apri(s); }); });
}

TFrame_Courses_Main* Corsi_Vista(IFinestraPrincipale* a_mainForm) {
    CR_D::TStato* s = CR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
