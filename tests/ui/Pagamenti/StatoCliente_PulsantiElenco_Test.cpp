// The money page's round list buttons carry a picture of ours, not a glyph of the font: no text,
// and a picture that draws white on the button's blue.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "TestSupport.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoCliente_PulsantiElenco_Test_detail {

// Pixels of the picture that are drawn (nearly opaque) and white.
int PuntiBianchi(const QImage& a_img) {
    int n = 0;
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x) {
            const QColor c = a_img.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 230 && c.green() > 230 && c.blue() > 230) ++n;
        }
    return n;
}

TEST(StatoClientePulsantiElenco, TheListButtonsShowAPictureThatDrawsAndNoText) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TFrame_POS_Pagamenti_StatoCliente_Phone f(nullptr);
    f.resize(700, 600);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (QPushButton* b : {f.sbtnPagamenti_Elenco, f.sbtnAcquisti_Elenco}) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
        ASSERT_FALSE(b->icon().isNull());
        const QImage picture = b->icon().pixmap(b->iconSize()).toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GT(PuntiBianchi(picture), 30);
        // On the button itself too: white strokes inside its blue disc.
        EXPECT_GT(PuntiBianchi(b->grab().toImage()), 30);
    }
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty())
        f.grab().save(QString::fromLocal8Bit(dir) + u"/statocliente_pulsanti_elenco.png"_s);
}

}  // namespace StatoCliente_PulsantiElenco_Test_detail
