#pragma once
// What the add-booking customer list shows of the bookings read once: only bookings with a guest
// name are offered; a search filters them again in memory, sorted by guest name in the locale's
// collation; each row has the customer's name and kind, the dates and the contacts.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

struct TClientiElenco_Filtro;
class TElencoDi_Prenotazione;
class TPO_Array_Controller;
class TPrenotazione;

struct TAddBooking_ClientiElenco_Riga {
    QString POId;
    QString Testo;
    QString Dettaglio;
};

struct TAddBooking_ClientiElenco_Helper {
    TAddBooking_ClientiElenco_Helper() = delete;
    // The bookings that have a guest name, in list order (the list keeps them).
    static QList<TPrenotazione*> ConNomeOspite(const TElencoDi_Prenotazione* a_list, int& a_senzaNome);
    // The rows already made for the bookings read (made once after the read, so that a search
    // only filters).
    using TCache = QHash<const TPrenotazione*, TAddBooking_ClientiElenco_Riga>;
    // Sorts the array by guest name (nothing when it already is) and gives the rows of the
    // bookings the filter lets through; with a cache, a row is made only once per booking.
    static QList<TAddBooking_ClientiElenco_Riga> CreaRighe(TPO_Array_Controller& a_array, const TClientiElenco_Filtro& a_filtro,
                                                           TCache* a_cache = nullptr);
    static TAddBooking_ClientiElenco_Riga CreaRiga(const TPrenotazione* a_po);
    // The text of the chosen customer: the name, then each contact that is not empty.
    static QString TestoSelezione(const TPrenotazione* a_po);
};
