/*
 * Tests the controller behind the beach statistics window, from a published reading to the values
 * shown. Prepare, CambiaSpiaggia or AvviaAggiornamentoCompleto produces a request, the static
 * Esegui turns it into a result, and Consegna either takes that result over or discards it. The
 * cases hold requests and results back and deliver them in different orders, so the threads'
 * timing is reproduced without threads. They cover the choice of day and period, changes of beach,
 * failed readings, raised errors and closing during an update. The last cases pass the computed
 * statistics on to the one-day hosts. Readings travel through the singleton shared state, so one
 * must be published before an update runs.
 */
#include <gtest/gtest.h>

#include "../StagioneFissaTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Occupazione/CalcoloRisorseOccupate_Unit.h"
#include "Modelli/Statistiche/GuestsCount_SingleDay_ViewModel_Unit.h"
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_Host_Unit.h"
#include "Modelli/Statistiche/StatoSpiaggia_Stat_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_Stat_Controller_Test_detail {
using namespace stagione_fissa_test;
using Ctrl = TStatoSpiaggia_Stat_Controller;

// A reading as the beach view holds it: its own copy of the fixed season, a read period and
// an optional drawing period.
class TLetturaFinta final : public TBeachView_ReadResult {
public:
    // A drawing period exists only when a_disegnoDa is above 0, so leaving out the last two
    // arguments gives a reading without one. a_ok sets the success flag and nothing else: a failed
    // reading still carries bookings and a period.
    TLetturaFinta(bool a_ok, TDateTime a_da, TDateTime a_a, TDateTime a_disegnoDa = 0, TDateTime a_disegnoA = 0)
        : FDa(a_da), FA(a_a) {
        FLetturaOK = a_ok;
        FBookings = std::make_unique<TElencoDi_Prenotazione>();
        RiempiStagione(*FBookings);
        if (a_disegnoDa > 0) FDisegno = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_disegnoDa, true, a_disegnoA, true);
    }
    // Both outputs are written even when the result is false; a start of 0 stands for a reading
    // without a period.
    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override {
        ADateStart = FDa;
        ADateEnd = FA;
        return FDa > 0;
    }
    // The reading keeps ownership; the pointer is null when no drawing period was given.
    const TPeriodoDiOsservazione* PeriodoDisegno() const override { return FDisegno.get(); }
    // Returned by the fixture's message hook, so this text should turn up at the end of the error
    // shown for a failed reading.
    QString Errore = u"disco pieno"_s;

private:
    TDateTime FDa, FA;
    std::unique_ptr<TPeriodoDiOsservazione> FDisegno;
};

// Drives one controller through its whole cycle on the test's own thread. Because requests are
// plain values and Esegui is static, a test can also keep the steps apart and look at the state
// between them.
class StatWindow : public StagioneFissaTest {
protected:
    void SetUp() override {
        StagioneFissaTest::SetUp();
        // The controller asks this hook for a reading's error text. The cast limits it to the fake
        // reading; a reading of another type gives no text.
        C.MessaggioDellaLettura = [](const TBeachView_ReadResult& r) {
            const auto* f = dynamic_cast<const TLetturaFinta*>(&r);
            return f ? f->Errore : QString();
        };
    }
    // The shared state's next reading; the next use takes it.
    void Pubblica(std::shared_ptr<TBeachView_ReadResult> a_lettura) {
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::move(a_lettura), false);
    }
    // Computes and delivers in one go, for cases where nothing has to happen between the two
    // steps.
    Ctrl::TEsito Esegui(const TStatoSpiaggia_Stat_Richiesta& r) { return C.Consegna(Ctrl::Esegui(r)); }
    // A full update for the beach: both statistics and spaces are computed and delivered before it
    // returns.
    Ctrl::TEsito AggiornaTutto(const QString& a_beach = u"{SP1}"_s) { return Esegui(C.Prepare(a_beach)); }

    Ctrl C;
};

// Free spots are slice 0 of each sector. QList::value yields a default item where a slice is
// missing, while indexing would go out of range.
int SommaLiberi(const TStatoSpiaggia_Stat_Vista& v) {
    int n = 0;
    for (const auto& r : v.Settori) n += r.Fette.value(0).Count;
    return n;
}
// Same sum over slice 1, the busy spots; swapping the slice order in the view would swap the two
// totals.
int SommaOccupati(const TStatoSpiaggia_Stat_Vista& v) {
    int n = 0;
    for (const auto& r : v.Settori) n += r.Fette.value(1).Count;
    return n;
}

