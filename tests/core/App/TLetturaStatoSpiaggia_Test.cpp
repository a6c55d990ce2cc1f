/*
 * Checks the reading of a beach's occupancy over a period, from the request down to the answers
 * and log texts of its result. The first fixture stores four bookings, then either asks a
 * controller, which hands results to a callback while the test waits, or calls EseguiLettura and
 * gets the result back directly. Its tests run once against the embedded database and once against
 * the fake server. Two smaller fixtures break one source at a time to see how failures are
 * reported. The remaining tests build results and messages by hand, without any stored data. The
 * clock is fixed for the stored bookings and has to be set back afterwards, since it is shared by
 * the whole process.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../Data/DataLocationTestSupport.h"
#include "../Modelli/BeachStateReadingTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"

using namespace Qt::StringLiterals;

namespace TLetturaStatoSpiaggia_Test_detail {
using beach_reading_test::WaitFor;
using booking_db_test::Booking;
using data_location_test::TDataLocationFixture;
using data_location_test::TLocation;
using DateTimeCore::EncodeDate;
using db_test::MessageOf;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

// Midnight of a day in July 2024. A TDateTime counts in days, so adding 0.4 to day 1 gives 09:36
// on 1 July.
TDateTime TLetturaStatoSpiaggia_Test_J(int a_day) { return EncodeDate(2024, 7, a_day); }

// The period has to be set on the builder before Build. The object comes back non-const because
// the embedded failure test still adds a spot filter to it after Build.
std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> Args(TDateTime a_from, TDateTime a_to) {
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo(a_from, a_to);
    args->Build();
    return args;
}

// Gives the several-days kind of period even when both dates are equal, as with 3 July to 3 July.
// Tests that need the single-day kind build TPeriodoDiOsservazione_SingoloGiorno themselves.
std::unique_ptr<TPeriodoDiOsservazione> Span(TDateTime a_from, TDateTime a_to) {
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_from, true, a_to, true);
}

// Stored layout that the expected numbers rest on: {A1} is taken 1-5 July by B1 and 6-9 July by
// B4, {A2} on 3 July by B2, {A3} 10-12 July by B3, and {A4} has no booking. Changing a date or a
// spot here shifts the counts expected in the tests below.
class BeachStateReadingTest : public TDataLocationFixture {
protected:
    void SetUp() override {
        TDataLocationFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The morning of 1 July: the bookings are to come, as the server lists them.
        TClock::SetFixedNow(TLetturaStatoSpiaggia_Test_J(1) + 0.4);
        // Replies for the booking list are needed just in the server run; the embedded run reads
        // its own database file.
        if (IsServer()) beach_reading_test::AnswerBookingEvents(Server);
        Beach = beach_reading_test::Beach(4);
        auto ctrl = AppServices().CreateBookingRepositoryController();
        // Saves one booking and keeps a copy read back from the repository. The booking is moved
        // into the builder, so the copy has to be fetched by the id that the save returned. The
        // lambda returns nothing because ASSERT_TRUE can be used only in a void function.
        auto store = [&](std::unique_ptr<TPrenotazione> b) {
            auto builder = ctrl->CreateSaveBookingParamsBuilder();
            builder->SetBookingTakeOwnership(std::move(b));
            auto res = ctrl->SaveBooking(builder->Build());
            ASSERT_TRUE(res->GetSuccess());
            QString error;
            // Expected occupancies are computed from what the repository gives back, not from the
            // object passed in, so both sides of the comparison have gone through storage.
            Stored.Add(ctrl->LeggiPODalRepository_Copia(res->GetSavedBookingRef()->Id, error));
        };
        // B1 and B4 share {A1} without overlapping: one ends on the 5th, the other begins on the
        // 6th. A reading of 1-7 July therefore meets two bookings on that spot, one on {A2} and
        // none on {A3}.
        store(Booking(u"B1"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(5), u"{A1}"_s));
        store(Booking(u"B2"_s, TLetturaStatoSpiaggia_Test_J(3), TLetturaStatoSpiaggia_Test_J(3), u"{A2}"_s));
        store(Booking(u"B3"_s, TLetturaStatoSpiaggia_Test_J(10), TLetturaStatoSpiaggia_Test_J(12), u"{A3}"_s));
        store(Booking(u"B4"_s, TLetturaStatoSpiaggia_Test_J(6), TLetturaStatoSpiaggia_Test_J(9), u"{A1}"_s));
        // Results arrive in order of delivery, one entry for each reading, so the tests can wait
        // on the size of the vector and then index it.
        Reader.SetOnDataReceivedProc([this](std::shared_ptr<TResult> r) { Results.push_back(std::move(r)); });
    }
    // The fixed time is static state of TClock. Left in place, 1 July 2024 would still be "now"
    // for tests that run later in the same process.
    void TearDown() override {
        TClock::SetFixedNow(0);
        TDataLocationFixture::TearDown();
    }
    // Builds fresh arguments and a fresh period for each request. The return value is true for a
    // request that was queued as well as for one that started, so a test that cares about the
    // difference passes a_queued. The error text is checked with EXPECT so that the function can
    // still return its value.
    bool Start(TDateTime a_from, TDateTime a_to, bool* a_queued = nullptr) {
        QString error;
        const bool ok = Reader.AvviaLetturaDelloStatoSpiaggaNelPeriodo(u"Vista Spiaggia"_s, Args(a_from, a_to),
                                                                       Span(a_from, a_to), Beach, error, a_queued);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return ok;
    }

    std::shared_ptr<const TTopologia> Beach;
    // The reference list: occupancies computed straight from it are what the controller's reading
    // is compared with.
    TElencoDi_Prenotazione Stored;
    TLetturaStatoSpiaggia_Controller Reader{u"BeachView"_s};
    std::vector<std::shared_ptr<TResult>> Results;
};

TEST_P(BeachStateReadingTest, AReadingOfASmallSeasonGivesTheOccupancyComputedDirectly) {
    ASSERT_TRUE(Start(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(7)));
    // Relies on the result not reaching the callback before WaitFor runs; until then the
    // controller has to report that it is waiting.
    EXPECT_TRUE(Reader.IsWaiting());
    ASSERT_TRUE(WaitFor([&] { return Results.size() == 1; }));
    EXPECT_FALSE(Reader.IsWaiting());
    const TResult& r = *Results[0];
    ASSERT_TRUE(r.LetturaOK()) << r.MessaggioDiErrore().toStdString();
    ASSERT_TRUE(r.POList());
    ASSERT_TRUE(r.StatoOccupazioneCelle());
    ASSERT_TRUE(r.StatoOccupazioneCelle_Disegno());

    auto period = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(7));
    // The same count made without any reading: same period, the stored copies, four spots. It
    // takes the period as a raw pointer, so the local that owns the period is declared first and
    // outlives it.
    TStatoOccupazioneCelle_PiuGiorni direct(period.get(), &Stored, 4, QString());
    for (const QString& spot : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s}) {
        SCOPED_TRACE(spot.toStdString());
        EXPECT_EQ(r.StatoOccupazioneCelle()->GetStatoPOCella(spot), direct.GetStatoPOCella(spot));
        const TCellaStatoPO_Item* read = r.StatoOccupazioneCelle()->GetStatoCella(spot);
        const TCellaStatoPO_Item* expected = direct.GetStatoCella(spot);
        // A spot may have no item at all, but then it must lack one on both sides. Being an
        // ASSERT, it also ends the test before a null expected item could be dereferenced.
        ASSERT_EQ(read == nullptr, expected == nullptr);
        if (read) {
            EXPECT_EQ(read->NumeroDiPrenotazioniNelPeriodo, expected->NumeroDiPrenotazioniNelPeriodo);
        }
    }
    // B3 (10-12 July) is outside the period: its spot is free.
    EXPECT_EQ(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A3}"_s), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    // The free-days bar covers every spot of the beach.
    ASSERT_TRUE(r.StatoPO_GiorniLiberiPerCiascunaCella());
    // Four and not two: {A3} and {A4} have no booking in the period and are covered all the same.
    EXPECT_EQ(r.StatoPO_GiorniLiberiPerCiascunaCella()->GetNumeroDiCelle(), 4);
    // Bookings of the period by the temporal rules.
    auto july3 = Span(TLetturaStatoSpiaggia_Test_J(3), TLetturaStatoSpiaggia_Test_J(3));
    // On 3 July both B1 (1-5) and B2 (3 only) are present, while B4 starts on the 6th, hence two
    // ids.
    EXPECT_EQ(r.GetBookingId_InPeriod(july3.get(), false, true).size(), 2);
}

// A reader that shows no free days (the TV page) gets the same occupancy as the full reading,
// with no free days made: of the day read and drawn, and of a span.
TEST_P(BeachStateReadingTest, AReadingWithoutFreeDaysGivesTheSameOccupancy) {
    // One case of the comparison. UnGiorno picks both the class of the drawn period and the
    // ImpostaPeriodo overload, so the filter and the drawing describe the same kind of period.
    struct TCaso {
        const char* Nome;
        TDateTime Da, A;
        bool UnGiorno;
    };
    for (const TCaso& c : {TCaso{"the TV page's day", TLetturaStatoSpiaggia_Test_J(3), TLetturaStatoSpiaggia_Test_J(3), true},
                           TCaso{"a span", TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(7), false}}) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TPeriodoDiOsservazione> disegno;
        if (c.UnGiorno)
            disegno = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(c.Da, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        else
            disegno = Span(c.Da, c.A);
        // Args() is no help here, as it knows only the overload with two dates; the one-day case
        // needs the overload that takes a portion of the day.
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        if (c.UnGiorno)
            args->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, c.Da);
        else
            args->GetPeriodBuilder()->ImpostaPeriodo(c.Da, c.A);
        const std::shared_ptr<const IRepository_Prenotazioni_Select_Args> filtro = args->Build();
        // Called directly, the reading returns its result to the caller, with no controller, token
        // or waiting. Both calls share one filter, one drawn period and one topology, so the last
        // argument is the sole difference between them.
        const auto intera = TThreadLetturaStatoSpiaggia::EseguiLettura(filtro, disegno.get(), Beach);
        const auto sola = TThreadLetturaStatoSpiaggia::EseguiLettura(filtro, disegno.get(), Beach, false);
        ASSERT_TRUE(intera->LetturaOK()) << intera->MessaggioDiErrore().toStdString();
        ASSERT_TRUE(sola->LetturaOK()) << sola->MessaggioDiErrore().toStdString();
        ASSERT_TRUE(sola->StatoOccupazioneCelle());
        // Whether a separate occupancy for the drawing exists depends on the case, so the test
        // asks only that both readings agree on it. The comparison in the loop is guarded for the
        // same reason.
        EXPECT_EQ(sola->StatoOccupazioneCelle_Disegno() == nullptr, intera->StatoOccupazioneCelle_Disegno() == nullptr);
        for (const QString& spot : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s}) {
            SCOPED_TRACE(spot.toStdString());
            EXPECT_EQ(sola->StatoOccupazioneCelle()->GetStatoPOCella(spot), intera->StatoOccupazioneCelle()->GetStatoPOCella(spot));
            if (intera->StatoOccupazioneCelle_Disegno() && sola->StatoOccupazioneCelle_Disegno())
                EXPECT_EQ(sola->StatoOccupazioneCelle_Disegno()->GetStatoPOCella(spot),
                          intera->StatoOccupazioneCelle_Disegno()->GetStatoPOCella(spot));
            const TCellaStatoPO_Item* a = sola->StatoOccupazioneCelle()->GetStatoCella(spot);
            const TCellaStatoPO_Item* b = intera->StatoOccupazioneCelle()->GetStatoCella(spot);
            // Guards the dereference of b below: once a is known to exist, b does too.
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (a) EXPECT_EQ(a->NumeroDiPrenotazioniNelPeriodo, b->NumeroDiPrenotazioniNelPeriodo);
        }
        // B2 holds {A2} on 3 July, in both cases.
        EXPECT_NE(sola->StatoOccupazioneCelle()->GetStatoPOCella(u"{A2}"_s), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
        ASSERT_TRUE(intera->StatoPO_GiorniLiberiPerCiascunaCella());
        EXPECT_EQ(intera->StatoPO_GiorniLiberiPerCiascunaCella()->GetNumeroDiCelle(), 4);
        // Leaving out the free days gives an empty object, not a null pointer: Count() is 0 here
        // against 4 spots in the full reading.
        ASSERT_TRUE(sola->StatoPO_GiorniLiberiPerCiascunaCella());
        EXPECT_EQ(sola->StatoPO_GiorniLiberiPerCiascunaCella()->Count(), 0);
    }
}

// The controller keeps one waiting request, not a list. 1-2 July starts at once, 10-12 July is put
// in the waiting place, 6-9 July takes that place over, and so two results come out: 1-2 and 6-9.
TEST_P(BeachStateReadingTest, AReadingAskedWhileOneRunsIsKeptAndRunsAfterWithTheNewestArguments) {
    ASSERT_TRUE(Start(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2)));
    bool queued = false;
    ASSERT_TRUE(Start(TLetturaStatoSpiaggia_Test_J(10), TLetturaStatoSpiaggia_Test_J(12), &queued));
    EXPECT_TRUE(queued);
    ASSERT_TRUE(Start(TLetturaStatoSpiaggia_Test_J(6), TLetturaStatoSpiaggia_Test_J(9), &queued));  // replaces the waiting one
    EXPECT_TRUE(queued);
    EXPECT_TRUE(Reader.HasQueuedReading());
    // Two results alone would not show that the work is over, because a third reading could still
    // be under way. Asking for the end of waiting as well makes the later count of two meaningful.
    ASSERT_TRUE(WaitFor([&] { return Results.size() == 2 && !Reader.IsWaiting(); }));
    EXPECT_FALSE(Reader.HasQueuedReading());
    ASSERT_TRUE(Results[0]->LetturaOK());
    ASSERT_TRUE(Results[1]->LetturaOK());
    // The first result still starts on 1 July, so the newer requests did not alter the reading
    // that was already running.
    EXPECT_DOUBLE_EQ(Results[0]->PeriodiDiOsservazione_GetMinDate(), TLetturaStatoSpiaggia_Test_J(1));
    EXPECT_DOUBLE_EQ(Results[1]->PeriodiDiOsservazione_GetMinDate(), TLetturaStatoSpiaggia_Test_J(6));
    EXPECT_DOUBLE_EQ(Results[1]->PeriodiDiOsservazione_GetMaxDate(), TLetturaStatoSpiaggia_Test_J(9));
    // The 10-12 July request was superseded and never ran.
    EXPECT_EQ(Results.size(), 2u);
}

// A finished reading is matched to its request by token. A message carrying another token must
// neither reach the callback nor end the wait.
TEST_P(BeachStateReadingTest, AMessageWithAnotherTokenIsDroppedAndTheReadingKeepsWaiting) {
    ASSERT_TRUE(Start(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(7)));
    // Taken before the result arrives, because the token has changed by the time the reading is
    // over, as the last check shows.
    const QString token = Reader.WaitingToken();
    TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message other(u"{OTHER}"_s, TResult::CreaFallita(u"x"_s));
    // The checks that follow do not wait, so they count on the message having been handled by the
    // time SendMessage returns.
    TMessageManager::DefaultManager().SendMessage(nullptr, other);
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(Reader.IsWaiting());
    // The result is still inside the message, so the controller left its ownership alone when it
    // dropped the message.
    EXPECT_TRUE(other.GetDataResultExists());  // freed with its message
    ASSERT_TRUE(WaitFor([&] { return Results.size() == 1; }));
    // A successful result proves that the genuine reading was delivered; the foreign message
    // carried a failed one.
    EXPECT_TRUE(Results[0]->LetturaOK());
    EXPECT_NE(Reader.WaitingToken(), token);
}

INSTANTIATE_TEST_SUITE_P(BothLocations, BeachStateReadingTest,
                         ::testing::Values(TLocation::Embedded, TLocation::Server), data_location_test::LocationName);

// Stands apart from the fixture above so that no bookings are stored and no regular event replies
// are installed; the test sets each reply itself.
class BeachStateReadingServerFailureTest : public TDataLocationFixture {};

TEST_P(BeachStateReadingServerFailureTest, EmptyOrSectionlessRepliesGiveFailedResults) {
    auto args = Args(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(3));
    auto period = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(3));
    Server.SetReply(u"getBookingEvents"_s, calvexa_test::FakeReply::Text(QString()));
    auto empty = TThreadLetturaStatoSpiaggia::EseguiLettura(args, period.get(), nullptr);
    EXPECT_FALSE(empty->LetturaOK());
    // An empty reply gives a failure without any text. Code that shows errors therefore has to
    // test LetturaOK() and cannot take an empty message as success.
    EXPECT_TRUE(empty->MessaggioDiErrore().isEmpty());
    // The same request name gets a new reply, this time with text but no events section. The whole
    // reply, final line break included, becomes the error message.
    Server.SetReply(u"getBookingEvents"_s, calvexa_test::FakeReply::Text(u"<bookingsMonetaryTotals count=\"0\">\n"_s));
    auto noEvents = TThreadLetturaStatoSpiaggia::EseguiLettura(args, period.get(), nullptr);
    EXPECT_FALSE(noEvents->LetturaOK());
    EXPECT_EQ(noEvents->MessaggioDiErrore(), u"<bookingsMonetaryTotals count=\"0\">\n"_s);
}

INSTANTIATE_TEST_SUITE_P(Server, BeachStateReadingServerFailureTest, ::testing::Values(TLocation::Server),
                         data_location_test::LocationName);

class BeachStateReadingEmbeddedFailureTest : public TDataLocationFixture {};

// A query that fails is a failed reading, with or without a spot filter, never an empty beach.
TEST_P(BeachStateReadingEmbeddedFailureTest, AFailedSelectionIsAFailedReading) {
    // Without its table the selection of bookings cannot run. The connection is a temporary and is
    // gone at the end of this statement, before the readings begin.
    db_test::Open(Db.DbFile())->ExecSQL(u"DROP TABLE PO"_s);
    auto period = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(3));
    for (const bool spotFilter : {false, true}) {
        SCOPED_TRACE(spotFilter);
        // Made anew in each round, so the spot filter of the second round is set on arguments of
        // its own.
        auto args = Args(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(3));
        if (spotFilter) args->SetSpotIDs({u"{A1}"_s});
        auto r = TThreadLetturaStatoSpiaggia::EseguiLettura(args, period.get(), nullptr);
        EXPECT_FALSE(r->LetturaOK());
        EXPECT_FALSE(r->MessaggioDiErrore().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Embedded, BeachStateReadingEmbeddedFailureTest, ::testing::Values(TLocation::Embedded),
                         data_location_test::LocationName);

// Covers results that lack a list, a period or an occupancy. Some calls then give an empty or zero
// answer and others throw, and the checks fix which does which.
TEST(BeachStateReadingResultTest, FailedAndPartialResultsAnswerSafely) {
    auto failed = TResult::CreaFallita(u"boom"_s);
    failed->GeneraGiorniLiberiEOccupatiPerCiascunaCella(nullptr);
    EXPECT_EQ(failed->StatoPO_GiorniLiberiPerCiascunaCella()->Count(), 0);
    auto day = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(1));
    EXPECT_TRUE(failed->GetBookingId_InPeriod(day.get(), true, true).isEmpty());
    // False does not mean that the booking was refused: the list holds one booking afterwards,
    // although the failed result started without any. There is simply no occupancy to bring up to
    // date.
    EXPECT_FALSE(failed->AggiungiPO_e_AggiornaStatoOccupazione(Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2))));
    EXPECT_EQ(failed->POList()->Count(), 1);
    // A missing period is an error here, unlike a missing list, which gave an empty answer three
    // lines of checks earlier.
    EXPECT_EQ(MessageOf([&] { (void)failed->GetBookingId_InPeriod(nullptr, false, false); }), u"Error Message"_s);
    EXPECT_EQ(failed->PeriodiDiOsservazione_GetMinDate(), 0);

    // One day read: only the day occupancy, even with a period drawn.
    TPeriodoDiOsservazione_SingoloGiorno oneDay(TLetturaStatoSpiaggia_Test_J(2), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(3)));
    // The day read is 2 July, while the period drawn below runs from 1 to 5 July. The result keeps
    // the drawn period and reports 5 July as its latest date, yet makes no occupancy for it.
    TResult r(true, QString(), &oneDay, std::move(list), nullptr);
    auto drawn = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(5));
    r.GeneraStatoOccupazione(drawn.get(), 0);
    EXPECT_TRUE(r.StatoOccupazioneCelle());
    EXPECT_FALSE(r.StatoOccupazioneCelle_Disegno());
    EXPECT_TRUE(r.PeriodoDiOsservazioneDisegno());
    EXPECT_DOUBLE_EQ(r.PeriodiDiOsservazione_GetMaxDate(), TLetturaStatoSpiaggia_Test_J(5));

    TResult noPeriod(true, QString(), nullptr, nullptr, nullptr);
    // With neither period nor list this call quietly makes nothing, whereas asking the same result
    // for the consecutive free days throws.
    noPeriod.GeneraStatoOccupazione(nullptr, 0);
    EXPECT_FALSE(noPeriod.StatoOccupazioneCelle());
    QHash<QString, int32_t> busy;
    TDateTime end = 0;
    EXPECT_EQ(MessageOf([&] { (void)noPeriod.GeneraDictNumeroDiGGLiberiConsecutiviPerCiascunaCella(u"{S1}"_s, TLetturaStatoSpiaggia_Test_J(1), 0,
                                                                                                    QString(), busy, end); }),
              u"Error Message"_s);
}

// Free days in a row from the first day, per spot; a spot busy from the first day tells its busy
// days in a row instead, unless it is busy to the end.
TEST(BeachStateReadingResultTest, ConsecutiveFreeDaysPerSpot) {
    // Fixes today on the first day of the period, so that no day of it lies in the past.
    TClock::SetFixedNow(TLetturaStatoSpiaggia_Test_J(1) + 0.4);
    auto period = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(10));
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(3), TLetturaStatoSpiaggia_Test_J(5), u"{A1}"_s));
    list->Add(Booking(u"Y"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2), u"{A2}"_s));
    auto whole = Booking(u"Z"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(10), u"{A4}"_s);
    // Lies wholly inside the ten days of Z, so 4-6 July is covered twice on {A4}. The spot must
    // still count as busy to the end and stay out of the busy days.
    auto second = std::make_unique<TPosizioneSullaSpiaggia>();  // a second stretch on the same spot
    second->CellaId = u"{A4}"_s;
    second->SpiaggiaId = u"{S1}"_s;
    second->DataDa = TLetturaStatoSpiaggia_Test_J(4);
    second->DataA = TLetturaStatoSpiaggia_Test_J(6);
    whole->PosizioniSullaSpiaggia()->Add(std::move(second));
    list->Add(std::move(whole));
    TResult r(true, QString(), period.get(), std::move(list), nullptr);
    // No booking names {A3}, so the topology is what lets that spot appear in the answer.
    r.SetTopologia(beach_reading_test::Beach(4));
    QHash<QString, int32_t> busy;
    TDateTime end = 0;
    const std::unique_ptr<QHash<QString, int32_t>> free =
        r.GeneraDictNumeroDiGGLiberiConsecutiviPerCiascunaCella(u"{S1}"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(10), QString(), busy, end);
    ASSERT_TRUE(free);
    // Worked out from 1 July: {A1} is free on the 1st and 2nd before X begins, giving 2; {A2} is
    // taken at once, giving 0; {A3} is free for all 10 days; {A4} is never free, giving 0.
    EXPECT_EQ(*free, (QHash<QString, int32_t>{{u"{A1}"_s, 2}, {u"{A2}"_s, 0}, {u"{A3}"_s, 10}, {u"{A4}"_s, 0}}));
    // Only {A2} appears: Y holds it on the 1st and 2nd, so 2 busy days, after which it is free.
    // {A4} is left out because its busy days reach the end of the period.
    EXPECT_EQ(busy, (QHash<QString, int32_t>{{u"{A2}"_s, 2}}));
    EXPECT_DOUBLE_EQ(end, TLetturaStatoSpiaggia_Test_J(10));
    // A plain TEST has no TearDown, so the clock is released here.
    TClock::SetFixedNow(0);
}

// A booking is recognised by its id: adding one whose id is already listed replaces the old one
// and moves its occupancy, instead of listing it twice.
TEST(BeachStateReadingResultTest, AddingAKnownBookingUpdatesItInPlace) {
    auto period = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(7));
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    auto b = Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2), u"{A1}"_s);
    b->Id = u"{B1}"_s;
    list->Add(std::move(b));
    TResult r(true, QString(), period.get(), std::move(list), nullptr);
    r.SetTopologia(beach_reading_test::Beach(2));
    // The occupancy has to exist before the booking is added. That is why the call below returns
    // true, whereas on the failed result above it returned false.
    r.GeneraStatoOccupazione(period.get(), 2);
    EXPECT_EQ(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A2}"_s), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    auto moved = Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2), u"{A2}"_s);
    moved->Id = u"{B1}"_s;
    EXPECT_TRUE(r.AggiungiPO_e_AggiornaStatoOccupazione(std::move(moved)));
    EXPECT_EQ(r.POList()->Count(), 1);
    EXPECT_NE(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A2}"_s), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    // The spot left behind is checked too, since marking the new one alone would leave {A1} taken
    // by a booking that has gone.
    EXPECT_EQ(r.StatoOccupazioneCelle()->GetStatoPOCella(u"{A1}"_s), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    r.EliminaPO(u"{B1}"_s);
    EXPECT_EQ(r.POList()->Count(), 0);
    EXPECT_EQ(r.StatoPO_GiorniLiberiPerCiascunaCella()->GetNumeroDiCelle(), 2);
    // GUID ids are not server ids: no chairs or deck chairs are counted for them.
    r.RisorseOccupate_EliminataOModificataPrenotazione(nullptr);
    // Starting from -1 shows that the call really writes the zeros and does not just leave the
    // variables untouched.
    int32_t chairs = -1, deck = -1;
    EXPECT_TRUE(r.GetRisorseOccupateNelPeriodo(period.get(), chairs, deck));
    EXPECT_EQ(chairs, 0);
    EXPECT_EQ(deck, 0);
}

// The reading tells which spots its changes reached since a generation, so that a copy of its
// answers is brought up to date by those alone: a booking moved or gone reaches its old and new
// spots, the chairs booked none; a whole count, or a generation it does not know, any spot.
TEST(BeachStateReadingResultTest, TheSpotsItsChangesReachedSinceAGeneration) {
    auto period = Span(TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(7));
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (const auto& [id, cella] : {std::pair{u"{B1}"_s, u"{A1}"_s}, std::pair{u"{B2}"_s, u"{A3}"_s}}) {
        auto b = Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2), cella);
        b->Id = id;
        list->Add(std::move(b));
    }
    TResult r(true, QString(), period.get(), std::move(list), nullptr);
    r.SetTopologia(beach_reading_test::Beach(4));
    r.GeneraStatoOccupazione(period.get(), 4);
    r.GeneraGiorniLiberiEOccupatiPerCiascunaCella(period.get());
    // Turns the two kinds of answer into one list that can be compared: "any" when the reading
    // cannot name the spots, otherwise the sorted ids, so that the order in which they were noted
    // does not matter.
    const auto celle = [&](uint64_t a_da) {
        QStringList c;
        if (!r.CelleCambiateDa(a_da, c)) return QStringList{u"any"_s};
        c.sort();
        return c;
    };
    // Taken after the occupancy and the free days are built, because a whole count makes older
    // generations unanswerable, as the end of this test shows.
    const uint64_t g0 = r.Generazione();
    EXPECT_EQ(celle(g0), QStringList());

    auto moved = Booking(u"X"_s, TLetturaStatoSpiaggia_Test_J(1), TLetturaStatoSpiaggia_Test_J(2), u"{A2}"_s);
    moved->Id = u"{B1}"_s;
    ASSERT_TRUE(r.AggiornaPO_InPosto(std::move(moved), u"{B1}"_s, nullptr));
    const uint64_t g1 = r.Generazione();
    EXPECT_NE(g1, g0);
    // The move reaches {A1}, which the booking left, and {A2}, where it now stands.
    EXPECT_EQ(celle(g0), (QStringList{u"{A1}"_s, u"{A2}"_s}));
    r.RisorseOccupate_EliminataOModificataPrenotazione(nullptr);
    EXPECT_NE(r.Generazione(), g1);
    // The generation moved on but no spot did: a changed generation does not by itself mean that
    // there are spots to refresh.
    EXPECT_EQ(celle(g1), QStringList());
    r.EliminaPO(u"{B2}"_s);
    // Changes add up from the generation asked about: since g0 the move and the removal give three
    // spots, since g1 the removal alone gives {A3}.
    EXPECT_EQ(celle(g0), (QStringList{u"{A1}"_s, u"{A2}"_s, u"{A3}"_s}));
    EXPECT_EQ(celle(g1), QStringList{u"{A3}"_s});

    const uint64_t g2 = r.Generazione();
    r.GeneraStatoOccupazione(period.get(), 4);
    EXPECT_EQ(celle(g2), QStringList{u"any"_s});
    EXPECT_EQ(celle(g0), QStringList{u"any"_s});
    // Asking from the current generation gives an empty list even right after a whole count, so a
    // copy that is up to date is not told to start over.
    EXPECT_EQ(celle(r.Generazione()), QStringList());
    // Another reading's generation, or one never had.
    TResult altra(true, QString(), period.get(), std::make_unique<TElencoDi_Prenotazione>(), nullptr);
    EXPECT_EQ(celle(altra.Generazione()), QStringList{u"any"_s});
}

// The result has one owner at a time. The first taker leaves its name in the message, and a second
// attempt throws an error that quotes that name.
TEST(BeachStateReadingMessageTest, TheResultPassesOnce) {
    TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message msg(u"{T}"_s, TResult::CreaFallita(QString()));
    EXPECT_TRUE(msg.GetDataResultExists());
    EXPECT_TRUE(msg.GetDataResultTakeOwnership(u"DBController.OnDataReady"_s));
    EXPECT_FALSE(msg.GetDataResultExists());
    EXPECT_EQ(MessageOf([&] { (void)msg.GetDataResultTakeOwnership(u"x"_s); }),
              u"Ownership already transferred to \"DBController.OnDataReady\"."_s);
    const TStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory log;
    // The result was already taken above, so the log text has to come from the message alone.
    EXPECT_EQ(log.GetLogText(&msg, false), u"Ricevuto messaggio \"Lettura dati terminata\".\n  Message token: {T};\n"_s);
}

// The prefix of the first name is made of its capitals in lower case, its digits and then "log":
// A, D, 1, 2 give "ad12log". The third name yields the bare "log" in spite of its capital.
TEST(BeachStateReadingLogTest, PrefixAndTextsOfAReading) {
    EXPECT_EQ(StatoSpiaggia_Log_Prefisso(u"AbcDef 12"_s), u"ad12log"_s);
    EXPECT_EQ(StatoSpiaggia_Log_Prefisso(u"calvexa_tests"_s), u"log"_s);
    EXPECT_EQ(StatoSpiaggia_Log_Prefisso(u"Xcalvexa"_s), u"log"_s);
    auto failed = TResult::CreaFallita(u"boom"_s);
    EXPECT_EQ(TStatoSpiaggia_LetturaDati_Risultato_LogTextFactory().GetLogText(failed.get(), false),
              u"ERROR. ReadResult failed.\nboom\n  ERROR. BookingList is null.\n\n"_s);
    // A null response is logged as an error line of its own, so callers may pass on whatever they
    // received.
    EXPECT_EQ(TBookingsStateResponseLogHelper::GetLogText_ResponseReceived(nullptr), u"ERROR. No response."_s);
    // Only the beginning is compared, which leaves the rest of the text free to change.
    EXPECT_TRUE(TBookingsStateResponseLogHelper::GetLogText_ResponseReceived(failed.get())
                    .startsWith(u"ERROR. Request failed. Error message: \"boom\".\nERROR: Bookings list is null.\n"_s));
}

}  // namespace
