/*
 * Takes a sheet through slide in, close request and slide out, reporting the stages to
 * FOnStatoProc. Mostra2 places the view and picks how its close request arrives: a message when it
 * has a unique id, else the close procedure. Both routes meet in AvviaChiusuraDaUI, which lets
 * only the first request through. Timed steps then start the exit and run the close callback, and
 * UscitaTerminata lets go of the view. Timers and animation end are tied to FContesto, so
 * replacing it drops them.
 */
#include "UI/Kit/TPresentaViewModale_Unit.h"

#include <QPropertyAnimation>
#include <QWidget>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/IView_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "UI/Kit/TQBX_ScreenShot_Helper_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TPresentaViewModale::TPresentaViewModale() : FContesto(std::make_unique<QObject>()) {}

TPresentaViewModale::~TPresentaViewModale() { PrimaDiChiamareFree(); }

void TPresentaViewModale::PrimaDiChiamareFree() {
    // The callbacks go first, so the caller hears nothing more. The view itself is not touched
    // here and stays with its parent window.
    FViewModale_OnClose = nullptr;
    FOnStatoProc = nullptr;
    Disiscriviti();
    FContesto = std::make_unique<QObject>();  // pending steps are dropped
}

void TPresentaViewModale::Stato(TPresentaViewModale_StatoEnum a_stato) {
    // Calls a copy, so the callback may clear or replace FOnStatoProc while it runs.
    if (const TOnStatoProc proc = FOnStatoProc) proc(a_stato);
}

void TPresentaViewModale::Iscriviti() {
    // Dropping the earlier subscription first keeps at most one per presenter.
    Disiscriviti();
    FViewMessageSubscriberId = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>(
        [this](const void*, const TViewMessage& a_msg) { ViewMessage(a_msg); });
}

void TPresentaViewModale::Disiscriviti() {
    // A negative id means not subscribed, which makes repeated calls harmless.
    if (FViewMessageSubscriberId < 0) return;
    TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(FViewMessageSubscriberId);
    FViewMessageSubscriberId = -1;
}

void TPresentaViewModale::Mostra(QWidget* a_controlOfForm, QWidget* a_view, TOnTerminatoProc a_onClose) {
    Mostra2(a_controlOfForm, a_view, true, nullptr, std::move(a_onClose));
}

void TPresentaViewModale::Mostra2(QWidget* a_controlOfForm, QWidget* a_view, bool a_deallocaQuandoChiusa,
                                  TOnStatoProc a_onStato, TOnTerminatoProc a_onClose) {
    CheckMainThread();
    FModalResult = false;
    // Without this reset, a presenter that has already closed one sheet would ignore the close
    // request of the next.
    FChiusuraInCorso = false;
    FView_Dealloca = a_deallocaQuandoChiusa;
    FView = a_view;
    FOnStatoProc = std::move(a_onStato);
    FViewModale_OnClose = std::move(a_onClose);
    FViewModale_UniqueViewId.clear();

    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_controlOfForm, true);
    if (!form || !a_view) {
        const TOnTerminatoProc proc = std::move(FViewModale_OnClose);
        FViewModale_OnClose = nullptr;
        if (proc) proc(false);
        // FView is read after the callback: if that deleted the view, the pointer is null and
        // nothing is freed twice.
        if (QWidget* v = FView.data()) {
            FView = nullptr;
            TQBX_ViewHelper::FreeAndNilView(v);
        }
        return;
    }
    a_view->setParent(nullptr);
    a_view->setParent(form);
    TKitControlHelper::ImpostaAllineamento(a_view, TKitAllineamento::Contents);
    WarmUpPaintControl(a_view);
    TKitControlHelper::ImpostaAllineamento(a_view, TKitAllineamento::None);
    const QSize client = form->rect().size();
    // The sheet has the form's full size from the start, with only its top pixel row inside the
    // form; the slide changes just the position.
    a_view->setGeometry(0, client.height() - 1, client.width(), client.height());
    a_view->raise();
    a_view->show();

    FViewModale_UniqueViewId = TQBX_ViewHelper::GetUniqueViewId(a_view);
    if (!FViewModale_UniqueViewId.isEmpty()) {
        Iscriviti();
    } else if (auto* onClose = dynamic_cast<IViewOnClose*>(a_view)) {
        QObject* ctx = FContesto.get();
        // Follows FContesto, not the presenter: once PrimaDiChiamareFree or the destructor has
        // replaced that object, a late close call from the view is ignored.
        const QPointer<QObject> vivo(ctx);
        onClose->SetOnClose([this, vivo](int32_t, bool a_salvato) {
            if (vivo) AvviaChiusuraDaUI(a_salvato);
        });
    }
    Stato(TPresentaViewModale_StatoEnum::pvms_AnimazioneDiIngresso_Avviata);
    if (dynamic_cast<IViewAnimation*>(a_view)) TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(a_view);
    TKitControlHelper::AnimaPosizione(a_view, QPoint(0, 0), 200, QEasingCurve::OutSine);
    const QPointer<QWidget> view(a_view);
    // The 220 ms leave 20 ms beyond the slide's 200.
    TTimerOneShot::Start(220, FContesto.get(), [this, view] {
        // A close asked while the sheet slid in has taken it over: stopping its slide out here
        // would leave the sheet up for good.
        if (!view || FChiusuraInCorso) return;
        // A loaded machine may not have drawn the slide's last step yet: the sheet ends in place.
        TKitControlHelper::FermaAnimazioni(view);
        view->move(0, 0);
        TKitControlHelper::ImpostaAllineamento(view, TKitAllineamento::Contents);
        if (dynamic_cast<IViewAnimation*>(view.data())) TQBX_ViewHelper::AnimazioneDiIngressoTerminata(view);
        Stato(TPresentaViewModale_StatoEnum::pvms_AnimazioneDiIngresso_Terminata);
    });
}

