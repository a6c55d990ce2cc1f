/*
 * Paints the ring markers of a spot and loads the pictures of an icon set. The public functions
 * only choose a flag or a file name ending; Anelli does the drawing and Carica the loading. The
 * label variants draw into a temporary image at the screen's scale and then hand it over as a
 * pixmap.
 */
#include "UI/Kit/DisegnaCerchiHelper_Unit.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "UI/Kit/LoadBitmapHelper_Widgets_Unit.h"
#include "Foundation/ScreenInfo_Unit.h"

using namespace Qt::StringLiterals;

namespace DisegnaCerchiHelper_Unit_detail {

void Anelli(QImage& a_bmp, float a_scale, bool a_occupato) {
    const float s = a_scale > 0 ? a_scale : GetScreenScale();
    a_bmp = QImage(100, 100, QImage::Format_ARGB32_Premultiplied);
    a_bmp.setDevicePixelRatio(s);
    // A new QImage has undefined pixels, so it is cleared before the antialiased rings are blended
    // in.
    a_bmp.fill(Qt::transparent);
    // With the device pixel ratio set, the painter counts in logical units. At scale 2 the side is
    // 50, so the green ring's rectangle runs from 16 to 34.
    const double lato = std::nearbyint(100 / s);
    const QRectF r = QRectF(0, 0, lato, lato).adjusted(16, 16, -16, -16);
    QPainter p(&a_bmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor::fromRgba(0xFF90EE90));
    p.drawEllipse(r);
    if (!a_occupato) return;
    p.setPen(QColor::fromRgba(0xFFFF0000));
    // The red ring lies 4 units further out on each side: at scale 1 the green one spans 16 to 84
    // and the red one 12 to 88.
    p.drawEllipse(r.adjusted(-4, -4, 4, 4));
}

void InImmagine(QLabel* a_image, bool a_occupato) {
    if (!a_image) return;
    QImage bmp;
    // Scale 0 makes Anelli take the screen's scale.
    Anelli(bmp, 0, a_occupato);
    a_image->setPixmap(QPixmap::fromImage(bmp));
}

bool Carica(QLabel* a_image, TIconeArea_Insieme_Enum a_insieme, const QString& a_suffisso) {
    if (!a_image) return false;
    const QString file = TIconeAreaHelper::Insieme_to_FilePathAndName(a_insieme, a_suffisso, true);
    if (file.isEmpty()) {
        TQBX_ImageLoaderHelper::Image_Bitmap_SetSizeNull_Clear(a_image);
        return false;
    }
    return TQBX_ImageLoaderHelper::LoadLocalImage(file, a_image);
}

}  // namespace DisegnaCerchiHelper_Unit_detail

namespace detail_dch = DisegnaCerchiHelper_Unit_detail;

void TDisegnaCerchiHelper::DisegnaCerchio_Libero(QImage& a_bmp, float a_scale) { detail_dch::Anelli(a_bmp, a_scale, false); }
void TDisegnaCerchiHelper::DisegnaCerchio_Occupato(QImage& a_bmp, float a_scale) { detail_dch::Anelli(a_bmp, a_scale, true); }
void TDisegnaCerchiHelper::DisegnaCerchio_Libero(QLabel* a_image) { detail_dch::InImmagine(a_image, false); }
void TDisegnaCerchiHelper::DisegnaCerchio_Occupato(QLabel* a_image) { detail_dch::InImmagine(a_image, true); }

bool TDisegnaCerchiHelper::CaricaImg_Libero(QLabel* a_image, TIconeArea_Insieme_Enum a_insieme) {
    return detail_dch::Carica(a_image, a_insieme, u"Libero.png"_s);
}

bool TDisegnaCerchiHelper::CaricaImg_Occupato(QLabel* a_image, TIconeArea_Insieme_Enum a_insieme) {
    return detail_dch::Carica(a_image, a_insieme, u"Occupato.png"_s);
}
