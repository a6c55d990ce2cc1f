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
#include <random>

#include "BenchBesideFloor_Support.h"
#include "BenchBeach_Support.h"
#include "Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Catalogo/Calvexa_Risorse_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "Occupazione/ProjectCaches_Unit.h"
#include "Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Radice/TCalvexa_Unit.h"
#include "Statistiche/Frame_StatoSpiaggia_Stat_Unit.h"
#include "Topologia/TTopologia_Unit.h"
#include "DateTimeCore_Unit.h"
#include "Elenchi/Tableau_Costruzione_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Tableau/Frame_Tableau_Browser_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace OpeningScreens_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kDays = 184;
constexpr int kBookings = 20000;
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

QString SpotId(int i) { return u"{SPOT-%1}"_s.arg(i, 5, 10, QChar(u'0')); }

std::unique_ptr<TSpiaggia> TableauBeach() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{BEACH}"_s;
    beach->VersioneEditor = 2;
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = u"{SEC}"_s;
    sector->SettoreCodice = u"A"_s;
    for (int i = 0; i < kSpots; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = SpotId(i);
        c->Codice = u"A%1"_s.arg(i + 1);
        c->RigaFisica = i / 60 + 1;
        c->Colonna = i % 60 + 1;
        c->FilaPerListino = c->RigaFisica;
        c->TipoCella = 11;
        c->Visibile = true;
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    return beach;
}

std::unique_ptr<TElencoDi_Prenotazione> TableauBookings(TDateTime a_first) {
    std::mt19937 rng(7);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < kBookings; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{B%1}"_s.arg(i);
        b->Codice = u"B-%1"_s.arg(i);
        b->OspiteNome = u"Cliente %1"_s.arg(i);
        const int start = int(rng() % kDays);
        const int len = 1 + int(rng() % 14);
        b->ImpostaPermanenza(a_first + start, true, a_first + std::min(kDays - 1, start + len - 1), true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = SpotId(int(rng() % kSpots));
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        list->Add(std::move(b));
    }
    return list;
}

// The tableau over the beach window: the waiting message, then the page built on a worker task
// and shown; the floor is one more paint of the window showing the finished page.
void BM_OpenScreen_Tableau(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = TableauBeach();
    const auto list = TableauBookings(first);
    const TFrame_Tableau_Browser::TBuilder builder = [&](const QString&) {
        return TTableau_Costruzione::DaDati(list.get(), beach.get(), first, first + kDays - 1);
    };
    QImage img;
    TStallo stallo;
    double waiting = 0, shown = 0, stall = 0, floor = 0;
    std::unique_ptr<TFrame_Tableau_Browser> frame;
    for (auto _ : state) {
        frame.reset();
        QCoreApplication::processEvents();
        const auto t0 = TBenchClock::now();
        stallo.Inizia();
        frame = std::make_unique<TFrame_Tableau_Browser>(nullptr, builder);
        frame->resize(1280, 760);
        frame->Prepara(u"{BEACH}"_s);
        frame->show();
        Dipingi(frame.get(), img);
        const auto t1 = TBenchClock::now();
        if (!QTest::qWaitFor([&] { return frame->IsShowingPage(); }, kHangMs)) state.SkipWithError("the page never showed");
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
BENCHMARK(BM_OpenScreen_Tableau)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The statistics window over the season the beach view holds: 3,000 spots, 20,000 bookings of 1 to 3
// spots over 120 days, 200 equipment items, as the core benchmark of its full update builds them.
constexpr int kStatDays = 120;
constexpr int kEquipments = 200;
const TDateTime kStatStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kStatEnd = kStatStart + kStatDays - 1;

QString EquipmentId(int a_i) { return QStringLiteral("{R%1}").arg(a_i); }

// The reading the beach view holds: the season's bookings, the season as read period.
class TLetturaStat final : public TBeachView_ReadResult {
public:
    TLetturaStat() {
        FLetturaOK = true;
        FBookings = std::make_unique<TElencoDi_Prenotazione>();
        std::mt19937 rng(20240515);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = QStringLiteral("{B-%1}").arg(i);
            b->Codice = QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0'));
            b->OspiteNome = QStringLiteral("Ospite %1").arg(uni(0, 5000));
            const int days = uni(1, 14);
            const TDateTime da = kStatStart + uni(0, kStatDays - days), a = da + days - 1;
            const int half = uni(0, 19);
            b->ImpostaPermanenza(da, half != 0, a, half != 1);
            const int state = uni(0, 99);
            b->ImpostaStato_Force(state < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                                  : state < 8  ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                                  : state < 30 ? TPOTipo_Enum::POTipo_Occupazione
                                               : TPOTipo_Enum::POTipo_Prenotazione);
            b->TotaleDaPagare = Currency(uni(10, 900));
            b->Pagato = uni(0, 1) == 1;
            b->TotaleAdulti = uni(0, 4);
            const int spots = uni(1, 3);
            const int first = uni(0, kSpots - spots);
            for (int p = 0; p < spots; ++p) {
                auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
                pss->CellaId = QStringLiteral("{C%1}").arg(first + p);
                pss->SpiaggiaId = QStringLiteral("{BENCH}");
                pss->DataDa = da;
                pss->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(pss));
            }
            if (i % 3 == 0) b->PacchettoId = QStringLiteral("{PK}");
            if (i % 5 == 0) {
                auto r = std::make_unique<TPrenotazione_Risorsa>();
                r->RisorsaId = EquipmentId(uni(0, kEquipments - 1));
                r->QtaTotale = uni(1, 3);
                b->Risorse()->Add_JSONReader(std::move(r));
            }
            FBookings->Add(std::move(b));
        }
    }
    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override {
        ADateStart = kStatStart;
        ADateEnd = kStatEnd;
        return true;
    }
};

