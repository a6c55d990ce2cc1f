/*
 * Animates an outline that grows around a centre point while it fades. The controller sets up a
 * run and starts it; on each step the animation computes bounds, thickness and opacity from the
 * eased time and hands them to the shape, a small widget that draws itself. The animation owns the
 * shape while it has no parent, but a parent may destroy it, so it is held by a QPointer and made
 * again when needed. PrimaDiChiamareFree ends this for good.
 */
#include "UI/Calendario/Calendar_SelectedDay_AnimationController_Unit.h"

#include <QEasingCurve>
#include <QPainter>
#include <cmath>

#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TQBX_CirclePingShape::TQBX_CirclePingShape() : QWidget(nullptr) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setObjectName(u"PingCircle"_s);
    hide();
}

// The widget is larger than the bounds, because the stroke lies half outside them. With thickness
// 1 the margin is 2: bounds from 10.5 to 50.5 give a widget from 8 to 53.
void TQBX_CirclePingShape::Imposta(const QRectF& a_bounds, qreal a_thickness, qreal a_opacity) {
    FBounds = a_bounds;
    FThickness = a_thickness;
    FOpacity = a_opacity;
    const qreal m = std::ceil(a_thickness) + 1;
    setGeometry(a_bounds.adjusted(-m, -m, m, m).toAlignedRect());
    update();
}

void TQBX_CirclePingShape::SetOpacity(qreal a_value) {
    FOpacity = a_value;
    update();
}

void TQBX_CirclePingShape::SetStrokeColor(uint32_t a_argb) {
    FColor = a_argb;
    update();
}

