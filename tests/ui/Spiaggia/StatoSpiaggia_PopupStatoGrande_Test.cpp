// The beach window's big pop-up of the selected spot: the top bar's count opens it, with the
// right box not on show and one spot selected, as high as the map under the top bar, over the
// semi-transparent cover, with the map's callout and ping gone; a tap outside closes it and
// gives the callout back; a booking request from its page closes it and the callout stays
// hidden; with two spots, none, or the right box on show, the count opens nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PopupStatoGrande_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_PopupStatoGrande_Test_detail {

using namespace DateTimeCore;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void Foto(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The beach window on the demo beach with one booked spot in the test's embedded database.
class PopupStatoGrandeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        FPosti = spiaggia_demo_test::PostiVisibili(*FTopologia);
        ASSERT_GE(FPosti.size(), 4);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(u"ROS"_s, kOggi, kOggi + 2, FPosti[1], u"Rossi Anna"_s);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        builder->SetBookingTakeOwnership(std::move(b));
        const auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    }
    void TearDown() override {
        FForm.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 640);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; }, calvexa_test::kHangMs));
        FForm->ImpostaZoom(false, 1.0f);
        return FForm.get();
    }
    // A press and a release on the spot, where the map shows it now.
    void Tap(const QString& a_cella) {
        FForm->CentraSuCella(a_cella);
        QPointF p;
        ASSERT_TRUE(FForm->CentroCella(a_cella, p));
        QWidget* mappa = FForm->ImageViewer()->widget();
        const QPointF g = mappa->mapToGlobal(p);
        QMouseEvent giu(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mappa, &giu);
        QMouseEvent su(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mappa, &su);
    }
    void Seleziona(const QString& a_cella) {
        const int prima = FForm->CelleSelezionate().size();
        Tap(a_cella);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->CelleSelezionate().size() != prima; }, calvexa_test::kHangMs));
    }
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* Barra() const { return FForm->Periodo().BarraSuperiore()->Barra(); }
    void PremiConteggio() { QTest::mouseClick(Barra()->rectangleSelezione, Qt::LeftButton); }
    TStatoSpiaggia_PopupStatoGrande* Popup() const { return FForm->Viste().PopupGrande(); }
    bool CalloutMostrato() const {
        TSpiaggia_ImageViewerController* c = FForm->ImageViewerController();
        return c->CalloutAperto() && c->Callout() && c->Callout()->isVisible() && c->Ping() && c->Ping()->IsStarted();
    }
    // The page of one spot inside the pop-up.
    TFrame_StatoCella_GiornoOPorzione* Pagina() const {
        return Popup()->Contenuto() ? dynamic_cast<TFrame_StatoCella_GiornoOPorzione*>(Popup()->Contenuto()->VistaUnaCella()) : nullptr;
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QStringList FPosti;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};

}  // namespace

