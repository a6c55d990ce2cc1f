#pragma once
// The beach window's side menu in its drawer on the left: created once, on first use, filled
// for the beach and the period on show each time it opens.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class QWidget;
class TFrame_StatoSpiaggia_MenuLaterale;

class TStatoSpiaggia_MenuLaterale {
public:
    explicit TStatoSpiaggia_MenuLaterale(IStatoSpiaggia_MenuLaterale_Finestra& a_finestra);
    ~TStatoSpiaggia_MenuLaterale();

    void MenuLaterale_MostraNascondi();
    void MenuLaterale_Nascondi();
    bool MenuLaterale_Visibile() const;
    TFrame_StatoSpiaggia_MenuLaterale* MenuLateraleFrame() const { return FMenuLateraleFrame; }
    // The drawer follows the window's height, at most 320 wide.
    void Posiziona();
    // A drawer left open shows the project's beaches as they are now, the one on show
    // highlighted: made again after the current event (a tile's own click may be running).
    void ElencoSpiagge_Aggiorna();

private:
    IStatoSpiaggia_MenuLaterale_Finestra& FFinestra;
    QWidget* mvMenuLateraleSinistra = nullptr;
    TFrame_StatoSpiaggia_MenuLaterale* FMenuLateraleFrame = nullptr;
    bool FElencoDaAggiornare = false;
};
