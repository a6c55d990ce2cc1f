#pragma once
// The booking repository when bookings live on the LAN server. It reads one booking through the
// server method that returns it by server id, counts and period selections through the bookings
// table access, and writes through the booking commands ("saveBooking", "deleteBooking"). Booking
// ids are the server's positive 64-bit ids as decimal text. No operation raises for a server
// failure: reads give null with a reason, counts -1, writes false with lines in the caller's
// collector and the server's collisions copied into the caller's object. A period selection
// raises only when a record's booking document cannot be read.
//
// One save keeps one request token across its attempts (the attempt number above 1 on the same
// booking object), so that a retry after a lost reply is recognised by the server and cannot
// book twice; the next save of the booking gets a new token.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Data/IBookingRepository_Unit.h"

class TPrenotazione_RepRestMortmot_Model final : public IBookingRepository {
public:
    int32_t Count() override;
    std::unique_ptr<TPO_CountStato> SelectCount_Stato() override;
    std::unique_ptr<TPrenotazione> Select(const QString& a_id, QString& a_errorText) override;
    QString SelectOne_ReadAsText_Debug(const QString& a_id) override;
    std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString& a_errorText) override;
    std::unique_ptr<TElencoDi_Prenotazione> SelectMany(std::unique_ptr<TDBRec_PO_SelectArgs> a_args) override;
    std::unique_ptr<TElencoDi_Prenotazione> GetPOModificate(int64_t a_lastModTime) override;
    [[nodiscard]] bool Insert(TPrenotazione* a_booking, int32_t a_attempt, TSaveBookingCollision* a_collisions,
                              QString* a_errorText) override;
    // The same as Insert: the server tells new from changed.
    [[nodiscard]] bool Update(TPrenotazione* a_booking, int32_t a_attempt, TSaveBookingCollision* a_collisions,
                              QString* a_errorText) override;
    [[nodiscard]] bool Delete(const QString& a_id) override;
    // 0 on success, -1 on failure.
    int32_t DeleteAll() override;
    // Each booking read goes to the booking cache in memory; true when every non-empty id was read.
    [[nodiscard]] bool Read_StoreInCache(const QStringList& a_ids) override;
    std::unique_ptr<TElencoDi_Prenotazione> SelectBooking_fromIds(const QStringList& a_ids) override;

    // A blank text gives 0 and true; otherwise true for a whole 64-bit number.
    [[nodiscard]] static bool IdString_to_IdInt64(const QString& a_text, int64_t& a_id);
    // As above, and false for a number not above 0.
    [[nodiscard]] static bool IdString_to_IdInt64_Valid(const QString& a_text, int64_t& a_id);

    // The pause before the second read of an id that was not found (100 ms); tests shorten it.
    static void SetRetryPauseMs(int a_ms);

    // Why the last count or table read of this repository failed ("" after a success): the
    // server unreachable, its refusal, its error text or a reply that is not a table.
    const QString& LastErrorText() const { return FLastErrorText; }

private:
    QString FLastErrorText;
};
