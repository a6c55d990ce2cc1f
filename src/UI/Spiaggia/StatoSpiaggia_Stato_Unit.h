#pragma once
// The beach window's state as the adapters of its roles work over it: the map (its bitmap, zoom,
// drawing data and viewer), the beach and the topology on show, the roles the window made, the
// services it was given, and the few operations the window keeps for itself. The window owns it
// and keeps its layout and its lifecycle; an adapter holds this state alone, so it needs neither
// the window's header nor another adapter's, and a change to the window recompiles no adapter.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QLabel;
class QPointF;
class QScrollArea;
class QWidget;
class TBeachView_DisegnoDellaMappa;
class TCmdQueueController;
class TDisegnaInfo;
class TSpiaggia;
class TSpiaggia_ImageViewerController;
class TSpiaggia_QuickStat_Class;
class TStatoSpiaggia_BarraInferiore;
class TStatoSpiaggia_BarraLaterale;
class TStatoSpiaggia_CambiStato;
class TStatoSpiaggia_CodaComandi;
class TStatoSpiaggia_Lettura;
class TStatoSpiaggia_MappaWidget;
class TStatoSpiaggia_MenuLaterale;
class TStatoSpiaggia_PeriodoOsservato;
class TStatoSpiaggia_RiquadroADestra;
class TStatoSpiaggia_Selezione;
class TStatoSpiaggia_Sovrapposizioni;
class TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller;
class TStatoSpiaggia_VisteOspitate;
class TTopologia;
class TViewportMover;

// A booking the map asks for: the spots, the first day, the days and the part of the day.
struct TStatoSpiaggia_RichiestaPrenotazione {
    QStringList CelleIds;
    TDateTime Data = 0;
    int32_t NumeroDiGG = 0;
    TSingoloGiorno_Porzione_Enum Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    bool UsaDateDaCopia = false;
};

// What the adapters ask the window itself to do: the operations it keeps.
class IStatoSpiaggia_Form_Comandi {
public:
    virtual ~IStatoSpiaggia_Form_Comandi() = default;
    virtual bool CaricaTopologia(const QString& a_spiaggiaId, bool a_ridisegna) = 0;
    virtual void CloseView() = 0;
    virtual void CelleSelezionate_Deseleziona(bool a_refresh) = 0;
    virtual void ImpostaZoom(bool a_bestFit, float a_zoom) = 0;
    virtual void ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) = 0;
};

// The map drawn and the selection shown again, as the other adapters ask the map's adapter.
class IStatoSpiaggia_Mappa_Disegno {
public:
    virtual ~IStatoSpiaggia_Mappa_Disegno() = default;
    virtual void Spiaggia_Ridisegna() = 0;
    // After a peer's merge: drawn by the renderer's thread while the window goes on.
    virtual void Spiaggia_Ridisegna_DopoUnaFusione() = 0;
    virtual void CelleSelezionate_Aggiorna() = 0;
    virtual void TestoSelezione_Aggiorna() = 0;
    virtual void ViewportMover_Aggiorna(bool a_invalidate) = 0;
};

class TStatoSpiaggia_Stato {
public:
    // What the adapters pass on of the window's dependencies (the window's defaults applied).
    struct TDipendenze {
        TCmdQueueController* CmdQueue = nullptr;
        std::function<void(const QString&)> Log;
        std::function<void(const QString& a_testo)> MostraMessaggio;  // none: the dialog service
        std::function<void(const TStatoSpiaggia_RichiestaPrenotazione&)> ApriAggiungiPrenotazione;
        std::function<bool()> PuoModificarePrenotazioni;
    };

    TStatoSpiaggia_Stato();
    ~TStatoSpiaggia_Stato();
    TStatoSpiaggia_Stato(const TStatoSpiaggia_Stato&) = delete;
    TStatoSpiaggia_Stato& operator=(const TStatoSpiaggia_Stato&) = delete;

