// The administrator's data export of a season of 20,000 bookings (one spot each, every third with
// a payment): the three CSV files, the description and the database folder into one zip. Beside
// it, the floor: the same bookings read from the repository and the database file copied once,
// the work no export can skip. Reported per export and per booking.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BenchBesideFloor_Support.h"
#include "DateTimeCore_Unit.h"
#include "Esporta_Dati_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "TBooking_RepositoryEmbedded_Unit.h"
#include "TQBX_DbConnectionManager_Unit.h"
#include "TQBX_DbLocalConnectionDefinition_Unit.h"
#include "TQBX_DbLocalController_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kBookings = 20000;

std::unique_ptr<TPrenotazione> MakeBooking(int i) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(i, 6, 10, QChar(u'0'));
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    const TDateTime da = DateTimeCore::EncodeDate(2024, 5, 1) + (i * 7) % 153;
    b->ImpostaPermanenza(da, true, da + i % 10, true);
    b->OspiteNome = u"Cliente %1"_s.arg(i);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->ClienteNellaPO()->Cognome = u"Cognome %1"_s.arg(i);
    b->ClienteNellaPO()->Note = u"Vuole l'ombrellone \"vicino\" al mare"_s;
    b->TotaleAdulti = 2;
    b->TotaleDaPagare = Currency(25 * (1 + i % 10));
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"{CELL-%1}"_s.arg(i % 400);
    p->SpiaggiaId = u"{S1}"_s;
    p->DataDa = da;
    p->DataA = da + i % 10;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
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
    TExportBenchSeason() {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDocs.path().toUtf8());
        QDir().mkpath(DbFolder());
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbLocalController::CreaDatabaseDaSchema(DbFile());
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            DbFile(), true, TQBX_DbLocalController::ParametriDiConnessione()));
        TBooking_RepositoryEmbedded rep;
        for (int i = 0; i < kBookings; ++i) {
            auto b = MakeBooking(i);
            if (!rep.Insert(b.get(), 1, nullptr, nullptr)) ++Failed;
        }
    }
    ~TExportBenchSeason() { TQBX_DbConnectionManager::DestroyInstance(); }
    QString DbFolder() const { return FDocs.filePath(u"Db"_s); }
    QString DbFile() const { return DbFolder() + u"/cx2.sdb"_s; }
    QString Out(const QString& a_name) const { return FOut.filePath(a_name); }
    int Failed = 0;

private:
    QTemporaryDir FDocs;
    QTemporaryDir FOut;
};

void BM_DataExport_20000Bookings(benchmark::State& state) {
    static TExportBenchSeason season;
    if (season.Failed > 0) {
        state.SkipWithError("the season could not be filled");
        return;
    }
    const TEsporta_Richiedente admin{true, TUtenteRoleEnum::ur_Amministratore};
    bool ok = true;
    BenchBesideFloor(
        state,
        [&] {
            const TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, season.Out(u"export.zip"_s), admin);
            ok = ok && r.Ok;
        },
        [&] {
            auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
            args->Build();
            auto r = TRepository_Prenotazioni::LeggiPrenotazioni(args);
            benchmark::DoNotOptimize(r.get());
            QFile::remove(season.Out(u"copy.sdb"_s));
            ok = ok && QFile::copy(season.DbFile(), season.Out(u"copy.sdb"_s));
        },
        "export_ms", "floor_ms");
    if (!ok) state.SkipWithError("export failed");
    state.counters["per_booking_us"] = state.counters["export_ms"] * 1000.0 / kBookings;
    state.counters["floor_per_booking_us"] = state.counters["floor_ms"] * 1000.0 / kBookings;
}
BENCHMARK(BM_DataExport_20000Bookings)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
