// A stored booking whose document cannot be read whole (a payment whose "pp" is "x", a history
// event with a date that is no date): it is shown on its spots with its damage mark, it is never
// stored over its document, the sync to the server leaves it on the device, and in server mode
// it does not stop a selection of the others. And a booking paid in a mode without details
// (phone, PayPal, other) is stored and read back like any other.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <memory>
#include <vector>

#include "../Modelli/BeachStateReadingTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "DataLocationTestSupport.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"

using namespace Qt::StringLiterals;
using beach_reading_test::WaitFor;
using booking_db_test::Booking;
using data_location_test::TDataLocationFixture;
using data_location_test::TLocation;
using DateTimeCore::EncodeDate;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

namespace DamagedBooking_Test_detail {

// Midnight at the start of that day in July 2024. A fraction added to it is a part of the day:
// J(1) + 0.4 is 1 July, 09:36.
TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }

// The document with a history event whose date is no date and a payment whose "pp" is "x",
// each beside one that reads.
QString Damaged(const QString& a_document) {
    // The lists are appended as new members, so the document must not have them yet; otherwise the
    // same key would stand in it twice.
    EXPECT_FALSE(a_document.contains(u"\"eventi\""_s));
    EXPECT_FALSE(a_document.contains(u"\"pagamenti\""_s));
    // Cuts off the closing brace, appends the two arrays and closes the object again. The document
    // must therefore end exactly with its brace and already hold at least one member, since the
    // added text begins with a comma.
    return a_document.chopped(1) +
           u",\"eventi\":[{\"edt\":\"ieri\",\"ede\":\"Arrivo\"},{\"edt\":\"2024-07-01T10:00:00.000Z\",\"ede\":\"Nota\"}"
           u"],"
           u"\"pagamenti\":[{\"pp\":\"x\",\"pi\":10.0},{\"id\":\"{P2}\",\"pp\":2,\"pi\":20.0}]}"_s;
}

// The ASSERTs leave only this helper, so a caller goes on after a failure here, which stays
// recorded. Of the damage text just the two tags are looked for, not the wording after them.
void ExpectMarked(const TPrenotazione& a_booking) {
    ASSERT_TRUE(a_booking.IsDanneggiata());
    const QString marks = a_booking.DanniDiLettura().join(u'\n');
    EXPECT_TRUE(marks.contains(u"[Pagamento] "_s)) << marks.toStdString();
    EXPECT_TRUE(marks.contains(u"[Evento] "_s)) << marks.toStdString();
    // What reads is kept.
    ASSERT_TRUE(a_booking.PagamentiList_SeEsiste());
    // Damaged wrote two payments and two events, one of each unreadable, so one of each must be
    // left.
    ASSERT_EQ(a_booking.PagamentiList_SeEsiste()->Count(), 1);
    ASSERT_TRUE(a_booking.EventiAccaduti());
    EXPECT_EQ(a_booking.EventiAccaduti()->Count(), 1);
}

// The pointer belongs to the list and is valid only as long as the list is. A null list or an
// unknown code gives null, which callers check before they use the booking.
const TPrenotazione* ByCode(const TElencoDi_Prenotazione* a_list, const QString& a_code) {
    if (!a_list) return nullptr;
    for (const auto& b : a_list->List())
        if (b && b->Codice == a_code) return b.get();
    return nullptr;
}

