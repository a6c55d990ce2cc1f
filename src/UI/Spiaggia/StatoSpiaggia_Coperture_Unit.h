#pragma once
// The two covers of the beach window: the dark one over the whole window, under a menu, a panel
// or the calendar, that closes what floats when touched (shown at once or faded in and out), and
// the semi-transparent one under a view centred over the map.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QWidget;
class TRettangoloSemitrasparenteDiAttesa_Controller;

// The states of the cover over the window; ordinals kept.
enum class TOpaqueScreeenAnimationStateEnum : int32_t { osas_Hidden = 0, osas_Visible, osas_In, osas_Out };

class TStatoSpiaggia_Coperture {
public:
    struct TFinestra {
        QWidget* Finestra = nullptr;
        std::function<void(const QString&)> Log;
        // The map's viewport, repainted once the cover is gone.
        std::function<QWidget*()> MappaViewport;
        // A tap on the dark cover.
        std::function<void()> Click;
    };
    explicit TStatoSpiaggia_Coperture(TFinestra a_finestra);
    ~TStatoSpiaggia_Coperture();

    void Mostra();
    void AnimaIngresso();
    void Nascondi(bool a_animato);
    void NascondiSubito();
    bool IsVisible() const;
    int32_t Stato() const;  // the ordinal of TOpaqueScreeenAnimationStateEnum

    void Semitrasparente_Mostra();
    void Semitrasparente_Nascondi();
    bool Semitrasparente_Visibile() const;

private:
    TFinestra FF;
    QWidget* rOpaqueScreen = nullptr;
    QGraphicsOpacityEffect* FOpaqueEffect = nullptr;
    QPropertyAnimation* FOpaqueAnim = nullptr;
    TOpaqueScreeenAnimationStateEnum FOpaqueScreenAnimationState = TOpaqueScreeenAnimationStateEnum::osas_Hidden;
    int32_t FOpaqueGenerazione = 0;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FSemitrasparente;
};
