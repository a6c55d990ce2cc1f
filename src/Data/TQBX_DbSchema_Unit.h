#pragma once
// The schema of the embedded bookings database "cx2.sdb", declared once: the creation and
// removal statements of its four tables (Version, PO, PO_POSS, PO_COD), their columns and
// indexes. Every table and column name is registered as an SQL identifier of the program, so
// that the helpers that must write a name into a statement accept exactly these.
//
// The repositories of the tables create and drop them through here; the local database
// controller builds a whole new database from these statements.

#include <QString>
#include <QStringList>

class TSQLiteConnection;

enum class TQBX_DbTabella { Version, PO, PO_POSS, PO_COD };

struct TQBX_DbSchema {
    TQBX_DbSchema() = delete;

    // Registers every table, column and index name (once per process; every operation below
    // calls it, so callers need not).
    static void RegistraIdentificatori();

    static QString NomeTabella(TQBX_DbTabella a_tabella);
    // The exact creation script of the table (PO: the table and its six indexes).
    static QString CreateStatement(TQBX_DbTabella a_tabella);
    // The removal script (PO: its indexes first).
    static QString DropStatement(TQBX_DbTabella a_tabella);
    // The columns in table order.
    static QStringList Colonne(TQBX_DbTabella a_tabella);
    // The index names (only PO has indexes).
    static QStringList Indici(TQBX_DbTabella a_tabella);

    // Whether the table exists. Database errors reach the caller.
    [[nodiscard]] static bool TableExists(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella);
    // The names of the table's columns as the database holds them (PRAGMA table_info); empty
    // when the table does not exist. Database errors reach the caller.
    static QStringList ColonneNelDb(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella);

    // Runs the creation / removal script; with a_transazione inside a transaction of its own (a
    // savepoint when one is open), which an exception rolls back. True when the script reports
    // no changed rows. Database errors reach the caller.
    [[nodiscard]] static bool CreateTable(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella,
                                          bool a_transazione);
    [[nodiscard]] static bool DropTable(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella, bool a_transazione);
    // Runs any DDL script the same way.
    [[nodiscard]] static bool EseguiScript(TSQLiteConnection& a_connection, const QString& a_script,
                                           bool a_transazione);
};
