#pragma once
// A touch on an image viewer showing a drawn beach, turned into a point of the drawn bitmap and
// then into metres on the beach, where the spots are laid out.

#include <QPointF>
#include <QString>

class TConvertitore_Metri_Pixels_Nuovo;

// All distances in points of the viewer unless said otherwise.
struct TouchXY_to_CanvasXY_Result {
    float TouchX = 0, TouchY = 0;
    bool RisultatoValido = false;
    QString ErrorMessage;
    float VPX = 0, VPY = 0;  // the viewer's viewport position
    float Zoom = 0;          // the viewer's bitmap scale
    float BitmapCanvasScale = 0;
    float TouchX_Plus_VPX = 0, TouchY_Plus_VPY = 0;
    float ImageControlOffsetX = 0, ImageControlOffsetY = 0;  // the viewer's inner image control
    float ImageControlWidth = 0, ImageControlHeight = 0;
    float X = 0, Y = 0;  // the point on the bitmap's canvas, with RisultatoValido only

    void Clear() { *this = TouchXY_to_CanvasXY_Result(); }
    static TouchXY_to_CanvasXY_Result Empty() { return TouchXY_to_CanvasXY_Result(); }
};

// What the conversion reads of an image viewer: whether it has a bitmap and an inner image
// control, and where they are.
struct TImageViewer_Stato {
    bool BitmapPresente = false;
    int BitmapWidth = 0, BitmapHeight = 0;  // in canvas pixels
    float BitmapCanvasScale = 1;
    float VPX = 0, VPY = 0;
    float Zoom = 1;
    bool ImageControlPresente = false;
    float ImageControlX = 0, ImageControlY = 0, ImageControlWidth = 0, ImageControlHeight = 0;
};

struct TTouchXYHelper {
    TTouchXYHelper() = delete;
    // a_viewer null: no viewer.
    static TouchXY_to_CanvasXY_Result TouchXY_to_CanvasXY(const TImageViewer_Stato* a_viewer, float ATouchX, float ATouchY);
    // The canvas point in screen pixels, rounded halves to even.
    static QPointF CanvasXY_to_Pixels(const TouchXY_to_CanvasXY_Result& ATouchResult);
    // (-1, -1) and false for a result that is not valid; raises "Argument is null:
    // PixelsConverter." without a converter.
    static bool GetTouchPosInMeters(const TouchXY_to_CanvasXY_Result& ATouchResult,
                                    const TConvertitore_Metri_Pixels_Nuovo* APixelsConverter, QPointF& APosInMeters);
    // The touch straight into metres: (0, 0) and false without a converter or for a touch
    // outside the bitmap. Divides by the bitmap canvas's scale, as GetTouchPosInMeters does, so
    // that both find the same spot when the bitmap is drawn at another scale than the screen's.
    static bool TouchXY_to_PosInMetri(const TImageViewer_Stato* a_viewer, float ATouchX, float ATouchY,
                                      const TConvertitore_Metri_Pixels_Nuovo* APixelsConverter, QPointF& APosMeters);
    // The screen's scale, asked once for the process; 1 without a screen or for a value not
    // above 0.
    static float ScreenScale();
    // A screen scale that wins over the platform's (tests); 0 goes back to the platform's.
    static void ScreenScale_Imposta(float a_scale);
};
