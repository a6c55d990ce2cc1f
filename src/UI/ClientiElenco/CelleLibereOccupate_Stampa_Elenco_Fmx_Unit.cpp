/*
 * Forwards the print of the free spots to a print list that lives only for the call, and hands its
 * result and error text straight back.
 */
#include "UI/ClientiElenco/CelleLibereOccupate_Stampa_Elenco_Fmx_Unit.h"

#include "Printing/CelleLibereOccupate_PrintList_Unit.h"

bool TCelleLibereOccupate_Stampa_Elenco_Fmx::Print_UseCfg(const QString& a_title,
                                                          const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_array,
                                                          QString& a_errore) {
    TCelleLibereOccupate_PrintList entry;
    return entry.Print_UseCfg(a_title, a_array, &a_errore);
}
