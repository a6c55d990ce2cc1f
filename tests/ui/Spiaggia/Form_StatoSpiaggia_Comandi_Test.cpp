// The beach window carries out its queued commands: the side views read what they need on a task
// behind the wait panel (the bookings of a one-day observation again, the server's booking texts)
// and give their state back when they close, when they have nothing to show or when a read raises;
// one stateful command at a time; an unknown command is consumed.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <map>
#include <mutex>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/BookingTexts_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_Comandi_Test_detail {

using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;

namespace {

// Today for every test here. Bookings and observed periods are offsets in whole days from it, and
// the set-period test expects a command without a model to land on it, so it has to be the same
// date that SetUp hands to PreparaMattina.
const TDateTime kOggi = EncodeDate(2024, 7, 10);

// Side view double: it keeps the close callback the window installs, so that a test decides when
// the view closes by calling Chiudi.
class TFakeLaterale : public IStatoSpiaggia_VistaLaterale {
public:
    // The widget is a member of the fake, so it lives exactly as long as the fake and must not be
    // deleted on its own.
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void Prepara(const QString&, const TPeriodoDiOsservazione*) override { ++FPreparazioni; }
    void Chiudi() {
        // The callback is copied before the call: running it may replace FOnClose or destroy this
        // object, and a std::function must not be destroyed while it executes.
        auto f = FOnClose;
        if (f) f(false);
    }
    QWidget FWidget;
    std::function<void(bool)> FOnClose;
    int FPreparazioni = 0;
};

class StatoSpiaggiaComandiTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so
        // TearDown has to cope with a window that was never made.
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        // The cells come from the first beach, the same one whose Id Salva writes into the
        // bookings.
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        QStringList ombrelloni;
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) ombrelloni << c->CellaId;
        // The bookings below index this list up to 4, so its size is checked before any access.
        ASSERT_GE(ombrelloni.size(), 6);
        // Three bookings on today, one next week only.
        Salva(u"B1"_s, kOggi, kOggi, ombrelloni[0]);
        Salva(u"B2"_s, kOggi, kOggi + 1, ombrelloni[2]);
        Salva(u"B3"_s, kOggi, kOggi + 3, ombrelloni[4]);
        // B4 runs from 17 to 18 July, outside both the single day (10 July) and the week (10 to 16
        // July). The other three all cover 10 July, hence the 3 copies expected on a one-day
        // observation.
        Salva(u"B4"_s, kOggi + 7, kOggi + 8, ombrelloni[1]);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        // The flag is read at each call, so a test can switch between server and embedded database
        // without opening the window again.
        FDip.ModalitaServer = [this] { return FServer.load(); };
        FDip.ServerConnesso = [] { return false; };  // no incremental reading meanwhile
        FDip.VistaLaterale_Esiste = [](TL) { return true; };
        // Ownership of the fake goes to the caller; FViste keeps only a raw pointer, usable as
        // long as the window keeps the view.
        FDip.VistaLaterale = [this](TL t, QWidget*) {
            auto v = std::make_unique<TFakeLaterale>();
            FViste[int(t)] = v.get();
            return v;
        };
        // Called from the window's tasks, so whatever it records is guarded by FM. The id is
        // recorded before the possible throw, so a failed read is counted too.
        FDip.LeggiPrenotazioneCopia = [this](const QString& a_id, QString& a_err) {
            {
                // The lock covers only the bookkeeping: holding it during the repository read
                // would block the main thread whenever a wait condition calls CopieLette.
                std::lock_guard<std::mutex> lk(FM);
                FCopieLette << a_id;
                FCopieSulMain += QThread::currentThread() == qApp->thread() ? 1 : 0;
            }
            if (FLetturaFallisce) throw Exception(u"Il server non risponde."_s);
            return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(a_id, a_err);
        };
        FDip.LeggiTestiPrenotazioni = [this] {
            ++FTestiLetti;
            auto l = std::make_unique<TBookingTexts_List>();
            auto r = std::make_unique<TBookingTextsRec>();
            r->BookingId = 1;
            r->GuestName = u"Rossi"_s;
            l->Add(std::move(r));
            return l;
        };
        // Reports failure the way the window expects it, with a false return and the reason in
        // a_err. FStampe counts failed prints as well.
        FDip.StampaGrigliaArredi = [this](const QString&, const TElencoDi_Prenotazione*, TDateTime, QString& a_err) {
            ++FStampe;
            if (FStampaFallisce) a_err = u"Stampante non pronta."_s;
            return !FStampaFallisce;
        };
    }
    void TearDown() override {
        // The window goes first, while everything its callbacks capture is still alive. Members
        // such as FViste, FM and the atomics are declared after FForm, so leaving this to the
        // fixture's destructor would destroy them before the window.
        FForm.reset();
        // The shared state and the clock are not owned by the fixture: left as they are, they
        // would carry this test's data and date into the next one.
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    void Salva(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella);
        // The beach id is set on the booking's first position, which must exist, and before the
        // move below, after which b is empty.
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    }
    // Opens the window and runs the event loop until the first reading has succeeded and something
    // has been drawn. A timeout is a non-fatal failure, so the window is returned even then.
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 596);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    int CopieLette() {
        std::lock_guard<std::mutex> lk(FM);
        return int(FCopieLette.size());
    }
    // Clears the counts of a single case. FCopieSulMain is left alone on purpose, since it adds up
    // over all the cases and is checked once at the end.
    void Azzera() {
        std::lock_guard<std::mutex> lk(FM);
        FCopieLette.clear();
        FTestiLetti = 0;
    }
    // The view of that kind opened by its command, with the wait panel gone.
    TFakeLaterale* AttendiVista(TL a_tipo, VA a_vista) {
        // FViste keeps its entry from an earlier opening, so its presence proves nothing the
        // second time a kind is opened; the open view and the hidden panel are what show that this
        // command has finished.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return FViste.count(int(a_tipo)) && FForm->ViewAperta() == a_vista && !FForm->Attesa_Visibile(); },
            calvexa_test::kHangMs));
        // Null when the view was never made, so callers assert on the result before using it.
        return FViste.count(int(a_tipo)) ? FViste[int(a_tipo)] : nullptr;
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    // With manual ticks nothing is delivered until the test calls Tick, which lets it check the
    // queue between enqueuing and execution.
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    std::map<int, TFakeLaterale*> FViste;
    QStringList FMessaggi;
    std::mutex FM;
    QStringList FCopieLette;
    int FCopieSulMain = 0;
    // Atomic because the window's tasks may touch them while the main thread reads or sets them.
    std::atomic<int> FTestiLetti{0}, FStampe{0};
    std::atomic<bool> FServer{false}, FLetturaFallisce{false}, FStampaFallisce{false};
};

