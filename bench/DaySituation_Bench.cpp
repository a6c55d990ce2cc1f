// The day situation of a generated season: 3,000 spots, 20,000 bookings of 1 to 3 spots over 120
// days (stays of 1 to 14 days, one in ten a morning or afternoon only, states mixed, one in three
// with a package, one in ten renting a sun-bed without a spot). The arrivals and departures
// situation of one day and of 7 days, the totals per customer of one day sorted by each key, the
// occupancy and equipment sums of the whole season and the free and busy spots of one day. Each
// reports, as "floor_ms", the least any implementation must do, measured in the same process
// (for the situation: asking every booking once per observed day whether it holds the day; for a
// sort: sorting as many lines by one whole-number field; for the sums: one count per booked spot
// and day; for the spots of a day: one look-up per spot), and the ratio of the operation to it.
#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchBeach_Support.h"
#include "DaySituation_Season_Support.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Occupazione/CalcoloRisorseOccupate_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

namespace DaySituation_Bench_detail {

using namespace daysituation_bench;

void BM_DaySituation(benchmark::State& a_state) {
    const TSeason& s = Season();
    const int days = int(a_state.range(0));
    const TDateTime last = kObserved + days - 1;
    const double floor = MillisecondsOf([&] {
        int busy = 0;
        for (const TPrenotazione* po : s.Array)
            for (TDateTime d = kObserved; d <= last; d += 1) {
                bool m = false, p = false;
                busy += po->DeterminaStatoSingoloGiorno(d, true, m, p);
            }
        benchmark::DoNotOptimize(busy);
    });
    const auto prepare = [&] {
        TSituazioneArriviEPartenze situation;
        situation.Prepara(kObserved, last, QString(), true, true, true, s.Array);
        benchmark::DoNotOptimize(situation.FCount_PO_Intero);
    };
    const double op = MillisecondsOf(prepare, 3);
    for (auto _ : a_state) prepare();
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_DaySituation)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_TotalsPerCustomer_Build(benchmark::State& a_state) {
    const TSeason& s = Season();
    TRiepilogoTotaliPerCliente_Filter filter;
    filter.SetObservedDayForSlots(kObserved);
    filter.SetObservedDate(kObserved);
    const double floor = MillisecondsOf([&] {
        int busy = 0;
        for (const TPrenotazione* po : s.Array) {
            bool m = false, p = false;
            busy += po->DeterminaStatoSingoloGiorno(kObserved, true, m, p);
        }
        benchmark::DoNotOptimize(busy);
    });
    const auto build = [&] {
        TRiepilogoTotaliPerCliente_List list;
        list.CreaRiepilogoPrenotazione(s.Array, nullptr, &filter, nullptr);
        benchmark::DoNotOptimize(list.Count());
    };
    const double op = MillisecondsOf(build, 3);
    for (auto _ : a_state) build();
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_TotalsPerCustomer_Build)->Unit(benchmark::kMillisecond);

void BM_TotalsPerCustomer_Sort(benchmark::State& a_state) {
    const TSeason& s = Season();
    static const std::unique_ptr<TRiepilogoTotaliPerCliente_List> list = [&] {
        TRiepilogoTotaliPerCliente_Filter filter;
        filter.SetObservedDayForSlots(kObserved);
        filter.SetObservedDate(kObserved);
        auto l = std::make_unique<TRiepilogoTotaliPerCliente_List>();
        l->CreaRiepilogoPrenotazione(s.Array, nullptr, &filter, nullptr);
        return l;
    }();
    const auto key = static_cast<TRiepilogoTotaliPerCliente_SortBy_Enum>(a_state.range(0));
    const QList<TRiepilogoTotaliPerCliente_Item*> lines =
        list->ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_NonOrdinare, true);
    const double floor = MillisecondsOf([&] {
        QList<TRiepilogoTotaliPerCliente_Item*> copy = lines;
        std::sort(copy.begin(), copy.end(), [](const auto* a, const auto* b) { return a->PO_GG < b->PO_GG; });
        benchmark::DoNotOptimize(copy.data());
    });
    const auto sort = [&] { benchmark::DoNotOptimize(list->ToSortedArray(key, true).size()); };
    const double op = MillisecondsOf(sort, 3);
    for (auto _ : a_state) sort();
    a_state.counters["lines"] = double(lines.size());
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_TotalsPerCustomer_Sort)->DenseRange(1, 13)->Unit(benchmark::kMillisecond);

