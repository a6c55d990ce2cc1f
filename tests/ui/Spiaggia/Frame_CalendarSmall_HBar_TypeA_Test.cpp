// The small calendar of booked days beside a spot's bookings: a short tap on a booked day selects
// that booking's row and outlines its days, a long press or a drag selects nothing, a tap on a
// free day clears the selection; the scroll shadows and the legend's fold.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "SceltePrenotazioneTestSupport.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_CalendarSmall_HBar_TypeA_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"

using namespace Qt::StringLiterals;
using namespace scelte_prenotazione_test;
using DateTimeCore::EncodeDate;

namespace Frame_CalendarSmall_HBar_TypeA_Test_detail {
namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 1);

class CalendarBarTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.0 / 24);
        FTopologia = InstallaTopologia();
        FBookings.Add(PO(u"B1"_s, kOggi + 2, kOggi + 4));
        FBookings.Add(PO(u"B2"_s, kOggi + 10, kOggi + 11));
        FSel = std::make_unique<TSelezione>(FTopologia, &FBookings, QStringList{kA1}, kOggi, kOggi + 59);
        FList.resize(320, 500);
        FList.Aggiorna2(FBookings.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO), kA1);
        F.FOrologio_ms = [this] { return FOra; };
        F.resize(277, 520);
        F.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
        F.Aggiorna(&FSel->Topologia, &FSel->Stato, &FSel->Finto.Periodo(), &FList);
        F.AggiornaBitmap();
    }
    void TearDown() override { TClock::SetFixedNow(0); }

    // The centre of a day's square in the scroll box's viewport.
    QPointF Punto(TDateTime a_giorno) const {
        QRectF r;
        EXPECT_TRUE(F.DateRects()->Date_to_RectF(a_giorno, r));
        return r.center() + QPointF(F.ImageStato()->pos()) - QPointF(0, F.ScrollBox()->verticalScrollBar()->value());
    }
    void Tocca(QPointF a_premuto, QPointF a_rilasciato, int64_t a_durata) {
        F.vsbCalendarMouseDown(a_premuto.x(), a_premuto.y());
        FOra += a_durata;
        F.vsbCalendarMouseUp(a_rilasciato.x(), a_rilasciato.y());
    }

    const TTopologia* FTopologia = nullptr;
    TElencoDi_Prenotazione FBookings;
    std::unique_ptr<TSelezione> FSel;
    TFrame_ListView_UnPosto_PiuPO FList;
    TFrame_CalendarSmall_HBar_TypeA F;
    int64_t FOra = 1000;
};

}  // namespace

TEST_F(CalendarBarTest, TheSpotsTitleAndOneSquarePerDayOfTheState) {
    EXPECT_EQ(F.SpotId_Current(), kA1);
    EXPECT_TRUE(F.Titolo().startsWith(u"Stato del posto\n"_s)) << F.Titolo().toStdString();
    EXPECT_TRUE(F.Titolo().contains(u"A1"_s));
    EXPECT_GE(F.DateRects()->Count(), 60);
    EXPECT_GT(F.ImageStato()->height(), 0);
    EXPECT_EQ(F.ImageContainer()->height(), F.ImageStato()->height() + 16);
    EXPECT_TRUE(F.LegendaAperta());
    // The bookings numbered in the order of their days, for the list beside.
    QHash<QString, int32_t> numeri;
    F.AggiornaBitmap2(&numeri);
    EXPECT_EQ(numeri, (QHash<QString, int32_t>{{u"B1"_s, 0}, {u"B2"_s, 1}}));
    Foto(&F, u"calendar_bar"_s);

    // No state: no squares and the plain title.
    F.Aggiorna(nullptr, nullptr, nullptr, &FList);
    F.AggiornaBitmap();
    EXPECT_EQ(F.Titolo(), u"Stato del posto"_s);
    EXPECT_EQ(F.DateRects()->Count(), 0);
}

// A release 301 ms after the press, or 6 points away from it, selects nothing; within 300 ms and
// 5 points it selects the booking of the day and outlines its days.
TEST_F(CalendarBarTest, OnlyAShortStillTapOnABookedDaySelectsItsBooking) {
    const QPointF p = Punto(kOggi + 3);
    Tocca(p, p, 301);
    EXPECT_EQ(F.Calendar_LastSelectedDate(), 0);
    EXPECT_EQ(FList.ListView()->ItemIndex(), -1);
    Tocca(p, p + QPointF(6, 0), 100);
    EXPECT_EQ(F.Calendar_LastSelectedDate(), 0);
    Tocca(p, p + QPointF(0, -6), 100);
    EXPECT_EQ(F.Calendar_LastSelectedDate(), 0);
    EXPECT_FALSE(F.TapMarker()->isVisible());

    Tocca(p, p + QPointF(3, 4), 300);
    EXPECT_EQ(F.Calendar_LastSelectedDate(), kOggi + 3);
    EXPECT_EQ(F.Calendar_LastSelectedBookingId(), u"B1"_s);
    ASSERT_GE(FList.ListView()->ItemIndex(), 0);
    EXPECT_TRUE(FList.ListView()->Item(FList.ListView()->ItemIndex())->Text().startsWith(u"Ospite B1"_s));
    EXPECT_EQ(F.GiorniEvidenziati(), (QList<TDateTime>{kOggi + 2, kOggi + 3, kOggi + 4}));
    // The marker shows the tap for 300 ms.
    EXPECT_TRUE(F.TapMarker()->isVisible());
    EXPECT_TRUE(F.TapMarkerTimer()->isActive());
    EXPECT_EQ(F.TapMarkerTimer()->interval(), 300);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !F.TapMarker()->isVisible(); }, calvexa_test::kHangMs));
}

