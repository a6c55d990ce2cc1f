/*
 * Answers the right box's questions from the window's state: the beach, the topology and the
 * selection from FStato itself, the observed period from FPeriodo, the callout from FSelezione. It
 * stores nothing, so each answer is the one of the moment.
 */
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Adattatore_Unit.h"

#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

QString TStatoSpiaggia_RiquadroADestra_Adattatore::SpiaggiaId() const { return FStato.FSpiaggiaId; }

const TSpiaggia* TStatoSpiaggia_RiquadroADestra_Adattatore::Spiaggia() const { return FStato.Spiaggia(); }

const TTopologia* TStatoSpiaggia_RiquadroADestra_Adattatore::Selezione_Topologia() const {
    return FStato.FTopologyModel_Weak;
}

QStringList TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate() const { return FStato.CelleSelezionate(); }

int32_t TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate_Count() const {
    return FStato.CelleSelezionate_Count();
}

QString TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate_Ultima() const {
    return FStato.CelleSelezionate_Ultima();
}

TDateTime TStatoSpiaggia_RiquadroADestra_Adattatore::OsservatoDa() const { return FStato.FPeriodo->OsservatoDa(); }

// Not a plain read: for a relative period it also updates the observed days and the top bar.
std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_RiquadroADestra_Adattatore::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FStato.FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

void TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate_PrenotazioniArrivate() {
    // Only a callout already open is refreshed; arriving bookings do not open one.
    if (FStato.FSelezione->CalloutCellaSelezionata_Aperto()) FStato.FSelezione->CalloutCellaSelezionata_Aggiorna();
}
