#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingCache_NovitaDalloStore_Unit.h"
#include "Data/BookingRepositoryControllerSetNoShow_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/BookingStoreObservers_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_Conclusione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "DataLocationTestSupport.h"
#include "TestSupport.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingRepositoryController_Test_detail {
using booking_db_test::Booking;
using booking_db_test::D;
using data_location_test::TDataLocationFixture;
using data_location_test::TLocation;
using db_test::MessageOf;

// A client-side repository whose booking repository is wrapped by the test.
class TWrappingClientSide final : public IClientSideRepository {
public:
    // The function is kept and called at each request for a booking repository. The lambdas passed
    // in this document return one shared object, so its counters and switches hold however often
    // the controller asks.
    explicit TWrappingClientSide(std::function<std::shared_ptr<IBookingRepository>()> a_make) : FMake(std::move(a_make)) {}
    // The other repositories are null: a controller built on this class can be used just for work
    // that needs the booking repository alone.
    std::shared_ptr<ICustomerRepository> GetCustomerRepository() override { return nullptr; }
    std::shared_ptr<IBookingRepository> GetBookingRepository() override { return FMake(); }
    std::shared_ptr<IBookingCode_Repository> GetBookingCodeRepository() override { return nullptr; }
    std::shared_ptr<IBookingCodeDefinition_Repository> GetBookingCodeDefinitionRepository() override { return nullptr; }
    std::shared_ptr<IClientRepositoryService_TicketNumbering> GetTicketNumberingRepository() override { return nullptr; }

private:
    std::function<std::shared_ptr<IBookingRepository>()> FMake;
};

// Passes every call to the real repository of the data location; Before runs ahead of each Update.
class TDelegatingRepository : public IBookingRepository {
public:
    // Shares ownership of the real repository. TScriptedRepository passes null here, which is
    // allowed as long as no forwarding method is reached.
    explicit TDelegatingRepository(std::shared_ptr<IBookingRepository> a_real) : Real(std::move(a_real)) {}
    int32_t Count() override { return Real->Count(); }
    std::unique_ptr<TPO_CountStato> SelectCount_Stato() override { return Real->SelectCount_Stato(); }
    std::unique_ptr<TPrenotazione> Select(const QString& a_id, QString& a_errorText) override {
        return Real->Select(a_id, a_errorText);
    }
    QString SelectOne_ReadAsText_Debug(const QString& a_id) override { return Real->SelectOne_ReadAsText_Debug(a_id); }
    std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString& a_errorText) override {
        return Real->Select_Codice(a_codice, a_errorText);
    }
    std::unique_ptr<TElencoDi_Prenotazione> SelectMany(std::unique_ptr<TDBRec_PO_SelectArgs> a_args) override {
        return Real->SelectMany(std::move(a_args));
    }
    std::unique_ptr<TElencoDi_Prenotazione> GetPOModificate(int64_t a_t) override { return Real->GetPOModificate(a_t); }
    bool Insert(TPrenotazione* a_b, int32_t a_attempt, TSaveBookingCollision* a_c, QString* a_e) override {
        // Refuses without adding an error text or a collision, so the controller gets nothing but
        // false.
        if (Refuse) return false;
        return Real->Insert(a_b, a_attempt, a_c, a_e);
    }
    bool Update(TPrenotazione* a_b, int32_t a_attempt, TSaveBookingCollision* a_c, QString* a_e) override {
        // Counted before the two refusals below, so Updates is the number of tries and not of
        // successful writes.
        ++Updates;
        if (Refuse) return false;
        // A false answer stops the call before the real store is touched. Before may itself have
        // written to the store by then, which is how a concurrent writer is simulated.
        if (Before && !Before(a_b, a_c, a_e)) return false;
        return Real->Update(a_b, a_attempt, a_c, a_e);
    }
    // Short-circuits: while Refuse is set the real deletion is not run.
    bool Delete(const QString& a_id) override { return !Refuse && Real->Delete(a_id); }
    int32_t DeleteAll() override { return Real->DeleteAll(); }
    bool Read_StoreInCache(const QStringList& a_ids) override { return Real->Read_StoreInCache(a_ids); }
    std::unique_ptr<TElencoDi_Prenotazione> SelectBooking_fromIds(const QStringList& a_ids) override {
        return Real->SelectBooking_fromIds(a_ids);
    }

    std::shared_ptr<IBookingRepository> Real;
    // False refuses the write as a store does that found the booking changed meanwhile.
    std::function<bool(TPrenotazione*, TSaveBookingCollision*, QString*)> Before;
    // Atomic, like Refuse, so that it can be read or set from a thread other than the writing one.
    std::atomic<int> Updates{0};
    // Every write refused, as a store that cannot write at all.
    std::atomic<bool> Refuse{false};
};

// Runs its tests once for each data location, embedded and server. What holds for one location
// alone is guarded by GetParam() or IsServer().
class BookingRepositoryControllerTest : public TDataLocationFixture {
protected:
    void SetUp() override {
        // The base prepares the data location first, because the controller created below comes
        // from AppServices().
        TDataLocationFixture::SetUp();
        // Fixes the language and formats, so that texts with dates do not depend on the machine's
        // settings.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Ctrl = AppServices().CreateBookingRepositoryController();
    }
    // Stores a booking through the controller and gives its id.
    QString Store(std::unique_ptr<TPrenotazione> a_booking) {
        auto builder = Ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_booking));
        auto result = Ctrl->SaveBooking(builder->Build());
        // A failed save is reported but does not end the calling test, which goes on with an empty
        // id; callers that cannot continue without one assert on it.
        EXPECT_TRUE(result->GetSuccess()) << result->GetErrorMessage().toStdString();
        return result->GetSuccess() ? result->GetSavedBookingRef()->Id : QString();
    }
    // Gives a separate copy, or null when the booking cannot be read. The error text is dropped,
    // so a test sees just the null.
    std::unique_ptr<TPrenotazione> Read(const QString& a_id) {
        QString error;
        return Ctrl->LeggiPODalRepository_Copia(a_id, error);
    }
    // A day of the stay that is not today, so that a no-show starts at midnight.
    static TDateTime Day() { return D(7, 2); }

    // The controller wired to the application's own observers, and so to its cache and beach view.
    // Tests that need isolated observers build another controller beside it.
    std::shared_ptr<IBookingRepositoryController> Ctrl;
};

TEST_P(BookingRepositoryControllerTest, SavedBookingIsReadBackWithItsId) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    ASSERT_FALSE(id.isEmpty());
    auto copy = Read(id);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Codice, u"C1"_s);
    EXPECT_EQ(copy->OspiteNome, u"Rossi Mario"_s);
    EXPECT_EQ(copy->Stato(), TPOTipo_Enum::POTipo_Prenotazione);
}

