#pragma once
// The arithmetic of the map layout frame (a drawn beach in a pan-and-zoom viewer): zoom steps
// of 0.1 between 0.1 and 2.0 that keep the point at the centre of the view in place, the rule
// that tells a tap from a drag, and the process-wide copy of the beach window's options that
// the frame draws a beach with.

#include <QPointF>
#include <memory>

class TBeachView_Options_Cfg_Item;

struct TLayoutDisegno_Zoom {
    TLayoutDisegno_Zoom() = delete;
    static constexpr double kMin = 0.1;
    static constexpr double kMax = 2.0;
    static constexpr double kStep = 0.1;
    // Plus or minus one step, clamped.
    static double Step(double a_zoom, bool a_piu);
    // The viewport after going from a_z0 to a_z with the view a_w x a_h: with
    // f = (z - z0) / (2 z), (z / z0 (x + w f), z / z0 (y + h f)); unchanged for a zoom not above 0.
    static QPointF ViewportAfterZoom(QPointF a_vp, double a_z0, double a_z, double a_w, double a_h);
    // Rounded to whole device pixels.
    static QPointF RoundToDevicePixels(QPointF a_p, double a_deviceScale);
};

// A release at most 5 points from its press is a tap.
struct TLayoutDisegno_Tap {
    TLayoutDisegno_Tap() = delete;
    static constexpr double kMaxDistanza = 5.0;
    static bool IsTap(QPointF a_press, QPointF a_release);
};

// The beach window's options kept for the booking views it opens.
struct TLayoutDisegno_OpzioniSalvate {
    TLayoutDisegno_OpzioniSalvate() = delete;
    // Replaces the copy with a deep clone of a_item (null: no copy).
    static void BeachViewOptions_SaveCopy(const TBeachView_Options_Cfg_Item* a_item);
    static void BeachViewOptions_ClearSavedCopy();
    // A clone of the copy, null when none; any thread.
    static std::unique_ptr<TBeachView_Options_Cfg_Item> GetCopy();
};
