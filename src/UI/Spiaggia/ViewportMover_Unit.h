#pragma once
// The overview beside the beach map: the whole beach as a thumbnail with a rectangle for the part
// visible in the map's viewer. Dragging the rectangle scrolls the map; a click elsewhere centres
// the map there; the rectangle follows the viewer. Zoom buttons get a hover colour of their own.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>

#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"

class QGraphicsDropShadowEffect;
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
    // The shadow is made only when enabled before the first layout; later calls switch it.
    void SetShadowEnabled(bool a_enabled);

    TOnPosChanged FOnPosChanged;
    TBitmapProvider FBitmapProvider;

    // State for tests.
    bool ViewPortBoundsValid() const { return FViewPort_Bounds_Valid; }
    QRectF ViewPortBounds() const { return FViewPort_Bounds; }
    bool IsWorldBitmapCaptured() const { return FIsWorldBitmapCaptured; }
    QWidget* WorldView() const;
    QWidget* RootView() const { return FRootView; }
    QWidget* HintHelperView() const { return FHintHelperView; }
    // The hint on show; empty while the hint bar is hidden.
    QString HintText() const;
    bool IsDragging() const { return FViewportViewDragging; }
    bool IsShadowOn() const;
    TEntity HitTest(QPointF a_rootPoint) const;

private:
    friend class TViewportMover_WorldView;
    void CreaViews();
    void Capture(QScrollArea* a_viewer);
    void Layout();
    void MuoviRettangolo(QPointF a_p);
    void MouseDown(QPointF a_rootPoint, Qt::MouseButton a_button);
    void MouseMove(QPointF a_rootPoint);
    void MouseUp(QPointF a_rootPoint);
    void MouseLeave();
    void AggiornaCursore(QPointF a_rootPoint);
    void AggiornaHint(QPointF a_rootPoint, bool a_inside);
    void PosizionaHint();
    void ApplicaStile();

    QPointer<QWidget> FParent;
    QScrollArea* FImageViewer_Weak = nullptr;
    bool FImageViewer_IsSet = false;
    bool FView_Created = false;
    // The views belong to the parent; these know when it has taken them away.
    QPointer<QWidget> FRootView;
    QPointer<QWidget> FHintHelperView;
    QLabel* FHintTextView = nullptr;
    TViewportMover_WorldView* FWorldView = nullptr;
    QGraphicsDropShadowEffect* FShadowEffect = nullptr;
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

// Hover colour of one zoom button: dodger blue on enter, its own colour back on leave, 0.2 s,
// linear. The rectangle is drawn with corners of radius 4 in its window colour.
class TZoomButtonController : public QObject {
public:
    explicit TZoomButtonController(QWidget* a_rectangle);
    ~TZoomButtonController() override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;
    QColor OriginalColor() const { return FOriginalColor; }
    QVariantAnimation* Animazione() const { return FAnim; }

private:
    void Anima(QColor a_to);
    QPointer<QWidget> FRectangle;
    QColor FOriginalColor;
    QVariantAnimation* FAnim = nullptr;
};
