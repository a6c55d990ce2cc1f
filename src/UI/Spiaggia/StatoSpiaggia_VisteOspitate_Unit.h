#pragma once
// The beach window's side of the views it hosts over the map. Each hosted view has a controller
// of its own (the add-booking wizard, the booking card, the chooser of one booking, the direct
// booking commands, each side view, the copy view, the calendar), and so has each thing that
// floats over the map with them (the covers, the date menu, the option panels, the callout's
// placement and the centring on a spot, the highlights) and the updates of the state on show
// after a save. This class makes them, wires each to the few calls of the window's parts it
// uses, and dispatches to them the queued commands, the commands of the bars, of the side menu,
// of the drop-down menu and of the shared state.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Coperture_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class ICapturedStatus;
class IBookingRepositoryController;
class IStatoSpiaggia_Mappa_Finestra;
class IStatoSpiaggia_VistaAggiungiPO;
class IStatoSpiaggia_VistaCalendario;
class IStatoSpiaggia_VistaCopia;
class IStatoSpiaggia_VistaLaterale;
class IStatoSpiaggia_VistaScheda;
class IStatoSpiaggia_VistaSceltaPO;
class QRectF;
class QUrl;
class QWidget;
class TBeachView_SharedStateChangedMessage;
class TBookingTexts_List;
class TCmdQueueItemBase;
class TFrame_StatoSpiaggia_BookingDirectCmd;
class TFrame_StatoSpiaggia_Opzioni;
class TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione;
class TPrenotazione;
class TSpotDisplacement_Highlight;
class TStatoSpiaggia_AggiornaStato;
class TStatoSpiaggia_BarraInferiore;
class TStatoSpiaggia_BarraLaterale;
class TStatoSpiaggia_CambiStato;
class TStatoSpiaggia_Evidenziazioni;
class TStatoSpiaggia_Lettura;
class TStatoSpiaggia_MenuDate;
class TStatoSpiaggia_MenuLaterale;
class TStatoSpiaggia_MenuLaterale_Message;
class TStatoSpiaggia_PannelliOpzioni;
class TStatoSpiaggia_PeriodoOsservato;
class TStatoSpiaggia_PopupStatoGrande;
class TStatoSpiaggia_RiquadroADestra;
class TStatoSpiaggia_Selezione;
class TStatoSpiaggia_SopraLaMappa;
class TStatoSpiaggia_Sovrapposizioni;
class TStatoSpiaggia_UI_Message;
class TStatoSpiaggia_VistaAggiungiPO_Controller;
class TStatoSpiaggia_VistaCalendario_Controller;
class TStatoSpiaggia_VistaComandoDiretto_Controller;
class TStatoSpiaggia_VistaCopia_Controller;
class TStatoSpiaggia_VistaLaterale_Controller;
class TStatoSpiaggia_VistaScheda_Controller;
class TStatoSpiaggia_VistaSceltaPO_Controller;
enum class TBeachView_SharedState_MsgID : uint8_t;
enum class TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum : int32_t;
enum class TStatoSpiaggia_UI_Element : int32_t;
enum class TStatoSpiaggia_VistaLaterale_Tipo : uint8_t;
struct TSelectDateMenu_Dati;

