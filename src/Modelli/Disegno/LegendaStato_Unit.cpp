/*
 * Loads the occupied or free picture of an icon set into the caller's bitmap; the spot variant
 * only resolves the id to its set and hands over to the other function.
 */
#include "Modelli/Disegno/LegendaStato_Unit.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"

void LegendaStato_CaricaImmagine(const QString& a_spotId, bool a_occupato, QImage* a_bmp) {
    if (!a_bmp) return;
    QString spiaggia;
    TIconeArea_Insieme_Enum insieme = 0;
    TIconeArea_Insieme_TipoEnum tipo{};
    if (!SpotId_ResolveInfo(a_spotId, spiaggia, insieme, tipo)) return;
    (void)LegendaStato_CaricaImmagine_Insieme(insieme, a_occupato, a_bmp);
}

// a_bmp is written only after the last check, so a failed load leaves the caller's picture as it
// was.
bool LegendaStato_CaricaImmagine_Insieme(TIconeArea_Insieme_Enum a_insieme, bool a_occupato, QImage* a_bmp) {
    if (!a_bmp || a_insieme <= 0) return false;
    const QString file = a_occupato ? TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(a_insieme, true)
                                    : TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(a_insieme, true);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
    QImage img(file);
    if (img.isNull()) return false;
    // Converted before painting, because QPainter cannot draw on an indexed image, which a palette
    // picture loads as.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!a_occupato) {
        // The whole picture under the veil 0x92FFFFFF.
        QPainter p(&img);
        p.fillRect(img.rect(), QColor::fromRgba(0x92FFFFFFu));
    }
    *a_bmp = img;
    return true;
}
