/*
 * Joins the beach map window to the views, panels and covers laid over it. Crea builds the helpers
 * and Controllori_Crea the view controllers, handing each a struct of callbacks instead of the
 * window itself. Requests from buttons, menus and messages mostly become queue commands;
 * CmdQueue_Esegui later passes them to the controllers, which keep the command's state until their
 * view closes. The callbacks capture this object and the parts in FP, so those parts must outlive
 * it, and PrimaDiChiamareFree has to run before destruction to drop the subscriptions.
 */
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

#include <QApplication>
#include <QRectF>
#include <QScrollArea>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <mutex>
#include <utility>

#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_FastSetParams_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "App/BeachView_Titolo_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "UI/ArriviPartenze/Frame_StatoSpiaggia_VisioneComplessiva_Unit.h"
#include "UI/ClientiElenco/StatoSpiaggia_VistaElenchi_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/StatoSpiaggia_VistaCerca_Unit.h"
#include "UI/Spiaggia/BeachView_Controller_Notification_Unit.h"
#include "UI/Spiaggia/Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit.h"
#include "UI/Spiaggia/Frame_Copia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaDateDaCalendario_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_AggiornaStato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Evidenziazioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuDate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PannelliOpzioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PopupStatoGrande_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_SopraLaMappa_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaAggiungiPO_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaCalendario_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaComandoDiretto_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaCopia_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaLaterale_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaScheda_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaSceltaPO_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "UI/Tableau/StatoSpiaggia_VistaTableau_Unit.h"
#include "UI/Statistiche/StatoSpiaggia_VistaStatistiche_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;
using VA = TStatoSpiaggia_VistaAperta_Enum;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;
using MsgID = TBeachView_SharedState_MsgID;

