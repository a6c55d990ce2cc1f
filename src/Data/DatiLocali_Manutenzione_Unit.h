#pragma once
// The local stores of the data-maintenance window without widgets: the five rows (seasons,
// resources, packages, the embedded bookings database and its template) with presence, size and
// readability, the card of one store, its deletion and the restore of its default content.
// Every operation touches files or the database: callers run them off the main thread.
//
// The embedded database is never deleted or replaced under the running program: the pool's
// connections are closed for the time of the operation and a backup is taken first (the backups
// folder's naming); nothing happens when that backup fails. Its "-wal" and "-shm" files go with
// it, and the template is copied beside the database and renamed over it in one step, so a failed
// copy leaves the old database whole.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

struct TDatiLocali_Riga {
    QString Id;            // "2" to "6"
    QString TitoloElenco;  // the list's title
    QString File;
    QString Dettaglio;     // the detail text below the title
    int32_t Errori = 0;
    uint32_t Colore = 0;   // #FF008000 without errors, #FFFF0000 with one
};

struct TDatiLocali_Scheda {
    QString Titolo;
    QString Presenza;     // "Dati locali presenti", "Dati locali assenti", "-ERRORE-"
    QString Dimensione;
    QString Integrita;    // "Integro", "ERRORE DI LETTURA" or empty
    bool FileEsiste = false;
    bool ComandiDbVisibili = false;       // "Backup e Ripristino"
    bool EliminaERipristinaVisibili = false;
};

struct TDatiLocali_Esito {
    bool Ok = false;
    QString Messaggio;      // what the operator is told
    QString Backup;         // the backup taken first (database only)
};

class TDatiLocali_Manutenzione {
public:
    // The program's database and template files (tests may point elsewhere).
    TDatiLocali_Manutenzione();
    QString FileDb;
    QString FileTemplate;

    static const QStringList& Ids();
    // The card title of an id; raises "Error Message" for any other id.
    static QString TitoloScheda(const QString& a_id);
    // The store's file ("" when it has no name).
    QString FileDi(const QString& a_id) const;
    // The readability test of the store (the database through a pooled connection).
    bool Leggibile(const QString& a_id) const;

    QList<TDatiLocali_Riga> CreaRighe() const;
    TDatiLocali_Scheda LeggiScheda(const QString& a_id) const;

    // "Elimina": the store's file deleted ("Eliminato."), or the reason it was not.
    TDatiLocali_Esito Elimina(const QString& a_id) const;
    // "Ripristina default": the default content written, the database restored from the template
    // (made from the schema when there is no template file).
    TDatiLocali_Esito RipristinaDefault(const QString& a_id) const;
    TDatiLocali_Esito RipristinaDbDaTemplate() const;

    // "vuoto", or the size with its unit.
    static QString TestoDimensione(int64_t a_bytes);
    // The template's row without a template file: no error, the schema stands for it.
    static QString TestoModelloDalloSchema();

private:
    // The pool's connections closed, the backup taken, then a_azione; the result of both.
    TDatiLocali_Esito ConBackupDelDb(const std::function<TDatiLocali_Esito()>& a_azione) const;
};
