// The booking-code counter table PO_COD: made when missing, its default row, the counter's
// peek, next and set, the fixed-format code, and numbers that never repeat under several threads.
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QSet>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "DbTestSupport.h"
#include "DialogoScriptato.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Data/TRepository_PO_Codice_Unit.h"

using namespace Qt::StringLiterals;

namespace TRepository_PO_Codice_Test_detail {

using namespace db_test;

namespace {

using Op = TBookingCode_EmbeddedRepository_CreateCodeOperation;

// Each test gets its own database file, one open connection and a clock that stands still. The
// counter table is not made here, so a test starts either from a missing table or from one it
// creates itself.
class PO_Codice : public ::testing::Test {
protected:
    void SetUp() override {
        // A still clock lets the row's time stamp be compared with TClock::Now() by plain
        // equality. It also fixes the leading "26." that the default code format prints in the
        // expected codes further down.
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 7, 1, 10, 0, 0, 0));
        FConn = Open(FDb.DbFile());
    }
    void TearDown() override {
        // The connection is closed before the database fixture goes. The fixed time is set through
        // a static call and would outlive the test, so it is put back to 0 as well.
        FConn.reset();
        TClock::SetFixedNow(0);
    }

    // Advances the counter once on the test's own connection. The 0 is the value argument, which
    // matters for Set. The number handed back is the counter before the step, while the code shows
    // the counter after it: a stored 41 gives number 41 and code 000042.
    QString Next(int32_t& a_number, QString& a_device) {
        return TRepository_PO_Codice::CreaNuovoCodice(*FConn, Op::bcercco_Next, 0, a_number, a_device);
    }

    // Declared before FConn, so that even without TearDown the connection would be destroyed first
    // and the file's fixture after it.
    TDbFixture FDb;
    std::unique_ptr<TSQLiteConnection> FConn;
};

}  // namespace

TEST_F(PO_Codice, TheFirstCodeCreatesTheTableAndItsDefaultRow) {
    ASSERT_FALSE(TRepository_PO_Codice::TableExists(*FConn));
    // A value the counter cannot produce, so the later check for 1 proves that the call wrote it.
    int32_t number = -1;
    QString device;
    // The default row counts from 1. The call hands out 1 in number, prints 1 + 1 = 2 as
    // "000002M", and stores 2 in CodicePOCount for the next call.
    EXPECT_EQ(Next(number, device), u"000002M"_s);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(device, u"M"_s);
    ASSERT_TRUE(TRepository_PO_Codice::TableExists(*FConn));
    EXPECT_EQ(TRepository_PO_Codice::Count(*FConn), 1);
    EXPECT_EQ(Columns(FDb.DbFile(), TQBX_DbTabella::PO_COD),
              (QStringList{u"Id"_s, u"UltimaModificaDT"_s, u"UltimaModificaCnt"_s, u"DeviceId"_s, u"DeviceText"_s,
                           u"CodiceFormato"_s, u"CodiceDeviceData"_s, u"CodicePOCount"_s, u"UltimoCodiceDT"_s,
                           u"UltimoCodice"_s}));

    // With -1 no Id is asked for, and the table's single row comes back. Its real Id is then used
    // for the checks by key.
    std::unique_ptr<TDBRec_PO_Codice> row = TRepository_PO_Codice::Select(*FConn, -1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->DeviceId, u"DeviceLocale"_s);
    EXPECT_EQ(row->DeviceText, u"Device locale"_s);
    EXPECT_EQ(row->CodiceFormato, 1);
    EXPECT_EQ(row->CodicePOCount, 2);
    EXPECT_EQ(row->UltimoCodice, u"000002M"_s);
    EXPECT_EQ(row->UltimoCodiceDT, TClock::Now());
    // Insert leaves this count at 0, so 1 means that the new default row was updated once, by the
    // code just made.
    EXPECT_EQ(row->UltimaModificaCnt, 1);
    EXPECT_TRUE(TRepository_PO_Codice::Exists(*FConn, row->Id));
    EXPECT_FALSE(TRepository_PO_Codice::Exists(*FConn, row->Id + 1));

    // Peek hands out what Next will hand out, and writes nothing.
    EXPECT_EQ(TRepository_PO_Codice::CreaNuovoCodice(*FConn, Op::bcercco_Peek, 0, number, device), u"000003M"_s);
    // The stored counter is 2, so number is 2 and the code shows 3. The modification count staying
    // at 1 shows that the row was not touched, and the Next that follows must repeat both values.
    EXPECT_EQ(number, 2);
    EXPECT_EQ(TRepository_PO_Codice::Select(*FConn, row->Id)->UltimaModificaCnt, 1);
    EXPECT_EQ(Next(number, device), u"000003M"_s);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(Next(number, device), u"000004M"_s);
    EXPECT_EQ(number, 3);

    // Set overwrites the counter: the next code uses that number.
    EXPECT_FALSE(TRepository_PO_Codice::CreaNuovoCodice(*FConn, Op::bcercco_Set, 500, number, device).isEmpty());
    // With 500 stored, the number handed out is 500 itself and the printed code is one higher, the
    // same offset as after the first call.
    EXPECT_EQ(Next(number, device), u"000501M"_s);
    EXPECT_EQ(number, 500);
}

