// The desk at the largest beaches: a generated beach of 2,000, 3,000, 5,000 and 20,000 spots in
// 21 sectors with five bookings per spot of one to three spots each over a 120-day season (stays
// of 1 to 14 days, a share of half days, a few no-shows and moves) and as many guest names as
// spots, stored in the embedded database. Each operation runs beside its floor in the same
// process (the least any implementation must do) and reports both and their ratio:
//   - the season reading beside a bare select of the same rows with each document parsed by
//     RapidJSON into nothing, and beside a plain scan of the table over the same rows with every
//     column read and each document parsed and walked on one thread (peak memory of the season
//     reading too, what the result holds per booking, and the memory of a process that reads the
//     day as the window does and the season, the day or the season observed, with the sizes the
//     system's tools show after the reading and after three re-reads);
//   - the one-day reading beside the bytes of its rows read, each row fetched by its row id (the
//     program's own statement with each document parsed beside, as a reference);
//   - a map frame with the day's real state, from a renderer that has drawn it before, beside a
//     bare QPainter::drawImage of the same images at the same places (the frame as the machine
//     draws it, in bands on its threads, and also drawn whole on one thread and in two bands),
//     with what the renderer keeps after its first frame;
//   - the rebuild of the data on show after one save (the season on show);
//   - a save of a new booking beside a bare insert of its row, with what the save does beyond it;
//   - the price of a stay on a per-day grid, with and without its explanation text.
// The counters per spot and per booking show the growth from 2,000 to 20,000 spots.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <rapidjson/document.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <memory>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

#include "BenchBesideFloor_Support.h"
#include "Data/AggiornaDatabase_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchBlitRecorder.h"
#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Foundation/SogliaDeiBlocchiMappati_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace LargeBeach_Bench_detail {

constexpr int kSectors = 21;
constexpr int kBookingsPerSpot = 5;
constexpr int kDays = 120;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kDay = kStart + 40;

using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point a, TClock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

QString SpotId(int a_n) { return u"{00000000-0000-4000-8000-%1}"_s.arg(a_n, 12, 10, QLatin1Char('0')); }

// Sectors of equal size, each a square grid of 2 m spots every 3 m, seven sectors to a row.
std::shared_ptr<const TTopologia> MakeTopology(int a_spots) {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{BENCH-BEACH}"_s;
    beach->Nome = u"Lido"_s;
    const int perSector = (a_spots + kSectors - 1) / kSectors;
    int cols = 1;
    while (cols * cols < perSector) ++cols;
    const float side = float(cols) * 3 + 4;
    int n = 0;
    for (int s = 0; s < kSectors; ++s) {
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{SEC-%1}"_s.arg(s);
        sector->SettoreCodice = u"S%1"_s.arg(s);
        sector->TipoCella = TIconeArea_Insieme_Enum(11 + s % 9);
        const float ox = float(s % 7) * side, oy = float(s / 7) * side + 2;
        for (int i = 0; i < perSector && n < a_spots; ++i, ++n) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = SpotId(n);
            c->Codice = QString::number(n + 1);
            c->Numero = n + 1;
            c->NumeroNelSettore = i + 1;
            c->FilaPerListino = 1 + i / cols;
            c->Visibile = true;
            c->Layout_PosX = ox + float(i % cols) * 3;
            c->Layout_PosY = oy + float(i / cols) * 3;
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    beach->Larghezza = 7 * side;
    beach->Altezza = 3 * side + 4;
    auto topology = std::make_shared<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

std::unique_ptr<TPrenotazione> MakeBooking(std::mt19937& a_rng, int a_i, int a_spots) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(a_i, 6, 10, QChar(u'0'));
    const bool half = uni(0, 9) == 0;
    const int days = half ? 1 : uni(1, 14);
    const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
    if (half)
        b->ImpostaPermanenza(da, uni(0, 1) == 0 ? TSingoloGiorno_Porzione_Enum::SoloMattina
                                                : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    else
        b->ImpostaPermanenza(da, true, a, true);
    const int state = uni(0, 99);
    b->ImpostaStato_Force(state < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state < 25 ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    // As many guest names as spots: a guest comes back several times over the season.
    b->OspiteNome = u"Cliente %1"_s.arg(a_i % a_spots);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = uni(1, 4);
    b->TotaleDaPagare = Currency(25 * uni(1, 10));
    b->Pagato = uni(0, 1) == 0;
    const int spots = uni(1, 3);
    const int first = uni(0, a_spots - spots);
    const bool move = days >= 4 && spots == 1 && uni(0, 29) == 0;
    auto add = [&](const QString& a_spot, TDateTime a_da, TDateTime a_a) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = a_spot;
        pss->SpiaggiaId = u"{BENCH-BEACH}"_s;
        pss->DataDa = a_da;
        pss->DataA = a_a;
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    };
    if (move) {
        const TDateTime mid = da + days / 2 - 1;
        add(SpotId(first), da, mid);
        add(SpotId(uni(0, a_spots - 1)), mid + 1, a);
    } else {
        for (int p = 0; p < spots; ++p) add(SpotId(first + p), da, a);
    }
    if (!half && uni(0, 49) == 0) {
        b->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->Id = 1;
        ns->CellaId = SpotId(first);
        ns->DataDa = da;
        ns->DataA = da;
        b->NowShowList()->Add(std::move(ns));
    }
    return b;
}

// The database and the topology of one size, made once for the whole run.
struct TBeach {
    explicit TBeach(int a_spots) : Spots(a_spots), Bookings(a_spots * kBookingsPerSpot) {
        BenchBeach_PreparaAmbiente("large_beach_bench");
        File = Dir.filePath(u"cx2.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(File);
        Activate();
        if (!AggiornaDatabase()) qFatal("database upgrade failed");  // as the program does at start
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        std::mt19937 rng(uint32_t(20240515 + a_spots));
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < Bookings; ++i) {
            std::unique_ptr<TDBRec_PO> rec =
                TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*MakeBooking(rng, i, a_spots));
            if (!TRepository_PO::Insert(*conn, *rec)) ++Failed;
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
        Topology = MakeTopology(a_spots);
        Beach = Topology->Spiagge()->List().front().get();
    }
    // The connection manager serves this database.
    void Activate() {
        static const TBeach* current = nullptr;
        if (current == this) return;
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            File, true, TQBX_DbLocalController::ParametriDiConnessione()));
        current = this;
    }
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> SeasonArgs() const {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(kStart, kStart + kDays - 1);
        return args->Build();
    }
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> DayArgs() const {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, kDay);
        return args->Build();
    }

    int Spots;
    int Bookings;
    QTemporaryDir Dir;
    QString File;
    std::shared_ptr<const TTopologia> Topology;
    TSpiaggia* Beach = nullptr;
    int Failed = 0;
};

TBeach& Beach(int a_spots) {
    static std::map<int, std::unique_ptr<TBeach>> beaches;
    auto& b = beaches[a_spots];
    if (!b) b = std::make_unique<TBeach>(a_spots);
    b->Activate();
    return *b;
}

