#pragma once
// One handler of application events for the whole process, shared: up to ten parts of the
// program register their own handler and receive every event (later registrations first). The
// events come from Qt: the application's state changes, aboutToQuit and file-open requests; the
// low-memory and time-change events of other platforms never come. Main thread only.

#include <QString>
#include <cstdint>
#include <functional>

class QObject;

enum class TApplicationEvent {
    FinishedLaunching,
    BecameActive,
    WillBecomeInactive,
    EnteredBackground,
    WillBecomeForeground,
    WillTerminate,
    LowMemory,
    TimeChange,
    OpenURL,
};

struct TAppEvent_Controller {
    TAppEvent_Controller() = delete;
    static constexpr int kMaxHandlers = 10;
    // The context is the object the event is about (null, or the file-open event's URL holder).
    using THandler = std::function<bool(TApplicationEvent a_event, QObject* a_context)>;

    // The new registration's id, or -1 when all ten entries are taken.
    static int32_t AddHandler(THandler a_handler);
    // Ids of 0 or below are ignored; the caller's id becomes -1.
    static void RemoveHandler(int32_t& a_id);

    // The dispatcher: every registered handler, from the last entry to the first. Always true.
    static bool Dispatch(TApplicationEvent a_event, QObject* a_context = nullptr);
    // Whether the dispatcher is connected to the application object.
    static bool Installato();
    static int32_t NumeroRegistrazioni();
    // The URL of the last file-open request (what an OpenURL handler reads).
    static QString UltimoUrl();
};
