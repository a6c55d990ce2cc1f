/*
 * Tests the calendar painter in two ways: whole pictures compared with stored ones, and single
 * pixels or returned rectangles checked at computed places. The fixture builds a sheet of months,
 * a style and a selection, and ties them together in FPar, which both Disegna and Paint read. A
 * test changes the selection, the day content or the scroll position first and draws afterwards.
 * Cell positions depend on the scroll position, so they have to be taken again whenever it moves.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "Foundation/Calendar_Painter_Unit.h"
#include "Foundation/Calendar_Selection_Unit.h"
#include "Foundation/Calendar_SlotModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/Calendar_Style_Unit.h"


namespace Calendar_Painter_Test_detail {
using DateTimeCore::EncodeDate;

// The drawing uses Liberation Sans, loaded from its files, so images do not depend on the
// machine's default font.
QString FamigliaLiberation() {
    // The static initialiser registers the fonts once per process, and later calls reuse the
    // family name.
    static const QString famiglia = [] {
        QString f;
        for (const char* nome : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/liberation/") +
                                                             QLatin1String(nome));
            // Both files are registered so that bold text has a real face, but the name comes from
            // the first one that loads. addApplicationFont returns -1 on failure. If neither file
            // loads, the name stays empty and SetUp stops the test.
            if (id >= 0 && f.isEmpty()) f = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return f;
    }();
    return famiglia;
}

// Shorthand for a day of July 2024, the month that most tests look at. 1 July 2024 is a Monday.
TDateTime Lug(int d) { return EncodeDate(2024, 7, d); }

// A sheet of 2024-2025 in one column and a view of one month of it.
class CalendarPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(FamigliaLiberation().isEmpty()) << "fonts-liberation missing";
        (void)TCalendarSlotFactory::UpdateSlots(2024, 1, 24, FLayout, 0, 400, FSlots);
        FStyle = TCalendar_Style_Factory::Create_Dark();
        FSel.Reset();
        (void)FSel.SetKind(TCalendar_SelectionKind::csk_TwoOrMoreDays);
        // FPar holds plain pointers to the fixture's members, so a change to the selection or the
        // style shows up in the next drawing without setting FPar again.
        FPar.Slots = &FSlots;
        FPar.Style = FStyle.get();
        FPar.Selection = &FSel;
        FPar.Today = Lug(15);
        FPar.ViewSize = QSizeF(372, 300);
        FPar.FontFamily = FamigliaLiberation();
        // Must come after UpdateSlots, because the scroll position is taken from the month's slot.
        VediMese(2024, 7);
    }
    void VediMese(int a_anno, int a_mese, qreal a_dy = -8) {
        // The default of -8 leaves a small margin above the month's title. A positive offset
        // scrolls past the title: 150 in June brings the end of June and the start of July into
        // the same view. The month must lie within the sheet, as the search result is dereferenced
        // directly.
        FPar.ViewportPosition = QPointF(0, FSlots.FindMonth_byYM(a_anno, a_mese)->TitleRect.top() + a_dy);
    }
    // The day's cell in view coordinates, as the painter enlarges it.
    QRectF Cella(TDateTime a_data) const {
        TCalendar_DayInMonthSlot d;
        EXPECT_TRUE(FSlots.FindDay_byDate(a_data, d));
        // Slots are stored in sheet coordinates, and subtracting the scroll position turns them
        // into view coordinates.
        QRectF r = d.DayRect.translated(-FPar.ViewportPosition);
        r.setSize(r.size() + QSizeF(0.5, 0.5));
        return r;
    }
    static QRgb Pixel(const QImage& a_img, qreal x, qreal y) { return a_img.pixel(int(x), int(y)); }
    // Compares red, green and blue only and ignores alpha. The tolerance applies to each channel
    // separately.
    static bool Vicino(QRgb a, QRgb b, int a_tol = 6) {
        return std::abs(qRed(a) - qRed(b)) <= a_tol && std::abs(qGreen(a) - qGreen(b)) <= a_tol &&
               std::abs(qBlue(a) - qBlue(b)) <= a_tol;
    }
    QImage Disegna() const { return TCalendar_Painter::DrawToImage(FPar).convertToFormat(QImage::Format_ARGB32); }

    TCalendarCellLayout FLayout;
    TCalendar_MonthSlot_List FSlots;
    std::unique_ptr<TCalendar_Style> FStyle;
    TCalendar_Selection FSel;
    TCalendar_PaintParams FPar;
};

// Compares with the stored picture, channel by channel within a tolerance; a few pixels may
// differ more (text edges). CALVEXA_UPDATE_GOLDEN=1 rewrites the stored pictures.
void ConfrontaConRiferimento(const QImage& a_img, const QString& a_nome) {
    const QString percorso = (calvexa_test::TestDataDir() + QStringLiteral("/calendar/")) + a_nome + QStringLiteral(".png");
    // After rewriting the picture the function goes on and compares against the file just saved,
    // so an update run also proves that the file can be read back.
    if (qEnvironmentVariableIntValue("CALVEXA_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(calvexa_test::TestDataDir() + QStringLiteral("/calendar"));
        ASSERT_TRUE(a_img.save(percorso));
    }
    const QString dir = qEnvironmentVariable("CALVEXA_UI_PNG_DIR");
    // Saved before the comparison, so the drawn picture is available for inspection even when the
    // test then fails.
    if (!dir.isEmpty()) a_img.save(dir + QLatin1Char('/') + a_nome + QStringLiteral(".png"));
    QImage rif(percorso);
    ASSERT_FALSE(rif.isNull()) << "missing " << percorso.toStdString();
    rif = rif.convertToFormat(QImage::Format_ARGB32);
    const QImage img = a_img.convertToFormat(QImage::Format_ARGB32);
    // The loop uses the same coordinates in both images, so their sizes must agree before it
    // starts.
    ASSERT_EQ(img.size(), rif.size());
    constexpr int kTolleranza = 40;
    int fuori = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb a = img.pixel(x, y), b = rif.pixel(x, y);
            // A pixel counts once, however many of its channels are off by more than 40.
            if (std::abs(qRed(a) - qRed(b)) > kTolleranza || std::abs(qGreen(a) - qGreen(b)) > kTolleranza ||
                std::abs(qBlue(a) - qBlue(b)) > kTolleranza || std::abs(qAlpha(a) - qAlpha(b)) > kTolleranza)
                ++fuori;
        }
    }
    // Half a percent of the pixels may differ. For a picture of 372 by 300 that is 111600 / 200 =
    // 558.
    EXPECT_LE(fuori, img.width() * img.height() / 200) << a_nome.toStdString() << ": " << fuori << " pixels differ";
}

TEST_F(CalendarPainterTest, GoldenPeriodWithOccupancyTodayAndHover) {
    FSel.SelectDate(Lug(8));
    FSel.SelectDate(Lug(12));
    auto stat = std::make_unique<TCalendar_Stat_perDay>();
    // The values reach all five colour bands of the bar, from 0 and 5 in the lowest to 95 and 100
    // in the highest.
    const std::pair<int, int> valori[] = {{1, 0}, {2, 5}, {3, 25}, {4, 50}, {5, 75}, {6, 95}, {7, 100},
                                          {16, 100}, {17, 60}, {22, 40}, {23, 15}, {31, 100}};
    for (const auto& [g, p] : valori) (void)stat->Add(Lug(g), p);
    FPar.Stat = stat.get();
    FPar.DayContent = TCalendar_DayContent::cdc_PercentBusy;
    FPar.MouseOver_Exists = true;
    FPar.MouseOver_Date = Lug(24);
    QPainter inattivo;  // a painter without device draws nothing
    // Today lies within the view, so the missing rectangle comes from the inactive painter and not
    // from the scroll position.
    EXPECT_FALSE(TCalendar_Painter::Paint(inattivo, FPar).TodayRectExists);
    ConfrontaConRiferimento(Disegna(), QStringLiteral("luglio_periodo_occupazione"));
}

TEST_F(CalendarPainterTest, GoldenSingleDayWithSeasons) {
    (void)FSel.SetKind(TCalendar_SelectionKind::csk_OneDay);
    FSel.SelectDate(Lug(18));
    TCalendar_Seasons stagioni;
    auto a = std::make_unique<TCalendar_Season>();
    a->DateStart = Lug(1);
    a->DateEnd = Lug(14);
    a->Color = 0xFF00BFFF;
    auto b = std::make_unique<TCalendar_Season>();
    // Starts the day after the first season ends. Since the dictionary is built without fading,
    // the colour changes sharply between 14 and 15 July.
    b->DateStart = Lug(15);
    b->DateEnd = Lug(31);
    b->Color = 0xFFFF8C00;
    stagioni.Add(std::move(a));
    stagioni.Add(std::move(b));
    const auto dict = stagioni.GenerateDictDateColor(false);
    // FPar only borrows the dictionary, which therefore has to live until the drawing is done.
    FPar.SeasonColors = dict.get();
    FPar.DayContent = TCalendar_DayContent::cdc_Seasons;
    ConfrontaConRiferimento(Disegna(), QStringLiteral("luglio_giorno_stagioni"));
}

TEST_F(CalendarPainterTest, GoldenPeriodAcrossTwoMonths) {
    FSel.SelectDate(EncodeDate(2024, 6, 28));
    FSel.SelectDate(Lug(3));
    ASSERT_TRUE(FSel.Overlaps());
    // Scrolls far enough to show both ends of the period, 28 June and 3 July, in one picture.
    VediMese(2024, 6, 150);
    ConfrontaConRiferimento(Disegna(), QStringLiteral("giugno_luglio_periodo"));
}

TEST_F(CalendarPainterTest, SingleSelectedDayIsBlueWithAnAmberCornerSquare) {
    (void)FSel.SetKind(TCalendar_SelectionKind::csk_OneDay);
    FSel.SelectDate(Lug(18));
    const QImage img = Disegna();
    const QRectF r = Cella(Lug(18));
    // The three points lie in the blue area, in the corner square and just left of it. With amber
    // at 3 pixels from the right edge and blue at 10, the square's width is bounded as well.
    EXPECT_TRUE(Vicino(Pixel(img, r.left() + 4, r.top() + 20), 0xFF0078D7));
    EXPECT_TRUE(Vicino(Pixel(img, r.right() - 3, r.bottom() - 4), 0xFFFFB900));
    EXPECT_TRUE(Vicino(Pixel(img, r.right() - 10, r.bottom() - 4), 0xFF0078D7));
    // Rounded corners: the very corner pixel keeps the background.
    EXPECT_TRUE(Vicino(Pixel(img, r.left(), r.top()), 0xFF262626, 40));
}

TEST_F(CalendarPainterTest, PeriodEndsAreRoundedOnTheOuterCornersOnlyWhenInOneShortStretch) {
    FSel.SelectDate(Lug(3));
    FSel.SelectDate(Lug(5));
    ASSERT_FALSE(FSel.Overlaps());
    QImage img = Disegna();
    // 3 to 5 July runs from Wednesday to Friday, so the period stays within one week row. An
    // offset of 39 from the top reaches the lower corners of a cell.
    QRectF s = Cella(Lug(3)), e = Cella(Lug(5));
    EXPECT_TRUE(Vicino(Pixel(img, s.left(), s.top()), 0xFF262626, 40));
    EXPECT_TRUE(Vicino(Pixel(img, s.left(), s.top() + 39), 0xFF262626, 40));
    EXPECT_TRUE(Vicino(Pixel(img, s.right() - 1, s.top()), 0xFF0078D7));
    EXPECT_TRUE(Vicino(Pixel(img, e.right() - 1, e.top() + 39), 0xFF262626, 40));
    EXPECT_TRUE(Vicino(Pixel(img, e.left(), e.top() + 39), 0xFFFFB900));

    // Across two months: start rounded only top-left, end only bottom-right; 1 July at t = 2/3.
    FSel.Reset();
    (void)FSel.SetKind(TCalendar_SelectionKind::csk_TwoOrMoreDays);
    FSel.SelectDate(EncodeDate(2024, 6, 30));
    FSel.SelectDate(Lug(2));
    ASSERT_TRUE(FSel.Overlaps());
    VediMese(2024, 6, 150);
    img = Disegna();
    // The cells are taken again because the view has just been scrolled to June, and the earlier
    // rectangles no longer match the picture.
    s = Cella(EncodeDate(2024, 6, 30));
    e = Cella(Lug(2));
    const QRectF dentro = Cella(Lug(1));
    EXPECT_TRUE(Vicino(Pixel(img, s.left(), s.top()), 0xFF262626, 40));
    EXPECT_TRUE(Vicino(Pixel(img, s.left(), s.top() + 39), 0xFF0078D7));
    EXPECT_TRUE(Vicino(Pixel(img, e.right() - 1, e.top()), 0xFFFFB900));
    EXPECT_TRUE(Vicino(Pixel(img, e.right() - 1, e.top() + 39), 0xFF262626, 40));
    // 1 July is the second of three days, so its colour lies two thirds of the way from the first
    // colour to the second: about 57, 210, 242 in red, green and blue.
    EXPECT_TRUE(Vicino(Pixel(img, dentro.left() + 2, dentro.top() + 2),
                       TCalendar_Seasons::InterpolaColore(0xFF0078D7, 0xFF55FFFF, 2, 3)));
}

TEST_F(CalendarPainterTest, OccupancyBarFillsFromTheBottomByPercentage) {
    auto stat = std::make_unique<TCalendar_Stat_perDay>();
    (void)stat->Add(Lug(2), 100);
    (void)stat->Add(Lug(3), 50);
    (void)stat->Add(Lug(4), 0);
    FPar.Stat = stat.get();
    // Drawn with the percentages already attached but the occupancy display not yet chosen.
    // Comparing it with the second drawing isolates the bar, because everything else in the two
    // pictures is the same.
    const QImage senza = Disegna();
    FPar.DayContent = TCalendar_DayContent::cdc_PercentBusy;
    const QImage con = Disegna();
    const QRectF p100 = Cella(Lug(2)), p50 = Cella(Lug(3)), p0 = Cella(Lug(4));
    // True when the pixel differs between the two drawings, that is, when the bar or its outline
    // covers it.
    auto cambiato = [&](qreal x, qreal y) { return !Vicino(Pixel(senza, x, y), Pixel(con, x, y), 2); };
    EXPECT_TRUE(cambiato(p100.left() + 6, p100.top() + 6));  // a full bar
    EXPECT_TRUE(cambiato(p100.left() + 6, p100.bottom() - 6));
    EXPECT_FALSE(cambiato(p50.left() + 6, p50.top() + 6));  // the lower half only
    EXPECT_TRUE(cambiato(p50.left() + 6, p50.bottom() - 6));
    EXPECT_TRUE(cambiato(p50.left() + 3, p50.top() + 6));  // its outline
    // Scans the column where the outline would be, over the full height of the cell: at 0 percent
    // not even the outline is drawn.
    for (int y = int(p0.top()); y < int(p0.bottom()); ++y) EXPECT_FALSE(cambiato(p0.left() + 3, y)) << y;
    // 100 is drawn in $77FF0000 over the background.
    const QRgb c = Pixel(con, p100.left() + 6, p100.top() + 6);
    // An alpha of 77 hex is about 47 percent. Over the background 262626 that gives roughly 139
    // red against 20 green, well beyond the margin of 60.
    EXPECT_GT(qRed(c), qGreen(c) + 60);
}

TEST_F(CalendarPainterTest, WeekendsAreShadedOnlyWhenNotSelected) {
    FPar.DayContent = TCalendar_DayContent::cdc_None;
    QImage img = Disegna();
    // 6 July 2024 is a Saturday and 5 July a Friday, so one cell is shaded and the other shows the
    // plain background.
    const QRectF sab = Cella(Lug(6)), ven = Cella(Lug(5));
    const QRgb sfondo = Pixel(img, ven.left() + 4, ven.top() + 4);
    EXPECT_TRUE(Vicino(sfondo, 0xFF262626, 1));
    // With a tolerance of zero, even the faintest shading counts as a difference.
    EXPECT_FALSE(Vicino(Pixel(img, sab.left() + 4, sab.top() + 4), sfondo, 0));
    FSel.SelectDate(Lug(6));
    FSel.SelectDate(Lug(7));
    img = Disegna();
    // Once the weekend is selected, the start colour of the selection replaces the shading.
    EXPECT_TRUE(Vicino(Pixel(img, sab.left() + 4, sab.top() + 20), 0xFF0078D7));
}

TEST_F(CalendarPainterTest, TodayAndHoverRectanglesComeFromTheVisibleBand) {
    FPar.MouseOver_Exists = true;
    FPar.MouseOver_Date = Lug(24);
    QImage img(FPar.ViewSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    // Declared after the image so that it is destroyed first, since a painter must finish before
    // its device goes away.
    QPainter p(&img);
    auto res = TCalendar_Painter::Paint(p, FPar);
    ASSERT_TRUE(res.TodayRectExists);
    // The rectangle must match the enlarged cell exactly, in view coordinates and not in those of
    // the sheet.
    EXPECT_EQ(res.TodayRect, Cella(Lug(15)));
    ASSERT_TRUE(res.MouseOverRectExists);
    EXPECT_EQ(res.MouseOverRect, Cella(Lug(24)));
    // Scrolled to another year, neither is drawn.
    VediMese(2025, 3);
    res = TCalendar_Painter::Paint(p, FPar);
    // Paint returns a fresh result each time, so the rectangles found in July don't linger after
    // scrolling away.
    EXPECT_FALSE(res.TodayRectExists);
    EXPECT_FALSE(res.MouseOverRectExists);
    // Without slots there is nothing to lay out, and Paint must return a result with no rectangle
    // instead of failing.
    FPar.Slots = nullptr;
    res = TCalendar_Painter::Paint(p, FPar);
    EXPECT_FALSE(res.TodayRectExists);
}

}  // namespace
