// The booking receipt of 500 item rows rendered for the ticket printer: as ESC/POS bytes (the
// virtual port path) and as markup converted into the spooler job. Each reports its time per
// receipt beside a floor measured here (the least any rendering must do: every output byte
// looked up once in a 256-entry table and appended to one reserved byte array) and the ratio.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <array>
#include <memory>

#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterControlCodes_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingReceipt_Bench_detail {

constexpr int kItemRows = 500;

std::unique_ptr<TPrintTicket_Model> Receipt() {
    auto m = TPOSPrinter_TicketModelFactory_Calvexa::CreateDemoTicketModel();
    m->Items.Clear();
    for (int n = 1; n <= kItemRows; ++n) {
        auto i = std::make_unique<TTicketItem>();
        // Every fifth row a two-line text with accents that wraps, as spots with their dates do.
        i->ItemText = n % 5 == 0 ? u"Ombrellone fila %1 con lettini e sdraio, perché è l'ultimo\nda 01/ago/2026 a 15/ago/2026"_s.arg(n)
                                 : u"Lettino %1 Niccolò"_s.arg(n);
        i->Days = 1 + n % 15;
        i->Quantity = 1 + n % 3;
        i->UnitPrice = Currency(10 + n % 40);
        i->TotalPrice = Currency((10 + n % 40) * (1 + n % 3));
        i->ItemText_IsBold = n % 5 == 0;
        m->Items.Add(std::move(i));
    }
    return m;
}

// The least work for an output of a_size bytes: each byte looked up and appended.
double FloorMs(qsizetype a_size) {
    static const auto table = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) t[size_t(b)] = char(b ^ 0x20);
        return t;
    }();
    QElapsedTimer t;
    t.start();
    QByteArray out;
    out.reserve(a_size);
    for (qsizetype i = 0; i < a_size; ++i) out.append(table[size_t(i & 0xFF)]);
    benchmark::DoNotOptimize(out.constData());
    return double(t.nsecsElapsed()) / 1e6;
}

void Report(benchmark::State& state, double a_opMs, double a_floorMs, qsizetype a_bytes) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
    state.counters["bytes"] = double(a_bytes);
}

}  // namespace BookingReceipt_Bench_detail

using namespace BookingReceipt_Bench_detail;

static void BM_BookingReceipt_500Rows_EscPos(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto model = Receipt();
    TPrinterServer_ServerSide_Cfg cfg;
    cfg.PrinterColumnCount = 48;
    double op = 0, floor = 0;
    qsizetype size = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TPOSPrinter_TicketModelFactory_Calvexa f;
        const QByteArray bytes = f.ToESCPOSBytes(model.get(), &cfg);
        op = double(t.nsecsElapsed()) / 1e6;
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
        floor = FloorMs(size);
    }
    Report(state, op, floor, size);
}
BENCHMARK(BM_BookingReceipt_500Rows_EscPos)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_BookingReceipt_500Rows_MarkupToSpoolerJob(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto model = Receipt();
    TPrinterServer_ServerSide_Cfg cfg;
    cfg.PrinterColumnCount = 48;
    double op = 0, floor = 0;
    qsizetype size = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TPOSPrinter_TicketModelFactory_Calvexa f;
        const QString markup = f.ToText(model.get(), &cfg);
        QByteArray job;
        const bool ok = TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(markup, job);
        op = double(t.nsecsElapsed()) / 1e6;
        if (!ok) state.SkipWithError("conversion failed");
        size = job.size();
        benchmark::DoNotOptimize(job.constData());
        floor = FloorMs(size);
    }
    Report(state, op, floor, size);
}
BENCHMARK(BM_BookingReceipt_500Rows_MarkupToSpoolerJob)->Unit(benchmark::kMillisecond)->Iterations(20);
