/*
 * Fills a QR description with default settings, sized to the screen's pixel density.
 */
#include "Model/TQRCode_Description_Unit.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

float TQRCode_Utils::GetScreenScale() {
    // The primary screen belongs to the GUI application, so a console program or a call before the
    // application exists gets 1.0.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1.0f;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->devicePixelRatio()) : 1.0f;
}

std::unique_ptr<TQRCode_Description> TQRCode_Description::CreateDescription(const QString& a_text) {
    auto d = std::make_unique<TQRCode_Description>();
    d->ScreenScale = TQRCode_Utils::GetScreenScale();
    // A scale of 1.25 gives 375 pixels.
    d->Width = int32_t(std::trunc(d->ScreenScale * 300.0f));
    d->Height = d->Width;
    d->TypeNumber = 6;
    d->ErrorCorrectionLevel = TQRCode_ErrorCorrectionLevel::qrcode_ecl_L_Low_7;
    d->Text = a_text;
    return d;
}
