#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "UI/Calendario/Calendar_SelectedDay_AnimationController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include <QTabWidget>

#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_Callout_Test_detail {

using namespace DateTimeCore;

namespace {

using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The beach window on the demo beach, its bookings in the embedded database of the test, the
// map driven by synthetic mouse events.
class MapTouchTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        GetBookingCacheInRAM().Clear();
        TCopia_Manager::Copia().Clear();
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        FPosti << spiaggia_demo_test::PostiVisibili(*FTopologia);
        ASSERT_GE(FPosti.size(), 8);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.ApriAggiungiPrenotazione = [](const TStatoSpiaggia_RichiestaPrenotazione&) {};
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione>(
            [this](const void*, const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& m) { FRichieste << m; });
    }
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe(FSub);
        FForm.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        GetBookingCacheInRAM().Clear();
        TCopia_Manager::Copia().Clear();
        TClock::SetFixedNow(0);
    }
    QString Salva(const QString& a_codice, TDateTime a_da, bool a_mattina, TDateTime a_a, bool a_pomeriggio,
                  const QString& a_cella, TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella, u"Neri Anna"_s);
        b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
        b->ImpostaStato_Force(a_stato);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        return res->GetSuccess() ? res->GetSavedBookingRef()->Id : QString();
    }
    TForm_StatoSpiaggia* Apri(QSize a_dimensione = QSize(1056, 596)) {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(a_dimensione);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        FForm->ImpostaZoom(false, 1.0f);  // an earlier test may have left its zoom in the options
        return FForm.get();
    }
    QWidget* Mappa() const { return FForm->ImageViewer()->widget(); }
    QPoint VP() const {
        return QPoint(FForm->ImageViewer()->horizontalScrollBar()->value(), FForm->ImageViewer()->verticalScrollBar()->value());
    }
    // A mouse event at a point of the screen, delivered where the map now lies.
    void Evento(QEvent::Type a_tipo, QPointF a_globale, Qt::MouseButtons a_tasti) {
        QWidget* m = Mappa();
        const QPointF locale = m->mapFromGlobal(a_globale);
        QMouseEvent e(a_tipo, locale, a_globale, Qt::LeftButton, a_tasti, Qt::NoModifier);
        QApplication::sendEvent(m, &e);
    }
    QPointF Globale(const QString& a_cella) const {
        QPointF p;
        EXPECT_TRUE(FForm->CentroCella(a_cella, p));
        return Mappa()->mapToGlobal(p);
    }
    void Tap(QPointF a_g) {
        Evento(QEvent::MouseButtonPress, a_g, Qt::LeftButton);
        Evento(QEvent::MouseButtonRelease, a_g, Qt::NoButton);
    }
    // Taps a spot and waits for its callout.
    TFrame_StatoSpiaggia_Cella_Callout* TapSu(const QString& a_cella) {
        FForm->CentraSuCella(a_cella);
        Tap(Globale(a_cella));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return FForm->CelleSelezionate() == QStringList{a_cella}; }, calvexa_test::kHangMs));
        TSpiaggia_ImageViewerController* c = FForm->ImageViewerController();
        EXPECT_TRUE(c->CalloutAperto());
        return c->Callout();
    }
    // Taps a spot where the map shows it now, nothing scrolled first, and waits for its callout.
    TFrame_StatoSpiaggia_Cella_Callout* TapQui(const QString& a_cella) {
        QWidget* vp = FForm->ImageViewer()->viewport();
        const QPointF g = Globale(a_cella);
        EXPECT_TRUE(vp->rect().contains(vp->mapFromGlobal(g).toPoint())) << "the spot is not in view";
        Tap(g);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return FForm->CelleSelezionate() == QStringList{a_cella}; }, calvexa_test::kHangMs));
        TSpiaggia_ImageViewerController* c = FForm->ImageViewerController();
        EXPECT_TRUE(c->CalloutAperto());
        return c->Callout();
    }
    // The callout whole in the viewport: inside it and inside every widget on the way (a child
    // is cut by each of its parents); its PROCEDI too, when the free face shows it.
    void InteroInVista(const TFrame_StatoSpiaggia_Cella_Callout* a_c, const QString& a_caso) const {
        SCOPED_TRACE(a_caso.toStdString());
        ASSERT_NE(a_c, nullptr);
        QWidget* vp = FForm->ImageViewer()->viewport();
        ASSERT_TRUE(a_c->isVisible());
        ASSERT_TRUE(vp->isAncestorOf(a_c));
        for (const QWidget* w = a_c; w != vp; w = w->parentWidget()) {
            const QWidget* p = w->parentWidget();
            const QRect r(a_c->mapTo(p, QPoint(0, 0)), a_c->size());
            EXPECT_TRUE(p->rect().contains(r)) << "cut by " << p->objectName().toStdString() << ": " << r.x() << ","
                                               << r.y() << " " << r.width() << "x" << r.height() << " in "
                                               << p->width() << "x" << p->height();
        }
        const QToolButton* procedi = a_c->SezioneGiorno()->PulsanteLibero();
        if (procedi->isVisible()) {
            const QRect b(procedi->mapTo(vp, QPoint(0, 0)), procedi->size());
            EXPECT_TRUE(vp->rect().contains(b)) << "PROCEDI at " << b.y() << " of " << vp->height();
        }
    }
    // Scrolls so that a spot's centre lies a_y below the viewport's top (as far as the map goes).
    void CentroA(const QString& a_cella, int a_y) {
        QPointF p;
        ASSERT_TRUE(FForm->CentroCella(a_cella, p));
        FForm->ImageViewer()->verticalScrollBar()->setValue(int(p.y()) - a_y);
    }
    int Richieste(A a_azione) const {
        int n = 0;
        for (const auto& r : FRichieste) n += r.FAzione == a_azione;
        return n;
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QStringList FPosti;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
    QList<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione> FRichieste;
    int32_t FSub = -1;
};

}  // namespace

