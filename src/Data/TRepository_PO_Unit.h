#pragma once
// The bookings table PO: one row per booking with the columns the program filters and sorts on,
// and the whole booking as its JSON document in Dati. The row record, and the repository that
// runs each statement on a connection handed to it (the caller opens and closes it).
//
// Only the fixed table name goes into SQL text; every value is a bound parameter. An update
// names the modification count it read in its WHERE, so a row changed meanwhile by another
// writer is not overwritten.

#include <QString>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"

class TElencoDi_Prenotazione;
class TPO_CountStato;
class TPrenotazione;
class TSQLiteConnection;
class TSQLiteQuery;
class TTopologia_IndiceCelle;

class TDBRec_PO {
public:
    // All fields equal; CreataDa and ModificatoDa exactly, the other texts without regard to
    // the case of ASCII letters.
    [[nodiscard]] bool IsEqual(const TDBRec_PO& a_other) const;
    // The missing fields, one per line ("POId", "DataOraCreazione", "Codice", "Stato",
    // "DataOraDa", "DataOraA", "OspiteTipo", "Dati"); empty when nothing is missing.
    QString Validate() const;

    QUuid POId;
    TDateTime DataOraCreazione = 0;
    int32_t CreataSorgente = 0;
    QString CreataDa;
    TDateTime DataOraUltimaModifica = 0;
    int32_t NumeroDiModifiche = 0;
    QString ModificatoDa;
    QString Codice;
    int32_t Stato = 0;
    bool UsaDataOraA = false;
    bool DataOraDa_IncludeMattina = false;
    bool DataOraA_IncludePomeriggio = false;
    TDateTime DataOraDa = 0;
    TDateTime DataOraA = 0;
    TDateTime DOIn = 0;
    TDateTime DOOut = 0;
    QUuid ClienteId;
    QString OspiteNome;
    QString OspiteTel;  // no column: never written, empty after a read
    int32_t OspiteTipo = 0;
    int32_t TotAdulti = 0;
    int32_t TotMinori = 0;
    int32_t TotBambini = 0;
    int32_t OspiteFlag = 0;
    QUuid PacchettoId;
    QUuid ContoId;
    QUuid ListinoId;
    Currency TotDaPagare;
    Currency TotPagato;
    Currency TotResiduo;
    bool Pagato = false;
    QString Dati;
    int32_t ClientRowState = 0;
    int32_t ContractType = 0;
    int32_t TotGG = 0;
    QString DatiUlteriori;
};

using TDBRec_PO_List = std::vector<std::unique_ptr<TDBRec_PO>>;

// Told of each batch of bookings a long read (TRepository_PO::Read_ToModel) makes, on the thread
// that made them, while they are fresh in its cache: work on each booking alone can be done there
// instead of in a walk of the whole list afterwards. Calls for different batches may come at once
// from several threads; a batch whose conversion failed is not told. The bookings are the list's
// to be, in row order; they must not be changed.
class IRepository_PO_LottoLetto {
public:
    virtual ~IRepository_PO_LottoLetto() = default;
    // a_lotto: the batch's number, from 0 in row order.
    virtual void LottoLetto(size_t a_lotto, const std::vector<std::unique_ptr<TPrenotazione>>& a_prenotazioni) = 0;
    // The spots whose ids the bookings are to name with the index's own texts (null: none).
    virtual std::shared_ptr<const TTopologia_IndiceCelle> CelleDeiTesti() const { return nullptr; }
};

// While alive, the long reads made on this thread tell a_osservatore of their batches (the one
// set before comes back after).
class TRepository_PO_OsservaLotti {
public:
    explicit TRepository_PO_OsservaLotti(IRepository_PO_LottoLetto* a_osservatore);
    ~TRepository_PO_OsservaLotti();
    TRepository_PO_OsservaLotti(const TRepository_PO_OsservaLotti&) = delete;
    TRepository_PO_OsservaLotti& operator=(const TRepository_PO_OsservaLotti&) = delete;
    static IRepository_PO_LottoLetto* Corrente();

private:
    IRepository_PO_LottoLetto* FPrima;
};

struct TRepository_PO {
    TRepository_PO() = delete;

    using TErrorHook = std::function<void(const QString&)>;
    // Receives the "[PO] <operation> ERR! ..." texts; nothing by default.
    static void SetErrorHook(TErrorHook a_hook);

