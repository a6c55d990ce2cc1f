// The grid of days drawn by itself: its columns (days, week and month sums, the closing sums) across
// a change of month and a leap February, the end-of-week and end-of-month bars, the header texts
// and their weights, the colours of the busy-days kind, the overlay states, going to a date, the
// selected cell reported to the host and the keys kept inside the grid. Screens grabbed for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "UI/ArriviPartenze/Frame_GotoMonthName_HorizontalButtons_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_ColumDays_RowResourceOrSpotOrGuests_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/AddColumn_SumQty_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Grid_ColumDays_Test_detail {

using DateTimeCore::EncodeDate;
using GD = TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests;
using CK = TGrid_ColumnKind;

class GrigliaGiorni : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(EncodeDate(2025, 6, 10) + 0.4);
    }
    void TearDown() override { TClock::SetFixedNow(0); }

    // Two resources and an empty row between them, a total; a value on every day.
    static std::shared_ptr<TGrid_CountResourcePerDay_Model> Model(TDateTime a_da, TDateTime a_a, bool a_week, bool a_month,
                                                                   bool a_total) {
        auto m = std::make_shared<TGrid_CountResourcePerDay_Model>();
        m->AddRow_Resource(u"{OMB}"_s, u"Ombrellone"_s);
        m->AddRow_Empty();
        m->AddRow_Resource(u"{LET}"_s, u"Lettino"_s);
        m->AddRow_Total(u"Totale"_s);
        int n = 1;
        for (TDateTime d = a_da; d <= a_a; d += 1, ++n) {
            m->AddCell(u"{OMB}"_s, d, n);
            m->AddCell(u"{LET}"_s, d, 2 * n);
        }
        if (a_week || a_month || a_total) TAddColumn_SumColumns_Adapter(m.get(), a_week, a_month, a_total).AddSumColumnsForModelDays();
        return m;
    }
    static QList<CK> Kinds(const GD& a_grid) {
        QList<CK> k;
        for (int c = 0; c < a_grid.ColumnCount(); ++c) k << a_grid.ColumnKind(c);
        return k;
    }
    static void Save(QWidget& w, const QString& a_name) {
        w.resize(1000, 520);
        w.show();
        QApplication::processEvents();
        w.grab().save(QDir::temp().filePath(u"calvexa_h5_"_s + a_name + u".png"_s));
    }
};

TEST_F(GrigliaGiorni, AWeekWithoutSumsHasOneColumnPerDayAndTheSundayBar) {
    GD g;
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, Model(EncodeDate(2025, 6, 5), EncodeDate(2025, 6, 11), false, false, false));
    ASSERT_EQ(g.ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    ASSERT_EQ(g.ColumnCount(), 7);
    EXPECT_EQ(g.RowCount(), 4);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.ColumnKind(c), CK::gck_DayData);
        EXPECT_EQ(g.IsEndOfWeek(c), c == 3) << c;
        EXPECT_FALSE(g.IsEndOfMonth(c)) << c;
    }
    EXPECT_EQ(g.ColumnHeaderText(3), u"8 giu\ndom\n[23]"_s);
    EXPECT_TRUE(g.HeaderIsBold(3));
    EXPECT_EQ(g.HeaderTextColor(3), QColor::fromRgba(0xFF444444u));
    EXPECT_FALSE(g.HeaderIsBold(0));
    EXPECT_EQ(g.HeaderTextColor(0), QColor(Qt::black));
    QColor bar;
    EXPECT_EQ(g.EndBarWidth(3, bar), 2);
    EXPECT_EQ(bar, QColor::fromRgba(0xFFFFA500u));
    // Today (10 June) in red, its column tinted; the week-end tinted grey.
    EXPECT_EQ(g.CellTextColor(0, 5), QColor::fromRgba(0xFFFF0000u));
    EXPECT_EQ(g.CellTextColor(3, 5), QColor(Qt::black));  // not on the total row
    QColor tint;
    ASSERT_TRUE(g.CellTint(5, tint));
    EXPECT_EQ(tint, QColor::fromRgba(0x11FF0000u));
    ASSERT_TRUE(g.CellTint(2, tint));
    EXPECT_EQ(tint, QColor::fromRgba(0x11333333u));
    // Cells: the value of the day, empty on the empty row, the day's sum on the total row.
    EXPECT_EQ(g.CellText(0, 0), u"1"_s);
    EXPECT_EQ(g.CellText(2, 6), u"14"_s);
    EXPECT_EQ(g.CellText(1, 0), QString());
    EXPECT_EQ(g.CellText(3, 6), u"21"_s);
    Save(g, u"grid_days_week"_s);
}

