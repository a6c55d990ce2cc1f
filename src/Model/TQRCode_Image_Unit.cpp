/*
 * Turns a text into a picture: libqrencode builds the module matrix, and Create paints its black
 * modules as squares on a white image.
 */
#include "Model/TQRCode_Image_Unit.h"

#include <QPainter>
#include <memory>

#include <qrencode.h>

namespace {
constexpr int kQuietZone = 4;
struct TQRcodeDeleter {
    void operator()(QRcode* a_code) const { QRcode_free(a_code); }
};
}  // namespace

QImage TQRCode_Image::Create(const QString& a_text, int a_moduleSize) {
    if (a_text.isEmpty() || a_moduleSize < 1) return {};
    const QByteArray bytes = a_text.toUtf8();
    // Version 0 lets the library take the smallest version that fits the bytes.
    std::unique_ptr<QRcode, TQRcodeDeleter> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M));
    if (!code) return {};
    const int modules = code->width;
    // The quiet zone counts on both sides: 21 modules at 4 pixels give (21 + 8) * 4 = 116 pixels.
    const int side = (modules + 2 * kQuietZone) * a_moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1)
                painter.drawRect((x + kQuietZone) * a_moduleSize, (y + kQuietZone) * a_moduleSize, a_moduleSize,
                                 a_moduleSize);
    return image;
}