TEST_F(PopupStatoGrandeTest, TheCountOpensThePageOfTheSpotUnderTheTopBarAndATapOutsideGivesTheCalloutBack) {
    TForm_StatoSpiaggia* w = Apri();
    Seleziona(FPosti[1]);
    ASSERT_TRUE(CalloutMostrato());
    // The right box on show holds the selection already: the count opens nothing.
    PremiConteggio();
    EXPECT_FALSE(Popup()->Aperto());
    EXPECT_TRUE(CalloutMostrato());

    w->Riquadro().Contenitore()->hide();
    PremiConteggio();
    ASSERT_TRUE(Popup()->Aperto());
    QWidget* popup = Popup()->PopupStatoGrande();
    QWidget* barra = w->Periodo().BarraSuperiore_Area();
    EXPECT_EQ(popup->size(), QSize(300, w->ImageViewer()->height()));
    EXPECT_EQ(popup->geometry().top(), barra->mapToGlobal(QPoint(0, barra->height())).y());
    EXPECT_EQ(popup->geometry().center().x(), barra->mapToGlobal(barra->rect().center()).x());
    EXPECT_TRUE(w->Viste().OpaqueSemitrasparente_Visibile());
    EXPECT_FALSE(w->ImageViewerController()->CalloutAperto());
    EXPECT_FALSE(w->ImageViewerController()->Ping()->IsStarted());
    // The spot's page, its booking on it, and no close button: a tap outside closes.
    EXPECT_EQ(Popup()->Contenuto()->PaginaQuale(), TView_CelleSelezionate_RiquadroADestra_Pagina_Enum::View_CelleSelezionate_RiquadroADestra_Pagina_UnaCella_UnGiorno);
    ASSERT_NE(Pagina(), nullptr);
    EXPECT_TRUE(Pagina()->isVisible());
    EXPECT_FALSE(Pagina()->txtCellaNumero->text().isEmpty());
    EXPECT_FALSE(Pagina()->sbtnChiudi->isVisible());
    EXPECT_GE(Pagina()->ViewStatoGiorno()->SubViews_Count(), 1);
    EXPECT_EQ(dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(Pagina()->ViewStatoGiorno()->SubView(0)), nullptr);
    Foto(popup, u"beach_big_popup"_s);

    // A reading that replaces the state on show leaves the page on its own copy.
    w->Lettura().LetturaStatoSpiaggia_Avvia(u"test"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 2; }, calvexa_test::kHangMs));
    Pagina()->repaint();

    // A tap on the cover beside it: Qt hands a press outside an open pop-up to the pop-up.
    ASSERT_EQ(QApplication::activePopupWidget(), popup);
    const QPoint fuori = popup->mapFromGlobal(w->mapToGlobal(QPoint(w->width() / 5, w->height() - 40)));
    ASSERT_FALSE(popup->rect().contains(fuori));
    QTest::mouseClick(popup, Qt::LeftButton, {}, fuori);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(Popup()->Aperto());
    EXPECT_FALSE(w->Viste().OpaqueSemitrasparente_Visibile());
    EXPECT_TRUE(CalloutMostrato());
    EXPECT_EQ(w->CelleSelezionate(), QStringList{FPosti[1]});
}

TEST_F(PopupStatoGrandeTest, WithTwoSpotsOrNoneTheCountOpensNothing) {
    TForm_StatoSpiaggia* w = Apri();
    w->Riquadro().Contenitore()->hide();
    PremiConteggio();
    EXPECT_FALSE(Popup()->Aperto());
    QTest::mouseClick(Barra()->sbtnModalitaDiSelezioneCelle_Piu, Qt::LeftButton);
    Seleziona(FPosti[0]);
    Seleziona(FPosti[2]);
    ASSERT_EQ(w->CelleSelezionate().size(), 2);
    PremiConteggio();
    EXPECT_FALSE(Popup()->Aperto());
    EXPECT_FALSE(w->Viste().OpaqueSemitrasparente_Visibile());
}

TEST_F(PopupStatoGrandeTest, ABookingRequestFromItsPageClosesItAndLeavesTheCalloutHidden) {
    TForm_StatoSpiaggia* w = Apri();
    Seleziona(FPosti[3]);
    w->Riquadro().Contenitore()->hide();
    PremiConteggio();
    ASSERT_TRUE(Popup()->Aperto());
    ASSERT_NE(Pagina(), nullptr);
    ASSERT_EQ(Pagina()->ViewStatoGiorno()->SubViews_Count(), 1);
    auto* libero = dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(Pagina()->ViewStatoGiorno()->SubView(0));
    ASSERT_NE(libero, nullptr);
    ASSERT_TRUE(libero->sbtnAggiungi->isVisible());
    QTest::mouseClick(libero->sbtnAggiungi, Qt::LeftButton);
    // The add-booking command waits in the queue; the map's callout does not come over it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    EXPECT_FALSE(Popup()->Aperto());
    EXPECT_FALSE(Popup()->PopupStatoGrande()->isVisible());
    EXPECT_FALSE(w->Viste().OpaqueSemitrasparente_Visibile());
    EXPECT_FALSE(w->ImageViewerController()->CalloutAperto());
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
}

}  // namespace StatoSpiaggia_PopupStatoGrande_Test_detail
