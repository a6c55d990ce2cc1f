#include "Foundation/TLiberaInDisparte_Unit.h"

#include <atomic>

#include "Foundation/TFiloDiLavoro_Unit.h"

namespace {

// Set once the freeing thread is being destroyed (a plain flag: it outlives every static).
std::atomic<bool> gFinita{false};

// Made on first use; at the end of the process it frees what waits, then refuses.
struct TFiloDaLiberare {
    TFiloDiLavoro Filo;
    ~TFiloDaLiberare() { gFinita.store(true); }
};

TFiloDiLavoro& Filo() {
    static TFiloDaLiberare filo;
    return filo.Filo;
}

}  // namespace

void TLiberaInDisparte::Affida_Funzione(std::function<void()> a_libera) {
    if (!a_libera) return;
    if (gFinita.load()) a_libera();
    else Filo().Accoda(std::move(a_libera));
}

void TLiberaInDisparte::Attendi() {
    if (!gFinita.load()) Filo().Attendi();
}
