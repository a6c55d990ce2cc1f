/*
 * Keeps the SQL text and the name lists of four SQLite tables side by side and runs the scripts on
 * a connection the caller supplies. A table value selects its script, name, columns and indexes
 * through switches over constant strings built at first use. The methods that touch a database
 * first register all names, then either query the database or pass a script to EseguiScript, which
 * decides about the transaction. The scripts and the column lists are separate copies of the same
 * facts, so a change to a column has to be made in both.
 */
#include "Data/TQBX_DbSchema_Unit.h"

#include <mutex>

#include "Foundation/SQL_Utils_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The adjacent literals are joined by the compiler into one string, so only the last carries the
// _s suffix. Id is an INTEGER PRIMARY KEY, which SQLite treats as the row id and fills in itself
// when an insert leaves it out. IF NOT EXISTS lets the script run again without touching an
// existing table.
const QString& CreateVersion() {
    static const QString s =
        u"CREATE TABLE IF NOT EXISTS Version (Id                 INTEGER PRIMARY KEY,"
        u"CreateDTUTC        DATETIME NOT NULL,LastWriteDTUTC     DATETIME,"
        u"UID                NVARCHAR2(255) NOT NULL,AppVersion         INTEGER NOT NULL,"
        u"DbVersion          INTEGER NOT NULL);"_s;
    return s;
}

// Seven statements in one script: the table, then its six indexes. The table has no IF NOT EXISTS,
// so running this where PO already exists raises an error at the first statement, unlike the
// scripts of the other tables. SQLite does not enforce the declared lengths: NVARCHAR2(120) gives
// text affinity and accepts longer values, while names such as GUID, DATETIME and CURRENCY give
// numeric affinity.
const QString& CreatePO() {
    static const QString s =
        u"CREATE TABLE PO (POId                   GUID      NOT NULL  PRIMARY KEY,"
        u"DataOraCreazione       DATETIME  NOT NULL,CreataSorgente         INTEGER   NOT NULL,"
        u"CreataDa               NVARCHAR2(120),DataOraUltimaModifica  DATETIME,"
        u"NumeroDiModifiche      INTEGER   NOT NULL,ModificatoDa           NVARCHAR2(120),"
        u"ClientRowState         INTEGER   NOT NULL,Codice                 NVARCHAR2(120) NOT NULL,"
        u"Stato                  INTEGER   NOT NULL,DataOraU               BOOLEAN   NOT NULL,"
        u"DataOraDaM             BOOLEAN   NOT NULL,DataOraAP              BOOLEAN   NOT NULL,"
        u"DataOraDa              DATETIME  NOT NULL,DataOraA               DATETIME  NOT NULL,"
        u"ContractType           INTEGER   NOT NULL,TotGG                  INTEGER   NOT NULL,"
        u"DOIn                   DATETIME,DOOut                  DATETIME,PacchettoId            GUID,"
        u"ClienteId              GUID,OspiteNome             NVARCHAR2(120),"
        u"OspiteTipo             INTEGER   NOT NULL,TotAdulti              INTEGER   NOT NULL,"
        u"TotMinori              INTEGER   NOT NULL,TotBambini             INTEGER   NOT NULL,"
        u"OspiteFlag             INTEGER   NOT NULL,ContoId                GUID,ListinoId              GUID,"
        u"TotDaPagare            CURRENCY  NOT NULL,TotPagato              CURRENCY  NOT NULL,"
        u"TotResiduo             CURRENCY  NOT NULL,Pagato                 BOOLEAN   NOT NULL,"
        u"Dati                   WTEXT NOT NULL,DatiUlteriori          WTEXT NOT NULL);"
        u"CREATE INDEX IF NOT EXISTS po_codice_idx ON PO (Codice);"
        u"CREATE INDEX IF NOT EXISTS po_stato_idx ON PO (Stato);"
        u"CREATE INDEX IF NOT EXISTS po_da_idx ON PO (DataOraDa);"
        u"CREATE INDEX IF NOT EXISTS po_a_idx  ON PO (DataOraA);"
        u"CREATE INDEX IF NOT EXISTS po_clienteId_idx  ON PO (ClienteId);"
        u"CREATE INDEX IF NOT EXISTS po_pagato_idx ON PO (Pagato);"_s;
    return s;
}

