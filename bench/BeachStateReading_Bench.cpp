// The beach-state reading of a generated season from the embedded database: 3,000 spots on one
// beach, 20,000 bookings of 1 to 3 spots over 120 days. The full reading (select, documents,
// occupancy of the season and the free-days state of every spot), then its parts one by one,
// and the rebuild of the beach view's data after one save (the booking applied to the
// occupancy and the free-days state made again), for a one-day view and for the season; the same
// for an incremental reading's changed bookings.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <random>

#include "App/BookingEventsParser_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Keep this a multiple of 100. The beach is built in whole sectors of 100, so 3,050 would still
// make 30 sectors, while bookings could name spots 3,000 to 3,049, which no sector holds.
constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kDays = 120;
// Adding a whole number to a date moves it by days. The season's last day is kStart + kDays - 1,
// that is 11 September 2024.
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);

// Pads the number to twelve decimal digits, so 42 ends in 000000000042. The same number always
// gives the same Id, which is how bookings and beach agree on a spot without a lookup.
QString SpotId(int a_n) { return u"{00000000-0000-0000-0000-%1}"_s.arg(a_n, 12, 10, QLatin1Char('0')); }

std::shared_ptr<const TTopologia> MakeBeach() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{S1}"_s;
    beach->Nome = u"Lido"_s;
    for (int s = 0; s < kSpots / 100; ++s) {
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{SEC-%1}"_s.arg(s);
        sector->SettoreCodice = u"S%1"_s.arg(s);
        for (int i = 0; i < 100; ++i) {
            auto c = std::make_unique<TCellaNelSettore>();
            // The Id counts from zero and the visible numbers from one: sector 2, i = 5 gives Id
            // number 205, Numero 206 and NumeroNelSettore 6.
            c->CellaId = SpotId(s * 100 + i);
            c->Numero = s * 100 + i + 1;
            c->NumeroNelSettore = i + 1;
            // Five rows of 20 spots in each sector: i from 0 to 19 is row 1, i from 80 to 99 is
            // row 5.
            c->FilaPerListino = 1 + i / 20;
            c->TipoCella = TIconeArea_Insieme_Enum(11);
            c->Visibile = true;
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    auto topology = std::make_shared<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

// All the variety comes from a_rng, drawn in a fixed order, so a seed gives the same bookings on
// each run with the same standard library. A draw added or moved changes every booking after it,
// and timings are then no longer comparable with earlier ones. Nothing keeps two bookings off the
// same spot on the same days.
std::unique_ptr<TPrenotazione> MakeBooking(std::mt19937& a_rng, int a_i) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(a_i, 6, 10, QChar(u'0'));
    const int days = uni(1, 14);
    // Both ends count as days of the stay. The start is limited so that the stay ends within the
    // season: 14 days can start at offset 106 at the latest and then end at 119, the last day.
    const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
    const int half = uni(0, 19);
    // About one booking in twenty gets false for its first day and another one in twenty for its
    // last. One draw decides both, so the two are never false together, which matters for a stay
    // of one day.
    b->ImpostaPermanenza(da, half != 0, a, half != 1);
    const int state = uni(0, 99);
    // One draw from 0 to 99 picks the type: 0 to 2 cancelled (3%), 3 to 24 an occupation (22%),
    // the rest a plain booking (75%).
    b->ImpostaStato_Force(state < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state < 25 ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Cliente %1"_s.arg(a_i);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = uni(1, 4);
    b->TotaleDaPagare = Currency(25 * uni(1, 10));
    const int spots = uni(1, 3);
    // Leaves room for all the spots of the booking: with 3 spots the highest start is 2,997, which
    // takes 2,997 to 2,999. The spots are consecutive and may run over from one sector into the
    // next.
    const int first = uni(0, kSpots - spots);
    for (int p = 0; p < spots; ++p) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = SpotId(first + p);
        pss->SpiaggiaId = u"{S1}"_s;
        pss->DataDa = da;
        pss->DataA = a;
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
    return b;
}

// The database of the season, made once for the whole run.
struct TSeason {
    TSeason() {
        qputenv("CALVEXA_DOCUMENTS_DIR", Dir.path().toUtf8());
        // The order matters: the previous connection manager goes first, then the schema is
        // written to the new file, and only then is the manager created on it, since the
        // connection opened below comes from there.
        TQBX_DbConnectionManager::DestroyInstance();
        const QString file = Dir.filePath(u"cx2.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(file);
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            file, true, TQBX_DbLocalController::ParametriDiConnessione()));
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        std::mt19937 rng(20240515);
        // One transaction round all the inserts. Without it SQLite would commit each of the 20,000
        // rows on its own and the preparation would take far longer.
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kBookings; ++i) {
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*MakeBooking(rng, i));
            // A failed insert does not stop the preparation. It is counted, and the full reading
            // shows the total as failed_inserts; anything but 0 means the season is smaller than
            // intended.
            if (!TRepository_PO::Insert(*conn, *rec)) ++Failed;
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
        Topology = MakeBeach();
    }
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> Args(TDateTime a_from, TDateTime a_to) const {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(a_from, a_to);
        return args->Build();
    }
    QTemporaryDir Dir;
    std::shared_ptr<const TTopologia> Topology;
    int Failed = 0;
};