TEST_F(GrigliaGiorni, AWeekSumMovesTheBarAndAClosingTotalIsLast) {
    GD g;
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, Model(EncodeDate(2025, 6, 5), EncodeDate(2025, 6, 11), true, false, true));
    const QList<CK> atteso = {CK::gck_DayData, CK::gck_DayData, CK::gck_DayData, CK::gck_DayData, CK::gck_SUM_Week,
                              CK::gck_DayData, CK::gck_DayData, CK::gck_DayData, CK::gck_SUM_Week, CK::gck_SUM_Total};
    ASSERT_EQ(Kinds(g), atteso);
    EXPECT_FALSE(g.IsEndOfWeek(3));
    EXPECT_TRUE(g.IsEndOfWeek(4));
    EXPECT_EQ(g.ColumnDate(5), EncodeDate(2025, 6, 9));
    EXPECT_EQ(g.ColumnHeaderText(4), u"SOMMA\nSETT.\n[23]"_s);
    EXPECT_EQ(g.ColumnHeaderText(9), u"SOMMA\nTOTALE"_s);
    // Week 5-8 June: 1+2+3+4 umbrellas; the whole period 28; sums white on their colours.
    EXPECT_EQ(g.CellText(0, 4), u"10"_s);
    EXPECT_EQ(g.CellText(0, 9), u"28"_s);
    EXPECT_EQ(g.CellText(2, 9), u"56"_s);
    EXPECT_EQ(g.CellText(3, 4), QString());  // sum cells of the total row stay empty
    QColor fill;
    ASSERT_TRUE(g.CellFill(0, 4, fill));
    EXPECT_EQ(fill, QColor::fromRgba(0xFF000000u));
    ASSERT_TRUE(g.CellFill(0, 9, fill));
    EXPECT_EQ(fill, QColor::fromRgba(0xFF7000CCu));
    EXPECT_FALSE(g.CellFill(0, 0, fill));
    EXPECT_EQ(g.CellTextColor(0, 4), QColor(Qt::white));
    // A sum column is never today nor a week-end.
    QColor tint;
    EXPECT_FALSE(g.CellTint(4, tint));
    Save(g, u"grid_days_sums_week_total"_s);
}

TEST_F(GrigliaGiorni, SumColumnsAcrossALeapFebruaryAndAChangeOfMonth) {
    GD g;
    // Tuesday 27 February 2024 to Saturday 2 March: the month closes on the 29th.
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, Model(EncodeDate(2024, 2, 27), EncodeDate(2024, 3, 2), true, true, true));
    const QList<CK> atteso = {CK::gck_DayData,   CK::gck_DayData,    CK::gck_DayData,    CK::gck_SUM_Month, CK::gck_DayData,
                              CK::gck_DayData,   CK::gck_SUM_Week,   CK::gck_SUM_Month,  CK::gck_SUM_Total};
    ASSERT_EQ(Kinds(g), atteso);
    EXPECT_EQ(g.ColumnDate(2), EncodeDate(2024, 2, 29));
    EXPECT_FALSE(g.IsEndOfMonth(2));
    EXPECT_TRUE(g.IsEndOfMonth(3));
    EXPECT_EQ(g.ColumnHeaderText(3), u"SOMMA\nMESE\nfeb"_s);
    EXPECT_EQ(g.CellText(0, 3), u"6"_s);   // 1 + 2 + 3
    EXPECT_EQ(g.CellText(0, 7), u"9"_s);   // 4 + 5 in March
    EXPECT_EQ(g.CellText(0, 6), u"15"_s);  // the whole (unfinished) week
    EXPECT_EQ(g.CellText(0, 8), u"15"_s);
    QColor bar;
    EXPECT_EQ(g.EndBarWidth(3, bar), 4);
    EXPECT_EQ(bar, QColor::fromRgba(0xFF00008Bu));

    // Without sum columns the bar goes on the last day of the month itself.
    GD g2;
    g2.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Spots, Model(EncodeDate(2024, 2, 27), EncodeDate(2024, 3, 2), false, false, false));
    ASSERT_EQ(g2.ColumnCount(), 5);
    EXPECT_TRUE(g2.IsEndOfMonth(2));
    EXPECT_FALSE(g2.IsEndOfMonth(1));
    Save(g, u"grid_days_leap_month"_s);
}

