// The text options pop-up: its size buttons read plainly on the pop-up's grey.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_OpzioniPopup_Test_detail {

// Relative luminance from 0 (black) to 1 (white): each sRGB channel is made linear first, then
// weighted by its share of perceived brightness; the weights add up to 1.
double Luminanza(QColor a_c) {
    auto canale = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canale(a_c.redF()) + 0.7152 * canale(a_c.greenF()) + 0.0722 * canale(a_c.blueF());
}

// Ratio from 1 (equal luminance) to 21 for black against white (1.05 / 0.05); max and min make the
// order of the arguments irrelevant.
double Contrasto(QColor a_a, QColor a_b) {
    const double la = Luminanza(a_a), lb = Luminanza(a_b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the button's face (its left middle) and any pixel of its text.
double ContrastoDelTesto(QToolButton* a_b) {
    const QImage img = a_b->grab().toImage();
    const QColor faccia = img.pixelColor(4, img.height() / 2);
    // A button that paints no text stays at 1 and so misses the limit of 4.5.
    double massimo = 1;
    // A frame of 3 pixels is left out so that the border is not taken for text; the face sample at
    // x = 4 lies just inside it.
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x) massimo = std::max(massimo, Contrasto(faccia, img.pixelColor(x, y)));
    return massimo;
}

TEST(FontOptionsPopupLook, TheSizeButtonsReadPlainlyOnTheGreyPopup) {
    calvexa_test::EnsureApp();
    // Declared before the pop-up, which is handed its address, so that it is destroyed after it.
    TBeachView_Options_Cfg_Item opzioni;
    opzioni.FTestoInBasso_FontSize = Currency(1);
    TFrame_Calvexa_FontOptions popup(nullptr);
    popup.ImpostaModello(nullptr, &opzioni);
    popup.show();
    QTest::qWait(20);
    for (const char16_t* nome : {u"btnZoomMeno", u"btnZoomPiu"}) {
        auto* b = popup.findChild<QToolButton*>(QString::fromUtf16(nome));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled());
        EXPECT_GE(ContrastoDelTesto(b), 4.5) << QString::fromUtf16(nome).toStdString();
    }
    if (const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty())
        popup.grab().save(dir + u"/font_options_popup.png"_s);
}

}  // namespace Frame_StatoSpiaggia_OpzioniPopup_Test_detail