namespace {

// Builds the queue command that opens one side view. Tipo_DiComando is the way back from the
// command's id to the type, so a new type needs a case in both, and a slot among the controllers
// made by Controllori_Crea.
std::unique_ptr<TCmdQueueItemBase> Comando_DiTipo(TL a_tipo) {
    switch (a_tipo) {
        case TL::Cerca: return std::make_unique<TCmdQueueItem_ShowViewSearch>(int32_t(VA::va_Cerca));
        case TL::Statistiche: return std::make_unique<TCmdQueueItem_ShowViewStat>(int32_t(VA::va_Stat));
        case TL::Tableau: return std::make_unique<TCmdQueueItem_ShowViewTableau>(int32_t(VA::va_Tableau));
        case TL::ElencoClienti: return std::make_unique<TCmdQueueItem_ShowViewLists>(int32_t(VA::va_ElencoClienti_HtmlBrowser));
        case TL::VisioneComplessiva:
            return std::make_unique<TCmdQueueItem_ShowViewVisioneComplessiva>(int32_t(VA::va_VisioneComplessiva));
    }
    return nullptr;
}

// Answers false, with a_tipo untouched, for a command that opens no side view; CmdQueue_Esegui
// then reports it as not handled.
bool Tipo_DiComando(TCmdQueueItemId a_id, TL& a_tipo) {
    switch (a_id) {
        case TCmdQueueItemId::cmdqiid_OpenView_Search: a_tipo = TL::Cerca; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_Stat: a_tipo = TL::Statistiche; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_Tableau: a_tipo = TL::Tableau; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_Lists: a_tipo = TL::ElencoClienti; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_VisioneComplessiva: a_tipo = TL::VisioneComplessiva; return true;
        default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation, wiring, subscriptions and release

TStatoSpiaggia_VisteOspitate::TStatoSpiaggia_VisteOspitate(TParti a_parti, TDipendenze a_dip) : FP(a_parti), FDip(std::move(a_dip)) {
    // The add-booking wizard: the shared point-of-sale view, borrowed for each opening.
    if (!FDip.VistaAggiungiPO && TPOS_SharedViewController::PuoiCreareVista())
        FDip.VistaAggiungiPO = [](QWidget* a_finestra) {
            // PuoiCreareVista is asked once, while this object is constructed; if it says no, the
            // slot stays empty and CmdQueue_Esegui answers -1 to a create-booking command.
            return TPOS_SharedViewController::GetOrCreatePOSView_InPrestito(a_finestra, TPOS_SharedViewController::Owner_StatoSpiaggia);
        };
    // The booking card, made once and kept (once registered).
    if (!FDip.VistaScheda && TFrame_Prenotazione_Scheda_Phone::Registrata())
        FDip.VistaScheda = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaScheda> {
            // Whether the card is registered is also decided once, at construction: registered
            // later, it leaves the slot empty, Esiste() answers false and an edit command ends
            // with a message.
            return std::make_unique<TFrame_Prenotazione_Scheda_Phone>(a_finestra);
        };
    // The observed-period picker, made once and kept.
    if (!FDip.VistaCalendario)
        FDip.VistaCalendario = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaCalendario> {
            // Each default fills an empty slot and leaves a given factory alone, so a caller can
            // replace a single view and keep the other defaults.
            return std::make_unique<TFrame_SelezionaDateDaCalendario>(a_finestra);
        };
    // The chooser of one booking among several and the copy of dates, made at each opening.
    if (!FDip.VistaSceltaPO)
        FDip.VistaSceltaPO = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> {
            return std::make_unique<TFrame_ApriPO_PiuPO_SelezionaUnaPO>(a_finestra);
        };
    if (!FDip.VistaCopia)
        FDip.VistaCopia = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaCopia> {
            return std::make_unique<TFrame_Copia>(a_finestra);
        };
    // The search, the lists browser, the statistics, the overall view of the day and the tableau are the side views that exist; the others stay off until theirs do.
    if (!FDip.VistaLaterale && !FDip.VistaLaterale_Esiste) {
        // Both slots are filled together, and just when neither was given. Vista_Esiste needs the
        // two of them, so a caller that passes a factory without its predicate gets no side views.
        FDip.VistaLaterale_Esiste = [](TStatoSpiaggia_VistaLaterale_Tipo t) {
            return t == TStatoSpiaggia_VistaLaterale_Tipo::ElencoClienti || t == TStatoSpiaggia_VistaLaterale_Tipo::Cerca ||
                   t == TStatoSpiaggia_VistaLaterale_Tipo::Statistiche ||
                   t == TStatoSpiaggia_VistaLaterale_Tipo::VisioneComplessiva || t == TStatoSpiaggia_VistaLaterale_Tipo::Tableau;
        };
        // Has to make the same types that the predicate above accepts: a type accepted there but
        // null here would pass Vista_Esiste and then have no view to open.
        FDip.VistaLaterale = [](TStatoSpiaggia_VistaLaterale_Tipo t, QWidget* w) -> std::unique_ptr<IStatoSpiaggia_VistaLaterale> {
            switch (t) {
                case TStatoSpiaggia_VistaLaterale_Tipo::ElencoClienti: return StatoSpiaggia_VistaElenchi_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::Cerca: return StatoSpiaggia_VistaCerca_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::Statistiche: return StatoSpiaggia_VistaStatistiche_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::VisioneComplessiva: return StatoSpiaggia_VistaComplessiva_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::Tableau: return StatoSpiaggia_VistaTableau_Crea(w);
                default: return nullptr;
            }
        };
    }
}

TStatoSpiaggia_VisteOspitate::~TStatoSpiaggia_VisteOspitate() = default;

// Collects the callbacks that the hosted views have in common. The lambdas hold the raw window
// pointer, not this object, and ask it afresh at each call; the parent widget alone is read now.
// The window must therefore outlive the controllers that get a copy.
TStatoSpiaggia_VistaOspitata_Finestra TStatoSpiaggia_VisteOspitate::Comune() {
    IStatoSpiaggia_Mappa_Finestra* m = FP.Mappa;
    TStatoSpiaggia_VistaOspitata_Finestra f;
    f.Finestra = m->Finestra();
    f.Log = [m](const QString& a_t) { m->Log(a_t); };
    f.Messaggio = [m](const QString& a_t) { m->Messaggio(a_t); };
    f.ChiudiComando = [m](int32_t& a_stato) { m->CmdQueue_CloseCmdState(a_stato); };
    f.VistaAperta = [m] { return m->VistaAperta(); };
    f.VistaAperta_Imposta = [m](VA a_v) { m->VistaAperta_Imposta(a_v); };
    // One counter for the whole object: the command dispatch, the menu, the message listener and
    // the controllers that use it add to the same depth, so a handler started by another one is
    // seen as nested.
    f.Rientri = &FRientri;
    return f;
}

// Builds the helpers and wires them by callback. Lambdas that capture this look their target up
// when called, so a helper may name one that is made further down, as the highlights do with
// FSopra; in return, nothing may fire such a callback before its target has been made.
void TStatoSpiaggia_VisteOspitate::Crea() {
    IStatoSpiaggia_Mappa_Finestra* m = FP.Mappa;
    QWidget* finestra = m->Finestra();
    TStatoSpiaggia_Selezione* sel = FP.Selezione;
    TStatoSpiaggia_RiquadroADestra* riq = FP.Riquadro;
    {
        TStatoSpiaggia_PannelliOpzioni::TFinestra f;
        f.Finestra = finestra;
        f.Mappa_HaBitmap = [m] { return m->Mappa_HaBitmap(); };
        f.Spiaggia = [m] { return m->Spiaggia(); };
        f.SpiaggiaId = [m] { return m->SpiaggiaId(); };
        f.DisegnoInfo = [m] { return m->DisegnoInfo(); };
        f.BarraComandiInferiore = [this] { return FP.BarraInferiore->Barra(); };
        f.UI_Disabilitata = [m] { return m->UI_Disabilitata(); };
        f.Copertura_AnimaIngresso = [this] { OpaqueScreen_AnimaIngresso(); };
        f.Copertura_Nascondi = [this](bool a_animato) { OpaqueScreen_Nascondi(a_animato); };
        FPannelli = std::make_unique<TStatoSpiaggia_PannelliOpzioni>(std::move(f));
    }
    {
        TStatoSpiaggia_Evidenziazioni::TFinestra f;
        f.DisegnoInfo = [m] { return m->DisegnoInfo(); };
        f.Spiaggia_Ridisegna = [m] { m->Spiaggia_Ridisegna(); };
        f.SpiaggiaId_Disegnata = [m] { return m->SpiaggiaId_Disegnata(); };
        f.Cella_Rettangolo = [this](const QString& a_id, QRectF& a_r) { return Cella_Rettangolo(a_id, a_r); };
        FEvidenziazioni = std::make_unique<TStatoSpiaggia_Evidenziazioni>(m->MappaViewer()->widget(), std::move(f));
    }
    {
        // The big pop-up of the selected spot, over the semi-transparent cover.
        TStatoSpiaggia_PopupStatoGrande::TDipendenze popup;
        popup.NascondiPingCalloutMappa = [this] { FSopra->NascondiPingCalloutMappa(); };
        // The pop-up lies over the semi-transparent cover, while the panels and the date menu use
        // the animated one; both belong to FCoperture.
        popup.ShowOpaque = [this] { ShowOpaque(); };
        popup.HideOpaque = [this] { HideOpaque(); };
        popup.Callout_Riposiziona = [this] { FSopra->Callout_Riposiziona(false); };
        popup.Log = [m](const QString& a_line) { m->Log(a_line); };
        FPopupStatoGrande = std::make_unique<TStatoSpiaggia_PopupStatoGrande>(finestra, std::move(popup));
    }
    // The notification controller is a singleton: it is lent this window as parent here, and
    // PrimaDiChiamareFree takes it back.
    TBeachView_Controller_Notification::GetInstance().SetParent(finestra);
    // Positional initialisers: their order has to follow the fields of TFinestra. The last one
    // sends clicks on the cover to rOpaqueScreenClick, which decides what a click closes.
    FCoperture = std::make_unique<TStatoSpiaggia_Coperture>(TStatoSpiaggia_Coperture::TFinestra{
        finestra, [m](const QString& a_t) { m->Log(a_t); }, [m]() -> QWidget* { return m->MappaViewer()->viewport(); },
        [this] { rOpaqueScreenClick(); }});
    FMenuDate = std::make_unique<TStatoSpiaggia_MenuDate>(TStatoSpiaggia_MenuDate::TFinestra{
        finestra, [this] { OpaqueScreen_AnimaIngresso(); }, [this](bool a_animato) { OpaqueScreen_Nascondi(a_animato); },
        [this](TDateTime a_data) { FP.Periodo->PeriodoDiOsservazione_Imposta_Giorno(a_data); },
        [this](TDateTime a_da, TDateTime a_a) { FP.Periodo->PeriodoDiOsservazione_Imposta_DaA(a_da, a_a); }});
    {
        TStatoSpiaggia_SopraLaMappa::TFinestra f;
        f.Finestra = finestra;
        f.Log = [m](const QString& a_t) { m->Log(a_t); };
        f.Spiaggia = [m] { return m->Spiaggia(); };
        f.DisegnoInfo = [m] { return m->DisegnoInfo(); };
        f.Zoom = [m] { return m->Zoom(); };
        f.MappaViewer = [m] { return m->MappaViewer(); };
        f.ImageViewerController = [m] { return m->ImageViewerController(); };
        // Gives the touch point just for the cell that was touched last; for another cell it
        // answers false and leaves a_tocco as it was, so an old touch is not taken for one on a
        // different spot.
        f.UltimaCellaToccata_Tocco = [sel](const QString& a_id, TouchXY_to_CanvasXY_Result& a_tocco) {
            if (!sel->UltimaCellaToccata_E(a_id)) return false;
            a_tocco = sel->UltimaCellaToccata_Tocco();
            return true;
        };
        f.UltimaCellaToccata_Pulisci = [sel] { sel->UltimaCellaToccata_Pulisci(); };
        f.CelleSelezionate_StatoPO = [riq] { return riq->StatoPO(); };
        f.CelleSelezionate_Ultima = [m] { return m->CelleSelezionate_Ultima(); };
        f.CalloutCellaSelezionata_Aperto = [sel] { return sel->CalloutCellaSelezionata_Aperto(); };
        f.CalloutCellaSelezionata_Nascondi = [sel] { sel->CalloutCellaSelezionata_Nascondi(); };
        f.CalloutCellaSelezionata_Aggiorna = [sel] { sel->CalloutCellaSelezionata_Aggiorna(); };
        f.Mappa_LiberaBitmap = [m] { m->Mappa_LiberaBitmap(); };
        f.Mappa_ImpostaZoom = [m](float a_zoom) { m->Mappa_ImpostaZoom(a_zoom); };
        f.Spiaggia_Ridisegna = [m] { m->Spiaggia_Ridisegna(); };
        f.VistaAperta_Imposta = [m](VA a_v) { m->VistaAperta_Imposta(a_v); };
        // Copied by value: the callout hook has to be in FDip before Crea runs, since a later
        // change there would not reach FSopra.
        f.MostraCalloutCella = FDip.MostraCalloutCella;
        FSopra = std::make_unique<TStatoSpiaggia_SopraLaMappa>(std::move(f));
    }
    Controllori_Crea();

    // The bottom bar's two option pop-ups exist now.
    FP.BarraInferiore->Barra()->sbtnPopupOpzioni->setEnabled(true);
    FP.BarraInferiore->Barra()->sbtnPopupFont->setEnabled(true);
    // The first caption; later ones follow a change of beach or of the connection.
    Titolo_Aggiorna();
}

// Makes the controllers of the hosted views. The callables shared by several of them are written
// once and copied into each struct. They capture raw pointers to the parts in FP, or this, and no
// value read now, so a controller sees the selection, the period and the lock as they are at the
// moment of the call.
void TStatoSpiaggia_VisteOspitate::Controllori_Crea() {
    IStatoSpiaggia_Mappa_Finestra* m = FP.Mappa;
    TStatoSpiaggia_RiquadroADestra* riq = FP.Riquadro;
    TStatoSpiaggia_PeriodoOsservato* per = FP.Periodo;
    TStatoSpiaggia_Lettura* let = FP.Lettura;
    const auto celleTopologia = [riq] { return riq->Topologia(); };
    const auto celleStato = [riq] { return riq->StatoPO(); };
    const auto periodo = [per] { return per->PeriodoDiOsservazione_DaBarraSuperiore(); };
    const auto tuttaLaStagione = [per] { return per->OsservatoTuttaLaStagione(); };
    const auto modifiche = [let] { return let->LetturaModifiche_InCorso(); };
    const auto lock = [let] { return let->Lock(); };
    const auto prima = [this] { FSopra->SchermoIntero_Prima(); };
    const auto dopo = [this] { FSopra->SchermoIntero_Dopo(); };
    // FAggiorna is made in the first block below and looked up at the call; through this the card
    // and the direct commands share one way of putting a booking back.
    const auto sostituisci = [this](const QString& a_id, bool a_eliminata) { FAggiorna->Sostituisci(a_id, a_eliminata); };
    // Asks for the last selected spot at the call: when a view closes this may be a different one
    // from when it opened.
    const auto calloutUltima = [this, m] { FSopra->Callout_MostraPerCella(m->CelleSelezionate_Ultima()); };
    {
        TStatoSpiaggia_AggiornaStato::TFinestra f;
        f.Log = [m](const QString& a_t) { m->Log(a_t); };
        f.Messaggio = [m](const QString& a_t) { m->Messaggio(a_t); };
        f.LetturaLock = lock;
        f.Vivo = [m] { return m->Vivo(); };
        f.CelleSelezionate_Aggiorna = [m] { m->CelleSelezionate_Aggiorna(); };
        f.Spiaggia_Ridisegna = [m] { m->Spiaggia_Ridisegna(); };
        f.TestoSelezione_Aggiorna = [m] { m->TestoSelezione_Aggiorna(); };
        f.Periodo_AvviaLettura = [let](const QString& a_motivo) { let->LetturaStatoSpiaggia_Avvia(a_motivo); };
        f.PeriodoDiOsservazione_DaBarraSuperiore = periodo;
        f.RepositoryController = FDip.RepositoryController;
        FAggiorna = std::make_unique<TStatoSpiaggia_AggiornaStato>(std::move(f));
    }
    {
        TStatoSpiaggia_VistaAggiungiPO_Controller::TFinestra f;
        // Assigns the base part alone; the slots of the derived struct are filled by the lines
        // that follow. The controller blocks below begin in the same way.
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        f.Vista = FDip.VistaAggiungiPO;
        f.Attesa_ms = FDip.AttesaAggiungiPO_ms;
        f.LetturaModifiche_InCorso = modifiche;
        f.SpiaggiaId_Disegnata = [m] { return m->SpiaggiaId_Disegnata(); };
        f.SchermoIntero_Prima = prima;
        f.SchermoIntero_Dopo = dopo;
        f.CelleSelezionate_Topologia = celleTopologia;
        f.CelleSelezionate_StatoPO = celleStato;
        f.PeriodoDiOsservazione_DaBarraSuperiore = periodo;
        f.OsservatoTuttaLaStagione = tuttaLaStagione;
        // Ownership of the new booking travels from the controller through here to FAggiorna.
        f.AggiungiPO_e_Aggiorna = [this](std::unique_ptr<TPrenotazione> a_po) { FAggiorna->AggiungiPO_e_Aggiorna(std::move(a_po)); };
        FAggiungiPO = std::make_unique<TStatoSpiaggia_VistaAggiungiPO_Controller>(std::move(f));
    }
    {
        TStatoSpiaggia_VistaScheda_Controller::TFinestra f;
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        // May be empty; the controller's Esiste() then answers false and CmdQueue_Esegui refuses
        // the command.
        f.Vista = FDip.VistaScheda;
        f.LetturaModifiche_InCorso = modifiche;
        f.LetturaLock = lock;
        f.SchermoIntero_Prima = prima;
        f.SchermoIntero_Dopo = dopo;
        f.CelleSelezionate_StatoPO = celleStato;
        f.SpiaggiaId = [m] { return m->SpiaggiaId(); };
        f.OsservatoTuttaLaStagione = tuttaLaStagione;
        f.Sostituisci = sostituisci;
        FScheda = std::make_unique<TStatoSpiaggia_VistaScheda_Controller>(std::move(f));
    }
    {
        TStatoSpiaggia_VistaSceltaPO_Controller::TFinestra f;
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        f.Vista = FDip.VistaSceltaPO;
        f.CelleSelezionate_Topologia = celleTopologia;
        f.CelleSelezionate_StatoPO = celleStato;
        f.PeriodoDiOsservazione_DaBarraSuperiore = periodo;
        f.Copertura_Mostra = [this] { ShowOpaque(); };
        f.Copertura_Nascondi = [this] { HideOpaque(); };
        f.ApriScheda = [this](const QString& a_id) {
            // Just the booking id is known here, so the spot is empty, the date 0 and the portion
            // the whole day. The card is queued rather than opened; the chooser has given its own
            // command back by then.
            ViewBookingDetail_EnqueueCmd(a_id, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
        };
        f.Callout_Ripristina = calloutUltima;
        FSceltaPO = std::make_unique<TStatoSpiaggia_VistaSceltaPO_Controller>(std::move(f));
    }
    {
        TStatoSpiaggia_VistaComandoDiretto_Controller::TFinestra f;
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        f.RepositoryController = FDip.RepositoryController;
        f.PuoModificarePrenotazioni = FDip.PuoModificarePrenotazioni;
        f.ApriLink = FDip.ApriLink;
        f.Copertura_Mostra = [this] { ShowOpaque(); };
        f.Copertura_Nascondi = [this] { HideOpaque(); };
        f.Sostituisci = sostituisci;
        FComandoDiretto = std::make_unique<TStatoSpiaggia_VistaComandoDiretto_Controller>(std::move(f));
    }
    // i is at once the type's value and its slot in FLaterali. CmdQueue_Esegui indexes the array
    // with int(tipo), so the five types must keep the values 0 to 4, and a sixth needs a higher
    // bound and a larger array.
    for (int i = 0; i < 5; ++i) {
        const TL tipo = TL(i);
        TStatoSpiaggia_VistaLaterale_Controller::TFinestra f;
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        f.Vista = FDip.VistaLaterale;
        f.ModalitaServer = FDip.ModalitaServer;
        f.LeggiPrenotazioneCopia = FDip.LeggiPrenotazioneCopia;
        f.LeggiTestiPrenotazioni = FDip.LeggiTestiPrenotazioni;
        // The log for the pool task is the one from the dependencies, not the window's own that
        // Comune() put into Log.
        f.Log_DaTask = FDip.Log;
        f.LetturaLock = lock;
        f.Attesa_Mostra = [m] { m->Attesa_Mostra(); };
        f.Attesa_Nascondi = [m] { m->Attesa_Nascondi(); };
        f.SchermoIntero_Prima = prima;
        f.SchermoIntero_Dopo = dopo;
        f.SpiaggiaId = [m] { return m->SpiaggiaId(); };
        f.PeriodoDiOsservazione_DaBarraSuperiore = periodo;
        // tipo is captured by value, since the local is gone when the view closes;
        // VistaLaterale_Chiusa needs it to tell the overall view from the rest.
        f.Chiusa = [this, tipo](const TStatoSpiaggia_VistaLaterale_Controller::TScelta& s) {
            VistaLaterale_Chiusa(tipo, s.ApriPOId, s.Aggiungi, s.SpotId, s.DataDa, s.Giorni);
        };
        FLaterali[i] = std::make_unique<TStatoSpiaggia_VistaLaterale_Controller>(tipo, std::move(f));
    }
    {
        TStatoSpiaggia_VistaCopia_Controller::TFinestra f;
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        f.Vista = FDip.VistaCopia;
        f.LetturaModifiche_InCorso = modifiche;
        f.CelleSelezionate_StatoPO = celleStato;
        f.NascondiPingCalloutMappa = [this] { FSopra->NascondiPingCalloutMappa(); };
        f.Callout_Ripristina = [this, m, calloutUltima] {
            // The ping's old position is dropped before the callouts come back: first the map's
            // own, then the hosted one for the last selected spot. Without an image viewer
            // controller there is no ping to reset.
            if (TSpiaggia_ImageViewerController* ivc = m->ImageViewerController()) ivc->InvalidaPosizionePing();
            FP.Selezione->CalloutCellaSelezionata_Aggiorna();
            calloutUltima();
        };
        FCopia = std::make_unique<TStatoSpiaggia_VistaCopia_Controller>(std::move(f));
    }
    {
        TStatoSpiaggia_VistaCalendario_Controller::TFinestra f;
        static_cast<TStatoSpiaggia_VistaOspitata_Finestra&>(f) = Comune();
        f.Vista = FDip.VistaCalendario;
        f.LetturaModifiche_InCorso = modifiche;
        f.Selezione_Azzera = [m] {
            // The selection is dropped before the mode changes, so a group of cells is not carried
            // into single-cell mode.
            m->CelleSelezionate_Deseleziona(true);
            m->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
        };
        f.PeriodoDiOsservazione_DaBarraSuperiore = periodo;
        f.PeriodoDiOsservazione_DaCalendario = [per](const ISelezionaDataDaCalendarioModel& a_scelta) {
            per->PeriodoDiOsservazione_Applica(a_scelta, true, u"SelezionaDateDaCalendario_UtenteHaPremutoPulsanteModale"_s);
        };
        f.NascondiPingCalloutMappa = [this] { FSopra->NascondiPingCalloutMappa(); };
        f.Copertura_AnimaIngresso = [this] { OpaqueScreen_AnimaIngresso(); };
        f.Copertura_Nascondi = [this](bool a_animato) { OpaqueScreen_Nascondi(a_animato); };
        f.Callout_MostraPerUltima = calloutUltima;
        FCalendario = std::make_unique<TStatoSpiaggia_VistaCalendario_Controller>(std::move(f));
    }
}

// The listeners capture this, and the default destructor does not unsubscribe; the ids kept here
// are what Abbonamenti_Rimuovi needs to do it before.
void TStatoSpiaggia_VisteOspitate::Abbonamenti_Crea() {
    auto& mm = TMessageManager::DefaultManager();
    FSubUIMessage = mm.SubscribeToMessage<TStatoSpiaggia_UI_Message>(
        [this](const void*, const TStatoSpiaggia_UI_Message& m) { UIMessage_Listener(m); });
    FSubSharedState = mm.SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [this](const void*, const TBeachView_SharedStateChangedMessage& m) { SharedState_Listener(m); });
    // A new data location (or another server) changes the caption's device part.
    FSubConnessione = mm.SubscribeToMessage<TConnectionStatusChangedMessage>([this](const void*, const TConnectionStatusChangedMessage&) {
        // The message may arrive on another thread, while a widget may be changed on the main
        // thread alone. With the window as context, Qt drops the queued call if the window is
        // destroyed first.
        if (QThread::currentThread() == qApp->thread()) Titolo_Aggiorna();
        else QMetaObject::invokeMethod(FP.Mappa->Finestra(), [this] { Titolo_Aggiorna(); }, Qt::QueuedConnection);
    });
}

void TStatoSpiaggia_VisteOspitate::Abbonamenti_Rimuovi() {
    if (!Creata()) return;
    auto& mm = TMessageManager::DefaultManager();
    // -1 marks a subscription that does not exist; resetting each id makes a second call harmless.
    for (int32_t* id : {&FSubUIMessage, &FSubSharedState, &FSubConnessione}) {
        if (*id >= 0) mm.Unsubscribe(*id);
        *id = -1;
    }
}

// Takes the helpers apart while the window still exists. The subscriptions go first, so that no
// later message is delivered to a helper already stopped; then the viewport movement and the
// highlights stop, and the views' widgets are detached last. The helper objects themselves live on
// until the destructor. Before creation there is nothing to undo.
void TStatoSpiaggia_VisteOspitate::PrimaDiChiamareFree() {
    if (!Creata()) return;
    Abbonamenti_Rimuovi();
    FSopra->Viewport_Ferma();
    FEvidenziazioni->PrimaDiChiamareFree();
    if (FPopupStatoGrande) FPopupStatoGrande->PrimaDiChiamareFree();
    // The singleton outlives this window and must not keep a pointer to it.
    TBeachView_Controller_Notification::GetInstance().SetParent(nullptr);
    // The views' widgets leave the window: their owners free them.
    FAggiungiPO->PrimaDiChiamareFree();
    FScheda->PrimaDiChiamareFree();
    FSceltaPO->PrimaDiChiamareFree();
    FCopia->PrimaDiChiamareFree();
    FCalendario->PrimaDiChiamareFree();
    for (auto& v : FLaterali) v->PrimaDiChiamareFree();
    FComandoDiretto->PrimaDiChiamareFree();
}

// ---------------------------------------------------------------------------------------------
// Caption and requests

void TStatoSpiaggia_VisteOspitate::Titolo_Aggiorna() {
    // A caption that cannot be composed is logged and the old one stays; the caller, such as Crea
    // or the connection listener, goes on.
    try {
        FP.Mappa->Finestra()->setWindowTitle(TStatoSpiaggia_Titolo::Componi(TStatoSpiaggia_Titolo::Raccogli(FP.Mappa->Spiaggia())));
    } catch (const std::exception& e) {
        FP.Mappa->Log(u"[BeachView] Caption ERROR "_s + ExceptionMessageText(e));
    }
}

// Queues the opening of the card instead of opening it here. a_spotId may be empty and a_data 0
// when the caller knows just the booking. The result is true whatever the queue answers, so it
// does not tell whether the command was taken.
bool TStatoSpiaggia_VisteOspitate::ViewBookingDetail_EnqueueCmd(const QString& a_bookingId, const QString& a_spotId,
                                                                TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    FP.Mappa->Log(QStringLiteral("[BeachView] EnqueueCmd (cmd id %1) ShowBookingDetailView BookingId: %2, SpotID: %3, Date: %4 (%5)..")
                      .arg(2)
                      .arg(a_bookingId, a_spotId, FormatDateTime(u"ddddd"_s, a_data))
                      .arg(int(a_porzione)));
    (void)FP.Mappa->CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_EditBooking>(int32_t(VA::va_PrenotazioneScheda),
                                                                                          a_bookingId, a_spotId, a_data, a_porzione));
    return true;
}

// Returns the queue's own answer. Whether the view exists is not checked here: some callers ask
// Vista_Esiste before, and CmdQueue_Esegui checks it when the command runs.
bool TStatoSpiaggia_VisteOspitate::VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    return FP.Mappa->CmdQueue_EnqueueCmd(Comando_DiTipo(a_tipo));
}

// A type exists when there is a factory to make it and the predicate agrees. The slots are tested
// first because calling an empty std::function throws; an empty one simply gives false.
bool TStatoSpiaggia_VisteOspitate::Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const {
    return FDip.VistaLaterale && FDip.VistaLaterale_Esiste && FDip.VistaLaterale_Esiste(a_tipo);
}

// Draws the beach for the observed period and opens the print settings on the picture. An absent
// or invalid period ends it quietly; a beach that is not found or a drawing without a result
// raises an exception, which CmdQueue_Esegui turns into a message.
void TStatoSpiaggia_VisteOspitate::StampaBitmapSpiaggia() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("StampaBitmapSpiaggia");
    const std::unique_ptr<TPeriodoDiOsservazione> periodo = FP.Periodo->PeriodoDiOsservazione_DaBarraSuperiore();
    if (!periodo) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = periodo->Risolvi();
    if (!r.Valido) return;
    // Whole days: a period from 5 June 08:00 to 7 June 20:00 is printed as 5 June to 7 June.
    const TDateTime da = DateTimeCore::DateOf(r.DataOraDa), a = DateTimeCore::DateOf(r.DataOraA);
    // dati has to stay in scope to the end: topologia and spiaggia are raw pointers into what it
    // keeps alive.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;
    const TSpiaggia* spiaggia = topologia ? topologia->Spiagge()->Find(FP.Mappa->SpiaggiaId()) : nullptr;
    if (!spiaggia) throw Exception(u"Nessuna spiaggia da stampare."_s);
    QString percorso;
    {
        // The reading on show, held while the picture is drawn from it.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("StampaBitmapSpiaggia"));
        TBeachView_ReadResult* res = uso.Valido();
        // Declared outside the if, so that the lock is held through the drawing call below and not
        // just while it is taken. With no valid reading it stays empty and the drawing call gets
        // null for the bookings.
        std::unique_lock<std::recursive_mutex> lock;
        if (res) lock = std::unique_lock<std::recursive_mutex>(res->BookingsLock());
        (void)TabellaCelleLibereOccupate_CreaImmagineSpiaggia(res ? res->Bookings() : nullptr, spiaggia, FP.Mappa->DisegnoInfo(),
                                                             periodo.get(), res ? res->StatoCelle() : nullptr, percorso, da, a);
    }
    // The path is an output of the drawing call; left empty, it means there is no picture. The
    // lock and the reading are released by now, before the settings view opens.
    if (percorso.isEmpty()) throw Exception(u"Non è stato possibile disegnare la spiaggia da stampare."_s);
    TPrintBitmap_ViewSettingsController::Instance().Show(FP.Mappa->Finestra(), percorso, false);
}

