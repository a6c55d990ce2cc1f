/*
 * Reports on and maintains the five local data items, each known by a string id from "2" to "6".
 * FileDi turns an id into a path and Leggibile tries to load what is there; CreaRighe and
 * LeggiScheda build their texts from these two. Elimina and RipristinaDefault change the files and
 * describe the outcome in a TDatiLocali_Esito. For the database, id "5", both run inside
 * ConBackupDelDb, which does not start the change unless the backup of an existing file has
 * succeeded.
 */
#include "Data/DatiLocali_Manutenzione_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Modelli/Base/ServiceIID_Unit.h"
#include "Foundation/ServicesDiscovery_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Pacchetti_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Risorse_Unit.h"
#include "Modelli/Prezzi/TDatiDemo_Stagioni_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TQBX_SQLiteBackup_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"
#include "Data/TRepository_PO_Unit.h"

using namespace Qt::StringLiterals;

namespace DatiLocali_Manutenzione_Unit_detail {

std::shared_ptr<ISeasonsRepository_LocalJSONFile> RepositoryStagioni() {
    return TServicesDiscovery::CreateValidService<ISeasonsRepository_LocalJSONFile>(
        ServiceIID::ISeasonsRepository_LocalJSONFile);
}

// Why a file cannot be written or removed, in the file system's words.
QString MotivoScrittura(const QString& a_file) {
    QFile f(a_file);
    // Neither flag truncates, so the probe leaves an existing file's contents alone. If the file
    // opens, the file system has no objection to report and the general text is used.
    if (f.open(QIODevice::ReadWrite | QIODevice::Append)) return u"scrittura non riuscita"_s;
    return f.errorString();
}

// Removes a file when it exists; false with the reason otherwise.
bool Rimuovi(const QString& a_file, QString& a_motivo) {
    // A missing file counts as removed, which lets callers pass companion files that may not be
    // there. exists() follows links and says false for a dangling one, hence the second test: such
    // a link still has to be removed.
    if (!QFileInfo::exists(a_file) && !QFileInfo(a_file).isSymLink()) return true;
    QFile f(a_file);
    if (f.remove()) return true;
    a_motivo = Format(u"\"%s\": %s"_s, {a_file, f.errorString()});
    return false;
}

// Proves readability by running a query: the count itself is thrown away, and what matters is
// whether an exception comes. A database without the TRepository_PO table still counts as
// readable.
bool DbLeggibile(const QString& a_db) {
    try {
        auto& manager = GetDbConnectionManager();
        bool ours = false;
        // A manager that cannot name its database is no verdict on a_db, so this failure is caught
        // here and the file is tried through a direct connection.
        try {
            // Comparing QFileInfo objects matches the same file even when the two paths are
            // spelled differently.
            ours = QFileInfo(manager.GetDbPathAndName()) == QFileInfo(a_db);
        } catch (const std::exception&) {
            ours = false;
        }
        if (ours) {
            TQBX_PooledConnection conn = manager.CreatePooledConnection(true);
            if (!conn) return false;
            if (TRepository_PO::TableExists(*conn)) (void)TRepository_PO::Count(*conn);
            return true;
        }
        TSQLiteConnection conn({u"Database="_s + a_db, u"OpenMode=ReadWrite"_s});
        conn.Open();
        if (TRepository_PO::TableExists(conn)) (void)TRepository_PO::Count(conn);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace DatiLocali_Manutenzione_Unit_detail

namespace DatiLocali_Manutenzione_D = DatiLocali_Manutenzione_Unit_detail;

// Both database paths are fixed for the life of this object, while FileDi looks up the paths of
// the three JSON files on each call.
TDatiLocali_Manutenzione::TDatiLocali_Manutenzione()
    : FileDb(TQBX_DbLocalController::RisolviPercorsoENomeDb()),
      FileTemplate(TQBX_DbLocalController::RisolviPercorsoENomeDb_Template()) {}

// The order matters: CreaRighe pairs these ids with its own titles by position. A new id needs a
// title at the same index there, and a branch in TitoloScheda and FileDi, which throw for ids they
// don't know.
const QStringList& TDatiLocali_Manutenzione::Ids() {
    static const QStringList ids{u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    return ids;
}

QString TDatiLocali_Manutenzione::TitoloScheda(const QString& a_id) {
    if (a_id == u"2"_s) return u"Stagioni"_s;
    if (a_id == u"3"_s) return u"Risorse"_s;
    if (a_id == u"4"_s) return u"Pacchetti"_s;
    if (a_id == u"5"_s) return u"Database locale"_s;
    if (a_id == u"6"_s) return u"Db Template locale"_s;
    throw Exception(ErrorMessageText());
}

QString TDatiLocali_Manutenzione::FileDi(const QString& a_id) const {
    if (a_id == u"2"_s) return DatiLocali_Manutenzione_D::RepositoryStagioni()->GetFilePathAndName();
    if (a_id == u"3"_s) return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false);
    if (a_id == u"4"_s) return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false);
    if (a_id == u"5"_s) return FileDb;
    if (a_id == u"6"_s) return FileTemplate;
    throw Exception(ErrorMessageText());
}

// A reader that returns null and one that throws both give false, so callers need no handling of
// their own.
bool TDatiLocali_Manutenzione::Leggibile(const QString& a_id) const {
    try {
        if (a_id == u"2"_s) return DatiLocali_Manutenzione_D::RepositoryStagioni()->SelectAll() != nullptr;
        if (a_id == u"3"_s) return TCalvexa_Risorse_JsonReader::CaricaFileLocale(FileDi(a_id)) != nullptr;
        if (a_id == u"4"_s) return TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(FileDi(a_id)) != nullptr;
        if (a_id == u"5"_s) return DatiLocali_Manutenzione_D::DbLeggibile(FileDb);
        // The template has no reading test, so its existence, checked by the callers, is all that
        // counts.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TDatiLocali_Manutenzione::TestoDimensione(int64_t a_bytes) { return BytesToSizeText(a_bytes); }

QString TDatiLocali_Manutenzione::TestoModelloDalloSchema() {
    return u"Dati locali non presenti: il database viene creato dallo schema del programma."_s;
}

QList<TDatiLocali_Riga> TDatiLocali_Manutenzione::CreaRighe() const {
    static const QStringList titoli{u"Stagioni"_s, u"Risorse"_s, u"Pacchetti"_s, u"Prenotazioni"_s,
                                    u"Prenotazioni (Template)"_s};
    QList<TDatiLocali_Riga> out;
    for (int i = 0; i < Ids().size(); ++i) {
        TDatiLocali_Riga r;
        r.Id = Ids().at(i);
        r.TitoloElenco = titoli.at(i);
        // A path that cannot be resolved becomes an empty one, so that item shows an error row and
        // the rest of the list is still built.
        try {
            r.File = FileDi(r.Id);
        } catch (const std::exception&) {
            r.File.clear();
        }
        if (r.File.isEmpty()) {
            r.Dettaglio = u"Errore: nome del file locale assente."_s;
            ++r.Errori;
        } else if (!QFileInfo(r.File).isFile()) {
            if (r.Id == u"6"_s) {
                // No template ships with the program: its schema makes the database instead.
                r.Dettaglio = TestoModelloDalloSchema();
            } else {
                // Absent data is not an error: Errori stays 0.
                r.Dettaglio = u"Dati locali non presenti."_s;
            }
        } else {
            r.Dettaglio = Format(u"Dati locali: %s"_s, {TestoDimensione(QFileInfo(r.File).size())});
            if (Leggibile(r.Id)) {
                r.Dettaglio += u"  |  Integro"_s;
            } else {
                r.Dettaglio += u"  |  NON leggibile"_s;
                ++r.Errori;
            }
        }
        // The colour follows the error count alone. A missing Stagioni file leaves Errori at 0 and
        // gives 0xFF008000; one that exists but cannot be read raises it to 1 and gives
        // 0xFFFF0000.
        r.Colore = r.Errori == 0 ? 0xFF008000u : 0xFFFF0000u;
        out.append(r);
    }
    return out;
}

TDatiLocali_Scheda TDatiLocali_Manutenzione::LeggiScheda(const QString& a_id) const {
    TDatiLocali_Scheda s;
    // Outside the try block, so an unknown id throws to the caller, while a failure to resolve the
    // path only shows as "-ERRORE-" in the result.
    s.Titolo = TitoloScheda(a_id);
    s.ComandiDbVisibili = a_id == u"5"_s;
    // Off for the template, in step with RipristinaDefault, which refuses id "6".
    s.EliminaERipristinaVisibili = a_id != u"6"_s;
    try {
        const QString file = FileDi(a_id);
        s.FileEsiste = !file.isEmpty() && QFileInfo(file).isFile();
        if (s.FileEsiste) {
            s.Presenza = u"Dati locali presenti"_s;
            s.Dimensione = TestoDimensione(QFileInfo(file).size());
        } else {
            s.Presenza = u"Dati locali assenti"_s;
        }
    } catch (const std::exception&) {
        s.Presenza = u"-ERRORE-"_s;
        s.Dimensione.clear();
        s.FileEsiste = false;
    }
    // Integrita stays unset when there is no file, as there is nothing to read.
    if (s.FileEsiste) s.Integrita = Leggibile(a_id) ? u"Integro"_s : u"ERRORE DI LETTURA"_s;
    return s;
}

// Runs a_azione on the database after copying it aside. With no database file there is nothing to
// copy: the action runs all the same and Backup is left empty.
TDatiLocali_Esito TDatiLocali_Manutenzione::ConBackupDelDb(const std::function<TDatiLocali_Esito()>& a_azione) const {
    // A named local, so it lives until the method returns and spans both the backup and the
    // action.
    const TQBX_SQLiteConnessioniChiuse chiuse(FileDb);
    QString backup;
    if (QFileInfo(FileDb).isFile()) {
        TQBX_SQLiteBackup b;
        b.Database = FileDb;
        b.DestDatabase = TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(FileDb);
        QString errore;
        b.OnError = [&errore](const QString& a_m) { errore = a_m; };
        // Returning here is what protects the data: without a good copy, a_azione is not called.
        if (!b.Backup()) {
            TDatiLocali_Esito e;
            e.Messaggio = u"Operazione non eseguita: il backup del database non è riuscito."_s;
            if (!errore.isEmpty()) e.Messaggio += u" "_s + errore;
            return e;
        }
        backup = b.DestDatabase;
    }
    TDatiLocali_Esito e = a_azione();
    // Filled in even if the action failed, so the caller can still say where the copy is.
    e.Backup = backup;
    return e;
}

TDatiLocali_Esito TDatiLocali_Manutenzione::Elimina(const QString& a_id) const {
    TDatiLocali_Esito e;
    QString file;
    try {
        file = FileDi(a_id);
    } catch (const std::exception& ex) {
        e.Messaggio = QString::fromUtf8(ex.what());
        return e;
    }
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        e.Messaggio = u"Dati locali non presenti."_s;
        return e;
    }
    const auto elimina = [&](bool a_conCompagni) {
        TDatiLocali_Esito r;
        QString motivo;
        bool ok = DatiLocali_Manutenzione_D::Rimuovi(file, motivo);
        // SQLite keeps its write-ahead log and shared memory index in these two files beside the
        // database. Left behind, they could be taken as belonging to a new database of the same
        // name. The chain stops at the first failure, so motivo names the file that caused it.
        if (ok && a_conCompagni) ok = DatiLocali_Manutenzione_D::Rimuovi(file + u"-wal"_s, motivo) && DatiLocali_Manutenzione_D::Rimuovi(file + u"-shm"_s, motivo);
        r.Ok = ok;
        r.Messaggio = ok ? u"Eliminato."_s : u"Eliminazione non riuscita: "_s + motivo;
        return r;
    };
    // Only the database has companion files and is backed up first; the JSON files are removed
    // directly.
    if (a_id == u"5"_s) return ConBackupDelDb([&] { return elimina(true); });
    return elimina(false);
}

// Builds the replacement completely under a temporary name, clears the old companion files, then
// renames. The steps that can fail on content come first, while the current database is still
// untouched.
TDatiLocali_Esito TDatiLocali_Manutenzione::RipristinaDbDaTemplate() const {
    TDatiLocali_Esito e;
    if (FileTemplate.isEmpty()) {
        e.Messaggio = u"Ripristino non eseguito: Nome del Db_Template assente."_s;
        return e;
    }
    if (FileDb.isEmpty()) {
        e.Messaggio = u"Ripristino non eseguito: Nome del Db assente."_s;
        return e;
    }
    return ConBackupDelDb([this] {
        TDatiLocali_Esito r;
        // Beside the database, then renamed over it: a failed copy leaves it as it was.
        const QString tmp = FileDb + u".ripristino"_s;
        // Clears what an interrupted run may have left, because QFile::copy refuses to overwrite
        // an existing file.
        QFile::remove(tmp);
        QFile src(FileTemplate);
        // A dangling link is not taken as "no template": it goes on to the next branch, which
        // reports the file as not found.
        if (!QFileInfo::exists(FileTemplate) && !QFileInfo(FileTemplate).isSymLink()) {
            // No template: a new database from the schema, as at a first start.
            try {
                TQBX_DbLocalController::CreaDatabaseDaSchema(tmp);
            } catch (const std::exception& ex) {
                QFile::remove(tmp);
                r.Messaggio = u"Ripristino non eseguito: "_s + ExceptionMessageText(ex);
                return r;
            }
        } else if (!QFileInfo(FileTemplate).isFile() || !src.copy(tmp)) {
            // The copy error only means something if a copy was tried; when the template is not a
            // regular file, the text names its path instead.
            const QString motivo =
                QFileInfo(FileTemplate).isFile() ? src.errorString() : Format(u"file \"%s\" non trovato"_s, {FileTemplate});
            QFile::remove(tmp);
            r.Messaggio = u"Ripristino non eseguito: Copia fallita. "_s + motivo;
            return r;
        }
        QString motivo;
        // Must come before the rename: SQLite would otherwise find the old database's log next to
        // the new file. It waits until the temporary file is ready, so a failed copy does not cost
        // the old log.
        if (!DatiLocali_Manutenzione_D::Rimuovi(FileDb + u"-wal"_s, motivo) || !DatiLocali_Manutenzione_D::Rimuovi(FileDb + u"-shm"_s, motivo)) {
            QFile::remove(tmp);
            r.Messaggio = u"Ripristino non eseguito: "_s + motivo;
            return r;
        }
        std::error_code ec;
        // std::filesystem::rename replaces an existing target, which QFile::rename does not do.
        // The error_code form turns a failure into a message instead of an exception, and UTF-16
        // paths keep non-ASCII names intact.
        std::filesystem::rename(std::filesystem::path(tmp.toStdU16String()), std::filesystem::path(FileDb.toStdU16String()),
                                ec);
        if (ec) {
            QFile::remove(tmp);
            r.Messaggio = u"Ripristino non eseguito: "_s + QString::fromStdString(ec.message());
            return r;
        }
        r.Ok = true;
        r.Messaggio = u"Ripristino eseguito."_s;
        return r;
    });
}

// Ids "2" to "4" get the demo data written over their file, "5" goes to the template restore with
// its backup, and "6" is refused.
TDatiLocali_Esito TDatiLocali_Manutenzione::RipristinaDefault(const QString& a_id) const {
    TDatiLocali_Esito e;
    try {
        if (a_id == u"6"_s) {
            e.Messaggio = u"Operazione non implementata."_s;
            return e;
        }
        if (a_id == u"5"_s) return RipristinaDbDaTemplate();
        // FileDi throws for an unknown id, and the catch below turns that into a message, so the
        // branches that follow only meet "2", "3" and "4".
        const QString file = FileDi(a_id);
        bool ok = false;
        if (a_id == u"2"_s) {
            auto stagioni = TDatiDemo_Stagioni::CreaStagioniDEMO();
            // The repository saves to a path of its own; file serves this branch only for the
            // error text.
            ok = DatiLocali_Manutenzione_D::RepositoryStagioni()->SaveAll(stagioni.get());
        } else if (a_id == u"3"_s) {
            auto risorse = TDatiDemo_Risorse::CreaRisorseDEMO();
            ok = TCalvexa_Risorse_JsonWriter::SalvaFileLocale(risorse.get(), file);
        } else if (a_id == u"4"_s) {
            auto pacchetti = TDatiDemo_Pacchetti::CreaPacchettiDEMO();
            ok = TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(pacchetti.get(), file);
        }
        e.Ok = ok;
        // A successful JSON restore sets no message, unlike the database restore, which returns
        // its own text.
        if (!ok) e.Messaggio = Format(u"Ripristino non eseguito: \"%s\": %s"_s, {file, DatiLocali_Manutenzione_D::MotivoScrittura(file)});
    } catch (const std::exception& ex) {
        e.Ok = false;
        e.Messaggio = u"Ripristino non eseguito: "_s + QString::fromUtf8(ex.what());
    }
    return e;
}
