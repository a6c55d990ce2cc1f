/*
 * Draws a small overview of a larger scrolled view, with a rectangle over the part on screen, and
 * turns mouse actions on it into scroll positions. Mostra and ViewportChanged take the viewer's
 * state, Capture stores it as a position and Layout converts that to thumbnail coordinates,
 * creating the widgets on its first pass. In the other direction the root widget forwards its
 * mouse events to the mover, and MuoviRettangolo moves the rectangle and reports the new position
 * through FOnPosChanged. The widgets belong to the parent, so weak pointers tell whether they
 * still exist. A separate event filter animates and paints the hover colour of a zoom button.
 */
#include "UI/Spiaggia/ViewportMover_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Qt widgets may be touched only from the GUI thread. The two public entry points that lead to
// widget creation call this first, so a wrong caller gets an exception before any widget is
// reached.
void RichiedeMainThread() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Requires Main thread."_s);
}
}  // namespace

// The thumbnail and its rectangle; it paints, the mover decides.
class TViewportMover_WorldView : public QWidget {
public:
    TViewportMover_WorldView(TViewportMover* a_owner, QWidget* a_parent) : QWidget(a_parent), FOwner(a_owner) {
        // The fixed size is also the scale of the geometry: Layout and MuoviRettangolo read width
        // and height from here.
        setFixedSize(133, 64);
        // Mouse events fall through to the root widget, which is why the handlers receive root
        // coordinates and subtract this widget's position.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The mover is going: paint only the white fill from now on.
    void Stacca() { FOwner = nullptr; }
    // Painted from back to front: white fill, thumbnail, border, then the translucent viewport
    // rectangle. It reads the mover's state directly, so whoever changes that state must call
    // update().
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!FOwner) return;
        // Both conditions matter: after an invalidation the old thumbnail is still in memory, but
        // it is not drawn until Layout has taken a new one.
        if (FOwner->FIsWorldBitmapCaptured && !FOwner->FThumbnail.isNull()) p.drawImage(rect(), FOwner->FThumbnail);
        const bool drag = FOwner->FViewportViewDragging;
        p.setPen(QColor::fromRgba(drag ? 0xFF800080 : 0xFF556677));
        // A one-pixel outline covers one pixel more than the rectangle's size. For 133 x 64 the
        // rectangle becomes 132 x 63, so the right and bottom lines fall on pixels 132 and 63,
        // still inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (FOwner->FViewPort_Bounds_Valid) {
            // The opacity holds for the fill and the outline alike; during a drag it is lower, so
            // more of the map shows through.
            p.setOpacity(drag ? 0.4 : 0.7);
            p.fillRect(FOwner->FViewPort_Bounds, QColor::fromRgba(0xFF1E90FF));
            p.setPen(QColor::fromRgba(drag ? 0xFFFFFFFF : 0xFF800080));
            p.drawRect(FOwner->FViewPort_Bounds);
        }
    }

private:
    // Not owned; null once Stacca has run.
    TViewportMover* FOwner;
};

// Mouse of the overview area.
class TViewportMover_Root : public QWidget {
public:
    TViewportMover_Root(TViewportMover* a_owner, QWidget* a_parent) : QWidget(a_parent) {
        // Without tracking, moves would arrive only with a button held, and the cursor and hint
        // could not follow a plain hover.
        setMouseTracking(true);
        setAutoFillBackground(true);
    }
    // Filled in by CreaViews. An empty function means the event is dropped, which is how Stacca
    // cuts the link.
    std::function<void(QPointF, Qt::MouseButton)> FDown;
    std::function<void(QPointF)> FMove, FUp;
    std::function<void()> FLeave;

    void Stacca() {
        FDown = nullptr;
        FMove = FUp = nullptr;
        FLeave = nullptr;
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (FDown) FDown(e->position(), e->button());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (FMove) FMove(e->position());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Presses are forwarded with their button and filtered by MouseDown; releases are filtered
        // here, so letting go of another button does not end a drag.
        if (e->button() == Qt::LeftButton && FUp) FUp(e->position());
    }
    void leaveEvent(QEvent*) override {
        if (FLeave) FLeave();
    }
};

TViewportMover::TViewportMover(QWidget* a_parent) : FParent(a_parent) {}

