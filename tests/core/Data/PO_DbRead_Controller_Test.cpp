/*
 * Exercises the controller that reads bookings on a pool thread and reports back on the main
 * thread. A fake reader replaces the repository, so a test decides whether the read answers,
 * raises or stays blocked. The usual path is ReadASync, the reader on the worker, the in-thread
 * callback there, then a completion queued to the main thread that runs the end callbacks and last
 * sets the final state. That completion needs a running event loop, which the tests provide
 * through WaitFor or processEvents. The later tests clear or free the controller at awkward
 * moments of this path.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Data/PO_DbRead_Controller_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace PO_DbRead_Controller_Test_detail {

using S = TPO_DbRead_Controller_StateEnum;

namespace {

// A booking repository that answers fixed bookings, raises, or holds the reading until released.
class TFakeReader {
public:
    enum class Mode { Bookings, Raise, Block };
    explicit TFakeReader(Mode a_mode, int a_count = 2) : FMode(a_mode), FCount(a_count) {}

    TPO_DbRead_Controller::TReader Reader() {
        // The function keeps a bare this, so the fake must outlive every task that calls it. Tests
        // declare it before the controller, and those that drop a running read drain the pool
        // before the fake goes.
        return [this](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_filtro) {
            // Counted before the mode is looked at, so raising and blocked calls count too; atomic
            // because the worker writes what the test thread reads.
            ++FCalls;
            if (FMode == Mode::Raise) throw Exception(u"database locked"_s);
            if (FMode == Mode::Block) {
                std::unique_lock l(FM);
                // The predicate makes the order irrelevant: if Release came first, the wait
                // returns at once, and a spurious wake-up goes back to waiting.
                FCv.wait(l, [this] { return FReleased; });
            }
            auto list = std::make_unique<TElencoDi_Prenotazione>();
            for (int i = 0; i < FCount; ++i) {
                auto b = std::make_unique<TPrenotazione>();
                b->Id = u"{B%1}"_s.arg(i);
                list->Add(std::move(b));
            }
            return std::make_unique<TRepository_Prenotazioni_Select_Result>(a_filtro, std::move(list));
        };
    }
    // The flag is never set back, so after one Release later reads of the same fake pass straight
    // through.
    void Release() {
        std::lock_guard g(FM);
        FReleased = true;
        FCv.notify_all();
    }
    int Calls() const { return FCalls; }

private:
    Mode FMode;
    int FCount;
    std::atomic<int> FCalls{0};
    std::mutex FM;
    std::condition_variable FCv;
    bool FReleased = false;
};

std::shared_ptr<IRepository_Prenotazioni_Select_Args> Args() { return TRepository_Prenotazioni_Select_Args30gen::Create(); }

class PODbRead : public testing::Test {
protected:
    // Queued completions are delivered by the Qt event loop, which needs an application object.
    void SetUp() override { calvexa_test::EnsureApp(); }
    void TearDown() override {
        // Let every abandoned task finish and drop its queued completion before the next test.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    // qWaitFor processes events while it polls, so the queued completion can run; a plain sleep on
    // the main thread would never see the end.
    static bool WaitFor(const std::function<bool()>& a_pred) { return QTest::qWaitFor(a_pred, calvexa_test::kHangMs); }
};

TEST_F(PODbRead, TwoRequestsInARowReadOnce) {
    // The blocked reader keeps the first request running for certain when the second one arrives.
    TFakeReader fake(TFakeReader::Mode::Block);
    TPO_DbRead_Controller ctl(fake.Reader());
    EXPECT_EQ(ctl.State(), S::dbrcs_NonAvviato);
    int ends = 0;
    EXPECT_TRUE(ctl.ReadASync(Args(), [&] { ++ends; }));
    // A refused request also loses its end procedure, which is why ends stops at 1 below.
    EXPECT_FALSE(ctl.ReadASync(Args(), [&] { ++ends; }));
    EXPECT_TRUE(ctl.GetIsLetturaInCorso());
    fake.Release();
    ASSERT_TRUE(WaitFor([&] { return ctl.GetIsTerminato(); }));
    EXPECT_EQ(fake.Calls(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ctl.State(), S::dbrcs_TerminatoOK);
    ASSERT_NE(ctl.SelectResult(), nullptr);
    EXPECT_EQ(ctl.SelectResult()->POList()->Count(), 2);
    // Finished: a new request is taken and frees the previous result at once.
    EXPECT_TRUE(ctl.ReadASync(Args(), nullptr));
    // No race with the new read here: its completion cannot run before the event loop does, in the
    // next WaitFor.
    EXPECT_EQ(ctl.SelectResult(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return ctl.GetIsTerminato(); }));
    EXPECT_EQ(fake.Calls(), 2);
}

TEST_F(PODbRead, CallbacksInOrderBeforeTheStateChanges) {
    TFakeReader fake(TFakeReader::Mode::Bookings, 3);
    TPO_DbRead_Controller ctl(fake.Reader());
    QStringList seen;
    // Guards seen, which is appended to by both the worker and the main thread.
    std::mutex m;
    QThread* const mainThread = QCoreApplication::instance()->thread();
    ctl.OnLetturaAvviata = [&] {
        std::lock_guard g(m);
        seen.append(u"avviata"_s);
        EXPECT_TRUE(ctl.GetIsLetturaInCorso());
    };
    // Runs on the worker, before the completion reaches the main thread.
    ctl.OnLetturaTerminata_NelThread = [&] {
        std::lock_guard g(m);
        seen.append(QThread::currentThread() == mainThread ? u"nelThread:main"_s : u"nelThread:worker"_s);
    };
    ctl.OnLetturaTerminata = [&] {
        {
            std::lock_guard g(m);
            seen.append(QThread::currentThread() == mainThread ? u"terminata:main"_s : u"terminata:worker"_s);
        }
        // The state still says "reading" inside the end callbacks although the result is already
        // there; code called from here must look at SelectResult and not at GetIsTerminato.
        EXPECT_TRUE(ctl.GetIsLetturaInCorso());
        EXPECT_FALSE(ctl.GetIsTerminato());
        ASSERT_NE(ctl.SelectResult(), nullptr);
        EXPECT_EQ(ctl.SelectResult()->POList()->Count(), 3);
    };
    ASSERT_TRUE(ctl.ReadASync(Args(), [&] {
        {
            std::lock_guard g(m);
            seen.append(u"end"_s);
        }
        // The procedure passed to ReadASync runs after OnLetturaTerminata and still before the
        // state changes.
        EXPECT_FALSE(ctl.GetIsTerminato());
    }));
    {
        // Told on the caller's thread before the call returns; the worker may already have answered.
        std::lock_guard g(m);
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.front(), u"avviata"_s);
        EXPECT_FALSE(seen.contains(u"terminata:main"_s));
    }
    ASSERT_TRUE(WaitFor([&] { return ctl.GetIsTerminato(); }));
    std::lock_guard g(m);
    // The whole order for one read: start on the caller, in-thread callback on the worker, then
    // the two end callbacks on the main thread.
    EXPECT_EQ(seen, QStringList({u"avviata"_s, u"nelThread:worker"_s, u"terminata:main"_s, u"end"_s}));
}

TEST_F(PODbRead, RepositoryThatRaisesEndsInErrorAndCallbacksStillRun) {
    TFakeReader fake(TFakeReader::Mode::Raise);
    TPO_DbRead_Controller ctl(fake.Reader());
    bool inThread = false, ended = false, endProc = false;
    ctl.OnLetturaTerminata_NelThread = [&] { inThread = true; };
    ctl.OnLetturaTerminata = [&] { ended = true; };
    ASSERT_TRUE(ctl.ReadASync(Args(), [&] { endProc = true; }));
    ASSERT_TRUE(WaitFor([&] { return ctl.GetIsTerminato(); }));
    EXPECT_EQ(ctl.State(), S::dbrcs_TerminatoERR);
    EXPECT_EQ(ctl.SelectResult(), nullptr);
    // The in-thread callback is skipped when the read fails, while both main-thread callbacks run;
    // they must therefore cope with a null SelectResult.
    EXPECT_FALSE(inThread);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(endProc);
}

TEST_F(PODbRead, ACallbackThatRaisesDoesNotStopTheState) {
    TFakeReader fake(TFakeReader::Mode::Bookings);
    TPO_DbRead_Controller ctl(fake.Reader());
    bool endProc = false;
    ctl.OnLetturaTerminata = [] { throw Exception(u"boom"_s); };
    ASSERT_TRUE(ctl.ReadASync(Args(), [&] { endProc = true; }));
    ASSERT_TRUE(WaitFor([&] { return ctl.GetIsTerminato(); }));
    // The outcome reflects the read, not the callbacks: an exception in a callback is swallowed
    // and the state still reaches OK.
    EXPECT_EQ(ctl.State(), S::dbrcs_TerminatoOK);
    EXPECT_FALSE(endProc);  // a raise in the first skips the second
}

TEST_F(PODbRead, ClearDataFreesTheBookingsAndForgetsTheEnd) {
    TFakeReader fake(TFakeReader::Mode::Bookings);
    TPO_DbRead_Controller ctl(fake.Reader());
    ASSERT_TRUE(ctl.ReadASync(Args(), nullptr));
    ASSERT_TRUE(WaitFor([&] { return ctl.GetIsTerminato(); }));
    ctl.ClearData();
    EXPECT_FALSE(ctl.GetIsTerminato());
    // Clearing goes back to the initial state, not merely to an empty result.
    EXPECT_EQ(ctl.State(), S::dbrcs_NonAvviato);
    EXPECT_EQ(ctl.SelectResult(), nullptr);
}

TEST_F(PODbRead, ClearedWhileReadingDropsTheCompletion) {
    TFakeReader fake(TFakeReader::Mode::Block);
    TPO_DbRead_Controller ctl(fake.Reader());
    int ends = 0;
    ctl.OnLetturaTerminata = [&] { ++ends; };
    ASSERT_TRUE(ctl.ReadASync(Args(), [&] { ++ends; }));
    // The worker is still held in the reader, so the state is reset without waiting for it; the
    // late answer must then be discarded.
    ctl.ClearData();
    EXPECT_EQ(ctl.State(), S::dbrcs_NonAvviato);
    fake.Release();
    // Order matters: once the pool is idle any completion has been posted, and processEvents then
    // gives it the chance to run and be caught by the counters.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(ctl.State(), S::dbrcs_NonAvviato);
    EXPECT_EQ(ctl.SelectResult(), nullptr);
}

TEST_F(PODbRead, FreedWhileReadingNeitherCallsBackNorCrashes) {
    TFakeReader fake(TFakeReader::Mode::Block);
    int ends = 0;
    std::atomic<int> inThread{0};
    {
        TPO_DbRead_Controller ctl(fake.Reader());
        ctl.OnLetturaTerminata = [&] { ++ends; };
        ctl.OnLetturaTerminata_NelThread = [&] { ++inThread; };
        ASSERT_TRUE(ctl.ReadASync(Args(), [&] { ++ends; }));
    }  // freed here, the task still blocked in the repository
    fake.Release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
    // The worker must notice the loss as well: the in-thread callback is not called once the
    // controller is gone.
    EXPECT_EQ(inThread.load(), 0);
    // The read itself was not cancelled, it ran to its end and its answer was dropped.
    EXPECT_EQ(fake.Calls(), 1);
}

TEST_F(PODbRead, FreedWhileItsCompletionIsQueued) {
    TFakeReader fake(TFakeReader::Mode::Bookings);
    int ends = 0;
    {
        TPO_DbRead_Controller ctl(fake.Reader());
        ctl.OnLetturaTerminata = [&] { ++ends; };
        ASSERT_TRUE(ctl.ReadASync(Args(), nullptr));
        // Waiting for the pool does not run the main thread's events, so the completion stays
        // queued while the controller is destroyed.
        QThreadPool::globalInstance()->waitForDone();  // the completion is now queued
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
}

TEST_F(PODbRead, AnOwnerMayFreeTheControllerFromItsCallback) {
    TFakeReader fake(TFakeReader::Mode::Bookings);
    auto ctl = std::make_unique<TPO_DbRead_Controller>(fake.Reader());
    bool endProc = false;
    // Destroys the controller from inside its own completion, so afterwards that code may touch no
    // member, nor go on to the second callback.
    ctl->OnLetturaTerminata = [&] { ctl.reset(); };
    ASSERT_TRUE(ctl->ReadASync(Args(), [&] { endProc = true; }));
    // The pointer turning null is the signal here, as there is no longer a state to ask.
    ASSERT_TRUE(WaitFor([&] { return !ctl; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(endProc);
}

}  // namespace

}  // namespace PO_DbRead_Controller_Test_detail