// Each side view: its id, the reads before it opens on a one-day and on a seven-day observation,
// on the server and on the embedded database, and the state it keeps until it closes.
TEST_F(StatoSpiaggiaComandiTest, EachSideViewReadsWhatItNeedsThenKeepsItsStateUntilItCloses) {
    struct TCaso {
        TL Tipo;
        VA Vista;
        int Id;
        bool Server;
        bool Settimana;
        int Copie;  // bookings of the observed day read again
        int Testi;  // requests of the server's booking texts
    };
    // On one day the client list and the statistics read the 3 bookings again, and on the server
    // the statistics also ask for the texts. On a week no booking is read again, and the texts are
    // asked for only on the server. The other kinds never read bookings again.
    const TCaso casi[] = {
        {TL::Tableau, VA::va_Tableau, 8, false, false, 0, 0},
        {TL::Tableau, VA::va_Tableau, 8, true, false, 0, 1},
        {TL::Cerca, VA::va_Cerca, 9, true, false, 0, 1},
        {TL::ElencoClienti, VA::va_ElencoClienti_HtmlBrowser, 10, false, false, 3, 0},
        {TL::ElencoClienti, VA::va_ElencoClienti_HtmlBrowser, 10, true, false, 3, 0},
        {TL::ElencoClienti, VA::va_ElencoClienti_HtmlBrowser, 10, true, true, 0, 1},
        {TL::ElencoClienti, VA::va_ElencoClienti_HtmlBrowser, 10, false, true, 0, 0},
        {TL::Statistiche, VA::va_Stat, 11, true, false, 3, 1},
        {TL::Statistiche, VA::va_Stat, 11, false, false, 3, 0},
        {TL::Statistiche, VA::va_Stat, 11, true, true, 0, 1},
        {TL::VisioneComplessiva, VA::va_VisioneComplessiva, 12, true, false, 0, 1},
        {TL::VisioneComplessiva, VA::va_VisioneComplessiva, 12, false, false, 0, 0},
    };
    TForm_StatoSpiaggia* w = Apri();
    bool settimana = false;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(testing::Message() << "id " << c.Id << (c.Server ? " server" : " embedded") << (c.Settimana ? " week" : " day"));
        FServer = c.Server;
        // The period is applied only when it differs from the previous row's: these rows change it
        // four times, at the sixth, eighth, tenth and eleventh.
        if (c.Settimana != settimana) {
            settimana = c.Settimana;
            w->Periodo().PeriodoDiOsservazione_Applica(kOggi, settimana ? kOggi + 6 : kOggi, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true,
                                             u"t"_s);
            // Both conditions are needed: "no reading in progress" may already hold before the new
            // reading begins, and the end date alone does not say that it is over.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return !w->Lettura().LetturaInCorso() &&
                           w->Periodo().OsservatoA() == (settimana ? kOggi + 6 : kOggi);
                },
                calvexa_test::kHangMs));
            QTest::qWait(50);
        }
        // Reset only after the period change has settled, so that the counts below belong to this
        // command alone.
        Azzera();
        // Two clicks before the view opens: one command.
        ASSERT_TRUE(w->Viste().VistaLaterale_EnqueueCmd(c.Tipo));
        EXPECT_FALSE(w->Viste().VistaLaterale_EnqueueCmd(c.Tipo));
        EXPECT_EQ(FQueue.Count(), 1);
        ASSERT_TRUE(FQueue.Tick());
        TFakeLaterale* v = AttendiVista(c.Tipo, c.Vista);
        ASSERT_TRUE(v);
        EXPECT_EQ(FQueue.ReadState(), c.Id);
        EXPECT_EQ(CopieLette(), c.Copie);
        EXPECT_EQ(FTestiLetti.load(), c.Testi);
        EXPECT_TRUE(FMessaggi.isEmpty());
        v->Chiudi();
        // The next row's Tick is refused while a state is held, so the loop goes on only once the
        // view is closed and the state is back to 0.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna && FQueue.ReadState() == 0; },
                                    calvexa_test::kHangMs));
    }
    std::lock_guard<std::mutex> lk(FM);
    EXPECT_EQ(FCopieSulMain, 0);
}

