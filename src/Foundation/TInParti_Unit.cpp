#include "Foundation/TInParti_Unit.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace {
std::atomic<int> g_thread{0};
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
    std::vector<std::exception_ptr> errori(a_parti);
    const auto faiParte = [&](size_t a_k) {
        try {
            a_parte(a_k);
        } catch (...) {
            errori[a_k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    size_t fatte = 1;  // parts handed to a thread, from the second on
    try {
        for (; fatte < a_parti; ++fatte) threads.emplace_back(faiParte, fatte);
    } catch (...) {
        // a thread not started: its parts are made here
    }
    if (a_parti > 0) faiParte(0);
    for (size_t i = fatte; i < a_parti; ++i) faiParte(i);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errori)
        if (e) std::rethrow_exception(e);
}
