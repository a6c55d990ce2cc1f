#pragma once
// Which tiles the resources wrap list shows and in which order: the packages of one beach (sorted
// by beach and name, deleted ones and other beaches left out) with the "no package" or the "set
// up packages" tile, the "add a spot" tile, then at most 201 resources by name; each group after
// the first starts a new row.

#include <QString>
#include <cstdint>

class TCalvexa_Risorsa_WrapList_Item_ViewModel_List;

struct TWrapList_Risorse_Opzioni {
    bool IncludiPacchetti = false;
    QString IncludiPacchetti_BeachId;
    bool IncludiPacchetti_MostraPacchettoNull = false;
    bool IncludiPostoSpiaggia = false;
};

struct TWrapList_Risorse_Elementi {
    TWrapList_Risorse_Elementi() = delete;

    static constexpr int kMaxRisorse = 201;
    static constexpr uint32_t kColorePacchetto = 0xFF00008B;

    // The list emptied, then one view model per tile; answers the tiles of the package area.
    static int32_t Riempi(TCalvexa_Risorsa_WrapList_Item_ViewModel_List& a_elenco, const TWrapList_Risorse_Opzioni& a_opzioni);
};
