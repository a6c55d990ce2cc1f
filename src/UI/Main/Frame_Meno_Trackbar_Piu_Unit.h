#pragma once
// A decimal value within limits (a zoom scale, for example): "-", a horizontal track bar and "+"
// on one row and the value as text below. Every change the operator makes is reported through
// FOnValueChanged; values set by the program are not. The slider works in steps of a thousandth.

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QSlider;
class QToolButton;

class TFrame_Meno_Trackbar_Piu final : public QWidget {
    Q_OBJECT
public:
    using TOnValueChanged = std::function<void(float a_value)>;
    explicit TFrame_Meno_Trackbar_Piu(QWidget* a_owner = nullptr);
    ~TFrame_Meno_Trackbar_Piu() override;

    // Limits, step and value; no callback. The buttons and the track bar follow the new limits
    // also when the value does not change.
    void Imposta(float a_min, float a_max, float a_smallStep, float a_value);
    void ImpostaValore(float a_value);
    void PushDisableUI() { ++FUIDisableCount; }
    void PopDisableUI() { --FUIDisableCount; }
    bool IsUIEnabled() const { return FUIDisableCount == 0; }
    void PrimaDiChiamareFree();
    TOnValueChanged FOnValueChanged;

    void btnZoomMenoClick();
    void btnZoomPiuClick();
    // The track bar moved by the operator (its value in the control's unit).
    void TrackBarCambiato(float a_value);

    float Valore() const { return FValue; }
    QToolButton* BtnMeno() const { return btnZoomMeno; }
    QToolButton* BtnPiu() const { return btnZoomPiu; }
    QSlider* TrackBar() const { return trackBarScale; }
    QLabel* TxtValue() const { return txtValue; }

private:
    void ImpostaValoreInterno(float a_value, bool a_notify);
    void AllineaControlli();
    static int ToSlider(float a_value);

    int32_t FUIDisableCount = 0;
    float FMin = 0.5f;
    float FMax = 4.0f;
    float FSmallStep = 0.5f;
    float FValue = 0.5f;
    QToolButton* btnZoomMeno;
    QToolButton* btnZoomPiu;
    QSlider* trackBarScale;
    QLabel* txtValue;
};