// ---------------------------------------------------------------------------------------------
// Command dispatch

int32_t TStatoSpiaggia_VisteOspitate::CmdQueue_Esegui(const std::shared_ptr<TCmdQueueItemBase>& a_cmd) {
    // The result tells the queue who ends the command: 1, it was passed on together with its
    // state, which is given back later; 0, it ended here; -1, it was not handled by this object.
    // The counter covers the whole dispatch, so handlers started from within count as nested.
    TStatoSpiaggia_Rientro rientro(&FRientri);
    const int32_t stato = a_cmd->FCmdInterlockedState;
    const TCmdQueueItemId id = TCmdQueueItemId(a_cmd->FCmdId);
    // Overwritten by Tipo_DiComando before it is read.
    TL tipo = TL::Cerca;
    switch (id) {
        case TCmdQueueItemId::cmdqiid_OpenView_CreateBooking: {
            if (!FAggiungiPO->Esiste()) return -1;  // the window's own request seam
            // The cast is unchecked: it relies on FCmdId having been set by the matching item
            // class.
            auto* c = static_cast<TCmdQueueItem_OpenView_CreateBooking*>(a_cmd.get());
            FAggiungiPO->Apri(stato, c->FusaDateDaCOPIA, c->FcellaId, c->FnumeroDiGG, c->Fporzione, c->Fdata);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_OpenView_EditBooking: {
            auto* c = static_cast<TCmdQueueItem_OpenView_EditBooking*>(a_cmd.get());
            // A missing card is told to the user, while the missing chooser below is just logged.
            if (!FScheda->Esiste()) {
                FP.Mappa->Messaggio(u"La scheda della prenotazione non è disponibile in questa versione."_s);
                return 0;
            }
            FScheda->Apri(stato, c->FBookingId);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_OpenView_SelectOneBooking:
            if (!FSceltaPO->Esiste()) {
                FP.Mappa->Log(u"[BeachView] OpenBookingView EXIT View not available."_s);
                return 0;
            }
            FSceltaPO->Apri(stato);
            return 1;
        case TCmdQueueItemId::cmdqiid_OpenView_BookingDirectCmd: {
            auto* c = static_cast<TCmdQueueItem_OpenView_Booking_DirectCmd*>(a_cmd.get());
            // SharedState_Listener queues five messages as this one command and here they part:
            // the two changes of state go to CambiStato, while telephone, e-mail and deletion go
            // to the direct-command controller.
            if (c->FBookingCmdId == MsgID::bvssmid_Booking_CheckIn || c->FBookingCmdId == MsgID::bvssmid_Booking_CheckOut) {
                FP.CambiStato->DaComando(stato, c->FBookingId, c->FBookingCmdId);  // held until the change ends
                return 1;
            }
            FComandoDiretto->Apri(stato, c->FBookingId, c->FBookingCmdId);
            return 1;
        }
        // The bar's answer becomes this method's answer, so it has to follow the same code of 1, 0
        // and -1.
        case TCmdQueueItemId::cmdqiid_PrintGrigliaArredi: return FP.BarraLaterale->GrigliaArredi_Stampa_FromCmd(stato);
        default: break;
    }
    // A command not named above either opens a side view or belongs to somebody else; the latter
    // falls through to -1.
    if (Tipo_DiComando(id, tipo)) {
        if (!Vista_Esiste(tipo)) {
            FP.Mappa->Log(QStringLiteral("[BeachView] View %1 not available.").arg(int(tipo)));
            return 0;
        }
        // The flag is set by the menu's print entry, which borrows the lists command. It is
        // cleared before the drawing, so that a print that throws does not turn the next opening
        // of the lists into another print.
        if (tipo == TL::ElencoClienti && FP.Sovrapposizioni->Pulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia()) {
            // The print of the drawing: the command ends here, also when the print fails.
            FP.Sovrapposizioni->MenuADiscesa_StampaBitmapSpiaggia(false);
            try {
                StampaBitmapSpiaggia();
            } catch (const std::exception& e) {
                FP.Mappa->Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
            }
            return 0;
        }
        // The slot is the type's value, as filled by Controllori_Crea; the controller holds stato
        // until the view closes.
        FLaterali[int(tipo)]->LeggiPoiApri(stato);
        return 1;
    }
    return -1;
}

void TStatoSpiaggia_VisteOspitate::VistaLaterale_Chiusa(TStatoSpiaggia_VistaLaterale_Tipo a_tipo, const QString& a_apriPOId, bool a_aggiungi,
                                                        const QString& a_spotId, TDateTime a_da, int32_t a_giorni) {
    // Carries out what the closed view asked for. A booking to open wins over a request to add
    // one; with neither, just the refresh at the end may run.
    if (!a_apriPOId.isEmpty()) {
        // The booking was picked in the side view, so the spot touched earlier on the map is
        // forgotten first.
        FP.Selezione->UltimaCellaToccata_Pulisci();
        ViewBookingDetail_EnqueueCmd(a_apriPOId, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    } else if (a_aggiungi) {
        const TSpiaggia* s = FP.Mappa->Spiaggia();
        // A spot id that the beach on show does not contain queues nothing: the last touched spot
        // is cleared instead.
        if (s && s->TrovaCella_perId(a_spotId)) {
            // Marks the spot as last touched although there was no touch, then shows its callout,
            // so the map matches the booking about to be added.
            FP.Selezione->UltimaCellaToccata_ImpostaSenzaTocco(a_spotId);
            FSopra->Callout_MostraPerCella(a_spotId);
            (void)FP.Mappa->CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
                int32_t(VA::va_PrenotazioneAggiungi), false, a_spotId, DateOf(a_da), a_giorni, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
        } else {
            FP.Selezione->UltimaCellaToccata_Pulisci();
        }
    }
    // Closing the overall view recomputes the occupancy of the observed period.
    if (a_tipo == TL::VisioneComplessiva) FAggiorna->SostituisciPO_o_Aggiorna(FAggiorna->CapturedStatus_Crea(), QString(), false);
}

// ---------------------------------------------------------------------------------------------
// Updates of the state on show, the big pop-up, the covers

void TStatoSpiaggia_VisteOspitate::AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking) {
    // This object keeps no state of its own for these updates: the calls pass on to FAggiorna,
    // which exists once Crea has run.
    FAggiorna->AggiungiPO_e_Aggiorna(std::move(a_booking));
}

void TStatoSpiaggia_VisteOspitate::SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId,
                                                            bool a_eliminata) {
    FAggiorna->SostituisciPO_o_Aggiorna(std::move(a_stato), a_bookingId, a_eliminata);
}

void TStatoSpiaggia_VisteOspitate::SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) {
    FAggiorna->SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, a_nuovaLettura);
}

