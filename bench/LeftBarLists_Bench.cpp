// The beach window's side lists at the largest beach: 3,000 spots, 20,000 bookings over a
// 120-day season (about 1,300 on the observed day; stays of 1 to 14 days, those begun before the
// day and half of the day's arrivals checked in, one in twenty moving to a second spot halfway). The rows of the arrivals,
// departures and history lists and of the spot-move list, as the pool task builds them; and one
// edited booking turned into its new row, put in its list's place and the totals summed again, as
// the list does for its item. Each reports its time beside a floor measured here (the least any
// implementation must do: the day's bookings found once and, for each, its guest's name and
// counts copied; for the edit, the booking copied and one pass over the rows' counts) and the
// ratio. Beside them the arrivals and departures at 3,000 and 20,000 spots (20,000 and 100,000
// bookings of one to three spots, as many guests as spots), beside a SQL count of the same rows
// in an embedded database holding the same bookings.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "LeftBarLists_Season_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Modelli/Elenchi/SpotDisplacement_ListVM_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "BenchBeach_Support.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace LeftBarLists_Bench_detail {

using LeftBarLists_Season::Giorno;
using LeftBarLists_Season::Stagione;
using LeftBarLists_Season::TStagioneBench;

void Report(benchmark::State& state, double a_opMs, double a_floorMs) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
}

// The day's bookings found once, each guest's name and counts copied.
double Pavimento(qsizetype& a_giorno) {
    QElapsedTimer t;
    t.start();
    const QList<TPrenotazione*> pp = TElencoDi_Prenotazione::Estrai_Aprile2016(
        &Stagione().FList, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO, Giorno(), Giorno());
    QStringList nomi;
    int64_t persone = 0;
    for (const TPrenotazione* p : pp) {
        nomi << p->OspiteNome;
        persone += p->TotaleAdulti + p->TotaleBambini;
    }
    benchmark::DoNotOptimize(persone);
    a_giorno = pp.size();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace LeftBarLists_Bench_detail

using namespace LeftBarLists_Bench_detail;

// Argument: 0 arrivals, 1 history, 2 departures (the modes' numbers), 3 the spot moves.
static void BM_LeftBar_Rows(benchmark::State& state) {
    const TStagioneBench& s = Stagione();
    const int quale = int(state.range(0));
    double op = 0, floor = 0;
    qsizetype righe = 0, giorno = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (quale < 3) {
            auto l = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&s.FList, TExpectedGuests_Mode(quale), Giorno());
            righe = l->Count();
        } else {
            auto l = SpotDisplacementList_CreateFromBookingList(&s.FList, Giorno());
            righe = l ? l->ToArray(TSpotDisplacement_ListVM_OrderBy::spvmob_None).size() : 0;
        }
        op = double(t.nsecsElapsed()) / 1e6;
        floor = Pavimento(giorno);
    }
    state.counters["rows"] = double(righe);
    state.counters["day_bookings"] = double(giorno);
    Report(state, op, floor);
}
BENCHMARK(BM_LeftBar_Rows)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

// One booking of the history list edited: its new row, put in its place, the totals summed again.
static void BM_LeftBar_OneEditedRow(benchmark::State& state) {
    const TStagioneBench& s = Stagione();
    auto lista = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&s.FList, TExpectedGuests_Mode::egm_Arrivati, Giorno());
    const QList<TExpectedGuests_ListView_RowViewModel*> righe = lista->ToArray();
    if (righe.isEmpty()) {
        state.SkipWithError("no history rows");
        return;
    }
    const QString id = righe[righe.size() / 2]->BookingId();
    const TPrenotazione* originale = s.FList.Find(id);
    double op = 0, floor = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const std::unique_ptr<TPrenotazione> copia = originale->DeepClone();
        copia->TotaleAdulti += 1;
        auto riga = TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(copia.get(), Giorno());
        benchmark::DoNotOptimize(lista->Replace(std::move(riga)));
        TBookingListSumHelper somme;
        for (const TExpectedGuests_ListView_RowViewModel* r : lista->ToArray())
            somme.Add(r->GetSpotsCount(), r->AdultsCount(), r->MinorsCount(), r->ChildrenCount());
        benchmark::DoNotOptimize(somme.FAdultsCount);
        op = double(t.nsecsElapsed()) / 1e6;

        t.restart();
        const std::unique_ptr<TPrenotazione> copia2 = originale->DeepClone();
        const QString nome = copia2->OspiteNome;
        int64_t adulti = 0;
        for (const TExpectedGuests_ListView_RowViewModel* r : lista->ToArray()) adulti += r->AdultsCount();
        benchmark::DoNotOptimize(adulti);
        benchmark::DoNotOptimize(nome.size());
        floor = double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["rows"] = double(lista->Count());
    Report(state, op, floor);
}
BENCHMARK(BM_LeftBar_OneEditedRow)->Unit(benchmark::kMillisecond)->Iterations(20);

namespace LeftBarLists_Bench_detail {

// The season of a larger beach, in memory and in an embedded database of its own.
struct TStagioneContata {
    QTemporaryDir Dir;
    int Posti = 0;
    TElencoDi_Prenotazione Lista;

