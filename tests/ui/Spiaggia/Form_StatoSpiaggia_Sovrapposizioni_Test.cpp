// The beach window's light controls over the map: the drop-down menu with each entry's command
// and cover, the cover's fades, the wheel's limits and the fits of a large beach, the two option
// pop-ups, the bottom bar's show button, and the guided tour step by step; grabbed to PNG when
// CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <thread>

#include "../../../bench/BenchBeach_Support.h"
#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Radice/IstruzioniTour_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Modelli/Topologia/SpiaggiaCfg_Feb2017_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_Sovrapposizioni_Test_detail {

using namespace DateTimeCore;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class TFakeLaterale : public IStatoSpiaggia_VistaLaterale {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void Prepara(const QString&, const TPeriodoDiOsservazione*) override {}
    QWidget FWidget;
    std::function<void(bool)> FOnClose;
};

class StatoSpiaggiaSovrapposizioniTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        QFile::remove(TSpiaggiaCfg_Feb2017_Repository::GetFilePathAndName());
        FDip.Topologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.ChiediConferma = [this](const QString& t) {
            FDomande << t;
            return FRisposta;
        };
        FDip.VistaLaterale_Esiste = [](TL) { return true; };
        FDip.VistaLaterale = [](TL, QWidget*) { return std::make_unique<TFakeLaterale>(); };
        // The demo beach's options (zoom, bar) go back as they were for the tests that follow.
        FOriginali = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(FDip.Topologia->Spiagge()->List().front()->Id);
    }
    void TearDown() override {
        FForm.reset();
        if (FOriginali) TBeachView_SharedState::Instance()->DrawOptions_Save(FOriginali.get(), false);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        QFile::remove(TSpiaggiaCfg_Feb2017_Repository::GetFilePathAndName());
        TClock::SetFixedNow(0);
    }
    TForm_StatoSpiaggia* Apri(int a_w = 1056, int a_h = 596) {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(a_w, a_h);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        QTest::qWait(50);
        return FForm.get();
    }
    // The command the entry put in the queue, taken out again (0: none).
    int32_t Comando() {
        std::unique_ptr<TCmdQueueItemBase> c = FQueue.Dequeue();
        if (!c) return 0;
        FQueue.CloseState(c->FCmdInterlockedState);
        return c->FCmdId;
    }
    bool Segnato() const {
        auto cfg = TSpiaggiaCfg_Feb2017_Repository::Read_or_Default();
        return cfg && cfg->FSpiaggia_IstruzioniInizialiVisualizzate;
    }
    QWidget* Cover() const { return FForm->findChild<QWidget*>(u"rOpaqueScreen"_s); }

    booking_db_test::TBookingDbFixture FDb;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi, FDomande;
    bool FRisposta = false;
    std::shared_ptr<TBeachView_Options_Cfg_Item> FOriginali;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Drop-down menu and cover

TEST_F(StatoSpiaggiaSovrapposizioniTest, TheMenuHangsUnderTheTopBarAtTheRightOverTheFadedInCover) {
    TForm_StatoSpiaggia* w = Apri();
    EXPECT_FALSE(w->Sovrapposizioni().MenuADiscesa_Visibile());
    // The top bar's menu button, 40 ms later.
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_MenuADiscesa_AltoDestra);
    EXPECT_FALSE(w->Sovrapposizioni().MenuADiscesa_Visibile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Sovrapposizioni().MenuADiscesa_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 2);  // fading in
    // 225 wide at the window's right, 44 for each of its nine entries.
    EXPECT_EQ(w->Sovrapposizioni().MenuADiscesa()->geometry(), QRect(1056 - 245, 50, 225, 36 + 25 + 9 * 44));
    QStringList testi;
    for (QAction* a : w->Sovrapposizioni().MenuADiscesa()->actions()) testi << a->text();
    EXPECT_EQ(testi, (QStringList{u"Cerca"_s, u"Statistiche"_s, u"Situazione"_s, u"Tableau"_s, u"Elenchi"_s, u"Tour istruzioni"_s,
                                  u"Stampa griglia arredi"_s, u"Stampa disegno spiaggia"_s, u"Opzioni"_s}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w->Sovrapposizioni().MenuADiscesa_Pulsante(i)->geometry().height(), 44) << i;
    // The menu lies over the cover: a touch on an entry reaches the entry.
    const QPoint voce = w->Sovrapposizioni().MenuADiscesa_Pulsante(2)->mapTo(w, w->Sovrapposizioni().MenuADiscesa_Pulsante(2)->rect().center());
    EXPECT_EQ(w->childAt(voce), w->Sovrapposizioni().MenuADiscesa_Pulsante(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 1; }, calvexa_test::kHangMs));
    Grab(w, u"beach_dropdown_menu"_s);
    // It follows the right edge.
    w->resize(900, 596);
    EXPECT_EQ(w->Sovrapposizioni().MenuADiscesa()->x(), 900 - 245);
    // A touch on the cover closes it and fades the cover out.
    w->Viste().rOpaqueScreenClick();
    EXPECT_FALSE(w->Sovrapposizioni().MenuADiscesa_Visibile());
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, calvexa_test::kHangMs));
    EXPECT_FALSE(Cover()->isVisible());
}

