/*
 * Copies the code, guest and customer texts of a booking into a flat record that the caller owns,
 * after turning the booking's text id into a number.
 */
#include "RESTClient/InterfaceParameters/Request/TBookingTexts_Factory_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TBookingTextsRec> TBookingTexts_Factory::FromBooking(const TPrenotazione* ABooking) {
    if (!ABooking) return nullptr;
    bool ok = false;
    const qlonglong id = ABooking->Id.toLongLong(&ok);
    // An empty id or one such as "12a" stops here, before a record exists.
    if (!ok) throw Exception(Format(u"BookingId: \"%s\"."_s, {ABooking->Id}));
    auto r = std::make_unique<TBookingTextsRec>();
    r->BookingId = id;
    r->BookingCode = ABooking->Codice;
    r->GuestName = ABooking->OspiteNome;
    r->GuestTel = ABooking->OspiteTelefono();
    r->GuestEmail = ABooking->OspiteEmail();
    // The customer is optional; without one, CarPlate and Text1 keep their empty defaults.
    if (const TCliente_NellaPrenotazione* c = ABooking->ClienteNellaPO()) {
        r->CarPlate = c->Targhe;
        r->Text1 = c->DomiciliatoPresso;
    }
    return r;
}