TEST_F(GrigliaGiorni, TheStatesShowTheirOverlay) {
    GD g;
    g.SetViewState_NotPrepared(u"Risorse"_s);
    EXPECT_EQ(g.OverlayText(), u"Risorse"_s);
    g.SetViewState_Preparing(u"Posti"_s);
    EXPECT_EQ(g.OverlayText(), u"Preparazione in corso"_s);
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, std::make_shared<TGrid_CountResourcePerDay_Model>());
    EXPECT_EQ(g.ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared_NoData);
    EXPECT_EQ(g.OverlayText(),
              u"Posti\n\nQuesto elenco è vuoto.\nQuando saranno disponibili i dati saranno mostrati qui."_s);
    Save(g, u"grid_days_nodata"_s);
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, nullptr);
    EXPECT_EQ(g.ViewState(), TView_ResourcesPerDay_State::vrpds_NotPrepared);
}

TEST_F(GrigliaGiorni, BusyDaysAreColouredByTheirBookingStateAndShowNoNumbers) {
    auto m = std::make_shared<TGrid_CountResourcePerDay_Model>();
    m->AddRow_Resource(u"{A1}"_s, u"A1"_s);
    m->AddRow_Empty();
    m->AddRow_Resource(u"{A2}"_s, u"A2"_s);
    const TDateTime d1 = EncodeDate(2025, 6, 5);
    m->AddCell(u"{A1}"_s, d1, 1);
    m->AddCellBookingState(u"{A1}"_s, d1, TPOTipo_Enum::POTipo_Occupazione);
    m->AddCell(u"{A2}"_s, d1 + 1, 1);
    m->AddCellBookingState(u"{A2}"_s, d1 + 1, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    m->AddCell(u"{A2}"_s, d1 + 2, 1);
    m->AddCellBookingState(u"{A2}"_s, d1 + 2, TPOTipo_Enum::POTipo_Prenotazione);
    GD g;
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Spots_IsBusy_perDay, m);
    QColor c;
    ASSERT_TRUE(g.CellFill(0, 0, c));
    EXPECT_EQ(c, QColor::fromRgba(0xFFFF0000u));
    ASSERT_TRUE(g.CellFill(0, 1, c));  // free: light green at 0.4
    EXPECT_EQ(c.rgb(), QColor::fromRgba(0xFF90EE90u).rgb());
    EXPECT_NEAR(c.alphaF(), 0.4, 0.01);
    ASSERT_TRUE(g.CellFill(1, 1, c));
    EXPECT_EQ(c, QColor::fromRgba(0xFF444444u));
    ASSERT_TRUE(g.CellFill(2, 1, c));
    EXPECT_EQ(c, QColor::fromRgba(0xFFFFFF00u));
    ASSERT_TRUE(g.CellFill(2, 2, c));
    EXPECT_EQ(c, QColor::fromRgba(0xFFFF4500u));
    // Drawn: the red cell carries no digit, only its colour.
    g.resize(600, 400);
    g.show();
    QApplication::processEvents();
    const QImage img = g.grid->viewport()->grab().toImage();
    const QRect r = g.grid->visualRect(g.grid->model()->index(0, 0));
    int rossi = 0, scuri = 0;
    for (int x = r.left() + 2; x < r.right() - 2; ++x)
        for (int y = r.top() + 2; y < r.bottom() - 2; ++y) {
            const QColor p = img.pixelColor(x, y);
            if (p.red() > 200 && p.green() < 60) ++rossi;
            if (p.red() < 80 && p.green() < 80 && p.blue() < 80) ++scuri;
        }
    EXPECT_GT(rossi, 0);
    EXPECT_EQ(scuri, 0);
    Save(g, u"grid_days_busy"_s);
}

