/*
 * Checks two sets of UI helpers on plain Qt widgets: one sets a button's font and text colour and
 * a label's accent colour, the other loads pictures into a label and clears them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "UI/Kit/Calvexa_StiliCondivisi_Unit.h"

namespace Calvexa_StiliCondivisi_Test_detail {

TEST(Calvexa_StiliCondivisi, BackButtonAndAccentText) {
    QPushButton btn(QStringLiteral("Indietro"));
    TCalvexaStileHelper::PulsanteIndietro_ImpostaFontSize(&btn);
    EXPECT_EQ(btn.font().pixelSize(), 12);
    // The colour reads as alpha, red, green, blue: opaque, 0x22, 0x22, 0x55.
    EXPECT_EQ(btn.palette().color(QPalette::ButtonText), QColor::fromRgba(0xFF222255));
    // Passes by returning: a null button must be accepted.
    TCalvexaStileHelper::PulsanteIndietro_ImpostaFontSize(nullptr);
    QLabel label;
    CalvexaStile_ApplyAccentText(&label);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor::fromRgba(0xFF1E90FF));
}

TEST(Calvexa_StiliCondivisi, LibraryPicturesInImageControls) {
    QLabel image;
    EXPECT_TRUE(TImmagineId_Helper_Widgets::LoadImage(TImmagineId::iid_Flag_Arrivo_SI, &image));
    EXPECT_FALSE(image.pixmap().isNull());
    // The "no" form of the arrival flag shows nothing, so a caller may try a fallback picture.
    EXPECT_FALSE(TImmagineId_Helper_Widgets::LoadImage(TImmagineId::iid_Flag_Arrivo_NO, &image));
    // The refused load also empties the label, so the picture loaded before does not linger.
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_TRUE(TImmagineId_Helper_Widgets::LoadImage_ThisDevice(&image));
    TImmagineId_Helper_Widgets::ClearImage(&image);
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_FALSE(TImmagineId_Helper_Widgets::LoadImage(TImmagineId::iid_Cast, nullptr));
}

}  // namespace
