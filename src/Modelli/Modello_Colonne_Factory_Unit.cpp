/*
 * Completes a seasonal price grid in place, looking up each surcharge code and appending a column
 * only where the lookup finds none.
 */
#include "Modello_Colonne_Factory_Unit.h"

#include <QString>

#include "TListino_GrigliaPrezzi_Unit.h"

void TModello_Colonne_Factory::Stagionale_Path_15maggio2017(TListino_GrigliaPrezzi* a_griglia) {
    namespace C = TListino_GrigliaPrezzi_Codici;
    if (!a_griglia || a_griglia->GetColumnIndexBase0_FindByValueFrom_Exact(C::kStagionale) < 0) return;
    for (const int32_t codice :
         {C::kMaggiorazionePrefestivi, C::kMaggiorazioneFestivi, C::kMaggiorazioneSabato, C::kMaggiorazioneDomenica}) {
        if (a_griglia->GetColumnIndexBase0_FindByValueFrom_Exact(codice) >= 0) continue;
        // The column must be added first, since setting its code needs the index that adding
        // returns.
        const int32_t indice = a_griglia->AggiungiColonna(a_griglia->Colonne_Numero());
        a_griglia->ImpostaColonna_RINOMINA(indice, codice, 0, QString());
    }
}
