#pragma once
// What the hosted views do to the map under them: the selected spot's callout placed at its spot,
// the ping and the overview bar hidden, the viewport centred on a spot (animated), and the map
// put aside while a full-window view covers it, then drawn again where it was.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QPointF;
class QRectF;
class QScrollArea;
class QVariantAnimation;
class QWidget;
class TDisegnaInfo;
class TSpiaggia;
class TSpiaggia_ImageViewerController;
class TStatoPO_PiuCelle_UnGiorno;
struct TouchXY_to_CanvasXY_Result;

class TStatoSpiaggia_SopraLaMappa {
public:
    struct TFinestra {
        QWidget* Finestra = nullptr;
        std::function<void(const QString&)> Log;
        std::function<const TSpiaggia*()> Spiaggia;
        std::function<TDisegnaInfo*()> DisegnoInfo;
        std::function<float()> Zoom;
        std::function<QScrollArea*()> MappaViewer;
        std::function<TSpiaggia_ImageViewerController*()> ImageViewerController;
        // The touch that selected a_cellaId, when it is the spot last touched.
        std::function<bool(const QString& a_cellaId, TouchXY_to_CanvasXY_Result& a_tocco)> UltimaCellaToccata_Tocco;
        std::function<void()> UltimaCellaToccata_Pulisci;
        std::function<const TStatoPO_PiuCelle_UnGiorno*()> CelleSelezionate_StatoPO;
        std::function<QString()> CelleSelezionate_Ultima;
        std::function<bool()> CalloutCellaSelezionata_Aperto;
        std::function<void()> CalloutCellaSelezionata_Nascondi;
        std::function<void()> CalloutCellaSelezionata_Aggiorna;
        std::function<void()> Mappa_LiberaBitmap;
        std::function<void(float a_zoom)> Mappa_ImpostaZoom;
        std::function<void()> Spiaggia_Ridisegna;
        std::function<void(TStatoSpiaggia_VistaAperta_Enum)> VistaAperta_Imposta;
        // The callout of other screens at a rectangle of the viewer (none when empty).
        std::function<void(const QRectF& a_rettangolo, const QString& a_cellaId)> MostraCalloutCella;
    };
    explicit TStatoSpiaggia_SopraLaMappa(TFinestra a_finestra);

    // Content coordinates of the viewer.
    bool Cella_RettangoloCallout(const QString& a_cellaId, QRectF& a_r) const;
    bool Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const;
    void Callout_MostraPerCella(const QString& a_cellaId);
    // The touch forgotten, the ping and the callout (and the overview bar when asked) hidden, then
    // the callout of the last selected spot again.
    void Callout_Riposiziona(bool a_nascondiMappa);
    // The ping, the callout and the overview bar of the map go.
    void NascondiPingCalloutMappa();
    void Viewport_CentraSuCellaSeUnica(const QStringList& a_ids);
    bool Viewport_CentraSuCella(const QString& a_cellaId);
    void Viewport_Anima(QPointF a_target);
    bool Viewport_Animazione_InCorso() const;
    int32_t Viewport_Animazione_DurataMs() const;
    void Viewport_Ferma();
    // Before a full-window view: nothing of the map stays over it or acts under it.
    void SchermoIntero_Prima();
    // After its close: the map back as it was, the callout too when it was open.
    void SchermoIntero_Dopo();

private:
    TFinestra FF;
    QVariantAnimation* FViewportAnim = nullptr;
    QPoint FSaveVP;
    float FSaveBitmapScale = 1;
    // The selected spot's callout was open when a full-window view hid it.
    bool FCalloutDaRipristinare = false;
};
