#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Adattatore_Unit.h"

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_MenuLaterale_Adattatore::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FForm.FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

QString TStatoSpiaggia_MenuLaterale_Adattatore::SpiaggiaId() const { return FForm.SpiaggiaId(); }

TDisegnaInfo* TStatoSpiaggia_MenuLaterale_Adattatore::MenuLaterale_DisegnoInfo() const { return FForm.FDisegnoInfo.get(); }

float TStatoSpiaggia_MenuLaterale_Adattatore::Zoom() const { return FForm.Zoom(); }

const TTopologia* TStatoSpiaggia_MenuLaterale_Adattatore::MenuLaterale_Topologia() const { return FForm.FTopologia.get(); }
