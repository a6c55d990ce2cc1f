/*
 * Drives the beach drawing frame with synthetic mouse events and direct calls, then checks its
 * zoom, pan position, selection and bitmap. The fixture lends the frame a drawing state and a
 * controller state, draws once, and collects the selection counts the frame reports. Events are
 * delivered synchronously, so most checks follow an action without waiting. The saved view options
 * are shared by all frames, so they are cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Modelli/Disegno/Layout_Disegno_Regole_Unit.h"
#include "SceltaPostoTestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Layout_Disegno_Test_detail {

using scelta_posto_test::Posto;

namespace {

// Qt separates the button that caused an event from those held during it. A press has left in
// both, a move has no causing button but left held, and a release has left as cause with nothing
// held. A drag is recognised only if these agree.
void Mouse(QWidget* a_w, QEvent::Type a_type, QPointF a_p) {
    const Qt::MouseButtons held = a_type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(a_type, a_p, a_w->mapToGlobal(a_p), a_type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(a_w, &e);
}

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The frame works on FInfo and FCS through plain pointers, so both must outlive it; TearDown
// therefore frees the frame explicitly.
class LayoutDisegnoFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The area pictures must be in the bundle folder before the first drawing.
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy();
        FCS.SetTopologia(scelta_posto_test::Topologia());
        FCS.SetSpiaggiaId(scelta_posto_test::kSpiaggia);
        F = std::make_unique<TFrame_Layout_Disegno>();
        F->resize(600, 400);
        F->SetEditorControllerState(&FCS);
        F->ImpostaDati(&FInfo);
        // Each call adds one entry, so FReports shows both how often the frame reported and the
        // number of selected spots each time.
        F->FOnInsiemeDiCelleSelezionateModificato = [this](int32_t a_n) { FReports.push_back(a_n); };
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        F->Disegna();
    }
    void TearDown() override {
        F.reset();
        TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy();
    }
    // A press and release on the same point with no move between, which the frame takes as a tap
    // and not a drag.
    void Tap(QPointF a_p) {
        Mouse(F->Viewport(), QEvent::MouseButtonPress, a_p);
        Mouse(F->Viewport(), QEvent::MouseButtonRelease, a_p);
    }
    // Gives the cell's centre in viewer coordinates, so the result holds only until the next zoom
    // or pan. An unknown cell fails the test and yields the point 0, 0.
    QPointF Centro(const QString& a_id) {
        QPointF p;
        EXPECT_TRUE(F->CentroCellaNelViewer(a_id, p)) << a_id;
        return p;
    }

    TDisegnaInfo FInfo;
    TEditor_ControllerState FCS;
    std::unique_ptr<TFrame_Layout_Disegno> F;
    std::vector<int32_t> FReports;
};

}  // namespace

TEST_F(LayoutDisegnoFrame, ANewBitmapIsFittedAndTheBarShown) {
    ASSERT_FALSE(F->Bitmap().isNull());
    EXPECT_TRUE(F->UltimoComandoZoom_Fit());
    EXPECT_TRUE(F->BarraComandiInferiore_Visibile());
    // The whole beach shows in the view.
    EXPECT_LE(F->Bitmap().width() * F->Zoom(), F->width() + 0.5);
    // The half point leaves room for rounding in the fitted zoom.
    EXPECT_LE(F->Bitmap().height() * F->Zoom(), F->height() + 0.5);
    // A tiny zoom would also pass the two checks above, so the beach must fill more than half of
    // the width.
    EXPECT_GT(F->Bitmap().width() * F->Zoom(), F->width() * 0.5);
    Grab(F.get(), u"layout_disegno"_s);
    // Without a beach nothing is drawn and the bar goes.
    FCS.SetSpiaggiaId(QString());
    // The old image is dropped first, so an empty bitmap afterwards proves that Disegna made no
    // new one.
    F->DeallocaEPulisciImmagine();
    F->Disegna();
    EXPECT_TRUE(F->Bitmap().isNull());
    EXPECT_FALSE(F->BarraComandiInferiore_Visibile());
}

TEST_F(LayoutDisegnoFrame, ZoomStepsKeepTheCentreOfTheView) {
    // A start between two steps shows that zooming lands on a round value: 1.95 goes in to 2.0,
    // and 0.15 goes out to 0.1.
    F->SetZoomPerTest(1.95);
    F->SetViewportPosition(QPointF(200, 120));
    const QPointF c0 = F->CentroDellaVistaNellaBitmap();
    F->ZoomIn();
    EXPECT_DOUBLE_EQ(F->Zoom(), 2.0);
    const QPointF c1 = F->CentroDellaVistaNellaBitmap();
    EXPECT_NEAR(c1.x(), c0.x(), 1.0);
    EXPECT_NEAR(c1.y(), c0.y(), 1.0);
    F->SetZoomPerTest(0.15);
    F->ZoomOut();
    EXPECT_DOUBLE_EQ(F->Zoom(), 0.1);
    // The tolerance is in bitmap pixels: at zoom 0.1, six of them are only 0.6 points on screen.
    EXPECT_NEAR(F->CentroDellaVistaNellaBitmap().x(), F->Bitmap().width() / 2.0, 6);
    EXPECT_FALSE(F->UltimoComandoZoom_Fit());
}

TEST_F(LayoutDisegnoFrame, AResizeFitsAgainAfterAFitNotAfterAZoom) {
    const double fit = F->Zoom();
    // The last zoom command was a fit, so the resize alone must fit again, here to half the size.
    F->resize(300, 200);
    EXPECT_LT(F->Zoom(), fit);
    F->ZoomIn();
    const double z = F->Zoom();
    // After ZoomIn the user's own zoom counts, and going back to the first size must leave it
    // alone.
    F->resize(600, 400);
    EXPECT_DOUBLE_EQ(F->Zoom(), z);
    F->sbtnZoomBestFit->click();
    EXPECT_TRUE(F->UltimoComandoZoom_Fit());
    EXPECT_NE(F->Zoom(), z);
}

TEST_F(LayoutDisegnoFrame, ADragPansATapSelectsASecondTapDeselects) {
    F->SetZoomPerTest(2.0);
    F->SetViewportPosition(QPointF(100, 100));
    Mouse(F->Viewport(), QEvent::MouseButtonPress, QPointF(300, 200));
    Mouse(F->Viewport(), QEvent::MouseMove, QPointF(270, 190));
    Mouse(F->Viewport(), QEvent::MouseMove, QPointF(250, 170));
    Mouse(F->Viewport(), QEvent::MouseButtonRelease, QPointF(250, 170));
    // The content follows the pointer, so the position moves the other way: from 300, 200 to 250,
    // 170 is 50 left and 30 up, and 100, 100 becomes 150, 130.
    EXPECT_EQ(F->ViewportPosition(), QPointF(150, 130));
    EXPECT_TRUE(FReports.empty());
    // A release 6 points away is no tap either.
    const QPointF p = Centro(Posto(12));
    Mouse(F->Viewport(), QEvent::MouseButtonPress, p);
    Mouse(F->Viewport(), QEvent::MouseButtonRelease, p + QPointF(6, 0));
    EXPECT_TRUE(FReports.empty());

    // Counted before the tap, to show that one selection costs exactly one redraw.
    const int disegni = F->DisegnaCount();
    Tap(Centro(Posto(12)));
    ASSERT_EQ(FReports, std::vector<int32_t>{1});
    EXPECT_EQ(FInfo.FCelleSelezionate->ToArray(), QStringList{Posto(12)});
    EXPECT_EQ(F->CellaId_UltimaCellaCliccata(), Posto(12));
    EXPECT_EQ(F->DisegnaCount(), disegni + 1);
    Tap(Centro(Posto(13)));  // one spot at a time
    EXPECT_EQ(FInfo.FCelleSelezionate->ToArray(), QStringList{Posto(13)});
    Tap(Centro(Posto(13)));
    // One entry for each tap: spot 12 selected, spot 13 in its place with the count still 1, then
    // 13 deselected.
    EXPECT_EQ(FReports, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(FInfo.FCelleSelezionate->Count(), 0);
}

TEST_F(LayoutDisegnoFrame, WalkwaysAndTheEmptyBackgroundReportNothing) {
    const int disegni = F->DisegnaCount();
    Tap(Centro(scelta_posto_test::kPasserella));
    Tap(QPointF(3, 3));
    EXPECT_TRUE(FReports.empty());
    // A tap that changes nothing must not redraw either.
    EXPECT_EQ(F->DisegnaCount(), disegni);
    // With a spot selected, the background clears it.
    Tap(Centro(Posto(10)));
    Tap(Centro(scelta_posto_test::kPasserella));
    // A walkway acts as background: it reports only when there is a selection to clear, and then
    // with 0.
    EXPECT_EQ(FReports, (std::vector<int32_t>{1, 0}));
    // No taps while selection is off.
    F->FPuoiSelezionareCelle = false;
    Tap(Centro(Posto(10)));
    EXPECT_EQ(FReports.size(), 2u);
}

TEST_F(LayoutDisegnoFrame, TheSavedOptionsOfAnotherBeachAreNotUsed) {
    auto dict = std::make_shared<QHash<QString, int32_t>>();
    F->ImpostaDatiDiOccupazione(scelta_posto_test::kSpiaggia, dict, dict);
    F->Disegna();
    // A deep copy, so the later drawings cannot change the image they are compared with.
    const QImage semplice = F->Bitmap().copy();
    // The frame's own larger elements and high quality are off while it draws...
    FInfo.FCfg->FAumentaDimensioneElementi = true;
    FInfo.FCfg->FAltaQualita = true;
    TBeachView_Options_Cfg_Item altra;
    altra.FBeachId = u"{S2}"_s;
    altra.FAumentaDimensioneElementi = true;
    TLayoutDisegno_OpzioniSalvate::BeachViewOptions_SaveCopy(&altra);
    F->Disegna();
    // Neither the frame's own two options nor the copy saved for {S2} may change a single pixel.
    EXPECT_EQ(F->Bitmap(), semplice);
    EXPECT_TRUE(FInfo.FCfg->FAumentaDimensioneElementi);  // and come back afterwards
    EXPECT_TRUE(FInfo.FCfg->FAltaQualita);
    // ...but the copy of the beach on show gives its own.
    altra.FBeachId = scelta_posto_test::kSpiaggia;
    TLayoutDisegno_OpzioniSalvate::BeachViewOptions_SaveCopy(&altra);
    F->Disegna();
    // Only the beach id of the saved copy has changed, so the difference comes from its larger
    // elements now being applied.
    EXPECT_NE(F->Bitmap(), semplice);
}

TEST_F(LayoutDisegnoFrame, TheOverviewMapIsMadeOnTheFirstPressAndFollowsADrag) {
    EXPECT_EQ(F->MappaCentrale(), nullptr);
    F->SetZoomPerTest(2.0);
    F->SetViewportPosition(QPointF(100, 100));
    Mouse(F->Viewport(), QEvent::MouseButtonPress, QPointF(300, 200));
    TMappaCentraleController* mc = F->MappaCentrale();
    ASSERT_NE(mc, nullptr);
    // Eight moves of 10 points to the left, from 300 to 220, so the horizontal position goes from
    // 100 to 180.
    for (int dx = 10; dx <= 80; dx += 10) Mouse(F->Viewport(), QEvent::MouseMove, QPointF(300 - dx, 200));
    Mouse(F->Viewport(), QEvent::MouseButtonRelease, QPointF(220, 200));
    EXPECT_EQ(F->ViewportPosition(), QPointF(180, 100));
    // The drag showed it over the viewer, where the beach window's map has it too.
    EXPECT_TRUE(mc->Visualizzata());
    ASSERT_NE(mc->Barra(), nullptr);
    EXPECT_EQ(mc->Barra()->parentWidget(), F->ImageViewer);
    QTest::qWait(250);  // the fade in
    Grab(F.get(), u"layout_disegno_overview"_s);
    // One map for the frame's life; a tap leaves it as it is.
    Tap(Centro(Posto(12)));
    EXPECT_EQ(F->MappaCentrale(), mc);
    // From here the frame has no map any more, so mc is not used again.
    F->PrimaDiChiamareFree();
    EXPECT_EQ(F->MappaCentrale(), nullptr);
}

TEST_F(LayoutDisegnoFrame, TheZoomButtonsShowTheBundlesPicturesInBlueOrKeepTheirSigns) {
    const QString stato = TCalvexaPathHelper::GetFolder_Bundle_Immagini_StatoPO();
    struct TCaso {
        const char* Nome;
        bool Immagini;
    };
    for (const TCaso c : {TCaso{"with the pictures", true}, TCaso{"without them", false}}) {
        SCOPED_TRACE(c.Nome);
        // Both cases start from an empty folder; otherwise the second would still find the
        // pictures copied for the first.
        QDir(stato).removeRecursively();
        if (c.Immagini) ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/Stato"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        // Built after the folder is ready, because the checks follow at once: the buttons get
        // their pictures or signs during construction.
        TFrame_Layout_Disegno f;
        EXPECT_EQ(f.sbtnZoomMeno->text(), c.Immagini ? QString() : u"-"_s);
        EXPECT_EQ(f.sbtnZoomPiu->text(), c.Immagini ? QString() : u"+"_s);
        EXPECT_EQ(f.sbtnZoomMeno->icon().isNull(), !c.Immagini);
        EXPECT_EQ(f.sbtnZoomPiu->icon().isNull(), !c.Immagini);
        EXPECT_EQ(f.imgZoomMeno.isNull(), !c.Immagini);
        if (!c.Immagini) continue;
        // Every painted pixel dodger blue, the shape kept; the two pictures differ (a plus and a minus).
        for (const QImage* img : {&f.imgZoomMeno, &f.imgZoomPiu}) {
            // This format does not premultiply colour by alpha, so pixels can be compared with a
            // plain colour value.
            const QImage argb = img->convertToFormat(QImage::Format_ARGB32);
            int dipinti = 0;
            for (int y = 0; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x) {
                    const QRgb px = argb.pixel(x, y);
                    // Soft edges and the clear background are skipped; only fully opaque pixels
                    // are compared.
                    if (qAlpha(px) < 255) continue;
                    ++dipinti;
                    EXPECT_EQ(px, 0xFF1E90FFu) << x << "," << y;
                }
            // Without one opaque pixel the colour check above would have passed on an empty
            // picture.
            EXPECT_GT(dipinti, 0);
        }
        EXPECT_NE(f.imgZoomMeno, f.imgZoomPiu);
        f.resize(600, 400);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.SetEditorControllerState(&FCS);
        f.ImpostaDati(&FInfo);
        f.Disegna();
        Grab(&f, u"layout_disegno_zoom_buttons"_s);
    }
}

}  // namespace Frame_Layout_Disegno_Test_detail
