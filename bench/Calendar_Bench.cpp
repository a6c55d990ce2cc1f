// The multi-column calendar's work per resize and per paint: laying out 24 months, and drawing
// one view of the sheet with a period, today, a hovered day and an occupancy bar on every day.
// A paint walks all 24 months (the selection state runs through them) but draws only the visible
// band, so it should stay well within one frame of a 60 Hz screen.
#include <benchmark/benchmark.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "Foundation/Calendar_Painter_Unit.h"
#include "Foundation/Calendar_Selection_Unit.h"
#include "Foundation/Calendar_SlotModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/Calendar_Style_Unit.h"

namespace {

// Text needs a GUI application; made once, offscreen, when no application exists yet, and kept
// to the end of the process (destroying it among the static destructors is too late).
bool AssicuraApplicazioneGui() {
    static QGuiApplication* app = nullptr;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    if (QCoreApplication::instance()) return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "calvexa_bench";
    static char* argv[] = {nome, nullptr};
    app = new QGuiApplication(argc, argv);
    return true;
}

void BM_Calendar_LayoutOf24Months(benchmark::State& state) {
    const TCalendarCellLayout layout;
    for (auto _ : state) {
        TCalendar_MonthSlot_List slots;
        benchmark::DoNotOptimize(TCalendarSlotFactory::UpdateSlots(2024, 1, 24, layout, 0, 1014, slots));
    }
}
BENCHMARK(BM_Calendar_LayoutOf24Months)->Unit(benchmark::kMicrosecond);

void BM_Calendar_PaintOneView(benchmark::State& state) {
    if (!AssicuraApplicazioneGui()) {
        state.SkipWithError("no GUI application");
        return;
    }
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    (void)TCalendarSlotFactory::UpdateSlots(2024, 1, 24, layout, 0, 1014, slots);
    const auto style = TCalendar_Style_Factory::Create_Dark();
    TCalendar_Selection sel;
    sel.Reset();
    (void)sel.SetKind(TCalendar_SelectionKind::csk_TwoOrMoreDays);
    sel.SelectDate(DateTimeCore::EncodeDate(2024, 7, 8));
    sel.SelectDate(DateTimeCore::EncodeDate(2024, 7, 21));
    TCalendar_Stat_perDay stat;
    const TDateTime primo = DateTimeCore::EncodeDate(2024, 1, 1);
    for (int i = 0; i < 731; ++i) (void)stat.Add(primo + i, (i * 37) % 101);

    TCalendar_PaintParams par;
    par.Slots = &slots;
    par.Style = style.get();
    par.Selection = &sel;
    par.DayContent = TCalendar_DayContent::cdc_PercentBusy;
    par.Stat = &stat;
    par.Today = DateTimeCore::EncodeDate(2024, 7, 15);
    par.MouseOver_Exists = true;
    par.MouseOver_Date = DateTimeCore::EncodeDate(2024, 7, 24);
    par.ViewportPosition = QPointF(0, slots.FindMonth_byYM(2024, 7)->TitleRect.top());
    par.ViewSize = QSizeF(1014, 573);
    QImage img(par.ViewSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        benchmark::DoNotOptimize(TCalendar_Painter::Paint(p, par));
    }
}
BENCHMARK(BM_Calendar_PaintOneView)->Unit(benchmark::kMicrosecond);

}  // namespace
