#include "Data/TQBX_DbLocalController_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <sqlite3.h>

#include "Data/AggiornaDatabase_Unit.h"
#include "Foundation/BloccoSuFile_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"
#include "Data/TQBX_DbTask_Unit.h"
#include "Foundation/TQBX_DosUtils_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Data/TRepository_Versione_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_creazioneDbInCorso{false};
std::atomic<bool> g_dbUtilizzabile{false};

void WriteLog(ILogFileController* a_log, const QString& a_line) {
    if (a_log) a_log->WriteLine(a_line);
}

// The creation of one table with its own savepoint: false (its statements undone) when it
// fails. The bookings tables and the codes table are created from the schema directly until
// their repositories take this over.
bool CreaTabella(TSQLiteConnection& a_connection, TQBX_DbTabella a_tabella) {
    try {
        return TQBX_DbSchema::CreateTable(a_connection, a_tabella, true);
    } catch (const std::exception&) {
        return false;
    }
}

void RemoveDbFiles(const QString& a_path) {
    for (const QString& suffix : {QString(), u"-wal"_s, u"-shm"_s, u"-journal"_s}) QFile::remove(a_path + suffix);
}

// A creation of the database, and the clean-up of what an interrupted one left, run one at a time
// across programs and threads: each holds this lock file beside the database while it works, so
// that a second start waits for the first's finished file and never removes a temporary file
// that another is still writing. The lock is the system's: a program that ended, however, holds
// nothing, whatever its file was left holding.
constexpr int kAttesaTurnoCreazioneMs = 60000;

QString NomeTurnoCreazione(const QString& a_pathAndName) { return a_pathAndName + u".creazione.lock"_s; }

// Null, with the reason, when the turn cannot be had.
std::unique_ptr<TBloccoSuFile> PrendiTurnoCreazione(const QString& a_pathAndName, QString* a_motivo = nullptr) {
    const QString nome = NomeTurnoCreazione(a_pathAndName);
    TBloccoSuFile_Esito esito = TBloccoSuFile_Esito::Errore;
    TBloccoSuFile_Titolare titolare;
    QString motivo;
    // A creation may take long on a slow disk: it is waited for a while.
    auto lock = TBloccoSuFile::Prendi(nome, kAttesaTurnoCreazioneMs, esito, titolare, motivo);
    if (lock) return lock;
    if (a_motivo) {
        if (esito == TBloccoSuFile_Esito::Tenuto) {
            *a_motivo = Format(u"un'altra creazione del database non è finita in %d secondi (file \"%s\", tenuto da un "
                               u"programma%s)"_s,
                               {kAttesaTurnoCreazioneMs / 1000, nome, titolare.Descrizione()});
        } else {
            QString perche = Cartella_MotivoNonScrivibile(QFileInfo(nome).absolutePath());
            *a_motivo = perche.isEmpty() ? motivo : Format(u"il file \"%s\" non può essere creato: %s"_s, {nome, perche});
        }
    }
    return nullptr;
}

// The name a creation works under before its database is renamed into place.
QString NomeCreazioneTemporanea(const QString& a_pathAndName) {
    return a_pathAndName + u".new-"_s + QUuid::createUuid().toString(QUuid::Id128).left(8) + u".sdb"_s;
}

// The database and its companion files must all be readable and writable. A read-only database is not
// opened at all: SQLite would open it read-only and create its "-shm" file with the database's
// own mode, read-only too, so that mending the database alone would not be enough. A companion
// left read-only by such an earlier start gets the database's mode back.
// Empty when the file can be read; else the system's reason. The mode bits count as well: a
// process that may read anything still finds a file whose mode lets nobody read it, and is
// given the reason the system gives everybody else.
QString MotivoNonLeggibile(const QString& a_file) {
    QFile f(a_file);
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
    f.close();
    if (QFileInfo(a_file).permissions() & (QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther)) return QString();
    return QString::fromLocal8Bit(std::strerror(EACCES));
}

