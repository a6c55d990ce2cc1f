#pragma once
// Whether a beach-state reading covers every season, and the observation period that spans
// them all: the add-booking wizard offers seasonal rows only on such a reading.

#include <memory>

class TBeachView_ReadResult;
class TPeriodoDiOsservazione;
class TPeriodoDiOsservazione_PiuGiorni;
class TStagioni;

// The seasons are the loaded project's unless given.
[[nodiscard]] bool Periodo_CopreTutteLeStagioni(const TPeriodoDiOsservazione* a_periodo,
                                                const TStagioni* a_stagioni = nullptr);
// False without a reading; else the check on the reading's read period.
[[nodiscard]] bool LetturaDb_CopreTutteLeStagioni(const TBeachView_ReadResult* a_lettura,
                                                  const TStagioni* a_stagioni = nullptr);
// From the first to the last day over all season groups, first morning and last afternoon
// included; null when the seasons give no such days.
std::unique_ptr<TPeriodoDiOsservazione_PiuGiorni> CreaPeriodoDiOsservazione_TutteLeStagioni(
    const TStagioni* a_stagioni = nullptr);
