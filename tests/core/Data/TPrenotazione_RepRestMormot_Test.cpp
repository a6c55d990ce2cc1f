#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "FakeLanServer.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_ORM_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "RESTClient/mORMotClient_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrenotazione_RepRestMormot_Test_detail {

using calvexa_test::FakeLanServer;
using DateTimeCore::EncodeDate;

namespace {

std::unique_ptr<TPrenotazione> TPrenotazione_RepRestMormot_Test_Booking(const QString& a_guest, TDateTime a_from, TDateTime a_to) {
    auto b = std::make_unique<TPrenotazione>();
    b->OspiteNome = a_guest;
    b->Codice = a_guest.left(3).toUpper();
    b->ImpostaPermanenza(a_from, true, a_to, true);
    return b;
}

QString Document(const TPrenotazione& a_booking) {
    return TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(&a_booking, true);
}

class ServerBookingRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Server.Start());
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
        InstallController(restclient_test::TimeoutsFactory(1000, 1000, 2000));
    }
    void TearDown() override {
        TServerClientControllerAccess::Install(nullptr);
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
        GetBookingCacheInRAM().Clear();
    }
    void InstallController(std::shared_ptr<IClientSide_RESTConnectionFactory> a_factory, quint16 a_port = 0) {
        Controller = restclient_test::LanController(a_port ? a_port : Server.Port(), std::move(a_factory));
        (void)Controller->Connect();
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }
    // Three bookings on the server: 1-3 July, 5-6 July, 10 July.
    QList<int64_t> AddThree() {
        return {Server.AddBooking(Document(*TPrenotazione_RepRestMormot_Test_Booking(u"Rossi"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3)))),
                Server.AddBooking(Document(*TPrenotazione_RepRestMormot_Test_Booking(u"Bianchi"_s, EncodeDate(2024, 7, 5), EncodeDate(2024, 7, 6)))),
                Server.AddBooking(Document(*TPrenotazione_RepRestMormot_Test_Booking(u"Verdi"_s, EncodeDate(2024, 7, 10), EncodeDate(2024, 7, 10))))};
    }
    static QStringList Guests(const TElencoDi_Prenotazione* a_list) {
        QStringList names;
        if (a_list)
            for (const auto& b : a_list->List()) names << b->OspiteNome;
        names.sort();
        return names;
    }

    TTempDocumentsFolder FDocs;
    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
    TPrenotazione_RepRestMortmot_Model Repo;
};

// Two collisions on two spots of one other booking.
QString TwoCollisions() {
    TSaveBookingCollision c;
    for (const char16_t* spot : {u"S1", u"S2"}) {
        auto item = std::make_unique<TSaveBookingCollisionItem>();
        item->BookingId = u"9"_s;
        item->SpotId = QString::fromUtf16(spot);
        item->Date = EncodeDate(2024, 7, 2);
        c.CollisionList()->Add(std::move(item));
    }
    return TSaveBookingCollision_JSONWriter::Description_WriteToString(&c);
}

}  // namespace

TEST_F(ServerBookingRepositoryTest, ASavedBookingGetsTheServersIdAndReadsBack) {
    auto booking = TPrenotazione_RepRestMormot_Test_Booking(u"Rossi"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3));
    QString errors;
    ASSERT_TRUE(Repo.Insert(booking.get(), 1, nullptr, &errors)) << errors;
    EXPECT_EQ(booking->Id, u"1"_s);
    EXPECT_TRUE(errors.isEmpty());
    const FakeLanCall save = Server.CallsOf(u"saveBooking"_s).value(0);
    EXPECT_EQ(save.ServiceMethod, u"AddPO"_s);
    EXPECT_TRUE(save.RequestText().startsWith(u"{\"saveBooking\":{\"token\":\"{"_s));

    QString error;
    const auto read = Repo.Select(u"1"_s, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Id, u"1"_s);
    EXPECT_EQ(read->OspiteNome, u"Rossi"_s);
    EXPECT_EQ(read->DataOraDa(), booking->DataOraDa());

    // A changed booking is the same record on the server.
    booking->OspiteNome = u"Rossi Mario"_s;
    ASSERT_TRUE(Repo.Update(booking.get(), 1, nullptr, nullptr));
    EXPECT_EQ(booking->Id, u"1"_s);
    EXPECT_EQ(Server.BookingCount(), 1);
}

