#pragma once
// The default company data of a new project.

#include <memory>

class TAziendeSoggetto;

struct TModello_AziendaSoggetto_Factory {
    TModello_AziendaSoggetto_Factory() = delete;

    // One company with a new GUID as id, every text empty, every list empty; writes nothing.
    static std::unique_ptr<TAziendeSoggetto> CreaDefault();
};