TEST_F(CalendarBarTest, TappingAFreeDayClearsTheListsSelectionAndTheOutline) {
    Tocca(Punto(kOggi + 10), Punto(kOggi + 10), 50);
    EXPECT_EQ(F.Calendar_LastSelectedBookingId(), u"B2"_s);
    EXPECT_EQ(F.GiorniEvidenziati().size(), 2);
    Tocca(Punto(kOggi + 6), Punto(kOggi + 6), 50);
    EXPECT_EQ(F.Calendar_LastSelectedDate(), kOggi + 6);
    EXPECT_TRUE(F.Calendar_LastSelectedBookingId().isEmpty());
    EXPECT_TRUE(F.GiorniEvidenziati().isEmpty());
    EXPECT_EQ(FList.ListView()->ItemIndex(), -1);
    // Outside every square: nothing selected either.
    Tocca(QPointF(1, 1), QPointF(1, 1), 50);
    EXPECT_EQ(F.Calendar_LastSelectedDate(), 0);
}

// Real presses on the scroll box reach the same handlers.
TEST_F(CalendarBarTest, APressAndReleaseOfTheMouseOnTheCalendarSelects) {
    F.FOrologio_ms = nullptr;
    F.FOrologio_ms = [] { return int64_t(0); };
    const QPoint p = Punto(kOggi + 11).toPoint();
    QTest::mousePress(F.ScrollBox()->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(F.ScrollBox()->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(F.Calendar_LastSelectedBookingId(), u"B2"_s);
}

TEST_F(CalendarBarTest, TheScrollShadowsFollowTheOffset) {
    F.resize(277, 360);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return F.ScrollBox()->verticalScrollBar()->maximum() > 40; }, calvexa_test::kHangMs));
    QScrollBar* sb = F.ScrollBox()->verticalScrollBar();
    ASSERT_GT(sb->maximum(), 40) << "the calendar must be taller than its box";
    sb->setValue(0);
    EXPECT_EQ(F.OmbraSopra_Opacita(), 0);
    EXPECT_EQ(F.OmbraSotto_Opacita(), 1);
    sb->setValue(20);
    EXPECT_DOUBLE_EQ(F.OmbraSopra_Opacita(), 0.5);
    sb->setValue(sb->maximum());
    EXPECT_EQ(F.OmbraSopra_Opacita(), 1);
    EXPECT_EQ(F.OmbraSotto_Opacita(), 0);
}

TEST_F(CalendarBarTest, TwoQuickTapsOnTheFoldButtonToggleTheLegendOnce) {
    F.rCalendarLegend_ShowHideClick();
    F.rCalendarLegend_ShowHideClick();
    EXPECT_TRUE(F.LegendaAperta());  // not yet: the fold runs 60 ms later
    ASSERT_TRUE(QTest::qWaitFor([this] { return !F.LegendaAperta(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return F.LegendaContenitore()->height() == 33; }, calvexa_test::kHangMs));
    EXPECT_EQ(F.LegendaPulsante()->toolTip(), u"Tocca per aprire la legenda"_s);
    QTest::qWait(100);
    EXPECT_FALSE(F.LegendaAperta());
    // A click on the real button opens it again; every filling opens it at once.
    QTest::mouseClick(F.LegendaPulsante(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return F.LegendaContenitore()->height() == 212; }, calvexa_test::kHangMs));
    EXPECT_EQ(F.LegendaPulsante()->toolTip(), u"Tocca per chiudere la legenda"_s);
    F.rCalendarLegend_ShowHideClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !F.LegendaAperta(); }, calvexa_test::kHangMs));
    F.Aggiorna(&FSel->Topologia, &FSel->Stato, nullptr, &FList);
    EXPECT_TRUE(F.LegendaAperta());
    EXPECT_EQ(F.LegendaContenitore()->height(), 212);
}

}  // namespace Frame_CalendarSmall_HBar_TypeA_Test_detail
