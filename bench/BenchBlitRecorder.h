// The floor of a drawing bench as "the same images at the same places": a bitmap whose painter
// keeps the pictures drawn on it (where, how scaled, at what opacity) and paints nothing, and the
// bare replay of that list.
#pragma once

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <cstdint>
#include <vector>

// Stands in for a paint engine: image and pixmap draws become entries in Blits with the opacity,
// smoothing and transform then in force, and other drawing leaves no trace. The list grows across
// painters, since begin does not empty it.
class BenchBlitRecorder final : public QPaintEngine {
public:
    struct TBlit {
        QRectF Target;
        QImage Picture;
        QRectF Source;
        qreal Opacity = 1;
        bool Smooth = false;
    };
    std::vector<TBlit> Blits;

    // With all features claimed, QPainter hands over opacity and transforms as state instead of
    // emulating them itself.
    BenchBlitRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only the parts flagged dirty are read; the others keep their last value for the draws that
    // follow.
    void updateState(const QPaintEngineState& a_state) override {
        if (a_state.state() & DirtyOpacity) FOpacity = a_state.opacity();
        if (a_state.state() & DirtyHints) FSmooth = a_state.renderHints().testFlag(QPainter::SmoothPixmapTransform);
        if (a_state.state() & DirtyTransform) FTransform = a_state.transform();
    }
    void drawImage(const QRectF& a_r, const QImage& a_image, const QRectF& a_sr, Qt::ImageConversionFlags) override {
        // Target is kept in device coordinates: under scale 2 and offset (10, 20), a 4 by 4
        // rectangle at (1, 1) becomes 8 by 8 at (12, 22). The QImage copy shares its pixels.
        Blits.push_back({FTransform.mapRect(a_r), a_image, a_sr, FOpacity, FSmooth});
    }
    void drawPixmap(const QRectF& a_r, const QPixmap& a_pixmap, const QRectF& a_sr) override {
        drawImage(a_r, a_pixmap.toImage(), a_sr, Qt::AutoColor);
    }
    // Left empty because the base version would draw the tiles one by one through drawPixmap, and
    // each would be recorded.
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}

private:
    qreal FOpacity = 1;
    bool FSmooth = false;
    QTransform FTransform;
};

class BenchBlitRecordingBitmap final : public QImage {
public:
    explicit BenchBlitRecordingBitmap(QSize a_size) : QImage(a_size, QImage::Format_ARGB32_Premultiplied) {}
    QPaintEngine* paintEngine() const override { return &FRecorder; }
    BenchBlitRecorder& Recorder() const { return FRecorder; }

private:
    // Mutable because paintEngine() is const yet must return a modifiable engine.
    mutable BenchBlitRecorder FRecorder;
};

// Overlapping pictures count each time, and each area is truncated separately: 10.5 by 3 adds 31.
inline int64_t BenchBlit_Pixels(const std::vector<BenchBlitRecorder::TBlit>& a_blits) {
    int64_t out = 0;
    for (const auto& blit : a_blits) out += int64_t(blit.Target.width() * blit.Target.height());
    return out;
}

// Sets no transform, as the targets already include it; list order decides what ends on top.
inline void BenchBlit_Replay(const std::vector<BenchBlitRecorder::TBlit>& a_blits, QImage* a_bmp) {
    QPainter p(a_bmp);
    for (const auto& blit : a_blits) {
        p.setOpacity(blit.Opacity);
        p.setRenderHint(QPainter::SmoothPixmapTransform, blit.Smooth);
        p.drawImage(blit.Target, blit.Picture, blit.Source);
    }
}
