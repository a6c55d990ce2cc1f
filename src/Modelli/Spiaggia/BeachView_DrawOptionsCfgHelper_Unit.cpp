/*
 * Stores drawing options beach by beach. Apart from SaveLastBeachId, the methods pass a small
 * lambda to Cambia, which fetches a copy of the beach's options from the shared state, lets the
 * lambda edit it and saves it back. Fields the lambda leaves alone are saved with the values they
 * had in the copy.
 */
#include "Modelli/Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"

#include <functional>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"

namespace BeachView_DrawOptionsCfgHelper_Unit_detail {
// Edits a copy and never the shared object, so nothing changes until DrawOptions_Save. An empty
// beach id, or a beach for which no copy is returned, ends the call without saving and without
// telling the caller. The function runs before Cambia returns, which is why the callers' lambdas
// can capture their parameters by reference.
void Cambia(const QString& a_beachId, const std::function<void(TBeachView_Options_Cfg_Item&)>& a_fn) {
    if (a_beachId.isEmpty()) return;
    auto* ss = TBeachView_SharedState::Instance();
    auto copia = ss->DrawOptions_GetCopy(a_beachId);
    if (!copia) return;
    a_fn(*copia);
    ss->DrawOptions_Save(copia.get(), false);
}
}  // namespace BeachView_DrawOptionsCfgHelper_Unit_detail

using BeachView_DrawOptionsCfgHelper_Unit_detail::Cambia;

// Does not go through Cambia, since no option set is edited; the id is therefore passed on even
// when it is empty.
void TBeachView_SharedState_DrawOptionsCfgHelper::SaveLastBeachId(const QString& ABeachId) {
    TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(ABeachId);
}

// Mode and scale are written in one edit, so one save stores them as a pair.
void TBeachView_SharedState_DrawOptionsCfgHelper::SaveZoom(const QString& ABeachId, TZoomMode_Enum AZoomMode, Currency AZoom) {
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) {
        o.FZoomMode = AZoomMode;
        o.FBitmapScale = AZoom;
    });
}

void TBeachView_SharedState_DrawOptionsCfgHelper::Save_SpotText(const QString& ABeachId, bool AIsFree,
                                                                TDisegno_TestoNellaCella_Quale_Enum2 ASpotText) {
    // Just one of the two texts changes per call; setting both the free and the busy text takes
    // two calls.
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) {
        if (AIsFree) o.FSpotTextFree = ASpotText;
        else o.FSpotTextBusy = ASpotText;
    });
}

void TBeachView_SharedState_DrawOptionsCfgHelper::Save_SpotSymbol_ResiduoDaPagare(const QString& ABeachId, bool AVisible,
                                                                                  Currency AValue, int32_t ADays) {
    // The amount and the days are overwritten even when AVisible is false, so a caller that only
    // hides the symbol must pass the current values to keep them.
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) {
        o.FMostraSimboloDaPagare = AVisible;
        o.FMostraSimboloDaPagare_TotaleResiduo = AValue;
        o.FMostraSimboloDaPagare_GiorniResidui = ADays;
    });
}

void TBeachView_SharedState_DrawOptionsCfgHelper::SaveTheme(const QString& ABeachId, int32_t ATheme) {
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) { o.FColori = ATheme; });
}

void TBeachView_SharedState_DrawOptionsCfgHelper::SaveFontSizePerc(const QString& ABeachId, Currency AFSPerc) {
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) {
        // Mode and size must agree, so both branches set both fields: 1 gives fsm_NonUsato with
        // size 1, while 1.25 gives fsm_Percentuale with size 1.25.
        if (AFSPerc == Currency(1)) {
            o.FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_NonUsato;
            o.FTestoInBasso_FontSize = Currency(1);
        } else {
            o.FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_Percentuale;
            o.FTestoInBasso_FontSize = AFSPerc;
        }
    });
}

void TBeachView_SharedState_DrawOptionsCfgHelper::Save_Boolean(const QString& ABeachId, TBeachDrawOption AOption, bool AValue) {
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) {
        // Maps each option to its field. There is no default branch: a new TBeachDrawOption value
        // needs its own case here, or the options are saved back with nothing changed.
        switch (AOption) {
            case TBeachDrawOption::bdo_AltaQualita: o.FAltaQualita = AValue; break;
            case TBeachDrawOption::bdo_AumentaDimensioneCelle: o.FAumentaDimensioneElementi = AValue; break;
            case TBeachDrawOption::bdo_MostraBarraGiorniLiberiOccupatiInCiascunaCella: o.FCella_MostraBarraGiorniLiberi = AValue; break;
            case TBeachDrawOption::bdo_EvidenziaStagionaliELungaDurata: o.FCella_EvidenziaStagionali = AValue; break;
            case TBeachDrawOption::bdo_BottomToolbarVisible: o.FBarraInBassoVisibile = AValue; break;
            case TBeachDrawOption::bdo_FlagSegnalato: o.FDisegnaFlag_Segnalato = AValue; break;
            case TBeachDrawOption::bdo_FlagArrivo: o.FDisegnaFlag_Arrivo = AValue; break;
            case TBeachDrawOption::bdo_Vibrate_SpotClick: o.FVibrazioneCella = AValue; break;
            case TBeachDrawOption::bdo_Symbol_IsBooking: o.FDrawSymbol_IsBooking = AValue; break;
            case TBeachDrawOption::bdo_Symbol_ArriviEPartenze_2oPiuGG:
                o.FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG = AValue;
                break;
        }
    });
}

void TBeachView_SharedState_DrawOptionsCfgHelper::Save_SfumaOccupati(const QString& ABeachId, bool ASfuma, Currency AOpacity) {
    // The opacity is stored whether or not fading is on, so switching it off also replaces the
    // opacity with the one passed.
    Cambia(ABeachId, [&](TBeachView_Options_Cfg_Item& o) {
        o.FSfumaOccupati = ASfuma;
        o.FCella_Occupata_NonSelezionata_Opacity = AOpacity;
    });
}
