#pragma once
// Exceptions never cross a Qt event boundary: a one-shot timer's closure, a guarded click and the
// kit's slots run their work through Esegui, which catches everything, writes one line to the
// trace and to Qt's warning channel (so it is never lost), and returns false.

#include <QString>
#include <functional>

struct TUIExceptionGuard {
    TUIExceptionGuard() = delete;

    using TOnErrore = std::function<void(const QString& a_origine, const QString& a_messaggio)>;

    // Runs a_fn; true when it returned normally. An exception is recorded with Registra.
    static bool Esegui(const QString& a_origine, const std::function<void()>& a_fn) noexcept;

    // Writes "[<origine>] ERR! <messaggio>" to the trace (TServizioLog) and as a Qt warning,
    // then calls the installed listener. Never raises.
    static void Registra(const QString& a_origine, const QString& a_messaggio) noexcept;

    // One listener of recorded errors (tests, a future error log); an empty function removes it.
    // Called on the thread that recorded the error; an exception it raises is swallowed.
    static void SetOnErrore(TOnErrore a_listener);
};