void TQBX_CirclePingShape::paintEvent(QPaintEvent*) {
    if (FOpacity <= 0 || FThickness <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(std::clamp(FOpacity, 0.0, 1.0));
    QPen pen(TKitStyle::Colore(FColor));
    pen.setWidthF(FThickness);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The bounds are in the parent's coordinates, so the widget's position is subtracted. Their
    // fraction is kept, and the outline grows smoothly although the widget itself sits on whole
    // pixels.
    if (FRotondo) p.drawEllipse(FBounds.translated(-QPointF(pos())));
    else p.drawRect(FBounds.translated(-QPointF(pos())));
}

TQBX_CirclePingAnimation::TQBX_CirclePingAnimation(QObject* AOwner) : QVariantAnimation(AOwner) {
    FCircle = new TQBX_CirclePingShape();
    FCircle->SetStrokeColor(0xFF00BFFF);
    setEasingCurve(QEasingCurve::OutQuint);
    setDirection(QAbstractAnimation::Forward);
    setLoopCount(-1);
    setStartValue(0.0);
    setEndValue(1.0);
    connect(this, &QAbstractAnimation::finished, this, [this] { Stop(); });
}

// Null if a parent has already destroyed the outline; otherwise deleting it also takes it out of
// its parent.
TQBX_CirclePingAnimation::~TQBX_CirclePingAnimation() { delete FCircle.data(); }

void TQBX_CirclePingAnimation::SetParams(int32_t ACircleThickness, uint32_t ACircleColor) {
    FCircleThickness = ACircleThickness;
    FCircleColor = ACircleColor;
    FCircleParametersValid = true;
    if (FCircle) FCircle->SetStrokeColor(ACircleColor);
}

void TQBX_CirclePingAnimation::SetRepeatCount(int32_t ARepeatCount) {
    FRepeatCount_Valid = ARepeatCount > 0;
    FRepeatCount = ARepeatCount;
    FRepeatCount_Running = ARepeatCount + 1;
    // One pass per loop: the run ends by itself after the last one.
    setLoopCount(FRepeatCount_Valid ? ARepeatCount : -1);
}

void TQBX_CirclePingAnimation::SetShapeParent(QWidget* a_parent) {
    // An outline that went with an earlier parent is made again.
    if (!FCircle && a_parent && !FFreed) {
        FCircle = new TQBX_CirclePingShape();
        FCircle->SetStrokeColor(FCircleParametersValid ? FCircleColor : 0xFF00BFFF);
    }
    if (!FCircle) return;
    // Without a parent the widget is a top-level window, so it is hidden before it is detached.
    if (!a_parent) FCircle->hide();
    FCircle->setParent(a_parent);
    if (a_parent) {
        // setParent leaves a widget hidden, so it has to be shown again after each move.
        FCircle->raise();
        FCircle->show();
    }
}

// Detaching the outline also means that the former parent can be destroyed without taking it
// along.
void TQBX_CirclePingAnimation::Stop() {
    stop();
    if (FCircle) {
        FCircle->SetOpacity(0);
        SetShapeParent(nullptr);
    }
}

void TQBX_CirclePingAnimation::PrimaDiChiamareFree() {
    Stop();
    // From now on SetShapeParent makes no new outline.
    FFreed = true;
    delete FCircle.data();
    FCircle = nullptr;
}

// With widths 40 to 120 and t 0.5 the side is 80 and the opacity 0.5. The thickness goes from 1 to
// the set value, or from 0.4 to 2 when none was set, here 1.2.
void TQBX_CirclePingAnimation::CalcolaFotogramma(qreal t, QRectF& a_bounds, qreal& a_thickness,
                                                 qreal& a_opacity) const {
    const qreal d = FStartFloat + (FStopFloat - FStartFloat) * t;
    a_thickness = FCircleParametersValid ? 1 + (FCircleThickness - 1) * t : 0.4 + (2 - 0.4) * t;
    a_opacity = 1 - t;
    a_bounds = QRectF(FCenterPoint.x() - d / 2, FCenterPoint.y() - d / 2, d, d);
}

void TQBX_CirclePingAnimation::updateCurrentValue(const QVariant& a_value) {
    // A value that comes while stopped is dropped, since Imposta would undo the opacity 0 that
    // Stop has set.
    if (state() == QAbstractAnimation::Stopped || !FCircle) return;
    TUIExceptionGuard::Esegui(u"TQBX_CirclePingAnimation"_s, [&] {
        QRectF b;
        qreal spessore = 0, opacita = 0;
        CalcolaFotogramma(a_value.toReal(), b, spessore, opacita);
        FCircle->Imposta(b, spessore, opacita);
    });
}

TQBX_CirclePingAnimationController::TQBX_CirclePingAnimationController()
    : FPingAni(std::make_unique<TQBX_CirclePingAnimation>()) {}

TQBX_CirclePingAnimationController::~TQBX_CirclePingAnimationController() { Stop(); }

void TQBX_CirclePingAnimationController::SetParams(int32_t ACircleThickness, uint32_t ACircleColor) {
    FCircleThickness = ACircleThickness;
    FCircleColor = ACircleColor;
    FCircleParametersValid = true;
}

void TQBX_CirclePingAnimationController::Start(QWidget* a_parent, const QRectF& a_rect, double ADurationSec,
                                               int32_t ARepeatCount) {
    // Comes before the checks, so a call without a parent still ends the running ping.
    Stop();
    if (!FPingAni || !a_parent) return;
    FPingAni->SetShapeParent(a_parent);
    FPingAni->SetCenterPoint(a_rect.center());
    FPingAni->SetStartValue(float(a_rect.width()));
    FPingAni->SetStopValue(float(3 * a_rect.width()));
    FPingAni->SetRepeatCount(ARepeatCount);
    FPingAni->setDuration(int(std::lround((ADurationSec > 0 ? ADurationSec : 2.0) * 1000)));
    if (FCircleParametersValid) FPingAni->SetParams(FCircleThickness, FCircleColor);
    FPingAni->start();
    FIsStarted = true;
}

void TQBX_CirclePingAnimationController::Stop() {
    FIsStarted = false;
    if (FPingAni) FPingAni->Stop();
}

void TQBX_CirclePingAnimationController::PrimaDiChiamareFree() {
    Stop();
    if (FPingAni) {
        FPingAni->PrimaDiChiamareFree();
        // Start and Stop test this pointer, so calls after this point do nothing but reset the
        // started flag.
        FPingAni.reset();
    }
}
