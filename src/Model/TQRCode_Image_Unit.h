#pragma once
// The picture of a QR code (ISO/IEC 18004) of a text, drawn with libqrencode: black modules on
// white with the standard four-module quiet zone.

#include <QImage>
#include <QString>

struct TQRCode_Image {
    TQRCode_Image() = delete;
    // Each module a_moduleSize pixels square; a null image for an empty text or a text too long
    // for any QR version. The text is encoded as its UTF-8 bytes, error correction level M.
    static QImage Create(const QString& a_text, int a_moduleSize = 4);
};
