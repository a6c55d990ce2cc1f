/*
 * Shows a view in a modal window of its own and closes that window when the view asks for it.
 * ShowForm fills the window, Prepara creates the view and subscribes to the close message, and the
 * first show event runs the open callback. A close message with the view's id starts a short
 * timer, after which SequenzaDiChiusura runs the close callbacks, frees the view and ends the
 * dialog. Until that sequence sets FChiusuraConsentita, every other way of closing is refused. A
 * static registry tracks the windows in use.
 */
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The registry owns the entries but not the windows; these belong to Qt, so an entry's pointer
// must be cleared before its window goes.
std::vector<std::unique_ptr<TFormInfo>>& Registro_() {
    static std::vector<std::unique_ptr<TFormInfo>> registro;
    return registro;
}
}  // namespace

const std::vector<std::unique_ptr<TFormInfo>>& TFormPerTksFormTransition::Registro() { return Registro_(); }

void TFormPerTksFormTransition::ShowForm(QWidget* a_fromForm, std::unique_ptr<TViewContenutaFactoryBase> a_params,
                                         std::function<void()> a_onAfterOpenProc, TChiudiBoolProc a_onBeforeCloseProc,
                                         TChiudiBoolProc a_onAfterCloseProc) {
    CheckMainThread();
    if (!a_params) return;
    auto& registro = Registro_();
    TFormPerTksFormTransition* form = nullptr;
    for (const auto& info : registro) {
        if (info->Usata) continue;
        if (info->Form) {
            form = info->Form;
            info->Usata = true;
        }
        break;
    }
    // A window that has closed leaves a null pointer in its entry, and then a new window is made
    // here.
    if (!form) {
        form = new TFormPerTksFormTransition(a_fromForm ? a_fromForm->window() : nullptr);
        auto info = std::make_unique<TFormInfo>();
        info->Form = form;
        info->Usata = true;
        registro.push_back(std::move(info));
    }
    Form_CopyBounds(a_fromForm ? a_fromForm->window() : nullptr, form);
    // The title is read now, because the parameters are moved into the window further down.
    form->setWindowTitle(a_params->TitoloPerWindows);
    form->OnAfterOpenProc = std::move(a_onAfterOpenProc);
    form->OnBeforeCloseProc = std::move(a_onBeforeCloseProc);
    form->OnAfterCloseProc = std::move(a_onAfterCloseProc);
    // Callbacks and parameters must be in place before the next steps: Prepara creates the view
    // from FParams, and opening the window triggers the open callback.
    form->FParams = std::move(a_params);
    form->Prepara();
    TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(form->FView);
    form->setModal(true);
    // open() returns at once, so the caller goes on while the window is up and learns of the
    // result through the callbacks.
    form->open();
}

TFormPerTksFormTransition::TFormPerTksFormTransition(QWidget* a_parent) : QDialog(a_parent) {
    setObjectName(u"FormPerTksFormTransition"_s);
    resize(640, 480);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // When the modal loop has ended the window is freed.
    connect(this, &QDialog::finished, this, [this] { deleteLater(); });
}

TFormPerTksFormTransition::~TFormPerTksFormTransition() {
    // A window destroyed without the closing sequence, for example together with its parent, is
    // still subscribed here. An id below 0 means no subscription.
    if (FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId >= 0)
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(
            FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId);
    SegnaNonUsata(true);
}

bool TFormPerTksFormTransition::UsaSfondo() const { return FParams && FParams->FormBackgroundColor_Usa; }

void TFormPerTksFormTransition::Prepara() {
    // The flags go back to their starting state before the window opens; a leftover
    // FAperturaSegnalata would suppress the open callback.
    FChiusuraFormInCorso = false;
    FPuoiChiudureView = false;
    FChiusuraConsentita = false;
    FAperturaSegnalata = false;
    if (FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId < 0) {
        const QPointer<TFormPerTksFormTransition> vivo(this);
        FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId =
            TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
                [this, vivo](const void*, const TQBX_ViewClose_Message& a_msg) {
                    // The guarded pointer is tested first, since the members may not be touched
                    // once the window is destroyed.
                    if (!vivo || !FView) return;
                    const QString id = TQBX_ViewHelper::GetUniqueViewId(FView);
                    // The message reaches every open window of this kind, so each one answers only
                    // to the id of its own view.
                    if (id.isEmpty() || id != a_msg.ViewId()) return;
                    FPuoiChiudureView = true;
                    // Closing goes through the timer because the sequence frees the view, which
                    // may still be busy sending this message.
                    ChiudiForm_Timer(0, a_msg.Risultato());
                });
    }
    if (!FView && FParams) {
        FView = FParams->CreaViewContenuta(this);
        if (FView) layout()->addWidget(FView);
    }
    update();
}

