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
#include <random>
#include <vector>

#include "Disegno/BeachView_SharedState_Unit.h"
#include "BenchBeach_Support.h"
#include "Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Catalogo/Calvexa_Risorse_Unit.h"
#include "DateTimeCore_Unit.h"
#include "Occupazione/ProjectCaches_Unit.h"
#include "Statistiche/StatoSpiaggia_Stat_Controller_Unit.h"
#include "Radice/TCalvexa_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Topologia/TTopologia_Unit.h"
#include "Statistiche/View_EquipmentsBusyCount_ManyDays_Grid_VM_Unit.h"

namespace StatisticsWindow_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kDays = 120;
constexpr int kEquipments = 200;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kEnd = kStart + kDays - 1;

QString EquipmentId(int a_i) { return QStringLiteral("{R%1}").arg(a_i); }

// The reading the beach view holds: the season's bookings, the season as read period.
class TLettura final : public TBeachView_ReadResult {
public:
    TLettura() {
        FLetturaOK = true;
        FBookings = std::make_unique<TElencoDi_Prenotazione>();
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
            b->Pagato = uni(0, 1) == 1;
            b->TotaleAdulti = uni(0, 4);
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
            if (i % 3 == 0) b->PacchettoId = QStringLiteral("{PK}");
            if (i % 5 == 0) {
                auto r = std::make_unique<TPrenotazione_Risorsa>();
                r->RisorsaId = EquipmentId(uni(0, kEquipments - 1));
                r->QtaTotale = uni(1, 3);
                b->Risorse()->Add_JSONReader(std::move(r));
            }
            FBookings->Add(std::move(b));
        }
    }
    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override {
        ADateStart = kStart;
        ADateEnd = kEnd;
        return true;
    }
};

// The beach, the 200 items (one in ten without an inventory) and one package, as the loaded project.
void ImpostaProgetto() {
    static const bool fatto = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore&, int) {});
        spiaggia->Nome = QStringLiteral("Bench");
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Risorse = std::make_unique<TRisorse>();
        for (int i = 0; i < kEquipments; ++i) {
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(EquipmentId(i));
            r->SetNome(QStringLiteral("Attrezzatura %1").arg(i, 3, 10, QLatin1Char('0')));
            r->SetQuantita(i % 10 == 0 ? 0 : 50 + i);
            (void)elenchi.Risorse->Add(std::move(r));
        }
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(QStringLiteral("{PK}"));
        std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
        for (int i = 0; i < 2; ++i) {
            auto v = std::make_unique<TPacchetto_Risorsa>();
            v->SetRisorsaId(EquipmentId(i + 1));
            v->SetQta(i + 1);
            voci.push_back(std::move(v));
        }
        pk->AggiungiRisorse(std::move(voci));
        (void)elenchi.Pacchetti->Add(std::move(pk));
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        GetProjectCache()->Update();
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TLettura>(), false);
        return true;
    }();
    (void)fatto;
}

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
    ImpostaProgetto();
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