// Ids of the account, the price list or a payment that are not GUIDs: the store answers with
// its result and the reason, the exception never leaves it.
TEST_P(BookingRepositoryControllerTest, IdsThatAreNotGuidsGiveAFailedResultWithItsReason) {
    const auto contoId = [](TPrenotazione& b) { b.SetContoId(u"conto-1"_s); };
    const auto listinoId = [](TPrenotazione& b) { b.SetListinoId(u"x"_s); };
    // The payment's id is malformed as well, but the expected text is the account id set at the
    // end, since that is the one the refusal names.
    const auto pagamentoId = [](TPrenotazione& b) {
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        p->Id = u"pagamento 1"_s;
        p->Importo = Currency(10);
        b.PagamentiList()->Add(std::move(p));
        b.SetContoId(u"{not-a-guid}"_s);
    };
    const bool embedded = GetParam() == TLocation::Embedded;
    using TChange = std::function<void(TPrenotazione&)>;
    // Each change is paired with the text the refusal must contain. The price list's id is looked
    // for with its quotes, because a bare x could match some other word of the message.
    const std::pair<TChange, QString> changes[] = {{contoId, u"conto-1"_s}, {listinoId, u"'x'"_s}, {pagamentoId, u"{not-a-guid}"_s}};
    for (const auto& [change, bad] : changes) {
        SCOPED_TRACE(bad.toStdString());
        auto b = Booking(u"G1"_s, D(7, 1), D(7, 3));
        change(*b);
        auto builder = Ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(b));
        // Declared outside, so that the assignment inside EXPECT_NO_THROW leaves a result to
        // inspect; it stays null if the call raises.
        std::shared_ptr<ISaveBookingResult> result;
        EXPECT_NO_THROW(result = Ctrl->SaveBooking(builder->Build()));
        ASSERT_TRUE(result);
        if (embedded) {
            // The table keeps these ids as GUIDs: refused, with the booking and the id named.
            EXPECT_FALSE(result->GetSuccess());
            EXPECT_TRUE(result->GetErrorMessage().contains(u"La prenotazione G1 non è stata salvata: "_s)) << result->GetErrorMessage().toStdString();
            EXPECT_TRUE(result->GetErrorMessage().contains(bad)) << result->GetErrorMessage().toStdString();
        } else if (!result->GetSuccess()) {
            // The server may accept such an id, so nothing is required of a success there; a
            // refusal must still carry a reason.
            EXPECT_FALSE(result->GetErrorMessage().isEmpty());
        }
    }
    // Updating a stored booking with such an id answers the same way.
    const QString id = Store(Booking(u"G2"_s, D(7, 1), D(7, 3)));
    auto copy = Read(id);
    ASSERT_TRUE(copy);
    // Changes a copy that was stored correctly, so the bad id is met by the update and not by the
    // first save.
    copy->SetContoId(u"conto-1"_s);
    auto builder = Ctrl->CreateUpdateBookingParamsBuilder();
    builder->SetBookingTakeOwnership(std::move(copy));
    std::shared_ptr<ISaveBookingResult> updated;
    EXPECT_NO_THROW(updated = Ctrl->UpdateBooking(builder->Build()));
    ASSERT_TRUE(updated);
    // Server and embedded differ again: the embedded store must refuse, and whichever store
    // refuses must name the id.
    if (embedded) EXPECT_FALSE(updated->GetSuccess());
    if (!updated->GetSuccess()) EXPECT_TRUE(updated->GetErrorMessage().contains(u"conto-1"_s)) << updated->GetErrorMessage().toStdString();
}

TEST_P(BookingRepositoryControllerTest, StateChangesAreWrittenAndRefusedOnesWriteNothing) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    auto res = Ctrl->ModificaPONelRepository_TrasformaInOccupazione(id);
    ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    EXPECT_EQ(Read(id)->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    // The saved booking is in the cache in memory as well.
    EXPECT_TRUE(GetBookingCacheInRAM().GetCopy_by_IdString(id));

    // Repeating a change that no longer applies is a failure without an error text. The result
    // still hands the booking over, so a caller has to test GetSuccess() and not the message.
    auto again = Ctrl->ModificaPONelRepository_TrasformaInOccupazione(id);
    EXPECT_FALSE(again->GetSuccess());
    EXPECT_TRUE(again->CanTakeSavedBookingOwnership());
    EXPECT_EQ(again->GetErrorMessage(), QString());

    // An occupation cannot go back to a reservation. The booking in the result still shows the
    // stored state, not the one requested.
    auto toBooked = Ctrl->Repository_ChangeState(id, TPOTipo_Enum::POTipo_Prenotazione, false, false);
    EXPECT_FALSE(toBooked->GetSuccess());
    EXPECT_EQ(toBooked->GetSavedBookingRef()->Stato(), TPOTipo_Enum::POTipo_Occupazione);

    // With both flags true the same call concludes the stay and marks it paid, as the row read
    // back shows.
    auto ended = Ctrl->Repository_ChangeState(id, TPOTipo_Enum::POTipo_Occupazione_Terminata, true, true);
    ASSERT_TRUE(ended->GetSuccess());
    auto stored = Read(id);
    EXPECT_EQ(stored->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_TRUE(stored->Pagato);
}

TEST_P(BookingRepositoryControllerTest, PaidFlagAndToggleRecordTheirHistory) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    ASSERT_TRUE(Ctrl->Repository_SetPagato(id, true, u"contanti"_s)->GetSuccess());
    EXPECT_TRUE(Read(id)->Pagato);
    // No value is passed: the toggle starts from the stored flag, true after the previous call,
    // and leaves it false.
    ASSERT_TRUE(Ctrl->Repository_ToggleIsSettled(id, u"annullato"_s)->GetSuccess());
    auto stored = Read(id);
    EXPECT_FALSE(stored->Pagato);
    int paidEvents = 0;
    for (auto* e : stored->EventiAccaduti_ToArray())
        if (e->EventoTipo == TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Pagato_SetTrue)
            ++paidEvents;
    EXPECT_EQ(paidEvents, 2);
}

TEST_P(BookingRepositoryControllerTest, AChangeMadeMeanwhileByAnotherWriterIsNotLost) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    // Wraps the real store, so the second try writes for real and the row can be read back through
    // Ctrl.
    auto wrapped = std::make_shared<TDelegatingRepository>(TBookingRepositoryFactory::GetBookingRepository());
    bool concurrentDone = false;
    wrapped->Before = [&](TPrenotazione*, TSaveBookingCollision*, QString* a_error) {
        // The flag lets the next try through. It is set before the nested write, and that write
        // goes through Ctrl, whose repository is not wrapped, so it neither comes back here nor
        // adds to Updates.
        if (concurrentDone) return true;
        concurrentDone = true;
        // Another device sets the paid flag between our read and our write ...
        EXPECT_TRUE(Ctrl->Repository_SetPagato(id, true, u"altro dispositivo"_s)->GetSuccess());
        // ... so the store refuses the copy we read before it.
        if (a_error) *a_error += u"modified meanwhile"_s;
        return false;
    };
    TBookingRepositoryController ctrl(std::make_shared<TWrappingClientSide>([&] { return wrapped; }));
    // The first try is refused after the other writer's change, so the controller has to read the
    // booking again and apply the transformation to the new copy. Retrying with the old copy would
    // erase the paid flag.
    auto res = ctrl.ModificaPONelRepository_TrasformaInOccupazione(id);
    ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    // One refused try and one accepted; the nested write of the paid flag is not among them.
    EXPECT_EQ(wrapped->Updates, 2);
    auto stored = Read(id);
    EXPECT_EQ(stored->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_TRUE(stored->Pagato);  // the other writer's change survived
}

TEST_P(BookingRepositoryControllerTest, NoShowOnceThenNoSpotLeftOnThatDay) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3), u"{A1}"_s));
    // The stay runs from 1 to 3 July and the spot is freed for 2 July, a day inside it.
    auto res = Ctrl->UpdateBooking_Set_NoShow(id, u"{A1}"_s, u"andato via"_s, Day());
    ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    auto stored = Read(id);
    ASSERT_TRUE(stored->NowShowList());
    ASSERT_EQ(stored->NowShowList()->Count(), 1);
    const auto* entry = stored->NowShowList()->LIST()->front().get();
    EXPECT_EQ(entry->CellaId, u"{A1}"_s);
    EXPECT_DOUBLE_EQ(entry->DataDa, Day());
    // The day is not today, so the entry starts at midnight: DataDa and DateTimeStart are the same
    // value. On the current day the start is the moment of registration instead.
    EXPECT_DOUBLE_EQ(entry->DateTimeStart, Day());
    EXPECT_EQ(entry->EventId.size(), 32);

    // The spot is already free on that day, so no occupied position is left to release. The
    // refusal leaves the list with its single entry.
    auto again = Ctrl->UpdateBooking_Set_NoShow(id, u"{A1}"_s, u"andato via"_s, Day());
    EXPECT_FALSE(again->GetSuccess());
    EXPECT_EQ(again->GetErrorMessage(), u"Non è stato trovato il posto occupato."_s);
    EXPECT_EQ(Read(id)->NowShowList()->Count(), 1);
}

