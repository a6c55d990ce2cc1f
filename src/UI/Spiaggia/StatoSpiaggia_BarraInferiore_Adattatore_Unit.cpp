#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Adattatore_Unit.h"

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Mappa_Adattatore_Unit.h"

QString TStatoSpiaggia_BarraInferiore_Adattatore::SpiaggiaId() const { return FForm.SpiaggiaId(); }

const TSpiaggia* TStatoSpiaggia_BarraInferiore_Adattatore::Spiaggia() const { return FForm.FAdattatoreMappa->Spiaggia(); }

float TStatoSpiaggia_BarraInferiore_Adattatore::Zoom() const { return FForm.Zoom(); }

TBeachView_Options_Cfg_Item* TStatoSpiaggia_BarraInferiore_Adattatore::DisegnoOpzioni() const {
    return FForm.FDisegnoInfo ? FForm.FDisegnoInfo->FCfg.get() : nullptr;
}

QScrollArea* TStatoSpiaggia_BarraInferiore_Adattatore::MappaViewer() const { return FForm.ImageViewer1; }
