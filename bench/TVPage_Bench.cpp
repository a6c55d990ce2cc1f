// The TV page at the entrance: a grid beach of 3,000 spots (60 columns by 50 rows) with 20,000
// bookings, or of 20,000 spots (200 by 100) with 100,000 bookings, over the 2024 season in the
// embedded database (the umbrella sets in turn), served by the embedded web server on loopback.
// Reports one page build alone (topology file read, the day's reading, the page text), and 1, 8
// or 50 clients asking in turn for the page: the time of a request beside its floor, the same
// bytes served as a static file by a bare server on loopback in the same process, and their
// ratio, with the requests per second and the 95th percentile of the latency; with the sources
// settled, or in the second after a booking of today was saved (each round right after a save,
// as the desk saves while the TV asks), with the builds each save cost. Then a TV set's
// requests while other clients hold connections that send nothing or trickle a head that never
// ends, beside the same requests with nobody else: what the others hold, how fast the TV set is
// answered meanwhile.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "Data/AggiornaDatabase_Unit.h"
#include "BenchBeach_Support.h"
#include "../tests/support/TVClientiMolesti_TestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "App/TVShow/EmbeddedHttpServer_Unit.h"
#include "App/TVShow/SpiaggiaHtml_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace TVPage_Bench_detail {

const TDateTime kSeasonStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kToday = DateTimeCore::EncodeDate(2024, 7, 10);

// A booking of a_ospite on the TV beach's spot a_spot from a_da to a_a, as the bench's bookings are.
std::unique_ptr<TPrenotazione> PrenotazioneSulPosto(const QString& a_codice, const QString& a_ospite, int a_spot, TDateTime a_da,
                                                   TDateTime a_a) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = a_codice;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->OspiteNome = a_ospite;
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"{C%1}"_s.arg(a_spot);
    p->SpiaggiaId = u"{TV}"_s;
    p->SettoreCodice = u"A"_s;
    p->DataDa = a_da;
    p->DataA = a_a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// One beach and its season in a database of its own; Usa() makes them the program's.
struct TScene {
    explicit TScene(int a_spots) {
        BenchBeach_PreparaAmbiente("tv_page_bench");
        TClock::SetFixedNow(kToday + 0.4);
        Columns = a_spots >= 20000 ? 200 : 60;
        Rows = a_spots / Columns;
        const int bookings = a_spots >= 20000 ? 100000 : 20000;
        DbFile = BenchBeach_DatabaseNuovo(Dir);
        if (!AggiornaDatabase()) qFatal("database upgrade failed");
        Topologia = std::make_unique<TTopologia>();
        auto s = std::make_unique<TSpiaggia>();
        s->Id = u"{TV}"_s;
        s->Nome = u"Lido"_s;
        // A grid editor's beach holds 80 by 80 spots at most: the larger one is the free editor's.
        s->VersioneEditor = Columns * Rows <= 6400 ? 2 : 1;
        auto st = std::make_unique<TSettore>();
        st->SettoreId = u"{TV-A}"_s;
        st->SettoreCodice = u"A"_s;
        for (int r = 1; r <= Rows; ++r)
            for (int c = 1; c <= Columns; ++c) {
                auto cella = std::make_unique<TCellaNelSettore>();
                const int n = (r - 1) * Columns + c;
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
        (void)Topologia->Spiagge()->Add(std::move(s));
        Topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{TV}"_s;
        ScriviTopologia();
        std::mt19937 rng(20240710);
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < bookings; ++i) {
            const int spot = 1 + int(rng() % uint32_t(Rows * Columns));
            const TDateTime from = kSeasonStart + double(rng() % 120);
            const TDateTime to = from + double(rng() % 14);
            auto b = PrenotazioneSulPosto(u"24.%1"_s.arg(i, 6, 10, QLatin1Char('0')), u"Ospite %1"_s.arg(i), spot, from, to);
            b->Id = u"{00000000-0000-0000-0000-%1}"_s.arg(i, 12, 10, QLatin1Char('0'));
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            if (!TRepository_PO::Insert(*conn, *rec)) qFatal("insert failed");
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
    }
    void ScriviTopologia() const {
        QDir().mkpath(QFileInfo(TCalvexaPathHelper::GetFilePathAndName_Topologia()).path());
        if (!TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(Topologia.get(),
                                                                  TCalvexaPathHelper::GetFilePathAndName_Topologia()))
            qFatal("topology not written");
    }
    void Usa() {
        if (TQBX_DbConnectionManager::GetDbConnectionManager().IsPooledConnectionActive() &&
            TQBX_DbConnectionManager::GetDbConnectionManager().GetDbPathAndName() == DbFile)
            return;
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            DbFile, true, TQBX_DbLocalController::ParametriDiConnessione()));
        ScriviTopologia();
    }
    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TTopologia> Topologia;
    int Columns = 0;
    int Rows = 0;
};

