#pragma once
// The upgrade of the embedded database's schema, run at every start. Version 0 (no Version
// row, or a row with 0) gets the six columns that later releases added to the bookings table
// PO, then version 1 is written. Each statement stands on its own: one that succeeded stays
// applied when a later one fails (a failed statement is tried once more), columns already there
// are found with PRAGMA table_info, and the version is written only when every step succeeded,
// so a failed upgrade leaves version 0 and the next start tries again from where it stopped.
//
// Every routine appends its lines (each ending with a line feed) to the log text when one is
// given.

#include <QString>
#include <QStringList>
#include <cstdint>

class TSQLiteConnection;

// Runs the upgrade on a pooled connection; true when it ended without errors.
[[nodiscard]] bool AggiornaDatabase();
[[nodiscard]] bool AggiornaDatabase(QString* a_log);

// The steps, on one connection; each statement commits on its own.
[[nodiscard]] bool AggiornaDatabaseDallaVersione(TSQLiteConnection& a_conn, int32_t a_versioneCorrente, QString* a_log);
[[nodiscard]] bool AggiornaAllaVersione1(TSQLiteConnection& a_conn, QString* a_log);
[[nodiscard]] bool EseguiSqlDiAggiornamento(TSQLiteConnection& a_conn, const QString& a_sql, QString* a_log);
[[nodiscard]] bool ScriviVersioneDb(TSQLiteConnection& a_conn, int32_t a_versione, QString* a_log);

// The lines of an upgrade log that report a failure ("[DbUpgrade] ERR! ...") followed by its
// closing line, joined by line feeds: the text a failed start shows.
QString AggiornaDatabase_TestoErrore(const QString& a_log);

// The columns version 1 adds to PO that the table still lacks (all of them when it cannot be read).
QStringList AggiornaDatabase_ColonneMancanti(TSQLiteConnection& a_conn);
