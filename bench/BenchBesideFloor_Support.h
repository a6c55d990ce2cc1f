// Runs a bench's operation and its floor in turn, each iteration; the benchmark's own time is the
// operation's, and the counters report both means (in ms unless scaled) and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <time.h>

using TBenchClock = std::chrono::steady_clock;

inline double BenchSeconds(TBenchClock::time_point a, TBenchClock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The processor time of the whole process (CLOCK_PROCESS_CPUTIME_ID) or of the calling thread
// (CLOCK_THREAD_CPUTIME_ID), in seconds.
inline double BenchCpuSeconds(clockid_t a_clock) {
    timespec t{};
    clock_gettime(a_clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <typename TOp, typename TFloor>
void BenchBesideFloor(benchmark::State& state, TOp a_op, TFloor a_floor, const char* a_opName = "op_ms",
                      const char* a_floorName = "floor_ms", double a_scale = 1e3) {
    double op = 0, floor = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = TBenchClock::now();
        a_op();
        const auto t1 = TBenchClock::now();
        a_floor();
        const auto t2 = TBenchClock::now();
        state.SetIterationTime(BenchSeconds(t0, t1));
        op += BenchSeconds(t0, t1);
        floor += BenchSeconds(t1, t2);
        ++n;
    }
    if (n == 0) return;
    state.counters[a_opName] = op / double(n) * a_scale;
    state.counters[a_floorName] = floor / double(n) * a_scale;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
