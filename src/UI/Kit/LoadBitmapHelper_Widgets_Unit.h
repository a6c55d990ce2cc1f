#pragma once
// Loading picture files into the image controls of the screens (a QLabel showing a pixmap).
// The bitmap loading itself is TQBX_BitmapLoaderHelper (core).

#include <QString>

class QLabel;

struct TQBX_ImageLoaderHelper {
    TQBX_ImageLoaderHelper() = delete;

    // The file into the image's picture (false without an image; an unreadable file empties it).
    [[nodiscard]] static bool LoadLocalImage(const QString& a_filePathAndName, QLabel* a_image);
    // With a name, LoadLocalImage; without one the picture is emptied and the answer is false.
    [[nodiscard]] static bool LoadLocalImage_or_Clear(const QString& a_imageName, QLabel* a_dest);
    // Empties the image's picture.
    static void Image_Bitmap_SetSizeNull_Clear(QLabel* a_image);
};