// Each entry: its command in the queue and what it does to the cover ("Cerca" fades it out, the
// others hide it at once, the tour leaves it).
TEST_F(StatoSpiaggiaSovrapposizioniTest, EachEntryGivesItsCommandAndTreatsTheCoverAsItsRowSays) {
    TForm_StatoSpiaggia* w = Apri();
    struct TCaso {
        int Voce;
        TCmdQueueItemId Comando;
        int CoverDopo;  // 3 fading out, 0 hidden
        bool StampaDisegno;
    };
    const TCaso casi[] = {
        {0, TCmdQueueItemId::cmdqiid_OpenView_Search, 3, false},
        {1, TCmdQueueItemId::cmdqiid_OpenView_Stat, 0, false},
        {2, TCmdQueueItemId::cmdqiid_OpenView_VisioneComplessiva, 0, false},
        {3, TCmdQueueItemId::cmdqiid_OpenView_Tableau, 0, false},
        {4, TCmdQueueItemId::cmdqiid_OpenView_Lists, 0, false},
        {6, TCmdQueueItemId::cmdqiid_PrintGrigliaArredi, 0, false},
        {7, TCmdQueueItemId::cmdqiid_OpenView_Lists, 0, true},
        {4, TCmdQueueItemId::cmdqiid_OpenView_Lists, 0, false},  // "Elenchi" after the print clears it
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Voce);
        w->Sovrapposizioni().MenuADiscesa_Mostra();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 1; }, calvexa_test::kHangMs));
        if (QAction* a = w->Sovrapposizioni().MenuADiscesa_Pulsante(c.Voce)->defaultAction(); a->isEnabled()) {
            // A double press: the guarded click runs once, 200 ms later, with the menu still up meanwhile.
            QTest::mouseClick(w->Sovrapposizioni().MenuADiscesa_Pulsante(c.Voce), Qt::LeftButton);
            QTest::mouseClick(w->Sovrapposizioni().MenuADiscesa_Pulsante(c.Voce), Qt::LeftButton);
            EXPECT_TRUE(w->Sovrapposizioni().MenuADiscesa_Visibile());
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !w->Sovrapposizioni().MenuADiscesa_Visibile(); }, calvexa_test::kHangMs));
        } else {
            // The beach drawing's print waits for its print screen; its command runs all the same.
            w->Viste().MenuADiscesa_Esegui(c.Voce);
        }
        EXPECT_FALSE(w->Sovrapposizioni().MenuADiscesa_Visibile());
        EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), c.CoverDopo);
        EXPECT_EQ(w->Sovrapposizioni().Pulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia(), c.StampaDisegno);
        QTest::qWait(250);
        EXPECT_EQ(FQueue.Count(), 1);
        EXPECT_EQ(Comando(), int32_t(c.Comando));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, calvexa_test::kHangMs));
    }
    // "Tour istruzioni" leaves the cover as it is and starts the tour over it.
    w->Sovrapposizioni().MenuADiscesa_Mostra();
    QTest::mouseClick(w->Sovrapposizioni().MenuADiscesa_Pulsante(5), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(w->Sovrapposizioni().MenuADiscesa_Visibile());
    EXPECT_TRUE(w->Viste().OpaqueScreen_IsVisible());
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero, 1);
    EXPECT_EQ(FQueue.Count(), 0);
    EXPECT_EQ(w->Viste().Rientri(), 0);
}

