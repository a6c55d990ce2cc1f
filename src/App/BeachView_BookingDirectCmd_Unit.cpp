/*
 * Composes the texts shown or mailed for one booking and carries out its loading, cancellation and
 * deletion through a controller passed in by the caller. Carica supplies the booking,
 * PuoiAnnullare tells whether cancelling applies to its state, and Annulla or Elimina then does
 * the work. Standard exceptions from the controller are caught and turned into message text, so
 * callers check a result instead of catching. Nothing is remembered between calls.
 */
#include "App/BeachView_BookingDirectCmd_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

// An unspecified state reads like an ordinary booking, through the shared text after the switch.
QString TBookingDirectCmd::StatoTesto(TPOTipo_Enum a_stato) {
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_Occupazione: return u"In corso"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: return u"Annullata"_s;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: return u"Terminata"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return u"Da confermare"_s;
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO:
        case TPOTipo_Enum::POTipo_Prenotazione: break;
    }
    return u"Prenotazione"_s;
}

// Phone, dates and amount due are left out when they have nothing to say; greeting and booking
// code are always there.
QString TBookingDirectCmd::EmailTesto(const TPrenotazione& b) {
    const QString fine = u"\n\n"_s;
    QString t = u"Spett. "_s + b.OspiteNome + fine;
    if (!b.OspiteTelefono().isEmpty()) t += u"Telefono: "_s + b.OspiteTelefono() + fine;
    t += u"Prenotazione "_s + b.Codice + fine;
    const TDateTime da = b.DataOraDa(), a = b.DataOraA();
    // A date of 0 counts as not set. From the 10th to the 12th gives arrival and departure, the
    // 10th alone or twice gives one day, and a missing start gives no date line, even if the end
    // is set.
    if (da > 0 && a > 0) {
        if (DateOf(da) != DateOf(a))
            t += u"  arrivo: "_s + FormatDateTime(u"ddddd"_s, da) + u", partenza: "_s + FormatDateTime(u"ddddd"_s, a) + fine;
        else
            t += u"  giorno: "_s + FormatDateTime(u"ddddd"_s, da) + fine;
    } else if (da > 0) {
        t += u"  giorno: "_s + FormatDateTime(u"ddddd"_s, da) + fine;
    }
    // Needs both an unpaid booking and a remainder above zero, so a zero or negative remainder is
    // not mentioned.
    if (!b.Pagato && b.TotaleResiduo > Currency()) t += u"  da pagare: "_s + Format(u"%m"_s, {b.TotaleResiduo}) + fine;
    return t;
}

// An unspecified state may be cancelled, as may a stay in progress; a missing booking may not.
bool TBookingDirectCmd::PuoiAnnullare(const TPrenotazione* b) {
    if (!b) return false;
    switch (b->Stato()) {
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO:
        case TPOTipo_Enum::POTipo_Prenotazione:
        case TPOTipo_Enum::POTipo_Occupazione:
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return true;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: break;
    }
    return false;
}

// An exception counts as a failed try like a null result. Judge success by the pointer, not by
// a_errore, which may still hold the text of the first try.
std::unique_ptr<TPrenotazione> TBookingDirectCmd::Carica(IBookingRepositoryController& a_ctrl, const QString& a_bookingId,
                                                         QString& a_errore) {
    a_errore.clear();
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        try {
            if (auto b = a_ctrl.LeggiPODalRepository_Copia(a_bookingId, a_errore)) return b;
        } catch (const std::exception& e) {
            a_errore = ExceptionMessageText(e);
        }
    }
    return nullptr;
}

// Works on a clone, so a_booking keeps its state if the save fails; on success too the caller's
// object is not the cancelled one.
TBookingDirectCmd_Esito TBookingDirectCmd::Annulla(IBookingRepositoryController& a_ctrl, const TPrenotazione& a_booking) {
    TBookingDirectCmd_Esito esito;
    try {
        std::unique_ptr<TPrenotazione> copia = a_booking.DeepClone();
        copia->AnnullaPrenotazione();
        auto builder = a_ctrl.CreateSaveBookingParamsBuilder();
        // The builder receives a plain pointer: copia keeps ownership and has to live until
        // UpdateBooking returns.
        builder->SetBookingRef(copia.get());
        builder->SetMaxRetries(3);
        const std::shared_ptr<ISaveBookingResult> r = a_ctrl.UpdateBooking(builder->Build());
        // A missing result is handled as a failure, with empty details in the message.
        if (r && r->GetSuccess()) {
            esito.Ok = true;
            return esito;
        }
        esito.Messaggio = u"Errore: Salvataggio non riuscito."_s + u"\n"_s + (r ? r->GetErrorMessage() : QString()) + u"\n"_s +
                          (r ? r->GetCollisionDescriptionMessageText() : QString());
    } catch (const std::exception& e) {
        esito.Messaggio = u"Errore: Salvataggio non riuscito."_s + u"\n"_s + ExceptionMessageText(e) + u"\n"_s;
    }
    return esito;
}

// A false return and an exception end in the same message, with errore filled by the controller or
// from the exception.
TBookingDirectCmd_Esito TBookingDirectCmd::Elimina(IBookingRepositoryController& a_ctrl, const QString& a_bookingId) {
    TBookingDirectCmd_Esito esito;
    QString errore;
    try {
        esito.Ok = a_ctrl.Repository_Delete(a_bookingId, errore);
    } catch (const std::exception& e) {
        errore = ExceptionMessageText(e);
    }
    if (!esito.Ok) esito.Messaggio = u"Errore: Eliminazione non riuscita."_s + u"\n"_s + errore;
    return esito;
}

QString TBookingDirectCmd::TestoNonAutorizzato() {
    return u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s;
}