TEST_F(ServerBookingRepositoryTest, ARetryAfterATimeOutKeepsItsTokenAndBooksOnlyOnce) {
    InstallController(restclient_test::TimeoutsFactory(1000, 1000, 300));
    std::atomic<int> saves{0};
    Server.SetHandler(u"saveBooking"_s, [&](const FakeLanCall& c) {
        FakeReply reply = Server.OwnReply(c);  // stored at once...
        if (saves++ == 0) reply.Delay(900);    // ...but the first answer comes too late
        return reply;
    });
    auto booking = TPrenotazione_RepRestMormot_Test_Booking(u"Rossi"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3));
    QString errors;
    EXPECT_FALSE(Repo.Insert(booking.get(), 1, nullptr, &errors));
    EXPECT_EQ(errors, u"[Save Booking] REST Response is empty.\n"_s);
    EXPECT_TRUE(booking->Id.isEmpty());
    ASSERT_TRUE(Repo.Insert(booking.get(), 2, nullptr, nullptr));
    EXPECT_EQ(booking->Id, u"1"_s);
    EXPECT_EQ(Server.BookingCount(), 1);
    const QList<FakeLanCall> calls = Server.CallsOf(u"saveBooking"_s);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Token, calls[1].Token);

    // The next save of the booking is a new request.
    ASSERT_TRUE(Repo.Update(booking.get(), 1, nullptr, nullptr));
    EXPECT_NE(Server.CallsOf(u"saveBooking"_s).value(2).Token, calls[0].Token);
    EXPECT_EQ(Server.BookingCount(), 1);
}

TEST_F(ServerBookingRepositoryTest, ARefusedSaveReportsTheServersCodeMessageAndCollisions) {
    Server.QueueReply(u"saveBooking"_s, FakeReply::Text(FakeLanServer::RefusedSave(7, u"Posto occupato"_s, TwoCollisions())));
    auto booking = TPrenotazione_RepRestMormot_Test_Booking(u"Rossi"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 3));
    booking->Id = u"old"_s;
    TSaveBookingCollision collisions;
    QString errors;
    EXPECT_FALSE(Repo.Insert(booking.get(), 1, &collisions, &errors));
    EXPECT_EQ(errors, u"Codice di errore dal server: 7\nMessaggio dal server:\nPosto occupato\nCollisioni: 2\n"_s);
    ASSERT_EQ(collisions.CollisionList()->Count(), 2);
    EXPECT_TRUE(collisions.CollisionList()->Exists(u"9"_s, u"S2"_s, EncodeDate(2024, 7, 2)));
    EXPECT_EQ(booking->Id, u"old"_s);
    EXPECT_EQ(Server.BookingCount(), 0);
    // Without a booking nothing is sent.
    errors.clear();
    EXPECT_FALSE(Repo.Insert(nullptr, 1, &collisions, &errors));
    EXPECT_EQ(errors, u"[RESTBookingRepository] Insert() ERROR! Argument is null: BookingModel.\n"_s);
    EXPECT_EQ(collisions.CollisionList()->Count(), 0);
}

TEST_F(ServerBookingRepositoryTest, BadSaveRepliesAreReportedWithoutRaising) {
    Server.QueueReply(u"saveBooking"_s, FakeReply::Text(u"not a result"_s));
    Server.QueueReply(u"saveBooking"_s, FakeReply::HttpError(500, u"down"_s));
    auto booking = TPrenotazione_RepRestMormot_Test_Booking(u"Rossi"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 1));
    QString errors;
    EXPECT_FALSE(Repo.Insert(booking.get(), 1, nullptr, &errors));
    EXPECT_TRUE(errors.startsWith(u"Codice di errore dal server: 1\nMessaggio dal server:\nParse err! "_s)) << errors;
    errors.clear();
    EXPECT_FALSE(Repo.Insert(booking.get(), 2, nullptr, &errors));
    EXPECT_EQ(errors, u"[Save Booking] REST Response is empty.\n"_s);
}

