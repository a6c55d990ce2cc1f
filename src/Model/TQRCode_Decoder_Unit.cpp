#include "Model/TQRCode_Decoder_Unit.h"

#include <QImage>
#include <cstring>
#include <zbar.h>


QStringList TQRCode_Decoder::Decode(const QImage& a_image) {
    using namespace zbar;  // the C interface, declared in its namespace for C++
    QStringList texts;
    if (a_image.isNull()) return texts;
    const QImage grey = a_image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width();
    const int h = grey.height();
    // ZBar wants the rows packed, without the image's padding.
    QByteArray packed(qsizetype(w) * h, '\0');
    for (int y = 0; y < h; ++y) memcpy(packed.data() + qsizetype(y) * w, grey.constScanLine(y), size_t(w));

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The codes of this program hold UTF-8: the bytes as they are, not ZBar's guess of a charset.
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(w), unsigned(h));
    zbar_image_set_data(image, packed.constData(), unsigned(packed.size()), nullptr);
    if (zbar_scan_image(scanner, image) > 0) {
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s)) {
            if (zbar_symbol_get_type(s) != ZBAR_QRCODE) continue;
            texts.append(QString::fromUtf8(zbar_symbol_get_data(s), int(zbar_symbol_get_data_length(s))));
        }
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return texts;
}