    // Database errors of TableExists and Count reach the caller.
    [[nodiscard]] static bool TableExists(TSQLiteConnection& a_conn);
    [[nodiscard]] static bool CreateTable(TSQLiteConnection& a_conn, bool a_transazione);
    // Changes nothing (the upgrade adds columns).
    [[nodiscard]] static bool AlterTable(TSQLiteConnection& a_conn);
    [[nodiscard]] static bool DropTable(TSQLiteConnection& a_conn, bool a_transazione);
    // Rows; -1 when the query gives no value.
    static int32_t Count(TSQLiteConnection& a_conn);
    static int Count(const TDBRec_PO_List* a_list);
    // The counts per state (those read so far when the query fails).
    static std::unique_ptr<TPO_CountStato> SelectCount_Stato(TSQLiteConnection& a_conn);
    [[nodiscard]] static bool Exists(TSQLiteConnection& a_conn, const QUuid& a_poId);
    // Null for the empty GUID, no row or a failure.
    static std::unique_ptr<TDBRec_PO> Select(TSQLiteConnection& a_conn, const QUuid& a_poId);
    static std::unique_ptr<TDBRec_PO> Select_Codice(TSQLiteConnection& a_conn, const QString& a_codice);
    // Every row for a null or empty selection; the selection record is taken and freed.
    static std::unique_ptr<TDBRec_PO_List> SelectAll(TSQLiteConnection& a_conn,
                                                     std::unique_ptr<TDBRec_PO_SelectArgs> a_args);
    // Puts the statement into a query not yet opened; the selection stays the caller's. Always true.
    static bool PrepareQuery_SelectAll(TSQLiteQuery& a_query, const TDBRec_PO_SelectArgs* a_args);
    // The statement PrepareQuery_SelectAll puts on that connection: the selection's own text,
    // with a selection of both ends of a period told to walk the (DataOraA, DataOraDa) index when
    // the database has it (the planner left alone picks the end-day index and reads every row
    // ending after the period's start from the table, a season's worth for one day). The rows
    // are the same either way.
    static QString SQLSelectAll(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs* a_args);
    // The memory map PrepareQuery_SelectAll gives the connection for that selection (bytes): a
    // period of a few days reads its pages mapped (no copy per page read); a longer one, or no
    // period, reads them copied, as a mapped season would count the whole file in the program's
    // memory.
    static int64_t MemoriaMappataPer(const TDBRec_PO_SelectArgs* a_args);
    // Sets that map on the connection (a pooled connection keeps what the last reading set).
    static void ImpostaMemoriaMappata(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs* a_args);
    // Every row of an open query; null when reading fails.
    static std::unique_ptr<TDBRec_PO_List> Read(TSQLiteQuery& a_query);
    // Every row of an open query as a booking, appended to the list; the document overrides the
    // columns it holds (a document that cannot be read leaves the columns alone). False when an
    // exception stops the reading (what was read stays).
    [[nodiscard]] static bool Read_ToModel(TSQLiteQuery& a_query, TElencoDi_Prenotazione* a_bookings);
    // The reading of a period split by the stay's end into parts read side by side, each on a
    // connection of its own from the pool, every one in the same state of the database (a_conn
    // holds the write lock while they start); the bookings come as Read_ToModel gives them, in the
    // order of the one statement, a_ok false when the reading failed. False when the reading is
    // not split (no period, a small table, no (end, start) index, too few connections or
    // processors, the lock not had): nothing was read then.
    [[nodiscard]] static bool Read_ToModel_InParti(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs* a_args,
                                                   TElencoDi_Prenotazione* a_bookings, bool& a_ok);
    // The rows a table holds at least (by its highest row id) for the readings of a few days to
    // be split (40,000; 0: any table); a longer period's, from an eighth of them.
    static void ImpostaRighePerLeParti(int64_t a_righe);
    // Gives a new POId when empty and the creation time when zero, resets the modification
    // fields, validates (raising "Prenotazione Insert " + the missing fields) and inserts. False
    // on a database error; other exceptions pass.
    [[nodiscard]] static bool Insert(TSQLiteConnection& a_conn, TDBRec_PO& a_rec);
    // The INSERT with the record as it is; false on any exception.
    [[nodiscard]] static bool Insert_Plain(TSQLiteConnection& a_conn, const TDBRec_PO& a_rec);
    // Sets the modification time (a_modTimeUTC, or now in UTC when 0) and the count plus one,
    // then rewrites the row whose POId and count are those the record held. False when no row
    // matched (missing, or changed meanwhile) or on a database error; the record keeps the new
    // time and count only on success.
    [[nodiscard]] static bool Update(TSQLiteConnection& a_conn, TDBRec_PO& a_rec, TDateTime a_modTimeUTC = 0);
    [[nodiscard]] static bool Delete(TSQLiteConnection& a_conn, const QUuid& a_poId);
    // Rows deleted; 0 on failure.
    static int32_t DeleteAll(TSQLiteConnection& a_conn);
};
