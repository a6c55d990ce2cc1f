/*
 * Exercises a menu that slides up from the bottom of a window over a snapshot of it and a dimming
 * layer. MostraMenu builds the layers and places the content in a panel just below the window,
 * then the entry runs in the event loop. A tap outside the content or NascondiMenu starts the
 * exit, and layers and content are let go only when that ends. The tests use real timers, so they
 * wait for a state or leave time for something unwanted to happen. The last test checks the box
 * blur by itself.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_BlurBackground_Menu_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_BlurBackground_Menu_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;

// FMenu is declared after FWindow and so is destroyed before it, while the window that holds its
// layers still exists.
class BlurBackgroundMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        FWindow = std::make_unique<QWidget>();
        FWindow->resize(360, 480);
        auto* l = new QVBoxLayout(FWindow.get());
        for (int i = 1; i <= 6; ++i) l->addWidget(new QLabel(u"Riga %1 della schermata"_s.arg(i)));
        FWindow->show();
    }
    // The content has no parent and a width of 200. Tests that pass it with true hand its
    // ownership to the menu.
    QWidget* NuovoContenuto(int a_h = 150) {
        auto* c = new QWidget;
        c->resize(200, a_h);
        new QLabel(u"Contenuto"_s, c);
        return c;
    }
    std::unique_ptr<QWidget> FWindow;
    TQBX_BlurBackground_Menu FMenu;
};

TEST_F(BlurBackgroundMenuTest, MenuSlidesUpOverTheDimmedSnapshotAndFollowsTheBottom) {
    bool nascosto = false;
    QWidget* content = NuovoContenuto();
    // The callback runs inside MostraMenu, once the snapshot is visible: that is the moment to
    // hide what lies beneath without a flicker.
    FMenu.MostraMenu(FWindow.get(), nullptr, content, true, [&] {
        nascosto = true;
        EXPECT_TRUE(FMenu.SnapshotLayer()->isVisible());  // the snapshot covers the window already
    });
    EXPECT_TRUE(nascosto);
    ASSERT_TRUE(FMenu.SnapshotLayer() && FMenu.DimmingLayer() && FMenu.Panel());
    EXPECT_EQ(FMenu.SnapshotLayer()->geometry(), FWindow->rect());
    EXPECT_FALSE(FMenu.SnapshotLayer()->Pixmap().isNull());
    EXPECT_EQ(FMenu.DimmingLayer()->geometry(), FWindow->rect());
    // The panel starts at y 480, the window's height, so it is wholly out of view; the content is
    // widened from 200 to 360.
    EXPECT_EQ(FMenu.Panel()->geometry(), QRect(0, 480, 360, 150));  // just below, the content's height
    EXPECT_EQ(content->parentWidget(), FMenu.Panel());
    EXPECT_EQ(content->geometry(), QRect(0, 0, 360, 150));

    // Alignment, movement and dimming each settle in their own time, so each gets its own wait
    // before the final geometry is read.
    ASSERT_TRUE(
        AttendiFinche([&] { return TKitControlHelper::Allineamento(FMenu.Panel()) == TKitAllineamento::Bottom; }));
    ASSERT_TRUE(AttendiFinche([&] { return !TKitControlHelper::AnimazioneInCorso(FMenu.Panel()); }));
    ASSERT_TRUE(AttendiFinche([&] { return FMenu.DimmingLayer()->Opacita() == 0.3; }));
    // At rest the top is at 480 - 150 = 330; after the resize below, at 500 - 150 = 350.
    EXPECT_EQ(FMenu.Panel()->geometry(), QRect(0, 330, 360, 150));
    EXPECT_DOUBLE_EQ(TKitControlHelper::Opacita(FMenu.Panel()), 1.0);
    FWindow->resize(400, 500);  // aligned to the bottom from now on
    EXPECT_EQ(FMenu.Panel()->geometry(), QRect(0, 350, 400, 150));
}

TEST_F(BlurBackgroundMenuTest, TapOutsideHidesTheMenuAndTakesEverythingDown) {
    QPointer<QWidget> content(NuovoContenuto());
    FMenu.MostraMenu(FWindow.get(), nullptr, content, true, nullptr);
    QPointer<QWidget> panel(FMenu.Panel());
    Attendi(250);
    kit_test::Tap(FMenu.DimmingLayer(), QPoint(10, 10));
    EXPECT_TRUE(FMenu.IsInChiusura());
    // The panel is watched through a QPointer because it dies only at the end of the exit, and the
    // menu's own accessor then returns null.
    ASSERT_TRUE(AttendiFinche([&] { return panel.isNull(); }));
    EXPECT_TRUE(content.isNull());  // owned by the menu
    EXPECT_EQ(FMenu.SnapshotLayer(), nullptr);
    EXPECT_EQ(FMenu.DimmingLayer(), nullptr);
    EXPECT_TRUE(FWindow->findChildren<TKitRettangolo*>().isEmpty());
}

TEST_F(BlurBackgroundMenuTest, ConfirmationThatSaysNoKeepsTheMenuOpen) {
    int asked = 0;
    // The flag arrives as true, so a handler that leaves it alone lets the menu close; setting it
    // to false keeps the menu open.
    FMenu.SetOnConfermaChiusura([&](TQBX_BlurBackground_Menu* a_menu, bool& a_chiudi) {
        EXPECT_EQ(a_menu, &FMenu);
        EXPECT_TRUE(a_chiudi);
        ++asked;
        a_chiudi = false;
    });
    FMenu.MostraMenu(FWindow.get(), nullptr, NuovoContenuto(), true, nullptr);
    kit_test::Tap(FMenu.SnapshotLayer(), QPoint(5, 5));
    // A tap received by the panel itself asks for closing just as one on the snapshot does, hence
    // two questions. Only the content is exempt.
    kit_test::Tap(FMenu.Panel(), QPoint(1, 1));
    EXPECT_EQ(asked, 2);
    // Leaves time for an exit started in spite of the refusal to show itself.
    Attendi(400);
    EXPECT_FALSE(FMenu.IsInChiusura());
    ASSERT_TRUE(FMenu.Panel());
    EXPECT_TRUE(FMenu.Panel()->isVisible());
}

TEST_F(BlurBackgroundMenuTest, TapOnTheContentDoesNotCloseTheMenu) {
    int asked = 0;
    FMenu.SetOnConfermaChiusura([&](TQBX_BlurBackground_Menu*, bool&) { ++asked; });
    QWidget* content = NuovoContenuto();
    FMenu.MostraMenu(FWindow.get(), nullptr, content, true, nullptr);
    kit_test::Tap(content, QPoint(100, 100));
    // The handler isn't even asked: the tap stops at the content.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(FMenu.IsInChiusura());
}

TEST_F(BlurBackgroundMenuTest, HidingAMenuNeverShownDoesNothing) {
    bool called = false;
    FMenu.NascondiMenu([&] { called = true; });
    Attendi(350);
    // The callback is dropped along with the request, so a caller can't count on it when no menu
    // is open.
    EXPECT_FALSE(called);
    EXPECT_FALSE(FMenu.IsInChiusura());
}

TEST_F(BlurBackgroundMenuTest, HideCallsBackAfterTheExitAndHandsBackContentItDoesNotOwn) {
    QWidget content;
    content.resize(100, 120);
    // The content is on the stack, so it must be passed with false: a menu that owned it would
    // delete it.
    FMenu.MostraMenu(FWindow.get(), nullptr, &content, false, nullptr);
    bool ended = false;
    FMenu.NascondiMenu([&] { ended = true; });
    EXPECT_FALSE(ended);
    ASSERT_TRUE(AttendiFinche([&] { return ended; }));
    Attendi(10);
    // Content that isn't owned comes back hidden and without a parent, ready to be shown again.
    EXPECT_EQ(content.parentWidget(), nullptr);
    EXPECT_FALSE(content.isVisible());
    EXPECT_EQ(FMenu.Panel(), nullptr);
}

TEST_F(BlurBackgroundMenuTest, ShowingTwiceReusesTheLayers) {
    FMenu.MostraMenu(FWindow.get(), nullptr, NuovoContenuto(), true, nullptr);
    TKitImmagine* image = FMenu.SnapshotLayer();
    TKitRettangolo* back = FMenu.DimmingLayer();
    TKitRettangolo* panel = FMenu.Panel();
    // A second show without a hide keeps the three layers and only swaps the content, so the
    // panel's height follows the new one, 80.
    FMenu.MostraMenu(FWindow.get(), nullptr, NuovoContenuto(80), true, nullptr);
    EXPECT_EQ(FMenu.SnapshotLayer(), image);
    EXPECT_EQ(FMenu.DimmingLayer(), back);
    EXPECT_EQ(FMenu.Panel(), panel);
    EXPECT_EQ(FMenu.Panel()->height(), 80);
}

TEST_F(BlurBackgroundMenuTest, ShowMadeDuringTheExitIsNotTakenDownByIt) {
    FMenu.MostraMenu(FWindow.get(), nullptr, NuovoContenuto(), true, nullptr);
    bool ended = false;
    FMenu.NascondiMenu([&] { ended = true; });
    Attendi(50);
    // The menu is shown again 50 ms into the exit. The old exit must still call back, but its
    // clean-up must not touch the layers now in use again.
    FMenu.MostraMenu(FWindow.get(), nullptr, NuovoContenuto(), true, nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return ended; }));
    // Extra time for any late clean-up from the first exit to do its damage before the panel is
    // checked.
    Attendi(300);
    ASSERT_TRUE(FMenu.Panel());
    ASSERT_TRUE(AttendiFinche([&] { return !TKitControlHelper::AnimazioneInCorso(FMenu.Panel()); }));
    EXPECT_TRUE(FMenu.Panel()->isVisible());
    EXPECT_EQ(FMenu.Panel()->geometry(), QRect(0, 330, 360, 150));
}

TEST_F(BlurBackgroundMenuTest, FindingTheWindowFailsForAnObjectOutsideAnyWindow) {
    // A plain QObject without a parent leads to no window, so the search has to raise.
    QObject loose;
    try {
        FMenu.MostraMenu_TrovaForm(&loose, nullptr, nullptr, false, nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TQBX_BlurBackground_Menu] ParentForm!"_s);
    }
    auto* inner = new QLabel(FWindow.get());
    FMenu.MostraMenu_TrovaForm(inner, nullptr, nullptr, false, nullptr);
    EXPECT_EQ(FMenu.Panel()->parentWidget(), FWindow.get());
    // With null content the panel falls back to a height of 300.
    EXPECT_EQ(FMenu.Panel()->height(), 300);  // without content
}

TEST_F(BlurBackgroundMenuTest, BeforeFreeReleasesContentAndLayers) {
    QPointer<QWidget> content(NuovoContenuto());
    FMenu.MostraMenu(FWindow.get(), nullptr, content, true, nullptr);
    FMenu.SetOnConfermaChiusura([](TQBX_BlurBackground_Menu*, bool&) {});
    FMenu.PrimaDiChiamareFree();
    // No events are processed before this check: the release is immediate and skips the exit
    // animation.
    EXPECT_TRUE(content.isNull());
    EXPECT_EQ(FMenu.Panel(), nullptr);
    EXPECT_FALSE(FMenu.OnConfermaChiusura());
}

TEST(KitBoxBlur, SpreadsAnEdgeAndKeepsAFlatImage) {
    QImage flat(20, 10, QImage::Format_ARGB32_Premultiplied);
    flat.fill(QColor(10, 20, 30));
    QImage copy = flat;
    KitBoxBlur(copy, 3);
    // The mean of equal pixels is the pixel itself, so a difference here would point to rounding
    // drift or to borders averaged with something outside the image.
    EXPECT_EQ(copy, flat);
    QImage edge(20, 1, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::black);
    for (int x = 10; x < 20; ++x) edge.setPixelColor(x, 0, Qt::white);
    // The step lies between columns 9 and 10. With radius 2 those two mix, so 9 gains some white
    // and 10 loses some, while 0 and 19 are too far away to change. The single row also makes the
    // radius larger than the image's height.
    KitBoxBlur(edge, 2);
    EXPECT_EQ(edge.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_GT(edge.pixelColor(9, 0).red(), 0);
    EXPECT_LT(edge.pixelColor(10, 0).red(), 255);
    EXPECT_EQ(edge.pixelColor(19, 0), QColor(Qt::white));
}

}  // namespace