TEST_F(MapTouchTest, ADragPansTheMapAndSelectsNothing) {
    TForm_StatoSpiaggia* w = Apri();
    w->ImpostaZoom(false, 2.0f);
    w->ImageViewer()->horizontalScrollBar()->setValue(200);
    w->ImageViewer()->verticalScrollBar()->setValue(50);
    ASSERT_GE(w->ImageViewer()->horizontalScrollBar()->maximum(), 400);
    const QPoint vp0 = VP();
    const QPointF g0 = Globale(FPosti[3]);
    Evento(QEvent::MouseButtonPress, g0, Qt::LeftButton);
    for (int dx = 10; dx <= 80; dx += 10) Evento(QEvent::MouseMove, g0 - QPointF(dx, 0), Qt::LeftButton);
    EXPECT_TRUE(w->ImageViewerController()->Trascinamento());
    Evento(QEvent::MouseButtonRelease, g0 - QPointF(80, 0), Qt::NoButton);
    EXPECT_EQ(VP(), vp0 + QPoint(80, 0));
    QTest::qWait(300);
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
    EXPECT_FALSE(w->ImageViewerController()->CalloutAperto());
    EXPECT_EQ(FQueue.Count(), 0);
    // The overview bar came up with the move, a child of the viewer.
    TMappaCentraleController* mc = w->ImageViewerController()->MappaCentrale();
    EXPECT_TRUE(mc->Visualizzata());
    ASSERT_NE(mc->Barra(), nullptr);
    EXPECT_EQ(mc->Barra()->parentWidget(), w->ImageViewer());
    QTest::qWait(250);  // the fade in
    Grab(w, u"beachwin_pan_overviewbar"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mc->Visualizzata(); }, calvexa_test::kHangMs));  // it fades out by itself
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mc->Barra()->isVisible(); }, calvexa_test::kHangMs));
}