void TFormPerTksFormTransition::paintEvent(QPaintEvent* a_event) {
    if (UsaSfondo()) {
        QPainter p(this);
        p.fillRect(rect(), TKitStyle::Colore(FParams->FormBackgroundColor));
    }
    QDialog::paintEvent(a_event);
}

void TFormPerTksFormTransition::showEvent(QShowEvent* a_event) {
    QDialog::showEvent(a_event);
    // Show events can come again, for instance when a window is hidden and shown; the open
    // callback runs for the first one only.
    if (FAperturaSegnalata) return;
    FAperturaSegnalata = true;
    TQBX_ViewHelper::AnimazioneDiIngressoTerminata(FView);
    // Moved out of the member before the call, so the callback cannot run a second time.
    const auto proc = std::move(OnAfterOpenProc);
    OnAfterOpenProc = nullptr;
    if (proc) (void)TUIExceptionGuard::Esegui(objectName(), proc);
}

void TFormPerTksFormTransition::closeEvent(QCloseEvent* a_event) {
    // The close button of the title bar ends here and has no effect by itself.
    if (!FChiusuraConsentita) {
        a_event->ignore();
        return;
    }
    SegnaNonUsata(true);  // the window is freed once its modal loop ends
    QDialog::closeEvent(a_event);
}

// QDialog calls this for the Escape key, which is therefore ignored too while closing is not
// allowed.
void TFormPerTksFormTransition::reject() {
    if (FChiusuraConsentita) QDialog::reject();
}

void TFormPerTksFormTransition::done(int a_result) {
    if (!FChiusuraConsentita) return;
    // The entry is cleared before the base class emits finished, which schedules the deletion of
    // the window. Repeating the call later is harmless, as no entry points to this window any
    // more.
    SegnaNonUsata(true);
    QDialog::done(a_result);
}

void TFormPerTksFormTransition::keyReleaseEvent(QKeyEvent* a_event) { QDialog::keyReleaseEvent(a_event); }

void TFormPerTksFormTransition::SegnaNonUsata(bool a_dimenticaForm) {
    for (const auto& info : Registro_()) {
        if (info->Form != this) continue;
        info->Usata = false;
        if (a_dimenticaForm) info->Form = nullptr;
    }
}

void TFormPerTksFormTransition::ChiudiForm_Timer(int32_t a_delayMs, bool a_risultato) {
    // The first request wins: if the view reports true and then false before the timer fires, the
    // result stays true.
    if (FChiusuraFormInCorso) return;
    FChiusuraFormInCorso = true;
    // A delay of 0 or less becomes 60 ms.
    TTimerOneShot::Start(uint32_t(a_delayMs <= 0 ? 60 : a_delayMs), this, [this, a_risultato] {
        (void)TUIExceptionGuard::Esegui(objectName(), [&] { SequenzaDiChiusura(a_risultato); });
    });
}

void TFormPerTksFormTransition::SequenzaDiChiusura(bool a_risultato) {
    // Unsubscribed first, so that nothing in the steps below can bring in another close message.
    if (FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId >= 0) {
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(
            FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId);
        FMessaggioDiChiusura_DallaViewContenuto_MessageSubscriberId = -1;
    }
    if (const TChiudiBoolProc proc = std::move(OnBeforeCloseProc)) {
        OnBeforeCloseProc = nullptr;
        proc(a_risultato);
    }
    TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(FView);
    TQBX_ViewHelper::AnimazioneDiUscitaTerminata(FView);
    // This callback runs while the view still exists and the dialog is still open, so it can read
    // the view's final state.
    if (const TChiudiBoolProc proc = std::move(OnAfterCloseProc)) {
        OnAfterCloseProc = nullptr;
        proc(a_risultato);
    }
    if (QWidget* v = FView) {
        // The member is cleared before the view is freed, so code that runs meanwhile finds no
        // view instead of a dying one.
        FView = nullptr;
        TQBX_ViewHelper::FreeAndNilView(v);
    }
    FParams.reset();
    // Must precede done(), which returns without closing while the flag is false.
    FChiusuraConsentita = true;
    done(a_risultato ? QDialog::Accepted : QDialog::Rejected);
}

TViewFactory& TViewFactory::Instance() {
    // Built on the first call and shared from then on; C++ makes this initialisation happen once
    // even with several threads.
    static TViewFactory instance;
    return instance;
}