// Built on the first call. Each benchmark calls it before its loop, so the long preparation is
// never timed and any benchmark can be run alone through a filter.
TSeason& Season() {
    static TSeason s;
    return s;
}

std::unique_ptr<TPeriodoDiOsservazione> WholeSeason() {
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(kStart, true, kStart + kDays - 1, true);
}

void BM_Reading_Full(benchmark::State& state) {
    TSeason& s = Season();
    auto args = s.Args(kStart, kStart + kDays - 1);
    auto period = WholeSeason();
    int bookings = 0;
    for (auto _ : state) {
        auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, period.get(), s.Topology);
        if (!result->LetturaOK()) state.SkipWithError(result->MessaggioDiErrore().toStdString().c_str());
        // The list may be null, as the check allows, and then counts as 0. The counter shows the
        // value of the last pass.
        bookings = result->POList() ? result->POList()->Count() : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["bookings"] = bookings;
    state.counters["failed_inserts"] = s.Failed;
}
// A fixed number of passes replaces the library's own search for a count, which would repeat a
// slow reading more often than needed.
BENCHMARK(BM_Reading_Full)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rows of the season, documents not read.
void BM_Reading_Select(benchmark::State& state) {
    // The result is not used, but the call is needed: it creates the database and the connection
    // manager that the connections below rely on.
    Season();
    for (auto _ : state) {
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        auto args = std::make_unique<TDBRec_PO_SelectArgs>();
        args->FDataOraDa = kStart;
        // The upper end is midnight after the last day, while the day periods used by the other
        // readings name the last day itself, kStart + kDays - 1.
        args->FDataOraA = kStart + kDays;
        // The arguments are moved into the call, so they have to be built again in every pass.
        // That, and opening and closing the connection, is part of the time.
        auto rows = TRepository_PO::SelectAll(*conn, std::move(args));
        benchmark::DoNotOptimize(rows);
        TRepEmbedded::CloseConnection(conn);
    }
}
BENCHMARK(BM_Reading_Select)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bookings' JSON documents of the season turned into bookings.
void BM_Reading_Documents(benchmark::State& state) {
    Season();
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    // Selected with no arguments object and kept in memory. The connection is closed before the
    // loop, so the time holds the conversion alone and no database work.
    auto rows = TRepository_PO::SelectAll(*conn, nullptr);
    TRepEmbedded::CloseConnection(conn);
    for (auto _ : state) {
        int n = 0;
        for (const auto& rec : *rows) n += TPrenotazione_RepEmbedded_Conversione::Record_to_Model(*rec) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Reading_Documents)->Unit(benchmark::kMillisecond)->Iterations(3);

// The occupancy of the season and the free-days state of every spot, from bookings read.
void BM_Reading_Occupancy(benchmark::State& state) {
    TSeason& s = Season();
    auto args = s.Args(kStart, kStart + kDays - 1);
    auto period = WholeSeason();
    auto selection = TRepository_Prenotazioni::LeggiPrenotazioni(args);
    // Built by hand from bookings read once, so that no reading falls into the loop. TakePOList
    // hands the list over to the result, and args must stay alive because the period comes from
    // it.
    TLetturaStatoSpiaggiaNelPeriodo_Risultato result(true, QString(), args->GetPeriodo(), selection->TakePOList(), nullptr);
    result.SetTopologia(s.Topology);
    for (auto _ : state) {
        result.GeneraStatoOccupazione(period.get(), kSpots);
        result.GeneraGiorniLiberiEOccupatiPerCiascunaCella(period.get());
    }
}
BENCHMARK(BM_Reading_Occupancy)->Unit(benchmark::kMillisecond)->Iterations(3);

// One saved booking applied to the data on show, with the free-days state made again.
void BM_FreeDaysRebuild_AfterSave(benchmark::State& state) {
    TSeason& s = Season();
    // Argument 1 means one day. Any other value means the whole season; 120 is there to make the
    // report readable.
    const bool oneDay = state.range(0) == 1;
    const TDateTime day = kStart + 40;
    auto args = oneDay ? s.Args(day, day) : s.Args(kStart, kStart + kDays - 1);
    std::unique_ptr<TPeriodoDiOsservazione> drawn =
        oneDay ? std::unique_ptr<TPeriodoDiOsservazione>(
                     std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(day, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno))
               : WholeSeason();
    auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, drawn.get(), s.Topology);
    std::mt19937 rng(7);
    // Number 99999 lies beyond the season's 0 to 19,999, so its code B099999 belongs to no stored
    // booking. MakeBooking sets no Id, so one is given here, and each pass applies the same
    // booking again.
    auto saved = MakeBooking(rng, 99999);
    saved->Id = u"{SAVED}"_s;
    for (auto _ : state) {
        state.PauseTiming();
        // The call takes the booking over, so each pass needs its own copy, made while the clock
        // is stopped.
        auto copy = saved->DeepClone();
        state.ResumeTiming();
        benchmark::DoNotOptimize(result->AggiungiPO_e_AggiornaStatoOccupazione(std::move(copy)));
    }
    state.counters["bookings_on_show"] = result->POList() ? result->POList()->Count() : 0;
}
BENCHMARK(BM_FreeDaysRebuild_AfterSave)->Arg(1)->Arg(120)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