// Reads the column as text over a connection of its own, without parsing the booking, so later
// comparisons show whether even one character of the stored document changed. Gives an empty
// string when no row has the code.
QString StoredDocument(const QString& a_dbFile, const QString& a_code) {
    auto conn = db_test::Open(a_dbFile);
    TSQLiteQuery q(*conn);
    q.SetSQL(u"SELECT Dati FROM PO WHERE Codice = :Codice"_s);
    q.ParamByName(u"Codice"_s).SetAsWideString(a_code);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

// Writes the column directly, because the controller refuses to store a damaged booking and so
// cannot be used to set one up.
void StoreDocument(const QString& a_dbFile, const QString& a_code, const QString& a_document) {
    auto conn = db_test::Open(a_dbFile);
    TSQLiteQuery q(*conn);
    q.SetSQL(u"UPDATE PO SET Dati = :Dati WHERE Codice = :Codice"_s);
    q.ParamByName(u"Dati"_s).SetAsWideString(a_document);
    q.ParamByName(u"Codice"_s).SetAsWideString(a_code);
    q.ExecSQL();
}

// ---- on this device

class DamagedBookingEmbedded : public TDataLocationFixture {
protected:
    // The order matters: the base prepares the database, the clock is fixed, three whole bookings
    // are saved through the controller, and only then is the document of D1 replaced by its
    // damaged form.
    void SetUp() override {
        TDataLocationFixture::SetUp();
        TClock::SetFixedNow(J(1) + 0.4);
        auto ctrl = AppServices().CreateBookingRepositoryController();
        // The ASSERT in this lambda returns from the lambda alone, so a failed save does not stop
        // the remaining set-up.
        const auto store = [&](std::unique_ptr<TPrenotazione> b) {
            auto builder = ctrl->CreateSaveBookingParamsBuilder();
            builder->SetBookingTakeOwnership(std::move(b));
            ASSERT_TRUE(ctrl->SaveBooking(builder->Build())->GetSuccess());
        };
        // The bookings take spots {A1}, {A2} and {A3}. {A4} stays free, which the tests below
        // count on.
        store(Booking(u"B1"_s, J(1), J(5), u"{A1}"_s));
        store(Booking(u"D1"_s, J(1), J(5), u"{A2}"_s));
        store(Booking(u"B3"_s, J(2), J(3), u"{A3}"_s));
        // The damaged text is kept in a member so that a test can compare it with what the
        // database holds after the refused writes.
        DamagedDocument = Damaged(StoredDocument(Db.DbFile(), u"D1"_s));
        StoreDocument(Db.DbFile(), u"D1"_s, DamagedDocument);
    }
    void TearDown() override {
        // The clock is shared by the whole program, so the fixed time would otherwise carry over
        // into tests that run later.
        TClock::SetFixedNow(0);
        TDataLocationFixture::TearDown();
    }
    QString DamagedDocument;
};

TEST_P(DamagedBookingEmbedded, TheBeachStateReadingShowsItOnItsSpotsWithItsMark) {
    TLetturaStatoSpiaggia_Controller reader{u"BeachView"_s};
    std::vector<std::shared_ptr<TResult>> results;
    // The reading answers through this callback, not through its return value, so results are
    // collected here and the test waits below until one has arrived.
    reader.SetOnDataReceivedProc([&](std::shared_ptr<TResult> r) { results.push_back(std::move(r)); });
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    // 1 to 7 July covers the three stays (1-5, 1-5 and 2-3). The observation period passed below
    // has the same bounds.
    args->GetPeriodBuilder()->ImpostaPeriodo(J(1), J(7));
    args->Build();
    QString error;
    ASSERT_TRUE(reader.AvviaLetturaDelloStatoSpiaggaNelPeriodo(
        u"Vista Spiaggia"_s, args, std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(J(1), true, J(7), true),
        beach_reading_test::Beach(4), error, nullptr))
        << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return results.size() == 1; }));
    const TResult& r = *results[0];
    ASSERT_TRUE(r.LetturaOK()) << r.MessaggioDiErrore().toStdString();
    // The damaged booking is counted with the others; it is neither dropped nor the cause of a
    // failed reading.
    ASSERT_EQ(r.POList()->Count(), 3);
    const TPrenotazione* damaged = ByCode(r.POList(), u"D1"_s);
    ASSERT_TRUE(damaged);
    ExpectMarked(*damaged);
    EXPECT_FALSE(ByCode(r.POList(), u"B1"_s)->IsDanneggiata());
    // Its spot is taken, like the others'.
    ASSERT_TRUE(r.StatoOccupazioneCelle());
    // {A2} is the spot of D1. It must not look free, or it could be given out again while the
    // booking still stands.
    EXPECT_NE(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A2}"_s),
              TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    EXPECT_NE(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A1}"_s),
              TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    // The counter-check: no booking holds {A4}, so the two checks above cannot pass merely because
    // every spot is reported as taken.
    EXPECT_EQ(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A4}"_s),
              TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
}

