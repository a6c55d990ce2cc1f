#pragma once
// The one interface through which every booking store is reached: the embedded database on this
// device or the LAN server. Callers get it from the client-side repository of the current data
// location, never by creating an implementation.
//
// Ownership: results returned as std::unique_ptr belong to the caller; the booking handed to
// Insert and Update stays the caller's; the selection record handed to SelectMany passes to the
// repository.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Data/IPrenotazione_Repository_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;
class TSaveBookingCollision;

class IBookingRepository {
public:
    virtual ~IBookingRepository();

    // Bookings in the store; the server variant answers -1 when it cannot count them.
    virtual int32_t Count() = 0;
    virtual std::unique_ptr<TPO_CountStato> SelectCount_Stato() = 0;
    // One booking by id; null with the reason in a_errorText on failure.
    virtual std::unique_ptr<TPrenotazione> Select(const QString& a_id, QString& a_errorText) = 0;
    // A diagnostic text of the stored record.
    virtual QString SelectOne_ReadAsText_Debug(const QString& a_id) = 0;
    virtual std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString& a_errorText) = 0;
    // The bookings whose stay overlaps the selection's dates (and its other filters); null on failure.
    virtual std::unique_ptr<TElencoDi_Prenotazione> SelectMany(std::unique_ptr<TDBRec_PO_SelectArgs> a_args) = 0;
    // The bookings changed after that time; the embedded store always answers null.
    virtual std::unique_ptr<TElencoDi_Prenotazione> GetPOModificate(int64_t a_lastModTime) = 0;
    // Stores a new booking; on success the booking holds the id the store gave it. a_attempt is 1
    // for the first try; a_collisions and a_errorText may be null.
    [[nodiscard]] virtual bool Insert(TPrenotazione* a_booking, int32_t a_attempt, TSaveBookingCollision* a_collisions,
                                      QString* a_errorText) = 0;
    // Stores a changed booking.
    [[nodiscard]] virtual bool Update(TPrenotazione* a_booking, int32_t a_attempt, TSaveBookingCollision* a_collisions,
                                      QString* a_errorText) = 0;
    [[nodiscard]] virtual bool Delete(const QString& a_id) = 0;
    virtual int32_t DeleteAll() = 0;
    // Reads each booking into the booking cache in memory; true only when every id was read.
    [[nodiscard]] virtual bool Read_StoreInCache(const QStringList& a_ids) = 0;
    // The bookings found among the ids (never null).
    virtual std::unique_ptr<TElencoDi_Prenotazione> SelectBooking_fromIds(const QStringList& a_ids) = 0;
};