// Two rows with different counters and device data show which one drives the codes: the row
// inserted first advances from 41 to 42, and the second keeps its 7.
TEST_F(PO_Codice, AnEmptyTableGetsTheDefaultRowAndOnlyTheFirstRowCounts) {
    ASSERT_TRUE(TRepository_PO_Codice::CreateTable(*FConn, true));
    ASSERT_TRUE(TRepository_PO_Codice::CreateTable(*FConn, false));  // made if not there: nothing to do
    // Creating the table adds no row. The default row seen in the test above comes from asking for
    // a code, not from CreateTable.
    EXPECT_EQ(TRepository_PO_Codice::Count(*FConn), 0);
    TDBRec_PO_Codice first;
    // DeviceId and CodiceDeviceData are the two fields Validate insists on. The texts and dates
    // left unset here are checked after reading back.
    first.DeviceId = u"A"_s;
    first.CodiceDeviceData = u"X"_s;
    first.CodicePOCount = 41;
    ASSERT_TRUE(TRepository_PO_Codice::Insert(*FConn, first));
    // Insert takes the record by reference and writes the new Id into it, which the later Select
    // and Delete calls rely on.
    EXPECT_GT(first.Id, 0);
    EXPECT_EQ(first.UltimaModificaCnt, 0);
    TDBRec_PO_Codice second;
    second.DeviceId = u"B"_s;
    second.CodiceDeviceData = u"Y"_s;
    second.CodicePOCount = 7;
    ASSERT_TRUE(TRepository_PO_Codice::Insert(*FConn, second));

    int32_t number = 0;
    QString device;
    EXPECT_EQ(Next(number, device), u"000042X"_s);
    EXPECT_EQ(number, 41);
    EXPECT_EQ(device, u"X"_s);
    EXPECT_EQ(TRepository_PO_Codice::Select(*FConn, second.Id)->CodicePOCount, 7);
    // The list is filtered by DeviceId and comes back through a pointer, so the pointer is checked
    // before its size, and the size before front().
    auto ofB = TRepository_PO_Codice::SelectAll(*FConn, u"B"_s);
    ASSERT_TRUE(ofB);
    ASSERT_EQ(ofB->size(), 1u);
    EXPECT_TRUE(ofB->front()->IsEqual(*TRepository_PO_Codice::Select(*FConn, second.Id)));
    EXPECT_TRUE(ofB->front()->DeviceText.isEmpty());  // stored as NULL, read back empty
    EXPECT_EQ(ofB->front()->UltimoCodiceDT, 0);

    // The result tells whether a row went: the first call removes it, the second finds nothing
    // under that Id and returns false.
    EXPECT_TRUE(TRepository_PO_Codice::Delete(*FConn, second.Id));
    EXPECT_FALSE(TRepository_PO_Codice::Delete(*FConn, second.Id));
    EXPECT_TRUE(TRepository_PO_Codice::DeleteAll(*FConn));
    EXPECT_EQ(TRepository_PO_Codice::Count(*FConn), 0);
    ASSERT_TRUE(TRepository_PO_Codice::DropTable(*FConn, true));
    EXPECT_FALSE(TRepository_PO_Codice::TableExists(*FConn));
    EXPECT_TRUE(TRepository_PO_Codice::DropTable(*FConn, false));  // nothing to drop
}

