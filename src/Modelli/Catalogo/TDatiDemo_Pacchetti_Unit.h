#pragma once
// The packages a project starts with: the initial-data document of the bundle, its five known
// packages pointed at the package pictures shipped in the bundle.

#include <memory>

class TElencoDi_Pacchetto;

struct TDatiDemo_Pacchetti {
    TDatiDemo_Pacchetti() = delete;
    // Never null: the packages of the bundle's "DatiIniziali/pacchetti.json" in document order
    // (the known ones with their bundle picture, in macro form), or an empty list when that
    // document is missing or cannot be read. Writes nothing.
    static std::unique_ptr<TElencoDi_Pacchetto> CreaPacchettiDEMO();
};
