// The price-list editor's work at every change of selection on a grid of 50 rows by 120 day
// columns (6000 priced cells): the content comparison through the grid texts (IsEqualTo), the
// deep copy (DeepClone) and a cell change followed by the comparison. Each runs beside a floor:
// copying the 6000 cell values into a plain vector, the least a comparison or copy must touch.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchBesideFloor_Support.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Grid_Bench_detail {

constexpr int32_t kRows = 50;
constexpr int32_t kColumns = 120;

std::unique_ptr<TPriceList_Grid_ViewModel> Grid() {
    auto g = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                 u"{S}"_s, nullptr, false);
    while (g->Rows()->Count() < kRows) (void)g->Rows()->AddRow();
    while (g->Columns()->Count() < kColumns) (void)g->Columns()->AddColumn();
    for (int32_t r = 1; r <= kRows; ++r)
        for (int32_t c = 1; c <= kColumns; ++c)
            g->Cells()->AddEmpty(r, c)->SetPrice(Currency::FromUnitsAndTenThousandths(20 + r, (c * 37) % 10000));
    return g;
}

int64_t Floor(const TPriceList_Grid_ViewModel* a_g, std::vector<Currency>& a_out) {
    a_out.clear();
    for (TPriceList_Grid_CellViewModel* c : a_g->Cells()->ToArray()) a_out.push_back(c->Value);
    return int64_t(a_out.size());
}

void BM_PriceListGrid_IsEqualTo(benchmark::State& state) {
    const auto a = Grid();
    const auto b = a->DeepClone();
    std::vector<Currency> values;
    bool eq = false;
    BenchBesideFloor(
        state, [&] { eq = a->IsEqualTo(b.get()); }, [&] { benchmark::DoNotOptimize(Floor(a.get(), values)); });
    if (!eq) state.SkipWithError("the copies differ");
}
BENCHMARK(BM_PriceListGrid_IsEqualTo)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PriceListGrid_DeepClone(benchmark::State& state) {
    const auto a = Grid();
    std::vector<Currency> values;
    BenchBesideFloor(
        state,
        [&] {
            auto c = a->DeepClone();
            benchmark::DoNotOptimize(c.get());
        },
        [&] { benchmark::DoNotOptimize(Floor(a.get(), values)); });
}
BENCHMARK(BM_PriceListGrid_DeepClone)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PriceListGrid_CellChangeThenCompare(benchmark::State& state) {
    const auto a = Grid();
    const auto saved = a->DeepClone();
    std::vector<Currency> values;
    int64_t n = 0;
    bool eq = true;
    BenchBesideFloor(
        state,
        [&] {
            const int32_t r = int32_t(n % kRows) + 1, c = int32_t((n * 7) % kColumns) + 1;
            ++n;
            a->Cells()->Find(r, c)->SetPrice(Currency::FromInt64(n % 90 + 1));
            eq = a->IsEqualTo(saved.get());
        },
        [&] { benchmark::DoNotOptimize(Floor(a.get(), values)); });
    benchmark::DoNotOptimize(eq);
}
BENCHMARK(BM_PriceListGrid_CellChangeThenCompare)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace PriceList_Grid_Bench_detail