TViewportMover::~TViewportMover() {
    // The views stay with the parent; they must not call back into a mover that is gone.
    if (FRootView) {
        // The cast holds because CreaViews is the one place that sets FRootView. The world view is
        // a child of the root, so the check on the root covers both pointers.
        static_cast<TViewportMover_Root*>(FRootView.data())->Stacca();
        FWorldView->Stacca();
    }
    FView_Created = false;
}

// FWorldView is a plain pointer and would dangle after the parent deletes the views, so it is
// handed out only while its parent, the root, exists.
QWidget* TViewportMover::WorldView() const { return FRootView ? FWorldView : nullptr; }

QString TViewportMover::HintText() const {
    // isHidden looks at the bar's own state, so the text is reported even when an ancestor is not
    // on screen.
    return FHintHelperView && !FHintHelperView->isHidden() ? FHintTextView->text() : QString();
}

// Builds the widget tree once: root inside the parent's layout, world view centred in the root,
// optional shadow, hint bar, then the callbacks. FView_Created stays true if the parent later
// deletes the views, and Layout uses that to avoid building them again.
void TViewportMover::CreaViews() {
    if (FView_Created) return;
    if (!FParent) throw Exception(u"Argument is null: Parent."_s);
    auto* root = new TViewportMover_Root(this, FParent);
    FRootView = root;
    if (!FParent->layout()) {
        auto* l = new QVBoxLayout(FParent);
        l->setContentsMargins(0, 0, 0, 0);
    }
    FParent->layout()->addWidget(root);
    QPalette pal = root->palette();
    pal.setColor(QPalette::Window, FRootViewBackgroundColor);
    root->setPalette(pal);
    auto* lay = new QVBoxLayout(root);
    lay->setContentsMargins(0, 0, 0, 0);
    FWorldView = new TViewportMover_WorldView(this, root);
    lay->addWidget(FWorldView, 0, Qt::AlignCenter);
    if (FIsShadowEnabled) {
        // The effect exists only if the shadow was enabled by now. setGraphicsEffect gives it to
        // the world view, which deletes it.
        FShadowEffect = new QGraphicsDropShadowEffect(FWorldView);
        FShadowEffect->setColor(QColor::fromRgba(0xFF497433));
        FShadowEffect->setBlurRadius(8);
        FShadowEffect->setOffset(2, 2);
        FWorldView->setGraphicsEffect(FShadowEffect);
    }
    // The hint bar hangs just below the overview, over what lies under it, taking no room from
    // the world view: a child of the parent's container, so it is not clipped by the overview.
    QWidget* host = FParent->parentWidget() ? FParent->parentWidget() : FParent.data();
    FHintHelperView = new QWidget(host);
    FHintHelperView->setObjectName(u"ViewportMover_Hint"_s);
    // The bar lies over other widgets, so it must let their mouse events through.
    FHintHelperView->setAttribute(Qt::WA_TransparentForMouseEvents);
    FHintHelperView->setAutoFillBackground(true);
    QPalette hp = FHintHelperView->palette();
    hp.setColor(QPalette::Window, QColor::fromRgba(0xFFFFFFE0));
    FHintHelperView->setPalette(hp);
    auto* hl = new QVBoxLayout(FHintHelperView);
    hl->setContentsMargins(8, 4, 8, 4);
    FHintTextView = new QLabel(FHintHelperView);
    FHintTextView->setWordWrap(true);
    FHintTextView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FHintTextView->setAttribute(Qt::WA_TransparentForMouseEvents);
    hl->addWidget(FHintTextView);
    FHintHelperView->hide();
    // These lambdas hold a plain pointer to the mover while the root can outlive it; the
    // destructor clears them through Stacca.
    root->FDown = [this](QPointF p, Qt::MouseButton b) { MouseDown(p, b); };
    root->FMove = [this](QPointF p) { MouseMove(p); };
    root->FUp = [this](QPointF p) { MouseUp(p); };
    root->FLeave = [this] { MouseLeave(); };
    root->show();  // made after its parent may already be on screen
    FView_Created = true;
    ApplicaStile();
}

// A drag switches the shadow off without changing FIsShadowEnabled, so the end of the drag brings
// it back. Before the views exist this does nothing; CreaViews calls it again as its last step.
void TViewportMover::ApplicaStile() {
    if (!FRootView) return;
    if (FShadowEffect) FShadowEffect->setEnabled(FIsShadowEnabled && !FViewportViewDragging);
    FWorldView->update();
}

void TViewportMover::SetShadowEnabled(bool a_enabled) {
    FIsShadowEnabled = a_enabled;
    ApplicaStile();
}

