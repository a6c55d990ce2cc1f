// The embedded booking repository as the desk uses it: 20,000 bookings each in its own save,
// then the bookings of one day and of the whole season selected from them.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kBookings = 20000;
const TDateTime kSeasonStart = DateTimeCore::EncodeDate(2024, 5, 1);
constexpr int kSeasonDays = 153;  // 1 May to 30 September

// Everything follows from i, with no random draw, so each database is filled with the same
// bookings.
std::unique_ptr<TPrenotazione> MakeBooking(int i) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(i, 6, 10, QChar(u'0'));
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    // 7 and 153 share no factor, so any 153 bookings in a row arrive on 153 different days. For i
    // = 25, 175 % 153 = 22 gives 23 May, and 25 % 10 = 5 gives a departure on 28 May. The latest
    // arrivals can leave in October: i = 131 arrives on 30 September and leaves the day after.
    const TDateTime da = kSeasonStart + (i * 7) % kSeasonDays;
    const TDateTime a = da + i % 10;
    b->ImpostaPermanenza(da, true, a, true);
    b->OspiteNome = u"Cliente %1"_s.arg(i);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = 2;
    // 25 for each day, first and last included: 150 for i = 25.
    b->TotaleDaPagare = Currency(25 * (1 + i % 10));
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    // 400 cells, so 20,000 bookings put 50 on each; 25 and 425 share one.
    p->CellaId = u"{CELL-%1}"_s.arg(i % 400);
    p->SpiaggiaId = u"{S1}"_s;
    p->DataDa = da;
    p->DataA = a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// The connection manager is one for the whole process, so only the database made last can be
// reached. Destroying any of these objects leaves no manager at all.
class TBenchDatabase {
public:
    TBenchDatabase() {
        TQBX_DbConnectionManager::DestroyInstance();
        const QString file = FDir.filePath(u"cx2.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(file);
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            file, true, TQBX_DbLocalController::ParametriDiConnessione()));
    }
    // This body runs before FDir is destroyed, so the manager is gone before the folder and its
    // file are removed.
    ~TBenchDatabase() { TQBX_DbConnectionManager::DestroyInstance(); }

    // Each booking in its own save; the number that failed.
    int Fill(int a_count) {
        TBooking_RepositoryEmbedded rep;
        int failed = 0;
        for (int i = 0; i < a_count; ++i) {
            auto b = MakeBooking(i);
            // A failed save is counted and the filling goes on.
            if (!rep.Insert(b.get(), 1, nullptr, nullptr)) ++failed;
        }
        return failed;
    }

private:
    QTemporaryDir FDir;
};

// One database of 20,000 bookings for the selections.
TBenchDatabase& FilledDatabase() {
    static std::unique_ptr<TBenchDatabase> db;
    if (!db) {
        db = std::make_unique<TBenchDatabase>();
        db->Fill(kBookings);
    }
    return *db;
}

void BM_EmbeddedDb_20000SingleSaves(benchmark::State& state) {
    for (auto _ : state) {
        // Creating and removing the database stay outside the time. The timer must run again
        // before the body ends, as the loop expects it running.
        state.PauseTiming();
        auto db = std::make_unique<TBenchDatabase>();
        state.ResumeTiming();
        const int failed = db->Fill(kBookings);
        state.PauseTiming();
        if (failed) state.SkipWithError("saves failed");
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBookings);
    state.counters["saves_per_s"] =
        benchmark::Counter(double(state.iterations() * kBookings), benchmark::Counter::kIsRate);
}
// Wall-clock time, so that saves_per_s includes waiting for the disk. Registered ahead of the
// selections, whose shared database would lose its manager to the one made here.
BENCHMARK(BM_EmbeddedDb_20000SingleSaves)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void Select(benchmark::State& state, TDateTime a_da, TDateTime a_a) {
    // Called to fill the database and set up its connection before the timed loop.
    FilledDatabase();
    TBooking_RepositoryEmbedded rep;
    int64_t rows = 0;
    for (auto _ : state) {
        // The selection takes the arguments over, so each iteration makes new ones.
        auto args = std::make_unique<TDBRec_PO_SelectArgs>();
        args->FDataOraDa = a_da;
        args->FDataOraA = a_a;
        auto list = rep.SelectMany(std::move(args));
        if (!list) {
            state.SkipWithError("selection failed");
            // SkipWithError does not leave the loop by itself, and the null list must not be read.
            break;
        }
        rows = list->Count();
        benchmark::DoNotOptimize(list);
    }
    state.counters["bookings"] = double(rows);
}

void BM_EmbeddedDb_SelectOneDay(benchmark::State& state) {
    const TDateTime day = DateTimeCore::EncodeDate(2024, 7, 15);
    Select(state, day, day);
}
BENCHMARK(BM_EmbeddedDb_SelectOneDay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmbeddedDb_SelectWholeSeason(benchmark::State& state) {
    // The last day is included: 1 May plus 152 is 30 September.
    Select(state, kSeasonStart, kSeasonStart + kSeasonDays - 1);
}
BENCHMARK(BM_EmbeddedDb_SelectWholeSeason)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