std::unique_ptr<TPeriodoDiOsservazione> TheDay() {
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(kDay, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

// Runs the operation and its floor in turn; the benchmark's time is the operation's. This bench
// names its counters "op" and "floor", in the unit of a_scale.
template <typename TOp, typename TFloor>
void BesideFloor(benchmark::State& state, TOp a_op, TFloor a_floor, double a_scale = 1e3) {
    BenchBesideFloor(state, a_op, a_floor, "op", "floor", a_scale);
}

// ---- readings

// The statement of the reading's period as the repository prepares it on a connection of the
// pool (the same index walked, the file not mapped, as its readers in parts read it), its bounds
// bound, with a_columns in place of "*"; a_f(stmt) steps it. No connection goes back to the pool
// mapped: the program's readings leave none, and a map left warm would spare the next reading
// its page faults.
template <typename F>
void WithReadingStatement(const IRepository_Prenotazioni_Select_Args& a_args, const QString& a_columns, F a_f) {
    const TPeriodoDiOsservazione_Risolvi_Result r = a_args.GetPeriodo()->Risolvi();
    TDBRec_PO_SelectArgs sel;
    sel.FDataOraDa = r.DataOraDa;
    sel.FDataOraA = r.DataOraA;
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    sqlite3_stmt* stmt = nullptr;
    TRepository_PO::ImpostaMemoriaMappata(*conn, nullptr);
    QString sql = TRepository_PO::SQLSelectAll(*conn, &sel);
    sql.replace(u":DataOraA"_s, u"?1"_s).replace(u":DataOraDa"_s, u"?2"_s);
    if (a_columns != u"*"_s) sql.replace(0, int(qstrlen("SELECT *")), u"SELECT "_s + a_columns);
    const QByteArray sqlUtf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(conn->Handle(), sqlUtf8.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray a = SQLiteValues::DateTimeToText(r.DataOraA).toUtf8();
        const QByteArray da = SQLiteValues::DateTimeToText(r.DataOraDa).toUtf8();
        sqlite3_bind_text(stmt, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, da.constData(), int(da.size()), SQLITE_TRANSIENT);
        a_f(stmt);
        sqlite3_finalize(stmt);
    }
    TRepEmbedded::CloseConnection(conn);
}

// The rows of the reading's period selected as the repository selects them, each document
// parsed by RapidJSON into nothing. Answers the rows.
int FloorSelectAndParse(const IRepository_Prenotazioni_Select_Args& a_args) {
    int rows = 0;
    WithReadingStatement(a_args, u"*"_s, [&](sqlite3_stmt* stmt) {
        int dati = -1;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            if (qstricmp(sqlite3_column_name(stmt, c), "Dati") == 0) dati = c;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, dati));
            const int len = sqlite3_column_bytes(stmt, dati);
            rapidjson::Document d;
            d.Parse<rapidjson::kParseFullPrecisionFlag>(text, size_t(len));
            benchmark::DoNotOptimize(d.HasParseError());
            ++rows;
        }
    });
    return rows;
}

// Every value of a parsed document visited: what a reader of it walks at least.
int64_t WalkJson(const rapidjson::Value& a_v) {
    int64_t n = 1;
    if (a_v.IsObject())
        for (auto it = a_v.MemberBegin(); it != a_v.MemberEnd(); ++it) n += int64_t(it->name.GetStringLength()) + WalkJson(it->value);
    else if (a_v.IsArray())
        for (const auto& e : a_v.GetArray()) n += WalkJson(e);
    else if (a_v.IsString())
        n += a_v.GetStringLength();
    return n;
}

// Steps a statement over the reading's rows, every column of each row read; with a_parse each
// document parsed by RapidJSON and walked. Answers the rows.
int StepEveryColumn(sqlite3_stmt* a_stmt, bool a_parse, int64_t& a_sink) {
    int dati = -1;
    const int columns = sqlite3_column_count(a_stmt);
    for (int c = 0; c < columns; ++c)
        if (qstricmp(sqlite3_column_name(a_stmt, c), "Dati") == 0) dati = c;
    int rows = 0;
    while (sqlite3_step(a_stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(a_stmt, c)) {
            case SQLITE_INTEGER: a_sink += sqlite3_column_int64(a_stmt, c); break;
            case SQLITE_FLOAT: a_sink += int64_t(sqlite3_column_double(a_stmt, c)); break;
            case SQLITE_NULL: break;
            default: {
                const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(a_stmt, c));
                const int n = sqlite3_column_bytes(a_stmt, c);
                if (p && n > 0) a_sink += n + p[0] + p[n - 1];
                if (a_parse && c == dati && p) {
                    rapidjson::Document d;
                    d.Parse<rapidjson::kParseFullPrecisionFlag>(reinterpret_cast<const char*>(p), size_t(n));
                    if (!d.HasParseError()) a_sink += WalkJson(d);
                }
            }
            }
        }
        ++rows;
    }
    return rows;
}

// The floor of a long reading: a plain scan of the table over the same rows (the period's test
// made on each row, no index walked), every column read, each document parsed and walked, on one
// thread of a connection of the pool that reads the file as the repository's readers do.
int FloorTableScan(const IRepository_Prenotazioni_Select_Args& a_args) {
    const TPeriodoDiOsservazione_Risolvi_Result r = a_args.GetPeriodo()->Risolvi();
    TDBRec_PO_SelectArgs sel;
    sel.FDataOraDa = r.DataOraDa;
    sel.FDataOraA = r.DataOraA;
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    TRepository_PO::ImpostaMemoriaMappata(*conn, nullptr);
    QString sql = sel.GetSQLSelectWhere();
    sql.replace(u"SELECT * FROM PO WHERE"_s, u"SELECT * FROM PO NOT INDEXED WHERE"_s);
    sql.replace(u":DataOraA"_s, u"?1"_s).replace(u":DataOraDa"_s, u"?2"_s);
    const QByteArray sqlUtf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rows = 0;
    int64_t sink = 0;
    if (sqlite3_prepare_v2(conn->Handle(), sqlUtf8.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray a = SQLiteValues::DateTimeToText(r.DataOraA).toUtf8();
        const QByteArray da = SQLiteValues::DateTimeToText(r.DataOraDa).toUtf8();
        sqlite3_bind_text(stmt, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, da.constData(), int(da.size()), SQLITE_TRANSIENT);
        rows = StepEveryColumn(stmt, true, sink);
        sqlite3_finalize(stmt);
    }
    TRepEmbedded::CloseConnection(conn);
    benchmark::DoNotOptimize(sink);
    return rows;
}

// The program's own statement of the reading alone: stepped, every column read, no document
// parsed.
int StatementAlone(const IRepository_Prenotazioni_Select_Args& a_args) {
    int rows = 0;
    int64_t sink = 0;
    WithReadingStatement(a_args, u"*"_s, [&](sqlite3_stmt* stmt) { rows = StepEveryColumn(stmt, false, sink); });
    benchmark::DoNotOptimize(sink);
    return rows;
}

// The row ids of the reading's period, in the order the statement gives them.
std::vector<int64_t> RowIdsOf(const IRepository_Prenotazioni_Select_Args& a_args) {
    std::vector<int64_t> ids;
    WithReadingStatement(a_args, u"PO.rowid"_s, [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(stmt, 0));
    });
    return ids;
}

