#pragma once
// The overview beside the beach map: the whole beach as a thumbnail with a rectangle for the part
// visible in the map's viewer. Dragging the rectangle scrolls the map; a click elsewhere centres
// the map there; the rectangle follows the viewer. Zoom buttons get a hover colour of their own.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>

#include "Modelli/BeachView_ZoomViewport_Unit.h"

class QLabel;
class QScrollArea;
class QVariantAnimation;

class TViewportMover_WorldView;

class TViewportMover {
public:
    enum class TEntity { eNone, eViewport, eWorld };
    using TOnPosChanged = std::function<void(float a_x, float a_y)>;
    // Gives the map bitmap the thumbnail is taken from.
    using TBitmapProvider = std::function<const QImage*()>;

    explicit TViewportMover(QWidget* a_parent);
    ~TViewportMover();

    void Mostra(QScrollArea* a_imageViewer, bool a_invalidateWorldBitmap);
    void ViewportChanged(QScrollArea* a_imageViewer);
    void InvalidateWorldBitmap() { FIsWorldBitmapCaptured = false; }
    void SetRootViewBackgroundColor(QColor a_color);
    void SetShadowEnabled(bool a_enabled) { FIsShadowEnabled = a_enabled; }

    TOnPosChanged FOnPosChanged;
    TBitmapProvider FBitmapProvider;

    // State for tests.
    bool ViewPortBoundsValid() const { return FViewPort_Bounds_Valid; }
    QRectF ViewPortBounds() const { return FViewPort_Bounds; }
    bool IsWorldBitmapCaptured() const { return FIsWorldBitmapCaptured; }
    QWidget* WorldView() const;
    QString HintText() const;
    TEntity HitTest(QPointF a_rootPoint) const;

private:
    friend class TViewportMover_WorldView;
    void CreaViews();
    void Capture(QScrollArea* a_viewer);
    void Layout();
    void MuoviRettangolo(QPointF a_p);
    void MouseDown(QPointF a_rootPoint, Qt::MouseButton a_button);
    void MouseMove(QPointF a_rootPoint);
    void MouseUp();
    void MouseLeave();
    void AggiornaHint(QPointF a_rootPoint, bool a_inside);

    QWidget* FParent;
    QScrollArea* FImageViewer_Weak = nullptr;
    bool FImageViewer_IsSet = false;
    bool FView_Created = false;
    QWidget* FRootView = nullptr;
    QLabel* FHintTextView = nullptr;
    TViewportMover_WorldView* FWorldView = nullptr;
    QColor FRootViewBackgroundColor = QColor::fromRgba(0xFFF2F2F2);
    TViewportMover_Posizione FUltimaPosizione;
    QPointF FLastVP{-1e9, -1e9};
    bool FIgnoreVP = false;
    bool FViewportViewDragging = false;
    QPointF FMouseDown_StartPoint;
    bool FViewPort_Bounds_Valid = false;
    QRectF FViewPort_Bounds;
    bool FIsShadowEnabled = false;
    bool FIsWorldBitmapCaptured = false;
    QImage FThumbnail;
};

// Hover colour of one zoom button: dodger blue on enter, its own colour back on leave, 0.2 s.
class TZoomButtonController : public QObject {
public:
    explicit TZoomButtonController(QWidget* a_rectangle);
    ~TZoomButtonController() override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Anima(QColor a_to);
    QWidget* FRectangle;
    QColor FOriginalColor;
    QVariantAnimation* FAnim = nullptr;
};
