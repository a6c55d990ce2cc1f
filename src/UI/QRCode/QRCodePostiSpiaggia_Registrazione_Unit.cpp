/*
 * Registers a command on the main window that opens the beach spots' QR screen as a kept view. One
 * state object, a child of the window, links the registration, the command and the view's close
 * callback. The view is created at the first opening and reused afterwards.
 */
#include "UI/QRCode/QRCodePostiSpiaggia_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/Main_VisteOspitate_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "UI/QRCode/Frame_QRCode_Draw_PostiSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace QRCodePostiSpiaggia_Registrazione_Unit_detail {

constexpr int32_t kCmd_QRCodePostiSpiaggia = 13;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    // Turns null by itself if the view is deleted elsewhere, and Apri then builds a new one.
    QPointer<TFrame_QRCode_Draw_PostiSpiaggia_MAIN> Vista;
};

// The cast relies on no other direct child of the window bearing this object name.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(
                        a_main->Finestra()->findChild<QObject*>(u"QRCodePostiSpiaggia_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_QRCode_Draw_PostiSpiaggia_MAIN(s->Main.Finestra());
        s->Vista->hide();
        s->Vista->FOnCloseProc = [s] {
            // The delay lets the view's own close handling return before it is hidden. Window and
            // view are tested again because either may be gone after the 30 ms.
            TTimerOneShot::Start(30, s, [s] {
                if (s->Main && s->Vista) s->Main->VisteOspitate()->Mantenuta_Nascondi(s->Vista);
            });
        };
    }
    s->Vista->Prepare();
    s->Main->VisteOspitate()->Mantenuta_Mostra(TViewAperta_Enum::vaGeneraQRCodePostoSpiaggia, s->Vista);
}

}  // namespace QRCodePostiSpiaggia_Registrazione_Unit_detail

namespace QR_D = QRCodePostiSpiaggia_Registrazione_Unit_detail;

void QRCodePostiSpiaggia_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second call for the same window finds the state and leaves, so the command is registered
    // once per window.
    if (!a_mainForm || QR_D::StatoDi(a_mainForm)) return;
    auto* s = new QR_D::TStato();
    s->setObjectName(u"QRCodePostiSpiaggia_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->RegistraComando(QR_D::kCmd_QRCodePostiSpiaggia, [s] {
        TUIExceptionGuard::Esegui(u"MAIN.QRCodePostiSpiaggia"_s, [s] { QR_D::Apri(s); });
    });
}
