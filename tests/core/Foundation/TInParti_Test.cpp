// Every part runs once, the first on the calling thread, and a part's failure reaches the caller
// only after every part has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