TEST_F(PO_Codice, ARecordWithoutItsRequiredFieldsIsNeverInserted) {
    ASSERT_TRUE(TRepository_PO_Codice::CreateTable(*FConn, true));
    QStringList traces;
    // The hook is shared by the whole repository class and writes into a local list, so it has to
    // be taken off before this test returns.
    TRepository_PO_Codice::SetErrorHook([&](const QString& a_text) { traces.append(a_text); });
    TDBRec_PO_Codice rec;
    rec.CodiceDeviceData = u"M"_s;
    // A refused record raises an exception instead of returning false. Its message names each
    // missing field on a line of its own, here DeviceId alone because the device data is filled.
    EXPECT_EQ(MessageOf([&] { (void)TRepository_PO_Codice::Insert(*FConn, rec); }), u"DeviceId\n"_s);
    TDBRec_PO_Codice empty;
    EXPECT_EQ(empty.Validate(), u"DeviceId\nCodiceDeviceData\n"_s);
    TRepository_PO_Codice::SetErrorHook(nullptr);
    EXPECT_EQ(TRepository_PO_Codice::Count(*FConn), 0);
    // One trace, although Validate was also called directly while the hook was in place: the
    // reporting is done by Insert, not by Validate.
    ASSERT_EQ(traces.size(), 1);
    EXPECT_EQ(traces.front(), u"[PO_Codice].Insert() ERR! Validate. DeviceId\n"_s);
}

// The count goes in as the last number used and comes out as the one printed, so the generator
// itself does the step that the repository then stores.
TEST_F(PO_Codice, TheFixedFormatCodeIsSixDigitsAndTheDeviceData) {
    int32_t count = 0;
    EXPECT_EQ(TCalvexa_PO_Codice_Generatore::Genera(1, u"M"_s, count), u"000001M"_s);
    EXPECT_EQ(count, 1);
    // A negative count starts over at 1 instead of stepping to -4. Format 9 gives the same text
    // here as format 1.
    count = -5;
    EXPECT_EQ(TCalvexa_PO_Codice_Generatore::Genera(9, u"M"_s, count), u"000001M"_s);
    EXPECT_EQ(count, 1);
    // Six digits are a minimum width and not a limit: 1234567 becomes 1234568 and is printed
    // whole, followed by the two letters of the device data.
    count = 1234567;
    EXPECT_EQ(TCalvexa_PO_Codice_Generatore::Genera(1, u"DV"_s, count), u"1234568DV"_s);
}

// Several threads, each with its own connection, as several devices or tasks would do: the
// counter is read and advanced under one write transaction, so no number is handed out twice.
TEST_F(PO_Codice, ThreadsAdvancingTheCounterTogetherNeverShareANumber) {
    // The odd threads call the overload that takes no connection, which needs the manager running.
    // The even ones open their own.
    FDb.StartManager();
    constexpr int kThreads = 6;
    constexpr int kEach = 25;
    // Guards numbers and errors, which the threads append to. It is taken after the code has been
    // made, so it does not put the database calls in a queue and hide a clash between them.
    std::mutex lock;
    std::vector<int32_t> numbers;
    QStringList errors;
    // A starting gate: each thread opens its connection first and then spins here, so that the
    // calls begin together and really compete for the counter.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::unique_ptr<TSQLiteConnection> own = (t % 2 == 0) ? Open(FDb.DbFile()) : nullptr;
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                int32_t number = 0;
                QString device, error;
                QString code;
                if (own) {
                    // The overload with a connection throws, and an exception leaving a thread's
                    // function would end the process. It is turned into the text that the other
                    // overload delivers through its error pointer.
                    try {
                        code = TRepository_PO_Codice::CreaNuovoCodice(*own, Op::bcercco_Next, 0, number, device);
                    } catch (const Exception& e) {
                        error = e.Message();
                    }
                } else {
                    code = TRepository_PO_Codice::CreaNuovoCodice(Op::bcercco_Next, 0, number, device, &error);
                }
                std::lock_guard<std::mutex> guard(lock);
                if (code.isEmpty())
                    errors.append(error);
                else
                    numbers.push_back(number);
            }
        });
    go = true;
    // After the joins no thread writes to the lists any more, so they are read below without the
    // lock.
    for (std::thread& t : threads) t.join();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u" | "_s);
    // Stops here if codes are missing, before the minimum and maximum are dereferenced. 6 threads
    // with 25 codes each make 150 numbers.
    ASSERT_EQ(numbers.size(), size_t(kThreads * kEach));
    QSet<int32_t> distinct(numbers.begin(), numbers.end());
    // 150 distinct numbers with minimum 1 and maximum 150 can only be the full run from 1 to 150,
    // so there are no gaps either.
    EXPECT_EQ(distinct.size(), kThreads * kEach);
    EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), 1);
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), kThreads * kEach);
}

