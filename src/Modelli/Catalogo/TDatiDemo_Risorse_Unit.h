#pragma once
// The resources a project starts with: the initial-data file of the bundle, or, without it, the
// fifteen default resources.

#include <memory>

class TRisorse;

struct TDatiDemo_Risorse {
    TDatiDemo_Risorse() = delete;
    // Never null: the bundle's "DatiIniziali/risorse.json" when it gives a list; otherwise one
    // resource per row of the default-resource table (its id, text and bundle picture). Writes
    // nothing.
    static std::unique_ptr<TRisorse> CreaRisorseDEMO();
};
