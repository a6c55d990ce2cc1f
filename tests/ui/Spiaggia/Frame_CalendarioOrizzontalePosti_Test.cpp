// The strip of days along the beach map: 100 days from today, the observed days underlined, a
// press and release close together is a click (left: the day, right: the last day), and the
// pop-up under the pointer with the day's arrivals and departures.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "../../core/Data/BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Frame_CalendarioOrizzontalePosti_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CalendarioOrizzontalePosti_Test_detail {

using namespace DateTimeCore;
using A = TCalendarMouseAction;

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class HorizontalCalendar : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        TCache::Instance().Clear();
        FHost = std::make_unique<QWidget>();
        FHost->resize(900, 220);
        FFrame = new TFrame_CalendarioOrizzontalePosti(FHost.get());
        FFrame->setGeometry(0, 0, 900, 50);
        FFrame->FOnDateClickProc = [this](TDateTime d, A a) { FClick.push_back({d, a}); };
        FHost->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FHost.get()));
    }
    void TearDown() override {
        FHost.reset();
        TCache::Instance().Clear();
        TClock::SetFixedNow(0);
    }
    QPointF Centro(TDateTime a_day) const {
        const QRectF r = FFrame->DayRect_InViewport(a_day);
        EXPECT_FALSE(r.isEmpty()) << DateToStr(a_day).toStdString();
        return r.center();
    }
    // The colour of the strip under a day, just below its square (where the underline runs).
    QColor SottoIlGiorno(TDateTime a_day) const {
        QRectF r;
        EXPECT_TRUE(FFrame->DateRects()->Date_to_RectF(a_day, r));
        const QImage& img = FFrame->Strip();
        const qreal s = img.devicePixelRatio();
        return img.pixelColor(int(std::lround(r.center().x() * s)), int(std::lround((r.bottom() + 7) * s)));
    }
    struct TClick {
        TDateTime Giorno;
        A Azione;
    };
    std::unique_ptr<QWidget> FHost;
    TFrame_CalendarioOrizzontalePosti* FFrame = nullptr;
    std::vector<TClick> FClick;
};

TEST_F(HorizontalCalendar, TheStripHoldsAHundredDaysFromTodayAndUnderlinesTheObservedOnes) {
    FFrame->Prepare(kOggi, kOggi + 30, kOggi + 2 + 0.4, kOggi + 5 + 0.7);
    EXPECT_EQ(FFrame->Bitmap_DateStart(), kOggi);
    EXPECT_EQ(FFrame->Bitmap_DateEnd(), kOggi + 100);
    QRectF r;
    EXPECT_TRUE(FFrame->DateRects()->Date_to_RectF(kOggi, r));
    EXPECT_TRUE(FFrame->DateRects()->Date_to_RectF(kOggi + 99, r));
    EXPECT_FALSE(FFrame->DateRects()->Date_to_RectF(kOggi - 1, r));
    EXPECT_FALSE(FFrame->DateRects()->Date_to_RectF(kOggi + 100, r));
    struct TCaso {
        TDateTime Giorno;
        QColor Atteso;  // invalid: no underline
    };
    const TCaso casi[] = {
        {kOggi + 1, QColor()},
        {kOggi + 2, QColor(0x1E, 0x90, 0xFF)},  // the first observed day
        {kOggi + 3, QColor(0x87, 0xCE, 0xEB)},
        {kOggi + 4, QColor(0x87, 0xCE, 0xEB)},
        {kOggi + 5, QColor(0xFF, 0xA5, 0x00)},  // the last one
        {kOggi + 6, QColor()},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(DateToStr(c.Giorno).toStdString());
        const QColor v = SottoIlGiorno(c.Giorno);
        if (c.Atteso.isValid()) EXPECT_EQ(v.rgb(), c.Atteso.rgb()) << v.name().toStdString();
        else EXPECT_TRUE(v.rgb() != QColor(0x1E, 0x90, 0xFF).rgb() && v.rgb() != QColor(0x87, 0xCE, 0xEB).rgb() &&
                         v.rgb() != QColor(0xFF, 0xA5, 0x00).rgb())
            << v.name().toStdString();
    }
    Grab(FFrame, u"horizontal_calendar_span"_s);
    // One day observed: its underline is the first day's colour.
    FFrame->Prepare(kOggi, kOggi + 30, kOggi + 8, kOggi + 8);
    EXPECT_EQ(SottoIlGiorno(kOggi + 8).rgb(), QColor(0x1E, 0x90, 0xFF).rgb());
    EXPECT_NE(SottoIlGiorno(kOggi + 2).rgb(), QColor(0x1E, 0x90, 0xFF).rgb());
}

