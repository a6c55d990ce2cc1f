/*
 * Passes each call straight on to the hosted views in the shared state, deciding and keeping
 * nothing itself. FViste is read afresh at every call and used without a null test, so the hosted
 * views must exist before the menu or the tour asks anything.
 */
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Adattatore_Unit.h"

#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

bool TStatoSpiaggia_Sovrapposizioni_Adattatore::Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const {
    return FStato.FViste->Vista_Esiste(a_tipo);
}

void TStatoSpiaggia_Sovrapposizioni_Adattatore::MenuADiscesa_Esegui(int32_t a_voce) {
    FStato.FViste->MenuADiscesa_Esegui(a_voce);
}

void TStatoSpiaggia_Sovrapposizioni_Adattatore::OpaqueScreen_AnimaIngresso() {
    FStato.FViste->OpaqueScreen_AnimaIngresso();
}

void TStatoSpiaggia_Sovrapposizioni_Adattatore::OpaqueScreen_Nascondi(bool a_animato) {
    FStato.FViste->OpaqueScreen_Nascondi(a_animato);
}

bool TStatoSpiaggia_Sovrapposizioni_Adattatore::OpaqueScreen_IsVisible() const {
    return FStato.FViste->OpaqueScreen_IsVisible();
}