TEST_P(BookingRepositoryControllerTest, AnUnknownBookingGivesTheNotFoundMessage) {
    // The id has to be well formed for its location, a number on the server and a GUID in the
    // embedded store, so that the lookup fails and not the reading of the id.
    const QString unknown = IsServer() ? u"987654"_s : u"{0B6C2A8E-1111-4A55-9D2B-6A5D1C4E7F00}"_s;
    auto res = Ctrl->UpdateBooking_Set_NoShow(unknown, u"{A1}"_s, QString(), Day());
    EXPECT_FALSE(res->GetSuccess());
    EXPECT_TRUE(res->GetErrorMessage().startsWith(
        u"Si è verificato un errore e non è stato possibile registrare il posto come libero.\nScheda prenotazione non trovata."_s));
    // Nothing was found, so there is no booking to hand over, unlike a refused change to an
    // existing one.
    EXPECT_FALSE(res->CanTakeSavedBookingOwnership());
    EXPECT_FALSE(Ctrl->ModificaPONelRepository_Set_CheckOut(unknown)->GetSuccess());
    // A missing argument is raised as an exception, while an unknown booking is answered with a
    // failed result. Callers must not treat the two alike.
    EXPECT_EQ(MessageOf([&] { (void)Ctrl->ModificaPONelRepository_Set_CheckOut(QString()); }),
              u"Argument is null: BookingID."_s);
    EXPECT_EQ(MessageOf([&] { (void)Ctrl->UpdateBooking_Set_NoShow(unknown, u"{A1}"_s, QString(), 0); }),
              u"Argument is null: ObservedDate."_s);
}

TEST_P(BookingRepositoryControllerTest, EndOfDayBatchRecordsEachOutcome) {
    const QString a = Store(Booking(u"A"_s, D(7, 1), D(7, 3)));
    const QString b = Store(Booking(u"B"_s, D(7, 2), D(7, 4)));
    ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(a)->GetSuccess());
    ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(b)->GetSuccess());
    const QString unknown = IsServer() ? u"987654"_s : u"{0B6C2A8E-1111-4A55-9D2B-6A5D1C4E7F00}"_s;

    TBookingActionMessage msg;
    msg.ApplyCheckAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    // Two good ids and one unknown: the unknown one must not stop the others from being written.
    msg.BookingIDs_Add({a, b, unknown});
    // True means that the batch was run, not that each booking succeeded. The outcome is in the
    // message: 2 updated and 1 in error.
    ASSERT_TRUE(Ctrl->ExecuteBookingActionMessage(&msg));
    EXPECT_EQ(msg.Result_GetInsertedOrUpdatedBookingsCount(), 2);
    EXPECT_EQ(msg.GetErrorBookingsIDs(), QStringList{unknown});
    for (const QString& id : {a, b}) {
        auto stored = Read(id);
        EXPECT_EQ(stored->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
        EXPECT_TRUE(stored->Pagato);
    }

    // Deletions are listed apart from updates, in GetDeletedBookingsIDs(). Booking b is outside
    // this message and must survive.
    TBookingActionMessage del;
    del.ApplyCheckAction(TCheckAction::caAction_DeleteBooking);
    del.BookingID_Add(a);
    ASSERT_TRUE(Ctrl->ExecuteBookingActionMessage(&del));
    EXPECT_EQ(del.GetDeletedBookingsIDs(), QStringList{a});
    EXPECT_FALSE(Read(a));
    EXPECT_TRUE(Read(b));

    TBookingActionMessage empty;
    // A message without action or bookings, and a null one, are answered with false and raise
    // nothing.
    EXPECT_FALSE(Ctrl->ExecuteBookingActionMessage(&empty));
    EXPECT_FALSE(Ctrl->ExecuteBookingActionMessage(nullptr));
}

TEST_P(BookingRepositoryControllerTest, SpotMoveIsMarkedDoneOnce) {
    auto booking = Booking(u"C1"_s, D(7, 1), D(7, 3));
    auto move = std::make_unique<TBooking_Spot_Displacement>();
    // The number identifies the move within its booking: 1 is the one marked done below, 7 matches
    // none.
    move->SpostamentoNum = 1;
    move->Da_SpotId = u"{A1}"_s;
    move->A_SpotId = u"{A2}"_s;
    booking->SpotDisplacementList_CreateIfNecessary()->Add(std::move(move));
    const QString id = Store(std::move(booking));
    EXPECT_FALSE(Ctrl->ModificaPONelRepository_SpotDisplacement_Done(id, 7)->GetSuccess());
    ASSERT_TRUE(Ctrl->ModificaPONelRepository_SpotDisplacement_Done(id, 1)->GetSuccess());
    auto stored = Read(id);
    ASSERT_TRUE(stored->SpotDisplacementList());
    // Done moves are hidden and not removed, so the entry can still be found by its number.
    EXPECT_TRUE(stored->SpotDisplacementList()->Find(1)->Hide);
    // A second request finds the move already done and is refused, as a change that no longer
    // applies.
    EXPECT_FALSE(Ctrl->ModificaPONelRepository_SpotDisplacement_Done(id, 1)->GetSuccess());
}

TEST_P(BookingRepositoryControllerTest, DeleteTellsTheBeachViewAndTheCache) {
    QStringList deleted;
    // The returned subscription has to be kept: the observer is heard while it lives. The filter
    // matters because the store and the change below send notes to this same observer.
    const auto subscription = TBookingStoreObservers::Application()->Subscribe_OnWriterThread([&](const TBookingStoreNote& a_note) {
        if (a_note.Change == TBookingStoreChange_Enum::bsc_Deleted) deleted << a_note.BookingId;
    });
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    QString error;
    EXPECT_TRUE(Ctrl->Repository_Delete(id, error));
    EXPECT_TRUE(error.isEmpty());
    // Exactly one deletion note, with the id of the deleted booking.
    EXPECT_EQ(deleted, QStringList{id});
    EXPECT_FALSE(GetBookingCacheInRAM().GetCopy_by_IdString(id));
    EXPECT_FALSE(Read(id));
}

// What an observer heard: the note, whether the row was there when it looked, and where it ran.
struct THeard {
    TBookingStoreChange_Enum Change;
    QString Id;
    bool RowFound = false;
    TPOTipo_Enum RowState = TPOTipo_Enum::POTipo_Prenotazione;
    bool NoteHasBooking = false;
    QThread* Thread = nullptr;
};

// Reads the row back through a repository of its own, as any other reader would.
THeard Hear(const TBookingStoreNote& a_note) {
    // Just the kind of change and the id are copied here; the other fields keep their defaults
    // until the read below fills them.
    THeard h{a_note.Change, a_note.BookingId};
    QString error;
    // Reading from inside the notification is what proves the order. If the note were sent before
    // the write was in the store, RowFound or RowState would show the earlier situation.
    const std::unique_ptr<TPrenotazione> row = TBookingRepositoryFactory::GetBookingRepository()->Select(a_note.BookingId, error);
    h.RowFound = row != nullptr;
    if (row) h.RowState = row->Stato();
    // Records whether the note carried a booking, without keeping the pointer beyond the callback.
    h.NoteHasBooking = a_note.Booking != nullptr;
    h.Thread = QThread::currentThread();
    return h;
}