TScene& Scene(int a_spots) {
    static std::map<int, std::unique_ptr<TScene>> scenes;
    auto& s = scenes[a_spots];
    if (!s) s = std::make_unique<TScene>(a_spots);
    s->Usa();
    return *s;
}

// The floor: a bare server on a thread of its own that reads the file and sends it, once per
// connection, as the page's server does (the request head read, one reply, the connection closed).
class TStaticFileServer final : public QObject {
public:
    explicit TStaticFileServer(QString a_file) : FFile(std::move(a_file)) {
        moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(
            this,
            [this] {
                FServer = new QTcpServer(this);
                FServer->setMaxPendingConnections(256);
                (void)FServer->listen(QHostAddress::LocalHost, 0);
                FPort = FServer->serverPort();
                QObject::connect(FServer, &QTcpServer::newConnection, this, [this] { Accept(); });
            },
            Qt::BlockingQueuedConnection);
    }
    ~TStaticFileServer() override {
        QMetaObject::invokeMethod(this, [this] { delete FServer; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }
    uint16_t Port() const { return FPort; }

private:
    void Accept() {
        while (QTcpSocket* s = FServer->nextPendingConnection()) {
            auto* buffer = new QByteArray;
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                *buffer += s->readAll();
                if (!buffer->contains("\r\n\r\n")) return;
                buffer->clear();
                QFile f(FFile);
                const QByteArray body = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
                s->write(body);
                s->disconnectFromHost();
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, [s, buffer] {
                delete buffer;
                s->deleteLater();
            });
        }
    }
    QString FFile;
    QThread FThread;
    QTcpServer* FServer = nullptr;
    uint16_t FPort = 0;
};

// The page as one client gets it; from a_da, a loopback address of its own, when given.
QByteArray GetBody(uint16_t a_port, const QHostAddress& a_da = QHostAddress()) {
    QTcpSocket s;
    if (!a_da.isNull() && !s.bind(a_da, 0)) return {};
    s.connectToHost(QHostAddress::LocalHost, a_port);
    if (!s.waitForConnected(10000)) return {};
    s.write("GET /beach.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray raw;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(20000)) raw += s.readAll();
    raw += s.readAll();
    if (!raw.startsWith("HTTP/1.1 200")) return {};
    const int end = raw.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : raw.mid(end + 4);
}

int Get(uint16_t a_port, const QHostAddress& a_da = QHostAddress()) { return GetBody(a_port, a_da).isEmpty() ? 0 : 200; }

// The i-th TV set's own address.
QHostAddress Televisore(int a_i) { return QHostAddress(u"127.0.1.%1"_s.arg(1 + a_i % 250)); }

void BM_TVPage_BuildAlone(benchmark::State& a_state) {
    Scene(int(a_state.range(0)));
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    size_t bytes = 0;
    // The processor time of the whole process over the builds (every thread a build uses, and
    // what it lets go on the freeing thread): what a busy machine must find for each.
    const auto processore = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    };
    const double cpu0 = processore();
    int64_t builds = 0;
    for (auto _ : a_state) {
        QString page;
        if (!TSpiaggiaHtml_Client_Helper::CreaSpiagga(&cfg, page)) a_state.SkipWithError("page build failed");
        bytes = size_t(page.size());
        benchmark::DoNotOptimize(page);
        ++builds;
    }
    if (builds > 0) a_state.counters["process_cpu_ms_per_build"] = (processore() - cpu0) / double(builds);
    a_state.counters["page_chars"] = double(bytes);
    // Where a build's time goes, its steps timed once each: the topology file read (once per
    // change of the file; the builds above take it as read), today's reading, the text.
    QElapsedTimer t;
    t.start();
    std::shared_ptr<const TTopologia> topologia(
        TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(TCalvexaPathHelper::GetFilePathAndName_Topologia()));
    a_state.counters["topology_read_ms"] = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, kToday);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kToday, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const auto risultato = TThreadLetturaStatoSpiaggia::EseguiLettura(args->Build(), &giorno, topologia);
    a_state.counters["reading_ms"] = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    TSpiaggia_Html_Helper helper;
    benchmark::DoNotOptimize(helper.CreaSpiaggia(topologia.get(), &cfg, risultato.get(), kToday + 0.4));
    a_state.counters["html_ms"] = double(t.nsecsElapsed()) / 1e6;
}
BENCHMARK(BM_TVPage_BuildAlone)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// a_clients clients at once (TV sets, each on its own address), each asking a_each times in turn;
// the seconds taken, the latencies added to a_latencies, the failures counted.
double Round(uint16_t a_port, int a_clients, int a_each, std::vector<double>& a_latencies, int64_t& a_failed) {
    std::vector<double> lat(size_t(a_clients * a_each), 0);
    std::atomic<int> bad{0};
    QElapsedTimer all;
    all.start();
    std::vector<std::thread> clients;
    for (int i = 0; i < a_clients; ++i)
        clients.emplace_back([&, i] {
            for (int k = 0; k < a_each; ++k) {
                QElapsedTimer t;
                t.start();
                if (Get(a_port, Televisore(i)) != 200) ++bad;
                lat[size_t(i * a_each + k)] = double(t.nsecsElapsed()) / 1e6;
            }
        });
    for (auto& t : clients) t.join();
    const double s = double(all.nsecsElapsed()) / 1e9;
    a_latencies.insert(a_latencies.end(), lat.begin(), lat.end());
    a_failed += bad.load();
    return s;
}

