#pragma once
// The booking repository of the embedded database: every operation of IBookingRepository served
// from the table PO, each on a pooled connection of its own, so one instance may serve any
// number of threads at once.
//
// Saves are single statements, each atomic on its own: a crash leaves every booking either
// wholly stored or absent. A new booking gets its id before its first try, so a retry never
// makes a second booking; an update names the modification count it read, so a booking changed
// meanwhile by another writer is reported instead of overwritten.

#include <QString>
#include <memory>

#include "Data/IBookingRepository_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"

class TDBRec_PO;

struct TRepEmbedded {
    TRepEmbedded() = delete;
    // An opened pooled connection; an empty handle when none can be had.
    static TQBX_PooledConnection CreateAndOpenConnection();
    // Gives the connection back to the pool.
    static void CloseConnection(TQBX_PooledConnection& a_conn);
};

class TBooking_RepositoryEmbedded final : public IBookingRepository {
public:
    // The message given when an update finds the booking changed meanwhile by another writer.
    static QString ModifiedMeanwhileText(const QString& a_codice);

    TBooking_RepositoryEmbedded();
    ~TBooking_RepositoryEmbedded() override;

    int32_t Count() override;
    std::unique_ptr<TPO_CountStato> SelectCount_Stato() override;
    std::unique_ptr<TPrenotazione> Select(const QString& a_id, QString& a_errorText) override;
    QString SelectOne_ReadAsText_Debug(const QString& a_id) override;
    std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString& a_errorText) override;
    std::unique_ptr<TElencoDi_Prenotazione> SelectMany(std::unique_ptr<TDBRec_PO_SelectArgs> a_args) override;
    std::unique_ptr<TElencoDi_Prenotazione> GetPOModificate(int64_t a_lastModTime) override;
    bool Insert(TPrenotazione* a_booking, int32_t a_attempt, TSaveBookingCollision* a_collisions,
                QString* a_errorText) override;
    // The insertion on a connection the caller holds (inside its own transaction, when it has one).
    static bool Insert_SullaConnessione(TSQLiteConnection& a_conn, TPrenotazione* a_booking, QString* a_errorText);
    // The same insertion in two steps, for many bookings at once: the row made (the booking's
    // fields set for the insertion first, as above; the rows of different bookings may be made on
    // different threads at once), then inserted on the caller's connection. A step that fails
    // gives the booking back as it was and says why.
    struct TRigaPronta {
        TRigaPronta();
        TRigaPronta(TRigaPronta&&) noexcept;
        TRigaPronta& operator=(TRigaPronta&&) noexcept;
        ~TRigaPronta();
        std::unique_ptr<TDBRec_PO> Riga;  // null when it could not be made: Errore says why
        QString Errore;
        // What the booking held before, given back when the insertion fails.
        TDateTime Creazione = 0, Ultima = 0;
        int32_t Numero = 0, RowState = 0;
        QString ModificatoDa;
    };
    static TRigaPronta PreparaInserimento(TPrenotazione* a_booking);
    static bool InserisciPreparata(TSQLiteConnection& a_conn, TPrenotazione* a_booking, TRigaPronta& a_pronta,
                                   QString* a_errorText);
    bool Update(TPrenotazione* a_booking, int32_t a_attempt, TSaveBookingCollision* a_collisions,
                QString* a_errorText) override;
    // The update on a connection the caller holds (inside its own transaction, when it has one).
    static bool Update_SullaConnessione(TSQLiteConnection& a_conn, TPrenotazione* a_booking, QString* a_errorText);
    bool Delete(const QString& a_id) override;
    int32_t DeleteAll() override;
    // Each booking read goes into the booking cache in memory.
    bool Read_StoreInCache(const QStringList& a_ids) override;
    std::unique_ptr<TElencoDi_Prenotazione> SelectBooking_fromIds(const QStringList& a_ids) override;

    // "RECORD=NIL" for null; otherwise one line per field.
    static QString ToDebugText(const TDBRec_PO* a_rec);

private:
    // Select with one more try after 100 ms.
    std::unique_ptr<TPrenotazione> SelectWithRetry(const QString& a_id);
};