    // The beach on show in the topology the state is made on (null when none).
    const TSpiaggia* Spiaggia() const;
    QStringList CelleSelezionate() const;
    int32_t CelleSelezionate_Count() const;
    QString CelleSelezionate_Ultima() const;
    TModalitaDiSelezioneCelle_Enum ModalitaDiSelezioneCelle() const;
    // The content point at the centre of a spot of the beach on show (bitmap pixels at the zoom).
    bool CentroCella(const QString& a_cellaId, QPointF& a_contentPoint) const;

    // The window, its operations, its common services and its map's drawing (set as it is made).
    QWidget* FFinestra = nullptr;
    IStatoSpiaggia_Form_Comandi* FComandi = nullptr;
    IStatoSpiaggia_Finestra* FServizi = nullptr;
    IStatoSpiaggia_Mappa_Disegno* FMappaDisegno = nullptr;
    TDipendenze FDip;

    bool FCaricaTopologiaQuando_FormActivate = false;
    bool FKeyShift_IsPressed = false;
    TStatoSpiaggia_VistaAperta_Enum FViewApertaEnum = TStatoSpiaggia_VistaAperta_Enum::va_Nessuna;
    int32_t FDisegnaCount = 0;
    int32_t FUIDisableCount = 0;
    std::shared_ptr<const TTopologia> FTopologia;  // kept alive for a reading that runs on
    const TTopologia* FTopologyModel_Weak = nullptr;
    // The project's topology as it is now, when the window follows the project (null when it
    // keeps the one it was given); the newest the beach selector listed, kept alive for it.
    std::function<std::shared_ptr<const TTopologia>()> FTopologiaDelProgetto;
    std::shared_ptr<const TTopologia> FTopologiaPerElenco;
    QString FSpiaggiaId;
    QString FBitmapPreparataPerSpiaggiaId;
    bool FLast_DrawBitmap_AltaQualita = false;
    bool FDraw_SpotDisplacements = false;  // guests' spot moves are drawn
    std::unique_ptr<TDisegnaInfo> FDisegnoInfo;
    QImage FBitmap;
    // Every frame of the map, drawn on the renderer's own thread.
    std::unique_ptr<TBeachView_DisegnoDellaMappa> FDisegnoMappa;
    float FZoom = 1;
    // A beach just loaded whose options do not fix a zoom is fitted whole on its first frame.
    bool FZoomDaAdattare = false;

    // The roles and the map's controls, freed in the reverse of this order.
    std::unique_ptr<TStatoSpiaggia_Lettura> FLettura;
    std::unique_ptr<TStatoSpiaggia_PeriodoOsservato> FPeriodo;
    std::unique_ptr<TSpiaggia_QuickStat_Class> FDisegno_QuickStat;
    // A booking over the free days of the selection, and the chooser of one free stretch.
    std::unique_ptr<TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller> FSceltaPeriodoLibero;
    std::shared_ptr<bool> FVivo;  // the queue thread's hand-over checks it before touching the window
    QScrollArea* ImageViewer1 = nullptr;
    TStatoSpiaggia_MappaWidget* FMappa = nullptr;
    std::unique_ptr<TStatoSpiaggia_RiquadroADestra> FRiquadro;
    std::unique_ptr<TStatoSpiaggia_MenuLaterale> FMenuLaterale;
    std::unique_ptr<TStatoSpiaggia_CodaComandi> FCodaComandi;
    QLabel* rWait = nullptr;
    std::unique_ptr<TStatoSpiaggia_BarraInferiore> FBarraInferiore;
    std::unique_ptr<TViewportMover> FWorld;
    TSpiaggia_ImageViewerController* FImageViewerController = nullptr;  // a child of the viewer
    std::unique_ptr<TStatoSpiaggia_Selezione> FSelezione;
    std::unique_ptr<TStatoSpiaggia_VisteOspitate> FViste;
    std::unique_ptr<TStatoSpiaggia_Sovrapposizioni> FSovrapposizioni;
    std::unique_ptr<TStatoSpiaggia_BarraLaterale> FBarraLaterale;
    std::unique_ptr<TStatoSpiaggia_CambiStato> FCambiStato;
};
