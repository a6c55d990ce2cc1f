/*
 * Counts up one atomic counter shared by all threads, starting at 1.
 */
#include "Foundation/Generazioni_Unit.h"

#include <atomic>

uint64_t Generazione_Nuova() {
    static std::atomic<uint64_t> ultima{0};
    return ultima.fetch_add(1, std::memory_order_relaxed) + 1;
}
