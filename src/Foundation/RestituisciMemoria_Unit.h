#pragma once
// Hands the memory freed on this process's threads back to the system. glibc keeps what a thread
// freed in that thread's arena; after a large piece of work the process would otherwise keep
// holding it. Elsewhere nothing happens.

#include <shared_mutex>

// Waits while a TRestituzioneSospesa lives (a step of work under the window's locks).
void RestituisciMemoriaLiberata();

// While one lives, no hand-back runs (one that is running is waited for first): a hand-back holds
// each arena's lock while it gives that arena's free pages back, tens of milliseconds after a
// season was freed, and any request of another thread in that arena waits for it meanwhile. Held
// around work that others wait for (a merge's step under the window's locks), never for long.
class TRestituzioneSospesa {
public:
    TRestituzioneSospesa();
    ~TRestituzioneSospesa();
    TRestituzioneSospesa(const TRestituzioneSospesa&) = delete;
    TRestituzioneSospesa& operator=(const TRestituzioneSospesa&) = delete;

private:
    std::shared_lock<std::shared_mutex> FLock;
};

// Puts in order what was freed into the calling thread's arena, before work that must not wait
// for the allocator (under a lock the window's thread waits for). glibc sorts the blocks freed
// since into its bins at the next requests that no freed block fits exactly, up to 10,000 blocks
// a request: after a season's objects were freed, a few requests take milliseconds each. Made
// here with no lock held, the requests under the lock find the bins sorted. Elsewhere nothing
// happens.
void RiordinaLaMemoriaLiberata();
