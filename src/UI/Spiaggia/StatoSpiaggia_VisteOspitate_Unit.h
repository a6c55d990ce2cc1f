#pragma once
// The beach window's side of the views it hosts over the map: the add-booking wizard, the
// booking card, the chooser of one booking, the direct booking commands, the side views, the
// copy view and the calendar, with the queued commands that open them and the updates of the
// state on show after a save; and what floats over the map with them: the covers, the drop-down's
// entries and the date menu, the option pop-ups, the callout's placement, the centring on a spot
// and the highlights. It dispatches the commands of the bars, of the side menu and of the shared
// state. It reaches the window, and through it the other roles, only by its interface.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class ICapturedStatus;
class IBookingRepositoryController;
class IStatoSpiaggia_VistaAggiungiPO;
class IStatoSpiaggia_VistaCalendario;
class IStatoSpiaggia_VistaCopia;
class IStatoSpiaggia_VistaLaterale;
class IStatoSpiaggia_VistaScheda;
class IStatoSpiaggia_VistaSceltaPO;
class QPointF;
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
class TStatoSpiaggia_MenuLaterale_Message;
class TStatoSpiaggia_PopupStatoGrande;
class TStatoSpiaggia_UI_Message;
enum class TBeachView_SharedState_MsgID : uint8_t;
enum class TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum : int32_t;
enum class TStatoSpiaggia_UI_Element : int32_t;
struct TSelectDateMenu_Dati;

// The states of the cover over the window; ordinals kept.
enum class TOpaqueScreeenAnimationStateEnum : int32_t { osas_Hidden = 0, osas_Visible, osas_In, osas_Out };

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
    TStatoSpiaggia_VisteOspitate(IStatoSpiaggia_Viste_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_VisteOspitate();

    // Once the map and the bottom bar exist.
    void Crea();
    bool Creata() const { return FV != nullptr; }
    void Abbonamenti_Crea();
    void Abbonamenti_Rimuovi();
    void PrimaDiChiamareFree();
    // The queued commands of the views:
    // -1: not a view command; 0: done (its state given back); 1: its view keeps it open.
    int32_t CmdQueue_Esegui(const std::shared_ptr<TCmdQueueItemBase>& a_cmd);
    // "Stampa disegno spiaggia": the map of the observed period drawn for paper, then the print
    // settings screen over the window.
    void StampaBitmapSpiaggia();
    // The side menu's entries and the panels' booking requests the views answer (true when handled).
    bool MenuLaterale(const TStatoSpiaggia_MenuLaterale_Message& a_msg);
    bool RichiestaPrenotazione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg);
    // A menu entry waits for its view.
    bool Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const;

    // Caption: the application, the beach, the operator and the network device.
    void Titolo_Aggiorna();
    // Requests: they only enqueue.
    bool ViewAddBooking_EnqueueCmd(bool a_usaDateDaCOPIA, const QString& a_cellaId, int32_t a_numeroDiGG,
                                   TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    bool ViewSelectOneBooking_EnqueueCmd();
    bool ViewBookingDetail_EnqueueCmd(const QString& a_bookingId, const QString& a_spotId,
                                      TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    bool BookingDirectCmd_EnqueueCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId);
    bool VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    // A saved booking into the state on show (ownership passes), the map redrawn in place; a
    // full reading when that cannot be done.
    void AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking);
    // A saved (or deleted) booking re-read into the state on show for the captured period; from
    // any thread: the messages and the refresh run on the main thread. The caller keeps the
    // window alive meanwhile.
    void SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId, bool a_eliminata);
    void SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura);
    std::shared_ptr<const ICapturedStatus> CapturedStatus_Crea();
    // On a pool task through the booking repository controller; the outcome is shown and the
    // booking replaced in the state on show.
    void AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId);
    // Full-window views and the covers of the map.
    void BeforeFullScreen();
    void DopoLaChiusuraDiUnaViewFullScreen();
    // The overview bar, the ping and the callout of the map go.
    void NascondiPingCalloutMappa();
    // The touch forgotten, the ping and the callout (and the overview bar when asked) hidden, then
    // the callout of the last selected spot again.
    void Callout_Riposiziona(bool a_nascondiMappa);
    // The top bar's count of selected spots: with the right box not on show, the big pop-up of
    // the selected spot (exactly one).
    void ClickSuTestoNumeroDiCelleSelezionate();
    bool PopupGrande_Mostra();
    void PopupGrande_Nascondi();
    // A booking request that leaves the map closes the pop-up and keeps the callout hidden.
    void PopupGrande_ChiudiPerRichiesta(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione);
    TStatoSpiaggia_PopupStatoGrande* PopupGrande() const;
    void ShowOpaque();
    void HideOpaque();
    bool OpaqueSemitrasparente_Visibile() const;
    void OpaqueScreen_Mostra();
    void OpaqueScreen_AnimaIngresso();
    void OpaqueScreen_Nascondi(bool a_animato);
    void OpaqueScreen_NascondiSubito();
    bool OpaqueScreen_IsVisible() const;
    int32_t OpaqueScreen_Stato() const;  // the ordinal of TOpaqueScreeenAnimationStateEnum
    void rOpaqueScreenClick();
    // Menus: the drop-down's entries, the date menu, the calendar.
    void MenuADiscesa_Esegui(int32_t a_voce);
    void SelectDateMenu_Mostra();
    void SelectDateMenu_Hide_Period(TDateTime a_da, TDateTime a_a);
    bool SelectDateMenu_Visibile() const;
    QWidget* SelectDateMenu() const;
    const TSelectDateMenu_Dati& SelectDateMenu_Dati() const;
    // Index 0 yesterday, 1 today, 2 tomorrow, 3 this Saturday, 4 this Sunday, 5..8 next week's
    // Monday, Saturday, Sunday and seven days, 9 season, 10 cancel.
    void SelectDateMenu_Click(int32_t a_pulsante);
    void SelezionaDateDaCalendario_Mostra();
    void SelezionaDateDaCalendario_Chiudi(bool a_confermato);
    // Messages of the bars, of the side menu and of the shared state.
    void UIMessage_Listener(const TStatoSpiaggia_UI_Message& a_msg);
    void UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element a_element);
    void SharedState_Listener(const TBeachView_SharedStateChangedMessage& a_msg);
    // Callout and centring (content coordinates of the viewer).
    bool Cella_RettangoloCallout(const QString& a_cellaId, QRectF& a_r) const;
    bool Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const;
    void Callout_MostraPerCella(const QString& a_cellaId);
    void Viewport_CentraSuCellaSeUnica(const QStringList& a_ids);
    bool Viewport_CentraSuCella(const QString& a_cellaId);
    void Viewport_Anima(QPointF a_target);
    bool Viewport_Animazione_InCorso() const;
    int32_t Viewport_Animazione_DurataMs() const;
    // Highlights.
    void Evidenzia_Pulisci();
    void Evidenzia_DaElenco(const QStringList& a_ids);
    void Evidenzia_PerColore(int32_t a_colorId);
    void Evidenzia_RigaListino(int32_t a_spotEntityKind, int32_t a_rowIndexBase1);
    QStringList Evidenziati() const;
    // The copy view.
    void View_Copia_Mostra();
    // The option pop-ups (bottom bar codes 53 and 54); each shows alone.
    void DrawOptionsPopup_Commuta();
    void FontOptionsPopup_Commuta();
    // Esc: what floats over the map (an options panel, a menu) closes as a tap on the cover
    // closes it; false when nothing floats.
    bool TastoEsc();
    bool DrawOptionsPopup_Visibile() const;
    bool FontOptionsPopup_Visibile() const;
    QWidget* DrawOptionsPopup() const;
    QWidget* FontOptionsPopup() const;
    // The options panel under the drop-down (null until first shown).
    bool OpzioniMenu_Visibile() const;
    TFrame_StatoSpiaggia_Opzioni* OpzioniMenu() const;
    TFrame_StatoSpiaggia_BookingDirectCmd* BookingDirectCmdView() const;
    // Re-entries of the window's command handlers (a handler running inside another): stays 0.
    int32_t Rientri() const;
    // The marks of the selected spot move (for tests).
    const TSpotDisplacement_Highlight* SpotDisplacement() const;

    // What the views keep (defined with them).
    struct TStato;

