#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <thread>

#include "Foundation/Exception_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/ViewportMover_Unit.h"

using namespace Qt::StringLiterals;

namespace ViewportMover_Test_detail {

namespace {

// The overview as the window lays it out: a 260 x 135 column whose upper part holds the mover and
// whose lower 46 points hold the zoom row; the map viewer beside it.
class ViewportMoverTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        FHost.setFixedSize(260, 135);
        auto* l = new QVBoxLayout(&FHost);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        FMondo = new QWidget(&FHost);
        l->addWidget(FMondo, 1);
        auto* zoom = new QWidget(&FHost);
        zoom->setFixedHeight(46);
        l->addWidget(zoom);
        FViewer.setFrameShape(QFrame::NoFrame);
        FViewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FViewer.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FViewer.resize(400, 300);
        FContenuto = new QWidget;
        FViewer.setWidget(FContenuto);
        FMappa = QImage(1600, 1200, QImage::Format_ARGB32_Premultiplied);
        FMappa.fill(Qt::darkYellow);
        FHost.show();
        FViewer.show();
    }
    void Contenuto(int a_w, int a_h) {
        FContenuto->setFixedSize(a_w, a_h);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TViewportMover> Crea(bool a_shadow = false) {
        auto m = std::make_unique<TViewportMover>(FMondo);
        m->SetShadowEnabled(a_shadow);
        m->FBitmapProvider = [this]() -> const QImage* { return &FMappa; };
        m->FOnPosChanged = [this](float x, float y) {
            FRiportate.push_back(QPointF(x, y));
            FViewer.horizontalScrollBar()->setValue(int(x));
            FViewer.verticalScrollBar()->setValue(int(y));
        };
        return m;
    }
    // A point of the world view in the mover's root coordinates.
    static QPoint NelMondo(const TViewportMover& m, QPointF a_p) {
        return (QPointF(m.WorldView()->pos()) + a_p).toPoint();
    }

    QWidget FHost;
    QWidget* FMondo = nullptr;
    QScrollArea FViewer;
    QWidget* FContenuto = nullptr;
    QImage FMappa;
    std::vector<QPointF> FRiportate;
};

}  // namespace

TEST_F(ViewportMoverTest, EmptyContentPlacesNoRectangleAndTakesNoThumbnail) {
    Contenuto(0, 0);
    auto m = Crea();
    m->Mostra(&FViewer, true);
    ASSERT_NE(m->WorldView(), nullptr);  // the views are made at the first layout
    EXPECT_EQ(m->WorldView()->size(), QSize(133, 64));
    EXPECT_FALSE(m->ViewPortBoundsValid());
    EXPECT_FALSE(m->IsWorldBitmapCaptured());
    m->Mostra(nullptr, true);  // no viewer: nothing
}

TEST_F(ViewportMoverTest, AViewerLargerThanItsContentCoversTheWholeWorld) {
    Contenuto(200, 100);
    auto m = Crea();
    m->Mostra(&FViewer, true);
    ASSERT_TRUE(m->ViewPortBoundsValid());
    EXPECT_EQ(m->ViewPortBounds(), QRectF(0, 0, 133, 64));
    EXPECT_TRUE(m->IsWorldBitmapCaptured());
}

