// The arrivals grids' look: the header colours, the two check boxes and the four day-kind
// icons, each a drawn picture of its own colour, the day buttons' calendar, and the delegate that
// centres a picture in a cell.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>

#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "TestSupport.h"

namespace ArriviEPartenze_Style_Test_detail {
namespace {

// Whether some opaque pixel of the picture is close to the colour.
bool Holds(const QImage& a_img, QColor a_c) {
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x) {
            const QColor p = QColor::fromRgba(a_img.pixel(x, y));
            if (p.alpha() > 240 && std::abs(p.red() - a_c.red()) < 12 && std::abs(p.green() - a_c.green()) < 12 &&
                std::abs(p.blue() - a_c.blue()) < 12)
                return true;
        }
    return false;
}

TEST(ArriviEPartenzeStyle, HeaderColoursCheckBoxesAndDayKindIcons) {
    calvexa_test::EnsureApp();
    const TArriviEPartenze_Style& st = ArriviEPartenze_Style();
    EXPECT_EQ(&st, &ArriviEPartenze_Style());
    EXPECT_EQ(st.Grid_Header_BackgroundColor(), 0xFFBBC4BBu);
    EXPECT_EQ(st.Grid_Header_ColumnSeparatorColor(), 0xFF889488u);
    EXPECT_EQ(st.Grid_Header_TextColor(), 0xFF000000u);
    EXPECT_FALSE(st.Grid_Header_Text_IsBold());

    EXPECT_EQ(st.GridCell_Arrival_Bitmap().deviceIndependentSize(), QSizeF(36, 36));
    EXPECT_EQ(st.GridCell_Arrival_Bitmap(), st.GridCell_Departure_Bitmap());
    EXPECT_EQ(st.GridCell_NoArrival_Bitmap(), st.GridCell_NoDeparture_Bitmap());
    EXPECT_NE(st.GridCell_Arrival_Bitmap(), st.GridCell_NoArrival_Bitmap());
    // The filled box is dark in its middle, the empty one clear there.
    const QImage pieno = st.GridCell_Arrival_Bitmap(), vuoto = st.GridCell_NoArrival_Bitmap();
    EXPECT_GT(qAlpha(pieno.pixel(18, 18)), 200);
    EXPECT_EQ(qAlpha(vuoto.pixel(36, 36)), 0);

    const struct {
        int Index;
        QColor Colour;
    } icone[] = {{0, QColor(0x1E, 0x88, 0xE5)}, {1, QColor(0x1E, 0x88, 0xE5)}, {2, QColor(0xEC, 0x40, 0x7A)},
                 {3, QColor(0xFB, 0x8C, 0x00)}};
    for (const auto& c : icone) {
        const QImage& i = st.DayKindIcon(c.Index);
        ASSERT_FALSE(i.isNull()) << c.Index;
        EXPECT_EQ(i.deviceIndependentSize(), QSizeF(32, 32)) << c.Index;
        EXPECT_TRUE(Holds(i, c.Colour)) << c.Index;
        for (const auto& d : icone)
            if (d.Index != c.Index) EXPECT_NE(i, st.DayKindIcon(d.Index)) << c.Index << " " << d.Index;
    }
    EXPECT_TRUE(st.DayKindIcon(-1).isNull());
    EXPECT_TRUE(st.DayKindIcon(4).isNull());
    EXPECT_NE(st.ArrowPrev(), st.ArrowNext());
    EXPECT_EQ(st.ArrowPrev().mirrored(true, false), st.ArrowNext());
}

TEST(ArriviEPartenzeStyle, TheDelegateCentresThePictureAndShrinksItToItsMaximum) {
    calvexa_test::EnsureApp();
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), ArriviEPartenze_Style().DayKindIcon(3), TArriviEPartenze_IconDelegate::kRole);
    TArriviEPartenze_IconDelegate big(32), small(16);
    const auto draw = [&](const TArriviEPartenze_IconDelegate& a_d, const QModelIndex& a_index) {
        QImage out(60, 40, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter p(&out);
        QStyleOptionViewItem o;
        o.rect = QRect(0, 0, 60, 40);
        a_d.paint(&p, o, a_index);
        return out;
    };
    const QImage a = draw(big, model.index(0, 0));
    const QImage b = draw(small, model.index(0, 0));
    const QImage none = draw(big, model.index(0, 1));
    // The orange arrow spans the middle of the cell at 32, only its centre at 16.
    EXPECT_TRUE(Holds(a.copy(14, 4, 8, 32), QColor(0xFB, 0x8C, 0x00)));
    EXPECT_FALSE(Holds(b.copy(14, 4, 8, 32), QColor(0xFB, 0x8C, 0x00)));
    EXPECT_TRUE(Holds(b.copy(22, 12, 16, 16), QColor(0xFB, 0x8C, 0x00)));
    EXPECT_FALSE(Holds(none, QColor(0xFB, 0x8C, 0x00)));
    a.save(QDir::temp().filePath(QStringLiteral("calvexa_h7_style_delegate.png")));
}

// The day buttons' calendar: a white page with its rings, its header band and today's square,
// clear inside the page and around it, and white wherever it is drawn.
TEST(ArriviEPartenzeStyle, TheDayButtonsCalendarIsAWhitePageWithTodaysSquare) {
    calvexa_test::EnsureApp();
    const QImage& c = ArriviEPartenze_Style().CalendarToday();
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c.deviceIndependentSize(), QSizeF(24, 24));
    const qreal s = c.devicePixelRatio();
    const auto alfa = [&](qreal a_x, qreal a_y) { return qAlpha(c.pixel(int(a_x * s), int(a_y * s))); };
    const struct {
        qreal X, Y;
        bool Pieno = true;
    } punti[] = {{12, 7}, {9.5, 14}, {7.5, 3}, {16.5, 3}, {4, 15}, {16, 14, false}, {1, 1, false}, {12, 23, false}};
    for (const auto& p : punti) {
        if (p.Pieno) EXPECT_GT(alfa(p.X, p.Y), 240) << p.X << "," << p.Y;
        else EXPECT_EQ(alfa(p.X, p.Y), 0) << p.X << "," << p.Y;
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const QColor px = c.pixelColor(x, y);
            if (px.alpha() > 64) ASSERT_TRUE(px.red() > 245 && px.green() > 245 && px.blue() > 245) << x << "," << y;
        }
}

}  // namespace
}  // namespace ArriviEPartenze_Style_Test_detail