TEST_F(MapTouchTest, ATapSelectsTheSpotAndShowsItsCalloutAndPing) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[2]);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    // Over the viewport, moved with the map's content as that scrolls.
    EXPECT_EQ(c->parentWidget(), w->ImageViewer()->viewport());
    {
        const QPoint prima = c->pos() - Mappa()->pos();
        QScrollBar* vs = w->ImageViewer()->verticalScrollBar();
        vs->setValue(vs->value() + 40);
        EXPECT_EQ(c->pos() - Mappa()->pos(), prima);
        vs->setValue(vs->value() - 40);
    }
    auto* ping = w->ImageViewerController()->Ping();
    ASSERT_NE(ping, nullptr);
    EXPECT_TRUE(ping->IsStarted());
    ASSERT_NE(ping->PingAni1()->Circle(), nullptr);
    EXPECT_EQ(ping->PingAni1()->Circle()->parentWidget(), Mappa());
    EXPECT_TRUE(ping->PingAni1()->Circle()->Rotondo());
    QTest::qWait(900);
    Grab(w, u"beachwin_callout_ping"_s);
    // The same spot again, the callout open: it deselects, as before.
    Tap(Globale(FPosti[2]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->CelleSelezionate().isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(ping->IsStarted());
}

// The callout of a spot of the top visible row, of the second one, and near the bottom, at 1:1,
// zoomed in and out, the map scrolled down and sideways: whole in the viewport each time; where
// the place it asks for is in view (near the bottom, room above), it keeps it.
TEST_F(MapTouchTest, TheCalloutIsWholeInViewWhateverTheZoomAndTheScroll) {
    TForm_StatoSpiaggia* w = Apri(QSize(1600, 1000));
    QScrollArea* v = w->ImageViewer();
    // The demo beach's rows: 20 spots each, the red block first.
    const auto posto = [&](int a_riga, int a_colonna) { return FPosti[(a_riga - 1) * 20 + a_colonna]; };
    struct TCaso {
        float Zoom;
        const char* Nome;
        int Riga, Colonna;
        int RigaInAlto;  // this row's centre 20 below the viewport's top; 0: not scrolled
        int AlFondo;     // this row's centre 150 above the viewport's bottom instead
        bool Destra;     // the spot 40 from the viewport's right edge
    };
    const TCaso casi[] = {
        {1, "top row, 1:1", 1, 2, 0, 0, false},
        {1, "top visible row, 1:1", 5, 2, 5, 0, false},
        {1, "second visible row, 1:1", 6, 2, 5, 0, false},
        {1, "near the bottom, 1:1", 6, 2, 0, 6, false},
        {1, "top visible row at the right edge, 1:1", 5, 8, 5, 0, true},
        {2, "top visible row, zoomed in", 5, 2, 5, 0, false},
        {2, "second visible row, zoomed in", 6, 2, 5, 0, false},
        {0.5f, "top visible row, zoomed out", 9, 2, 9, 0, false},
        {0.5f, "second visible row, zoomed out", 10, 2, 9, 0, false},
    };
    for (const TCaso& k : casi) {
        SCOPED_TRACE(k.Nome);
        w->CelleSelezionate_Deseleziona(true);
        if (w->Zoom() != k.Zoom) w->ImpostaZoom(false, k.Zoom);
        v->horizontalScrollBar()->setValue(0);
        v->verticalScrollBar()->setValue(0);
        const QString cella = posto(k.Riga, k.Colonna);
        if (k.RigaInAlto) CentroA(posto(k.RigaInAlto, k.Colonna), 20);
        if (k.AlFondo) CentroA(posto(k.AlFondo, k.Colonna), v->viewport()->height() - 150);
        if (k.Destra) {
            QPointF p;
            ASSERT_TRUE(w->CentroCella(cella, p));
            v->horizontalScrollBar()->setValue(int(p.x()) - (v->viewport()->width() - 40));
        }
        if (k.RigaInAlto) ASSERT_GT(v->verticalScrollBar()->value(), 0);  // the map is scrolled
        TFrame_StatoSpiaggia_Cella_Callout* c = TapQui(cella);
        ASSERT_NE(c, nullptr);
        InteroInVista(c, QString::fromLatin1(k.Nome));
        if (k.AlFondo) EXPECT_TRUE(c->Posizionamento().Sopra);
        if (k.Zoom == 1 && !k.AlFondo && !k.Destra)
            Grab(w, !k.RigaInAlto                ? u"callout_top_row"_s
                    : k.Riga == k.RigaInAlto ? u"callout_top_visible_row"_s
                                             : u"callout_second_visible_row"_s);
    }
}

// A beach of one row is shorter than the viewer: the callout below its spot lies past the
// map's content and is shown whole, PROCEDI in view, at 1:1, zoomed in and fitted.
TEST_F(MapTouchTest, OnAOneRowBeachTheCalloutIsWholeWithItsButton) {
    TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
    for (const auto& st : s->Settori()->ReadOnlyList()) {
        std::vector<std::unique_ptr<TCellaNelSettore>> prima;
        for (const auto& c : st->Celle()->List())
            if (c->RigaFisica == 1) {
                auto copia = std::make_unique<TCellaNelSettore>();
                copia->DeepCopyFrom(c.get());
                prima.push_back(std::move(copia));
            }
        st->Celle()->Clear();
        for (auto& c : prima) st->Celle()->Add(std::move(c));
        st->LayoutRegolare()->Righe = 1;
        st->LayoutRegolare()->Altezza = st->LayoutRegolare()->Cella_Altezza;
    }
    s->Rows = 1;
    s->Larghezza = 0;
    s->Altezza = 0;
    const QSizeF dimensione = s->CalcolaDimensioneSpiaggiaMinima();
    s->Larghezza = float(dimensione.width());
    s->Altezza = float(dimensione.height());
    FPosti = spiaggia_demo_test::PostiVisibili(*FTopologia);
    ASSERT_EQ(FPosti.size(), 20);
    TForm_StatoSpiaggia* w = Apri(QSize(1600, 1000));
    for (const auto& [zoom, nome] : {std::pair{1.0f, u"1:1"_s}, std::pair{2.0f, u"zoomed in"_s}, std::pair{0.0f, u"fitted"_s}}) {
        SCOPED_TRACE(nome.toStdString());
        w->CelleSelezionate_Deseleziona(true);
        if (zoom > 0) w->ImpostaZoom(false, zoom);
        else w->ImpostaZoom(true, 0);
        w->ImageViewer()->horizontalScrollBar()->setValue(0);
        ASSERT_LT(Mappa()->height(), w->ImageViewer()->viewport()->height());  // shorter than the viewer
        TFrame_StatoSpiaggia_Cella_Callout* c = TapQui(FPosti[2]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::Libero);
        EXPECT_TRUE(c->SezioneGiorno()->PulsanteLibero()->isVisible());
        InteroInVista(c, nome);
        if (zoom == 1) Grab(w, u"callout_one_row_beach"_s);
    }
}

TEST_F(MapTouchTest, TwoQuickClicksAskForTheOverallViewOnce) {
    TForm_StatoSpiaggia* w = Apri();
    const QPointF g = Globale(FPosti[1]);
    Evento(QEvent::MouseButtonPress, g, Qt::LeftButton);
    Evento(QEvent::MouseButtonRelease, g, Qt::NoButton);
    Evento(QEvent::MouseButtonDblClick, g, Qt::LeftButton);  // what Qt sends for the second press
    Evento(QEvent::MouseButtonRelease, g, Qt::NoButton);
    EXPECT_EQ(FQueue.Count(), 1);
    QTest::qWait(300);
    EXPECT_EQ(FQueue.Count(), 1);
    EXPECT_TRUE(w->CelleSelezionate().isEmpty());
}

TEST_F(MapTouchTest, TheWheelStillZooms) {
    TForm_StatoSpiaggia* w = Apri();
    w->ImpostaZoom(false, 1.0f);
    const float z0 = w->Zoom();
    const QPointF p(50, 50);
    QWheelEvent e(p, Mappa()->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Mappa(), &e);
    EXPECT_GT(w->Zoom(), z0);
}

// A wheel zoom moves the viewport itself: the overview bar does not come over the top rows for
// it (it is for the operator's drags); a drag afterwards still brings it.
TEST_F(MapTouchTest, AWheelZoomBringsNoBandOverTheTopRows) {
    TForm_StatoSpiaggia* w = Apri();
    w->ImpostaZoom(false, 1.0f);
    TMappaCentraleController* mc = w->ImageViewerController()->MappaCentrale();
    ASSERT_NE(mc, nullptr);
    const QPoint vp0 = VP();
    for (int i = 0; i < 3; ++i) {
        const QPointF p(300, 200);
        QWheelEvent e(p, Mappa()->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Mappa(), &e);
        QCoreApplication::processEvents();
        EXPECT_FALSE(mc->Visualizzata()) << i;
        EXPECT_TRUE(!mc->Barra() || mc->Barra()->isHidden()) << i;
    }
    EXPECT_NE(VP(), vp0);  // the zoom did move the viewport
    Grab(w, u"beach_after_wheel_zoom"_s);
    // The operator's own move still shows the bar.
    w->ImageViewer()->horizontalScrollBar()->setValue(w->ImageViewer()->horizontalScrollBar()->value() + 60);
    EXPECT_TRUE(mc->Visualizzata());
}

// The side menu's "Cerca" opens the booking search over the map (it is built), and its close
// gives the map back; its lists button says it opens the lists.
TEST_F(MapTouchTest, TheSideMenusSearchOpensTheSearchOverTheMap) {
    using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
    TForm_StatoSpiaggia* w = Apri();
    w->Viste().UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MostraNascondiMenuLaterale);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w->MenuLateraleSinistro().MenuLateraleFrame() &&
                   w->MenuLateraleSinistro().MenuLateraleFrame()->isVisible();
        },
        calvexa_test::kHangMs));
    TFrame_StatoSpiaggia_MenuLaterale* menu = w->MenuLateraleSinistro().MenuLateraleFrame();
    EXPECT_EQ(menu->sbtnClientiHtml->text(), u"Elenchi"_s);
    QTest::mouseClick(menu->sbtnCerca, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() >= 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(FQueue.Tick());
    TFrame_Cerca* cerca = nullptr;
    // The search frame has no meta-object of its own: found by its type, not by findChild.
    const auto trova = [&]() -> TFrame_Cerca* {
        for (QWidget* c : w->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TFrame_Cerca*>(c)) return f;
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            cerca = trova();
            return cerca && cerca->isVisible();
        },
        calvexa_test::kHangMs));
    EXPECT_EQ(w->ViewAperta(), VA::va_Cerca);
    EXPECT_EQ(cerca->geometry(), w->rect());
    Grab(w, u"beach_side_menu_search"_s);
    cerca->btnIndietroClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cerca->isVisible() && w->ViewAperta() == VA::va_Nessuna; },
                                calvexa_test::kHangMs));
    EXPECT_EQ(FQueue.ReadState(), 0);  // the command ended with the view
}

