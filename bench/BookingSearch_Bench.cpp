// The booking search by text on the embedded database: 20,000 bookings of a season, 50 of them
// of one guest family whose name is searched. The search is the reading the search window runs
// (select by text, documents, the texts kept) and the rows of its list (sort, groups, rows).
// Floor measured in the same process: the rows the text selects, bare, and their documents
// turned into bookings, which any search must do.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "App/Prenotazioni_ListView_Righe_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingSearch_Bench_detail {

constexpr int kPosti = 3000;
constexpr int kBookings = 20000;
constexpr int kTrovate = 50;  // one booking in 400 is of the searched family
// Lower case, while the guests are stored as "Marina Bellandi": the search and its floor find them
// only if the match ignores case.
const QString kTesto = u"bellandi"_s;

// Holds what the passes share. Dir removes its folder when destroyed, so this object must outlive
// every use of the database; the constructor does all the filling, before a pass is timed.
struct TArchivio {
    QTemporaryDir Dir;
    std::shared_ptr<const TTopologia> Topologia;
    // Counts rejected inserts instead of stopping the filling; the benchmark reports it beside the
    // times.
    int Failed = 0;

    TArchivio() {
        BenchBeach_PreparaAmbiente("booking_search_bench");
        (void)BenchBeach_DatabaseNuovo(Dir);
        auto s = std::make_unique<TSpiaggia>();
        QStringList celle;
        BenchBeach_RiempiSpiaggia(s.get(), kPosti, 20, [&](const TCellaNelSettore& c, int) { celle << c.CellaId; });
        // Read here because s is moved into the topology below and is null afterwards, while the
        // bookings still need the id.
        const QString spiaggia = s->Id;
        auto t = std::make_shared<TTopologia>();
        (void)t->Spiagge()->Add(std::move(s));
        Topologia = t;
        // A constant seed repeats the same sequence of numbers, which keeps runs of one build
        // comparable.
        std::mt19937 rng(39);
        const TDateTime inizio = DateTimeCore::EncodeDate(2024, 6, 1);
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        // One transaction around all the inserts; without it SQLite would commit each of the
        // 20,000 rows by itself, which is far slower.
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kBookings; ++i) {
            // Start days run from 1 June to 18 September (offset 0 to 109). The end falls 0 to 13
            // days later, so a stay may start and end on the same date.
            const TDateTime da = inizio + int(rng() % 110);
            auto b = BenchBeach_Prenotazione(QString(), da, da + int(rng() % 14), celle[int(rng() % celle.size())], spiaggia);
            b->Codice = u"B%1"_s.arg(i, 6, 10, QChar(u'0'));
            // 20000 / 50 is 400, so the family gets i = 7, 407, 807 up to 19607: exactly 50
            // bookings, spread through the table instead of lying side by side. The count holds
            // only while kTrovate divides kBookings.
            b->OspiteNome = i % (kBookings / kTrovate) == 7 ? u"Marina Bellandi %1"_s.arg(i) : u"Cliente %1"_s.arg(i);
            b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
            b->TotaleAdulti = 2;
            if (i % 9 == 0) b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            if (!TRepository_PO::Insert(*conn, *rec)) ++Failed;
        }
        // Must come before the connection is given back, since rows of an open transaction are not
        // visible to other connections.
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
    }
};

TArchivio& Archivio() {
    // Built at the first call and kept, so the benchmark function can be entered again for another
    // iteration count without filling a second database.
    static TArchivio a;
    return a;
}

// The search window's selection for a text typed in its box.
std::shared_ptr<const IRepository_Prenotazioni_Select_Args> Selezione(const QString& a_testo) {
    std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> sel = TRepository_Prenotazioni_Select_Args30gen::Create();
    // One typed text feeds both the name and the generic text, as there is a single box.
    sel->SetClienteNome(a_testo);
    sel->SetTestoGenerico(a_testo);
    sel->SetGeneraStatoOccupazione(false);
    sel->SetCaricaAncheTesti(true);
    sel->SetCercaAncheInTarga(false);
    return sel->Build();
}

// The first lambda is the search, the second its floor. Both write their counts through
// references, so the counters show the last pass.
void BM_BookingSearch_Text_20000_List50(benchmark::State& state) {
    TArchivio& a = Archivio();
    int trovate = 0, righe = 0, nude = 0;
    BenchBesideFloor(
        state,
        [&] {
            auto r = TThreadLetturaStatoSpiaggia::EseguiLettura(Selezione(kTesto), nullptr, a.Topologia);
            if (!r->LetturaOK()) state.SkipWithError(r->MessaggioDiErrore().toStdString().c_str());
            // Plain pointers into the bookings owned by r, so r has to stay alive until the rows
            // are built and counted.
            QList<TPrenotazione*> po;
            if (r->POList())
                for (const auto& b : r->POList()->List()) po << b.get();
            const QList<TPrenotazioni_ListView_Riga> rows = TPrenotazioni_ListView_Righe::Ricerca(po);
            trovate = int(po.size());
            righe = int(rows.size());
            benchmark::DoNotOptimize(rows);
        },
        [&] {
            // Opening and closing the connection belongs to the floor's time.
            TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
            auto args = std::make_unique<TDBRec_PO_SelectArgs>();
            args->FOspiteNome = kTesto;
            auto rows = TRepository_PO::SelectAll(*conn, std::move(args));
            TRepEmbedded::CloseConnection(conn);
            // Reset in each pass, otherwise the count would add up over the passes.
            nude = 0;
            // The records are walked after the connection is closed, so SelectAll must hand them
            // over complete. Each booking made is counted and dropped at once.
            if (rows)
                for (const auto& rec : *rows) nude += TPrenotazione_RepEmbedded_Conversione::Record_to_Model(*rec) ? 1 : 0;
            benchmark::DoNotOptimize(nude);
        },
        "search_ms", "select_bare_ms");
    state.counters["bookings_listed"] = trovate;
    state.counters["rows"] = righe;
    // Beside bookings_listed this shows whether both sides handled the same number of bookings; a
    // ratio between different amounts of work would mean little.
    state.counters["floor_bookings"] = nude;
    // Above 0 the search ran over fewer than 20,000 bookings.
    state.counters["failed_inserts"] = a.Failed;
}
// With manual time the benchmark reports the time set for each iteration, not that of the whole
// loop, which runs both lambdas.
BENCHMARK(BM_BookingSearch_Text_20000_List50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace BookingSearch_Bench_detail
