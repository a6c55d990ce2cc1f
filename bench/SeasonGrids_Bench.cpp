// The season at a glance on a generated season: 3,000 spots, 20,000 bookings of 1 to 3 spots
// over 120 days. The busy-days grid model (every spot by every day) and the spot-kind grid model,
// each from its statistics; and the date by spot by resources rows of 7 days, built once and then
// sorted by each key. Each is reported beside a floor measured in the same run: the least any
// implementation must do for the same output (one cell per busy spot-day, one count per booked
// spot-day, one row per booked spot-day of the week, one sort of as many rows by one key).
#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "BenchBesideFloor_Support.h"

#include "BenchBeach_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace SeasonGrids_Bench_detail {

// Floors index their tables by spot number, so each spot number has to stay below this: 0 to 2999.
constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
// Days are handled as offsets 0 to 119 from kStart; together with kSpots this gives the floors'
// busy tables 360,000 cells.
constexpr int kDays = 120;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
// Day offset 60, 14 July, so the observed week lies in the middle of the season.
const TDateTime kObserved = kStart + 60;

// Built on the first call and kept until the program ends, so references and booking pointers
// taken from it stay valid as long as nobody changes the list. The first call also prepares the
// environment and installs the generated beach in the TCalvexa singleton; code that needs that
// topology must call this first.
const TElencoDi_Prenotazione& Season() {
    static const std::unique_ptr<TElencoDi_Prenotazione> s = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        auto spiaggia = std::make_unique<TSpiaggia>();
        // Whole-number division groups sixty consecutive numbers: 0 to 59 give 1, 60 gives 2 and
        // 2999 gives 50.
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore& c, int n) { c.FilaPerListino = n / 60 + 1; });
        spiaggia->Nome = QStringLiteral("Bench");
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        // Ownership passes to the singleton's controller here, so the beach must be complete by
        // this point and the local pointer is empty afterwards.
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        auto out = std::make_unique<TElencoDi_Prenotazione>();
        // The fixed seed repeats the same season on every run of one build. Each draw advances the
        // same generator, so adding, removing or reordering a draw below changes the bookings
        // after it and makes timings incomparable with earlier ones.
        std::mt19937 rng(20240515);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = QStringLiteral("{B-%1}").arg(i);
            b->Codice = QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0'));
            b->OspiteNome = QStringLiteral("Ospite %1").arg(uni(0, 5000));
            const int days = uni(1, 14);
            // Both ends of the stay count, hence the minus one. A 14-day stay starts at offset 106
            // at the latest and ends at 119, the last day; without the limit the floors would
            // write outside their tables.
            const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
            b->ImpostaPermanenza(da, true, a, true);
            // One of four equally likely values picks an occupation, so about a quarter of the
            // list are occupations and the rest bookings.
            b->ImpostaStato_Force(uni(0, 3) == 0 ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione);
            const int spots = uni(1, 3);
            // A booking takes neighbouring spots; with three, the first is at most 2997 and the
            // last 2999. Nothing here keeps two bookings off the same spot on the same day, so the
            // floors have to cope with overlaps.
            const int first = uni(0, kSpots - spots);
            for (int p = 0; p < spots; ++p) {
                auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
                // SlotsPlain cuts the number back out of this text and SpotIndex rebuilds it, so
                // the three must keep the same form.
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

// The season's booked spots as plain numbers, taken once, for the floors.
struct TSlotPlain {
    int Spot;
    // From and To are day offsets from kStart, both included: a one-day stay has them equal.
    int From;
    int To;
    // Borrowed from the list that Season() owns.
    const TPrenotazione* Booking;
};

// Flattens the season into one entry per booked spot, in the order of the bookings and of the
// spots inside each. BM_SpotKinds depends on that order.
const std::vector<TSlotPlain>& SlotsPlain() {
    static const std::vector<TSlotPlain> out = [] {
        std::vector<TSlotPlain> v;
        for (const auto& b : Season().List())
            for (const auto& pss : b->PosizioniSullaSpiaggia()->List())
                v.push_back({pss->CellaId.mid(2, pss->CellaId.size() - 3).toInt(), int(pss->DataDa - kStart), int(pss->DataA - kStart),
                             b.get()});
        return v;
    }();
    return out;
}

// Lets the spot-kind floor pay for one hash lookup per booked spot, the cost of getting from an id
// text to a spot.
const QHash<QString, int>& SpotIndex() {
    static const QHash<QString, int> out = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kSpots; ++i) h.insert(QStringLiteral("{C%1}").arg(i), i);
        return h;
    }();
    return out;
}