// The rectangle follows the viewer; the thumbnail is taken once and again after invalidation,
// and not while the map bitmap is empty.
TEST_F(ViewportMoverTest, RectangleFollowsTheViewerAndTheThumbnailIsTakenWhenStale) {
    Contenuto(1600, 1200);
    auto m = Crea();
    const QImage mappa = FMappa;
    FMappa = QImage();
    m->Mostra(&FViewer, true);
    ASSERT_TRUE(m->ViewPortBoundsValid());
    EXPECT_FALSE(m->IsWorldBitmapCaptured());  // stays stale, tried again at the next layout
    FMappa = mappa;
    m->Mostra(&FViewer, false);
    EXPECT_TRUE(m->IsWorldBitmapCaptured());
    const QRectF r = m->ViewPortBounds();
    EXPECT_NEAR(r.width(), 133.0 * 400 / 1600, 1e-3);
    EXPECT_NEAR(r.height(), 64.0 * 300 / 1200, 1e-3);
    EXPECT_EQ(r.topLeft(), QPointF(0, 0));

    FViewer.horizontalScrollBar()->setValue(800);
    FViewer.verticalScrollBar()->setValue(600);
    m->ViewportChanged(&FViewer);
    EXPECT_NEAR(m->ViewPortBounds().left(), 133.0 * 800 / 1600, 1e-3);
    EXPECT_NEAR(m->ViewPortBounds().top(), 64.0 * 600 / 1200, 1e-3);

    m->InvalidateWorldBitmap();
    EXPECT_FALSE(m->IsWorldBitmapCaptured());
    FViewer.horizontalScrollBar()->setValue(801);
    m->ViewportChanged(&FViewer);
    EXPECT_TRUE(m->IsWorldBitmapCaptured());
}

// The same whole-point position is not computed again, even when the content changed meanwhile.
TEST_F(ViewportMoverTest, ViewportChangedAtTheSamePositionRecomputesNothing) {
    Contenuto(1600, 1200);
    auto m = Crea();
    FViewer.horizontalScrollBar()->setValue(400);
    m->ViewportChanged(&FViewer);
    const QRectF prima = m->ViewPortBounds();
    Contenuto(3200, 1200);
    m->ViewportChanged(&FViewer);
    EXPECT_EQ(m->ViewPortBounds(), prima);
    m->Mostra(&FViewer, false);  // a show always recomputes
    EXPECT_NE(m->ViewPortBounds(), prima);
}

// A click near the right edge centres the rectangle there, clamped so the visible part never runs
// past the end of the beach; the mover's own scrolling does not move the rectangle back.
TEST_F(ViewportMoverTest, ClickNearTheRightEdgeIsClampedAndDoesNotFeedBack) {
    Contenuto(1600, 1200);
    auto m = Crea();
    m->Mostra(&FViewer, true);
    const QRectF r = m->ViewPortBounds();
    QTest::mouseClick(m->RootView(), Qt::LeftButton, {}, NelMondo(*m, QPointF(131, 40)));
    ASSERT_EQ(FRiportate.size(), 1u);
    const QRectF dopo = m->ViewPortBounds();
    EXPECT_NEAR(dopo.right(), 133, 1e-3);
    EXPECT_NEAR(dopo.width(), r.width(), 1e-6);
    // The owner is asked for the content position of the rectangle's corner.
    EXPECT_NEAR(FRiportate[0].x(), 1600.0 * dopo.left() / 133, 0.01);
    EXPECT_NEAR(FRiportate[0].y(), 1200.0 * dopo.top() / 64, 0.01);
    EXPECT_LE(FRiportate[0].x() + 400, 1600.0 + 0.01);
    EXPECT_EQ(FViewer.horizontalScrollBar()->value(), int(FRiportate[0].x()));
    // The viewer's position change, caused by the mover, left the rectangle where the mover put it.
    EXPECT_EQ(m->ViewPortBounds(), dopo);

    // A click above the top-left corner: negative points become 0.
    QTest::mouseClick(m->RootView(), Qt::LeftButton, {}, NelMondo(*m, QPointF(1, 1)));
    EXPECT_EQ(m->ViewPortBounds().topLeft(), QPointF(0, 0));
    EXPECT_EQ(FRiportate.back(), QPointF(0, 0));
}

