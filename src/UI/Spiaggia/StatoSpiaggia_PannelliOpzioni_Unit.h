#pragma once
// The option panels over the map: the drawing's and the text's pop-ups of the bottom bar and the
// options panel under the drop-down menu. They change the same drawing, so one shows at a time.

#include <QString>
#include <functional>

#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"

class QWidget;
class TDisegnaInfo;
class TFrame_StatoSpiaggia_BarraComandiInferiore;
class TSpiaggia;

class TStatoSpiaggia_PannelliOpzioni {
public:
    struct TFinestra {
        QWidget* Finestra = nullptr;
        std::function<bool()> Mappa_HaBitmap;
        std::function<const TSpiaggia*()> Spiaggia;
        std::function<QString()> SpiaggiaId;
        std::function<TDisegnaInfo*()> DisegnoInfo;
        // The bottom bar whose buttons the pop-ups hang from.
        std::function<TFrame_StatoSpiaggia_BarraComandiInferiore*()> BarraComandiInferiore;
        // True while the window sets its own controls.
        std::function<bool()> UI_Disabilitata;
        std::function<void()> Copertura_AnimaIngresso;
        std::function<void(bool a_animato)> Copertura_Nascondi;
    };
    explicit TStatoSpiaggia_PannelliOpzioni(TFinestra a_finestra);

    void DrawOptions_Commuta();
    void FontOptions_Commuta();
    // The options panel over the cover; a tap on the cover closes both.
    void Menu_Mostra();
    // A tap on the cover closes the panel that floats (true), the cover with the drop-down's.
    bool ClickSullaCopertura();
    bool Galleggia() const;
    bool DrawOptions_Visibile() const { return FDrawOptions.IsVisible(); }
    bool FontOptions_Visibile() const { return FFontOptions.IsVisible(); }
    QWidget* DrawOptions_View() const { return FDrawOptions.View(); }
    QWidget* FontOptions_View() const { return FFontOptions.View(); }
    bool Menu_Visibile() const { return FMenu.IsVisible(); }
    TFrame_StatoSpiaggia_Opzioni* Menu_View() const { return FMenu.View(); }

private:
    enum class TPannello { Disegno, Testo, Menu };
    void ChiudiTranne(TPannello a_tenuto);

    TFinestra FF;
    TDrawOptions_PopupController FDrawOptions;
    TFontOptions_PopupController FFontOptions;
    TStatoSpiaggia_MenuADiscesaOpzioni FMenu;
};
