/*
 * Runs the embedded booking repository against a real SQLite file and checks what it stores,
 * reads, refuses and reports, including under several threads and after a process is killed. Most
 * cases go through a fixture that brings up the database, a repository and an empty booking cache.
 * Many then look at the table over a second connection, so that the repository is not judged by
 * its own answers alone. The later cases check that a period read in parts equals the same period
 * read by one statement. They change process-wide settings, which a guard puts back, and commit
 * their rows first, because the parts are read over other connections.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

#include "BookingDbTestSupport.h"
#include "ChildTest_TestSupport.h"
#include "TestSupport.h"
#include "Data/AggiornaDatabase_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TBooking_RepositoryEmbedded_Test_detail {
using namespace booking_db_test;

// FDb is declared before FRep, so the database is there before the repository is built and
// outlives it on the way down. The cache is shared by the whole process, hence the clearing at
// both ends of each test: a booking left by one test could otherwise answer for the next.
class EmbeddedRepository : public ::testing::Test {
protected:
    EmbeddedRepository() { GetBookingCacheInRAM().Clear(); }
    ~EmbeddedRepository() override { GetBookingCacheInRAM().Clear(); }

    TBookingDbFixture FDb;
    TBooking_RepositoryEmbedded FRep;

    // Takes ownership, so the booking is destroyed on return and only the id that the repository
    // wrote into it is handed back. A failed insert is recorded without stopping the test, because
    // a fatal assertion cannot be used in a function that returns a value.
    QString Insert(std::unique_ptr<TPrenotazione> a_booking) {
        QString error;
        EXPECT_TRUE(FRep.Insert(a_booking.get(), 1, nullptr, &error)) << error.toStdString();
        return a_booking->Id;
    }
    // Drops the error text: callers judge by the pointer, which is null when no booking was read.
    std::unique_ptr<TPrenotazione> Select(const QString& a_id) {
        QString error;
        return FRep.Select(a_id, error);
    }
    // Closes the manager and starts a new one on the same file, so later reads depend on what
    // reached the file. The cache in memory is not cleared here.
    void Restart() {
        TQBX_DbConnectionManager::DestroyInstance();
        FDb.StartManager();
    }
};

TEST_F(EmbeddedRepository, ASavedBookingGetsItsIdAndSurvivesARestart) {
    // Noon of 1 July: dates count in days, so 0.5 is twelve hours. The half is exact in binary,
    // which lets the creation time be compared below with plain equality.
    TClock::SetFixedNow(D(7, 1) + 0.5);
    auto b = Booking(u"B001"_s, D(7, 10), D(7, 12));
    QString error;
    ASSERT_TRUE(FRep.Insert(b.get(), 1, nullptr, &error));
    TClock::SetFixedNow(0);
    EXPECT_FALSE(b->Id.isEmpty());
    EXPECT_EQ(b->DataOraDiCreazione, D(7, 1) + 0.5);

    Restart();
    auto back = Select(b->Id);
    ASSERT_NE(back, nullptr);
    // Compares the booking read after the restart with the object that was saved, which the insert
    // had already given its id and creation time.
    EXPECT_TRUE(back->IsEqualTo(b.get()));
    EXPECT_EQ(back->PosizioniSullaSpiaggia()->Count(true), 1);
    EXPECT_TRUE(back->QuestaPrenotazioneRiguardaLaCella(u"{A1}"_s));
    EXPECT_EQ(back->TotaleDaPagare, Currency(120));
    EXPECT_EQ(FRep.Count(), 1);
    QString codeError;
    auto byCode = FRep.Select_Codice(u"B001"_s, codeError);
    ASSERT_NE(byCode, nullptr);
    EXPECT_EQ(byCode->Id, b->Id);
    EXPECT_EQ(FRep.SelectCount_Stato()->GetNumero(int(TPOTipo_Enum::POTipo_Prenotazione)), 1);
}

// P1 and P2 touch 12 July and P3 does not. P1 ends exactly on the instant asked for and is still
// expected, so the end of a stay counts as inside the period.
TEST_F(EmbeddedRepository, SelectionByPeriodAndBySpot) {
    Insert(Booking(u"P1"_s, D(7, 10), D(7, 12), u"{A1}"_s));
    Insert(Booking(u"P2"_s, D(7, 11), D(7, 20), u"{A2}"_s));
    Insert(Booking(u"P3"_s, D(8, 1), D(8, 5), u"{A1}"_s));

    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    args->FDataOraDa = D(7, 12);
    args->FDataOraA = D(7, 12);
    auto list = FRep.SelectMany(std::move(args));
    ASSERT_NE(list, nullptr);
    QStringList codes;
    for (const auto& b : list->List()) codes << b->Codice;
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"P1"_s, u"P2"_s}));

    // Arguments left at their defaults set no limit, and a null pointer does the same further
    // down: both give all three bookings. The spot is then filtered here, on the bookings read.
    auto all = FRep.SelectMany(std::make_unique<TDBRec_PO_SelectArgs>());
    ASSERT_NE(all, nullptr);
    QStringList onA1;
    for (const auto& b : all->List())
        if (b->QuestaPrenotazioneRiguardaLaCella(u"{A1}"_s)) onA1 << b->Codice;
    onA1.sort();
    EXPECT_EQ(onA1, (QStringList{u"P1"_s, u"P3"_s}));
    EXPECT_EQ(FRep.SelectMany(nullptr)->Count(), 3);
}

TEST_F(EmbeddedRepository, UpdateStoresTheChangeWithDocumentAndColumnsInAgreement) {
    const QString id = Insert(Booking(u"U1"_s, D(7, 10), D(7, 12)));
    auto b = Select(id);
    ASSERT_NE(b, nullptr);
    b->OspiteNome = u"Bianchi Anna"_s;
    // Moves the end from 12 to 15 July, a value that must come back from the row as well as from
    // the object.
    b->ImpostaPermanenza(D(7, 10), true, D(7, 15), true);
    QString error;
    ASSERT_TRUE(FRep.Update(b.get(), 1, nullptr, &error)) << error.toStdString();
    // The update writes the new count, 0 to 1, into the caller's object too. The same object can
    // therefore be saved again without being read anew, as the last step of this test does.
    EXPECT_EQ(b->NumeroDiModifiche, 1);
    EXPECT_NE(b->DataOraUltimaModifica, 0);

    auto back = Select(id);
    EXPECT_EQ(back->OspiteNome, u"Bianchi Anna"_s);
    EXPECT_EQ(back->DataOraA(), D(7, 15));
    EXPECT_EQ(back->NumeroDiModifiche, 1);
    // The stored document says what the columns say.
    auto conn = db_test::Open(FDb.DbFile());
    // Reads the raw row over a connection of its own, past the repository. No WHERE is needed,
    // since the table holds this one booking.
    TSQLiteQuery q(*conn);
    q.SetSQL(u"SELECT Dati, NumeroDiModifiche FROM PO"_s);
    q.Open();
    auto jv = TJSONObject::ParseJSONValue(q.Fields(0).AsString());
    ASSERT_NE(jv, nullptr);
    ASSERT_NE(jv->AsObject(), nullptr);
    // The database form may leave the count to the column; where it carries it, it agrees.
    if (const TJSONValue* count = jv->AsObject()->GetValue(u"modificatoNumero"_s))
        EXPECT_EQ(count->ToJSON(), u"1"_s);
    EXPECT_EQ(q.Fields(1).AsInteger(), 1);

    // A second update goes on from the count just written.
    ASSERT_TRUE(FRep.Update(b.get(), 1, nullptr, &error));
    EXPECT_EQ(Select(id)->NumeroDiModifiche, 2);
}

TEST_F(EmbeddedRepository, AnUpdateOfABookingChangedMeanwhileIsReportedNotWritten) {
    const QString id = Insert(Booking(u"C1"_s, D(7, 10), D(7, 12)));
    // Both copies are read before either is saved, so both carry count 0. Saving the second raises
    // the stored count to 1, and the first, still at 0, no longer matches the row.
    auto mine = Select(id);
    auto theirs = Select(id);
    theirs->OspiteNome = u"Verdi"_s;
    ASSERT_TRUE(FRep.Update(theirs.get(), 1, nullptr, nullptr));

    mine->OspiteNome = u"Neri"_s;
    QString error;
    EXPECT_FALSE(FRep.Update(mine.get(), 1, nullptr, &error));
    // The text is built from the booking's code, which lets callers tell this conflict from other
    // failures by comparing strings.
    EXPECT_EQ(error, TBooking_RepositoryEmbedded::ModifiedMeanwhileText(u"C1"_s));
    EXPECT_EQ(mine->NumeroDiModifiche, 0);  // the booking as it was
    EXPECT_EQ(Select(id)->OspiteNome, u"Verdi"_s);
}

// The id is well formed but has no row. The update returns false with an empty error, unlike the
// conflict case, and the count and change time in the object stay at 0 as if nothing had been
// tried.
TEST_F(EmbeddedRepository, UpdateOfABookingNotStoredFailsAndLeavesItUnchanged) {
    auto b = Booking(u"N1"_s, D(7, 10), D(7, 12));
    b->Id = TQBX_GUIDHelper::NewGUID_AsString();
    QString error;
    EXPECT_FALSE(FRep.Update(b.get(), 1, nullptr, &error));
    EXPECT_EQ(b->NumeroDiModifiche, 0);
    EXPECT_EQ(b->DataOraUltimaModifica, 0);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(FRep.Count(), 0);
}

TEST_F(EmbeddedRepository, ARetriedInsertKeepsItsIdAndStoresOneBooking) {
    auto conn = db_test::Open(FDb.DbFile());
    // The trigger makes SQLite abort any insert into the table, so the failure comes from the
    // database itself, after the repository has prepared the booking.
    conn->ExecSQL(u"CREATE TRIGGER inject_failure BEFORE INSERT ON PO BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    auto b = Booking(u"R1"_s, D(7, 10), D(7, 12));
    QString error;
    EXPECT_FALSE(FRep.Insert(b.get(), 1, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    // The id is given before the write and kept when the write fails. That is what makes a retry
    // harmless: the second try uses the same id, and the third meets the row already stored under
    // it and is refused.
    const QString firstId = b->Id;
    EXPECT_FALSE(firstId.isEmpty());
    conn->ExecSQL(u"DROP TRIGGER inject_failure"_s);

    ASSERT_TRUE(FRep.Insert(b.get(), 2, nullptr, &error));
    EXPECT_EQ(b->Id, firstId);
    // A further retry of the same booking cannot make a second one.
    EXPECT_FALSE(FRep.Insert(b.get(), 3, nullptr, &error));
    EXPECT_EQ(FRep.Count(), 1);
}

TEST_F(EmbeddedRepository, DeleteAndDeleteAll) {
    const QString id = Insert(Booking(u"D1"_s, D(7, 10), D(7, 12)));
    Insert(Booking(u"D2"_s, D(7, 10), D(7, 12)));
    EXPECT_TRUE(FRep.Delete(u"{00000000-0000-0000-0000-000000000000}"_s));
    EXPECT_TRUE(FRep.Delete(QString()));
    EXPECT_EQ(FRep.Count(), 2);
    EXPECT_TRUE(FRep.Delete(id));
    // The row went with the call before, so a second delete of the same id reports false.
    EXPECT_FALSE(FRep.Delete(id));
    EXPECT_EQ(Select(id), nullptr);
    // Text that cannot be read as a GUID raises an exception instead of returning false.
    EXPECT_FALSE(db_test::MessageOf([&] { (void)FRep.Delete(u"not a guid"_s); }).isEmpty());
    // Gives the number of rows removed: D2 alone is left by now.
    EXPECT_EQ(FRep.DeleteAll(), 1);
    EXPECT_EQ(FRep.Count(), 0);
}

TEST_F(EmbeddedRepository, SmallAnswersOfTheEmbeddedStore) {
    EXPECT_EQ(FRep.GetPOModificate(0), nullptr);
    EXPECT_EQ(FRep.GetPOModificate(123456789), nullptr);
    const QString missing = TQBX_GUIDHelper::NewGUID_AsString();
    // For an id with no row the text is the heading line alone, with no fields after it and no
    // closing dashes.
    EXPECT_EQ(FRep.SelectOne_ReadAsText_Debug(missing), u"Lettura record #"_s + missing + u" (Embedded)..\n"_s);
    const QString id = Insert(Booking(u"T1"_s, D(7, 10), D(7, 12)));
    const QString text = FRep.SelectOne_ReadAsText_Debug(id);
    EXPECT_TRUE(text.contains(u"Codice= (Length: 2) \"T1\"\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"---\n"_s));
    EXPECT_EQ(TBooking_RepositoryEmbedded::ToDebugText(nullptr), u"RECORD=NIL"_s);
    QString error;
    EXPECT_EQ(FRep.Select(QString(), error), nullptr);
    EXPECT_EQ(FRep.Select_Codice(QString(), error), nullptr);
}

TEST_F(EmbeddedRepository, ReadStoreInCacheRetriesAMissingIdOnceAndCachesTheOthers) {
    const QString a = Insert(Booking(u"K1"_s, D(7, 10), D(7, 12)));
    const QString b = Insert(Booking(u"K2"_s, D(7, 10), D(7, 12)));
    QElapsedTimer t;
    t.start();
    // One unknown id and one empty id stand between two good ones. The result is false because not
    // everything was found, yet both good bookings must still reach the cache, the one after the
    // gaps included.
    EXPECT_FALSE(FRep.Read_StoreInCache({a, TQBX_GUIDHelper::NewGUID_AsString(), QString(), b}));
    // The missing id is tried again after a pause, so the call cannot return at once. The bound
    // checks only that the pause took place, not its exact length.
    EXPECT_GE(t.elapsed(), 90);
    // Into the booking cache in memory, with no hook installed from above.
    EXPECT_EQ(GetBookingCacheInRAM().Count(), 2);
    for (const auto& [id, codice] : {std::pair{a, u"K1"_s}, std::pair{b, u"K2"_s}}) {
        // The cache hands out a copy that the caller owns, so the booking held inside stays out of
        // reach of changes made here.
        const std::unique_ptr<TPrenotazione> cached = GetBookingCacheInRAM().GetCopy_by_IdString(id);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->Codice, codice);
    }
    EXPECT_TRUE(FRep.Read_StoreInCache({a}));

    // The unknown id is left out without failing the call, and the others come in the order asked
    // for: K2 first, though K1 was stored first.
    auto list = FRep.SelectBooking_fromIds({b, TQBX_GUIDHelper::NewGUID_AsString(), a});
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->List()[0]->Codice, u"K2"_s);
}

// A document that is no JSON at all: the booking stays on its columns, with its damage mark,
// whether one booking or many are read.
TEST_F(EmbeddedRepository, AStoredDocumentThatIsNoJSONLeavesTheBookingOnItsColumnsWithTheMark) {
    const QString id = Insert(Booking(u"J1"_s, D(7, 10), D(7, 12)));
    auto conn = db_test::Open(FDb.DbFile());
    // Breaks the document only and leaves the columns as the insert wrote them, so the code and
    // the end date read below can come from nowhere but the columns.
    conn->ExecSQL(u"UPDATE PO SET Dati = 'not json'"_s);
    const auto one = Select(id);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Codice, u"J1"_s);
    EXPECT_TRUE(one->IsDanneggiata());
    auto list = FRep.SelectMany(nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->List()[0]->Codice, u"J1"_s);
    EXPECT_EQ(list->List()[0]->DataOraA(), D(7, 12));
    EXPECT_TRUE(list->List()[0]->IsDanneggiata());
}

// Each operation has its own way to say that it could not work: -1 for the count, so that it
// differs from an empty table, false with a text for the insert, 0 for the deletion and null for
// the lists.
TEST_F(EmbeddedRepository, WithoutAConnectionEveryOperationGivesItsFailureValue) {
    TQBX_DbConnectionManager::DestroyInstance();
    auto b = Booking(u"X"_s, D(7, 10), D(7, 12));
    QString error;
    EXPECT_EQ(FRep.Count(), -1);
    EXPECT_FALSE(FRep.Insert(b.get(), 1, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FRep.DeleteAll(), 0);
    EXPECT_EQ(FRep.SelectMany(nullptr), nullptr);
    EXPECT_EQ(FRep.SelectCount_Stato(), nullptr);
}

TEST_F(EmbeddedRepository, SeveralThreadsSavingAtOnceStoreEveryBookingOnce) {
    constexpr int kThreads = 8;
    constexpr int kEach = 40;
    // One list per thread, sized before any thread starts. Each thread writes to its own element
    // and the vector never grows, so no lock is needed. The failure counter is shared and has to
    // be atomic.
    std::vector<QStringList> ids(kThreads);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            TBooking_RepositoryEmbedded rep;
            for (int i = 0; i < kEach; ++i) {
                // The remainder keeps the dates in July: i = 19 gives 20 to 21 July and i = 20
                // starts again at 1 to 2 July. The code holds thread and index, so no two bookings
                // share one.
                auto b = Booking(u"T%1-%2"_s.arg(t).arg(i), D(7, 1 + i % 20), D(7, 2 + i % 20));
                if (!rep.Insert(b.get(), 1, nullptr, nullptr)) ++failures;
                ids[size_t(t)] << b->Id;
                // Readers run beside the writers.
                if (i % 10 == 0 && !rep.SelectMany(nullptr)) ++failures;
            }
        });
    }
    // The lists of ids may be read only after every join, since the threads fill them without a
    // lock.
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    // 8 threads by 40 bookings are 320 rows. The count alone would not show one booking lost and
    // another doubled, so the ids are also checked one by one.
    EXPECT_EQ(FRep.Count(), kThreads * kEach);
    QSet<QString> seen;
    auto all = FRep.SelectMany(nullptr);
    for (const auto& b : all->List()) {
        EXPECT_FALSE(seen.contains(b->Id));
        seen.insert(b->Id);
    }
    for (const QStringList& list : ids)
        for (const QString& id : list) EXPECT_TRUE(seen.contains(id)) << id.toStdString();
}

TEST_F(EmbeddedRepository, OfSeveralWritersOfTheSameReadingOnlyOneUpdateIsStored) {
    const QString id = Insert(Booking(u"W1"_s, D(7, 10), D(7, 12)));
    constexpr int kWriters = 6;
    std::vector<std::unique_ptr<TPrenotazione>> copies;
    // All copies are read before the first thread starts, so all carry count 0 and only one of
    // them can match the row. A copy read inside a thread might already see the winner's count and
    // be saved rightly.
    for (int i = 0; i < kWriters; ++i) copies.push_back(Select(id));
    std::atomic<int> stored{0};
    std::atomic<int> reported{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i) {
        threads.emplace_back([&, i] {
            TBooking_RepositoryEmbedded rep;
            copies[size_t(i)]->OspiteNome = u"Scrittore %1"_s.arg(i);
            QString error;
            if (rep.Update(copies[size_t(i)].get(), 1, nullptr, &error))
                ++stored;
            else if (error == TBooking_RepositoryEmbedded::ModifiedMeanwhileText(u"W1"_s))
                ++reported;
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(stored.load(), 1);
    // One stored and five reported. An update that failed for another reason, such as a busy
    // database, would raise neither counter and so make this fail.
    EXPECT_EQ(reported.load(), kWriters - 1);
    auto back = Select(id);
    EXPECT_EQ(back->NumeroDiModifiche, 1);
    EXPECT_TRUE(back->OspiteNome.startsWith(u"Scrittore "_s));
}

// ---------------------------------------------------------------- a writer killed mid-save

constexpr const char* kChildEnv = "CALVEXA_TEST_KILLED_WRITER_DB";

// Run only as the child of the test below: saves and updates bookings until it is killed.
TEST(EmbeddedRepositoryKilledWriter, ChildWriter) {
    const QString file = qEnvironmentVariable(kChildEnv);
    if (file.isEmpty()) GTEST_SKIP() << "child mode of KilledWriterLeavesEveryBookingWholeOrAbsent";
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
        file, true, TQBX_DbLocalController::ParametriDiConnessione()));
    TBooking_RepositoryEmbedded rep;
    QElapsedTimer t;
    t.start();
    std::unique_ptr<TPrenotazione> previous;
    // The time limit ends the child by itself should the parent go away without killing it.
    for (int i = 0; t.elapsed() < 60000; ++i) {
        auto b = Booking(u"K%1"_s.arg(i), D(7, 1 + i % 30), D(7, 2 + i % 30));
        // A large document, so the kill often lands inside the write.
        b->SetDatiUlteriori(QString(20000, QChar(u'a' + i % 26)));
        // Thirty spots are added to the one that the Booking helper gives, so a whole booking has
        // 31, the number the parent checks.
        for (int s = 0; s < 30; ++s) {
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = u"{C%1}"_s.arg(s);
            p->DataDa = b->DataOraDa();
            p->DataA = b->DataOraA();
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
        }
        // A booking that was not saved is not announced, so the parent expects only those whose
        // insert returned true.
        if (!rep.Insert(b.get(), 1, nullptr, nullptr)) continue;
        fprintf(stdout, "saved %s\n", qPrintable(b->Id));
        // Output to a pipe is held back in a buffer. Without the flush the parent would wait for
        // lines it cannot see, and the kill would lose the names of bookings already stored.
        fflush(stdout);
        // Each round also rewrites the booking before it, so the kill can fall inside an update as
        // well as inside an insert.
        if (previous) {
            previous->OspiteNome = u"Aggiornato %1"_s.arg(i);
            (void)rep.Update(previous.get(), 1, nullptr, nullptr);
        }
        previous = std::move(b);
    }
    TQBX_DbConnectionManager::DestroyInstance();
}

TEST(EmbeddedRepositoryKilledWriter, KilledWriterLeavesEveryBookingWholeOrAbsent) {
    db_test::TDbFixture fixture;
    // The schema is made before the child starts, and the parent opens no manager of its own until
    // the last child is dead.
    TQBX_DbLocalController::CreaDatabaseDaSchema(fixture.DbFile());
    QStringList saved;
    for (int round = 0; round < 3; ++round) {
        const std::unique_ptr<QProcess> figlio = calvexa_test::AvviaCasoFiglio(
            u"EmbeddedRepositoryKilledWriter.ChildWriter"_s, {{QString::fromLatin1(kChildEnv), fixture.DbFile()}});
        QProcess& child = *figlio;
        ASSERT_TRUE(child.waitForStarted(calvexa_test::kHangMs));
        // 20, 37 and 54 bookings, so that the kill falls at a different point in each round. The
        // rounds share one file: the second and third children open what a killed one left behind.
        const int wanted = 20 + round * 17;
        int savedThisRound = 0;
        // What the pipe delivers need not end at a line's end. Complete lines are cut off the
        // front, and the rest waits here for the next read.
        QByteArray pending;
        QElapsedTimer t;
        t.start();
        while (savedThisRound < wanted && t.elapsed() < 60000) {
            // A wait that gives nothing may just mean a slow second. The loop ends early only when
            // the child is no longer running as well.
            if (!child.waitForReadyRead(1000) && child.state() != QProcess::Running) break;
            pending += child.readAllStandardOutput();
            qsizetype nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(nl);
                pending.remove(0, nl + 1);
                if (line.startsWith("saved ")) {
                    saved << QString::fromLatin1(line.mid(6)).trimmed();
                    ++savedThisRound;
                }
            }
        }
        // A child that ended by itself would prove nothing about a kill in the middle of a save,
        // so it must still be running here.
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(calvexa_test::kHangMs));
        ASSERT_GE(savedThisRound, wanted);
    }

    {
        // The block closes this connection before the manager starts. Opening the file after a
        // kill is also where SQLite drops whatever transaction was left unfinished.
        auto conn = db_test::Open(fixture.DbFile());
        TSQLiteQuery q(*conn);
        q.SetSQL(u"PRAGMA integrity_check"_s);
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), u"ok"_s);
    }
    fixture.StartManager();
    TBooking_RepositoryEmbedded rep;
    // Every row is a whole booking: its document reads, with all its spots.
    auto all = rep.SelectMany(nullptr);
    ASSERT_NE(all, nullptr);
    // There may be more rows than names: the child can be killed between storing a booking and
    // announcing it.
    EXPECT_GE(all->Count(), saved.size());
    auto conn = db_test::Open(fixture.DbFile());
    for (const auto& b : all->List()) {
        QString error;
        std::unique_ptr<TPrenotazione> one;
        EXPECT_NO_THROW(one = rep.Select(b->Id, error)) << b->Id.toStdString();
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->PosizioniSullaSpiaggia()->Count(true), 31);
        EXPECT_EQ(one->DatiUlteriori().size(), 20000);
    }
    // Compared by id and not by code, since every child starts again from K0 and codes therefore
    // repeat between rounds.
    QSet<QString> stored;
    for (const auto& b : all->List()) stored.insert(b->Id);
    for (const QString& id : saved) EXPECT_TRUE(stored.contains(id)) << id.toStdString();
}

// The rows a period's statement gives, in its order, with each booking as read.
std::vector<std::pair<QString, QString>> ReadAsOneStatement(TSQLiteConnection& a_conn, const TDBRec_PO_SelectArgs& a_args) {
    TSQLiteQuery q(a_conn);
    // The setting goes on before the query is opened, so it holds for every row read.
    q.SetTrimStringsToDeclaredLength(true);
    EXPECT_TRUE(TRepository_PO::PrepareQuery_SelectAll(q, &a_args));
    q.Open();
    TElencoDi_Prenotazione list;
    EXPECT_TRUE(TRepository_PO::Read_ToModel(q, &list));
    std::vector<std::pair<QString, QString>> out;
    // The code gives a short message when the order differs, and the JSON text lets the whole
    // booking be compared, not just its place in the list.
    for (const auto& b : list.List())
        out.emplace_back(b->Codice, TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
    return out;
}

// The parts' settings a test changes, put back as the program has them when it goes.
auto PartiComePrima() {
    // The caller must keep the returned guard in a named variable: a temporary would be destroyed,
    // and the settings put back, at the end of the same statement. The settings belong to the
    // process, so without it they would follow into later tests.
    return qScopeGuard([] {
        TRepository_PO::ImpostaRighePerLeParti(40000);
        TInParti_ImpostaThread(0);
    });
}

// a_n bookings around 10 July in one transaction, the i-th coded a_prefisso and i, from i % a_prima
// days before to i % a_dopo days after, each on a spot of its own.
void InserisciAttorno(TSQLiteConnection& a_conn, const QString& a_prefisso, int a_n, int a_prima, int a_dopo) {
    a_conn.ExecSQL(u"BEGIN"_s);
    // With a_prima 4 and a_dopo 9, booking 5 starts 5 % 4 = 1 day before and ends 5 % 9 = 5 days
    // after: 9 to 15 July. Starts never pass 10 July and ends never precede it, so every booking
    // covers that day. Neither divisor may be 0.
    for (int i = 0; i < a_n; ++i) {
        auto r = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Booking(
            a_prefisso + u"%1"_s.arg(i, 2, 10, QLatin1Char('0')), D(7, 10) - i % a_prima, D(7, 10) + i % a_dopo,
            u"{S%1}"_s.arg(i)));
        // A failed assertion leaves only this function, before the COMMIT. Callers therefore ask
        // HasFatalFailure straight after the call.
        ASSERT_TRUE(TRepository_PO::Insert(a_conn, *r));
    }
    a_conn.ExecSQL(u"COMMIT"_s);
}

// A reading of a period, a few days or the season, is read in parts side by side (split by the
// stay's end): the bookings are those of the one statement, in its order, whatever the ends hold:
// ends on a part's first instant, far after the period, on the same instant as others, or stored
// as a number, a day without its time or with a "T".
TEST_F(EmbeddedRepository, APeriodReadInPartsGivesTheRowsOfTheOneStatementInItsOrder) {
    ASSERT_TRUE(AggiornaDatabase());
    TRepository_PO::ImpostaRighePerLeParti(0);  // this small table is split too
    TInParti_ImpostaThread(4);                  // on a machine of any size
    const auto ripristina = PartiComePrima();
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    ASSERT_TRUE(conn);
    conn->ExecSQL(u"BEGIN"_s);
    int n = 0;
    // 64 ends by 4 lengths of stay make 256 bookings, P0000 to P0255. The four stays with the same
    // end day lie next to each other, which puts equal or close ends on both sides of any split.
    for (int fine = -3; fine <= 60; ++fine)
        for (int prima : {0, 1, 5, 40}) {
            const QString codice = u"P%1"_s.arg(n, 4, 10, QLatin1Char('0'));
            auto r = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(
                *Booking(codice, D(7, 10) + fine - prima, D(7, 10) + fine, u"{S%1}"_s.arg(n % 7)));
            // Ends fall at midnight, 06:00 or 12:00 in turn, and the state alternates between 1
            // and 2, so a case that asks for state 2 has rows to leave out.
            r->DataOraA += (n % 3) * 0.25;
            r->Stato = 1 + n % 2;
            ASSERT_TRUE(TRepository_PO::Insert(*conn, *r));
            ++n;
        }
    // Plain SQL puts the end in forms other than those of the rows around it. Each is a way in
    // which a split by end could lose a row, count it twice or put it out of order.
    for (const auto& [codice, fine] : {std::pair{u"P0009"_s, u"45500.5"_s}, {u"P0017"_s, u"'2024-07-12T10:00:00'"_s},
                                       {u"P0021"_s, u"'2024-07-11'"_s}, {u"P0025"_s, u"'2024-07-13 00:00:00.000'"_s}})
        conn->ExecSQL(u"UPDATE PO SET DataOraA = %1 WHERE Codice = '%2'"_s.arg(fine, codice));
    // The parts are read over other connections, which see the rows only once they are committed.
    conn->ExecSQL(u"COMMIT"_s);

    struct TCase {
        TDateTime Da, A;
        int Stato;
    };
    // The 0.99999 takes a period to the last second of its day. The cases run from half a day to
    // four months, with and without a state, and the one on 20 September lies after every stay:
    // the latest regular end is 8 September at noon.
    const TCase cases[] = {{D(7, 10), D(7, 10) + 0.99999, 0}, {D(7, 10), D(7, 10) + 0.5, 0},
                           {D(7, 9), D(7, 11) + 0.99999, 0},  {D(7, 4), D(7, 10) + 0.99999, 2},
                           {D(9, 20), D(9, 20) + 0.99999, 0}, {D(6, 1), D(9, 30) + 0.99999, 0},
                           {D(7, 1), D(7, 31) + 0.99999, 2},  {D(7, 12) + 0.5, D(7, 20), 0},
                           {D(7, 3), D(7, 10) + 0.99999, 0}};
    // Three readers on a small machine, six on a large one.
    for (const int thread : {4, 12})
    for (const TCase& c : cases) {
        TInParti_ImpostaThread(thread);
        SCOPED_TRACE(u"%1 threads, %2 %3"_s.arg(thread).arg(c.Da).arg(c.A).toStdString());
        TDBRec_PO_SelectArgs args;
        args.FDataOraDa = c.Da;
        args.FDataOraA = c.A;
        args.FStato = c.Stato;
        const auto expected = ReadAsOneStatement(*conn, args);
        // Keeps the comparison from passing on two empty lists: only the September period may give
        // nothing.
        EXPECT_EQ(expected.empty(), c.Da > D(9, 10));
        TElencoDi_Prenotazione list;
        bool ok = false;
        // The return value tells whether the period was read in parts at all, and ok whether that
        // reading succeeded. They are checked apart because false is a normal answer, on which the
        // caller reads with one statement.
        ASSERT_TRUE(TRepository_PO::Read_ToModel_InParti(*conn, &args, &list, ok));
        EXPECT_TRUE(ok);
        ASSERT_EQ(list.List().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // Fatal, because after the first row out of place every later comparison would fail
            // too.
            ASSERT_EQ(list.List()[i]->Codice, expected[i].first) << i;
            EXPECT_EQ(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(list.List()[i].get(), true),
                      expected[i].second)
                << i;
        }
        // The repository reads so too.
        auto many = FRep.SelectMany(std::make_unique<TDBRec_PO_SelectArgs>(args));
        ASSERT_NE(many, nullptr);
        ASSERT_EQ(many->List().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(many->List()[i]->Codice, expected[i].first) << i;
    }
    // A small table is read as one statement: a day's from the rows set, a longer period's (most
    // of the table) from an eighth of them.
    TDBRec_PO_SelectArgs day;
    day.FDataOraDa = D(7, 10);
    day.FDataOraA = D(7, 10) + 0.99999;
    TDBRec_PO_SelectArgs season;
    season.FDataOraDa = D(6, 1);
    season.FDataOraA = D(9, 30);
    bool ok = false;
    // With 256 rows and a threshold of 257 the day is read whole, while the season needs only 257
    // / 8 = 32 rows and is split. At 2056 the eighth is 257, one more than the table holds, so
    // neither is split.
    for (const auto& [righe, giorno, stagione] : {std::tuple{int64_t(n + 1), false, true},
                                                  std::tuple{int64_t(8 * (n + 1)), false, false}}) {
        SCOPED_TRACE(righe);
        TRepository_PO::ImpostaRighePerLeParti(righe);
        TElencoDi_Prenotazione dayList, seasonList;
        EXPECT_EQ(TRepository_PO::Read_ToModel_InParti(*conn, &day, &dayList, ok), giorno);
        // When the answer is false the list must be untouched, or the one statement run afterwards
        // would add its rows to some already there.
        EXPECT_EQ(dayList.Count(), 0);
        EXPECT_EQ(TRepository_PO::Read_ToModel_InParti(*conn, &season, &seasonList, ok), stagione);
        EXPECT_EQ(seasonList.Count(), stagione ? qsizetype(ReadAsOneStatement(*conn, season).size()) : 0);
    }
    // Back to no threshold, so that the refusals below can come only from the number of threads or
    // from the reversed period.
    TRepository_PO::ImpostaRighePerLeParti(0);
    // Fewer than four processor threads: every period is read as one statement; so is a period
    // that ends before it begins.
    TInParti_ImpostaThread(3);
    for (const TDBRec_PO_SelectArgs* a : {&day, &season}) {
        TElencoDi_Prenotazione list;
        EXPECT_FALSE(TRepository_PO::Read_ToModel_InParti(*conn, a, &list, ok));
        EXPECT_EQ(list.Count(), 0);
    }
    // Enough threads again: now the order of the dates is the only reason left to refuse.
    TInParti_ImpostaThread(4);
    TDBRec_PO_SelectArgs rovescio;
    rovescio.FDataOraDa = D(7, 10);
    rovescio.FDataOraA = D(7, 9);
    TElencoDi_Prenotazione list;
    EXPECT_FALSE(TRepository_PO::Read_ToModel_InParti(*conn, &rovescio, &list, ok));
    EXPECT_EQ(list.Count(), 0);
}

// A day's readers are as many as the pool spares beside four connections left for the others,
// at most half the processor threads: fewer than three and the day is read as one statement.
TEST_F(EmbeddedRepository, AReadingInPartsTakesTheReadersThePoolSpares) {
    ASSERT_TRUE(AggiornaDatabase());
    TRepository_PO::ImpostaRighePerLeParti(0);
    TInParti_ImpostaThread(12);  // six readers wanted
    const auto ripristina = PartiComePrima();
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    ASSERT_TRUE(conn);
    // Starts reach back at most 3 days and ends go at most 8 days on, so all 40 bookings cover 10
    // July. Those ending on the 10th itself count as well, as the expected size shows.
    InserisciAttorno(*conn, u"R"_s, 40, 4, 9);
    ASSERT_FALSE(HasFatalFailure());
    TDBRec_PO_SelectArgs day;
    day.FDataOraDa = D(7, 10);
    day.FDataOraA = D(7, 10) + 0.99999;
    const auto expected = ReadAsOneStatement(*conn, day);
    ASSERT_EQ(expected.size(), 40u);
    const int massimo = GetDbConnectionManager().GetPooledConnectionsStats().MaximumItems;
    struct TCase {
        int Liberi;  // connections the pool has beside those held
        bool InParti;
    };
    // Four connections are left for others: 9 free give five readers, 7 give three, just enough,
    // and 6 give two, so the day is read as one statement. In the first case only this test's own
    // connection is held.
    for (const TCase c : {TCase{massimo - 1, true}, {9, true}, {7, true}, {6, false}}) {
        SCOPED_TRACE(c.Liberi);
        std::vector<TQBX_PooledConnection> altri;
        // Takes connections until exactly the wanted number is free. They are held in altri, which
        // gives them back at the end of each turn, so every case starts from the same pool.
        while (GetDbConnectionManager().GetPooledConnectionsStats().MaximumItems -
                   GetDbConnectionManager().GetPooledConnectionsStats().InUse > c.Liberi) {
            altri.push_back(TRepEmbedded::CreateAndOpenConnection());
            ASSERT_TRUE(altri.back());
        }
        TElencoDi_Prenotazione list;
        bool ok = false;
        EXPECT_EQ(TRepository_PO::Read_ToModel_InParti(*conn, &day, &list, ok), c.InParti);
        if (!c.InParti) {
            EXPECT_EQ(list.Count(), 0);
            continue;
        }
        EXPECT_TRUE(ok);
        ASSERT_EQ(list.List().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list.List()[i]->Codice, expected[i].first) << i;
        // Its readers went back to the pool.
        EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().MaximumItems -
                      GetDbConnectionManager().GetPooledConnectionsStats().InUse,
                  c.Liberi);
    }
}

// The bytes of a_file the process holds mapped (each connection maps it apart).
qint64 MappedBytesOf(const QString& a_file) {
    // Linux lists the memory maps of the process here. If the file cannot be opened the answer is
    // -1, which differs from the 0 the test expects, so a failed measurement cannot pass for an
    // unmapped file.
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    // The kernel lists resolved paths, so links in the given name are resolved before comparing.
    const QByteArray name = QFileInfo(a_file).canonicalFilePath().toUtf8();
    qint64 bytes = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        // A line has range, rights, offset, device, inode and path in that order. Maps with no
        // file behind them lack the sixth field and are passed over.
        if (parts.size() < 6 || parts[5] != name) continue;
        const QList<QByteArray> range = parts[0].split('-');
        // The range is two hexadecimal addresses, the end not included: 1000-3000 is 0x2000, or
        // 8192 bytes.
        if (range.size() == 2) bytes += range[1].toLongLong(nullptr, 16) - range[0].toLongLong(nullptr, 16);
    }
    return bytes;
}

// A reading of a few days maps the file; read in parts or as one statement, its connections go
// back to the pool with the file unmapped, so that the pool holds none of its pages.
TEST_F(EmbeddedRepository, AReadingOfAFewDaysLeavesTheFileMappedByNoConnection) {
    ASSERT_TRUE(AggiornaDatabase());
    TInParti_ImpostaThread(4);
    const auto ripristina = PartiComePrima();
    {
        // The block gives the connection back before anything is measured.
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        ASSERT_TRUE(conn);
        InserisciAttorno(*conn, u"M"_s, 60, 3, 4);
        ASSERT_FALSE(HasFatalFailure());
        // In the file, as a desk's bookings lie: pages still in the log are never read through the map.
        conn->ExecSQL(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }
    // The starting point has to be zero as well, otherwise the same check after each reading could
    // not be laid to that reading.
    ASSERT_EQ(MappedBytesOf(FDb.DbFile()), 0);
    for (const int64_t rows : {int64_t(0), int64_t(1000000)}) {  // in parts; as one statement
        SCOPED_TRACE(rows);
        TRepository_PO::ImpostaRighePerLeParti(rows);
        auto day = std::make_unique<TDBRec_PO_SelectArgs>();
        day->FDataOraDa = D(7, 10);
        day->FDataOraA = D(7, 10) + 0.99999;
        const auto many = FRep.SelectMany(std::move(day));
        ASSERT_NE(many, nullptr);
        // All 60 bookings cover 10 July. The number also shows that the reading really went
        // through the table before the maps are looked at.
        EXPECT_EQ(many->Count(), 60);
        TLiberaInDisparte::Attendi();
        EXPECT_EQ(MappedBytesOf(FDb.DbFile()), 0);
    }
}

// The parts are read in one state of the database: a writer that moves a stay out of the day
// and another in, in one transaction each time (their ends in different parts), is never seen
// half way, neither both nor none; nor by a longer period's parts.
TEST_F(EmbeddedRepository, PartsReadSideBySideSeeOneStateWhileAWriterMovesStays) {
    ASSERT_TRUE(AggiornaDatabase());
    TRepository_PO::ImpostaRighePerLeParti(0);  // this small table is split too
    TInParti_ImpostaThread(4);                  // on a machine of any size
    const auto ripristina = PartiComePrima();
    constexpr int kCoppie = 30;
    {
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kCoppie; ++i) {
            // The first of each pair covers 10 July and the second starts on the 12th, after it.
            // Both ends lie after the 10th, so moving the start alone takes a stay into or out of
            // the day. The ends are weeks apart, which puts the two in different parts.
            auto dentro = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Booking(u"A%1"_s.arg(i), D(7, 9), D(7, 11) + i % 3));
            auto fuori = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Booking(u"B%1"_s.arg(i), D(7, 12), D(8, 20) + i % 5));
            ASSERT_TRUE(TRepository_PO::Insert(*conn, *dentro));
            ASSERT_TRUE(TRepository_PO::Insert(*conn, *fuori));
        }
        conn->ExecSQL(u"COMMIT"_s);
    }
    std::atomic<bool> stop{false};
    std::atomic<int> scambi{0};
    std::thread writer([&] {
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        for (int k = 0; !stop.load(); ++k) {
            // For k from 0 to 29 each pair is swapped, the A stay out and the B stay in; from 30
            // to 59 each is swapped back. A pass that fails leaves its pair as it was, still with
            // exactly one stay in the day.
            const int i = k % kCoppie;
            const bool aDentro = (k / kCoppie) % 2 == 1;
            // The writer may find the database busy while others use it. An exception leaving a
            // thread's function would end the whole program, so it is dropped here and the next
            // pass goes on.
            try {
                TSQLiteTransaction t(*conn);
                const auto sposta = [&](const QString& a_codice, TDateTime a_da) {
                    TSQLiteQuery q(*conn);
                    q.SetSQL(u"UPDATE PO SET DataOraDa = :Da WHERE Codice = :Codice"_s);
                    q.ParamByName(u"Da"_s).SetAsDateTime(a_da);
                    q.ParamByName(u"Codice"_s).SetAsWideString(a_codice);
                    return q.ExecSQL() == 1;
                };
                // If either move does not change exactly one row, the transaction goes out of
                // scope without a commit and takes back the other move with it.
                if (!sposta(u"A%1"_s.arg(i), aDentro ? D(7, 9) : D(7, 12)) ||
                    !sposta(u"B%1"_s.arg(i), aDentro ? D(7, 12) : D(7, 9)))
                    continue;  // rolled back
                t.Commit();
                ++scambi;
            } catch (...) {
            }
        }
    });
    // A failed assertion leaves the test at once, and destroying a thread that was not joined ends
    // the program. The guard stops and joins the writer on every way out. It is declared after the
    // writer and the flags, so it runs while they still exist.
    const auto ferma = qScopeGuard([&] {
        stop = true;
        writer.join();
    });
    QElapsedTimer timer;
    timer.start();
    int letture = 0;
    // At least 40 readings, and then on until 60 swaps, a full turn out and back for every pair.
    // The time limit keeps a starved writer from holding the test for ever.
    while (letture < 40 || (scambi.load() < 2 * kCoppie && timer.elapsed() < calvexa_test::kHangMs)) {
        // The day, and every other time a longer period that ends on it (its parts split within it).
        TDBRec_PO_SelectArgs args;
        args.FDataOraDa = letture % 2 ? D(6, 1) : D(7, 10);
        args.FDataOraA = D(7, 10) + 0.99999;
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        TElencoDi_Prenotazione list;
        bool ok = false;
        ASSERT_TRUE(TRepository_PO::Read_ToModel_InParti(*conn, &args, &list, ok));
        ASSERT_TRUE(ok);
        QSet<QString> codes;
        for (const auto& b : list.List()) codes.insert(b->Codice);
        // One stay of each pair makes 30 codes. The total alone is not enough: one pair seen twice
        // and another not at all would also give 30, so each pair is then checked by itself.
        ASSERT_EQ(codes.size(), kCoppie);
        for (int i = 0; i < kCoppie; ++i)
            ASSERT_NE(codes.contains(u"A%1"_s.arg(i)), codes.contains(u"B%1"_s.arg(i))) << i << " reading " << letture;
        ++letture;
    }
    // Without a single swap the readings would have had nothing to catch half way.
    EXPECT_GT(scambi.load(), 0);
}

}  // namespace
