#pragma once
// Direct access to the LAN server's bookings table through the REST client: counts, counts per
// state, one record, the records of a period, the records changed since a time, and emptying the
// table. New and changed bookings never go this way; they are sent as requests. Every access
// holds the server lock (re-entrant for its holder); a missing connection or a refused lock gives
// none, false or -1 without an exception.
//
// Reads are one SQL text each, sent as the server framework's clients send it ("<root>?sql="),
// with the bound values written into it in the framework's inline form: only the fixed statement
// text and the period's packed date-times ever reach the server, never a text of a booking or of
// a filter. The optional a_errorText receives the reason of a failure ("" on success): the
// server unreachable, its refusal (access rights or authentication), its error text, or a reply
// that is not a table.

#include <QString>
#include <cstdint>
#include <memory>

class TDBRec_PO_SelectArgs;
class TElencoDi_Prenotazione;
class TPO_CountStato;
class TPrenotazione;
class TSQLRecordBooking;
class TSQLRestClientHTTP;
class TSQLTableJSON;

struct TORM {
    TORM() = delete;

    // The REST client of the running program's server client controller, or null.
    static std::shared_ptr<TSQLRestClientHTTP> GetORMClient();
    // The table name the client's model gives the class; "" without a connection.
    static QString GetSqlTableName(const QString& a_recordClassName);
    static QString GetSqlTableName_PO();

    // The rows of one statement (caller owns), or null; nothing is sent for an empty text.
    static std::unique_ptr<TSQLTableJSON> Execute(const QString& a_label, const QString& a_sql,
                                                  QString* a_errorText = nullptr);
    // False with 0 when there is no answer.
    [[nodiscard]] static bool Count(int32_t& a_count, QString* a_errorText = nullptr);
    // The counts read (all 0 when nothing could be read).
    static std::unique_ptr<TPO_CountStato> Count_Stato(QString* a_errorText = nullptr);
    // "GET <root>/Booking/<id>"; null when there is none (404) or on failure.
    static std::unique_ptr<TSQLRecordBooking> SelectOne(int64_t a_id, QString* a_errorText = nullptr);
    // The records whose stay overlaps the selection's dates; every record without dates. Raises
    // "SelectMany" when only one of the two dates is set.
    static std::unique_ptr<TSQLTableJSON> SelectMany(const TDBRec_PO_SelectArgs* a_args, QString* a_errorText = nullptr);
    // The records changed after that time (a packed date-time).
    static std::unique_ptr<TSQLTableJSON> GetPOModificate(int64_t a_modTime, QString* a_errorText = nullptr);
    // 0 when the server emptied the table, -1 otherwise.
    static int32_t DeleteAll();
    static QString SelectOne_ReadAsText_Debug(int64_t a_id);
    static QString ToDebugText(const TSQLRecordBooking* a_record);
};

struct TPrenotazione_RepRestMormot_Conversione {
    TPrenotazione_RepRestMormot_Conversione() = delete;
    // A booking from its record: the document read, then the record's id as the booking id and
    // its modification time (its creation time when never modified). A document that does not
    // read whole gives the booking with its damage mark (TPrenotazione::IsDanneggiata).
    static std::unique_ptr<TPrenotazione> CreatePO(const TSQLRecordBooking& a_record);
    // One booking per row (room for 10000 when a_capacity is 0 or less); the list's ModTimeMax
    // is the largest modification time read; a damaged booking comes marked among the others.
    static std::unique_ptr<TElencoDi_Prenotazione> Table_to_Models(const TSQLTableJSON* a_records, int a_capacity);
};
