#pragma once
// The few styles that several screens share: the back buttons, the accent texts, and the
// pictures of the library shown in image controls.

#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

class QAbstractButton;
class QLabel;
class QWidget;

struct TCalvexaStileHelper {
    TCalvexaStileHelper() = delete;
    // Size 12, text to the leading side, colour FF222255; nothing for null.
    static void PulsanteIndietro_ImpostaFontSize(QAbstractButton* a_btn);
};

// DodgerBlue text; nothing for null.
void CalvexaStile_ApplyAccentText(QWidget* a_text);

struct TImmagineId_Helper_Widgets {
    TImmagineId_Helper_Widgets() = delete;
    // Shows the library's picture in the control (true), or clears it (false).
    [[nodiscard]] static bool LoadImage(TImmagineId a_iid, QLabel* a_image);
    static bool LoadImage_ThisDevice(QLabel* a_image);
    // An empty picture of 0 by 0.
    static void ClearImage(QLabel* a_image);
};
