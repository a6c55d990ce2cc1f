#pragma once
// The on-screen keyboard (the platform's input method panel) and the focused control.

class QWidget;

struct TQBX_VirtualKeyboardUtils {
    TQBX_VirtualKeyboardUtils() = delete;

    // Hides the keyboard when it is shown; never raises.
    static void HideVirtualKeyboard();
    static bool IsVirtualKeyboardVisible();
    // 260 ms while the keyboard is shown (a_tastieraAperta true), 100 otherwise: the wait before a
    // screen's next step, so that the keyboard has closed.
    static int GetDelayMs(bool& a_tastieraAperta);
    // GetDelayMs, then hides the keyboard and takes the focus from the control (may be null).
    static int GetDelayMs_ResetFocus_CloseKB(QWidget* a_control);
    // Clears the focused control of the control's window.
    static void RimuoviFocused(QWidget* a_control);
};
