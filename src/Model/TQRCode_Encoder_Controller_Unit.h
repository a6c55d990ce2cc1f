#pragma once
// Draws any text as a QR symbol (level L, the version chosen by the encoder) in square black
// and white modules, with an optional caption in the bottom quiet zone. The module is the
// largest whole number of pixels for which the symbol, quiet zone included, fits the target;
// a target narrower than the symbol gives an empty picture.
//
// Without a shown image (bitmap mode) the controller draws into its own bitmap. A screen that
// shows the code hands it an image state (TQRCode_ImageState): the first drawing into a fresh
// image is made at one module size, every later one at twice that size and scaled down to fit.

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class TQRCode_Description;
struct TQRCode_UserText;

// The symbol of one text: rows and columns include the quiet zone on each side.
class TQRCode_Encoder {
public:
    TQRCode_Encoder(const QString& a_text, int a_quietZone);
    ~TQRCode_Encoder();
    TQRCode_Encoder(const TQRCode_Encoder&) = delete;
    TQRCode_Encoder& operator=(const TQRCode_Encoder&) = delete;
    int Rows() const;
    int Columns() const { return Rows(); }
    int QuietZone() const { return FQuietZone; }
    bool IsBlack(int a_row, int a_column) const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    int FQuietZone;
};

// How an image shows its bitmap.
enum class TQRCode_WrapMode { Original, Fit, Stretch, Tile, Center, Place };

// The state of a shown image: the bitmap it holds and how it shows it.
struct TQRCode_ImageState {
    QImage Bitmap;
    TQRCode_WrapMode WrapMode = TQRCode_WrapMode::Original;
    bool Visible = true;
};

class TQRCode_Encoder_Controller_ZXing {
public:
    TQRCode_Encoder_Controller_ZXing();
    ~TQRCode_Encoder_Controller_ZXing();
    TQRCode_Encoder_Controller_ZXing(const TQRCode_Encoder_Controller_ZXing&) = delete;
    TQRCode_Encoder_Controller_ZXing& operator=(const TQRCode_Encoder_Controller_ZXing&) = delete;

    // min(w, h) / rows; 0 without an encoder or rows.
    static int ModuleSize(const TQRCode_Encoder* a_encoder, int a_width, int a_height);

    // Into the own bitmap (created on first use).
    void DrawQRCode(const TQRCode_Description* ADescription, const TQRCode_UserText* AUserText);
    static void DrawQRCode_ToBitmap(const TQRCode_Description* ADescription, const TQRCode_UserText* AUserText,
                                    QImage* ABitmap);
    // Into a shown image; raises "Not a good idea to stretch the QR Code" for a stretching image
    // (which then keeps its picture).
    static void DrawQRCode_ToImage(const TQRCode_Description* ADescription, const TQRCode_UserText* AUserText,
                                   TQRCode_ImageState* AImage);

    // The own bitmap; a null image before the first draw.
    QImage GetBitmap() const;
    int GetContainerHeight() const;
    void Clear();
    void PrimaDiChiamareFree();

private:
    std::unique_ptr<QImage> FBitmap;
};