TEST_F(GrigliaGiorni, GoingToADateScrollsItToTheLeftAndSelectsItsFirstRow) {
    GD g;
    g.resize(700, 400);
    g.show();
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, Model(EncodeDate(2025, 3, 1), EncodeDate(2025, 5, 31), false, false, false));
    QApplication::processEvents();
    g.SetCurrentCell(2, 10);
    // Today (10 June) is outside: nothing moves.
    g.FToolbarGotoMonthHorizontalButtons->sbtnGotoDay_Today->click();
    EXPECT_EQ(g.CurrentRow(), 2);
    EXPECT_EQ(g.CurrentColumn(), 10);
    // April: the first of April at the left edge, first row selected.
    g.FToolbarGotoMonthHorizontalButtons->sbtnGotoMonth[0]->click();
    const int c = g.ColumnOfDate(EncodeDate(2025, 4, 1));
    ASSERT_EQ(c, 31);
    EXPECT_EQ(g.CurrentColumn(), c);
    EXPECT_EQ(g.CurrentRow(), 0);
    EXPECT_EQ(g.grid->horizontalScrollBar()->value(), g.grid->horizontalHeader()->sectionPosition(c));
}

TEST_F(GrigliaGiorni, TheSelectedCellIsReportedAndTheKeysStayInside) {
    GD g;
    g.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, Model(EncodeDate(2025, 6, 5), EncodeDate(2025, 6, 11), true, false, false));
    QList<TView_ResourcesPerDay_Selected_EventArgs> ricevuti;
    g.OnSelectedProc = [&](const TView_ResourcesPerDay_Selected_EventArgs& a) { ricevuti << a; };
    g.SetCurrentCell(2, 1);
    ASSERT_FALSE(ricevuti.isEmpty());
    const TView_ResourcesPerDay_Selected_EventArgs a = ricevuti.last();
    EXPECT_TRUE(a.IsSelected);
    EXPECT_EQ(a.RowModelId, u"{LET}"_s);
    EXPECT_EQ(a.RowHeaderDisplayText, u"Lettino"_s);
    EXPECT_EQ(a.Date, EncodeDate(2025, 6, 6));
    EXPECT_EQ(a.CellValue, 4);
    // A week-sum column: not selected, with its kind.
    g.SetCurrentCell(0, 4);
    EXPECT_FALSE(ricevuti.last().IsSelected);
    EXPECT_EQ(ricevuti.last().SelectedColKind, CK::gck_SUM_Week);
    // The empty row and the total row: not selected.
    g.SetCurrentCell(1, 0);
    EXPECT_FALSE(ricevuti.last().IsSelected);
    g.SetCurrentCell(3, 0);
    EXPECT_FALSE(ricevuti.last().IsSelected);
    EXPECT_TRUE(ricevuti.last().IsRowKindTotal);
    // Left in the first column and right in the last one stay where they are.
    g.show();
    g.SetCurrentCell(0, 0);
    QTest::keyClick(g.grid, Qt::Key_Left);
    EXPECT_EQ(g.CurrentColumn(), 0);
    g.SetCurrentCell(0, g.ColumnCount() - 1);
    QTest::keyClick(g.grid, Qt::Key_Right);
    EXPECT_EQ(g.CurrentColumn(), g.ColumnCount() - 1);
    // A double click hands the cell over.
    TView_ResourcesPerDay_Selected_EventArgs doppio;
    g.OnCellDoubleClickProc = [&](const TView_ResourcesPerDay_Selected_EventArgs& x) { doppio = x; };
    Q_EMIT g.grid->doubleClicked(g.grid->model()->index(0, 1));
    EXPECT_EQ(doppio.RowModelId, u"{OMB}"_s);
    EXPECT_EQ(doppio.Date, EncodeDate(2025, 6, 6));
}

}  // namespace Frame_Grid_ColumDays_Test_detail
