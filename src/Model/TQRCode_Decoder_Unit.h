#pragma once
// Reads the QR codes in a picture (a camera frame) with ZBar.

#include <QString>
#include <QStringList>

class QImage;

struct TQRCode_Decoder {
    TQRCode_Decoder() = delete;
    // The texts of the QR codes found, in ZBar's order; empty when none (or for a null image).
    static QStringList Decode(const QImage& a_image);
};
