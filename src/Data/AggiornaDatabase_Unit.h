#pragma once
// The upgrade of the embedded database's schema, run at every start. Version 0 (no Version
// row, or a row with 0) gets the six columns that later releases added to the bookings table
// PO, then version 1 is written. The whole run is one transaction on one connection: columns
// already there are found with PRAGMA table_info, the version is written inside the same
// transaction, and any failure rolls everything back, so the database keeps its old version
// and the next start tries again.
//
// Every routine appends its lines (each ending with a line feed) to the log text when one is
// given.

#include <QString>
#include <cstdint>

class TSQLiteConnection;

// Runs the upgrade on a pooled connection; true when it ended without errors and was committed.
[[nodiscard]] bool AggiornaDatabase();
[[nodiscard]] bool AggiornaDatabase(QString* a_log);

// The steps, on a connection whose transaction the caller holds.
[[nodiscard]] bool AggiornaDatabaseDallaVersione(TSQLiteConnection& a_conn, int32_t a_versioneCorrente, QString* a_log);
[[nodiscard]] bool AggiornaAllaVersione1(TSQLiteConnection& a_conn, QString* a_log);
[[nodiscard]] bool EseguiSqlDiAggiornamento(TSQLiteConnection& a_conn, const QString& a_sql, QString* a_log);
[[nodiscard]] bool ScriviVersioneDb(TSQLiteConnection& a_conn, int32_t a_versione, QString* a_log);

// The lines of an upgrade log that report a failure ("[DbUpgrade] ERR! ...") followed by its
// closing line, joined by line feeds: the text a failed start shows.
QString AggiornaDatabase_TestoErrore(const QString& a_log);
