#pragma once
// The customer's pass of a booking drawn into a rectangle of a booking summary: the booking's
// code, stay and first spots as a calendar-event QR code. The owner sets the rectangle before
// the first draw; the rectangle is raised to the height the code needs. Main thread only.

#include <QImage>
#include <QString>
#include <memory>

class QLabel;
class TPrenotazione;
class TQRCode_Encoder_Controller_ZXing;

class TAggiungiPrenotazione_QRCode_Helper {
public:
    TAggiungiPrenotazione_QRCode_Helper();
    ~TAggiungiPrenotazione_QRCode_Helper();  // runs QRCode_Deinit
    TAggiungiPrenotazione_QRCode_Helper(const TAggiungiPrenotazione_QRCode_Helper&) = delete;
    TAggiungiPrenotazione_QRCode_Helper& operator=(const TAggiungiPrenotazione_QRCode_Helper&) = delete;

    // The pass text of a booking; "" without one.
    static QString QRCode_CreateContentData(const TPrenotazione* a_po);

    void QRCode_Init();
    // False (the rectangle cleared) when the booking gives no pass text or the code cannot be drawn.
    [[nodiscard]] bool QRCode_Draw(const TPrenotazione* a_po);
    void QRCode_Clear();
    void QRCode_Deinit();
    // The drawn code; a null image without a controller or a drawing.
    QImage GetBitmap() const;
    // The height the code needs; 0 without a controller.
    int GetHeight() const;

    // The summary's rectangle that shows the pass; not owned.
    QLabel* FRectangleQRCode = nullptr;
    const QString& LastText() const { return FQRCode_Encoder_LastText; }

private:
    bool FQRCode_Encoder_InitEseguito = false;
    QString FQRCode_Encoder_LastText;
    std::unique_ptr<TQRCode_Encoder_Controller_ZXing> FQRCode_Encoder_Controller_ZXing;
};
