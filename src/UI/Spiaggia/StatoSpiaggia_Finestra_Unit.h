#pragma once
// What the beach window offers the classes of its roles: its widget (their parent and the
// context of their queued work), its log and messages, the wait panel, the command queue, the
// reading's lock and the life flag that work coming back from other threads checks first. Each
// role asks for more through its own small interface below; the window answers each through an
// adapter of its own (StatoSpiaggia_*_Adattatore_Unit), so the roles never reach into each other. The hosted views are the exception: each view's
// controller gets only the calls it uses, wired by TStatoSpiaggia_VisteOspitate to the window's
// map below and to the roles themselves.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"

class ICapturedStatus;
enum class TModalitaDiSelezioneCelle_Enum : uint8_t;
class QRectF;
class QScrollArea;
class QWidget;
class TCellaNelSettore;
class TSpiaggia;
class TSpiaggia_ImageViewerController;
class TBeachView_Options_Cfg_Item;
class TCmdQueueItemBase;
class TDisegnaInfo;
class TPeriodoDiOsservazione;
class TTopologia;
enum class TStatoSpiaggia_VistaLaterale_Tipo : uint8_t;
enum class TSingoloGiorno_Porzione_Enum;

// Which view is over the map (none, or the one a command opened).
enum class TStatoSpiaggia_VistaAperta_Enum : int32_t {
    va_Nessuna = 0,
    va_PrenotazioneAggiungi_SelezionaDataDaElencoDiDateLibere,
    va_PrenotazioneAggiungi,
    va_PrenotazioneScheda_SelezionaDaElencoDiPO,
    va_PrenotazioneScheda,
    va_SelezionaData,
    va_Cerca,
    va_Copia,
    va_VisioneComplessiva,
    va_Tableau,
    va_ElencoClienti_HtmlBrowser,
    va_Stat,
    va_BookingDirectCmd,
};

class IStatoSpiaggia_Finestra {
public:
    virtual ~IStatoSpiaggia_Finestra() = default;
    virtual QWidget* Finestra() = 0;
    virtual void Log(const QString& a_line) = 0;
    virtual void Messaggio(const QString& a_testo) = 0;
    // False (or gone) once the window is being freed.
    virtual std::weak_ptr<bool> Vivo() const = 0;
    // The wait panel over the map.
    virtual void Attesa_Mostra() = 0;
    virtual void Attesa_Nascondi() = 0;
    virtual bool CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd) = 0;
    // Gives a command's held state back to the queue.
    virtual void CmdQueue_CloseCmdState(int32_t& a_state) = 0;
    // Shared with the pool tasks and the queue thread, which may outlive a closing window.
    virtual std::shared_ptr<std::recursive_mutex> LetturaLock() const = 0;
};

// What the quick changes need from the window beyond its common services.
class IStatoSpiaggia_CambiStato_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual std::shared_ptr<const ICapturedStatus> CapturedStatus_Crea() = 0;
    // A changed (or deleted) booking into the state on show, on the main thread.
    virtual void SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) = 0;
    // The selected spot's callout closes when a change starts from it.
    virtual void CalloutCellaSelezionata_ChiudiSeAperto() = 0;
};

// What the left bar needs from the window beyond its common services.
class IStatoSpiaggia_BarraLaterale_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual QString SpiaggiaId() const = 0;
    virtual TDateTime OsservatoDa() const = 0;
    virtual TDateTime OsservatoA() const = 0;
    // The period the operator composed in the top bar (null when none is valid).
    virtual std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DallaBarra() = 0;
    virtual bool KeyShift_IsPressed() const = 0;
    virtual void PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data) = 0;
    virtual void PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a) = 0;
    // The move list was shown or hidden: the map draws the moves while it is on screen.
    virtual void SpostamentiPosti_ListaMostrataONascosta() = 0;
    // Asks the operator and stores the move as done.
    virtual void SpotDisplacement_SetDone_Confirm(const QString& a_bookingId, int32_t a_number) = 0;
};

