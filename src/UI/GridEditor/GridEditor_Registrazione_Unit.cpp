/*
 * Hooks two commands into the main window and keeps their shared state in one QObject, a child of
 * that window found again by its object name. The grid editor is built for each opening, shown as
 * a hosted page, and hidden and deleted by timers after it reports its close. The sector files
 * window is modal and hides the main view meanwhile. Both paths end by reloading the project.
 */
#include "UI/GridEditor/GridEditor_Registrazione_Unit.h"

#include <QPointer>

#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/Frame_SettoriLogici_File_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace GridEditor_Registrazione_Unit_detail {

constexpr int32_t kCmd_ModificaSpiaggia = 32;
constexpr int32_t kCmd_SettoriEFile = 41;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_GridEditor_Form> Vista;
    // If this state goes while the form is still open, the form still gets its call before being
    // freed; Vista reads null if the form went first.
    ~TStato() override {
        if (Vista) Vista->PrimaDiChiamareFree();
    }
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    // The cast relies on this name being given only to a TStato.
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"GridEditor_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Chiudi(TStato* s) {
    if (!s->Main || !s->Vista) return;
    QPointer<TFrame_GridEditor_Form> v = s->Vista;
    // Cleared first, so a repeated close returns at once and a new opening can build its own form
    // while this one awaits deletion.
    s->Vista = nullptr;
    s->Main->VisteOspitate()->Mantenuta_Nascondi(v);
    TTimerOneShot::Start(40, s, [v] {
        if (!v) return;
        v->PrimaDiChiamareFree();
        delete v.data();
    });
    s->Main->RicaricaProgetto();
}

void Apri(TStato* s) {
    if (!s->Main || s->Vista) return;
    auto* v = new TFrame_GridEditor_Form(s->Main.Finestra());
    v->hide();
    s->Vista = v;
    v->FOnViewClose = [s](bool) {
        // The callback comes from the form itself, so the close that leads to its deletion runs
        // later, from a timer.
        TTimerOneShot::Start(10, s, [s] { TUIExceptionGuard::Esegui(u"MAIN.GridEditor"_s, [s] { Chiudi(s); }); });
    };
    // Made for this opening and freed at its close: shown at once.
    s->Main->VisteOspitate()->Pagina_Mostra(TViewAperta_Enum::vaLayoutEditor_Grid_Aprile2016, v);
}

// "Settori e file": the modal window over the hidden main view; the project is read again after.
void ApriSettori(TStato* s) {
    if (!s->Main || TForm_SettoriLogici_File::Istanza()) return;
    s->Main->MainView_Nascondi();
    TFinestraPrincipale_Rif main = s->Main;
    TForm_SettoriLogici_File::ShowForm(s->Main.Finestra(), [main](bool) {
        if (!main) return;
        main->MainView_Mostra();
        main->RicaricaProgetto();
    });
}

}  // namespace GridEditor_Registrazione_Unit_detail

namespace GER_D = GridEditor_Registrazione_Unit_detail;

void GridEditor_RegistraComandi(IFinestraPrincipale* a_mainForm) {
    // A second registration would add a second state under the same name, so it is refused.
    if (!a_mainForm || GER_D::StatoDi(a_mainForm)) return;
    auto* s = new GER_D::TStato();
    s->setObjectName(u"GridEditor_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(GER_D::kCmd_ModificaSpiaggia,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.GridEditor"_s, [s] { GER_D::Apri(s); }); });
    a_mainForm->RegistraComando(GER_D::kCmd_SettoriEFile,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.SettoriLogici"_s, [s] { GER_D::ApriSettori(s); }); });
}

TFrame_GridEditor_Form* GridEditor_Form(IFinestraPrincipale* a_mainForm) {
    GER_D::TStato* s = GER_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