// The beach of the season and one package, handed to the program's root as a loaded project.
void ImpostaProgetto() {
    static const bool fatto = [] {
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore&, int) {});
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Risorse = std::make_unique<TRisorse>();
        for (const char16_t* id : {u"{OMB}", u"{LET}", u"{SDR}"}) {
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(QString::fromUtf16(id));
            r->SetNome(QString::fromUtf16(id));
            (void)elenchi.Risorse->Add(std::move(r));
        }
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(QStringLiteral("{PK}"));
        std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
        for (const auto& [id, qta] : {std::pair{u"{OMB}", 1}, std::pair{u"{LET}", 2}}) {
            auto v = std::make_unique<TPacchetto_Risorsa>();
            v->SetRisorsaId(QString::fromUtf16(id));
            v->SetQta(qta);
            voci.push_back(std::move(v));
        }
        pk->AggiungiRisorse(std::move(voci));
        (void)elenchi.Pacchetti->Add(std::move(pk));
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        GetProjectCache()->Update();
        return true;
    }();
    (void)fatto;
}

// The floor of the sums: one count per booked spot and day of the season, for the bookings that
// count.
double FloorOfTheSums(const TSeason& s) {
    return MillisecondsOf([&] {
        std::vector<QHash<QString, int32_t>> perDay(kDays);
        for (const TPrenotazione* po : s.Array) {
            const TPOTipo_Enum st = po->Stato();
            if (st == TPOTipo_Enum::POTipo_Prenotazione_Annullata || st == TPOTipo_Enum::POTipo_NON_SPECIFICATO) continue;
            for (const auto& p : po->PosizioniSullaSpiaggia()->List())
                for (int64_t d = int64_t(p->DataDa); d <= int64_t(p->DataA); ++d) {
                    const int64_t i = d - int64_t(kStart);
                    if (i >= 0 && i < kDays) ++perDay[size_t(i)][p->CellaId];
                }
        }
        benchmark::DoNotOptimize(perDay.data());
    });
}

void BM_SeasonSums(benchmark::State& a_state) {
    const TSeason& s = Season();
    ImpostaProgetto();
    const double floor = FloorOfTheSums(s);
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> last;
    const auto sums = [&] {
        TBookings_Equipments_Spots_SumPerDayList_Factory f;
        QString error;
        last = f.Calcola(true, &s.List, error, kStart, kStart + kDays - 1, kStart, kStart + kDays - 1);
        if (!last) a_state.SkipWithError(error.toUtf8().constData());
    };
    const double op = MillisecondsOf(sums, 3);
    for (auto _ : a_state) sums();
    const TEquipmentSum_ForDay* day = last ? last->EquipmentSum_ForDay_List()->GetDaySum(kObserved) : nullptr;
    a_state.counters["busy_spots_day"] = day ? double(day->Dict_SpotId_UseCount().size()) : 0;
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_SeasonSums)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SpacesOfOneDay(benchmark::State& a_state) {
    const TSeason& s = Season();
    ImpostaProgetto();
    TBookings_Equipments_Spots_SumPerDayList_Factory f;
    QString error;
    const auto sums = f.Calcola(true, &s.List, error, kStart, kStart + kDays - 1, kObserved, kObserved);
    const QHash<QString, int32_t>& use = sums->EquipmentSum_ForDay_List()->GetDaySum(kObserved)->Dict_SpotId_UseCount();
    const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
    const double floor = MillisecondsOf([&] {
        int busy = 0;
        for (const auto& settore : topologia->Spiagge()->List().front()->Settori()->ReadOnlyList())
            for (const auto& c : settore->Celle()->List()) busy += use.value(c->CellaId) > 0;
        benchmark::DoNotOptimize(busy);
    });
    const auto spaces = [&] {
        QString e;
        benchmark::DoNotOptimize(
            TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(topologia, QStringLiteral("{BENCH}"), &use, e).get());
        benchmark::DoNotOptimize(sums->SpaziPerSettore_ForDay(kObserved));
    };
    const double op = MillisecondsOf(spaces, 5);
    for (auto _ : a_state) spaces();
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_SpacesOfOneDay)->Unit(benchmark::kMillisecond);

}  // namespace DaySituation_Bench_detail
