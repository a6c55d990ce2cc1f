/*
 * Drives the payments summary controller with a fake repository and a gated computation, and
 * checks what it shows, how often it reads and how it behaves while busy. A request goes through
 * the reader, then the computation, and comes back through callbacks that the fixture records.
 * Both steps pass a gate that a test can close to hold the work at a known point, look at the
 * controller and let it go on. The fixture's dates and cancelled flag stand for the user's
 * controls and are set before a request. The pure calculations are also called directly, with no
 * waiting.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerGiorno_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "RiepilogoPagamentiTestSupport.h"

using namespace Qt::StringLiterals;
using namespace riepilogo_pagamenti_test;

namespace RiepilogoPagamenti_Controller_Test_detail {

// Closed until opened: what a slow repository or a slow computation looks like.
class TCancello {
public:
    // Nobody needs waking here: closing concerns the next thread to arrive, and one already let
    // through goes on.
    void Chiudi() {
        std::lock_guard g(FM);
        FAperto = false;
    }
    // Sets the flag under the mutex that guards the waiting predicate, so a thread about to sleep
    // cannot miss the opening.
    void Apri() {
        std::lock_guard g(FM);
        FAperto = true;
        FCv.notify_all();
    }
    void Attraversa() {
        // Counted before the wait, so a test can poll Arrivati() and know that the work has
        // reached the closed gate. Counted after it, the number would stay at 0 until the gate
        // opened.
        FArrivati.fetch_add(1);
        std::unique_lock l(FM);
        // The predicate lets an open gate be crossed without sleeping and sends a spurious wake-up
        // back to sleep.
        FCv.wait(l, [this] { return FAperto; });
    }
    int Arrivati() const { return FArrivati.load(); }

private:
    std::mutex FM;
    std::condition_variable FCv;
    // Open at first, so tests that do not care about timing run straight through.
    bool FAperto = true;
    std::atomic<int> FArrivati{0};
};

// A repository that answers the fixed season, whatever the period, and keeps the periods asked
// (0 and 0 for none).
class TLettoreFinto {
public:
    // The returned function holds a bare pointer to this object, which must outlive the reads made
    // through it.
    TPO_DbRead_Controller::TReader Reader() {
        return [this](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_args) {
            {
                // The lock covers the note of the period and is released before the gate. Held
                // across it, Periodi() would block the test for as long as a read is waiting.
                std::lock_guard g(FM);
                TPeriodoDiOsservazione_Risolvi_Result p;
                if (a_args->GetPeriodo()) p = a_args->GetPeriodo()->Risolvi();
                FPeriodi << QPair<TDateTime, TDateTime>(p.DataOraDa, p.DataOraA);
            }
            Cancello.Attraversa();
            // Tested after the gate, so a failure comes out at the point where a result would. The
            // period has been noted by then, so a failed read still counts in Periodi().
            if (Fallisci) throw Exception(u"database locked"_s);
            return std::make_unique<TRepository_Prenotazioni_Select_Result>(a_args, Elenco ? Elenco() : Stagione());
        };
    }
    std::function<std::unique_ptr<TElencoDi_Prenotazione>()> Elenco;  // none: the season
    QList<QPair<TDateTime, TDateTime>> Periodi() const {
        std::lock_guard g(FM);
        return FPeriodi;
    }
    TCancello Cancello;
    // Atomic because the test writes it while the reader looks at it on another thread.
    std::atomic<bool> Fallisci{false};

private:
    mutable std::mutex FM;
    QList<QPair<TDateTime, TDateTime>> FPeriodi;
};

class RiepilogoPagamentiCtrl : public RiepilogoPagamentiTest {
protected:
    void SetUp() override {
        RiepilogoPagamentiTest::SetUp();
        FLettore = std::make_shared<TLettoreFinto>();
        FCalcolo = std::make_shared<TCancello>();
        // Comes last because Crea() binds the reader and the gate made just above.
        Crea();
    }
    void TearDown() override {
        // Both gates open before the controller goes: work left waiting at a closed one would
        // never finish.
        FLettore->Cancello.Apri();
        FCalcolo->Apri();
        FCtrl.reset();
        RiepilogoPagamentiTest::TearDown();
    }
    void Crea() {
        // The gate and the failure flag are captured as shared pointers, so a computation that
        // outlives the controller can still use them. It wraps the real CreateViewModels, so tests
        // see true results, merely delayed or replaced by an exception.
        FCtrl = std::make_unique<TRiepilogoPagamenti_Controller>(
            FLettore->Reader(), [calcolo = FCalcolo, fail = FCalcoloFallisce](const TElencoDi_Prenotazione* a_list,
                                                                              const IBookingFilters* a_filter) {
                calcolo->Attraversa();
                if (*fail) throw Exception(u"memoria esaurita"_s);
                return TRiepilogoPagamenti_Controller::CreateViewModels(a_list, a_filter);
            });
        // Reads the fixture's fields when called, so a test can change FDa, FA or FAnnullate and
        // make a new request on the same controller.
        FCtrl->LeggiFiltroUI = [this](TDateTime& a_s, TDateTime& a_e, bool& a_c) {
            a_s = FDa;
            a_e = FA;
            a_c = FAnnullate;
        };
        FCtrl->OnRicerca = [this](bool a_on) { FRicerche << a_on; };
        FCtrl->OnViewModels = [this] { ++FAggiornamenti; };
    }
    // Waits for the whole search, read and computation together. A failed ASSERT here leaves this
    // helper, not the test that called it.
    void Fine() { ASSERT_TRUE(Attendi([&] { return !FCtrl->RicercaInCorso(); })); }
    // The ids are hash keys and come in no fixed order, hence the sort before any comparison. With
    // no set yet the answer is an empty list.
    QStringList Visibili() const {
        QStringList ids = FCtrl->VisibleBookingsID() ? FCtrl->VisibleBookingsID()->keys() : QStringList();
        ids.sort();
        return ids;
    }

    std::shared_ptr<TLettoreFinto> FLettore;
    std::shared_ptr<TCancello> FCalcolo;
    std::shared_ptr<bool> FCalcoloFallisce = std::make_shared<bool>(false);
    std::unique_ptr<TRiepilogoPagamenti_Controller> FCtrl;
    TDateTime FDa = D(7, 1), FA = D(7, 31);
    bool FAnnullate = false;
    // One entry per OnRicerca call: a complete search leaves true, then false.
    QList<bool> FRicerche;
    int FAggiornamenti = 0;
};

// D1 and D2 are the dates as the user gave them, in either order and with any time; Start and End
// are the expected whole days.
struct TCasoDate {
    TDateTime D1, D2, Start, End;
};

// Times are cut off and the days put in order: 9 July 23:59 with 2 July 00:01 gives 2 July to 9
// July, both at midnight.
TEST(RiepilogoPagamenti_Date, FilterDaysAreWholeAndInOrder) {
    using prenotazione_test::D;
    using prenotazione_test::DT;
    const TCasoDate casi[] = {
        {D(7, 1), D(7, 31), D(7, 1), D(7, 31)},
        {D(7, 31), D(7, 1), D(7, 1), D(7, 31)},
        {DT(7, 5, 18, 30), DT(7, 5, 8, 0), D(7, 5), D(7, 5)},
        {DT(7, 9, 23, 59), DT(7, 2, 0, 1), D(7, 2), D(7, 9)},
    };
    for (const TCasoDate& c : casi) {
        // Neither -1 is an expected value, so an output left unwritten fails the comparison.
        TDateTime s = -1, e = -1;
        TRiepilogoPagamenti_Controller::GetFilterDates(c.D1, c.D2, s, e);
        EXPECT_EQ(s, c.Start);
        EXPECT_EQ(e, c.End);
    }
}

struct TCasoLettura {
    const char* Nome;
    TDateTime Da, A;
    TDateTime FiltroDa, FiltroA;  // the whole days the computation filters by
};

// Money can be taken on any day for any stay: the read asks for every booking, whatever the
// period, and the period filters the computation.
TEST_F(RiepilogoPagamentiCtrl, TheReadAsksForEveryBookingAndThePeriodFiltersTheComputation) {
    // In the last case the start, 10 July 16:00, is later than the end, 10 July 00:00; both become
    // the whole day 10 July.
    const TCasoLettura casi[] = {
        {"a month", D(7, 1), D(7, 31), D(7, 1), D(7, 31)},
        {"swapped", D(7, 31), D(7, 1), D(7, 1), D(7, 31)},
        {"one day", DT(7, 10, 16, 0), D(7, 10), D(7, 10), D(7, 10)},
    };
    for (const TCasoLettura& c : casi) {
        FDa = c.Da;
        FA = c.A;
        ASSERT_TRUE(FCtrl->ReadFromRepository()) << c.Nome;
        Fine();
        // The fake notes 0 and 0 when the arguments carry no period, so this shows that the dates
        // on the controls did not reach the read.
        EXPECT_EQ(FLettore->Periodi().last(), (QPair<TDateTime, TDateTime>(0, 0))) << c.Nome;
        EXPECT_EQ(FCtrl->ViewModelsFilter()->GetDateStart(), c.FiltroDa) << c.Nome;
        EXPECT_EQ(FCtrl->ViewModelsFilter()->GetDateEnd(), c.FiltroA) << c.Nome;
    }
}

struct TCasoFiltro {
    const char* Nome;
    TDateTime Da, A;
    QStringList Visibili;
};

// A booking is visible when its first or its last day falls in the period, bounds included.
// Overlapping is not enough: {B6} runs from 15 June to 15 August and is left out of July. Dates of
// 0 and 0 switch the test off and let all nine through.
TEST_F(RiepilogoPagamentiCtrl, BookingsWithTheirFirstOrLastDayInThePeriod) {
    const TCasoFiltro casi[] = {
        // {B6} spans July and {B9} lies outside; {B2} and {B8} start on a bound, {B5} and {B7} end on one.
        {"July", D(7, 1), D(7, 31), {u"{B1}"_s, u"{B2}"_s, u"{B3}"_s, u"{B4}"_s, u"{B5}"_s, u"{B7}"_s, u"{B8}"_s}},
        {"one day", D(7, 10), D(7, 10), {u"{B1}"_s}},
        {"the bound of a last day", D(7, 1), D(7, 1), {u"{B2}"_s, u"{B7}"_s}},
        {"no period", 0, 0,
         {u"{B1}"_s, u"{B2}"_s, u"{B3}"_s, u"{B4}"_s, u"{B5}"_s, u"{B6}"_s, u"{B7}"_s, u"{B8}"_s, u"{B9}"_s}},
    };
    auto stagione = Stagione();
    for (const TCasoFiltro& c : casi) {
        TBookingFilters filter(false, c.Da, c.A);
        const TRiepilogoPagamenti_Calcolo r = TRiepilogoPagamenti_Controller::CreateViewModels(stagione.get(), &filter);
        QStringList ids = r.VisibleBookingsID->keys();
        ids.sort();
        EXPECT_EQ(ids, c.Visibili) << c.Nome;
        // The list of filtered bookings and the set of visible ids are two outputs of one filter
        // and must agree in number.
        EXPECT_EQ(Ids(r.FilteredBookings).size(), c.Visibili.size()) << c.Nome;
        ASSERT_NE(r.ViewModels, nullptr);
        ASSERT_NE(r.ViewModels->GetPaymentList(), nullptr);
    }
    // The payments list keeps the cancelled bookings' payments for the export to choose.
    TBookingFilters luglio(false, D(7, 1), D(7, 31));
    const TRiepilogoPagamenti_Calcolo r = TRiepilogoPagamenti_Controller::CreateViewModels(stagione.get(), &luglio);
    // The same list answers both calls, 12 payments with the flag and 10 without, so the choice is
    // made when the list is asked and not when it is computed.
    EXPECT_EQ(r.ViewModels->GetPaymentList()->ToSortedArray(true, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0).size(), 12);
    EXPECT_EQ(r.ViewModels->GetPaymentList()->ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0).size(), 10);
    // The grid's view model is handed over once.
    EXPECT_NE(r.ViewModels->GetGridVmTakeOwnsership(), nullptr);
    // The first call gave the ownership away, so a caller must keep what it got: a second call
    // returns null.
    EXPECT_EQ(r.ViewModels->GetGridVmTakeOwnsership(), nullptr);
    // No list read: no payments list, nothing filtered.
    const TRiepilogoPagamenti_Calcolo none = TRiepilogoPagamenti_Controller::CreateViewModels(nullptr, &luglio);
    // The view models object exists even without a list, so callers have to test GetPaymentList()
    // itself for null.
    EXPECT_EQ(none.ViewModels->GetPaymentList(), nullptr);
    EXPECT_TRUE(none.FilteredBookings.isEmpty());
}

// The number of periods noted by the reader counts the reads, and NumeroCalcoli() and
// FAggiornamenti count the computations. Through the three filter changes the first stays at 1
// while the others grow.
TEST_F(RiepilogoPagamentiCtrl, AnotherPeriodIsComputedFromTheBookingsInMemory) {
    FCtrl->ApplyFilters();  // nothing read yet: a read
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 1);
    EXPECT_EQ(FAggiornamenti, 1);
    EXPECT_EQ(FRicerche, (QList<bool>{true, false}));
    EXPECT_TRUE(Visibili().contains(u"{B8}"_s));

    // One day earlier at the end: the bookings in memory, again filtered.
    FA = D(7, 30);
    FCtrl->ApplyFilters();
    // The computation alone counts as a search, so the controller is busy even though nothing is
    // being read.
    EXPECT_TRUE(FCtrl->RicercaInCorso());
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 1);
    EXPECT_EQ(FCtrl->NumeroCalcoli(), 2);
    // {B8} starts on 31 July, so ending the period on 30 July drops it.
    EXPECT_FALSE(Visibili().contains(u"{B8}"_s));
    EXPECT_EQ(FCtrl->ViewModelsFilter()->GetDateEnd(), D(7, 30));

    // The cancelled bookings' choice: in memory too.
    FAnnullate = true;
    FCtrl->ApplyFilters();
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 1);
    EXPECT_TRUE(FCtrl->ViewModelsFilter()->GetIncludiPrenotazioniAnnullate());

    // A wider period: every booking is in memory already.
    FDa = D(6, 1);
    FA = D(9, 30);
    FCtrl->ApplyFilters();
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 1);
    EXPECT_TRUE(Visibili().contains(u"{B9}"_s));
    // One computation after the read and one for each of the three filter changes make 4.
    EXPECT_EQ(FAggiornamenti, 4);

    // The refresh button reads again.
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 2);
    EXPECT_EQ(FAggiornamenti, 5);
}

TEST_F(RiepilogoPagamentiCtrl, DuringASearchRequestsDoNothingAndTheCloseIsRefused) {
    // During the read.
    FLettore->Cancello.Chiudi();
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    // Waits until the read is held at its gate; before that, the checks below might run with the
    // read not yet begun.
    ASSERT_TRUE(Attendi([&] { return FLettore->Cancello.Arrivati() == 1; }));
    EXPECT_FALSE(FCtrl->ReadFromRepository());
    // Has no result to test; that it was ignored shows further down, where one read and one
    // computation are counted in all.
    FCtrl->ApplyFilters();
    QString msg;
    EXPECT_FALSE(FCtrl->PuoiChiudere(msg));
    EXPECT_EQ(msg, u"Attendere."_s);

    // During the computation, once the read is over.
    FCalcolo->Chiudi();
    // The computation's gate is closed before this one opens. The other way round, the computation
    // could slip through before the test looked at it.
    FLettore->Cancello.Apri();
    ASSERT_TRUE(Attendi([&] { return FCalcolo->Arrivati() == 1; }));
    // The read is over but the search is not: RicercaInCorso() covers both steps, LetturaInCorso()
    // the first alone.
    EXPECT_FALSE(FCtrl->LetturaInCorso());
    EXPECT_TRUE(FCtrl->RicercaInCorso());
    EXPECT_FALSE(FCtrl->ReadFromRepository());
    EXPECT_FALSE(FCtrl->PuoiChiudere(msg));
    EXPECT_EQ(msg, u"Attendere."_s);
    FCalcolo->Apri();
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 1);
    EXPECT_EQ(FCtrl->NumeroCalcoli(), 1);
    EXPECT_TRUE(FCtrl->PuoiChiudere(msg));
    // A permitted close also empties the text left by the refusal before it.
    EXPECT_EQ(msg, QString());

    // After the search the same press works; the close drops the data.
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    Fine();
    EXPECT_EQ(FLettore->Periodi().size(), 2);
    FCtrl->Chiudi();
    EXPECT_EQ(FCtrl->PaymentsViewModels(), nullptr);
    // Called twice on purpose: the second call finds the data already released and must do no
    // harm.
    FCtrl->PrimaDiChiamareFree();
    FCtrl->PrimaDiChiamareFree();
    EXPECT_EQ(FCtrl->BookingList(), nullptr);
}

// The search still reports its end, but OnViewModels is not called and no view models are left.
// The dialog shows a fixed sentence and, on a new line, the exception's own message.
TEST_F(RiepilogoPagamentiCtrl, AFailedComputationEndsTheSearchWithItsReason) {
    *FCalcoloFallisce = true;
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    Fine();
    EXPECT_EQ(FRicerche, (QList<bool>{true, false}));
    EXPECT_EQ(FAggiornamenti, 0);
    EXPECT_EQ(FCtrl->PaymentsViewModels(), nullptr);
    EXPECT_EQ(FDialoghi->Messaggi(), QStringList{u"Il riepilogo dei pagamenti non è stato calcolato.\nmemoria esaurita"_s});
    // The next one works.
    *FCalcoloFallisce = false;
    FCtrl->ApplyFilters();
    Fine();
    EXPECT_NE(FCtrl->PaymentsViewModels(), nullptr);
}

TEST_F(RiepilogoPagamentiCtrl, AFailedReadGivesEmptyDataWithoutAWord) {
    FLettore->Fallisci = true;
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    Fine();
    // Unlike a failed computation, a failed read goes on to the computation with no list, so the
    // view is told once and gets view models without a payments list.
    EXPECT_EQ(FAggiornamenti, 1);
    ASSERT_NE(FCtrl->PaymentsViewModels(), nullptr);
    EXPECT_EQ(FCtrl->PaymentsViewModels()->GetPaymentList(), nullptr);
    EXPECT_TRUE(FCtrl->VisibleBookingsID()->isEmpty());
    EXPECT_EQ(FDialoghi->Messaggi(), QStringList());
    // Nothing in memory to compute from: "Aggiorna" reads again.
    FLettore->Fallisci = false;
    FCtrl->ApplyFilters();
    Fine();
    // With no list in memory, ApplyFilters() falls back to a read, which makes two in all.
    EXPECT_EQ(FLettore->Periodi().size(), 2);
    EXPECT_NE(FCtrl->PaymentsViewModels()->GetPaymentList(), nullptr);
}

TEST_F(RiepilogoPagamentiCtrl, AControllerFreedDuringTheComputationDropsItsResult) {
    FCalcolo->Chiudi();
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    ASSERT_TRUE(Attendi([&] { return FCalcolo->Arrivati() == 1; }));
    // Freed while the computation is held at its gate. The destructor must not wait for it, or the
    // test would hang, since the gate opens on the next line.
    FCtrl.reset();
    FCalcolo->Apri();
    QThreadPool::globalInstance()->waitForDone();
    // Runs the event loop for a while, so a result queued for the main thread would be delivered
    // and show up in the counters.
    QTest::qWait(50);
    EXPECT_EQ(FAggiornamenti, 0);
    // The start was reported before the controller was freed; the matching false must not arrive
    // afterwards.
    EXPECT_EQ(FRicerche, QList<bool>{true});
    Crea();
}

TEST_F(RiepilogoPagamentiCtrl, TheStatisticsBarsArePaymentsWithoutRefunds) {
    EXPECT_TRUE(FCtrl->SerieStatistica().isEmpty());  // "Stat" before any computation
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    Fine();
    QStringList bars;
    for (const auto& [day, value] : FCtrl->SerieStatistica()) bars << DateToStr(day) + u'=' + QString::number(value);
    // July's days only, each with every payment taken on it: {B9}'s deposit of 5 July for its
    // September stay too; {B7}'s of 25 June lies outside the period.
    EXPECT_EQ(bars, (QStringList{u"01/07/2024=130"_s, u"05/07/2024=15"_s, u"09/07/2024=200"_s, u"10/07/2024=70"_s,
                                 u"11/07/2024=15"_s, u"31/07/2024=25"_s}));
}

// The desk took 40 on 28 December 2026 for a stay in July 2027, and 30 on 1 August 2026 for a
// stay of August 2026 whose balance of 20 came in January 2027. The 2026 summary counts each
// payment of 2026 on its day, on every page by day; the page by stay keeps the August booking.
TEST_F(RiepilogoPagamentiCtrl, APaymentCountsOnItsOwnDayWhateverTheStayOfItsBooking) {
    using T = TPOTipo_Enum;
    // Builds a new list on each call, because the read hands the list's ownership on. It is set
    // before the read starts.
    FLettore->Elenco = [] {
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        auto luglio = Booking(u"{L27}", u"27.1", u"Rossi", D(7, 6, 2027), D(7, 11, 2027), T::POTipo_Prenotazione, "90",
                              "40", false);
        Pagamento(luglio.get(), 1, DT(12, 28, 10, 0, 2026), "40");
        auto agosto = Booking(u"{A26}", u"26.1", u"Bianchi", D(8, 10, 2026), D(8, 12, 2026), T::POTipo_Prenotazione,
                              "50", "50", true);
        Pagamento(agosto.get(), 1, DT(8, 1, 9, 0, 2026), "30");
        Pagamento(agosto.get(), 2, DT(1, 5, 9, 0, 2027), "20");
        list->Add(std::move(luglio));
        list->Add(std::move(agosto));
        return list;
    };
    FDa = D(1, 1, 2026);
    FA = D(12, 31, 2026);
    ASSERT_TRUE(FCtrl->ReadFromRepository());
    Fine();
    // {L27} stays in July 2027, outside the period, so it is not visible although its payment of
    // 40 is counted below.
    EXPECT_EQ(Visibili(), QStringList{u"{A26}"_s});
    QStringList bars;
    for (const auto& [day, value] : FCtrl->SerieStatistica()) bars << DateToStr(day) + u'=' + QString::number(value);
    // The 20 of 5 January 2027 is missing: its booking is visible, but the payment falls outside
    // 2026.
    EXPECT_EQ(bars, (QStringList{u"01/08/2026=30"_s, u"28/12/2026=40"_s}));
    QStringList pagamenti;
    for (const TElencoPagamenti_Item* i : FCtrl->PaymentsViewModels()->GetPaymentList()->ToSortedArray(
             true, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0))
        pagamenti << DateToStr(i->FBookingPayment->DataOraOperazione) + u' ' +
                         QString::number(i->FBookingPayment->Importo.ToDouble());
    EXPECT_EQ(pagamenti, (QStringList{u"01/08/2026 30"_s, u"28/12/2026 40"_s}));

    // The totals per day and per month, as the view hands them the period.
    const QList<TPrenotazione*> lette = FCtrl->BookingList()->Array();
    TPeriodoPagamenti periodo;
    periodo.DataDa = FDa;
    periodo.DataA = FA;
    TRiepilogoTotaliPerGiorno_List giorni;
    // Takes all the bookings read and not just the visible ones, since the 40 of December belongs
    // to a booking that is not visible.
    giorni.CreaRiepilogo(lette, FCtrl->VisibleBookingsID().get(), periodo);
    QStringList perGiorno;
    for (const auto* i : giorni.ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese, true, false))
        perGiorno << DateToStr(i->FDate) + u' ' + QString::number(i->PaymentsSum.ToDouble());
    EXPECT_EQ(perGiorno, (QStringList{u"01/08/2026 30"_s, u"28/12/2026 40"_s}));
    TRiepilogoTotaliPerMese_List mesi;
    mesi.CreaRiepilogo(lette, FCtrl->VisibleBookingsID().get(), periodo);
    QStringList perMese;
    for (const auto* i : mesi.ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, true))
        perMese << i->FMonthDisplayText + u' ' + QString::number(i->NumeroDiPO_IniziateNelMese) + u' ' +
                       QString::number(i->PaymentsSum.ToDouble());
    // Each row holds the month, the stays begun in it and the money taken. December has 0 stays
    // and 40 because {L27} paid then but starts in July 2027.
    EXPECT_EQ(perMese, (QStringList{u"agosto 2026 1 30"_s, u"dicembre 2026 0 40"_s}));
}

}  // namespace RiepilogoPagamenti_Controller_Test_detail
