// The day's lists of today on the real clock and the system's time zone, at 3,000 spots with
// 20,000 bookings and at 20,000 spots with 100,000 (a 120-day season around today, stays of 1
// to 14 days, one booking in ten on two spots, a few no-shows), the bookings also stored in the
// embedded database. The free and occupied spots table, the occupied spots list and the guest
// list of one day, made as the lists view makes them (the day's bookings found and indexed by spot
// once, then the three made side by side from that index), beside a floor measured here:
// the SQL count of the same day's bookings in the database, through its date index. The season
// is the one made in memory, or the same read back from the database as the beach window reads it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QLocale>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>

#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Data/AggiornaDatabase_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchProject_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace ElenchiDelGiorno_Large_Bench_detail {

constexpr int kDays = 120;

struct TStagioneGrande {
    explicit TStagioneGrande(int a_posti) : Posti(a_posti), Prenotazioni(a_posti == 3000 ? 20000 : a_posti * 5) {
        BenchBeach_PreparaAmbiente("ElenchiDelGiorno_Large_Bench");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(0);
        Giorno = TClock::Today();
        const TDateTime inizio = Giorno - 40;
        File = Dir.filePath(u"cx2.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(File);
        Attiva();
        if (!AggiornaDatabase()) qFatal("database upgrade failed");
        std::mt19937 rng(uint32_t(54 + a_posti));
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        conn->ExecSQL(u"BEGIN"_s);
        for (int n = 0; n < Prenotazioni; ++n) {
            auto b = BenchBeach_PrenotazioneDellaStagione(
                rng, n, u"{00000000-0000-4000-8000-%1}"_s.arg(n, 12, 10, QLatin1Char(u'0')),
                u"Ospite %1 & Figli"_s.arg(n * 7919 % Prenotazioni), inizio, kDays, a_posti, u"{BENCH}"_s);
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            if (!TRepository_PO::Insert(*conn, *rec)) ++Scartate;
            Lista.Add(std::move(b));
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
    }
    // The connection manager serves this season's database and the project holds its beach.
    void Attiva() {
        static const TStagioneGrande* attiva = nullptr;
        if (attiva == this) return;
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            File, true, TQBX_DbLocalController::ParametriDiConnessione()));
        BenchBeach_SpiaggiaDelProgetto(Posti, 6, [](TCellaNelSettore& c, int n) {
            c.RigaFisica = (n % 100) / 10 + 1;
            c.Colonna = n % 10 + 1;
            c.FilaPerListino = c.RigaFisica;
        });
        Spiaggia = TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{BENCH}"_s);
        attiva = this;
    }

    int Posti;
    int Prenotazioni;
    int Scartate = 0;
    TDateTime Giorno = 0;
    QTemporaryDir Dir;
    QString File;
    TElencoDi_Prenotazione Lista;
    const TSpiaggia* Spiaggia = nullptr;
};

TStagioneGrande& Stagione(int a_posti) {
    static std::map<int, std::unique_ptr<TStagioneGrande>> stagioni;
    auto& s = stagioni[a_posti];
    if (!s) s = std::make_unique<TStagioneGrande>(a_posti);
    s->Attiva();
    TClock::SetFixedNow(0);
    return *s;
}

