#pragma once
// The way the full-window pickers come and go: up from below the window's bottom edge, and back
// down before they are taken off the window and freed.

#include <cstdint>
#include <functional>

class IPrimaDiChiamareFree;
class IViewAnimation;
class QWidget;

struct TKitPannelloDalBasso {
    TKitPannelloDalBasso() = delete;

    // Puts a_frame on a_form over its whole client area, just below the bottom edge, and slides it up.
    static void Entra(QWidget* a_frame, IViewAnimation* a_animazione, QWidget* a_form);
    // Slides a_frame down out of sight; a_msFine later a_dimentica runs, then the frame is hidden,
    // taken off the window, freed (PrimaDiChiamareFree) and deleted.
    static void Esce(QWidget* a_frame, IPrimaDiChiamareFree* a_free, uint32_t a_msFine,
                     std::function<void()> a_dimentica);
};
