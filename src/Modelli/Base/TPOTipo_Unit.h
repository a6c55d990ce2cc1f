#pragma once
// The state of a booking, where it was made, its kind of contract and its temporal state against
// a reference day, with their display texts. Ordinals are stored in documents and tables: never
// reorder.

#include <QString>
#include <cstdint>

enum class TPOTipo_Enum : uint8_t {
    POTipo_NON_SPECIFICATO = 0,
    POTipo_Prenotazione = 1,            // booked (confirmed reservation)
    POTipo_Occupazione = 2,             // the guest has arrived, the stay is in progress
    POTipo_Prenotazione_Annullata = 3,  // cancelled
    POTipo_Occupazione_Terminata = 4,   // ended
    POTipo_Prenotazione_InAttesa = 5,   // on hold, to be confirmed
};

enum class TPO_Sorgente_Enum : uint8_t {
    PO_Sorgente_NON_SPECIFICATO = 0,
    PO_Sorgente_Locale = 1,  // made on this system
    PO_Sorgente_WEB = 2,     // made on the web
};

enum class TBookingContractKind : uint8_t {
    bck_NotSpecified = 0,
    bck_Stagionale = 1,
    bck_Giornaliero = 2,
};

enum class TPrenotazioneStatoTemporale_Enum : uint8_t {
    pstFuturo = 0,                   // not begun on the reference day
    pstInCorso = 1,                  // in progress, checked in
    pstInCorso_SenzaCheckIn = 2,     // in progress by its dates, no check-in
    pstScaduto_SenzaCheckIn = 3,     // dates past, never checked in
    pstTerminato = 4,                // checked out
    pstTerminato_SenzaCheckOut = 5,  // dates past, checked in, never checked out
    pstAnnullato = 6,                // cancelled
};

struct TPOTipo_Helper {
    TPOTipo_Helper() = delete;
    // Texts 594 to 598 and 1347; "Error Message" for a value outside the enumeration.
    static QString ToDisplayText(TPOTipo_Enum a_value);
};

struct TPrenotazioneStatoTemporale_Enum_Helper {
    TPrenotazioneStatoTemporale_Enum_Helper() = delete;
    // Texts 2875 to 2881; "Error Message" for a value outside the enumeration.
    static QString ToDisplayText(TPrenotazioneStatoTemporale_Enum a_value);
};
