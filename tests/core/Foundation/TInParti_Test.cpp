// Every part runs once, the first on the calling thread, and a part's failure reaches the caller
// only after every part has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Foundation/TInParti_Unit.h"

namespace TInParti_Test_detail {

TEST(TInParti, EveryPartRunsOnceTheFirstOnTheCallingThread) {
    std::vector<std::atomic<int>> volte(4);
    std::thread::id primo;
    TInParti_Esegui(4, [&](size_t k) {
        if (k == 0) primo = std::this_thread::get_id();
        ++volte[k];
    });
    for (const auto& v : volte) EXPECT_EQ(v.load(), 1);
    EXPECT_EQ(primo, std::this_thread::get_id());
    TInParti_Esegui(0, [](size_t) { FAIL() << "no part to run"; });
}

TEST(TInParti, AFailedPartThrowsAfterTheOthersEnded) {
    std::atomic<int> finite{0};
    EXPECT_THROW(TInParti_Esegui(3,
                                 [&](size_t k) {
                                     if (k == 1) throw std::runtime_error("part 1");
                                     std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                     ++finite;
                                 }),
                 std::runtime_error);
    EXPECT_EQ(finite.load(), 2);
}

// Calls from many threads at once, each part calling again: every part of every call runs once.
TEST(TInParti, CallsAtOnceAndWithinPartsRunEveryPartOnce) {
    constexpr size_t kChiamanti = 6, kParti = 5, kDentro = 4;
    std::vector<std::atomic<int>> volte(kChiamanti * kParti * kDentro);
    std::vector<std::thread> chiamanti;
    for (size_t c = 0; c < kChiamanti; ++c)
        chiamanti.emplace_back([&, c] {
            for (int giro = 0; giro < 20; ++giro)
                TInParti_Esegui(kParti, [&](size_t p) {
                    TInParti_Esegui(kDentro, [&](size_t d) { ++volte[(c * kParti + p) * kDentro + d]; });
                });
        });
    for (std::thread& t : chiamanti) t.join();
    for (const auto& v : volte) EXPECT_EQ(v.load(), 20);
}

// With every kept thread held by another call's parts, a call still ends: its caller runs them.
TEST(TInParti, ACallEndsOnItsCallerWhileTheThreadsAreHeldElsewhere) {
    std::mutex lock;
    std::condition_variable cambiato;
    bool via = false;
    size_t ferme = 0;
    constexpr size_t kFerme = 100;  // more than the threads kept
    std::thread altro([&] {
        TInParti_Esegui(kFerme, [&](size_t) {
            std::unique_lock l(lock);
            ++ferme;
            cambiato.notify_all();
            cambiato.wait(l, [&] { return via; });
        });
    });
    const auto rilascia = [&] {
        {
            std::lock_guard l(lock);
            via = true;
        }
        cambiato.notify_all();
        altro.join();
    };
    // Once the other call has begun, its parts not yet taken come first for any thread that frees.
    {
        std::unique_lock l(lock);
        const bool tenute = cambiato.wait_for(l, std::chrono::seconds(60), [&] { return ferme >= 1; });
        ASSERT_TRUE(tenute) << "the other call's parts never started";
    }
    std::vector<std::thread::id> dove(4);
    auto fatto = std::async(std::launch::async, [&] {
        TInParti_Esegui(dove.size(), [&](size_t k) { dove[k] = std::this_thread::get_id(); });
        return std::this_thread::get_id();
    });
    const bool finita = fatto.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    rilascia();
    ASSERT_TRUE(finita) << "a call waited on parts nobody ran";
    const std::thread::id chiamante = fatto.get();
    for (const std::thread::id& d : dove) EXPECT_EQ(d, chiamante);
    EXPECT_EQ(ferme, kFerme);
}

TEST(TInParti, APartIsWorthTwiceItsItemsAndNoMoreThanTheMost) {
    EXPECT_EQ(TInParti_Quante(0, 1024), 1u);
    EXPECT_EQ(TInParti_Quante(2047, 1024), 1u);
    EXPECT_EQ(TInParti_Quante(100, 0), 1u);
    const size_t dueOPiu = TInParti_Quante(2048, 1024);
    EXPECT_GE(dueOPiu, 1u);
    EXPECT_LE(dueOPiu, 2u);
    EXPECT_LE(TInParti_Quante(1 << 20, 1024), 4u);
    EXPECT_LE(TInParti_Quante(1 << 20, 1024, 2), 2u);
}

// The processor's threads set bound the parts as the machine's do, whatever its size.
TEST(TInParti, TheThreadsSetBoundThePartsUntilTheMachinesAreBack) {
    const int macchina = TInParti_Thread();
    TInParti_ImpostaThread(2);
    EXPECT_EQ(TInParti_Thread(), 2);
    EXPECT_EQ(TInParti_Quante(1 << 20, 1024, 8), 2u);
    TInParti_ImpostaThread(8);
    EXPECT_EQ(TInParti_Quante(1 << 20, 1024, 8), 8u);
    EXPECT_EQ(TInParti_Quante(3 * 1024, 1024, 8), 3u);
    TInParti_ImpostaThread(0);
    EXPECT_EQ(TInParti_Thread(), macchina);
    EXPECT_GE(macchina, 1);
}

}  // namespace TInParti_Test_detail
