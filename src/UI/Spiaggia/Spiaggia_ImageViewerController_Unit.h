#pragma once
// The map viewer's controller: pointer events on the drawn beach become a short click on a
// point, a double tap or a pan (a drag moves the viewport with the pointer and selects nothing);
// and the feedback on the map: the circle under a fresh press, the two expanding pings around
// the selected spot, the selected spot's callout and the overview bar. The rules live in core
// (TSpiaggia_ImageViewer_Tocchi); this class shows and forwards. Main thread only.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariantAnimation>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Spiaggia/Spiaggia_ImageViewer_Tocchi_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"

class QScrollArea;
class QTimer;
class QWidget;
class ISetNoShowCapturedData;
class TFrame_StatoSpiaggia_Cella_Callout;
class TInformazioniTopologia_PiuCelle;
class TMappaCentraleController;
class TPeriodoDiOsservazione;
class TQBX_CirclePingShape;
class TStatoPO_PiuCelle_UnGiorno;

// The map's own ping: two circles, apart from the calendar's one-outline ping of the same name.
namespace Spiaggia_ImageViewerController_Unit {

class TQBX_CirclePingAnimation : public QVariantAnimation {
public:
    explicit TQBX_CirclePingAnimation(QObject* AOwner = nullptr);
    ~TQBX_CirclePingAnimation() override;
    void SetCenterPoint(const QPointF& a_value) { FCenterPoint = a_value; }
    void SetStartValue(float a_value) { FStartFloat = a_value; }
    void SetStopValue(float a_value) { FStopFloat = a_value; }
    void SetParams(int32_t ACircleThickness, uint32_t ACircleColor);
    void SetShapeParent(QWidget* a_parent);
    void Stop();
    void PrimaDiChiamareFree();
    TQBX_CirclePingShape* Circle() const;

protected:
    void updateCurrentValue(const QVariant& a_value) override;

private:
    QPointF FCenterPoint;
    QPointer<TQBX_CirclePingShape> FCircle;
    float FStartFloat = 0, FStopFloat = 0;
    bool FCircleParametersValid = false;
    int32_t FCircleThickness = 0;
    uint32_t FCircleColor = 0xFF00BFFF;
};

class TQBX_CirclePingAnimationController {
public:
    TQBX_CirclePingAnimationController();
    ~TQBX_CirclePingAnimationController();
    TQBX_CirclePingAnimationController(const TQBX_CirclePingAnimationController&) = delete;
    TQBX_CirclePingAnimationController& operator=(const TQBX_CirclePingAnimationController&) = delete;
    void SetParams(int32_t ACircleThickness, uint32_t ACircleColor);
    // Circle 1 from the rectangle's width to three times it, circle 2 to twice it 0.7 s later;
    // 3 s a pass, looping until stopped.
    void Start(QWidget* a_parent, const QRectF& a_rect);
    void Stop();
    bool IsStarted() const { return FIsStarted; }
    void PrimaDiChiamareFree();
    TQBX_CirclePingAnimation* PingAni1() const { return FPingAni1.get(); }
    TQBX_CirclePingAnimation* PingAni2() const { return FPingAni2.get(); }

private:
    bool FIsStarted = false;
    std::unique_ptr<TQBX_CirclePingAnimation> FPingAni1, FPingAni2;
    std::unique_ptr<QObject> FContesto;  // the delayed start of circle 2 dies with it
    bool FCircleParametersValid = false;
    int32_t FCircleThickness = 0;
    uint32_t FCircleColor = 0;
};

}  // namespace Spiaggia_ImageViewerController_Unit

// The translucent circle under a fresh press, for 250 ms or until the map moves more than 6.
class TQBX_TouchCircle_Helper {
public:
    TQBX_TouchCircle_Helper();
    ~TQBX_TouchCircle_Helper();
    void SetParent(QWidget* a_parent);
    // Viewer coordinates, and the viewport position at the press.
    void TouchCircle_Down(float a_rawX, float a_rawY, QPointF a_viewportPosition);
    void TouchCircle_Up(float a_rawX, float a_rawY);
    void TouchCircle_ViewportPositionChange(QPointF a_newViewportPosition);
    void TouchCircle_Hide();
    void PrimaDiChiamareFree();
    bool Visibile() const { return FTouchCircle_Visible; }
    QWidget* Circle() const;

private:
    QPointer<QWidget> FParent;
    bool FTouchCircle_Visible = false;
    QPointF FTouchCircle_Down_Pos, FTouchCircle_Down_VP;
    QPointer<QTimer> FTouchCircle_Down_Timer;
    QPointer<QWidget> FCircle;
};

class TSpiaggia_ImageViewerController : public QObject {
public:
    // a_viewer shows a_content (the map at the zoom); a_statoViewer says what the conversion
    // needs of the drawn bitmap at each release.
    TSpiaggia_ImageViewerController(QScrollArea* a_viewer, QWidget* a_content,
                                    std::function<TImageViewer_Stato()> a_statoViewer, TTocchi_ClockMs a_clock = {});
    ~TSpiaggia_ImageViewerController() override;