// The least a reading of those rows does: each row, found beforehand, fetched from the table
// by its row id and every byte of its columns read, on one thread of a connection of the pool
// that reads the file as the repository's readers do (not mapped: fewer page faults than a map
// made anew), under one read transaction (outside one, every fetch would take and drop the
// file's lock). Answers the bytes.
int64_t FloorRowBytes(const std::vector<int64_t>& a_ids) {
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    TRepository_PO::ImpostaMemoriaMappata(*conn, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int64_t bytes = 0;
    if (sqlite3_prepare_v2(conn->Handle(), "SELECT * FROM PO WHERE rowid = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_exec(conn->Handle(), "BEGIN", nullptr, nullptr, nullptr);
        const int columns = sqlite3_column_count(stmt);
        for (const int64_t id : a_ids) {
            sqlite3_bind_int64(stmt, 1, id);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c) {
                    const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, c));
                    const int n = sqlite3_column_bytes(stmt, c);
                    if (p && n > 0) bytes += n + p[0] + p[n - 1];
                }
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(conn->Handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
    TRepEmbedded::CloseConnection(conn);
    return bytes;
}

// A figure of the process in kB, from a_file (Linux): /proc/self/status for the resident-set
// high-water mark, /proc/self/smaps_rollup for the sizes as the system's tools show them.
double ProcKb(const QString& a_file, const char* a_key) {
    QFile f(a_file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(a_key)) return line.mid(int(qstrlen(a_key))).trimmed().split(' ').front().toDouble();
    return 0;
}
double StatusKb(const char* a_key) { return ProcKb(u"/proc/self/status"_s, a_key); }
// Every page mapped counts in these, the database file's too, once for each mapping of it.
double RollupKb(const char* a_key) { return ProcKb(u"/proc/self/smaps_rollup"_s, a_key); }
// The resident kB of the mappings of a_file (the database's memory maps, one per connection
// that maps it).
double MappedFileKb(const QString& a_file) {
    QFile f(u"/proc/self/smaps"_s);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray name = QFileInfo(a_file).canonicalFilePath().toUtf8();
    double kb = 0;
    bool inFile = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        // A mapping's header: "start-end perms offset dev inode [path]".
        if (parts.size() >= 5 && parts[0].contains('-') && !parts[0].endsWith(':')) {
            inFile = parts.size() >= 6 && parts[5] == name;
            continue;
        }
        if (inFile && line.startsWith("Rss:")) kb += parts.size() >= 2 ? parts[1].toDouble() : 0;
    }
    return kb;
}
// The sizes of the process as "name=value" pairs in MB, each name after a_prefix.
QByteArray SystemSizes(const char* a_prefix, const QString& a_db) {
    return QByteArray(" ") + a_prefix + "_rss_MB=" + QByteArray::number(RollupKb("Rss:") / 1024, 'f', 1) + ' ' +
           a_prefix + "_pss_MB=" + QByteArray::number(RollupKb("Pss:") / 1024, 'f', 1) + ' ' + a_prefix +
           "_anon_MB=" + QByteArray::number(RollupKb("Anonymous:") / 1024, 'f', 1) + ' ' + a_prefix +
           "_db_mapped_MB=" + QByteArray::number(MappedFileKb(a_db) / 1024, 'f', 1);
}
void ResetPeak() {
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}
// The bytes the allocator has handed out and not had back (glibc).
// The bookings' own blocks are mapped apart and counted beside.
double HeapBytes() {
    return double(mallinfo2().uordblks) + double(mallinfo2().hblkhd) + double(BlocchiDellaLettura::ByteUsatiNeiBlocchi());
}

// The first reading of a beach in the process, and a first select of its rows, done before the
// measured ones: the first also builds the topology's spot index that every later reading of the
// same topology finds made (the desk reads many times after it started). Answers the first
// reading's time in ms; a_peakMb, when given: the resident memory it added at its peak (the
// later readings reuse what the first one freed).
double FirstReading(TBeach& a_b, const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_args,
                    const TPeriodoDiOsservazione* a_day, double* a_peakMb = nullptr) {
    const double before = StatusKb("VmRSS:");
    ResetPeak();
    const auto t0 = TClock::now();
    (void)TThreadLetturaStatoSpiaggia::EseguiLettura(a_args, a_day, a_b.Topology);
    const double ms = Seconds(t0, TClock::now()) * 1e3;
    if (a_peakMb) *a_peakMb = (StatusKb("VmHWM:") - before) / 1024;
    (void)FloorSelectAndParse(*a_args);
    return ms;
}

void BM_LargeBeach_SeasonReading(benchmark::State& state) {
    TBeach& b = Beach(int(state.range(0)));
    const auto args = b.SeasonArgs();
    const auto day = TheDay();
    int bookings = 0, rows = 0;
    double peakMb = 0;
    state.counters["op_first"] = FirstReading(b, args, day.get(), &peakMb);
    // Each iteration: the reading (op), the bare select of its rows by the program's statement
    // with each document parsed (floor), a plain scan of the same rows with every column read and
    // each document parsed and walked on one thread (scan_floor), and the program's statement
    // alone, every column read (statement_alone).
    double op = 0, floor = 0, scan = 0, statement = 0;
    int64_t n = 0;
    int scanRows = 0;
    for (auto _ : state) {
        const double before = StatusKb("VmRSS:");
        ResetPeak();
        const auto t0 = TClock::now();
        {
            auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, day.get(), b.Topology);
            if (!result->LetturaOK()) state.SkipWithError(result->MessaggioDiErrore().toStdString().c_str());
            bookings = result->POList() ? result->POList()->Count() : 0;
            peakMb = std::max(peakMb, (StatusKb("VmHWM:") - before) / 1024);
        }
        const auto t1 = TClock::now();
        rows = FloorSelectAndParse(*args);
        const auto t2 = TClock::now();
        scanRows = FloorTableScan(*args);
        const auto t3 = TClock::now();
        (void)StatementAlone(*args);
        const auto t4 = TClock::now();
        state.SetIterationTime(Seconds(t0, t1));
        op += Seconds(t0, t1);
        floor += Seconds(t1, t2);
        scan += Seconds(t2, t3);
        statement += Seconds(t3, t4);
        ++n;
    }
    if (n > 0) {
        state.counters["op"] = op / double(n) * 1e3;
        state.counters["floor"] = floor / double(n) * 1e3;
        state.counters["ratio"] = floor > 0 ? op / floor : 0;
        state.counters["scan_floor"] = scan / double(n) * 1e3;
        state.counters["scan_ratio"] = scan > 0 ? op / scan : 0;
        state.counters["statement_alone"] = statement / double(n) * 1e3;
        state.counters["scan_rows"] = scanRows;
    }
    // What the process holds after a reading, the result still on show: its resident memory
    // before the reading, at the reading's peak and a second after it (what the reading lays
    // out on a thread of its own done meanwhile), and the heap the result keeps. No memory is
    // given back to the system by the bench.
    {
        const double rssPrima = StatusKb("VmRSS:");
        const double heapPrima = HeapBytes();
        ResetPeak();
        auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, day.get(), b.Topology);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["rss_before_MB"] = rssPrima / 1024;
        state.counters["rss_peak_MB"] = StatusKb("VmHWM:") / 1024;
        state.counters["rss_after_MB"] = StatusKb("VmRSS:") / 1024;
        const double heapTenuto = HeapBytes() - heapPrima;
        state.counters["heap_held_MB"] = heapTenuto / (1024 * 1024);
        state.counters["held_bytes_per_booking"] = heapTenuto / std::max(1, bookings);
        // The bookings alone: a copy of the list made and measured.
        const double heapLista = HeapBytes();
        auto copia = result->POList() ? result->POList()->DeepClone() : nullptr;
        state.counters["list_bytes_per_booking"] = (HeapBytes() - heapLista) / std::max(1, bookings);
    }
    state.counters["bookings"] = bookings;
    state.counters["rows"] = rows;
    state.counters["peak_MB"] = peakMb;
    state.counters["us_per_booking"] = state.counters["op"] * 1e3 / std::max(1, bookings);
    state.counters["failed_inserts"] = b.Failed;
}
BENCHMARK(BM_LargeBeach_SeasonReading)
    ->Arg(2000)->Arg(3000)->Arg(5000)->Arg(20000)->ArgName("spots")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The season reading in a process that does nothing else: this process makes the database, then
