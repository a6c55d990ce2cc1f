/*
 * Turns a text into a QR picture and shows it in a white label. QRCode_Draw builds a description
 * of the text, lets the ZXing controller render it and keeps the image, which GetBitmap then hands
 * out. FQRCode_BitmapGenerata tells the other methods whether that image counts, so it must change
 * together with FImage.
 */
#include "UI/QRCode/Frame_QRCode_Draw_Unit.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kEmptyHeight = 100;
}  // namespace

TFrame_QRCode_Draw::TFrame_QRCode_Draw(QWidget* a_parent) : QWidget(a_parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lySezioneQRCode = new QWidget(this);
    auto* section = new QVBoxLayout(lySezioneQRCode);
    section->setContentsMargins(0, 0, 0, 0);
    RectangleQRCode = new QLabel(lySezioneQRCode);
    RectangleQRCode->setAlignment(Qt::AlignCenter);
    RectangleQRCode->setStyleSheet(u"background-color: white; border: none;"_s);
    section->addWidget(RectangleQRCode);
    layout->addWidget(lySezioneQRCode, 0, Qt::AlignTop);
    layout->addStretch(1);
    lySezioneQRCode->setMinimumHeight(kEmptyHeight);
}

TFrame_QRCode_Draw::~TFrame_QRCode_Draw() = default;

bool TFrame_QRCode_Draw::QRCode_Draw(const QString& a_text) {
    if (!FQRCode_Encoder_InitEseguito) {
        FQRCode_Encoder_InitEseguito = true;
        FQRCode_Encoder_LastText.clear();
        FQRCode_BitmapGenerata = false;
    }
    FQRCode_Encoder_LastText = a_text;
    if (a_text.isEmpty()) {
        QRCode_Clear();
        return true;
    }
    try {
        QString text = a_text;
        // Only this copy is changed; the remembered text keeps the backslash. For example a\nb,
        // four characters, is encoded as three: a, a line break, b.
        text.replace(u"\\n"_s, u"\n"_s);
        const auto description = TQRCode_Description::CreateDescription(text);
        TQRCode_UserText noCaption;
        noCaption.Clear();
        TQRCode_Encoder_Controller_ZXing controller;
        controller.DrawQRCode(description.get(), &noCaption);
        FImage = controller.GetBitmap();
        FQRCode_BitmapGenerata = !FImage.isNull();
        if (!FQRCode_BitmapGenerata) {
            RectangleQRCode->clear();
            return false;
        }
        RectangleQRCode->setPixmap(QPixmap::fromImage(FImage));
        // The minimum height only grows: after a picture 400 high, one 300 high leaves it at 400.
        if (lySezioneQRCode->minimumHeight() < FImage.height()) lySezioneQRCode->setMinimumHeight(FImage.height());
        return true;
    } catch (...) {
        // With the flag down GetBitmap refuses the picture of an earlier drawing, which FImage may
        // still hold.
        FQRCode_BitmapGenerata = false;
        return false;
    }
}

void TFrame_QRCode_Draw::QRCode_Clear() {
    FQRCode_Encoder_LastText.clear();
    FQRCode_BitmapGenerata = false;
    FImage = QImage();
    if (RectangleQRCode) RectangleQRCode->clear();
}

bool TFrame_QRCode_Draw::GetBitmap(QImage& a_bitmap) const {
    if (!FQRCode_BitmapGenerata || FImage.isNull()) return false;
    a_bitmap = FImage;
    return true;
}

int TFrame_QRCode_Draw::GetViewHeight() const {
    // Clearing does not lower the section's minimum height, so the flag decides, not the widget.
    return FQRCode_BitmapGenerata ? lySezioneQRCode->minimumHeight() : kEmptyHeight;
}

void TFrame_QRCode_Draw::PrimaDiChiamareFree() {
    // Detached from its parent, the frame is no longer deleted with it; the caller frees it.
    QRCode_Clear();
    setParent(nullptr);
}
