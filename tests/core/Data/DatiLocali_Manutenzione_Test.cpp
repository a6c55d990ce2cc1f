/*
 * Exercises the upkeep of the local data stores: listing them, showing their cards, deleting them
 * and restoring their defaults, each store being named by an ID from "2" to "6". The fixture makes
 * a database with two bookings and a template without any, so a count of 2 or 0 tells which
 * content a file holds. The tests that delete or restore look at the message, at the backup and at
 * what is left on disk. Several put a folder where a file is expected to force a failure.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "BookingDbTestSupport.h"
#include "Data/DatiLocali_Manutenzione_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Data/TQBX_SQLiteBackup_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace DatiLocali_Manutenzione_Test_detail {

using namespace booking_db_test;

namespace {

class DatiLocaliManutenzione : public ::testing::Test {
protected:
    // The services are registered first, then the paths are taken from F and the template is
    // created from the schema. Failures here are recorded with EXPECT, since gtest's ASSERT macros
    // cannot be used in a constructor.
    DatiLocaliManutenzione() {
        TServicesRegistrationHelper::InizializzaUnit();
        M.FileDb = F.DbFile();
        M.FileTemplate = F.Docs().Path() + u"/tpl.sdb"_s;
        TQBX_DbLocalController::CreaDatabaseDaSchema(M.FileTemplate);
        // Two real bookings in the database, through an open pool.
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        // The connection goes back to the pool at the end of the constructor, so the tests begin
        // with a pool that has already worked on this database, as in the running program.
        for (const QString& codice : {u"A-1"_s, u"A-2"_s}) {
            TDBRec_PO r = Row(codice, D(7, 1), D(7, 10));
            EXPECT_TRUE(TRepository_PO::Insert(*c, r));
        }
    }
    // Opens the given file by itself, apart from the pool, so the database and its backups can be
    // counted in the same way.
    int Prenotazioni(const QString& a_file) {
        auto conn = db_test::Open(a_file);
        return TRepository_PO::Count(*conn);
    }
    // Builds the rows anew on each call and so shows the state of the disk at that moment. An
    // unknown ID gives a default row.
    TDatiLocali_Riga Riga(const QString& a_id) {
        for (const auto& r : M.CreaRighe())
            if (r.Id == a_id) return r;
        return {};
    }
    QString Backups() const { return F.Docs().Season() + u"/DBBAK"_s; }

    // Declared before M, so the folder and database exist before M is built and go away after it.
    TBookingDbFixture F;
    TDatiLocali_Manutenzione M;
};

}  // namespace

TEST_F(DatiLocaliManutenzione, TheFiveRowsTellPresenceSizeAndReadability) {
    const QString stagioni = M.FileDi(u"2"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stagioni).path()));
    // The text is 10 characters long, which is the size expected in the first row below.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(stagioni, "{ not json"));  // damaged
    // An empty file must be told apart from a missing one: this store reads "vuoto", while "3"
    // reads "non presenti".
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(M.FileDi(u"4"_s), ""));      // 0 bytes
    // "3" is missing.
    const QList<TDatiLocali_Riga> righe = M.CreaRighe();
    ASSERT_EQ(righe.size(), 5);
    QStringList titoli;
    for (const auto& r : righe) titoli << r.TitoloElenco;
    EXPECT_EQ(titoli, (QStringList{u"Stagioni"_s, u"Risorse"_s, u"Pacchetti"_s, u"Prenotazioni"_s,
                                   u"Prenotazioni (Template)"_s}));
    // The size is put in by the program's own formatter, so the check does not depend on how 10
    // bytes are written out.
    EXPECT_EQ(righe[0].Dettaglio, u"Dati locali: 10 bytes  |  NON leggibile"_s.replace(
                                      u"10 bytes"_s, TDatiLocali_Manutenzione::TestoDimensione(10)));
    EXPECT_EQ(righe[0].Colore, 0xFFFF0000u);
    EXPECT_EQ(righe[1].Dettaglio, u"Dati locali non presenti."_s);
    // A missing file has the same colour as a whole database; the unreadable file above has
    // another. Absence alone is not shown as an error.
    EXPECT_EQ(righe[1].Colore, 0xFF008000u);
    EXPECT_TRUE(righe[2].Dettaglio.startsWith(u"Dati locali: vuoto"_s)) << righe[2].Dettaglio;
    EXPECT_TRUE(righe[3].Dettaglio.endsWith(u"  |  Integro"_s)) << righe[3].Dettaglio;
    EXPECT_EQ(righe[3].Colore, 0xFF008000u);
    EXPECT_TRUE(righe[4].Dettaglio.endsWith(u"  |  Integro"_s));
    // The cards.
    const TDatiLocali_Scheda s2 = M.LeggiScheda(u"2"_s);
    EXPECT_EQ(s2.Integrita, u"ERRORE DI LETTURA"_s);
    EXPECT_EQ(M.LeggiScheda(u"4"_s).Dimensione, u"vuoto"_s);
    EXPECT_EQ(M.LeggiScheda(u"3"_s).Presenza, u"Dati locali assenti"_s);
    const TDatiLocali_Scheda s6 = M.LeggiScheda(u"6"_s);
    EXPECT_FALSE(s6.EliminaERipristinaVisibili);
    EXPECT_TRUE(M.LeggiScheda(u"5"_s).ComandiDbVisibili);
    // An unknown ID raises an exception here instead of giving an empty card.
    EXPECT_THROW((void)M.LeggiScheda(u"7"_s), Exception);
    // No template file, as on a fresh install: the schema stands for it, no error.
    ASSERT_TRUE(QFile::remove(M.FileTemplate));
    EXPECT_EQ(Riga(u"6"_s).Dettaglio, u"Dati locali non presenti: il database viene creato dallo schema del programma."_s);
    EXPECT_EQ(Riga(u"6"_s).Errori, 0);
    EXPECT_EQ(Riga(u"6"_s).Colore, 0xFF008000u);
}

// Without a template file the database is restored from the schema: empty, its bookings in the
// backup taken first.
TEST_F(DatiLocaliManutenzione, WithoutATemplateTheDatabaseIsRestoredFromTheSchema) {
    ASSERT_TRUE(QFile::remove(M.FileTemplate));
    const TDatiLocali_Esito e = M.RipristinaDefault(u"5"_s);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_EQ(e.Messaggio, u"Ripristino eseguito."_s);
    // The two bookings are in the backup and none in the new database, which shows that the backup
    // was taken before the replacement.
    EXPECT_EQ(Prenotazioni(e.Backup), 2);
    EXPECT_EQ(Prenotazioni(M.FileDb), 0);
    EXPECT_FALSE(QFileInfo::exists(M.FileTemplate));  // nothing written in its place
    // No file with this suffix may be left beside the database, neither after a success nor after
    // the failed copy tested further down.
    EXPECT_FALSE(QFileInfo::exists(M.FileDb + u".ripristino"_s));
    EXPECT_TRUE(Riga(u"5"_s).Dettaglio.endsWith(u"  |  Integro"_s)) << Riga(u"5"_s).Dettaglio;
}

TEST_F(DatiLocaliManutenzione, DeletingTheDatabaseTakesABackupFirstAndClosesTheConnections) {
    const TDatiLocali_Esito e = M.Elimina(u"5"_s);
    EXPECT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_EQ(e.Messaggio, u"Eliminato."_s);
    ASSERT_FALSE(e.Backup.isEmpty());
    EXPECT_TRUE(e.Backup.startsWith(Backups())) << e.Backup;
    EXPECT_EQ(Prenotazioni(e.Backup), 2);
    // SQLite keeps recent changes in these companion files. Left behind, they would lie next to a
    // later database of the same name to which they do not belong.
    EXPECT_FALSE(QFileInfo::exists(M.FileDb + u"-wal"_s));
    EXPECT_FALSE(QFileInfo::exists(M.FileDb + u"-shm"_s));
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().InUse, 0);
    EXPECT_EQ(Riga(u"5"_s).Dettaglio, u"Dati locali non presenti."_s);
}

TEST_F(DatiLocaliManutenzione, AFailedTemplateCopyLeavesTheOldDatabaseWithItsBookings) {
    // A template that cannot be copied: a folder in its place.
    ASSERT_TRUE(QFile::remove(M.FileTemplate));
    // Something does exist at the template's path, so the schema is not used in its place as it is
    // for a missing template; the copy is tried and fails.
    ASSERT_TRUE(QDir().mkpath(M.FileTemplate));
    const TDatiLocali_Esito e = M.RipristinaDefault(u"5"_s);
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Messaggio.startsWith(u"Ripristino non eseguito: Copia fallita. "_s)) << e.Messaggio;
    // The message must be longer than its fixed beginning, so a reason has to follow it.
    EXPECT_GT(e.Messaggio.size(), QString(u"Ripristino non eseguito: Copia fallita. "_s).size());
    EXPECT_EQ(Prenotazioni(M.FileDb), 2);
    EXPECT_FALSE(QFileInfo::exists(M.FileDb + u".ripristino"_s));
    // The program's pool reads them again.
    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(c);
    EXPECT_EQ(TRepository_PO::Count(*c), 2);
}

TEST_F(DatiLocaliManutenzione, RestoringFromTheTemplateReplacesTheDatabaseAfterItsBackup) {
    const TDatiLocali_Esito e = M.RipristinaDefault(u"5"_s);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_EQ(e.Messaggio, u"Ripristino eseguito."_s);
    EXPECT_EQ(Prenotazioni(e.Backup), 2);
    EXPECT_EQ(Prenotazioni(M.FileDb), 0);
    // Empty names are refused, the template's first.
    TDatiLocali_Manutenzione vuoto;
    vuoto.FileDb.clear();
    vuoto.FileTemplate.clear();
    // With both names empty the template's is reported. Once that is set, the next call reports
    // the database's.
    EXPECT_EQ(vuoto.RipristinaDbDaTemplate().Messaggio, u"Ripristino non eseguito: Nome del Db_Template assente."_s);
    vuoto.FileTemplate = M.FileTemplate;
    EXPECT_EQ(vuoto.RipristinaDbDaTemplate().Messaggio, u"Ripristino non eseguito: Nome del Db assente."_s);
    // The template itself cannot be restored, in line with its card, which hides those commands.
    EXPECT_EQ(M.RipristinaDefault(u"6"_s).Messaggio, u"Operazione non implementata."_s);
}

TEST_F(DatiLocaliManutenzione, AFailedDeleteOrDefaultWriteNamesItsReason) {
    // The database cannot be backed up (its "-wal" companion is a folder the engine cannot
    // open): nothing is deleted and the reason is shown.
    {
        // The companion files are exchanged while this object is in scope. The block ends it
        // before Elimina runs, so the delete meets the folder in its normal state.
        const TQBX_SQLiteConnessioniChiuse chiuse(M.FileDb);
        QFile::remove(M.FileDb + u"-wal"_s);
        QFile::remove(M.FileDb + u"-shm"_s);
        // The inner folder keeps "-wal" from being empty, so an ordinary removal of a file or an
        // empty folder does not clear it away.
        ASSERT_TRUE(QDir().mkpath(M.FileDb + u"-wal/dentro"_s));
    }
    const TDatiLocali_Esito e = M.Elimina(u"5"_s);
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Messaggio.startsWith(u"Operazione non eseguita: il backup del database non è riuscito."_s)) << e.Messaggio;
    EXPECT_TRUE(e.Backup.isEmpty());
    // The delete must stop at the failed backup, since going on would lose the bookings for good.
    EXPECT_TRUE(QFileInfo(M.FileDb).isFile());
    ASSERT_TRUE(QDir(M.FileDb + u"-wal"_s).removeRecursively());
    // A store whose file name is taken by a folder cannot get its defaults written.
    const QString risorse = M.FileDi(u"3"_s);
    ASSERT_TRUE(QDir().mkpath(risorse + u"/dentro"_s));
    const TDatiLocali_Esito scrivi = M.RipristinaDefault(u"3"_s);
    EXPECT_FALSE(scrivi.Ok);
    EXPECT_TRUE(scrivi.Messaggio.startsWith(u"Ripristino non eseguito: "_s)) << scrivi.Messaggio;
    EXPECT_TRUE(scrivi.Messaggio.contains(risorse)) << scrivi.Messaggio;
    // The seasons' defaults are written and read back; a packages file is deleted.
    const TDatiLocali_Esito st = M.RipristinaDefault(u"2"_s);
    EXPECT_TRUE(st.Ok) << st.Messaggio;
    EXPECT_TRUE(M.Leggibile(u"2"_s));
    const QString pacchetti = M.FileDi(u"4"_s);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(pacchetti, "{}"));
    // The superuser is not bound by permission bits, so the delete would succeed and this case
    // cannot be tested under that account.
    if (geteuid() != 0) {
        // A folder that does not let the file go: the file system's reason is shown.
        const QString cartella = QFileInfo(pacchetti).path();
        // Removing a file needs write permission on its folder, not on the file, so the folder is
        // made read-only.
        ASSERT_TRUE(QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const TDatiLocali_Esito no = M.Elimina(u"4"_s);
        // Given back before the checks, because the delete below and the clean-up of the temporary
        // folder need to write here again.
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(no.Ok);
        EXPECT_TRUE(no.Messaggio.startsWith(u"Eliminazione non riuscita: \""_s + pacchetti + u"\": "_s)) << no.Messaggio;
    }
    // The same request now succeeds, so the refusal above came from the folder and left the store
    // in a state that can still be deleted.
    EXPECT_EQ(M.Elimina(u"4"_s).Messaggio, u"Eliminato."_s);
    EXPECT_FALSE(QFileInfo::exists(pacchetti));
}

}  // namespace DatiLocali_Manutenzione_Test_detail
