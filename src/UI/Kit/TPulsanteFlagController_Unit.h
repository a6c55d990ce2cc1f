#pragma once
// Turns an image (with an optional caption and an optional effect) into an on/off toggle for one
// of the customer flags, swapping picture, caption and colour with the state and reporting each
// change made by a click (or Enter or Space on the image, a Tab stop). The controls are not owned.
// Main thread only.

#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QGraphicsEffect;
class QLabel;
class QObject;

enum class TPulsanteFlagController_QualeEnum {
    pfc_q_Leale,
    pfc_q_Importante,
    pfc_q_Disabile,
    pfc_q_Animali,
    pfc_q_Segnalato,
    pfc_q_Arrivo
};

class TPulsanteFlagController {
public:
    using TOnChange = std::function<void(TPulsanteFlagController_QualeEnum a_quale, bool a_isPressed)>;

    static constexpr uint32_t kColoreTesto_Si = 0xFF1E90FF;
    static constexpr uint32_t kColoreTesto_No = 0xFFC0C0C0;

    TPulsanteFlagController();
    ~TPulsanteFlagController();
    TPulsanteFlagController(const TPulsanteFlagController&) = delete;
    TPulsanteFlagController& operator=(const TPulsanteFlagController&) = delete;

    // The image (a label showing a picture), the caption and the effect may be null but the image.
    // Draws the off state (IsPressed keeps its value).
    void Imposta(QLabel* a_image, QLabel* a_text, QGraphicsEffect* a_effect, TPulsanteFlagController_QualeEnum a_quale);
    bool IsPressed() const { return FIsPressed; }
    // Draws the state; does not call OnChange.
    void SetIsPressed(bool a_value);
    TOnChange OnChange;

    // A click on the image (the image's event filter calls it).
    void Click();

    TPulsanteFlagController_QualeEnum Quale() const { return FQuale; }
    const QString& ImageId_Si() const { return FImageId_Si; }
    const QString& ImageId_No() const { return FImageId_No; }
    int32_t TextId_Si() const { return FTextId_Si; }
    int32_t TextId_No() const { return FTextId_No; }
    // The opacity the picture was drawn with (1, or 0.3 for a missing off picture).
    qreal OpacitaImmagine() const { return FOpacitaImmagine; }

private:
    class TFiltro;
    void Disegna(bool a_si);

    QPointer<QLabel> FImage;
    QPointer<QGraphicsEffect> FEffect;
    QPointer<QLabel> FText;
    TPulsanteFlagController_QualeEnum FQuale = TPulsanteFlagController_QualeEnum::pfc_q_Leale;
    // Image ids of the shared image library by name.
    QString FImageId_Si;
    QString FImageId_No;
    int32_t FTextId_Si = 0;
    int32_t FTextId_No = 0;
    bool FIsPressed = false;
    qreal FOpacitaImmagine = 1;
    std::unique_ptr<TFiltro> FFiltro;
};