// runs itself again with only the reading (BM_LargeBeach_SeasonReadingAlone_Child) and reports
// what that process held: its resident memory when it started, at the reading's peak, and a
// second after the reading with the result still held (the program gives back what a long reading
// freed; the bench itself gives nothing back), and what the bookings held cost by part.
constexpr char kAloneDb[] = "CALVEXA_LARGEBEACH_ALONE_DB";

void BM_LargeBeach_SeasonReadingAlone(benchmark::State& state) {
    TBeach& b = Beach(int(state.range(0)));
    const bool stagione = state.range(1) != 0;
    std::map<QString, double> figures;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kAloneDb), b.File);
        child.setProcessEnvironment(env);
        child.start(QFile::symLinkTarget(u"/proc/self/exe"_s),
                    {u"--benchmark_filter=BM_LargeBeach_SeasonReadingAlone_Child/spots:%1/observed_season:%2/"_s.arg(b.Spots).arg(stagione ? 1 : 0)});
        if (!child.waitForFinished(600000)) {
            state.SkipWithError("the reading process did not end");
            return;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("LARGEBEACH_ALONE_ERROR ")) {
                static std::string error;
                error = line.mid(23).toStdString();
                state.SkipWithError(error.c_str());
                return;
            }
            if (line.startsWith("LARGEBEACH_ALONE "))
                for (const QByteArray& kv : line.mid(17).split(' ')) {
                    const qsizetype eq = kv.indexOf('=');
                    if (eq > 0) figures[QString::fromLatin1(kv.left(eq))] = kv.mid(eq + 1).toDouble();
                }
        }
    }
    if (figures.empty()) {
        state.SkipWithError("the reading process gave no figures");
        return;
    }
    for (const auto& [k, v] : figures) state.counters[k.toStdString()] = v;
}
// {spots, 0: one day observed / 1: the season observed}
BENCHMARK(BM_LargeBeach_SeasonReadingAlone)
    ->ArgsProduct({{3000, 20000}, {0, 1}})->ArgNames({"spots", "observed_season"})->Unit(benchmark::kMillisecond)->Iterations(1);

// What the bookings of a list cost, per booking, in the allocator's blocks: the booking objects,
// their booked spots, the texts (a text shared by several counted once) and the other children
// (the booked-spot list, the resources and purchases when made, the rest), read without making
// any. Answers "name=value" pairs for the figures line.
QByteArray BytesOfTheBookings(const TElencoDi_Prenotazione& a_list) {
    std::set<const void*> texts;
    double objects = 0, spots = 0, strings = 0, spotList = 0, resources = 0, purchases = 0, others = 0;
    const auto block = [](const void* a_p) { return a_p ? double(malloc_usable_size(const_cast<void*>(a_p))) + 8 : 0.0; };
    const auto text = [&](const QString& a_s) {
        const void* d = const_cast<QString&>(a_s).data_ptr().d_ptr();
        if (d && texts.insert(d).second) strings += block(d);
    };
    // The lists read as empty when never made: a block only when made.
    const auto made = [](const void* a_p, const void* a_empty) { return a_p == a_empty ? nullptr : a_p; };
    const TPrenotazione none;
    for (const auto& b : a_list.List()) {
        // A reading's bookings and booked spots lie in blocks of their own.
        objects += double(BlocchiDellaLettura::ByteOccupati(b.get(), sizeof(TPrenotazione)));
        for (const QString* t : std::initializer_list<const QString*>{
                 &b->Id, &b->Codice, &b->CreatoDa(), &b->ModificatoDa(), &b->OspiteId(), &b->OspiteNome,
                 &b->OspiteTelefono(), &b->OspiteEmail(), &b->ContoId(), &b->PacchettoId, &b->ListinoId(),
                 &b->ModalitaDiPagamento(), &b->DatiUlteriori()})
            text(*t);
        // The list itself is part of the booking: only its array is a block of its own.
        spotList += block(b->PosizioniSullaSpiaggia()->List().data());
        resources += block(made(&b->Risorse_DaLeggere(), &none.Risorse_DaLeggere()));
        purchases += block(made(&b->POS_Acquisti_DaLeggere(), &none.POS_Acquisti_DaLeggere()));
        for (const void* c : {static_cast<const void*>(b->ClienteNellaPO_SeCreato()),
                              static_cast<const void*>(b->NowShowList()), static_cast<const void*>(b->EventiAccaduti())})
            others += block(c);
        for (const auto& p : b->PosizioniSullaSpiaggia()->List()) {
            spots += double(BlocchiDellaLettura::ByteOccupati(p.get(), sizeof(TPosizioneSullaSpiaggia)));
            for (const QString* t : std::initializer_list<const QString*>{
                     &p->SpiaggiaId, &p->CellaId, &p->SettoreCodice, &p->OspiteDescrizione(), &p->PacchettoId, &p->Id,
                     &p->CreatoDaUserId(), &p->ModificatoDaUserId(), &p->SpostamentoDaId()})
                text(*t);
        }
    }
    const double n = std::max<double>(1, double(a_list.Count()));
    const auto figure = [n](const char* a_name, double a_bytes) {
        return QByteArray(" ") + a_name + '=' + QByteArray::number(a_bytes / n, 'f', 0);
    };
    return (figure("alone_booking_object_B", objects) + figure("alone_booking_spots_B", spots) +
            figure("alone_booking_texts_B", strings) +
            figure("alone_booking_children_B", spotList + resources + purchases + others) +
            figure("alone_booking_spot_list_B", spotList) + figure("alone_booking_resources_B", resources) +
            figure("alone_booking_purchases_B", purchases) + figure("alone_booking_other_children_B", others))
        .mid(1);
}