// A store, a change and a deletion, written on a thread of their own through a controller given
// its observers. The ids stored and the writer's thread come back.
struct TWrites {
    // Filled once the save succeeds; empty tells the caller that the first write failed.
    QString Id;
    QThread* Writer = nullptr;
};
// The lambda refers to the local w, so the function waits for the thread before returning it. A
// failed step ends the sequence early, which the caller notices by the missing notes.
TWrites WriteOnAThreadOfItsOwn(IBookingRepositoryController& a_ctrl) {
    TWrites w;
    std::unique_ptr<QThread> t(QThread::create([&] {
        w.Writer = QThread::currentThread();
        auto builder = a_ctrl.CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(Booking(u"N1"_s, D(7, 1), D(7, 3)));
        const auto stored = a_ctrl.SaveBooking(builder->Build());
        if (!stored->GetSuccess()) return;
        w.Id = stored->GetSavedBookingRef()->Id;
        if (!a_ctrl.ModificaPONelRepository_TrasformaInOccupazione(w.Id)->GetSuccess()) return;
        QString error;
        (void)a_ctrl.Repository_Delete(w.Id, error);
    }));
    t->start();
    EXPECT_TRUE(t->wait(calvexa_test::kHangMs));
    return w;
}

void ExpectStoreChangeDeletion(const QList<THeard>& a_heard, const QString& a_id, QThread* a_thread) {
    // A fatal failure leaves this helper and not the calling test, but it does prevent the
    // indexing below from going past the list.
    ASSERT_EQ(a_heard.size(), 3);
    const TBookingStoreChange_Enum expected[] = {TBookingStoreChange_Enum::bsc_Stored, TBookingStoreChange_Enum::bsc_Changed,
                                                 TBookingStoreChange_Enum::bsc_Deleted};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a_heard[i].Change, expected[i]);
        EXPECT_EQ(a_heard[i].Id, a_id);
        EXPECT_EQ(a_heard[i].Thread, a_thread);
    }
    // Each note came once the write was in the store: the row is read back, changed, then gone.
    EXPECT_TRUE(a_heard[0].RowFound);
    // The booking travels with a store and with a change. A deletion note has just the id, so an
    // observer must not dereference Booking without checking the kind of change.
    EXPECT_TRUE(a_heard[0].NoteHasBooking);
    EXPECT_TRUE(a_heard[1].RowFound);
    // Confirmed against the row, so the change was already readable when its note arrived.
    EXPECT_EQ(a_heard[1].RowState, TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_TRUE(a_heard[1].NoteHasBooking);
    EXPECT_FALSE(a_heard[2].RowFound);
    EXPECT_FALSE(a_heard[2].NoteHasBooking);
}

TEST_P(BookingRepositoryControllerTest, AStoreAChangeAndADeletionEachReachAnObserverOnTheWritersThreadOnceCommitted) {
    // Observers of its own keep out the notes of the application's controller, so exactly three
    // are expected.
    const auto observers = std::make_shared<TBookingStoreObservers>();
    TBookingRepositoryController ctrl(AppServices().CreateClientSideRepository(), observers);
    std::mutex lock;
    QList<THeard> heard;
    const auto subscription = observers->Subscribe_OnWriterThread([&](const TBookingStoreNote& a_note) {
        // The row is read before the lock is taken, so the mutex covers the list alone and is not
        // held during a store access.
        const THeard h = Hear(a_note);
        std::lock_guard l(lock);
        heard << h;
    });
    // The writer is another thread, so the check on THeard::Thread can tell it from the test's
    // own.
    const TWrites w = WriteOnAThreadOfItsOwn(ctrl);
    ASSERT_FALSE(w.Id.isEmpty());
    std::lock_guard l(lock);
    ExpectStoreChangeDeletion(heard, w.Id, w.Writer);
}

