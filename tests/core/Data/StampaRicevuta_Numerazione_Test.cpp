/*
 * Checks how receipt numbers are formed, counted per local day and kept from being given twice,
 * with a local numbering file, with a LAN server and after damage. A numbering holds the next
 * number to give; the file stores it, and a register beside it gains a line for each number taken.
 * The tests set file, register and clock against one another and look at which number comes out
 * and what the operator reads. Clock, dialog service and client controller are shared by the whole
 * process, so tests install their own and reset them afterwards. The fixed clock is set in local
 * time, while stored dates are UTC, two hours behind in July.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <set>
#include <thread>
#include <functional>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Printing/TicketPrinter_Unit.h"
#include "FakeLanServer.h"
#include "ReadOnlyFolder.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevuta_Numerazione_Test_detail {

using calvexa_test::FakeLanServer;
using DateTimeCore::EncodeDateTime;

namespace {

// a_next is the number still to be given, not the last one given. Leaving a_lastWriteUTC at 0
// means "never written", so the first GetNext uses a_next as it is and does not see a change of
// day.
TStampaRicevuta_Numerazione Numbering(const QString& a_prefix, int32_t a_next, const QString& a_suffix,
                                      TDateTime a_lastWriteUTC = 0) {
    TStampaRicevuta_Numerazione n;
    n.Prefisso = a_prefix;
    n.ProssimoNumero = a_next;
    n.Suffisso = a_suffix;
    n.LastWrite_DTUTC = a_lastWriteUTC;
    return n;
}

// Base for the tests of the local file and of the server numbering. The tests count on finding no
// numbering file and no register when they start, so what one test leaves behind must not reach
// the next.
class TicketNumberingTest : public ::testing::Test {
protected:
    // The controller and the fixed clock outlive the fixture object. Left in place, they would put
    // a later test into server mode or on a past day. The dialog service is not reset here, so a
    // test that installs a dialog takes it out itself.
    void TearDown() override {
        TServerClientControllerAccess::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    QString File() const { return TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName(); }
    void WriteLocal(const TStampaRicevuta_Numerazione& a_model) const {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(
            File(), TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&a_model).toUtf8()));
    }
    // The exists flag is dropped because the callers have just had the file written. What they
    // look at is the stored counter, read back apart from the repository under test.
    std::unique_ptr<TStampaRicevuta_Numerazione> ReadLocal() const {
        bool exists = false;
        return TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(exists);
    }
    // The installed function holds its own copy of the shared pointer, so the controller lives as
    // long as either the fixture or the installation needs it. A test passes the port of its fake
    // server, or an unused port to act out a server that does not answer.
    void InstallController(quint16 a_port) {
        Controller = restclient_test::LanController(a_port, restclient_test::TimeoutsFactory(1000, 1000, 2000));
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }

    TTempDocumentsFolder FDocs;
    std::shared_ptr<TmORMot_ClientController> Controller;
};

}  // namespace

// GetNext returns the text built from the counter before raising it: with 7 stored, "R-7/A" comes
// out and 8 stays behind. Here the last write is 0, so no change of day gets in the way.
TEST(ReceiptNumbering, TheNextNumberIsPrefixCounterAndSuffixAndAdvancesTheCounter) {
    TStampaRicevuta_Numerazione n = Numbering(u"R-"_s, 7, u"/A"_s);
    EXPECT_EQ(n.GetNext(EncodeDateTime(2024, 7, 1, 9, 0, 0, 0)), u"R-7/A"_s);
    EXPECT_EQ(n.ProssimoNumero, 8);
}

TEST(ReceiptNumbering, TheSequenceRestartsOnANewCalendarDay) {
    // A restart depends on the local calendar day being different, not on hours passed or on the
    // UTC date. 21:30 and 22:30 UTC on 1 July are 23:30 and 00:30 in Rome, so the count restarts;
    // 23:30 and 00:30 UTC are 01:30 and 02:30 of the same Rome day, so 5 stays. An earlier day
    // restarts it too, since a bare model has no register to consult. A last write of 0 is not
    // taken for an old day.
    const struct {
        const char* what;
        TDateTime lastWrite;
        TDateTime now;
        int expected;
    } cases[] = {
        // UTC times; the days are Rome's (UTC+2 in July).
        {"night between", EncodeDateTime(2024, 7, 1, 21, 0, 0, 0), EncodeDateTime(2024, 7, 2, 8, 0, 0, 0), 1},
        {"two days later, later hour", EncodeDateTime(2024, 7, 1, 8, 0, 0, 0), EncodeDateTime(2024, 7, 3, 9, 0, 0, 0), 1},
        {"same day", EncodeDateTime(2024, 7, 1, 8, 0, 0, 0), EncodeDateTime(2024, 7, 1, 21, 59, 0, 0), 5},
        {"local midnight before UTC midnight", EncodeDateTime(2024, 7, 1, 21, 30, 0, 0), EncodeDateTime(2024, 7, 1, 22, 30, 0, 0), 1},
        {"UTC midnight within one local day", EncodeDateTime(2024, 7, 1, 23, 30, 0, 0), EncodeDateTime(2024, 7, 2, 0, 30, 0, 0), 5},
        {"clock set back a day", EncodeDateTime(2024, 7, 2, 8, 0, 0, 0), EncodeDateTime(2024, 7, 1, 9, 0, 0, 0), 1},
        {"clock set back within the day", EncodeDateTime(2024, 7, 1, 9, 0, 0, 0), EncodeDateTime(2024, 7, 1, 8, 0, 0, 0), 5},
        {"never written", 0, EncodeDateTime(2030, 1, 1, 0, 0, 0, 0), 5},
    };
    for (const auto& c : cases) {
        // The counter starts at 5, so the outcome tells the two paths apart: "5" means the
        // sequence went on, "1" means it restarted.
        TStampaRicevuta_Numerazione n = Numbering(QString(), 5, QString(), c.lastWrite);
        EXPECT_EQ(n.GetNext(c.now), QString::number(c.expected)) << c.what;
    }
}

TEST(ReceiptNumbering, JSONRoundTripsAndIsReadWrappedOrAtTheRoot) {
    const TStampaRicevuta_Numerazione n = Numbering(u"R-"_s, 7, u"/è"_s, EncodeDateTime(2024, 7, 1, 23, 0, 0, 250));
    const QString text = TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&n);
    // The exact text matters beyond this test: the order date, prefix, next_number, suffix decides
    // what survives when a file is cut. A file cut after next_number has lost the suffix but still
    // has the date and the prefix.
    EXPECT_EQ(text, u"{\"receiptNum\":{\"lastWriteDateTime\":\"2024-07-01T23:00:00.250Z\",\"prefix\":\"R-\","
                    "\"next_number\":7,\"suffix\":\"/\\u00E8\"}}"_s);
    // The second text has no "receiptNum" wrapper, another member order and lower-case hex digits
    // in the escape; it must give the same model, down to the 250 milliseconds of the date.
    for (const QString& t : {text, u"{\"prefix\":\"R-\",\"next_number\":7,\"suffix\":\"/\\u00e8\","
                                   "\"lastWriteDateTime\":\"2024-07-01T23:00:00.250Z\"}"_s}) {
        const auto read = TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(t);
        ASSERT_TRUE(read) << t;
        EXPECT_EQ(read->Prefisso, u"R-"_s);
        EXPECT_EQ(read->ProssimoNumero, 7);
        EXPECT_EQ(read->Suffisso, u"/è"_s);
        EXPECT_EQ(read->LastWrite_DTUTC, n.LastWrite_DTUTC);
    }
    // Empty members are left out; a date that is "null" reads as never written.
    const TStampaRicevuta_Numerazione empty = Numbering(QString(), 0, QString());
    // A counter of 0 counts as empty, just like empty texts and a date of 0, so it leaves no
    // next_number in the output.
    EXPECT_EQ(TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&empty), u"{\"receiptNum\":{}}"_s);
    const auto nullDate = TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(
        u"{\"receiptNum\":{\"lastWriteDateTime\":\"null\",\"next_number\":3}}"_s);
    ASSERT_TRUE(nullDate);
    EXPECT_EQ(nullDate->LastWrite_DTUTC, 0);
    // Text that is not JSON and no text at all both give a null result, so a caller can tell
    // "could not be read" from a numbering with empty fields.
    EXPECT_FALSE(TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(u"not json"_s));
    EXPECT_FALSE(TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(QString()));
}

TEST_F(TicketNumberingTest, WithoutAFileTheFirstLocalNumberIsOneAndTheFileThenHoldsTwo) {
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 10, 0, 0, 0));
    TClientRepositoryService_TicketNumbering_Local repo;
    // A missing file counts as a numbering whose next number is 1. The take writes the file as
    // part of handing out "1", which is why it holds 2 afterwards.
    EXPECT_EQ(repo.GetNextNumber(), u"1"_s);
    const QByteArray bytes = TTempDocumentsFolder::ReadFile(File());
    // The stored file begins with the UTF-8 byte order mark, although the JSON writer's own text
    // has none; a reader of the raw bytes has to expect it.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto stored = ReadLocal();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ProssimoNumero, 2);
    // The take stamps the file with the current time in UTC. The next take compares that stamp
    // with its own local day to decide whether to restart.
    EXPECT_EQ(stored->LastWrite_DTUTC, TClock::NowUTC());
    EXPECT_EQ(repo.GetNextNumber(), u"2"_s);
    // The next day starts again.
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 10, 0, 0, 0));
    EXPECT_EQ(repo.GetNextNumber(), u"1"_s);
}

// An empty file is a damaged one (the program never writes it): the settings read the default,
// the file is kept beside and the operator is told; never the next number 0.
TEST_F(TicketNumberingTest, AnEmptyFileIsKeptAndToldAndAMissingOneReadsAsTheDefault) {
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    TClientRepositoryService_TicketNumbering_Local repo;
    // Reading the settings with no file and no register is an ordinary first use: the default
    // comes back and the operator hears nothing.
    auto missing = repo.Read();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->ProssimoNumero, 1);
    EXPECT_TRUE(dialog->Messaggi.isEmpty());
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(File(), QByteArray()));
    auto empty = repo.Read();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ProssimoNumero, 1);
    ASSERT_EQ(dialog->Messaggi.size(), 1);
    EXPECT_TRUE(dialog->Messaggi[0].contains(File() + u"\" non si legge: il file è vuoto"_s)) << dialog->Messaggi[0].toStdString();
    // The damaged file is put aside even though this was a plain read and no number was taken.
    EXPECT_TRUE(QFile::exists(File() + u".bak"_s));
    // TearDown of this fixture leaves the dialog service alone, so the dialog goes out here,
    // before a later test could send its messages to it.
    TDialogService::Install(nullptr);
}

// The settings of a numbering file removed, put back from an older copy or damaged show what
// follows the last receipt registered, and say where it comes from.
TEST_F(TicketNumberingTest, TheSettingsOfAFileBehindItsRegisterShowWhatFollowsTheLastReceipt) {
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 10, 0, 0, 0));
    TClientRepositoryService_TicketNumbering_Local repo;
    // The register's path is derived from the path of the numbering file, so each numbering file
    // has a register of its own.
    const QString log = TStampaRicevuta_Numerazione_FileRecovery::Registro(File());
    const struct {
        const char* What;
        std::function<void(const QByteArray& a_older)> Fault;
        QString Why;
    } cases[] = {
        {"removed", [&](const QByteArray&) { ASSERT_TRUE(QFile::remove(File())); }, u"\" non c'è"_s},
        {"put back from an older copy", [&](const QByteArray& a_older) { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(File(), a_older)); },
         u"\" è indietro rispetto al suo registro"_s},
        {"damaged", [&](const QByteArray&) { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(File(), QByteArray("{\"receiptNum\":"))); },
         u"\" non si legge"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts without file, copy or register. A register left from the case before
        // would already hold F8-24 for this day, and the numbering written with 7 would go on from
        // 9 instead.
        for (const QString& f : {File(), File() + u".bak"_s, log}) QFile::remove(f);
        dialog->Messaggi.clear();
        TStampaRicevuta_Numerazione n = Numbering(u"F"_s, 7, u"-24"_s);
        ASSERT_TRUE(repo.Write(&n));
        EXPECT_EQ(repo.GetNextNumber(), u"F7-24"_s);
        // This copy is taken after F7-24, so it says 8 is next. Once F8-24 is out the right answer
        // is 9, and putting the copy back leaves the file one behind its register.
        const QByteArray older = TTempDocumentsFolder::ReadFile(File());
        EXPECT_EQ(repo.GetNextNumber(), u"F8-24"_s);
        c.Fault(older);
        const auto shown = repo.Read();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Prefisso, u"F"_s);
        // In the three cases the 9 comes from the register's last line, written when F8-24 was
        // handed out; prefix and suffix come back with it, even when the file is gone.
        EXPECT_EQ(shown->ProssimoNumero, 9);
        EXPECT_EQ(shown->Suffisso, u"-24"_s);
        ASSERT_EQ(dialog->Messaggi.size(), 1);
        for (const QString& part : {u"\""_s + File() + c.Why, log, u"\"F8-24\" del 01/07/2024 10:00"_s})
            EXPECT_TRUE(dialog->Messaggi[0].contains(part)) << dialog->Messaggi[0].toStdString() << " / " << part.toStdString();
    }
    TDialogService::Install(nullptr);
}

// The register is read as it stands at each question: lines appended since the last reading, a
// last line still without its line feed, and a register written over in place or cut shorter
// (read again whole).
TEST_F(TicketNumberingTest, TheDaysHighestFollowsTheRegisterAsItStands) {
    const QString log = TStampaRicevuta_Numerazione_FileRecovery::Registro(File());
    const TDateTime day1 = EncodeDateTime(2024, 7, 1, 10, 0, 0, 0);
    const TDateTime day2 = EncodeDateTime(2024, 7, 2, 10, 0, 0, 0);
    // A register line stores the next number, so line(9, day1) records that 8 was handed out. The
    // date goes in as UTC, as the program stores it, while the tests think in local days.
    const auto line = [](int32_t a_next, TDateTime a_at) {
        const TStampaRicevuta_Numerazione n = Numbering(u"R"_s, a_next, QString(), DateTimeCore::LocalToUTC(a_at));
        return TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&n).toUtf8();
    };
    // Gives the highest next number the register holds for the local day of a_at, and 0 when that
    // day has no line. 0 cannot be mistaken for a line, since the lines written here start at 2.
    const auto highest = [&](TDateTime a_at) {
        bool exists = false;
        const auto n = TStampaRicevuta_Numerazione_FileRecovery::MassimoDelGiorno(File(), DateTimeCore::LocalToUTC(a_at), exists);
        return n ? n->ProssimoNumero : 0;
    };
    // Adds raw bytes at the end without a line feed of its own, so the caller decides whether the
    // last line is closed.
    const auto append = [&](const QByteArray& a_bytes) {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_EQ(f.write(a_bytes), a_bytes.size());
    };
    // Starts as true so that the false checked below must have been set by the call. Without a
    // register the answer is null and exists is false, which keeps "no register" apart from "no
    // number that day".
    bool exists = true;
    EXPECT_EQ(TStampaRicevuta_Numerazione_FileRecovery::MassimoDelGiorno(File(), day1, exists), nullptr);
    EXPECT_FALSE(exists);
    append(line(2, day1) + '\n' + line(9, day1) + '\n' + line(3, day2) + '\n' + line(4, day1) + '\n');
    // Day 1 holds 2, 9 and 4 with a line of day 2 between them. The answer is 9, the highest of
    // the day, not the 4 written last; lines of other days are passed over.
    EXPECT_EQ(highest(day1), 9);
    EXPECT_EQ(highest(day2), 3);
    EXPECT_EQ(highest(EncodeDateTime(2024, 7, 3, 10, 0, 0, 0)), 0);
    append(line(12, day1));  // no line feed yet
    EXPECT_EQ(highest(day1), 12);
    // The line feed closes the line of 12 that was already read while open. It must still count
    // once it is closed, and the new line after it must be read as one of its own.
    append("\n" + line(5, day2) + '\n');
    EXPECT_EQ(highest(day1), 12);
    EXPECT_EQ(highest(day2), 5);
    // UltimoRegistrato goes by position, not by size or day: it returns the 5 of day 2, although
    // day 1 holds a 12.
    const auto last = TStampaRicevuta_Numerazione_FileRecovery::UltimoRegistrato(File(), exists);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->ProssimoNumero, 5);
    {
        // Written over in place, longer than before: the same file, another content.
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray other;
        // Twelve lines with 2 to 13 on day 2, then 7 on day 1, make the file longer than its
        // earlier six lines. Its size has grown as if by appending, so a reader that took in just
        // the new tail would go on answering 12 for day 1 instead of 7.
        for (int i = 0; i < 12; ++i) other += line(2 + i, day2) + '\n';
        other += line(7, day1) + '\n';
        ASSERT_EQ(f.write(other), other.size());
    }
    EXPECT_EQ(highest(day1), 7);
    EXPECT_EQ(highest(day2), 13);
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray shorter = line(3, day1) + '\n';
        ASSERT_EQ(f.write(shorter), shorter.size());
    }
    // The register is now shorter than what was read before. Day 2 must fall back to 0; an answer
    // of 13 would come from lines that are no longer there.
    EXPECT_EQ(highest(day1), 3);
    EXPECT_EQ(highest(day2), 0);
}

TEST_F(TicketNumberingTest, WriteStampsTheCallersModelAndReadGivesItBack) {
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 10, 0, 0, 0));
    TClientRepositoryService_TicketNumbering_Local repo;
    TStampaRicevuta_Numerazione n = Numbering(u"F"_s, 40, u"-24"_s);
    ASSERT_TRUE(repo.Write(&n));
    // Write sets the date in the caller's object as well as in the file, so a caller that goes on
    // using the model holds the same stamp as the file.
    EXPECT_EQ(n.LastWrite_DTUTC, TClock::NowUTC());
    EXPECT_EQ(repo.GetNextNumber(), u"F40-24"_s);
    // A null model is turned down with false.
    EXPECT_FALSE(repo.Write(nullptr));
}

// A next number set by hand at or below the last one handed out the same day is refused, with that
// number, and nothing is written; the register tells which numbers went out, so a number raised by
// hand and never handed out can be lowered again. Without a register that reads, the file's own
// count holds; the next day any number goes.
TEST_F(TicketNumberingTest, TheSettingsRefuseANextNumberAlreadyHandedOut) {
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 10, 0, 0, 0));
    TClientRepositoryService_TicketNumbering_Local repo;
    TStampaRicevuta_Numerazione start = Numbering(u"R-"_s, 41, u"/A"_s);
    // The starting value is stored through Write, then three takes move the file to 44 and leave
    // 43 as the last number in the register. The cases below are judged against that 43.
    ASSERT_TRUE(repo.Write(&start));
    for (const QString& n : {u"R-41/A"_s, u"R-42/A"_s, u"R-43/A"_s}) ASSERT_EQ(repo.GetNextNumber(), n);
    const QString refused43 = u"\"Prossimo numero\" deve essere maggiore di 43, l'ultimo numero già consegnato: l'ultima ricevuta "
                              u"numerata è \"R-43/A\" del 01/07/2024 10:00. Un numero più basso sarebbe stampato di nuovo."_s;
    // The cases run in order on the same file and build on one another: 1000 is stored, then 100
    // is accepted because the register still says 43 was the last one out. The final 43 is refused
    // with the same text, naming "R-43/A" although the file by then carries the prefix "S-", since
    // the text comes from the register.
    const struct {
        const char* What;
        int32_t Next;
        QString Refusal;  // empty: written
    } cases[] = {
        {"below the last one", 40, refused43},
        {"the last one", 43, refused43},
        {"one", 1, refused43},
        {"the one after the last", 44, QString()},
        {"raised by hand", 1000, QString()},
        {"lowered again, still above the last one handed out", 100, QString()},
        {"the last one again", 43, refused43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const QByteArray before = TTempDocumentsFolder::ReadFile(File());
        TStampaRicevuta_Numerazione n = Numbering(u"S-"_s, c.Next, QString());
        QString reason;
        EXPECT_EQ(repo.Write_WithReason(&n, reason), c.Refusal.isEmpty());
        EXPECT_EQ(reason, c.Refusal);
        // A refusal must leave the file byte for byte as it was, date included; comparing just the
        // counter would miss a rewrite that changed the stamp.
        if (!c.Refusal.isEmpty()) EXPECT_EQ(TTempDocumentsFolder::ReadFile(File()), before);
        else EXPECT_EQ(ReadLocal()->ProssimoNumero, c.Next);
    }
    EXPECT_EQ(repo.GetNextNumber(), u"S-100"_s);
    // With the register gone, the file is the remaining witness. S-100 has just been handed out
    // and the file says 101 is next, so 100 is taken as given and refused. The message names 100,
    // one less than the stored counter.
    ASSERT_TRUE(QFile::remove(TStampaRicevuta_Numerazione_FileRecovery::Registro(File())));
    TStampaRicevuta_Numerazione n = Numbering(u"S-"_s, 100, QString());
    QString reason;
    EXPECT_FALSE(repo.Write_WithReason(&n, reason));
    EXPECT_TRUE(reason.startsWith(u"\"Prossimo numero\" deve essere maggiore di 100,"_s)) << reason.toStdString();
    // On 2 July the file's stamp belongs to the day before, so the limit no longer applies and
    // starting from 1 is allowed.
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 10, 0, 0, 0));
    n = Numbering(u"S-"_s, 1, QString());
    EXPECT_TRUE(repo.Write_WithReason(&n, reason)) << reason.toStdString();
    EXPECT_EQ(repo.GetNextNumber(), u"S-1"_s);
}

TEST_F(TicketNumberingTest, ANumberThatCannotBeSavedIsNotHandedOut) {
    ASSERT_TRUE(QDir().mkpath(File()));  // a folder where the file should be: it cannot be replaced
    TClientRepositoryService_TicketNumbering_Local repo;
    // The number is handed out after the save has succeeded. An empty string is the sign of
    // failure; a number given without a saved counter would come again at the next take.
    EXPECT_EQ(repo.GetNextNumber(), QString());
    TStampaRicevuta_Numerazione n = Numbering(QString(), 3, QString());
    EXPECT_FALSE(repo.Write(&n));
}

TEST_F(TicketNumberingTest, TakersOnSeveralThreadsNeverGetTheSameNumber) {
    constexpr int kThreads = 6;
    constexpr int kEach = 10;
    // Sized before the threads start, so each thread writes to its own element and the vector
    // never moves while they run. The tests share nothing else but the numbering file.
    std::vector<QStringList> taken(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&taken, i] {
            // Each thread has its own repository object, so what keeps the numbers apart cannot be
            // a member of the repository; it has to work across objects that use the same file.
            TClientRepositoryService_TicketNumbering_Local repo;
            for (int k = 0; k < kEach; ++k) taken[size_t(i)] << repo.GetNextNumber();
        });
    for (auto& t : threads) t.join();
    std::set<QString> all;
    for (const QStringList& l : taken)
        for (const QString& n : l) all.insert(n);
    // Sixty different texts are expected from 6 threads with 10 takes each. The set would also
    // count one empty answer as a text, so the counter is checked too: 61 means that sixty takes
    // were really saved.
    EXPECT_EQ(all.size(), size_t(kThreads * kEach));
    EXPECT_EQ(ReadLocal()->ProssimoNumero, kThreads * kEach + 1);
}

TEST_F(TicketNumberingTest, OnTheServerTheLocalSequenceIsOfferedFirstAndTheServerCountsOn) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    InstallController(server.Port());
    // The local file offers 12 with a stamp of the same local day as the clock set below, so R-12
    // carries on the local sequence and is not a restart.
    WriteLocal(Numbering(u"R-"_s, 12, QString(), EncodeDateTime(2024, 7, 1, 8, 0, 0, 0)));

    TClientRepositoryService_TicketNumbering_mORMot repo;
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 0, 0, 0));
    EXPECT_EQ(repo.GetNextNumber(), u"R-12"_s);
    EXPECT_EQ(repo.GetNextNumber(), u"R-13"_s);

    QStringList methods;
    for (const FakeLanCall& c : server.Calls())
        if (c.ServiceMethod == u"GetPOs"_s) methods << c.CommandName;
    // Each take sends two commands: the local numbering as a starting value if the server has
    // none, then the request for the next number. R-13 on the second take shows that the repeated
    // offer of 12 did not put the server's counter back.
    EXPECT_EQ(methods, QStringList({u"set_if_not_exist_cfg_numerazione_ricevuta_fiscale"_s,
                                    u"next_cfg_numerazione_ricevuta_fiscale"_s,
                                    u"set_if_not_exist_cfg_numerazione_ricevuta_fiscale"_s,
                                    u"next_cfg_numerazione_ricevuta_fiscale"_s}));
    // value(0) gives a default call when the command was never sent, so the checks below fail
    // instead of reading past the end of the list.
    const FakeLanCall seed = server.CallsOf(u"set_if_not_exist_cfg_numerazione_ricevuta_fiscale"_s).value(0);
    EXPECT_TRUE(seed.RequestText().startsWith(u"{\"request_v1\":{\"requestUID\":\"{"_s));
    // The numbering travels as JSON text inside a JSON request, so its quotes arrive escaped in
    // the raw body.
    EXPECT_TRUE(seed.RequestText().contains(u"\\\"next_number\\\":12"_s));
    // The local file is not advanced by server numbers.
    EXPECT_EQ(ReadLocal()->ProssimoNumero, 12);

    auto read = repo.Read();
    ASSERT_TRUE(read);
    // Read asks the server, not the file: after 12 and 13 the server holds 14, while the local
    // file still says 12.
    EXPECT_EQ(read->ProssimoNumero, 14);
    TStampaRicevuta_Numerazione n = Numbering(u"S"_s, 100, QString());
    EXPECT_TRUE(repo.Write(&n));
    EXPECT_EQ(repo.GetNextNumber(), u"S100"_s);
}

// The server's numbering read just before the write: a next number it handed out already is
// refused without a write; a later one is written.
TEST_F(TicketNumberingTest, OnTheServerTheSettingsRefuseANextNumberTheServerHandedOut) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    InstallController(server.Port());
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 0, 0, 0));
    TClientRepositoryService_TicketNumbering_mORMot repo;
    TStampaRicevuta_Numerazione n = Numbering(u"S"_s, 44, QString(), TClock::NowUTC());
    ASSERT_TRUE(repo.Write(&n));
    EXPECT_EQ(repo.GetNextNumber(), u"S44"_s);
    // Counts the set commands the server has received. The result of Write_WithReason cannot show
    // whether a refused numbering was sent all the same; this count can.
    const auto sets = [&] { return server.CallsOf(TRESTRequestFactory_TicketNumbering::kCmd_Set).size(); };
    const auto setsBefore = sets();
    QString reason;
    TStampaRicevuta_Numerazione lower = Numbering(u"S"_s, 44, QString());
    // S44 went out, so the server's next number is 45 and 44 is refused. The expected text has the
    // same form as the local refusal and names the last number handed out.
    EXPECT_FALSE(repo.Write_WithReason(&lower, reason));
    EXPECT_TRUE(reason.startsWith(u"\"Prossimo numero\" deve essere maggiore di 44,"_s)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(u"\"S44\""_s)) << reason.toStdString();
    EXPECT_EQ(sets(), setsBefore);
    TStampaRicevuta_Numerazione later = Numbering(u"S"_s, 45, QString());
    // 45 is exactly the server's next number, the lowest value still allowed that day.
    EXPECT_TRUE(repo.Write_WithReason(&later, reason)) << reason.toStdString();
    EXPECT_EQ(sets(), setsBefore + 1);
}

TEST_F(TicketNumberingTest, OnTheServerARefusedOrMissingAnswerGivesNoNumber) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    InstallController(server.Port());
    TClientRepositoryService_TicketNumbering_mORMot repo;
    // The answer carries a readable next_number of 4 but is marked as failed. The mark must win:
    // using the 4 would hand out a number the server did not grant.
    server.SetHandler(u"next_cfg_numerazione_ricevuta_fiscale"_s, [](const FakeLanCall& c) {
        return FakeReply::Text(FakeLanServer::InterfaceMethodResponse(c, false, u"{\"receiptNum\":{\"next_number\":4}}"_s));
    });
    // The two other commands fail in other ways, one with text that is not JSON and one with an
    // empty body; Read must then give null and Write false.
    server.SetReply(u"get_cfg_numerazione_ricevuta_fiscale"_s, FakeReply::NotJSON());
    server.SetReply(u"set_cfg_numerazione_ricevuta_fiscale"_s, FakeReply::Text(QString()));
    EXPECT_EQ(repo.GetNextNumber(), QString());
    EXPECT_FALSE(repo.Read());
    TStampaRicevuta_Numerazione n = Numbering(u"S"_s, 1, QString());
    EXPECT_FALSE(repo.Write(&n));
}

TEST_F(TicketNumberingTest, WithNoServerReachableNoNumberIsGivenAndTheLocalFileStaysAsItWas) {
    WriteLocal(Numbering(u"R-"_s, 12, QString()));
    const QByteArray before = TTempDocumentsFolder::ReadFile(File());
    InstallController(FakeLanServer::UnusedPort());
    TClientRepositoryService_TicketNumbering_mORMot repo;
    // An unreachable server does not lead to a number from the local file. The file offers 12, but
    // using it could repeat a number another client has received from the server.
    EXPECT_EQ(repo.GetNextNumber(), QString());
    EXPECT_FALSE(repo.Read());
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(File()), before);
    // Not in server mode at all: nothing either.
    TServerClientControllerAccess::Install(nullptr);
    EXPECT_EQ(repo.GetNextNumber(), QString());
}

// ---- damaged numbering files

// The two numbering files of the booking road, each through its own taker.
struct TNumberingFile {
    const char* Name;
    // A function and not a stored text, so the path is worked out when the test asks for it, with
    // that test's temporary documents folder in place.
    std::function<QString()> Path;
    // The number handed out ("" for none) and the reason when none.
    std::function<QString(QString&)> Take;
};

// The list is built at the first call and shared by both parameterised suites. Name becomes the
// end of the test names, so it may hold letters, digits and underscores alone.
const std::vector<TNumberingFile>& NumberingFiles() {
    static const std::vector<TNumberingFile> files = {
        {"printReceiptNum", [] { return TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName(); },
         [](QString& a_reason) {
             TClientRepositoryService_TicketNumbering_Local repo;
             return repo.GetNextNumber_WithReason(a_reason);
         }},
        {"printTicketNum", [] { return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON); },
         [](QString& a_reason) {
             QString text;
             // This taker reports success apart from the text. A text left over from a failed take
             // is dropped, so "" means "no number" for both entries.
             return TicketNumbering_NextReceiptNumber(text, a_reason) ? text : QString();
         }},
    };
    return files;
}

// Fixture for what happens when a numbering file is damaged, removed or used up. The dialog
// records questions and messages and answers each question with the value in Risposta, so a test
// can see both what the operator was told and what followed from the answer.
class DamagedNumberingFile : public ::testing::TestWithParam<TNumberingFile> {
protected:
    void SetUp() override {
        Dialog = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialog);
        // 1 July 2024, 12:00 local: the file was last written at 09:00 UTC the same day.
        TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 0, 0, 0));
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    // The file as the program writes it after 40 receipts of the day.
    static QByteArray Whole(TDateTime a_lastWriteUTC = EncodeDateTime(2024, 7, 1, 9, 0, 0, 0)) {
        TStampaRicevuta_Numerazione n = Numbering(u"R-"_s, 41, u"/A"_s, a_lastWriteUTC);
        return TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&n).toUtf8();
    }
    // a_mark must occur in a_text, as the cut falls right behind its first occurrence. The tests
    // end their marks on purpose with or without the comma after a number, as that decides whether
    // the number counts as complete.
    static QByteArray CutAfter(const QByteArray& a_text, const QByteArray& a_mark) {
        return a_text.left(a_text.indexOf(a_mark) + a_mark.size());
    }

    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialog;
};

// Each damage: the file kept beside as ".bak", the operator told which file and why, and the
// next number the highest the file still proves; without a proof the operator is asked, and a
// No hands out nothing and writes nothing.
TEST_P(DamagedNumberingFile, IsKeptToldAndTheCountGoesOnFromWhatItProves) {
    const TNumberingFile& f = GetParam();
    struct Case {
        const char* Name;
        QByteArray Text;  // null: no file
        bool Answer;      // to the question, when one is asked
        QString Number;   // handed out
        bool Asked;
        bool Told;        // a message without a question
        QString Why;      // in what the operator reads
    };
    const QByteArray whole = Whole();
    // The order of the members decides what a cut proves. The comma after 41 shows the number is
    // whole, so R-41 goes out, without the lost suffix; a bare 4 could be the start of 41, so the
    // operator is asked. Half of the text ends inside the date, so nothing is proved. 4294967337
    // is 41 more than 2 to the 32nd, and cut down to 32 bits would pass for 41. A file of 30 June
    // needs no number: the new day starts at 1 anyway.
    const Case cases[] = {
        {"whole", whole, false, u"R-41/A"_s, false, false, QString()},
        {"missing", QByteArray(), false, u"1"_s, false, false, QString()},
        {"cut after the number", CutAfter(whole, "\"next_number\":41,"), false, u"R-41"_s, false, true,
         u"non è JSON valido"_s},
        {"cut in half, answered No", whole.left(whole.size() / 2), false, QString(), true, false, u"non è JSON valido"_s},
        {"cut in half, answered Yes", whole.left(whole.size() / 2), true, u"1"_s, true, false, u"non è JSON valido"_s},
        {"cut inside the number", CutAfter(whole, "\"next_number\":4"), false, QString(), true, false, u"non è JSON valido"_s},
        {"garbage", QByteArray("\x01\x02 not a numbering \xFF"), false, QString(), true, false, u"non è JSON valido"_s},
        {"empty", QByteArray(""), false, QString(), true, false, u"il file è vuoto"_s},
        {"a number beyond 32 bits", QByteArray(R"({"receiptNum":{"lastWriteDateTime":"2024-07-01T09:00:00.000Z","next_number":4294967337}})"),
         false, QString(), true, false, u"fuori dai limiti"_s},
        {"cut, written an earlier day", CutAfter(Whole(EncodeDateTime(2024, 6, 30, 9, 0, 0, 0)), "\"prefix\":\"R-\","), false,
         u"R-1"_s, false, true, u"giorno precedente"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = f.Path();
        QFile::remove(path);
        QFile::remove(path + u".bak"_s);
        QFile::remove(TStampaRicevuta_Numerazione_FileRecovery::Registro(path));  // each case a season of its own
        // A null text means no file at all, while an empty one that is not null creates a file of
        // zero bytes. The first is a first use, the second is damage.
        if (!c.Text.isNull()) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, c.Text));
        Dialog->Domande.clear();
        Dialog->Messaggi.clear();
        Dialog->Risposta = c.Answer;
        QString reason;
        const QString number = f.Take(reason);
        EXPECT_EQ(number, c.Number) << reason.toStdString();
        EXPECT_EQ(Dialog->Domande.size(), c.Asked ? 1 : 0);
        EXPECT_EQ(Dialog->Messaggi.size(), c.Told ? 1 : 0);
        // Question and message are two different lists. A question asks for a decision because the
        // number is not proved; a message reports one that could be worked out. For a damaged file
        // exactly one of the two is expected.
        const QString told = c.Asked ? Dialog->Domande.value(0) : Dialog->Messaggi.value(0);
        const bool damaged = !c.Why.isEmpty();
        EXPECT_EQ(QFile::exists(path + u".bak"_s), damaged);
        if (!damaged) continue;
        EXPECT_TRUE(told.contains(u"\""_s + path + u"\" non si legge"_s)) << told.toStdString();
        EXPECT_TRUE(told.contains(c.Why)) << told.toStdString();
        EXPECT_TRUE(told.contains(path + u".bak"_s)) << told.toStdString();
        // The copy must equal the damaged bytes, not a repaired form, since it is what remains for
        // finding out the real count by hand.
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), c.Text);
        if (number.isEmpty()) {
            // Nothing handed out, nothing written: the damaged file is still there, and why.
            EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), c.Text);
            EXPECT_TRUE(reason.contains(path)) << reason.toStdString();
        } else {
            // The next take goes on from the number handed out.
            QString again;
            // After a recovery the file must be whole again, so a second take gives a further
            // number; the same one again would mean that the new count was not saved.
            const QString next = f.Take(again);
            EXPECT_FALSE(next.isEmpty()) << again.toStdString();
            EXPECT_NE(next, number);
        }
    }
}

// The counter's last number is handed out once; after it the numbering says why there is no
// number and writes nothing, until the next day starts the count again.
TEST_P(DamagedNumberingFile, AtItsLastNumberTheNumberingStopsAndSaysSo) {
    const TNumberingFile& f = GetParam();
    const QString path = f.Path();
    // kUltimoNumero is 2147483646, one below the largest 32-bit value. Handing it out leaves
    // INT32_MAX in the file, which marks a used-up counter and is not itself a number to give.
    TStampaRicevuta_Numerazione last = Numbering(u"T"_s, TStampaRicevuta_Numerazione::kUltimoNumero, QString(),
                                                 EncodeDateTime(2024, 7, 1, 9, 0, 0, 0));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&last).toUtf8()));
    QString reason;
    EXPECT_EQ(f.Take(reason), u"T2147483646"_s) << reason.toStdString();
    const QByteArray stored = TTempDocumentsFolder::ReadFile(path);
    TStampaRicevuta_Numerazione read;
    // INT32_MAX is within the limits, so a used-up file must not be reported as damaged; that
    // would put it aside and ask the operator about it.
    EXPECT_EQ(TStampaRicevuta_Numerazione_FileRecovery::Damage(stored, &read), QString());
    EXPECT_EQ(read.ProssimoNumero, INT32_MAX);  // held, never wrapped round
    // Two tries show that the refusal is stable: the first one must not change the file in a way
    // that lets the second succeed.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.Take(reason), QString());
        EXPECT_EQ(reason, TStampaRicevuta_Numerazione::MotivoNumeriEsauriti());
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), stored);
    }
    EXPECT_TRUE(reason.contains(u"2147483646"_s)) << reason.toStdString();
    EXPECT_TRUE(Dialog->Domande.isEmpty() && Dialog->Messaggi.isEmpty());
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 12, 0, 0, 0));
    EXPECT_EQ(f.Take(reason), u"T1"_s) << reason.toStdString();
}

// A numbering file removed after receipts were numbered is not a first use: the operator is
// shown the last number registered and chooses; a No hands out nothing and writes nothing.
TEST_P(DamagedNumberingFile, ARemovedFileAfterNumberedReceiptsIsAskedAboutAndNeverRestartsUnseen) {
    const TNumberingFile& f = GetParam();
    const QString path = f.Path();
    const QString log = TStampaRicevuta_Numerazione_FileRecovery::Registro(path);
    // The file starts at 41 and the two takes create the register, so its last whole line says 43
    // is next. It is this register that tells a removed file from a first use.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, Whole()));
    QString reason;
    EXPECT_EQ(f.Take(reason), u"R-41/A"_s) << reason.toStdString();
    EXPECT_EQ(f.Take(reason), u"R-42/A"_s) << reason.toStdString();
    ASSERT_TRUE(QFile::remove(path));
    {
        // A line cut by a crash at the end of the register: the last whole one counts.
        QFile cut(log);
        ASSERT_TRUE(cut.open(QIODevice::Append));
        cut.write(R"({"receiptNum":{"next_nu)");
    }

    Dialog->Risposta = false;
    EXPECT_EQ(f.Take(reason), QString());
    ASSERT_EQ(Dialog->Domande.size(), 1);
    const QString asked = Dialog->Domande[0];
    // The question must let the operator judge: it names the missing file, its register, the last
    // number given with its date, and the number a Yes would hand out.
    for (const QString& part : {u"\""_s + path + u"\" non c'è"_s, log, u"\"R-42/A\" del 01/07/2024 12:00"_s, u"\"R-43/A\"?"_s})
        EXPECT_TRUE(asked.contains(part)) << asked.toStdString() << " / " << part.toStdString();
    EXPECT_TRUE(reason.contains(path) && reason.contains(u"Numerazione ricevute"_s)) << reason.toStdString();
    // After a No the file stays absent. Creating it here would make the next take look like an
    // ordinary one, and the question would not be put again.
    EXPECT_FALSE(QFile::exists(path));

    Dialog->Risposta = true;
    EXPECT_EQ(f.Take(reason), u"R-43/A"_s) << reason.toStdString();
    EXPECT_EQ(f.Take(reason), u"R-44/A"_s) << reason.toStdString();
    // One question for the No and one for the Yes. The take of R-44/A asks nothing, because the
    // Yes has put the file back.
    EXPECT_EQ(Dialog->Domande.size(), 2);

    // Removed again on a later day: the proposal is that day's first number.
    TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 12, 0, 0, 0));
    ASSERT_TRUE(QFile::remove(path));
    // The register's last line is of 1 July, so no number of 2 July is in use and the count starts
    // at 1. The question still quotes R-44/A, so that the operator sees which receipts came
    // before.
    EXPECT_EQ(f.Take(reason), u"R-1/A"_s) << reason.toStdString();
    ASSERT_EQ(Dialog->Domande.size(), 3);
    EXPECT_TRUE(Dialog->Domande[2].contains(u"\"R-44/A\" del 01/07/2024 12:00"_s)) << Dialog->Domande[2].toStdString();
    EXPECT_TRUE(Dialog->Domande[2].contains(u"\"R-1/A\"?"_s)) << Dialog->Domande[2].toStdString();
}

// The generated name replaces the plain index, so a failure shows at once which of the numbering
// files it concerns.
INSTANTIATE_TEST_SUITE_P(BothFiles, DamagedNumberingFile, ::testing::ValuesIn(NumberingFiles()),
                         [](const auto& a_info) { return std::string(a_info.param.Name); });

// ---- no number handed out twice

// Each row starts from a day on which 40 receipts were numbered before the register was kept and
// three more through it (R-41/A to R-43/A), meets a fault, and goes on taking numbers. Every
// number handed out is kept with its local day: none may come twice on one day.
class NoNumberTwice : public DamagedNumberingFile {
protected:
    QString Path() const { return GetParam().Path(); }
    QString Log() const { return TStampaRicevuta_Numerazione_FileRecovery::Registro(Path()); }
    // The whole part of a local TDateTime is its day, so this gives one key for a calendar day
    // whatever the hour. The same number on two days is allowed, and the key keeps the two apart.
    static QString Today() { return QString::number(std::floor(DateTimeCore::UTCToLocal(TClock::NowUTC()))); }
    // The takes of this suite go through here, so no number escapes the later check. An empty
    // result is not recorded, as nothing was handed out, and Reason then says why.
    QString Take() {
        Reason.clear();
        const QString n = GetParam().Take(Reason);
        if (!n.isEmpty()) Handed << Today() + u' ' + n;
        return n;
    }
    // Brings file, register, clock, dialog and record back to one known state, because the rows
    // share a single fixture object. Without a_registered the file says 41 is next and there is no
    // register yet. With it, three takes leave 44 as next, and Copies[0] holds the file as it was
    // after R-41/A, with 42 as next.
    void Start(bool a_registered) {
        TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 0, 0, 0));
        for (const QString& f : {Path(), Path() + u".bak"_s, Log()}) QFile::remove(f);
        Dialog->Domande.clear();
        Dialog->Messaggi.clear();
        Dialog->Risposta = false;
        Handed.clear();
        Copies.clear();
        for (int i = 1; i <= 40; ++i) Handed << Today() + u" R-"_s + QString::number(i) + u"/A"_s;
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), Whole()));
        if (!a_registered) return;
        for (const QString& n : {u"R-41/A"_s, u"R-42/A"_s, u"R-43/A"_s}) {
            ASSERT_EQ(Take(), n) << Reason.toStdString();
            Copies << TTempDocumentsFolder::ReadFile(Path());
        }
    }
    // The line the writer registers after a_next - 1 was handed out now.
    static QByteArray Line(int32_t a_next) {
        const TStampaRicevuta_Numerazione n = Numbering(u"R-"_s, a_next, u"/A"_s, TClock::NowUTC());
        return TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&n).toUtf8();
    }
    void Append(const QByteArray& a_bytes) const {
        QFile f(Log());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_EQ(f.write(a_bytes), a_bytes.size());
    }
    void ExpectNoneTwice() const {
        // Each entry is the day and the number together, and an entry met before makes Add return
        // false. A failure names the repeated number, and the check goes on to the end of the
        // list.
        QSet<QString> seen;
        for (const QString& n : Handed) EXPECT_TRUE(Add(seen, n)) << n.toStdString() << " handed out twice";
    }
    static bool Add(QSet<QString>& a_seen, const QString& a_n) {
        if (a_seen.contains(a_n)) return false;
        a_seen.insert(a_n);
        return true;
    }
    std::string Told() const { return (Dialog->Domande + Dialog->Messaggi).join(u" | "_s).toStdString(); }

    QStringList Handed;
    QString Reason;
    QList<QByteArray> Copies;  // the file after each of the three registered receipts
};

TEST_P(NoNumberTwice, AfterAnyFaultOfTheFileOrItsRegister) {
    // A register line broken off inside the name next_number: it has a date but no number, as
    // after a crash in the middle of writing.
    const QString cut = u"{\"receiptNum\":{\"lastWriteDateTime\":\"2024-07-01T10:00:00.000Z\",\"next_nu"_s;
    struct TRow {
        const char* Name;
        bool Registered;  // three receipts registered before the fault
        // Returns void, so a failed ASSERT inside leaves just that row; the check for repeated
        // numbers below still runs for it.
        std::function<void()> Run;
    };
    const TRow rows[] = {
        {"the register cannot be written, then the file is removed", true,
         [&] {
             const QByteArray before = TTempDocumentsFolder::ReadFile(Path());
             ASSERT_TRUE(QFile::rename(Log(), Log() + u".aside"_s));
             // A take that cannot be registered must fail and leave the file alone. If it went
             // through, removing the file afterwards would leave no trace of that number, and it
             // could be given again.
             ASSERT_TRUE(QDir().mkpath(Log()));  // a folder in its place: it cannot be appended to
             EXPECT_EQ(Take(), QString());
             EXPECT_TRUE(Reason.contains(u"il registro della numerazione \""_s + Log() + u"\" non può essere scritto ("_s))
                 << Reason.toStdString();
             EXPECT_EQ(TTempDocumentsFolder::ReadFile(Path()), before);
             ASSERT_TRUE(QDir(Log()).removeRecursively());
             ASSERT_TRUE(QFile::rename(Log() + u".aside"_s, Log()));
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             // The refused take used up nothing: with the real register back in place, its last
             // line still leads to R-44/A, without a gap.
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
         }},
        {"the folder is closed before the first registered receipt", false,
         [&] {
             const QByteArray before = TTempDocumentsFolder::ReadFile(Path());
             {
                 // The folder stays closed until the end of this block. The register does not
                 // exist yet and cannot be created, so the take stops before it changes the file.
                 const test_support::TReadOnlyFolder closed(QFileInfo(Path()).path());
                 if (closed.Writable()) return;  // this machine cannot close a folder: nothing to see
                 EXPECT_EQ(Take(), QString());
                 EXPECT_TRUE(Reason.contains(u"il registro della numerazione \""_s + Log() + u"\" non può essere scritto ("_s))
                     << Reason.toStdString();
             }
             EXPECT_EQ(TTempDocumentsFolder::ReadFile(Path()), before);
             EXPECT_FALSE(QFile::exists(Log()));
             // With the folder open again the count goes on from 41, as the failed try had neither
             // written a line nor moved the file.
             EXPECT_EQ(Take(), u"R-41/A"_s) << Reason.toStdString();
         }},
        {"the folder is closed after registered receipts, then the file is removed", true,
         [&] {
             {
                 // This time the register already exists and can still be appended to, but the
                 // file beside it cannot be replaced. The line goes in before the file is saved,
                 // so a failure between the two steps costs a number and does not repeat one.
                 const test_support::TReadOnlyFolder closed(QFileInfo(Path()).path());
                 if (closed.Writable()) return;
                 EXPECT_EQ(Take(), QString());
                 EXPECT_TRUE(Reason.contains(u"\""_s + Path() + u"\""_s)) << Reason.toStdString();
             }
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             // R-44/A was registered but never handed out: a gap, never a number twice.
             EXPECT_EQ(Take(), u"R-45/A"_s) << Reason.toStdString();
         }},
        {"an older copy of the file put back", true,
         [&] {
             // The copy says 42 is next while the register says 44. The higher one counts, and the
             // operator gets a message and no question, because the register proves the number.
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), Copies[0]));
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             ASSERT_EQ(Dialog->Messaggi.size(), 1) << Told();
             for (const QString& part : {Path(), Log(), u"\"R-43/A\" del 01/07/2024 12:00"_s, u"prosegue con \"R-44/A\""_s})
                 EXPECT_TRUE(Dialog->Messaggi[0].contains(part)) << Told() << " / " << part.toStdString();
             EXPECT_EQ(Take(), u"R-45/A"_s) << Reason.toStdString();
             // The first take saved the file at 45, level with the register again, so there is
             // nothing more to tell.
             EXPECT_EQ(Dialog->Messaggi.size(), 1) << Told();
         }},
        {"an older copy of an earlier day put back", true,
         [&] {
             const TStampaRicevuta_Numerazione old = Numbering(u"R-"_s, 7, u"/A"_s, EncodeDateTime(2024, 6, 30, 9, 0, 0, 0));
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&old).toUtf8()));
             // Going by its date, the file alone would restart at R-1/A. The register has lines of
             // 1 July, and their highest number outranks the restart.
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
         }},
        {"a file raised in the settings goes on from its own number", true,
         [&] {
             const TStampaRicevuta_Numerazione raised = Numbering(u"R-"_s, 100, u"/A"_s, TClock::NowUTC());
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&raised).toUtf8()));
             // The file may be ahead of the register, as after a change in the settings. Then its
             // own 100 counts, and this is no reason for a message.
             EXPECT_EQ(Take(), u"R-100/A"_s) << Reason.toStdString();
             EXPECT_TRUE(Dialog->Messaggi.isEmpty()) << Told();
         }},
        {"a file behind its register but written after it, the clock between the two", true,
         [&] {
             // The register's last line is of 12:00, the file's own last write of 16:00 (local times).
             const TStampaRicevuta_Numerazione later = Numbering(u"R-"_s, 10, u"/A"_s, EncodeDateTime(2024, 7, 1, 14, 0, 0, 0));
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&later).toUtf8()));
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 13, 0, 0, 0));
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             // The clock warning is measured against the later of the two stamps, here the file's
             // 16:00 and not the register's 12:00. The messages are filtered because the file is
             // also behind its register, which may be told separately.
             const QStringList indietro = Dialog->Messaggi.filter(u"L'orologio del computer è indietro"_s);
             ASSERT_EQ(indietro.size(), 1) << Told();
             for (const QString& part : {u"segna 01/07/2024 13:00"_s,
                                         u"ultima scrittura della numerazione \""_s + Path() + u"\", del 01/07/2024 16:00"_s,
                                         u"questa ricevuta ha il numero \"R-44/A\""_s})
                 EXPECT_TRUE(indietro[0].contains(part)) << Told() << " / " << part.toStdString();
         }},
        {"the next day the register of the day before holds no number", true,
         [&] {
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 12, 0, 0, 0));
             EXPECT_EQ(Take(), u"R-1/A"_s) << Reason.toStdString();
         }},
        {"the clock set to the next day and back", true,
         [&] {
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 12, 0, 0, 0));
             EXPECT_EQ(Take(), u"R-1/A"_s) << Reason.toStdString();
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 30, 0, 0));
             // The last line now belongs to 2 July, but the take looks for the highest of its own
             // day and finds 44. Back on 2 July the file was last written on 1 July and alone
             // would restart; the register's line for R-1/A makes it R-2/A.
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             EXPECT_EQ(Take(), u"R-45/A"_s) << Reason.toStdString();
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 13, 0, 0, 0));
             EXPECT_EQ(Take(), u"R-2/A"_s) << Reason.toStdString();
         }},
        {"the clock set back within the day", true,
         [&] {
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 11, 0, 0, 0));
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
         }},
        {"the clock set back to the day before, then forward again", true,
         [&] {
             TClock::SetFixedNow(EncodeDateTime(2024, 6, 30, 18, 0, 0, 0));
             // 30 June has no lines of its own, so it starts at 1 although higher numbers of 1
             // July are registered. Each day then keeps its own count, however often the clock
             // moves between them: 44 on 1 July, 3 on 30 June.
             EXPECT_EQ(Take(), u"R-1/A"_s) << Reason.toStdString();
             EXPECT_EQ(Take(), u"R-2/A"_s) << Reason.toStdString();
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 5, 0, 0));
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             TClock::SetFixedNow(EncodeDateTime(2024, 6, 30, 18, 5, 0, 0));
             EXPECT_EQ(Take(), u"R-3/A"_s) << Reason.toStdString();
         }},
        {"the clock set to the next day and back, then the file is removed", true,
         [&] {
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 2, 12, 0, 0, 0));
             EXPECT_EQ(Take(), u"R-1/A"_s) << Reason.toStdString();
             TClock::SetFixedNow(EncodeDateTime(2024, 7, 1, 12, 30, 0, 0));
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             ASSERT_EQ(Dialog->Domande.size(), 1) << Told();
             // The question quotes the last number of the clock's day, not the last line of the
             // register, which is R-1/A of 2 July. Quoting that one would not explain why R-44/A
             // is proposed.
             EXPECT_TRUE(Dialog->Domande[0].contains(u"\"R-43/A\" del 01/07/2024 12:00"_s)) << Told();
             EXPECT_TRUE(Dialog->Domande[0].contains(u"\"R-44/A\"?"_s)) << Told();
         }},
        {"a register line cut short by a crash, then the file is removed", true,
         [&] {
             Append(cut.toUtf8());
             // The new line must stay readable although the register ended in a broken one. The
             // question after the removal proves it by naming R-44/A.
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             EXPECT_EQ(Take(), u"R-45/A"_s) << Reason.toStdString();
             ASSERT_EQ(Dialog->Domande.size(), 1);
             EXPECT_TRUE(Dialog->Domande[0].contains(u"\"R-44/A\" del 01/07/2024 12:00"_s)) << Told();
         }},
        {"a register line an older writer joined to a cut one, then the file is removed", true,
         [&] {
             // R-44/A handed out by the writer before, its line right after the cut one.
             Append(cut.toUtf8() + Line(45) + '\n');
             Handed << Today() + u" R-44/A"_s;
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             EXPECT_EQ(Take(), u"R-45/A"_s) << Reason.toStdString();
         }},
        {"a damaged file whose number is lost", true,
         [&] {
             const QByteArray last = Copies.last();
             // The cut falls just before the name next_number, so date and prefix remain but no
             // number. The register supplies it, and that is why a message is enough here where
             // the same damage without a register leads to a question.
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), last.left(last.indexOf("next_number"))));
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             EXPECT_TRUE(Dialog->Domande.isEmpty()) << Told();
             ASSERT_EQ(Dialog->Messaggi.size(), 1);
             for (const QString& part : {Path() + u".bak"_s, Log(), u"\"R-43/A\" del 01/07/2024 12:00"_s, u"prosegue con \"R-44/A\""_s})
                 EXPECT_TRUE(Dialog->Messaggi[0].contains(part)) << Told() << " / " << part.toStdString();
         }},
        {"a damaged file behind its register", true,
         [&] {
             // The file still proves 42, but the register proves 44. What a damaged file proves is
             // a lower bound, so the higher of the two is used.
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), CutAfter(Copies[0], "\"next_number\":42,")));
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
         }},
        {"a damaged file with a register whose last line does not read", true,
         [&] {
             ASSERT_TRUE(QFile::remove(Log()));
             // The broken line is now the whole content of the register. Neither file nor register
             // proves a number, so the operator is asked; the answer set by Start is No, and
             // nothing goes out.
             Append(cut.toUtf8() + '\n');
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), QByteArray("{\"receiptNum\":")));
             EXPECT_EQ(Take(), QString());
             ASSERT_EQ(Dialog->Domande.size(), 1);
             EXPECT_TRUE(Dialog->Domande[0].contains(u"l'ultimo numero del registro \""_s + Log() + u"\" non si legge"_s)) << Told();
         }},
        {"the file removed", true,
         [&] {
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             EXPECT_EQ(Take(), u"R-44/A"_s) << Reason.toStdString();
             ASSERT_EQ(Dialog->Domande.size(), 1);
             EXPECT_TRUE(Dialog->Domande[0].contains(u"\"R-43/A\" del 01/07/2024 12:00"_s)) << Told();
         }},
        {"the file removed with the register at its last number", true,
         [&] {
             // A line holding INT32_MAX records that 2147483646 was the last number given. There
             // is no number left to propose, so the Yes prepared below is never asked for and the
             // reason names that last receipt.
             Append(Line(INT32_MAX) + '\n');
             Handed << Today() + u" R-2147483646/A"_s;
             ASSERT_TRUE(QFile::remove(Path()));
             Dialog->Risposta = true;
             EXPECT_EQ(Take(), QString());
             EXPECT_TRUE(Dialog->Domande.isEmpty()) << Told();
             EXPECT_TRUE(Reason.contains(u"\"R-2147483646/A\" del 01/07/2024 12:00"_s)) << Reason.toStdString();
             EXPECT_TRUE(Reason.contains(Log())) << Reason.toStdString();
             EXPECT_FALSE(QFile::exists(Path()));
         }},
        {"a damaged file with the register at its last number", true,
         [&] {
             Append(Line(INT32_MAX) + '\n');
             Handed << Today() + u" R-2147483646/A"_s;
             ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), QByteArray("{\"receiptNum\":")));
             EXPECT_EQ(Take(), QString());
             EXPECT_EQ(Reason, TStampaRicevuta_Numerazione::MotivoNumeriEsauriti());
             EXPECT_TRUE(Dialog->Domande.isEmpty()) << Told();
             // With the count used up there is no next number to quote. A message built with the
             // empty text would show a pair of empty quotes to the operator.
             for (const QString& m : Dialog->Messaggi) EXPECT_FALSE(m.contains(u"\"\""_s)) << m.toStdString();
         }},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Name);
        // Start comes before the row and the check after it, so each row is judged on its own
        // numbers alone.
        Start(r.Registered);
        r.Run();
        ExpectNoneTwice();
    }
}

// Receipts 1, 2, 3 on a day, the clock set to the next day and back: the day's count goes on from
// the highest number its register holds of that day, and the clock earlier than the register's
// last line is told once, with the number given; the settings refuse a next number that day
// already handed out.
TEST_P(NoNumberTwice, TheClockMovedForwardADayAndBackGoesOnFromTheDaysHighest) {
    // Start is not used here: with no file and no register the numbering begins bare at 1, without
    // prefix or suffix.
    for (const QString& f : {Path(), Path() + u".bak"_s, Log()}) QFile::remove(f);
    const auto at = [](int a_day, int a_hour) { TClock::SetFixedNow(EncodeDateTime(2024, 7, a_day, a_hour, 0, 0, 0)); };
    at(1, 10);
    for (const QString& n : {u"1"_s, u"2"_s, u"3"_s}) EXPECT_EQ(Take(), n) << Reason.toStdString();
    at(2, 10);
    EXPECT_EQ(Take(), u"1"_s) << Reason.toStdString();
    EXPECT_TRUE(Dialog->Messaggi.isEmpty()) << Told();
    at(1, 11);
    // The file was last written on 2 July and alone would restart at 1. The register's highest of
    // 1 July is a next number of 4, set when "3" went out.
    EXPECT_EQ(Take(), u"4"_s) << Reason.toStdString();
    ASSERT_EQ(Dialog->Messaggi.size(), 1) << Told();
    for (const QString& part : {u"L'orologio del computer è indietro: segna 01/07/2024 11:00"_s, Log(), u"\"1\" del 02/07/2024 10:00"_s,
                                u"questa ricevuta ha il numero \"4\""_s})
        EXPECT_TRUE(Dialog->Messaggi[0].contains(part)) << Told() << " / " << part.toStdString();
    EXPECT_EQ(Take(), u"5"_s) << Reason.toStdString();
    // The take of "4" added a line of 1 July, 11:00, which is now the last one. The clock is no
    // longer behind it, so "5" comes without a second warning.
    EXPECT_EQ(Dialog->Messaggi.size(), 1) << "the clock goes on from the last line: " << Told();
    // The settings repository works on the receipt file alone, so the refusal can be checked just
    // for that parameter. Name is a plain character pointer and is wrapped so that the texts are
    // compared, not the addresses.
    if (QLatin1String(GetParam().Name) == u"printReceiptNum"_s) {
        TClientRepositoryService_TicketNumbering_Local repo;
        TStampaRicevuta_Numerazione lower = Numbering(QString(), 3, QString());
        QString reason;
        EXPECT_FALSE(repo.Write_WithReason(&lower, reason));
        EXPECT_TRUE(reason.startsWith(u"\"Prossimo numero\" deve essere maggiore di 5,"_s)) << reason.toStdString();
    }
    at(2, 12);
    // Going forward again is not a clock set back, and 2 July goes on after its "1". The message
    // count stays at one to the end.
    EXPECT_EQ(Take(), u"2"_s) << Reason.toStdString();
    at(3, 9);
    EXPECT_EQ(Take(), u"1"_s) << Reason.toStdString();
    EXPECT_EQ(Dialog->Messaggi.size(), 1) << Told();
    EXPECT_TRUE(Dialog->Domande.isEmpty()) << Told();
    ExpectNoneTwice();
}

// Deriving from DamagedNumberingFile passes on its helpers but not its tests or its parameters, so
// this suite needs an instantiation of its own to run.
INSTANTIATE_TEST_SUITE_P(BothFiles, NoNumberTwice, ::testing::ValuesIn(NumberingFiles()),
                         [](const auto& a_info) { return std::string(a_info.param.Name); });

}  // namespace StampaRicevuta_Numerazione_Test_detail