class TStatoSpiaggia_VisteOspitate {
public:
    // The views of later screens and what their commands read; a command whose view is missing
    // stays disabled.
    struct TDipendenze {
        std::function<std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO>(QWidget* a_finestra)> VistaAggiungiPO;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaScheda>(QWidget* a_finestra)> VistaScheda;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaSceltaPO>(QWidget* a_finestra)> VistaSceltaPO;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaCopia>(QWidget* a_finestra)> VistaCopia;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaCalendario>(QWidget* a_finestra)> VistaCalendario;
        std::function<bool(TStatoSpiaggia_VistaLaterale_Tipo)> VistaLaterale_Esiste;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaLaterale>(TStatoSpiaggia_VistaLaterale_Tipo, QWidget*)> VistaLaterale;
        std::function<void(const QRectF& a_rettangolo, const QString& a_cellaId)> MostraCalloutCella;
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;
        std::function<bool(const QUrl&)> ApriLink;
        std::function<bool()> PuoModificarePrenotazioni;
        std::function<bool()> ModalitaServer;
        std::function<void(const QString&)> Log;  // for the pool tasks
        int32_t AttesaAggiungiPO_ms = 5000;
        std::function<std::unique_ptr<TPrenotazione>(const QString& a_id, QString& a_errore)> LeggiPrenotazioneCopia;
        std::function<std::unique_ptr<TBookingTexts_List>()> LeggiTestiPrenotazioni;
    };
    // The window's map and the window's other roles, whose calls the controllers are wired to.
    struct TParti {
        IStatoSpiaggia_Mappa_Finestra* Mappa = nullptr;
        TStatoSpiaggia_Selezione* Selezione = nullptr;
        TStatoSpiaggia_PeriodoOsservato* Periodo = nullptr;
        TStatoSpiaggia_Lettura* Lettura = nullptr;
        TStatoSpiaggia_Sovrapposizioni* Sovrapposizioni = nullptr;
        TStatoSpiaggia_BarraLaterale* BarraLaterale = nullptr;
        TStatoSpiaggia_CambiStato* CambiStato = nullptr;
        TStatoSpiaggia_RiquadroADestra* Riquadro = nullptr;
        TStatoSpiaggia_BarraInferiore* BarraInferiore = nullptr;
        TStatoSpiaggia_MenuLaterale* MenuLaterale = nullptr;
    };
    TStatoSpiaggia_VisteOspitate(TParti a_parti, TDipendenze a_dip);
    ~TStatoSpiaggia_VisteOspitate();

    // Once the map and the bottom bar exist.
    void Crea();
    bool Creata() const { return FCoperture != nullptr; }
    void Abbonamenti_Crea();
    void Abbonamenti_Rimuovi();
    void PrimaDiChiamareFree();
    // The queued commands of the views:
    // -1: not a view command; 0: done (its state given back); 1: its view keeps it open.
    int32_t CmdQueue_Esegui(const std::shared_ptr<TCmdQueueItemBase>& a_cmd);
    // The side menu's entries and the panels' booking requests the views answer (true when handled).
    bool MenuLaterale(const TStatoSpiaggia_MenuLaterale_Message& a_msg);
    bool RichiestaPrenotazione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg);
    // A menu entry waits for its view.
    bool Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const;
    // Caption: the application, the beach, the operator and the network device.
    void Titolo_Aggiorna();

    // Requests: they only enqueue.
    bool ViewBookingDetail_EnqueueCmd(const QString& a_bookingId, const QString& a_spotId,
                                      TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    bool VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);

    // The updates of the state on show (see TStatoSpiaggia_AggiornaStato).
    void AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking);
    void SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId, bool a_eliminata);
    void SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura);
    std::shared_ptr<const ICapturedStatus> CapturedStatus_Crea();
    void AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId);

    // The big pop-up of the selected spot; a booking request that leaves the map closes it and
    // keeps the callout hidden.
    void PopupGrande_ChiudiPerRichiesta(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione);
    TStatoSpiaggia_PopupStatoGrande* PopupGrande() const { return FPopupStatoGrande.get(); }

    // The covers (see TStatoSpiaggia_Coperture).
    void ShowOpaque();
    void HideOpaque();
    bool OpaqueSemitrasparente_Visibile() const;
    void OpaqueScreen_AnimaIngresso();
    void OpaqueScreen_Nascondi(bool a_animato);
    void OpaqueScreen_NascondiSubito();
    bool OpaqueScreen_IsVisible() const;
    int32_t OpaqueScreen_Stato() const;
    // A tap on the cover: the tour, the option panels, the drop-down, the date menu, the calendar
    // or the cover itself closes, the first that is on show.
    void rOpaqueScreenClick();
    // Esc: what floats over the map (the tour too) closes as a tap on the cover closes it; false
    // when nothing floats.
    bool TastoEsc();

    // Menus: the drop-down's entries, the date menu, the calendar.
    void MenuADiscesa_Esegui(int32_t a_voce);
    void SelectDateMenu_Mostra();
    void SelectDateMenu_Click(int32_t a_pulsante);
    bool SelectDateMenu_Visibile() const;
    QWidget* SelectDateMenu() const;
    const TSelectDateMenu_Dati& SelectDateMenu_Dati() const;
    void SelezionaDateDaCalendario_Mostra();
    void UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element a_element);

    // The map under the views: the callout, the centring (content coordinates), the highlights.
    void Callout_MostraPerCella(const QString& a_cellaId);
    bool Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const;
    void Viewport_CentraSuCellaSeUnica(const QStringList& a_ids);
    bool Viewport_Animazione_InCorso() const;
    int32_t Viewport_Animazione_DurataMs() const;
    QStringList Evidenziati() const;
    const TSpotDisplacement_Highlight* SpotDisplacement() const;

    // The option panels (bottom bar codes 53 and 54, and the one under the drop-down).
    bool DrawOptionsPopup_Visibile() const;
    bool FontOptionsPopup_Visibile() const;
    QWidget* DrawOptionsPopup() const;
    QWidget* FontOptionsPopup() const;
    bool OpzioniMenu_Visibile() const;
    TFrame_StatoSpiaggia_Opzioni* OpzioniMenu() const;
    TFrame_StatoSpiaggia_BookingDirectCmd* BookingDirectCmdView() const;
    // Re-entries of the window's command handlers (a handler running inside another): stays 0.
    int32_t Rientri() const { return FRientri.Rientri; }