TEST_P(DamagedBookingEmbedded, TheControllerRefusesToStoreItAndItsDocumentStaysAsItWas) {
    auto ctrl = AppServices().CreateBookingRepositoryController();
    // The ID was given when the booking was stored, so it is looked up by the code D1 in a
    // selection without arguments.
    const auto list = TBooking_RepositoryEmbedded().SelectMany(nullptr);
    const QString id = ByCode(list.get(), u"D1"_s)->Id;
    QString error;
    // Reading a damaged booking by its ID succeeds and hands over a copy the test owns. The
    // refusal comes only when something is to be written.
    std::unique_ptr<TPrenotazione> copy = ctrl->LeggiPODalRepository_Copia(id, error);
    ASSERT_TRUE(copy) << error.toStdString();
    ExpectMarked(*copy);
    const QString refused = u"La prenotazione D1 è danneggiata e non può essere salvata."_s;

    copy->OspiteNome = u"Neri"_s;
    auto update = ctrl->CreateUpdateBookingParamsBuilder();
    // The builder gets a plain pointer and the test keeps the ownership: copy must live through
    // the update and is cloned again further down.
    update->SetBookingRef(copy.get());
    const auto updated = ctrl->UpdateBooking(update->Build());
    EXPECT_FALSE(updated->GetSuccess());
    EXPECT_EQ(updated->GetErrorMessage(), refused);

    auto insert = ctrl->CreateSaveBookingParamsBuilder();
    // The clone carries the damage along. Clearing the ID presents it as a new booking, and it
    // must still be refused, since storing it would write a document that lacks the unread parts.
    auto asNew = copy->DeepClone();
    asNew->Id.clear();
    insert->SetBookingTakeOwnership(std::move(asNew));
    const auto inserted = ctrl->SaveBooking(insert->Build());
    EXPECT_FALSE(inserted->GetSuccess());
    EXPECT_EQ(inserted->GetErrorMessage(), refused);

    // This call and the next get just the ID, not a booking, so the damage has to be noticed in
    // what the controller itself finds in the store.
    const auto paid = ctrl->Repository_SetPagato(id, true, u"Pagato"_s);
    EXPECT_FALSE(paid->GetSuccess());
    EXPECT_EQ(paid->GetErrorMessage(), refused);
    const auto cancelled = ctrl->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(id);
    EXPECT_EQ(cancelled->GetErrorMessage(), refused);

    EXPECT_EQ(StoredDocument(Db.DbFile(), u"D1"_s), DamagedDocument);
    // Still the three bookings from the set-up, so the refused insert left no row behind.
    EXPECT_EQ(TBooking_RepositoryEmbedded().Count(), 3);
}

// A booking paid by phone, by PayPal or in another mode reads, so it is stored and changed.
TEST_P(DamagedBookingEmbedded, ABookingPaidInAModeWithoutDetailsIsStoredAndUpdated) {
    auto ctrl = AppServices().CreateBookingRepositoryController();
    for (const auto mode :
         {TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Other, TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Phone,
          TPOS_Acquisto_PagamentoModo_Enum::pos_apm_PayPal}) {
        SCOPED_TRACE(int(mode));
        // The mode number goes into the code, so the three bookings have different codes. They
        // share spot {A4} and the same days, and the save is expected to accept that.
        auto b = Booking(u"T%1"_s.arg(int(mode)), J(2), J(3), u"{A4}"_s);
        auto a = std::make_unique<TPOS_Acquisto>();
        a->PagamentoInfo()->PaymentMode = mode;
        b->POS_Acquisti()->Add(std::move(a));
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(b));
        const auto saved = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(saved->GetSuccess()) << saved->GetErrorMessage().toStdString();
        QString error;
        // Reads the booking again by the ID it got on saving, so the checks look at what went
        // through the stored document and not at the object built above.
        auto back = ctrl->LeggiPODalRepository_Copia(saved->GetSavedBookingRef()->Id, error);
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_FALSE(back->IsDanneggiata());
        // The array holds pointers to purchases owned by back, which must stay alive while they
        // are used.
        const QList<TPOS_Acquisto*> acquisti =
            back->POS_Acquisti()->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_NotSpecified);
        ASSERT_EQ(acquisti.size(), 1);
        EXPECT_EQ(acquisti.front()->PagamentoInfo()->PaymentMode, mode);
        // Marking as paid writes the stored booking once more, the same call that is refused for
        // D1. Here it must pass in spite of the missing payment details.
        const auto paid = ctrl->Repository_SetPagato(back->Id, true, u"Pagato"_s);
        EXPECT_TRUE(paid->GetSuccess()) << paid->GetErrorMessage().toStdString();
    }
}

// Runs with the embedded location alone, because the set-up and the checks work directly on the
// database file of this device.
INSTANTIATE_TEST_SUITE_P(Db, DamagedBookingEmbedded, testing::Values(TLocation::Embedded),
                         data_location_test::LocationName);

// ---- with the data on the LAN server

class DamagedBookingServer : public TDataLocationFixture {};

