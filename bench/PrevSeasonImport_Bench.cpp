// The import of an earlier season's 20,000 bookings into the local JSON file of imported
// bookings: read from the earlier database, filtered by year, written as one file.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A database of 2023 bookings is built once, and the benchmark then times its import alone,
// without the inserts. The importer is handed just the year. The fixture announces its temporary
// folder through the CALVEXA_DOCUMENTS_DIR variable, so it must be constructed before the first
// import.
constexpr int kBookings = 20000;

// An earlier installation "Calvexa2023" under a private documents folder.
class TEarlierSeason {
public:
    TEarlierSeason() {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDir.path().toUtf8());
        const QString db = FDir.filePath(u"Calvexa2023/Db/cx2.sdb"_s);
        QDir().mkpath(QFileInfo(db).absolutePath());
        TQBX_DbLocalController::CreaDatabaseDaSchema(db);
        TSQLiteConnection c({u"Database="_s + db});
        c.Open();
        // One transaction spans all the inserts; without it SQLite would commit each row by itself
        // and the setup would take far longer.
        TSQLiteTransaction t(c);
        for (int i = 0; i < kBookings; ++i) {
            TPrenotazione b;
            b.Id = TQBX_GUIDHelper::NewGUID_AsString();
            b.Codice = u"P%1"_s.arg(i);
            // First days run from 1 May to 27 September 2023 and a stay ends at most 6 days later,
            // on 3 October, so every booking lies inside the imported year. For i = 10 the stay is
            // 11 to 14 May.
            const TDateTime da = DateTimeCore::EncodeDate(2023, 5, 1) + (i % 150);
            b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
            b.ImpostaPermanenza(da, true, da + (i % 7), true);
            b.OspiteNome = u"Ospite %1"_s.arg(i);
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = u"{CELL-%1}"_s.arg(i % 3000);
            p->DataDa = da;
            p->DataA = da + (i % 7);
            b.PosizioniSullaSpiaggia()->Add(std::move(p));
            b.DataOraDiCreazione = DateTimeCore::EncodeDate(2023, 1, 1);
            const std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(b);
            (void)TRepository_PO::Insert_Plain(c, *rec);
        }
        t.Commit();
        c.Close();
    }

private:
    QTemporaryDir FDir;
};

void BM_PrevSeasonBookings_IntoLocalJSONFile(benchmark::State& state) {
    // Static, so the library can call this function again without filling a second database.
    static TEarlierSeason season;
    for (auto _ : state) {
        TImportaDati_Da_2019_A_2020 c(2023);
        if (!c.ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile()) state.SkipWithError("import failed");
    }
    // The inverted rate is elapsed time divided by bookings: two passes make 40,000, so 4 s in
    // total gives 0.0001 s each.
    state.counters["per_booking_us"] =
        benchmark::Counter(double(kBookings) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrevSeasonBookings_IntoLocalJSONFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
