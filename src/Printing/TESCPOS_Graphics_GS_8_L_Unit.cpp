#include "Printing/TESCPOS_Graphics_GS_8_L_Unit.h"

#include <QImage>

#include "Printing/TESCPOS_BytesBuilder_Unit.h"

using namespace Qt::StringLiterals;

bool TFmxMonochromeBitmapHelper::IsBlack(uint32_t a_argb) {
    const double r = (a_argb >> 16) & 0xFF, g = (a_argb >> 8) & 0xFF, b = a_argb & 0xFF;
    return int(g * 0.59 + r * 0.30 + b * 0.11) < 127;
}

bool TESCPOS_Graphics_GS_8_L::Bitmap_to_BytesInRasterFormat(const QImage* a_bitmap, int32_t& a_widthBytes, int32_t& a_height,
                                                             QByteArray& a_data) {
    a_widthBytes = 0;
    a_height = 0;
    a_data.clear();
    if (!a_bitmap || a_bitmap->isNull() || a_bitmap->width() <= 0 || a_bitmap->height() <= 0) return false;
    const QImage img = a_bitmap->convertToFormat(QImage::Format_ARGB32);  // straight colours, one read per pixel
    if (img.isNull()) return false;
    const int w = img.width(), h = img.height();
    const int wb = RasterBytesPerRow(w);
    a_data = QByteArray(qsizetype(wb) * h, '\0');
    char* out = a_data.data();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        for (int j = 0; j < wb; ++j) {
            uint8_t byte = 0;
            for (int k = 0; k < 8; ++k) {
                const int x = j * 8 + k;
                if (x >= w) break;
                const uint32_t px = line[x];
                if (px != 0 && TFmxMonochromeBitmapHelper::IsBlack(px)) byte |= uint8_t(0x80 >> k);
            }
            *out++ = char(byte);
        }
    }
    a_widthBytes = wb;
    a_height = h;
    return true;
}

bool TESCPOS_Graphics_GS_8_L::PrintBitmap(const QImage* a_bitmap, TESCPOS_BytesBuilder* a_builder, QString& a_errorText) {
    a_errorText.clear();
    int32_t wb = 0, h = 0;
    QByteArray data;
    if (!Bitmap_to_BytesInRasterFormat(a_bitmap, wb, h, data)) {
        a_errorText = u"ERR! ToRaster()"_s;
        return false;
    }
    if (int64_t(wb) * 8 > 65535) {
        a_errorText = u"ERR! Raster_Width"_s;
        return false;
    }
    if (h > 65535) {
        a_errorText = u"ERR! Raster_Height"_s;
        return false;
    }
    if (data.isEmpty()) {
        a_errorText = u"ERR! Raster==null"_s;
        return false;
    }
    if (!a_builder) return false;
    TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_DisableAll(a_builder);
    GraphicsSetDotDensity(TESCPOS_DotDensityForGraphics::ddfg_180dpi, a_builder);
    GraphicsStoreRaster(wb, h, data, a_builder);
    GraphicsPrintBuffer(a_builder);
    return true;
}

void TESCPOS_Graphics_GS_8_L::GraphicsSetDotDensity(TESCPOS_DotDensityForGraphics a_density, TESCPOS_BytesBuilder* a_builder) {
    uint8_t x = 0;
    switch (a_density) {
        case TESCPOS_DotDensityForGraphics::ddfg_NotSpecified:
        case TESCPOS_DotDensityForGraphics::ddfg_180dpi: x = 0x32; break;
        case TESCPOS_DotDensityForGraphics::ddfg_360dpi: x = 0x33; break;
        default: ESCPOS_RaiseErrorMessage();
    }
    a_builder->AddArrayOfBytes({0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x31, x, x});
}

void TESCPOS_Graphics_GS_8_L::GraphicsStoreData(TESCPOS_Graphics_DataFormat a_format, int32_t a_widthBytes, int32_t a_height,
                                                const QByteArray& a_data, TESCPOS_BytesBuilder* a_builder) {
    uint8_t fn = 0;
    switch (a_format) {
        case TESCPOS_Graphics_DataFormat::epgdf_Raster: fn = 0x70; break;
        case TESCPOS_Graphics_DataFormat::epgdf_Column: fn = 0x71; break;
        default: ESCPOS_RaiseErrorMessage();
    }
    const uint32_t p = uint32_t(a_data.size()) + 10;
    const uint32_t xDots = uint32_t(a_widthBytes) * 8;
    a_builder->AddArrayOfBytes({0x1D, 0x38, 0x4C, uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24), 0x30, fn, 0x30, 0x01,
                                0x01, 0x31, uint8_t(xDots), uint8_t(xDots >> 8), uint8_t(a_height), uint8_t(uint32_t(a_height) >> 8)});
    a_builder->AddBytes(a_data);
}

void TESCPOS_Graphics_GS_8_L::GraphicsPrintBuffer(TESCPOS_BytesBuilder* a_builder) {
    a_builder->AddArrayOfBytes({0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x32});
}
