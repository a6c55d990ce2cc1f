#include "Modelli/Spiaggia/BeachView_OpzioniPannello_Unit.h"

#include <algorithm>
#include <cmath>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"

using namespace Qt::StringLiterals;
namespace BeachView_OpzioniPannello_Unit_detail {
using H = TBeachView_SharedState_DrawOptionsCfgHelper;
}  // namespace BeachView_OpzioniPannello_Unit_detail
using OpzioniPannello_H = BeachView_OpzioniPannello_Unit_detail::H;

float TStatoSpiaggia_OpzioniZoom::Clamp(float a_scale) { return std::clamp(a_scale, kMin, kMax); }

TStatoSpiaggia_OpzioniZoom::TEtichetta TStatoSpiaggia_OpzioniZoom::Etichetta(float a_scale) {
    TEtichetta e;
    if (a_scale == 1.0f) {
        e.Testo = u"Zoom: 100%"_s;
        e.Colore = 0xFF1E90FF;
        e.Mostra100 = false;
    } else {
        e.Testo = Format(u"Zoom: %d%%"_s, {int(std::nearbyint(double(a_scale) * 100))});
        e.Colore = 0xFFFFA500;
        e.Mostra100 = true;
    }
    return e;
}

bool TStatoSpiaggia_OpzioniZoom::Passo(float a_scale, bool a_piu, float& a_nuovo) {
    const double s = double(a_scale) + (a_piu ? 0.1 : -0.1);
    if (s <= 0) return false;
    a_nuovo = float(std::nearbyint(s * 10) / 10);
    return true;
}

TStatoSpiaggia_Opzioni_Valori TStatoSpiaggia_Opzioni_Valori::Da(const TBeachView_Options_Cfg_Item& o) {
    TStatoSpiaggia_Opzioni_Valori v;
    v.Zoom = float(o.FBitmapScale.ToDouble());
    v.Vibrazione = o.FVibrazioneCella;
    v.Colore = o.FColori;
    v.FontSizeModo = o.FTestoInBasso_FontSize_Modo;
    v.FontSize = o.FTestoInBasso_FontSize;
    v.SfumaOccupati = o.FCella_Occupata_NonSelezionata_Opacity != Currency(1);
    v.SimboloPrenotazione = o.FDrawSymbol_IsBooking;
    v.ArriviEPartenze2oPiuGG = o.FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG;
    return v;
}

bool TStatoSpiaggia_Opzioni_Azioni::Vibrazione(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_item, bool a_on) {
    OpzioniPannello_H::Save_Boolean(a_beachId, TBeachDrawOption::bdo_Vibrate_SpotClick, a_on);
    if (a_item) a_item->FVibrazioneCella = a_on;
    return false;
}

bool TStatoSpiaggia_Opzioni_Azioni::SfumaOccupati(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_item, bool a_on) {
    const Currency opacita = a_on ? Currency::FromRaw(3000) : Currency(1);
    OpzioniPannello_H::Save_SfumaOccupati(a_beachId, a_on, opacita);
    if (a_item) {
        a_item->FSfumaOccupati = a_on;
        a_item->FCella_Occupata_NonSelezionata_Opacity = opacita;
    }
    return true;
}

bool TStatoSpiaggia_Opzioni_Azioni::SimboloPrenotazione(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_item, bool a_on) {
    OpzioniPannello_H::Save_Boolean(a_beachId, TBeachDrawOption::bdo_Symbol_IsBooking, a_on);
    if (a_item) a_item->FDrawSymbol_IsBooking = a_on;
    return true;
}

void TStatoSpiaggia_Opzioni_Azioni::ArriviEPartenze_Imposta(TBeachView_Options_Cfg_Item* a_item, bool a_on) {
    if (a_item) a_item->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG = a_on;
}

void TStatoSpiaggia_Opzioni_Azioni::ArriviEPartenze_Salva(const QString& a_beachId, bool a_on) {
    OpzioniPannello_H::Save_Boolean(a_beachId, TBeachDrawOption::bdo_Symbol_ArriviEPartenze_2oPiuGG, a_on);
}

void TStatoSpiaggia_Opzioni_Azioni::FontSize(TBeachView_Options_Cfg_Item* a_item, Currency a_size) {
    if (!a_item) return;
    if (a_size != Currency(1)) {
        a_item->FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_Percentuale;
        a_item->FTestoInBasso_FontSize = a_size;
    } else {
        a_item->FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_NonUsato;
        a_item->FTestoInBasso_FontSize = Currency(1);
    }
}
