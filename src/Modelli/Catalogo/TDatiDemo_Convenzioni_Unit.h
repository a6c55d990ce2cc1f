#pragma once
// The three demo agreements of a project that has no agreements file.

#include <memory>

class TConvenzioni;

struct TDatiDemo_Convenzioni {
    TDatiDemo_Convenzioni() = delete;

    // A new list with "Albergo 1", "Azienda 2" and "Associazione 1"; writes nothing.
    static std::unique_ptr<TConvenzioni> CreaConvenzioniDEMO();
    static void RiempiConvenzioniDEMO(TConvenzioni* a_list);
};