// What the beach-state reading needs from the window beyond its common services.
class IStatoSpiaggia_Lettura_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    // The observed period the top bar shows, a relative one rebuilt for now (null before one is set).
    virtual std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() = 0;
    virtual bool OsservatoTuttaLaStagione() const = 0;
    // The topology the reading runs on (kept alive for it) and its number of spots.
    virtual std::shared_ptr<const TTopologia> Lettura_Topologia() const = 0;
    virtual int32_t Lettura_NumeroDiCelle() const = 0;
    // The top bar gives way to the reading bar while a reading runs or failed.
    virtual void Lettura_BarraSuperiore_Mostra(bool a_visibile) = 0;
    // A reading ended, under the reading lock: a_validi, the state on show is valid and the
    // map shows it; otherwise the map is hidden.
    virtual void Lettura_Mostra(bool a_validi) = 0;
    // The first reading of the window ended.
    virtual void Lettura_PrimaTerminata() = 0;
    // An incremental reading merged bookings into the valid state on show (under the lock).
    virtual void LetturaModifiche_Mostra() = 0;
    // A view over the map: the incremental reading waits.
    virtual bool Lettura_VistaAperta() const = 0;
    // The reading bar's close button.
    virtual void Lettura_Esci() = 0;
};

// What the observed period and the top bars need from the window beyond its common services.
class IStatoSpiaggia_Periodo_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual void CelleSelezionate_Deseleziona(bool a_refresh) = 0;
    virtual int32_t CelleSelezionate_Count() const = 0;
    virtual bool CalloutCellaSelezionata_Aperto() const = 0;
    // A full reading of the period just set.
    virtual void Periodo_AvviaLettura(const QString& a_motivo) = 0;
};

// What the drop-down menu and the guided tour need from the window beyond its common services.
class IStatoSpiaggia_Sovrapposizioni_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    // A menu entry waits for its view.
    virtual bool Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const = 0;
    virtual void MenuADiscesa_Esegui(int32_t a_voce) = 0;
    // The cover over the window, under the menu and the tour's callout.
    virtual void OpaqueScreen_AnimaIngresso() = 0;
    virtual void OpaqueScreen_Nascondi(bool a_animato) = 0;
    virtual bool OpaqueScreen_IsVisible() const = 0;
};

// What the side menu needs from the window to fill itself.
class IStatoSpiaggia_MenuLaterale_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() = 0;
    virtual QString SpiaggiaId() const = 0;
    virtual TDisegnaInfo* MenuLaterale_DisegnoInfo() const = 0;
    virtual float Zoom() const = 0;
    virtual const TTopologia* MenuLaterale_Topologia() const = 0;
};

// What the command queue's listener hands back to the window, on the main thread.
class IStatoSpiaggia_CodaComandi_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    // A queued command of the window's own (its state held by the caller until it returns).
    virtual void CmdQueue_Esegui(std::shared_ptr<TCmdQueueItemBase> a_cmd) = 0;
    // An incremental reading ended; a_aggiorna: bookings were merged into the state on show.
    virtual void ReadDiff_Terminata(bool a_aggiorna) = 0;
};

// What the selected spot's callout needs from the window beyond its common services.
class IStatoSpiaggia_Selezione_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    // The selection lives in the drawing's data: false before the window made it.
    virtual bool Selezione_Disponibile() const = 0;
    virtual QStringList CelleSelezionate() const = 0;
    virtual QString CelleSelezionate_Ultima() const = 0;
    // The beach on show and the topology model the state is made on (null when none).
    virtual const TSpiaggia* Spiaggia() const = 0;
    virtual const TTopologia* Selezione_Topologia() const = 0;
    virtual TDateTime OsservatoDa() const = 0;
    virtual TDateTime OsservatoA() const = 0;
    virtual TSingoloGiorno_Porzione_Enum OsservatoPorzione() const = 0;
    // The map's touches, its ping and the callout (null once freed).
    virtual TSpiaggia_ImageViewerController* ImageViewerController() const = 0;
    // The spot's rectangle in the map's content (bitmap pixels at the zoom).
    virtual QRectF Cella_RettangoloNelContenuto(const TCellaNelSettore& a_cella) const = 0;
};