// a_clients clients at once (TV sets, each on its own address: one address would soon run out
// of ports to ask from), each asking in turn until a_secondi have passed since the round
// began; a_each gets how many each asked. The seconds taken, the latencies added to a_latencies,
// the failures counted.
double RoundFor(uint16_t a_port, int a_clients, double a_secondi, std::vector<int>& a_each, std::vector<double>& a_latencies,
                int64_t& a_failed) {
    a_each.assign(size_t(a_clients), 0);
    std::vector<std::vector<double>> lat(static_cast<size_t>(a_clients));
    std::atomic<int> bad{0};
    QElapsedTimer all;
    all.start();
    std::vector<std::thread> clients;
    for (int i = 0; i < a_clients; ++i)
        clients.emplace_back([&, i] {
            while (double(all.nsecsElapsed()) / 1e9 < a_secondi) {
                QElapsedTimer t;
                t.start();
                if (Get(a_port, Televisore(i)) != 200) ++bad;
                lat[size_t(i)].push_back(double(t.nsecsElapsed()) / 1e6);
                ++a_each[size_t(i)];
            }
        });
    for (auto& t : clients) t.join();
    const double s = double(all.nsecsElapsed()) / 1e9;
    for (const auto& l : lat) a_latencies.insert(a_latencies.end(), l.begin(), l.end());
    a_failed += bad.load();
    return s;
}

// As Round, with the given number of requests for each client (each on its own address).
double RoundOf(uint16_t a_port, const std::vector<int>& a_each, std::vector<double>& a_latencies, int64_t& a_failed) {
    std::vector<std::vector<double>> lat(a_each.size());
    std::atomic<int> bad{0};
    QElapsedTimer all;
    all.start();
    std::vector<std::thread> clients;
    for (size_t i = 0; i < a_each.size(); ++i)
        clients.emplace_back([&, i] {
            for (int k = 0; k < a_each[i]; ++k) {
                QElapsedTimer t;
                t.start();
                if (Get(a_port, Televisore(int(i))) != 200) ++bad;
                lat[i].push_back(double(t.nsecsElapsed()) / 1e6);
            }
        });
    for (auto& t : clients) t.join();
    const double s = double(all.nsecsElapsed()) / 1e9;
    for (const auto& l : lat) a_latencies.insert(a_latencies.end(), l.begin(), l.end());
    a_failed += bad.load();
    return s;
}

double P95(std::vector<double> a_v) {
    if (a_v.empty()) return 0;
    std::sort(a_v.begin(), a_v.end());
    return a_v[std::min(a_v.size() - 1, a_v.size() * 95 / 100)];
}

// A booking of today on spot a_spot saved as the desk saves it.
bool SalvaOggi(int a_n, int a_spot) {
    auto b = PrenotazioneSulPosto(u"TV.%1"_s.arg(a_n), u"Ospite TV %1"_s.arg(a_n), a_spot, kToday, kToday + 1);
    auto ctrl = AppServices().CreateBookingRepositoryController();
    auto builder = ctrl->CreateSaveBookingParamsBuilder();
    builder->SetBookingTakeOwnership(std::move(b));
    const auto res = ctrl->SaveBooking(builder->Build());
    return res && res->GetSuccess();
}