// -------------------------------------------------------------------------------------------------
// Embedded repositories

TEST_F(PO_Codice, TheEmbeddedRepositoryPeeksSetsAndMakesCodesOfTheStoredDefinition) {
    FDb.StartManager();
    TBookingCode_RepositoryEmbedded repo;
    // Filled beforehand to show that a successful peek clears the text instead of leaving an old
    // error in it.
    QString error = u"x"_s;
    EXPECT_EQ(repo.BookingCode_SerialNumber_Peek(error), 1);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(repo.BookingCode_SerialNumber_Set(500));
    EXPECT_EQ(repo.BookingCode_SerialNumber_Peek(error), 500);
    // A value the 32-bit counter cannot hold, or no number at all, is refused.
    EXPECT_FALSE(repo.BookingCode_SerialNumber_Set(0));
    // The cast comes before the shift because shifting a 32-bit 1 by 32 places is undefined. Cut
    // to 32 bits the value would be 0, hence the need to refuse it before narrowing.
    EXPECT_FALSE(repo.BookingCode_SerialNumber_Set(int64_t(1) << 32));
    EXPECT_EQ(repo.BookingCode_SerialNumber_Peek(error), 500);

    // No definition file: the default one is written and used.
    TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
        a_id = u"{DEV}"_s;
        a_code = u"B"_s;
        return true;
    });
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(false);
    ASSERT_FALSE(QFile::exists(file));
    // These codes print the number handed out, 500, and not the one after it as the fixed format
    // does. The trailing "B" is the device code from the reader above.
    EXPECT_EQ(repo.BookingCode_CreateNew(), u"26.000500.B"_s);
    ASSERT_TRUE(QFile::exists(file));
    TBookingCodeDefinition_RepositoryEmbedded definitions;
    auto stored = definitions.BookingCodeDefinition_Read();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name, u"BookingCode"_s);
    EXPECT_EQ(repo.BookingCode_CreateNew(), u"26.000501.B"_s);

    // A stored definition that can tell bookings apart is used as it is; one that cannot is replaced.
    auto mine = std::make_unique<TBookingCodeDefinition>();
    // A lone fixed text would give each booking the same code, so this definition cannot be used
    // and the next code comes from the default format.
    auto text = std::make_unique<TBookingCode_SectionItem>();
    text->Section = TBookingCode_Section::bcs_Text;
    text->Text = u"LIDO-"_s;
    mine->Sections()->Add(std::move(text));
    ASSERT_TRUE(definitions.BookingCodeDefinition_Write(mine.get()));
    EXPECT_EQ(repo.BookingCode_CreateNew(), u"26.000502.B"_s);
    auto number = std::make_unique<TBookingCode_SectionItem>();
    number->Section = TBookingCode_Section::bcs_SequentialNumber;
    // With the number section added the same definition becomes usable: the output is the text and
    // the padded number, without year or device. The counter went on meanwhile, so it stands at
    // 503.
    mine->Sections()->Add(std::move(number));
    ASSERT_TRUE(definitions.BookingCodeDefinition_Write(mine.get()));
    EXPECT_EQ(repo.BookingCode_CreateNew(), u"LIDO-000503"_s);
    TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, "{broken"));
    EXPECT_FALSE(definitions.BookingCodeDefinition_Read());
}

