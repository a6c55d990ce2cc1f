/*
 * Counts the tasks reading a shared booking list and queues the changes that arrive meanwhile,
 * running them in order of arrival once the count falls to zero.
 */
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

TElencoDi_Prenotazione_Condiviso::TElencoDi_Prenotazione_Condiviso(std::unique_ptr<TElencoDi_Prenotazione> a_list)
    : FList(std::move(a_list)) {}

// Defined here because deleting the list needs its complete type.
TElencoDi_Prenotazione_Condiviso::~TElencoDi_Prenotazione_Condiviso() = default;

QList<TPrenotazione*> TElencoDi_Prenotazione_Condiviso::Array() const {
    return FList ? FList->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO)
                 : QList<TPrenotazione*>();
}

void TElencoDi_Prenotazione_Condiviso::LetturaAvviata() { ++FLettori; }

void TElencoDi_Prenotazione_Condiviso::LetturaTerminata() {
    if (FLettori > 0) --FLettori;
    // A change may start another reading: the rest wait for that one in turn.
    while (FLettori == 0 && !FInAttesa.isEmpty()) {
        // Removed from the queue before it runs, so a nested call cannot run it twice.
        const std::function<void()> proc = FInAttesa.takeFirst();
        if (proc) proc();
    }
}

void TElencoDi_Prenotazione_Condiviso::QuandoLibero(std::function<void()> a_proc) {
    // Changes already waiting go first, even with no reader left.
    if (FLettori == 0 && FInAttesa.isEmpty()) {
        if (a_proc) a_proc();
        return;
    }
    FInAttesa.append(std::move(a_proc));
}