TEST_F(ServerBookingRepositoryTest, SelectRefusesIdsThatAreNotServerIdsWithoutAskingAndWordsEveryFailure) {
    const struct {
        const char16_t* id;
        const char16_t* error;
    } refused[] = {{u"abc", u"BookindId is not a valid server id."}, {u"0", u"BookingId"},
                   {u"-3", u"BookingId"},                            {u"", u"BookingId"},
                   {u"  ", u"BookingId"}};
    for (const auto& c : refused) {
        QString error;
        EXPECT_FALSE(Repo.Select(QString::fromUtf16(c.id), error));
        EXPECT_EQ(error, QString::fromUtf16(c.error)) << QString::fromUtf16(c.id);
    }
    EXPECT_EQ(Server.CountOf(u"selectOneBooking"_s), 0);

    QString error;
    EXPECT_FALSE(Repo.Select(u"77"_s, error));
    EXPECT_EQ(error, u"Errore. Booking not found."_s);
    Server.SetReply(u"selectOneBooking"_s, FakeReply::Text(FakeLanServer::OperationResult(true, 0, QString())));
    EXPECT_FALSE(Repo.Select(u"77"_s, error));
    EXPECT_EQ(error, u"Errore. Risposta non ricevuta."_s);
    Server.Stop();
    EXPECT_FALSE(Repo.Select(u"77"_s, error));
    EXPECT_EQ(error, u"Nessuna risposta ricevuta."_s);
}

TEST_F(ServerBookingRepositoryTest, DeleteRemovesTheBookingOnce) {
    const QList<int64_t> ids = AddThree();
    EXPECT_TRUE(Repo.Delete(QString::number(ids[1])));
    EXPECT_EQ(Server.BookingIds(), QList<int64_t>({ids[0], ids[2]}));
    EXPECT_FALSE(Repo.Delete(QString::number(ids[1])));
    EXPECT_EQ(Server.CallsOf(u"deleteBooking"_s).value(0).ServiceMethod, u"UpdatePO"_s);
    Server.Stop();
    EXPECT_FALSE(Repo.Delete(QString::number(ids[0])));
}

TEST_F(ServerBookingRepositoryTest, APeriodSelectsTheBookingsThatOverlapItAndNoDatesSelectsAll) {
    AddThree();
    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    args->FDataOraDa = EncodeDate(2024, 7, 3);
    args->FDataOraA = EncodeDate(2024, 7, 5) + 0.99;
    const std::unique_ptr<TElencoDi_Prenotazione> some = Repo.SelectMany(std::move(args));
    EXPECT_EQ(Guests(some.get()), QStringList({u"Bianchi"_s, u"Rossi"_s}));
    EXPECT_TRUE(some->GetDebugSb().contains(u" CNT"_s));
    const FakeLanCall select = Server.CallsOf(u"ORM.Execute"_s).value(0);
    EXPECT_TRUE(select.Sql.endsWith(u" from Booking where DateTimeStart<=:("_s +
                                    QString::number(TTimeLogHelper::FromDateTime(EncodeDate(2024, 7, 5) + 0.99)) +
                                    u"): and DateTimeEnd>=:("_s +
                                    QString::number(TTimeLogHelper::FromDateTime(EncodeDate(2024, 7, 3))) + u"):"_s))
        << select.Sql.toStdString();

    EXPECT_EQ(Guests(Repo.SelectMany(nullptr).get()), QStringList({u"Bianchi"_s, u"Rossi"_s, u"Verdi"_s}));
    EXPECT_EQ(Guests(Repo.SelectMany(std::make_unique<TDBRec_PO_SelectArgs>()).get()).size(), 3);

    auto half = std::make_unique<TDBRec_PO_SelectArgs>();
    half->FDataOraDa = EncodeDate(2024, 7, 3);
    try {
        (void)Repo.SelectMany(std::move(half));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"SelectMany"_s);
    }
}

