#include "Foundation/TFiloDiLavoro_Unit.h"

#include <exception>

TFiloDiLavoro::~TFiloDiLavoro() {
    {
        std::lock_guard lock(FLock);
        FFine = true;
    }
    FNuovo.notify_all();
    if (FFilo.joinable()) {
        if (FFilo.get_id() == std::this_thread::get_id()) FFilo.detach();
        else FFilo.join();
    }
}

void TFiloDiLavoro::Lavora() {
    std::unique_lock lock(FLock);
    for (;;) {
        FNuovo.wait(lock, [this] { return FFine || !FCoda.empty(); });
        if (FCoda.empty()) return;
        std::function<void()> lavoro = std::move(FCoda.front());
        FCoda.pop_front();
        lock.unlock();
        try {
            lavoro();
        } catch (...) {
        }
        lavoro = nullptr;
        lock.lock();
        ++FFinite;
        FFatto.notify_all();
    }
}

uint64_t TFiloDiLavoro::Metti(std::function<void()>& a_lavoro) {
    uint64_t numero = 0;
    {
        std::lock_guard lock(FLock);
        if (FFine) return 0;
        if (!FFilo.joinable()) {
            try {
                FFilo = std::thread([this] { Lavora(); });
            } catch (...) {
                return 0;
            }
        }
        FCoda.push_back(std::move(a_lavoro));
        numero = ++FDati;
    }
    FNuovo.notify_one();
    return numero;
}

void TFiloDiLavoro::Accoda(std::function<void()> a_lavoro) {
    if (Metti(a_lavoro) != 0) return;
    try {
        a_lavoro();
    } catch (...) {
    }
}

void TFiloDiLavoro::Esegui(const std::function<void()>& a_lavoro) {
    if (SuQuestoFilo()) {
        a_lavoro();
        return;
    }
    std::exception_ptr errore;
    std::function<void()> lavoro = [&] {
        try {
            a_lavoro();
        } catch (...) {
            errore = std::current_exception();
        }
    };
    {
        std::lock_guard lock(FLock);
        ++FInAttesa;
    }
    const uint64_t mio = Metti(lavoro);
    {
        std::unique_lock lock(FLock);
        FFatto.wait(lock, [&] { return FFinite >= mio; });
        --FInAttesa;
    }
    if (mio == 0) lavoro();
    if (errore) std::rethrow_exception(errore);
}

void TFiloDiLavoro::Attendi() {
    if (SuQuestoFilo()) return;
    std::unique_lock lock(FLock);
    ++FInAttesa;
    const uint64_t dati = FDati;
    FFatto.wait(lock, [&] { return FFinite >= dati; });
    --FInAttesa;
}

bool TFiloDiLavoro::QualcunoAttende() const {
    std::lock_guard lock(FLock);
    return FInAttesa > 0;
}

bool TFiloDiLavoro::SuQuestoFilo() const {
    std::lock_guard lock(FLock);
    return FFilo.joinable() && FFilo.get_id() == std::this_thread::get_id();
}