void ControllaFileScrivibili(const QString& a_pathAndName) {
    const auto scrivibile = [](const QString& a_file) {
        const QFileInfo info(a_file);
        // The mode bits as well: a process that may write anything still finds a file whose
        // mode was set read-only.
        return info.isWritable() &&
               (info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    };
    const auto utilizzabile = [&](const QString& a_file) { return scrivibile(a_file) && MotivoNonLeggibile(a_file).isEmpty(); };
    const QString shm = a_pathAndName + u"-shm"_s;
    const QString wal = a_pathAndName + u"-wal"_s;
    const QString messaggio =
        u"Il database delle prenotazioni \"%s\" è in sola lettura: le prenotazioni non possono essere registrate. "_s
        u"Rendere scrivibili i file \"%s\" e \"%s\" (e \"%s\", se presente) e riavviare il programma."_s;
    if (!QFileInfo::exists(a_pathAndName)) return;
    // A file nobody may read is no read-only one: said as what it is, with the system's reason.
    const QString nonLeggibile = MotivoNonLeggibile(a_pathAndName);
    if (!nonLeggibile.isEmpty())
        throw Exception(Format(u"Il database delle prenotazioni \"%s\" non può essere letto (%s): le prenotazioni non possono "
                               u"essere lette né registrate. Rendere leggibili e scrivibili i file \"%s\" e \"%s\" (e \"%s\", "
                               u"se presente) e riavviare il programma."_s,
                               {a_pathAndName, nonLeggibile, a_pathAndName, shm, wal}));
    if (!scrivibile(a_pathAndName)) throw Exception(Format(messaggio, {a_pathAndName, a_pathAndName, shm, wal}));
    const QFileDevice::Permissions modo = QFile::permissions(a_pathAndName);
    for (const QString& compagno : {shm, wal}) {
        if (!QFileInfo::exists(compagno) || utilizzabile(compagno)) continue;
        if (!QFile::setPermissions(compagno, QFile::permissions(compagno) | modo) || !utilizzabile(compagno)) {
            // Another program's last connection removes its companions as it closes: one gone
            // meanwhile is no read-only one.
            if (!QFileInfo::exists(compagno)) continue;
            throw Exception(Format(messaggio, {a_pathAndName, a_pathAndName, shm, wal}));
        }
    }
}

}  // namespace

QString TQBX_DbLocalController::GetDbRelativePathAndName() {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Db(), u"cx2.sdb"_s);
}

QString TQBX_DbLocalController::RisolviPercorsoENomeDb() {
    return TQBX_DosUtils::RisolviMacro(GetDbRelativePathAndName());
}

QString TQBX_DbLocalController::RisolviPercorsoENomeDb_Template() {
    return TQBX_DosUtils::RisolviMacro(u"$(BUNDLE)\\DbTemplate\\cxTemplate.sdb"_s);
}

QStringList TQBX_DbLocalController::ParametriDiConnessione() {
    return {u"ForeignKeys=On"_s, u"BusyTimeout="_s + QString::number(TSQLiteConnection::kDefaultBusyTimeoutMs)};
}

void TQBX_DbLocalController::CopiaModelloSeNecessario() {
    const QString db = RisolviPercorsoENomeDb();
    if (TDOSHelper::FileExists(db)) return;
    const QString modello = RisolviPercorsoENomeDb_Template();
    try {
        if (db.isEmpty()) throw Exception(u"Database path not set."_s);
        if (!TDOSHelper::CreateDirectory_HaveFilePathAndName(db))
            throw Exception(u"Cannot create the folder of \""_s + db + u"\"."_s);
        QString motivo;
        const std::unique_ptr<TBloccoSuFile> turno = PrendiTurnoCreazione(db, &motivo);
        if (!turno) throw Exception(motivo);
        // Another start may have put it in place while this one waited.
        if (TDOSHelper::FileExists(db)) return;
        if (TDOSHelper::FileExists(modello)) {
            QFile source(modello);
            if (!source.copy(db)) throw Exception(source.errorString());  // never over an existing file
        } else {
            CreaDatabaseDaSchema(db);
        }
    } catch (const std::exception& e) {
        throw Exception(Format(u"[Db] Impossibile creare il database dal modello. Errore: %s, source: %s, dest: %s."_s,
                               {ExceptionMessageText(e), modello, db}));
    }
}