TEST_F(ServerBookingRepositoryTest, ChangedBookingsAreThoseModifiedAfterTheTimeGiven) {
    const QList<int64_t> ids = AddThree();
    Server.SetBookingModTime(ids[2], int64_t(1) << 40);
    const std::unique_ptr<TElencoDi_Prenotazione> changed = Repo.GetPOModificate((int64_t(1) << 40) - 1);
    EXPECT_EQ(Guests(changed.get()), QStringList({u"Verdi"_s}));
    EXPECT_EQ(changed->ModTimeMax(), int64_t(1) << 40);
    EXPECT_TRUE(changed->GetDebugSb().startsWith(u"Enter: "_s));

    // With the server lock held elsewhere nothing is read.
    const restclient_test::ScopedLockRetryPolicy noWait(1, 1);
    std::atomic<bool> holding{false}, release{false};
    std::thread holder([&] {
        QString e;
        const int32_t id = TRepository_Client_Queue::TryLock(u"holder"_s, e);
        holding = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        TRepository_Client_Queue::Unlock(id);
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Server.ClearCalls();
    EXPECT_FALSE(Repo.GetPOModificate(0));
    release = true;
    holder.join();
    EXPECT_EQ(Server.CountOf(u"ORM.Execute"_s), 0);
}

TEST_F(ServerBookingRepositoryTest, CountsAndEmptyingTheTable) {
    AddThree();
    EXPECT_EQ(Repo.Count(), 3);
    const std::unique_ptr<TPO_CountStato> perState = Repo.SelectCount_Stato();
    EXPECT_EQ(perState->GetNumero(int32_t(TPOTipo_Enum::POTipo_Prenotazione)), 3);
    EXPECT_TRUE(Repo.SelectOne_ReadAsText_Debug(u"2"_s).contains(u"OspiteNome"_s));
    EXPECT_EQ(Repo.DeleteAll(), 0);
    EXPECT_EQ(Repo.Count(), 0);
    Server.Stop();
    EXPECT_EQ(Repo.Count(), -1);
    EXPECT_EQ(Repo.DeleteAll(), -1);
}

TEST_F(ServerBookingRepositoryTest, WithoutAServerClientEverythingFailsQuietly) {
    TServerClientControllerAccess::Install(nullptr);
    int32_t count = 7;
    EXPECT_FALSE(TORM::Count(count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Repo.Count(), -1);
    EXPECT_FALSE(Repo.SelectMany(nullptr));
    EXPECT_FALSE(Repo.GetPOModificate(0));
    auto booking = TPrenotazione_RepRestMormot_Test_Booking(u"Rossi"_s, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 1));
    EXPECT_FALSE(Repo.Insert(booking.get(), 1, nullptr, nullptr));
    EXPECT_EQ(Repo.DeleteAll(), -1);
}

TEST_F(ServerBookingRepositoryTest, ReadingByIdsSkipsTheUnknownAfterOneMoreTry) {
    const QList<int64_t> ids = AddThree();
    Server.ClearCalls();
    const auto list = Repo.SelectBooking_fromIds({QString::number(ids[0]), u"999"_s, QString(), QString::number(ids[2])});
    EXPECT_EQ(Guests(list.get()), QStringList({u"Rossi"_s, u"Verdi"_s}));
    EXPECT_EQ(Server.CountOf(u"selectOneBooking"_s), 4);

    GetBookingCacheInRAM().Clear();
    EXPECT_FALSE(Repo.Read_StoreInCache({QString::number(ids[1]), u"999"_s}));
    EXPECT_EQ(GetBookingCacheInRAM().Count(), 1);
    const auto cached = GetBookingCacheInRAM().GetCopy_by_IdString(QString::number(ids[1]));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->OspiteNome, u"Bianchi"_s);
    EXPECT_TRUE(Repo.Read_StoreInCache({QString::number(ids[0])}));
    EXPECT_EQ(GetBookingCacheInRAM().Count(), 2);
}

TEST_F(ServerBookingRepositoryTest, SavesFromSeveralThreadsAreSerialisedAndNoneIsLost) {
    Server.SetMinimumDelay(3);
    constexpr int kThreads = 6;
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    for (int i = 0; i < kThreads; ++i)
        bookings.push_back(TPrenotazione_RepRestMormot_Test_Booking(u"G"_s + QString::number(i), EncodeDate(2024, 7, 1 + i), EncodeDate(2024, 7, 2 + i)));
    std::vector<int> ok(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            TPrenotazione_RepRestMortmot_Model repo;
            ok[size_t(i)] = repo.Insert(bookings[size_t(i)].get(), 1, nullptr, nullptr) ? 1 : 0;
        });
    for (auto& t : threads) t.join();
    std::set<QString> ids;
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(ok[size_t(i)], 1);
        ids.insert(bookings[size_t(i)]->Id);
    }
    EXPECT_EQ(ids.size(), size_t(kThreads));
    EXPECT_EQ(Server.BookingCount(), kThreads);
    EXPECT_EQ(Server.MaxConcurrentRequests(), 1);
}