TEST_F(StatoSpiaggiaSovrapposizioniTest, AFadeInAskedDuringAFadeOutEndsShown) {
    TForm_StatoSpiaggia* w = Apri();
    w->Viste().OpaqueScreen_AnimaIngresso();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 1; }, calvexa_test::kHangMs));
    w->Viste().OpaqueScreen_Nascondi(true);
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 3);
    EXPECT_FALSE(w->Viste().OpaqueScreen_IsVisible());
    QTest::qWait(100);  // halfway out
    w->Viste().OpaqueScreen_AnimaIngresso();
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 2);
    // Well past the end of the earlier fade-out: still shown, opaque and taking taps.
    QTest::qWait(400);
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 1);
    EXPECT_TRUE(Cover()->isVisible());
    EXPECT_FALSE(Cover()->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto* eff = qobject_cast<QGraphicsOpacityEffect*>(Cover()->graphicsEffect());
    ASSERT_NE(eff, nullptr);
    EXPECT_NEAR(eff->opacity(), 1.0, 1e-6);
    Grab(w, u"beach_cover"_s);
    // Hidden at once from any state, parked in the corner.
    w->Viste().OpaqueScreen_NascondiSubito();
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 0);
    EXPECT_FALSE(Cover()->isVisible());
    EXPECT_EQ(Cover()->geometry(), QRect(-2, -2, 1, 1));
    // And a fade-out of a hidden cover stays hidden.
    w->Viste().OpaqueScreen_Nascondi(true);
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 0);
}

// ---------------------------------------------------------------------------------------------
// Zoom

TEST_F(StatoSpiaggiaSovrapposizioniTest, TheWheelStopsAtTheLimits) {
    TForm_StatoSpiaggia* w = Apri();
    w->ImpostaZoom(false, 1.95f);
    w->Wheel(true, false);
    EXPECT_FLOAT_EQ(w->Zoom(), 2.0f);
    w->Wheel(true, false);
    EXPECT_FLOAT_EQ(w->Zoom(), 2.0f);
    w->ImpostaZoom(false, 0.3f);
    w->Wheel(false, false);
    EXPECT_FLOAT_EQ(w->Zoom(), 0.25f);
    w->Wheel(false, false);
    EXPECT_FLOAT_EQ(w->Zoom(), 0.25f);
    w->ImpostaZoom(false, 0.1f);  // a step asked below the limit
    EXPECT_FLOAT_EQ(w->Zoom(), 0.25f);
    for (float z : {0.1f, 0.25f, 1.0f, 2.0f, 3.0f}) EXPECT_FLOAT_EQ(TForm_StatoSpiaggia::Zoom_Limita(z), std::clamp(z, 0.25f, 2.0f));
}

// The generated beach of 3,000 spots in a window 715 wide: each fit shows what it says, below the
// wheel's limit where it must; the wheel out keeps the fit, in goes to the limit or above.
TEST_F(StatoSpiaggiaSovrapposizioniTest, TheFitsOfA3000SpotBeachShowItWhole) {
    auto s = std::make_unique<TSpiaggia>();
    BenchBeach_RiempiSpiaggia(s.get(), 3000, 20, [](TCellaNelSettore&, int) {});
    s->Nome = u"Grande"_s;
    s->Codice = u"G"_s;
    s->VersioneEditor = 2;
    auto topo = std::make_shared<TTopologia>();
    ASSERT_TRUE(topo->Spiagge()->Add(std::move(s)));
    FDip.Topologia = topo;
    TForm_StatoSpiaggia* w = Apri(715, 600);
    QScrollArea* v = w->ImageViewer();
    auto dentro = [&](bool a_larghezza, bool a_altezza) {
        QTest::qWait(30);
        const QSize c = v->widget()->size(), vp = v->viewport()->size();
        if (a_larghezza) EXPECT_LE(c.width(), vp.width()) << c.width() << " in " << vp.width();
        if (a_altezza) EXPECT_LE(c.height(), vp.height()) << c.height() << " in " << vp.height();
        return c;
    };
    w->ImpostaZoom(false, 1.0f);
    w->Zoom_Full();
    const float intero = w->Zoom();
    EXPECT_LT(intero, 0.25f);
    dentro(true, true);
    EXPECT_EQ(w->width(), 715);
    // The bar's slider sits at its lower end.
    EXPECT_FLOAT_EQ(w->BarraInferiore().Barra()->ViewZoom()->BitmapScale(), 0.25f);
    Grab(w, u"beach_fit_3000"_s);
    // Out keeps the fit; in goes to 0.25 or more.
    w->Wheel(false, false);
    EXPECT_FLOAT_EQ(w->Zoom(), intero);
    dentro(true, true);
    w->Wheel(true, false);
    EXPECT_GE(w->Zoom(), 0.25f);

    w->Zoom_FullWidth();
    EXPECT_LT(w->Zoom(), 0.25f);
    dentro(true, false);
    w->Wheel(false, false);
    dentro(true, false);
    w->Zoom_FullHeight();
    dentro(false, true);
    EXPECT_EQ(w->width(), 715);
}

