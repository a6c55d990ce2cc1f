// The screens of the observed day on a generated season: 3,000 spots, 20,000 bookings of 1 to 3
// spots over 120 days (as in the day situation's own benchmark). For one day: the arrivals view's
// refresh after the situation (the totals per customer of each group and the grid lines' texts),
// and the overall view's two day summaries and its differences list. Each reports "floor_ms", the
// least any implementation must do (one question per booking whether it holds the day, or one
// look-up per booked spot), and the ratio of the operation to it.
#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchBeach_Support.h"
#include "DaySituation_Season_Support.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace DaySituationScreens_Bench_detail {

using namespace daysituation_bench;

// The beach of the season and one package, handed to the program's root as a loaded project.
void ImpostaProgetto() {
    // The initializer of a local static runs once per process, so both benchmarks can call this
    // function and only the first call builds the project.
    static const bool fatto = [] {
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore&, int) {});
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        // Ownership passes to the root's controller, and topologia is empty from here on.
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Risorse = std::make_unique<TRisorse>();
        // Each id serves as the name too. The package below refers to {OMB} and {LET} by these
        // same ids; {SDR} is in the list but in no package.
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
        // One {OMB} and two {LET} for each package. Both pairs deduce to the same type, a char16_t
        // pointer and an int, which the braced list needs.
        for (const auto& [id, qta] : {std::pair{u"{OMB}", 1}, std::pair{u"{LET}", 2}}) {
            auto v = std::make_unique<TPacchetto_Risorsa>();
            v->SetRisorsaId(QString::fromUtf16(id));
            v->SetQta(qta);
            voci.push_back(std::move(v));
        }
        // The entries are handed over together, and the package must have them before it is moved
        // into the list on the next line.
        pk->AggiungiRisorse(std::move(voci));
        (void)elenchi.Pacchetti->Add(std::move(pk));
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        // Comes last, so the cache is updated when both the topology and the lists are in place.
        GetProjectCache()->Update();
        return true;
    }();
    (void)fatto;
}

// Asks each booking once about the observed day, with the same arguments for both benchmarks, so
// their ratios rest on the same kind of work.
double FloorOfTheDay(const TSeason& s) {
    return MillisecondsOf([&] {
        int busy = 0;
        for (const TPrenotazione* po : s.Array) {
            // Fresh flags for each booking, so what one call writes into them doesn't reach the
            // next.
            bool m = false, p = false;
            busy += po->DeterminaStatoSingoloGiorno(kObserved, true, m, p);
        }
        // The sum is handed to the library so that the compiler can't drop the loop as work
        // without a result.
        benchmark::DoNotOptimize(busy);
    });
}

void BM_ArrivalsView_RefreshAfterSituation(benchmark::State& a_state) {
    ImpostaProgetto();
    const TSeason& s = Season();
    TSituazioneArriviEPartenze situation;
    // Prepared once, outside the measured lambda: the refresh reads its groups from this
    // situation, and the cost of preparing it isn't in op_ms.
    situation.Prepara(kObserved, 0, QString(), true, true, true, s.Array);
    const double floor = FloorOfTheDay(s);
    const auto refresh = [&] {
        // Adds up the lengths of the cell texts, which gives them a use and keeps their making
        // from being optimized away.
        size_t celle = 0;
        for (TVista_Enum g : TArriviEPartenze_Summary::Groups()) {
            // The filter and the list are new for each group, so one group's totals never run into
            // the next one's.
            TRiepilogoTotaliPerCliente_Filter f;
            f.SetObservedDateStart(kObserved);
            f.SetObservedDayForSlots(kObserved);
            TRiepilogoTotaliPerCliente_List list;
            list.CreaRiepilogoPrenotazione(situation.GetBookings_forView(g, TBookingsArrivalState_OrderBy::basob_GuestName),
                                           nullptr, &f, nullptr);
            // The lines are reached through pointers, and the list stays alive until the group's
            // last cell is done. The texts are made for each line in each column: 500 lines would
            // mean 500 times kArriviEPartenze_Grid_ColumnCount calls.
            for (const TRiepilogoTotaliPerCliente_Item* L :
                 list.ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome, true))
                for (int c = 0; c < kArriviEPartenze_Grid_ColumnCount; ++c)
                    celle += size_t(TArriviEPartenze_Grid_Texts::Cell(*L, TArriviEPartenze_Grid_Column(c), true).size());
        }
        benchmark::DoNotOptimize(celle);
    };
    // The same lambda is timed twice: here for op_ms and the ratio, then by the library's own loop
    // for the reported time. The two figures can therefore differ a little.
    const double op = MillisecondsOf(refresh, 3);
    for (auto _ : a_state) refresh();
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    // With a floor of 2 ms and an operation of 30 ms this gives 15. A floor of zero gives 0 in
    // place of a division by zero.
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_ArrivalsView_RefreshAfterSituation)->Unit(benchmark::kMillisecond);

void BM_OverallView_SummariesAndDifferences(benchmark::State& a_state) {
    ImpostaProgetto();
    const TSeason& s = Season();
    QList<const TPrenotazione*> po;
    // The summaries are given a list of pointers to const, and a QList of plain pointers doesn't
    // convert to one. The copy is made once, before any timing.
    for (TPrenotazione* p : s.Array) po << p;
    const double floor = FloorOfTheDay(s);
    // Declared outside the lambda, so the "rows" counter can read the count left by the last
    // build.
    size_t righe = 0;
    const auto build = [&] {
        // This summary's result isn't read afterwards, but building it is part of the measured
        // time. The differences list comes from the second summary alone.
        TSummary_DeparturesArrivals da;
        da.CreaRiepilogoDifferenze(kObserved, po);
        TSummary_All all;
        all.CreaRiepilogoDifferenze(kObserved, po);
        // Built while the summary it is given is still alive; both are released at the end of each
        // build, so every pass starts from nothing.
        const auto list = TGrid_Resources_Differences_ViewModel_Factory::CreateVM(all);
        righe = list->FItems.size();
        benchmark::DoNotOptimize(righe);
    };
    const double op = MillisecondsOf(build, 3);
    for (auto _ : a_state) build();
    a_state.counters["rows"] = double(righe);
    a_state.counters["floor_ms"] = floor;
    a_state.counters["op_ms"] = op;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_OverallView_SummariesAndDifferences)->Unit(benchmark::kMillisecond);

}  // namespace DaySituationScreens_Bench_detail