namespace {
// The free-days state of every spot alone, as made again after a change (no period drawn).
void BM_FreeDaysState_Only(benchmark::State& state) {
    TSeason& s = Season();
    const TDateTime day = kStart + 40;
    auto args = s.Args(day, day);
    TPeriodoDiOsservazione_SingoloGiorno drawn(day, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, &drawn, s.Topology);
    // Works on the result of the one reading above, so neither the select nor the occupancy is in
    // this time.
    for (auto _ : state) result->GeneraGiorniLiberiEOccupatiPerCiascunaCella(nullptr);
}
BENCHMARK(BM_FreeDaysState_Only)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

namespace {
// An incremental reading from the LAN server merged into the state on show: five bookings
// changed elsewhere replace their copies, and the occupancy of the observed period is made again
// (one day, or the whole season).
void BM_IncrementalReading_Merge(benchmark::State& state) {
    TSeason& s = Season();
    const bool oneDay = state.range(0) == 1;
    const TDateTime day = kStart + 40;
    // Day 40 at 09:36. The clock is set through a static call and outlives this function, so it is
    // set back to 0 at the end for the benchmarks that follow.
    TClock::SetFixedNow(day + 0.4);  // the server sends bookings already over as removed
    auto args = oneDay ? s.Args(day, day) : s.Args(kStart, kStart + kDays - 1);
    std::unique_ptr<TPeriodoDiOsservazione> drawn =
        oneDay ? std::unique_ptr<TPeriodoDiOsservazione>(
                     std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(day, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno))
               : WholeSeason();
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> lettura =
        TThreadLetturaStatoSpiaggia::EseguiLettura(args, drawn.get(), s.Topology);
    TBeachView_ReadResult_Lettura res(lettura, kSpots);
    // Five bookings on show, moved to other spots.
    TBookingEvents_List events;
    events.LastModifiedBookingEventsId = 1000;
    std::mt19937 rng(11);
    // The count in the condition also guards the remainder: with an empty list the body never
    // runs, so there is no division by zero. The step of 97 spreads the picks to positions 0, 97,
    // 194, 291 and 388, distinct when the list is longer than 388.
    for (int i = 0; i < 5 && i < lettura->POList()->Count(); ++i) {
        auto b = lettura->POList()->List()[size_t(i) * 97 % size_t(lettura->POList()->Count())]->DeepClone();
        for (TPosizioneSullaSpiaggia* p : b->PosizioniSullaSpiaggia()->ToArray()) p->CellaId = SpotId(int(rng() % kSpots));
        const auto e = TBookingEvents_Factory::FromModel(b.get());
        // The array belongs to e, which ends with this iteration, so the list receives clones.
        for (auto* x : e->GetSortedArray()) events.Add(x->DeepClone());
    }
    const QString text = TBookingEvents_Factory::Events_to_String(&events);
    int merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Parsed again for each pass with the clock stopped, so only the merge is timed. The text
        // does not change: the first pass moves the bookings, later passes replace them with equal
        // copies.
        auto parsed = BookingEventsParserJSON_Crea(text);
        state.ResumeTiming();
        merged = res.ApplicaModificate(*parsed, drawn.get());
    }
    state.counters["merged"] = merged;
    state.counters["bookings_on_show"] = lettura->POList()->Count();
    TClock::SetFixedNow(0);
}
BENCHMARK(BM_IncrementalReading_Merge)->Arg(1)->Arg(120)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