TEST_F(MapTouchTest, TheCalloutTellsEachSpotsDay) {
    // Free; two half-day bookings; one booking all day, on hold; a one-day booking (the quick departure).
    Salva(u"MAT"_s, kOggi, true, kOggi, false, FPosti[4]);
    Salva(u"POM"_s, kOggi, false, kOggi, true, FPosti[4]);
    const QString attesa = Salva(u"ATT"_s, kOggi - 2, true, kOggi + 3, true, FPosti[5], TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    const QString giorno = Salva(u"GIORNO"_s, kOggi, true, kOggi, true, FPosti[6]);
    TForm_StatoSpiaggia* w = Apri();

    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[0]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::Libero);
    EXPECT_EQ(c->ColonnaDue().Titolo, u"Nessuna prenotazione oggi"_s);
    EXPECT_EQ(c->TitoloData(), u"mercoledì 10 luglio"_s);
    EXPECT_FALSE(c->PulsanteRapidoVisibile());
    EXPECT_FALSE(c->SezioneCella()->TestoNumero().isEmpty());
    Grab(c, u"callout_free"_s);
    // Its button books the whole day, posted 40 ms later, for the selected spots.
    FRichieste.clear();
    c->SezioneGiorno()->PulsanteLibero()->click();
    EXPECT_EQ(FRichieste.size(), 0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Richieste(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi) == 1; },
                        calvexa_test::kHangMs));
    const auto& r = FRichieste.front();
    EXPECT_EQ(r.FData, kOggi);
    EXPECT_EQ(r.FPorzione, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    EXPECT_TRUE(r.FCellaId.isEmpty());
    EXPECT_EQ(r.FMassimoNumeroDiGG, -1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c->isVisible(); }, calvexa_test::kHangMs));  // the choice closes it
    EXPECT_FALSE(w->ImageViewerController()->CalloutAperto());

    w->CelleSelezionate_Deseleziona(true);
    c = TapSu(FPosti[4]);
    EXPECT_EQ(c->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::MattinaPomeriggio);
    EXPECT_EQ(c->ColonnaDue().Titolo, u"2 prenotazioni oggi"_s);
    Grab(c, u"callout_halfdays"_s);

    w->CelleSelezionate_Deseleziona(true);
    c = TapSu(FPosti[5]);
    EXPECT_EQ(c->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::PiuGGPiuPO);
    EXPECT_FALSE(c->TitoloDataVisibile());
    EXPECT_EQ(c->ColonnaDue().POId, attesa);
    EXPECT_TRUE(c->ColonnaDue().Testo.startsWith(u"ATT, DA CONFERMARE\n\nNeri Anna"_s)) << c->ColonnaDue().Testo.toStdString();
    EXPECT_TRUE(c->PulsanteRapidoVisibile());  // a no-show of a longer booking
    EXPECT_EQ(c->TestoPulsanteRapido(), u"NO-SHOW\nNeri Anna"_s);
    ASSERT_NE(c->BookingList(), nullptr);
    EXPECT_EQ(c->BookingList()->Count(), 1);
    Grab(c, u"callout_booked"_s);

    w->CelleSelezionate_Deseleziona(true);
    c = TapSu(FPosti[6]);
    EXPECT_EQ(c->TestoPulsanteRapido(), u"LIBERA POSTO\nNeri Anna"_s);
    EXPECT_EQ(w->Selezione().SetNoShowCapturedData()->GetBookingID(), giorno);
    Grab(c, u"callout_quickdeparture"_s);
    // A double click on the quick button sends one no-show request, with no booking data.
    FRichieste.clear();
    c->PulsanteRapidoButton()->click();
    c->PulsanteRapidoButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FRichieste.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(200);
    EXPECT_EQ(Richieste(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow), 1);
    EXPECT_TRUE(FRichieste.front().FPOId.isEmpty());
}