// Rows here belong to a PO row through ParentPOId. Deleting the parent removes them only on
// connections where SQLite's foreign key enforcement is switched on; there, an insert also needs
// an existing PO row. SQLite accepts this statement even before PO has been created.
const QString& CreatePO_POSS() {
    static const QString s =
        u"CREATE TABLE IF NOT EXISTS PO_POSS (PO_POSS_Id             GUID      NOT NULL  PRIMARY KEY,"
        u"ParentPOId             GUID      NOT NULL,AreaId                 GUID      NOT NULL,"
        u"CellaId                GUID      NOT NULL,SCod                   NVARCHAR2(40),"
        u"Riga                   INTEGER,Colonna                INTEGER,NumR                   INTEGER,"
        u"NumA                   INTEGER,DtIn                   DATETIME,DtOut                  DATETIME,"
        u"Ospite                 NVARCHAR2(255),NumAdulti              INTEGER,NumMinori              INTEGER,"
        u"FOREIGN KEY(ParentPOId) REFERENCES PO(POId) ON DELETE CASCADE);"_s;
    return s;
}

// Apart from the key, every column may be null, so a row can be inserted before any of its values
// is known.
const QString& CreatePO_COD() {
    static const QString s =
        u"CREATE TABLE IF NOT EXISTS PO_COD (Id                 INTEGER PRIMARY KEY,"
        u"UltimaModificaDT   DATETIME,UltimaModificaCnt  INTEGER,DeviceId           NVARCHAR2(255),"
        u"DeviceText         NVARCHAR2(255),CodiceFormato      INTEGER,CodiceDeviceData   NVARCHAR2(40),"
        u"CodicePOCount      INTEGER,UltimoCodiceDT     DATETIME,UltimoCodice       NVARCHAR2(255));"_s;
    return s;
}

// Must name the same columns in the same order as CreateVersion; nothing checks the two against
// each other.
const QStringList& ColonneVersion() {
    static const QStringList l{u"Id"_s,  u"CreateDTUTC"_s, u"LastWriteDTUTC"_s,
                               u"UID"_s, u"AppVersion"_s,  u"DbVersion"_s};
    return l;
}

// The 35 columns of CreatePO in script order. A column added to the script but not here would be
// missing from Colonne and would not be registered as an identifier.
const QStringList& ColonnePO() {
    static const QStringList l{u"POId"_s,
                               u"DataOraCreazione"_s,
                               u"CreataSorgente"_s,
                               u"CreataDa"_s,
                               u"DataOraUltimaModifica"_s,
                               u"NumeroDiModifiche"_s,
                               u"ModificatoDa"_s,
                               u"ClientRowState"_s,
                               u"Codice"_s,
                               u"Stato"_s,
                               u"DataOraU"_s,
                               u"DataOraDaM"_s,
                               u"DataOraAP"_s,
                               u"DataOraDa"_s,
                               u"DataOraA"_s,
                               u"ContractType"_s,
                               u"TotGG"_s,
                               u"DOIn"_s,
                               u"DOOut"_s,
                               u"PacchettoId"_s,
                               u"ClienteId"_s,
                               u"OspiteNome"_s,
                               u"OspiteTipo"_s,
                               u"TotAdulti"_s,
                               u"TotMinori"_s,
                               u"TotBambini"_s,
                               u"OspiteFlag"_s,
                               u"ContoId"_s,
                               u"ListinoId"_s,
                               u"TotDaPagare"_s,
                               u"TotPagato"_s,
                               u"TotResiduo"_s,
                               u"Pagato"_s,
                               u"Dati"_s,
                               u"DatiUlteriori"_s};
    return l;
}

