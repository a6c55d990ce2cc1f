/*
 * Runs the arrivals and departures factory against a fake reader, to check when it reads, when it
 * reuses a reading and whom it calls back. A request goes through the read controller to the
 * reader's own thread, returns to the main thread as a queued call, and is then prepared on the
 * global thread pool before the end procedure runs. Tests therefore pump events to see a result.
 * The Probe is shared by fixture and readers and outlives a factory freed halfway. The map's
 * reading lives in a process-wide shared state, which the fixture resets around each test.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "../Modelli/BeachStateReadingTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/SituazioneArriviEPartenze_Factory_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
using beach_reading_test::WaitFor;

namespace SituazioneArriviEPartenze_Factory_Test_detail {
using namespace prenotazione_test;

// What the fake reader was asked and how it answers; shared by the test and the fake.
struct Probe {
    // Counts the reads that got past refusal, which is how the tests tell a reused reading from a
    // new one.
    std::atomic<int> reads{0};
    // Filled in Avvia, before the reader's thread starts, so that thread never touches the list.
    QList<std::pair<TDateTime, TDateTime>> windows;  // the days of each read
    bool refuse = false;
    bool failedResult = false;
    bool block = false;  // the read waits in its thread until Release
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    // Counts the answers that reached the main thread, even those with no procedure left to call.
    std::atomic<int> delivered{0};
    std::vector<std::thread> threads;

    // The flag is set under the mutex so that a thread about to wait can't miss it. It stays set,
    // so later reads pass without waiting.
    void Release() {
        {
            std::lock_guard<std::mutex> lk(mutex);
            released = true;
        }
        cv.notify_all();
    }
    // Destroying a std::thread that is still joinable ends the program, so each one must be joined
    // or detached here.
    ~Probe() {
        Release();
        // The last owner may be one of the reader's own threads, on its way out: it cannot join itself.
        for (auto& t : threads) {
            if (t.get_id() == std::this_thread::get_id())
                t.detach();
            else
                t.join();
        }
    }
};

// The bookings every reading returns (10 July 2024 observed as today).
std::unique_ptr<TElencoDi_Prenotazione> Bookings() {
    // The same list is returned whatever window was asked for. On 10 July {ARR} arrives and {OCC}
    // is present; on 11 July {OCC} leaves; {JUN} matters only for days in early June, its last
    // being 3 June.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    const auto add = [&](const char16_t* a_id, TPOTipo_Enum a_stato, TDateTime a_da, TDateTime a_a) {
        auto b = Prenotazione(a_da, a_a);
        b->Id = S(a_id);
        b->ImpostaStato_Force(a_stato);
        list->Add(std::move(b));
    };
    add(u"{ARR}", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12));
    add(u"{OCC}", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 11));
    add(u"{JUN}", TPOTipo_Enum::POTipo_Occupazione, D(6, 1), D(6, 3));
    return list;
}

// A reader that counts its reads and answers on the main thread, after its own thread (blocked
// on demand) has run. It calls back with the procedure it had when the read started, as a read
// in flight does.
class FakeReader final : public ISituazione_LettoreStatoSpiaggia {
public:
    explicit FakeReader(std::shared_ptr<Probe> a_probe) : FProbe(std::move(a_probe)) {}
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) override { FProc = std::move(AProc); }
    // A refusal comes before the read is counted and returns false with a text, without starting a
    // thread. Otherwise the window is noted and the result is built here, so the thread only waits
    // and delivers.
    bool Avvia(const QString&, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
               std::unique_ptr<TPeriodoDiOsservazione>, std::shared_ptr<const TTopologia>, QString& AErrorMessage) override {
        if (FProbe->refuse) {
            AErrorMessage = u"rifiutata"_s;
            return false;
        }
        ++FProbe->reads;
        if (!a_filtro || !a_filtro->GetPeriodo()) {
            AErrorMessage = u"nessun periodo"_s;
            return false;
        }
        const TPeriodoDiOsservazione_Risolvi_Result r = a_filtro->GetPeriodo()->Risolvi();
        FProbe->windows.append({DateTimeCore::DateOf(r.DataOraDa), DateTimeCore::DateOf(r.DataOraA)});
        std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> result =
            FProbe->failedResult ? std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(
                                       TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(u"errore"_s))
                                 : std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(
                                       true, QString(), a_filtro->GetPeriodo(), Bookings(), nullptr);
        // The thread gets copies of the probe and the procedure, never this reader, which may be
        // destroyed while the thread is still running.
        std::shared_ptr<Probe> probe = FProbe;
        TOnDataReceivedProc proc = FProc;
        probe->threads.emplace_back([probe, proc, result] {
            if (probe->block) {
                std::unique_lock<std::mutex> lk(probe->mutex);
                // The predicate covers a Release that came before the wait, and spurious wake-ups.
                probe->cv.wait(lk, [&] { return probe->released; });
            }
            // Queued on the application object, so it runs on the main thread and only once events
            // are processed there.
            QMetaObject::invokeMethod(
                qApp,
                [probe, proc, result] {
                    // Counted before the procedure is called, so a test can wait for the delivery
                    // even when the factory is gone.
                    ++probe->delivered;
                    if (proc) proc(result);
                },
                Qt::QueuedConnection);
        });
        return true;
    }
    // Clears the procedure for reads still to start. One already in flight keeps its copy, so the
    // factory side must cope with a late call.
    void PrimaDiChiamareFree() override { FProc = nullptr; }

private:
    std::shared_ptr<Probe> FProbe;
    TOnDataReceivedProc FProc;
};

class SituazioneFactory : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        ResetSharedState();
        FProbe = std::make_shared<Probe>();
    }
    void TearDown() override {
        // Preparation tasks run on this pool and may still use the shared reading, so they must
        // end before the state is reset.
        QThreadPool::globalInstance()->waitForDone();
        FProbe.reset();
        ResetSharedState();
        PrenotazioneTest::TearDown();
    }
    // A reading that is not valid takes the place of whatever an earlier test left.
    static void ResetSharedState() {
        TBeachView_SharedState* shared = TBeachView_SharedState::Instance();
        shared->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);
        // Opening a use makes the reading just set the current one; it closes at the end of the
        // function, so the use count is not left raised.
        TBeachView_SharedState_Uso promote(shared, u"test"_s);
    }
    // Captures the shared probe rather than the fixture. However many readers the factory asks
    // for, they all report to the same probe.
    std::unique_ptr<TSituazioneArriviEPartenze_Factory> NewFactory() {
        std::shared_ptr<Probe> probe = FProbe;
        return std::make_unique<TSituazioneArriviEPartenze_Factory>(
            [probe](const QString&) { return std::make_unique<FakeReader>(probe); });
    }
    // Reads and waits for the end procedure; false when the request was refused.
    bool ReadAndWait(TSituazioneArriviEPartenze_Factory& a_factory, TDateTime a_first, TDateTime a_last,
                     bool a_force = false) {
        // The end procedure writes to this local by reference, so the function waits for it before
        // returning.
        bool ended = false;
        if (!a_factory.ReadASync(a_first, a_last, QString(), true, false, [&] { ended = true; }, a_force)) return false;
        EXPECT_TRUE(WaitFor([&] { return ended; }));
        return ended;
    }
    static int32_t UseCount() { return TBeachView_SharedState::Instance()->DataFromRep_UseCount(); }

    std::shared_ptr<Probe> FProbe;
};

// first and last are the observed days, from and to the window expected for them.
struct WindowCase {
    const char* name;
    TDateTime first;
    TDateTime last;
    TDateTime from;
    TDateTime to;
};

class ReadWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(ReadWindow, AnchoredOnTheFirstObservedDay) {
    TDateTime da = 0, a = 0;
    TDbReadController_24maggio2019::FinestraLettura(GetParam().first, GetParam().last, da, a);
    EXPECT_EQ(da, GetParam().from);
    EXPECT_EQ(a, GetParam().to);
}

// In each row the window starts on the Monday of the first day's week: Wednesday 10 July gives 8
// July. It ends on 30 September, unless fewer than 30 days remain from that Monday; it then runs
// 125 days, as from 9 September to 12 January. From 26 August 35 days remain, so 30 September
// would hold, but the last observed day, 15 October, pushes it further.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadWindow,
    testing::Values(WindowCase{"Today", D(7, 10), D(7, 10), D(7, 8), D(9, 30)},
                    WindowCase{"PastDay", D(6, 2), D(6, 2), D(5, 27), D(9, 30)},
                    WindowCase{"AfterSeptember30", D(10, 5), D(10, 5), D(9, 30), D(2, 2, 2025)},
                    WindowCase{"FewerThan30Days", D(9, 10), D(9, 10), D(9, 9), D(1, 12, 2025)},
                    WindowCase{"NeverBeforeTheLastDay", D(9, 1), D(10, 15), D(8, 26), D(10, 15)}),
    [](const testing::TestParamInfo<WindowCase>& a_info) { return std::string(a_info.param.name); });

TEST_F(SituazioneFactory, ReadsWhatItObservesAndReusesOnlyACoveringReading) {
    auto factory = NewFactory();
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 10), 0));
    EXPECT_EQ(FProbe->reads.load(), 1);
    // The last day is passed as 0, and the window is the one for 10 July alone.
    EXPECT_EQ(FProbe->windows.last(), std::make_pair(D(7, 8), D(9, 30)));
    ASSERT_TRUE(factory->Situazione());
    EXPECT_EQ(factory->Situazione()->GetArrivalState(u"{ARR}"_s), TBookingsArrivalState::bas_Arrival);
    EXPECT_EQ(factory->Situazione()->GetArrivalState(u"{OCC}"_s), TBookingsArrivalState::bas_Presence);
    // A use left open after the end procedure would show here as a count above 0.
    EXPECT_EQ(UseCount(), 0);

    // Its own reading never takes the place of the one the map shows (here none valid).
    TBeachView_SharedState* shared = TBeachView_SharedState::Instance();
    {
        TBeachView_SharedState_Uso uso(shared, u"test"_s);
        EXPECT_EQ(uso.Valido(), nullptr);
    }
    // The next day lies in its reading: no new read, and the shared reading is left as it is.
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 11), 0));
    // 11 July lies within 8 July to 30 September, so the count stays at 1 while the situation is
    // prepared again for the new day.
    EXPECT_EQ(FProbe->reads.load(), 1);
    EXPECT_EQ(factory->Situazione()->GetArrivalState(u"{OCC}"_s), TBookingsArrivalState::bas_Departure);
    {
        TBeachView_SharedState_Uso uso(shared, u"test"_s);
        EXPECT_EQ(uso.Valido(), nullptr);
    }

    // A past day outside the reading is read anew, with its own window.
    ASSERT_TRUE(ReadAndWait(*factory, D(6, 3), 0));
    EXPECT_EQ(FProbe->reads.load(), 2);
    // 3 June 2024 is itself a Monday, so the window starts on the day asked for.
    EXPECT_EQ(FProbe->windows.last(), std::make_pair(D(6, 3), D(9, 30)));
    EXPECT_EQ(factory->Situazione()->GetArrivalState(u"{JUN}"_s), TBookingsArrivalState::bas_Departure);

    // So is a span reaching past the reading.
    ASSERT_TRUE(ReadAndWait(*factory, D(9, 29), D(10, 2)));
    EXPECT_EQ(FProbe->reads.load(), 3);
    // The reading held ends on 30 September and can't cover 2 October. The new one starts on
    // Monday 23 September and runs 125 days, to 26 January.
    EXPECT_EQ(FProbe->windows.last(), std::make_pair(D(9, 23), D(1, 26, 2025)));

    // The operator's refresh always reads.
    ASSERT_TRUE(ReadAndWait(*factory, D(9, 29), D(10, 2), true));
    EXPECT_EQ(FProbe->reads.load(), 4);
    EXPECT_EQ(UseCount(), 0);
}

// The reading the map shows is read from, never replaced nor cleared: a day it covers is
// prepared from it (its own bookings, with no read), a day outside it is read by the controller
// for itself, and Clear drops only that.
TEST_F(SituazioneFactory, TheMapsReadingIsReusedButNeverReplacedNorCleared) {
    TBeachView_SharedState* shared = TBeachView_SharedState::Instance();
    TPeriodoDiOsservazione_PiuGiorni letti(D(7, 1), true, D(9, 30), true);
    auto prenotazioni = Bookings();
    // This booking is only in the map's reading and the fake reader never returns it, so finding
    // it proves where the data came from.
    auto soloMappa = Prenotazione(D(7, 11), D(7, 13));
    soloMappa->Id = u"{MAPPA}"_s;
    soloMappa->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    prenotazioni->Add(std::move(soloMappa));
    auto mappa = std::make_shared<TBeachView_ReadResult_Lettura>(
        std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letti, std::move(prenotazioni), nullptr), 0);
    shared->DataFromRep_Set(mappa, false);
    // Compares addresses, so an equal reading put in its place would be noticed too.
    const auto sullaMappa = [&] {
        TBeachView_SharedState_Uso uso(shared, u"test"_s);
        return uso.Result() == mappa.get();
    };
    ASSERT_TRUE(sullaMappa());

    auto factory = NewFactory();
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 10), 0));  // the first request always reads
    EXPECT_EQ(FProbe->reads.load(), 1);
    EXPECT_TRUE(sullaMappa());
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 11), 0));
    // The count stays at 1, and {MAPPA} arriving on 11 July below shows that the map's reading was
    // used, though the controller's own covers that day as well.
    EXPECT_EQ(FProbe->reads.load(), 1);
    ASSERT_TRUE(factory->Situazione());
    EXPECT_EQ(factory->Situazione()->GetArrivalState(u"{MAPPA}"_s), TBookingsArrivalState::bas_Arrival);
    EXPECT_TRUE(sullaMappa());

    // June lies outside the map's reading: read for the controller alone.
    ASSERT_TRUE(ReadAndWait(*factory, D(6, 3), 0));
    EXPECT_EQ(FProbe->reads.load(), 2);
    EXPECT_EQ(factory->Situazione()->GetArrivalState(u"{JUN}"_s), TBookingsArrivalState::bas_Departure);
    EXPECT_TRUE(sullaMappa());
    // The controller and then the factory drop what they hold; the map's reading has to survive
    // both.
    factory->DbReadController()->Clear();
    factory->Clear();
    EXPECT_TRUE(sullaMappa());
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 12), 0));
    // With its own reading gone the controller can still serve 12 July from the map's, which
    // starts on 1 July, so no third read is made.
    EXPECT_EQ(FProbe->reads.load(), 2);
    EXPECT_TRUE(sullaMappa());
    EXPECT_EQ(UseCount(), 0);
}

TEST_F(SituazioneFactory, AFailedReadingGivesNoSituationAndTheNextRequestReads) {
    FProbe->failedResult = true;
    auto factory = NewFactory();
    // A failed reading still calls the end procedure, so the caller is not left waiting; it has to
    // look at the situation, which is null.
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 10), 0));
    EXPECT_FALSE(factory->Situazione());
    EXPECT_FALSE(factory->DbReadController()->LastResultSuccess());
    FProbe->failedResult = false;
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 10), 0));
    // The same day is asked for again, and a second read shows that the failed result was not kept
    // as covering it.
    EXPECT_EQ(FProbe->reads.load(), 2);
    EXPECT_TRUE(factory->Situazione());
}

TEST_F(SituazioneFactory, ARefusedReadCallsNobodyBack) {
    FProbe->refuse = true;
    auto factory = NewFactory();
    bool ended = false;
    EXPECT_FALSE(factory->ReadASync(D(7, 10), 0, QString(), true, false, [&] { ended = true; }));
    EXPECT_FALSE(factory->DbReadController()->LetturaInCorso());
    // Lets a wrongly queued call run before the flag is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
}

TEST_F(SituazioneFactory, ARequestWhileAReadRunsIsRefusedAndTheFirstKeepsItsValues) {
    // Holds the first read in its thread, so that the second request surely arrives while it runs.
    FProbe->block = true;
    auto factory = NewFactory();
    bool first = false, second = false;
    ASSERT_TRUE(factory->ReadASync(D(7, 10), 0, QString(), true, false, [&] { first = true; }));
    EXPECT_FALSE(factory->ReadASync(D(7, 11), 0, QString(), true, false, [&] { second = true; }));
    FProbe->Release();
    ASSERT_TRUE(WaitFor([&] { return first; }));
    EXPECT_FALSE(second);
    // The refused request for 11 July must not have changed the dates the first one will be
    // prepared with.
    EXPECT_EQ(factory->Situazione()->FDateStart_Included, D(7, 10));
}

TEST_F(SituazioneFactory, ANewerRequestDropsTheEndOfTheOlderOne) {
    auto factory = NewFactory();
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 10), 0));
    bool first = false, second = false;
    // Both days are covered by the reading just made, so no read is running and the second request
    // is accepted; it replaces the first, whose preparation may already have begun.
    ASSERT_TRUE(factory->ReadASync(D(7, 11), 0, QString(), true, false, [&] { first = true; }));
    ASSERT_TRUE(factory->ReadASync(D(7, 12), 0, QString(), true, false, [&] { second = true; }));
    ASSERT_TRUE(WaitFor([&] { return second; }));
    // Waits for the older task and then delivers what it may have queued, so that a late end
    // procedure would be caught by the next check.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(first);
    EXPECT_EQ(factory->Situazione()->FDateStart_Included, D(7, 12));
    EXPECT_EQ(UseCount(), 0);
}

TEST_F(SituazioneFactory, AnErrorOnTheTaskIsCaughtAndReported) {
    auto factory = NewFactory();
    // The end procedure runs even when the preparation raises, so the wait succeeds. The error is
    // kept as text and no situation is left.
    ASSERT_TRUE(ReadAndWait(*factory, 0, 0));  // no first day: the preparation raises
    EXPECT_EQ(FProbe->windows.last(), std::make_pair(D(7, 8), D(9, 30)));  // today's window
    EXPECT_FALSE(factory->Situazione());
    EXPECT_EQ(factory->ErroreUltimaLettura(), u"Error Message"_s);
    // The use of the shared reading must be released on the error path too.
    EXPECT_EQ(UseCount(), 0);
}

TEST_F(SituazioneFactory, FreedWhileTheReaderIsBlocked) {
    FProbe->block = true;
    auto factory = NewFactory();
    bool ended = false;
    ASSERT_TRUE(factory->ReadASync(D(7, 10), 0, QString(), true, false, [&] { ended = true; }));
    // The factory goes while its read is held. The reader's thread keeps its own copy of the
    // procedure and will still call it.
    factory.reset();
    FProbe->Release();
    // Once this is 1 the answer has come to the main thread with the factory gone. Checking the
    // flag earlier would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return FProbe->delivered.load() == 1; }));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    EXPECT_EQ(UseCount(), 0);
}

TEST_F(SituazioneFactory, FreedWhileThePreparationRuns) {
    auto factory = NewFactory();
    ASSERT_TRUE(ReadAndWait(*factory, D(7, 10), 0));
    bool ended = false;
    // A covering reading: the preparation task starts at once and the factory goes under it.
    ASSERT_TRUE(factory->ReadASync(D(7, 11), 0, QString(), true, false, [&] { ended = true; }));
    factory.reset();
    // Lets the orphaned task finish and its queued end be handled, so the checks see the final
    // state: nobody called and no use left open.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    EXPECT_EQ(UseCount(), 0);
}

}  // namespace SituazioneArriviEPartenze_Factory_Test_detail
