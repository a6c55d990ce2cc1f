/*
 * Draws a booking's pass as a QR code and shows it in the owner's label. QRCode_Draw builds the
 * text, remembers it, lets the ZXing controller draw it and copies the image to the label. The
 * controller is created on demand by QRCode_Init and released by QRCode_Deinit; in between, the
 * getters read from it.
 */
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_DisegnaQRCode_Unit.h"

#include <QLabel>
#include <QPixmap>

#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Draw_Helper_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"

namespace AggiungiPrenotazione_DisegnaQRCode_Unit_detail {
constexpr int kQuietZone = 2;
}  // namespace AggiungiPrenotazione_DisegnaQRCode_Unit_detail

TAggiungiPrenotazione_QRCode_Helper::TAggiungiPrenotazione_QRCode_Helper() = default;

TAggiungiPrenotazione_QRCode_Helper::~TAggiungiPrenotazione_QRCode_Helper() { QRCode_Deinit(); }

QString TAggiungiPrenotazione_QRCode_Helper::QRCode_CreateContentData(const TPrenotazione* a_po) {
    return TQRCode_Draw_Helper::CreateContentData(a_po);
}

// May be called repeatedly. QRCode_Deinit leaves the flag set, so a later call only makes a new
// controller and keeps the last text.
void TAggiungiPrenotazione_QRCode_Helper::QRCode_Init() {
    if (!FQRCode_Encoder_InitEseguito) {
        FQRCode_Encoder_InitEseguito = true;
        FQRCode_Encoder_LastText.clear();
    }
    if (!FQRCode_Encoder_Controller_ZXing) FQRCode_Encoder_Controller_ZXing = std::make_unique<TQRCode_Encoder_Controller_ZXing>();
}

bool TAggiungiPrenotazione_QRCode_Helper::QRCode_Draw(const TPrenotazione* a_po) {
    QRCode_Init();
    const QString text = QRCode_CreateContentData(a_po);
    FQRCode_Encoder_LastText = text;
    if (text.isEmpty()) {
        QRCode_Clear();
        return false;
    }
    auto description = TQRCode_Description::CreateDescription(TQRCode_Draw_Helper::ConAcapo(text));
    description->QuietZone_Valid = true;
    description->QuietZone = AggiungiPrenotazione_DisegnaQRCode_Unit_detail::kQuietZone;
    TQRCode_UserText noCaption;
    noCaption.Clear();
    FQRCode_Encoder_Controller_ZXing->DrawQRCode(description.get(), &noCaption);
    const QImage picture = FQRCode_Encoder_Controller_ZXing->GetBitmap();
    if (picture.isNull()) {
        // Only the label is emptied here; LastText still returns the text that could not be drawn.
        if (FRectangleQRCode) FRectangleQRCode->clear();
        return false;
    }
    if (FRectangleQRCode) {
        FRectangleQRCode->setPixmap(QPixmap::fromImage(picture));
        const int needed = FQRCode_Encoder_Controller_ZXing->GetContainerHeight();
        // The minimum height only grows: a label raised to 180 stays at 180 when the next code
        // needs 150.
        if (FRectangleQRCode->minimumHeight() < needed) FRectangleQRCode->setMinimumHeight(needed);
    }
    return true;
}

void TAggiungiPrenotazione_QRCode_Helper::QRCode_Clear() {
    // Guarantees the controller used below, even when clearing is the first call or follows
    // QRCode_Deinit.
    QRCode_Init();
    FQRCode_Encoder_LastText.clear();
    FQRCode_Encoder_Controller_ZXing->Clear();
    if (FRectangleQRCode) FRectangleQRCode->clear();
}

void TAggiungiPrenotazione_QRCode_Helper::QRCode_Deinit() {
    // The controller is told before it is destroyed. A second call finds none and does nothing, so
    // the destructor may follow an explicit call.
    if (FQRCode_Encoder_Controller_ZXing) FQRCode_Encoder_Controller_ZXing->PrimaDiChiamareFree();
    FQRCode_Encoder_Controller_ZXing.reset();
}

QImage TAggiungiPrenotazione_QRCode_Helper::GetBitmap() const {
    return FQRCode_Encoder_Controller_ZXing ? FQRCode_Encoder_Controller_ZXing->GetBitmap() : QImage();
}

int TAggiungiPrenotazione_QRCode_Helper::GetHeight() const {
    return FQRCode_Encoder_Controller_ZXing ? FQRCode_Encoder_Controller_ZXing->GetContainerHeight() : 0;
}