void TPresentaViewModale::ViewMessage(const TViewMessage& a_msg) {
    // The empty id is refused explicitly; otherwise a message without an id would match a view
    // without one.
    if (a_msg.Kind() != TViewMessageKind_Enum::vmkClose || a_msg.UniqueViewId().isEmpty() ||
        a_msg.UniqueViewId() != FViewModale_UniqueViewId)
        return;
    Disiscriviti();
    AvviaChiusuraDaUI(a_msg.ModalResult());
}

void TPresentaViewModale::AvviaChiusuraDaUI(bool a_modalResult) {
    // The first request wins: after true, a second call with false changes nothing and the close
    // callback still gets true.
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    FModalResult = a_modalResult;
    // The exit animation starts 10 ms later and the callback 30 ms after it, on the main thread:
    // the callback runs while the sheet is still sliding out, never before it started.
    TTimerOneShot::Start(10, FContesto.get(), [this] {
        AnimazioneDiUscita();
        TTimerOneShot::Start(30, FContesto.get(), [this] {
            // Taken out of the field before the call, so it runs at most once per presentation.
            const TOnTerminatoProc proc = std::move(FViewModale_OnClose);
            FViewModale_OnClose = nullptr;
            if (proc) proc(FModalResult);
        });
    });
}

void TPresentaViewModale::AnimazioneDiUscita() {
    QWidget* view = FView.data();
    if (!view) return;
    Stato(TPresentaViewModale_StatoEnum::pvms_AnimazioneDiUscita_Avviata);
    TKitControlHelper::ImpostaAllineamento(view, TKitAllineamento::None);
    // A close during the entry may find the sheet part way up; it is set to the top, so the exit
    // covers the full height.
    view->move(view->x(), 0);
    QPropertyAnimation* an =
        TKitControlHelper::AnimaPosizione(view, QPoint(view->x(), view->height() + 1), 200, QEasingCurve::OutQuad);
    // With FContesto as receiver, the end of the slide is no longer delivered once the presenter
    // has dropped its context.
    QObject::connect(an, &QPropertyAnimation::finished, FContesto.get(), [this] {
        (void)TUIExceptionGuard::Esegui(u"TPresentaViewModale"_s, [this] { UscitaTerminata(); });
    });
}

void TPresentaViewModale::UscitaTerminata() {
    QWidget* view = FView.data();
    if (view) view->move(view->x(), view->height() + 1);
    Stato(TPresentaViewModale_StatoEnum::pvms_AnimazioneDiUscita_Terminata);
    if (view) {
        // Cleared before the view is freed, so View() is already null when pvms_ViewDistrutta is
        // reported. With FView_Dealloca false the view is only let go: it remains a child of the
        // form, below its edge.
        FView = nullptr;
        if (FView_Dealloca) {
            // Freed after the animation that belongs to it has returned.
            QWidget* v = view;
            TQBX_ViewHelper::PrimaDiChiamareFree(v);
            v->hide();
            v->setParent(nullptr);
            v->deleteLater();
        }
    }
    // Reported also for a view that was kept. For a freed one, deleteLater has only queued the
    // deletion, so the object may still exist at this point.
    Stato(TPresentaViewModale_StatoEnum::pvms_ViewDistrutta);
}