// ---------------------------------------------------------------------------------------------
// Option pop-ups and bottom bar

TEST_F(StatoSpiaggiaSovrapposizioniTest, BothOptionPopUpsToggle) {
    TForm_StatoSpiaggia* w = Apri();
    struct TCaso {
        int32_t Codice;
        std::function<bool()> Visibile;
    };
    const TCaso casi[] = {{StatoSpiaggia_MenuId::kDrawOptionsPopup, [w] { return w->Viste().DrawOptionsPopup_Visibile(); }},
                          {StatoSpiaggia_MenuId::kFontOptionsPopup, [w] { return w->Viste().FontOptionsPopup_Visibile(); }}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Codice);
        TStatoSpiaggia_MessageFactory::SendMessage_MenuId(c.Codice);
        EXPECT_TRUE(c.Visibile());
        EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 1);
        TStatoSpiaggia_MessageFactory::SendMessage_MenuId(c.Codice);
        EXPECT_FALSE(c.Visibile());
        EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 0);
    }
}

TEST_F(StatoSpiaggiaSovrapposizioniTest, WithoutADrawingTheOptionPopUpsShowNothing) {
    FDip.Topologia = std::make_shared<TTopologia>();  // no beach to draw
    FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
    FForm->resize(1056, 596);
    FForm->show();
    FForm->PreparaPerAnimazioneDiIngresso({});
    QTest::qWait(200);
    ASSERT_TRUE(FForm->Bitmap().isNull());
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kDrawOptionsPopup);
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kFontOptionsPopup);
    EXPECT_FALSE(FForm->Viste().DrawOptionsPopup_Visibile());
    EXPECT_FALSE(FForm->Viste().FontOptionsPopup_Visibile());
    EXPECT_EQ(FForm->Viste().OpaqueScreen_Stato(), 0);
}

TEST_F(StatoSpiaggiaSovrapposizioniTest, TheBottomBarFadesOutAndItsShowButtonTappedTwiceSavesOnce) {
    std::atomic<int> salvataggi{0};
    // Stored as the window's own save does, on a slow disk; the tests after this one find the bar shown.
    FDip.SalvaBarraInferioreVisibile = [&](const QString& a_spiaggiaId) {
        ++salvataggi;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        auto* ss = TBeachView_SharedState::Instance();
        if (auto c = ss->DrawOptions_GetCopy(a_spiaggiaId)) {
            c->FBarraInBassoVisibile = true;
            ss->DrawOptions_Save(c.get(), false);
        }
    };
    TForm_StatoSpiaggia* w = Apri();
    QWidget* barra = w->findChild<QWidget*>(u"rComandiInferiore"_s);
    ASSERT_NE(barra, nullptr);
    w->BarraInferiore().Barra()->sbtnToolbarHide->click();
    // Hidden for the window at once, the show button back at once; the bar fades for 220 ms.
    EXPECT_FALSE(w->BarraInferiore().Visibile());
    EXPECT_TRUE(w->BarraInferiore().PulsanteMostra()->isVisible());
    EXPECT_TRUE(barra->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !barra->isVisible(); }, calvexa_test::kHangMs));
    QToolButton* mostra = w->BarraInferiore().PulsanteMostra()->findChild<QToolButton*>();
    ASSERT_NE(mostra, nullptr);
    QTest::mouseClick(mostra, Qt::LeftButton);
    QTest::mouseClick(mostra, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->BarraInferiore().Visibile(); }, calvexa_test::kHangMs));
    QTest::qWait(300);
    EXPECT_EQ(salvataggi.load(), 1);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_FALSE(w->BarraInferiore().PulsanteMostra()->isVisible());
    // A hide and a show within the fade: the show wins.
    w->BarraInferiore().Hide(true);
    w->BarraInferiore().Show(true);
    QTest::qWait(300);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_TRUE(w->BarraInferiore().Visibile());
    EXPECT_FALSE(w->BarraInferiore().PulsanteMostra()->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Guided tour

TEST_F(StatoSpiaggiaSovrapposizioniTest, TheTourWalksSixStepsAndFineWritesTheFlag) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_EQ(w->size(), QSize(1056, 596));
    EXPECT_TRUE(w->Sovrapposizioni().IstruzioniIniziali_DaMostrare());
    EXPECT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());  // a window of its own starts it from the menu
    w->Sovrapposizioni().IstruzioniIniziali_Avvia();
    EXPECT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    const QPointF attesi[6] = {{415.5, 50}, {415.5, 50}, {415.5, 48}, {415.5, 148}, {415.5, 148}, {415.5, 148}};
    for (int passo = 1; passo <= 6; ++passo) {
        SCOPED_TRACE(passo);
        const TIstruzioniTour_DatiPerPasso& d = w->Sovrapposizioni().IstruzioniIniziali_Passo();
        ASSERT_EQ(d.PassoNumero, passo);
        EXPECT_EQ(QPointF(d.PosX, d.PosY), attesi[passo - 1]);
        // Snapped to whole pixels at scale 1.
        EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Callout()->geometry(), QRect(416, int(attesi[passo - 1].y()), 225, 300));
        EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Pulsante()->text(), passo < 6 ? u"Successivo"_s : u"Fine"_s);
        EXPECT_EQ(static_cast<QLabel*>(w->Sovrapposizioni().IstruzioniIniziali_Testo())->text(), d.Testo);
        EXPECT_TRUE(w->Sovrapposizioni().IstruzioniIniziali_Pulsante()->hasFocus() || !w->isActiveWindow());
        // The cover faded in under the step (a busy machine may take longer than its fade).
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 1; }, calvexa_test::kHangMs))
            << w->Viste().OpaqueScreen_Stato();
        Grab(w, u"beach_tour_step%1"_s.arg(passo));
        QTest::mouseClick(w->Sovrapposizioni().IstruzioniIniziali_Pulsante(), Qt::LeftButton);
        if (passo < 6)
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero == passo + 1; },
                calvexa_test::kHangMs));
    }
    // "Fine": the flag written, the callout gone, the cover fading out.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(Segnato());
    EXPECT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_DaMostrare());
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Callout()->geometry(), QRect(-2, -2, 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, calvexa_test::kHangMs));

    // Started again from the menu after completion: from step 1.
    w->Sovrapposizioni().MenuADiscesa_Mostra();
    QTest::mouseClick(w->Sovrapposizioni().MenuADiscesa_Pulsante(5), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero, 1);
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Pulsante()->text(), u"Successivo"_s);
}