// A day observed beyond the hundred days (or before today) is in the strip and on show: the strip
// does not stay on today's months.
TEST_F(HorizontalCalendar, TheStripShowsADayObservedFarFromToday) {
    for (const TDateTime giorno : {kOggi + 191, kOggi - 20, kOggi + 60}) {
        SCOPED_TRACE(DateToStr(giorno).toStdString());
        FFrame->Prepare(giorno, giorno, giorno, giorno);
        QCoreApplication::processEvents();
        EXPECT_LE(FFrame->Bitmap_DateStart(), giorno);
        EXPECT_GT(FFrame->Bitmap_DateEnd(), giorno);
        const QRectF r = FFrame->DayRect_InViewport(giorno);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), FFrame->width());
        EXPECT_EQ(SottoIlGiorno(giorno).rgb(), QColor(0x1E, 0x90, 0xFF).rgb());
    }
    // Within the hundred days the strip starts today, as always.
    EXPECT_EQ(FFrame->Bitmap_DateStart(), kOggi);
    Grab(FFrame, u"horizontal_calendar_far_day"_s);
}

TEST_F(HorizontalCalendar, APressAndReleaseUpToThreePointsApartIsAClick) {
    FFrame->Prepare(kOggi, kOggi + 30, kOggi, kOggi);
    const QPointF p = Centro(kOggi + 3);
    struct TCaso {
        Qt::MouseButton Tasto;
        QPointF Spostamento;
        bool Click;
        A Azione;
    };
    const TCaso casi[] = {
        {Qt::LeftButton, {0, 0}, true, A::cms_MouseLeft},    {Qt::LeftButton, {3, 0}, true, A::cms_MouseLeft},
        {Qt::LeftButton, {-3, 3}, true, A::cms_MouseLeft},   {Qt::LeftButton, {4, 0}, false, A::cms_MouseLeft},
        {Qt::LeftButton, {0, 4}, false, A::cms_MouseLeft},   {Qt::RightButton, {2, 1}, true, A::cms_MouseRight},
        {Qt::MiddleButton, {0, 0}, false, A::cms_MouseLeft},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(std::to_string(int(c.Tasto)) + " " + std::to_string(c.Spostamento.x()) + "," + std::to_string(c.Spostamento.y()));
        FClick.clear();
        FFrame->Mouse_Down(c.Tasto, p);
        FFrame->Mouse_Up(c.Tasto, p + c.Spostamento);
        ASSERT_EQ(FClick.size(), c.Click ? 1u : 0u);
        if (c.Click) {
            EXPECT_EQ(FClick[0].Giorno, kOggi + 3);
            EXPECT_EQ(FClick[0].Azione, c.Azione);
        }
        EXPECT_EQ(FFrame->SelectedDateState(), TSelectedDate_State::sds_MouseUp);
    }
    // Through the viewport's own events, with the strip scrolled: the day under the pointer.
    FFrame->ScrollBox()->horizontalScrollBar()->setValue(120);
    FClick.clear();
    const QPoint q = Centro(kOggi + 9).toPoint();
    QTest::mouseClick(FFrame->ScrollBox()->viewport(), Qt::RightButton, {}, q);
    ASSERT_EQ(FClick.size(), 1u);
    EXPECT_EQ(FClick[0].Giorno, kOggi + 9);
    EXPECT_EQ(FClick[0].Azione, A::cms_MouseRight);
    // Moving past the reach while pressed cancels the click and drags the strip instead.
    FClick.clear();
    const int prima = FFrame->ScrollBox()->horizontalScrollBar()->value();
    FFrame->Mouse_Down(Qt::LeftButton, q);
    FFrame->Mouse_Move(QPointF(q) + QPointF(5, 0));
    EXPECT_EQ(FFrame->SelectedDateState(), TSelectedDate_State::sds_CancelMouseDown);
    FFrame->Mouse_Move(QPointF(q) + QPointF(45, 0));
    FFrame->Mouse_Up(Qt::LeftButton, QPointF(q) + QPointF(45, 0));
    EXPECT_TRUE(FClick.empty());
    EXPECT_EQ(FFrame->ScrollBox()->horizontalScrollBar()->value(), prima - 40);
}

