// One full paint of the grid of days, as the busy-days tab of the arrivals view shows a 120-day
// season of a 3,000-spot beach, scrolled to its middle: every visible cell filled by its booking
// state, the bars, the tints, the headers and the row-header panel. The floor is the same number
// of cells drawn as a plain fillRect and drawText of a number each on an image of the same size.
#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <memory>

#include "../BenchBesideFloor_Support.h"
#include "UI/ArriviPartenze/Frame_Grid_ColumDays_RowResourceOrSpotOrGuests_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"

using namespace Qt::StringLiterals;

namespace GridOfDays_Paint_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kDays = 120;

// About 20,000 bookings of a few days each, spread over the spots and the season.
std::shared_ptr<TGrid_CountResourcePerDay_Model> BusyModel() {
    auto m = std::make_shared<TGrid_CountResourcePerDay_Model>();
    for (int s = 0; s < kSpots; ++s) {
        if (s > 0 && s % 10 == 0) m->AddRow_Empty();
        m->AddRow_Resource(u"{S%1}"_s.arg(s), u"Posto %1"_s.arg(s + 1));
    }
    const TDateTime d0 = DateTimeCore::EncodeDate(2025, 5, 15);
    uint32_t seed = 12345;
    const auto rnd = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const TPOTipo_Enum stati[] = {TPOTipo_Enum::POTipo_Prenotazione, TPOTipo_Enum::POTipo_Occupazione,
                                  TPOTipo_Enum::POTipo_Prenotazione_InAttesa, TPOTipo_Enum::POTipo_Prenotazione_Annullata};
    for (int b = 0; b < 20000; ++b) {
        const QString id = u"{S%1}"_s.arg(rnd(kSpots));
        const int start = int(rnd(kDays - 7));
        const int len = 1 + int(rnd(7));
        const TPOTipo_Enum st = stati[rnd(4)];
        for (int d = start; d < start + len; ++d) {
            m->AddCell(id, d0 + d, 1);
            m->AddCellBookingState(id, d0 + d, st);
        }
    }
    return m;
}

void BM_GridOfDays_FullPaint_Middle(benchmark::State& state) {
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests frame;
    frame.resize(1600, 900);
    frame.Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Spots_IsBusy_perDay, BusyModel());
    frame.show();
    frame.grid->horizontalScrollBar()->setValue(frame.grid->horizontalScrollBar()->maximum() / 2);
    frame.grid->verticalScrollBar()->setValue(frame.grid->verticalScrollBar()->maximum() / 2);
    frame.SetCurrentCell(frame.RowCount() / 2, frame.ColumnCount() / 2);
    QImage target(frame.size(), QImage::Format_ARGB32_Premultiplied);
    const QSize vp = frame.grid->viewport()->size();
    const int cols = vp.width() / 50 + 2;
    const int rows = vp.height() / 30 + 2;
    QImage floorImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
    state.counters["cells"] = double(cols * rows);
    BenchBesideFloor(
        state,
        [&] {
            QPainter p(&target);
            frame.render(&p);
        },
        [&] {
            QPainter p(&floorImage);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const QRect rc(200 + c * 50, 60 + r * 30, 50, 30);
                    p.fillRect(rc, QColor::fromRgba(((r + c) % 2) ? 0xFFFF0000u : 0x6690EE90u));
                    p.drawText(rc, Qt::AlignRight | Qt::AlignVCenter, QString::number(r + c));
                }
        });
}
BENCHMARK(BM_GridOfDays_FullPaint_Middle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace GridOfDays_Paint_Bench_detail
