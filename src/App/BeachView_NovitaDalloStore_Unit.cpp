/*
 * Turns each note from the booking store into a change of the shared beach-view state. The
 * constructor subscribes a callback that captures the state pointer alone, so the static Applica
 * can do the work without the object; the object just holds the subscription. Installa keeps one
 * such object in a static for the rest of the run.
 */
#include "App/BeachView_NovitaDalloStore_Unit.h"

#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

TBeachView_NovitaDalloStore::TBeachView_NovitaDalloStore(TBookingStoreObservers& AObservers,
                                                         TBeachView_SharedState* AState) {
    if (!AState) throw Exception(u"Argument is null: SharedState."_s);
    FSubscription = AObservers.Subscribe_OnWriterThread([AState](const TBookingStoreNote& a_note) { Applica(AState, a_note); });
}

TBeachView_NovitaDalloStore::~TBeachView_NovitaDalloStore() = default;

void TBeachView_NovitaDalloStore::Installa() {
    // The initialisation of a local static is thread-safe, so calls racing from several threads
    // still make one subscription; if the constructor throws, the next call tries again.
    static const std::unique_ptr<TBeachView_NovitaDalloStore> installata = std::make_unique<TBeachView_NovitaDalloStore>(
        *TBookingStoreObservers::Application(), TBeachView_SharedState::Instance());
    (void)installata;
}

void TBeachView_NovitaDalloStore::Applica(TBeachView_SharedState* AState, const TBookingStoreNote& ANote) {
    if (!AState) return;
    switch (ANote.Change) {
        case TBookingStoreChange_Enum::bsc_Stored: {
            // A new booking adds only its resources: the beach window puts the booking itself on
            // show when the wizard that saved it closes.
            if (!ANote.Booking) return;
            TBeachView_SharedState_Uso uso(AState, u"[Add Booking] Save"_s);
            // The pointer is used while uso is in scope. A missing result, one of another type or
            // a failed reading leaves the note without effect.
            auto* lettura = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            if (!lettura || !lettura->FLetturaOK || !lettura->Lettura()) return;
            lettura->Lettura()->RisorseOccupate_AggiuntaPrenotazione(ANote.Booking.get());
            return;
        }
        case TBookingStoreChange_Enum::bsc_Changed:
            // A change needs the booking itself, while a deletion below needs just its id.
            if (ANote.Booking) AState->Booking_Replace(ANote.Booking.get());
            return;
        case TBookingStoreChange_Enum::bsc_Deleted:
            AState->Booking_Delete(ANote.BookingId);
            return;
    }
}
