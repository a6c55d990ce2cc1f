#pragma once
// The way back from a pool task to the frame that started it: the task posts its outcome with
// the frame as context, and only while the frame lives. The frame lets go in its destructor,
// under the same lock under which a task posts, and Qt drops what was already posted to it; so
// an outcome never runs after its frame is gone, nor touches a frame being freed.
//
//   FRitorno = TKitRitorno::Crea(this);                        // in the constructor
//   FRitorno->Rilascia();                                       // first thing in the destructor
//   QThreadPool::globalInstance()->start([r = FRitorno, ...] { ...; r->Posta(u"..."_s, [=] { ... }); });

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

class TKitRitorno {
public:
    static std::shared_ptr<TKitRitorno> Crea(QObject* a_frame);
    explicit TKitRitorno(QObject* a_frame) : FFrame(a_frame) {}

    // Main thread, from the frame's destructor.
    void Rilascia();
    // Any thread: a_fn on the main thread while the frame lives; an exception it raises is
    // recorded under a_origine, never let out.
    void Posta(const QString& a_origine, std::function<void()> a_fn);

private:
    std::mutex FMutex;
    QObject* FFrame;
};