// A subscriber that asked for the thread of an object of its own hears there, each write once,
// with the row in the store as the write left it.
TEST_P(BookingRepositoryControllerTest, AnObserverThatAskedForItsOwnThreadHearsThereOnceCommitted) {
    const auto observers = std::make_shared<TBookingStoreObservers>();
    TBookingRepositoryController ctrl(AppServices().CreateClientSideRepository(), observers);
    QThread listener;
    listener.start();
    auto* context = new QObject;
    // An object belongs to the thread that made it, so it is moved to the listener before it is
    // used as the target of a subscription.
    context->moveToThread(&listener);
    std::mutex lock;
    QList<THeard> heard;
    // Counts the notes already handled. It is released after the note is in the list, so once
    // acquired the list can be relied on.
    QSemaphore one;
    auto subscription = observers->Subscribe_OnThreadOf(context, [&](const TBookingStoreNote& a_note) {
        const THeard h = Hear(a_note);
        {
            std::lock_guard l(lock);
            heard << h;
        }
        one.release();
    });
    // Each write waits for its note before the next, so each read sees that write's row.
    auto builder = ctrl.CreateSaveBookingParamsBuilder();
    builder->SetBookingTakeOwnership(Booking(u"T1"_s, D(7, 1), D(7, 3)));
    const auto stored = ctrl.SaveBooking(builder->Build());
    ASSERT_TRUE(stored->GetSuccess()) << stored->GetErrorMessage().toStdString();
    const QString id = stored->GetSavedBookingRef()->Id;
    // Without this wait the listener could read the row after the next write, and the stored note
    // would find a booking already changed or deleted.
    ASSERT_TRUE(one.tryAcquire(1, calvexa_test::kHangMs));
    ASSERT_TRUE(ctrl.ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    ASSERT_TRUE(one.tryAcquire(1, calvexa_test::kHangMs));
    QString error;
    ASSERT_TRUE(ctrl.Repository_Delete(id, error));
    ASSERT_TRUE(one.tryAcquire(1, calvexa_test::kHangMs));
    // Whatever was queued there has run by now: one note per write.
    QMetaObject::invokeMethod(context, [] {}, Qt::BlockingQueuedConnection);
    {
        std::lock_guard l(lock);
        ExpectStoreChangeDeletion(heard, id, &listener);
    }
    // Order matters here: first the subscription ends, then the object is deleted on its own
    // thread while that thread's event loop still runs, and last the thread is told to quit.
    subscription.reset();
    // Blocks until the deletion has run. The functor is queued to the listener's event loop, so
    // calling quit() first would leave it with no loop to serve it.
    QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
    listener.quit();
    EXPECT_TRUE(listener.wait(calvexa_test::kHangMs));
}

// A subscriber on the main thread hears there, after the write's call returned; a note queued for
// an object that is gone by then is dropped.
TEST_P(BookingRepositoryControllerTest, AnObserverOnTheMainThreadHearsThereAndNothingOnceItsObjectIsGone) {
    const auto observers = std::make_shared<TBookingStoreObservers>();
    TBookingRepositoryController ctrl(AppServices().CreateClientSideRepository(), observers);
    QList<THeard> heard;
    // Created on the main thread and left there, so its notes are served by this thread's event
    // loop.
    auto context = std::make_unique<QObject>();
    const auto subscription = observers->Subscribe_OnThreadOf(context.get(), [&](const TBookingStoreNote& a_note) {
        heard << Hear(a_note);
    });
    // Saved through Ctrl, which uses other observers; the first note heard below is therefore the
    // change and not the store.
    QString id = Store(Booking(u"M1"_s, D(7, 1), D(7, 3)));
    {
        // The write is made and finished on another thread while this one waits without serving
        // events, so a note heard by now could only have come from the writer.
        std::unique_ptr<QThread> t(QThread::create([&] { (void)ctrl.ModificaPONelRepository_TrasformaInOccupazione(id); }));
        t->start();
        ASSERT_TRUE(t->wait(calvexa_test::kHangMs));
    }
    EXPECT_TRUE(heard.isEmpty());  // queued: nothing ran on the writer's thread
    // Serves the event loop until the note has been delivered or the time is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(heard[0].Change, TBookingStoreChange_Enum::bsc_Changed);
    EXPECT_EQ(heard[0].Thread, QThread::currentThread());
    EXPECT_TRUE(heard[0].RowFound);
    EXPECT_EQ(heard[0].RowState, TPOTipo_Enum::POTipo_Occupazione);

    // Queued for an object gone before its thread came to it: dropped.
    ASSERT_TRUE(ctrl.Repository_SetPagato(id, true, QString())->GetSuccess());
    // The write above was made on this same thread and its note was still queued, not called
    // directly. Destroying the object before events are processed is what makes it disappear.
    context.reset();
    QCoreApplication::processEvents();
    // The count stays at 1, the note of the first change.
    EXPECT_EQ(heard.size(), 1);
}

// A write the store refuses, and one the controller refuses before trying, send nothing; the
// same writes that work are heard once each.
TEST_P(BookingRepositoryControllerTest, AFailedWriteSendsNothing) {
    // Stored through Ctrl, so the refusals below concern a booking that really exists.
    const QString id = Store(Booking(u"F1"_s, D(7, 1), D(7, 3)));
    ASSERT_FALSE(id.isEmpty());
    auto wrapped = std::make_shared<TDelegatingRepository>(TBookingRepositoryFactory::GetBookingRepository());
    wrapped->Refuse = true;
    const auto observers = std::make_shared<TBookingStoreObservers>();
    TBookingRepositoryController ctrl(std::make_shared<TWrappingClientSide>([&] { return wrapped; }), observers);
    QList<TBookingStoreChange_Enum> heard;
    const auto subscription =
        observers->Subscribe_OnWriterThread([&](const TBookingStoreNote& a_note) { heard << a_note.Change; });

    auto builder = ctrl.CreateSaveBookingParamsBuilder();
    builder->SetBookingTakeOwnership(Booking(u"F2"_s, D(7, 1), D(7, 3)));
    // Limits the save to one try; the repository would refuse the others just the same.
    builder->SetMaxRetries(1);
    EXPECT_FALSE(ctrl.SaveBooking(builder->Build())->GetSuccess());
    EXPECT_FALSE(ctrl.ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    QString error;
    EXPECT_FALSE(ctrl.Repository_Delete(id, error));
    // Refused before the store is tried: a change that does not apply (a spot move it does not
    // have), and a damaged booking.
    wrapped->Refuse = false;
    // The store accepts writes again here, so this refusal has to come from the controller.
    EXPECT_FALSE(ctrl.ModificaPONelRepository_SpotDisplacement_Done(id, 7)->GetSuccess());
    auto damaged = Booking(u"F3"_s, D(7, 1), D(7, 3));
    // Marks the booking as read with damage, which is enough for the controller to refuse the
    // save.
    damaged->ImpostaDanniDiLettura({u"test"_s});
    auto refused = ctrl.CreateSaveBookingParamsBuilder();
    refused->SetBookingTakeOwnership(std::move(damaged));
    EXPECT_FALSE(ctrl.SaveBooking(refused->Build())->GetSuccess());
    EXPECT_TRUE(heard.isEmpty());
    // Silence alone would not prove that nothing was written, so the row is checked as well.
    EXPECT_EQ(Read(id)->Stato(), TPOTipo_Enum::POTipo_Prenotazione);

    // The same controller and subscription now deliver notes, which shows that the earlier silence
    // was due to the failures and not to a subscription that did not work.
    ASSERT_TRUE(ctrl.ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    ASSERT_TRUE(ctrl.Repository_Delete(id, error));
    EXPECT_EQ(heard, (QList<TBookingStoreChange_Enum>{TBookingStoreChange_Enum::bsc_Changed,
                                                       TBookingStoreChange_Enum::bsc_Deleted}));
}

TEST_P(BookingRepositoryControllerTest, AnUpdateReachesTheBookingsOnShowInTheBeachView) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    auto onShow = std::make_unique<TElencoDi_Prenotazione>();
    // The list on show gets a copy read before the change, so it can become an occupation only if
    // the update reaches it.
    onShow->Add(Read(id));
    TPeriodoDiOsservazione_PiuGiorni read(D(7, 1), true, D(7, 3), true);
    auto reading = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &read, std::move(onShow), nullptr);
    TBeachView_SharedState* shared = TBeachView_SharedState::Instance();
    // Publishes the reading as the data on show; from here GetBooking_Copy answers from it.
    shared->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(reading), false);
    ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    auto shown = shared->GetBooking_Copy(id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    QString error;
    ASSERT_TRUE(Ctrl->Repository_Delete(id, error));
    EXPECT_FALSE(shared->GetBooking_Copy(id));
    // The shared state is a singleton, so data left here would be seen by the tests that follow.
    shared->DataFromRep_Clear();
}

// Nothing on show: the callout, which asks the cache first and the data on show for what it
// misses, reads only what the cache holds.
void NullaInMostra() {
    TBeachView_SharedState* s = TBeachView_SharedState::Instance();
    // Replaces whatever an earlier test left on show with a result that has no bookings.
    s->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);
    int32_t token = 0;
    (void)s->DataFromRep_StartUse(u"test"_s, token);
    // Closes the use opened above with the token it gave, before the data are cleared.
    s->DataFromRep_EndUse(token);
    s->DataFromRep_Clear();
}

// What the callout's model reads of one booking: its copy (null when it has none).
std::unique_ptr<TPrenotazione> LettaDalCallout(const QString& a_id) {
    // Starts from a value that cannot be a count, so the later comparison with 0 shows that the
    // call filled it.
    int32_t mancanti = -1;
    std::unique_ptr<TElencoDi_Prenotazione> copie = Callout_CopiePrenotazioni({a_id}, mancanti);
    EXPECT_TRUE(copie);
    // Finding no copy is a legitimate answer, expected after a deletion, so it returns null before
    // the number of missing bookings is checked.
    if (!copie || copie->Count() == 0) return nullptr;
    EXPECT_EQ(mancanti, 0);
    EXPECT_EQ(copie->Count(), 1);
    // The list owns its bookings and is destroyed on return, so the caller gets a clone.
    return copie->List().front()->DeepClone();
}

// A booking stored, changed and deleted through the application's controller: right after each
// write the cache holds what was written (nothing after the deletion), and so the callout reads it.
// A refused write leaves the cache as it was.
TEST_P(BookingRepositoryControllerTest, AStoreAChangeAndADeletionEachReachTheBookingCacheTheCalloutReads) {
    // The callout falls back on the data on show, so these must be emptied first or they could
    // hide a booking missing from the cache.
    NullaInMostra();
    const QString id = Store(Booking(u"K1"_s, D(7, 1), D(7, 3)));
    ASSERT_FALSE(id.isEmpty());
    std::unique_ptr<TPrenotazione> letta = LettaDalCallout(id);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->Codice, u"K1"_s);
    EXPECT_EQ(letta->Stato(), TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_TRUE(GetBookingCacheInRAM().GetCopy_by_IdString(id));

    ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    letta = LettaDalCallout(id);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    // Refused because the booking is already an occupation; the callout must still find the copy
    // left by the last successful write.
    EXPECT_FALSE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(id)->GetSuccess());
    letta = LettaDalCallout(id);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->Stato(), TPOTipo_Enum::POTipo_Occupazione);

    QString error;
    ASSERT_TRUE(Ctrl->Repository_Delete(id, error));
    EXPECT_FALSE(LettaDalCallout(id));
    EXPECT_FALSE(GetBookingCacheInRAM().GetCopy_by_IdString(id));
}

