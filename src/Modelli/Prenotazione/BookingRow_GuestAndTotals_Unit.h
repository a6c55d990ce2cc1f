#pragma once

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

// The guest's contacts and the booking's money, the part every day list row (expected guests, end of
// day) takes from its booking alike.
struct TBookingRow_GuestAndTotals {
    template <typename Row>
    static void Copy(const TPrenotazione& a_booking, Row& a_row) {
        a_row.GuestName = a_booking.OspiteNome;
        a_row.GuestTel = a_booking.OspiteTelefono();
        a_row.GuestEmail = a_booking.OspiteEmail();
        const TCliente_NellaPrenotazione* c = a_booking.ClienteNellaPO_SeCreato();
        a_row.GuestDomicile = c ? c->DomiciliatoPresso : QString();
        a_row.IsSettled = a_booking.Pagato;
        a_row.TotalPurchases = a_booking.TotaleDaPagare;
        a_row.TotalPaid = a_booking.TotalePagato;
        a_row.TotalRefunds = a_booking.TotaleRimborsi;
        a_row.AmountDue = a_booking.TotaleResiduo;
    }
};
