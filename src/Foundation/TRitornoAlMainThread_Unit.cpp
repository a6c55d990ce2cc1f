#include "Foundation/TRitornoAlMainThread_Unit.h"

#include <QObject>
#include <mutex>

#include "Foundation/UIExceptionGuard_Unit.h"

struct TRitornoAlMainThread::THandle::TStato {
    std::mutex M;
    QObject* Context = nullptr;
};

void TRitornoAlMainThread::THandle::Posta(const QString& a_origine, std::function<void()> a_fn) const {
    if (!FStato) return;
    std::lock_guard g(FStato->M);
    if (!FStato->Context) return;
    // Posted under the lock: the owner cannot free the context meanwhile; once it does, Qt drops
    // the events still queued for it.
    QMetaObject::invokeMethod(
        FStato->Context, [a_origine, fn = std::move(a_fn)] { TUIExceptionGuard::Esegui(a_origine, fn); },
        Qt::QueuedConnection);
}

TRitornoAlMainThread::TRitornoAlMainThread() : FContext(std::make_unique<QObject>()) {
    FHandle.FStato = std::make_shared<THandle::TStato>();
    FHandle.FStato->Context = FContext.get();
}

TRitornoAlMainThread::~TRitornoAlMainThread() {
    {
        std::lock_guard g(FHandle.FStato->M);
        FHandle.FStato->Context = nullptr;
    }
    FContext.reset();
}
