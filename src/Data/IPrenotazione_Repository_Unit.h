#pragma once
// The number of stored bookings per booking state, as a booking repository counts them, and the
// callback type of an insertion that runs on another thread.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class TPrenotazione;

class TPO_CountStato {
public:
    struct TItem {
        int32_t Stato = 0;  // ordinal of TPOTipo_Enum
        int32_t Numero = 0;
    };
    static constexpr int kItemCount = 6;

    // Item i holds state i with a count of 0.
    TPO_CountStato();

    // An unknown state changes nothing.
    void SetNumero(int32_t a_stato, int32_t a_numero);
    // -1 for a state that is not in the array.
    int32_t GetNumero(int32_t a_stato) const;
    // "Conteggio schede", then "<state>: <count>" for the states 0, 1, 3, 2, 4, 5 (state 0 only
    // when counted), each line ended by a line feed.
    QString GetDisplayText() const;

    const std::array<TItem, kItemCount>& Items() const { return FItems; }

private:
    std::array<TItem, kItemCount> FItems;
};

// Called when an insertion started on another thread ends: its outcome and the booking saved.
using TRepository_Prenotazione_Insert_ASyncResultProc =
    std::function<void(bool a_ok, TPrenotazione* a_booking, const QString& a_errorText)>;
