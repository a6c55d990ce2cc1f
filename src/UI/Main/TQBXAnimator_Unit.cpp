/*
 * Moves a frame by animating its position: up from below the window's edge to show it, down past
 * the edge to hide and free it. ShowView and HideAndFree first record the frame in the destroyer's
 * table, then stop any older slide, signal the start and create a new animation. The animation's
 * end comes back to the destroyer, which signals the frame and runs the stored procedure. Signals
 * and procedures may free the frame, so it is held by a guarded pointer and tested again after
 * them.
 */
#include "UI/Main/TQBXAnimator_Unit.h"

#include <QPropertyAnimation>
#include <QTimer>
#include <memory>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBXAnimator_Unit_detail {

// Ferma and InCorso recognise a slide by this name alone, so no other animation that is a direct
// child of a frame may use it.
const QString kNomeAnimazione = u"TQBXAnimator_Y"_s;

std::unique_ptr<TAnimationDestroyer>& Destroyer() {
    static std::unique_ptr<TAnimationDestroyer> d;
    return d;
}

void Ferma(QWidget* a_view) {
    // Freed at once: a pending start or end of it must find nothing.
    for (auto* a : a_view->findChildren<QPropertyAnimation*>(kNomeAnimazione, Qt::FindDirectChildrenOnly)) {
        // Stopping before the end does not emit finished, so an interrupted slide runs no end
        // procedure; a show that interrupts a hide thus keeps the frame from being freed.
        a->stop();
        delete a;
    }
}

// A child of the frame: freeing the frame frees its slide too.
QPropertyAnimation* Animazione(QWidget* a_view, int a_da, int a_a) {
    auto* anim = new QPropertyAnimation(a_view, "pos", a_view);
    anim->setObjectName(kNomeAnimazione);
    anim->setDuration(TQBXAnimator::kDurataMs);
    anim->setEasingCurve(QEasingCurve::OutQuad);
    anim->setStartValue(QPoint(0, a_da));
    anim->setEndValue(QPoint(0, a_a));
    return anim;
}

}  // namespace TQBXAnimator_Unit_detail

namespace TQBXAnimator_D = TQBXAnimator_Unit_detail;

// --- TAnimationDestroyer ---

TAnimationDestroyer* TAnimationDestroyer::Instance() { return TQBXAnimator_D::Destroyer().get(); }

TAnimationDestroyer::~TAnimationDestroyer() {
    for (auto it = FVoci.begin(); it != FVoci.end(); ++it) QObject::disconnect(it->Distrutta);
}

// Finds or makes the frame's entry; the destroyed connection is made once per entry. The reference
// is valid only until the table next changes.
TAnimationDestroyer::TVoce& TAnimationDestroyer::Voce(QWidget* a_view) {
    auto it = FVoci.find(a_view);
    if (it == FVoci.end()) {
        it = FVoci.insert(a_view, TVoce{});
        const QWidget* chiave = a_view;
        // The pointer serves as a key only: by the time destroyed arrives, the widget part is
        // already gone.
        it->Distrutta = connect(a_view, &QObject::destroyed, this, [this, chiave] { FVoci.remove(chiave); });
    }
    return *it;
}

void TAnimationDestroyer::TracciaMostra(QWidget* a_view, std::function<void()> a_shown, std::function<void()> a_hidden) {
    TVoce& v = Voce(a_view);
    v.Shown = std::move(a_shown);
    v.Hidden = std::move(a_hidden);
}

// A frame already tracked keeps its procedures; otherwise an empty entry is made, and the hide
// ends without a procedure.
void TAnimationDestroyer::TracciaNascondi(QWidget* a_view) { (void)Voce(a_view); }

// During the 100 ms before a hide starts, its animation exists but is still stopped: this gives
// false although Traccia gives true.
bool TAnimationDestroyer::InCorso(const QWidget* a_view) const {
    if (!a_view) return false;
    for (auto* a : a_view->findChildren<QPropertyAnimation*>(TQBXAnimator_D::kNomeAnimazione, Qt::FindDirectChildrenOnly))
        if (a->state() != QAbstractAnimation::Stopped) return true;
    return false;
}

// The ended animation leaves by deleteLater, out of Ferma's sight: a procedure that starts a new
// slide of the frame must not free the animation whose signal is running.
namespace TQBXAnimator_Unit_detail {
void Congeda(QPropertyAnimation* a_anim) {
    if (!a_anim) return;
    a_anim->setObjectName(QString());
    a_anim->deleteLater();
}
}  // namespace TQBXAnimator_Unit_detail

void TAnimationDestroyer::AnimazioneMostra_Finita(const QPointer<QWidget>& a_view, QPropertyAnimation* a_anim) {
    TQBXAnimator_D::Congeda(a_anim);
    if (!a_view) return;
    TQBXAnimator::SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_ShowEnd);
    if (!a_view) return;
    auto it = FVoci.find(a_view.data());
    if (it == FVoci.end()) return;
    // Once: a later show brings its own.
    std::function<void()> shown = std::move(it->Shown);
    // A moved-from function is left in an unspecified state, so it is emptied explicitly.
    it->Shown = nullptr;
    if (shown) shown();
}

