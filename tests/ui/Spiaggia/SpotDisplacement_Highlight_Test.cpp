/*
 * Drives the highlight of a moved booking's start and end spots against a bare widget, with hooks
 * in place of the beach window. The hooks read the fixture's fields at call time, so a test
 * changes a field, asks the highlighter to update or restart its pings, then checks the outcome.
 * Flags, highlighted ids and a redraw count are checked directly. The pings are also looked for as
 * yellow pixels in a grab of the widget, after a short wait that runs the event loop.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "TestSupport.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"

using namespace Qt::StringLiterals;

namespace SpotDisplacement_Highlight_Test_detail {

namespace {

// A map with spot {P1} at (40, 40) and {P2} at (300, 160), 30 points wide; {FUORI} is on another beach.
class SpotMoveHighlight : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        Viewer.resize(420, 260);
        Viewer.setStyleSheet(u"background:#202020;"_s);
        Viewer.show();
        // A failed ASSERT here makes gtest skip the test body, so no test uses H while it is still
        // null.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Viewer));
        TSpotDisplacement_Highlight::THooks hooks;
        hooks.GetSelected = [this](QString& id, int32_t& num) {
            id = Booking;
            num = Number;
            return !Booking.isEmpty() && Number > 0;
        };
        hooks.GetStartSlot = [this](const QString&, int32_t, QString& start, QString& end) {
            start = Start;
            end = End;
            return true;
        };
        // Rectangles follow Zoom at the time of the call: at 0.5, {P1} is 15 wide at (20, 20), its
        // centre at (27.5, 27.5). Any other id returns false and leaves r untouched, which is how
        // a spot on another beach is simulated.
        hooks.SpotRect = [this](const QString& id, QRectF& r) {
            if (id == u"{P1}"_s) r = QRectF(40 * Zoom, 40 * Zoom, 30 * Zoom, 30 * Zoom);
            else if (id == u"{P2}"_s) r = QRectF(300 * Zoom, 160 * Zoom, 30 * Zoom, 30 * Zoom);
            else return false;
            return true;
        };
        // A null list and an empty one both end up as no highlight; Draws counts the calls,
        // whatever they carry.
        hooks.HighlightAndDraw = [this](const QStringList* ids) {
            ++Draws;
            Highlighted = ids ? *ids : QStringList();
        };
        H = std::make_unique<TSpotDisplacement_Highlight>(&Viewer, hooks);
    }
    // Any opaque yellow pixel within a_radius of the point.
    bool YellowNear(QPointF a_centre, int a_radius) {
        const QImage img = Viewer.grab().toImage();
        for (int y = int(a_centre.y()) - a_radius; y <= int(a_centre.y()) + a_radius; ++y)
            for (int x = int(a_centre.x()) - a_radius; x <= int(a_centre.x()) + a_radius; ++x) {
                if (!img.rect().contains(x, y)) continue;
                const QColor c = img.pixelColor(x, y);
                // The #202020 background has 32 in each channel, so it can't pass the red and
                // green thresholds.
                if (c.red() > 200 && c.green() > 200 && c.blue() < 80) return true;
            }
        return false;
    }

    // Declared before H, so it is destroyed after it: the highlighter never outlives the widget it
    // was given.
    QWidget Viewer;
    std::unique_ptr<TSpotDisplacement_Highlight> H;
    QString Booking = u"{B1}"_s, Start = u"{P1}"_s, End = u"{P2}"_s;
    int32_t Number = 1;
    double Zoom = 1;
    int Draws = 0;
    QStringList Highlighted;
};

TEST_F(SpotMoveHighlight, BothEndsPingYellowAndAreHighlighted) {
    H->SpotDisplacement_AggiornaEvidenziazione();
    EXPECT_TRUE(H->Evidenziato());
    EXPECT_TRUE(H->PingInizioAttivo());
    EXPECT_TRUE(H->PingFineAttivo());
    EXPECT_EQ(Highlighted, (QStringList{u"{P1}"_s, u"{P2}"_s}));
    EXPECT_EQ(Draws, 1);
    QTest::qWait(150);
    EXPECT_TRUE(YellowNear(QPointF(55, 55), 40));
    EXPECT_TRUE(YellowNear(QPointF(315, 175), 40));
    // This square covers x 180 to 220 and y 40 to 80, away from both spots, so yellow here would
    // mean the pings are not confined to them.
    EXPECT_FALSE(YellowNear(QPointF(200, 60), 20));
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        Viewer.grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/spostamento_ping.png"_s);
}

TEST_F(SpotMoveHighlight, AnEndOnAnotherBeachPingsTheStartOnly) {
    End = u"{FUORI}"_s;
    H->SpotDisplacement_AggiornaEvidenziazione();
    EXPECT_TRUE(H->PingInizioAttivo());
    EXPECT_FALSE(H->PingFineAttivo());
    EXPECT_EQ(Highlighted, (QStringList{u"{P1}"_s, u"{FUORI}"_s}));  // both still highlighted
}

TEST_F(SpotMoveHighlight, AZoomMovesBothPingsWithoutRedrawing) {
    H->SpotDisplacement_AggiornaEvidenziazione();
    Zoom = 0.5;
    H->SpotDisplacement_RiavviaPing();
    EXPECT_EQ(Draws, 1);
    QTest::qWait(150);
    EXPECT_TRUE(YellowNear(QPointF(27, 27), 25));
    EXPECT_TRUE(YellowNear(QPointF(157, 87), 25));
    // The place of {P2} at zoom 1; a ping left behind by the restart would show here.
    EXPECT_FALSE(YellowNear(QPointF(315, 175), 12));
}

TEST_F(SpotMoveHighlight, ADeselectRemovesPingsAndHighlightWithOneRedraw) {
    H->SpotDisplacement_AggiornaEvidenziazione();
    // An empty id makes GetSelected return false, which stands for a deselected booking.
    Booking.clear();
    H->SpotDisplacement_AggiornaEvidenziazione();
    EXPECT_FALSE(H->Evidenziato());
    EXPECT_FALSE(H->PingInizioAttivo());
    EXPECT_FALSE(H->PingFineAttivo());
    EXPECT_TRUE(Highlighted.isEmpty());
    EXPECT_EQ(Draws, 2);
    H->SpotDisplacement_RiavviaPing();  // nothing marked: no ping
    EXPECT_FALSE(H->PingInizioAttivo());
    QTest::qWait(100);
    EXPECT_FALSE(YellowNear(QPointF(55, 55), 45));
}

TEST_F(SpotMoveHighlight, ThePingsEndWithTheWindow) {
    H->SpotDisplacement_AggiornaEvidenziazione();
    H.reset();  // the window goes: nothing runs afterwards (AddressSanitizer watches)
    // Keeps the event loop running with Viewer still alive, so a timer or animation left behind
    // would get its chance to fire.
    QTest::qWait(800);
}

}  // namespace

}  // namespace SpotDisplacement_Highlight_Test_detail
