// What is handed over is freed on another thread, once, and waiting sees it freed.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "Foundation/TLiberaInDisparte_Unit.h"

namespace TLiberaInDisparte_Test_detail {

// The members are references because the object dies on another thread: the count and the thread
// id it reports into have to outlive it, so the test holds them as locals and waits before they go
// out of scope.
struct TTraccia {
    TTraccia(std::atomic<int>& a_freed, std::thread::id& a_where) : Freed(a_freed), Where(a_where) {}
    ~TTraccia() {
        Where = std::this_thread::get_id();
        ++Freed;
    }
    std::atomic<int>& Freed;
    std::thread::id& Where;
};

TEST(TLiberaInDisparte, HandedOverObjectsAreFreedOnceOffTheCallersThread) {
    std::atomic<int> freed{0};
    std::thread::id where;
    for (int i = 0; i < 3; ++i) TLiberaInDisparte::Affida(std::make_unique<TTraccia>(freed, where));
    TLiberaInDisparte::Affida(std::unique_ptr<TTraccia>());  // nothing to free
    // The id in where is not atomic and the destructors write it, so it may be read only after
    // this wait.
    TLiberaInDisparte::Attendi();
    EXPECT_EQ(freed.load(), 3);
    EXPECT_NE(where, std::this_thread::get_id());
}

TEST(TLiberaInDisparte, AClosureRunsOnceAndWaitingSeesItsEffects) {
    int runs = 0;
    TLiberaInDisparte::Affida_Funzione([&runs] { ++runs; });
    TLiberaInDisparte::Affida_Funzione(nullptr);
    TLiberaInDisparte::Attendi();
    EXPECT_EQ(runs, 1);
}

}  // namespace TLiberaInDisparte_Test_detail