// A search asked while the tableau is open waits in the queue until the tableau closes.
TEST_F(StatoSpiaggiaComandiTest, ASearchWaitsWhileTheTableauIsOpen) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w->Viste().VistaLaterale_EnqueueCmd(TL::Tableau));
    ASSERT_TRUE(FQueue.Tick());
    TFakeLaterale* tableau = AttendiVista(TL::Tableau, VA::va_Tableau);
    ASSERT_TRUE(tableau);
    ASSERT_TRUE(w->Viste().VistaLaterale_EnqueueCmd(TL::Cerca));
    // The open tableau holds state 8, so the tick delivers nothing and the search stays queued.
    EXPECT_FALSE(FQueue.Tick());
    // Runs the event loop for a while, so that a search started by mistake would have time to show
    // up in the checks below.
    QTest::qWait(50);
    EXPECT_EQ(FQueue.Count(), 1);
    EXPECT_EQ(FViste.count(int(TL::Cerca)), 0u);
    tableau->Chiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(AttendiVista(TL::Cerca, VA::va_Cerca));
    EXPECT_EQ(FQueue.ReadState(), 9);
}

// A read that raises hides the wait panel, says why and lets the queue go on.
TEST_F(StatoSpiaggiaComandiTest, AReadThatRaisesShowsWhyAndGivesTheStateBack) {
    TForm_StatoSpiaggia* w = Apri();
    FLetturaFallisce = true;
    // The statistics are used because on a one-day observation they read bookings again, which is
    // where the exception is raised; the tableau on the embedded database reads nothing and would
    // simply open.
    ASSERT_TRUE(w->Viste().VistaLaterale_EnqueueCmd(TL::Statistiche));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !FMessaggi.isEmpty() && FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    // Exactly one message, although the day has three bookings to read.
    EXPECT_EQ(FMessaggi, QStringList{u"Il server non risponde."_s});
    EXPECT_FALSE(w->Attesa_Visibile());
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    // The factory was never called: the view is made only after its reads succeed.
    EXPECT_EQ(FViste.count(int(TL::Statistiche)), 0u);
    // The next command runs.
    FLetturaFallisce = false;
    ASSERT_TRUE(w->Viste().VistaLaterale_EnqueueCmd(TL::Statistiche));
    ASSERT_TRUE(FQueue.Tick());
    EXPECT_TRUE(AttendiVista(TL::Statistiche, VA::va_Stat));
}

