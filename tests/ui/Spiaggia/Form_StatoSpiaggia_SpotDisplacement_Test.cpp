/*
 * Tests how the beach window marks the two ends of a selected spot move, and how that marking
 * ends. The fixture builds a demo topology, saves one booking in a test database and opens the
 * window, waiting for its first reading and drawing. The tests then publish a move through the
 * shared state singleton and check the window's highlight object and its list of highlighted
 * spots. That singleton outlives the window, so selections are cleared both before and after a
 * test.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <QTest>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/BeachView_Controller_Notification_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_SpotDisplacement_Test_detail {

using MsgID = TBeachView_SharedState_MsgID;

namespace {

// TDateTime counts in days, so kOggi + 2 in the fixture's booking is 12 July 2024.
const TDateTime kOggi = DateTimeCore::EncodeDate(2024, 7, 10);

class StatoSpiaggiaSpotMoveTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        // The selection is process-wide: one left by an earlier test would otherwise be present
        // when this window opens.
        TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        FOmbrelloni << spiaggia_demo_test::PostiVisibili(*FTopologia);
        // The tests index up to FOmbrelloni[3]; a failed ASSERT here ends SetUp and the test body
        // is not run.
        ASSERT_GE(FOmbrelloni.size(), 4);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [](const QString&) {};
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(u"B1"_s, kOggi, kOggi + 2, FOmbrelloni[0]);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        // Ownership passes to the builder, so b must not be used after this line.
        builder->SetBookingTakeOwnership(std::move(b));
        ASSERT_TRUE(ctrl->SaveBooking(builder->Build())->GetSuccess());
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 596);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        // Both conditions matter: a reading can be complete before its map is drawn, and the first
        // test later compares exact drawing counts.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
    }
    void TearDown() override {
        // The window goes first, so the deselection and clearing below do not reach a live form.
        FForm.reset();
        TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    // The move {MOVE}/1 from a_start to a_end, as the last drawing left it, then selected.
    void Seleziona(const QString& a_start, const QString& a_end) {
        auto list = std::make_unique<TSpotDisplacement_Draw_List>();
        auto item = std::make_unique<TSpotDisplacement_Draw_Item>();
        item->BookingId = u"{MOVE}"_s;
        item->SpotDispNum = 1;
        item->StartSlotId = a_start;
        item->EndSlotId = a_end;
        list->Add(std::move(item));
        // The list must be in place before the selection, because SpotDisplacement_Select receives
        // just the booking id and the move number; the two spot ids travel in this list. Both
        // calls must use the same pair.
        TBeachView_SharedState::Instance()->SpotDisplacement_DrawInfo_Set(std::move(list));
        TBeachView_SharedState::Instance()->SpotDisplacement_Select(u"{MOVE}"_s, 1);
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QStringList FOmbrelloni;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    // Declared last, so destroyed first: the queue, to which FDip holds a raw pointer, and the
    // database fixture are still alive while the window is torn down.
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
};

}  // namespace

TEST_F(StatoSpiaggiaSpotMoveTest, ASelectedMoveIsPingedAtBothEndsFollowsTheZoomAndGoesOnDeselect) {
    const TSpotDisplacement_Highlight* h = FForm->Viste().SpotDisplacement();
    ASSERT_TRUE(h);
    Seleziona(FOmbrelloni[1], FOmbrelloni[3]);
    EXPECT_TRUE(h->Evidenziato());
    EXPECT_EQ(h->SlotInizio(), FOmbrelloni[1]);
    EXPECT_EQ(h->SlotFine(), FOmbrelloni[3]);
    EXPECT_TRUE(h->PingInizioAttivo());
    EXPECT_TRUE(h->PingFineAttivo());
    // The order is part of the check: start spot first, then end spot.
    EXPECT_EQ(FForm->Viste().Evidenziati(), (QStringList{FOmbrelloni[1], FOmbrelloni[3]}));

    FForm->ImpostaZoom(false, FForm->Zoom() + 0.3f);
    EXPECT_TRUE(h->PingInizioAttivo());
    EXPECT_TRUE(h->PingFineAttivo());
    EXPECT_EQ(FForm->Viste().Evidenziati().size(), 2);

    // Counted after the zoom, so that drawings caused by it are excluded. Deselecting must add
    // exactly one, and it is checked without running the event loop, so the redraw has to happen
    // within the call.
    const int disegni = FForm->DisegniCount();
    TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
    EXPECT_FALSE(h->Evidenziato());
    EXPECT_FALSE(h->PingInizioAttivo());
    EXPECT_FALSE(h->PingFineAttivo());
    EXPECT_TRUE(FForm->Viste().Evidenziati().isEmpty());
    EXPECT_EQ(FForm->DisegniCount(), disegni + 1);
}

TEST_F(StatoSpiaggiaSpotMoveTest, AnEndOnAnotherBeachIsPingedAtTheStartOnly) {
    // The end id does not come from this topology, so there is no spot on the map to ping for it.
    Seleziona(FOmbrelloni[2], u"{SPOT-ON-ANOTHER-BEACH}"_s);
    const TSpotDisplacement_Highlight* h = FForm->Viste().SpotDisplacement();
    EXPECT_TRUE(h->Evidenziato());
    EXPECT_TRUE(h->PingInizioAttivo());
    EXPECT_FALSE(h->PingFineAttivo());
    // The list still holds both ids: a highlighted id does not imply an active ping.
    EXPECT_EQ(FForm->Viste().Evidenziati().size(), 2);
}

TEST_F(StatoSpiaggiaSpotMoveTest, TheWindowHostsTheBannerWhileItLivesAndThePingsEndWithIt) {
    Seleziona(FOmbrelloni[1], FOmbrelloni[3]);
    // Establishes that a ping was running, so its disappearance below is due to the window's end.
    ASSERT_TRUE(FForm->Viste().SpotDisplacement()->PingFineAttivo());
    TBeachView_Controller_NotificationData d;
    d.Description = u"Ombrelloni evidenziati"_s;
    TBeachView_Controller_Notification::GetInstance().ShowNotification(d);
    ASSERT_TRUE(TBeachView_Controller_Notification::GetInstance().View());
    EXPECT_TRUE(FForm->isAncestorOf(TBeachView_Controller_Notification::GetInstance().View()));
    // Ends the hosted views while the form object still exists, which is why Viste() can still be
    // called on the next line and returns a null highlight.
    FForm->PrimaDiChiamareFree();
    EXPECT_FALSE(FForm->Viste().SpotDisplacement());
    EXPECT_FALSE(TBeachView_Controller_Notification::GetInstance().View());
    // With no window hosting the banner, a request to show it raises an exception instead of being
    // ignored.
    EXPECT_THROW(TBeachView_Controller_Notification::GetInstance().ShowNotification(d), Exception);
    // A selection after the window's end reaches nothing.
    TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
    // There is no expectation here: the step passes if publishing a new move to the ended window
    // neither throws nor crashes.
    Seleziona(FOmbrelloni[1], FOmbrelloni[2]);
    // Destroys the form with a selection still set; the reset in TearDown then finds an empty
    // pointer and does nothing.
    FForm.reset();
}

}  // namespace Form_StatoSpiaggia_SpotDisplacement_Test_detail
