/*
 * Keeps one network page per main window, made at the first command and afterwards only shown and
 * hidden. The state object on the window holds a guarded pointer to the page, while the window
 * owns it as its parent. Closing runs through a short timer that hides the page and then has the
 * window work out its data location again.
 */
#include "UI/Main/Main_VisteRete_Unit.h"

#include <QPointer>

#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteRete_Unit_detail {

constexpr int32_t kCmd_Rete = 52;

struct TStato : QObject {
    QPointer<TForm1> Main;
    QPointer<TFrame_Progetto_CacheLocale_Stato> Vista;
    ~TStato() override {
        // The page is not deleted here, only prepared for its end, because its parent window frees
        // it.
        if (Vista) Vista->PrimaDiChiamareFree();
    }
};

TStato* StatoDi(TForm1* a_main) {
    return a_main ? static_cast<TStato*>(a_main->findChild<QObject*>(u"Main_VisteRete"_s, Qt::FindDirectChildrenOnly)) : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_Progetto_CacheLocale_Stato(s->Main);
        s->Vista->hide();
        s->Vista->SetOnClose([s](int32_t, bool) {
            // Hiding waits until the page's close callback has returned.
            TTimerOneShot::Start(30, s, [s] {
                TUIExceptionGuard::Esegui(u"MAIN.Rete"_s, [s] {
                    if (!s->Main || !s->Vista) return;
                    s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
                    s->Main->DbLocation_Ridetermina();
                });
            });
        });
    }
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaCfgImpostazioni, s->Vista);
}

}  // namespace Main_VisteRete_Unit_detail

namespace MVR_D = Main_VisteRete_Unit_detail;

void Main_VisteRete_RegistraComando(TForm1* a_mainForm) {
    // A second call for the same window finds the state by its name and returns.
    if (!a_mainForm || MVR_D::StatoDi(a_mainForm)) return;
    auto* s = new MVR_D::TStato();
    s->setObjectName(u"Main_VisteRete"_s);
    s->setParent(a_mainForm);
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(MVR_D::kCmd_Rete, [s] { TUIExceptionGuard::Esegui(u"MAIN.Rete"_s, [s] { MVR_D::Apri(s); }); });
}

TFrame_Progetto_CacheLocale_Stato* Main_VisteRete_Vista(TForm1* a_mainForm) {
    MVR_D::TStato* s = MVR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