// The same six names appear in CreatePO and again in DropStatement. An index added to one place
// has to be added to all three.
const QStringList& IndiciPO() {
    static const QStringList l{u"po_codice_idx"_s, u"po_stato_idx"_s,     u"po_da_idx"_s,
                               u"po_a_idx"_s,      u"po_clienteId_idx"_s, u"po_pagato_idx"_s};
    return l;
}

// The 14 columns of CreatePO_POSS; the FOREIGN KEY clause at the end of that script is a
// constraint and so has no entry here.
const QStringList& ColonnePO_POSS() {
    static const QStringList l{u"PO_POSS_Id"_s, u"ParentPOId"_s, u"AreaId"_s,    u"CellaId"_s,  u"SCod"_s,
                               u"Riga"_s,       u"Colonna"_s,    u"NumR"_s,      u"NumA"_s,     u"DtIn"_s,
                               u"DtOut"_s,      u"Ospite"_s,     u"NumAdulti"_s, u"NumMinori"_s};
    return l;
}

const QStringList& ColonnePO_COD() {
    static const QStringList l{u"Id"_s,
                               u"UltimaModificaDT"_s,
                               u"UltimaModificaCnt"_s,
                               u"DeviceId"_s,
                               u"DeviceText"_s,
                               u"CodiceFormato"_s,
                               u"CodiceDeviceData"_s,
                               u"CodicePOCount"_s,
                               u"UltimoCodiceDT"_s,
                               u"UltimoCodice"_s};
    return l;
}

// Drives the registration below. A new table value must be added here as well as to the switches,
// or its names stay unregistered.
constexpr TQBX_DbTabella kTutte[] = {TQBX_DbTabella::Version, TQBX_DbTabella::PO, TQBX_DbTabella::PO_POSS,
                                     TQBX_DbTabella::PO_COD};

}  // namespace

// Threads that arrive together wait until the first has finished, so on return the names are
// registered whoever did the work. If the registration throws, the flag stays unset and the next
// call tries again.
void TQBX_DbSchema::RegistraIdentificatori() {
    static std::once_flag once;
    std::call_once(once, [] {
        QStringList names;
        // Each table adds its own name, its columns and its indexes: PO gives 1 + 35 + 6 = 42
        // entries, Version 1 + 6 + 0 = 7. The column name Id is added twice, by Version and by
        // PO_COD.
        for (TQBX_DbTabella t : kTutte) names << NomeTabella(t) << Colonne(t) << Indici(t);
        TQBX_SQLHelper::RegisterSchemaIdentifiers(names);
    });
}

// The switch has no default, so a compiler with switch warnings enabled can point out a table
// value that was added without a case. The same holds for the other switches on the table.
QString TQBX_DbSchema::NomeTabella(TQBX_DbTabella a_tabella) {
    switch (a_tabella) {
        case TQBX_DbTabella::Version:
            return u"Version"_s;
        case TQBX_DbTabella::PO:
            return u"PO"_s;
        case TQBX_DbTabella::PO_POSS:
            return u"PO_POSS"_s;
        case TQBX_DbTabella::PO_COD:
            return u"PO_COD"_s;
    }
    // Reached only with a value outside the enumeration, for instance one cast from an integer.
    return QString();
}

QString TQBX_DbSchema::CreateStatement(TQBX_DbTabella a_tabella) {
    switch (a_tabella) {
        case TQBX_DbTabella::Version:
            return CreateVersion();
        case TQBX_DbTabella::PO:
            return CreatePO();
        case TQBX_DbTabella::PO_POSS:
            return CreatePO_POSS();
        case TQBX_DbTabella::PO_COD:
            return CreatePO_COD();
    }
    return QString();
}

