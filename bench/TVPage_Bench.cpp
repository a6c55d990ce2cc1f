// The TV page at the entrance: a grid beach of 3,000 spots (60 columns by 50 rows, the umbrella
// sets in turn) with 20,000 bookings over the 2024 season in the embedded database, served by the
// embedded web server on loopback. Reports one page build alone (topology file read, the day's
// reading, the page text), and 50 clients asking at once: requests per second and the 95th
// percentile of their latency.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "AggiornaDatabase_Unit.h"
#include "BenchBeach_Support.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "DateTimeCore_Unit.h"
#include "TBooking_RepositoryEmbedded_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "TQBX_DbConnectionManager_Unit.h"
#include "TQBX_DbLocalConnectionDefinition_Unit.h"
#include "TQBX_DbLocalController_Unit.h"
#include "TRepository_PO_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"
#include "TVShow/EmbeddedHttpServer_Unit.h"
#include "TVShow/SpiaggiaHtml_Unit.h"
#include "Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace TVPage_Bench_detail {

constexpr int kColumns = 60;
constexpr int kRows = 50;
constexpr int kBookings = 20000;
const TDateTime kSeasonStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kToday = DateTimeCore::EncodeDate(2024, 7, 10);

struct TScene {
    TScene() {
        BenchBeach_PreparaAmbiente("tv_page_bench");
        TClock::SetFixedNow(kToday + 0.4);
        (void)BenchBeach_DatabaseNuovo(Dir);
        if (!AggiornaDatabase()) qFatal("database upgrade failed");
        auto topologia = std::make_unique<TTopologia>();
        auto s = std::make_unique<TSpiaggia>();
        s->Id = u"{TV}"_s;
        s->Nome = u"Lido"_s;
        s->VersioneEditor = 2;
        auto st = std::make_unique<TSettore>();
        st->SettoreId = u"{TV-A}"_s;
        st->SettoreCodice = u"A"_s;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) {
                auto cella = std::make_unique<TCellaNelSettore>();
                const int n = (r - 1) * kColumns + c;
                cella->CellaId = u"{C%1}"_s.arg(n);
                cella->Codice = QString::number(n);
                cella->RigaFisica = r;
                cella->Colonna = c;
                cella->TipoCella = 11 + n % 9;
                cella->Visibile = true;
                cella->Layout_PosX = float(c * 3);
                cella->Layout_PosY = float(r * 3);
                cella->Layout_Larghezza = 2;
                cella->Layout_Altezza = 2;
                st->Add(std::move(cella));
            }
        s->Settori()->Add(std::move(st));
        (void)topologia->Spiagge()->Add(std::move(s));
        topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{TV}"_s;
        QDir().mkpath(QFileInfo(TCalvexaPathHelper::GetFilePathAndName_Topologia()).path());
        if (!TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(topologia.get(),
                                                                  TCalvexaPathHelper::GetFilePathAndName_Topologia()))
            qFatal("topology not written");
        std::mt19937 rng(20240710);
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kBookings; ++i) {
            const int spot = 1 + int(rng() % (kRows * kColumns));
            const TDateTime from = kSeasonStart + double(rng() % 120);
            const TDateTime to = from + double(rng() % 14);
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{00000000-0000-0000-0000-%1}"_s.arg(i, 12, 10, QLatin1Char('0'));
            b->Codice = u"24.%1"_s.arg(i, 6, 10, QLatin1Char('0'));
            b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
            b->ImpostaPermanenza(from, true, to, true);
            b->OspiteNome = u"Ospite %1"_s.arg(i);
            b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = u"{C%1}"_s.arg(spot);
            p->SpiaggiaId = u"{TV}"_s;
            p->SettoreCodice = u"A"_s;
            p->DataDa = from;
            p->DataA = to;
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            if (!TRepository_PO::Insert(*conn, *rec)) qFatal("insert failed");
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
    }
    QTemporaryDir Dir;
};

TScene& Scene() {
    static TScene s;
    return s;
}

int Get(uint16_t a_port) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, a_port);
    if (!s.waitForConnected(10000)) return 0;
    s.write("GET /beach.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray raw;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(20000)) raw += s.readAll();
    raw += s.readAll();
    return raw.startsWith("HTTP/1.1 200") ? 200 : 0;
}

void BM_TVPage_BuildAlone(benchmark::State& a_state) {
    Scene();
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    size_t bytes = 0;
    for (auto _ : a_state) {
        QString page;
        if (!TSpiaggiaHtml_Client_Helper::CreaSpiagga(&cfg, page)) a_state.SkipWithError("page build failed");
        bytes = size_t(page.size());
        benchmark::DoNotOptimize(page);
    }
    a_state.counters["page_chars"] = double(bytes);
}
BENCHMARK(BM_TVPage_BuildAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TVPage_50ConcurrentRequests(benchmark::State& a_state) {
    Scene();
    TEmbeddedHttpServer_Params p;
    p.BindAddress = QHostAddress::LocalHost;
    p.Port = 0;
    p.BeaconSources = [] { return QList<QHostAddress>(); };
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    if (!server.GetActive()) {
        a_state.SkipWithError("server not listening");
        return;
    }
    const uint16_t port = server.ServerPort();
    std::vector<double> latencies;
    int64_t answered = 0, failed = 0;
    double elapsed = 0;
    for (auto _ : a_state) {
        std::vector<double> round(50, 0);
        std::atomic<int> bad{0};
        QElapsedTimer all;
        all.start();
        std::vector<std::thread> clients;
        for (int i = 0; i < 50; ++i)
            clients.emplace_back([&, i] {
                QElapsedTimer t;
                t.start();
                if (Get(port) != 200) ++bad;
                round[size_t(i)] = double(t.nsecsElapsed()) / 1e6;
            });
        for (auto& t : clients) t.join();
        elapsed += double(all.nsecsElapsed()) / 1e9;
        latencies.insert(latencies.end(), round.begin(), round.end());
        answered += 50 - bad.load();
        failed += bad.load();
    }
    std::sort(latencies.begin(), latencies.end());
    const double p95 = latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, latencies.size() * 95 / 100)];
    a_state.counters["requests_per_s"] = elapsed > 0 ? double(answered) / elapsed : 0;
    a_state.counters["p95_latency_ms"] = p95;
    a_state.counters["failed"] = double(failed);
    a_state.counters["builds"] = double(server.PageService()->BuildAvviate());
    server.SetActive(false);
}
BENCHMARK(BM_TVPage_50ConcurrentRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace TVPage_Bench_detail
