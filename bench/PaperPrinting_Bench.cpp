// Paper printing to PDF through the printer layer: a column list of 5,000 rows (over 200 A4
// pages, the counting pass laying them out without drawing) and a booking receipt of 200
// purchase rows (the rows that fit one page). Each reports its time per page.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/PrintListModel_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"

using namespace Qt::StringLiterals;

namespace PaperPrinting_Bench_detail {

// Text on a page needs the fonts of a GUI application (offscreen).
void EnsureGuiApp() {
    // Qt allows one application object per process, so a second call, or a host that already made
    // one, returns here.
    if (QCoreApplication::instance()) return;
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable has to
    // be set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "calvexa_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// Holds no rows: each text is computed from the row and column id asked for, so the adapter adds
// little to the time measured.
class TRows final : public TPrintList_DataAdapter_Base {
public:
    int32_t GetDataRowCount() override { return 5000; }
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override {
        // Rows count from 0 and the printed places from 1: row 0 gives "Posto 1", row 4999 "Posto
        // 5000". Any column id other than 1 gets the customer text.
        return a_columnId == 1 ? Format(u"Posto %d"_s, {a_row + 1}) : u"Rossi Mario, 2 lettini e un ombrellone"_s;
    }
    TPrintList_RowType_Enum GetDataRowType(int32_t a_row) override {
        // The last row of every ten is a sub row: 9, 19 and so on up to 4999, 500 in all.
        return a_row % 10 == 9 ? TPrintList_RowType_Enum::prt_RigaDati_Sub : TPrintList_RowType_Enum::prt_RigaDati;
    }
};

void PrintList_5000Rows(benchmark::State& state) {
    EnsureGuiApp();
    QTemporaryDir dir;
    // The layer writes into dir, which is declared first and so is destroyed, with its files,
    // after this pointer.
    auto layer = std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    TPrintListModel m;
    m.Clear();
    m.FPage.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait;
    m.FPage.FMargin = {1.8f, 1.8f, 2.5f, 2.5f};
    m.FHeaderMode = TPrintList_HeaderMode_Enum::pl_hm_AllPages;
    m.FHeaderHeight_cm = 1.2f;
    m.FRowHeight_cm = 1.0f;
    m.FAlternateRowBackgroundColors = true;
    m.FPageNumber_PrintBottom = true;
    // These ids come back as a_columnId in GetDataRowText, so they must agree with the test for 1
    // there.
    for (int id : {1, 2}) {
        TPrint_ColumnDefinition* c = m.FColumns.Add();
        c->FColumnId_b1 = id;
        c->FWidth_cm = id == 1 ? 4 : 99;
        c->FTextSettings.FPerimeterColor = 0xFFC0C0C0u;
        c->FHeader.FText = id == 1 ? u"Posto"_s : u"Cliente"_s;
    }
    TRows rows;
    int32_t pages = 0;
    double ms = 0;
    for (auto _ : state) {
        // The printer is made and selected before the timer starts, so ms covers DrawList alone.
        TPrinter printer(layer);
        QString e;
        (void)TPrinterHelper::SelectDefaultPrinter(&printer, e);
        TPrinterHelper::SelectFirstDPIIndex(&printer);
        TPrintList_Fmx_Printer p;
        QElapsedTimer t;
        t.start();
        // SkipWithError marks the run as failed but doesn't leave the loop body; the lines below
        // still run once.
        if (!p.DrawList(&printer, &m, &rows, &e)) state.SkipWithError(qPrintable(e));
        ms += double(t.nsecsElapsed()) / 1e6;
        pages += p.PageCount();
    }
    // Pages are summed over the runs: three runs of 210 pages give 630 / 3 = 210.
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["ms_per_page"] = pages ? ms / pages : 0;
}
BENCHMARK(PrintList_5000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BookingReceipt_200Rows(benchmark::State& state) {
    EnsureGuiApp();
    QTemporaryDir dir;
    auto layer = std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    // Stampa below takes no printer or layer, so the layer is installed globally, unlike in the
    // list benchmark.
    TPrinterLayer::Install(layer);
    TPrenotazione b;
    b.Codice = u"B-200"_s;
    b.OspiteNome = u"Rossi Mario"_s;
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = 1;
    for (int i = 1; i <= 200; ++i) {
        auto r = std::make_unique<TAcquisti_RowModel>();
        r->ModelType = TModelTypes::Risorsa;
        r->Nome = Format(u"Lettino %d"_s, {i});
        r->Qta = 1;
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = Currency(10);
        a->Add(std::move(r));
    }
    b.POS_Acquisti()->Add(std::move(a));
    TStampaRicevutaCome_Cfg cfg;
    cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    auto l = TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    // A dialog would hold the run until somebody answered it. This is set before the layout is
    // moved into cfg, which leaves l empty.
    l->FShowPrintDialog = false;
    cfg.AddLayout(std::move(l));
    for (auto _ : state) {
        QString msg;
        benchmark::DoNotOptimize(TStampaRicevuta::Instance().Stampa(&cfg, &b, -1, false, true, msg));
    }
    state.counters["ms_per_page"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TPrinterLayer::Install(nullptr);
}
BENCHMARK(BookingReceipt_200Rows)->Unit(benchmark::kMillisecond);

}  // namespace PaperPrinting_Bench_detail
