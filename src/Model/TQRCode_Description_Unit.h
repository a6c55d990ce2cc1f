#pragma once
// What a QR symbol is to show: its text, the preferred and the available sizes, the quiet zone,
// and a caption written into the quiet zone under the symbol.

#include <QString>
#include <cstdint>
#include <memory>

enum class TQRCode_ErrorCorrectionLevel : int32_t {
    qrcode_ecl_L_Low_7 = 0,
    qrcode_ecl_M_Medium_15 = 1,
    qrcode_ecl_Q_Quartile_25 = 2,
    qrcode_ecl_H_High_30 = 3,
};

struct TQRCode_UserText {
    QString Text;                    // empty for none
    uint32_t TextColor = 0xFF000000;  // 0 is drawn as opaque black
    void Clear() {
        Text.clear();
        TextColor = 0xFF000000;
    }
};

struct TQRCode_Utils {
    TQRCode_Utils() = delete;
    // The screen's device pixel ratio; 1.0 without a screen.
    static float GetScreenScale();
};

class TQRCode_Description {
public:
    float ScreenScale = 1.0f;
    int32_t Width = 0;   // preferred, 0 = none
    int32_t Height = 0;
    int32_t TypeNumber = 0;  // carried; the encoder chooses the version
    TQRCode_ErrorCorrectionLevel ErrorCorrectionLevel = TQRCode_ErrorCorrectionLevel::qrcode_ecl_L_Low_7;  // carried; always L
    uint32_t ColorDark = 0;   // carried; dark modules are always black
    uint32_t ColorLight = 0;  // carried; light modules are always white
    QString Text;
    int32_t ImageWidth = 0;  // the area that shows the symbol, 0 = unknown
    int32_t ImageHeight = 0;
    bool UseWrapMode_Fit = false;
    bool QuietZone_Valid = false;
    int32_t QuietZone = 0;

    // Width and height Trunc(scale × 300), version 6, level L, the rest empty.
    static std::unique_ptr<TQRCode_Description> CreateDescription(const QString& a_text);

    int32_t Get_Width_or_ImageWidth() const { return Width > 0 ? Width : ImageWidth; }
    int32_t Get_Height_or_ImageHeight() const { return Height > 0 ? Height : ImageHeight; }
    int32_t GetImageWidth() const { return ImageWidth > 0 ? ImageWidth : Width; }
    int32_t GetImageHeight() const { return ImageHeight > 0 ? ImageHeight : Height; }
};
