// What of the map goes while a view covers the whole beach window: the selected spot's callout
// and its ping (they come back when the view closes), the overview bar, the touch circle, and a
// press or a tap still being told apart from a double tap, so that nothing selects a spot under
// the view; the map keeps its zoom and viewport.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_NascondiPerVista_Test_detail {

using namespace DateTimeCore;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void Premi(QWidget* a_w, QPointF a_p, bool a_giu) {
    QMouseEvent e(a_giu ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton,
                  a_giu ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &e);
}

// A side view of a later screen, opened over the whole window.
class TVistaFinta : public IStatoSpiaggia_VistaLaterale {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void Prepara(const QString&, const TPeriodoDiOsservazione*) override {}
    void Chiudi() {
        auto f = FOnClose;
        if (f) f(false);
    }
    QWidget FWidget;
    std::function<void(bool)> FOnClose;
};

// A viewer on show over a content larger than itself.
struct TVisore {
    TVisore() {
        calvexa_test::EnsureApp();
        Viewer.resize(600, 400);
        Contenuto = new QWidget;
        Contenuto->resize(1200, 900);
        Viewer.setWidget(Contenuto);
        Viewer.show();
    }
    QScrollArea Viewer;
    QWidget* Contenuto = nullptr;
};

}  // namespace

// A tap ends in a short click once the double-tap wait is over, unless the view's hiding came
// between its press and its release; the touch circle goes with the hiding.
TEST(MapViewerControllerForAView, TheHidingDropsTheTouchCircleAndTheTapUnderWay) {
    TVisore v;
    QWidget* contenuto = v.Contenuto;
    TImageViewer_Stato stato;
    stato.BitmapPresente = true;
    stato.BitmapWidth = 1200;
    stato.BitmapHeight = 900;
    stato.Zoom = 1;
    stato.ImageControlPresente = true;
    stato.ImageControlWidth = 1200;
    stato.ImageControlHeight = 900;
    TSpiaggia_ImageViewerController c(&v.Viewer, contenuto, [&] { return stato; });
    int click = 0;
    c.OnShortClick = [&](TSpiaggia_ImageViewerController*, const TouchXY_to_CanvasXY_Result&) { ++click; };
    for (const bool nascondi : {false, true}) {
        SCOPED_TRACE(nascondi);
        click = 0;
        Premi(contenuto, QPointF(300, 200), true);
        EXPECT_TRUE(c.TouchCircle()->Visibile());
        if (nascondi) {
            c.NascondiElementi_PerSubView();
            EXPECT_FALSE(c.TouchCircle()->Visibile());
            EXPECT_FALSE(c.TouchCircle()->Circle()->isVisible());
        }
        Premi(contenuto, QPointF(300, 200), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.Tocchi().DoubleTapHelper().TimerAttivo(); }, calvexa_test::kHangMs));
        EXPECT_EQ(click, nascondi ? 0 : 1);
    }
}

// The mini-map flag hides the overview bar at once; the ping and the callout stay to come back.
TEST(MapViewerControllerForAView, TheMapFlagHidesTheOverviewBarAtOnce) {
    TVisore v;
    QWidget* contenuto = v.Contenuto;
    TSpiaggia_ImageViewerController c(&v.Viewer, contenuto, [] { return TImageViewer_Stato(); });
    QImage mondo(1200, 900, QImage::Format_ARGB32_Premultiplied);
    mondo.fill(QColor(0xE8, 0xDC, 0xC0));
    c.MappaCentrale()->SetBitmapProvider([&]() -> const QImage* { return &mondo; });
    c.MostraCalloutCellaSelezionata(QRectF(300, 300, 40, 40), nullptr, std::make_shared<TStatoPO_PiuCelle_UnGiorno>(), nullptr, nullptr);
    c.MappaCentrale()->Mostra(&v.Viewer, 60000, false);
    ASSERT_TRUE(c.MappaCentrale()->Visualizzata());
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.MappaCentrale()->Barra() && c.MappaCentrale()->Barra()->isVisible(); }, calvexa_test::kHangMs));

    c.Nascondi_Ping_Callout_Mappa(false, true, true);  // the other callers' hiding: the bar stays
    EXPECT_TRUE(c.MappaCentrale()->Visualizzata());
    EXPECT_FALSE(c.CalloutAperto());
    c.Nascondi_Ping_Callout_Mappa(true, true, true);
    EXPECT_FALSE(c.MappaCentrale()->Visualizzata());
    EXPECT_FALSE(c.MappaCentrale()->Barra()->isVisible());
    EXPECT_FALSE(c.Ping()->IsStarted());
    c.InfoCella_RipristinaSeNascosto();
    EXPECT_TRUE(c.CalloutAperto());
    EXPECT_TRUE(c.Callout()->isVisible());
}

