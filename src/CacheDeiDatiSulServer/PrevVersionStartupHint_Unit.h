#pragma once
// The start-up's look at earlier seasons: the detection, run at most once per process, and the
// one-time hint that an earlier season's embedded data can be imported.

#include <QString>
#include <cstdint>
#include <functional>

struct TPrevVersionStartupHint {
    TPrevVersionStartupHint() = delete;

    // The most recent earlier season whose installation kept its data embedded, or 0. The
    // first call detects and writes the detection's log text (or its failure) to a_log; later
    // calls return the kept year.
    static int32_t DetectPreviousVersions(const std::function<void(const QString&)>& a_log = {});
    // Forgets the kept year (tests, or a documents folder changed).
    static void Reset();

    // True when the hint for a_prevYear must be shown now: not shown before (the flag is then
    // recorded), the earlier database file exists and that season kept its data embedded. A
    // status file that does not read is told instead (kept as ".bak", not written over).
    static bool DaMostrare(int32_t a_prevYear);
    static QString Testo();
};
