// The import of this season's bookings that an earlier installation holds into the current
// database: every booking checked (creation and start year, state, same id, no spot held twice)
// and inserted. Beside it, in the same process, the floor: the same bookings read from the earlier
// database and inserted without any check. Each iteration starts from an empty current database.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "BenchBesideFloor_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "CacheDeiDatiSulServer/IPrevEmbeddedDBReader_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSpots = 3000;

// A documents folder with an earlier installation "Calvexa2023" holding a_n bookings of 2024, each
// on its own spot and days (none collides), and an empty database of the current season.
class TSameSeason {
public:
    explicit TSameSeason(int a_n) : FN(a_n) {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDir.path().toUtf8());
        TCalvexaPathHelper::InizializzaUnit();
        const QString prev = FDir.filePath(u"Calvexa2023/Db/cx2.sdb"_s);
        QDir().mkpath(QFileInfo(prev).absolutePath());
        TQBX_DbLocalController::CreaDatabaseDaSchema(prev);
        TSQLiteConnection c({u"Database="_s + prev});
        c.Open();
        {
            TSQLiteTransaction t(c);
            for (int i = 0; i < a_n; ++i) {
                TPrenotazione b;
                b.Id = TQBX_GUIDHelper::NewGUID_AsString();
                b.Codice = u"P%1"_s.arg(i);
                // Spot i % 3000, a week each, the weeks one after the other from 1 May.
                const TDateTime da = DateTimeCore::EncodeDate(2024, 5, 1) + 7 * (i / kSpots);
                b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
                b.ImpostaPermanenza(da, true, da + 6, true);
                b.OspiteNome = u"Ospite %1"_s.arg(i);
                auto p = std::make_unique<TPosizioneSullaSpiaggia>();
                p->CellaId = u"{CELL-%1}"_s.arg(i % kSpots);
                p->DataDa = da;
                p->DataA = da + 6;
                b.PosizioniSullaSpiaggia()->Add(std::move(p));
                b.DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 9, 1);
                std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(b);
                rec->DataOraCreazione = b.DataOraDiCreazione;
                (void)TRepository_PO::Insert_Plain(c, *rec);
            }
            t.Commit();
        }
        c.Close();
        FEmpty = FDir.filePath(u"empty.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(FEmpty);
    }
    ~TSameSeason() { TQBX_DbConnectionManager::DestroyInstance(); }

    // A fresh, empty current database.
    void Reset() {
        TQBX_DbConnectionManager::DestroyInstance();
        const QString current = FDir.filePath(u"Calvexa2024/Db/current.sdb"_s);
        QDir().mkpath(QFileInfo(current).absolutePath());
        for (const QString& f : {current, current + u"-wal"_s, current + u"-shm"_s}) QFile::remove(f);
        QFile::copy(FEmpty, current);
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            current, true, TQBX_DbLocalController::ParametriDiConnessione()));
    }
    int Count() const { return FN; }
    QString PrevDb() const { return FDir.filePath(u"Calvexa2023/Db/cx2.sdb"_s); }

private:
    QTemporaryDir FDir;
    int FN;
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
            season.Reset();
            // The floor: read the earlier bookings and insert each, unchecked.
            TPrevEmbeddedDBReader reader;
            QString err;
            int32_t errors = 0;
            if (!reader.CreatePrevDBConnection(season.PrevDb(), err) || !reader.ConnectToPrevDBConnection(err)) {
                failed = true;
                return;
            }
            const auto list = reader.SelectAllBookingsFromPrevDB(errors, err);
            (void)reader.DisconnectFromPrevDBConnection(err);
            if (!list) {
                failed = true;
                return;
            }
            TBooking_RepositoryEmbedded repo;
            for (const auto& b : list->List()) {
                auto copy = b->DeepClone();
                if (!repo.Insert(copy.get(), 1, nullptr, nullptr)) failed = true;
            }
        });
    if (failed) state.SkipWithError("import failed");
    state.counters["per_booking_ms"] = state.counters["op_ms"] / double(state.range(0));
    state.counters["floor_per_booking_ms"] = state.counters["floor_ms"] / double(state.range(0));
}
BENCHMARK(BM_SameSeasonImport_IntoCurrentDb)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
