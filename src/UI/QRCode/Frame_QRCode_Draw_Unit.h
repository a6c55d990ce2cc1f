#pragma once
// A frame that shows the QR code of any text: a white rectangle at the top in which the code
// is drawn, its section raised to the height the drawing needs.

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

class TFrame_QRCode_Draw : public QWidget {
public:
    explicit TFrame_QRCode_Draw(QWidget* a_parent = nullptr);
    ~TFrame_QRCode_Draw() override;

    // Draws the code of the text ("\n" written as a backslash and n stands for a line break);
    // an empty text clears it. True when the frame now shows what was asked.
    bool QRCode_Draw(const QString& a_text);
    void QRCode_Clear();
    // The QR picture; false when none is drawn.
    [[nodiscard]] bool GetBitmap(QImage& a_bitmap) const;
    // The height the drawing needs; 100 when nothing is drawn.
    int GetViewHeight() const;
    void Traduci() {}
    void PrimaDiChiamareFree();

    QWidget* lySezioneQRCode = nullptr;
    QLabel* RectangleQRCode = nullptr;

private:
    bool FQRCode_Encoder_InitEseguito = false;
    QString FQRCode_Encoder_LastText;
    bool FQRCode_BitmapGenerata = false;
    QImage FImage;
};
