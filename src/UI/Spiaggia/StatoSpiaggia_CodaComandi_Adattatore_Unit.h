#pragma once
// What the command queue's listener hands back to the beach window on the main thread: the
// window's own queued commands (a view's, the observed period, a new booking) and the end of an
// incremental reading, carried out over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_CodaComandi_Adattatore final : public IStatoSpiaggia_CodaComandi_Finestra,
                                                    public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    void CmdQueue_Esegui(std::shared_ptr<TCmdQueueItemBase> a_cmd) override;
    void ReadDiff_Terminata(bool a_aggiorna) override;
};
