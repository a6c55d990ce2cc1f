#pragma once
// The two state markers of a spot (a free green ring, an occupied green ring inside a red one)
// and the free and occupied pictures of a spot icon set loaded into an image.

#include <QImage>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class QLabel;

struct TDisegnaCerchiHelper {
    TDisegnaCerchiHelper() = delete;
    // 100 x 100 pixels at the given scale (the screen's by default).
    static void DisegnaCerchio_Libero(QImage& a_bmp, float a_scale = 0);
    static void DisegnaCerchio_Occupato(QImage& a_bmp, float a_scale = 0);
    static void DisegnaCerchio_Libero(QLabel* a_image);
    static void DisegnaCerchio_Occupato(QLabel* a_image);
    // "Libero.png" / "Occupato.png" of the set; false, with the image emptied, without a file.
    [[nodiscard]] static bool CaricaImg_Libero(QLabel* a_image, TIconeArea_Insieme_Enum a_insieme);
    [[nodiscard]] static bool CaricaImg_Occupato(QLabel* a_image, TIconeArea_Insieme_Enum a_insieme);
};
