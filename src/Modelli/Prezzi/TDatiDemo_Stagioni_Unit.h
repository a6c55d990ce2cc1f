#pragma once
// The four demo seasons of a new project.

#include <memory>

class TStagioni;

struct TDatiDemo_Stagioni {
    TDatiDemo_Stagioni() = delete;
    // A new list (owned by the caller, not marked modified) with the demo seasons of the
    // season year (TCurrentSeasonHelper::GetCurrentOrNextSeason). Nothing is written.
    static std::unique_ptr<TStagioni> CreaStagioniDEMO();
    // Appends, each with a new id and empty code, description and image name: "Bassa stagione"
    // 1 May - 30 June, "Media stagione" July, "Alta stagione" August and "Bassa stagione
    // (settembre)" 1 - 15 September. Nothing for a null list.
    static void RiempiStagioniDEMO(TStagioni* a_list);
};
