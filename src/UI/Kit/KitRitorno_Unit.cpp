/*
 * Queues outcomes to a frame; one mutex orders Rilascia and Posta, so after release nothing more
 * is queued.
 */
#include "UI/Kit/KitRitorno_Unit.h"

#include <QMetaObject>
#include <QObject>

#include "Foundation/UIExceptionGuard_Unit.h"

std::shared_ptr<TKitRitorno> TKitRitorno::Crea(QObject* a_frame) { return std::make_shared<TKitRitorno>(a_frame); }

void TKitRitorno::Rilascia() {
    std::lock_guard g(FMutex);
    FFrame = nullptr;
}

void TKitRitorno::Posta(const QString& a_origine, std::function<void()> a_fn) {
    std::lock_guard g(FMutex);
    if (!FFrame || !a_fn) return;
    // Queued even on the frame's own thread, so a_fn never runs under FMutex.
    QMetaObject::invokeMethod(
        FFrame, [origine = a_origine, fn = std::move(a_fn)] { TUIExceptionGuard::Esegui(origine, fn); },
        Qt::QueuedConnection);
}