// Another day than today: the title with the date is written whole ("Nessuna prenotazione il
// 06/07/2027", not "... il 06/").
TEST_F(MapTouchTest, TheCalloutTitleOfAnotherDayIsNotCut) {
    TForm_StatoSpiaggia* w = Apri();
    const TDateTime giorno = kOggi + 361;
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(giorno);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() >= 1; }, calvexa_test::kHangMs));
    const int64_t prima = w->Lettura().LettureOK();
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() > prima && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[0]);
    ASSERT_NE(c, nullptr);
    const QString atteso = u"Nessuna prenotazione il "_s + DateToStr(giorno);
    EXPECT_EQ(c->ColonnaDue().Titolo, atteso);
    QLabel* t = c->TitoloColonnaDueLabel();
    EXPECT_EQ(t->text(), atteso);
    // All of it inside the label: on one line, or wrapped within its height.
    if (t->wordWrap()) EXPECT_LE(t->heightForWidth(t->width()), t->height());
    else EXPECT_LE(t->fontMetrics().horizontalAdvance(atteso), t->width());
    Grab(c, u"callout_altro_giorno"_s);
}

TEST_F(MapTouchTest, ArrivingAndLeavingGuestsGetTheirQuickAction) {
    const QString parte = Salva(u"PARTE"_s, kOggi - 2, true, kOggi, true, FPosti[2]);   // leaves today
    const QString arriva = Salva(u"ARRIVA"_s, kOggi, true, kOggi + 4, true, FPosti[3]);  // arrives today
    TForm_StatoSpiaggia* w = Apri();
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[2]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ColonnaDue().POId, parte);
    EXPECT_EQ(c->TestoPulsanteRapido(), u"PARTENZA\nNeri Anna"_s);
    EXPECT_TRUE(c->PulsanteRapidoButton()->toolTip().contains(u"ultimo giorno della prenotazione"_s));
    w->CelleSelezionate_Deseleziona(true);
    c = TapSu(FPosti[3]);
    EXPECT_EQ(c->ColonnaDue().POId, arriva);
    EXPECT_EQ(c->ColonnaDue().Titolo, u"Oggi 10/07/2024\n"_s);
    EXPECT_EQ(c->TestoPulsanteRapido(), u"NO-SHOW\nNeri Anna"_s);
    // Observing tomorrow, the one leaving today no longer holds its spot.
    w->CelleSelezionate_Deseleziona(true);
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(kOggi + 1);
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 2 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(60);
    c = TapSu(FPosti[2]);
    EXPECT_EQ(c->SezioneGiorno()->Modello().Faccia, TSezioneGiorno_Faccia::Libero);
    EXPECT_EQ(c->ColonnaDue().Titolo, u"Nessuna prenotazione il 11/07/2024"_s);
    EXPECT_FALSE(c->PulsanteRapidoVisibile());
}

