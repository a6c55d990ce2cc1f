#pragma once
// Images printed as 1-bit raster graphics: a bitmap turned into rows of packed black-and-white
// bits, and the commands that store it in the printer's buffer and print it (GS ( L, GS 8 L),
// behind the switch that turns the real-time commands off for the image bytes.

#include <QByteArray>
#include <QString>
#include <cstdint>

class QImage;
class TESCPOS_BytesBuilder;

enum class TESCPOS_DotDensityForGraphics : uint8_t { ddfg_NotSpecified, ddfg_180dpi, ddfg_360dpi };
enum class TESCPOS_Graphics_DataFormat : uint8_t { epgdf_NotSpecified, epgdf_Raster, epgdf_Column };

struct TFmxMonochromeBitmapHelper {
    TFmxMonochromeBitmapHelper() = delete;
    // Luminance (green 0.59, red 0.30, blue 0.11), truncated, below 127.
    static bool IsBlack(uint32_t a_argb);
};

struct TESCPOS_Graphics_GS_8_L {
    TESCPOS_Graphics_GS_8_L() = delete;
    static int32_t RasterBytesPerRow(int32_t a_widthPixels) { return a_widthPixels / 8 + (a_widthPixels % 8 ? 1 : 0); }
    // False with zero outputs for a null or empty image.
    [[nodiscard]] static bool Bitmap_to_BytesInRasterFormat(const QImage* a_bitmap, int32_t& a_widthBytes, int32_t& a_height,
                                                            QByteArray& a_data);
    // The whole sequence, or false with the reason and nothing written. A width in dots
    // (widthBytes x 8) or a height above 65535 does not fit the command's 16-bit fields.
    [[nodiscard]] static bool PrintBitmap(const QImage* a_bitmap, TESCPOS_BytesBuilder* a_builder, QString& a_errorText);

    static void GraphicsSetDotDensity(TESCPOS_DotDensityForGraphics a_density, TESCPOS_BytesBuilder* a_builder);
    static void GraphicsStoreData(TESCPOS_Graphics_DataFormat a_format, int32_t a_widthBytes, int32_t a_height,
                                  const QByteArray& a_data, TESCPOS_BytesBuilder* a_builder);
    static void GraphicsStoreRaster(int32_t a_widthBytes, int32_t a_height, const QByteArray& a_data, TESCPOS_BytesBuilder* a_builder) {
        GraphicsStoreData(TESCPOS_Graphics_DataFormat::epgdf_Raster, a_widthBytes, a_height, a_data, a_builder);
    }
    static void GraphicsPrintBuffer(TESCPOS_BytesBuilder* a_builder);
};
