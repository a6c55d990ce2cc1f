#pragma once
// The topology a new project starts with: the factory topology of the bundle's initial data,
// or, when that cannot be read, one beach "Spiaggia" with a red and a green block of umbrellas,
// laid out and numbered as the grid editor saves a beach.

#include <QString>
#include <memory>

class TTopologia;

struct TDatiDemo_Topologia {
    TDatiDemo_Topologia() = delete;

    // The project id of the demo topology, the same for every installation.
    static QString ProgettoUID_DEMO();
    // The id of the demo beach: the beach the demo packages are offered on.
    static QString SpiaggiaId_DEMO();

    // A new topology owned by the caller; never null.
    static std::unique_ptr<TTopologia> CreaTopologiaDEMO();
    // Writes the demo topology as the season's topology file. False when the path is empty,
    // when a file is already there (it is never replaced), or when the writing fails.
    [[nodiscard]] static bool SalvaTopologiaDEMO_ComeProgettoDefault(QString* AErrorMessage = nullptr);
};