TEST_F(StatWindow, ADrawingPeriodInAugustShowsItsFirstDayAndNoSpacesForADayWithoutBookings) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31, 8), G(10, 8), G(12, 8)));
    const TStatoSpiaggia_Stat_Richiesta r = C.Prepare(u"{SP1}"_s);
    // Prepare itself raises the running flag, before any computation starts, and only the delivery
    // below lowers it.
    EXPECT_TRUE(C.UpdateThreadRunning());
    EXPECT_EQ(C.Consegna(Ctrl::Esegui(r)), Ctrl::TEsito::Aggiorna);
    EXPECT_FALSE(C.UpdateThreadRunning());
    // The first day of the drawing period wins over today, 10 July, although both lie inside the
    // read period.
    EXPECT_EQ(C.SelectedDate(), G(10, 8));
    EXPECT_EQ(C.DBReadDateStart(), G(1));
    EXPECT_EQ(C.DBReadDateEnd(), G(31, 8));
    // The statistics span the whole read period, 1 July to 31 August, not just the three days
    // drawn.
    EXPECT_EQ(C.StatDateStart(), G(1));
    EXPECT_EQ(C.StatDateEnd(), G(31, 8));
    ASSERT_NE(C.Stat(), nullptr);
    // Statistics exist but the selected day has no bookings, so there is no spaces object. The
    // view then leaves title, counts and slices empty, while the sectors still list their spots as
    // free.
    EXPECT_EQ(C.Spazi(), nullptr);
    const TStatoSpiaggia_Stat_Vista v = C.Vista();
    EXPECT_EQ(v.Titolo, u"Stato spiaggia"_s);
    EXPECT_TRUE(v.SpaziTitolo.isEmpty());
    EXPECT_TRUE(v.SpaziLiberi.isEmpty());
    EXPECT_TRUE(v.SpaziFette.isEmpty());
    EXPECT_TRUE(v.MessaggioErrore.isEmpty());
    // The sectors of the beach, every spot free (14 umbrellas and a sun-bed each).
    ASSERT_EQ(v.Settori.size(), 2);
    EXPECT_EQ(v.Settori[0].Titolo, u"Settore A"_s);
    EXPECT_EQ(v.Settori[0].Valore, u"0/15"_s);
    EXPECT_EQ(v.Settori[1].Valore, u"0/15"_s);
    EXPECT_TRUE(v.PagamentiFette.isEmpty());
}

TEST_F(StatWindow, AReadPeriodInTheFutureWithoutDrawingPeriodShowsItsFirstDay) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1, 8), G(31, 8)));
    EXPECT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    // Today, 10 July, falls before the read period and is raised to its first day.
    EXPECT_EQ(C.SelectedDate(), G(1, 8));
    EXPECT_EQ(C.StatDateStart(), G(1, 8));
    EXPECT_EQ(C.StatDateEnd(), G(31, 8));

    // The day resolution on its own: today moved into a past period, the period's days kept.
    const auto passato = TStatoSpiaggia_Stat_Periodi::Risolvi(true, G(1, 6), G(30, 6), nullptr, kOra);
    // The opposite case: today lies after 30 June and is lowered to that last day.
    EXPECT_EQ(passato.SelectedDate, G(30, 6));
    const auto dentro = TStatoSpiaggia_Stat_Periodi::Risolvi(true, G(1), G(31), nullptr, kOra);
    EXPECT_EQ(dentro.SelectedDate, G(10));
    const auto nessuno = TStatoSpiaggia_Stat_Periodi::Risolvi(false, 0, 0, nullptr, kOra);
    // With neither a read nor a drawing period the statistics shrink to today alone, and the read
    // dates stay 0.
    EXPECT_EQ(nessuno.StatDateStart, G(10));
    EXPECT_EQ(nessuno.StatDateEnd, G(10));
    EXPECT_EQ(nessuno.DBReadDateStart, 0);
    const TPeriodoDiOsservazione_PiuGiorni disegno(G(3, 8), true, G(5, 8), true);
    const auto soloDisegno = TStatoSpiaggia_Stat_Periodi::Risolvi(false, 0, 0, &disegno, kOra);
    // When only a drawing period exists, it supplies the statistics period as well as the selected
    // day.
    EXPECT_EQ(soloDisegno.StatDateStart, G(3, 8));
    EXPECT_EQ(soloDisegno.StatDateEnd, G(5, 8));
    EXPECT_EQ(soloDisegno.SelectedDate, G(3, 8));
}

