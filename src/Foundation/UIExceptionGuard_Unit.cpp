/*
 * Runs a closure so that what it throws ends here. Esegui turns the exception into text and passes
 * it to Registra, which writes the line and then calls the one installed listener. That listener
 * is shared by all threads, so it is read and replaced under one mutex.
 */
#include "Foundation/UIExceptionGuard_Unit.h"

#include <QtGlobal>
#include <exception>
#include <mutex>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TServizioLog_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::mutex UIExceptionGuard_g_lock;
TUIExceptionGuard::TOnErrore& Listener() {
    // Allocated once and never freed, so an error recorded while static objects are being
    // destroyed still finds a live function object.
    static TUIExceptionGuard::TOnErrore* s = new TUIExceptionGuard::TOnErrore;
    return *s;
}
}  // namespace

bool TUIExceptionGuard::Esegui(const QString& a_origine, const std::function<void()>& a_fn) noexcept {
    // No function counts as success; calling an empty std::function would throw.
    if (!a_fn) return true;
    try {
        a_fn();
        return true;
    } catch (const Exception& e) {
        Registra(a_origine, e.Message());
    } catch (const std::exception& e) {
        Registra(a_origine, QString::fromUtf8(e.what()));
    } catch (...) {
        Registra(a_origine, u"unknown exception"_s);
    }
    return false;
}

void TUIExceptionGuard::Registra(const QString& a_origine, const QString& a_messaggio) noexcept {
    try {
        const QString line = u"["_s + a_origine + u"] ERR! "_s + a_messaggio;
        TServizioLog::Writeln(line);
        qWarning("%s", qUtf8Printable(line));
        TOnErrore listener;
        {
            // Copied under the lock but called after its release, so a listener may call
            // SetOnErrore itself without blocking on the mutex.
            std::lock_guard<std::mutex> g(UIExceptionGuard_g_lock);
            listener = Listener();
        }
        if (listener) listener(a_origine, a_messaggio);
    } catch (...) {
        // Recording an error must never become an error of its own.
    }
}

void TUIExceptionGuard::SetOnErrore(TOnErrore a_listener) {
    std::lock_guard<std::mutex> g(UIExceptionGuard_g_lock);
    Listener() = std::move(a_listener);
}
