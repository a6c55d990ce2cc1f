// The price grid by days at its largest: 50 row groups by 120 day columns, every cell priced.
// Three operations: building the table's texts from the grid (Prepare), painting the whole frame
// once (showing it), and one cell's new price shown (its text made again and its place painted).
// Floors, in the same process: the 6,000 money texts made into an array; the visible cells'
// texts drawn at their places on a picture of the table's size; one money text made and drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <memory>
#include <vector>

#include "../BenchBesideFloor_Support.h"
#include "Foundation/Currency_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceGridDays_Bench_detail {

constexpr int kRows = 50;
constexpr int kColumns = 120;

std::unique_ptr<TPriceListVMData> Data() {
    auto d = std::make_unique<TPriceListVMData>();
    d->Grids = std::make_unique<TPriceList_Grid_ViewModel_List>();
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->Clear();
    g->GridId = u"{BENCH}"_s;
    g->SeasonId = u"{S}"_s;
    for (int r = 1; r <= kRows; ++r) {
        auto row = std::make_unique<TPriceList_Grid_RowViewModel>();
        row->RowIndexBase1 = r;
        row->ValueStart = 2 * r - 1;
        row->ValueEnd = r == kRows ? 0 : 2 * r;
        g->Rows()->Add(std::move(row));
    }
    for (int c = 1; c <= kColumns; ++c) {
        auto col = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        col->ColumnIndexB1 = c;
        col->ValueStart = c;
        g->Columns()->Add(std::move(col));
    }
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            g->Cells()->AddEmpty(r, c)->SetPrice(Currency::FromUnitsAndTenThousandths(5 + r + c, (r * 37 + c) % 100 * 100));
    d->Grids->Add(std::move(g));
    return d;
}

struct TScene {
    std::unique_ptr<TPriceListVMData> D = Data();
    TFrame_PriceList_Grid_Days F;
    TScene() {
        F.InitAfterSetParent();
        F.resize(1280, 800);
        F.show();
        QCoreApplication::processEvents();
        F.Prepare(D.get(), u"{BENCH}"_s);
        QCoreApplication::processEvents();
    }
    TPriceList_Grid_ViewModel* Grid() const { return D->Grids->Find_byGridId(u"{BENCH}"_s); }
};

// Made once and left to the process's end: its widgets must not outlive the application object.
TScene& Scene() {
    static TScene* s = new TScene;
    return *s;
}

void BM_PriceGridDays_BuildTableModel(benchmark::State& state) {
    TScene& s = Scene();
    const auto cells = s.Grid()->Cells()->ToArray();
    std::vector<QString> texts;
    BenchBesideFloor(
        state, [&] { s.F.Prepare(s.D.get(), u"{BENCH}"_s); },
        [&] {
            texts.clear();
            texts.reserve(size_t(cells.size()));
            for (const TPriceList_Grid_CellViewModel* c : cells) texts.push_back(c->GetDisplayText());
        });
    QCoreApplication::processEvents();
    state.counters["cells"] = double(s.F.TableModel()->rowCount() * (s.F.TableModel()->columnCount() - 1));
}
BENCHMARK(BM_PriceGridDays_BuildTableModel)->UseManualTime()->Unit(benchmark::kMillisecond);

// The visible cells' places and texts, for the floors.
struct TVisible {
    std::vector<std::pair<QRect, QString>> Cells;
};

TVisible VisibleCells(TScene& a_s) {
    TVisible v;
    QTableView* t = a_s.F.sg();
    const QRect area = t->viewport()->rect();
    for (int r = 0; r < a_s.F.TableModel()->rowCount(); ++r)
        for (int c = 0; c < a_s.F.TableModel()->columnCount(); ++c) {
            const QRect rc = t->visualRect(a_s.F.TableModel()->index(r, c));
            if (rc.isValid() && rc.intersects(area)) v.Cells.push_back({rc, a_s.F.TableModel()->Cell(r, c)});
        }
    return v;
}

void BM_PriceGridDays_Show(benchmark::State& state) {
    TScene& s = Scene();
    const TVisible v = VisibleCells(s);
    QImage canvas(s.F.size(), QImage::Format_ARGB32_Premultiplied);
    BenchBesideFloor(
        state, [&] { s.F.repaint(); },
        [&] {
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            for (const auto& [rc, text] : v.Cells) p.drawText(rc, int(Qt::AlignRight | Qt::AlignVCenter), text);
        });
    state.counters["visible_cells"] = double(v.Cells.size());
}
BENCHMARK(BM_PriceGridDays_Show)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PriceGridDays_RedrawOneCell(benchmark::State& state) {
    TScene& s = Scene();
    s.F.Prepare(s.D.get(), u"{BENCH}"_s);
    s.F.repaint();
    constexpr int32_t kRow = 3, kColumn = 4;
    TPriceList_Grid_CellViewModel* cell = s.Grid()->Cells()->Find(kRow, kColumn);
    const QRect rc = s.F.sg()->visualRect(s.F.TableModel()->index(kRow - 1, kColumn));
    QImage canvas(rc.size(), QImage::Format_ARGB32_Premultiplied);
    int64_t n = 0;
    BenchBesideFloor(
        state,
        [&] {
            cell->SetPrice(Currency::FromUnitsAndTenThousandths(10 + (++n % 50), 0));
            s.F.RedrawCell(kRow, kColumn);
            QCoreApplication::processEvents();
        },
        [&] {
            const QString text = cell->GetDisplayText();
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            p.drawText(canvas.rect(), int(Qt::AlignRight | Qt::AlignVCenter), text);
        });
    if (s.F.TableModel()->Cell(kRow - 1, kColumn) != cell->GetDisplayText()) state.SkipWithError("the cell was not redrawn");
}
BENCHMARK(BM_PriceGridDays_RedrawOneCell)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace PriceGridDays_Bench_detail
