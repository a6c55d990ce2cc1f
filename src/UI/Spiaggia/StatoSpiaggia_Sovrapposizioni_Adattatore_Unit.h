#pragma once
// What the drop-down menu and the guided tour ask of the beach window: which views exist, a
// menu entry carried out and the cover under them, answered by the window's hosted views.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_Sovrapposizioni_Adattatore final : public IStatoSpiaggia_Sovrapposizioni_Finestra,
                                                        public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    bool Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const override;
    void MenuADiscesa_Esegui(int32_t a_voce) override;
    void OpaqueScreen_AnimaIngresso() override;
    void OpaqueScreen_Nascondi(bool a_animato) override;
    bool OpaqueScreen_IsVisible() const override;
};
