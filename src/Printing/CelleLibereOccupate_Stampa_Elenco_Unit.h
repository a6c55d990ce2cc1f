#pragma once
// The printed list of spots of the free and occupied table: the title, then one line per spot
// (code, position, element, colour, state, customer) in the table's order, over as many pages as
// it takes, each page with its number at the foot. Draws on any paged device (a printer, or a
// PDF file in tests).

#include <QList>
#include <QString>

class QPagedPaintDevice;
class TTabellaCelleLibereOccupate_Model_Item;

struct TCelleLibereOccupate_Stampa_Elenco {
    TCelleLibereOccupate_Stampa_Elenco() = delete;
    // False with the reason when the device cannot be drawn on.
    [[nodiscard]] static bool Stampa(QPagedPaintDevice* a_device, const QString& a_title,
                                     const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_items,
                                     QString& a_errore);
};
