/*
 * Encodes a description's text with libqrencode and paints the symbol into a QImage, with an
 * optional caption in the lower quiet zone. Both drawing paths build an encoder, derive a whole
 * number of pixels per module from the available size, allocate a bitmap of exactly that many
 * modules, paint it and then write the caption. DrawQRCode keeps its result in FBitmap for
 * GetBitmap, while DrawQRCode_ToImage hands it to the caller's image state. A module size of 0
 * leads to a null image.
 */
#include "Model/TQRCode_Encoder_Controller_Unit.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <cstring>

#include <qrencode.h>

#include "Foundation/Exception_Unit.h"
#include "Model/TQRCode_Description_Unit.h"

using namespace Qt::StringLiterals;

namespace TQRCode_Encoder_Controller_Unit_detail {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double a_value) { return int(std::nearbyint(a_value)); }

bool PaintModules(const TQRCode_Encoder* a_encoder, int a_s, QImage& a_bitmap) {
    if (!a_encoder || a_s <= 0 || a_bitmap.isNull()) return false;
    a_bitmap.fill(QColor::fromRgba(kWhite));
    // The loops below store whole 32-bit pixels through the scan lines, so a format with another
    // pixel size would be overrun or garbled.
    if (a_bitmap.format() != QImage::Format_ARGB32_Premultiplied && a_bitmap.format() != QImage::Format_ARGB32 &&
        a_bitmap.format() != QImage::Format_RGB32)
        return false;
    const int rows = a_encoder->Rows();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < rows; ++c) {
            const uint32_t colour = a_encoder->IsBlack(r, c) ? kBlack : kWhite;
            for (int y = r * a_s; y < r * a_s + a_s && y < a_bitmap.height(); ++y) {
                auto* line = reinterpret_cast<uint32_t*>(a_bitmap.scanLine(y));
                for (int x = c * a_s; x < c * a_s + a_s && x < a_bitmap.width(); ++x) line[x] = colour;
            }
        }
    }
    return true;
}

void WriteUserText(const TQRCode_Encoder* a_encoder, int a_s, const TQRCode_UserText* a_text, QImage& a_bitmap) {
    if (!a_text || a_text->Text.isEmpty() || !a_encoder || a_s <= 0 || a_bitmap.isNull()) return;
    const double k = a_bitmap.devicePixelRatio();
    const double w = a_bitmap.width() / k;
    const double h = a_bitmap.height() / k;
    // The caption's strip is as high as the quiet zone: 4 pixels per module and a zone of 2 give
    // the bottom 8 pixels. It has to be drawn after the modules, which would paint over it.
    const int q = RoundEven(double(a_s) * a_encoder->QuietZone());
    const QRect strip(0, RoundEven(h * k) - q, RoundEven(w * k), q);
    QPainter p(&a_bitmap);
    QFont font = p.font();
    font.setPixelSize(std::max(1, RoundEven(w / 12.0)));
    p.setFont(font);
    p.setOpacity(1.0);
    p.setPen(QColor::fromRgba(a_text->TextColor == 0 ? kBlack : a_text->TextColor));
    p.drawText(strip, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, a_text->Text);
}