// Every statement has IF EXISTS, so the script also succeeds on a database where the table or some
// indexes are absent. With foreign key enforcement on, SQLite deletes the rows of PO before
// dropping it, which also cascades to the PO_POSS rows that refer to them.
QString TQBX_DbSchema::DropStatement(TQBX_DbTabella a_tabella) {
    switch (a_tabella) {
        case TQBX_DbTabella::Version:
            return u"DROP TABLE IF EXISTS Version;"_s;
        case TQBX_DbTabella::PO:
            return u"DROP INDEX IF EXISTS po_codice_idx;DROP INDEX IF EXISTS po_stato_idx;"
                   u"DROP INDEX IF EXISTS po_da_idx;DROP INDEX IF EXISTS po_a_idx;"
                   u"DROP INDEX IF EXISTS po_clienteId_idx;DROP INDEX IF EXISTS po_pagato_idx;"
                   u"DROP TABLE IF EXISTS PO;"_s;
        case TQBX_DbTabella::PO_POSS:
            return u"DROP TABLE IF EXISTS PO_POSS;"_s;
        case TQBX_DbTabella::PO_COD:
            return u"DROP TABLE IF EXISTS PO_COD;"_s;
    }
    return QString();
}

// Gives the declared columns; ColonneNelDb gives those the database really has. Comparing the two
// shows whether an existing file differs from the declaration.
QStringList TQBX_DbSchema::Colonne(TQBX_DbTabella a_tabella) {
    switch (a_tabella) {
        case TQBX_DbTabella::Version:
            return ColonneVersion();
        case TQBX_DbTabella::PO:
            return ColonnePO();
        case TQBX_DbTabella::PO_POSS:
            return ColonnePO_POSS();
        case TQBX_DbTabella::PO_COD:
            return ColonnePO_COD();
    }
    return {};
}

QStringList TQBX_DbSchema::Indici(TQBX_DbTabella a_tabella) {
    return a_tabella == TQBX_DbTabella::PO ? IndiciPO() : QStringList();
}

// Registration comes first because the helper works with a name from this schema.
bool TQBX_DbSchema::TableExists(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella) {
    RegistraIdentificatori();
    return TQBX_SQLHelper::TableExists(a_connection, NomeTabella(a_tabella));
}

QStringList TQBX_DbSchema::ColonneNelDb(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella) {
    RegistraIdentificatori();
    TSQLiteQuery query(a_connection);
    query.SetSQL(u"PRAGMA table_info("_s + TQBX_SQLHelper::QuoteIdentifier(NomeTabella(a_tabella)) + u")"_s);
    query.Open();
    QStringList names;
    // The result has one row per column of the table, with the column's name in the field "name".
    // The field's position is looked up once, after Open, and reused for every row.
    const int nameField = query.FieldIndex(u"name"_s);
    for (; !query.Eof(); query.Next()) names << query.Fields(nameField).AsString();
    return names;
}

// For PO, a_transazione makes table and indexes appear together or not at all.
bool TQBX_DbSchema::CreateTable(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella, bool a_transazione) {
    RegistraIdentificatori();
    return EseguiScript(a_connection, CreateStatement(a_tabella), a_transazione);
}

bool TQBX_DbSchema::DropTable(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella, bool a_transazione) {
    RegistraIdentificatori();
    return EseguiScript(a_connection, DropStatement(a_tabella), a_transazione);
}

// With a transaction, an exception from ExecSQL skips Commit and the destructor of the transaction
// rolls back. The bool reflects only the row count, so false does not mean that the script was
// undone.
bool TQBX_DbSchema::EseguiScript(TSQLiteConnection& a_connection, const QString& a_script, bool a_transazione) {
    // Here the caller's own transaction, if there is one, covers the script. Without one SQLite
    // commits statement by statement: if the third of seven fails, the first two stay in effect.
    if (!a_transazione) return a_connection.ExecSQL(a_script) == 0;
    TSQLiteTransaction transaction(a_connection);
    const int changed = a_connection.ExecSQL(a_script);
    // Commits whatever the count was; the count is compared with zero only afterwards.
    transaction.Commit();
    return changed == 0;
}
