// The administrator's data export of a season of 20,000 or 100,000 bookings (one spot each, every
// third with a payment): the three CSV files, the description and the database folder into one
// zip. Beside it, two floors: the same bookings read from the repository and the database file
// copied once, the work no export can skip; and the `zip` tool compressing the same entries
// (those of the export unpacked) into an archive. Reported per export and per booking.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "BenchBesideFloor_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "App/Esporta_Dati_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Each field is worked out from i alone, so a season of a given size holds the same bookings in
// every run. The code is padded to six digits: i = 42 gives "B000042".
std::unique_ptr<TPrenotazione> MakeBooking(int i) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(i, 6, 10, QChar(u'0'));
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    // Starts run over the 153 days from 1 May to 30 September: i = 22 gives 154 % 153 = 1, so 2
    // May. Since 7 and 153 share no factor, 153 bookings in a row start on 153 different days.
    const TDateTime da = DateTimeCore::EncodeDate(2024, 5, 1) + (i * 7) % 153;
    b->ImpostaPermanenza(da, true, da + i % 10, true);
    b->OspiteNome = u"Cliente %1"_s.arg(i);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->ClienteNellaPO()->Cognome = u"Cognome %1"_s.arg(i);
    // The double quotes inside the text are characters that a CSV field has to escape.
    b->ClienteNellaPO()->Note = u"Vuole l'ombrellone \"vicino\" al mare"_s;
    b->TotaleAdulti = 2;
    // 25 for each day, first and last included: i = 13 ends three days after its start, so it pays
    // for four days, 100.
    b->TotaleDaPagare = Currency(25 * (1 + i % 10));
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    // Spots repeat every 400 bookings and nothing here prevents overlaps: 0 and 61,200 (400 * 153)
    // share both the spot and the start day.
    p->CellaId = u"{CELL-%1}"_s.arg(i % 400);
    p->SpiaggiaId = u"{S1}"_s;
    p->DataDa = da;
    p->DataA = da + i % 10;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    // Bookings 0, 3, 6 and so on: 6,667 payments in a season of 20,000.
    if (i % 3 == 0) {
        auto pay = std::make_unique<TPrenotazione_Pagamento>();
        pay->Importo = Currency(25);
        pay->DataOraOperazione = da;
        pay->Descrizione = u"Acconto"_s;
        b->PagamentiList()->Add(std::move(pay));
    }
    return b;
}

class TExportBenchSeason {
public:
    // The order matters: the folder must exist before the database file is created in it, and the
    // file must have its schema before the new connection manager points to it. An earlier manager
    // is dropped first, as the instance is shared by the whole process.
    explicit TExportBenchSeason(int a_bookings) {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDocs.path().toUtf8());
        QDir().mkpath(DbFolder());
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbLocalController::CreaDatabaseDaSchema(DbFile());
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            DbFile(), true, TQBX_DbLocalController::ParametriDiConnessione()));
        // Stored as the repository stores them, under one commit.
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        // The inserts go through the connection that holds this transaction. Outside one, SQLite
        // would commit each statement on its own and filling the season would take far longer.
        TSQLiteTransaction t(*conn);
        for (int i = 0; i < a_bookings; ++i) {
            auto b = MakeBooking(i);
            // A failed insert is only counted here; the benchmark checks the count before it
            // measures anything.
            if (!TBooking_RepositoryEmbedded::Insert_SullaConnessione(*conn, b.get(), nullptr)) ++Failed;
        }
        t.Commit();
        TRepEmbedded::CloseConnection(conn);
    }
    // The body runs before the members are destroyed, so the connection manager is gone by the
    // time the temporary folders are deleted.
    ~TExportBenchSeason() { TQBX_DbConnectionManager::DestroyInstance(); }
    QString DbFolder() const { return FDocs.filePath(u"Db"_s); }
    QString DbFile() const { return DbFolder() + u"/cx2.sdb"_s; }
    QString Out(const QString& a_name) const { return FOut.filePath(a_name); }
    int Failed = 0;

private:
    QTemporaryDir FDocs;
    QTemporaryDir FOut;
};

