/*
 * Drives the lower command bar and its zoom part through their real buttons and slider. The zoom
 * part alone reports through its FOnModificato callback; inside the bar the same change leaves as
 * a side-menu message, once a beach has been set. The fixture gives each test its own message
 * manager and records what arrives, so an empty record proves that nothing was sent. Some commands
 * are deferred by a timer, and their tests must wait before reading the record.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "TestSupport.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_BarraComandiInferiore_Test_detail {

namespace {

using TZoom = TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom;
using TBarra = TFrame_StatoSpiaggia_BarraComandiInferiore;

// The two parts of a message the tests compare; value is checked for the zoom command, the other
// commands by code alone.
struct TInviato {
    int32_t code;
    float value;
};

// A bar that sends into a manager of its own; every side-menu message is recorded.
class BarraComandiInferioreTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FSub = FMM.SubscribeToMessage<TStatoSpiaggia_MenuLaterale_Message>(
            [this](const void*, const TStatoSpiaggia_MenuLaterale_Message& m) {
                FInviati.push_back({m.MenuItemId(), m.FBitmapScale});
            });
        FSpiaggia.Id = u"{SPIAGGIA-1}"_s;
        // Currency counts in ten-thousandths here.
        FOpzioni.FBitmapScale = Currency::FromRaw(12500);  // 1.25
    }
    // The handler captures the fixture and writes to FInviati, which is destroyed before FMM, so
    // the subscription ends first.
    void TearDown() override { FMM.Unsubscribe(FSub); }

    // Waits until the deferred presses have run.
    void AttendiTimer() {
        // 150 ms outlasts the longest delay tested, the 60 ms of the pop-ups; the call after it
        // runs events still pending.
        QTest::qWait(150);
        QCoreApplication::processEvents();
    }
    // Codes in order of arrival. Where several timers are pending, the caller sorts them first.
    std::vector<int32_t> Codici() const {
        std::vector<int32_t> c;
        for (const auto& i : FInviati) c.push_back(i.code);
        return c;
    }

    QTemporaryDir FDir;
    TMessageManager FMM;
    int32_t FSub = -1;
    std::vector<TInviato> FInviati;
    TSpiaggia FSpiaggia;
    TBeachView_Options_Cfg_Item FOpzioni;
};

}  // namespace

// The factor is clamped to 0.25..2; the buttons stop at the ends; the hint says the percent.
TEST_F(BarraComandiInferioreTest, FactorIsClampedAndTheEndsDisableTheirButton) {
    TZoom z(nullptr, &FMM);
    EXPECT_EQ(z.trackBarScale->minimum(), 25);
    EXPECT_EQ(z.trackBarScale->maximum(), 200);
    EXPECT_EQ(z.trackBarScale->value(), 25);
    // Until a factor is set it reads 0, outside the clamped range, while the slider already stands
    // at its minimum of 25.
    EXPECT_EQ(z.BitmapScale(), 0.0f);
    // One factor given and the state it must leave. The slider holds the clamped factor as a
    // percent: 7.0 is cut to 2.0, so the slider stands at 200 and only plus is disabled.
    struct Row {
        float in;
        float shown;
        bool meno, piu;
        int slider;
        const char16_t* hint;
    };
    const Row rows[] = {
        {0.1f, 0.25f, false, true, 25, u"Zoom: 25%\nTocca per modificare"},
        {0.25f, 0.25f, false, true, 25, u"Zoom: 25%\nTocca per modificare"},
        {1.25f, 1.25f, true, true, 125, u"Zoom: 125%\nTocca per modificare"},
        {2.0f, 2.0f, true, false, 200, u"Zoom: 200%\nTocca per modificare"},
        {7.0f, 2.0f, true, false, 200, u"Zoom: 200%\nTocca per modificare"},
    };
    for (const Row& r : rows) {
        z.ImpostaBitmapScale(r.in);
        EXPECT_FLOAT_EQ(z.BitmapScale(), r.shown) << r.in;
        EXPECT_EQ(z.sbtnZoomMeno->isEnabled(), r.meno) << r.in;
        EXPECT_EQ(z.btnZoomPiu->isEnabled(), r.piu) << r.in;
        EXPECT_EQ(z.trackBarScale->value(), r.slider) << r.in;
        EXPECT_EQ(z.trackBarScale->toolTip(), QString::fromUtf16(r.hint)) << r.in;
    }
}

// Plus and minus step by 0.1 rounded to one decimal and notify; the slider notifies its value;
// nothing acts while the user interface is disabled; setting from outside never notifies.
TEST_F(BarraComandiInferioreTest, StepsSliderAndDisabledInterface) {
    TZoom z(nullptr, &FMM);
    std::vector<float> notificati;
    z.FOnModificato = [&](float f) { notificati.push_back(f); };
    // Off the 0.1 grid on purpose for the steps below: 1.04 plus 0.1 is 1.14, rounded to 1.1; two
    // steps down then give 1.0 and 0.9.
    z.ImpostaBitmapScale(1.04f);
    EXPECT_TRUE(notificati.empty());
    z.btnZoomPiu->click();
    ASSERT_EQ(notificati.size(), 1u);
    EXPECT_FLOAT_EQ(notificati.back(), 1.1f);
    z.sbtnZoomMeno->click();
    z.sbtnZoomMeno->click();
    EXPECT_FLOAT_EQ(notificati.back(), 0.9f);
    // Moving the slider from code takes the same path as a drag: 150 is notified as 1.5.
    z.trackBarScale->setValue(150);
    EXPECT_FLOAT_EQ(notificati.back(), 1.5f);
    EXPECT_FLOAT_EQ(z.BitmapScale(), 1.5f);
    const size_t n = notificati.size();
    // Between push and pop the press and the slider move must both be lost: no notification, and
    // the factor stays 1.5 although the slider was set to 60.
    z.PushDisableUI();
    EXPECT_FALSE(z.IsUIEnabled());
    z.btnZoomPiu->click();
    z.trackBarScale->setValue(60);
    z.PopDisableUI();
    EXPECT_EQ(notificati.size(), n);
    EXPECT_FLOAT_EQ(z.BitmapScale(), 1.5f);
    // At the lower end a step down stays at 0.25 and says nothing new.
    z.ImpostaBitmapScale(0.3f);
    // 0.3 less 0.1 would be 0.2 and is raised to the 0.25 limit. The last value notified before
    // was 1.5, so the 0.25 read below comes from this press.
    z.sbtnZoomMeno->click();
    EXPECT_FLOAT_EQ(z.BitmapScale(), 0.25f);
    EXPECT_FLOAT_EQ(notificati.back(), 0.25f);
    // With auto-repeat a button held down keeps stepping.
    EXPECT_TRUE(z.sbtnZoomMeno->autoRepeat());
    EXPECT_TRUE(z.btnZoomPiu->autoRepeat());
}

TEST_F(BarraComandiInferioreTest, TheHundredPercentPictureAlwaysNotifies) {
    TZoom z(nullptr, &FMM);
    int n = 0;
    z.FOnModificato = [&](float f) {
        EXPECT_FLOAT_EQ(f, 1.0f);
        ++n;
    };
    // The factor is already 1.0 before the presses, so both notifications come without any change
    // of value.
    z.ImpostaBitmapScale(1.0f);
    z.imgZoom100->click();
    z.imgZoom100->click();
    EXPECT_EQ(n, 2);
}

TEST_F(BarraComandiInferioreTest, HiddenSliderLeavesAStripAndBringsPlusToTheLeft) {
    TZoom z(nullptr, &FMM);
    z.resize(300, 41);
    z.show();
    QCoreApplication::processEvents();
    // Kept to check that showing the slider again puts plus back at exactly the same x.
    const int piuPrima = z.btnZoomPiu->x();
    z.MostraTrackBar(false);
    // Runs the layout now; otherwise the new positions would wait for the event loop and the
    // checks would read the old ones.
    z.layout()->activate();
    EXPECT_FALSE(z.trackBarScale->isVisible());
    EXPECT_EQ(z.lyTrackBar->width(), 1);
    EXPECT_LT(z.btnZoomPiu->x(), piuPrima);
    // Plus must sit right beside minus, with less than 12 pixels between them, not merely further
    // left than before.
    EXPECT_LT(z.btnZoomPiu->x(), z.sbtnZoomMeno->x() + z.sbtnZoomMeno->width() + 12);
    z.MostraTrackBar(true);
    z.layout()->activate();
    EXPECT_TRUE(z.trackBarScale->isVisible());
    EXPECT_EQ(z.btnZoomPiu->x(), piuPrima);
}

// The slider's thumb has a hint of its own; the rest of the slider shows the factor.
TEST_F(BarraComandiInferioreTest, SliderThumbAndTrackHaveTheirOwnHints) {
    TZoom z(nullptr, &FMM);
    z.resize(300, 41);
    z.show();
    // The lowest factor puts the thumb at the left end, so the point 3 pixels from the right edge,
    // used below, lies on the bare track.
    z.ImpostaBitmapScale(0.25f);
    QCoreApplication::processEvents();
    // The slider's own initStyleOption is protected, so the option is filled by hand. Range and
    // position must match the slider, or the style would place the thumb elsewhere.
    QStyleOptionSlider opt;
    opt.initFrom(z.trackBarScale);
    opt.orientation = Qt::Horizontal;
    opt.minimum = z.trackBarScale->minimum();
    opt.maximum = z.trackBarScale->maximum();
    opt.sliderPosition = z.trackBarScale->sliderPosition();
    opt.sliderValue = z.trackBarScale->value();
    const QRect thumb = z.trackBarScale->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle,
                                                                 z.trackBarScale);
    // An empty rectangle would have no meaningful centre to ask a hint for.
    ASSERT_FALSE(thumb.isEmpty());
    EXPECT_EQ(z.TrackBarHintAt(thumb.center()), u"Trascina per modificare lo zoom"_s);
    EXPECT_EQ(z.TrackBarHintAt(QPoint(z.trackBarScale->width() - 3, thumb.center().y())),
              u"Zoom: 25%\nTocca per modificare"_s);
}

TEST_F(BarraComandiInferioreTest, TextsHintsPicturesAndCursors) {
    TBarra b(nullptr, &FMM);
    TZoom* z = b.ViewZoom();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(b.sbtnToolbarHide->toolTip(), TTraduci::Id(2678));
    EXPECT_EQ(b.sbtnToolbarHide->toolTip(), u"Nascondi questa barra dei comandi"_s);
    EXPECT_EQ(b.sbtnPopupOpzioni->toolTip(), u"Mostra le opzioni spiaggia"_s);
    EXPECT_EQ(b.sbtnPopupFont->toolTip(), u"Mostra le opzioni colore"_s);
    EXPECT_EQ(z->imgZoom100->toolTip(), u"Imposta dimensione 100%"_s);
    EXPECT_EQ(z->ImageZoomFull->toolTip(), u"Imposta dimensione schermo intero"_s);
    EXPECT_EQ(z->sbtnZoomMeno->toolTip(), u"Tocca per ridurre lo zoom"_s);
    // The list type is spelled out because the slider and the buttons have different pointer
    // types, from which none could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{b.sbtnToolbarHide, b.sbtnPopupOpzioni, b.sbtnPopupFont,
                                                      z->sbtnZoomMeno, z->btnZoomPiu, z->trackBarScale, z->imgZoom100,
                                                      z->ImageZoomFull})
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << w->objectName();
    // The library's pictures are on the buttons.
    for (QToolButton* t : {b.sbtnToolbarHide, b.sbtnPopupOpzioni, b.sbtnPopupFont, z->imgZoom100, z->ImageZoomFull})
        EXPECT_FALSE(t->icon().isNull()) << t->objectName();
    // Without the bundle's zoom pictures the buttons keep their signs.
    EXPECT_EQ(z->sbtnZoomMeno->text().isEmpty(), z->imgZoomMeno_Caricata);
    // Two booleans are compared, so the check holds whether or not the picture was loaded: the
    // sign is absent exactly when the picture is there.
    EXPECT_EQ(z->btnZoomPiu->text().isEmpty(), z->imgZoomPiu_Caricata);
    EXPECT_EQ(z->height(), 41);
    EXPECT_EQ(z->imgZoom100->size(), QSize(41, 41));
    EXPECT_FALSE(b.UseSmallScreen());
}

// The side-menu codes of the bar's commands: hide at once, the pop-ups 60 ms later with a second
// press ignored meanwhile, the whole beach 40 ms later, a zoom as code 6 with its factor.
TEST_F(BarraComandiInferioreTest, CommandsReachTheWindowAsSideMenuMessages) {
    TBarra b(nullptr, &FMM);
    // Gives the bar its beach id and shows the options' factor; neither may send a message.
    b.ImpostaModello(&FSpiaggia, &FOpzioni);
    EXPECT_TRUE(FInviati.empty());
    EXPECT_FLOAT_EQ(b.ViewZoom()->BitmapScale(), 1.25f);
    EXPECT_EQ(b.BeachId(), u"{SPIAGGIA-1}"_s);

    b.sbtnToolbarHide->click();
    EXPECT_EQ(Codici(), (std::vector<int32_t>{StatoSpiaggia_MenuId::kNascondiBarraInferiore}));
    FInviati.clear();

    // Five presses that must give three messages: the second press of each pop-up button falls
    // within the first one's delay.
    b.sbtnPopupOpzioni->click();
    b.sbtnPopupOpzioni->click();
    b.sbtnPopupFont->click();
    b.sbtnPopupFont->click();
    b.ViewZoom()->ImageZoomFull->click();
    EXPECT_TRUE(FInviati.empty());  // all deferred
    AttendiTimer();
    std::vector<int32_t> c = Codici();
    // Sorting keeps the check independent of which timer fires first; the expected codes are
    // therefore listed in ascending order.
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, (std::vector<int32_t>{StatoSpiaggia_MenuId::kZoomSchermoIntero, StatoSpiaggia_MenuId::kDrawOptionsPopup,
                                       StatoSpiaggia_MenuId::kFontOptionsPopup}));
    // After the deferred press the button takes presses again.
    FInviati.clear();
    b.sbtnPopupOpzioni->click();
    AttendiTimer();
    EXPECT_EQ(Codici(), (std::vector<int32_t>{StatoSpiaggia_MenuId::kDrawOptionsPopup}));

    FInviati.clear();
    // The step starts from the model's 1.25 and is sent within the click, so no wait is needed.
    b.ViewZoom()->btnZoomPiu->click();
    ASSERT_EQ(FInviati.size(), 1u);
    EXPECT_EQ(FInviati[0].code, StatoSpiaggia_MenuId::kBitmapScale);
    EXPECT_FLOAT_EQ(FInviati[0].value, 1.4f);  // 1.35 rounds half to even
    // The window writing the zoom back never echoes.
    b.PushDisableUI();
    b.ImpostaBitmapScale(0.5f);
    // Setting the model writes the zoom too, so it is covered by the same disabled stretch; the
    // count stays at the one message already sent.
    b.ImpostaModello(&FSpiaggia, &FOpzioni);
    b.PopDisableUI();
    EXPECT_EQ(FInviati.size(), 1u);
}

TEST_F(BarraComandiInferioreTest, BeforeABeachIsSetAZoomSendsNothing) {
    TBarra b(nullptr, &FMM);
    // The three ways to change the zoom all work on the part itself, but with no beach the bar has
    // to stay silent.
    b.ViewZoom()->btnZoomPiu->click();
    b.ViewZoom()->imgZoom100->click();
    b.ViewZoom()->trackBarScale->setValue(120);
    EXPECT_TRUE(FInviati.empty());
    // Without a beach but with options: still nothing, the factor is shown.
    b.ImpostaModello(nullptr, &FOpzioni);
    EXPECT_TRUE(b.BeachId().isEmpty());
    EXPECT_FLOAT_EQ(b.ViewZoom()->BitmapScale(), 1.25f);
    // Having options is not enough: it is the beach that lets a zoom be sent.
    b.ViewZoom()->btnZoomPiu->click();
    EXPECT_TRUE(FInviati.empty());
}

// The tablet arrangement: the close button 8 points from the right, the rest centred 468 wide.
TEST_F(BarraComandiInferioreTest, TabletArrangementOnCreationAndResize) {
    QWidget host;
    auto* l = new QHBoxLayout(&host);
    l->setContentsMargins(0, 0, 0, 0);
    auto* b = new TBarra(&host, &FMM);
    // With no margins in the host's layout the bar takes the full width, so the checks can count
    // from the host's edges.
    l->addWidget(b);
    host.resize(1000, 50);
    host.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b->lyPhone->isVisible());
    EXPECT_TRUE(b->lyTablet->isVisible());
    // The groups of buttons are children of the tablet containers, so their x below is relative to
    // those containers.
    EXPECT_EQ(b->lyPulsantiASinistra->parentWidget(), b->lyTablet_Center);
    EXPECT_EQ(b->ViewZoom()->parentWidget(), b->lyTablet_Center);
    EXPECT_EQ(b->lyPulsanteDiChiusura->parentWidget(), b->lyTablet_Close);
    // QRect::right() is the last pixel inside the rectangle, hence the 1 added: the edge falls at
    // 992.
    EXPECT_EQ(b->lyTablet_Close->geometry().right() + 1, 1000 - 8);
    EXPECT_EQ(b->lyTablet_Center->width(), 468);
    EXPECT_EQ(b->lyTablet_Center->x(), (1000 - 468) / 2);
    EXPECT_EQ(b->lyPulsantiASinistra->x(), 0);
    EXPECT_GT(b->ViewZoom()->x(), b->lyPulsantiASinistra->width() - 1);
    EXPECT_EQ(b->sbtnPopupOpzioni->size(), QSize(57, 50));
    // In the narrower host the centre part is only required to end before the close button and to
    // begin at 25 or later.
    host.resize(640, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(b->lyTablet_Close->geometry().right() + 1, 640 - 8);
    EXPECT_LE(b->lyTablet_Center->geometry().right(), b->lyTablet_Close->x());
    EXPECT_GE(b->lyTablet_Center->x(), 25);

    // Pictures are saved only on request. This block restyles the host and hides the slider, so it
    // comes after the checks.
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
        host.setStyleSheet(u"background:#DDE3EC;"_s);
        host.resize(1000, 50);
        b->ImpostaModello(&FSpiaggia, &FOpzioni);
        QCoreApplication::processEvents();
        host.grab().save(dir + u"/barra_inferiore.png"_s);
        b->ImpostaBitmapScale(2.0f);
        b->ViewZoom()->MostraTrackBar(false);
        QCoreApplication::processEvents();
        host.grab().save(dir + u"/barra_inferiore_2.png"_s);
    }
}

// Before it is freed the bar lets its zoom part go and leaves its parent; later calls are safe.
TEST_F(BarraComandiInferioreTest, BeforeFreeReleasesTheZoomPartAndLeavesTheParent) {
    QWidget host;
    auto* b = new TBarra(&host, &FMM);
    bool chiamato = false;
    // Stays in place through the calls below; if one of them still reached the zoom part and
    // notified, chiamato would turn true.
    b->ViewZoom()->FOnModificato = [&](float) { chiamato = true; };
    b->PrimaDiChiamareFree();
    EXPECT_EQ(b->ViewZoom(), nullptr);
    EXPECT_EQ(b->parentWidget(), nullptr);
    EXPECT_FALSE(host.findChildren<TBarra*>().contains(b));
    // ViewZoom() is null by now, so these calls, and a second PrimaDiChiamareFree, must cope
    // without the zoom part.
    b->ImpostaBitmapScale(1.5f);
    b->ImpostaModello(&FSpiaggia, &FOpzioni);
    b->PrimaDiChiamareFree();
    EXPECT_FALSE(chiamato);
    // The bar no longer has a parent, so the host will not delete it and the test has to.
    delete b;
}

}  // namespace Frame_StatoSpiaggia_BarraComandiInferiore_Test_detail