TEST_F(MapTouchTest, TheHeaderBandHidesTheCalloutOrOpensTheCopiedDatesPage) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[0]);
    ASSERT_NE(c, nullptr);
    auto* testa = c->SezioneCella();
    const QPoint destra(testa->width() - 20, 20), sinistra(20, 20);
    QTest::mouseClick(testa, Qt::LeftButton, {}, destra);
    EXPECT_TRUE(c->Pag2_Visibile());
    EXPECT_EQ(c->Pag2_NumeroDiGG(), u"0 gg"_s);
    QTest::mouseClick(testa, Qt::LeftButton, {}, destra);
    EXPECT_FALSE(c->Pag2_Visibile());

    TCopia_Manager::Copia().Add(FPosti[0], kOggi + 1, kOggi + 3, 3);
    QTest::mouseClick(testa, Qt::LeftButton, {}, destra);
    EXPECT_EQ(c->Pag2_NumeroDiGG(), u"3 gg"_s);
    Grab(c, u"callout_page2"_s);
    FRichieste.clear();
    c->sbtnPag2_CopiaDate_AggiungiPrenotazioneClick();
    EXPECT_FALSE(c->Pag2_Visibile());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Richieste(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione) == 1; },
        calvexa_test::kHangMs));
    c->Pag2_Mostra();
    c->sbtnPag2_CopiaDate_EliminaClick();
    EXPECT_EQ(TCopia_Manager::Copia().GetTotaleGG(), 0);

    // The left half hides the callout (by the window, 40 ms later) and keeps the selection.
    QTest::mouseClick(testa, Qt::LeftButton, {}, sinistra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FPosti[0]});
    EXPECT_FALSE(w->Selezione().CalloutCellaSelezionata_Aperto());
    // Touching the spot again brings the same callout back.
    Tap(Globale(FPosti[0]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FPosti[0]});
}

// The "···" of a spot whose stay has not begun says so and what can be done with it; of a stay
// under way, with no copied days, it says that there are none: the page never shows only its back
// button. Each text whole in the page.
TEST_F(MapTouchTest, TheMoreFunctionsPageOfAStayNotBegunSaysWhatCanBeDone) {
    const QString futura = Salva(u"FUTURA"_s, kOggi + 2, true, kOggi + 5, true, FPosti[4]);
    Salva(u"INCORSO"_s, kOggi - 1, true, kOggi + 5, true, FPosti[5]);
    TForm_StatoSpiaggia* w = Apri();
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(kOggi + 3);
    EXPECT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 2 && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(60);
    const auto pagina = [&](TFrame_StatoSpiaggia_Cella_Callout* a_c) {
        auto* testa = a_c->SezioneCella();
        QTest::mouseClick(testa, Qt::LeftButton, {}, QPoint(testa->width() - 20, 20));
        EXPECT_TRUE(a_c->Pag2_Visibile());
        auto* avviso = a_c->findChild<QLabel*>(u"txtPag2_Avviso"_s);
        EXPECT_TRUE(avviso && avviso->isVisible());
        if (avviso) EXPECT_TRUE(testi_interi_test::TestiTagliati(avviso).isEmpty()) << avviso->text().toStdString();
        return a_c->Pag2_Avviso();
    };
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[4]);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->ColonnaDue().POId, futura);
        const QString testo = pagina(c);
        EXPECT_EQ(testo, u"Il soggiorno non è ancora iniziato: inizia il 12/07/2024.\n\nSi può annullare la prenotazione o "
                         u"cambiarne le date dalla sua scheda: tocca il nome a destra."_s);
        Grab(c, u"callout_page2_stay_not_begun"_s);
        // Back closes the page; the booking's name beside it opens its card.
        QTest::mouseClick(c->findChild<QToolButton*>(u"sbtnPag2_Indietro"_s), Qt::LeftButton);
        EXPECT_FALSE(c->Pag2_Visibile());
        w->CelleSelezionate_Deseleziona(true);
    }
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[5]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pagina(c), u"Nessuna data copiata."_s);
    // With copied days the page shows them, and nothing more for a stay under way.
    QTest::mouseClick(c->findChild<QToolButton*>(u"sbtnPag2_Indietro"_s), Qt::LeftButton);
    TCopia_Manager::Copia().Add(FPosti[0], kOggi + 1, kOggi + 3, 3);
    auto* testa = c->SezioneCella();
    QTest::mouseClick(testa, Qt::LeftButton, {}, QPoint(testa->width() - 20, 20));
    EXPECT_EQ(c->Pag2_NumeroDiGG(), u"3 gg"_s);
    EXPECT_TRUE(c->Pag2_Avviso().isEmpty());
}