TEST(ServerBookingRecords, ABookingIsMadeFromItsRecord) {
    TPrenotazione source;
    source.OspiteNome = u"Neri"_s;
    TSQLRecordBooking record;
    record.ID = 5;
    record.CreateTime = 1000;
    record.DataJson = Document(source);
    auto booking = TPrenotazione_RepRestMormot_Conversione::CreatePO(record);
    EXPECT_EQ(booking->Id, u"5"_s);
    EXPECT_EQ(booking->OspiteNome, u"Neri"_s);
    EXPECT_EQ(booking->RecModTimeUTC, 1000);  // never modified: its creation time
    record.ModTime = 2000;
    EXPECT_EQ(TPrenotazione_RepRestMormot_Conversione::CreatePO(record)->RecModTimeUTC, 2000);

    record.DataJson = QVariant();
    booking = TPrenotazione_RepRestMormot_Conversione::CreatePO(record);
    EXPECT_EQ(booking->Id, u"5"_s);
    EXPECT_TRUE(booking->OspiteNome.isEmpty());

    // A document that is no JSON: the record's own code and guest, with the damage mark.
    record.DataJson = u"{broken"_s;
    record.Codice = u"K5"_s;
    record.OspiteNome = u"Neri"_s;
    booking = TPrenotazione_RepRestMormot_Conversione::CreatePO(record);
    EXPECT_EQ(booking->Id, u"5"_s);
    EXPECT_EQ(booking->Codice, u"K5"_s);
    EXPECT_EQ(booking->OspiteNome, u"Neri"_s);
    EXPECT_TRUE(booking->IsDanneggiata());

    const auto none = TPrenotazione_RepRestMormot_Conversione::Table_to_Models(nullptr, 0);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(none->ModTimeMax(), 0);
    EXPECT_EQ(TORM::ToDebugText(nullptr), u"RECORD=NIL"_s);
}

TEST(ServerBookingRecords, ARowWithAFieldOfAnotherKindIsRefused) {
    const auto row = TJSONObject::ParseJSONObject(u"{\"ID\":3,\"Stato\":\"two\"}"_s);
    EXPECT_THROW((void)TSQLRecordBooking::FromJSONObject(*row), EConvertError);
    const auto good = TJSONObject::ParseJSONObject(u"{\"ID\":3,\"Stato\":2,\"TotalePagato\":12.5,\"Pagato\":true,"
                                                   "\"DataJson\":{\"v\":\"1\"},\"Description\":null}"_s);
    const auto record = TSQLRecordBooking::FromJSONObject(*good);
    EXPECT_EQ(record->Stato, 2);
    EXPECT_EQ(record->TotalePagato, Currency::FromRaw(125000));
    EXPECT_TRUE(record->Pagato);
    EXPECT_EQ(record->DataJson.toString(), u"{\"v\":\"1\"}"_s);
    EXPECT_FALSE(record->Description.isValid());
}

}  // namespace TPrenotazione_RepRestMormot_Test_detail
