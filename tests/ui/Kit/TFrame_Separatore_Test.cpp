/*
 * Checks a separator frame made of a title and a horizontal line: numbered names, the default
 * geometry, the effect of margin and width, and the release before deletion. The checks run in
 * sequence on one frame, so each later one builds on the state left before it.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"

using namespace Qt::StringLiterals;

namespace TFrame_Separatore_Test_detail {

TEST(SeparatorFrame, NamesAreCountedAndTheLayoutFollowsMarginAndWidth) {
    QWidget host;
    TFrame_Separatore_TestoELineaOrizzontale a(&host), b(&host);
    // The name's fixed prefix is 15 characters long; what follows is the counter.
    const int na = a.objectName().mid(15).toInt();
    EXPECT_TRUE(a.objectName().startsWith(u"SeparatoreTELO_"_s));
    EXPECT_EQ(b.objectName(), u"SeparatoreTELO_"_s + QString::number(na + 1));
    EXPECT_EQ(a.size(), QSize(320, 29));
    EXPECT_TRUE(a.testAttribute(Qt::WA_TransparentForMouseEvents));
    a.Aggiorna(u"Dati del cliente"_s);
    EXPECT_EQ(a.Titolo()->text(), u"Dati del cliente"_s);
    EXPECT_EQ(a.Titolo()->geometry().x(), 8);
    EXPECT_EQ(a.Linea()->geometry(), QRect(8, 24, 300, 1));
    a.resize(420, 29);
    a.SetContenuto_MargineSinistro(16);
    // The line is the frame's width less 20, whatever the margin: 320 gives 300, 420 gives 400.
    EXPECT_EQ(a.Linea()->geometry(), QRect(16, 24, 400, 1));
    a.SetMostraLinea(false);
    // The host is never shown, so visibility is asked relative to the frame.
    EXPECT_FALSE(a.Linea()->isVisibleTo(&a));
    a.PrimaDiChiamareFree();
    EXPECT_EQ(a.parentWidget(), nullptr);
}

}  // namespace
