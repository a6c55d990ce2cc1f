#pragma once
// The pictures of the receipt printer screens and test prints, carried in the program's
// resources. The screens' image frame and the core code that needs one of them (driver-type
// icons, the image test print) both read them from here, so there is one copy of each picture.
// Also the check of a picture the user chose for a receipt image.

#include <QImage>
#include <QString>
#include <QStringList>

class TOPOS_ImageFile;

struct TESCPOS_ImageResources {
    TESCPOS_ImageResources() = delete;
    // The names of the carried pictures, in the order the image frame lists them.
    static QStringList Names();
    // The resource path of a picture name; empty for an unknown name.
    static QString ResourcePath(const QString& a_name);
    // The picture in ARGB32 premultiplied form; a null image for an unknown name.
    static QImage Load(const QString& a_name);
};

struct TOPOS_ImageFile_PictureHelper {
    TOPOS_ImageFile_PictureHelper() = delete;
    // Reads a picture file; false with a text naming the file when it is missing, empty or not a
    // picture that can be read.
    [[nodiscard]] static bool ReadPicture(const QString& a_filePathAndName, QImage& a_image, QString& a_errorText);
    // Reads the record's Source_FilePathAndName and fills Bitmap_AsBase64 with the printer
    // bitmap: 1-bit raster rows for ppif_1BPP, the picture's own bytes as PNG otherwise. On a
    // failure the record keeps its earlier bitmap.
    [[nodiscard]] static bool PrepareBitmap(TOPOS_ImageFile& a_item, QString& a_errorText);
};
