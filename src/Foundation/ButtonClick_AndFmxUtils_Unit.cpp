/*
 * Defers a click's action to the event queue of the main thread, runs it once a minimum delay has
 * passed since the click, and turns exceptions into a logged and displayed message. Programma
 * records the sender and the captured click position, then EseguiAzione runs the action and frees
 * the sender's slot. Atomic flags beside them track shutdown and whether the application may
 * close; queued actions check the shutdown flag again before they run.
 */
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <atomic>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<bool> g_terminating{false};
std::atomic<int64_t> g_closeGateCount{0};
std::atomic<uint32_t> g_closeRequest{0};

// Touched on the main thread only.
QPointer<QObject> g_pendingSender;
// Stays set after the action ends, until the next accepted click replaces it.
std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> g_lastClickPosition;
QPointer<QCoreApplication> g_quitHookedOn;

void HookAboutToQuit() {
    QCoreApplication* app = QCoreApplication::instance();
    // The pointer empties when the application object is destroyed, so a later one gets its own
    // connection while the same one is connected only once.
    if (!app || g_quitHookedOn == app) return;
    g_quitHookedOn = app;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { g_terminating = true; });
}

const QString kOrigine = u"ButtonClick"_s;

void EseguiAzione(QObject* a_sender, bool a_haSender, const TButtonClickGuard::TProc& a_proc,
                  const TButtonClickGuard::TPrimaDellAzione& a_primaDellAzione) {
    if (IsApplicationTerminating()) return;
    // The separate flag tells a control destroyed meanwhile from a click that never had a sender;
    // the latter still runs.
    if (a_haSender && !a_sender) return;  // its control is gone
    QString errore;
    try {
        // If this step throws, the action itself is skipped and the error is reported below.
        if (a_primaDellAzione) a_primaDellAzione(a_sender);
        if (a_proc) a_proc();
    } catch (const Exception& e) {
        errore = e.Message();
    } catch (const std::exception& e) {
        errore = QString::fromUtf8(e.what());
    } catch (...) {
        errore = u"unknown exception"_s;
    }
    // Freed only after the action, so a repeated click during a nested event loop is still
    // ignored, but before the message, so the control answers again while it is shown.
    g_pendingSender.clear();
    // Tests for null, not empty: an exception whose text is empty but not null is still reported.
    if (!errore.isNull()) {
        TUIExceptionGuard::Registra(kOrigine, errore);
        (void)TUIExceptionGuard::Esegui(kOrigine, [&] { TDialogService::Get()->MostraMessaggio(errore); });
    }
}
}  // namespace

bool IsMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Differs from IsMainThread only when no application object exists: true here, false there.
bool IsMainThreadOrNoApplication() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void CheckMainThread() {
    if (!IsMainThread()) throw Exception(u"Requires Main thread."_s);
}

bool IsApplicationTerminating() {
    // Without an application object there is no event loop to serve, so this counts as
    // terminating.
    if (!QCoreApplication::instance()) return true;
    if (QCoreApplication::closingDown()) return true;
    return g_terminating.load();
}

void SetApplicationTerminating(bool a_value) { g_terminating = a_value; }

bool AppCanCloseNow() {
    int64_t expected = 0;
    // A compare-exchange of 0 with 0: succeeds exactly when the count is 0.
    return g_closeGateCount.compare_exchange_strong(expected, 0);
}

// Sets the lowest bit and leaves the others alone; repeating the call changes nothing.
void AppCloseRequest_Set() { g_closeRequest.fetch_or(1u); }

TOpaqueWaitView_ClickedControl_CapturePosition::TOpaqueWaitView_ClickedControl_CapturePosition(
    TOpaqueWaitViewPosition a_viewPosition, bool a_senderScreenValid, const QRectF& a_senderBounds,
    const QPointF& a_mouseScreenPos)
    : FViewPosition(a_viewPosition),
      FSenderScreenValid(a_senderScreenValid),
      FSenderBoundsInScreenCoordinates(a_senderScreenValid ? a_senderBounds : QRectF()),
      FMouseScreenPos(a_mouseScreenPos) {}

QObject* TButtonClickGuard::PendingSender() { return g_pendingSender.data(); }

void TButtonClickGuard::Programma(QObject* a_sender, TProc a_proc, int64_t a_delayMS, const TCattura& a_cattura,
                                  TPrimaDellAzione a_primaDellAzione) {
    CheckMainThread();
    HookAboutToQuit();
    // Clicks without a sender are never filtered here.
    if (a_sender && g_pendingSender == a_sender) return;  // its action is still pending
    const int64_t delay = DelayEffettivo(a_delayMS);
    auto stopwatch = std::make_shared<QElapsedTimer>();
    stopwatch->start();
    // A capture that raises leaves the slot as it was, so later clicks on the control still count.
    std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> capture = a_cattura ? a_cattura(a_sender) : nullptr;
    g_pendingSender = a_sender;
    g_lastClickPosition = std::move(capture);

    const bool haSender = a_sender != nullptr;
    QPointer<QObject> sender(a_sender);
    // Queued on the sender itself, the call is dropped by Qt if the control is destroyed first.
    QObject* context = a_sender ? a_sender : QCoreApplication::instance();
    // Never inside this call: the rest starts from the event queue.
    QMetaObject::invokeMethod(
        context,
        [=, proc = std::move(a_proc), prima = std::move(a_primaDellAzione)]() mutable {
            if (IsApplicationTerminating()) return;
            // Time spent in the queue counts towards the delay: with 300 ms effective and 120
            // already elapsed, the timer gets 180.
            const int64_t remaining = delay - stopwatch->elapsed();
            if (remaining <= 0) {
                EseguiAzione(sender.data(), haSender, proc, prima);
                return;
            }
            // The control may vanish or shutdown may begin during this wait, which is why
            // EseguiAzione repeats both checks.
            TTimerOneShot::Start(uint32_t(remaining), sender.data() ? static_cast<QObject*>(sender.data()) : nullptr,
                                 [=] { EseguiAzione(sender.data(), haSender, proc, prima); });
        },
        Qt::QueuedConnection);
}

std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> ButtonClick_GetLastClickPosition() {
    return g_lastClickPosition;
}
