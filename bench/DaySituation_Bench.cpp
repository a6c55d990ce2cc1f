// The day situation of a generated season: 3,000 spots, 20,000 bookings of 1 to 3 spots over 120
// days (stays of 1 to 14 days, one in ten a morning or afternoon only, states mixed). The
// arrivals and departures situation of one day and of 7 days, and the totals per customer of one
// day sorted by each key. Each reports, as "floor_ms", the least any implementation must do,
// measured in the same process (for the situation: asking every booking once per observed day
// whether it holds the day; for a sort: sorting as many lines by one whole-number field), and
// the ratio of the operation to it.
#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchBeach_Support.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "DateTimeCore_Unit.h"
#include "RiepilogoTotaliPerCliente_Unit.h"
#include "SituazioneArriviEPartenze_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"

namespace DaySituation_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kDays = 120;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kObserved = kStart + 60;

struct TSeason {
    TElencoDi_Prenotazione List;
    QList<TPrenotazione*> Array;
};

const TSeason& Season() {
    static const std::unique_ptr<TSeason> s = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        auto out = std::make_unique<TSeason>();
        std::mt19937 rng(20240515);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = QStringLiteral("{B-%1}").arg(i);
            b->Codice = QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0'));
            b->OspiteNome = QStringLiteral("Ospite %1").arg(uni(0, 5000));
            const int days = uni(1, 14);
            const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
            const int half = uni(0, 19);
            b->ImpostaPermanenza(da, half != 0, a, half != 1);
            const int state = uni(0, 99);
            b->ImpostaStato_Force(state < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                                  : state < 8  ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                                  : state < 30 ? TPOTipo_Enum::POTipo_Occupazione
                                               : TPOTipo_Enum::POTipo_Prenotazione);
            b->TotaleDaPagare = Currency(uni(10, 900));
            b->TotaleResiduo = Currency(uni(0, 300));
            b->Pagato = uni(0, 1) == 1;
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
            out->List.Add(std::move(b));
        }
        out->Array = out->List.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
        return out;
    }();
    return *s;
}

template <typename F>
double MillisecondsOf(F a_work, int a_repeats = 5) {
    double best = 1e300;
    for (int i = 0; i < a_repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        a_work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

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

}  // namespace DaySituation_Bench_detail
