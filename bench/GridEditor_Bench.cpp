// The grid editor at its largest beach: an 80 x 40 grid full of elements (3,200 spots in two
// sectors). Each step runs beside its floor in the same process (the least any implementation
// must do) and reports both and their ratio:
//   - loading the beach into the grid, beside copying every spot and writing its key text;
//   - numbering the grid, beside writing a number and a code into every element;
//   - writing the grid back into the topology, beside cloning every spot into new lists;
//   - saving: writing back and replacing the topology file, beside replacing the file with the
//     same JSON text made beforehand (json_text_ms: the share of the topology writer's text).
#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BenchBesideFloor_Support.h"
#include "BenchGridBeach_Support.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kCols = 80;
constexpr int kRows = 40;
const QString kBeachId = u"{BEEF0000-0000-0000-0000-000000000080}"_s;

std::unique_ptr<TTopologia> GrandeSpiaggia() {
    auto t = std::make_unique<TTopologia>();
    (void)t->Spiagge()->Add(BenchGridBeach(kBeachId, kCols, kRows, u"{RES}"_s));
    return t;
}

// What any load must do: every spot copied and its key text written into a cell.
size_t FloorCarica(const TTopologia* a_t, std::vector<QString>& a_cells, std::vector<std::unique_ptr<TCellaNelSettore>>& a_copie) {
    a_copie.clear();
    a_cells.assign(size_t(kCols) * kRows, QString());
    int id = 0;
    for (const auto& settore : a_t->Spiagge()->Find(kBeachId)->Settori()->ReadOnlyList())
        for (const auto& c : settore->Celle()->List()) {
            a_copie.push_back(c->DeepClone());
            a_cells[size_t((c->RigaFisica - 1) * kCols + c->Colonna - 1)] = u"VM"_s + QString::number(++id);
        }
    return a_copie.size();
}
}  // namespace

static void BM_GridEditor_Load80x40(benchmark::State& state) {
    auto t = GrandeSpiaggia();
    TGridEditor_Model m;
    std::vector<QString> cells;
    std::vector<std::unique_ptr<TCellaNelSettore>> copie;
    BenchBesideFloor(
        state, [&] { benchmark::DoNotOptimize(m.ImpostaSpiaggiaId(t.get(), kBeachId).Esito); },
        [&] { benchmark::DoNotOptimize(FloorCarica(t.get(), cells, copie)); });
    state.counters["spots"] = double(m.GridController().GetCount());
}
BENCHMARK(BM_GridEditor_Load80x40)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_GridEditor_Number80x40(benchmark::State& state) {
    auto t = GrandeSpiaggia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), kBeachId);
    const QList<TCellVM*> vms = m.GridController().ToArray();
    BenchBesideFloor(
        state,
        [&] { benchmark::DoNotOptimize(m.Numera(TOrdinamentoElementiInGriglia::ColonneAZ_Righe19, u"R"_s, {}, 1)); },
        [&] {
            int n = 0;
            for (TCellVM* vm : vms) {
                vm->FNumero = ++n;
                vm->FDisplayText = u"R"_s + QString::number(n);
            }
            benchmark::DoNotOptimize(n);
        });
}
BENCHMARK(BM_GridEditor_Number80x40)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_GridEditor_WriteBack80x40(benchmark::State& state) {
    auto t = GrandeSpiaggia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), kBeachId);
    BenchBesideFloor(
        state,
        [&] {
            QString id = kBeachId;
            benchmark::DoNotOptimize(m.SalvaGrigliaNellaTopologia(t.get(), id));
            m.ConfermaUltimaScrittura(id);
        },
        [&] {
            std::vector<std::unique_ptr<TCellaNelSettore>> copie;
            copie.reserve(size_t(kCols) * kRows);
            for (const auto& settore : t->Spiagge()->Find(kBeachId)->Settori()->ReadOnlyList())
                for (const auto& c : settore->Celle()->List()) copie.push_back(c->DeepClone());
            benchmark::DoNotOptimize(copie.size());
        });
    state.counters["spots"] = double(t->Spiagge()->Find(kBeachId)->Settori()->ContaCelle().TotaleCelle);
}
BENCHMARK(BM_GridEditor_WriteBack80x40)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_GridEditor_Save80x40(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Topologia/topologia.json"_s);
    const QString floorPath = dir.filePath(u"floor.json"_s);
    auto t = GrandeSpiaggia();
    TGridEditor_Model m;
    (void)m.ImpostaSpiaggiaId(t.get(), kBeachId);
    const QByteArray bytes = TCalvexa_Topologia_JsonWriter::ScriviTopologia(t.get()).toUtf8();
    BenchBesideFloor(
        state, [&] { benchmark::DoNotOptimize(TGridEditor_Salvataggio::SalvaInFile(m, path, false).Ok); },
        [&] {
            QSaveFile f(floorPath);
            if (f.open(QIODevice::WriteOnly)) {
                f.write(bytes);
                benchmark::DoNotOptimize(f.commit());
            }
        });
    state.counters["bytes"] = double(bytes.size());
    // How much of the save is the topology's JSON text alone (the shared writer).
    const auto t0 = TBenchClock::now();
    benchmark::DoNotOptimize(TCalvexa_Topologia_JsonWriter::ScriviTopologia(t.get()).size());
    state.counters["json_text_ms"] = BenchSeconds(t0, TBenchClock::now()) * 1e3;
}
BENCHMARK(BM_GridEditor_Save80x40)->UseManualTime()->Unit(benchmark::kMillisecond);
