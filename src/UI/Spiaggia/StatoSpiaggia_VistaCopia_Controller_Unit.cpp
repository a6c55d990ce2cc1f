/*
 * Opens the copy view for the selected spots once the selection has passed a check, and frees it
 * after each close. Mostra creates the view and gives it the state of the selection; the view
 * calls Chiudi directly from its close handler, so Chiudi hides it at once but leaves its
 * destruction to the next turn of the event loop.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaCopia_Controller_Unit.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaCopia_Controller::TStatoSpiaggia_VistaCopia_Controller(TFinestra a_finestra) : FF(std::move(a_finestra)) {}

// The view is an incomplete type in the header, so the unique_ptr can only be destroyed from here.
TStatoSpiaggia_VistaCopia_Controller::~TStatoSpiaggia_VistaCopia_Controller() = default;

void TStatoSpiaggia_VistaCopia_Controller::Mostra() {
    if (FF.LetturaModifiche_InCorso()) return;
    int32_t codice = 0;
    // The check fills codice with the reason for a refusal, which Messaggio turns into the text
    // shown to the user.
    if (!TCopia_Controllo::PuoiEseguire(FF.CelleSelezionate_StatoPO(), codice)) {
        FF.Messaggio(TCopia_Controllo::Messaggio(codice));
        return;
    }
    if (!FF.Vista) {
        FF.Messaggio(u"La copia della prenotazione non è disponibile in questa versione."_s);
        return;
    }
    try {
        FF.VistaAperta_Imposta(VA::va_Copia);
        FF.NascondiPingCalloutMappa();
        // Normally empty, as Chiudi moves the view out; still set if an earlier opening failed
        // after the view was created, and that view is then used again.
        if (!FVista) {
            FVista = FF.Vista(FF.Finestra);
            if (!FVista || !FVista->Widget()) throw Exception(u"Error Message"_s);
            FVista->SetOnClose([this](bool a_conf) { Chiudi(a_conf); });
        }
        StatoSpiaggia_VistaOspitata::Mostra(FF.Finestra, FVista->Widget());
        FVista->ImpostaModello(FF.CelleSelezionate_StatoPO());
        FVista->PreparaPerAnimazioneDiIngresso();
        FVista->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        FF.VistaAperta_Imposta(VA::va_Nessuna);
    }
}

void TStatoSpiaggia_VistaCopia_Controller::Chiudi(bool a_confermato) {
    // From here FVista is empty, so the next Mostra creates a new view even while the old one
    // waits to be freed.
    std::unique_ptr<IStatoSpiaggia_VistaCopia> v = std::move(FVista);
    try {
        if (v) {
            v->PreparaPerAnimazioneDiUscita();
            StatoSpiaggia_VistaOspitata::Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            v->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
    }
    // Reached also after an error while hiding, so the view is freed in that case too.
    if (v) {
        if (v->Widget()) v->Widget()->setParent(nullptr);
        // Moved into a shared_ptr so that the lambda can be copied; the view is destroyed with the
        // last copy, after its close handler has returned.
        std::shared_ptr<IStatoSpiaggia_VistaCopia> libera(std::move(v));
        QTimer::singleShot(0, FF.Finestra, [libera] {});
    }
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    // Nothing copied: the selected spot's callout comes back.
    if (!a_confermato) FF.Callout_Ripristina();
}

void TStatoSpiaggia_VistaCopia_Controller::PrimaDiChiamareFree() { StatoSpiaggia_VistaOspitata::Libera(FVista.get()); }