// The bookings of this device's cache go to the server; the damaged one stays here, untouched.
TEST_P(DamagedBookingServer, TheSyncToTheServerLeavesItOnTheDeviceAndSaysSo) {
    TClock::SetFixedNow(J(1) + 0.4);
    // Built directly and not through a factory, so it works on the device's database although the
    // fixture has set the location to the LAN server.
    TBooking_RepositoryEmbedded local;
    // The booking is a temporary that lives until the end of this statement, so just a plain
    // pointer to it is lent to Insert.
    ASSERT_TRUE(local.Insert(Booking(u"B1"_s, J(1), J(5), u"{A1}"_s).get(), 1, nullptr, nullptr));
    ASSERT_TRUE(local.Insert(Booking(u"D1"_s, J(1), J(5), u"{A2}"_s).get(), 1, nullptr, nullptr));
    const QString damaged = Damaged(StoredDocument(Db.DbFile(), u"D1"_s));
    StoreDocument(Db.DbFile(), u"D1"_s, damaged);

    TThreadStringBuilder log;
    TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(&log);
    // Reset before the checks: a failing ASSERT leaves the test at once, and this fixture has no
    // TearDown of its own that would free the clock.
    TClock::SetFixedNow(0);
    const QString text = log.ToString();
    // Two bookings were on the device. B1 has moved to the server and is gone from here, so one
    // remains on each side.
    EXPECT_EQ(Server.BookingCount(), 1) << text.toStdString();
    const auto left = local.SelectMany(nullptr);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->Count(), 1);
    EXPECT_EQ(left->List()[0]->Codice, u"D1"_s);
    EXPECT_EQ(StoredDocument(Db.DbFile(), u"D1"_s), damaged);
    // The event damage must follow the code of the booking directly; the payment damage may stand
    // anywhere later in the log.
    EXPECT_TRUE(text.contains(u"(D1) is damaged and stays on this device: [Evento] "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u" [Pagamento] "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"insert ok."_s)) << text.toStdString();
}

// One damaged booking on the server: a period selection and the reading of changes still give
// every booking, the damaged one marked.
TEST_P(DamagedBookingServer, APeriodSelectionWithOneDamagedBookingStillReturnsTheOthers) {
    const auto document = [](const QString& a_code, TDateTime a_from, TDateTime a_to) {
        return TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(Booking(a_code, a_from, a_to).get(), true);
    };
    const QList<int64_t> ids{Server.AddBooking(document(u"B1"_s, J(1), J(5))),
                             Server.AddBooking(Damaged(document(u"D1"_s, J(2), J(4)))),
                             Server.AddBooking(document(u"B3"_s, J(3), J(6)))};
    // The three bookings get the same change time, 2 to the power 40, so the query for changes
    // further down has a known limit to work with.
    for (int64_t id : ids) Server.SetBookingModTime(id, int64_t(1) << 40);

    TPrenotazione_RepRestMortmot_Model repo;
    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    // Start and end are the same instant, 3 July. B1 (1-5) and D1 (2-4) span it and B3 (3-6)
    // begins on it, so a stay that merely touches the limit is expected too.
    args->FDataOraDa = J(3);
    args->FDataOraA = J(3);
    const auto some = repo.SelectMany(std::move(args));
    ASSERT_TRUE(some);
    EXPECT_EQ(some->Count(), 3);
    ASSERT_TRUE(ByCode(some.get(), u"D1"_s));
    ExpectMarked(*ByCode(some.get(), u"D1"_s));
    EXPECT_TRUE(ByCode(some.get(), u"B1"_s));
    EXPECT_TRUE(ByCode(some.get(), u"B3"_s));
    // The mark belongs to the one booking and must not spread to others read in the same answer.
    EXPECT_FALSE(ByCode(some.get(), u"B3"_s)->IsDanneggiata());

    // Asks from one unit below the common change time, so the three bookings count as changed
    // since then.
    const auto changed = repo.GetPOModificate((int64_t(1) << 40) - 1);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Count(), 3);
    ASSERT_TRUE(ByCode(changed.get(), u"D1"_s));
    EXPECT_TRUE(ByCode(changed.get(), u"D1"_s)->IsDanneggiata());
}

// Runs with the server location alone: there the fixture starts the fake server and installs the
// controller that the repository reaches it through.
INSTANTIATE_TEST_SUITE_P(Lan, DamagedBookingServer, testing::Values(TLocation::Server),
                         data_location_test::LocationName);

}  // namespace DamagedBooking_Test_detail
