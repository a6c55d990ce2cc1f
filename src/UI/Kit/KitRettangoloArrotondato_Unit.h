#pragma once
// A shape of the original's vocabulary: a rectangle with rounded corners, a fill brush (solid or
// gradient) and a stroke brush of its own thickness. Big buttons, cards and tiles are made of it;
// its children (an icon, a caption) lie on top.

#include <QBrush>
#include <QWidget>
#include <cstdint>

class TKitRettangoloArrotondato : public QWidget {
    Q_OBJECT
public:
    enum class TAngoli { Tutti, SoloInferiori };

    explicit TKitRettangoloArrotondato(QWidget* a_parent = nullptr);

    const QBrush& Fill() const { return FFill; }
    void SetFill(const QBrush& a_brush);
    void SetFillColor(uint32_t a_argb) { SetFill(QBrush(QColor::fromRgba(a_argb))); }
    const QBrush& Stroke() const { return FStroke; }
    void SetStroke(const QBrush& a_brush);
    void SetStrokeColor(uint32_t a_argb) { SetStroke(QBrush(QColor::fromRgba(a_argb))); }
    // The colour of a solid brush as ARGB (0 for no brush).
    static uint32_t ColoreDi(const QBrush& a_brush);
    qreal StrokeThickness() const { return FStrokeThickness; }
    void SetStrokeThickness(qreal a_value);
    qreal Radius() const { return FRadius; }
    void SetRadius(qreal a_value);
    TAngoli Angoli() const { return FAngoli; }
    void SetAngoli(TAngoli a_value);

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    QBrush FFill{Qt::white};
    QBrush FStroke{Qt::NoBrush};
    qreal FStrokeThickness = 1;
    qreal FRadius = 0;
    TAngoli FAngoli = TAngoli::Tutti;
};
