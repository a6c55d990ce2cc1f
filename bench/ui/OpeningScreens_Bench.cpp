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
#include "BenchGridBeach_Support.h"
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

template <typename Frame, typename Apri, typename Attesa, typename Pronta>
void MisuraAperturaConAttesa(benchmark::State& state, Apri a_apri, Attesa a_attesa, Pronta a_pronta, const char* a_maiPronta);

// Opens a screen through a_apri, paints its waiting state, waits until a_pronta says its figures are
// there and paints them; the floor is one more paint of the finished screen.
template <typename Frame, typename Apri, typename Pronta>
void MisuraApertura(benchmark::State& state, Apri a_apri, Pronta a_pronta, const char* a_maiPronta) {
    MisuraAperturaConAttesa<Frame>(state, a_apri, [](const Frame&) { return true; }, a_pronta, a_maiPronta);
}

// The tableau over the beach window: the waiting message, then the model built on a worker task
// and its page drawn (as the beach window builds it: without the page's HTML).
void BM_OpenScreen_Tableau(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = tab::Beach();
    const auto list = tab::Bookings(first);
    const TFrame_Tableau_Browser::TBuilder builder = [&](const QString&) {
        return TTableau_Costruzione::DaDati(list.get(), beach.get(), first, first + tab::kDays - 1, false);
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
BENCHMARK(BM_OpenScreen_Tableau)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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

// ---------------------------------------------------------------------------------------------
// The move picker, the grid editor, the import view and the guided tour at 3,000 spots.
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <random>

#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Topologia/SpiaggiaCfg_Feb2017_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "UI/Importa_DaV2019_AV2020/FrameDetectedPrevApps_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

namespace OpeningScreens_Bench_detail {

// As MisuraApertura, with the waiting state painted once a_attesa says it shows (the screens that
// put their overlay up on their first turn of the event loop).
template <typename Frame, typename Apri, typename Attesa, typename Pronta>
void MisuraAperturaConAttesa(benchmark::State& state, Apri a_apri, Attesa a_attesa, Pronta a_pronta, const char* a_maiPronta) {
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
        if (!QTest::qWaitFor([&] { return a_attesa(*frame) || a_pronta(*frame); }, kHangMs)) state.SkipWithError(a_maiPronta);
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

// The day the move picker and the beach window observe, inside the statistics season.
const TDateTime kGiornoOsservato = statw::kStart + 56;

// The season of the statistics benches as the beach window's reading of the loaded project's
// beach (3,000 spots, 20,000 bookings in 120 days), made once; a_spostata: the booking whose first
// spot the move picker moves (its spots numbered), a_primo that spot's first day.
struct TStagioneLetta {
    std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> Lettura;
    QString Spostata;
    TDateTime Primo = 0;
};
const TStagioneLetta& LetturaDellaStagione() {
    static const TStagioneLetta stagione = [] {
        TStagioneLetta st;
        statw::ImpostaProgetto("calvexa_bench_ui");
        std::mt19937 rng(20240710);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        for (int i = 0; i < statw::kBookings; ++i) {
            TDateTime da = 0, a = 0;
            auto b = benchseason::NuovaPrenotazione(i, statw::kStart, statw::kDays, uni, da, a);
            benchseason::AggiungiPosti(b.get(), statw::kSpots, da, a, uni);
            if (st.Spostata.isEmpty() && da >= kGiornoOsservato && b->Stato() == TPOTipo_Enum::POTipo_Prenotazione) {
                int n = 0;
                for (TPosizioneSullaSpiaggia* p : b->PosizioniSullaSpiaggia()->ToArray()) p->NumeroProgressivo = ++n;
                st.Spostata = b->Id;
                st.Primo = da;
            }
            list->Add(std::move(b));
        }
        TPeriodoDiOsservazione_PiuGiorni season(statw::kStart, true, statw::kEnd, true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &season, std::move(list), nullptr);
        r->SetTopologia(TCalvexa_TieniDati::Dati()->Topologia);
        st.Lettura = r;
        return st;
    }();
    return stagione;
}

// The move picker of a booking card over the beach window's reading, as the card opens it for the
// booking's first spot: the grey cover and its waiting box, the free days of every spot counted on
// a pool task, and the map drawn with them (the cover gone).
void BM_OpenScreen_MovePicker(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TStagioneLetta& st = LetturaDellaStagione();
    TClock::SetFixedNow(kGiornoOsservato + 10.5 / 24);
    using TFrame = TFrame_POS_SelezionaPostoSpiaggia_v05feb2017;
    MisuraAperturaConAttesa<TFrame>(
        state,
        [&] {
            auto frame = std::make_unique<TFrame>(nullptr);
            frame->resize(1280, 760);
            frame->ImpostaDati(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SpostaPosto, 1, st.Primo, u"{BENCH}"_s,
                               st.Lettura, st.Spostata, 0, QString());
            frame->PreparaPerAnimazioneDiIngresso();
            frame->show();
            frame->AnimazioneDiAperturaTerminata();
            return frame;
        },
        [](const TFrame& a_f) { return a_f.AttesaVisibile(); },
        [](const TFrame& a_f) { return a_f.GGLiberi() && !a_f.ComputazioneInCorso() && !a_f.CoperturaVisibile(); },
        "the map never showed");
    TClock::SetFixedNow(0);
}
BENCHMARK(BM_OpenScreen_MovePicker)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A beach of the grid editor of 3,000 spots (75 x 40 cells, two sectors), written as the local
// topology file the editor reads.
void ScriviTopologiaGrigliaLocale() {
    static const bool fatto = [] {
        constexpr int kCols = 75, kRows = 40;
        TTopologia t;
        auto s = BenchGridBeach(u"{BEEF0000-0000-0000-0000-000000003000}"_s, kCols, kRows);
        s->Larghezza = 2.0f + 3.0f * kCols;
        s->Altezza = 2.0f + 4.0f * kRows;
        (void)t.Spiagge()->Add(std::move(s));
        return TTopologia_FileLocale_Helper::SalvaInFileLocale(&t, false);
    }();
    (void)fatto;
}

// "Modifica spiaggia": the list of the grid editor's beaches, read from the local topology file.
void BM_OpenScreen_GridEditorList(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    statw::ImpostaProgetto("calvexa_bench_ui");
    ScriviTopologiaGrigliaLocale();
    MisuraApertura<TFrame_GridEditor_Form>(
        state,
        [&] {
            auto frame = std::make_unique<TFrame_GridEditor_Form>(nullptr);
            frame->resize(1280, 760);
            frame->PreparaPerAnimazioneDiIngresso();
            frame->show();
            frame->AnimazioneDiAperturaTerminata();
            return frame;
        },
        [](const TFrame_GridEditor_Form& a_f) {
            return a_f.ElencoSpiagge() && a_f.ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate() > 0;
        },
        "the list never showed");
}
BENCHMARK(BM_OpenScreen_GridEditorList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A tap on the beach in that list (after its 220 ms): the grid of 3,000 elements in the editor.
void BM_OpenScreen_GridEditorBeach(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    statw::ImpostaProgetto("calvexa_bench_ui");
    ScriviTopologiaGrigliaLocale();
    auto form = std::make_unique<TFrame_GridEditor_Form>(nullptr);
    form->resize(1280, 760);
    form->PreparaPerAnimazioneDiIngresso();
    form->show();
    form->AnimazioneDiAperturaTerminata();
    QImage img;
    TStallo stallo;
    double shown = 0, stall = 0, floor = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const auto t0 = TBenchClock::now();
        stallo.Inizia();
        form->ApriSpiaggia(u"{BEEF0000-0000-0000-0000-000000003000}"_s);
        if (!QTest::qWaitFor([&] { return form->GridEditor() && form->GridEditor()->isVisible(); }, kHangMs))
            state.SkipWithError("the editor never showed");
        Dipingi(form.get(), img);
        const auto t1 = TBenchClock::now();
        stall += stallo.MaxMs();
        Dipingi(form.get(), img);
        const auto t2 = TBenchClock::now();
        state.SetIterationTime(BenchSeconds(t0, t1));
        shown += BenchSeconds(t0, t1);
        floor += BenchSeconds(t1, t2);
        form->Pagine()->setCurrentIndex(0);
    }
    form->PrimaDiChiamareFree();
    form.reset();
    const double n = double(state.iterations());
    state.counters["op_ms"] = shown / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["longest_stall_ms"] = stall / n;
    state.counters["ratio"] = floor > 0 ? shown / floor : 0;
}
BENCHMARK(BM_OpenScreen_GridEditorBeach)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// "Importa dati precedenti" with no earlier season chosen: the view with its season list's wait
// view at once, then the list of the detected installations after its shortest wait (2 s, kept).
void BM_OpenScreen_ImportView(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    statw::ImpostaProgetto("calvexa_bench_ui");
    using TFrame = TFrame_Importa_DaV2019Embedded_AV2020Embedded;
    MisuraAperturaConAttesa<TFrame>(
        state,
        [&] {
            auto frame = std::make_unique<TFrame>(nullptr);
            frame->resize(1280, 760);
            frame->show();
            frame->Prepare();
            return frame;
        },
        [](const TFrame& a_f) {
            return a_f.FrameDetectedPrevApps()->isVisible() && a_f.FrameDetectedPrevApps()->PresentedView() == TPresentedView::pvWaitView;
        },
        [](const TFrame& a_f) {
            return a_f.FrameDetectedPrevApps()->isVisible() && a_f.FrameDetectedPrevApps()->PresentedView() != TPresentedView::pvWaitView;
        },
        "the season list never showed");
    state.counters["minimum_wait_ms"] = TFrameDetectedPrevApps::MinimumWaitMs();
}
BENCHMARK(BM_OpenScreen_ImportView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The beach window of the loaded project's 3,000-spot beach over an empty database, the first
// time: waiting_ms from the opening to the map drawn after the first reading, op_ms from that map to
// the guided tour's first step on show with its cover faded in (the target: 0.5 s).
void BM_OpenScreen_GuidedTour(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    statw::ImpostaProgetto("calvexa_bench_ui");
    // The reading the other benches share comes back afterwards.
    int32_t uso = -1;
    const auto prima = TBeachView_SharedState::Instance()->DataFromRep_StartUse(u"bench"_s, uso);
    TBeachView_SharedState::Instance()->DataFromRep_EndUse(uso);
    QTemporaryDir dir;
    (void)BenchBeach_DatabaseNuovo(dir);
    TClock::SetFixedNow(kGiornoOsservato + 10.5 / 24);
    TCmdQueueController queue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze dip;
    dip.Topologia = TCalvexa_TieniDati::Dati()->Topologia;
    dip.CmdQueue = &queue;
    dip.MostraMessaggio = [&state](const QString& a_m) { state.SkipWithError(a_m.toStdString().c_str()); };
    dip.ChiediConferma = [](const QString&) { return false; };
    dip.VistaLaterale_Esiste = [](TStatoSpiaggia_VistaLaterale_Tipo) { return false; };
    dip.IstruzioniIniziali_AllaPrimaLettura = true;
    QImage img;
    TStallo stallo;
    double mappa = 0, tour = 0, stall = 0, floor = 0;
    for (auto _ : state) {
        QFile::remove(TSpiaggiaCfg_Feb2017_Repository::GetFilePathAndName());
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        QCoreApplication::processEvents();
        const auto t0 = TBenchClock::now();
        stallo.Inizia();
        auto w = std::make_unique<TForm_StatoSpiaggia>(dip);
        w->resize(1280, 760);
        w->show();
        w->PreparaPerAnimazioneDiIngresso({});
        if (!QTest::qWaitFor([&] { return w->Lettura().LettureOK() >= 1 && w->DisegniCount() > 0; }, kHangMs))
            state.SkipWithError("the map never showed");
        Dipingi(w.get(), img);
        const auto t1 = TBenchClock::now();
        if (!QTest::qWaitFor([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile() && w->Viste().OpaqueScreen_Stato() == 1; },
                             kHangMs))
            state.SkipWithError("the tour never showed");
        Dipingi(w.get(), img);
        const auto t2 = TBenchClock::now();
        stall += stallo.MaxMs();
        Dipingi(w.get(), img);
        const auto t3 = TBenchClock::now();
        state.SetIterationTime(BenchSeconds(t1, t2));
        mappa += BenchSeconds(t0, t1);
        tour += BenchSeconds(t1, t2);
        floor += BenchSeconds(t2, t3);
        w.reset();
    }
    QFile::remove(TSpiaggiaCfg_Feb2017_Repository::GetFilePathAndName());
    TClock::SetFixedNow(0);
    // Nothing after this bench reaches the database of its folder, gone with it.
    TQBX_DbConnectionManager::DestroyInstance();
    TBeachView_SharedState::Instance()->DataFromRep_Set(prima, false);
    const double n = double(state.iterations());
    state.counters["waiting_ms"] = mappa / n * 1e3;
    state.counters["op_ms"] = tour / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["longest_stall_ms"] = stall / n;
    state.counters["ratio"] = floor > 0 ? tour / floor : 0;
}
BENCHMARK(BM_OpenScreen_GuidedTour)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace OpeningScreens_Bench_detail
