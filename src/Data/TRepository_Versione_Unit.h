#pragma once
// The one-row table Version of the embedded database: the schema version the database has
// reached (0, or no row, before the upgrade; 1 after it), with its row record and repository.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TSQLiteConnection;

class TDBRec_Versione {
public:
    int64_t Id = 0;
    TDateTime CreateDTUTC = 0;  // local date-time of the insert, despite the name
    TDateTime LastWriteDTUTC = 0;
    QString UID;
    int32_t AppVersion = 0;
    int32_t DbVersion = 0;

    // All six fields equal (UID without regard to ASCII letter case).
    [[nodiscard]] bool IsEqual(const TDBRec_Versione& a_other) const;
    // "UID" when UID is empty, else the empty text.
    QString Validate() const;
};

// Operations on an open connection take a connection the caller keeps; GetDbVersion and
// WriteDbVersion without one take a pooled connection of their own.
struct TRepository_Versione {
    TRepository_Versione() = delete;

    using TErrorHook = std::function<void(const QString&)>;
    // Receives "[Versione].<operation> ERR! <message>." of the operations that swallow their
    // errors; nothing by default.
    static void SetErrorHook(TErrorHook a_hook);

    // The schema version: the row's DbVersion, 0 without a row (the table is created when
    // missing), -1 when the table cannot be read or created.
    static int32_t GetDbVersion();
    static int32_t GetDbVersion(TSQLiteConnection& a_conn);
    // Stores the version (inserting or updating the one row); false when it cannot.
    [[nodiscard]] static bool WriteDbVersion(int32_t a_versione);
    [[nodiscard]] static bool WriteDbVersion(TSQLiteConnection& a_conn, int32_t a_versione);

    // Database errors of these two reach the caller.
    [[nodiscard]] static bool TableExists(TSQLiteConnection& a_conn);
    static int32_t Count(TSQLiteConnection& a_conn);  // -1 when the query gives no value

    [[nodiscard]] static bool CreateTable(TSQLiteConnection& a_conn, bool a_transazione);
    [[nodiscard]] static bool DropTable(TSQLiteConnection& a_conn, bool a_transazione);
    // The first row; null when there is none or it cannot be read.
    static std::unique_ptr<TDBRec_Versione> Select(TSQLiteConnection& a_conn);
    [[nodiscard]] static bool Insert(TSQLiteConnection& a_conn, int32_t a_dbVersion);
    // Sets a_rec.LastWriteDTUTC to now and rewrites the row of a_rec.Id.
    [[nodiscard]] static bool Update(TSQLiteConnection& a_conn, TDBRec_Versione& a_rec);
    // Inserts the row into an empty table, updates it when there is exactly one; false for
    // any other count. Database errors of the count reach the caller.
    [[nodiscard]] static bool Insert_or_Update(TSQLiteConnection& a_conn, int32_t a_dbVersion);
    // Database errors reach the caller.
    static bool DeleteAll(TSQLiteConnection& a_conn);
};