// The bookings of the day counted by the database: the statement its reading prepares, on the
// same index, counting in place of reading.
int64_t ContaSQL(TDateTime a_giorno) {
    const TPeriodoDiOsservazione_Risolvi_Result r =
        TPeriodoDiOsservazione_SingoloGiorno(a_giorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno).Risolvi();
    TDBRec_PO_SelectArgs sel;
    sel.FDataOraDa = r.DataOraDa;
    sel.FDataOraA = r.DataOraA;
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    TRepository_PO::ImpostaMemoriaMappata(*conn, &sel);
    QString sql = TRepository_PO::SQLSelectAll(*conn, &sel);
    sql.replace(u"SELECT * FROM"_s, u"SELECT COUNT(*) FROM"_s).replace(u":DataOraA"_s, u"?1"_s).replace(u":DataOraDa"_s, u"?2"_s);
    const QByteArray sqlUtf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int64_t n = -1;
    if (sqlite3_prepare_v2(conn->Handle(), sqlUtf8.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray a = SQLiteValues::DateTimeToText(r.DataOraA).toUtf8();
        const QByteArray da = SQLiteValues::DateTimeToText(r.DataOraDa).toUtf8();
        sqlite3_bind_text(stmt, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, da.constData(), int(da.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) n = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    TRepEmbedded::CloseConnection(conn);
    return n;
}

// The op beside its floor: the lists view's road over a_lista (the day's index once, then the
// three lists side by side from it), a_statoCelle the occupancy the table reads. Beside the times,
// the processor time each takes on all threads (op_cpu_ms, floor_cpu_ms): the floor runs on the
// calling thread alone, the op on up to eight at once, and the freeing of its lists after it is
// counted in the op. When the machine's cores are busy, the op's time comes nearer its processor
// time, the floor's hardly moves.
void ElenchiDelGiorno_AccantoAlConteggio(benchmark::State& state, TStagioneGrande& s, TElencoDi_Prenotazione& a_lista,
                                          const IDisegnaSpiaggia_StatoCelle* a_statoCelle) {
    const TDateTime giorno = s.Giorno;
    double indice = 0, elenchi = 0;
    double cpuInizio = 0, cpuOp = 0, cpuConteggio = 0;
    int64_t righeOccupati = 0, righeOspiti = 0, contate = 0, giri = 0;
    BenchBesideFloor(
        state,
        [&] {
            cpuInizio = BenchCpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            // As after a save: the index the lists kept from the iteration before is of an older list.
            a_lista.SegnaModificata();
            const auto t0 = TBenchClock::now();
            // The lists view's road: the day's index once, then the three lists side by side from it.
            const auto indiceDelGiorno = TElenchiDelGiorno_Indice::Condiviso(giorno, giorno, &a_lista);
            benchmark::DoNotOptimize(indiceDelGiorno.get());
            const auto t1 = TBenchClock::now();
            std::unique_ptr<TTabellaCelleLibereOccupate_Model> m;
            std::shared_ptr<const IBusySlot_Resources_Customer_List> o;
            std::shared_ptr<const IGuestList_inObservedDate> g;
            ElenchiDelGiorno_Affiancati({
                [&] {
                    o = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
                        giorno, giorno, &a_lista, nullptr, s.Spiaggia, nullptr, nullptr, nullptr);
                },
                [&] {
                    TGuestList_inObservedDate_Factory gf;
                    g = gf.Genera(giorno, giorno, &a_lista, nullptr, nullptr, nullptr, nullptr, nullptr);
                },
                [&] {
                    TTabellaCelleLibereOccupate_Model_Factory f;
                    m = f.CreateModel(giorno, giorno, &a_lista, s.Spiaggia, a_statoCelle);
                },
            });
            const auto t2 = TBenchClock::now();
            indice = BenchSeconds(t0, t1) * 1e3;
            elenchi = BenchSeconds(t1, t2) * 1e3;
            righeOccupati = o->GetRowCount();
            righeOspiti = g->GetSortedRows().size();
            benchmark::DoNotOptimize(m->Count());
        },
        [&] {
            const double f0 = BenchCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            contate = ContaSQL(giorno);
            const double f1 = BenchCpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            cpuConteggio += f1 - f0;
            cpuOp += BenchCpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuInizio - (f1 - f0);
            ++giri;
        });
    if (giri > 0) {
        state.counters["op_cpu_ms"] = cpuOp / double(giri) * 1e3;
        state.counters["floor_cpu_ms"] = cpuConteggio / double(giri) * 1e3;
        state.counters["cpu_ratio"] = cpuConteggio > 0 ? cpuOp / cpuConteggio : 0;
    }
    state.counters["index_ms"] = indice;
    state.counters["lists_ms"] = elenchi;
    state.counters["busy_rows"] = double(righeOccupati);
    state.counters["guest_lines"] = double(righeOspiti);
    state.counters["sql_count"] = double(contate);
    if (contate <= 0 || righeOccupati == 0) state.SkipWithError("no bookings on the day");
}

}  // namespace ElenchiDelGiorno_Large_Bench_detail

using namespace ElenchiDelGiorno_Large_Bench_detail;

// The season made in memory.
static void BM_ElenchiDelGiorno_OggiOrologioVero(benchmark::State& state) {
    TStagioneGrande& s = Stagione(int(state.range(0)));
    if (s.Scartate > 0) {
        state.SkipWithError("bookings not stored");
        return;
    }
    const TPeriodoDiOsservazione_PiuGiorni periodo(s.Giorno, true, s.Giorno, true);
    const TStatoOccupazioneCelle_PiuGiorni stato(&periodo, &s.Lista, s.Posti, QString());
    const TDisegnaSpiaggia_StatoCelle_DaOccupazione statoCelle(&stato);
    ElenchiDelGiorno_AccantoAlConteggio(state, s, s.Lista,
                                        static_cast<const IDisegnaSpiaggia_StatoCelle*>(&statoCelle));
}
BENCHMARK(BM_ElenchiDelGiorno_OggiOrologioVero)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The same season read from its database by the program's reading, as the beach window reads it
// (the season's period, the day drawn, the project's beach) and holds it on show: its bookings'
// texts laid in the reading's shared blocks, its occupancy of the day the table's.
static void BM_ElenchiDelGiorno_OggiStagioneLetta(benchmark::State& state) {
    TStagioneGrande& s = Stagione(int(state.range(0)));
    if (s.Scartate > 0) {
        state.SkipWithError("bookings not stored");
        return;
    }
    static std::map<int, std::pair<std::shared_ptr<const TTopologia>, std::unique_ptr<TBeachView_ReadResult_Lettura>>> letture;
    auto& [topologiaLetta, vista] = letture[s.Posti];
    const std::shared_ptr<const TTopologia> topologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
    if (!vista || topologiaLetta != topologia) {
        // A reading of another beach (the project's was made again for another season) is let go first.
        vista.reset();
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(s.Giorno - 40, s.Giorno - 40 + kDays - 1);
        const TPeriodoDiOsservazione_SingoloGiorno giorno(s.Giorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> lettura =
            TThreadLetturaStatoSpiaggia::EseguiLettura(args->Build(), &giorno, topologia);
        if (!lettura->LetturaOK() || !lettura->POList()) {
            state.SkipWithError(lettura->MessaggioDiErrore().toStdString().c_str());
            return;
        }
        vista = std::make_unique<TBeachView_ReadResult_Lettura>(lettura, s.Posti);
        topologiaLetta = topologia;
    }
    // The window holds the reading's bookings while the lists copy what they need of them.
    std::lock_guard<std::recursive_mutex> lock(vista->BookingsLock());
    ElenchiDelGiorno_AccantoAlConteggio(state, s, *vista->Bookings(), vista->StatoCelle());
    state.counters["bookings_read"] = double(vista->Bookings()->Count());
}
BENCHMARK(BM_ElenchiDelGiorno_OggiStagioneLetta)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