// A command of no known kind is consumed and its state given back; the set-period command without
// a model observes today and gives its state back.
TEST_F(StatoSpiaggiaComandiTest, AnUnknownCommandIsConsumedAndTheSetPeriodOneObservesToday) {
    TForm_StatoSpiaggia* w = Apri();
    FQueue.Enqueue(std::make_unique<TBeachViewCmdBase>(TCmdQueueItemId(99), 0));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    EXPECT_EQ(FQueue.Count(), 0);

    // Moves the observation to 13 to 15 July first; otherwise the final check could pass on a
    // period that was already today's.
    w->Periodo().PeriodoDiOsservazione_Applica(kOggi + 3, kOggi + 5, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, u"t"_s);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso() && w->Periodo().OsservatoDa() == kOggi + 3; },
                        calvexa_test::kHangMs));
    FQueue.Enqueue(std::make_unique<TCmdQueueItem_SetObservationPeriod>(0, nullptr));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return FQueue.ReadState() == 0 && w->Periodo().OsservatoDa() == kOggi && w->Periodo().OsservatoA() == kOggi;
        },
        calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoPorzione(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

// The furnishings grid of a one-day observation reads the day's bookings again first; a failed
// print says "Stampa non riuscita" with the printer's reason and gives the state back.
TEST_F(StatoSpiaggiaComandiTest, TheGridPrintReadsTheDayAgainAndAFailedPrintSaysWhy) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w->BarraLaterale().GrigliaArredi_EnqueueCmd());
    ASSERT_TRUE(FQueue.Tick());
    // The print count alone is not enough: the state must also be back to 0, or the second print's
    // Tick would be refused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FStampe == 1 && FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    EXPECT_EQ(CopieLette(), 3);
    EXPECT_TRUE(FMessaggi.isEmpty());
    FStampaFallisce = true;
    ASSERT_TRUE(w->BarraLaterale().GrigliaArredi_EnqueueCmd());
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !FMessaggi.isEmpty() && FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    // The window's own heading comes first, then on a new line the text the print callback left in
    // a_err.
    EXPECT_EQ(FMessaggi, QStringList{u"Stampa non riuscita\nStampante non pronta."_s});
    EXPECT_FALSE(w->Attesa_Visibile());
    // The in-progress flag must drop after a failure too, not only after a successful print.
    EXPECT_FALSE(w->BarraLaterale().GrigliaArredi_StampaInCorso());
}

}  // namespace
}  // namespace Form_StatoSpiaggia_Comandi_Test_detail
