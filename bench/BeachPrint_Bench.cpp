// The beach on paper: a 3,000-spot beach rendered for white paper, the picture printed on four
// sheets to PDF, and its furnishings grid (60 x 50 cells) printed on as many sheets as the cells
// need. The counters give the time per sheet.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>

#include "BenchBeach_Support.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/DrawFourPageBitmap_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace {

// Sizes the drawn beach only. The furnishings grid fixes its own 50 by 60 cells, so a change here
// leaves that benchmark as it was.
constexpr int kPosti = 3000;

void PreparaSpiaggia() {
    // A static local is initialised on the first call, so the benchmarks that call this share one
    // beach whichever of them runs first, and later calls cost next to nothing.
    static const bool fatto = [] {
        BenchBeach_PreparaAmbiente("beach_print_bench");
        auto topologia = std::make_unique<TTopologia>();
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kPosti, 10, [](const TCellaNelSettore&, int) {});
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        // The drawing calls below are given no topology, so the beach has to be in the
        // application's model before them. The model takes ownership, which keeps the beach alive
        // after this lambda returns.
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        return true;
    }();
    (void)fatto;
}

void BM_BeachPrint_RenderForWhitePaper(benchmark::State& state) {
    PreparaSpiaggia();
    QSize size;
    for (auto _ : state) {
        auto bmp = TDisegnaSpiaggia_PerStampa::Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(QStringLiteral("{BENCH}"), nullptr, 0, QStringLiteral("Bench"),
                                                                                               nullptr, nullptr, 5);
        // SkipWithError marks the run as failed but does not leave the iteration, so the size is
        // read in the else branch, where the picture exists.
        if (!bmp) state.SkipWithError("no picture");
        else size = bmp->size();
        benchmark::DoNotOptimize(bmp);
    }
    state.counters["width_px"] = size.width();
    state.counters["height_px"] = size.height();
}
BENCHMARK(BM_BeachPrint_RenderForWhitePaper)->Unit(benchmark::kMillisecond);

void BM_BeachPrint_FourSheetsToPdf(benchmark::State& state) {
    PreparaSpiaggia();
    // Rendered once before the loop, so that the time per sheet holds the printing and not the
    // drawing.
    auto picture = TDisegnaSpiaggia_PerStampa::Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(QStringLiteral("{BENCH}"), nullptr, 0, QString(), nullptr,
                                                                                                  nullptr, 5);
    if (!picture) return state.SkipWithError("no picture");
    QTemporaryDir dir;
    auto layer = std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    TPrinterLayer::Install(layer);
    TPrintBitmap_Settings s;
    s.SetDefaults();
    // Two by two pages give the four sheets that the 4.0 in the counter below stands for; change
    // them together.
    s.PagesH = s.PagesV = 2;
    for (auto _ : state) {
        // QImage shares its pixels until one side writes, so this copy is cheap and every pass
        // starts from the same picture.
        QImage copia = *picture;
        TDrawFourPageBitmap drawer;
        QString errore;
        if (!drawer.Print(copia, QStringLiteral("Bench"), &s, errore)) state.SkipWithError("print failed");
    }
    // The layer was built on the path of dir, which is deleted when the function returns, so it is
    // taken out first.
    TPrinterLayer::Install(nullptr);
    // A rate divides by the elapsed seconds and kInvert turns it over, giving seconds per sheet:
    // 10 passes in 4 s are 40 sheets, 10 per second, shown as 0.1.
    state.counters["per_sheet"] =
        benchmark::Counter(4.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BeachPrint_FourSheetsToPdf)->Unit(benchmark::kMillisecond);

void BM_BeachPrint_FurnishingsGridAutomaticSheets(benchmark::State& state) {
    PreparaSpiaggia();
    TGrigliaArredi_Model_List model(QStringLiteral("Bench  |  10/07/2026"), 46213, QStringLiteral("{BENCH}"), QStringLiteral("B Bench"), 50, 60);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 60; ++c) {
            const QString label = QString::number(r * 60 + c + 1) + QStringLiteral(" Omb");
            // Every third cell along a row is occupied, shifted by one on each next row: 20 of 60
            // in a row, 1,000 in all.
            if ((r + c) % 3 == 0) model.AddOccupaidSlot(r, c, label, QStringLiteral("2 lettini, 1 sdraio"), QStringLiteral("Rossi Mario"), QStringLiteral("12/07/26"));
            else model.AddFreeSlot(r, c, label);
        }
    TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
    // Print is not handed this clip. It is built from the same grid size and cfg just to learn the
    // number of sheets for the counters.
    const TGrigliaArredi_Stampa_Clip clip(50, 60, cfg, 29.7 - 5, 21 - 4);
    QTemporaryDir dir;
    for (auto _ : state) {
        // Made anew in each pass on the same name, so opening and closing the document is timed
        // and the directory keeps a single PDF.
        QPdfWriter w(dir.filePath(QStringLiteral("grid.pdf")));
        w.setResolution(300);
        QString errore;
        if (!TGrigliaArredi_Stampa::Print(&w, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, &model, errore))
            state.SkipWithError("print failed");
    }
    state.counters["sheets"] = clip.FNumeroDiPagine;
    state.counters["per_sheet"] = benchmark::Counter(double(clip.FNumeroDiPagine) * double(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BeachPrint_FurnishingsGridAutomaticSheets)->Unit(benchmark::kMillisecond);

}  // namespace
