/*
 * Drives the static one-shot timer pool from outside: a test starts closures, pumps the event loop
 * with Attendi or AttendiFinche, and reads ElencoItem to see which pool items are busy. The pool
 * is shared by the whole process, so the fixture empties it before and after each test, and the
 * item counts asserted here start from zero. Closures arrive through the event loop, so they run
 * only while a test is pumping, and the locals they capture by reference must outlive that
 * pumping.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <memory>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UIKitTestWait.h"

using namespace Qt::StringLiterals;

namespace TTimerOneShot_Test_detail {
using uikit_test::Attendi;
using uikit_test::AttendiFinche;

class TimerOneShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma();  // a fresh pool per test
    }
    // A handler set by a test refers to that test's locals, which are already gone here, so it is
    // removed before the pool is freed.
    void TearDown() override {
        TUIExceptionGuard::SetOnErrore(nullptr);
        TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma();
    }

    // An empty pool also gives true, so this alone does not show that an item exists.
    static bool NessunoInCorso() {
        for (const auto& i : TTimerOneShot::ElencoItem())
            if (i.Running) return false;
        return true;
    }
};

TEST_F(TimerOneShotTest, ZeroIntervalRaisesAndLeavesTheNewItemFree) {
    bool ran = false;
    try {
        TTimerOneShot::Start(0, [&] { ran = true; });
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: IntervalMSec."_s);
    }
    // The refused call has already added its item to the pool; it must stay there as not running,
    // ready for reuse.
    const auto items = TTimerOneShot::ElencoItem();
    ASSERT_EQ(items.size(), 1);
    EXPECT_FALSE(items[0].Running);
    Attendi(30);
    EXPECT_FALSE(ran);
}

TEST_F(TimerOneShotTest, ClosureRunsLaterOnTheMainThreadNeverInsideStart) {
    QThread* ranOn = nullptr;
    TTimerOneShot::Start(1, [&] { ranOn = QThread::currentThread(); });
    // The event loop has not run since Start, so a value here would mean that Start called the
    // closure itself.
    EXPECT_EQ(ranOn, nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return ranOn != nullptr; }));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

TEST_F(TimerOneShotTest, TwoPendingCallsUseTwoItemsAndAThirdReusesTheFirst) {
    int runs = 0;
    TTimerOneShot::Start(10, [&] { ++runs; });
    TTimerOneShot::Start(10, [&] { ++runs; });
    auto items = TTimerOneShot::ElencoItem();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].Running);
    EXPECT_TRUE(items[1].Running);
    EXPECT_LT(items[0].ID, items[1].ID);
    ASSERT_TRUE(AttendiFinche([&] { return runs == 2; }));
    EXPECT_TRUE(NessunoInCorso());

    // The third call takes the first free item: item 0 is busy again under the new text, item 1
    // stays idle and no third item appears.
    TTimerOneShot::Start(
        10, [&] { ++runs; }, u"terzo"_s);
    items = TTimerOneShot::ElencoItem();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].Running);
    EXPECT_EQ(items[0].DisplayText, u"terzo"_s);
    EXPECT_FALSE(items[1].Running);
    ASSERT_TRUE(AttendiFinche([&] { return runs == 3; }));
    // The text belongs to one call and is cleared once that call has finished.
    EXPECT_TRUE(TTimerOneShot::ElencoItem()[0].DisplayText.isEmpty());
}

TEST_F(TimerOneShotTest, ChainedStartGetsAnotherItemAndTheFirstIsFreedAfterItsClosure) {
    int runs = 0;
    bool primoInCorsoDuranteLaCatena = false;
    TTimerOneShot::Start(5, [&] {
        ++runs;
        // The outer closure is still running here, so item 0 is not yet free and this call needs a
        // second item.
        TTimerOneShot::Start(5, [&] { ++runs; });
        const auto items = TTimerOneShot::ElencoItem();
        primoInCorsoDuranteLaCatena = items.size() == 2 && items[0].Running && items[1].Running;
    });
    ASSERT_TRUE(AttendiFinche([&] { return runs == 2; }));
    EXPECT_TRUE(primoInCorsoDuranteLaCatena);
    EXPECT_TRUE(NessunoInCorso());
}

class TContaMessaggi final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString&) override { ++Mostrati; }
    int Mostrati = 0;
};

TEST_F(TimerOneShotTest, ClosureThatRaisesIsLoggedNotShownAndItsItemIsReused) {
    auto dialog = std::make_shared<TContaMessaggi>();
    TDialogService::Install(dialog);
    QString logged;
    TUIExceptionGuard::SetOnErrore([&](const QString&, const QString& a_msg) { logged = a_msg; });
    bool dopo = false;
    TTimerOneShot::Start(2, [] { throw Exception(u"rotto"_s); });
    ASSERT_TRUE(AttendiFinche([&] { return !logged.isEmpty(); }));
    EXPECT_EQ(logged, u"rotto"_s);
    EXPECT_EQ(dialog->Mostrati, 0);
    // The logged message alone does not show that the item is free, so its release is awaited
    // separately; the count of 1 below depends on it.
    ASSERT_TRUE(AttendiFinche([&] { return NessunoInCorso(); }));

    TTimerOneShot::Start(2, [&] { dopo = true; });
    EXPECT_EQ(TTimerOneShot::ElencoItem().size(), 1);
    ASSERT_TRUE(AttendiFinche([&] { return dopo; }));
    // TearDown resets the error handler and the pool but not the dialog service, so the test
    // removes it here.
    TDialogService::Install(nullptr);
}

TEST_F(TimerOneShotTest, FreeingThePoolDropsPendingClosures) {
    int runs = 0;
    TTimerOneShot::Start(5, [&] { ++runs; });
    TTimerOneShot::Start(8, [&] { ++runs; });
    TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma();
    EXPECT_TRUE(TTimerOneShot::ElencoItem().isEmpty());
    // Pumps well past the 5 and 8 ms intervals, so a closure that survived would have run.
    Attendi(40);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerOneShotTest, ClosureNeverRunsAfterItsContextIsGone) {
    bool ran = false;
    auto owner = std::make_unique<QObject>();
    auto captured = std::make_shared<int>(7);
    // After captured is reset, the closure holds the only strong reference, so an expired watch
    // proves that the closure itself was destroyed.
    std::weak_ptr<int> watch = captured;
    TTimerOneShot::Start(5, owner.get(), [&ran, captured] { ran = *captured == 7; });
    captured.reset();
    owner.reset();
    // The pending call is dropped at once: its timer is free and its captures released.
    EXPECT_TRUE(NessunoInCorso());
    EXPECT_TRUE(watch.expired());
    Attendi(30);
    EXPECT_FALSE(ran);
}

TEST_F(TimerOneShotTest, ClosureWithALiveContextRuns) {
    bool ran = false;
    QObject owner;
    TTimerOneShot::Start(2, &owner, [&] { ran = true; });
    EXPECT_TRUE(AttendiFinche([&] { return ran; }));
}

TEST_F(TimerOneShotTest, StartFromAWorkerThreadRunsTheClosureOnTheMainThread) {
    QThread* ranOn = nullptr;
    // The worker runs just this function and no event loop, so a timer living in that thread would
    // not fire. The inner closure refers to the test's ranOn, which outlives the worker.
    std::unique_ptr<QThread> worker(
        QThread::create([&] { TTimerOneShot::Start(2, [&] { ranOn = QThread::currentThread(); }); }));
    worker->start();
    ASSERT_TRUE(worker->wait(calvexa_test::kHangMs));
    ASSERT_TRUE(AttendiFinche([&] { return ranOn != nullptr; }));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

TEST_F(TimerOneShotTest, ClosureThatFreesThePoolFinishesSafely) {
    bool after = false;
    int others = 0;
    TTimerOneShot::Start(2, [&] {
        // The running closure belongs to the pool being freed. The next line still uses its
        // captures, so the closure must stay alive until it returns.
        TTimerOneShot::DistruggiPrimaDiChiudureIlProgramma();
        after = true;
    });
    TTimerOneShot::Start(30, [&] { ++others; });
    ASSERT_TRUE(AttendiFinche([&] { return after; }));
    Attendi(60);
    EXPECT_EQ(others, 0);
    // A new pool is made for the next call.
    bool again = false;
    TTimerOneShot::Start(2, [&] { again = true; });
    EXPECT_TRUE(AttendiFinche([&] { return again; }));
}

}  // namespace