// The beach, the 200 items (one in ten without an inventory) and one package, as the loaded project.
void ImpostaProgettoStat() {
    static const bool fatto = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench_ui");
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore&, int) {});
        spiaggia->Nome = QStringLiteral("Bench");
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Risorse = std::make_unique<TRisorse>();
        for (int i = 0; i < kEquipments; ++i) {
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(EquipmentId(i));
            r->SetNome(QStringLiteral("Attrezzatura %1").arg(i, 3, 10, QLatin1Char('0')));
            r->SetQuantita(i % 10 == 0 ? 0 : 50 + i);
            (void)elenchi.Risorse->Add(std::move(r));
        }
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(QStringLiteral("{PK}"));
        std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
        for (int i = 0; i < 2; ++i) {
            auto v = std::make_unique<TPacchetto_Risorsa>();
            v->SetRisorsaId(EquipmentId(i + 1));
            v->SetQta(i + 1);
            voci.push_back(std::move(v));
        }
        pk->AggiungiRisorse(std::move(voci));
        (void)elenchi.Pacchetti->Add(std::move(pk));
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        GetProjectCache()->Update();
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TLetturaStat>(), false);
        return true;
    }();
    (void)fatto;
}


// The statistics window: its waiting overlay, then the full update read on a worker and shown;
// the floor is one more paint of the window showing its figures.
void BM_OpenScreen_Statistics(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ImpostaProgettoStat();
    QImage img;
    TStallo stallo;
    double waiting = 0, shown = 0, stall = 0, floor = 0;
    std::unique_ptr<TFrame_StatoSpiaggia_Stat> frame;
    for (auto _ : state) {
        frame.reset();
        QCoreApplication::processEvents();
        const auto t0 = TBenchClock::now();
        stallo.Inizia();
        frame = std::make_unique<TFrame_StatoSpiaggia_Stat>(nullptr);
        frame->MostraMessaggio = [&state](const QString& a_m) { state.SkipWithError(a_m.toStdString().c_str()); };
        frame->resize(1280, 760);
        frame->Prepare(u"{BENCH}"_s);
        frame->show();
        Dipingi(frame.get(), img);
        const auto t1 = TBenchClock::now();
        if (!QTest::qWaitFor([&] { return frame->ResultsArrived() > 0 && !frame->OverlayVisible(); }, kHangMs))
            state.SkipWithError("the figures never showed");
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
BENCHMARK(BM_OpenScreen_Statistics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace OpeningScreens_Bench_detail
