#include "UI/Spiaggia/ViewportMover_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
void RichiedeMainThread() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Requires Main thread."_s);
}
}  // namespace

// The thumbnail and its rectangle; it paints, the mover decides.
class TViewportMover_WorldView : public QWidget {
public:
    TViewportMover_WorldView(TViewportMover* a_owner, QWidget* a_parent) : QWidget(a_parent), FOwner(a_owner) {
        setFixedSize(133, 64);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (FOwner->FIsWorldBitmapCaptured && !FOwner->FThumbnail.isNull()) p.drawImage(rect(), FOwner->FThumbnail);
        const bool drag = FOwner->FViewportViewDragging;
        p.setPen(QColor::fromRgba(drag ? 0xFF800080 : 0xFF556677));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (FOwner->FViewPort_Bounds_Valid) {
            p.setOpacity(drag ? 0.4 : 0.7);
            p.fillRect(FOwner->FViewPort_Bounds, QColor::fromRgba(0xFF1E90FF));
            p.setPen(QColor::fromRgba(drag ? 0xFFFFFFFF : 0xFF800080));
            p.drawRect(FOwner->FViewPort_Bounds);
        }
    }

private:
    TViewportMover* FOwner;
};

// Mouse of the overview area.
class TViewportMover_Root : public QWidget {
public:
    TViewportMover_Root(TViewportMover* a_owner, QWidget* a_parent) : QWidget(a_parent), FOwner(a_owner) {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }
    std::function<void(QPointF, Qt::MouseButton)> FDown;
    std::function<void(QPointF)> FMove;
    std::function<void()> FUp, FLeave;

protected:
    void mousePressEvent(QMouseEvent* e) override { FDown(e->position(), e->button()); }
    void mouseMoveEvent(QMouseEvent* e) override { FMove(e->position()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) FUp();
    }
    void leaveEvent(QEvent*) override { FLeave(); }

private:
    TViewportMover* FOwner;
};

TViewportMover::TViewportMover(QWidget* a_parent) : FParent(a_parent) {}

TViewportMover::~TViewportMover() { FView_Created = false; }

QWidget* TViewportMover::WorldView() const { return FWorldView; }

QString TViewportMover::HintText() const {
    return FHintTextView && !FHintTextView->isHidden() ? FHintTextView->text() : QString();
}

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
    FHintTextView = new QLabel(root);
    FHintTextView->setWordWrap(true);
    FHintTextView->setStyleSheet(u"background:#FFFFE0;padding:4px 8px;"_s);
    FHintTextView->setAttribute(Qt::WA_TransparentForMouseEvents);
    FHintTextView->hide();
    root->FDown = [this](QPointF p, Qt::MouseButton b) { MouseDown(p, b); };
    root->FMove = [this](QPointF p) { MouseMove(p); };
    root->FUp = [this] { MouseUp(); };
    root->FLeave = [this] { MouseLeave(); };
    root->show();  // made after its parent may already be on screen
    FView_Created = true;
}

void TViewportMover::SetRootViewBackgroundColor(QColor a_color) {
    FRootViewBackgroundColor = a_color;
    if (FRootView) {
        QPalette pal = FRootView->palette();
        pal.setColor(QPalette::Window, a_color);
        FRootView->setPalette(pal);
    }
}

void TViewportMover::Mostra(QScrollArea* a_imageViewer, bool a_invalidateWorldBitmap) {
    RichiedeMainThread();
    if (!a_imageViewer) return;
    if (!FImageViewer_IsSet) {
        FImageViewer_Weak = a_imageViewer;
        FImageViewer_IsSet = true;
    }
    if (a_invalidateWorldBitmap) FIsWorldBitmapCaptured = false;
    Capture(a_imageViewer);
    Layout();
}

void TViewportMover::ViewportChanged(QScrollArea* a_imageViewer) {
    RichiedeMainThread();
    if (FIgnoreVP || !a_imageViewer) return;
    const QPointF vp(a_imageViewer->horizontalScrollBar()->value(), a_imageViewer->verticalScrollBar()->value());
    if (std::trunc(vp.x()) == std::trunc(FLastVP.x()) && std::trunc(vp.y()) == std::trunc(FLastVP.y())) return;
    FLastVP = vp;
    Capture(a_imageViewer);
    Layout();
}

void TViewportMover::Capture(QScrollArea* a_viewer) {
    const QWidget* content = a_viewer->widget();
    const QSize cs = content ? content->size() : QSize();
    FUltimaPosizione = TViewportMover_Posizione::Capture(
        cs.width(), cs.height(), a_viewer->horizontalScrollBar()->value(), a_viewer->verticalScrollBar()->value(),
        a_viewer->viewport()->width(), a_viewer->viewport()->height());
}

