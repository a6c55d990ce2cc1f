/*
 * Registers the main window's command that opens a pass reader and remembers the reader opened
 * last. That memory is a named QObject under the main window: registering creates it, each run of
 * the command updates it and PassReader_Vista reads it. Its presence also marks the command as
 * registered, so a second registration does nothing.
 */
#include "UI/PassReader/PassReader_Registrazione_Unit.h"

#include <QPointer>

#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "UI/PassReader/Form_QRCodeScan_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace PassReader_Registrazione_Unit_detail {

constexpr int32_t kCmd_ControllaScheda = 4;

struct TStato : QObject {
    QPointer<TForm_BarcodeScan> Ultima;
};

// The cast relies on the name: among the window's direct children only a TStato may bear it.
TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main
               ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"PassReader_Registrazione"_s, Qt::FindDirectChildrenOnly))
               : nullptr;
}

}  // namespace PassReader_Registrazione_Unit_detail

namespace PR_D = PassReader_Registrazione_Unit_detail;

void PassReader_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || PR_D::StatoDi(a_mainForm)) return;
    auto* s = new PR_D::TStato();
    s->setObjectName(u"PassReader_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    TFinestraPrincipale_Rif main(a_mainForm);
    a_mainForm->RegistraComando(PR_D::kCmd_ControllaScheda, [s, main] {
        TUIExceptionGuard::Esegui(u"MAIN.ControllaScheda"_s, [s, main] {
            if (!main) return;
            auto* form = new TForm_BarcodeScan(main.Finestra());
            form->setAttribute(Qt::WA_DeleteOnClose, true);
            // Only the newest reader is remembered: once it is deleted this reads null, even with
            // an older one still open.
            s->Ultima = form;
            form->show();
        });
    });
}

TForm_BarcodeScan* PassReader_Vista(IFinestraPrincipale* a_mainForm) {
    PR_D::TStato* s = PR_D::StatoDi(a_mainForm);
    return s ? s->Ultima.data() : nullptr;
}
