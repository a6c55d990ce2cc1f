/*
 * Shows a calendar preset with the period of the top bar and applies the period picked in it.
 * Mostra builds a fresh model at each opening but creates the view only once; the view's close
 * handler queues Chiudi, which reads the choice, then removes cover and view. FVista stays set
 * between openings, and FModello holds the last model given or chosen.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaCalendario_Controller_Unit.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "App/BeachView_FastSetParams_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaCalendario_Controller::TStatoSpiaggia_VistaCalendario_Controller(TFinestra a_finestra) : FF(std::move(a_finestra)) {}

// Defined here because the header only forward-declares the view, and unique_ptr needs the
// complete type to delete it.
TStatoSpiaggia_VistaCalendario_Controller::~TStatoSpiaggia_VistaCalendario_Controller() = default;

void TStatoSpiaggia_VistaCalendario_Controller::Mostra() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("SelezionaDateDaCalendario_Mostra");
    // Returns without a message, and before the selection is cleared, so a refused opening changes
    // nothing on the map.
    if (FF.LetturaModifiche_InCorso() || !FF.Vista) return;
    try {
        FF.Selezione_Azzera();
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = FF.PeriodoDiOsservazione_DaBarraSuperiore();
        FModello = periodo ? TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(periodo.get()) : nullptr;
        // No period means no model: a view kept from an earlier opening is hidden, and the
        // open-view state is not touched.
        if (!FModello) {
            if (FVista) StatoSpiaggia_VistaOspitata::Nascondi(FVista->Widget());
            return;
        }
        if (!FVista) {
            FVista = FF.Vista(FF.Finestra);
            if (!FVista || !FVista->Widget()) throw Exception(u"Error Message"_s);
            // Set once, with the view. Chiudi is put off to the next turn of the event loop, so it
            // runs after the view's own handler has returned.
            FVista->SetOnClose([this](bool a_conf) { QTimer::singleShot(0, FF.Finestra, [this, a_conf] { Chiudi(a_conf); }); });
        }
        FF.NascondiPingCalloutMappa();
        FVista->ImpostaModello(FModello);
        FF.VistaAperta_Imposta(VA::va_SelezionaData);
        FF.Copertura_AnimaIngresso();
        StatoSpiaggia_VistaOspitata::Centra(FF.Finestra, FVista->Widget(), 730);
        FVista->PreparaPerAnimazioneDiIngresso();
        FVista->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        FF.VistaAperta_Imposta(VA::va_Nessuna);
    }
}

void TStatoSpiaggia_VistaCalendario_Controller::Chiudi(bool a_confermato) {
    try {
        if (a_confermato && FVista) {
            // A confirmation without a choice starts no reading and leaves FModello as it was; the
            // view closes just the same.
            if (auto scelta = FVista->Scelta()) {
                FModello = scelta;
                FF.PeriodoDiOsservazione_DaCalendario(*scelta);
            }
        }
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
    }
    // Outside the try, so the cover goes away even if applying the period has failed.
    FF.Copertura_Nascondi(true);
    if (FVista) {
        FVista->PreparaPerAnimazioneDiUscita();
        StatoSpiaggia_VistaOspitata::Nascondi(FVista->Widget());
        FVista->AnimazioneDiUscitaTerminata();
    }
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    FF.Callout_MostraPerUltima();
}

// FVista is not reset here: the unique_ptr goes on owning the view until the controller is
// destroyed.
void TStatoSpiaggia_VistaCalendario_Controller::PrimaDiChiamareFree() { StatoSpiaggia_VistaOspitata::Libera(FVista.get()); }
