/*
 * Fills or empties a QLabel's picture; a file goes through a QImage and becomes a QPixmap only
 * when the load succeeds.
 */
#include "UI/Kit/LoadBitmapHelper_Widgets_Unit.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "Foundation/LoadBitmapHelper_Unit.h"

bool TQBX_ImageLoaderHelper::LoadLocalImage(const QString& a_filePathAndName, QLabel* a_image) {
    if (!a_image) return false;
    QImage bitmap;
    const bool ok = TQBX_BitmapLoaderHelper::LoadInBitmap(a_filePathAndName, &bitmap);
    // A failed load sets a null pixmap, so the label does not keep showing the previous picture.
    a_image->setPixmap(ok ? QPixmap::fromImage(bitmap) : QPixmap());
    return ok;
}

bool TQBX_ImageLoaderHelper::LoadLocalImage_or_Clear(const QString& a_imageName, QLabel* a_dest) {
    if (!a_dest) return false;
    if (!a_imageName.isEmpty()) return LoadLocalImage(a_imageName, a_dest);
    Image_Bitmap_SetSizeNull_Clear(a_dest);
    return false;
}

void TQBX_ImageLoaderHelper::Image_Bitmap_SetSizeNull_Clear(QLabel* a_image) {
    if (a_image) a_image->setPixmap(QPixmap());
}
