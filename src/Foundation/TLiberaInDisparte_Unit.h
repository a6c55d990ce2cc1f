#pragma once
// Frees large structures on a thread of its own, so that the thread that lets them go (the
// main thread swapping in a new reading) does not wait for tens of thousands of frees. What is
// handed over must be owned by nothing else and must not need any other object to be freed.
// At the end of the process the thread frees what is still waiting before it ends; from then
// on (and whenever the thread cannot be started) the caller frees at once.

#include <functional>
#include <memory>

class TLiberaInDisparte {
public:
    TLiberaInDisparte() = delete;

    // Takes ownership of a_oggetto and frees it later on the freeing thread.
    template <typename T>
    static void Affida(std::unique_ptr<T> a_oggetto) {
        if (!a_oggetto) return;
        Affida_Funzione([p = std::shared_ptr<T>(std::move(a_oggetto))]() mutable { p.reset(); });
    }
    // Runs a_libera on the freeing thread (on the caller's when there is none). The closure owns
    // what it frees; it must not throw.
    static void Affida_Funzione(std::function<void()> a_libera);
    // Waits until everything handed over so far is freed (tests, and before measuring memory).
    static void Attendi();
};