std::shared_ptr<const ICapturedStatus> TStatoSpiaggia_VisteOspitate::CapturedStatus_Crea() { return FAggiorna->CapturedStatus_Crea(); }

void TStatoSpiaggia_VisteOspitate::AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId) {
    FAggiorna->AnnullaPrenotazione_o_TerminaOccupazione(a_bookingId);
}

void TStatoSpiaggia_VisteOspitate::PopupGrande_ChiudiPerRichiesta(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    // An action that is not listed leaves the pop-up as it is.
    switch (a_azione) {
        // The requests that leave the map for a view or change a booking from the pop-up's page.
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione:
        case A::Messaggio_StatoCellaALato_ApriCalendario:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow: FPopupStatoGrande->PopupGrande_NascondiSenzaCallout(); break;
        default: break;
    }
}

// Two covers share FCoperture: this semi-transparent one lies under the chooser, the big pop-up
// and the direct commands; the OpaqueScreen one serves the menus, the option panels and the
// calendar. The wrappers dereference FCoperture, so they need Crea to have run.
void TStatoSpiaggia_VisteOspitate::ShowOpaque() { FCoperture->Semitrasparente_Mostra(); }
void TStatoSpiaggia_VisteOspitate::HideOpaque() { FCoperture->Semitrasparente_Nascondi(); }
bool TStatoSpiaggia_VisteOspitate::OpaqueSemitrasparente_Visibile() const { return FCoperture->Semitrasparente_Visibile(); }
void TStatoSpiaggia_VisteOspitate::OpaqueScreen_AnimaIngresso() { FCoperture->AnimaIngresso(); }
void TStatoSpiaggia_VisteOspitate::OpaqueScreen_Nascondi(bool a_animato) { FCoperture->Nascondi(a_animato); }
void TStatoSpiaggia_VisteOspitate::OpaqueScreen_NascondiSubito() { FCoperture->NascondiSubito(); }
bool TStatoSpiaggia_VisteOspitate::OpaqueScreen_IsVisible() const { return FCoperture->IsVisible(); }
int32_t TStatoSpiaggia_VisteOspitate::OpaqueScreen_Stato() const { return FCoperture->Stato(); }

