#include "Foundation/TInParti_Unit.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_thread{0};

// One call's parts: claimed one by one, by the caller and by the pool's threads alike.
struct TLavoro {
    const std::function<void(size_t)>* Parte = nullptr;
    size_t Parti = 0;
    size_t Prossima = 1;  // part 0 is the caller's
    size_t Finite = 0;    // of parts 1 onwards
    std::vector<std::exception_ptr>* Errori = nullptr;

    void Esegui(size_t a_k) const {
        try {
            (*Parte)(a_k);
        } catch (...) {
            (*Errori)[a_k] = std::current_exception();
        }
    }
};

// Threads kept for the parts once started: a call wakes waiting ones instead of starting its own,
// which on a busy machine could begin a good while after it was asked. A part no thread has
// taken when the caller is free is run by the caller, so that a late thread delays nothing and
// no call waits on parts nobody runs.
class TPool {
public:
    // Offers a_lavoro's parts to the threads: as many waiting ones woken, and more started when
    // those waiting, and those starting, are fewer than the parts nobody has taken.
    void Offri(TLavoro& a_lavoro) {
        size_t daAvviare = 0;
        {
            std::lock_guard lock(FLock);
            try {
                FCoda.push_back(&a_lavoro);
            } catch (...) {
                return;  // not offered: the caller runs every part
            }
            FNonPrese += a_lavoro.Parti - 1;
            const size_t sveglia = std::min(a_lavoro.Parti - 1, FLiberi);
            for (size_t i = 0; i < sveglia; ++i) FNuovo.notify_one();
            const size_t pronti = FLiberi + FInAvvio;
            if (FNonPrese > pronti) daAvviare = std::min(FNonPrese - pronti, kMassimo > FAvviati ? kMassimo - FAvviati : 0);
            FAvviati += daAvviare;
            FInAvvio += daAvviare;
        }
        for (size_t i = 0; i < daAvviare; ++i) {
            try {
                std::thread([this] { Lavora(); }).detach();
            } catch (...) {
                std::lock_guard lock(FLock);
                FAvviati -= daAvviare - i;  // no more threads to be had: the caller runs the parts
                FInAvvio -= daAvviare - i;
                break;
            }
        }
    }

    // The caller's share once its own part is done: every part not yet taken, then the wait
    // for those that are.
    void Completa(TLavoro& a_lavoro) {
        std::unique_lock lock(FLock);
        while (a_lavoro.Prossima < a_lavoro.Parti) {
            const size_t k = Prendi(a_lavoro);
            lock.unlock();
            a_lavoro.Esegui(k);
            lock.lock();
            ++a_lavoro.Finite;
        }
        FFatto.wait(lock, [&] { return a_lavoro.Finite == a_lavoro.Parti - 1; });
    }

private:
    // The most threads kept: a call asking for more shares its parts among those and itself.
    static constexpr size_t kMassimo = 64;

    // Under the lock: the next part of a_lavoro; a call with none left leaves the queue.
    size_t Prendi(TLavoro& a_lavoro) {
        const size_t k = a_lavoro.Prossima++;
        --FNonPrese;
        if (a_lavoro.Prossima == a_lavoro.Parti) {
            const auto it = std::find(FCoda.begin(), FCoda.end(), &a_lavoro);
            if (it != FCoda.end()) FCoda.erase(it);
        }
        return k;
    }

    void Lavora() {
        std::unique_lock lock(FLock);
        --FInAvvio;
        for (;;) {
            ++FLiberi;
            FNuovo.wait(lock, [this] { return !FCoda.empty(); });
            --FLiberi;
            while (!FCoda.empty()) {
                TLavoro& lavoro = *FCoda.front();
                const size_t k = Prendi(lavoro);
                lock.unlock();
                lavoro.Esegui(k);
                lock.lock();
                // Told under the lock: the caller cannot end the call, and its parts with it,
                // before this thread lets go of them.
                if (++lavoro.Finite == lavoro.Parti - 1) FFatto.notify_all();
            }
        }
    }

    std::mutex FLock;
    std::condition_variable FNuovo, FFatto;
    std::deque<TLavoro*> FCoda;  // calls with parts not yet taken
    size_t FNonPrese = 0;         // their parts not yet taken
    size_t FAvviati = 0;          // threads started
    size_t FInAvvio = 0;          // of those, not yet waiting for parts
    size_t FLiberi = 0;           // waiting for parts
};

TPool& Pool() {
    static auto* pool = new TPool();  // never destroyed: its threads wait on it until the process ends
    return *pool;
}

}  // namespace

int TInParti_Thread() {
    const int impostati = g_thread.load();
    return impostati > 0 ? impostati : std::max(1, QThread::idealThreadCount());
}

void TInParti_ImpostaThread(int a_thread) { g_thread.store(std::max(0, a_thread)); }

size_t TInParti_Quante(size_t a_n, size_t a_perParte, size_t a_massimo) {
    if (a_perParte == 0 || a_n < a_perParte * 2) return 1;
    return std::max<size_t>(1, std::min({a_massimo, size_t(TInParti_Thread()), a_n / a_perParte}));
}

void TInParti_Esegui(size_t a_parti, const std::function<void(size_t)>& a_parte) {
    if (a_parti == 0) return;
    std::vector<std::exception_ptr> errori(a_parti);
    TLavoro lavoro;
    lavoro.Parte = &a_parte;
    lavoro.Parti = a_parti;
    lavoro.Errori = &errori;
    if (a_parti > 1) Pool().Offri(lavoro);
    lavoro.Esegui(0);
    if (a_parti > 1) Pool().Completa(lavoro);
    for (const std::exception_ptr& e : errori)
        if (e) std::rethrow_exception(e);
}