TEST_F(StatoSpiaggiaSovrapposizioniTest, ATextTapAdvancesAndOnTheLastStepHidesWithoutTheFlag) {
    TForm_StatoSpiaggia* w = Apri();
    w->Sovrapposizioni().IstruzioniIniziali_Avvia();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    for (int passo = 1; passo < 6; ++passo) {
        QTest::mouseClick(w->Sovrapposizioni().IstruzioniIniziali_Testo(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero == passo + 1; },
                            calvexa_test::kHangMs))
            << passo;
    }
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Pulsante()->text(), u"Fine"_s);
    QTest::mouseClick(w->Sovrapposizioni().IstruzioniIniziali_Testo(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(Segnato());
    EXPECT_TRUE(w->Sovrapposizioni().IstruzioniIniziali_DaMostrare());
}

TEST_F(StatoSpiaggiaSovrapposizioniTest, ATapOnTheCoverDuringTheTourAsksAndOnlyYesEndsIt) {
    TForm_StatoSpiaggia* w = Apri();
    w->Sovrapposizioni().IstruzioniIniziali_Avvia();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    FRisposta = false;
    w->Viste().rOpaqueScreenClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDomande.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDomande, QStringList{u"Termina il tour istruzioni ?"_s});
    QTest::qWait(50);
    EXPECT_TRUE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    EXPECT_FALSE(Segnato());
    FRisposta = true;
    w->Viste().rOpaqueScreenClick();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(Segnato());
}

// The program's own window starts the tour at its first reading, until it is done once.
TEST_F(StatoSpiaggiaSovrapposizioniTest, TheTourStartsAtTheFirstReadingUntilItIsDone) {
    FDip.IstruzioniIniziali_AllaPrimaLettura = true;
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero, 1);
    // Later readings leave it where it is.
    QTest::mouseClick(w->Sovrapposizioni().IstruzioniIniziali_Pulsante(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero == 2; },
                                calvexa_test::kHangMs));
    const int64_t letture = w->Lettura().LettureOK();
    w->Lettura().Lettura_Ripeti();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() > letture && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(200);
    EXPECT_EQ(w->Sovrapposizioni().IstruzioniIniziali_Passo().PassoNumero, 2);
    EXPECT_TRUE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    w->Sovrapposizioni().IstruzioniIniziali_NonMostrarePiu();
    FForm.reset();
    // Once done, a new window shows the map alone.
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
    w = Apri();
    QTest::qWait(300);
    EXPECT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 0);
}

}  // namespace Form_StatoSpiaggia_Sovrapposizioni_Test_detail
