#pragma once
// Slides a frame up over the whole window that holds a control, and later slides it down and
// frees it, telling the frame each stage when it implements I_QBX_ModalFrameAnimation. Each slide
// keeps its own frame and its own procedures: a frame shown while another one is being hidden is
// not touched by the end of that hide. Main thread only.

#include <QPointer>
#include <QWidget>
#include <functional>

enum class TModalFrameAnimation_State_Enum { mfas_ShowStart, mfas_ShowEnd, mfas_HideStart, mfas_HideEnd, mfas_BeforeFree };

class I_QBX_ModalFrameAnimation {
public:
    virtual ~I_QBX_ModalFrameAnimation() = default;
    virtual void ModalFrameAnimation(TModalFrameAnimation_State_Enum a_state) = 0;
};

struct TQBXAnimator {
    TQBXAnimator() = delete;
    static constexpr int kDurataMs = 500;
    static constexpr int kRitardoNascondiMs = 100;

    // Raises "[TQBXAnimator].ShowView() view == null." / "... parentForm == null.".
    static void ShowView(QWidget* a_control, QWidget* a_view, std::function<void()> a_shown, std::function<void()> a_hidden);
    // Raises "[TQBXAnimator].HideAndFree() Height!" for a missing view.
    static void HideAndFree(QWidget* a_view);
    static void SendSignal(QWidget* a_view, TModalFrameAnimation_State_Enum a_state);
    // The window at the root of a control (the control itself when it is one); null without.
    static QWidget* TrovaForm(QWidget* a_control);
    static void CreateAnimationDestroyer();
    static void Uninitialize();
};
