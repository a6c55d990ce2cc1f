/*
 * Asks Qt's input method whether the on-screen keyboard is shown, hides it, clears the focus, and
 * turns the keyboard's state into the delay that callers wait.
 */
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"

void TQBX_VirtualKeyboardUtils::HideVirtualKeyboard() {
    try {
        if (QGuiApplication::instance() == nullptr) return;
        QInputMethod* im = QGuiApplication::inputMethod();
        if (im && im->isVisible()) im->hide();
    } catch (...) {
        // The platform's keyboard service must never stop a screen.
    }
}

bool TQBX_VirtualKeyboardUtils::IsVirtualKeyboardVisible() {
    if (QGuiApplication::instance() == nullptr) return false;
    const QInputMethod* im = QGuiApplication::inputMethod();
    return im && im->isVisible();
}

int TQBX_VirtualKeyboardUtils::GetDelayMs(bool& a_tastieraAperta) {
    a_tastieraAperta = IsVirtualKeyboardVisible();
    return a_tastieraAperta ? 260 : 100;
}

int TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(QWidget* a_control) {
    bool aperta = false;
    // The delay is taken before the keyboard is hidden: asked afterwards, a keyboard already
    // reported as closed would give 100 instead of 260.
    const int delay = GetDelayMs(aperta);
    HideVirtualKeyboard();
    if (a_control) a_control->clearFocus();
    return delay;
}

void TQBX_VirtualKeyboardUtils::RimuoviFocused(QWidget* a_control) {
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_control, true);
    if (!form) return;
    // focusWidget() also names the child that would get the focus when the window is inactive, so
    // that one is cleared too.
    if (QWidget* f = form->focusWidget()) f->clearFocus();
}