// The window: the drop-down's "Tableau" opens a view over the map; while it is on show the map
// shows no callout, ping or overview bar and takes no tap; its close gives the callout and the
// ping back at the same zoom and viewport.
TEST(BeachWindowUnderAView, TheMapHidesItsMarksAndTakesNoTapWhileAViewCoversIt) {
    ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
    booking_db_test::TBookingDbFixture db;
    std::shared_ptr<TTopologia> topologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
    const QStringList posti = spiaggia_demo_test::PostiVisibili(*topologia);
    ASSERT_GE(posti.size(), 4);
    TCmdQueueController coda{TCmdQueueController::TThreadMode::ManualTicks};
    TVistaFinta* tableau = nullptr;
    TForm_StatoSpiaggia::TDipendenze dip;
    dip.Topologia = topologia;
    dip.CmdQueue = &coda;
    dip.MostraMessaggio = [](const QString& t) { ADD_FAILURE() << t.toStdString(); };
    dip.VistaLaterale_Esiste = [](TStatoSpiaggia_VistaLaterale_Tipo t) { return t == TStatoSpiaggia_VistaLaterale_Tipo::Tableau; };
    dip.VistaLaterale = [&](TStatoSpiaggia_VistaLaterale_Tipo, QWidget*) {
        auto v = std::make_unique<TVistaFinta>();
        tableau = v.get();
        return v;
    };
    auto w = std::make_unique<TForm_StatoSpiaggia>(dip);
    w->resize(1056, 640);
    w->show();
    w->PreparaPerAnimazioneDiIngresso({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 1 && w->DisegniCount() > 0; }, calvexa_test::kHangMs));
    w->ImpostaZoom(false, 1.5f);
    QWidget* mappa = w->ImageViewer()->widget();
    const auto tap = [&](const QString& a_cella) {
        QPointF p;
        ASSERT_TRUE(w->CentroCella(a_cella, p));
        Premi(mappa, p, true);
        Premi(mappa, p, false);
    };
    w->CentraSuCella(posti[2]);
    tap(posti[2]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->CelleSelezionate() == QStringList{posti[2]}; }, calvexa_test::kHangMs));
    TSpiaggia_ImageViewerController* ivc = w->ImageViewerController();
    ASSERT_TRUE(ivc->CalloutAperto());
    TMappaCentraleController* barra = ivc->MappaCentrale();
    barra->Mostra(w->ImageViewer(), 60000, false);
    ASSERT_TRUE(barra->Visualizzata());
    const QPoint vp(w->ImageViewer()->horizontalScrollBar()->value(), w->ImageViewer()->verticalScrollBar()->value());

    QAction* voce = nullptr;
    for (QAction* a : w->Sovrapposizioni().MenuADiscesa()->actions())
        if (a->text() == u"Tableau"_s) voce = a;
    ASSERT_TRUE(voce && voce->isEnabled());
    voce->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return coda.Count() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(coda.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tableau && w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Tableau; },
                                calvexa_test::kHangMs));
    EXPECT_FALSE(ivc->CalloutAperto());
    EXPECT_FALSE(ivc->Callout()->isVisible());
    EXPECT_FALSE(ivc->Ping()->IsStarted());
    EXPECT_FALSE(barra->Visualizzata());
    EXPECT_FALSE(barra->Barra()->isVisible());
    // A tap that reaches the map under the view selects nothing.
    QPointF p;
    ASSERT_TRUE(w->CentroCella(posti[3], p));
    Premi(mappa, p, true);
    EXPECT_FALSE(ivc->TouchCircle()->Visibile());
    Premi(mappa, p, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ivc->Tocchi().DoubleTapHelper().TimerAttivo(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->CelleSelezionate(), QStringList{posti[2]});

    tableau->Chiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; }, calvexa_test::kHangMs));
    EXPECT_TRUE(ivc->CalloutAperto());
    EXPECT_TRUE(ivc->Callout()->isVisible());
    EXPECT_TRUE(ivc->Ping()->IsStarted());
    EXPECT_FLOAT_EQ(w->Zoom(), 1.5f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QPoint(w->ImageViewer()->horizontalScrollBar()->value(), w->ImageViewer()->verticalScrollBar()->value()) == vp; },
                                calvexa_test::kHangMs));
    // The map takes taps again.
    tap(posti[3]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->CelleSelezionate() == QStringList{posti[3]}; }, calvexa_test::kHangMs));
    w.reset();
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
    TClock::SetFixedNow(0);
}

}  // namespace StatoSpiaggia_NascondiPerVista_Test_detail