// The cache's subscriber on a controller's own observers: each write reaches its cache once
// committed; once the subscriber is gone its cache hears nothing more.
TEST_P(BookingRepositoryControllerTest, ACacheSubscribedToTheStoresObserversFollowsEachWriteUntilItsSubscriberGoes) {
    const auto observers = std::make_shared<TBookingStoreObservers>();
    TBookingRepositoryController ctrl(AppServices().CreateClientSideRepository(), observers);
    TBookingCacheInRAM cache;
    // Holds on to the observers and the cache it is given, so both are declared before it and
    // outlive it.
    auto subscriber = std::make_unique<TBookingCache_NovitaDalloStore>(*observers, cache);
    const auto store = [&](const QString& a_codice) {
        auto builder = ctrl.CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(Booking(a_codice, D(7, 1), D(7, 3)));
        const auto stored = ctrl.SaveBooking(builder->Build());
        EXPECT_TRUE(stored->GetSuccess()) << stored->GetErrorMessage().toStdString();
        return stored->GetSuccess() ? stored->GetSavedBookingRef()->Id : QString();
    };
    const QString id = store(u"S1"_s);
    ASSERT_FALSE(id.isEmpty());
    std::unique_ptr<TPrenotazione> cached = cache.GetCopy_by_IdString(id);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->Codice, u"S1"_s);
    ASSERT_TRUE(ctrl.Repository_SetPagato(id, true, QString())->GetSuccess());
    cached = cache.GetCopy_by_IdString(id);
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->Pagato);
    QString error;
    ASSERT_TRUE(ctrl.Repository_Delete(id, error));
    // This cache saw one booking, so a count of 0 shows that the deletion removed it.
    EXPECT_EQ(cache.Count(), 0);

    // Ends the subscription. The next booking is stored successfully, yet the cache stays at 0.
    subscriber.reset();
    ASSERT_FALSE(store(u"S2"_s).isEmpty());
    EXPECT_EQ(cache.Count(), 0);
}

// The bookings a peer changed, merged into the data on show: those the cache holds are read again
// from the store, one the store no longer gives leaves the cache, and one it does not hold is not
// read at all.
TEST_P(BookingRepositoryControllerTest, ThePeersChangesTheCacheHeldAreReadAgainFromTheStore) {
    const QString cambiata = Store(Booking(u"P1"_s, D(7, 1), D(7, 3)));
    const QString eliminata = Store(Booking(u"P2"_s, D(7, 1), D(7, 3)));
    const QString nonTenuta = Store(Booking(u"P3"_s, D(7, 1), D(7, 3)));
    ASSERT_FALSE(cambiata.isEmpty() || eliminata.isEmpty() || nonTenuta.isEmpty());
    // This desk read two of them into its cache.
    GetBookingCacheInRAM().Clear();
    // A repository used directly, without the controller, sends no notes to the observers. That
    // makes it a fair model of another desk writing to the same store.
    const std::shared_ptr<IBookingRepository> peer = TBookingRepositoryFactory::GetBookingRepository();
    // Puts two of the three bookings in the cache; P3 is left out on purpose.
    ASSERT_TRUE(peer->Read_StoreInCache({cambiata, eliminata}));
    // The peer writes the store itself: nothing here hears of it.
    std::unique_ptr<TPrenotazione> loro = Read(cambiata);
    ASSERT_TRUE(loro);
    loro->OspiteNome = u"Verdi Carla"_s;
    QString error;
    ASSERT_TRUE(peer->Update(loro.get(), 1, nullptr, &error)) << error.toStdString();
    ASSERT_TRUE(peer->Delete(eliminata));
    // Checks the starting point: the cache still has the old guest name, so the new one found
    // later can only come from reading again.
    const std::unique_ptr<TPrenotazione> prima = GetBookingCacheInRAM().GetCopy_by_IdString(cambiata);
    ASSERT_TRUE(prima);
    ASSERT_EQ(prima->OspiteNome, u"Rossi Mario"_s);
    // Forgets the requests made so far, so that the check at the end concerns the call below
    // alone.
    if (IsServer()) Server.ClearCalls();

    // Four ids for four cases: changed, deleted, not held by the cache, and empty. Of these just
    // the first must be in the cache afterwards.
    TBookingCache_NovitaDalloStore::RileggiUnite({cambiata, eliminata, nonTenuta, QString()});
    const std::unique_ptr<TPrenotazione> cached = GetBookingCacheInRAM().GetCopy_by_IdString(cambiata);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->OspiteNome, u"Verdi Carla"_s);
    EXPECT_FALSE(GetBookingCacheInRAM().GetCopy_by_IdString(eliminata));
    EXPECT_FALSE(GetBookingCacheInRAM().GetCopy_by_IdString(nonTenuta));
    EXPECT_EQ(GetBookingCacheInRAM().Count(), 1);
    // On the server the requests themselves are inspected. The id is looked for between quotes, so
    // that 12 would not match a request for 123.
    if (IsServer())
        for (const calvexa_test::FakeLanCall& c : Server.CallsOf(u"selectOneBooking"_s))
            EXPECT_FALSE(c.RequestText().contains(u'"' + nonTenuta + u'"')) << c.RequestText().toStdString();
}

// Every door of the controller that concludes a stay, on 5 July: a stay from 6 July is refused
// with the rule's text and stays as stored (nor is it marked paid); one that began today or
// earlier concludes as before.
TEST_P(BookingRepositoryControllerTest, EveryDoorThatConcludesRefusesAStayNotYetBegunAndConcludesABegunOne) {
    struct TOrologio {
        // Ten in the morning of 5 July: a date-time counts days, so 10.0 / 24 is ten hours. Being
        // in a constructor and destructor, the clock is released even when an ASSERT leaves the
        // test early.
        TOrologio() { TClock::SetFixedNow(D(7, 5) + 10.0 / 24); }
        ~TOrologio() { TClock::SetFixedNow(0); }
    } orologio;
    using TEsito = std::pair<bool, QString>;
    // Reduces a result to success and text, so that calls with different answers can be compared
    // alike; a null result counts as a failure with no text.
    const auto risultato = [](const std::shared_ptr<ISaveBookingResult>& a_r) {
        return TEsito(a_r && a_r->GetSuccess(), a_r ? a_r->GetErrorMessage() : QString());
    };
    // Builds the call for an end-of-day action. The action is captured by value because the
    // returned function outlives this call.
    const auto fineGiornata = [this](TCheckAction a_azione) {
        return [this, a_azione](const QString& a_id) {
            TBookingActionMessage msg;
            msg.ApplyCheckAction(a_azione);
            msg.BookingID_Add(a_id);
            EXPECT_TRUE(Ctrl->ExecuteBookingActionMessage(&msg));
            // ExecuteBookingActionMessage answers true even when the booking is refused, so the
            // outcome is taken from the count of updated bookings and the text kept for this id.
            return TEsito(msg.Result_GetInsertedOrUpdatedBookingsCount() == 1, msg.GetErrorText(a_id));
        };
    };
    // One way of concluding a stay, with the preparation it needs and the effect expected on the
    // paid flag.
    struct TPorta {
        const char* Nome;
        bool Occupata;  // checked in first
        bool Pagata;    // the door also sets the paid flag
        std::function<TEsito(const QString&)> Chiama;
    };
    // Both reservations and occupations are tried, because the rule on the start date must hold
    // whatever the state before the conclusion.
    const std::vector<TPorta> porte = {
        {"CheckOut", false, false, [&](const QString& id) { return risultato(Ctrl->ModificaPONelRepository_Set_CheckOut(id)); }},
        {"CheckOutOfAnOccupation", true, false,
         [&](const QString& id) { return risultato(Ctrl->ModificaPONelRepository_Set_CheckOut(id)); }},
        {"ChangeStatePaidAndConcluded", true, true,
         [&](const QString& id) {
             return risultato(Ctrl->Repository_ChangeState(id, TPOTipo_Enum::POTipo_Occupazione_Terminata, true, true));
         }},
        {"FreeAnOccupiedSpot", true, false,
         [&](const QString& id) { return risultato(Ctrl->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(id)); }},
        {"EndOfDayPaidAndConcluded", false, true, fineGiornata(TCheckAction::caAction_SetPayed_and_CheckOut)},
        {"EndOfDayConcluded", true, false, fineGiornata(TCheckAction::caAction_CheckOut)},
    };
    for (const TPorta& porta : porte) {
        SCOPED_TRACE(porta.Nome);
        // Begins on 6 July, one day after the pinned clock: the nearest start that must still be
        // refused.
        const QString futura = Store(Booking(u"F1"_s, D(7, 6), D(7, 11)));
        // Checking in is not barred before the first day, so an occupation can exist for a stay
        // that has not begun.
        if (porta.Occupata) ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(futura)->GetSuccess());
        // Read after the optional check-in, so the later comparison covers the attempt to conclude
        // and nothing else.
        const std::unique_ptr<TPrenotazione> prima = Read(futura);
        ASSERT_TRUE(prima);
        const TEsito rifiutata = porta.Chiama(futura);
        EXPECT_FALSE(rifiutata.first);
        // The whole text comes from the same rule the program uses; the next check fixes how it
        // begins, with code, guest and start date.
        EXPECT_EQ(rifiutata.second, TPrenotazione_Conclusione::Rifiuto(*prima));
        EXPECT_TRUE(rifiutata.second.startsWith(u"La prenotazione F1 (ospite: Rossi Mario) comincia il 06/07/2024"_s))
            << rifiutata.second.toStdString();
        const std::unique_ptr<TPrenotazione> dopo = Read(futura);
        ASSERT_TRUE(dopo);
        // Compares the whole booking with its earlier copy, so a partial write would be noticed
        // too.
        EXPECT_TRUE(dopo->IsEqualTo(prima.get()));
        EXPECT_FALSE(dopo->Pagato);

        // The two starts that must be allowed: 5 July, which is today, and 1 July. Both stays last
        // until 9 July, so concluding before the end is accepted.
        for (const TDateTime da : {D(7, 5), D(7, 1)}) {
            SCOPED_TRACE(DateTimeCore::DateOf(da));
            const QString iniziata = Store(Booking(u"B1"_s, da, D(7, 9)));
            if (porta.Occupata) ASSERT_TRUE(Ctrl->ModificaPONelRepository_TrasformaInOccupazione(iniziata)->GetSuccess());
            const TEsito conclusa = porta.Chiama(iniziata);
            EXPECT_TRUE(conclusa.first) << conclusa.second.toStdString();
            const std::unique_ptr<TPrenotazione> salvata = Read(iniziata);
            ASSERT_TRUE(salvata);
            EXPECT_EQ(salvata->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
            // A call that is not meant to settle the bill must leave the flag false, so both
            // values are checked.
            EXPECT_EQ(salvata->Pagato, porta.Pagata);
        }
    }
}

