#pragma once
// The screen the program runs on (size, scale, orientation).

#include <QString>

class QScreen;

// In this order, as the platform numbers them.
enum class TScreenOrientation { Portrait, Landscape, InvertedPortrait, InvertedLandscape };

struct TScreenInfo {
    bool DatiValidi = false;  // the platform's screen service is there
    float Width = 0;
    float Height = 0;
    float Scale = 1.0f;
    TScreenOrientation Orientation = TScreenOrientation::Portrait;
    bool Landscape = false;
};
using TQBX_GetScreenSize_Result = TScreenInfo;

// The primary screen's information; without a screen: false, size 0 by 0, scale 1, portrait.
[[nodiscard]] bool GetScreenInfo(TScreenInfo& a_info);
// The same for a given screen (null: no screen service).
[[nodiscard]] bool GetScreenInfo(const QScreen* a_screen, TScreenInfo& a_info);

// Portrait kinds false, landscape kinds true; "Error Message" for any other value.
bool ScreenOrientation_IsLandscape(TScreenOrientation a_orientation);

// The device pixels per logical unit of the primary screen; 1 without one.
float GetScreenScale();
