// The import of the bookings of this season that an earlier season's installation on this device
// holds (five a spot, of one to three spots each, as many guest names as spots, none holding a
// spot another holds) into this season's empty embedded database, beside its floor: the same
// bookings, already made rows, inserted bare under one transaction into an empty database, in the
// same process. Beside both, the program's own conversion and insert of the same bookings under
// one transaction. Reported per import and per booking, at 3,000 and 20,000 spots (15,000 and
// 100,000 bookings).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "BenchSameSeason_Support.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"

using namespace Qt::StringLiterals;

namespace SameSeasonImport_Bench_detail {

// The earlier installation "Calvexa2023" where the import looks for it, with its bookings, also
// kept in memory for the floors.
struct TEarlier {
    explicit TEarlier(int a_spots) : Bookings(BenchSameSeason_Bookings(a_spots)) {
        TImportPrevEmbeddedSameSeasonBookingsInLocalDBController c(2023);
        Db = c.GetPrevEmbeddedDBPathHelper().GetPrevDBFilePathAndName();
        QDir().mkpath(QFileInfo(Db).absolutePath());
        QFile::remove(Db);
        TQBX_DbLocalController::CreaDatabaseDaSchema(Db);
        TSQLiteConnection conn({u"Database="_s + Db});
        conn.Open();
        TSQLiteTransaction t(conn);
        for (const auto& b : Bookings) {
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            rec->DataOraCreazione = b->DataOraDiCreazione;
            if (!TRepository_PO::Insert_Plain(conn, *rec)) qFatal("earlier booking not stored");
        }
        t.Commit();
        conn.Close();
    }
    std::vector<std::unique_ptr<TPrenotazione>> Bookings;
    QString Db;
};

// An empty database of this season, the program's own from now on.
QString NewCurrentDb(const QTemporaryDir& a_dir, int a_n) {
    const QString file = a_dir.filePath(u"cx2_%1.sdb"_s.arg(a_n));
    TQBX_DbConnectionManager::DestroyInstance();
    TQBX_DbLocalController::CreaDatabaseDaSchema(file);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
        file, true, TQBX_DbLocalController::ParametriDiConnessione()));
    return file;
}

void BM_SameSeasonImport(benchmark::State& a_state) {
    const int spots = int(a_state.range(0));
    BenchBeach_PreparaAmbiente("same_season_import_bench");
    TEarlier earlier(spots);
    const size_t n = earlier.Bookings.size();
    const std::vector<std::unique_ptr<TDBRec_PO>> rows = BenchSameSeason_Rows(earlier.Bookings);
    QTemporaryDir dir;
    int files = 0;
    double op = 0, floor = 0, own = 0;
    int64_t iterations = 0;
    bool ok = true;
    for (auto _ : a_state) {
        (void)NewCurrentDb(dir, ++files);
        TImportPrevEmbeddedSameSeasonBookingsInLocalDBController c(2023);
        c.SetCurrentSeasonYear(2024);
        c.SetBookingCodeRepositorySource([] { return std::shared_ptr<IBookingCode_Repository>(); });
        const auto t0 = TBenchClock::now();
        ok = c.ImportSameSeasonBookingsInCurrentEmbeddedDB() && ok;
        const auto t1 = TBenchClock::now();
        ok = ok && TBooking_RepositoryEmbedded().Count() == int(n);

        // The floor: the converted rows inserted bare.
        QString file = NewCurrentDb(dir, ++files);
        TQBX_DbConnectionManager::DestroyInstance();
        const auto t2 = TBenchClock::now();
        ok = BenchSameSeason_BareInsert(file, rows) && ok;
        const auto t3 = TBenchClock::now();

        // The program's own conversion and insert, under one transaction.
        file = NewCurrentDb(dir, ++files);
        TQBX_DbConnectionManager::DestroyInstance();
        const auto t4 = TBenchClock::now();
        {
            TSQLiteConnection conn({u"Database="_s + file});
            conn.Open();
            TSQLiteTransaction t(conn);
            for (const auto& b : earlier.Bookings) {
                std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
                ok = TRepository_PO::Insert(conn, *rec) && ok;
            }
            t.Commit();
            conn.Close();
        }
        const auto t5 = TBenchClock::now();
        a_state.SetIterationTime(BenchSeconds(t0, t1));
        op += BenchSeconds(t0, t1);
        floor += BenchSeconds(t2, t3);
        own += BenchSeconds(t4, t5);
        ++iterations;
    }
    if (!ok) a_state.SkipWithError("import incomplete");
    if (iterations == 0) return;
    a_state.counters["bookings"] = double(n);
    a_state.counters["import_ms"] = op / double(iterations) * 1e3;
    a_state.counters["floor_ms"] = floor / double(iterations) * 1e3;
    a_state.counters["ratio"] = floor > 0 ? op / floor : 0;
    a_state.counters["own_conversion_and_insert_ms"] = own / double(iterations) * 1e3;
    a_state.counters["per_booking_us"] = op / double(iterations) * 1e6 / double(n);
}
BENCHMARK(BM_SameSeasonImport)
    ->Arg(3000)->Arg(20000)->ArgName("spots")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace SameSeasonImport_Bench_detail