// Each test above runs twice, and the location's name ends up in the name of the run.
INSTANTIATE_TEST_SUITE_P(BothLocations, BookingRepositoryControllerTest,
                         ::testing::Values(TLocation::Embedded, TLocation::Server), data_location_test::LocationName);

// ---- retries and ownership, against a scripted repository

class TScriptedRepository final : public TDelegatingRepository {
public:
    // There is no real repository behind it. Insert and Update are overridden and do not forward;
    // a call to one of the inherited forwarding methods would dereference null.
    TScriptedRepository() : TDelegatingRepository(nullptr) {}
    bool Insert(TPrenotazione*, int32_t a_attempt, TSaveBookingCollision* a_c, QString* a_e) override {
        // Stores the number the controller passed, so a test can check both how many tries were
        // made and how they were numbered.
        Attempts << a_attempt;
        return Answer(a_c, a_e);
    }
    bool Update(TPrenotazione*, int32_t a_attempt, TSaveBookingCollision* a_c, QString* a_e) override {
        Attempts << a_attempt;
        return Answer(a_c, a_e);
    }
    bool Answer(TSaveBookingCollision* a_c, QString* a_e) {
        // The size already includes the current try. With SucceedAt 2 the first call fails and the
        // second succeeds; with -1 no try can succeed.
        const bool ok = Attempts.size() == SucceedAt;
        // Adds one collision per failed try to the object received. If the controller reused that
        // object without emptying it, three tries would leave three items.
        if (!ok && WithCollisions && a_c) {
            auto item = std::make_unique<TSaveBookingCollisionItem>();
            item->BookingId = u"{OTHER}"_s;
            item->SpotId = u"{A1}"_s;
            item->Date = D(7, 1);
            a_c->CollisionList()->Add(std::move(item));
        }
        // Comes before the text is written, so a raised refusal reaches the controller through the
        // exception alone.
        if (!ok && !Thrown.isEmpty()) throw Exception(Thrown);
        // Appends to the text, as the real contract allows. Without a fixed Reason each try has
        // its own text: "try 1;", then "try 2;".
        if (!ok && a_e) *a_e += Reason.isEmpty() ? QString(u"try %1;"_s).arg(Attempts.size()) : Reason;
        return ok;
    }
    QList<int32_t> Attempts;
    int SucceedAt = -1;
    bool WithCollisions = false;
    QString Reason;  // the same refusal on every try
    QString Thrown;  // raised on every try
};

// One row of the table below. ExpectedAttempts is the number of calls that must reach the
// repository, which can differ from MaxRetries in both directions.
struct RetryCase {
    bool Update;
    int MaxRetries;
    bool WithCollisions;
    int SucceedAt;
    int ExpectedAttempts;
    bool ExpectedSuccess;
};

class BookingSaveRetriesTest : public ::testing::TestWithParam<RetryCase> {};

TEST_P(BookingSaveRetriesTest, TriesAsManyTimesAsItShould) {
    const RetryCase c = GetParam();
    auto repo = std::make_shared<TScriptedRepository>();
    repo->WithCollisions = c.WithCollisions;
    repo->SucceedAt = c.SucceedAt;
    TBookingRepositoryController ctrl(std::make_shared<TWrappingClientSide>([&] { return repo; }));
    auto builder = ctrl.CreateSaveBookingParamsBuilder();
    auto booking = Booking(u"C1"_s, D(7, 1), D(7, 3));
    // The booking has an id from the start, so the same one serves for a save and for an update.
    booking->Id = u"{B1}"_s;
    builder->SetBookingTakeOwnership(std::move(booking));
    builder->SetMaxRetries(c.MaxRetries);
    auto res = c.Update ? ctrl.UpdateBooking(builder->Build()) : ctrl.SaveBooking(builder->Build());
    EXPECT_EQ(repo->Attempts.size(), c.ExpectedAttempts);
    // Tries are numbered from 1 without gaps, so three of them are passed on as 1, 2, 3.
    for (int i = 0; i < repo->Attempts.size(); ++i) EXPECT_EQ(repo->Attempts[i], i + 1);
    EXPECT_EQ(res->GetSuccess(), c.ExpectedSuccess);
    if (!c.ExpectedSuccess) {
        EXPECT_TRUE(res->GetErrorMessage().startsWith(u"try 1;"_s));  // every attempt's text is kept
        EXPECT_EQ(res->HasCollisions(), c.WithCollisions);
        if (c.WithCollisions) {
            // With five refused tries the count is still 1: collisions are renewed at each try,
            // while the texts accumulate.
            EXPECT_EQ(res->GetCollisionDescriptionRef()->CollisionList()->Count(), 1);  // the last attempt's only
            EXPECT_FALSE(res->GetCollisionDescriptionMessageText().isEmpty());
        }
    }
    // The booking was given away to the builder, so it comes back through the result whether or
    // not the save succeeded.
    EXPECT_TRUE(res->CanTakeSavedBookingOwnership());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookingSaveRetriesTest,
    ::testing::Values(RetryCase{false, 0, false, -1, 2, false},  // 0 becomes two tries
                      RetryCase{false, 5, true, -1, 5, false},   // collisions do not stop a save's retries
                      RetryCase{false, 3, false, 2, 2, true},    // the second try succeeds
                      RetryCase{true, 3, true, -1, 1, false},    // an update refused with collisions stops at once
                      RetryCase{true, 3, false, 3, 3, true}));   // one refused without collisions is retried

