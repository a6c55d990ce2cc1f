#pragma once
// What the guests list shows and sends without widgets: the counter under the grid, the grid's
// icon of a row, the filter headers, the body of the e-mail to a guest, and the guest card's
// edits written into a booking read afresh (never the rest of that booking).

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

class TPrenotazione;

struct TGuestsList_Helper {
    TGuestsList_Helper() = delete;

    // "Totale righe: %d" when every row is on show, "Filtro: %d di %d (%d%%)" when fewer (the
    // share rounded half to even), empty when there are none.
    static QString CounterText(int a_shown, int a_total);
    // Round(shown * 100 / total), ties to even; 0 for total 0.
    static int SharePercent(int a_shown, int a_total);

    // 0 in progress, 1 to be confirmed, 2 future, 3 past, -1 none.
    static int StateIconIndex(const TCustomerRowVM& a_row);
    // 4 to 7 when the flag (0 pin ... 3 star) is on, else -1.
    static int FlagIconIndex(const TCustomerRowVM& a_row, int a_flagIndex);

    // Section headers of the filter column, and whether the filter is on.
    static QString Header_GuestFlags(TCustomer_Flag a_flag);
    static QString Header_TemporalState(TCustomerListFilter_BookingTemporalState a_state);
    static QString Header_DepartureDays(int a_days);
    static QString Header_Days(int a_days);
    static QString Header_AmountDue(Currency a_amount);

    // The lines of the e-mail to the guest, each followed by two line feeds.
    static QString MailBody(const TCustomerRowVM& a_row);

    // Writes into a_fresh only what the guest card edits: the customer record and the guest's
    // name, telephone, e-mail and flag mask derived from it. Nothing when either is null.
    static void GuestCard_in_Booking(const TPrenotazione* a_edited, TPrenotazione* a_fresh);
};
