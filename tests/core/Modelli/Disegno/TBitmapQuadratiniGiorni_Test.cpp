/*
 * Draws the calendar of small day squares into an image and checks it by reading pixels and the
 * rectangles recorded for each date. A test sets the span first, then the state of its days, then
 * draws, and only after that looks at Bmp and Rects through the helpers of the fixture. The
 * helpers take logical points and multiply them by the scale, so the same expectations hold at
 * scale 1 and 2. The clock and the season accessor are static, and the fixture resets both around
 * each test.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace TBitmapQuadratiniGiorni_Test_detail {

using namespace DateTimeCore;

namespace {

TDateTime D(int m, int d, int y = 2024) { return EncodeDate(y, m, d); }

// Day squares drawn at scale 1 and 2, sampled at logical points.
class DaySquaresTest : public testing::TestWithParam<float> {
protected:
    void SetUp() override {
        TClock::SetFixedNow(D(1, 15, 2030) + 0.4);  // today far from every span, unless a test moves it
        // Without seasons and with FDisegnaFineStagione off no purple outlines appear; the season
        // test switches both on.
        TStagioniApplicazione::SetAccessor(nullptr);
        Q.FScala = GetParam();
        Q.FDisegnaFineStagione = false;
    }
    void TearDown() override {
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    int32_t Disegna(bool a_alto = false) { return Q.Disegna(Bmp, 220, a_alto, &Rects); }
    // Turns a logical point into the pixel that contains it: at scale 2 the point (3, 3) is read
    // at pixel (6, 6).
    uint32_t Px(double x, double y) const {
        const float s = GetParam();
        return Bmp.pixel(int(std::floor(x * s)), int(std::floor(y * s)));
    }
    // Works only on the rectangles of the last Disegna, so a new drawing must come before asking
    // for new dates. A date that was not drawn fails the test here.
    QRectF R(TDateTime d) const {
        QRectF r;
        EXPECT_TRUE(Rects.Date_to_RectF(d, r));
        return r;
    }
    uint32_t Centro(TDateTime d) const { return Px(R(d).center().x(), R(d).center().y()); }
    // Whether any pixel inside the square is not its fill: a number or text is drawn there.
    bool HaTesto(TDateTime d, uint32_t a_fill) const {
        // The scan stays a pixel inside each edge, so that a blended border is not taken for text.
        const QRectF r = R(d);
        const float s = GetParam();
        for (int y = int(r.top() * s) + 1; y < int(r.bottom() * s) - 1; ++y)
            for (int x = int(r.left() * s) + 1; x < int(r.right() * s) - 1; ++x)
                if (Bmp.pixel(x, y) != a_fill) return true;
        return false;
    }
    // The darkest red channel in a logical rectangle (text of the labels).
    int PiuScuro(const QRectF& a_r) const {
        const float s = GetParam();
        // Starts from 255, so an area with no text at all gives the value of white.
        int m = 255;
        for (int y = int(a_r.top() * s); y < int(a_r.bottom() * s); ++y)
            for (int x = int(a_r.left() * s); x < int(a_r.right() * s); ++x) m = std::min(m, qRed(Bmp.pixel(x, y)));
        return m;
    }

    TBitmapQuadratiniGiorni Q;
    QImage Bmp;
    TCalendarSmall_DateRect_List Rects;
};

}  // namespace

// Runs each TEST_P of the fixture twice, once per scale; the plain TEST at the end of the file is
// not affected.
INSTANTIATE_TEST_SUITE_P(Scales, DaySquaresTest, testing::Values(1.0f, 2.0f));

TEST_P(DaySquaresTest, ASpanFromAWednesdayStartsItsRowOnMondayWithTwoGreyOutlines) {
    Q.ImpostaDataDa_GG(5, D(7, 10));  // Wednesday 10 July 2024
    Disegna();
    EXPECT_EQ(Bmp.width(), int(220 * GetParam()));
    // The two outlines before Wednesday are only drawn: five days give five rectangles, and a tap
    // cannot find the outlines.
    ASSERT_EQ(Rects.Count(), 5);
    const QRectF mer = R(D(7, 10));
    // Labels take the first 52 points; Wednesday is the third column, each column being a square
    // of 13 and a gap of 7.
    EXPECT_EQ(mer.topLeft(), QPointF(52 + 2 * 20, 3));
    for (int i : {0, 1}) {
        const double x = 52 + i * 20;
        EXPECT_EQ(Px(x, 3), 0xFFC0C0C0u) << i;       // the outline
        EXPECT_EQ(Px(x + 6, 9), 0xFFFFFFFFu) << i;   // nothing inside
    }
    EXPECT_EQ(Centro(D(7, 10)), 0xFFA0FBA0u);
    // Friday to Saturday has the wider gap.
    EXPECT_EQ(R(D(7, 13)).left() - R(D(7, 12)).left(), 13 + 10);
    EXPECT_EQ(R(D(7, 12)).left() - R(D(7, 11)).left(), 13 + 7);
}

TEST_P(DaySquaresTest, ANewMonthBetweenRowsAddsAGapAndDarkerLabels) {
    Q.ImpostaDataDa_GG(17, D(7, 25));  // rows from 22 July, 29 July and 5 August
    Disegna();
    EXPECT_EQ(R(D(7, 29)).top(), 23);  // 29 July: still July, no gap
    // The gap of 10 goes before the first row whose Monday is in the new month. The row of 29 July
    // already holds 1 August but is not moved.
    EXPECT_EQ(R(D(8, 5)).top(), 53);   // 3 + 20 + 20 + 10
    EXPECT_EQ(Px(60, 46), 0xFFFFFFFFu);
    // The free colour alternates with the month.
    EXPECT_EQ(Centro(D(7, 31)), 0xFFA0FBA0u);
    // Same row as 31 July, so the colour follows the month of the day and not of the row.
    EXPECT_EQ(Centro(D(8, 1)), 0xFF45B745u);
    // Week labels: light grey for July's rows, darker from August's.
    EXPECT_GE(PiuScuro(QRectF(2, 1, 45, 17)), 0xB9);
    // The darkest pixel of an August label lies from 0x93 up to, but not including, 0xB9, while
    // the July label never goes below 0xB9.
    EXPECT_LT(PiuScuro(QRectF(2, 51, 45, 17)), 0xB9);
    EXPECT_GE(PiuScuro(QRectF(2, 51, 45, 17)), 0x93);
}

TEST_P(DaySquaresTest, TwoBookingsTakeTheTwoColoursAndTheirNumbers) {
    Q.ImpostaDataDa_GG(5, D(7, 8));
    for (int d : {8, 9, 10}) Q.ImpostaGiornoStato_Occupato_UnaPO(u"{A}"_s, D(7, d));
    for (int d : {11, 12}) Q.ImpostaGiornoStato_Occupato_UnaPO(u"{b}"_s, D(7, d));
    // Numbers count from 0 in the order the ids were first used: {A} is 0 and {b} is 1, here found
    // as {B}.
    EXPECT_EQ(Q.Id_to_Num(u"{B}"_s), 1);  // ids ignore case
    Disegna();
    for (int d : {8, 9, 10}) {
        // The fill is read one point inside the corner, because the number covers the middle of
        // the square.
        EXPECT_EQ(Px(R(D(7, d)).left() + 1, R(D(7, d)).top() + 1), 0xFFFF4600u) << d;
        EXPECT_TRUE(HaTesto(D(7, d), 0xFFFF4600u)) << d;
    }
    for (int d : {11, 12}) {
        EXPECT_EQ(Px(R(D(7, d)).left() + 1, R(D(7, d)).top() + 1), 0xFFFF0000u) << d;
        EXPECT_TRUE(HaTesto(D(7, d), 0xFFFF0000u)) << d;
    }
    // "1" and "2": the two numbers differ.
    const QImage a = Bmp.copy(QRectF(R(D(7, 8)).topLeft() * GetParam(), R(D(7, 8)).size() * GetParam()).toRect());
    QImage b = Bmp.copy(QRectF(R(D(7, 11)).topLeft() * GetParam(), R(D(7, 11)).size() * GetParam()).toRect());
    EXPECT_NE(a, b);

    // The selected booking alone is marked, with "*".
    Q.FSelectedId = u"{b}"_s;
    Disegna();
    EXPECT_FALSE(HaTesto(D(7, 8), 0xFFFF4600u));
    EXPECT_TRUE(HaTesto(D(7, 11), 0xFFFF0000u));
    // The marker id of the chosen days marks nothing.
    Q.FSelectedId = TBitmapQuadratiniGiorni::kMarkerId;
    Disegna();
    EXPECT_FALSE(HaTesto(D(7, 11), 0xFFFF0000u));
}

TEST_P(DaySquaresTest, CountModeIsRedWhenEverySelectedSpotIsBusyYellowWhenSome) {
    Q.ImpostaDataDa_GG(3, D(7, 8));
    Q.FModo_NumeroDiPostiOccupatiPerGiorno = true;
    // The number busy on a day is compared with these 3 spots: 3 gives red, 1 gives yellow, and a
    // day never set keeps the free colour.
    Q.FModo_NumeroDiPostiOccupatiPerGiorno_NumeroDiPostiSelezionati = 3;
    Q.ImpostaGiornoStato_Occupato_PiuPO(3, D(7, 8));
    Q.ImpostaGiornoStato_Occupato_PiuPO(1, D(7, 9));
    Disegna();
    EXPECT_EQ(Centro(D(7, 8)), 0xFFFF0000u);
    EXPECT_EQ(Centro(D(7, 9)), 0xFFFFFF00u);
    EXPECT_EQ(Centro(D(7, 10)), 0xFFA0FBA0u);
}

TEST_P(DaySquaresTest, TodayIsOutlinedOutsideItsSquare) {
    TClock::SetFixedNow(D(7, 10) + 0.4);
    Q.ImpostaDataDa_GG(5, D(7, 8));
    Q.ImpostaGiornoStato_Occupato_UnaPO(u"{A}"_s, D(7, 11));
    Disegna();
    const QRectF r = R(D(7, 10));
    // The outline runs 3 points outside the square, and the white pixel at 1 point shows that a
    // gap is left between them.
    EXPECT_EQ(Px(r.left() - 3, r.top() - 3), 0xFF1E90FFu);  // free: dodger blue
    EXPECT_EQ(Px(r.left() - 1, r.top() - 1), 0xFFFFFFFFu);
    // Only the clock moves, the span is not set again: today is read at each drawing.
    TClock::SetFixedNow(D(7, 11) + 0.4);
    Disegna();
    const QRectF o = R(D(7, 11));
    EXPECT_EQ(Px(o.left() - 3, o.top() - 3), 0xFFFF4600u);  // busy: the day's own colour
    Q.FTodayHighlight = TCalendarSmall_Today_highlight_Enum::csth_NotVisible;
    Disegna();
    // The rectangle from the earlier drawing is still good, since the span has not changed.
    EXPECT_EQ(Px(o.left() - 3, o.top() - 3), 0xFFFFFFFFu);
}

TEST_P(DaySquaresTest, DaysOutsideTheSeasonsAreOutlinedInPurpleUnlessTheyHaveAText) {
    TStagioni stagioni;
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(u"{M}"_s);
    s->SetNome(u"Media"_s);
    s->SetDataDa(D(7, 10, 2030));
    s->SetDataA(D(7, 31, 2030));
    ASSERT_TRUE(stagioni.Add(std::move(s)));
    // The deleter does nothing because stagioni is a local object. The accessor keeps the pointer
    // until TearDown clears it, so nothing may ask for the seasons once the test body has ended.
    const std::shared_ptr<const TStagioni> borrowed(&stagioni, [](const TStagioni*) {});
    TStagioniApplicazione::SetAccessor([borrowed] { return borrowed; });
    TClock::SetFixedNow(D(6, 1, 2030) + 0.4);
    Q.FDisegnaFineStagione = true;
    Q.ImpostaDataDa_GG(5, D(7, 8, 2030));
    Q.FDictDateText_Enable = true;
    Q.DictDateText_Set(D(7, 8, 2030), u"x"_s);
    Disegna();
    const QRectF lun = R(D(7, 8, 2030)), mar = R(D(7, 9, 2030)), mer = R(D(7, 10, 2030));
    EXPECT_EQ(Px(lun.left(), lun.top()), 0xFFA0FBA0u);  // with its text: no outline
    // The season starts on the 10th, so the 9th is outside and has no text. Unlike the mark of
    // today this outline lies on the square itself, which is why the corner is read.
    EXPECT_EQ(Px(mar.left(), mar.top()), 0xFF800080u);
    EXPECT_EQ(Px(mer.left(), mer.top()), 0xFFA0FBA0u);
}

TEST_P(DaySquaresTest, TheHorizontalLayoutFromThe28thLabelsItsMonths) {
    Q.FDisegnaUnaSettimana = false;
    Q.ImpostaDataDa_GG(7, D(10, 28));  // Monday 28 October 2024
    // The width passed is 0; the real one is taken from the bitmap after drawing.
    Q.Disegna(Bmp, 0, false, &Rects);
    EXPECT_EQ(Bmp.height(), int(49 * GetParam()));
    EXPECT_EQ(R(D(10, 28)).top(), 26);
    EXPECT_EQ(R(D(10, 28)).left(), 0);
    // The new month starts 8 further on.
    EXPECT_EQ(R(D(11, 1)).left() - R(D(10, 31)).left(), 20 + 8);
    // The first label is short ("ott"), the next one the whole name ("novembre").
    auto fineTesto = [&](double a_x0, double a_x1) {
        // Looks for the last column that is not white in the 13 points above the squares, which
        // start at 26. Half-point steps reach every pixel at scale 2. A band with no text gives a
        // negative number.
        double ultimo = -1;
        for (double x = a_x0; x < a_x1; x += 0.5)
            for (double y = 0; y < 13; y += 0.5)
                if (Px(x, y) != 0xFFFFFFFFu) ultimo = x;
        return ultimo - a_x0;
    };
    EXPECT_LT(fineTesto(0, R(D(10, 31)).right()), 30);
    EXPECT_GT(fineTesto(R(D(11, 1)).left(), Bmp.width() / GetParam()), 40);
}

TEST_P(DaySquaresTest, ATapOnASquaresEdgesFindsItsDate) {
    Q.ImpostaDataDa_GG(5, D(7, 8));
    Disegna();
    const QRectF r = R(D(7, 9));
    QRectF out;
    EXPECT_EQ(Rects.GetDateFromPosXY(int(r.left()), int(r.top()), out), D(7, 9));
    EXPECT_EQ(out, r);
    // Left and top edges belong to the square, the right edge does not. A miss returns 0 and also
    // empties the rectangle.
    EXPECT_EQ(Rects.GetDateFromPosXY(int(r.right()), int(r.top()), out), 0);  // the gap follows
    EXPECT_EQ(out, QRectF());
    QRectF grown;
    // The square grows by 3 to the left and right and by 4 above and below, so a point 2 past the
    // right edge and 3 above the top still finds 9 July.
    EXPECT_EQ(Rects.GetDateFromPosXY_Enlarge(4, 4, 3, int(r.right()) + 2, int(r.top()) - 3, grown, out), D(7, 9));
    EXPECT_EQ(grown, r.adjusted(-3, -4, 3, 4));
}

TEST_P(DaySquaresTest, ALongerSpanDrawnAgainKeepsAllItsRows) {
    Q.ImpostaDataDa_GG(14, D(7, 1));
    Disegna(true);
    const int h1 = Bmp.height();
    // Ninety days from 1 July end on 28 September. The same image is passed again, and it must
    // grow rather than cut off the rows added.
    Q.ImpostaDataDa_GG(90, D(7, 1));
    Q.ImpostaGiornoStato_Occupato_UnaPO(u"{A}"_s, D(9, 28));
    const int32_t usata = Disegna(true);
    EXPECT_GT(Bmp.height(), h1);
    EXPECT_EQ(Rects.Count(), 90);
    const QRectF ultimo = R(D(9, 28));
    EXPECT_LE(ultimo.bottom() * GetParam(), Bmp.height());
    // The returned height is in logical points, so it is scaled before being compared with the
    // pixels of the image.
    EXPECT_LE(usata * GetParam(), Bmp.height());
    EXPECT_EQ(Centro(D(9, 28)), 0xFFFF4600u);
}

TEST(DaySquares, SettersIgnoreDatesOutsideTheSpan) {
    TBitmapQuadratiniGiorni q;
    // The time of day is dropped, from the start as well as from the dates looked up: 10 July +
    // 0.9 is still index 2, and 11 July is the first day past the end.
    q.ImpostaDataDa_GG(3, D(7, 8) + 0.7);
    EXPECT_EQ(q.DataDa(), D(7, 8));
    EXPECT_EQ(q.ImpostaGiornoStato_CalcolaIndex(D(7, 10) + 0.9), 2);
    EXPECT_EQ(q.ImpostaGiornoStato_CalcolaIndex(D(7, 11)), -1);
    EXPECT_EQ(q.ImpostaGiornoStato_Occupato_UnaPO(u"{X}"_s, D(7, 20)), -1);
    EXPECT_EQ(q.Num_to_Id(0), u"{X}"_s);  // registered all the same
    EXPECT_TRUE(q.Get_GiornoStato_IsOccupato(D(7, 20)));
    EXPECT_FALSE(q.Get_GiornoStato_IsOccupato(D(7, 9)));
    EXPECT_EQ(q.ColoreOccupato_Set(u"{X}"_s, 1, 2), 0);
    // Setting the colours of a known id replaces them in place: the index stays 0 and the colour
    // read back is 3, not 1.
    EXPECT_EQ(q.ColoreOccupato_Set(u"{X}"_s, 3, 4), 0);
    EXPECT_EQ(q.ColoreOccupato_Get(u"{X}"_s)->Colore, 3u);
    // Id_to_Num would accept the lower case id, this lookup does not.
    EXPECT_EQ(q.ColoreOccupato_GetIndex(u"{x}"_s), -1);  // exact comparison here
    QImage bmp;
    q.ImpostaDataDa_GG(0, D(7, 8));
    q.FScala = 1;
    // A span of no days uses no height but still leaves a white image that can be read.
    EXPECT_EQ(q.Disegna(bmp, 220, false), 0);
    EXPECT_EQ(bmp.pixel(5, 5), 0xFFFFFFFFu);
}

}  // namespace TBitmapQuadratiniGiorni_Test_detail