// A store that refuses the same way on every try, in its text or by raising, gives the reason
// once.
TEST(BookingSaveReason, ARefusalRepeatedOnEveryTryIsGivenOnce) {
    const QString why = u"La prenotazione C1 non è stata salvata: database is locked"_s;
    // The reason can arrive in the error text or as an exception, and both must lead to the same
    // message.
    for (bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "raised" : "text");
        auto repo = std::make_shared<TScriptedRepository>();
        (raised ? repo->Thrown : repo->Reason) = why;
        TBookingRepositoryController ctrl(std::make_shared<TWrappingClientSide>([&] { return repo; }));
        auto builder = ctrl.CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(Booking(u"C1"_s, D(7, 1), D(7, 3)));
        builder->SetMaxRetries(3);
        auto res = ctrl.SaveBooking(builder->Build());
        // All three tries are made; it is the repeated text that is merged, not the tries. Texts
        // that differ from one try to the next are kept.
        EXPECT_EQ(repo->Attempts.size(), 3);
        EXPECT_FALSE(res->GetSuccess());
        EXPECT_EQ(res->GetErrorMessage(), why);
    }
}

TEST(BookingSaveParamsTest, OwnershipIsHandedOverOnceAndNeverForALentBooking) {
    // The function gives a null repository. This controller is used here for its builders and for
    // a call refused on its argument, so no store is needed.
    TBookingRepositoryController ctrl(std::make_shared<TWrappingClientSide>([] { return nullptr; }));
    auto owned = ctrl.CreateSaveBookingParamsBuilder();
    owned->SetBookingTakeOwnership(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    auto params = owned->Build();
    // A builder works once: the first Build moved the booking into the parameters, and a second
    // would have nothing to give.
    EXPECT_EQ(MessageOf([&] { (void)owned->Build(); }), u"[TSaveBookingParamsBuilder] Build method already called."_s);
    EXPECT_TRUE(params->CanTakeBookingOwnership());
    // The pointer taken here is discarded at once, which destroys the booking; a second request
    // must raise instead of returning null.
    EXPECT_TRUE(params->GetBookingTakeOwnership());
    EXPECT_EQ(MessageOf([&] { (void)params->GetBookingTakeOwnership(); }), u"Booking ownership already taken."_s);

    auto lent = Booking(u"C2"_s, D(7, 1), D(7, 3));
    auto refBuilder = ctrl.CreateSaveBookingParamsBuilder();
    // Lends a pointer without passing ownership, so lent must outlive the parameters and the
    // result that refer to it.
    refBuilder->SetBookingRef(lent.get());
    auto refParams = refBuilder->Build();
    EXPECT_FALSE(refParams->CanTakeBookingOwnership());
    EXPECT_EQ(refParams->GetBookingRef(), lent.get());
    EXPECT_EQ(MessageOf([&] { (void)refParams->GetBookingTakeOwnership(); }), u"Booking is not owned."_s);

    auto repo = std::make_shared<TScriptedRepository>();
    TBookingRepositoryController failing(std::make_shared<TWrappingClientSide>([&] { return repo; }));
    // The parameters were built by another controller, and this one accepts them: they are not
    // tied to their maker.
    auto res = failing.SaveBooking(refParams);
    EXPECT_FALSE(res->GetSuccess());
    EXPECT_FALSE(res->CanTakeSavedBookingOwnership());
    // The result gives back the lent object itself, not a copy, and so it cannot offer its
    // ownership.
    EXPECT_EQ(res->GetSavedBookingRef(), lent.get());
    EXPECT_EQ(MessageOf([&] { (void)res->GetSavedBookingTakeOwnership(); }), u"Booking is not owned."_s);
    // The collision description exists even though this refusal reported none. Once taken, asking
    // for the reference raises.
    EXPECT_TRUE(res->GetCollisionDescriptionTakeOwnership());
    EXPECT_EQ(MessageOf([&] { (void)res->GetCollisionDescriptionRef(); }),
              u"BookingCollisions ownership already taken."_s);

    auto empty = ctrl.CreateSaveBookingParamsBuilder();
    // Setting no booking is noticed by Build, while setting a null one is refused at once by the
    // setter; the two messages differ.
    EXPECT_EQ(MessageOf([&] { (void)empty->Build(); }), u"[TSaveBookingParams] Argument is null: Booking."_s);
    EXPECT_EQ(MessageOf([&] { empty->SetBookingRef(nullptr); }),
              u"[TSaveBookingParamsBuilder] SetBookingRef() Argument is null: Booking."_s);
    EXPECT_EQ(MessageOf([&] { (void)ctrl.SaveBooking(nullptr); }),
              u"[TBookingRepositoryController] Argument is null: SaveBookingParams."_s);
    // A successful result must carry the saved booking, so success with null is refused when the
    // result is made.
    EXPECT_EQ(MessageOf([&] { (void)CreateSaveBookingResult(true, QString(), nullptr, nullptr); }),
              u"[TSaveBookingResult] Argument is null: SavedBooking."_s);
    EXPECT_EQ(MessageOf([] { TBookingRepositoryController c(nullptr); }),
              u"[TBookingRepositoryController] Argument is null: Repository."_s);
}

TEST(BookingNoShowTest, TwoPositionsOnTheDayGiveTwoEntriesAndOneEvent) {
    auto booking = Booking(u"C1"_s, D(7, 1), D(7, 5), u"{A1}"_s);
    auto second = std::make_unique<TPosizioneSullaSpiaggia>();
    second->CellaId = u"{A1}"_s;
    second->SpiaggiaId = u"{S1}"_s;
    // The first position covers 1 to 5 July and this one 2 to 3 July on the same spot, so both
    // include the observed day.
    second->DataDa = D(7, 2);
    second->DataA = D(7, 3);
    booking->PosizioniSullaSpiaggia()->Add(std::move(second));
    // Noon of the observed day, which makes it today for the helper.
    TClock::SetFixedNow(D(7, 2) + 0.5);
    auto items = TBookingRepositorySetNoShowHelper::SetNoShow_CreateNoShowItems(booking.get(), u"{A1}"_s, u"x"_s, D(7, 2));
    // Released right after the call, before the checks that could leave the function early.
    TClock::SetFixedNow(0);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_TRUE(items->ObservedDateIsToday());
    const auto entries = booking->NowShowList()->LIST();
    ASSERT_EQ(entries->size(), 2u);
    // The entries come from a single request, so they share the event id that ties them together.
    EXPECT_EQ((*entries)[0]->EventId, (*entries)[1]->EventId);
    EXPECT_DOUBLE_EQ((*entries)[0]->DateTimeStart, D(7, 2) + 0.5);  // today: from the moment of registration
    // The end falls within a millisecond and a half of the following midnight: a day has
    // 86,400,000 milliseconds, and the margin allows for the last one of the day and for rounding.
    EXPECT_NEAR((*entries)[0]->DateTimeEnd, D(7, 3), 1.0 / 86400000.0 * 1.5);
    auto event = TBookingRepositorySetNoShowHelper::SetNowShow_CreateHistoryEvent(u"id"_s, u"{A1}"_s, u"x"_s, items.get());
    auto jo = TJSONObject::ParseJSONObject(event->DataJSON);
    ASSERT_TRUE(jo);
    // One history event describes both positions, with one element of the array for each.
    EXPECT_EQ(jo->GetArray(u"spots"_s)->Count(), 2);
    // Compares the text itself because parsing would not show the order of the keys.
    EXPECT_TRUE(event->DataJSON.startsWith(u"{\"spots\":[{\"bookingSpotNum\":"_s));
    // With no technical detail the support section is left out altogether; when there is some, as
    // below, it is appended after a blank line.
    EXPECT_EQ(TBookingRepositorySetNoShowHelper::GetErrorMessage_BookingNotFound(u"x"_s, QString()),
              u"Si è verificato un errore e non è stato possibile registrare il posto come libero.\n"
              u"Scheda prenotazione non trovata."_s);
    EXPECT_TRUE(TBookingRepositorySetNoShowHelper::GetErrorMessage_BookingNotFound(u"x"_s, u"E"_s)
                    .endsWith(u"\n\nInformazioni per il supporto tecnico:\nE"_s));
}

}  // namespace
