#include "Main/TQBXAnimator_Unit.h"

#include <QHash>
#include <QPropertyAnimation>
#include <QTimer>
#include <memory>

#include "Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBXAnimator_Unit_detail {

// The procedures kept for one frame between its show and its hide.
struct TVoce {
    std::function<void()> Shown;
    std::function<void()> Hidden;
};

QHash<QWidget*, TVoce>& Voci() {
    static QHash<QWidget*, TVoce> v;
    return v;
}

void Ferma(QWidget* a_view) {
    for (auto* a : a_view->findChildren<QPropertyAnimation*>(u"TQBXAnimator_Y"_s, Qt::FindDirectChildrenOnly)) {
        a->stop();
        a->deleteLater();
    }
}

QPropertyAnimation* Animazione(QWidget* a_view, int a_da, int a_a) {
    auto* anim = new QPropertyAnimation(a_view, "pos", a_view);
    anim->setObjectName(u"TQBXAnimator_Y"_s);
    anim->setDuration(TQBXAnimator::kDurataMs);
    anim->setEasingCurve(QEasingCurve::OutQuad);
    anim->setStartValue(QPoint(0, a_da));
    anim->setEndValue(QPoint(0, a_a));
    return anim;
}

}  // namespace TQBXAnimator_Unit_detail

namespace TQBXAnimator_D = TQBXAnimator_Unit_detail;

QWidget* TQBXAnimator::TrovaForm(QWidget* a_control) { return a_control ? a_control->window() : nullptr; }

void TQBXAnimator::SendSignal(QWidget* a_view, TModalFrameAnimation_State_Enum a_state) {
    if (auto* i = dynamic_cast<I_QBX_ModalFrameAnimation*>(a_view)) i->ModalFrameAnimation(a_state);
}

void TQBXAnimator::ShowView(QWidget* a_control, QWidget* a_view, std::function<void()> a_shown, std::function<void()> a_hidden) {
    if (!a_view) throw Exception(u"[TQBXAnimator].ShowView() view == null."_s);
    QWidget* form = TrovaForm(a_control);
    if (!form) throw Exception(u"[TQBXAnimator].ShowView() parentForm == null."_s);
    a_view->setParent(form);
    a_view->setGeometry(0, form->height(), form->width(), form->height());
    a_view->show();
    a_view->raise();
    TQBXAnimator_D::Voci().insert(a_view, TQBXAnimator_D::TVoce{std::move(a_shown), std::move(a_hidden)});
    QObject::connect(a_view, &QObject::destroyed, [a_view] { TQBXAnimator_D::Voci().remove(a_view); });
    TQBXAnimator_D::Ferma(a_view);
    SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_ShowStart);
    QPropertyAnimation* anim = TQBXAnimator_D::Animazione(a_view, form->height(), 0);
    QPointer<QWidget> view(a_view);
    QObject::connect(anim, &QPropertyAnimation::finished, a_view, [view, anim] {
        anim->deleteLater();
        if (!view) return;
        SendSignal(view, TModalFrameAnimation_State_Enum::mfas_ShowEnd);
        auto it = TQBXAnimator_D::Voci().find(view.data());
        if (it == TQBXAnimator_D::Voci().end()) return;
        // Once: a later show needs its own.
        std::function<void()> shown = std::move(it->Shown);
        it->Shown = nullptr;
        if (shown) shown();
    });
    anim->start();
}

void TQBXAnimator::HideAndFree(QWidget* a_view) {
    if (!a_view) throw Exception(u"[TQBXAnimator].HideAndFree() Height!"_s);
    QWidget* form = a_view->parentWidget() ? a_view->window() : nullptr;
    const int distanza = form && form != a_view ? form->height() : a_view->height();
    TQBXAnimator_D::Ferma(a_view);
    SendSignal(a_view, TModalFrameAnimation_State_Enum::mfas_HideStart);
    QPropertyAnimation* anim = TQBXAnimator_D::Animazione(a_view, a_view->y(), distanza + 1);
    QPointer<QWidget> view(a_view);
    QObject::connect(anim, &QPropertyAnimation::finished, a_view, [view, anim] {
        anim->deleteLater();
        if (!view) return;
        // This hide's own frame and its own procedure, whatever was shown meanwhile.
        std::function<void()> hidden;
        if (auto it = TQBXAnimator_D::Voci().find(view.data()); it != TQBXAnimator_D::Voci().end()) hidden = std::move(it->Hidden);
        TQBXAnimator_D::Voci().remove(view.data());
        if (hidden) hidden();
        if (!view) return;
        SendSignal(view, TModalFrameAnimation_State_Enum::mfas_HideEnd);
        view->hide();
        view->setParent(nullptr);
        SendSignal(view, TModalFrameAnimation_State_Enum::mfas_BeforeFree);
        view->deleteLater();
    });
    QTimer::singleShot(kRitardoNascondiMs, a_view, [anim, view] {
        if (view) anim->start();
    });
}

void TQBXAnimator::CreateAnimationDestroyer() {}
void TQBXAnimator::Uninitialize() { TQBXAnimator_D::Voci().clear(); }