TEST_F(StatWindow, TheSectorRowsOfTheDayAddUpToTheSpacesTotals) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    ASSERT_EQ(C.SelectedDate(), G(10));
    // Unlike a day without bookings, the 10th has a spaces object, which the totals below rely on.
    ASSERT_NE(C.Spazi(), nullptr);
    const TStatoSpiaggia_Stat_Vista v = C.Vista();
    // Ponente on the 10th: P01, P02, P03, P08, P11 and P12 busy.
    EXPECT_EQ(v.SpaziTitolo, u"Ponente"_s);
    EXPECT_EQ(v.SpaziLiberi, u"24"_s);
    EXPECT_EQ(v.SpaziOccupati, u"6"_s);
    ASSERT_EQ(v.SpaziFette.size(), 2);
    EXPECT_EQ(v.SpaziFette[0], (TPieSeriesDataItem{24, u"Libere 24"_s, TStatoSpiaggia_Stat_Vista::kColoreLiberi}));
    EXPECT_EQ(v.SpaziFette[1], (TPieSeriesDataItem{6, u"Occupate 6"_s, TStatoSpiaggia_Stat_Vista::kColoreOccupati}));
    ASSERT_EQ(v.Settori.size(), 2);
    // The text is busy/free, not busy/total: 6 busy and 9 free make up the sector's 15 spots.
    EXPECT_EQ(v.Settori[0].Valore, u"6/9"_s);
    EXPECT_EQ(v.Settori[0].Fette[0], (TPieSeriesDataItem{9, u"Liberi 9"_s, 0xDD44FF00u}));
    EXPECT_EQ(v.Settori[0].Fette[1], (TPieSeriesDataItem{6, u"Occupati 6"_s, 0xFF1976D2u}));
    EXPECT_EQ(v.Settori[1].Valore, u"0/15"_s);
    // Sectors and spaces must agree: 9 + 15 = 24 free and 6 + 0 = 6 busy.
    EXPECT_EQ(SommaLiberi(v), C.Spazi()->CelleLibere);
    EXPECT_EQ(SommaOccupati(v), C.Spazi()->CelleOccupate);
    // Payments of the day: one paid booking of seven.
    EXPECT_EQ(v.PagamentiPagato, u"1"_s);
    // Payments count bookings, not spots: 1 + 6 = 7 bookings on 6 busy spots, since P08 is booked
    // twice that day.
    EXPECT_EQ(v.PagamentiNonPagato, u"6"_s);
    EXPECT_EQ(v.PagamentiFette.value(0).LegendDisplayText, u"Pagati 1"_s);
    EXPECT_EQ(v.PagamentiFette.value(1).LegendDisplayText, u"Non pagati 6"_s);
    // The equipment in use that day is the day's equipment sums.
    EXPECT_EQ(C.Stat()->EquipmentSum_ForDay_List()->GetDaySum(G(10))->Dict_EquipmentId_BusyQty().value(u"{OMB}"_s), 5);
}

TEST_F(StatWindow, ABeachChangeCountsOnlyTheSpacesAgain) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    // Kept to compare pointers later: the same object after the beach change shows that the
    // statistics were not computed again.
    const auto stat = C.Stat();
    TStatoSpiaggia_Stat_Richiesta r;
    // False means that there is nothing to run, so the caller must not execute r in that case.
    EXPECT_FALSE(C.CambiaSpiaggia(u"{SP1}"_s, r));  // the beach shown: nothing
    ASSERT_TRUE(C.CambiaSpiaggia(u"{SP2}"_s, r));
    EXPECT_EQ(r.Lavoro, TStatoSpiaggia_Stat_Lavoro::SoloSpazi);
    // A spaces-only request leaves the running flag down, so a test of that flag does not reveal
    // this kind of work.
    EXPECT_FALSE(C.UpdateThreadRunning());
    EXPECT_EQ(Esegui(r), Ctrl::TEsito::Aggiorna);
    EXPECT_EQ(C.Stat(), stat);
    const TStatoSpiaggia_Stat_Vista v = C.Vista();
    EXPECT_EQ(v.SpaziTitolo, u"Levante"_s);
    EXPECT_EQ(v.SpaziOccupati, u"2"_s);  // L01, L02
    EXPECT_EQ(v.SpaziLiberi, u"28"_s);
    ASSERT_EQ(v.Settori.size(), 2);
    EXPECT_EQ(v.Settori[0].SettoreId, u"{L-A}"_s);
    // The new beach's sectors match its own totals, 2 busy + 28 free = 30 spots, so no sector of
    // the earlier beach is left over.
    EXPECT_EQ(SommaOccupati(v), 2);
    EXPECT_EQ(SommaLiberi(v), 28);
}

