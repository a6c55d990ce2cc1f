#pragma once
// The base of the small controllers that show one frame as a modal panel over a parent and later
// close it. It fixes the order in which the shown view and the view underneath are told about entry
// and exit, refuses a second show or close while one is under way, and defers the close (10 ms), so
// that a close asked from inside the view's own handler runs after that handler has returned.
// Refusals never raise: they are written through ScriviLog. Main thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <QWidget>

class QObject;
class QWidget;

class TQBX_nov2015_ModalViewController {
public:
    TQBX_nov2015_ModalViewController();
    virtual ~TQBX_nov2015_ModalViewController();
    TQBX_nov2015_ModalViewController(const TQBX_nov2015_ModalViewController&) = delete;
    TQBX_nov2015_ModalViewController& operator=(const TQBX_nov2015_ModalViewController&) = delete;

    // An empty hook that the destructor calls.
    void Dealloca() {}

    // ShowModalInParent without a parent.
    void ShowModal(QWidget* a_frame);
    // Shows a_frame inside a_parent; without one, in the frame's own parent; without that, a frame
    // that is a window with an owner goes into the owner's window. A frame without alignment fills
    // the parent (Contents). The view underneath, when it is a frame (not a window), is told it
    // leaves, then the shown view that it enters.
    void ShowModalInParent(QWidget* a_frame, QWidget* a_parent);
    // 0: AvviaChiusuraViewConAnimazione now; otherwise after the delay.
    void CloseView(uint32_t a_delayMs);
    // True when a view is open and held (a close is then under way, started now or earlier).
    bool AvviaChiusuraViewConAnimazione();
    // The open view's back-key answer; true when none is open.
    bool AndroidBack();

    bool IsViewAperta() const { return FViewAperta; }
    bool IsAnimazioneInCorso() const { return FAnimazioneInCorso; }
    QWidget* ModalView() const { return FModalView_Weak.data(); }

protected:
    // Called once the close has ended and the fields are cleared; every descendant overrides it
    // (typically to free its view and call its own on-close callback).
    virtual void ChiusuraViewTerminata();
    // The trace sink of every line of the controller; the base writes nothing. The constructor's
    // and destructor's lines reach only the base (C++ calls no override from there).
    virtual void ScriviLog(const QString& a_text);

    // The context of the controller's deferred steps: they die with it.
    QObject* Contesto() const { return FContesto.get(); }

    bool FAnimazioneInCorso = false;
    bool FViewAperta = false;
    QPointer<QWidget> FModalView_Weak;  // not owned: the descendant that made it frees it

private:
    void PassoDiChiusura();
    std::unique_ptr<QObject> FContesto;
};
