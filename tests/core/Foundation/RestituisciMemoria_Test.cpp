#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "Foundation/RestituisciMemoria_Unit.h"

// A hand-back of freed memory holds each arena's lock while it runs: it waits while a step of
// work others wait for holds it off, and runs once the step is over.
TEST(RestituisciMemoria, AHandBackWaitsForTheStepThatHoldsItOff) {
    std::optional<TRestituzioneSospesa> sospesa(std::in_place);
    std::atomic<bool> restituita{false};
    std::thread t([&] {
        RestituisciMemoriaLiberata();
        restituita.store(true);
    });
    // The other thread has every chance to run meanwhile; it stays waiting whatever the timing.
    for (int i = 0; i < 2000 && !restituita.load(); ++i) std::this_thread::yield();
    EXPECT_FALSE(restituita.load());
    sospesa.reset();
    t.join();
    EXPECT_TRUE(restituita.load());
    // With nothing holding it off, a hand-back runs at once, and so does putting this thread's
    // freed memory in order.
    RestituisciMemoriaLiberata();
    RiordinaLaMemoriaLiberata();
}