TEST_F(StatWindow, OfTwoQuickBeachChangesOnlyTheLastLandsWhateverOrderTheyEnd) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    // Runs both delivery orders on the same controller; the full update at the top of each round
    // restores {SP1} as the starting beach.
    for (const bool primaLUltima : {false, true}) {
        ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
        TStatoSpiaggia_Stat_Richiesta a, b;
        ASSERT_TRUE(C.CambiaSpiaggia(u"{SP2}"_s, a));
        // Going back to {SP1} counts as a change because the controller already holds {SP2} as its
        // beach, before that result has landed.
        ASSERT_TRUE(C.CambiaSpiaggia(u"{SP1}"_s, b));
        // Both results are computed before either is delivered, so only the order of delivery
        // differs between the rounds.
        auto ra = Ctrl::Esegui(a);
        auto rb = Ctrl::Esegui(b);
        if (primaLUltima) {
            EXPECT_EQ(C.Consegna(std::move(rb)), Ctrl::TEsito::Aggiorna);
            EXPECT_EQ(C.Consegna(std::move(ra)), Ctrl::TEsito::Scartato);
        } else {
            // The older result is dropped even when it arrives first. Results are therefore judged
            // against the newest request made, not against the last one delivered.
            EXPECT_EQ(C.Consegna(std::move(ra)), Ctrl::TEsito::Scartato);
            EXPECT_EQ(C.Consegna(std::move(rb)), Ctrl::TEsito::Aggiorna);
        }
        EXPECT_EQ(C.BeachId(), u"{SP1}"_s);
        EXPECT_EQ(C.Vista().SpaziTitolo, u"Ponente"_s) << primaLUltima;
        EXPECT_EQ(C.Vista().SpaziOccupati, u"6"_s);
    }
}

TEST_F(StatWindow, ABeachChangeDuringAFullUpdateUpdatesAllAgain) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    const TStatoSpiaggia_Stat_Richiesta primo = C.Prepare(u"{SP1}"_s);
    TStatoSpiaggia_Stat_Richiesta r;
    ASSERT_TRUE(C.CambiaSpiaggia(u"{SP2}"_s, r));
    // The first update's result is going to be discarded and its statistics with it, so counting
    // only the spaces would not be enough; the second request has to do the full work.
    EXPECT_EQ(r.Lavoro, TStatoSpiaggia_Stat_Lavoro::Completo);
    // Discarding the outdated result must not lower the running flag, which now belongs to the
    // second request.
    EXPECT_EQ(Esegui(primo), Ctrl::TEsito::Scartato);
    EXPECT_TRUE(C.UpdateThreadRunning());  // the overlay waits for the newer one
    EXPECT_EQ(Esegui(r), Ctrl::TEsito::Aggiorna);
    EXPECT_FALSE(C.UpdateThreadRunning());
    EXPECT_EQ(C.Vista().SpaziTitolo, u"Levante"_s);
}