    void SetEnabled(bool a_enabled);
    // While set, the viewport moves are the window's own (a zoom), not the operator's: they do
    // not bring the overview bar.
    void SetViewportDalProgramma(bool a_si) { FViewportDalProgramma = a_si; }
    TStatoVistaZoom_Enum StatoVistaZoom() const { return FTocchi.StatoVistaZoom; }
    void SetStatoVistaZoom(TStatoVistaZoom_Enum a_v) { FTocchi.StatoVistaZoom = a_v; }

    // Pings a_rect (content coordinates) and shows the callout of the selection beside it.
    void MostraCalloutCellaSelezionata(const QRectF& a_rect, std::shared_ptr<const TInformazioniTopologia_PiuCelle> a_topologia,
                                       std::shared_ptr<const TStatoPO_PiuCelle_UnGiorno> a_statoCella,
                                       const TPeriodoDiOsservazione* a_periodoOsservazioneDisegno,
                                       std::shared_ptr<const ISetNoShowCapturedData> ASetNoShowCapturedData);
    void InfoCella_RipristinaSeNascosto();
    // The overview bar goes at once; the ping and the callout are kept to come back.
    void Nascondi_Ping_Callout_Mappa(bool a_nascondiMappa, bool a_nascondiPing, bool a_nascondiCallout);
    void InvalidaPosizionePing() { FPing_UltimoRect_Esiste = false; }
    void PulisciFlagUltimaCella();
    // Before a view covers the map: the touch circle goes, and a press, a drag or a tap still
    // being told apart from a double tap is dropped, so that nothing acts on the hidden map.
    void NascondiElementi_PerSubView();
    void PrimaDiChiamareFree();

    bool CalloutAperto() const { return FCalloutAperto; }
    TSpiaggia_ImageViewer_Tocchi& Tocchi() { return FTocchi; }
    TFrame_StatoSpiaggia_Cella_Callout* Callout() const { return FCellaCallout.data(); }
    Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController* Ping() const { return FPing.get(); }
    TQBX_TouchCircle_Helper* TouchCircle() const { return FTouchCircle.get(); }
    TMappaCentraleController* MappaCentrale() const { return FMappaCentrale.get(); }
    // Whether a drag is moving the viewport now.
    bool Trascinamento() const { return FTrascina; }

    std::function<void()> OnViewportChanged;
    std::function<void(TSpiaggia_ImageViewerController*, const TouchXY_to_CanvasXY_Result&)> OnShortClick;
    std::function<void()> OnDoubleTap_Restore;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    QPointF VP() const;
    QPointF ViewerPos(const QPointF& a_contentPos) const;
    void Premuto(const QPointF& a_viewerPos, const QPointF& a_globalPos);
    void Mosso(const QPointF& a_globalPos);
    void Rilasciato(const QPointF& a_viewerPos);
    void ViewportCambiato();
    void TimerTap_Segui();
    void Internal_Ping_Mostra(const QRectF& a_rect);
    void Internal_Ping_Stop();
    void Internal_MostraCallout(const QRectF& a_rect, std::shared_ptr<const TInformazioniTopologia_PiuCelle> a_topologia,
                                std::shared_ptr<const TStatoPO_PiuCelle_UnGiorno> a_stato, const TPeriodoDiOsservazione* a_periodo,
                                std::shared_ptr<const ISetNoShowCapturedData> a_noShow);
    void Internal_Callout_Nascondi(bool a_keep);

    QPointer<QScrollArea> FImageViewer;
    QPointer<QWidget> FContent;
    std::function<TImageViewer_Stato()> FStatoViewer;
    TSpiaggia_ImageViewer_Tocchi FTocchi;
    QPointer<QTimer> FTimerTap;
    std::unique_ptr<Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController> FPing;
    QPointer<TFrame_StatoSpiaggia_Cella_Callout> FCellaCallout;
    std::unique_ptr<TQBX_TouchCircle_Helper> FTouchCircle;
    std::unique_ptr<TMappaCentraleController> FMappaCentrale;
    bool FIsEnabled = true;
    bool FViewportDalProgramma = false;
    // The drag: the press's global point and viewport.
    bool FPremuto = false, FTrascina = false;
    QPointF FPremuto_Global, FPremuto_VP;
    bool FPing_UltimoRect_Esiste = false;
    QRectF FPing_UltimoRect;
    bool FCalloutAperto = false;
    bool FCellaCallout_UltimoRect_Esiste = false;
    QRectF FCellaCallout_UltimoRect;
    std::shared_ptr<const TInformazioniTopologia_PiuCelle> FCellaCallout_UltimoTopologia;
    std::shared_ptr<const TStatoPO_PiuCelle_UnGiorno> FCellaCallout_UltimoStatoPO;
    std::unique_ptr<TPeriodoDiOsservazione> FCellaCallout_UltimoPeriodoDiOsservazioneDisegno;
};
