/*
 * Takes one modal frame through a show and a close with no real animation: the entry and exit
 * notices of the frame and of the one underneath are sent in a fixed order around show() and
 * hide(). A show completes inside the call, while a close goes through timers and ends in
 * PassoDiChiusura. FAnimazioneInCorso refuses overlapping work, FViewAperta spans from the show to
 * the end of the close, and the QPointer notices a frame destroyed meanwhile. Deferred steps hang
 * on FContesto, so resetting it drops them.
 */
#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"

#include <QObject>
#include <QWidget>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QString BoolText(bool a_value) { return a_value ? u"True"_s : u"False"_s; }

// Only a frame underneath is told that it leaves and comes back. A window is the original's
// form: a panel over the beach window would otherwise tell it a new showing starts, and the
// window starts again from today.
bool ModalViewController_ParentIsFrame(const QWidget* a_parent) {
    return a_parent && !a_parent->isWindow() && TQBX_ViewHelper::IsView(a_parent);
}
}  // namespace

TQBX_nov2015_ModalViewController::TQBX_nov2015_ModalViewController() : FContesto(std::make_unique<QObject>()) {
    ScriviLog(u"[ViewCBase] Create."_s);
}

TQBX_nov2015_ModalViewController::~TQBX_nov2015_ModalViewController() {
    ScriviLog(u"[ViewCBase] Destroy."_s);
    Dealloca();
    FContesto.reset();  // drops a pending close
}

void TQBX_nov2015_ModalViewController::ChiusuraViewTerminata() { ScriviLog(u"[ViewCBase] ERROR CloseAniEnd."_s); }

void TQBX_nov2015_ModalViewController::ScriviLog(const QString&) {}

void TQBX_nov2015_ModalViewController::ShowModal(QWidget* a_frame) { ShowModalInParent(a_frame, nullptr); }

void TQBX_nov2015_ModalViewController::ShowModalInParent(QWidget* a_frame, QWidget* a_parent) {
    CheckMainThread();
    if (!a_frame) {
        ScriviLog(u"[ViewCBase] ShowModal ERROR view is null."_s);
        return;
    }
    ScriviLog(Format(u"[ViewCBase] ShowModal view: \"%s\".."_s, {a_frame->objectName()}));
    if (FAnimazioneInCorso) {
        ScriviLog(u"[ViewCBase] ShowModal ERROR AniRunning."_s);
        return;
    }
    ScriviLog(u"[ViewCBase] ShowModal init.."_s);
    // Set before any notice goes out, so a ShowModal or a close asked from inside one is turned
    // away instead of running in the middle of this show.
    FAnimazioneInCorso = true;
    FViewAperta = true;
    FModalView_Weak = a_frame;

    QWidget* parent = a_parent;
    // The parent of a window is only its owner, not the widget it is laid out in, so it is taken
    // here just for a frame that is already a child.
    if (!parent && !a_frame->isWindow()) parent = a_frame->parentWidget();
    // A frame made as a window of its owner goes into the owner's window.
    if (!parent && a_frame->parentWidget())
        parent = TUtilita_FMX_ParentHelper::GetParentForm(a_frame->parentWidget(), true);
    if (!parent) {
        ScriviLog(u"[ViewCBase] ShowModal ERROR parent == null."_s);
        // Nothing was shown: the controller is free again.
        FAnimazioneInCorso = false;
        FViewAperta = false;
        FModalView_Weak = nullptr;
        return;
    }

    ScriviLog(u"[ViewCBase] ShowModal setparent.."_s);
    // setParent hides the frame, which is why show() comes later. Masking out the window type
    // keeps the other flags; a frame that is already a child of this parent is left alone.
    if (a_frame->parentWidget() != parent || a_frame->isWindow())
        a_frame->setParent(parent, a_frame->windowFlags() & ~Qt::WindowType_Mask);  // a child, no longer a window
    // An alignment chosen beforehand is kept; only None becomes Contents.
    if (TKitControlHelper::Allineamento(a_frame) == TKitAllineamento::None)
        TKitControlHelper::ImpostaAllineamento(a_frame, TKitAllineamento::Contents);

    ScriviLog(u"[ViewCBase] ShowModal setvisible.."_s);
    a_frame->show();
    a_frame->raise();

    // Computed once, so that both notices to the parent are sent or neither is. With a frame
    // underneath the order is: parent prepares to leave, view prepares to enter, parent has left,
    // view has entered.
    const bool parentIsFrame = ModalViewController_ParentIsFrame(parent);
    if (parentIsFrame) {
        ScriviLog(u"[ViewCBase] ShowModal ParentPrepareAniOUT.."_s);
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(parent);
    }
    ScriviLog(u"[ViewCBase] ShowModal PrepareAniIN.."_s);
    TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(a_frame);
    if (parentIsFrame) {
        ScriviLog(u"[ViewCBase] ShowModal ParentAniOUTEND.."_s);
        TQBX_ViewHelper::AnimazioneDiUscitaTerminata(parent);
    }
    ScriviLog(u"[ViewCBase] ShowModal AniINEnd.."_s);
    TQBX_ViewHelper::AnimazioneDiIngressoTerminata(a_frame);

    FAnimazioneInCorso = false;
    ScriviLog(u"[ViewCBase] ShowModal End."_s);
}

