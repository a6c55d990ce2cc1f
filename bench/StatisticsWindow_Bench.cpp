// The full update of the statistics window over a generated season: 3,000 spots, 20,000
// bookings of 1 to 3 spots over 120 days (stays of 1 to 14 days, one in ten a morning or
// afternoon only, states mixed, one in three with a package, one in five renting one of 200
// equipment items), read as the beach view holds it: the sums of every day, the spaces of the
// day on show, and the layout and cells of the inventory calendar for the 120 days and the 200
// items. It reports, as "floor_ms", the least any implementation must do, measured in the same
// process (one count per booked spot and day of the season, plus one stored cell per item and
// day), and the ratio of the update to it.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Statistiche/StatoSpiaggia_Stat_Controller_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Statistiche/View_EquipmentsBusyCount_ManyDays_Grid_VM_Unit.h"
#include "StatisticsSeason_Support.h"

namespace StatisticsWindow_Bench_detail {

using namespace statseason_bench;

template <typename F>
double MillisecondsOf(F a_work, int a_repeats = 3) {
    double best = 1e300;
    for (int i = 0; i < a_repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        a_work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// One count per booked spot and day of the bookings that count, then one stored cell per item
// and day.
double Floor() {
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("bench floor"));
    const TElencoDi_Prenotazione* list = uso.Result()->Bookings();
    return MillisecondsOf([&] {
        std::vector<QHash<QString, int32_t>> perDay(kDays);
        for (const auto& po : list->List()) {
            const TPOTipo_Enum st = po->Stato();
            if (st == TPOTipo_Enum::POTipo_Prenotazione_Annullata || st == TPOTipo_Enum::POTipo_NON_SPECIFICATO ||
                st == TPOTipo_Enum::POTipo_Prenotazione_InAttesa)
                continue;
            for (const auto& p : po->PosizioniSullaSpiaggia()->List())
                for (int64_t d = int64_t(p->DataDa); d <= int64_t(p->DataA); ++d) {
                    const int64_t i = d - int64_t(kStart);
                    if (i >= 0 && i < kDays) ++perDay[size_t(i)][p->CellaId];
                }
        }
        QHash<int64_t, QString> cells;
        cells.reserve(kDays * kEquipments);
        for (int r = 0; r < kEquipments; ++r)
            for (int d = 0; d < kDays; ++d) cells.insert(int64_t(r) * 100000 + d, QString::number(d));
        benchmark::DoNotOptimize(perDay.data());
        benchmark::DoNotOptimize(cells.size());
    });
}

void BM_StatisticsWindow_FullUpdate(benchmark::State& a_state) {
    ImpostaProgetto("calvexa_bench");
    const double floor = Floor();
    TStatoSpiaggia_Stat_Controller controller;
    std::shared_ptr<const IEquipmentCache> equipments;
    {
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa::Instance().Dati();
        equipments = TEquipmentCacheFactory::CreateEquipmentCache(dati->Risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome));
    }
    int64_t cells = 0;
    bool ok = true;
    const auto update = [&] {
        // The worker's part of a full update, then the calendar of the period it computed.
        auto r = TStatoSpiaggia_Stat_Controller::Esegui(controller.Prepare(QStringLiteral("{BENCH}")));
        ok = r->Successo && r->Stat;
        if (!ok) return;
        const auto layout = TGridLayoutFactory::CreateGridLayout(true, r->Stat->StatDateStart(), r->Stat->StatDateEnd());
        TView_EquipmentsBusyCount_ManyDaysGridVM_Factory f;
        const auto vm = f.CreateGridVM(r->Stat.get(), equipments.get(), *layout, TDayCellValue::dcv_BusyQty);
        cells = vm->DataCells().Count();
        benchmark::DoNotOptimize(r->Spazi.get());
        (void)controller.Consegna(std::move(r));
    };
    const double op = MillisecondsOf(update);
    if (!ok) {
        a_state.SkipWithError("the full update failed");
        return;
    }
    for (auto _ : a_state) update();
    a_state.counters["cells"] = double(cells);
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_StatisticsWindow_FullUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace StatisticsWindow_Bench_detail
