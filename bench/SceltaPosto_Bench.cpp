// The spot choice of a booking on the map: a generated beach of 3,000 spots with a season of
// 20,000 bookings (stays of 1 to 14 days from 15 May to 30 September, one to three spots each).
//   - the free-days and busy-days dictionaries of every spot from a start date in July, as the
//     choice's pool task makes them, beside a floor that walks every booked spot once into the
//     first busy day after the start and writes one entry per spot;
//   - the map drawn with those numbers on the spots (with the pool as it is, and held to two
//     threads), beside a floor that lays the sand background
//     and blits each spot's picture and its number, both made once beforehand, and beside the
//     bare blit of every picture the drawing puts down, at the same places.
// Each reports its time, the floor's and their ratio.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "BenchBesideFloor_Support.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchBlitRecorder.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "App/SelezionaPostoSpiaggia_Regole_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace SceltaPosto_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
const TDateTime kSeasonStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kSeasonEnd = DateTimeCore::EncodeDate(2024, 9, 30);
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 7, 10);


struct TFixture {
    std::shared_ptr<TTopologia> Topology;
    const TSpiaggia* Beach = nullptr;
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Reading;
};

TFixture& Fixture() {
    static TFixture f = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        TFixture x;
        x.Topology = std::make_shared<TTopologia>();
        auto beach = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(beach.get(), kSpots, 6, [](TCellaNelSettore& c, int) { c.TipoCella = 11; });
        x.Beach = beach.get();
        (void)x.Topology->Spiagge()->Add(std::move(beach));
        std::mt19937 rng(34);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        const int days = DateTimeCore::DaysBetween(kSeasonStart, kSeasonEnd) + 1;
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{B%1}"_s.arg(i);
            b->Codice = u"B%1"_s.arg(i);
            const int len = uni(1, 14);
            const TDateTime da = kSeasonStart + uni(0, days - len), a = da + len - 1;
            b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
            b->ImpostaPermanenza(da, true, a, true);
            for (int s = uni(1, 3); s > 0; --s) {
                auto p = std::make_unique<TPosizioneSullaSpiaggia>();
                p->CellaId = u"{C%1}"_s.arg(uni(0, kSpots - 1));
                p->SpiaggiaId = x.Beach->Id;
                p->DataDa = da;
                p->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(p));
            }
            list->Add(std::move(b));
        }
        TPeriodoDiOsservazione_PiuGiorni season(kSeasonStart, true, kSeasonEnd, true);
        x.Reading = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &season, std::move(list), nullptr);
        x.Reading->SetTopologia(x.Topology);
        return x;
    }();
    return f;
}

// The least work: each booked spot once, keeping the first busy day from the start and whether
// the start day itself is held; then one entry per spot.
QHash<QString, int32_t> FloorDays(const TFixture& f) {
    QHash<QString, int32_t> firstBusy;
    firstBusy.reserve(kSpots);
    for (const auto& b : f.Reading->POList()->List())
        for (const auto* p : b->PosizioniSullaSpiaggia()->ToArray()) {
            if (p->DataA < kStart) continue;
            const int32_t d = std::max(0, int32_t(DateTimeCore::DateOf(p->DataDa) - kStart));
            auto it = firstBusy.find(p->CellaId);
            if (it == firstBusy.end()) firstBusy.insert(p->CellaId, d);
            else if (d < it.value()) it.value() = d;
        }
    QHash<QString, int32_t> out;
    out.reserve(kSpots);
    for (const auto& s : f.Beach->Settori()->ReadOnlyList())
        for (const auto& c : s->Celle()->List()) out.insert(c->CellaId, firstBusy.value(c->CellaId, 83));
    return out;
}