void BM_LargeBeach_SeasonReadingAlone_Child(benchmark::State& state) {
    const QByteArray db = qgetenv(kAloneDb);
    if (db.isEmpty()) {
        state.SkipWithError("run by BM_LargeBeach_SeasonReadingAlone");
        return;
    }
    for (auto _ : state) {
        // As the program does at start.
        FissaLaSogliaDeiBlocchiMappati();
        BenchBeach_PreparaAmbiente("large_beach_alone");
        const double rssInizio = StatusKb("VmRSS:");
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            QString::fromUtf8(db), true, TQBX_DbLocalController::ParametriDiConnessione()));
        const std::shared_ptr<const TTopologia> topology = MakeTopology(int(state.range(0)));
        auto builder = TRepository_Prenotazioni_Select_Args30gen::Create();
        builder->GetPeriodBuilder()->ImpostaPeriodo(kStart, kStart + kDays - 1);
        // Built once: building takes the period over, so a second build would read with none
        // (every booking, no occupancy counted).
        const std::shared_ptr<const IRepository_Prenotazioni_Select_Args> args = builder->Build();
        const auto day = TheDay();
        // What the beach window observes: the day, or the whole season (its occupancy and free
        // days then counted over the season too).
        const std::unique_ptr<TPeriodoDiOsservazione> observed =
            state.range(1) != 0 ? std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(kStart, true, kStart + kDays - 1, true)
                                : TheDay();
        // The day on show read as the beach window reads it, every few seconds: what the readings
        // of a day leave mapped counts in the sizes below.
        auto dayBuilder = TRepository_Prenotazioni_Select_Args30gen::Create();
        dayBuilder->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, kDay);
        const std::shared_ptr<const IRepository_Prenotazioni_Select_Args> dayArgs = dayBuilder->Build();
        const auto readTheDay = [&] {
            for (int i = 0; i < 3; ++i) (void)TThreadLetturaStatoSpiaggia::EseguiLettura(dayArgs, day.get(), topology);
        };
        readTheDay();
        const double rssPrima = StatusKb("VmRSS:");
        const double heapPrima = HeapBytes();
        ResetPeak();
        const auto t0 = TClock::now();
        auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, observed.get(), topology);
        const double ms = Seconds(t0, TClock::now()) * 1e3;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int bookings = result->POList() ? result->POList()->Count() : 0;
        const double heap = HeapBytes() - heapPrima;
        std::printf("LARGEBEACH_ALONE alone_ms=%.1f alone_bookings=%d alone_rss_start_MB=%.1f alone_rss_before_MB=%.1f "
                    "alone_rss_peak_MB=%.1f alone_rss_after_MB=%.1f alone_heap_held_MB=%.1f "
                    "alone_held_bytes_per_booking=%.0f",
                    ms, bookings, rssInizio / 1024, rssPrima / 1024, StatusKb("VmHWM:") / 1024,
                    StatusKb("VmRSS:") / 1024, heap / (1024 * 1024), heap / std::max(1, bookings));
        std::printf("%s", SystemSizes("alone_after", QString::fromUtf8(db)).constData());
        // Walked after the figures above were taken.
        if (result->POList()) std::printf(" %s", BytesOfTheBookings(*result->POList()).constData());
        // The season read again three times, each reading taking the place of the one before (as
        // the beach window swaps in a new one), what the one before freed given back meanwhile.
        for (int i = 0; i < 3; ++i) {
            readTheDay();
            auto again = TThreadLetturaStatoSpiaggia::EseguiLettura(args, observed.get(), topology);
            if (!again->StatoOccupazioneCelle()) {
                std::printf("\nLARGEBEACH_ALONE_ERROR a re-reading counted no occupancy\n");
                std::fflush(stdout);
                return;
            }
            result = std::move(again);
            // Resident once the one before is freed: whether each re-read adds to the last.
            TLiberaInDisparte::Attendi();
            std::printf(" alone_rss_after_reread_%d_MB=%.1f", i + 1, StatusKb("VmRSS:") / 1024);
        }
        TLiberaInDisparte::Attendi();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::printf(" alone_rss_after_3_rereads_MB=%.1f alone_heap_after_3_rereads_MB=%.1f", StatusKb("VmRSS:") / 1024,
                    (HeapBytes() - heapPrima) / (1024 * 1024));
        std::printf("%s\n", SystemSizes("alone_after_3_rereads", QString::fromUtf8(db)).constData());
        std::fflush(stdout);
    }
}
BENCHMARK(BM_LargeBeach_SeasonReadingAlone_Child)
    ->ArgsProduct({{3000, 20000}, {0, 1}})->ArgNames({"spots", "observed_season"})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LargeBeach_OneDayReading(benchmark::State& state) {
    TBeach& b = Beach(int(state.range(0)));
    const auto args = b.DayArgs();
    const auto day = TheDay();
    int bookings = 0, rows = 0;
    state.counters["op_first"] = FirstReading(b, args, day.get());
    const std::vector<int64_t> ids = RowIdsOf(*args);
    int64_t bytes = 0;
    double op = 0, floor = 0, statement = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = TClock::now();
        {
            auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(args, day.get(), b.Topology);
            bookings = result->POList() ? result->POList()->Count() : 0;
        }
        const auto t1 = TClock::now();
        bytes = FloorRowBytes(ids);
        const auto t2 = TClock::now();
        // The program's own statement with each document parsed, as a reference beside.
        rows = FloorSelectAndParse(*args);
        const auto t3 = TClock::now();
        state.SetIterationTime(Seconds(t0, t1));
        op += Seconds(t0, t1);
        floor += Seconds(t1, t2);
        statement += Seconds(t2, t3);
        ++n;
    }
    if (n == 0) return;
    state.counters["op"] = op / double(n) * 1e3;
    state.counters["floor"] = floor / double(n) * 1e3;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["statement_and_parse"] = statement / double(n) * 1e3;
    state.counters["bookings"] = bookings;
    state.counters["rows"] = rows;
    state.counters["row_ids"] = double(ids.size());
    state.counters["row_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_LargeBeach_OneDayReading)
    ->Arg(2000)->Arg(3000)->Arg(5000)->Arg(20000)->ArgName("spots")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the map frame

std::unique_ptr<TDisegnaInfo> FrameInfo() {
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    TStatoSpiaggiaCfg_Factory::PrepareDefaultItem(info->FCfg.get());
    info->FCfg->FCella_MostraBarraGiorniLiberi = true;
    info->FCfg->FDisegnaFlag_Arrivo = true;
    info->FCfg->FMostraSimboloDaPagare = true;
    info->FConvertitoreMetriPixels->FDeviceScale = 1;
    return info;
}

// The least blitting of the renderer's own pictures of each spot: the carpet under it, the shadow
// and the picture of its state, each scaled once to its place.
std::vector<std::pair<QPointF, const QImage*>> SpotPictureBlits(TBeach& b, TBeachView_ReadResult_Lettura& res,
                                                                const TDisegnaInfo& a_info,
                                                                TIconeArea_Insieme_List_BitmapsCache& icons,
                                                                std::map<std::tuple<qint64, int, int>, QImage>& scaled) {
    (void)icons.PreparaSeNecessario(b.Beach);
    const double k = a_info.FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels;
    std::vector<std::pair<QPointF, const QImage*>> blits;
    for (const auto& sector : b.Beach->Settori()->ReadOnlyList())
        for (const auto& c : sector->Celle()->List()) {
            TInfoCella ic;
            (void)res.StatoCelle()->GetInfoCella(c->CellaId, ic);
            const QImage* img = icons.GetBitmap(sector.get(), c.get(), ic.a_statoPO);
            if (!img) continue;
            const QRectF r(std::trunc(c->Layout_PosX * k), std::trunc(c->Layout_PosY * k),
                           std::trunc(c->Layout_Larghezza * k), std::trunc(c->Layout_Altezza * k));
            const QSize size = r.size().toSize().expandedTo(QSize(1, 1));
            const bool busy = ic.a_statoPO != TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
            const QSize carpetSize = size + QSize(12, 16);
            const auto carpetKey = std::make_tuple(qint64(busy ? -2 : -1), carpetSize.width(), carpetSize.height());
            auto carpet = scaled.find(carpetKey);
            if (carpet == scaled.end()) {
                QImage e(carpetSize, QImage::Format_ARGB32_Premultiplied);
                e.fill(Qt::transparent);
                QPainter ep(&e);
                ep.setRenderHint(QPainter::Antialiasing);
                ep.setPen(Qt::NoPen);
                ep.setBrush(QColor::fromRgba(busy ? 0x4DFF6666 : 0x4DDDFFDD));
                ep.drawEllipse(QRectF(QPointF(0, 0), QSizeF(carpetSize)));
                ep.end();
                carpet = scaled.emplace(carpetKey, e).first;
            }
            const auto key = std::make_tuple(img->cacheKey(), size.width(), size.height());
            auto it = scaled.find(key);
            if (it == scaled.end()) it = scaled.emplace(key, img->scaled(size)).first;
            blits.push_back({r.topLeft() - QPointF(6, 6), &carpet->second});
            blits.push_back({r.topLeft() + QPointF(2, 2), &it->second});
            blits.push_back({r.topLeft(), &it->second});
        }
    return blits;
}

void BM_LargeBeach_MapFrame(benchmark::State& state) {
    TBeach& b = Beach(int(state.range(0)));
    const auto day = TheDay();
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> lettura =
        TThreadLetturaStatoSpiaggia::EseguiLettura(b.SeasonArgs(), day.get(), b.Topology);
    TBeachView_ReadResult_Lettura res(lettura, b.Spots);
    auto info = FrameInfo();
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), b.Beach, &bmp);
    // What the renderer keeps after its first frame (its pictures, texts and brushes), beside
    // the frame's own bitmap.
    const double heapPrimaDelRenderer = HeapBytes();
    TDisegnaSpiaggia renderer;
    auto draw = [&](QImage* a_bmp) {
        return renderer.DisegnaSpiaggia(info.get(), res.PeriodoDisegno(), res.StatoCelle(), res.Bookings(), b.Beach,
                                        a_bmp, res.GiorniLiberi());
    };
    (void)draw(&bmp);
    state.counters["map_caches_MB"] = (HeapBytes() - heapPrimaDelRenderer) / (1024 * 1024);
    state.counters["map_bitmap_MB"] = double(bmp.sizeInBytes()) / (1024 * 1024);
    // The floor: every picture the frame blits (background, carpets, shadows, spots, texts,
    // marks), at the same places with the same opacity, from a list taken off a drawn frame.
    BenchBlitRecordingBitmap recording(bmp.size());
    (void)draw(&recording);
    const std::vector<BenchBlitRecorder::TBlit> blits = std::move(recording.Recorder().Blits);
    const int64_t blitPixels = BenchBlit_Pixels(blits);
    QImage floorBmp(bmp.size(), QImage::Format_ARGB32_Premultiplied);
    auto floor = [&] { BenchBlit_Replay(blits, &floorBmp); };
    // A second, lower floor: only the three pictures of each spot, as a reference across changes.
    TIconeArea_Insieme_List_BitmapsCache icons;
    std::map<std::tuple<qint64, int, int>, QImage> scaled;
    const auto spotBlits = SpotPictureBlits(b, res, *info, icons, scaled);
    double op = 0, floorTime = 0, spotFloor = 0;
    int64_t n = 0;
    bool ok = true;
    for (auto _ : state) {
        const auto t0 = TClock::now();
        ok = draw(&bmp) && ok;
        const auto t1 = TClock::now();
        floor();
        const auto t2 = TClock::now();
        {
            QPainter p(&floorBmp);
            for (const auto& [at, img] : spotBlits) p.drawImage(at, *img);
        }
        const auto t3 = TClock::now();
        state.SetIterationTime(Seconds(t0, t1));
        op += Seconds(t0, t1);
        floorTime += Seconds(t1, t2);
        spotFloor += Seconds(t2, t3);
        ++n;
    }
    if (!ok) state.SkipWithError("frame not drawn");
    if (n == 0) return;
    // The same frame drawn whole on the calling thread, and in two bands (a two-core machine).
    const int bandePrima = TDisegnaSpiaggia::Bande();
    // Also the calling thread's processor time (what other programs on the machine cannot add to).
    double cpu = 0;
    auto misura = [&](int a_bande) {
        TDisegnaSpiaggia::ImpostaBande(a_bande);
        (void)draw(&bmp);
        double t = 0;
        cpu = 0;
        constexpr int kVolte = 8;
        for (int i = 0; i < kVolte; ++i) {
            const double c0 = BenchCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const auto t0 = TClock::now();
            (void)draw(&bmp);
            t += Seconds(t0, TClock::now());
            cpu += BenchCpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0;
        }
        cpu = cpu / kVolte * 1e3;
        return t / kVolte * 1e3;
    };
    state.counters["op_whole_one_thread"] = misura(-1);
    state.counters["op_whole_one_thread_cpu"] = cpu;
    state.counters["op_two_bands"] = misura(2);
    // One band to a core, as a reference for the bands' number.
    state.counters["op_band_per_core"] = misura(int(std::max(1u, std::thread::hardware_concurrency())));
    TDisegnaSpiaggia::ImpostaBande(bandePrima);
    state.counters["bands"] = renderer.DisegniABande() > 0 ? 1 : 0;
    state.counters["op"] = op / double(n) * 1e3;
    state.counters["floor"] = floorTime / double(n) * 1e3;
    state.counters["ratio"] = floorTime > 0 ? op / floorTime : 0;
    state.counters["floor_spot_pictures"] = spotFloor / double(n) * 1e3;
    state.counters["blits"] = double(blits.size());
    state.counters["blit_px_per_spot"] = double(blitPixels) / b.Spots;
    state.counters["us_per_spot"] = state.counters["op"] * 1e3 / b.Spots;
    state.counters["bitmap_w"] = bmp.width();
    state.counters["bitmap_h"] = bmp.height();
}
BENCHMARK(BM_LargeBeach_MapFrame)
    ->Arg(2000)->Arg(5000)->Arg(20000)->ArgName("spots")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- the rebuild after a save

