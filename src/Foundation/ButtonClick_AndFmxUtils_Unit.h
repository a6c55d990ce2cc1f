#pragma once
// User-interface discipline that needs no widgets: the main-thread check, whether the program is
// closing, the close gate, where the last guarded click happened, and the guarded click's engine
// (the widget form, ButtonClick, is Kit/ButtonClick_Widgets_Unit.h: it adds the focus reset and
// the clicked control's rectangle).

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;

// True when the caller runs on the application object's thread (false without one).
bool IsMainThread();
// The same, but true also while there is no application object yet (a tool or a test without
// one runs everything on its only thread).
bool IsMainThreadOrNoApplication();
// Raises Exception "Requires Main thread." off the main thread; nothing otherwise.
void CheckMainThread();

// True without an application object, while it is being destroyed, once it was told to quit
// (its aboutToQuit), or once SetApplicationTerminating(true) was called (the main window does so
// when it starts to close).
bool IsApplicationTerminating();
void SetApplicationTerminating(bool a_value);

// The close gate: true while no operation forbids closing (nothing raises the count: always true).
bool AppCanCloseNow();
// Sets bit 0 of the close-request word; nothing reads it.
void AppCloseRequest_Set();

// Where the waiting overlay is to appear; ordinals kept.
enum class TOpaqueWaitViewPosition { oevp_NotSpecified, oevp_ScreenCenter, oevp_PressedControl, oevp_MousePos };

class IOpaqueWaitView_ClickedControl_CapturePosition {
public:
    virtual ~IOpaqueWaitView_ClickedControl_CapturePosition() = default;
    virtual TOpaqueWaitViewPosition GetViewPosition() const = 0;
    virtual bool GetSenderBoundsInScreenCoordinatesValid() const = 0;
    // Left, top, right, bottom in screen coordinates; all zero when not valid.
    virtual QRectF GetSenderBoundsInScreenCoordinates() const = 0;
    virtual QPointF GetMouseScreenPos() const = 0;
};

class TOpaqueWaitView_ClickedControl_CapturePosition final : public IOpaqueWaitView_ClickedControl_CapturePosition {
public:
    TOpaqueWaitView_ClickedControl_CapturePosition(TOpaqueWaitViewPosition a_viewPosition, bool a_senderScreenValid,
                                                   const QRectF& a_senderBounds, const QPointF& a_mouseScreenPos);
    TOpaqueWaitViewPosition GetViewPosition() const override { return FViewPosition; }
    bool GetSenderBoundsInScreenCoordinatesValid() const override { return FSenderScreenValid; }
    QRectF GetSenderBoundsInScreenCoordinates() const override { return FSenderBoundsInScreenCoordinates; }
    QPointF GetMouseScreenPos() const override { return FMouseScreenPos; }

private:
    TOpaqueWaitViewPosition FViewPosition;
    bool FSenderScreenValid;
    QRectF FSenderBoundsInScreenCoordinates;
    QPointF FMouseScreenPos;
};

// The guarded click: the action runs later on the main thread, no earlier than the delay after the
// click (0 or negative: 200 ms), once per click of the same object while its action is pending.
// Main thread only.
struct TButtonClickGuard {
    TButtonClickGuard() = delete;

    using TProc = std::function<void()>;
    // Captures where the click happened (may raise: then nothing is scheduled).
    using TCattura = std::function<std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition>(QObject* a_sender)>;
    // Runs on the main thread just before the action (the widget form resets the focus there).
    using TPrimaDellAzione = std::function<void(QObject* a_sender)>;

    // The engine of ButtonClick. The sender (may be null) is the pending call's context: when it is
    // destroyed first, the action is dropped. An exception of the action is recorded and shown to
    // the operator (the dialog service); it never leaves the queued call.
    static void Programma(QObject* a_sender, TProc a_proc, int64_t a_delayMS, const TCattura& a_cattura,
                          TPrimaDellAzione a_primaDellAzione);

    // The sender whose action is pending (null when none).
    static QObject* PendingSender();
    // The delay a guarded click waits for a_delayMS.
    static int64_t DelayEffettivo(int64_t a_delayMS) { return a_delayMS <= 0 ? 200 : a_delayMS; }
};

// The capture of the last guarded click (null before the first).
std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> ButtonClick_GetLastClickPosition();
