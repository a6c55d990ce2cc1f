#pragma once
// What the left bar of the beach view and its side lists share: how a list learns that it is
// slid or faded in and out, and the hand-back of a list's pool task to the list on the main
// thread, dropped once the list is gone.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>

class QWidget;

class IViewInOutAnimation {
public:
    virtual ~IViewInOutAnimation() = default;
    virtual void Animation_In_Start() = 0;
    virtual void Animation_In_End() = 0;
    virtual void Animation_Out_Start() = 0;
    virtual void Animation_Out_End() = 0;
};

enum class TViewInOutAnimationEventId : uint8_t { vioaeid_In_Start = 0, vioaeid_In_End, vioaeid_Out_Start, vioaeid_Out_End };

struct TViewInOutAnimationHelper {
    TViewInOutAnimationHelper() = delete;
    // The matching operation when the view is one; nothing otherwise.
    static void SendEvent(QWidget* AView, TViewInOutAnimationEventId AEventId);
};

// Held by a frame and by each of its pool tasks: Posta queues the closure to the frame (its
// context) from any thread; after Chiudi (the frame's destructor) nothing is queued any more,
// and what was queued before is dropped with the frame.
class TConsegnaAlFrame {
public:
    explicit TConsegnaAlFrame(QObject* a_frame) : FFrame(a_frame) {}
    void Chiudi() {
        std::lock_guard<std::mutex> l(FLock);
        FFrame = nullptr;
    }
    bool Posta(std::function<void()> a_proc) {
        std::lock_guard<std::mutex> l(FLock);
        if (!FFrame) return false;
        return QMetaObject::invokeMethod(FFrame, std::move(a_proc), Qt::QueuedConnection);
    }

private:
    std::mutex FLock;
    QObject* FFrame;
};