// One booking saved again and again (the first time new, then changed) applied to the season
// on show: the occupancy and the free days of its spots made again.
void BM_LargeBeach_RebuildAfterSave(benchmark::State& state) {
    TBeach& b = Beach(int(state.range(0)));
    const auto day = TheDay();
    auto result = TThreadLetturaStatoSpiaggia::EseguiLettura(b.SeasonArgs(), day.get(), b.Topology);
    std::mt19937 rng(7);
    std::vector<std::unique_ptr<TPrenotazione>> saves;
    for (int i = 0; i < 8; ++i) {
        saves.push_back(MakeBooking(rng, 900000 + i, b.Spots));
        saves.back()->Id = u"{SAVED}"_s;
    }
    // The first save right after the reading: the reading made the indexes a save uses (the list
    // by id, who is counted where) before it was handed over. It is reported apart and kept out
    // of the timed saves.
    auto first = MakeBooking(rng, 899999, b.Spots);
    const auto f0 = TClock::now();
    benchmark::DoNotOptimize(result->AggiungiPO_e_AggiornaStatoOccupazione(std::move(first)));
    const double firstSave = Seconds(f0, TClock::now());
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = saves[i++ % saves.size()]->DeepClone();
        state.ResumeTiming();
        benchmark::DoNotOptimize(result->AggiungiPO_e_AggiornaStatoOccupazione(std::move(copy)));
    }
    state.counters["bookings_on_show"] = result->POList() ? result->POList()->Count() : 0;
    state.counters["first_save_right_after_reading_ms"] = firstSave * 1e3;
}
BENCHMARK(BM_LargeBeach_RebuildAfterSave)
    ->Arg(2000)->Arg(5000)->Arg(20000)->ArgName("spots")->Unit(benchmark::kMillisecond)->Iterations(16);

