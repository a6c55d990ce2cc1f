#pragma once
// Deferred work on the main thread: a process-wide pool of one-shot timers, each of which runs one
// closure once after a delay and then goes back to the pool (it never shrinks).
//
// Every closure runs on the main thread, never inside the Start call, one at a time between other
// events. A closure given a context object never runs once that object is gone (its pending call
// is dropped and the timer goes back to the pool). An exception raised by a closure is recorded
// (TUIExceptionGuard: trace and Qt warning), nothing is shown, and the timer goes back to the pool.
// There is no cancel: a scheduled call runs unless its context or the pool is destroyed first.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class TTimerOneShotItem;

class TTimerOneShot {
public:
    using TProc = std::function<void()>;

    // One timer of the pool as it is now (diagnostics and tests).
    struct TItemInfo {
        int32_t ID = 0;        // from a process-wide counter, 1, 2, 3... in order of creation
        bool Running = false;  // pending or running its closure
        QString DisplayText;   // the label of the pending call, empty when free
    };

    // Runs a_proc once on the main thread a_intervalMSec ms from now, unless a_context (may be
    // null: no owner, for work that touches only process-wide objects) is destroyed first.
    // Raises Exception "Argument is null: IntervalMSec." for 0 ms; nothing is scheduled then.
    // Callable from any thread: off the main thread the call is handed to the main thread.
    static void Start(uint32_t a_intervalMSec, const QObject* a_context, TProc a_proc,
                      const QString& a_displayText = QString());
    static void Start(uint32_t a_intervalMSec, TProc a_proc, const QString& a_displayText = QString());

    // Frees the pool: pending closures are dropped without running. A later Start makes a new
    // pool (the program calls this while its main window is destroyed, and the pool goes with the
    // application object in any case).
    static void DistruggiPrimaDiChiudureIlProgramma();

    // The pool's timers in list order (empty when there is no pool).
    static QList<TItemInfo> ElencoItem();

    ~TTimerOneShot();

private:
    TTimerOneShot();
    void StartNelPool(uint32_t a_intervalMSec, const QObject* a_context, TProc a_proc, const QString& a_displayText);

    struct TData;
    std::unique_ptr<TData> FData;
};
