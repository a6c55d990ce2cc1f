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
    // a_manager: where the whole-beach request goes (the default manager when null).
    explicit TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom(QWidget* a_parent = nullptr,
                                                             TMessageManager* a_manager = nullptr);

    // Shows the factor (clamped to 0.25..2) without notifying.
    void ImpostaBitmapScale(float a_factor) { Imposta(a_factor, false); }
    float BitmapScale() const { return FBitmapScale; }
    // With false the slider goes and the plus button moves to the left, next to the minus.
    void MostraTrackBar(bool a_show);
    void PushDisableUI() { ++FUIDisableCount; }
    void PopDisableUI() { --FUIDisableCount; }
    bool IsUIEnabled() const { return FUIDisableCount == 0; }
    void Traduci();
    void PrimaDiChiamareFree();

    // The hint the slider shows at a point of its own: the thumb's or the factor's.
    QString TrackBarHintAt(QPoint a_sliderPoint) const;

    TOnSpiaggiaZoomModificatoProc FOnModificato;

    QToolButton* sbtnZoomMeno;
    QWidget* lyTrackBar;
    QSlider* trackBarScale;
    QToolButton* btnZoomPiu;
    QToolButton* imgZoom100;
    QToolButton* ImageZoomFull;
    // Whether the bundle pictures of the zoom buttons were found (else they keep "-" and "+").
    bool imgZoomMeno_Caricata = false;
    bool imgZoomPiu_Caricata = false;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Imposta(float a_factor, bool a_notifica);
    void Step(bool a_piu);

    int32_t FUIDisableCount = 0;
    float FBitmapScale = 0;
    TMessageManager* FManager;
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
    // Lets the zoom part go, then takes the bar off its parent: the caller frees it afterwards.
    void PrimaDiChiamareFree();

    TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom* ViewZoom() const { return FView_Zoom; }
    QString BeachId() const { return FBeachId; }
    const TSpiaggia* Spiaggia() const { return FSpiaggia_Weak; }
    const TBeachView_Options_Cfg_Item* Modello() const { return FModello; }

    QWidget* lyPulsanteDiChiusura;
    QToolButton* sbtnToolbarHide;
    QWidget* lyPulsantiASinistra;
    QToolButton* sbtnPopupOpzioni;
    QToolButton* sbtnPopupFont;
    QWidget* lyTablet;
    QWidget* lyTablet_Close;
    QWidget* lyTablet_Center;
    QWidget* lyPhone;
    QWidget* lyPhone_Top;
    QWidget* lyPhone_Bottom;
    QWidget* lyPhone_Chiusura;
    QWidget* Layout7;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Invia(int32_t a_code);
    void Disponi();
    void Rilascia(bool a_staccaDalGenitore);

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
