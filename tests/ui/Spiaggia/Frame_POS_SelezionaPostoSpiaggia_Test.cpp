/*
 * Drives the beach spot chooser in its add and move modes, on bookings saved to a test database
 * and read back under a fixed clock. Each test opens the frame through Apri, which starts a
 * background count of free and busy days per spot, and many then wait in MappaPronta before they
 * tap. A tap on a spot opens the panel; saving there, or cancelling in the toolbar, ends that use
 * and pushes one record into FRecords. Two tests hold the reading's lock to keep the count waiting
 * while they close or reopen the frame.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "SceltaPostoTestSupport.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_SelezionaPostoSpiaggia_Test_detail {

using DateTimeCore::EncodeDate;
using scelta_posto_test::Posto;
using TFunzione = TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum;
using TFrame = TFrame_POS_SelezionaPostoSpiaggia_v05feb2017;
using TRec = TCalvexa_Prenotazione_AggiungiPosto_Data_Rec;

namespace {

TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }
const TDateTime kOggi = J(10);

void Grab(QWidget* a_w, const QString& a_nome) {
    // Without the variable nothing is rendered at all. The folder has to exist already, because
    // QPixmap::save does not create it, and a failed save does not fail the test.
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// sendEvent returns only after the widget has handled the event, so a_p is in a_w's own
// coordinates and no window lookup takes part.
void Tap(QWidget* a_w, QPointF a_p) {
    QMouseEvent press(QEvent::MouseButtonPress, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &press);
    // The buttons argument is the state after the event: left is still down on the press, nothing
    // is down on the release.
    QMouseEvent release(QEvent::MouseButtonRelease, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &release);
}

// Google Test builds a new fixture for each test, so FRecords starts empty and a test is free to
// destroy F or give up FLettura.
class SelezionaPostoFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // This is 10:30 on 10 July: adding 10.5 / 24 of a day leaves the date part equal to kOggi.
        // It is set before the frame exists, since the start dates checked below depend on today.
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        FTopologia = scelta_posto_test::Topologia();
        // A season of bookings in the embedded database: umbrella 10 held until tomorrow,
        // 11 from the 14th, 12 for two days from the 15th (the booking a move starts from).
        ASSERT_FALSE(scelta_posto_test::Salva(u"B1"_s, J(5), J(11), Posto(10)).isEmpty());
        ASSERT_FALSE(scelta_posto_test::Salva(u"B2"_s, J(14), J(20), Posto(11)).isEmpty());
        // The id is kept because a move has to name its own booking, whose days are then counted
        // as free.
        FMoveId = scelta_posto_test::Salva(u"B3"_s, J(15), J(16), Posto(12));
        ASSERT_FALSE(FMoveId.isEmpty());
        ASSERT_FALSE(scelta_posto_test::Salva(u"B4"_s, EncodeDate(2024, 8, 1), EncodeDate(2024, 8, 20), Posto(13)).isEmpty());
        // The saves come first because the frame counts from this reading and not from later
        // changes made by a test.
        FLettura = scelta_posto_test::Leggi(J(1), EncodeDate(2024, 8, 31), FTopologia);
        // The message is built only on failure, when FLettura itself may be null, hence the second
        // check.
        ASSERT_TRUE(FLettura && FLettura->LetturaOK()) << (FLettura ? FLettura->MessaggioDiErrore() : QString());
        F = std::make_unique<TFrame>();
        F->resize(900, 650);
        F->SetTopologia(FTopologia);
        // Collecting the records, rather than keeping the last one, lets the tests prove how many
        // times the owner was called.
        F->SetOnCloseProc([this](const TRec& a_r) { FRecords.push_back(a_r); });
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    }
    void TearDown() override {
        // F is null when a test has destroyed it, and also when a fatal failure in SetUp came
        // before its creation, as TearDown runs then too.
        if (F) F->PrimaDiChiamareFree();
        // The callback captures the fixture, so the frame goes here, while FRecords still exists.
        F.reset();
        // A computation may outlive its frame. Waiting here keeps it from running on into the next
        // test with another clock and database.
        QThreadPool::globalInstance()->waitForDone();
        TClock::SetFixedNow(0);
    }
    void Apri(TFunzione a_f, int a_pss, TDateTime a_dataDa, TDateTime a_dataIniziale, const QString& a_ignora,
              std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_lettura) {
        // Only the add mode gets a temporary booking id, which the panel's parameters must give
        // back; a move passes an empty one. Callers pass FLettura by copy, so the fixture goes on
        // owning the reading.
        F->ImpostaDati(a_f, a_pss, a_dataDa, scelta_posto_test::kSpiaggia, std::move(a_lettura), a_ignora, a_dataIniziale,
                       a_f == TFunzione::supnsf_SpostaPosto ? QString() : u"{TEMP}"_s);
        // Stands in for the opening animation: both of its ends are called at once, after the data
        // is in place.
        F->PreparaPerAnimazioneDiIngresso();
        F->AnimazioneDiAperturaTerminata();
    }
    // The free days are on the map and its cover is gone.
    bool MappaPronta() {
        // All three conditions are needed: a result may exist while a newer count is running, and
        // the cover may still hide the map after the count ends. The value is false on timeout, so
        // callers assert it.
        return QTest::qWaitFor([&] { return F->GGLiberi() && !F->ComputazioneInCorso() && !F->CoperturaVisibile(); },
                               calvexa_test::kHangMs);
    }
    void TapPosto(const QString& a_id) {
        QPointF p;
        // ASSERT_TRUE leaves only this helper, which must return void for it; the test goes on and
        // then stops at its own wait.
        ASSERT_TRUE(F->Mappa()->CentroCellaNelViewer(a_id, p));
        Tap(F->Mappa()->Viewport(), p);
    }
    bool PannelloVisibile() { return F->Pannello() && F->Pannello()->isVisible(); }

    // Declared first, so it is built before and destroyed after the topology, the reading and the
    // frame.
    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> FLettura;
    QString FMoveId;
    std::unique_ptr<TFrame> F;
    std::vector<TRec> FRecords;
};

}  // namespace

TEST_F(SelezionaPostoFrame, AddModeFromYesterdayStartsTodayWithTheFreeAndBusyDays) {
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi - 1, QString(), FLettura);
    // Yesterday was asked for, but adding starts no earlier than today.
    EXPECT_EQ(F->StartDate(), kOggi);
    EXPECT_EQ(F->lblToolbarTitle->text(), u"Seleziona il posto da aggiungere"_s);
    ASSERT_TRUE(MappaPronta());
    EXPECT_EQ(F->SpiaggiaId(), scelta_posto_test::kSpiaggia);
    // The dereference relies on MappaPronta, which has just proved the result is there.
    const auto& liberi = *F->GGLiberi();
    // Spot 10 is held from 5 to 11 July, so the run that starts on the 10th has no free day.
    EXPECT_EQ(liberi.value(Posto(10)), 0);
    EXPECT_EQ(F->GGOccupati()->value(Posto(10)), 2);  // today and tomorrow
    EXPECT_EQ(liberi.value(Posto(11)), 4);            // 10 to 13 July
    EXPECT_EQ(liberi.value(Posto(13)), 22);           // until the August booking
    // Asks for the absence of an entry, which a count of 0 would not show: a walkway is not a spot
    // that happens to be full.
    EXPECT_FALSE(liberi.contains(scelta_posto_test::kPasserella));
    EXPECT_TRUE(F->sbtnPopupSelectBeach->isVisible());  // three beaches
    EXPECT_TRUE(F->sbtnPopupSelectStartDate->isEnabled());
    EXPECT_EQ(F->txtBtnSelectStartDate->text(), u"Data 10/07/2024\nTocca per modificare"_s);
    EXPECT_TRUE(F->txtInfo->text().contains(u"a partire dal giorno 10/07/2024 (incluso)"_s));
    // The waiting sign must be gone too, not just the cover over the map.
    EXPECT_FALSE(F->AttesaVisibile());
    Grab(F.get(), u"scelta_posto_giorni_liberi"_s);
}

TEST_F(SelezionaPostoFrame, MoveModeTitleAndTheMovedBookingsDaysCountAsFree) {
    // The title names the spot by its kind, whatever its sector is called.
    for (const auto& spiaggia : FTopologia->Spiagge()->List())
        for (TSettore* settore : spiaggia->Settori()->ToArray()) settore->SettoreNome = u"Centrale"_s;
    // The sectors are renamed before this call because the title is read right after it, without
    // waiting for the count.
    Apri(TFunzione::supnsf_SpostaPosto, 1, J(15), 0, FMoveId, FLettura);
    EXPECT_EQ(F->lblToolbarTitle->text(), u"Sposta da Ombrellone 12 @3  (15/07/2024 - 16/07/2024, 2 giorni)"_s);
    EXPECT_EQ(F->StartDate(), J(15));
    ASSERT_TRUE(MappaPronta());
    // 15 July to the last day read (30 September, as the panel offers): its own days are free.
    EXPECT_EQ(F->GGLiberi()->value(Posto(12)), 78);
    // 15 July falls inside the booking from 14 to 20 July, so nothing is free from the start date
    // on.
    EXPECT_EQ(F->GGLiberi()->value(Posto(11)), 0);
    EXPECT_EQ(F->GGOccupati()->value(Posto(11)), 6);  // 15 to 20 July
    Grab(F.get(), u"scelta_posto_sposta"_s);
}

// In a move the number on a spot and the tapped spot's panel count the same free run: the
// panel proposes the moved spot's two days and offers the rest of the run, the moved booking's
// own days counting as free on its spot.
TEST_F(SelezionaPostoFrame, InAMoveThePanelOffersWhatTheMapCountsOnEachSpot) {
    Apri(TFunzione::supnsf_SpostaPosto, 1, J(15), 0, FMoveId, FLettura);
    ASSERT_TRUE(MappaPronta());
    // Liberi is what the map shows and Giorni is what the panel says; the two days proposed plus
    // the days still offered must add up to it, as 2 + 15 = 17 for spot 13.
    struct TCaso {
        int Posto;
        int32_t Liberi;  // on the map, from 15 July
        const char16_t* Giorni;
    };
    const TCaso casi[] = {
        {12, 78, u"2 giorni\n76 gg disponibili"},  // the moved spot: its own days are free
        {14, 78, u"2 giorni\n76 gg disponibili"},  // free to the last day read
        {13, 17, u"2 giorni\n15 gg disponibili"},  // free until its August booking
    };
    for (const TCaso& c : casi) {
        // Puts the spot number into any failure message, since all the rounds share the same
        // lines.
        SCOPED_TRACE(c.Posto);
        EXPECT_EQ(F->GGLiberi()->value(Posto(c.Posto)), c.Liberi);
        TapPosto(Posto(c.Posto));
        // Checking the spot id as well as the visibility makes sure the panel speaks of this
        // round's spot.
        ASSERT_TRUE(QTest::qWaitFor([&] { return PannelloVisibile() && F->SelectedSpotParams() &&
                                                 F->SelectedSpotParams()->GetSpotId() == Posto(c.Posto); },
                                    calvexa_test::kHangMs));
        EXPECT_EQ(F->Pannello()->txtGG->text(), QString::fromUtf16(c.Giorni));
        F->Pannello()->btnAnnulla->click();
        // Both the panel and the sheet must be gone before the next tap, or a panel left from this
        // round could satisfy part of the next wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !PannelloVisibile() && !F->FoglioVisibile(); }, calvexa_test::kHangMs));
    }
}

TEST_F(SelezionaPostoFrame, ATapOpensThePanelAndSaveHandsOneRecord) {
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    ASSERT_TRUE(MappaPronta());
    TapPosto(Posto(11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PannelloVisibile(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(F->FoglioVisibile());
    ASSERT_TRUE(F->SelectedSpotParams());
    EXPECT_EQ(F->SelectedSpotParams()->GetSpotId(), Posto(11));
    // The id that Apri handed in for the add mode reaches the panel unchanged.
    EXPECT_EQ(F->SelectedSpotParams()->GetBookingIdTemporary(), u"{TEMP}"_s);
    Grab(F.get(), u"scelta_posto_pannello"_s);
    F->Pannello()->btnSave->click();
    // A second click with no wait between, like a double tap, must not produce a second record.
    F->Pannello()->btnSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FRecords.empty(); }, calvexa_test::kHangMs));
    // Leaves time for an unwanted second record to arrive before the count is checked.
    QTest::qWait(200);
    ASSERT_EQ(FRecords.size(), 1u);
    EXPECT_EQ(FRecords[0].CellaId, Posto(11));
    EXPECT_EQ(FRecords[0].DataDa, kOggi);
    // No day button was touched, so the panel's proposal of a single day is what gets saved.
    EXPECT_EQ(FRecords[0].Giorni, 1);
    // A new use hands its own record.
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    // Cancelling after a save proves that Apri armed the frame again; the record comes with an
    // empty spot id.
    F->sbtnToolbarTop_Cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FRecords.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FRecords[1].CellaId.isEmpty());
}

TEST_F(SelezionaPostoFrame, CancelInThePanelGoesBackToTheMapAndAWalkwayIsNotTappable) {
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    ASSERT_TRUE(MappaPronta());
    TapPosto(scelta_posto_test::kPasserella);
    // Nothing signals that a tap was ignored, so the test waits a fixed time before it checks that
    // no panel came.
    QTest::qWait(250);
    EXPECT_FALSE(PannelloVisibile());
    TapPosto(Posto(14));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PannelloVisibile(); }, calvexa_test::kHangMs));
    F->Pannello()->btnAnnulla->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PannelloVisibile(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(F->FoglioVisibile());
    // Cancelling in the panel only drops the spot; the owner hears nothing until the frame itself
    // is closed.
    EXPECT_TRUE(FRecords.empty());
}

TEST_F(SelezionaPostoFrame, CancelTwiceCallsTheOwnerOnceWithTheClearedRecord) {
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    // There is no wait for the map here: cancelling has to work while the count may still be
    // running.
    F->sbtnToolbarTop_Cancel->click();
    F->sbtnToolbarTop_Cancel->click();
    QTest::qWait(250);
    ASSERT_EQ(FRecords.size(), 1u);
    EXPECT_TRUE(FRecords[0].CellaId.isEmpty());
    // The zero date and zero days, with the empty spot id, are how an owner tells a cancel from a
    // save.
    EXPECT_EQ(FRecords[0].DataDa, 0);
    EXPECT_EQ(FRecords[0].Giorni, 0);
}

TEST_F(SelezionaPostoFrame, AReadingWithoutPeriodFailsWithItsReasonAndCancelWorks) {
    // The null pointers leave this reading without an observation period, so the count has no
    // range to work on.
    auto senza = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), nullptr, nullptr, nullptr);
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), senza);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F->txtInfo->text().isEmpty() && !F->ComputazioneInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(F->txtInfo->text(), u"Giorni liberi: la lettura della spiaggia non ha un periodo di osservazione."_s);
    EXPECT_FALSE(F->AttesaVisibile());
    EXPECT_FALSE(F->FoglioVisibile());
    // After the failure the toolbar is the way out, so Cancel must still answer and deliver its
    // empty record.
    EXPECT_TRUE(F->sbtnToolbarTop_Cancel->isEnabled());
    Grab(F.get(), u"scelta_posto_errore"_s);
    F->sbtnToolbarTop_Cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FRecords.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FRecords[0].CellaId.isEmpty());
}

TEST_F(SelezionaPostoFrame, TheFrameClosedDuringAComputationTouchesNothing) {
    // The reading's lock held here keeps the task waiting until the frame is gone.
    FLettura->Lock();
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    // The frame must be closed during a running count; without this wait it could go before the
    // count began.
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->ComputazioneInCorso(); }, calvexa_test::kHangMs));
    F->PreparaPerAnimazioneDiUscita();
    F->PrimaDiChiamareFree();
    F.reset();
    // A weak pointer watches the reading without keeping it alive, so it expires once the fixture,
    // the frame and the task have all let go.
    std::weak_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> debole = FLettura;
    auto* lettura = FLettura.get();
    auto tenuta = std::move(FLettura);  // the owner drops its reading too...
    // tenuta still owns the reading at this point, so the object cannot be destroyed while it is
    // locked. The unlock must also precede waitForDone, which would otherwise wait forever for the
    // blocked task.
    lettura->UnLock();
    tenuta.reset();
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);  // the task's continuation finds no frame
    EXPECT_TRUE(debole.expired());  // ...and the task let it go when it ended
    EXPECT_TRUE(FRecords.empty());
}

TEST_F(SelezionaPostoFrame, APreparedAgainFrameDropsTheOlderComputation) {
    FLettura->Lock();
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->ComputazioneInCorso(); }, calvexa_test::kHangMs));
    // The first count, from the 10th, is still held at the lock when the second one is asked for.
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, J(20), QString(), FLettura);
    // Released before MappaPronta, which could not succeed while the lock is held.
    FLettura->UnLock();
    ASSERT_TRUE(MappaPronta());
    EXPECT_EQ(F->StartDate(), J(20));
    // The older count would give 4 here, so 0 shows whose result was kept; the 20th is the last
    // held day of spot 11.
    EXPECT_EQ(F->GGLiberi()->value(Posto(11)), 0);  // counted from the 20th
}

TEST_F(SelezionaPostoFrame, TheBeachPopupListsTheBeachesAndAnotherBeachIsComputed) {
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    ASSERT_TRUE(MappaPronta());
    F->sbtnPopupSelectBeach->click();
    // The list may not exist right after the click, and a row of 0 or more means that the beach is
    // in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->ElencoSpiagge() && F->ElencoSpiagge()->RigaDi(u"{S2}"_s) >= 0; },
                                calvexa_test::kHangMs));
    EXPECT_TRUE(F->PopupSpiaggiaAperto());
    EXPECT_TRUE(F->ElencoSpiagge()->Spuntata(F->ElencoSpiagge()->RigaDi(scelta_posto_test::kSpiaggia)));
    // By name: Baia, Lido, Ponente.
    EXPECT_EQ(F->ElencoSpiagge()->RigaDi(u"{S3}"_s), 0);
    Grab(F.get(), u"scelta_posto_popup_spiagge"_s);
    auto* lb = F->ElencoSpiagge()->lbSelezionaSpiaggia;
    // Emits the list's own signal, which Qt makes public, instead of aiming a mouse click at the
    // row.
    lb->itemClicked(lb->item(F->ElencoSpiagge()->RigaDi(u"{S2}"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->SpiaggiaId() == u"{S2}"_s && !F->ComputazioneInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_FALSE(F->PopupSpiaggiaAperto());
    EXPECT_FALSE(F->FoglioVisibile());
}

TEST_F(SelezionaPostoFrame, ADateBeforeTheReadingIsRaisedAndTheSameDateComputesNothing) {
    Apri(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, 0, kOggi, QString(), FLettura);
    ASSERT_TRUE(MappaPronta());
    F->sbtnPopupSelectStartDate->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->PopupDataAperto(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(F->txtPopup_SelezionaData_Title->text().startsWith(u"Seleziona la data iniziale della prenotazione.\nData minima "_s));
    Grab(F.get(), u"scelta_posto_calendario"_s);
    // Calls the closing step directly with the date already in use: the popup must close and no
    // new count may start.
    F->Popup_SelezionaData_Chiudi(kOggi);
    QTest::qWait(200);
    EXPECT_FALSE(F->PopupDataAperto());
    EXPECT_FALSE(F->ComputazioneInCorso());
    F->Popup_SelezionaData_Chiudi(EncodeDate(2024, 5, 1));  // before the reading: its first day
    // 1 May is raised to the first day of the reading. The start date is tested first, so
    // MappaPronta, a wait of its own, runs only once the date has changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->StartDate() == F->MinDate_InIngresso() && MappaPronta(); },
                                calvexa_test::kHangMs));
    // Unlike the opening in add mode, which moves yesterday up to today, a date chosen here may
    // lie before today.
    EXPECT_LT(F->StartDate(), kOggi);  // a past date is accepted here
}

}  // namespace Frame_POS_SelezionaPostoSpiaggia_Test_detail