private:
    TStatoSpiaggia_VistaOspitata_Finestra Comune();
    void Controllori_Crea();
    void UIMessage_Listener(const TStatoSpiaggia_UI_Message& a_msg);
    void SharedState_Listener(const TBeachView_SharedStateChangedMessage& a_msg);
    // "Stampa disegno spiaggia": the map of the observed period drawn for paper, then the print
    // settings screen over the window.
    void StampaBitmapSpiaggia();
    // The tableau's choice, the overall view's recount, once a side view closed.
    void VistaLaterale_Chiusa(TStatoSpiaggia_VistaLaterale_Tipo a_tipo, const QString& a_apriPOId, bool a_aggiungi,
                              const QString& a_spotId, TDateTime a_da, int32_t a_giorni);

    TParti FP;
    TDipendenze FDip;
    TStatoSpiaggia_Rientri FRientri;
    bool FPulsanteCerca_ClickInCorso = false;
    int32_t FSubUIMessage = -1, FSubSharedState = -1, FSubConnessione = -1;
    std::unique_ptr<TStatoSpiaggia_PannelliOpzioni> FPannelli;
    std::unique_ptr<TStatoSpiaggia_Evidenziazioni> FEvidenziazioni;
    std::unique_ptr<TStatoSpiaggia_PopupStatoGrande> FPopupStatoGrande;
    std::unique_ptr<TStatoSpiaggia_Coperture> FCoperture;
    std::unique_ptr<TStatoSpiaggia_MenuDate> FMenuDate;
    std::unique_ptr<TStatoSpiaggia_SopraLaMappa> FSopra;
    std::unique_ptr<TStatoSpiaggia_AggiornaStato> FAggiorna;
    std::unique_ptr<TStatoSpiaggia_VistaAggiungiPO_Controller> FAggiungiPO;
    std::unique_ptr<TStatoSpiaggia_VistaScheda_Controller> FScheda;
    std::unique_ptr<TStatoSpiaggia_VistaSceltaPO_Controller> FSceltaPO;
    std::unique_ptr<TStatoSpiaggia_VistaComandoDiretto_Controller> FComandoDiretto;
    std::unique_ptr<TStatoSpiaggia_VistaLaterale_Controller> FLaterali[5];
    std::unique_ptr<TStatoSpiaggia_VistaCopia_Controller> FCopia;
    std::unique_ptr<TStatoSpiaggia_VistaCalendario_Controller> FCalendario;
};
