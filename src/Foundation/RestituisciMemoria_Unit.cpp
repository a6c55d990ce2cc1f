#include "Foundation/RestituisciMemoria_Unit.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#endif

namespace {
std::shared_mutex& LockDelleRestituzioni() {
    static std::shared_mutex m;
    return m;
}
}  // namespace

void RestituisciMemoriaLiberata() {
#if defined(__GLIBC__)
    const std::unique_lock lock(LockDelleRestituzioni());
    (void)malloc_trim(0);
#endif
}

TRestituzioneSospesa::TRestituzioneSospesa() : FLock(LockDelleRestituzioni()) {}

TRestituzioneSospesa::~TRestituzioneSospesa() = default;

void RiordinaLaMemoriaLiberata() {
#if defined(__GLIBC__)
    using TOrologio = std::chrono::steady_clock;
    // Below the threshold of the blocks mapped apart (FissaLaSogliaDeiBlocchiMappati), so that the
    // request goes through the arena's bins; a size no freed block is likely to fit exactly.
    constexpr size_t kRichiesta = 96 * 1024 + 40;
    // A request that sorts nothing takes a microsecond or two; one that sorts a full round of
    // blocks, a millisecond or more.
    constexpr auto kInOrdine = std::chrono::microseconds(50);
    constexpr int kGiri = 64;
    // Called through a volatile pointer: a request whose block is never used may be left out.
    void* (*volatile chiedi)(size_t) = std::malloc;
    for (int i = 0; i < kGiri; ++i) {
        const auto t0 = TOrologio::now();
        std::free(chiedi(kRichiesta));
        if (TOrologio::now() - t0 < kInOrdine) break;
    }
#endif
}