TEST_F(StatWindow, AFailedReadingIsShownAndKeepsWhatWasComputed) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    const auto stat = C.Stat();
    Pubblica(std::make_shared<TLetturaFinta>(false, G(1), G(31)));
    // The outcome is still Aggiorna: the failure has to reach the view so that the message
    // appears.
    EXPECT_EQ(Esegui(C.AvviaAggiornamentoCompleto()), Ctrl::TEsito::Aggiorna);
    EXPECT_FALSE(C.UpdateThreadRunning());
    // Statistics and spaces of the last good reading survive a failed one; only the success flag
    // and the message change.
    EXPECT_EQ(C.Stat(), stat);
    EXPECT_NE(C.Spazi(), nullptr);
    EXPECT_FALSE(C.UltimoSuccesso());
    // The message is built in layers: a general heading, the missing-data text, then the technical
    // part, which ends with what the hook returned for this reading.
    EXPECT_EQ(C.Vista().MessaggioErrore,
              u"Si è verificato un errore.\n\nDati non disponibili.\n\nMessaggio di errore per il supporto tecnico:\n"
              u"Lettura non riuscita.\ndisco pieno"_s);
    // A null reading says that data is absent, while a reading that exists but failed says that
    // the reading did not succeed.
    EXPECT_EQ(Ctrl::MessaggioLetturaMancante(nullptr, QString()),
              u"Dati non disponibili.\n\nMessaggio di errore per il supporto tecnico:\nDati assenti."_s);
    auto senzaTesto = std::make_shared<TLetturaFinta>(false, 0, 0);
    // Without an error text the message stops after the general sentence, with no empty line
    // behind it.
    EXPECT_TRUE(Ctrl::MessaggioLetturaMancante(senzaTesto.get(), QString()).endsWith(u"supporto tecnico:\nLettura non riuscita."_s));
    // The next good reading shows no message.
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    EXPECT_EQ(Esegui(C.AvviaAggiornamentoCompleto()), Ctrl::TEsito::Aggiorna);
    EXPECT_TRUE(C.Vista().MessaggioErrore.isEmpty());
}

TEST_F(StatWindow, AComputationThatRaisesEndsTheUpdateWithItsMessage) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    // A beach no longer in the topology: counting its spaces raises.
    const TStatoSpiaggia_Stat_Richiesta r = C.Prepare(u"{GONE}"_s);
    EXPECT_TRUE(C.UpdateThreadRunning());
    // The exception does not leave Esegui; it becomes a result with Successo false and its
    // message. An exception escaping here would never reach Consegna, and the running flag would
    // stay up.
    auto risultato = Ctrl::Esegui(r);
    EXPECT_FALSE(risultato->Successo);
    // A failed computation is delivered like a good one, because the view must refresh to show the
    // error.
    EXPECT_EQ(C.Consegna(std::move(risultato)), Ctrl::TEsito::Aggiorna);
    EXPECT_FALSE(C.UpdateThreadRunning());
    EXPECT_EQ(C.Vista().MessaggioErrore, u"Si è verificato un errore.\n\nArgument is null: BeachTopologyModel."_s);
    // The reading was given back.
    EXPECT_EQ(TBeachView_SharedState::Instance()->DataFromRep_UseCount(), 0);
}

TEST_F(StatWindow, ACloseDuringAnUpdateWaitsForItsEndAndDropsTheResult) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    // The host's close: deferred to the update's end, which closes instead of refreshing.
    TStatoSpiaggia_Stat_Richiesta r = C.Prepare(u"{SP1}"_s);
    // False tells the host that it cannot close yet; the wish is remembered in NeedClose until the
    // update is delivered.
    EXPECT_FALSE(C.RichiediChiusura());
    EXPECT_TRUE(C.NeedClose());
    // Chiudi takes precedence over Aggiorna: the finished result is dropped, leaving statistics
    // and spaces null, and the host is told to close now.
    EXPECT_EQ(Esegui(r), Ctrl::TEsito::Chiudi);
    EXPECT_FALSE(C.UpdateThreadRunning());
    EXPECT_EQ(C.Stat(), nullptr);
    EXPECT_EQ(C.Spazi(), nullptr);

    // The back button closes at once; what was running comes back to nothing.
    r = C.Prepare(u"{SP1}"_s);
    // Preparing again clears the earlier wish to close; otherwise the reopened window would shut
    // at its first delivery.
    EXPECT_FALSE(C.NeedClose());
    // An immediate close does not wait: it lowers the running flag and makes the pending request
    // outdated, so its result is discarded when it arrives.
    C.Chiudi();
    EXPECT_FALSE(C.UpdateThreadRunning());
    EXPECT_EQ(Esegui(r), Ctrl::TEsito::Scartato);
    EXPECT_EQ(C.Stat(), nullptr);

    // Without an update running the host's close is immediate.
    ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    // True means that the close has already happened, and the statistics are released with it.
    EXPECT_TRUE(C.RichiediChiusura());
    EXPECT_EQ(C.Stat(), nullptr);
}

