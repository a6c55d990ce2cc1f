#pragma once
// The booking-code counter of the embedded database: the table PO_COD (one row in use: the
// first that the plain select returns), its record and repository, the counter operation that
// peeks, advances or overwrites the progressive number, and the fixed-format code made from it.
//
// The counter is read and advanced inside one write transaction (BEGIN IMMEDIATE), so two
// connections, threads or processes never hand out the same number.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TSQLiteConnection;

class TDBRec_PO_Codice {
public:
    // All ten fields equal, texts exactly.
    [[nodiscard]] bool IsEqual(const TDBRec_PO_Codice& a_other) const;
    // "" when valid; else "DeviceId\n" and/or "CodiceDeviceData\n" for the missing required fields.
    QString Validate() const;

    int64_t Id = 0;
    TDateTime UltimaModificaDT = 0;  // local time of the last insert or update
    int32_t UltimaModificaCnt = 0;
    QString DeviceId;    // required
    QString DeviceText;  // NULL in the table when empty
    int32_t CodiceFormato = 0;
    QString CodiceDeviceData;   // required; the device code of the counter
    int32_t CodicePOCount = 0;  // the number the next code uses
    TDateTime UltimoCodiceDT = 0;
    QString UltimoCodice;
};

using TDBRec_PO_Codice_List = std::vector<std::unique_ptr<TDBRec_PO_Codice>>;

// Ordinals are stored: never reorder.
enum class TBookingCode_EmbeddedRepository_CreateCodeOperation : uint8_t {
    bcercco_Peek = 0,  // read the counter
    bcercco_Next = 1,  // advance it
    bcercco_Set = 2,   // overwrite it
};

struct TCalvexa_PO_Codice_Generatore {
    TCalvexa_PO_Codice_Generatore() = delete;
    // The operator's booking-code prefix (trimmed; none without a valid login), then
    // max(a_lastCount, 0) + 1 with at least six digits, then a_deviceData; a_lastCount becomes
    // that number. a_formato is not used.
    static QString Genera(int32_t a_formato, const QString& a_deviceData, int32_t& a_lastCount);
};

struct TRepository_PO_Codice {
    TRepository_PO_Codice() = delete;

    using TErrorHook = std::function<void(const QString&)>;
    // Receives "[PO_Codice].<operation> ERR! ..." texts; nothing by default.
    static void SetErrorHook(TErrorHook a_hook);

    // Database errors of TableExists and Count reach the caller.
    [[nodiscard]] static bool TableExists(TSQLiteConnection& a_connection);
    [[nodiscard]] static bool CreateTable(TSQLiteConnection& a_connection, bool a_useTransaction);
    [[nodiscard]] static bool DropTable(TSQLiteConnection& a_connection, bool a_useTransaction);
    static int32_t Count(TSQLiteConnection& a_connection);
    static int Count(const TDBRec_PO_Codice_List* a_list);
    [[nodiscard]] static bool Exists(TSQLiteConnection& a_connection, int64_t a_id);
    // The rows of the device; null when reading fails.
    static std::unique_ptr<TDBRec_PO_Codice_List> SelectAll(TSQLiteConnection& a_connection, const QString& a_deviceId);
    // a_id > 0: that row; otherwise the first row of the plain select. Null when none or on failure.
    static std::unique_ptr<TDBRec_PO_Codice> Select(TSQLiteConnection& a_connection, int64_t a_id);
    // Stamps the record (now, count 0), then inserts it and sets a_rec.Id. A record that does
    // not validate raises with the validation text and writes nothing. True for one row added.
    [[nodiscard]] static bool Insert(TSQLiteConnection& a_connection, TDBRec_PO_Codice& a_rec);
    // Stamps (now, count + 1) and rewrites the row of a_rec.Id; true for one row changed.
    [[nodiscard]] static bool Update(TSQLiteConnection& a_connection, TDBRec_PO_Codice& a_rec);
    [[nodiscard]] static bool Delete(TSQLiteConnection& a_connection, int64_t a_id);
    static bool DeleteAll(TSQLiteConnection& a_connection);

    // The counter operation, in one transaction (a savepoint inside one already open): creates
    // the table when missing and the default row when it is empty, makes the fixed-format code
    // of the counter, hands out the counter as read (ANumber) and the row's device code, and for
    // Next advances the counter (storing the code) or for Set overwrites it. Raises
    // "CreateTable", "Insert", "Select" or "Update", or a database error; then nothing is written.
    static QString CreaNuovoCodice(TSQLiteConnection& a_connection,
                                   TBookingCode_EmbeddedRepository_CreateCodeOperation AOperation,
                                   int32_t ASetOperation_NewValue, int32_t& ANumber, QString& ADeviceCode);
    // The same on a pooled connection of the embedded database; never raises: "" on failure
    // (with the reason in AErrorMessage when given).
    static QString CreaNuovoCodice(TBookingCode_EmbeddedRepository_CreateCodeOperation AOperation,
                                   int32_t ASetOperation_NewValue, int32_t& ANumber, QString& ADeviceCode,
                                   QString* AErrorMessage = nullptr);
};
