/*
 * Hooks the receipt print options page to a command of the main window. Registration leaves one
 * TStato under the window, which serves as the command's target, as resize filter and as the place
 * where the page is remembered. The command creates the page on first use, then sizes, raises,
 * shows and prepares it; later calls reuse the same page, because closing only hides it.
 */
#include "UI/Stampa_Ricevuta/StampaRicevuta_Opzioni_Registrazione_Unit.h"

#include <QEvent>
#include <QPointer>

#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevuta_Opzioni_Registrazione_Unit_detail {

constexpr int32_t kCmd_StampaRicevuta_Opzioni = 53;

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Stampa_Ricevuta_Opzioni> Vista;

    // The view on show stays over the whole window when the window takes another size.
    bool eventFilter(QObject* a_o, QEvent* a_e) override {
        if (a_e->type() == QEvent::Resize && Vista && !Vista->isHidden() && Main && a_o == Main.Finestra())
            Vista->setGeometry(Main.Finestra()->rect());
        return false;
    }
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    // TStato has no Q_OBJECT macro, so it is found by object name and then cast; no other direct
    // child of the window may use that name.
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"StampaRicevuta_Opzioni_Registrazione"_s,
                                                                       Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Apri(TStato* s) {
    if (!s->Main) return;
    if (!s->Vista) {
        s->Vista = new TFrame_Stampa_Ricevuta_Opzioni(s->Main.Finestra());
        s->Vista->hide();
        QPointer<TFrame_Stampa_Ricevuta_Opzioni> v = s->Vista;
        // The page keeps this callback, so it captures a guarded pointer, which turns null by
        // itself once the page is deleted.
        s->Vista->SetOnClose([v](QWidget*, bool) {
            if (!v) return;
            v->lower();
            v->hide();
        });
    }
    // Over the whole window; the view on show does not change.
    s->Vista->setGeometry(s->Main.Finestra()->rect());
    s->Vista->raise();
    s->Vista->show();
    s->Vista->Prepara();
}

}  // namespace StampaRicevuta_Opzioni_Registrazione_Unit_detail

namespace SROR_D = StampaRicevuta_Opzioni_Registrazione_Unit_detail;

void StampaRicevuta_Opzioni_RegistraComando(IFinestraPrincipale* a_mainForm) {
    // A second registration on the same window stops here, which avoids a second filter and a
    // second state.
    if (!a_mainForm || SROR_D::StatoDi(a_mainForm)) return;
    auto* s = new SROR_D::TStato();
    s->setObjectName(u"StampaRicevuta_Opzioni_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    a_mainForm->Finestra()->installEventFilter(s);
    a_mainForm->RegistraComando(SROR_D::kCmd_StampaRicevuta_Opzioni, [s] {
        TUIExceptionGuard::Esegui(u"MAIN.StampaRicevuta_Opzioni"_s, [s] { SROR_D::Apri(s); });
    });
}

TFrame_Stampa_Ricevuta_Opzioni* StampaRicevuta_Opzioni_Vista(IFinestraPrincipale* a_mainForm) {
    SROR_D::TStato* s = SROR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
