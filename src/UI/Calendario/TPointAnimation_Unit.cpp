/*
 * Runs a plain 0 to 1 animation and turns each eased value into a point on the line between the
 * start and stop values. When a run starts, updateState decides once whether the target is moved
 * through its scroll bars, and updateCurrentValue follows that choice at each step, so the target
 * and property name belong before the start.
 */
#include "UI/Calendario/TPointAnimation_Unit.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <cmath>

#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TPointAnimation::TPointAnimation(QObject* AOwner) : QVariantAnimation(AOwner) {
    setDuration(200);
    setStartValue(0.0);
    setEndValue(1.0);
}

// The destination keeps its own target and property name.
void TPointAnimation::AssignTo(TPointAnimation& a_dest) const {
    a_dest.FStartRect = FStartRect;
    a_dest.FStopRect = FStopRect;
    a_dest.FStartFromCurrent = FStartFromCurrent;
    a_dest.setDuration(duration());
    a_dest.setEasingCurve(easingCurve());
    a_dest.setLoopCount(loopCount());
    a_dest.setDirection(direction());
}

// Linear on both axes: from (0, 100) to (0, 300), t = 0.25 gives (0, 150). An easing curve that
// overshoots passes t above 1, and the point then lies beyond the stop value.
QPointF TPointAnimation::PointAt(qreal t) const {
    return QPointF(FStartRect.x() + (FStopRect.x() - FStartRect.x()) * t,
                   FStartRect.y() + (FStopRect.y() - FStartRect.y()) * t);
}

void TPointAnimation::updateState(QAbstractAnimation::State a_newState, QAbstractAnimation::State a_oldState) {
    if (a_newState == QAbstractAnimation::Running && a_oldState == QAbstractAnimation::Stopped) {
        FIsScrollBox_ViewportPosition =
            qobject_cast<QAbstractScrollArea*>(FTarget.data()) != nullptr && FPropertyName == "ViewportPosition";
    }
    QVariantAnimation::updateState(a_newState, a_oldState);
}

void TPointAnimation::updateCurrentValue(const QVariant& a_value) {
    // QVariantAnimation also reports values while stopped (when its values are set).
    if (state() == QAbstractAnimation::Stopped || !FTarget) return;
    TUIExceptionGuard::Esegui(u"TPointAnimation"_s, [&] {
        const QPointF p = PointAt(a_value.toReal());
        if (FIsScrollBox_ViewportPosition) {
            auto* area = static_cast<QAbstractScrollArea*>(FTarget.data());
            // Scroll bars take whole numbers, hence the rounding; setValue also clamps to the
            // bar's range.
            area->horizontalScrollBar()->setValue(int(std::lround(p.x())));
            area->verticalScrollBar()->setValue(int(std::lround(p.y())));
        } else if (!FPropertyName.isEmpty()) {
            FTarget->setProperty(FPropertyName.constData(), p);
        }
    });
}