void BM_SceltaPosto_GiorniLiberi(benchmark::State& state) {
    TFixture& f = Fixture();
    size_t spots = 0;
    int64_t sink = 0;
    BenchBesideFloor(
        state,
        [&] {
            const TSelezionaPosto_GiorniLiberi r = TSelezionaPosto_Regole::CalcolaGiorniLiberi(f.Reading, f.Beach->Id, kStart, QString());
            if (!r.OK) state.SkipWithError(r.ErrorText.toUtf8().constData());
            spots = r.GGLiberi ? size_t(r.GGLiberi->size()) : 0;
        },
        [&] { sink += FloorDays(f).size(); });
    benchmark::DoNotOptimize(sink);
    state.counters["spots"] = double(spots);
    state.counters["bookings"] = kBookings;
}
BENCHMARK(BM_SceltaPosto_GiorniLiberi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// a_thread above 0: the pool the drawing blends on is held to that many threads (as on a machine
// of that many cores).
void MappaConNumeri(benchmark::State& state, int a_thread) {
    TFixture& f = Fixture();
    const TSelezionaPosto_GiorniLiberi r = TSelezionaPosto_Regole::CalcolaGiorniLiberi(f.Reading, f.Beach->Id, kStart, QString());
    if (!r.OK) {
        state.SkipWithError("no free days");
        return;
    }
    TDisegnaInfo info;
    TStatoSpiaggiaCfg_Factory::PrepareDefaultItem(info.FCfg.get());
    info.FConvertitoreMetriPixels->FDeviceScale = 1;
    info.FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
    info.FDisegnaTesto_GGLiberi_SuCella = true;
    info.FDisegnaTesto_GGLiberi_SuCella_Dict = r.GGLiberi.get();
    info.FDisegnaTesto_GGOccupati_SuCella_Dict = r.GGOccupati.get();
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(&info, f.Beach, &bmp);
    TPeriodoDiOsservazione_SingoloGiorno oggi(kStart, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TDisegnaSpiaggia renderer;
    bool ok = true;
    // As the spot choice draws it: on a bitmap cleared first, where the sand leaves anything.
    info.FPulisciBitmap = true;
    auto draw = [&] {
        ok = renderer.DisegnaSpiaggia(&info, &oggi, nullptr, nullptr, f.Beach, &bmp, nullptr) && ok;
    };
    draw();
    // The floor: each spot's free picture scaled once to its place, and its number rendered
    // once per distinct value, both blitted.
    TIconeArea_Insieme_List_BitmapsCache icons;
    (void)icons.PreparaSeNecessario(f.Beach);
    const double k = info.FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels;
    std::map<int32_t, QImage> numbers;
    QImage icon;
    std::vector<std::pair<QPointF, const QImage*>> blits;
    for (const auto& sector : f.Beach->Settori()->ReadOnlyList())
        for (const auto& c : sector->Celle()->List()) {
            const QRectF rc(std::trunc(c->Layout_PosX * k), std::trunc(c->Layout_PosY * k), std::trunc(c->Layout_Larghezza * k),
                            std::trunc(c->Layout_Altezza * k));
            if (icon.isNull()) {
                const QImage* img = icons.GetBitmap(sector.get(), c.get(), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
                icon = img ? img->scaled(rc.size().toSize()) : QImage(rc.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            }
            const int32_t n = r.GGLiberi->value(c->CellaId);
            auto it = numbers.find(n);
            if (it == numbers.end()) {
                QImage t(40, 24, QImage::Format_ARGB32_Premultiplied);
                t.fill(Qt::transparent);
                QPainter tp(&t);
                tp.drawText(t.rect(), Qt::AlignCenter, QString::number(n));
                tp.end();
                it = numbers.emplace(n, t).first;
            }
            blits.push_back({rc.topLeft(), &icon});
            blits.push_back({rc.topLeft() + QPointF(0, -12), &it->second});
        }
    QImage floorBmp(bmp.size(), QImage::Format_ARGB32_Premultiplied);
    // Beside it, every picture the drawing itself blits (its numbers are large, on discs), at the
    // same places, from a list taken off a drawn map.
    BenchBlitRecordingBitmap recording(bmp.size());
    ok = renderer.DisegnaSpiaggia(&info, &oggi, nullptr, nullptr, f.Beach, &recording, nullptr) && ok;
    const std::vector<BenchBlitRecorder::TBlit> sameBlits = std::move(recording.Recorder().Blits);
    // The beach's background, which any drawing lays over the whole bitmap before its spots: the
    // library's sand tile as one opaque texture fill.
    const QImage* tile = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"imgSand"_s);
    const QBrush sabbia(tile ? tile->convertToFormat(QImage::Format_RGB32) : QImage());
    double same = 0, sand = 0;
    int64_t runs = 0;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    if (a_thread > 0) pool->setMaxThreadCount(a_thread);
    BenchBesideFloor(
        state, draw,
        [&] {
            floorBmp.fill(Qt::transparent);
            {
                QPainter p(&floorBmp);
                const auto s0 = TBenchClock::now();
                p.fillRect(floorBmp.rect(), sabbia);
                sand += BenchSeconds(s0, TBenchClock::now());
                for (const auto& [at, img] : blits) p.drawImage(at, *img);
            }
            const auto t0 = TBenchClock::now();
            floorBmp.fill(Qt::transparent);
            BenchBlit_Replay(sameBlits, &floorBmp);
            same += BenchSeconds(t0, TBenchClock::now());
            ++runs;
        });
    pool->setMaxThreadCount(threads);
    if (!ok) state.SkipWithError("map not drawn");
    if (runs > 0) {
        // The floor above timed both: the replay is reported apart.
        const double sameMs = same / double(runs) * 1e3;
        state.counters["floor_ms"] = state.counters["floor_ms"] - sameMs;
        state.counters["ratio"] = state.counters["floor_ms"] > 0 ? state.counters["op_ms"] / state.counters["floor_ms"] : 0;
        state.counters["same_pictures_ms"] = sameMs;
        state.counters["floor_background_ms"] = sand / double(runs) * 1e3;
        state.counters["ratio_same_pictures"] = sameMs > 0 ? state.counters["op_ms"] / sameMs : 0;
        state.counters["blit_px_per_spot"] = double(BenchBlit_Pixels(sameBlits)) / kSpots;
    }
    state.counters["bitmap_w"] = bmp.width();
    state.counters["bitmap_h"] = bmp.height();
    state.counters["pool_threads"] = a_thread > 0 ? a_thread : threads;
}

void BM_SceltaPosto_MappaConNumeri(benchmark::State& state) { MappaConNumeri(state, 0); }
BENCHMARK(BM_SceltaPosto_MappaConNumeri)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The same on a pool of two threads, as on a machine of two cores.
void BM_SceltaPosto_MappaConNumeri_DueThread(benchmark::State& state) { MappaConNumeri(state, 2); }
BENCHMARK(BM_SceltaPosto_MappaConNumeri_DueThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace SceltaPosto_Bench_detail