void TQBX_DbLocalController::CreaDatabaseDaSchema(const QString& a_pathAndName) {
    if (QFileInfo::exists(a_pathAndName)) throw Exception(u"\""_s + a_pathAndName + u"\" exists already."_s);
    // Built under a name of its own and renamed at the end, so that a failure leaves no
    // half-made database behind under the real name.
    const QString temp = NomeCreazioneTemporanea(a_pathAndName);
    try {
        {
            QStringList params{u"DriverID=SQLite"_s, u"Database="_s + temp};
            params << ParametriDiConnessione();
            TSQLiteConnection conn(params);
            conn.Open();
            std::unique_ptr<TDDL_CreateDb_Result> result = DDL_CreateDb(conn);
            if (result->FNumeroDiErrori != 0) throw Exception(result->FErrorText);
            conn.Close();  // the last connection: the journal is folded into the file
        }
        if (QFileInfo::exists(temp + u"-wal"_s)) throw Exception(u"The new database was not closed cleanly."_s);
        if (const auto& passo = DuranteLaCreazione()) passo();
        if (!QFile::rename(temp, a_pathAndName))
            throw Exception(u"Cannot rename \""_s + temp + u"\" to \""_s + a_pathAndName + u"\"."_s);
    } catch (...) {
        RemoveDbFiles(temp);
        throw;
    }
}

std::function<void()>& TQBX_DbLocalController::DuranteLaCreazione() {
    static std::function<void()> fn;
    return fn;
}

QStringList TQBX_DbLocalController::RimuoviCreazioniInterrotte() {
    QStringList rimossi;
    const QFileInfo db(RisolviPercorsoENomeDb());
    QDir cartella = db.absoluteDir();
    if (!cartella.exists()) return rimossi;
    // While another creation runs its temporary file is not left over: this waits for it.
    const std::unique_ptr<TBloccoSuFile> turno = PrendiTurnoCreazione(db.absoluteFilePath());
    if (!turno) return rimossi;
    const QString prefisso = db.fileName() + u".new-"_s;
    const QStringList nomi = cartella.entryList({prefisso + u"*"_s}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nome : nomi) {
        // "<db>.new-XXXXXXXX.sdb" and its "-wal", "-shm", "-journal" companions, nothing else.
        QString base = nome;
        for (const QString& suffisso : {u"-wal"_s, u"-shm"_s, u"-journal"_s})
            if (base.endsWith(suffisso)) base.chop(suffisso.size());
        if (!base.endsWith(u".sdb"_s)) continue;
        if (cartella.remove(nome)) rimossi << nome;
    }
    return rimossi;
}

QString TQBX_DbLocalController::MotivoErroreSQLite(const std::exception& a_errore) {
    const QString testo = ExceptionMessageText(a_errore);
    const auto* sqlite = dynamic_cast<const ESQLiteError*>(&a_errore);
    QString motivo;
    switch (sqlite ? (sqlite->ErrorCode() & 0xFF) : -1) {
        case SQLITE_NOTADB:
            motivo = u"il file non è un database o è danneggiato"_s;
            break;
        case SQLITE_CORRUPT:
            motivo = u"il database è danneggiato"_s;
            break;
        case SQLITE_CANTOPEN:
            motivo = u"il file non può essere aperto"_s;
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            motivo = u"il file o la sua cartella non possono essere scritti"_s;
            break;
        case SQLITE_FULL:
            motivo = u"il disco è pieno"_s;
            break;
        case SQLITE_IOERR:
            motivo = u"errore di lettura o scrittura del disco"_s;
            break;
        default:
            return testo;
    }
    return testo.isEmpty() ? motivo : motivo + u" ("_s + testo + u")"_s;
}