// ---- the save

// One new booking saved through the embedded repository (a transaction of its own, in the
// journal mode the program opens the file with) beside a bare prepared insert of the same row,
// its document already written, in a transaction of its own on a connection opened the same way.
// Then what the save does beyond that insert, each part timed alone: a connection from the pool
// and back, the booking made a row (its document written), the repository's insert of a row in
// an open transaction beside the bare one's, and the commit (the bare save less its insert).
void BM_LargeBeach_Save(benchmark::State& state) {
    TBeach& b = Beach(int(state.range(0)));
    std::mt19937 rng(11);
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    std::vector<std::unique_ptr<TDBRec_PO>> rows;
    for (int i = 0; i < 200; ++i) {
        bookings.push_back(MakeBooking(rng, 3000000 + i, b.Spots));
        auto copy = MakeBooking(rng, 4000000 + i, b.Spots);
        copy->Id = TQBX_GUIDHelper::NewGUID_AsString();
        rows.push_back(TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*copy));
    }
    TBooking_RepositoryEmbedded repository;
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    sqlite3* db = conn->Handle();
    sqlite3_stmt* insert = nullptr;
    const char* sql =
        "INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, NumeroDiModifiche, ClientRowState, Codice, Stato, "
        "DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, ContractType, TotGG, OspiteNome, OspiteTipo, "
        "TotAdulti, TotMinori, TotBambini, OspiteFlag, TotDaPagare, TotPagato, TotResiduo, Pagato, Dati, "
        "DatiUlteriori) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
        "?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26)";
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        return;
    }
    int failed = 0;
    // The bare insert of a row, its values bound; a new key for the row each time.
    const auto bareInsert = [&](TDBRec_PO& r) {
        r.POId = QUuid::createUuid();
        const QByteArray id = r.POId.toRfc4122();
        const auto text = [&](int a_n, const QString& a_value) {
            const QByteArray u = a_value.toUtf8();
            sqlite3_bind_text(insert, a_n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        };
        sqlite3_bind_blob(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        text(2, SQLiteValues::DateTimeToText(r.DataOraCreazione));
        sqlite3_bind_int(insert, 3, r.CreataSorgente);
        sqlite3_bind_int(insert, 4, 0);
        sqlite3_bind_int(insert, 5, 1);
        text(6, r.Codice);
        sqlite3_bind_int(insert, 7, r.Stato);
        sqlite3_bind_int(insert, 8, r.UsaDataOraA);
        sqlite3_bind_int(insert, 9, r.DataOraDa_IncludeMattina);
        sqlite3_bind_int(insert, 10, r.DataOraA_IncludePomeriggio);
        text(11, SQLiteValues::DateTimeToText(r.DataOraDa));
        text(12, SQLiteValues::DateTimeToText(r.DataOraA));
        sqlite3_bind_int(insert, 13, r.ContractType);
        sqlite3_bind_int(insert, 14, r.TotGG);
        text(15, r.OspiteNome);
        sqlite3_bind_int(insert, 16, r.OspiteTipo);
        sqlite3_bind_int(insert, 17, r.TotAdulti);
        sqlite3_bind_int(insert, 18, r.TotMinori);
        sqlite3_bind_int(insert, 19, r.TotBambini);
        sqlite3_bind_int(insert, 20, r.OspiteFlag);
        sqlite3_bind_double(insert, 21, r.TotDaPagare.ToDouble());
        sqlite3_bind_double(insert, 22, r.TotPagato.ToDouble());
        sqlite3_bind_double(insert, 23, r.TotResiduo.ToDouble());
        sqlite3_bind_int(insert, 24, r.Pagato);
        text(25, r.Dati);
        text(26, r.DatiUlteriori);
        if (sqlite3_step(insert) != SQLITE_DONE) ++failed;
        sqlite3_reset(insert);
    };
    // Each save waits for the disk, and now and then its commit also folds the log into the file:
    // the medians of the iterations are the figures, the means beside them.
    size_t i = 0;
    std::vector<double> ops, floors;
    for (auto _ : state) {
        const auto t0 = TClock::now();
        if (!repository.Insert(bookings[i % bookings.size()].get(), 1, nullptr, nullptr)) ++failed;
        const auto t1 = TClock::now();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bareInsert(*rows[i++ % rows.size()]);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        const auto t2 = TClock::now();
        state.SetIterationTime(Seconds(t0, t1));
        ops.push_back(Seconds(t0, t1) * 1e3);
        floors.push_back(Seconds(t1, t2) * 1e3);
    }
    const auto median = [](std::vector<double> a_v) {
        if (a_v.empty()) return 0.0;
        std::sort(a_v.begin(), a_v.end());
        return a_v[a_v.size() / 2];
    };
    const auto mean = [](const std::vector<double>& a_v) {
        double t = 0;
        for (double x : a_v) t += x;
        return a_v.empty() ? 0.0 : t / double(a_v.size());
    };
    state.counters["op"] = median(ops);
    state.counters["floor"] = median(floors);
    state.counters["ratio"] = state.counters["floor"] > 0 ? state.counters["op"] / state.counters["floor"] : 0;
    state.counters["op_mean"] = mean(ops);
    state.counters["floor_mean"] = mean(floors);
    // The parts, each the mean of kParts runs.
    constexpr int kParts = 200;
    const auto meanOf = [&](auto a_part) {
        const auto t0 = TClock::now();
        for (int p = 0; p < kParts; ++p) a_part(p);
        return Seconds(t0, TClock::now()) / kParts * 1e3;
    };
    state.counters["part_pool"] = meanOf([](int) {
        TQBX_PooledConnection c = TRepEmbedded::CreateAndOpenConnection();
        benchmark::DoNotOptimize(c.operator->());
    });
    state.counters["part_conversion"] = meanOf([&](int p) {
        benchmark::DoNotOptimize(TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*bookings[size_t(p) % bookings.size()]));
    });
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    state.counters["part_insert_in_transaction"] = meanOf([&](int p) {
        TDBRec_PO& r = *rows[size_t(p) % rows.size()];
        r.POId = QUuid::createUuid();
        if (!TRepository_PO::Insert(*conn, r)) ++failed;
    });
    state.counters["part_bare_insert_in_transaction"] = meanOf([&](int p) { bareInsert(*rows[size_t(p) % rows.size()]); });
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    state.counters["part_commit"] = state.counters["floor"] - state.counters["part_bare_insert_in_transaction"];
    sqlite3_finalize(insert);
    TRepEmbedded::CloseConnection(conn);
    for (auto& bk : bookings) bk->Id.clear();
    state.counters["failed"] = failed;
}
BENCHMARK(BM_LargeBeach_Save)
    ->Arg(2000)->Arg(3000)->Arg(5000)->Arg(20000)->ArgName("spots")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// ---- the price of a stay


