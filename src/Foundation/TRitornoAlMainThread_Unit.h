#pragma once
// How pool tasks hand their outcome back to the main thread for an owner that may be freed
// first. The owner holds one of these (made and freed on the main thread); a task keeps a copy
// of its handle and posts through it. Once the owner is gone nothing posted runs, not even what
// was already queued; a post can never race the owner's destruction. What is posted runs inside
// TUIExceptionGuard, so no exception leaves the event loop.

#include <QString>
#include <functional>
#include <memory>

class QObject;

class TRitornoAlMainThread {
public:
    class THandle {
    public:
        // Queues a_fn to the main thread; dropped once the owner is gone.
        void Posta(const QString& a_origine, std::function<void()> a_fn) const;

    private:
        friend class TRitornoAlMainThread;
        struct TStato;
        std::shared_ptr<TStato> FStato;
    };

    TRitornoAlMainThread();
    ~TRitornoAlMainThread();
    TRitornoAlMainThread(const TRitornoAlMainThread&) = delete;
    TRitornoAlMainThread& operator=(const TRitornoAlMainThread&) = delete;

    THandle Handle() const { return FHandle; }
    // The context object the posts are delivered to (for one-shot timers of the owner).
    QObject* Context() const { return FContext.get(); }

private:
    std::unique_ptr<QObject> FContext;
    THandle FHandle;
};