QString TQBX_DbLocalController::MessaggioDatabaseNonApribile(const QString& a_pathAndName, const QString& a_motivo) {
    return Format(u"Il database delle prenotazioni \"%s\" non può essere aperto: %s. Il file non è stato modificato: "
                  u"ripristinarlo da una copia di sicurezza o rivolgersi all'assistenza."_s,
                  {a_pathAndName, a_motivo});
}

int64_t TQBX_DbLocalController::ContaPrenotazioni(const QString& a_pathAndName) {
    if (!QFileInfo(a_pathAndName).isFile()) return -1;
    sqlite3* db = nullptr;
    int64_t conteggio = -1;
    if (sqlite3_open_v2(a_pathAndName.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM PO", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            conteggio = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return conteggio;
}

bool TQBX_DbLocalController::VerificaOInizializzaFile(const QString& a_pathAndName) {
    try {
        QStringList params{u"DriverID=SQLite"_s, u"Database="_s + a_pathAndName};
        params << ParametriDiConnessione();
        TSQLiteConnection conn(params);
        conn.Open();
        int64_t tabelle = 0;
        {
            TSQLiteQuery q(conn);
            q.SetSQL(u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"_s);
            q.Open();
            tabelle = q.Fields(0).AsInteger();
        }
        if (tabelle > 0) return false;
        // No table: no data either. The file gets the whole schema in place.
        std::unique_ptr<TDDL_CreateDb_Result> result = DDL_CreateDb(conn);
        if (result->FNumeroDiErrori != 0) throw Exception(result->FErrorText);
        return true;
    } catch (const std::exception& e) {
        throw Exception(MessaggioDatabaseNonApribile(a_pathAndName, MotivoErroreSQLite(e)));
    }
}

void TQBX_DbLocalController::AppStart(ILogFileController* a_log, bool a_puoCreareDatabase) {
    for (const QString& nome : RimuoviCreazioniInterrotte())
        WriteLog(a_log, Format(u"[LOCAL DB] Rimosso \"%s\": creazione del database interrotta;"_s, {nome}));
    const QString percorso = RisolviPercorsoENomeDb();
    if (!a_puoCreareDatabase && !TDOSHelper::FileExists(percorso))
        throw Exception(Format(u"Il database delle prenotazioni \"%s\" non c'è e non è stato creato."_s, {percorso}));
    try {
        CopiaModelloSeNecessario();
    } catch (const std::exception& e) {
        throw Exception(u"[Copia] "_s + ExceptionMessageText(e));
    }
    ControllaFileScrivibili(percorso);
    if (VerificaOInizializzaFile(percorso))
        WriteLog(a_log, Format(u"[LOCAL DB] \"%s\" non aveva tabelle: schema creato;"_s, {percorso}));

    std::shared_ptr<IDbLocalConnectionDefinition> definition;
    try {
        const QString relativo = GetDbRelativePathAndName();
        WriteLog(a_log, Format(u"[LOCAL DB] GetDbRelativePathAndName: \"%s\";"_s, {relativo}));
        definition =
            std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(relativo, true, ParametriDiConnessione());
    } catch (const std::exception& e) {
        WriteLog(a_log, Format(u"[LOCAL DB] LocalConnectionDefinition Error: \"%s\";"_s, {ExceptionMessageText(e)}));
        throw Exception(u"[ConnDef] "_s + ExceptionMessageText(e));
    }
    if (definition)
        WriteLog(a_log, Format(u"[LOCAL DB] GetDbPathAndName: \"%s\";"_s, {definition->GetDbPathAndName()}));
    else
        WriteLog(a_log, u"[LOCAL DB] LocalConnectionDefinition is null;"_s);

    try {
        TQBX_DbConnectionManager::CreateInstance(definition);
    } catch (const std::exception& e) {
        throw Exception(u"[ManInst] "_s + ExceptionMessageText(e));
    }

    QString upgradeLog;
    if (AggiornaDatabase(&upgradeLog)) return;
    for (const QString& riga : upgradeLog.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) WriteLog(a_log, riga);
    // What was applied stays and the version stays 0, so the next start tries again. The start
    // goes on when the bookings table has every column the program writes (a version that could
    // not be written, e.g. two Version rows, does not stop it).
    QStringList mancanti;
    try {
        TQBX_PooledConnection conn = GetDbConnectionManager().CreatePooledConnection(true);
        mancanti = conn ? AggiornaDatabase_ColonneMancanti(*conn) : QStringList{u"PO"_s};
    } catch (const std::exception&) {
        mancanti = QStringList{u"PO"_s};
    }
    if (mancanti.isEmpty()) return;
    throw Exception(Format(u"Il database delle prenotazioni \"%s\" non può essere aggiornato: %s"_s,
                           {percorso, AggiornaDatabase_TestoErrore(upgradeLog)}));
}

void TQBX_DbLocalController::AppTerminate() { TQBX_DbConnectionManager::DestroyInstance(); }

std::unique_ptr<TDDL_CreateDb_Result> TQBX_DbLocalController::DDL_CreateDb(TSQLiteConnection& a_connection) {
    int32_t errori = 0;
    QStringList righe;
    auto errore = [&](const QString& a_riga) {
        ++errori;
        righe << a_riga;
    };
    try {
        TQBX_DbSchema::RegistraIdentificatori();
        TSQLiteTransaction transaction(a_connection);
        if (!TRepository_Versione::CreateTable(a_connection, true))
            errore(u"[TQBX_DbLocalController.DDL_CreateDb] Errore: Tabella Version."_s);
        if (!CreaTabella(a_connection, TQBX_DbTabella::PO))
            errore(u"[TQBX_DbLocalController.DDL_CreateDb] Errore: Tabella Prenotazioni."_s);
        if (!CreaTabella(a_connection, TQBX_DbTabella::PO_COD))
            errore(u"[TQBX_DbLocalController.DDL_CreateDb] Errore: Tabella Codici."_s);
        if (!CreaTabella(a_connection, TQBX_DbTabella::PO_POSS))
            errore(u"[TQBX_DbLocalController.DDL_CreateDb] Errore: Tabella Posizioni."_s);
        transaction.Commit();
    } catch (const std::exception& e) {
        errore(u"[TQBX_DbLocalController.DDL_CreateDb] Errore: "_s + ExceptionMessageText(e));
    }
    return std::make_unique<TDDL_CreateDb_Result>(errori, righe.join(QLatin1Char('\n')));
}

void TQBX_DbLocalController::CreateDb_IfNotExists() {
    g_creazioneDbInCorso = true;
    g_dbUtilizzabile = false;
    TDBTask::StartTask(
        u"CreateDb_IfNotExists"_s, nullptr,
        [](TSQLiteConnection& a_conn, TObject*) -> std::unique_ptr<TObject> { return DDL_CreateDb(a_conn); },
        [](const QString&, TDbTaskResult& a_result) {
            auto* esito = dynamic_cast<TDDL_CreateDb_Result*>(a_result.FuncResult());
            g_dbUtilizzabile = a_result.CommitEseguito() && esito && esito->FNumeroDiErrori == 0;
            g_creazioneDbInCorso = false;
        });
}

bool TQBX_DbLocalController::PuoiUsareIlDatabase() { return !g_creazioneDbInCorso && g_dbUtilizzabile; }

void TQBX_DbLocalController::DropDb() {
    TSQLiteConnection* conn = GetDbConnectionManager().GetConnection(true);
    if (!conn) return;
    // A failure goes to the bookings table's error hook; the removal answers only by its result.
    (void)TRepository_PO::DropTable(*conn, true);
}