TEST_F(ViewportMoverTest, RightButtonAndPressesOutsideTheWorldDoNothing) {
    Contenuto(1600, 1200);
    auto m = Crea();
    m->Mostra(&FViewer, true);
    const QRectF r = m->ViewPortBounds();
    QTest::mousePress(m->RootView(), Qt::RightButton, {}, NelMondo(*m, QPointF(100, 40)));
    QTest::mouseRelease(m->RootView(), Qt::RightButton, {}, NelMondo(*m, QPointF(100, 40)));
    QTest::mouseClick(m->RootView(), Qt::LeftButton, {}, QPoint(2, 2));  // outside the world view
    EXPECT_EQ(m->ViewPortBounds(), r);
    EXPECT_TRUE(FRiportate.empty());
    EXPECT_FALSE(m->IsDragging());
}

// Drag: press on the rectangle, move, release; the hint and the cursor follow each step.
TEST_F(ViewportMoverTest, DraggingTheRectangleScrollsTheMapWithHintsAndCursors) {
    Contenuto(1600, 1200);
    auto m = Crea(true);
    m->Mostra(&FViewer, true);
    EXPECT_TRUE(m->IsShadowOn());
    QWidget* root = m->RootView();
    const QPointF presa(10, 8);  // inside the 33 x 16 rectangle at the corner
    EXPECT_EQ(m->HitTest(NelMondo(*m, presa)), TViewportMover::TEntity::eViewport);
    EXPECT_EQ(m->HitTest(NelMondo(*m, QPointF(100, 40))), TViewportMover::TEntity::eWorld);
    EXPECT_EQ(m->HitTest(QPoint(1, 1)), TViewportMover::TEntity::eNone);

    QTest::mouseMove(root, NelMondo(*m, presa));
    EXPECT_EQ(m->HintText(), u"Premi e mantieni premuto il pulsante del mouse per spostare."_s);
    EXPECT_EQ(root->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(root, NelMondo(*m, QPointF(100, 40)));
    EXPECT_EQ(m->HintText(), u"Premi per centrare la vista alla posizione del mouse."_s);
    EXPECT_EQ(root->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(root, QPoint(1, 1));
    EXPECT_TRUE(m->HintText().isEmpty());
    EXPECT_EQ(root->cursor().shape(), Qt::ArrowCursor);

    QTest::mousePress(root, Qt::LeftButton, {}, NelMondo(*m, presa));
    EXPECT_TRUE(m->IsDragging());
    EXPECT_FALSE(m->IsShadowOn());  // the dragging style has no shadow
    EXPECT_EQ(m->HintText(), u"Rilascia il pulsante del mouse per concludere lo spostamento."_s);
    QTest::mouseMove(root, NelMondo(*m, presa + QPointF(40, 20)));
    EXPECT_NEAR(m->ViewPortBounds().left(), 40, 1e-3);
    EXPECT_NEAR(m->ViewPortBounds().top(), 20, 1e-3);
    ASSERT_FALSE(FRiportate.empty());
    EXPECT_NEAR(FRiportate.back().x(), 1600.0 * 40 / 133, 0.01);
    QTest::mouseRelease(root, Qt::LeftButton, {}, NelMondo(*m, presa + QPointF(40, 20)));
    EXPECT_FALSE(m->IsDragging());
    EXPECT_TRUE(m->IsShadowOn());
    EXPECT_EQ(root->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(m->HintText(), u"Premi e mantieni premuto il pulsante del mouse per spostare."_s);

    // The hint hangs just below the overview, over the row beneath it.
    ASSERT_NE(m->HintHelperView(), nullptr);
    EXPECT_EQ(m->HintHelperView()->geometry(), QRect(0, FMondo->height(), FMondo->width(), 44));

    // Leaving the overview ends a drag and hides the hint.
    QTest::mousePress(root, Qt::LeftButton, {}, NelMondo(*m, QPointF(45, 25)));
    ASSERT_TRUE(m->IsDragging());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(root, &leave);
    EXPECT_FALSE(m->IsDragging());
    EXPECT_TRUE(m->HintText().isEmpty());
    EXPECT_EQ(root->cursor().shape(), Qt::ArrowCursor);

    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        QTest::mouseMove(root, NelMondo(*m, QPointF(100, 40)));
        FHost.grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/viewport_mover.png"_s);
    }
}

TEST_F(ViewportMoverTest, ShadowOnlyWhenAskedBeforeTheFirstLayout) {
    Contenuto(1600, 1200);
    auto m = Crea(false);
    m->Mostra(&FViewer, true);
    m->SetShadowEnabled(true);
    EXPECT_FALSE(m->IsShadowOn());
    EXPECT_EQ(m->WorldView()->graphicsEffect(), nullptr);
}

TEST_F(ViewportMoverTest, OffTheMainThreadItRaises) {
    Contenuto(1600, 1200);
    auto m = Crea();
    QString errore;
    std::thread t([&] {
        try {
            m->Mostra(&FViewer, true);
        } catch (const Exception& e) {
            errore = e.Message();
        }
    });
    t.join();
    EXPECT_EQ(errore, u"Requires Main thread."_s);
}

// Hover: dodger blue in 0.2 s, back to the colour the button had; rounded corners painted.
TEST_F(ViewportMoverTest, ZoomButtonHoverAnimatesItsColourAndBack) {
    auto* r = new QLabel(u"1:1"_s, &FHost);
    r->setAutoFillBackground(true);
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(0xFF83B1F1));
    r->setPalette(pal);
    r->setFrameShape(QFrame::Box);
    r->setGeometry(0, 0, 52, 36);
    r->show();
    auto c = std::make_unique<TZoomButtonController>(r);
    EXPECT_EQ(c->OriginalColor(), QColor::fromRgba(0xFF83B1F1));
    EXPECT_EQ(r->frameShape(), QFrame::NoFrame);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(r, &enter);
    ASSERT_NE(c->Animazione(), nullptr);
    EXPECT_EQ(c->Animazione()->duration(), 200);
    EXPECT_EQ(c->Animazione()->easingCurve().type(), QEasingCurve::Linear);
    c->Animazione()->setCurrentTime(200);
    EXPECT_EQ(r->palette().color(QPalette::Window), QColor::fromRgba(0xFF1E90FF));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(r, &leave);
    c->Animazione()->setCurrentTime(200);
    EXPECT_EQ(r->palette().color(QPalette::Window), QColor::fromRgba(0xFF83B1F1));
    // The corners are left out of the fill.
    QImage img(r->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    r->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_NE(img.pixelColor(0, 0), QColor::fromRgba(0xFF83B1F1));
    EXPECT_EQ(img.pixelColor(26, 4).rgb(), QColor::fromRgba(0xFF83B1F1).rgb());
    QCoreApplication::sendEvent(r, &enter);
    c.reset();  // stops the animation and lets the rectangle go
    QCoreApplication::sendEvent(r, &leave);
}

// Either may go first: views left behind by a freed mover ignore the mouse, and a mover whose
// parent freed its views does nothing more.
TEST_F(ViewportMoverTest, MoverAndViewsOutliveEachOtherSafely) {
    Contenuto(1600, 1200);
    {
        auto m = Crea();
        m->Mostra(&FViewer, true);
        QWidget* root = m->RootView();
        m.reset();
        QTest::mouseClick(root, Qt::LeftButton, {}, QPoint(130, 44));
        QTest::mouseMove(root, QPoint(100, 40));
        root->grab();
        EXPECT_TRUE(FRiportate.empty());
    }
    auto* parent = new QWidget;
    TViewportMover m(parent);
    m.Mostra(&FViewer, true);
    ASSERT_NE(m.WorldView(), nullptr);
    delete parent;
    EXPECT_EQ(m.WorldView(), nullptr);
    m.Mostra(&FViewer, true);
    m.ViewportChanged(&FViewer);
    EXPECT_EQ(m.HitTest(QPoint(100, 40)), TViewportMover::TEntity::eNone);
    m.SetShadowEnabled(true);
}

}  // namespace ViewportMover_Test_detail
