// The import of this season's bookings that an earlier installation holds into the current
// database: every booking checked (creation and start year, state, same id, no spot held twice)
// and inserted. Beside it, in the same process, the floor: the same bookings, already made rows,
// inserted bare under one transaction. Each iteration starts from an empty current database. Five
// bookings a spot of one to three spots each, as many guest names as spots, at 3,000 and 20,000
// spots.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "BenchBesideFloor_Support.h"
#include "BenchSameSeason_Support.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A documents folder with an earlier installation "Calvexa2023" holding the bookings of 2024 of a
// beach of a_spots spots, and an empty database of the current season.
class TSameSeason {
public:
    explicit TSameSeason(int a_spots) {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDir.path().toUtf8());
        TCalvexaPathHelper::InizializzaUnit();
        const auto bookings = BenchSameSeason_Bookings(a_spots);
        FN = int(bookings.size());
        FRows = BenchSameSeason_Rows(bookings);
        const QString prev = FDir.filePath(u"Calvexa2023/Db/cx2.sdb"_s);
        QDir().mkpath(QFileInfo(prev).absolutePath());
        TQBX_DbLocalController::CreaDatabaseDaSchema(prev);
        TSQLiteConnection c({u"Database="_s + prev});
        c.Open();
        {
            TSQLiteTransaction t(c);
            for (const auto& r : FRows) (void)TRepository_PO::Insert_Plain(c, *r);
            t.Commit();
        }
        c.Close();
        FEmpty = FDir.filePath(u"empty.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(FEmpty);
    }
    ~TSameSeason() { TQBX_DbConnectionManager::DestroyInstance(); }

    // A fresh, empty current database; its file.
    QString Reset() {
        TQBX_DbConnectionManager::DestroyInstance();
        const QString current = FDir.filePath(u"Calvexa2024/Db/current.sdb"_s);
        QDir().mkpath(QFileInfo(current).absolutePath());
        for (const QString& f : {current, current + u"-wal"_s, current + u"-shm"_s}) QFile::remove(f);
        QFile::copy(FEmpty, current);
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            current, true, TQBX_DbLocalController::ParametriDiConnessione()));
        return current;
    }
    int Count() const { return FN; }
    const std::vector<std::unique_ptr<TDBRec_PO>>& Rows() const { return FRows; }

private:
    QTemporaryDir FDir;
    int FN = 0;
    std::vector<std::unique_ptr<TDBRec_PO>> FRows;
    QString FEmpty;
};

void BM_SameSeasonImport_IntoCurrentDb(benchmark::State& state) {
    TSameSeason season(int(state.range(0)));
    bool failed = false;
    BenchBesideFloor(
        state,
        [&] {
            season.Reset();
            TImportPrevEmbeddedSameSeasonBookingsInLocalDBController c(2023);
            c.SetCurrentSeasonYear(2024);
            c.SetBookingCodeRepositorySource([] { return std::shared_ptr<IBookingCode_Repository>(); });
            if (!c.ImportSameSeasonBookingsInCurrentEmbeddedDB()) failed = true;
            if (TBooking_RepositoryEmbedded().Count() != season.Count()) failed = true;
        },
        [&] {
            const QString file = season.Reset();
            TQBX_DbConnectionManager::DestroyInstance();
            if (!BenchSameSeason_BareInsert(file, season.Rows())) failed = true;
        });
    if (failed) state.SkipWithError("import failed");
    state.counters["bookings"] = season.Count();
    state.counters["per_booking_ms"] = state.counters["op_ms"] / double(season.Count());
    state.counters["floor_per_booking_ms"] = state.counters["floor_ms"] / double(season.Count());
}
BENCHMARK(BM_SameSeasonImport_IntoCurrentDb)
    ->Arg(3000)->Arg(20000)->ArgName("spots")->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
