#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Adattatore_Unit.h"

#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

bool TStatoSpiaggia_Sovrapposizioni_Adattatore::Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const {
    return FForm.FViste->Vista_Esiste(a_tipo);
}

void TStatoSpiaggia_Sovrapposizioni_Adattatore::MenuADiscesa_Esegui(int32_t a_voce) { FForm.FViste->MenuADiscesa_Esegui(a_voce); }

void TStatoSpiaggia_Sovrapposizioni_Adattatore::OpaqueScreen_AnimaIngresso() { FForm.FViste->OpaqueScreen_AnimaIngresso(); }

void TStatoSpiaggia_Sovrapposizioni_Adattatore::OpaqueScreen_Nascondi(bool a_animato) { FForm.FViste->OpaqueScreen_Nascondi(a_animato); }

bool TStatoSpiaggia_Sovrapposizioni_Adattatore::OpaqueScreen_IsVisible() const { return FForm.FViste->OpaqueScreen_IsVisible(); }
