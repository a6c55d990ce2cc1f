#pragma once
// The printed list of free spots on the system's default printer.

#include <QList>
#include <QString>

class TTabellaCelleLibereOccupate_Model_Item;

struct TCelleLibereOccupate_Stampa_Elenco_Fmx {
    TCelleLibereOccupate_Stampa_Elenco_Fmx() = delete;
    // False with the printer's reason (no printer, a job that could not start or end).
    [[nodiscard]] static bool Print_UseCfg(const QString& a_title,
                                           const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_array,
                                           QString& a_errore);
};