// A stored format that does not read (cut, garbage, empty) is kept as it is and beside as
// ".bak", the operator is told, and the codes use the default format meanwhile.
TEST_F(PO_Codice, ADamagedStoredFormatIsKeptToldAndTheDefaultFormatIsUsed) {
    FDb.StartManager();
    TBookingCode_RepositoryEmbedded repo;
    ASSERT_TRUE(repo.BookingCode_SerialNumber_Set(41));
    TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
        a_id = u"{DEV}"_s;
        a_code = u"B"_s;
        return true;
    });
    // Shared with the dialog service, so the test can read the messages that the repository shows
    // through it.
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    TBookingCodeDefinition_RepositoryEmbedded definitions;
    auto mine = TBookingCodeDefinitionFactory::CreateDefault();
    // The section at position 6 is the one that prints the device code. Making it a fixed text
    // lets the result tell the formats apart: ".LIDO" is the stored one, ".B" the default.
    mine->Sections()->Find_byPosition(6)->Section = TBookingCode_Section::bcs_Text;
    mine->Sections()->Find_byPosition(6)->Text = u"LIDO"_s;
    ASSERT_TRUE(definitions.BookingCodeDefinition_Write(mine.get()));
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(false);
    const QByteArray whole = TTempDocumentsFolder::ReadFile(file);
    EXPECT_EQ(repo.BookingCode_CreateNew(), u"26.000041.LIDO"_s);

    struct Case {
        const char* Name;
        QByteArray Text;
        QString Why;
    };
    const Case cases[] = {
        {"cut in half", whole.left(whole.size() / 2), u"non è JSON valido"_s},
        {"garbage", QByteArray("\x01 garbage"), u"non è JSON valido"_s},
        {"empty", QByteArray(""), u"il file è vuoto"_s},
    };
    // The code made just above used 41, and each case makes one more: 42, 43 and 44.
    int number = 42;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, c.Text));
        // The copy left by the previous case goes first, so the one compared below must have been
        // written for this damage.
        QFile::remove(file + u".bak"_s);
        QString damage;
        EXPECT_FALSE(definitions.BookingCodeDefinition_Read_WithDamage(damage));
        EXPECT_TRUE(damage.contains(u"\""_s + file + u"\" non si legge: "_s)) << damage.toStdString();
        EXPECT_TRUE(damage.contains(c.Why)) << damage.toStdString();
        EXPECT_TRUE(damage.contains(file + u".bak"_s)) << damage.toStdString();
        // Padded to six digits, the first case expects "26.000042.B". The damaged format does not
        // stop the counter or the making of codes.
        EXPECT_EQ(repo.BookingCode_CreateNew(), u"26.%1.B"_s.arg(number++, 6, 10, QLatin1Char('0')));
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(file), c.Text);  // never replaced by the default
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(file + u".bak"_s), c.Text);
        const QString told = dialog->Messaggi.join(u"\n"_s);
        EXPECT_TRUE(told.contains(file) && told.contains(c.Why)) << told.toStdString();
    }
    // Told once per damage, not at every booking.
    const int toldBefore = int(dialog->Messaggi.size());
    // The file still holds the empty text of the last case, so this is the same damage met again:
    // a code is made and the message count must not grow.
    EXPECT_FALSE(repo.BookingCode_CreateNew().isEmpty());
    EXPECT_EQ(dialog->Messaggi.size(), toldBefore);
    // A missing file is a first use: the default is written.
    QFile::remove(file);
    EXPECT_FALSE(repo.BookingCode_CreateNew().isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    TDialogService::Install(nullptr);
    TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
}

// The manager is not started here. The connection opened in SetUp does not help, because these
// repositories are not given it.
TEST_F(PO_Codice, WithoutADatabaseTheCounterReportsAFailure) {
    TBookingCode_RepositoryEmbedded repo;
    QString error;
    EXPECT_EQ(repo.BookingCode_SerialNumber_Peek(error), -1);  // never a number it did not read
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(repo.BookingCode_SerialNumber_Set(10));
    TBookingCodeRepositoryLocal local;
    EXPECT_EQ(local.SequentialNumber_ReadNext(), -1);
}

}  // namespace TRepository_PO_Codice_Test_detail
