// Opening the desk's screens at 3,000 spots, offscreen, from the operator's command to the first
// frame painted, each beside a floor measured in the same process (the same window painted once
// more, with what it shows already there) and their ratio. Where a screen reads in the background,
// the time to its waiting message and the time to the finished screen are both given, with the
// longest time the main thread was held by one event meanwhile (what the desk feels as a freeze).
//   - the tableau of a 3,000-spot beach over a 184-day season with 20,000 bookings;
//   - the statistics window over 3,000 spots and 20,000 bookings in 120 days, with 200 items.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextBrowser>
#include <QtCore/qtestsupport_core.h>
#include <algorithm>
#include <chrono>
#include <memory>

#include "BenchBesideFloor_Support.h"
#include "StatisticsSeason_Support.h"
#include "Tableau_Season_Support.h"
#include "UI/Statistiche/Frame_StatoSpiaggia_Stat_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"

using namespace Qt::StringLiterals;

namespace OpeningScreens_Bench_detail {

namespace tab = tableauseason_bench;
namespace statw = statseason_bench;

constexpr int kHangMs = 60000;

// The longest single stretch between two turns of the main thread's event loop.
class TStallo {
public:
    TStallo() {
        FConn = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [this] { Batti(); });
    }
    ~TStallo() { QObject::disconnect(FConn); }
    void Inizia() {
        FLast = TBenchClock::now();
        FMax = 0;
    }
    void Batti() {
        const auto now = TBenchClock::now();
        FMax = std::max(FMax, BenchSeconds(FLast, now));
        FLast = now;
    }
    double MaxMs() {
        Batti();
        return FMax * 1e3;
    }

private:
    QMetaObject::Connection FConn;
    TBenchClock::time_point FLast;
    double FMax = 0;
};

// Paints the window as the screen would show it next; its bitmap is kept so nothing is skipped.
void Dipingi(QWidget* a_w, QImage& a_img) {
    if (a_img.size() != a_w->size()) a_img = QImage(a_w->size(), QImage::Format_ARGB32_Premultiplied);
    a_w->render(&a_img);
    benchmark::DoNotOptimize(a_img.constBits());
}

// Opens a screen through a_apri, paints its waiting state, waits until a_pronta says its figures are
// there and paints them; the floor is one more paint of the finished screen.
template <typename Frame, typename Apri, typename Pronta>
void MisuraApertura(benchmark::State& state, Apri a_apri, Pronta a_pronta, const char* a_maiPronta) {
    QImage img;
    TStallo stallo;
    double waiting = 0, shown = 0, stall = 0, floor = 0;
    std::unique_ptr<Frame> frame;
    for (auto _ : state) {
        frame.reset();
        QCoreApplication::processEvents();
        const auto t0 = TBenchClock::now();
        stallo.Inizia();
        frame = a_apri();
        Dipingi(frame.get(), img);
        const auto t1 = TBenchClock::now();
        if (!QTest::qWaitFor([&] { return a_pronta(*frame); }, kHangMs)) state.SkipWithError(a_maiPronta);
        Dipingi(frame.get(), img);
        const auto t2 = TBenchClock::now();
        stall += stallo.MaxMs();
        Dipingi(frame.get(), img);
        const auto t3 = TBenchClock::now();
        state.SetIterationTime(BenchSeconds(t0, t2));
        waiting += BenchSeconds(t0, t1);
        shown += BenchSeconds(t0, t2);
        floor += BenchSeconds(t2, t3);
    }
    frame.reset();
    const double n = double(state.iterations());
    state.counters["waiting_ms"] = waiting / n * 1e3;
    state.counters["op_ms"] = shown / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["longest_stall_ms"] = stall / n;
    state.counters["ratio"] = floor > 0 ? shown / floor : 0;
}

// The tableau over the beach window: the waiting message, then the page built on a worker task
// and shown.
void BM_OpenScreen_Tableau(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = tab::Beach();
    const auto list = tab::Bookings(first);
    const TFrame_Tableau_Browser::TBuilder builder = [&](const QString&) {
        return TTableau_Costruzione::DaDati(list.get(), beach.get(), first, first + tab::kDays - 1);
    };
    MisuraApertura<TFrame_Tableau_Browser>(
        state,
        [&] {
            auto frame = std::make_unique<TFrame_Tableau_Browser>(nullptr, builder);
            frame->resize(1280, 760);
            frame->Prepara(u"{BEACH}"_s);
            frame->show();
            return frame;
        },
        [](const TFrame_Tableau_Browser& a_f) { return a_f.IsShowingPage(); }, "the page never showed");
}
BENCHMARK(BM_OpenScreen_Tableau)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The statistics window over the season the beach view holds (3,000 spots, 20,000 bookings of 1 to
// 3 spots over 120 days, 200 equipment items, as the core benchmark of its full update builds
// them): its waiting overlay, then the full update read on a worker and shown.
void BM_OpenScreen_Statistics(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    statw::ImpostaProgetto("calvexa_bench_ui");
    MisuraApertura<TFrame_StatoSpiaggia_Stat>(
        state,
        [&] {
            auto frame = std::make_unique<TFrame_StatoSpiaggia_Stat>(nullptr);
            frame->MostraMessaggio = [&state](const QString& a_m) { state.SkipWithError(a_m.toStdString().c_str()); };
            frame->resize(1280, 760);
            frame->Prepare(u"{BENCH}"_s);
            frame->show();
            return frame;
        },
        [](const TFrame_StatoSpiaggia_Stat& a_f) { return a_f.ResultsArrived() > 0 && !a_f.OverlayVisible(); },
        "the figures never showed");
}
BENCHMARK(BM_OpenScreen_Statistics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace OpeningScreens_Bench_detail
