#include "Foundation/TLiberaInDisparte_Unit.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Set once the queue is gone (a plain flag: it outlives every static).
std::atomic<bool> gFinita{false};

class TCodaDaLiberare {
public:
    ~TCodaDaLiberare() {
        gFinita.store(true);
        {
            std::lock_guard lock(FLock);
            FChiusa = true;
            FCambio.notify_all();
        }
        if (FThread.joinable()) FThread.join();
        // Whatever came in while the thread was ending.
        for (auto& f : FAttesa) f();
    }

    // False when the caller must free at once.
    bool Metti(std::function<void()>& a_libera) {
        std::lock_guard lock(FLock);
        if (FChiusa) return false;
        if (!FThread.joinable()) {
            try {
                FThread = std::thread([this] { Ciclo(); });
            } catch (...) {
                return false;
            }
        }
        FAttesa.push_back(std::move(a_libera));
        FCambio.notify_one();
        return true;
    }

    void Attendi() {
        std::unique_lock lock(FLock);
        FCambio.wait(lock, [&] { return (FAttesa.empty() && FInCorso == 0) || !FThread.joinable(); });
    }

private:
    void Ciclo() {
        std::unique_lock lock(FLock);
        for (;;) {
            FCambio.wait(lock, [&] { return !FAttesa.empty() || FChiusa; });
            if (FAttesa.empty()) return;
            std::function<void()> f = std::move(FAttesa.front());
            FAttesa.pop_front();
            ++FInCorso;
            lock.unlock();
            try {
                f();
                f = nullptr;
            } catch (...) {
                // a destructor that throws: what it held is lost, the thread goes on
            }
            lock.lock();
            --FInCorso;
            FCambio.notify_all();
        }
    }

    std::mutex FLock;
    std::condition_variable FCambio;
    std::deque<std::function<void()>> FAttesa;
    int FInCorso = 0;
    bool FChiusa = false;
    std::thread FThread;
};

// Made on first use; at the end of the process it frees what waits, then refuses.
TCodaDaLiberare* Coda() {
    static TCodaDaLiberare coda;
    return &coda;
}

}  // namespace

void TLiberaInDisparte::Affida_Funzione(std::function<void()> a_libera) {
    if (!a_libera) return;
    if (!gFinita.load() && Coda()->Metti(a_libera)) return;
    a_libera();
}

void TLiberaInDisparte::Attendi() {
    if (!gFinita.load()) Coda()->Attendi();
}