private:
    enum class TPannelloOpzioni { Disegno, Testo, Menu };
    void PannelliOpzioni_ChiudiTranne(TPannelloOpzioni a_tenuto);
    void ViewAddBooking_CloseCmd();
    void MostraPagina_Prenota_UnaCella_UnGiornoOPorzione(bool a_copia, const QString& a_cellaId, int32_t a_giorni,
                                                         TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    void ViewAddBooking_Apri(bool a_copia, const QString& a_cellaId, int32_t a_giorni, TSingoloGiorno_Porzione_Enum a_porzione,
                             TDateTime a_data);
    void ViewAddBooking_Chiudi(bool a_salvata);
    void View_MostraPO_PiuPO_SelezionaUnaPO_Mostra();
    void View_SelectOneBooking_Chiudi(bool a_confermato);
    void ViewBookingDetail_Show_FromCmd_2(const QString& a_bookingId);
    void ViewBookingDetail_Chiudi(bool a_confermato);
    void ViewBookingDirectCmd_Show_FromCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId);
    void ViewBookingDirectCmd_Chiudi();
    void VistaLaterale_Mostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    // The reads the view needs, on a task behind the wait panel, then the view; a read that
    // raises or finds nothing to show gives the command's state back.
    void VistaLaterale_LeggiPoiMostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    void VistaLaterale_Chiudi(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    void View_Copia_Chiudi(bool a_confermato);
    void Vista_Mostra(QWidget* a_w);
    void Vista_Nascondi(QWidget* a_w);

    IStatoSpiaggia_Viste_Finestra& FFinestra;
    TDipendenze FDip;
    std::unique_ptr<TStato> FV;  // made by Crea
};