// One click closes one layer: each branch returns, and the last line is reached when none of them
// applies. TastoEsc runs the same chain.
void TStatoSpiaggia_VisteOspitate::rOpaqueScreenClick() {
    TStatoSpiaggia_Sovrapposizioni* sov = FP.Sovrapposizioni;
    // First match wins: the tour, the pop-ups, the drop-down, the date menu, the calendar, the cover itself.
    if (sov->IstruzioniIniziali_Visibile()) {
        sov->IstruzioniIniziali_Nascondi_Conferma();
        return;
    }
    if (FPannelli->ClickSullaCopertura()) return;
    if (sov->MenuADiscesa_Visibile()) {
        // The menu does not take its cover along, so the cover is hidden in a second step.
        sov->MenuADiscesa_Nascondi();
        OpaqueScreen_Nascondi(true);
        return;
    }
    if (FMenuDate->Visibile()) {
        FMenuDate->Chiudi();
        return;
    }
    if (FP.Mappa->VistaAperta() == VA::va_SelezionaData) {
        FCalendario->Chiudi(false);
        return;
    }
    OpaqueScreen_Nascondi(true);
}

// Answers true when Esc was used up here. The condition names four layers; with none of them on
// show it answers false and the caller can treat the key itself, also when just the calendar or a
// bare cover is visible.
bool TStatoSpiaggia_VisteOspitate::TastoEsc() {
    if (!FP.Sovrapposizioni->IstruzioniIniziali_Visibile() && !FPannelli->Galleggia() &&
        !FP.Sovrapposizioni->MenuADiscesa_Visibile() && !FMenuDate->Visibile())
        return false;
    rOpaqueScreenClick();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drop-down menu, date menu and calendar

void TStatoSpiaggia_VisteOspitate::MenuADiscesa_Esegui(int32_t a_voce) {
    // Runs entry a_voce, 0 to 8, of the drop-down menu; another number is logged. The thread check
    // stands outside the try, so a call from the wrong thread throws to the caller instead of
    // becoming a message.
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("MenuADiscesa_Esegui");
    TStatoSpiaggia_Rientro rientro(&FRientri);
    TStatoSpiaggia_Sovrapposizioni* sov = FP.Sovrapposizioni;
    try {
        // The entry's button and the menu give up the focus.
        if (QToolButton* b = sov->MenuADiscesa_Pulsante(a_voce)) b->clearFocus();
        if (sov->MenuADiscesa()) sov->MenuADiscesa()->clearFocus();
        // The menu goes before the entry runs; its cover is left to each case, which animates it
        // away, drops it at once or does not touch it.
        sov->MenuADiscesa_Nascondi();
        switch (a_voce) {
            case 0:
                OpaqueScreen_Nascondi(true);
                VistaLaterale_EnqueueCmd(TL::Cerca);
                break;
            case 1:
                OpaqueScreen_Nascondi(false);
                VistaLaterale_EnqueueCmd(TL::Statistiche);
                break;
            case 2:
                OpaqueScreen_Nascondi(false);
                VistaLaterale_EnqueueCmd(TL::VisioneComplessiva);
                break;
            case 3:
                OpaqueScreen_Nascondi(false);
                // Goes the way of the tableau button, which asks Vista_Esiste first; entries 0 to
                // 2 queue directly and leave that test to the dispatch.
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_Tableau);
                break;
            case 4:
                OpaqueScreen_Nascondi(false);
                // Clears a print request that may be left over, so that this entry opens the
                // lists.
                sov->MenuADiscesa_StampaBitmapSpiaggia(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_ElencoClientiHtmlBrowser);
                break;
            case 5: sov->IstruzioniIniziali_Avvia(); break;  // over the cover as it is
            case 6:
                OpaqueScreen_Nascondi(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PrintGrigliaArredi);
                break;
            case 7:
                // The lists command prints the drawing instead of opening its view.
                OpaqueScreen_Nascondi(false);
                // Set before the command is queued, because CmdQueue_Esegui reads the flag when
                // the command runs.
                sov->MenuADiscesa_StampaBitmapSpiaggia(true);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_ElencoClientiHtmlBrowser);
                break;
            // The cover is not touched here: the option panels were given their own callbacks for
            // it.
            case 8: UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PopupOpzioni); break;
            default: FP.Mappa->Log(QStringLiteral("[BeachView] Menu entry %1 not available.").arg(a_voce)); break;
        }
    } catch (const std::exception& e) {
        FP.Mappa->Messaggio(ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_VisteOspitate::SelectDateMenu_Mostra() { FMenuDate->Mostra(); }
void TStatoSpiaggia_VisteOspitate::SelectDateMenu_Click(int32_t a_pulsante) { FMenuDate->Click(a_pulsante); }
bool TStatoSpiaggia_VisteOspitate::SelectDateMenu_Visibile() const { return FMenuDate->Visibile(); }
QWidget* TStatoSpiaggia_VisteOspitate::SelectDateMenu() const { return FMenuDate->Widget(); }
const TSelectDateMenu_Dati& TStatoSpiaggia_VisteOspitate::SelectDateMenu_Dati() const { return FMenuDate->Dati(); }
void TStatoSpiaggia_VisteOspitate::SelezionaDateDaCalendario_Mostra() { FCalendario->Mostra(); }

// ---------------------------------------------------------------------------------------------
// Messages

void TStatoSpiaggia_VisteOspitate::UIMessage_Listener(const TStatoSpiaggia_UI_Message& a_msg) {
    TStatoSpiaggia_Rientro rientro(&FRientri);
    try {
        // First the elements that are plain commands, then the three highlights: two of these need
        // the colour, or the kind and row, from the message, which the method called here does not
        // receive.
        UIMessage_ExecuteCmd_FromUIElement(a_msg.FFromElement);
        switch (a_msg.FFromElement) {
            case TStatoSpiaggia_UI_Element::ssuie_Draw_Highlight_by_ColorId: FEvidenziazioni->PerColore(a_msg.FColorId); break;
            case TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList:
                FEvidenziazioni->RigaListino(a_msg.FSpotEntityKind, a_msg.FRowIndexBase1);
                break;
            case TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel: FEvidenziazioni->Pulisci(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        FP.Mappa->Log(u"[BeachView] UIMessage ERROR "_s + ExceptionMessageText(e));
        FP.Mappa->Messaggio(ExceptionMessageText(e));
    }
}

// Runs the command behind a button or menu entry; both the message listener and
// MenuADiscesa_Esegui come here. Several cases go through a timer or a queued call, so that the
// click that asked for them has returned before the window changes. With the window as context, Qt
// drops a queued call if the window is destroyed first.
void TStatoSpiaggia_VisteOspitate::UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element a_element) {
    using E = TStatoSpiaggia_UI_Element;
    IStatoSpiaggia_Mappa_Finestra* m = FP.Mappa;
    QWidget* finestra = m->Finestra();
    switch (a_element) {
        case E::ssuie_Pulsante_SelezionaUno: m->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true); break;
        case E::ssuie_Pulsante_SelezionaPiu: m->ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, true); break;
        case E::ssuie_Pulsante_RimuoviSelezione: m->CelleSelezionate_Deseleziona(true); break;
        case E::ssuie_Pulsante_MostraNascondiCalloutSelezione:
            // The map's own callout decides the direction: open, it is hidden; closed, both
            // callouts are brought up.
            if (FP.Selezione->CalloutCellaSelezionata_Aperto()) {
                FP.Selezione->CalloutCellaSelezionata_Nascondi();
            } else {
                // The map's own callout of the selection, and the hosted one where it exists.
                FP.Selezione->CalloutCellaSelezionata_Aggiorna();
                FSopra->Callout_MostraPerCella(m->CelleSelezionate_Ultima());
            }
            FP.Periodo->BarraSuperiore_StatoInfo_Aggiorna();
            break;
        case E::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI: FP.Periodo->BarraSuperiore_PeriodoModificato(); break;
        case E::ssuie_Pulsante_SelezionaDataDaCalendario: FCalendario->Mostra(); break;
        case E::ssuie_Pulsante_Cerca:
            // Two quick clicks queue one search: the flag is raised now and lowered by the timer
            // 30 ms later. The view is checked before the flag is raised, so a refusal leaves it
            // down.
            if (FPulsanteCerca_ClickInCorso || !Vista_Esiste(TL::Cerca)) break;
            FPulsanteCerca_ClickInCorso = true;
            TTimerOneShot::Start(30, finestra, [this] {
                try {
                    VistaLaterale_EnqueueCmd(TL::Cerca);
                } catch (const std::exception& e) {
                    FP.Mappa->Log(u"[BeachView] Search ERROR "_s + ExceptionMessageText(e));
                }
                // Outside the try, so it is also lowered after a caught failure; left up, the
                // button would stay dead.
                FPulsanteCerca_ClickInCorso = false;
            });
            break;
        case E::ssuie_Pulsante_MenuADiscesa_AltoDestra:
            TTimerOneShot::Start(40, finestra, [this] {
                // Needs its own try: it runs from the event loop, when the listener's try has
                // already been left.
                try {
                    FP.Sovrapposizioni->MenuADiscesa_Mostra();
                } catch (const std::exception& e) {
                    FP.Mappa->Log(u"[BeachView] Menu ERROR "_s + ExceptionMessageText(e));
                }
            });
            break;
        case E::ssuie_Pulsante_SelectDateMenu_Show:
            QMetaObject::invokeMethod(finestra, [this] { FMenuDate->Mostra(); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_SelectDate_Today:
            // Today is read when the queued call runs, not when the button is clicked.
            QMetaObject::invokeMethod(finestra, [this] { FP.Periodo->PeriodoDiOsservazione_Imposta_Giorno(TClock::Today()); },
                                      Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_SelectDate_Season:
            QMetaObject::invokeMethod(finestra, [this] { FP.Periodo->PeriodoDiOsservazione_Imposta_Stagione(); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_Tableau:
            // Without the view the button does nothing; queuing anyway would just end in a log
            // line.
            if (Vista_Esiste(TL::Tableau)) VistaLaterale_EnqueueCmd(TL::Tableau);
            break;
        case E::ssuie_Pulsante_ElencoClientiHtmlBrowser:
            if (Vista_Esiste(TL::ElencoClienti)) VistaLaterale_EnqueueCmd(TL::ElencoClienti);
            break;
        case E::ssuie_Pulsante_PrintGrigliaArredi: FP.BarraLaterale->GrigliaArredi_EnqueueCmd(); break;
        // The view closes from a timer, after the click's handlers have returned: closing it under
        // them could take away objects they still use.
        case E::ssuie_Pulsante_ChiudiViewStatoSpiaggia: TTimerOneShot::Start(30, finestra, [this] { FP.Mappa->CloseView(); }); break;
        case E::ssuie_Pulsante_PopupOpzioni: FPannelli->Menu_Mostra(); break;
        case E::ssuie_Pulsante_MostraNascondiMenuLaterale: FP.MenuLaterale->MenuLaterale_MostraNascondi(); break;
        case E::ssuie_Pulsante_NumeroDiCelleSelezionate: {
            // The top bar's count: with the right box not on show, the big pop-up of the selected spot (exactly one).
            QWidget* riquadro = FP.Riquadro->Contenitore();
            if (!(riquadro && riquadro->isVisible())) {
                QWidget* viewer = m->MappaViewer();
                (void)FPopupStatoGrande->PopupGrande_Mostra(FP.Riquadro->Topologia(), FP.Riquadro->StatoPO_ConSpiaggia(),
                                                            FP.Periodo->BarraSuperiore_Area(), viewer ? viewer->height() : 0);
            }
            break;
        }
        case E::ssuie_Draw_Highlight_by_ColorId:
        case E::ssuie_Draw_SpotEntityKind_RowPriceList:
        case E::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel: break;  // the listener runs them after this
    }
}

// Answers whether the menu item belongs to this object. true also follows a failed item, which has
// been logged and shown, so that the caller does not look for another handler; false means that
// the item is not known here.
bool TStatoSpiaggia_VisteOspitate::MenuLaterale(const TStatoSpiaggia_MenuLaterale_Message& a_msg) {
    namespace M = StatoSpiaggia_MenuIdViste;
    IStatoSpiaggia_Mappa_Finestra* m = FP.Mappa;
    try {
        switch (a_msg.MenuItemId()) {
            // The side views are queued without asking Vista_Esiste; one that does not exist is
            // logged by CmdQueue_Esegui and its command ends there.
            case M::kCerca: VistaLaterale_EnqueueCmd(TL::Cerca); return true;
            case M::kStatistiche: VistaLaterale_EnqueueCmd(TL::Statistiche); return true;
            case M::kTableau: VistaLaterale_EnqueueCmd(TL::Tableau); return true;
            case M::kElenchi: VistaLaterale_EnqueueCmd(TL::ElencoClienti); return true;
            case M::kGrigliaArredi: FP.BarraLaterale->GrigliaArredi_EnqueueCmd(); return true;
            case M::kChiudi: m->CloseView(); return true;
            case StatoSpiaggia_MenuId::kColore:
                // Save, reload, redraw, in this order: a redraw before the reload would still use
                // the old colour.
                TBeachView_SharedState_DrawOptionsCfgHelper::SaveTheme(m->SpiaggiaId(), a_msg.FColor);
                m->DrawOptions_Ricarica();
                m->Spiaggia_Ridisegna();
                return true;
            case M::kFontSize:
                TBeachView_SharedState_DrawOptionsCfgHelper::SaveFontSizePerc(m->SpiaggiaId(), a_msg.FFontSizePerc);
                m->DrawOptions_Ricarica();
                m->Spiaggia_Ridisegna();
                return true;
            case M::kCambiaSpiaggia:
                // The old selection is dropped without a refresh, because its cells belong to the
                // beach being left; the refresh comes after the new topology is loaded.
                m->CelleSelezionate_Deseleziona(false);
                TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(a_msg.FSpiaggiaIdSelezionata);
                (void)m->CaricaTopologia(a_msg.FSpiaggiaIdSelezionata, true);
                // The right box and the callout showed a spot of the beach left behind.
                m->CelleSelezionate_Aggiorna();
                // The caption is composed from the beach on show, so it has to follow the load.
                Titolo_Aggiorna();
                return true;
            case M::kSpostamenti_Si:
            case M::kSpostamenti_No:
            case M::kSpostamenti_Inverti:
                // Yes gives true, no gives false, and invert gives the opposite of the present
                // value: with the displacements drawn, false.
                m->Draw_SpotDisplacements_Imposta(a_msg.MenuItemId() == M::kSpostamenti_Si   ? true
                                                  : a_msg.MenuItemId() == M::kSpostamenti_No ? false
                                                                                            : !m->Draw_SpotDisplacements());
                m->Spiaggia_Ridisegna();
                return true;
            case M::kOpaqueScreen_Mostra: FCoperture->Mostra(); return true;
            case M::kOpaqueScreen_Nascondi: OpaqueScreen_Nascondi(false); return true;
            case StatoSpiaggia_MenuId::kDrawOptionsPopup: FPannelli->DrawOptions_Commuta(); return true;
            case StatoSpiaggia_MenuId::kFontOptionsPopup: FPannelli->FontOptions_Commuta(); return true;
            default: return false;
        }
    } catch (const std::exception& e) {
        m->Log(u"[BeachView] SideMenu ERROR "_s + ExceptionMessageText(e));
        m->Messaggio(ExceptionMessageText(e));
        return true;
    }
}

// Same answer as in MenuLaterale: true when the action is handled here, false to let the caller go
// on. There is no try, so an exception reaches the caller.
bool TStatoSpiaggia_VisteOspitate::RichiestaPrenotazione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    switch (a_msg.FAzione) {
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda:
            FP.Mappa->Log(u"[BeachView] ShowBookingDetailView(Msg).."_s);
            // Unlike the openings by id alone, this one has the spot, the date and the portion of
            // the day from the message.
            ViewBookingDetail_EnqueueCmd(a_msg.FPOId, a_msg.FCellaId, a_msg.FPorzione, a_msg.FData);
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds:
            FP.Mappa->Log(u"[BeachView] EnqueueCmd \"OpenBookingView\".. "_s);
            (void)FP.Mappa->CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_SelectOneBooking>(
                int32_t(VA::va_PrenotazioneScheda_SelezionaDaElencoDiPO), QString(), 0, 0));
            return true;
        // This check-in starts directly, without a queue command; one asked for through the shared
        // messages goes by the queue and DaComando.
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa: FP.CambiStato->CheckIn(a_msg.FPOId); return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia: FCopia->Mostra(); return true;
        case A::Messaggio_StatoCellaALato_ApriCalendario:
            TTimerOneShot::Start(20, FP.Mappa->Finestra(), [this] { FCalendario->Mostra(); });
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow:
            FP.CambiStato->NoShow_Conferma(FP.Selezione->SetNoShowCapturedData().get());
            return true;
        default: return false;
    }
}

// Handles the shared-state messages: some become queue commands, others act on the map's
// highlights or go to the side bar. A message from another thread is copied and handled again on
// the main thread, where the thread check passes. Failures are logged and, unlike in
// UIMessage_Listener, not shown.
void TStatoSpiaggia_VisteOspitate::SharedState_Listener(const TBeachView_SharedStateChangedMessage& a_msg) {
    if (QThread::currentThread() != qApp->thread()) {
        // Handled on the main thread, with a copy of what it carries.
        QString id;
        // The message is a reference that need not outlive this call, so its code and, if it has
        // one, the booking id are copied out; other data is not carried over.
        const bool conId = TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id);
        const MsgID code = a_msg.FMsgID;
        // The queued call has qApp as context, which outlives the window, so Qt would not cancel
        // it. The weak flag tells the lambda whether the map still exists before it touches this
        // object.
        const std::weak_ptr<bool> vivo = FP.Mappa->Vivo();
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, code, id, conId] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                const TBeachView_SharedStateChangedMessage m(code, conId ? std::make_unique<TBeachView_MsgData_BookingEdit>(id)
                                                                          : nullptr);
                SharedState_Listener(m);
            },
            Qt::QueuedConnection);
        return;
    }
    try {
        QString id;
        switch (a_msg.FMsgID) {
            case MsgID::bvssmid_Booking_Edit:
                if (TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id))
                    ViewBookingDetail_EnqueueCmd(id, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
                break;
            case MsgID::bvssmid_Booking_CheckIn:
            case MsgID::bvssmid_Booking_CheckOut:
            case MsgID::bvssmid_Booking_Tel:
            case MsgID::bvssmid_Booking_Email:
            case MsgID::bvssmid_Booking_Delete:
                // Five messages share one command; FMsgID goes along so that CmdQueue_Esegui can
                // tell them apart. The touched spot and the observed period are read now, as they
                // are at the moment of the request.
                if (TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id))
                    (void)FP.Mappa->CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_Booking_DirectCmd>(
                        int32_t(VA::va_BookingDirectCmd), id, a_msg.FMsgID, FP.Selezione->UltimaCellaToccata(), FP.Periodo->OsservatoDa(),
                        FP.Periodo->OsservatoA()));
                break;
            case MsgID::bvssmid_HighlightSpots: {
                QString testo;
                const QStringList* sl = nullptr;
                // sl is a pointer lent by the message's data, so it is used within this call and
                // not stored here.
                if (TBeachView_MsgData_HighlightSpots::Resolve(a_msg.MsgData(), testo, sl) && sl) {
                    FSopra->Viewport_CentraSuCellaSeUnica(*sl);
                    FEvidenziazioni->DaElenco(*sl);
                }
                break;
            }
            case MsgID::bvssmid_HighlightSpots_Remove: FEvidenziazioni->Pulisci(); break;
            case MsgID::bvssmid_SpotDisplacement_Selected:
            case MsgID::bvssmid_SpotDisplacement_Deselected:
                if (TSpotDisplacement_Highlight* h = FEvidenziazioni->SpotDisplacement()) h->SpotDisplacement_AggiornaEvidenziazione();
                break;
            case MsgID::bvssmid_BeachView_ImageViewer_ZoomChanged:
                if (TSpotDisplacement_Highlight* h = FEvidenziazioni->SpotDisplacement()) h->SpotDisplacement_RiavviaPing();
                break;
            case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_Visible:
            case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_NotVisible:
            case MsgID::bvssmid_SpotDisplacement_Selected_SetDone_Confirm: FP.BarraLaterale->SharedState(a_msg); break;
            default: break;
        }
    } catch (const std::exception& e) {
        FP.Mappa->Log(u"[BeachView] SharedState ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// The map under the views and the option panels

void TStatoSpiaggia_VisteOspitate::Callout_MostraPerCella(const QString& a_cellaId) { FSopra->Callout_MostraPerCella(a_cellaId); }
// The accessors from here on forward to helpers made by Crea and, SpotDisplacement aside,
// dereference them without a test: they must not be called before it.
bool TStatoSpiaggia_VisteOspitate::Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const { return FSopra->Cella_Rettangolo(a_cellaId, a_r); }
void TStatoSpiaggia_VisteOspitate::Viewport_CentraSuCellaSeUnica(const QStringList& a_ids) { FSopra->Viewport_CentraSuCellaSeUnica(a_ids); }
bool TStatoSpiaggia_VisteOspitate::Viewport_Animazione_InCorso() const { return FSopra->Viewport_Animazione_InCorso(); }
int32_t TStatoSpiaggia_VisteOspitate::Viewport_Animazione_DurataMs() const { return FSopra->Viewport_Animazione_DurataMs(); }
QStringList TStatoSpiaggia_VisteOspitate::Evidenziati() const { return FEvidenziazioni->Evidenziati(); }

const TSpotDisplacement_Highlight* TStatoSpiaggia_VisteOspitate::SpotDisplacement() const {
    // May be asked before Crea, when there are no highlights yet: the answer is then null.
    return FEvidenziazioni ? FEvidenziazioni->SpotDisplacement() : nullptr;
}

bool TStatoSpiaggia_VisteOspitate::DrawOptionsPopup_Visibile() const { return FPannelli->DrawOptions_Visibile(); }
bool TStatoSpiaggia_VisteOspitate::FontOptionsPopup_Visibile() const { return FPannelli->FontOptions_Visibile(); }
QWidget* TStatoSpiaggia_VisteOspitate::DrawOptionsPopup() const { return FPannelli->DrawOptions_View(); }
QWidget* TStatoSpiaggia_VisteOspitate::FontOptionsPopup() const { return FPannelli->FontOptions_View(); }
bool TStatoSpiaggia_VisteOspitate::OpzioniMenu_Visibile() const { return FPannelli->Menu_Visibile(); }
TFrame_StatoSpiaggia_Opzioni* TStatoSpiaggia_VisteOspitate::OpzioniMenu() const { return FPannelli->Menu_View(); }
TFrame_StatoSpiaggia_BookingDirectCmd* TStatoSpiaggia_VisteOspitate::BookingDirectCmdView() const { return FComandoDiretto->Vista(); }