TEST_F(StatWindow, PrepareTakesTheStartUpBeachWhenNoneIsGiven) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    const TStatoSpiaggia_Stat_Richiesta r = C.Prepare(QString());
    EXPECT_EQ(r.BeachId, u"{SP1}"_s);
    // The start-up beach is resolved inside Prepare, so the request and the controller must name
    // the same one.
    EXPECT_EQ(C.BeachId(), u"{SP1}"_s);
    EXPECT_EQ(Esegui(r), Ctrl::TEsito::Aggiorna);
}

// The sub-views get what the window computed: the guests of the selected day with the estimate
// for bookings without numbers, and the spots of the beach.
TEST_F(StatWindow, TheOneDayViewsShowTheSelectedDay) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    TStat_GuestsCount_SingleDay_Host ospiti;
    // The host receives the window's shared statistics and selected day, so the figures below
    // derive from the same calculation.
    ospiti.Prepare(C.BeachId(), C.Stat(), C.SelectedDate());
    EXPECT_EQ(ospiti.CurrentDate(), G(10));
    EXPECT_EQ(ospiti.View().SumNotSpecifiedText(), u"3"_s);
    // 7 adults + 3 minors + 3 estimated guests; the slices below are shares of the 10 known guests
    // only.
    EXPECT_EQ(ospiti.View().SumTotalText(), u"13"_s);
    const QList<TPieSeriesDataItem> fette = ospiti.View().PieItems()->ToArray();
    ASSERT_EQ(fette.size(), 3);
    EXPECT_EQ(fette[0], (TPieSeriesDataItem{7, u"Adulti 70%"_s, 0xFFDBF9FFu}));
    EXPECT_EQ(fette[1], (TPieSeriesDataItem{3, u"Minori 30%"_s, 0xFFFFDBFBu}));
    EXPECT_EQ(fette[2], (TPieSeriesDataItem{0, u"Bambini 0%"_s, 0xFFF6FFDBu}));

    TStat_AvailableAndBusySpots_Host posti;
    posti.Prepare(C.BeachId(), C.Stat(), C.SelectedDate());
    // No build handler is set on this host, so Prepare has built the rows by the time it returns.
    ASSERT_NE(posti.Rows(), nullptr);
    // The 34 cells the topology cache lists for the beach (its walkways and hidden cells too),
    // P08 twice (morning and afternoon bookings).
    EXPECT_EQ(posti.Rows()->Count(), 35);
    int p08 = 0;
    for (const auto* row : posti.Rows()->ReadOnlyList())
        if (row->SpotCode == u"P8"_s) {
            ++p08;
            EXPECT_TRUE(row->SpotStateIsBusy);
        }
    EXPECT_EQ(p08, 2);
}

TEST_F(StatWindow, TheSpotsOfAQuickDayChangeLandOnlyForTheNewestDay) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    ASSERT_EQ(AggiornaTutto(), Ctrl::TEsito::Aggiorna);
    TStat_AvailableAndBusySpots_Host posti;
    // Requests are parked here instead of being run, which lets the test finish them in the wrong
    // order.
    QList<TStat_AvailableAndBusySpots_Host::TBuildRequest> richieste;
    posti.OnBuildRequested = [&](TStat_AvailableAndBusySpots_Host::TBuildRequest r) { richieste.append(std::move(r)); };
    posti.Prepare(u"{SP1}"_s, C.Stat(), G(10));
    EXPECT_EQ(posti.Rows(), nullptr);  // emptied until the build lands
    // The bounds are taken from the statistics straight away, without waiting for the rows; the
    // step to the next day depends on them.
    EXPECT_EQ(posti.Toolbar().GetDateMin(), G(1));
    EXPECT_EQ(posti.Toolbar().GetDateMax(), G(31));
    ASSERT_TRUE(posti.Toolbar().GotoNext());
    // One request from Prepare for the 10th and one from the toolbar step to the 11th.
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_TRUE(posti.SetRows(richieste[1].Generation, richieste[1].Build()));
    // The older generation is refused although its build succeeds; accepting it would put the rows
    // of the 10th under a toolbar showing the 11th.
    EXPECT_FALSE(posti.SetRows(richieste[0].Generation, richieste[0].Build()));
    ASSERT_NE(posti.Rows(), nullptr);
    EXPECT_EQ(posti.Rows()->DateStart(), G(11));
}

}  // namespace StatoSpiaggia_Stat_Controller_Test_detail
