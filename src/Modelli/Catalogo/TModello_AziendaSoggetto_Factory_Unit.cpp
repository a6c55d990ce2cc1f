/*
 * Lets the new model create its own first company, then hands ownership of the model to the
 * caller.
 */
#include "Modelli/Catalogo/TModello_AziendaSoggetto_Factory_Unit.h"

#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"

std::unique_ptr<TAziendeSoggetto> TModello_AziendaSoggetto_Factory::CreaDefault() {
    auto model = std::make_unique<TAziendeSoggetto>();
    (void)model->Aziende()->Add(model->Aziende()->CreateModel());
    return model;
}
