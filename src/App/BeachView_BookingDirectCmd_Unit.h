#pragma once
// The direct commands on one booking from the map, without the widgets: what the panel shows of
// the booking, the e-mail it composes, which menu entries it offers, and the cancellation and
// deletion through the booking repository controller (run on a pool task by the panel).

#include <QString>
#include <memory>

#include "Modelli/Base/TPOTipo_Unit.h"

class IBookingRepositoryController;
class TPrenotazione;

struct TBookingDirectCmd_Esito {
    bool Ok = false;
    QString Messaggio;  // the failure shown to the operator; empty on success
};

struct TBookingDirectCmd {
    TBookingDirectCmd() = delete;
    // "In corso", "Annullata", "Terminata", "Da confermare", "Prenotazione".
    static QString StatoTesto(TPOTipo_Enum a_stato);
    // The body of the e-mail to the guest, each part followed by two line feeds.
    static QString EmailTesto(const TPrenotazione& a_booking);
    // "Annulla la prenotazione": a loaded booking not yet cancelled or ended.
    static bool PuoiAnnullare(const TPrenotazione* a_booking);
    // "Elimina la prenotazione": a loaded booking.
    static bool PuoiEliminare(const TPrenotazione* a_booking) { return a_booking != nullptr; }
    // The booking read through the controller, once more when the first read gives none; null on
    // failure (a_errore says why).
    static std::unique_ptr<TPrenotazione> Carica(IBookingRepositoryController& a_ctrl, const QString& a_bookingId,
                                                 QString& a_errore);
    // A copy of a_booking marked cancelled and written back (3 tries).
    static TBookingDirectCmd_Esito Annulla(IBookingRepositoryController& a_ctrl, const TPrenotazione& a_booking);
    static TBookingDirectCmd_Esito Elimina(IBookingRepositoryController& a_ctrl, const QString& a_bookingId);
    // "L'operatore connesso non è autorizzato a modificare le prenotazioni."
    static QString TestoNonAutorizzato();
};
