#pragma once
// Waiting in tests for work that the event loop delivers later (one-shot timers, queued calls).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <functional>

#include "TestSupport.h"

namespace uikit_test {

// Runs the event loop until a_cond holds; false when a_timeoutMs passed first.
// Waits for a state, not a time: the limit only catches a hang.
inline bool AttendiFinche(const std::function<bool()>& a_cond, int a_timeoutMs = calvexa_test::kHangMs) {
    QElapsedTimer t;
    t.start();
    while (!a_cond()) {
        if (t.elapsed() > a_timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for a_ms milliseconds.
inline void Attendi(int a_ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < a_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

}  // namespace uikit_test
