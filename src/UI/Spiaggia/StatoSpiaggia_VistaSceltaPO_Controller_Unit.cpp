/*
 * Lets the user pick one booking of the selected spots, from the queued command to the opening of
 * the card. Apri keeps the command's state and builds the view, whose close callback leads to
 * Chiudi; Chiudi reads the choice, gives the state back and then asks for the card or restores the
 * callout. The view lives for one opening: Chiudi takes it out of FVista, so the next Apri makes a
 * new one.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaSceltaPO_Controller_Unit.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaSceltaPO_Controller::TStatoSpiaggia_VistaSceltaPO_Controller(TFinestra a_finestra) : FF(std::move(a_finestra)) {}

TStatoSpiaggia_VistaSceltaPO_Controller::~TStatoSpiaggia_VistaSceltaPO_Controller() = default;

void TStatoSpiaggia_VistaSceltaPO_Controller::Apri(int32_t a_stato) {
    FCmdInterlockedState = a_stato;
    FF.Log(u"[BeachView] OpenBookingView.."_s);
    const TInformazioniTopologia_PiuCelle* celle = FF.CelleSelezionate_Topologia();
    const int32_t n = celle ? celle->GetNumeroDiCelle() : 0;
    // Without a topology or with no cells there is nothing to choose from: the command's state
    // goes back at once, before a view or the cover is shown.
    if (n == 0) {
        FF.Log(u"[BeachView] OpenBookingView EXIT SelectedSpots=0."_s);
        FF.ChiudiComando(FCmdInterlockedState);
        return;
    }
    try {
        FF.Log(QStringLiteral("[BeachView] OpenBookingView SelectedSpots=%1..").arg(n));
        FF.VistaAperta_Imposta(VA::va_PrenotazioneScheda_SelezionaDaElencoDiPO);
        if (!FVista) {
            FVista = FF.Vista(FF.Finestra);
            if (!FVista) throw Exception(u"Error Message"_s);
            FVista->SetOnClose([this](bool a_conf) { Chiudi(a_conf); });
        }
        FF.Copertura_Mostra();
        // After the cover: Centra raises the widget, which puts it above what was shown before.
        StatoSpiaggia_VistaOspitata::Centra(FF.Finestra, FVista->Widget(), 650);
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = FF.PeriodoDiOsservazione_DaBarraSuperiore();
        FVista->Aggiorna(FF.CelleSelezionate_Topologia(), FF.CelleSelezionate_StatoPO(), periodo.get());
        FVista->PreparaPerAnimazioneDiIngresso();
        FVista->AnimazioneDiAperturaTerminata();
        FF.Log(u"[BeachView] OpenBookingView End."_s);
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        FF.Copertura_Nascondi();
        FF.VistaAperta_Imposta(VA::va_Nessuna);
        FF.ChiudiComando(FCmdInterlockedState);
    }
}

void TStatoSpiaggia_VistaSceltaPO_Controller::Chiudi(bool a_confermato) {
    FF.Log(QStringLiteral("[BeachView] OpenBookingView OnCloseProc Result=%1..").arg(a_confermato ? u"True"_s : u"False"_s));
    QString id;
    std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> v = std::move(FVista);
    try {
        FF.Copertura_Nascondi();
        if (v) {
            if (a_confermato) id = v->Selezionata_POId();
            v->PreparaPerAnimazioneDiUscita();
            StatoSpiaggia_VistaOspitata::Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            v->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] OpenBookingView Close ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
    }
    if (v) {
        if (v->Widget()) v->Widget()->setParent(nullptr);
        // Chiudi runs inside the view's own close callback, so deleting the view here would
        // destroy code still on the stack. The lambda owns it until the event loop has run the
        // timer; shared_ptr keeps the lambda copyable.
        std::shared_ptr<IStatoSpiaggia_VistaSceltaPO> libera(std::move(v));
        QTimer::singleShot(0, FF.Finestra, [libera] {});
    }
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    FF.Log(u"[BeachView] CLOSE Cmd \"OpenBookingView\".. "_s);
    FF.ChiudiComando(FCmdInterlockedState);
    // The command is already handed back when the card is asked for. id stays empty on a cancelled
    // close and when reading the choice threw.
    if (!id.isEmpty()) FF.ApriScheda(id);
    else FF.Callout_Ripristina();
}

void TStatoSpiaggia_VistaSceltaPO_Controller::PrimaDiChiamareFree() { StatoSpiaggia_VistaOspitata::Libera(FVista.get()); }