// The page's server on the loopback, an ephemeral port, no beacon; null (the run skipped) when it
// does not listen.
std::unique_ptr<TEmbeddedHttpServer_Indy> ServerInAscolto(benchmark::State& a_state) {
    TEmbeddedHttpServer_Params p;
    p.BindAddress = QHostAddress::LocalHost;
    p.Port = 0;
    p.BeaconSources = [] { return QList<QHostAddress>(); };
    auto server = std::make_unique<TEmbeddedHttpServer_Indy>(p);
    server->SetActive(true);
    if (server->GetActive()) return server;
    a_state.SkipWithError("server not listening");
    return nullptr;
}

// Args: spots, clients, 0: the sources settled / 1: each round right after a save. With the
// sources settled the page's settings and sources do not change between requests, so after the
// first build every request is served from the kept page.
void BM_TVPage_Clients(benchmark::State& a_state) {
    const int spots = int(a_state.range(0));
    const int clients = int(a_state.range(1));
    const bool dopoUnSalvataggio = a_state.range(2) != 0;
    Scene(spots);
    const std::unique_ptr<TEmbeddedHttpServer_Indy> server = ServerInAscolto(a_state);
    if (!server) return;
    const uint16_t port = server->ServerPort();
    // Files written a moment ago (the database's log is made by the first reading) may change
    // again within their time's grain: a page is kept once they have settled.
    (void)GetBody(port);
    while (!TSpiaggiaHtml_Fonti::Correnti().Stabile) QThread::msleep(100);
    // The page as served, as the static file of the floor.
    const QByteArray page = GetBody(port);
    QTemporaryDir floorDir;
    const QString file = floorDir.filePath(u"beach.html"_s);
    {
        QFile f(file);
        if (page.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(page) != page.size()) {
            a_state.SkipWithError("page not served");
            return;
        }
    }
    TStaticFileServer floor(file);
    const int each = std::max(1, 100 / clients);
    std::vector<double> latOp, latFloor;
    int64_t failed = 0, requests = 0, salvati = 0;
    double op = 0, fl = 0;
    const int64_t buildsPrima = server->PageService()->BuildAvviate();
    for (auto _ : a_state) {
        if (dopoUnSalvataggio) {
            // Untimed: a booking of today saved, on a spot of its own each time.
            if (!SalvaOggi(int(salvati), 1 + int(salvati * 37 % spots))) {
                a_state.SkipWithError("save failed");
                return;
            }
            ++salvati;
        }
        if (dopoUnSalvataggio) {
            // The second after the save, as many requests as the clients make in it; the floor
            // the same requests of the static file.
            std::vector<int> fatte;
            const double s = RoundFor(port, clients, 1.0, fatte, latOp, failed);
            op += s;
            fl += RoundOf(floor.Port(), fatte, latFloor, failed);
            a_state.SetIterationTime(s);
            for (const int n : fatte) requests += n;
            continue;
        }
        const double s = Round(port, clients, each, latOp, failed);
        op += s;
        fl += Round(floor.Port(), clients, each, latFloor, failed);
        a_state.SetIterationTime(s);
        requests += int64_t(clients) * each;
    }
    a_state.counters["page_bytes"] = double(page.size());
    a_state.counters["requests_per_s"] = op > 0 ? double(requests) / op : 0;
    a_state.counters["floor_requests_per_s"] = fl > 0 ? double(requests) / fl : 0;
    a_state.counters["op_ms_per_request"] = requests > 0 ? op * 1e3 / double(requests) : 0;
    a_state.counters["floor_ms_per_request"] = requests > 0 ? fl * 1e3 / double(requests) : 0;
    a_state.counters["ratio"] = fl > 0 ? op / fl : 0;
    a_state.counters["p95_latency_ms"] = P95(latOp);
    a_state.counters["floor_p95_latency_ms"] = P95(latFloor);
    a_state.counters["failed"] = double(failed);
    a_state.counters["builds"] = double(server->PageService()->BuildAvviate());
    // The builds of the rounds, for each save before one: one a change.
    if (salvati > 0) a_state.counters["builds_per_save"] = double(server->PageService()->BuildAvviate() - buildsPrima) / double(salvati);
    server->SetActive(false);
}
BENCHMARK(BM_TVPage_Clients)
    ->Args({3000, 1, 0})
    ->Args({3000, 8, 0})
    ->Args({3000, 50, 0})
    ->Args({20000, 1, 0})
    ->Args({20000, 8, 0})
    ->Args({20000, 50, 0})
    ->Args({3000, 8, 1})
    ->Args({3000, 50, 1})
    ->Args({20000, 8, 1})
    ->Args({20000, 50, 1})
    ->ArgNames({"spots", "clients", "after_save"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// a_n page requests in turn of one TV set on 127.0.0.2; the seconds taken, the latencies added,
// the requests not answered counted.
double TelevisoreSolo(uint16_t a_port, int a_n, std::vector<double>& a_latencies, int64_t& a_failed) {
    const QHostAddress da(u"127.0.0.2"_s);
    QElapsedTimer all;
    all.start();
    for (int k = 0; k < a_n; ++k) {
        QElapsedTimer t;
        t.start();
        if (Get(a_port, da) != 200) ++a_failed;
        a_latencies.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return double(all.nsecsElapsed()) / 1e9;
}

double P50(std::vector<double> a_v) {
    if (a_v.empty()) return 0;
    std::sort(a_v.begin(), a_v.end());
    return a_v[a_v.size() / 2];
}

// Args: connections that send nothing, slow clients (a byte every 100 ms, connecting again when
// dropped), and the addresses they share out; the server with its own limits, 3,000 spots. Each
// round: 40 requests of the TV set alone (the floor), then the others start and the TV set asks 40
// times again (the operation).
void BM_TVPage_UnderHeldConnections(benchmark::State& a_state) {
    const int silent = int(a_state.range(0));
    const int slow = int(a_state.range(1));
    const int addresses = int(a_state.range(2));
    Scene(3000);
    const std::unique_ptr<TEmbeddedHttpServer_Indy> server = ServerInAscolto(a_state);
    if (!server) return;
    const uint16_t port = server->ServerPort();
    (void)GetBody(port);
    while (!TSpiaggiaHtml_Fonti::Correnti().Stabile) QThread::msleep(100);
    constexpr int kRequests = 40;
    std::vector<double> latOp, latFloor;
    int64_t failed = 0, failedFloor = 0, requests = 0, drops = 0;
    double op = 0, fl = 0, held = 0, othersTime = 0;
    int rounds = 0;
    for (auto _ : a_state) {
        fl += TelevisoreSolo(port, kRequests, latFloor, failedFloor);
        std::vector<std::unique_ptr<tv_test::TClientiMolesti>> others;
        QElapsedTimer withOthers;
        withOthers.start();
        for (int a = 0; a < addresses; ++a) {
            const QByteArray da = "127.0.2." + QByteArray::number(a + 1);
            others.push_back(std::make_unique<tv_test::TClientiMolesti>(tv_test::TClientiMolesti::TParams{
                da, port, silent / addresses + (a < silent % addresses ? 1 : 0),
                slow / addresses + (a < slow % addresses ? 1 : 0), 100}));
            if (!others.back()->Avvia()) {
                a_state.SkipWithError("the other clients could not connect");
                return;
            }
        }
        const double s = TelevisoreSolo(port, kRequests, latOp, failed);
        op += s;
        a_state.SetIterationTime(s);
        requests += kRequests;
        for (const auto& o : others) {
            held += o->SilenziosiAperti();
            drops += o->LentiChiusi();
        }
        othersTime += double(withOthers.nsecsElapsed()) / 1e9;
        ++rounds;
        others.clear();
        // The server lets the others' connections go before the next round's floor.
        QThread::msleep(200);
    }
    a_state.counters["answered"] = requests > 0 ? double(requests - failed) / double(requests) : 0;
    a_state.counters["floor_answered"] = requests > 0 ? double(requests - failedFloor) / double(requests) : 0;
    a_state.counters["op_ms_per_request"] = requests > 0 ? op * 1e3 / double(requests) : 0;
    a_state.counters["floor_ms_per_request"] = requests > 0 ? fl * 1e3 / double(requests) : 0;
    a_state.counters["ratio"] = fl > 0 ? op / fl : 0;
    a_state.counters["p50_latency_ms"] = P50(latOp);
    a_state.counters["p95_latency_ms"] = P95(latOp);
    a_state.counters["floor_p95_latency_ms"] = P95(latFloor);
    // What the others held when the TV set's round ended, and how often theirs were dropped.
    a_state.counters["silent_held"] = rounds > 0 ? held / rounds : 0;
    a_state.counters["slow_dropped_per_s"] = othersTime > 0 ? double(drops) / othersTime : 0;
    server->SetActive(false);
}
BENCHMARK(BM_TVPage_UnderHeldConnections)
    ->Args({1000, 0, 1})
    ->Args({0, 300, 1})
    ->Args({1000, 300, 1})
    ->Args({1000, 300, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace TVPage_Bench_detail