TEST_F(HorizontalCalendar, TheHoverPopUpNamesTheDayAndCountsFromTheCache) {
    FFrame->Prepare(kOggi, kOggi + 30, kOggi, kOggi);
    const TDateTime venerdi = kOggi + 2;
    const QPointF p = Centro(venerdi);
    FFrame->Mouse_Move(p);
    ASSERT_TRUE(FFrame->Popup_Visible());
    EXPECT_TRUE(FFrame->DayFrame_Visible());
    EXPECT_EQ(FFrame->DayFrame_Stroke(), 0xFF800080u);
    EXPECT_EQ(FFrame->Popup_Title(), u"12/07/2024\nvenerdì"_s);
    EXPECT_EQ(FFrame->Popup_Count(), u"(dati non disponibili)"_s);
    // Its left edge half its width before the pointer; it hangs below the strip.
    EXPECT_EQ(FFrame->Popup_Pos(), QPoint(int(std::lround(p.x() - 56.5)), FFrame->height()));

    // With the booking counts: two arrive on Friday and one leaves; nothing happens on Saturday.
    TElencoDi_Prenotazione list;
    auto aggiungi = [&](const QString& a_codice, TDateTime a_da, TDateTime a_a, TPOTipo_Enum a_stato) {
        auto b = booking_db_test::Booking(a_codice, a_da, a_a);
        b->Id = u'{' + a_codice + u'}';
        b->ImpostaStato_Force(a_stato);
        list.Add(std::move(b));
    };
    aggiungi(u"V1"_s, venerdi, venerdi + 4, TPOTipo_Enum::POTipo_Prenotazione);
    aggiungi(u"V2"_s, venerdi, venerdi, TPOTipo_Enum::POTipo_Prenotazione);
    aggiungi(u"V3"_s, kOggi - 1, venerdi - 1, TPOTipo_Enum::POTipo_Occupazione);
    aggiungi(u"V4"_s, venerdi, venerdi + 2, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    TCache::Instance().UpdateBooking_fromBookingList(kOggi, &list);
    struct TCaso {
        TDateTime Giorno;
        const char16_t* Titolo;
        const char16_t* Conteggio;
    };
    const TCaso casi[] = {
        {venerdi, u"12/07/2024\nvenerdì", u"Arrivi: 2\nPartenze: 1"},
        {venerdi - 1, u"11/07/2024\ngiovedì", u"Arrivi: 0\nPartenze: 1"},
        {venerdi + 1, u"13/07/2024\nsabato", u"(nessun dato)"},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(DateToStr(c.Giorno).toStdString());
        FFrame->Mouse_Move(Centro(c.Giorno));
        EXPECT_TRUE(FFrame->Popup_Visible());
        EXPECT_EQ(FFrame->Popup_Title(), QString::fromUtf16(c.Titolo));
        EXPECT_EQ(FFrame->Popup_Count(), QString::fromUtf16(c.Conteggio));
    }
    FFrame->Mouse_Move(Centro(venerdi));
    Grab(FHost.get(), u"horizontal_calendar_popup"_s);
    // Off the days the frame goes and the pop-up waits for the timer; leaving hides both.
    const QRectF rv = FFrame->DayRect_InViewport(venerdi);
    ASSERT_LT(rv.bottom() + 9, FFrame->ScrollBox()->viewport()->height());
    FFrame->Mouse_Move(QPointF(rv.center().x(), rv.bottom() + 9));
    EXPECT_FALSE(FFrame->DayFrame_Visible());
    EXPECT_TRUE(FFrame->HoverTimer_Active());
    FFrame->Timer_MouseHoverTimer();
    EXPECT_FALSE(FFrame->Popup_Visible());
    FFrame->Mouse_Move(Centro(venerdi));
    FFrame->Mouse_Leave();
    EXPECT_FALSE(FFrame->Popup_Visible());
    EXPECT_FALSE(FFrame->DayFrame_Visible());
}

// By the keyboard: the strip is a stop; the focus by Tab frames the day observed, Left and Right
// frame the day before or after (scrolled into sight, never past the strip's days), Enter
// observes the day framed as a left click does, and the frame goes with the focus.
TEST_F(HorizontalCalendar, TheKeyboardFramesADayAndEnterObservesIt) {
    FFrame->Prepare(kOggi, kOggi + 30, kOggi + 3, kOggi + 3);
    EXPECT_TRUE(FFrame->focusPolicy() & Qt::TabFocus);
    FFrame->clearFocus();  // the window's first focus is no key's
    FFrame->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->hasFocus(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FFrame->GiornoDaTastiera(), kOggi + 3);
    EXPECT_TRUE(FFrame->DayFrame_Visible());
    QTest::keyClick(FFrame, Qt::Key_Right);
    QTest::keyClick(FFrame, Qt::Key_Right);
    QTest::keyClick(FFrame, Qt::Key_Left);
    EXPECT_EQ(FFrame->GiornoDaTastiera(), kOggi + 4);
    EXPECT_TRUE(FFrame->Popup_Visible());
    EXPECT_TRUE(FFrame->Popup_Title().startsWith(DateToStr(kOggi + 4))) << FFrame->Popup_Title().toStdString();
    QTest::keyClick(FFrame, Qt::Key_Return);
    ASSERT_EQ(FClick.size(), 1u);
    EXPECT_EQ(FClick[0].Giorno, kOggi + 4);
    EXPECT_EQ(FClick[0].Azione, A::cms_MouseLeft);
    // The strip's first day is as far as Left goes; far days scroll into sight.
    for (int i = 0; i < 10; ++i) QTest::keyClick(FFrame, Qt::Key_Left);
    EXPECT_EQ(FFrame->GiornoDaTastiera(), kOggi);
    for (int i = 0; i < 60; ++i) QTest::keyClick(FFrame, Qt::Key_Right);
    EXPECT_EQ(FFrame->GiornoDaTastiera(), kOggi + 60);
    const QRectF r = FFrame->DayRect_InViewport(kOggi + 60);
    EXPECT_TRUE(QRectF(FFrame->ScrollBox()->viewport()->rect()).contains(r)) << "the day framed is out of sight";
    // After a reading the frame stays on the day; away from the strip it goes.
    FFrame->Prepare(kOggi, kOggi + 30, kOggi + 4, kOggi + 4);
    EXPECT_TRUE(FFrame->DayFrame_Visible());
    EXPECT_EQ(FFrame->GiornoDaTastiera(), kOggi + 60);
    FFrame->clearFocus();
    EXPECT_FALSE(FFrame->DayFrame_Visible());
    EXPECT_FALSE(FFrame->Popup_Visible());
    EXPECT_EQ(FClick.size(), 1u);
}

}  // namespace Frame_CalendarioOrizzontalePosti_Test_detail