TEST(MapOverviewBar, ShowsPast20PointsAndHides600msAfterTheLastChange) {
    calvexa_test::EnsureApp();
    int64_t now = 1000;
    QScrollArea viewer;
    viewer.resize(400, 300);
    auto* contenuto = new QWidget;
    contenuto->resize(1600, 900);
    viewer.setWidget(contenuto);
    viewer.show();
    TMappaCentraleController mc([&] { return now; });
    mc.SetParent(&viewer);
    QImage mondo(1600, 900, QImage::Format_ARGB32_Premultiplied);
    mondo.fill(QColor(0xE8, 0xDC, 0xC0));
    mc.SetBitmapProvider([&]() -> const QImage* { return &mondo; });
    mc.MouseDown(&viewer, 10, 10);
    viewer.horizontalScrollBar()->setValue(20);
    mc.ViewportModificata(&viewer);
    EXPECT_FALSE(mc.Visualizzata());
    viewer.horizontalScrollBar()->setValue(21);
    mc.ViewportModificata(&viewer);
    EXPECT_TRUE(mc.Visualizzata());
    mc.MouseUp(&viewer, 10, 10);
    ASSERT_NE(mc.Barra(), nullptr);
    EXPECT_EQ(mc.Barra()->parentWidget(), &viewer);
    EXPECT_EQ(mc.Barra()->width(), viewer.width());
    EXPECT_EQ(mc.Barra()->height(), 54);
    // The part in view: 400 of 1600 points wide, from 21.
    const QRectF r = mc.RettangoloViewport();
    EXPECT_NEAR(r.width(), 113.0 * viewer.viewport()->width() / 1600, 0.01);
    EXPECT_NEAR(r.left(), 113.0 * 21 / 1600, 0.01);
    QTest::qWait(300);  // the fade in
    Grab(&viewer, u"overview_bar"_s);
    // A programmatic move keeps it; the last change counts.
    now += 500;
    viewer.horizontalScrollBar()->setValue(300);
    mc.ViewportModificata(&viewer);
    now += 599;
    mc.Tick();
    EXPECT_TRUE(mc.Visualizzata());
    now += 1;
    mc.Tick();
    EXPECT_FALSE(mc.Visualizzata());
}

TEST(MapViewerController, ThePingRestartsOnlyForANewRectangleAndAHiddenCalloutComesBack) {
    calvexa_test::EnsureApp();
    QScrollArea viewer;
    viewer.resize(600, 400);
    auto* contenuto = new QWidget;
    contenuto->resize(1200, 900);
    viewer.setWidget(contenuto);
    viewer.show();
    TSpiaggia_ImageViewerController c(&viewer, contenuto, [] { return TImageViewer_Stato(); });
    auto stato = std::make_shared<TStatoPO_PiuCelle_UnGiorno>();
    const QRectF r(300, 300, 40, 40);
    c.MostraCalloutCellaSelezionata(r, nullptr, stato, nullptr, nullptr);
    ASSERT_NE(c.Ping(), nullptr);
    EXPECT_TRUE(c.Ping()->IsStarted());
    EXPECT_TRUE(c.CalloutAperto());
    QTest::qWait(300);
    const int corso = c.Ping()->PingAni1()->currentTime();
    ASSERT_GT(corso, 0);
    c.MostraCalloutCellaSelezionata(r, nullptr, stato, nullptr, nullptr);
    EXPECT_GE(c.Ping()->PingAni1()->currentTime(), corso);  // the same rectangle: it runs on
    c.InvalidaPosizionePing();
    c.MostraCalloutCellaSelezionata(r, nullptr, stato, nullptr, nullptr);
    EXPECT_LT(c.Ping()->PingAni1()->currentTime(), corso);  // started again

    c.Nascondi_Ping_Callout_Mappa(false, true, true);
    EXPECT_FALSE(c.CalloutAperto());
    EXPECT_FALSE(c.Ping()->IsStarted());
    EXPECT_FALSE(c.Callout()->isVisible());
    c.InfoCella_RipristinaSeNascosto();
    EXPECT_TRUE(c.CalloutAperto());
    EXPECT_TRUE(c.Callout()->isVisible());
    c.InfoCella_RipristinaSeNascosto();  // already open: nothing more
    EXPECT_TRUE(c.Callout()->isVisible());
    // Forgotten: nothing to bring back.
    c.Nascondi_Ping_Callout_Mappa(false, true, true);
    c.PulisciFlagUltimaCella();
    c.InfoCella_RipristinaSeNascosto();
    EXPECT_FALSE(c.CalloutAperto());
    // While disabled no press is handled; the touch circle stays hidden.
    c.SetEnabled(false);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(50, 50), contenuto->mapToGlobal(QPointF(50, 50)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(contenuto, &e);
    EXPECT_FALSE(c.TouchCircle()->Visibile());
    c.SetEnabled(true);
    QApplication::sendEvent(contenuto, &e);
    EXPECT_TRUE(c.TouchCircle()->Visibile());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.TouchCircle()->Visibile(); }, calvexa_test::kHangMs));  // 250 ms later
}