// Rows of two price-list rows each by 1 to 31 days, one item per season.
std::unique_ptr<TListino_List> PerDayPriceList() {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{BENCH}"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g.ImpostaNumeroDiColonneRighe(31, 50);
    for (int32_t c = 0; c < 31; ++c) g.ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
    for (int32_t r = 0; r < 50; ++r) {
        g.ImpostaRiga(r, QString(), 2 * r + 1, 2 * r + 2, QString());
        for (int32_t c = 0; c < 31; ++c)
            if (!(r % 5 == 0 && c % 7 == 6)) (void)g.ScriviCella(r, c, true, Currency::FromRaw(250000 + 1000 * r - 2500 * c));
    }
    auto l = std::make_unique<TListino_List>();
    l->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    for (const QString& s : {u"{B}"_s, u"{L}"_s, u"{A}"_s, u"{C}"_s})
        (void)l->AddOrUpdate(QString(), s, true, true, &g, true, true, &g);
    return l;
}

struct TStay {
    TDateTime Start;
    int32_t Days;
    int32_t Row;
};

std::vector<TStay> Stays() {
    std::vector<TStay> out;
    std::mt19937 rng(3);
    for (int i = 0; i < 1000; ++i) {
        const int days = int(rng() % 14) + 1;
        out.push_back({kStart + int(rng() % uint32_t(kDays - days)), days, int(rng() % 100) + 1});
    }
    return out;
}

// The floor of a price: the stay's cell of the grid found and read (row of its place, column of
// its length), as a bare lookup.
void PriceOfStays(benchmark::State& state, bool a_text) {
    const std::shared_ptr<const TStagioni> seasons = BenchBeach_Stagioni2024(30);
    TStagioniApplicazione::SetAccessor([seasons] { return seasons; });
    const auto list = PerDayPriceList();
    const TListino_GrigliaPrezzi* grid = nullptr;
    for (const TListino_Item* item : list->ToArray())
        if (!grid && item && item->FileEGiorni()) grid = item->FileEGiorni();
    const std::vector<TStay> stays = Stays();
    int64_t chars = 0;
    double op = 0, floor = 0;
    int64_t n = 0;
    for (auto _ : state) {
        Currency total, cells;
        const auto t0 = TClock::now();
        for (const TStay& s : stays) {
#ifdef LARGEBEACH_BASELINE
            const TListino_Calcola_DeterminaPrezzo_Risultato r =
                TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(list.get(), s.Start, s.Days, s.Row);
            (void)a_text;
#else
            const TListino_Calcola_DeterminaPrezzo_Risultato r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(
                list.get(), s.Start, s.Days, s.Row,
                a_text ? TListino_Calcola_Spiegazione_Enum::ConSpiegazione : TListino_Calcola_Spiegazione_Enum::SoloPrezzo);
#endif
            total += r.Prezzo;
            chars += r.Descrizione.size();
        }
        const auto t1 = TClock::now();
        if (grid)
            for (const TStay& s : stays) {
                bool exists = false;
                Currency v;
                (void)grid->LeggiCella((s.Row - 1) / 2, std::min(s.Days, 31) - 1, exists, v);
                if (exists) cells += v;
            }
        const auto t2 = TClock::now();
        op += Seconds(t0, t1);
        floor += Seconds(t1, t2);
        ++n;
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(cells);
    }
    TStagioniApplicazione::SetAccessor(nullptr);
    if (n == 0) return;
    const double per = 1e6 / double(n) / double(stays.size());
    state.counters["op_us_per_stay"] = op * per;
    state.counters["floor_us_per_stay"] = floor * per;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["text_chars_per_stay"] = double(chars) / double(n) / double(stays.size());
}
void BM_LargeBeach_PriceOfStay_WithText(benchmark::State& state) { PriceOfStays(state, true); }
void BM_LargeBeach_PriceOfStay_PriceOnly(benchmark::State& state) { PriceOfStays(state, false); }
BENCHMARK(BM_LargeBeach_PriceOfStay_WithText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeBeach_PriceOfStay_PriceOnly)->Unit(benchmark::kMillisecond);

}  // namespace LargeBeach_Bench_detail
