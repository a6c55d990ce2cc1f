#pragma once
// Runs a procedure once after a delay on the main thread: a thin front of TTimerOneShot.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QTimer;

class TEseguiAzioneConRitardo {
public:
    using TProc = std::function<void()>;

    // a_context (may be null): the call is dropped when it is gone first.
    static void Esegui(uint32_t a_msec, TProc a_proc, const QString& a_displayText, const QObject* a_context = nullptr);
    // The same without a trace text (the flag has no effect).
    static void Esegui(uint32_t a_msec, TProc a_proc, bool a_showRefCount);

    TEseguiAzioneConRitardo();
    ~TEseguiAzioneConRitardo();
    TEseguiAzioneConRitardo(const TEseguiAzioneConRitardo&) = delete;
    TEseguiAzioneConRitardo& operator=(const TEseguiAzioneConRitardo&) = delete;

private:
    std::unique_ptr<QTimer> FTimer;
    TProc FUserCallback;
};