QImage NewBitmap(int a_w, int a_h) {
    if (a_w <= 0 || a_h <= 0) return QImage();
    return QImage(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace TQRCode_Encoder_Controller_Unit_detail

using namespace TQRCode_Encoder_Controller_Unit_detail;

struct TQRCode_Encoder::Impl {
    // Owned here and freed by QRcode_free. It stays null for an empty text or when encoding fails,
    // and the encoder then reports 0 rows.
    QRcode* Code = nullptr;
    ~Impl() {
        if (Code) QRcode_free(Code);
    }
};

// A negative quiet zone counts as 0. Version 0 in the call below lets libqrencode pick the
// smallest version that holds the bytes.
TQRCode_Encoder::TQRCode_Encoder(const QString& a_text, int a_quietZone)
    : FImpl(std::make_unique<Impl>()), FQuietZone(std::max(0, a_quietZone)) {
    const QByteArray bytes = a_text.toUtf8();
    if (bytes.isEmpty()) return;
    // The text's own bytes in 8-bit mode (a NUL would end a C string).
    FImpl->Code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                    QR_ECLEVEL_L);
}

// Defined after Impl because the unique_ptr needs the complete type to delete it.
TQRCode_Encoder::~TQRCode_Encoder() = default;

// The quiet zone counts on both sides: a symbol of 21 modules with a zone of 2 gives 25.
int TQRCode_Encoder::Rows() const { return FImpl->Code ? FImpl->Code->width + 2 * FQuietZone : 0; }

bool TQRCode_Encoder::IsBlack(int a_row, int a_column) const {
    if (!FImpl->Code) return false;
    const int w = FImpl->Code->width;
    const int r = a_row - FQuietZone;
    const int c = a_column - FQuietZone;
    if (r < 0 || c < 0 || r >= w || c >= w) return false;
    // The lowest bit of a libqrencode module byte is its colour; the other bits describe its role
    // in the symbol.
    return (FImpl->Code->data[r * w + c] & 1) != 0;
}

TQRCode_Encoder_Controller_ZXing::TQRCode_Encoder_Controller_ZXing() = default;
TQRCode_Encoder_Controller_ZXing::~TQRCode_Encoder_Controller_ZXing() { PrimaDiChiamareFree(); }

// Integer division keeps all modules equally large: 300 pixels for 29 rows give 10, so the symbol
// covers 290. An area smaller than the row count gives 0.
int TQRCode_Encoder_Controller_ZXing::ModuleSize(const TQRCode_Encoder* a_encoder, int a_width, int a_height) {
    if (!a_encoder || a_encoder->Rows() <= 0) return 0;
    return std::max(0, std::min(a_width, a_height)) / a_encoder->Rows();
}

namespace TQRCode_Encoder_Controller_Unit_detail {
std::unique_ptr<TQRCode_Encoder> Prepare(const TQRCode_Description* a_d) {
    return std::make_unique<TQRCode_Encoder>(a_d->Text, a_d->QuietZone_Valid ? a_d->QuietZone : 2);
}
}  // namespace TQRCode_Encoder_Controller_Unit_detail

void TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToBitmap(const TQRCode_Description* ADescription,
                                                           const TQRCode_UserText* AUserText, QImage* ABitmap) {
    if (!ADescription || !ABitmap) return;
    const auto encoder = Prepare(ADescription);
    // The preferred size wins here even when the image area is larger; DrawQRCode_ToImage takes
    // the larger of the two.
    const int s = ModuleSize(encoder.get(), ADescription->Get_Width_or_ImageWidth(), ADescription->Get_Height_or_ImageHeight());
    *ABitmap = NewBitmap(s * encoder->Columns(), s * encoder->Rows());
    if (PaintModules(encoder.get(), s, *ABitmap)) WriteUserText(encoder.get(), s, AUserText, *ABitmap);
}

void TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToImage(const TQRCode_Description* ADescription,
                                                          const TQRCode_UserText* AUserText, TQRCode_ImageState* AImage) {
    if (!ADescription || !AImage) return;
    int w = ADescription->GetImageWidth();
    int h = ADescription->GetImageHeight();
    if (ADescription->Width > 0 && ADescription->Width > w) w = ADescription->Width;
    if (ADescription->Height > 0 && ADescription->Height > h) h = ADescription->Height;
    // Has to precede the switch: it turns a Stretch state into Fit, which would otherwise raise.
    if (ADescription->UseWrapMode_Fit) AImage->WrapMode = TQRCode_WrapMode::Fit;
    const auto encoder = Prepare(ADescription);
    int s = ModuleSize(encoder.get(), w, h);
    QImage temp;
    if (s > 0) {
        switch (AImage->WrapMode) {
            case TQRCode_WrapMode::Stretch:
                throw Exception(u"Not a good idea to stretch the QR Code"_s);
            case TQRCode_WrapMode::Fit:
                // Draws at twice the size for the view to scale down: a module size of 12 becomes
                // 24, so 25 rows take 600 pixels. s is doubled as well because the painting and
                // the caption use it.
                temp = NewBitmap(2 * s * encoder->Columns(), 2 * s * encoder->Rows());
                s = 2 * s;
                break;
            default:
                temp = NewBitmap(s * encoder->Columns(), s * encoder->Rows());
                break;
        }
    }
    if (PaintModules(encoder.get(), s, temp)) WriteUserText(encoder.get(), s, AUserText, temp);
    // Reached also when nothing was painted, so an empty text replaces the former picture with a
    // null image. If Stretch raises, the old bitmap stays.
    AImage->Bitmap = temp;
    AImage->WrapMode = TQRCode_WrapMode::Fit;
}

void TQRCode_Encoder_Controller_ZXing::DrawQRCode(const TQRCode_Description* ADescription,
                                                  const TQRCode_UserText* AUserText) {
    // The image object is reused between calls; with a null description its former content stays.
    if (!FBitmap) FBitmap = std::make_unique<QImage>();
    DrawQRCode_ToBitmap(ADescription, AUserText, FBitmap.get());
}

QImage TQRCode_Encoder_Controller_ZXing::GetBitmap() const { return FBitmap ? *FBitmap : QImage(); }

int TQRCode_Encoder_Controller_ZXing::GetContainerHeight() const { return FBitmap ? FBitmap->height() : 0; }

void TQRCode_Encoder_Controller_ZXing::Clear() {
    if (FBitmap) *FBitmap = QImage();
}

// Also run by the destructor, and a repeated call finds FBitmap null and does nothing.
void TQRCode_Encoder_Controller_ZXing::PrimaDiChiamareFree() {
    Clear();
    FBitmap.reset();
}
