/*
 * Connects the help view to the main window and manages its life. Registration attaches a state
 * object to the window, subscribes to view close messages and installs the e-mail address
 * question. Opening creates a fresh view; a close message carrying its id leads to Chiudi, which
 * hides and then deletes it. Deleting the state object undoes all three: subscription, question
 * and view.
 */
#include "UI/Help/Aiuto_Registrazione_Unit.h"

#include <QInputDialog>
#include <QPointer>

#include "UI/Help/Frame_Main_Aiuto_Unit.h"
#include "Foundation/IView_Unit.h"
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Aiuto_Registrazione_Unit_detail {

struct TStato : QObject {
    TFinestraPrincipale_Rif Main;
    QPointer<TFrame_Main_Aiuto> Vista;
    // Negative means there is no subscription, which the destructor tests before unsubscribing.
    int32_t Sottoscrizione = -1;
    ~TStato() override {
        if (Sottoscrizione >= 0) TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(Sottoscrizione);
        // The question belongs to this window: nothing asks through it once the window is gone.
        TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(nullptr);
        // Covers a window closed while help is still open. PrimaDiChiamareFree detaches the view
        // from its parent, and the QPointer is null if the view has already been deleted.
        if (Vista) {
            Vista->PrimaDiChiamareFree();
            delete Vista.data();
        }
    }
};

TStato* StatoDi(IFinestraPrincipale* a_main) {
    return a_main ? static_cast<TStato*>(a_main->Finestra()->findChild<QObject*>(u"Aiuto_Registrazione"_s, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void Chiudi(TStato* s) {
    if (!s->Main || !s->Vista) return;
    QPointer<TFrame_Main_Aiuto> v = s->Vista;
    TFinestraPrincipale_Rif main = s->Main;
    // Cleared before hiding starts, so from here the view counts as closed: a repeated close
    // message finds nothing, and help can be opened again while the old view is going away.
    s->Vista = nullptr;
    // The help page opens and closes in place, without a slide.
    main->Internal_HideFrame(TViewAperta_Enum::vaAiuto, v, false, [v, main] {
        // Deletion waits 30 ms after the hide callback so that callback can finish; the QPointer
        // covers a view already destroyed in the meantime.
        TTimerOneShot::Start(30, main.Finestra(), [v] {
            if (!v) return;
            v->PrimaDiChiamareFree();
            delete v.data();
        });
    });
}

void Apri(TStato* s) {
    // One help view at a time: a request while one is open is ignored.
    if (!s->Main || s->Vista) return;
    auto* v = new TFrame_Main_Aiuto(nullptr);
    s->Vista = v;
    s->Main->Internal_ShowFrame(TViewAperta_Enum::vaAiuto, v, false, {});
}

}  // namespace Aiuto_Registrazione_Unit_detail

namespace AR_D = Aiuto_Registrazione_Unit_detail;

void Aiuto_Registra(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm || AR_D::StatoDi(a_mainForm)) return;
    auto* s = new AR_D::TStato();
    s->setObjectName(u"Aiuto_Registrazione"_s);
    s->setParent(a_mainForm->Finestra());
    s->Main = a_mainForm;
    // The handler and its timer hold a QPointer, because either could run after the state object
    // is deleted with its window.
    QPointer<AR_D::TStato> ps = s;
    s->Sottoscrizione = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>(
        [ps](const void*, const TViewMessage& a_m) {
            if (!ps || !ps->Vista || a_m.Kind() != TViewMessageKind_Enum::vmkClose) return;
            // Close messages from other views arrive here too; comparing ids keeps them from
            // closing help.
            if (a_m.UniqueViewId() != ps->Vista->GetUniqueViewId()) return;
            // The message comes from inside the view's own timer: close once it has returned.
            TTimerOneShot::Start(1, ps, [ps] { TUIExceptionGuard::Esegui(u"MAIN.Aiuto"_s, [ps] { AR_D::Chiudi(ps); }); });
        });
    TFinestraPrincipale_Rif main = a_mainForm;
    TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(
        [main](const QString& a_caption, const QString& a_etichetta, const QString& a_proposto,
               TInviaEMailAAmministratoreHelper::TRispostaIndirizzo a_risposta) {
            auto* d = new QInputDialog(main.Finestra());
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->setWindowTitle(a_caption);
            d->setLabelText(a_etichetta);
            d->setTextValue(a_proposto);
            d->setInputMode(QInputDialog::TextInput);
            // The finished signal comes for both outcomes, so the requester gets an answer on
            // cancel as well, with false as the first argument.
            QObject::connect(d, &QDialog::finished, d, [d, a_risposta](int a_result) {
                TUIExceptionGuard::Esegui(u"MAIN.InviaEMail"_s,
                                          [&] { a_risposta(a_result == QDialog::Accepted, d->textValue()); });
            });
            // Returns at once instead of waiting for the user. That is why the dialog lives on the
            // heap, deletes itself on closing and answers through a callback.
            d->open();
        });
}

void Aiuto_Apri(IFinestraPrincipale* a_mainForm) {
    AR_D::TStato* s = AR_D::StatoDi(a_mainForm);
    if (!s) return;
    TUIExceptionGuard::Esegui(u"MAIN.Aiuto"_s, [s] { AR_D::Apri(s); });
}

TFrame_Main_Aiuto* Aiuto_Vista(IFinestraPrincipale* a_mainForm) {
    AR_D::TStato* s = AR_D::StatoDi(a_mainForm);
    return s ? s->Vista.data() : nullptr;
}
