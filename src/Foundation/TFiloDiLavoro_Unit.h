#pragma once
// A thread of its own that runs the jobs it is given one after the other, in the order given.
// It is started with the first job. When it cannot be started, or once it is being destroyed, a
// job runs on the caller's thread instead. Destroyed, it runs what is queued before it ends.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class TFiloDiLavoro {
public:
    TFiloDiLavoro() = default;
    TFiloDiLavoro(const TFiloDiLavoro&) = delete;
    TFiloDiLavoro& operator=(const TFiloDiLavoro&) = delete;
    ~TFiloDiLavoro();

    // Runs a_lavoro on the thread after the jobs given before it, and waits for it; what it threw
    // is thrown here. Called on the thread itself, runs it at once.
    void Esegui(const std::function<void()>& a_lavoro);
    // Queues a_lavoro; it must not throw (what it throws is dropped).
    void Accoda(std::function<void()> a_lavoro);
    // Waits until every job given so far has run (at once on the thread itself).
    void Attendi();
    // True while a caller waits in Esegui or Attendi: a queued job that would wait for a lock
    // such a caller may hold gives up instead.
    bool QualcunoAttende() const;
    bool SuQuestoFilo() const;

private:
    void Lavora();
    // Queues a_lavoro (moved from only then) and gives its number, counted from 1; 0 when it is not
    // queued: the thread is being destroyed or cannot be started.
    uint64_t Metti(std::function<void()>& a_lavoro);

    mutable std::mutex FLock;
    std::condition_variable FNuovo, FFatto;
    std::deque<std::function<void()>> FCoda;
    uint64_t FDati = 0, FFinite = 0;
    int FInAttesa = 0;
    bool FFine = false;
    std::thread FFilo;
};
