/*
 * Forwards each question to the window's state object at the moment of the call and keeps no copy.
 */
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Adattatore_Unit.h"

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

QString TStatoSpiaggia_BarraInferiore_Adattatore::SpiaggiaId() const { return FStato.FSpiaggiaId; }

const TSpiaggia* TStatoSpiaggia_BarraInferiore_Adattatore::Spiaggia() const { return FStato.Spiaggia(); }

float TStatoSpiaggia_BarraInferiore_Adattatore::Zoom() const { return FStato.FZoom; }

// Null while there is no drawing info; otherwise a borrowed pointer, still owned by the smart
// pointer FCfg.
TBeachView_Options_Cfg_Item* TStatoSpiaggia_BarraInferiore_Adattatore::DisegnoOpzioni() const {
    return FStato.FDisegnoInfo ? FStato.FDisegnoInfo->FCfg.get() : nullptr;
}

QScrollArea* TStatoSpiaggia_BarraInferiore_Adattatore::MappaViewer() const { return FStato.ImageViewer1; }