void TQBX_nov2015_ModalViewController::CloseView(uint32_t a_delayMs) {
    CheckMainThread();
    if (a_delayMs == 0) {
        (void)AvviaChiusuraViewConAnimazione();
        return;
    }
    ScriviLog(Format(u"[ViewCBase] CloseView (delay: %d ms).."_s, {a_delayMs}));
    // The state is examined when the timer fires, not now. With two calls of CloseView(300), the
    // first to fire starts the close and the second finds it under way or finished, so the view is
    // closed once.
    TTimerOneShot::Start(a_delayMs, FContesto.get(), [this] { (void)AvviaChiusuraViewConAnimazione(); });
}

bool TQBX_nov2015_ModalViewController::AvviaChiusuraViewConAnimazione() {
    CheckMainThread();
    const bool viewIsNull = FModalView_Weak.isNull();
    if (!FViewAperta || viewIsNull) {
        ScriviLog(Format(u"[ViewCBase] ERROR CloseStart_1 ViewIsOpen: %s, ViewIsNull: %s, Ani: %s."_s,
                         {BoolText(FViewAperta), BoolText(viewIsNull), BoolText(FAnimazioneInCorso)}));
        return false;
    }
    if (FAnimazioneInCorso) {
        ScriviLog(Format(u"[ViewCBase] ERROR CloseStart_2 ViewIsOpen: %s, ViewIsNull: %s, Ani: %s."_s,
                         {BoolText(FViewAperta), BoolText(viewIsNull), BoolText(FAnimazioneInCorso)}));
        return true;
    }
    ScriviLog(u"[ViewCBase] CloseStart.."_s);
    FAnimazioneInCorso = true;
    // FAnimazioneInCorso is already true during these 10 ms, so another close request returns true
    // without starting a second timer.
    TTimerOneShot::Start(10, FContesto.get(), [this] { PassoDiChiusura(); });
    return true;
}

void TQBX_nov2015_ModalViewController::PassoDiChiusura() {
    ScriviLog(u"[ViewCBase] Close NoAnimation Start.."_s);
    // The view may have been destroyed during the wait; its notices are then skipped, but the
    // fields are still cleared and ChiusuraViewTerminata still runs.
    if (QWidget* view = FModalView_Weak.data()) {
        QWidget* parent = view->parentWidget();
        const bool parentIsFrame = ModalViewController_ParentIsFrame(parent);
        ScriviLog(Format(u"[ViewCBase] PrepareOut view \"%s\"."_s, {view->objectName()}));
        TQBX_ViewHelper::PreparaPerAnimazioneDiUscita(view);
        if (parentIsFrame) {
            ScriviLog(Format(u"[ViewCBase] PrepareIn parentView \"%s\"."_s, {parent->objectName()}));
            TQBX_ViewHelper::PreparaPerAnimazioneDiIngresso(parent);
        }
        ScriviLog(Format(u"[ViewCBase] visible=False view \"%s\"."_s, {view->objectName()}));
        view->hide();
        view->lower();
        ScriviLog(Format(u"[ViewCBase] outani view \"%s\"."_s, {view->objectName()}));
        TQBX_ViewHelper::AnimazioneDiUscitaTerminata(view);
        if (parentIsFrame) {
            ScriviLog(Format(u"[ViewCBase] InEnd parentView \"%s\"."_s, {parent->objectName()}));
            TQBX_ViewHelper::AnimazioneDiIngressoTerminata(parent);
        }
    }
    ScriviLog(u"[ViewCBase] Close NoAnimation ending.."_s);
    // Cleared before the hook, so an override may show another frame from there: the controller
    // already counts as free.
    FModalView_Weak = nullptr;
    FAnimazioneInCorso = false;
    FViewAperta = false;
    // Watches FContesto, which dies with the controller, so a local variable can tell whether this
    // still exists without reading a member.
    const QPointer<QObject> vivo(FContesto.get());
    ChiusuraViewTerminata();
    if (!vivo) return;  // the descendant freed its controller there
    ScriviLog(u"[ViewCBase] Close NoAnimation end."_s);
}

bool TQBX_nov2015_ModalViewController::AndroidBack() {
    if (FViewAperta && FModalView_Weak) return TQBX_ViewHelper::SendAndroidBack(FModalView_Weak.data());
    return true;
}
