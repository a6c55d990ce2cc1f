#pragma once
// Hosts call the optional view interfaces of a screen (Foundation/IView_Unit.h, where the rules of
// how a frame is made are written) only when the screen has them. Every operation accepts null and
// a screen without the interface.

#include <QString>

#include "Foundation/IView_Unit.h"

class QObject;
class QWidget;

struct TQBX_ViewHelper {
    TQBX_ViewHelper() = delete;

    // The screen's back-key answer; true without the interface (and for null).
    static bool SendAndroidBack(QObject* a_view);
    static void PreparaPerAnimazioneDiIngresso(QObject* a_view, const TPreparaPerAnimazioneDiIngresso_Args& a_argsIn);
    static void PreparaPerAnimazioneDiIngresso(QObject* a_view);  // empty arguments
    // The screen's AnimazioneDiAperturaTerminata.
    static void AnimazioneDiIngressoTerminata(QObject* a_view);
    static void PreparaPerAnimazioneDiUscita(QObject* a_view);
    static void AnimazioneDiUscitaTerminata(QObject* a_view);
    static void PrimaDiChiamareFree(QObject* a_view);
    // Nothing for null; otherwise the screen leaves its parent, gets PrimaDiChiamareFree (when it
    // has it), the caller's variable becomes null and the screen is freed. Never call it from
    // inside one of the screen's own event handlers.
    static void FreeAndNilView(QWidget*& a_view);
    template <class T>
    static void FreeAndNilView(T*& a_view) {
        QWidget* w = a_view;
        a_view = nullptr;
        FreeAndNilView(w);
    }
    // Empty without the interface.
    static QString GetUniqueViewId(QObject* a_view);

    // Whether the object is a screen in the kit's sense: a widget with at least one view interface.
    static bool IsView(const QObject* a_obj);
};

// The target window gets the source window's position and size in one call; nothing when either
// is missing.
void Form_CopyBounds(const QWidget* a_source, QWidget* a_target);
