#pragma once
// An animation of a point-valued property from StartValue to StopValue: above all the viewport
// position of a scroll area ("ViewportPosition"), which it sets through the scroll bars
// directly; any other property name is set on the target object as a QPointF. Timing, easing,
// looping and direction are QVariantAnimation's (0.2 s by default). Without a target a run
// changes nothing. Main thread only.

#include <QByteArray>
#include <QPointF>
#include <QPointer>
#include <QVariantAnimation>

class TPointAnimation : public QVariantAnimation {
    Q_OBJECT
public:
    explicit TPointAnimation(QObject* AOwner = nullptr);

    QPointF StartValue() const { return FStartRect; }
    void SetStartValue(const QPointF& a_value) { FStartRect = a_value; }
    QPointF StopValue() const { return FStopRect; }
    void SetStopValue(const QPointF& a_value) { FStopRect = a_value; }
    // Stored and copied; a run always starts from StartValue.
    bool StartFromCurrent() const { return FStartFromCurrent; }
    void SetStartFromCurrent(bool a_value) { FStartFromCurrent = a_value; }

    // The object whose property moves (not owned; forgotten when it is destroyed).
    QObject* Target() const { return FTarget; }
    void SetTarget(QObject* a_target) { FTarget = a_target; }
    const QByteArray& PropertyName() const { return FPropertyName; }
    void SetPropertyName(const QByteArray& a_name) { FPropertyName = a_name; }

    // Copies the values, StartFromCurrent, then duration, easing, loop count and direction.
    void AssignTo(TPointAnimation& a_dest) const;

    // Set when a run starts: the target is a scroll area and the property is "ViewportPosition".
    bool IsScrollBox_ViewportPosition() const { return FIsScrollBox_ViewportPosition; }
    // The point at the normalised time t (after easing).
    QPointF PointAt(qreal t) const;

protected:
    void updateState(QAbstractAnimation::State a_newState, QAbstractAnimation::State a_oldState) override;
    void updateCurrentValue(const QVariant& a_value) override;

private:
    QPointF FStartRect;
    QPointF FCurrent;  // stays (0, 0)
    QPointF FStopRect;
    bool FStartFromCurrent = false;
    bool FIsScrollBox_ViewportPosition = false;
    QPointer<QObject> FTarget;
    QByteArray FPropertyName;
};
