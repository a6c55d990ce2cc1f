#pragma once
// The embedded bookings database "cx2.sdb" in the season's "Db" folder: where it and its
// template live, putting it in place at start (a copy of the bundle's template, or a new
// database built from the program's own schema when the bundle has none), the pooled
// connections, the schema upgrade, and the creation and removal of its tables.
//
// Every connection of this database runs in WAL journal mode, waits up to about 5 s for a lock
// held by another connection, and enforces foreign keys.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class ILogFileController;
class TSQLiteConnection;

class TDDL_CreateDb_Result : public TObject {
public:
    TDDL_CreateDb_Result(int32_t a_numeroDiErrori, QString a_errorText)
        : FNumeroDiErrori(a_numeroDiErrori), FErrorText(std::move(a_errorText)) {}

    int32_t FNumeroDiErrori;  // tables that could not be created, plus one for an exception
    QString FErrorText;       // one line per failure, separated by line feeds
};

struct TQBX_DbLocalController {
    TQBX_DbLocalController() = delete;

    // The database path with its macros unresolved / resolved.
    static QString GetDbRelativePathAndName();
    static QString RisolviPercorsoENomeDb();
    // "$(BUNDLE)\DbTemplate\cxTemplate.sdb" resolved.
    static QString RisolviPercorsoENomeDb_Template();
    // The parameters every connection of this database adds to the two fixed lines.
    static QStringList ParametriDiConnessione();

    // When the database file is missing: copies the template there (never over an existing
    // file), or, without a template, builds a new database from the schema. Creations take turns,
    // also between programs started at once: one that finds the file put in place by another while
    // it waited keeps that file. Raises "[Db] Impossibile creare il database dal modello. ..." on
    // failure.
    static void CopiaModelloSeNecessario();
    // A new database file holding the whole schema, the content the template must have. The
    // file appears whole or not at all; raises when it exists already or cannot be made.
    static void CreaDatabaseDaSchema(const QString& a_pathAndName);
    // Called while a new database is made, its schema whole in its temporary file and not yet
    // under its name (a test stops the process there).
    static std::function<void()>& DuranteLaCreazione();

    // The start-up: what an interrupted creation left beside the database removed, the database
    // file in place ("[Copia] ..."; with a_puoCreareDatabase false a missing file is not made and
    // the start stops with "Il database delle prenotazioni ... non c'è"), a file without tables
    // given the schema, a file that cannot be opened kept and reported ("... non può essere
    // aperto: <reason>"), the connection definition ("[ConnDef] ..."), the connection manager
    // with its pooled connections ("[ManInst] ..."), the schema upgrade. A failed upgrade stops
    // the start only when the bookings table still lacks columns the program writes; otherwise
    // its lines go to the log and the next start tries again. a_log may be null.
    static void AppStart(ILogFileController* a_log, bool a_puoCreareDatabase = true);
    // Removes "cx2.sdb.new-*.sdb" with its "-wal", "-shm" and "-journal" files from the database
    // folder: the leftovers of a creation that was interrupted. A creation under way, in this
    // program or another, is waited for, so its file is never taken for a leftover. Answers the
    // names removed.
    static QStringList RimuoviCreazioniInterrotte();
    // Opens the database file as it is and gives the schema to a file without any table (a new
    // or 0-byte file holds no data). Raises, naming the file and the reason, when it cannot be
    // opened or read; the file is then left as it is. True when the schema was built.
    static bool VerificaOInizializzaFile(const QString& a_pathAndName);
    // The bookings stored in the database file, read without changing it; -1 when the file
    // cannot be read as a bookings database (missing, damaged, without the bookings table).
    static int64_t ContaPrenotazioni(const QString& a_pathAndName);
    // "Il database delle prenotazioni "<path>" non può essere aperto: <reason>. ...".
    static QString MessaggioDatabaseNonApribile(const QString& a_pathAndName, const QString& a_motivo);
    // The reason of an SQLite failure in the operator's words, with SQLite's own text after it.
    static QString MotivoErroreSQLite(const std::exception& a_errore);
    static void AppTerminate();

    // Creates the four tables inside one transaction; each table's creation is atomic on its
    // own, and an exception rolls everything back. Never raises.
    static std::unique_ptr<TDDL_CreateDb_Result> DDL_CreateDb(TSQLiteConnection& a_connection);
    // Runs DDL_CreateDb as a database task; PuoiUsareIlDatabase tells when it has succeeded.
    static void CreateDb_IfNotExists();
    [[nodiscard]] static bool PuoiUsareIlDatabase();
    // Drops the bookings table through the manager's shared connection.
    static void DropDb();
};