void TViewportMover::Layout() {
    try {
        CreaViews();
        QRectF b;
        if (TViewportMover_Geometria::ViewportBounds(FUltimaPosizione, FWorldView->width(), FWorldView->height(), b)) {
            FViewPort_Bounds = b;
            FViewPort_Bounds_Valid = true;
            if (!FIsWorldBitmapCaptured) {
                const QImage* bmp = FBitmapProvider ? FBitmapProvider() : nullptr;
                if (bmp && !bmp->isNull()) {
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

TViewportMover::TEntity TViewportMover::HitTest(QPointF a_rootPoint) const {
    if (!FWorldView) return TEntity::eNone;
    const QPointF w = a_rootPoint - QPointF(FWorldView->pos());
    if (FViewPort_Bounds_Valid && FViewPort_Bounds.contains(w)) return TEntity::eViewport;
    if (QRectF(QPointF(0, 0), QSizeF(FWorldView->size())).contains(w)) return TEntity::eWorld;
    return TEntity::eNone;
}

void TViewportMover::MuoviRettangolo(QPointF a_p) {
    const float W = FWorldView->width(), H = FWorldView->height();
    const QPointF p(std::max(0.0, a_p.x()), std::max(0.0, a_p.y()));
    const QPointF tl = TViewportMover_Geometria::ClampTopLeft(p, FViewPort_Bounds.width(), FViewPort_Bounds.height(), W, H);
    FViewPort_Bounds.moveTopLeft(tl);
    FWorldView->update();
    const QPointF w = TViewportMover_Geometria::WorldPosition(FUltimaPosizione, tl, W, H);
    FIgnoreVP = true;
    if (FOnPosChanged) FOnPosChanged(float(w.x()), float(w.y()));
    FIgnoreVP = false;
}

void TViewportMover::MouseDown(QPointF a_rootPoint, Qt::MouseButton a_button) {
    if (a_button != Qt::LeftButton || !FWorldView) return;
    const TEntity e = HitTest(a_rootPoint);
    const QPointF w = a_rootPoint - QPointF(FWorldView->pos());
    if (e == TEntity::eViewport) {
        FViewportViewDragging = true;
        FMouseDown_StartPoint = w - FViewPort_Bounds.topLeft();
        FRootView->setCursor(Qt::SizeAllCursor);
        FWorldView->update();
    } else if (e == TEntity::eWorld && FViewPort_Bounds_Valid) {
        MuoviRettangolo(w - QPointF(FViewPort_Bounds.width() / 2, FViewPort_Bounds.height() / 2));
        FRootView->setCursor(HitTest(a_rootPoint) == TEntity::eViewport ? Qt::SizeAllCursor : Qt::PointingHandCursor);
    }
    AggiornaHint(a_rootPoint, true);
}

void TViewportMover::MouseMove(QPointF a_rootPoint) {
    if (!FWorldView) return;
    if (FViewportViewDragging) {
        FRootView->setCursor(Qt::SizeAllCursor);
        MuoviRettangolo(a_rootPoint - QPointF(FWorldView->pos()) - FMouseDown_StartPoint);
    } else {
        const TEntity e = HitTest(a_rootPoint);
        FRootView->setCursor(e == TEntity::eViewport ? Qt::SizeAllCursor
                             : e == TEntity::eWorld  ? Qt::PointingHandCursor
                                                     : Qt::ArrowCursor);
    }
    AggiornaHint(a_rootPoint, true);
}

void TViewportMover::MouseUp() {
    if (FViewportViewDragging) {
        FViewportViewDragging = false;
        FWorldView->update();
    }
}

void TViewportMover::MouseLeave() {
    if (FRootView) FRootView->setCursor(Qt::ArrowCursor);
    if (FViewportViewDragging) {
        FViewportViewDragging = false;
        if (FWorldView) FWorldView->update();
    }
    if (FHintTextView) FHintTextView->hide();
}

void TViewportMover::AggiornaHint(QPointF a_rootPoint, bool a_inside) {
    if (!FHintTextView) return;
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
    // Over the lower edge of the overview, taking no room from the world view.
    FHintTextView->setGeometry(0, std::max(0, FRootView->height() - 44), FRootView->width(), 44);
    FHintTextView->raise();
    FHintTextView->setVisible(!t.isEmpty());
}

// ---------------------------------------------------------------------------------------------
TZoomButtonController::TZoomButtonController(QWidget* a_rectangle) : QObject(nullptr), FRectangle(a_rectangle) {
    FOriginalColor = a_rectangle->palette().color(QPalette::Window);
    a_rectangle->installEventFilter(this);
}

TZoomButtonController::~TZoomButtonController() {
    if (FAnim) FAnim->stop();
    if (FRectangle) FRectangle->removeEventFilter(this);
}

void TZoomButtonController::Anima(QColor a_to) {
    if (!FAnim) {
        FAnim = new QVariantAnimation(this);
        FAnim->setDuration(200);
        connect(FAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            QPalette pal = FRectangle->palette();
            pal.setColor(QPalette::Window, v.value<QColor>());
            FRectangle->setPalette(pal);
        });
    }
    FAnim->stop();
    FAnim->setStartValue(FRectangle->palette().color(QPalette::Window));
    FAnim->setEndValue(a_to);
    FAnim->start();
}

bool TZoomButtonController::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == FRectangle) {
        if (a_event->type() == QEvent::Enter) Anima(QColor::fromRgba(0xFF1E90FF));
        else if (a_event->type() == QEvent::Leave) Anima(FOriginalColor);
    }
    return QObject::eventFilter(a_obj, a_event);
}
