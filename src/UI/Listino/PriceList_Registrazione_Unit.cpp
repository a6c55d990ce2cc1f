/*
 * Keeps one price editor per main window behind a menu command. The state object hangs under the
 * window by name, and the editor is built on the first command and afterwards only shown and
 * hidden. Closing goes through a short timer, hides the editor, reloads the project and then runs
 * the command the operator may have asked for from the editor.
 */
#include "UI/Listino/PriceList_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Registrazione_Unit_detail {

constexpr int32_t kCmd_PriceList = 76;

// What the registration keeps for one main window; the editor is its child and goes with it.
struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_PriceList_Main> Vista;
    ~TStato() override {
        // The editor's Qt parent is the main window, not this object, so it is told to let go here
        // but not deleted. The guarded pointer is null if the window destroyed it first.
        if (Vista) Vista->PrimaDiChiamareFree();
    }
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"PriceList_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_PriceList_Main(s->Main.Finestra());
        s->Vista->hide();
        // Set once, when the editor is made, because the same editor serves every later opening.
        // The hiding waits for the timer, so the editor's own close code can return first.
        s->Vista->SetOnClose([s](int32_t, bool) {
            TTimerOneShot::Start(30, s, [s] {
                if (!s->Main || !s->Vista) return;
                s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
                // The prices saved reach the project read again; a command asked from the editor's
                // menu opens on them.
                const int32_t dopo = s->Vista->ComandoDopoLaChiusura();
                // The reload's callback holds its own reference to the window and the number by
                // value, so it needs neither the state nor the editor when it runs. A number of
                // zero or less means no command follows.
                TFinestraPrincipale_Rif main = s->Main;
                s->Main->RicaricaProgetto([main, dopo] {
                    if (main && dopo > 0) main->Internal_EseguiComandoDaMenu(dopo);
                });
            });
        });
    }
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaPriceListV2018, s->Vista);
}

}  // namespace PriceList_Registrazione_Unit_detail

namespace PLR_D = PriceList_Registrazione_Unit_detail;

void PriceList_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration for the same window finds the state by name and stops, so the command
    // keeps one handler and one editor.
    if (!a_mainForm || PLR_D::StatoDi(a_mainForm)) return;
    auto* s = new PLR_D::TStato();
    s->setObjectName(u"PriceList_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(PLR_D::kCmd_PriceList,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.PriceList"_s, [s] { PLR_D::Apri(s); }); });
}

TFrame_PriceList_Main* PriceList_Vista(IFinestraPrincipale* a_mainForm) {
    PLR_D::TStato* s = PLR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
