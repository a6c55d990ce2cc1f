#pragma once
// The colours of the spots per occupancy state and selection (the palettes of the plain-shape
// beach map), chosen by the theme number of the beach-view options.

#include <cstdint>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

// A solid brush or none, with its colour (ARGB).
struct TColoriCella_Brush {
    bool Solid = false;
    uint32_t Color = 0;
};

class TColoriCellaInsieme : public TObject {
public:
    explicit TColoriCellaInsieme(bool a_isSelected) : FIsSelected(a_isSelected) {}
    // A colour of 0 turns its part off (brush kind none); the colour is stored either way.
    void Prepara(uint32_t a_perimeterColor, uint32_t a_fillColor, uint32_t a_textColor, bool a_textBold);

    const bool FIsSelected;
    bool FDrawPerimeter = false;
    TColoriCella_Brush FPerimeterBrush;
    bool FDrawFill = false;
    TColoriCella_Brush FFillBrush;
    uint32_t FForegroundColor = 0;
    bool FBoldText = false;
};

class TColoriCella_PerStato : public TObject {
public:
    TColoriCella_PerStato();
    ~TColoriCella_PerStato() override;
    TColoriCella_PerStato(const TColoriCella_PerStato&) = delete;
    TColoriCella_PerStato& operator=(const TColoriCella_PerStato&) = delete;

    const TColoriCellaInsieme* Get(bool a_selected) const { return a_selected ? FSelezionata.get() : FNonSelezionata.get(); }

    std::unique_ptr<TColoriCellaInsieme> FNonSelezionata;
    std::unique_ptr<TColoriCellaInsieme> FSelezionata;
};

class TColoriCelle : public TObject {
public:
    TColoriCelle();
    ~TColoriCelle() override;
    TColoriCelle(const TColoriCelle&) = delete;
    TColoriCelle& operator=(const TColoriCelle&) = delete;

    // The entry of a state: free, morning only, afternoon only, whole day.
    TColoriCella_PerStato* PerStato(TStatoOccupazioneCella_Enum a_stato) const;

    uint32_t FColoreSpiaggia = 0;
    std::unique_ptr<TColoriCella_PerStato> FLibera;
    std::unique_ptr<TColoriCella_PerStato> FPrenotataOOccupata_TuttoIlGiorno;
    std::unique_ptr<TColoriCella_PerStato> FPrenotataOOccupata_SoloMattina;
    std::unique_ptr<TColoriCella_PerStato> FPrenotataOOccupata_SoloPomeriggio;
};

class TColoriCelle_Factory : public TObject {
public:
    // 2 black, 3 sepia, 31 the print of arrivals and departures, anything else white.
    static void Prepara(int32_t a_quale, TColoriCelle* a_colori);
    static void PreparaBianco(TColoriCelle* a_colori);
    static void PreparaNero(TColoriCelle* a_colori);
    static void PreparaSeppia(TColoriCelle* a_colori);
    static void PreparaColoriPerStampaArriviEPartenze(TColoriCelle* a_colori);
};
