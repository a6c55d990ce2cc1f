/*
 * Tests how a beach reading becomes cell states and how the controller runs readings in the
 * background. A request carries the period to read and the day observed; the controller passes the
 * period to a fetch function and hands the finished result to a callback. The controller tests
 * wait through qWaitFor, which keeps the event loop running so that results can arrive.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <future>

#include "Calvexa_Prenotazione_Unit.h"
#include "DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/BeachView_Lettura_Unit.h"
#include "PrenotazioneTestSupport.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace {

// Builds a booking for two adults that holds one spot for whole days. The stay and the position
// get the same dates.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = 2;
    auto p = Posto(u"", a_da, a_a);
    p->CellaId = a_cella;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// The period read runs from 3 days before the observed day to 60 days after it, so a reading can
// hold bookings that the observed day must not show.
TBeachView_RichiestaLettura Req(TDateTime a_day, const QString& a_motivo) {
    TBeachView_RichiestaLettura r;
    r.LetturaDa = a_day - 3;
    r.LetturaA = a_day + 60;
    r.OsservatoDa = r.OsservatoA = a_day;
    r.Motivo = a_motivo;
    return r;
}

}  // namespace

TEST(BeachViewReading, ResultCountsTheBookingsOfTheObservedDay) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"{B1}"_s, D(7, 2), D(7, 4), u"{A1}"_s));
    // This booking lies inside the period read but starts after the observed 3 July, so its cell
    // has to stay free.
    list->Add(Booking(u"{B2}"_s, D(7, 5), D(7, 6), u"{A2}"_s));
    auto r = TBeachView_ReadResult_Periodo::Crea(Req(D(7, 3), u"t"_s), std::move(list));
    ASSERT_TRUE(r->FLetturaOK);
    ASSERT_NE(r->StatoCelle(), nullptr);
    TDisegnaSpiaggia_InfoCella i;
    EXPECT_TRUE(r->StatoCelle()->GetInfoCella(u"{A1}"_s, i));
    EXPECT_EQ(i.StatoPO, TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero);
    EXPECT_EQ(i.NumAdulti, 2);
    EXPECT_FALSE(r->StatoCelle()->GetInfoCella(u"{A2}"_s, i));
    EXPECT_EQ(i.StatoPO, TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    TDateTime a = 0, b = 0;
    EXPECT_TRUE(r->GetPeriodoLetturaDb(a, b));
    EXPECT_EQ(a, D(7, 3) - 3);
}

TEST(BeachViewReading, FailedFetchGivesAFailedResultWithItsMessage) {
    calvexa_test::EnsureApp();
    std::shared_ptr<TBeachView_ReadResult_Periodo> got;
    TBeachView_LetturaController c(
        [](TDateTime, TDateTime, QString& err) -> std::unique_ptr<TElencoDi_Prenotazione> {
            err = u"disk gone"_s;
            return nullptr;
        },
        [&](std::shared_ptr<TBeachView_ReadResult_Periodo> r) { got = std::move(r); });
    EXPECT_TRUE(c.Avvia(Req(D(7, 3), u"a"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return got != nullptr; }, 10000));
    EXPECT_FALSE(got->FLetturaOK);
    EXPECT_EQ(got->FMessaggioErrore, u"disk gone"_s);
    EXPECT_FALSE(c.InCorso());
}

// Requests made while a reading runs are not lost: the newest one is read next and is the one
// shown; the fetch runs off the main thread.
TEST(BeachViewReading, RequestDuringAReadingIsReadNextAndTheNewestIsShown) {
    calvexa_test::EnsureApp();
    std::promise<void> gate;
    // The future is shared because the fetch runs twice and waits on it both times; once the gate
    // is open the second wait returns at once.
    std::shared_future<void> open = gate.get_future().share();
    std::vector<QString> fetchedFor;
    std::vector<std::thread::id> fetchThreads;
    std::mutex m;
    std::vector<QString> shown;
    TBeachView_LetturaController c(
        [&](TDateTime da, TDateTime, QString&) {
            // Holds the first reading open while further requests are made. If the fetch ran on
            // the calling thread, Avvia would never return from here.
            open.wait();
            std::lock_guard<std::mutex> lk(m);
            fetchThreads.push_back(std::this_thread::get_id());
            auto l = std::make_unique<TElencoDi_Prenotazione>();
            // Adding 3 undoes the offset in Req, so the booking falls on the observed day.
            l->Add(Booking(u"{B}"_s, da + 3, da + 3, u"{A1}"_s));
            return l;
        },
        [&](std::shared_ptr<TBeachView_ReadResult_Periodo> r) { shown.push_back(r->Richiesta().Motivo); });
    EXPECT_TRUE(c.Avvia(Req(D(7, 3), u"first"_s)));
    // False means that the request was put in waiting, not refused. The third request then takes
    // the place of the second.
    EXPECT_FALSE(c.Avvia(Req(D(7, 4), u"second"_s)));
    EXPECT_FALSE(c.Avvia(Req(D(7, 5), u"third"_s)));
    EXPECT_TRUE(c.HaRichiestaInAttesa());
    gate.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty() && !c.InCorso(); }, 10000));
    EXPECT_EQ(shown, (std::vector<QString>{u"third"_s}));
    // Three requests give two readings: the first, whose result is not shown, and the third. The
    // second was replaced before it could start.
    EXPECT_EQ(c.LettureAvviate(), 2);
    std::lock_guard<std::mutex> lk(m);
    for (auto id : fetchThreads) EXPECT_NE(id, std::this_thread::get_id());
}
