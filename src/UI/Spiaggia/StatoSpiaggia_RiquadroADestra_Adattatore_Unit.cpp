#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Adattatore_Unit.h"

#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Mappa_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"

QString TStatoSpiaggia_RiquadroADestra_Adattatore::SpiaggiaId() const { return FForm.SpiaggiaId(); }

const TSpiaggia* TStatoSpiaggia_RiquadroADestra_Adattatore::Spiaggia() const { return FForm.FAdattatoreMappa->Spiaggia(); }

const TTopologia* TStatoSpiaggia_RiquadroADestra_Adattatore::Selezione_Topologia() const { return FForm.FTopologyModel_Weak; }

QStringList TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate() const { return FForm.CelleSelezionate(); }

int32_t TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate_Count() const { return FForm.CelleSelezionate_Count(); }

QString TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate_Ultima() const {
    return FForm.FAdattatoreMappa->CelleSelezionate_Ultima();
}

TDateTime TStatoSpiaggia_RiquadroADestra_Adattatore::OsservatoDa() const { return FForm.FPeriodo->OsservatoDa(); }

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_RiquadroADestra_Adattatore::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FForm.FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

void TStatoSpiaggia_RiquadroADestra_Adattatore::CelleSelezionate_PrenotazioniArrivate() {
    if (FForm.FSelezione->CalloutCellaSelezionata_Aperto()) FForm.FSelezione->CalloutCellaSelezionata_Aggiorna();
}
