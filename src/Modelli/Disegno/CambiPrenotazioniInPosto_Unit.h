#pragma once
// Which bookings of a list on show were changed in place, version by version: a drawing that
// built its caches from one version of the list can take the next ones booking by booking
// instead of walking every booking again. Process-wide; safe from any thread.
#include <QString>
#include <QStringList>
#include <cstdint>

class TElencoDi_Prenotazione;

class TCambiPrenotazioniInPosto {
public:
    static TCambiPrenotazioniInPosto& Instance();
    // The list went from version ADa to version AA by the change of that booking alone.
    void Registra(const TElencoDi_Prenotazione* AList, uint64_t ADa, uint64_t AA, const QString& ABookingId);
    // The same for the change of those bookings alone, in one step (a peer's merge).
    void Registra(const TElencoDi_Prenotazione* AList, uint64_t ADa, uint64_t AA, const QStringList& ABookingIds);
    // The bookings changed from version ADa to version AA (none empty; an id told twice in one
    // step may come twice, over several steps each comes once); false when the changes known do
    // not lead from one to the other.
    [[nodiscard]] bool Cambiate(const TElencoDi_Prenotazione* AList, uint64_t ADa, uint64_t AA, QStringList& AIds) const;
    void Clear();
};

// One booking's change of a list (or a few bookings' at once), told as theirs: made with the
// list's version before the change, Registra with the list after it. Both under the list's lock,
// with nothing else changing the list between them.
class TCambioPrenotazioneInPosto {
public:
    TCambioPrenotazioneInPosto(const TElencoDi_Prenotazione* AList, const QString& ABookingId);
    TCambioPrenotazioneInPosto(const TElencoDi_Prenotazione* AList, QStringList ABookingIds);
    // Nothing told when the list was replaced meanwhile or did not change.
    void Registra(const TElencoDi_Prenotazione* AListDopo) const;

private:
    const TElencoDi_Prenotazione* FList = nullptr;
    uint64_t FPrima = 0;
    QStringList FIds;
};
