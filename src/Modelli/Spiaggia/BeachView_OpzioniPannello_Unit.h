#pragma once
// The values behind the beach window's options panel: the zoom chooser's limits, steps and label,
// what the panel shows for a beach's options, and what each of its switches changes and stores.
// No widgets: the panel and its tests call these.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

class TBeachView_Options_Cfg_Item;
enum class TFontSizeMode_Enum : uint8_t;

struct TStatoSpiaggia_OpzioniZoom {
    TStatoSpiaggia_OpzioniZoom() = delete;
    static constexpr float kMin = 0.5f;
    static constexpr float kMax = 2.0f;

    struct TEtichetta {
        QString Testo;          // "Zoom: 100%" or "Zoom: 137%"
        uint32_t Colore = 0;    // #FF1E90FF at 100 %, #FFFFA500 otherwise
        bool Mostra100 = false; // the 100 % button shows only away from 100 %
    };

    static float Clamp(float a_scale);
    static TEtichetta Etichetta(float a_scale);
    // "-" or "+": 0.1 less or more, to one decimal; false (nothing to set) when it is not above 0.
    [[nodiscard]] static bool Passo(float a_scale, bool a_piu, float& a_nuovo);
    static bool MenoAbilitato(float a_scale) { return a_scale > kMin; }
    static bool PiuAbilitato(float a_scale) { return a_scale < kMax; }
};

// What the panel shows for one beach.
struct TStatoSpiaggia_Opzioni_Valori {
    float Zoom = 1;
    bool Vibrazione = false;
    int32_t Colore = 1;
    TFontSizeMode_Enum FontSizeModo{};
    Currency FontSize;
    bool SfumaOccupati = false;  // on exactly when the fade opacity is not 1
    bool SimboloPrenotazione = false;
    bool ArriviEPartenze2oPiuGG = false;

    static TStatoSpiaggia_Opzioni_Valori Da(const TBeachView_Options_Cfg_Item& a_item);
};

// Each switch sets the item on show and stores the option of the beach; the answer says whether
// the map must be redrawn.
struct TStatoSpiaggia_Opzioni_Azioni {
    TStatoSpiaggia_Opzioni_Azioni() = delete;
    static bool Vibrazione(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_item, bool a_on);
    static bool SfumaOccupati(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_item, bool a_on);
    static bool SimboloPrenotazione(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_item, bool a_on);
    // Split in two: the item on the main thread, the store on a task.
    static void ArriviEPartenze_Imposta(TBeachView_Options_Cfg_Item* a_item, bool a_on);
    static void ArriviEPartenze_Salva(const QString& a_beachId, bool a_on);
    // A text size other than 1 is a percentage; exactly 1 is the automatic size.
    static void FontSize(TBeachView_Options_Cfg_Item* a_item, Currency a_size);
};
