/*
 * Checks two animations: one that moves a point property of a target, with the scroll position of
 * a scroll area as a special case, and one that lets a circle outline grow and fade over a widget.
 * Most checks don't wait for the clock: they pause the animation and set its time, or ask for the
 * frame at a given progress. A few let a short run finish in real time to see how it ends. The
 * circle's controller lends its outline to the widget given to Start, and takes it back at Stop or
 * after the last pass.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "../Kit/KitUiTestSupport.h"
#include "UI/Calendario/Calendar_SelectedDay_AnimationController_Unit.h"
#include "UI/Calendario/TPointAnimation_Unit.h"


namespace Calendar_Animations_Test_detail {
using kit_test::AttendiFinche;

// The ranges are set by hand because there is no content to derive them from. A scroll bar clamps
// its value to its range, and Qt's default maximum of 99 would hide positions such as 300 or 500.
class AreaDiScorrimento : public QAbstractScrollArea {
public:
    AreaDiScorrimento() {
        resize(200, 200);
        verticalScrollBar()->setRange(0, 2000);
        horizontalScrollBar()->setRange(0, 100);
    }
};

TEST(PointAnimation, MovesTheViewportOfAScrollAreaHalfWayAtHalfTime) {
    AreaDiScorrimento area;
    TPointAnimation a;
    EXPECT_EQ(a.duration(), 200);
    a.SetTarget(&area);
    a.SetPropertyName("ViewportPosition");
    a.SetStartValue(QPointF(0, 100));
    a.SetStopValue(QPointF(0, 500));
    a.setEasingCurve(QEasingCurve::Linear);
    a.start();
    // Pausing takes the real clock out of the test, and setCurrentTime then applies the frame at
    // once. Half of 200 ms with a linear curve gives 100 + (500 - 100) / 2 = 300.
    a.pause();
    EXPECT_TRUE(a.IsScrollBox_ViewportPosition());
    a.setCurrentTime(100);
    EXPECT_EQ(area.verticalScrollBar()->value(), 300);
    a.setCurrentTime(200);
    EXPECT_EQ(area.verticalScrollBar()->value(), 500);
}

TEST(PointAnimation, StartFromCurrentStillStartsFromStartValueAndARunEnds) {
    AreaDiScorrimento area;
    // Differs from both ends of the run, so the first frame shows where the animation starts: at
    // 100, its start value, and not at 900.
    area.verticalScrollBar()->setValue(900);
    TPointAnimation a;
    a.SetTarget(&area);
    a.SetPropertyName("ViewportPosition");
    a.SetStartFromCurrent(true);
    a.SetStartValue(QPointF(0, 100));
    a.SetStopValue(QPointF(0, 500));
    a.start();
    a.pause();
    a.setCurrentTime(0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 100);
    a.resume();
    ASSERT_TRUE(AttendiFinche([&] { return a.state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(area.verticalScrollBar()->value(), 500);
}

TEST(PointAnimation, OtherPropertiesAreSetByNameAndNoTargetChangesNothing) {
    QObject o;
    // A dynamic property on a plain QObject, reached by its name alone. Half way, x is 10 + 20 / 2
    // = 20 and y is 40 / 2 = 20.
    o.setProperty("punto", QPointF(1, 1));
    TPointAnimation a;
    a.SetTarget(&o);
    a.SetPropertyName("punto");
    a.SetStartValue(QPointF(10, 0));
    a.SetStopValue(QPointF(30, 40));
    a.setEasingCurve(QEasingCurve::Linear);
    a.start();
    a.pause();
    EXPECT_FALSE(a.IsScrollBox_ViewportPosition());
    a.setCurrentTime(100);
    EXPECT_EQ(o.property("punto").toPointF(), QPointF(20, 20));

    // A witness that isn't connected to the animation. Its range would allow 700, so staying at 0
    // means it wasn't touched.
    AreaDiScorrimento area;
    TPointAnimation senza;
    senza.SetPropertyName("ViewportPosition");
    senza.SetStopValue(QPointF(0, 700));
    senza.start();
    senza.pause();
    senza.setCurrentTime(200);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST(PointAnimation, AssignCopiesValuesAndSettings) {
    TPointAnimation a, b;
    a.SetStartValue(QPointF(1, 2));
    a.SetStopValue(QPointF(3, 4));
    a.SetStartFromCurrent(true);
    a.setDuration(500);
    a.setEasingCurve(QEasingCurve::InOutSine);
    // Copies from a into b. Duration and easing curve belong to the Qt base class and have to be
    // carried over along with the two points.
    a.AssignTo(b);
    EXPECT_EQ(b.StartValue(), QPointF(1, 2));
    EXPECT_EQ(b.StopValue(), QPointF(3, 4));
    EXPECT_TRUE(b.StartFromCurrent());
    EXPECT_EQ(b.duration(), 500);
    EXPECT_EQ(b.easingCurve().type(), QEasingCurve::InOutSine);
}

TEST(CirclePing, StartsOverTheCellAndGrowsToThreeTimesItsWidthWhileFading) {
    QWidget strato;
    strato.resize(400, 300);
    strato.show();
    TQBX_CirclePingAnimationController c;
    c.Start(&strato, QRectF(100, 50, 46, 40), 0, 2);
    auto* ani = c.PingAni();
    ASSERT_NE(ani, nullptr);
    EXPECT_TRUE(c.IsStarted());
    EXPECT_EQ(ani->duration(), 2000);  // 0 seconds: passes of 2 seconds
    EXPECT_EQ(ani->Circle()->parentWidget(), &strato);
    // The middle of the cell: 100 + 46 / 2 = 123 and 50 + 40 / 2 = 70.
    EXPECT_EQ(ani->CenterPoint(), QPointF(123, 70));
    QRectF b;
    qreal spessore = 0, opacita = 0;
    ani->CalcolaFotogramma(0, b, spessore, opacita);
    // The outline is a square as wide as the cell and centred on it, so with a cell 40 high it
    // starts 3 units above: 70 - 23 = 47. At the end the side is 46 x 3 = 138 around the same
    // centre.
    EXPECT_EQ(b, QRectF(100, 47, 46, 46));
    EXPECT_DOUBLE_EQ(spessore, 0.4);  // without parameters: 0.4 to 2 units, in $FF00BFFF
    EXPECT_EQ(opacita, 1);
    ani->CalcolaFotogramma(1, b, spessore, opacita);
    EXPECT_EQ(b.width(), 138);
    EXPECT_EQ(b.center(), QPointF(123, 70));
    EXPECT_DOUBLE_EQ(spessore, 2);
    EXPECT_EQ(opacita, 0);
    EXPECT_EQ(ani->Circle()->StrokeColor(), 0xFF00BFFFu);
    c.Stop();
    EXPECT_FALSE(c.IsStarted());
    // Stop detaches the outline but doesn't delete it, so it can still be asked for its state
    // here.
    EXPECT_EQ(ani->Circle()->parentWidget(), nullptr);
    EXPECT_EQ(ani->Circle()->Opacity(), 0);
    EXPECT_FALSE(ani->Circle()->isVisible());
}

TEST(CirclePing, ParametersSetTheStrokeAndANewStartStopsTheRunningPing) {
    QWidget a, b;
    a.resize(200, 200);
    b.resize(200, 200);
    TQBX_CirclePingAnimationController c;
    // Set before Start, so that the ping begins with these values in place of the default ones.
    c.SetParams(1, 0xFFFFFFFF);
    c.Start(&a, QRectF(0, 0, 46, 40), 0.7, 2);
    auto* ani = c.PingAni();
    EXPECT_EQ(ani->duration(), 700);
    EXPECT_EQ(ani->Circle()->StrokeColor(), 0xFFFFFFFFu);
    QRectF r;
    qreal spessore = 0, opacita = 0;
    ani->CalcolaFotogramma(0.5, r, spessore, opacita);
    EXPECT_DOUBLE_EQ(spessore, 1);
    // Started on another widget without a Stop in between. The animation object is the same, which
    // is why ani stays usable, and its outline changes parent.
    c.Start(&b, QRectF(10, 10, 46, 40), 0.7, 2);
    EXPECT_EQ(ani->Circle()->parentWidget(), &b);
    EXPECT_FALSE(a.findChildren<QWidget*>().contains(ani->Circle()));
}

TEST(CirclePing, PlaysTheGivenPassesThenLeavesItsParent) {
    QWidget strato;
    strato.resize(200, 200);
    strato.show();
    TQBX_CirclePingAnimationController c;
    // Two passes of 0.05 seconds, about 100 ms in all, short enough to wait for the real end.
    c.Start(&strato, QRectF(0, 0, 46, 40), 0.05, 2);
    EXPECT_EQ(c.PingAni()->loopCount(), 2);
    ASSERT_TRUE(AttendiFinche([&] { return c.PingAni()->Circle()->parentWidget() == nullptr; }));
    EXPECT_EQ(c.PingAni()->state(), QAbstractAnimation::Stopped);
    // Gives up the animation itself, so its state has to be read before this call.
    c.PrimaDiChiamareFree();
    EXPECT_EQ(c.PingAni(), nullptr);
}

TEST(CirclePing, ParentGoingFirstTakesTheOutlineWithIt) {
    TQBX_CirclePingAnimationController c;
    {
        // Dies at the end of the block and, as a Qt parent, deletes the outline that is still its
        // child. The animation must notice this and not keep a dangling pointer.
        QWidget strato;
        c.Start(&strato, QRectF(0, 0, 46, 40), 1, 0);
        EXPECT_EQ(c.PingAni()->loopCount(), -1);  // until stopped
    }
    EXPECT_EQ(c.PingAni()->Circle(), nullptr);
    c.Stop();  // no outline left to touch
    QWidget altro;
    // A new start has to create the outline again, since the first one went with its parent.
    c.Start(&altro, QRectF(0, 0, 46, 40), 1, 2);
    ASSERT_NE(c.PingAni()->Circle(), nullptr);
    EXPECT_EQ(c.PingAni()->Circle()->parentWidget(), &altro);
    c.Stop();
}

}  // namespace
