// The reader of an earlier season's embedded database and the shared import log.
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QFile>

#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "CacheDeiDatiSulServer/IPrevEmbeddedDBReader_Unit.h"
#include "PrevInstallation_TestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace PrevEmbeddedDBReader_Test_detail {

using booking_db_test::Booking;
using booking_db_test::D;

// Follows the reader through its order of calls: name the database, connect, select, disconnect.
// Connecting may be left out, as selecting opens the database itself. The file's hash and the
// folder's listing are compared around a reading to show that it leaves no trace.
TEST(PrevEmbeddedDBReader, ReadsEveryBookingReadOnlyAndRefusesADamagedDocument) {
    TTempDocumentsFolder docs;
    prev_installation_test::TPrevInstallation prev(docs.Path());
    TPrevEmbeddedDBReader reader;
    QString err;
    // Connecting before a database has been named is a misuse and throws, as does an empty file
    // name. Failures of the database itself return false or null with a text in err.
    EXPECT_THROW((void)reader.ConnectToPrevDBConnection(err), Exception);
    EXPECT_THROW((void)reader.CreatePrevDBConnection(QString(), err), Exception);

    // Empty table: an empty list, opened by the read itself.
    ASSERT_TRUE(reader.CreatePrevDBConnection(prev.DbFile(), err));
    // Starts at -1 so that the 0 expected below must have been written by the reader.
    int32_t errors = -1;
    auto list = reader.SelectAllBookingsFromPrevDB(errors, err);
    ASSERT_TRUE(list) << err.toStdString();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(err.isEmpty());

    auto a = Booking(u"A"_s, D(6, 1), D(6, 2));
    auto b = Booking(u"B"_s, D(6, 3), D(6, 4));
    prev.Add(*a);
    prev.Add(*b);
    // Taken after the last insert, so that a difference later can come just from the reading.
    const QByteArray hash = prev.Hash();
    const QStringList files = prev.Files();
    // A second connection replaces the first.
    ASSERT_TRUE(reader.CreatePrevDBConnection(prev.DbFile(), err));
    ASSERT_TRUE(reader.ConnectToPrevDBConnection(err)) << err.toStdString();
    list = reader.SelectAllBookingsFromPrevDB(errors, err);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 2);
    // Closed before the comparison, so that side files left by an open or closing connection would
    // show up too.
    ASSERT_TRUE(reader.DisconnectFromPrevDBConnection(err));
    EXPECT_EQ(prev.Hash(), hash);
    EXPECT_EQ(prev.Files(), files);

    prev.DamageDocument(a->Id);
    ASSERT_TRUE(reader.CreatePrevDBConnection(prev.DbFile(), err));
    // An unreadable document yields no list at all instead of a shorter one. The reason is in err,
    // and the error count stays 0 even so.
    EXPECT_FALSE(reader.SelectAllBookingsFromPrevDB(errors, err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(errors, 0);

    // A missing file fails the connection step and is not created.
    const QString missing = docs.Path() + u"/Calvexa2022/Db/cx2.sdb"_s;
    // Naming the file succeeds although it does not exist; the failure comes when connecting.
    // SQLite can create an absent file on opening, hence the check that none has appeared.
    ASSERT_TRUE(reader.CreatePrevDBConnection(missing, err));
    EXPECT_FALSE(reader.ConnectToPrevDBConnection(err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

// A row the database cannot give part-way through the table fails the reading with the
// database's reason: it is never taken as an earlier season without bookings.
TEST(PrevEmbeddedDBReader, ATableThatCannotBeReadToItsEndFailsTheReading) {
    TTempDocumentsFolder docs;
    prev_installation_test::TPrevInstallation prev(docs.Path());
    std::vector<std::unique_ptr<TPrenotazione>> earlier;
    // 300 rows make the table span several pages, which the damage step requires: it throws if the
    // table's root page is itself a leaf.
    for (int i = 0; i < 300; ++i) earlier.push_back(Booking(u"R%1"_s.arg(i), D(6, 1), D(6, 2), u"{R%1}"_s.arg(i)));
    prev.AddAll(earlier);
    prev.DamageLastTablePage();
    TPrevEmbeddedDBReader reader;
    QString err;
    ASSERT_TRUE(reader.CreatePrevDBConnection(prev.DbFile(), err));
    int32_t errors = -1;
    // The rows before the damaged page can still be read, but a partial list must not be returned.
    EXPECT_FALSE(reader.SelectAllBookingsFromPrevDB(errors, err));
    EXPECT_TRUE(err.startsWith(u"Impossibile leggere le prenotazioni del database: "_s)) << err.toStdString();
    // The text must be longer than its fixed opening, so the database's own reason follows it. The
    // opening is plain ASCII, so its byte count equals its length in characters.
    EXPECT_GT(err.size(), qsizetype(qstrlen("Impossibile leggere le prenotazioni del database: "))) << err.toStdString();
}

TEST(ImportFromPrevVersionLog, TwoControllersWriteIntoOneFileOfTheSeasonLogFolder) {
    TTempDocumentsFolder docs;
    TImportFromPrevVersionLogController first;
    first.WriteLine(u"prima riga\ncon due righe"_s);
    // Made while the first is still alive, and it must add to the same file without wiping the
    // line already there.
    TImportFromPrevVersionLogController second;
    second.WriteLine(QString());
    second.WriteLine(u"seconda"_s);
    const QString file = TImportFromPrevVersionLogController::SharedLogFilePathAndName();
    EXPECT_TRUE(file.startsWith(docs.Season() + u"/Log/ImportFromPrevVersionLog"_s)) << file.toStdString();
    const QByteArray text = TTempDocumentsFolder::ReadFile(file);
    EXPECT_TRUE(text.contains("prima riga"));
    EXPECT_TRUE(text.contains("seconda"));
}

// Another documents folder gets a file of its own; a controller made before writes on into its own.
TEST(ImportFromPrevVersionLog, AnotherDocumentsFolderHasAFileOfItsOwn) {
    TTempDocumentsFolder primi;
    TImportFromPrevVersionLogController prima;
    prima.WriteLine(u"nei primi"_s);
    // The path is kept now because the shared path follows the current documents folder and
    // changes inside the block below.
    const QString filePrimi = TImportFromPrevVersionLogController::SharedLogFilePathAndName();
    {
        TTempDocumentsFolder altri;
        TImportFromPrevVersionLogController altra;
        altra.WriteLine(u"negli altri"_s);
        const QString fileAltri = TImportFromPrevVersionLogController::SharedLogFilePathAndName();
        EXPECT_TRUE(fileAltri.startsWith(altri.Season() + u"/Log/"_s)) << fileAltri.toStdString();
        const QByteArray testo = TTempDocumentsFolder::ReadFile(fileAltri);
        EXPECT_TRUE(testo.contains("negli altri"));
        EXPECT_FALSE(testo.contains("nei primi"));
    }
    // Written after the other folder is gone: this controller still holds its own file, so the
    // line lands beside its first one.
    prima.WriteLine(u"ancora nei primi"_s);
    const QByteArray testo = TTempDocumentsFolder::ReadFile(filePrimi);
    EXPECT_TRUE(testo.contains("nei primi"));
    EXPECT_TRUE(testo.contains("ancora nei primi"));
    EXPECT_FALSE(testo.contains("negli altri"));
}

}  // namespace PrevEmbeddedDBReader_Test_detail