// The export's entries unpacked into a_folder; false without the tool.
bool Unpack(const QString& a_zip, const QString& a_folder) {
    const QString unzip = QStandardPaths::findExecutable(u"unzip"_s);
    // With -o unzip overwrites without asking, so it can't stop at a prompt.
    return !unzip.isEmpty() && QProcess::execute(unzip, {u"-q"_s, u"-o"_s, a_zip, u"-d"_s, a_folder}) == 0;
}

void BM_DataExport(benchmark::State& state) {
    const int bookings = int(state.range(0));
    // Static, so that entering the function again with the same size finds the season already
    // filled.
    static std::map<int, std::unique_ptr<TExportBenchSeason>> seasons;
    // One season at a time: the other's database is let go first.
    if (!seasons.count(bookings)) {
        // Must come before the new season is built: the old one's destructor destroys the shared
        // connection manager, which would otherwise be the new season's.
        seasons.clear();
        seasons[bookings] = std::make_unique<TExportBenchSeason>(bookings);
    }
    TExportBenchSeason& season = *seasons[bookings];
    if (season.Failed > 0) {
        state.SkipWithError("the season could not be filled");
        return;
    }
    const QString zip = QStandardPaths::findExecutable(u"zip"_s);
    const TEsporta_Richiedente admin{true, TUtenteRoleEnum::ur_Amministratore};
    QTemporaryDir entries;
    bool ok = true;
    double op = 0, floor = 0, tool = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = TBenchClock::now();
        const TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, season.Out(u"export.zip"_s), admin);
        ok = ok && r.Ok;
        const auto t1 = TBenchClock::now();
        {
            // This block closes before t2 is taken, so releasing the bookings read counts in the
            // floor too.
            auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
            args->Build();
            auto read = TRepository_Prenotazioni::LeggiPrenotazioni(args);
            benchmark::DoNotOptimize(read.get());
            // QFile::copy refuses to overwrite, so from the second round on it would fail without
            // this removal.
            QFile::remove(season.Out(u"copy.sdb"_s));
            ok = ok && QFile::copy(season.DbFile(), season.Out(u"copy.sdb"_s));
        }
        const auto t2 = TBenchClock::now();
        // Done in the first round only and between t2 and t3, so unpacking is in none of the three
        // times.
        if (n == 0) ok = ok && Unpack(season.Out(u"export.zip"_s), entries.path());
        // The zip tool updates an archive it finds, so the previous round's file has to go for it
        // to do the whole work again.
        QFile::remove(season.Out(u"tool.zip"_s));
        const auto t3 = TBenchClock::now();
        if (!zip.isEmpty()) {
            QProcess p;
            // Running inside the folder with "." stores relative entry names. The archive is
            // written to another folder, so it can't take itself in.
            p.setWorkingDirectory(entries.path());
            p.start(zip, {u"-q"_s, u"-r"_s, season.Out(u"tool.zip"_s), u"."_s});
            // -1 waits without limit, in place of Qt's default of 30 seconds.
            ok = ok && p.waitForFinished(-1) && p.exitCode() == 0;
        }
        const auto t4 = TBenchClock::now();
        // Only the export is given to the library as the round's time; the floor and the tool
        // appear just in the counters.
        state.SetIterationTime(BenchSeconds(t0, t1));
        op += BenchSeconds(t0, t1);
        floor += BenchSeconds(t1, t2);
        tool += BenchSeconds(t3, t4);
        ++n;
    }
    if (!ok) state.SkipWithError("export failed");
    if (n == 0) return;
    state.counters["export_ms"] = op / double(n) * 1e3;
    state.counters["floor_ms"] = floor / double(n) * 1e3;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["zip_tool_ms"] = tool / double(n) * 1e3;
    state.counters["ratio_zip_tool"] = tool > 0 ? op / tool : 0;
    // Seconds per export to microseconds per booking: 2 s over 20,000 bookings gives 100.
    state.counters["per_booking_us"] = op / double(n) * 1e6 / bookings;
    state.counters["archive_mb"] = double(QFileInfo(season.Out(u"export.zip"_s)).size()) / 1e6;
    state.counters["zip_tool_archive_mb"] = double(QFileInfo(season.Out(u"tool.zip"_s)).size()) / 1e6;
}
BENCHMARK(BM_DataExport)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