// What the bottom command bar needs from the window beyond its common services.
class IStatoSpiaggia_BarraInferiore_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual QString SpiaggiaId() const = 0;
    virtual const TSpiaggia* Spiaggia() const = 0;
    virtual float Zoom() const = 0;
    // The drawing options of the beach on show (null before the window made them).
    virtual TBeachView_Options_Cfg_Item* DisegnoOpzioni() const = 0;
    // The map's viewer, in whose corner the bar's show button sits.
    virtual QScrollArea* MappaViewer() const = 0;
};

// What the right box of the selected spots needs from the window beyond its common services.
class IStatoSpiaggia_RiquadroADestra_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual QString SpiaggiaId() const = 0;
    virtual const TSpiaggia* Spiaggia() const = 0;
    // The topology model the state is made on (null when none).
    virtual const TTopologia* Selezione_Topologia() const = 0;
    virtual QStringList CelleSelezionate() const = 0;
    virtual int32_t CelleSelezionate_Count() const = 0;
    virtual QString CelleSelezionate_Ultima() const = 0;
    virtual TDateTime OsservatoDa() const = 0;
    virtual std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() = 0;
    // The bookings of the selected spots came in: an open callout tells them now.
    virtual void CelleSelezionate_PrenotazioniArrivate() = 0;
};

// What the views hosted over the map need from the window itself (the other roles they reach
// directly): which view is open, the beach and its map, the selection's refresh.
class IStatoSpiaggia_Mappa_Finestra : public virtual IStatoSpiaggia_Finestra {
public:
    virtual TStatoSpiaggia_VistaAperta_Enum VistaAperta() const = 0;
    virtual void VistaAperta_Imposta(TStatoSpiaggia_VistaAperta_Enum a_vista) = 0;
    // The beach on show, and the one the bitmap was drawn for (the beach on show when none).
    virtual QString SpiaggiaId() const = 0;
    virtual QString SpiaggiaId_Disegnata() const = 0;
    virtual const TSpiaggia* Spiaggia() const = 0;
    virtual bool CaricaTopologia(const QString& a_spiaggiaId, bool a_ridisegna) = 0;
    virtual void CloseView() = 0;
    // The map: its drawing's data, its viewer, its zoom and its bitmap.
    virtual TDisegnaInfo* DisegnoInfo() const = 0;
    virtual QScrollArea* MappaViewer() const = 0;
    virtual float Zoom() const = 0;
    virtual bool Mappa_HaBitmap() const = 0;
    // Freed while a full-window view hides the map; the view's close draws it again.
    virtual void Mappa_LiberaBitmap() = 0;
    virtual void Mappa_ImpostaZoom(float a_zoom) = 0;
    virtual void Spiaggia_Ridisegna() = 0;
    virtual void DrawOptions_Ricarica() = 0;
    // Guests' spot moves drawn on the map.
    virtual bool Draw_SpotDisplacements() const = 0;
    virtual void Draw_SpotDisplacements_Imposta(bool a_disegna) = 0;
    // True while the window sets its own controls.
    virtual bool UI_Disabilitata() const = 0;
    // The map's touches, its ping, its callout and its overview bar (null once freed).
    virtual TSpiaggia_ImageViewerController* ImageViewerController() const = 0;
    // The selection and its summaries.
    virtual void CelleSelezionate_Aggiorna() = 0;
    virtual void TestoSelezione_Aggiorna() = 0;
    virtual void CelleSelezionate_Deseleziona(bool a_refresh) = 0;
    virtual QString CelleSelezionate_Ultima() const = 0;
    virtual void ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) = 0;
};
