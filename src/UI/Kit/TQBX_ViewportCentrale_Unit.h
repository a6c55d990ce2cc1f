#pragma once
// The overview bar of the map: while the operator pans or zooms a large beach, a bar at the top
// of the viewer shows a thumbnail of the whole beach with a translucent rectangle over the part
// in view, and fades out shortly after the movement stops. A child of the viewer: it goes with
// it. When it shows and hides is decided in core (TMappaCentrale_Regole). Main thread only.

#include <QPointer>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Disegno/MappaCentrale_Regole_Unit.h"
#include "Modelli/Spiaggia/Spiaggia_ImageViewer_Tocchi_Unit.h"

class QImage;
class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QWidget;
class TMappaCentrale_Barra;

enum class TMappa_Posizione_Enum : int32_t { mp_AlCentro = 0, mp_ToolbarInAlto };

class TMappaCentraleController {
public:
    // a_clock: milliseconds of a monotonic clock (the process's when empty).
    explicit TMappaCentraleController(TTocchi_ClockMs a_clock = {});
    ~TMappaCentraleController();
    TMappaCentraleController(const TMappaCentraleController&) = delete;
    TMappaCentraleController& operator=(const TMappaCentraleController&) = delete;

    // Where the bar is placed (the viewer); not owned.
    void SetParent(QScrollArea* a_parent);
    // The whole beach drawn in the thumbnail.
    void SetBitmapProvider(std::function<const QImage*()> a_provider) { FBitmapProvider = std::move(a_provider); }
    void MouseDown(QScrollArea* a_imageViewer, float a_x, float a_y);
    void MouseUp(QScrollArea* a_imageViewer, float a_x, float a_y);
    void ViewportModificata(QScrollArea* a_imageViewer);
    // The window moved the viewport itself (a zoom): the bar does not come for it.
    void ViewportImpostato(QScrollArea* a_imageViewer);
    // Shows the bar; it hides a_ms (600 when 0) + 200 ms later.
    void Mostra(QScrollArea* a_imageViewer, uint32_t a_ms, bool a_emettiEvento);
    void Nascondi(bool a_usaAnimazione);
    // The hide time, when it has come (a widget timer calls it; tests may too).
    void Tick();
    void PrimaDiChiamareFree();

    bool Visualizzata() const { return FRegole.Visualizzata(); }
    QWidget* Barra() const;
    QRectF RettangoloViewport() const;
    float MaxOpacity() const { return FMaxOpacity; }

private:
    void CreaParti();
    void Misura(QScrollArea* a_viewer);
    bool PosizionaRettangolo();
    void TimerNascondi_Riavvia();
    void Thumb_Aggiorna();

    TTocchi_ClockMs FClock;
    QPointer<QScrollArea> FParent;
    QPointer<QScrollArea> FImageViewer_Weak;
    bool FImageViewer_IsSet = false;
    int32_t FThumb_Count = 0;
    QPointer<TMappaCentrale_Barra> FToolbarTop;
    QPointer<QTimer> FMappaCentrale_Timer;
    QPointer<QPropertyAnimation> FAnimazione;
    TMappaCentrale_Regole FRegole;
    TMappaCentrale_Regole::TUltimaPosizione FUltimaPosizione;
    TMappa_Posizione_Enum FPosizione = TMappa_Posizione_Enum::mp_ToolbarInAlto;
    float FMaxOpacity = 1.4f;
    std::function<const QImage*()> FBitmapProvider;
};