bool TViewportMover::IsShadowOn() const { return FRootView && FShadowEffect && FShadowEffect->isEnabled(); }

void TViewportMover::SetRootViewBackgroundColor(QColor a_color) {
    // Kept even when there are no views yet, because CreaViews reads it for the initial palette.
    FRootViewBackgroundColor = a_color;
    if (FRootView) {
        QPalette pal = FRootView->palette();
        pal.setColor(QPalette::Window, a_color);
        FRootView->setPalette(pal);
    }
}

// Captures and lays out unconditionally, unlike ViewportChanged, which skips an unchanged scroll
// position. A null viewer is ignored.
void TViewportMover::Mostra(QScrollArea* a_imageViewer, bool a_invalidateWorldBitmap) {
    RichiedeMainThread();
    if (!a_imageViewer) return;
    if (!FImageViewer_IsSet) {
        FImageViewer_Weak = a_imageViewer;
        FImageViewer_IsSet = true;
    }
    // Clearing the flag makes Layout ask the provider for a new bitmap; otherwise the present
    // thumbnail is reused.
    if (a_invalidateWorldBitmap) FIsWorldBitmapCaptured = false;
    Capture(a_imageViewer);
    Layout();
}

void TViewportMover::ViewportChanged(QScrollArea* a_imageViewer) {
    RichiedeMainThread();
    // FIgnoreVP is set while MuoviRettangolo reports a position, so the scroll it causes does not
    // come back and move the rectangle under the mouse.
    if (FIgnoreVP || !a_imageViewer) return;
    const QPointF vp(a_imageViewer->horizontalScrollBar()->value(), a_imageViewer->verticalScrollBar()->value());
    // Repeated notifications for the same whole position stop here: after (120, 40) a second (120,
    // 40) does no work. The initial -1e9 lets the first call through. A change of size alone
    // leaves both values equal and is not picked up here; Mostra captures it.
    if (std::trunc(vp.x()) == std::trunc(FLastVP.x()) && std::trunc(vp.y()) == std::trunc(FLastVP.y())) return;
    FLastVP = vp;
    Capture(a_imageViewer);
    Layout();
}

void TViewportMover::Capture(QScrollArea* a_viewer) {
    const QWidget* content = a_viewer->widget();
    // Without a content widget the size is QSize(), whose width and height are -1, and it is
    // passed on as such.
    const QSize cs = content ? content->size() : QSize();
    FUltimaPosizione = TViewportMover_Posizione::Capture(
        cs.width(), cs.height(), a_viewer->horizontalScrollBar()->value(), a_viewer->verticalScrollBar()->value(),
        a_viewer->viewport()->width(), a_viewer->viewport()->height());
}

