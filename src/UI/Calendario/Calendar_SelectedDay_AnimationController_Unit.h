#pragma once
// The calendar's "ping" on a day it has scrolled to: a square outline centred on the day cell
// that grows from the cell's width to three times it while it fades out, a given number of
// passes. The outline is a small widget put into the parent the ping is started over (a layer
// lying over the area to decorate); it leaves that parent when the ping stops. Main thread only.

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>
#include <cstdint>
#include <memory>

// The outline itself: a square with no fill, drawn at fractional bounds in its parent.
class TQBX_CirclePingShape : public QWidget {
public:
    TQBX_CirclePingShape();

    // Bounds in the parent's coordinates.
    void Imposta(const QRectF& a_bounds, qreal a_thickness, qreal a_opacity);
    QRectF Bounds() const { return FBounds; }
    qreal Thickness() const { return FThickness; }
    qreal Opacity() const { return FOpacity; }
    void SetOpacity(qreal a_value);
    uint32_t StrokeColor() const { return FColor; }
    void SetStrokeColor(uint32_t a_argb);
    // A ring instead of the square outline (the map's ping draws rings).
    void SetRotondo(bool a_rotondo) { FRotondo = a_rotondo; }
    bool Rotondo() const { return FRotondo; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    QRectF FBounds;
    qreal FThickness = 1;
    qreal FOpacity = 1;
    uint32_t FColor = 0xFF00BFFF;
    bool FRotondo = false;
};

class TQBX_CirclePingAnimation : public QVariantAnimation {
    Q_OBJECT
public:
    explicit TQBX_CirclePingAnimation(QObject* AOwner = nullptr);
    ~TQBX_CirclePingAnimation() override;

    QPointF CenterPoint() const { return FCenterPoint; }
    void SetCenterPoint(const QPointF& a_value) { FCenterPoint = a_value; }
    float StartValue() const { return FStartFloat; }
    void SetStartValue(float a_value) { FStartFloat = a_value; }
    float StopValue() const { return FStopFloat; }
    void SetStopValue(float a_value) { FStopFloat = a_value; }

    void SetParams(int32_t ACircleThickness, uint32_t ACircleColor);
    // Passes to play; 0 or less: until stopped.
    void SetRepeatCount(int32_t ARepeatCount);
    // Puts the outline into the parent (null: out of any parent); an outline destroyed with an
    // earlier parent is made again.
    void SetShapeParent(QWidget* a_parent);
    // Stops the run; the outline becomes invisible and leaves its parent.
    void Stop();
    void PrimaDiChiamareFree();

    // The outline (null once freed).
    TQBX_CirclePingShape* Circle() const { return FCircle; }
    // Bounds, thickness and opacity at the normalised time t (after easing).
    void CalcolaFotogramma(qreal t, QRectF& a_bounds, qreal& a_thickness, qreal& a_opacity) const;

protected:
    void updateCurrentValue(const QVariant& a_value) override;

private:
    QPointF FCenterPoint;
    QPointer<TQBX_CirclePingShape> FCircle;
    float FStartFloat = 0;
    float FStopFloat = 0;
    bool FCircleParametersValid = false;
    int32_t FCircleThickness = 0;
    uint32_t FCircleColor = 0;
    bool FRepeatCount_Valid = false;
    int32_t FRepeatCount = 0;
    int32_t FRepeatCount_Running = 0;
    bool FFreed = false;
};

class TQBX_CirclePingAnimationController {
public:
    TQBX_CirclePingAnimationController();
    ~TQBX_CirclePingAnimationController();
    TQBX_CirclePingAnimationController(const TQBX_CirclePingAnimationController&) = delete;
    TQBX_CirclePingAnimationController& operator=(const TQBX_CirclePingAnimationController&) = delete;

    bool IsStarted() const { return FIsStarted; }
    // Stroke thickness and colour of the next pings.
    void SetParams(int32_t ACircleThickness, uint32_t ACircleColor);
    // Stops a running ping, then pings a_rect (in a_parent's coordinates): ADurationSec seconds a
    // pass (2 when 0 or less), ARepeatCount passes.
    void Start(QWidget* a_parent, const QRectF& a_rect, double ADurationSec, int32_t ARepeatCount);
    void Stop();
    void PrimaDiChiamareFree();

    TQBX_CirclePingAnimation* PingAni() const { return FPingAni.get(); }

private:
    bool FIsStarted = false;
    std::unique_ptr<TQBX_CirclePingAnimation> FPingAni;
    bool FCircleParametersValid = false;
    int32_t FCircleThickness = 0;
    uint32_t FCircleColor = 0;
};