void TAnimationDestroyer::AnimazioneNascondi_Finita(const QPointer<QWidget>& a_view, QPropertyAnimation* a_anim) {
    TQBXAnimator_D::Congeda(a_anim);
    if (!a_view) return;
    // This hide's own frame and its own procedure, whatever was shown meanwhile.
    std::function<void()> hidden;
    if (auto it = FVoci.find(a_view.data()); it != FVoci.end()) {
        hidden = std::move(it->Hidden);
        // The entry and its connection go before the procedure runs, so the procedure finds the
        // frame no longer tracked.
        QObject::disconnect(it->Distrutta);
        FVoci.erase(it);
    }
    if (hidden) hidden();
    if (!a_view) return;
    TQBXAnimator::SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_HideEnd);
    if (!a_view) return;
    a_view->hide();
    // Once detached, the frame is no longer freed along with the window; the deleteLater below
    // sees to it.
    a_view->setParent(nullptr);
    TQBXAnimator::SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_BeforeFree);
    // Freed after the animation's own signal has returned.
    if (a_view) a_view->deleteLater();
}

// --- TQBXAnimator ---

QWidget* TQBXAnimator::TrovaForm(QWidget* a_control) { return a_control ? a_control->window() : nullptr; }

void TQBXAnimator::SendSignal(QWidget* a_view, TModalFrameAnimation_State_Enum a_state) {
    // Frames without the interface, and null, are passed over silently.
    if (auto* i = dynamic_cast<I_QBX_ModalFrameAnimation*>(a_view)) i->ModalFrameAnimation(a_state);
}

void TQBXAnimator::CreateAnimationDestroyer() {
    auto& d = TQBXAnimator_D::Destroyer();
    if (!d) d.reset(new TAnimationDestroyer());
}

void TQBXAnimator::Uninitialize() { TQBXAnimator_D::Destroyer().reset(); }

void TQBXAnimator::ShowView(QWidget* a_control, QWidget* a_view, std::function<void()> a_shown, std::function<void()> a_hidden) {
    if (!a_view) throw Exception(u"[TQBXAnimator].ShowView() view == null."_s);
    QWidget* form = TrovaForm(a_control);
    // A frame that is itself the window found cannot slide over itself, so it is refused like a
    // missing window.
    if (!form || form == a_view) throw Exception(u"[TQBXAnimator].ShowView() parentForm == null."_s);
    CreateAnimationDestroyer();
    TAnimationDestroyer* d = TAnimationDestroyer::Instance();
    if (a_view->parentWidget() != form) a_view->setParent(form);
    // Starts just below the visible area: in a window 600 high the frame moves from y 600 to 0 in
    // 500 ms.
    a_view->setGeometry(0, form->height(), form->width(), form->height());
    a_view->show();
    a_view->raise();
    d->TracciaMostra(a_view, std::move(a_shown), std::move(a_hidden));
    TQBXAnimator_D::Ferma(a_view);
    const QPointer<QWidget> view(a_view);
    SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_ShowStart);
    if (!view) return;
    QPropertyAnimation* anim = TQBXAnimator_D::Animazione(a_view, form->height(), 0);
    QObject::connect(anim, &QPropertyAnimation::finished, d, [d, view, anim] { d->AnimazioneMostra_Finita(view, anim); });
    anim->start();
}

void TQBXAnimator::HideAndFree(QWidget* a_view) {
    if (!a_view) throw Exception(u"[TQBXAnimator].HideAndFree() Height!"_s);
    // Without a parent the frame's own height sets the distance. The slide ends one pixel beyond
    // it: in a window 600 high the target is y 601.
    QWidget* form = a_view->parentWidget() ? a_view->window() : nullptr;
    const int distanza = form && form != a_view ? form->height() : a_view->height();
    CreateAnimationDestroyer();
    TAnimationDestroyer* d = TAnimationDestroyer::Instance();
    d->TracciaNascondi(a_view);
    TQBXAnimator_D::Ferma(a_view);
    const QPointer<QWidget> view(a_view);
    SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_HideStart);
    if (!view) return;
    QPropertyAnimation* anim = TQBXAnimator_D::Animazione(a_view, a_view->y(), distanza + 1);
    QObject::connect(anim, &QPropertyAnimation::finished, d, [d, view, anim] { d->AnimazioneNascondi_Finita(view, anim); });
    // The delay belongs to the frame and to the destroyer: either gone, the slide never starts.
    // A show of the same frame during the delay drops this slide (Ferma).
    const QPointer<TAnimationDestroyer> vivo(d);
    const QPointer<QPropertyAnimation> slide(anim);
    QTimer::singleShot(kRitardoNascondiMs, a_view, [slide, view, vivo] {
        if (view && vivo && slide) slide->start();
    });
}
