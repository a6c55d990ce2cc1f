/*
 * Fills the colours of a cell for each occupancy state, with one look when unselected and another
 * when selected. A palette number picks one of four tables, and a shared routine writes that table
 * into sets allocated once, so the same TColoriCelle can change palette in place. PerStato then
 * hands out the set for a state.
 */
#include "Modelli/Disegno/ColoriCelle_Unit.h"

// Zero means "do not draw" for perimeter and fill, and each flag and its brush come from the same
// test, so they agree. Only an exact 0 counts: 0x00FFFFFF would still switch drawing on. The text
// colour has no such switch.
void TColoriCellaInsieme::Prepara(uint32_t a_perimeterColor, uint32_t a_fillColor, uint32_t a_textColor,
                                  bool a_textBold) {
    FDrawPerimeter = a_perimeterColor != 0;
    FPerimeterBrush = {FDrawPerimeter, a_perimeterColor};
    FDrawFill = a_fillColor != 0;
    FFillBrush = {FDrawFill, a_fillColor};
    FForegroundColor = a_textColor;
    FBoldText = a_textBold;
}

TColoriCella_PerStato::TColoriCella_PerStato()
    : FNonSelezionata(std::make_unique<TColoriCellaInsieme>(false)),
      FSelezionata(std::make_unique<TColoriCellaInsieme>(true)) {}
TColoriCella_PerStato::~TColoriCella_PerStato() = default;

TColoriCelle::TColoriCelle()
    : FLibera(std::make_unique<TColoriCella_PerStato>()),
      FPrenotataOOccupata_TuttoIlGiorno(std::make_unique<TColoriCella_PerStato>()),
      FPrenotataOOccupata_SoloMattina(std::make_unique<TColoriCella_PerStato>()),
      FPrenotataOOccupata_SoloPomeriggio(std::make_unique<TColoriCella_PerStato>()) {}
TColoriCelle::~TColoriCelle() = default;

// The set stays owned by this object. A value outside the three occupied states gets the free set.
TColoriCella_PerStato* TColoriCelle::PerStato(TStatoOccupazioneCella_Enum a_stato) const {
    switch (a_stato) {
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_SoloMattina:
            return FPrenotataOOccupata_SoloMattina.get();
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_SoloPomeriggio:
            return FPrenotataOOccupata_SoloPomeriggio.get();
        case TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero:
            return FPrenotataOOccupata_TuttoIlGiorno.get();
        default:
            return FLibera.get();
    }
}

namespace {

// One state: the unselected look has only a perimeter, the selected one only a fill.
struct TStatoColori {
    // The tables below fill these fields by position, so reordering them would silently change
    // every palette.
    uint32_t perimetro, testo;
    bool grassetto;
    uint32_t riempimentoSel, testoSel;
    bool grassettoSel;
};

// The four states share one type, so the compiler won't notice two swapped arguments.
void Applica(TColoriCelle* c, uint32_t spiaggia, const TStatoColori& libera, const TStatoColori& giorno,
             const TStatoColori& mattina, const TStatoColori& pomeriggio) {
    // Every palette function passes through here, so a null target is ignored by all of them.
    if (!c) return;
    c->FColoreSpiaggia = spiaggia;
    auto set = [](TColoriCella_PerStato* s, const TStatoColori& v) {
        // The 0 turns the fill off here, and the perimeter off in the selected look.
        s->FNonSelezionata->Prepara(v.perimetro, 0, v.testo, v.grassetto);
        s->FSelezionata->Prepara(0, v.riempimentoSel, v.testoSel, v.grassettoSel);
    };
    set(c->FLibera.get(), libera);
    set(c->FPrenotataOOccupata_TuttoIlGiorno.get(), giorno);
    set(c->FPrenotataOOccupata_SoloMattina.get(), mattina);
    set(c->FPrenotataOOccupata_SoloPomeriggio.get(), pomeriggio);
}

}  // namespace

void TColoriCelle_Factory::Prepara(int32_t a_quale, TColoriCelle* a_colori) {
    switch (a_quale) {
        case 2: PreparaNero(a_colori); break;
        case 3: PreparaSeppia(a_colori); break;
        case 31: PreparaColoriPerStampaArriviEPartenze(a_colori); break;
        // Any other number, 0 and negatives included, gets this palette.
        default: PreparaBianco(a_colori); break;
    }
}

void TColoriCelle_Factory::PreparaBianco(TColoriCelle* a_colori) {
    // The free state, for example, has a 0xFF008000 perimeter with regular 0xFF90EE90 text, and
    // when selected a 0xFFADD8E6 fill with bold white text.
    Applica(a_colori, 0xFFD4B18F, {0xFF008000, 0xFF90EE90, false, 0xFFADD8E6, 0xFFFFFFFF, true},
            {0xFFFF0000, 0xFFFF0000, false, 0xFFFF0000, 0xFFFF0000, true},
            {0xFFFFFF00, 0xFFFFFF00, false, 0xFFFFFF00, 0xFF000000, true},
            {0xFFFFFF00, 0xFFFFFF00, false, 0xFFFFFF00, 0xFF000000, true});
}

void TColoriCelle_Factory::PreparaNero(TColoriCelle* a_colori) {
    Applica(a_colori, 0xFFF5DEB3, {0xFF90EE90, 0xFF008000, false, 0xFFFF1493, 0xFF800080, false},
            {0xFFFF0000, 0xFFFF0000, false, 0xFFFF0000, 0xFF000000, false},
            {0xFFFFFF00, 0xFFFFFF00, false, 0xFFFFFF00, 0xFF000000, false},
            {0xFFFFFF00, 0xFFFFFF00, false, 0xFFFFFF00, 0xFF000000, false});
}

void TColoriCelle_Factory::PreparaSeppia(TColoriCelle* a_colori) {
    Applica(a_colori, 0xFFF5DEB3, {0xFF008000, 0xFF9ACD32, false, 0xFF7FFF00, 0xFF556B2F, false},
            {0xFFFF0000, 0xFFFF0000, false, 0xFFFF4500, 0xFF000000, false},
            {0xFFFFD700, 0xFFFF8C00, false, 0xFFFFFF00, 0xFF000000, false},
            {0xFFFFD700, 0xFFFF8C00, false, 0xFFFFFF00, 0xFF000000, false});
}

void TColoriCelle_Factory::PreparaColoriPerStampaArriviEPartenze(TColoriCelle* a_colori) {
    // Only this palette tells morning from afternoon, and only by the unselected text: 0xFFFF4500
    // against 0xFF800080.
    Applica(a_colori, 0xFFFFFFFF, {0xFF008000, 0xFF006400, false, 0xFFADD8E6, 0xFFFFFFFF, false},
            {0xFFFF0000, 0xFFFF0000, false, 0xFFFF0000, 0xFFFF0000, false},
            {0xFFFFFF00, 0xFFFF4500, false, 0xFFFFFF00, 0xFF000000, false},
            {0xFFFFFF00, 0xFF800080, false, 0xFFFFFF00, 0xFF000000, false});
}
