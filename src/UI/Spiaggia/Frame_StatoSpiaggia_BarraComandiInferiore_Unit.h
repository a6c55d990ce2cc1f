#pragma once
// The bottom command bar of the beach map: hide the bar, drawing options, text options, and
// the zoom part (minus, slider, plus, 100 %, whole beach). It never acts on the map: every
// command goes to the window as a side-menu message, and the window writes the zoom back.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QSlider;
class QToolButton;
class TBeachView_Options_Cfg_Item;
class TMessageManager;
class TSpiaggia;

class TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom : public QWidget {
    Q_OBJECT
public:
    using TOnSpiaggiaZoomModificatoProc = std::function<void(float)>;
    explicit TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom(QWidget* a_parent = nullptr);

    // Shows the factor without notifying.
    void ImpostaBitmapScale(float a_factor) { Imposta(a_factor, false); }
    float BitmapScale() const { return FBitmapScale; }
    void MostraTrackBar(bool a_show);
    void PushDisableUI() { ++FUIDisableCount; }
    void PopDisableUI() { --FUIDisableCount; }
    bool IsUIEnabled() const { return FUIDisableCount == 0; }
    void Traduci();
    void PrimaDiChiamareFree() { FOnModificato = nullptr; }

    TOnSpiaggiaZoomModificatoProc FOnModificato;

    QToolButton* sbtnZoomMeno;
    QSlider* trackBarScale;
    QToolButton* btnZoomPiu;
    QToolButton* imgZoom100;
    QToolButton* ImageZoomFull;
    // The side-menu message of the whole-beach image (code 11), 40 ms after its click.
    std::function<void()> FOnZoomFull;

private:
    void Imposta(float a_factor, bool a_notifica);
    void Step(bool a_piu);

    int32_t FUIDisableCount = 0;
    float FBitmapScale = 0;
};

class TFrame_StatoSpiaggia_BarraComandiInferiore : public QWidget {
    Q_OBJECT
public:
    // a_manager: where the side-menu messages go (the default manager when null).
    explicit TFrame_StatoSpiaggia_BarraComandiInferiore(QWidget* a_parent = nullptr, TMessageManager* a_manager = nullptr);
    ~TFrame_StatoSpiaggia_BarraComandiInferiore() override;

    void ImpostaModello(const TSpiaggia* a_spiaggia, const TBeachView_Options_Cfg_Item* a_modello);
    void ImpostaBitmapScale(float a_factor);
    bool UseSmallScreen() const { return false; }
    void PushDisableUI() { ++FUIDisableCount; }
    void PopDisableUI() { --FUIDisableCount; }
    bool IsUIEnabled() const { return FUIDisableCount == 0; }
    void Traduci();
    void PrimaDiChiamareFree();

    TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom* ViewZoom() const { return FView_Zoom; }
    QString BeachId() const { return FBeachId; }

    QToolButton* sbtnToolbarHide;
    QToolButton* sbtnPopupOpzioni;
    QToolButton* sbtnPopupFont;

private:
    void Invia(int32_t a_code);

    bool FCreate_Eseguito = false;
    int32_t FUIDisableCount = 0;
    QString FBeachId;
    const TSpiaggia* FSpiaggia_Weak = nullptr;
    const TBeachView_Options_Cfg_Item* FModello = nullptr;
    TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom* FView_Zoom = nullptr;
    bool FButtonTimerExecuting_Options = false;
    bool FButtonTimerExecuting_PopupFont = false;
    TMessageManager* FManager;
};