// A spot of the demo beach carries its price-list row: its callout gives its code and row, its
// kind and, once its sector has a name, that name; no warning.
TEST_F(MapTouchTest, TheCalloutOfADemoSpotGivesItsRowAndSectorWithoutAWarning) {
    FTopologia->Spiagge()->List().front()->Settori()->ToArray().front()->SettoreNome = u"Fronte mare"_s;
    Apri();
    struct TCaso {
        int Indice;
        QString Numero, Dettagli;
    };
    // The 21st spot is R11, the first of the second row; the 11th is V1, after the walkway.
    for (const TCaso& caso : {TCaso{20, u"R11 @2"_s, u"Ombrellone\nFronte mare"_s},
                              TCaso{10, u"V1 @1"_s, u"Ombrellone\nFronte mare"_s}}) {
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPosti[caso.Indice]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->SezioneCella()->TestoNumero(), caso.Numero);
        EXPECT_EQ(c->SezioneCella()->TestoDettagli(), caso.Dettagli);
        EXPECT_TRUE(c->SezioneCella()->Avviso().isEmpty()) << c->SezioneCella()->Avviso().toStdString();
        Grab(c, u"callout_demo_"_s + caso.Numero.section(u' ', 0, 0));
    }
}

// A spot without a price-list row sends the operator to a tile that the main window shows, on the
// tab that the warning names.
TEST(CalloutWarning, ASpotWithoutAPriceListRowNamesATileOfTheMainWindow) {
    calvexa_test::EnsureApp();
    const QStringList righe = Callout_AvvisoSenzaFilaListino().split(u'\n');
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], u"MANCA FILA LISTINO!"_s);
    ASSERT_TRUE(righe[1].startsWith(u"Usa "_s));
    const QStringList via = righe[1].mid(4).split(u" > "_s);
    ASSERT_EQ(via.size(), 2);
    TFrame_MainView_Phone_PulsantiGrandi main(nullptr, [](int32_t) { return true; });
    main.Traduci();
    main.resize(1000, 700);
    main.show();
    int pagina = -1;
    for (int i = 0; i < main.Tabs()->count(); ++i)
        if (main.Tabs()->tabText(i) == via[0]) pagina = i;
    ASSERT_GE(pagina, 0) << via[0].toStdString();
    main.RiempiLista(pagina);
    QStringList tiles;
    for (const auto* t : main.Lista(pagina)->TileVisibili()) tiles << t->Caption();
    EXPECT_TRUE(tiles.contains(via[1])) << tiles.join(u'|').toStdString();
}

// A beach of the earlier editor does not open in the grid editor: its spot is told to draw the
// beach there again, at the same tile; a grid beach's spot is told to use it.
TEST(CalloutWarning, ASpotOfABeachOfTheEarlierEditorIsToldToDrawTheBeachAgain) {
    calvexa_test::EnsureApp();
    const QString via = Callout_AvvisoSenzaFilaListino().split(u'\n').value(1).mid(4);
    TSpiaggia spiaggia;
    for (const auto& [versione, atteso] : {std::pair{1, u"MANCA FILA LISTINO!\nRidisegna la spiaggia in "_s + via},
                                           std::pair{2, u"MANCA FILA LISTINO!\nUsa "_s + via}}) {
        spiaggia.VersioneEditor = versione;
        EXPECT_EQ(Callout_AvvisoSenzaFilaListino(&spiaggia), atteso) << versione;
    }
}

}  // namespace StatoSpiaggia_Callout_Test_detail