void BM_BusySpots_Statistics(benchmark::State& a_state) {
    const TElencoDi_Prenotazione& s = Season();
    const auto& slots = SlotsPlain();
    BenchBesideFloor(
        a_state, [&] { benchmark::DoNotOptimize(TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(&s)); },
        [&] {
            // Each booked spot-day marked once, each booking id kept once per spot-day.
            std::vector<uint8_t> busy(size_t(kSpots) * kDays, 0);
            std::vector<const TPrenotazione*> ids;
            // Stays average 7.5 days, so eight per slot normally holds every id without the vector
            // growing during the measurement.
            ids.reserve(slots.size() * 8);
            for (const TSlotPlain& p : slots)
                for (int d = p.From; d <= p.To; ++d) {
                    // One run of 120 days per spot: spot 2 on day 5 is cell 245. Overlapping
                    // bookings set the same cell again, but each still adds its own id below.
                    busy[size_t(p.Spot) * kDays + size_t(d)] = 1;
                    ids.push_back(p.Booking);
                }
            benchmark::DoNotOptimize(busy.data());
            benchmark::DoNotOptimize(ids.data());
        });
}
BENCHMARK(BM_BusySpots_Statistics)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusySpots_GridModel(benchmark::State& a_state) {
    // Made before the measurement, so only the step from statistic to grid model is compared with
    // the floor.
    const auto stat = TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(&Season());
    const auto& slots = SlotsPlain();
    int rows = 0;
    BenchBesideFloor(
        a_state,
        [&] {
            // The model is local to this lambda, so releasing it belongs to the measured work as
            // well.
            auto model = TView_Grid_SpotPerDay_IsBusy_ModelFactory::CreateModel_AllSpots_perDay(stat.get());
            rows = model->RowCount();
        },
        [&] {
            // One row per spot with its id and text, one cell per busy spot-day.
            std::vector<QString> ids(kSpots), texts(kSpots);
            // The texts are made anew in every run, since a new model needs its own row ids and
            // captions.
            for (int i = 0; i < kSpots; ++i) {
                ids[size_t(i)] = QStringLiteral("{C%1}").arg(i);
                texts[size_t(i)] = QString::number(i + 1);
            }
            std::vector<int32_t> cells(size_t(kSpots) * kDays, 0);
            for (const TSlotPlain& p : slots)
                for (int d = p.From; d <= p.To; ++d) cells[size_t(p.Spot) * kDays + size_t(d)] = 1;
            benchmark::DoNotOptimize(cells.data());
            benchmark::DoNotOptimize(ids.data());
        });
    a_state.counters["rows"] = rows;
    a_state.counters["days"] = kDays;
}
BENCHMARK(BM_BusySpots_GridModel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SpotKinds(benchmark::State& a_state) {
    const TElencoDi_Prenotazione& s = Season();
    const auto& slots = SlotsPlain();
    const QHash<QString, int>& index = SpotIndex();
    // Filled by the same two loops as SlotsPlain, so spotIds[i] is the id of slots[i]. Changing
    // the order or skipping a position in one of them would pair days with the wrong spot.
    std::vector<QString> spotIds;
    for (const auto& b : s.List())
        for (const auto& pss : b->PosizioniSullaSpiaggia()->List()) spotIds.push_back(pss->CellaId);
    int rows = 0;
    BenchBesideFloor(
        a_state,
        [&] {
            // Here the statistic is part of the measured work, unlike in BM_BusySpots_GridModel.
            const auto stat = TStat_Date_SpotKind_Count_Factory::Create_fromBookingList(&s);
            auto model = TView_Grid_CountSpotKindPerDay_ModelFactory::CreateModel_fromSpots(stat.get());
            rows = model->RowCount();
        },
        [&] {
            // Each booked spot resolved once to its kind, each of its days counted once.
            std::vector<int32_t> counts(size_t(9) * kDays, 0);
            for (size_t i = 0; i < slots.size(); ++i) {
                // The remainder only spreads the spots over nine groups to give the floor a table
                // of likely size: spot 20 goes to group 2. It does not reproduce the program's
                // kinds.
                const int kind = index.value(spotIds[i]) % 9;
                // Overlapping bookings each add one, so this is a count and not a mark. The
                // highest index is 8 * 120 + 119 = 1079, the last of 1080 cells.
                for (int d = slots[i].From; d <= slots[i].To; ++d) ++counts[size_t(kind) * kDays + size_t(d)];
            }
            benchmark::DoNotOptimize(counts.data());
        });
    a_state.counters["rows"] = rows;
}
BENCHMARK(BM_SpotKinds)->UseManualTime()->Unit(benchmark::kMillisecond);

// One plain row per booked spot-day of the observed week.
struct TRowPlain {
    // Counted from kStart, not from the first observed day, so the week holds 60 to 66.
    int Day;
    const TPrenotazione* Booking;
    int Spot;
};

std::vector<TRowPlain> RowsPlain7Days() {
    std::vector<TRowPlain> out;
    const int first = int(kObserved - kStart), last = first + 6;
    // Each stay is clipped to the week: offsets 55 to 62 give rows for 60, 61 and 62, while 40 to
    // 50 leaves the start above the end and gives none.
    for (const TSlotPlain& p : SlotsPlain())
        for (int d = std::max(first, p.From); d <= std::min(last, p.To); ++d) out.push_back({d, p.Booking, p.Spot});
    return out;
}

void BM_SpotResources_Rows7Days(benchmark::State& a_state) {
    const TElencoDi_Prenotazione& s = Season();
    int rows = 0;
    BenchBesideFloor(
        a_state,
        [&] {
            auto r = TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromBookingList(kObserved, kObserved + 6, false, false, {}, {},
                                                                                     {}, nullptr, &s);
            rows = r->Count();
        },
        [&] {
            std::vector<TRowPlain> r = RowsPlain7Days();
            benchmark::DoNotOptimize(r.data());
        });
    a_state.counters["rows"] = rows;
}
BENCHMARK(BM_SpotResources_Rows7Days)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SpotResources_Sort(benchmark::State& a_state) {
    // Static, so the rows are built once and shared by the runs for all sort keys; building them
    // stays outside the measurement.
    static const auto rows = TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromBookingList(
        kObserved, kObserved + 6, false, false, {}, {}, {}, nullptr, &Season());
    static const std::vector<TRowPlain> plain = RowsPlain7Days();
    // The benchmark argument is cast straight to the enum, so the range registered below has to
    // follow the enum's values.
    const auto order = static_cast<TGrid_Date_Spot_Resources_OrderBy>(a_state.range(0));
    BenchBesideFloor(
        a_state, [&] { benchmark::DoNotOptimize(rows->GetSortedArray(QString(), order, true)); },
        [&] {
            // As many rows sorted by one whole-number key with one tie.
            std::vector<const TRowPlain*> v;
            // A fresh vector of pointers each run keeps the shared rows in their original order;
            // sorting an already sorted vector would measure something else.
            v.reserve(plain.size());
            for (const TRowPlain& r : plain) v.push_back(&r);
            // Day decides only between rows of the same spot: spot 5 day 61 comes before spot 5
            // day 63, and both before spot 6 day 60. The floor is the same for every key.
            std::sort(v.begin(), v.end(), [](const TRowPlain* a, const TRowPlain* b) {
                return a->Spot != b->Spot ? a->Spot < b->Spot : a->Day < b->Day;
            });
            benchmark::DoNotOptimize(v.data());
        });
    a_state.counters["rows"] = rows->Count();
}
BENCHMARK(BM_SpotResources_Sort)->DenseRange(1, 11)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace SeasonGrids_Bench_detail
