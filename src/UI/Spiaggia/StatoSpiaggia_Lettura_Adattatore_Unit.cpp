/*
 * Translates the requests of the reading into calls on the window's period, map, side bar and
 * overlays, all reached through FStato. After a full reading the whole map is refreshed, while
 * after a merge of changed bookings only the selection, the drawing and the selection's text are.
 * It holds no data of its own.
 */
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Adattatore_Unit.h"

#include <QScrollArea>
#include <QStringList>

#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_Lettura_Adattatore::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FStato.FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

bool TStatoSpiaggia_Lettura_Adattatore::OsservatoTuttaLaStagione() const {
    return FStato.FPeriodo->OsservatoTuttaLaStagione();
}

std::shared_ptr<const TTopologia> TStatoSpiaggia_Lettura_Adattatore::Lettura_Topologia() const {
    // Returns a shared owner, so the topology stays alive for a reading even if the window moves
    // on to another one.
    return FStato.FTopologia;
}

int32_t TStatoSpiaggia_Lettura_Adattatore::Lettura_NumeroDiCelle() const {
    // Zero when no topology model is set.
    return FStato.FTopologyModel_Weak ? FStato.FTopologyModel_Weak->NumeroTotaleDiCelle(QStringList()) : 0;
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_BarraSuperiore_Mostra(bool a_visibile) {
    FStato.FPeriodo->BarraSuperiore_Area()->setVisible(a_visibile);
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_Mostra(bool a_validi) {
    if (!a_validi) {
        // Without a valid state the viewer is only hidden; selection, drawing and calendar are not
        // refreshed.
        FStato.ImageViewer1->hide();
        return;
    }
    // The viewer is shown before the refreshes, which end with the viewport overview and the side
    // bar's calendar.
    FStato.ImageViewer1->show();
    IStatoSpiaggia_Mappa_Disegno& mappa = *FStato.FMappaDisegno;
    mappa.CelleSelezionate_Aggiorna();
    mappa.Spiaggia_Ridisegna();
    mappa.ViewportMover_Aggiorna(true);
    FStato.FBarraLaterale->CalendarioOrizzontale_Aggiorna();
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_PrimaTerminata() {
    FStato.FSovrapposizioni->IstruzioniIniziali_DopoPrimaLettura();
}

void TStatoSpiaggia_Lettura_Adattatore::LetturaModifiche_Mostra() {
    // As a change of the selection, the map drawn while the window goes on.
    FStato.FMappaDisegno->CelleSelezionate_Aggiorna();
    FStato.FMappaDisegno->Spiaggia_Ridisegna_DopoUnaFusione();
    FStato.FMappaDisegno->TestoSelezione_Aggiorna();
}

bool TStatoSpiaggia_Lettura_Adattatore::Lettura_VistaAperta() const {
    // Any view counts, whatever its kind, and holds back the incremental reading until it is
    // closed.
    return FStato.FViewApertaEnum != TStatoSpiaggia_VistaAperta_Enum::va_Nessuna;
}

void TStatoSpiaggia_Lettura_Adattatore::Lettura_Esci() { FStato.FComandi->CloseView(); }