    explicit TStagioneContata(int a_posti) : Posti(a_posti) {
        (void)BenchBeach_DatabaseNuovo(Dir);
        MettiTopologia();
        QStringList celle;
        for (int c = 0; c < a_posti; ++c) celle << u"{C%1}"_s.arg(c);
        const int prenotazioni = a_posti >= 20000 ? 100000 : 20000;
        std::mt19937 rng(static_cast<uint32_t>(a_posti));
        TDateTime da = 0, a = 0;
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        conn->ExecSQL(u"BEGIN"_s);
        for (int n = 0; n < prenotazioni; ++n) {
            auto b = LeftBarLists_Season::OspiteDelGiorno(n, a_posti, rng, da, a);
            b->Id = u"{00000000-0000-0000-0000-%1}"_s.arg(n, 12, 10, QLatin1Char('0'));
            const int cella = int(rng() % uint32_t(a_posti));
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = celle[cella];
            p->SpiaggiaId = u"{BENCH}"_s;
            p->DataDa = da;
            p->DataA = a;
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
            BenchBeach_PostiAccanto(b.get(), celle, cella, 1 + int(rng() % 3));
            std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*b);
            if (!TRepository_PO::Insert(*conn, *rec)) qFatal("insert failed");
            Lista.Add(std::move(b));
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
    }
    // Its beach as the project's.
    void MettiTopologia() const {
        auto topologia = std::make_unique<TTopologia>();
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), Posti, Posti >= 20000 ? 20 : 6, [](TCellaNelSettore&, int) {});
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    }
};

// One scene at a time (the embedded database is the process's).
TStagioneContata& StagioneContata(int a_posti) {
    static std::unique_ptr<TStagioneContata> s;
    if (!s || s->Posti != a_posti) {
        (void)Stagione();  // the environment, the locale and the clock of the lists
        s.reset();
        s = std::make_unique<TStagioneContata>(a_posti);
    }
    s->MettiTopologia();
    return *s;
}

// The rows of the list in the database, as a SQL count: arrivals (mode 0) by their first day,
// departures (mode 2) by their last, in the states each list takes.
int64_t ContaSQL(int a_modo) {
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    const QString colonna = a_modo == 0 ? u"DataOraDa"_s : u"DataOraA"_s;
    const QString stati = a_modo == 0 ? u"0, 1, 5"_s : u"0, 1, 2"_s;
    TSQLiteStatement st(*conn, u"SELECT COUNT(*) FROM PO WHERE %1 >= :da AND %1 < :a AND +Stato IN (%2)"_s.arg(colonna, stati));
    st.BindText(u"da"_s, SQLiteValues::DateTimeToText(Giorno()));
    st.BindText(u"a"_s, SQLiteValues::DateTimeToText(Giorno() + 1));
    const int64_t n = st.Step() ? st.ColumnInt64(0) : -1;
    st.Reset();
    TRepEmbedded::CloseConnection(conn);
    return n;
}

double Mediana(std::vector<double> a_v) {
    std::sort(a_v.begin(), a_v.end());
    return a_v.empty() ? 0 : a_v.size() % 2 ? a_v[a_v.size() / 2] : (a_v[a_v.size() / 2 - 1] + a_v[a_v.size() / 2]) / 2;
}

}  // namespace LeftBarLists_Bench_detail

// Args: spots, 0 arrivals / 2 departures. The op the rows of the list; the floor a SQL count of
// the same rows (its statement prepared, run and read); middle values of the iterations. Apart,
// the time of the index by day that a version of the list makes once for all its day lists.
static void BM_LeftBar_ArrivalsDepartures(benchmark::State& state) {
    const int posti = int(state.range(0));
    const int modo = int(state.range(1));
    TStagioneContata& s = StagioneContata(posti);
    // The index by day that the lists of one version of the list share, made anew (first cold, then
    // six more times), beside its own floor: one pass reading both days of every booking.
    std::vector<double> indici, letture;
    for (int k = 0; k < 7; ++k) {
        s.Lista.SegnaModificata();
        QElapsedTimer ti;
        ti.start();
        benchmark::DoNotOptimize(s.Lista.PerGiorno());
        indici.push_back(double(ti.nsecsElapsed()) / 1e6);
        ti.restart();
        TDateTime somma = 0;
        for (const auto& b : s.Lista.List()) somma += b->DataOraDa() + b->DataOraA();
        benchmark::DoNotOptimize(somma);
        letture.push_back(double(ti.nsecsElapsed()) / 1e6);
    }
    const double indice = Mediana(std::vector<double>(indici.begin() + 1, indici.end()));
    const double lettura = Mediana(std::vector<double>(letture.begin() + 1, letture.end()));
    state.counters["index_first_ms"] = indici.front();
    state.counters["index_ms"] = indice;
    state.counters["index_floor_ms"] = lettura;
    state.counters["index_ratio"] = lettura > 0 ? indice / lettura : 0;
    std::vector<double> ops, floors;
    qsizetype righe = 0;
    int64_t contate = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto l = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&s.Lista, TExpectedGuests_Mode(modo), Giorno());
        righe = l->Count();
        ops.push_back(double(t.nsecsElapsed()) / 1e6);
        l.reset();
        t.restart();
        contate = ContaSQL(modo);
        floors.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (contate != righe) state.SkipWithError("the SQL count and the rows differ");
    state.counters["rows"] = double(righe);
    Report(state, Mediana(ops), Mediana(floors));
}
BENCHMARK(BM_LeftBar_ArrivalsDepartures)
    ->Args({3000, 0})
    ->Args({3000, 2})
    ->Args({20000, 0})
    ->Args({20000, 2})
    ->ArgNames({"spots", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
