/*
 * Opens the card for one booking and puts the map back when it closes. Apri takes over the queued
 * command's state, makes the card on first use and shows it; later steps come back through the
 * card's two callbacks: a save refreshes the state on show, the close runs Chiudi, which gives the
 * command's state back. Between openings the card is hidden, not freed, and the open-view value
 * decides whether a delayed showing still applies.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaScheda_Controller_Unit.h"

#include <QWidget>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaScheda_Controller::TStatoSpiaggia_VistaScheda_Controller(TFinestra a_finestra) : FF(std::move(a_finestra)) {}

TStatoSpiaggia_VistaScheda_Controller::~TStatoSpiaggia_VistaScheda_Controller() = default;

void TStatoSpiaggia_VistaScheda_Controller::Apri(int32_t a_stato, const QString& a_bookingId) {
    FCmdInterlockedState = a_stato;
    FF.Log(QStringLiteral("[BeachView] ShowBookingDetailView BookingId: %1..").arg(a_bookingId));
    // While a read of changes runs the card does not open: the command ends at once and is not
    // retried here.
    if (FF.LetturaModifiche_InCorso()) {
        FF.Log(u"[BeachView] ShowBookingDetailView ERROR ReadDiffRunning."_s);
        FF.ChiudiComando(FCmdInterlockedState);
        return;
    }
    if (a_bookingId.isEmpty()) {
        FF.Log(u"[BeachView] ShowBookingDetailView ERROR BookingID is null."_s);
        FF.ChiudiComando(FCmdInterlockedState);
        return;
    }
    try {
        {
            std::lock_guard<std::recursive_mutex> lk(*FF.LetturaLock());
            FF.VistaAperta_Imposta(VA::va_PrenotazioneScheda);
        }
        // A field that kept the focus under the card would go on receiving the keys.
        if (QWidget* f = FF.Finestra->focusWidget()) f->clearFocus();
        bool creata = false;
        if (!FVista) {
            FF.Log(u"[BeachView] CreateBookingDetailView Create.."_s);
            FVista = FF.Vista(FF.Finestra);
            if (!FVista || !FVista->Widget()) throw Exception(u"Error Message"_s);
            FVista->SetOnClose([this](bool a_conf) { Chiudi(a_conf); });
            FVista->SetOnPOSalvata([this](const QString& a_id) {
                FF.Log(QStringLiteral("[BeachView] CreateBookingDetailView SaveProc BookingID: %1..").arg(a_id));
                FF.Sostituisci(a_id, false);
                FF.Log(QStringLiteral("[BeachView] CreateBookingDetailView SaveProc BookingID: %1 End.").arg(a_id));
            });
            creata = true;
        }
        FF.SchermoIntero_Prima();
        const QString id = a_bookingId;
        auto mostra = [this, id] {
            // For a card just made this runs 80 ms later, when another view may have become the
            // open one.
            if (!FVista || FF.VistaAperta() != VA::va_PrenotazioneScheda) return;
            FF.Log(u"[BeachView] ShowBookingDetailView(Int).."_s);
            StatoSpiaggia_VistaOspitata::Mostra(FF.Finestra, FVista->Widget());
            FVista->Aggiorna(id, FF.CelleSelezionate_StatoPO(), FF.SpiaggiaId(), FF.OsservatoTuttaLaStagione());
            FVista->PreparaPerAnimazioneDiIngresso();
            FVista->AnimazioneDiAperturaTerminata();
            FF.Log(u"[BeachView] ShowBookingDetailView(Int) End."_s);
        };
        // A new card gets 80 ms of event loop before it is filled; one made earlier is shown at
        // once.
        if (creata) TTimerOneShot::Start(80, FF.Finestra, mostra);
        else mostra();
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] ShowBookingDetailView ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        // The same closing steps as at the end of Chiudi, or a failed opening would leave the
        // command held.
        FF.SchermoIntero_Dopo();
        FF.VistaAperta_Imposta(VA::va_Nessuna);
        FF.ChiudiComando(FCmdInterlockedState);
    }
}

void TStatoSpiaggia_VistaScheda_Controller::Chiudi(bool a_confermato) {
    TStatoSpiaggia_Rientro rientro(FF.Rientri);
    FF.Log(QStringLiteral("[BeachView] CreateBookingDetailView CloseProc Result: %1.").arg(a_confermato ? u"True"_s : u"False"_s));
    QString id;
    try {
        FF.Log(u"[BeachView] HIDE BookingDetailView.."_s);
        if (IStatoSpiaggia_VistaScheda* s = FVista.get()) {
            s->PreparaPerAnimazioneDiUscita();
            s->AnimazioneDiUscitaTerminata();
            if (a_confermato) {
                // id stays empty when the close was not confirmed, and the message sent below then
                // carries an empty id.
                id = s->POId();
                FF.Sostituisci(id, s->Eliminata());
            }
            StatoSpiaggia_VistaOspitata::Nascondi(s->Widget());
        }
    } catch (const std::exception& e) {
        // Shown, and the command is closed all the same.
        FF.Log(u"[BeachView] HIDE BookingDetailView ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        // The throw may have come before the hide above; hiding twice does no harm.
        if (FVista) StatoSpiaggia_VistaOspitata::Nascondi(FVista->Widget());
    }
    TBeachView_SharedStateChangedMessage::Send(TBeachView_SharedState_MsgID::bvssmid_View_BookingEdit_Closed,
                                               std::make_unique<TBeachView_MsgData_BookingEdit>(id));
    // The screen and the open-view value are restored before the queue gets its state back, so the
    // next command does not find the card still marked as open.
    FF.SchermoIntero_Dopo();
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    FF.Log(u"[BeachView] CLOSE Cmd ShowBookingDetailView.."_s);
    FF.ChiudiComando(FCmdInterlockedState);
}

void TStatoSpiaggia_VistaScheda_Controller::PrimaDiChiamareFree() { StatoSpiaggia_VistaOspitata::Libera(FVista.get()); }
