/*
 * Shows and hides the drawing options, the text options and the options menu, keeping them from
 * being open together. Each opening first goes through ChiudiTranne, which closes the other two.
 * The menu is the one for which this code calls in the window's cover, so wherever the menu is
 * hidden the cover is sent away too. Taps on the cover come back through ClickSullaCopertura.
 */
#include "UI/Spiaggia/StatoSpiaggia_PannelliOpzioni_Unit.h"

#include <QToolButton>
#include <QWidget>
#include <utility>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"

TStatoSpiaggia_PannelliOpzioni::TStatoSpiaggia_PannelliOpzioni(TFinestra a_finestra) : FF(std::move(a_finestra)) {
    // Both panels get their parent here, before any Show can be asked of them.
    FDrawOptions.SetParentForm(FF.Finestra);
    FFontOptions.SetParentForm(FF.Finestra);
}

void TStatoSpiaggia_PannelliOpzioni::DrawOptions_Commuta() {
    if (FDrawOptions.IsVisible()) {
        FDrawOptions.Hide();
    } else if (FF.Mappa_HaBitmap() && FF.Spiaggia()) {
        // Only over a drawing of a beach of the topology, and alone.
        ChiudiTranne(TPannello::Disegno);
        // The bar may be missing: the panel is then shown with a null anchor button. DisegnoInfo()
        // has to be set whenever there is a bitmap and a beach.
        TFrame_StatoSpiaggia_BarraComandiInferiore* barra = FF.BarraComandiInferiore();
        (void)FDrawOptions.Show(barra ? barra->sbtnPopupOpzioni : nullptr, FF.Spiaggia(), FF.DisegnoInfo()->FCfg.get());
    }
}

void TStatoSpiaggia_PannelliOpzioni::FontOptions_Commuta() {
    if (FFontOptions.IsVisible()) {
        // A second press on the same button closes the panel, even if the bitmap or the beach has
        // gone meanwhile.
        FFontOptions.Hide();
    } else if (FF.Mappa_HaBitmap() && FF.Spiaggia()) {
        ChiudiTranne(TPannello::Testo);
        TFrame_StatoSpiaggia_BarraComandiInferiore* barra = FF.BarraComandiInferiore();
        (void)FFontOptions.Show(barra ? barra->sbtnPopupFont : nullptr, FF.Spiaggia(), FF.DisegnoInfo()->FCfg.get());
    }
}

void TStatoSpiaggia_PannelliOpzioni::Menu_Mostra() {
    if (FF.UI_Disabilitata() || FF.SpiaggiaId().isEmpty()) return;
    if (!FMenu.IsVisible()) ChiudiTranne(TPannello::Menu);
    // The cover comes in only if the menu was really shown, and the menu's container is raised
    // after it so as not to lie underneath.
    if (FMenu.Mostra(FF.Finestra, FF.SpiaggiaId(), FF.DisegnoInfo()->FCfg.get())) {
        FF.Copertura_AnimaIngresso();
        if (QWidget* c = FMenu.Contenitore()) c->raise();
    }
}

bool TStatoSpiaggia_PannelliOpzioni::ClickSullaCopertura() {
    // The first panel that takes the tap ends the search; false tells the caller that none did.
    if (FDrawOptions.OpaqueScreenClicked()) return true;
    if (FFontOptions.OpaqueScreenClicked()) return true;
    if (FMenu.Nascondi()) {
        FF.Copertura_Nascondi(true);
        return true;
    }
    return false;
}

bool TStatoSpiaggia_PannelliOpzioni::Galleggia() const {
    return FDrawOptions.IsVisible() || FFontOptions.IsVisible() || FMenu.IsVisible();
}

// The option panels change the same drawing: one at a time, the one asked for closes the others.
void TStatoSpiaggia_PannelliOpzioni::ChiudiTranne(TPannello a_tenuto) {
    if (a_tenuto != TPannello::Disegno && FDrawOptions.IsVisible()) FDrawOptions.Hide();
    if (a_tenuto != TPannello::Testo && FFontOptions.IsVisible()) FFontOptions.Hide();
    // The cover is touched only when Nascondi returns true. With the drawing options open and the
    // text options asked for, the first line closes the panel and the cover stays as it is.
    if (a_tenuto != TPannello::Menu && FMenu.Nascondi()) FF.Copertura_Nascondi(false);
}
