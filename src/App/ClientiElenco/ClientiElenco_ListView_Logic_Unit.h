#pragma once
// What a row of the phone-style customer list shows for one booking (title, detail, third line,
// the colour of its temporal state and its tag), which bookings of an array controller the list
// shows for a filter, and the ids of the checked rows. Main thread only.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

struct TClientiElenco_Filtro;
class TPO_Array_Controller;
class TPrenotazione;

struct TClientiElenco_ListView_Riga {
    bool Segnaposto = false;  // the generic-guests placeholder
    QString Titolo;
    QString Dettaglio;
    QString Dettaglio2;
    uint32_t Colore = 0;  // ARGB of the picture; 0 transparent
    int32_t Tag = 0;
};

struct TClientiElenco_ListView_Logic {
    TClientiElenco_ListView_Logic() = delete;

    static TClientiElenco_ListView_Riga Riga(const TPrenotazione& a_po);
    // The bookings of the controller's array, in its order, that pass the filter.
    static QList<TPrenotazione*> Righe(const TPO_Array_Controller* a_ctrl, const TClientiElenco_Filtro& a_filtro);
    // Each checked row's booking id once, in the order of first occurrence; rows without a
    // booking skipped; a checked booking with an empty id empties the whole answer.
    static QStringList IdsSpuntati(const TPO_Array_Controller* a_ctrl, const QList<QPair<int32_t, bool>>& a_tagSpuntato);
};
