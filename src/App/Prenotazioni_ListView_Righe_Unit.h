#pragma once
// The rows of the booking list that the booking search shows: the bookings of a search grouped as
// in progress, future and past, or today's expected arrivals or departures by half day with their
// count lines. Cancelled bookings are never listed. Built from the injected clock's now; any thread.

#include <QList>
#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;

enum class TCercaPagina_Enum : int32_t { CercaPagina_Cerca = 0, CercaPagina_Arrivi = 1, CercaPagina_Partenze = 2 };
enum class TCercaPagina_Arrivi_Enum : int32_t {
    CercaPagina_Arrivi_Mattina = 0,
    CercaPagina_Arrivi_Pomeriggio = 1,
    CercaPagina_Arrivi_Tutti = 2
};
enum class TCercaPagina_Partenze_Enum : int32_t {
    CercaPagina_Partenze_Mattina = 0,
    CercaPagina_Partenze_Pomeriggio = 1,
    CercaPagina_Partenze_Tutti = 2
};

struct TPrenotazioni_ListView_Riga {
    bool Intestazione = false;  // a section or count line (tag -1)
    QString Testo;
    QString Dettaglio;
    int32_t Tag = -1;           // the booking's ViewModelId
    int32_t Giorni = 0;         // the booking's calendar days
    int32_t InsiemeIcona = 0;   // the first icon set of its spots (0 none)
    bool InCorso = false;       // in progress: the busy-spot look
};

struct TPrenotazioni_ListView_Righe {
    TPrenotazioni_ListView_Righe() = delete;
    // Sorts a_po in place (start, state, booked days, guest name) and groups it.
    static QList<TPrenotazioni_ListView_Riga> Ricerca(QList<TPrenotazione*>& a_po);
    // Today's arrivals (state 1 bookings) or departures (state 2) of the day of a_ora.
    static QList<TPrenotazioni_ListView_Riga> Arrivi(QList<TPrenotazione*>& a_po, TCercaPagina_Arrivi_Enum a_modo, TDateTime a_ora);
    static QList<TPrenotazioni_ListView_Riga> Partenze(QList<TPrenotazione*>& a_po, TCercaPagina_Partenze_Enum a_modo,
                                                      TDateTime a_ora);
    // The row of one booking.
    static TPrenotazioni_ListView_Riga RigaPrenotazione(const TPrenotazione* a_b);
    // "oggi", "domani" or the day in words.
    static QString TestoGiorno(TDateTime a_giorno);
};
