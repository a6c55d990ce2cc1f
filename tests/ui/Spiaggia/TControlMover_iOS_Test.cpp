// The control mover: the scroll area ends 10 px above the keyboard, the focused control is
// scrolled into view (left alone when visible, to its top when it crosses the top edge, centred
// otherwise, kept inside the content), a second report of the same keyboard does nothing, the
// area fills its parent again when the keyboard goes, and a control outside any window refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include "Foundation/Exception_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/TControlMover_iOS_Unit.h"

namespace TControlMover_iOS_Test_detail {
namespace {

TEST(ControlMover, TheAreaEndsAboveTheKeyboard) {
    EXPECT_EQ(TControlMover_iOS::AltezzaSopraLaTastiera(400, 100, 500), 290);
    EXPECT_EQ(TControlMover_iOS::AltezzaSopraLaTastiera(50, 100, 500), 500);  // keyboard above the area
}

TEST(ControlMover, TheFocusedControlIsScrolledIntoView) {
    struct TCaso {
        const char* Nome;
        int Offset, Altezza, Ft, Fb;
        double Y;
        int Contenuto, Atteso;
    };
    const TCaso casi[] = {
        {"Visible", 0, 290, 50, 94, 50, 2000, 0},
        {"CrossesTheTop", 100, 290, 80, 124, 80, 2000, 80},
        {"CrossesTheTopAboveTheWindow", 100, 290, -10, 134, 80, 2000, 0},
        {"BelowCentred", 0, 290, 500, 544, 500, 2000, 377},
        {"BelowNearTheEnd", 0, 290, 1900, 1944, 1900, 2000, 1710},
        {"ShortContent", 0, 290, 500, 544, 100, 200, 0},
    };
    for (const TCaso& c : casi)
        EXPECT_EQ(TControlMover_iOS::NuovoOffset(c.Offset, c.Altezza, c.Ft, c.Fb, c.Y, c.Contenuto), c.Atteso) << c.Nome;
}

TEST(ControlMover, AKeyboardShrinksTheAreaOnceAndItsGoingRestoresIt) {
    calvexa_test::EnsureApp();
    QWidget finestra;
    finestra.resize(400, 800);
    auto* v = new QVBoxLayout(&finestra);
    v->setContentsMargins(0, 100, 0, 0);
    auto* area = new QScrollArea(&finestra);
    auto* contenuto = new QWidget;
    contenuto->setFixedSize(380, 2000);
    auto* campo = new QLineEdit(contenuto);
    campo->setGeometry(10, 1000, 200, 40);
    area->setWidget(contenuto);
    v->addWidget(area);
    finestra.show();
    campo->setFocus();
    QApplication::processEvents();
    EXPECT_THROW(TControlMover_iOS().AssociaForm(nullptr), Exception);
    TControlMover_iOS m;
    m.AssociaForm(campo);
    EXPECT_EQ(m.Form(), &finestra);
    m.AssociaForm(&finestra);
    EXPECT_EQ(m.Form(), &finestra);
    m.KeyboardShown(QRectF(0, 400, 400, 400));
    EXPECT_TRUE(m.KeyboardVisible());
    EXPECT_EQ(area->maximumHeight(), 290);
    const int scroll = area->verticalScrollBar()->value();
    EXPECT_GT(scroll, 0);
    m.KeyboardShown(QRectF(0, 300, 400, 500));  // the same keyboard again
    EXPECT_EQ(area->maximumHeight(), 290);
    m.KeyboardHidden();
    EXPECT_FALSE(m.KeyboardVisible());
    EXPECT_EQ(area->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(area->verticalScrollBar()->value(), scroll) << "the offset stays";
    m.PrimaDiChiamareFree();
    EXPECT_EQ(m.Form(), nullptr);
}

}  // namespace
}  // namespace TControlMover_iOS_Test_detail
