// The fixed-sheets picker of the furnishings grid printout: the pointer over row 3, column 4
// highlights all twelve tiles and offers 12 sheets, leaving clears it after half a second, a
// click chooses and tells the opener once.

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "TestSupport.h"
#include "UI/GrigliaArredi/Cfg/Frame_PrintGrid_Cfg_SelectPages_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PrintGrid_Cfg_SelectPages_Test_detail {

void Grab(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    a_w->grab().save(QString::fromUtf8(dir) + u"/"_s + a_name + u".png"_s);
}

TEST(PrintGridSelectPages, HoverClickAndOneAnswer) {
    calvexa_test::EnsureApp();
    TFrame_PrintGrid_Cfg_SelectPages f(nullptr);
    f.show();
    EXPECT_EQ(f.InfoText(), u"Tocca l'ultima pagina desiderata."_s);
    f.Select(2, 9);  // held to 4 across
    EXPECT_EQ(f.SelectedColumnBase1(), 4);
    EXPECT_EQ(f.InfoText(), u"Impostazione corrente: 8 pagine"_s);

    f.TileEnter(12);
    EXPECT_EQ(f.InfoText(), u"Fai click per stampare 12 pagine"_s);
    for (int tag = 1; tag <= 12; ++tag) EXPECT_EQ(f.TileFill(tag), QColor::fromRgb(0x09DCDC)) << tag;
    Grab(&f, u"grid_select_pages_hover"_s);
    f.TileLeave(12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.MouseHoverRowBase1() == 0; }, calvexa_test::kHangMs));
    EXPECT_EQ(f.InfoText(), u"Impostazione corrente: 8 pagine"_s);
    f.TileEnter(1);
    EXPECT_EQ(f.InfoText(), u"Fai click per stampare 1 pagina"_s);

    QList<std::pair<int, int>> risposte;
    f.FOnCloseProc = [&](int r, int c) { risposte.append({r, c}); };
    f.TileClick(7);  // row 2, column 3
    f.TileClick(2);  // changes what is shown, answers nothing more
    QTest::qWait(200);
    ASSERT_EQ(risposte.size(), 1);
    EXPECT_EQ(risposte[0], std::make_pair(2, 3));
    EXPECT_EQ(f.SelectedRowBase1(), 1);  // the later click is shown
    f.Deselect();
    EXPECT_EQ(f.InfoText(), u"Tocca l'ultima pagina desiderata."_s);
    f.TileClick(7);
    QTest::qWait(200);
    ASSERT_EQ(risposte.size(), 2);
    EXPECT_EQ(risposte[1], std::make_pair(2, 3));
}

}  // namespace Frame_PrintGrid_Cfg_SelectPages_Test_detail
