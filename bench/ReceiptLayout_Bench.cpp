// The default sales receipt of 500 items, 20 VAT groups and three payments rendered from its
// layout to text lines. Reports the time per receipt beside a floor measured here (the least any
// rendering must do: every output line made once as a string of its width and appended to one
// reserved list) and the ratio.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Printing/TESCPOS_Ticket_Generator_Raw_Unit.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace ReceiptLayout_Bench_detail {

constexpr int kItems = 500;
constexpr int kGroups = 20;

std::unique_ptr<TESCPOS_Ticket_Values> Sale() {
    auto v = std::make_unique<TESCPOS_Ticket_Values>();
    v->OperatorDisplayText = u"Anna"_s;
    v->DeviceDisplayText = u"D1"_s;
    v->OrderDisplayText = u"N. 17"_s;
    v->OrderEventDisplayText = u"Ombrellone 12"_s;
    Currency total;
    for (int n = 1; n <= kItems; ++n) {
        auto row = std::make_unique<TESCPOS_Ticket_Items_Values_Row>();
        row->Quantity = 1 + n % 3;
        row->ItemDescription = n % 4 == 0 ? u"Ombrellone fila %1 con due lettini"_s.arg(n) : u"Bibita %1"_s.arg(n);
        row->ItemUnitPrice_plusVAT = Currency::FromRaw(int64_t(150 + n % 900) * 100);
        row->ItemTotalPrice_plusVAT = Currency::FromRaw(int64_t(150 + n % 900) * 100 * row->Quantity);
        row->VATGroupCode = u"G%1"_s.arg(n % kGroups);
        total += row->ItemTotalPrice_plusVAT;
        v->Items()->Add(std::move(row));
    }
    v->Items()->AddDiscount(u"Sconto"_s, Currency(-5));
    v->Items()->SubTotal_plutVAT = total;
    v->Items()->Total_plutVAT = total - Currency(5);
    for (int g = 0; g < kGroups; ++g) {
        v->VATTable()->AddGroup(u"G%1"_s.arg(g), u"Aliquota %1"_s.arg(g), Currency(g + 1));
        v->VATTable()->AddTaxable(u"G%1"_s.arg(g), Currency(100 + g), Currency(g), Currency(100 + 2 * g));
    }
    for (const char* d : {"Contanti", "Carta"}) {
        auto p = std::make_unique<TESCPOS_Ticket_Payments_Values_Row>();
        p->Description = QString::fromLatin1(d);
        p->Value = Currency(1000);
        v->Payments()->Add(std::move(p));
    }
    return v;
}

// The least work for these lines: each made once at its width and appended.
double FloorMs(const QStringList& a_lines) {
    QElapsedTimer t;
    t.start();
    QStringList out;
    out.reserve(a_lines.size());
    for (const QString& l : a_lines) out.append(QString(l.size(), u' '));
    benchmark::DoNotOptimize(out.constData());
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace ReceiptLayout_Bench_detail

using namespace ReceiptLayout_Bench_detail;

static void BM_ReceiptLayout_SalesReceipt_500Items_20VATGroups(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    const auto values = Sale();
    auto printer = std::make_unique<TPrinterPhys>();
    printer->CharactersPerLine_fontA = 48;
    double op = 0, floor = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QStringList out =
            TESCPOS_Ticket_Generator_Raw::Generate({}, TESCPOS_Ticket_PrintAs::eptpas_ScontrinoPOS, layout.get(), values.get(), printer.get());
        op = double(t.nsecsElapsed()) / 1e6;
        lines = out.size();
        benchmark::DoNotOptimize(out.constData());
        floor = FloorMs(out);
    }
    state.counters["op_ms"] = op;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ReceiptLayout_SalesReceipt_500Items_20VATGroups)->Unit(benchmark::kMillisecond)->Iterations(20);