// Turns the stored position into the rectangle and, if needed, a new thumbnail. Exceptions end
// here, including the one CreaViews throws for a missing parent, so callers get no error.
void TViewportMover::Layout() {
    try {
        if (FView_Created && !FRootView) return;  // the parent has freed the views
        CreaViews();
        QRectF b;
        // When no bounds can be computed, the previous rectangle and its valid flag stay as they
        // were.
        if (TViewportMover_Geometria::ViewportBounds(FUltimaPosizione, FWorldView->width(), FWorldView->height(), b)) {
            FViewPort_Bounds = b;
            FViewPort_Bounds_Valid = true;
            // Smooth scaling is costly, so it is done once and reused for each scroll. With no
            // provider or a null image the flag stays false and the next Layout tries again.
            if (!FIsWorldBitmapCaptured) {
                const QImage* bmp = FBitmapProvider ? FBitmapProvider() : nullptr;
                if (bmp && !bmp->isNull()) {
                    // The aspect ratio is ignored so that the image fills the whole view, matching
                    // the rectangle, which is computed from the full width and height.
                    FThumbnail = bmp->scaled(FWorldView->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    FIsWorldBitmapCaptured = true;
                } else {
                    FThumbnail = QImage();
                }
            }
        }
        FWorldView->update();
    } catch (...) {
    }
}

// Takes root coordinates. The rectangle is tested before the whole view because it lies on top of
// it; the other order would never report eViewport for a point inside both.
TViewportMover::TEntity TViewportMover::HitTest(QPointF a_rootPoint) const {
    if (!FRootView || !FWorldView) return TEntity::eNone;
    // From root to world view coordinates: with the world view at (20, 10), root point (50, 30)
    // becomes (30, 20).
    const QPointF w = a_rootPoint - QPointF(FWorldView->pos());
    if (FViewPort_Bounds_Valid && FViewPort_Bounds.contains(w)) return TEntity::eViewport;
    if (QRectF(QPointF(0, 0), QSizeF(FWorldView->size())).contains(w)) return TEntity::eWorld;
    return TEntity::eNone;
}

// Takes the wanted top-left corner in world view coordinates, limits it, moves the rectangle at
// once and then reports the matching content position. Dragging and clicking both end here.
void TViewportMover::MuoviRettangolo(QPointF a_p) {
    const float W = FWorldView->width(), H = FWorldView->height();
    const QPointF p(std::max(0.0, a_p.x()), std::max(0.0, a_p.y()));
    const QPointF tl = TViewportMover_Geometria::ClampTopLeft(p, FViewPort_Bounds.width(), FViewPort_Bounds.height(), W, H);
    FViewPort_Bounds.moveTopLeft(tl);
    FWorldView->update();
    const QPointF w = TViewportMover_Geometria::WorldPosition(FUltimaPosizione, tl, W, H);
    // The listener may scroll the viewer and so re-enter ViewportChanged before this call returns.
    // The flag must be up before the callback and down after it.
    FIgnoreVP = true;
    if (FOnPosChanged) FOnPosChanged(float(w.x()), float(w.y()));
    FIgnoreVP = false;
}

void TViewportMover::AggiornaCursore(QPointF a_rootPoint) {
    if (!FRootView) return;
    switch (HitTest(a_rootPoint)) {
        case TEntity::eViewport: FRootView->setCursor(Qt::SizeAllCursor); break;
        case TEntity::eWorld: FRootView->setCursor(Qt::PointingHandCursor); break;
        case TEntity::eNone: FRootView->setCursor(Qt::ArrowCursor); break;
    }
}

void TViewportMover::MouseDown(QPointF a_rootPoint, Qt::MouseButton a_button) {
    if (a_button != Qt::LeftButton || !FWorldView) return;
    const TEntity e = HitTest(a_rootPoint);
    const QPointF w = a_rootPoint - QPointF(FWorldView->pos());
    if (e == TEntity::eViewport) {
        FViewportViewDragging = true;
        // Remembers where the rectangle was grabbed, so it does not jump to the pointer. Pressed
        // at (50, 30) with the corner at (40, 20), the offset is (10, 10); a move to (60, 35) then
        // puts the corner at (50, 25).
        FMouseDown_StartPoint = w - FViewPort_Bounds.topLeft();
        FRootView->setCursor(Qt::SizeAllCursor);
        ApplicaStile();
    } else if (e == TEntity::eWorld && FViewPort_Bounds_Valid) {
        // Half the size is subtracted to centre the rectangle on the click: a 40 x 20 rectangle
        // and a click at (80, 30) give corner (60, 20), before clamping. No drag starts, so moving
        // on needs a new press.
        MuoviRettangolo(w - QPointF(FViewPort_Bounds.width() / 2, FViewPort_Bounds.height() / 2));
        // The rectangle has moved under a still pointer, so the cursor is chosen again.
        AggiornaCursore(a_rootPoint);
    }
    AggiornaHint(a_rootPoint, true);
}

void TViewportMover::MouseMove(QPointF a_rootPoint) {
    if (!FWorldView) return;
    if (FViewportViewDragging) {
        // Set without a hit test: at the edges clamping stops the rectangle and the pointer can
        // leave it while the drag goes on.
        FRootView->setCursor(Qt::SizeAllCursor);
        MuoviRettangolo(a_rootPoint - QPointF(FWorldView->pos()) - FMouseDown_StartPoint);
    } else {
        AggiornaCursore(a_rootPoint);
    }
    AggiornaHint(a_rootPoint, true);
}

void TViewportMover::MouseUp(QPointF a_rootPoint) {
    if (FViewportViewDragging) {
        // Cleared before the calls below, because both ApplicaStile and AggiornaHint read it.
        FViewportViewDragging = false;
        ApplicaStile();
        AggiornaCursore(a_rootPoint);
    }
    AggiornaHint(a_rootPoint, true);
}

// Leaving ends a drag too, so that coming back without a press does not pull the rectangle along.
void TViewportMover::MouseLeave() {
    if (FRootView) FRootView->setCursor(Qt::ArrowCursor);
    if (FViewportViewDragging) {
        FViewportViewDragging = false;
        ApplicaStile();
    }
    if (FHintHelperView) FHintHelperView->hide();
}

void TViewportMover::PosizionaHint() {
    QWidget* host = FHintHelperView->parentWidget();
    // The host is an ancestor of the root in both cases CreaViews allows, as mapTo requires.
    // Recomputed at each showing, so the bar follows a moved or resized overview.
    const QPoint bottomLeft = FRootView->mapTo(host, QPoint(0, FRootView->height()));
    FHintHelperView->setGeometry(bottomLeft.x(), bottomLeft.y(), FRootView->width(), 44);
    // Brings the bar above siblings that were added after it.
    FHintHelperView->raise();
}

// A drag takes precedence over the hit test, so its hint stays even when the pointer is off the
// rectangle. An empty text hides the bar.
void TViewportMover::AggiornaHint(QPointF a_rootPoint, bool a_inside) {
    if (!FHintHelperView) return;
    QString t;
    if (FViewportViewDragging) t = u"Rilascia il pulsante del mouse per concludere lo spostamento."_s;
    else if (a_inside) {
        switch (HitTest(a_rootPoint)) {
            case TEntity::eViewport: t = u"Premi e mantieni premuto il pulsante del mouse per spostare."_s; break;
            case TEntity::eWorld: t = u"Premi per centrare la vista alla posizione del mouse."_s; break;
            case TEntity::eNone: break;
        }
    }
    FHintTextView->setText(t);
    if (t.isEmpty()) {
        FHintHelperView->hide();
        return;
    }
    PosizionaHint();
    FHintHelperView->show();
}

// ---------------------------------------------------------------------------------------------
TZoomButtonController::TZoomButtonController(QWidget* a_rectangle) : QObject(nullptr), FRectangle(a_rectangle) {
    // Read before any animation touches the palette; this is the colour that Leave goes back to.
    FOriginalColor = a_rectangle->palette().color(QPalette::Window);
    // The rounded fill is painted here, so the widget's own square background and frame go.
    a_rectangle->setAutoFillBackground(false);
    if (auto* frame = qobject_cast<QFrame*>(a_rectangle)) frame->setFrameShape(QFrame::NoFrame);
    a_rectangle->installEventFilter(this);
    a_rectangle->update();
}

TZoomButtonController::~TZoomButtonController() {
    // Stopped first, so no further value reaches the palette. The animation is a child of this
    // object and is deleted with it; the button may already be gone, hence the check.
    if (FAnim) FAnim->stop();
    if (FRectangle) FRectangle->removeEventFilter(this);
}

// Created on first use and then reused. Each step writes the window colour into the palette, which
// repaints the widget, and eventFilter draws the fill from that same colour.
void TZoomButtonController::Anima(QColor a_to) {
    if (!FAnim) {
        FAnim = new QVariantAnimation(this);
        FAnim->setDuration(200);
        FAnim->setEasingCurve(QEasingCurve::Linear);
        connect(FAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            if (!FRectangle) return;
            QPalette pal = FRectangle->palette();
            pal.setColor(QPalette::Window, v.value<QColor>());
            FRectangle->setPalette(pal);
        });
    }
    FAnim->stop();
    // Starts from the colour on show, not from a fixed one: if the mouse leaves halfway through
    // the fade, the way back begins at the half-reached colour without a jump.
    FAnim->setStartValue(FRectangle->palette().color(QPalette::Window));
    FAnim->setEndValue(a_to);
    FAnim->start();
}

// The event is passed on after handling, so the button still does its own work, such as drawing
// its text over the fill.
bool TZoomButtonController::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == FRectangle) {
        switch (a_event->type()) {
            case QEvent::Enter: Anima(QColor::fromRgba(0xFF1E90FF)); break;
            case QEvent::Leave: Anima(FOriginalColor); break;
            case QEvent::Paint: {
                // Runs inside the widget's paint event, before its own painting (the text).
                QPainter p(FRectangle);
                p.setRenderHint(QPainter::Antialiasing);
                const QColor c = FRectangle->palette().color(QPalette::Window);
                p.setPen(QPen(c.darker(125), 1));
                p.setBrush(c);
                // A one-pixel pen is centred on its path, so the path is moved in by half a pixel:
                // for a width of 30 it runs from 0.5 to 29.5 and the outline stays inside. The
                // painter ends with this block, before the widget opens its own.
                p.drawRoundedRect(QRectF(FRectangle->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                break;
            }
            default: break;
        }
    }
    return QObject::eventFilter(a_obj, a_event);
}
