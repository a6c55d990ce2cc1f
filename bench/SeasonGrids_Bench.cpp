// The season at a glance on a generated season: 3,000 spots, 20,000 bookings of 1 to 3 spots
// over 120 days. The busy-days grid model (every spot by every day) and the spot-kind grid model,
// each from its statistics; and the date by spot by resources rows of 7 days, built once and then
// sorted by each key.
#include <benchmark/benchmark.h>

#include <QString>
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "DateTimeCore_Unit.h"
#include "Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Radice/TCalvexa_Unit.h"
#include "Topologia/TTopologia_Unit.h"

namespace SeasonGrids_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kDays = 120;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kObserved = kStart + 60;

const TElencoDi_Prenotazione& Season() {
    static const std::unique_ptr<TElencoDi_Prenotazione> s = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore& c, int n) { c.FilaPerListino = n / 60 + 1; });
        spiaggia->Nome = QStringLiteral("Bench");
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        auto out = std::make_unique<TElencoDi_Prenotazione>();
        std::mt19937 rng(20240515);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = QStringLiteral("{B-%1}").arg(i);
            b->Codice = QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0'));
            b->OspiteNome = QStringLiteral("Ospite %1").arg(uni(0, 5000));
            const int days = uni(1, 14);
            const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
            b->ImpostaPermanenza(da, true, a, true);
            b->ImpostaStato_Force(uni(0, 3) == 0 ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione);
            const int spots = uni(1, 3);
            const int first = uni(0, kSpots - spots);
            for (int p = 0; p < spots; ++p) {
                auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
                pss->CellaId = QStringLiteral("{C%1}").arg(first + p);
                pss->SpiaggiaId = QStringLiteral("{BENCH}");
                pss->DataDa = da;
                pss->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(pss));
            }
            out->Add(std::move(b));
        }
        return out;
    }();
    return *s;
}

void BM_BusySpots_Statistics(benchmark::State& a_state) {
    const TElencoDi_Prenotazione& s = Season();
    for (auto _ : a_state) benchmark::DoNotOptimize(TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(&s));
}
BENCHMARK(BM_BusySpots_Statistics)->Unit(benchmark::kMillisecond);

void BM_BusySpots_GridModel(benchmark::State& a_state) {
    const auto stat = TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(&Season());
    for (auto _ : a_state) {
        auto model = TView_Grid_SpotPerDay_IsBusy_ModelFactory::CreateModel_AllSpots_perDay(stat.get());
        a_state.counters["rows"] = model->RowCount();
    }
}
BENCHMARK(BM_BusySpots_GridModel)->Unit(benchmark::kMillisecond);

void BM_SpotKinds(benchmark::State& a_state) {
    const TElencoDi_Prenotazione& s = Season();
    for (auto _ : a_state) {
        const auto stat = TStat_Date_SpotKind_Count_Factory::Create_fromBookingList(&s);
        auto model = TView_Grid_CountSpotKindPerDay_ModelFactory::CreateModel_fromSpots(stat.get());
        a_state.counters["rows"] = model->RowCount();
    }
}
BENCHMARK(BM_SpotKinds)->Unit(benchmark::kMillisecond);

void BM_SpotResources_Rows7Days(benchmark::State& a_state) {
    const TElencoDi_Prenotazione& s = Season();
    for (auto _ : a_state) {
        auto rows = TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromBookingList(kObserved, kObserved + 6, false, false, {},
                                                                                    {}, {}, nullptr, &s);
        a_state.counters["rows"] = rows->Count();
    }
}
BENCHMARK(BM_SpotResources_Rows7Days)->Unit(benchmark::kMillisecond);

void BM_SpotResources_Sort(benchmark::State& a_state) {
    static const auto rows = TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromBookingList(
        kObserved, kObserved + 6, false, false, {}, {}, {}, nullptr, &Season());
    const auto order = static_cast<TGrid_Date_Spot_Resources_OrderBy>(a_state.range(0));
    for (auto _ : a_state) benchmark::DoNotOptimize(rows->GetSortedArray(QString(), order, true));
}
BENCHMARK(BM_SpotResources_Sort)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

}  // namespace SeasonGrids_Bench_detail
