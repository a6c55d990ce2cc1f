/*
 * Checks the two views that show the observed period, one for a single day and one for a span, and
 * the helper that finds a widget's window and its size. Each view test builds a bare window of a
 * chosen width, places a view in it, sets a period and reads back the period, texts or geometry. A
 * fixture fixes the clock and the locale and records the messages the views send. Those messages
 * arrive through the event queue, so a test has to process events after a click before it looks at
 * the record.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QFontMetrics>
#include <QTest>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Frame_Data_SingoloGiorno_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Osserva_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_Osserva_Test_detail {

using DateTimeCore::EncodeDate;
using TPorzione = TSingoloGiorno_Porzione_Enum;
using TElemento = TStatoSpiaggia_UI_Element;

namespace {

const TDateTime kOggi = EncodeDate(2025, 8, 16);

// Does nothing unless the screenshot variable is set. Saving creates no folder, so the one named
// there must already exist.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// Gives each test the same moment, Italian texts and an empty record of the elements that sent a
// message. The subscription captures the fixture itself, so TearDown has to cancel it before the
// fixture is destroyed.
class PeriodViews : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The fraction is the time of day: 0.4 of 24 hours is 09:36 on kOggi.
        TClock::SetFixedNow(kOggi + 0.4);
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TStatoSpiaggia_UI_Message>(
            [this](const void*, const TStatoSpiaggia_UI_Message& a_m) { Inviati.push_back(a_m.FFromElement); });
    }
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe<TStatoSpiaggia_UI_Message>(FSub);
        TClock::SetFixedNow(0);
    }
    std::vector<TElemento> Inviati;
    int32_t FSub = 0;
};

TEST_F(PeriodViews, QuickButtonsFollowTheWidthOfTheWindow) {
    struct TCase {
        int Width;
        // The pairs 1000/1001 and 1050/1051 pin two limits exactly: Today needs more than 1000
        // pixels and Season more than 1050. The menu's limit is only known to lie above 950 and no
        // higher than 1000.
        bool Menu, Today, Season;
    } cases[] = {{950, false, false, false}, {1000, true, false, false}, {1001, true, true, false},
                 {1050, true, true, false},  {1051, true, true, true}};
    for (const TCase& c : cases) {
        QWidget form;
        form.resize(c.Width, 60);
        auto* v = new TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(&form);
        v->setGeometry(0, 0, 428, 36);
        // The expected states depend on the window's width, not on the view's fixed 428, so the
        // lookup of that width is checked first.
        ASSERT_EQ(TGetParentFormHelper::GetClientSize(TGetParentFormHelper::GetParentForm(v)).width(), c.Width);
        EXPECT_EQ(v->sbtnSelectDateMenu->isEnabled(), c.Menu) << c.Width;
        EXPECT_EQ(v->sbtnToday->isEnabled(), c.Today) << c.Width;
        EXPECT_EQ(v->sbtnSeason->isEnabled(), c.Season) << c.Width;
        if (!c.Menu) {
            // The window is never shown here, so isVisible would be false in every case;
            // isVisibleTo tells whether the panel itself was hidden.
            EXPECT_FALSE(v->lyPulsantiPorzione->isVisibleTo(&form));
            EXPECT_EQ(v->lyData->x(), (428 - v->lyData->width()) / 2) << "day button centred";
        } else {
            EXPECT_EQ(v->lyData->x(), 4);
        }
    }
}

TEST_F(PeriodViews, TheSingleDayViewReportsOnlyWhenAskedAndReadsTheWholeDay) {
    QWidget form;
    form.resize(1100, 60);
    auto* v = new TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(&form);
    v->setGeometry(0, 0, 428, 36);
    int modificato = 0;
    v->OnModificato = [&] { ++modificato; };
    // The last argument decides whether OnModificato is called. A weekly portion goes in, yet the
    // period read back covers the whole day, because this view stands for one day only.
    v->ImpostaPeriodoDiOsservazione(kOggi, TPorzione::Settimanale, false);
    EXPECT_EQ(modificato, 0);
    auto p = v->CreaPeriodoDiOsservazione();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Porzione(), TPorzione::TuttoIlGiorno);
    EXPECT_EQ(p->Data(), kOggi);
    // Date 0 means no day: the callback still runs, but no period is created and the day text is
    // empty.
    v->ImpostaPeriodoDiOsservazione(0, TPorzione::TuttoIlGiorno, true);
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(v->CreaPeriodoDiOsservazione(), nullptr);
    EXPECT_EQ(v->DataView()->Model().TestoGiorno(), QString());
    // The quick buttons go to the window through the queue, after the click.
    form.show();
    QTest::mouseClick(v->sbtnSeason, Qt::LeftButton);
    // Still empty right after the click: the message is only queued, and processEvents delivers
    // it.
    EXPECT_TRUE(Inviati.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(Inviati.size(), 1u);
    EXPECT_EQ(Inviati[0], TElemento::ssuie_Pulsante_SelectDate_Season);
}

TEST_F(PeriodViews, TheSpanViewReportsOnceAndCountsTheDays) {
    QWidget form;
    form.resize(900, 60);
    auto* v = new TFrame_StatoSpiaggia_Osserva_DaA(&form);
    v->setGeometry(0, 8, 808, 44);
    int modificato = 0;
    v->OnModificato = [&] { ++modificato; };
    // Both ends count, so 16 to 22 August is 7 days; the half days left out at either end do not
    // lower the number. Setting two dates at once must still give a single callback.
    v->ImpostaPeriodoDiOsservazione(kOggi, false, kOggi + 6, false, true);
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(v->txtNumeroDiGiorni->text(), u"7 gg"_s);
    auto p = v->CreaPeriodoDiOsservazione();
    EXPECT_EQ(p->DataDa(), kOggi);
    EXPECT_FALSE(p->DataDa_IncludeMattina());
    EXPECT_EQ(p->DataA(), kOggi + 6);
    EXPECT_FALSE(p->DataA_IncludePomeriggio());
    // With the last argument false the counter stays at 1, while the day count is refreshed to 3
    // all the same.
    v->ImpostaPeriodoDiOsservazione(kOggi, true, kOggi + 2, true, false);
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(v->txtNumeroDiGiorni->text(), u"3 gg"_s);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(v->txtNumeroDiGiorni, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Inviati.size(), 1u);
    EXPECT_EQ(Inviati[0], TElemento::ssuie_Pulsante_SelectDateMenu_Show);
}

TEST_F(PeriodViews, TheSpanIsCentredOnAWideWindow) {
    struct TCase {
        int FormWidth;
        // Zero is a literal position; the negative values are codes resolved below: -1 centres the
        // span in the view's own 808 pixels, -2 centres it in the 1700 pixel window.
        int Left;
    } cases[] = {{1100, 0}, {1300, -1}, {1700, -2}};
    for (const TCase& c : cases) {
        QWidget form;
        form.resize(c.FormWidth, 60);
        auto* v = new TFrame_StatoSpiaggia_Osserva_DaA(&form);
        v->setGeometry(50, 8, 808, 44);
        v->ImpostaPeriodoDiOsservazione(kOggi, true, kOggi + 1, true, false);
        // The boxes are as wide as their texts need, never below the designed 184; the span is
        // the two boxes, the gap of 16, the margin of 16 and the day count of 89.
        const int k = v->lyDataDa->width();
        EXPECT_GE(k, 184);
        const int D = k + k + 16 + 16 + 89;
        // With boxes of 184, D is 489: code -1 gives (808 - 489) / 2 = 159, and code -2 gives 605
        // in the window, less the view's own offset of 50, so 555.
        const int left = c.Left == -1 ? (808 - D) / 2 : c.Left == -2 ? (1700 - D) / 2 - 50 : c.Left;
        EXPECT_EQ(v->lyDataDa->x(), left) << c.FormWidth;
        // The second section starts right where the first box ends, so the gap of 16 falls inside
        // it.
        EXPECT_EQ(v->lySezioneDataA->x(), left + k) << c.FormWidth;
    }
}

// The day button writes every month and year and every weekday with its half day in full:
// "27 dicembre 2026" is never cut to "27 dicembre 2…".
TEST_F(PeriodViews, TheDayButtonNeverCutsItsTexts) {
    QWidget form;
    form.resize(1100, 60);
    auto* g = new TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(&form);
    g->setGeometry(8, 8, 428, 56);
    auto* s = new TFrame_StatoSpiaggia_Osserva_DaA(&form);
    s->setGeometry(8, 8, 808, 44);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (TFrame_Data_SingoloGiorno* d : {g->DataView(), s->DataDaView()}) {
        const int W = d->width();
        // Room left for the text after a quarter of the width, rounded, and 30 more pixels: a
        // width of 184 leaves 184 - 46 - 30 = 108.
        const int spazio = W - int(std::nearbyint(W * 0.25)) - 30;
        for (int mese = 1; mese <= 12; ++mese) {
            for (const TPorzione p : {TPorzione::TuttoIlGiorno, TPorzione::SoloMattina, TPorzione::SoloPomeriggio}) {
                // The day runs from 23 to 29, so it always has two digits; February gets the 25th,
                // so every date is valid.
                const TDateTime giorno = DateTimeCore::EncodeDate(2026, mese, 23 + mese % 7);
                // Only the single day view takes the half day; the span view is given two whole
                // days and its first date is examined.
                if (d == g->DataView()) g->ImpostaPeriodoDiOsservazione(giorno, p, false);
                else s->ImpostaPeriodoDiOsservazione(giorno, true, giorno + 1, true, false);
                const QString ma = d->Model().TestoMeseAnno(), gs = d->Model().TestoGiornoDellaSettimana();
                // The month and year at the designed 16 px; the weekday may be a size smaller, not cut.
                const QFont fma = d->FontPerTesto(ma, spazio), fgs = d->FontPerTesto(gs, spazio);
                EXPECT_EQ(fma.pixelSize(), 16) << ma.toStdString();
                EXPECT_LE(QFontMetrics(fma).horizontalAdvance(ma), spazio) << ma.toStdString();
                EXPECT_GE(fgs.pixelSize(), 12) << gs.toStdString();
                EXPECT_LE(QFontMetrics(fgs).horizontalAdvance(gs), spazio) << gs.toStdString();
            }
        }
    }
    g->ImpostaPeriodoDiOsservazione(DateTimeCore::EncodeDate(2026, 12, 27), TPorzione::TuttoIlGiorno, false);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        form.grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/osserva_27dicembre.png"_s);
}

TEST_F(PeriodViews, GrabsOfTheTwoViews) {
    // The skip also leaves the test body, so nothing below runs without the variable.
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) GTEST_SKIP() << "no screenshot folder";
    QWidget form;
    form.resize(1100, 150);
    auto* g = new TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(&form);
    g->setGeometry(8, 8, 428, 56);
    g->ImpostaPeriodoDiOsservazione(kOggi, TPorzione::SoloPomeriggio, false);
    auto* s = new TFrame_StatoSpiaggia_Osserva_DaA(&form);
    s->setGeometry(8, 80, 808, 56);
    s->ImpostaPeriodoDiOsservazione(kOggi + 1, true, kOggi + 10, true, false);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Grab(&form, u"viste_periodo"_s);
}

}  // namespace

namespace {

// The search climbs from a nested widget to its top window, and a window is its own answer. The
// size, in contrast, is that of the very object passed: the inner widget gives 33 x 21, not the
// window's 640 x 480. Null and objects that are not widgets give 0 x 0.
TEST(ParentFormHelper, FindsTheWindowAndItsClientSize) {
    calvexa_test::EnsureApp();
    EXPECT_EQ(TGetParentFormHelper::GetParentForm(nullptr), nullptr);
    EXPECT_EQ(TGetParentFormHelper::GetClientSize(nullptr), QSize(0, 0));
    QWidget form;
    form.resize(640, 480);
    auto* inner = new QWidget(&form);
    inner->resize(33, 21);
    auto* leaf = new QWidget(inner);
    EXPECT_EQ(TGetParentFormHelper::GetParentForm(leaf), &form);
    EXPECT_EQ(TGetParentFormHelper::GetParentForm(&form), &form);
    EXPECT_EQ(TGetParentFormHelper::GetClientSize(&form), QSize(640, 480));
    EXPECT_EQ(TGetParentFormHelper::GetClientSize(inner), QSize(33, 21));
    QObject plain;
    EXPECT_EQ(TGetParentFormHelper::GetClientSize(&plain), QSize(0, 0));
}

}  // namespace

}  // namespace Frame_StatoSpiaggia_Osserva_Test_detail
