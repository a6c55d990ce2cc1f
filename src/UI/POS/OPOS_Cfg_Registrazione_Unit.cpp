/*
 * Registers one command on a main window and runs the printer settings screen behind it. The
 * registration leaves a named state object under the window; the command builds the screen on
 * first use, keeps it there and shows the same one again later. Showing and hiding both go through
 * the window's hosted-view service.
 */
#include "UI/POS/OPOS_Cfg_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/POS/Frame_FMX_OPOS_Cfg_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace OPOS_Cfg_Registrazione_Unit_detail {

constexpr int32_t kCmd_TicketPrinterCfg = 54444;
// The screen's own size; smaller when the window is.
constexpr int kLarghezza = 800;
constexpr int kAltezza = 560;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_FMX_OPOS_Cfg> Vista;
};

// The state is found by object name among the window's direct children. TStato declares no
// Q_OBJECT, so the search asks for a plain QObject and the cast relies on nothing else using that
// name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"OPOS_Cfg_Registrazione"_s, Qt::FindDirectChildrenOnly)) : nullptr;
}

void Nascondi(TStato* s) {
    if (!s->Main || !s->Vista) return;
    s->Main->VisteOspitate()->Centrata_Nascondi(s->Vista, true);
    // Parked below the window until the next showing.
    s->Vista->move(s->Vista->x(), s->Main.Finestra()->height());
}

// View_TicketPrinterCfg_Show.
void Mostra(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_FMX_OPOS_Cfg(s->Main.Finestra());
        s->Vista->hide();
        QPointer<TStato> stato(s);
        // View and state are siblings under the window, so the callback holds a weak pointer in
        // case the state is deleted first.
        s->Vista->OnCloseProc = [stato] {
            if (stato) TUIExceptionGuard::Esegui(u"MAIN.TicketPrinterCfg.Close"_s, [&] { Nascondi(stato); });
        };
    }
    // Each side is the window's less 16, kept between 320 and the screen's own size: a width of
    // 700 gives 684, 1000 gives 800, and 300 gives 320.
    s->Vista->resize(qMin(kLarghezza, qMax(320, s->Main.Finestra()->width() - 16)), qMin(kAltezza, qMax(320, s->Main.Finestra()->height() - 16)));
    QPointer<TFrame_FMX_OPOS_Cfg> v = s->Vista;
    s->Main->VisteOspitate()->Centrata_Mostra(TViewAperta_Enum::vaNessuna, v, true, [v] {
        if (v) v->Prepare();
    });
}

}  // namespace OPOS_Cfg_Registrazione_Unit_detail

namespace OCR_D = OPOS_Cfg_Registrazione_Unit_detail;

void OPOS_Cfg_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || OCR_D::StatoDi(a_mainForm)) return;
    auto* s = new OCR_D::TStato();
    s->setObjectName(u"OPOS_Cfg_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(OCR_D::kCmd_TicketPrinterCfg,
                                [s] { TUIExceptionGuard::Esegui(u"MAIN.TicketPrinterCfg"_s, [s] { OCR_D::Mostra(s); }); });
}

TFrame_FMX_OPOS_Cfg* OPOS_Cfg_Vista(IFinestraPrincipale* a_mainForm) {
    OCR_D::TStato* s = OCR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
