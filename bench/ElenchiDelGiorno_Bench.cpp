// The day's lists at the largest beach: 3,000 spots, 20,000 bookings over a 120-day season
// (stays of 1 to 14 days, one booking in ten on two spots, a few no-shows). For one day and for
// a 7-day period: the free and occupied spots table, the occupied spots list and the guest list,
// then their pages and CSV texts. Each reports its time beside a floor measured here (the least
// any implementation must do: one pass over the spots and the period's bookings copying what a
// row shows; the same number of characters appended to a text) and the ratio. The pages must
// stay within the 2,048,000 characters their builder reserves.
#include <benchmark/benchmark.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QElapsedTimer>
#include <QLocale>
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "BenchProject_Support.h"
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"

using namespace Qt::StringLiterals;

namespace ElenchiDelGiorno_Bench_detail {

// Both benchmarks also pass this count to the occupancy as its number of spots, so it must match
// the beach that Stagione lays out.
constexpr int kPosti = 3000;
constexpr int kPrenotazioni = 20000;

// The list holds the bookings the season adds to it. The beach is only borrowed from the project's
// topology, so the pointer is good for as long as the project keeps that beach.
struct TStagioneBench {
    TElencoDi_Prenotazione FList;
    const TSpiaggia* FSpiaggia = nullptr;
};

// The season is made at the first call and shared by both benchmarks. The static is a plain
// pointer that is not deleted, so the season lives until the process ends and no destructor runs
// at exit. A benchmark calls this before it starts a timer, or the making would be counted in its
// figures.
TStagioneBench& Stagione() {
    static TStagioneBench* s = [] {
        BenchBeach_PreparaAmbiente("ElenchiDelGiorno_Bench");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The clock stands on the same day that Giorno returns, so what depends on today does not
        // change with the date of the run.
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0));
        auto* st = new TStagioneBench;
        BenchBeach_SpiaggiaDelProgetto(kPosti, 6, [](TCellaNelSettore& c, int n) {
            // Ten columns by ten rows, repeated every 100 spots: n = 57 gives row 6 and column 8,
            // and so does n = 157.
            c.RigaFisica = (n % 100) / 10 + 1;
            c.Colonna = n % 10 + 1;
            c.FilaPerListino = c.RigaFisica;
        });
        st->FSpiaggia = TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{BENCH}"_s);
        // A fixed seed, so each run of the same build draws the same season and its times can be
        // compared.
        std::mt19937 rng(54);
        const TDateTime inizio = DateTimeCore::EncodeDate(2024, 6, 1);
        // The guest's number is n * 7919 % 20000: 0, 7919, 15838, 3757 and so on. 7919 shares no
        // factor with 20000, so no two bookings get the same number, and the names do not come in
        // the order of insertion. The largest product, about 158 million, still fits an int. The &
        // in the name is a character that HTML text has to escape.
        for (int n = 0; n < kPrenotazioni; ++n)
            st->FList.Add(BenchBeach_PrenotazioneDellaStagione(rng, n, u"{P%1}"_s.arg(n), u"Ospite %1 & Figli"_s.arg(n * 7919 % 20000),
                                                               inizio, 120, kPosti, QString()));
        return st;
    }();
    return *s;
}

void Report(benchmark::State& state, double a_opMs, double a_floorMs) {
    state.counters["op_ms"] = a_opMs;
    state.counters["floor_ms"] = a_floorMs;
    // A floor of zero gives a ratio of 0 in place of a division by zero.
    state.counters["ratio"] = a_floorMs > 0 ? a_opMs / a_floorMs : 0;
}

// The 39th day after the season's start on 1 June, far enough in for the longest stays to overlap
// it.
TDateTime Giorno() { return DateTimeCore::EncodeDate(2024, 7, 10); }

// The least a list must do: the period's bookings found once, then one row per spot and booking
// with the texts copied.
double Pavimento(TDateTime a_da, TDateTime a_a, qsizetype& a_righe) {
    QElapsedTimer t;
    t.start();
    // The caller has already built the season, so within the timed part this costs only the check
    // of a static.
    const TStagioneBench& s = Stagione();
    const QList<TPrenotazione*> pp = TElencoDi_Prenotazione::Estrai_Aprile2016(
        &s.FList, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente, a_da, a_a);
    // Bookings are grouped by spot first, so the pass over the spots needs one lookup each. A
    // booking on two spots stands under both.
    QHash<QString, QList<const TPrenotazione*>> perPosto;
    for (const TPrenotazione* p : pp)
        for (const auto& pos : p->PosizioniSullaSpiaggia()->List()) perPosto[pos->CellaId] << p;
    QStringList righe;
    for (const auto& st : s.FSpiaggia->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List()) {
            righe << c->Codice;
            // value() gives an empty list for a spot without bookings and adds nothing to the
            // hash. Such a spot makes one row, its code; a spot with two bookings makes three.
            for (const TPrenotazione* p : perPosto.value(c->CellaId)) righe << p->OspiteNome;
        }
    a_righe = righe.size();
    return double(t.nsecsElapsed()) / 1e6;
}

// The piece is 32 characters long, so the text passes the asked length by 31 at most: 100
// characters take 4 pieces, 128 in all. The reserve is that of one page, while the caller asks for
// the sum of five texts; beyond it the string grows as it goes.
double PavimentoTesto(qsizetype a_caratteri) {
    QElapsedTimer t;
    t.start();
    QString s;
    s.reserve(TElencoDelGiorno_Pagina::kCapacitaPagina);
    const QString pezzo = u"<td><span>abcdefghij</span></td>"_s;
    while (s.size() < a_caratteri) s += pezzo;
    benchmark::DoNotOptimize(s.size());
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace ElenchiDelGiorno_Bench_detail

using namespace ElenchiDelGiorno_Bench_detail;

static void BM_ElenchiDelGiorno_Modelli(benchmark::State& state) {
    TStagioneBench& s = Stagione();
    // Both ends are included: an argument of 1 gives 10 July alone, 7 gives 10 to 16 July.
    const TDateTime da = Giorno(), a = da + int(state.range(0)) - 1;
    const TPeriodoDiOsservazione_PiuGiorni periodo(da, true, a, true);
    // Made once before the loop, so its construction is not part of table_ms.
    const TStatoOccupazioneCelle_PiuGiorni stato(&periodo, &s.FList, kPosti, QString());
    double tabella = 0, occupati = 0, ospiti = 0, floor = 0;
    qsizetype righe = 0, nOccupati = 0, nOspiti = 0;
    for (auto _ : state) {
        // As after a save: the day's index the lists kept from the iteration before is of an older list.
        s.FList.SegnaModificata();
        QElapsedTimer t;
        // The three lists are timed one after the other on the same thread. The first to need the
        // day's index bears the cost of making it, so changing their order can move time between
        // the counters.
        t.start();
        TTabellaCelleLibereOccupate_Model_Factory f;
        auto m = f.CreateModel(da, a, &s.FList, s.FSpiaggia, &stato);
        tabella = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        auto o = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(da, a, &s.FList, nullptr, s.FSpiaggia,
                                                                                      nullptr, nullptr, nullptr);
        occupati = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        TGuestList_inObservedDate_Factory gf;
        auto g = gf.Genera(da, a, &s.FList, nullptr, nullptr, nullptr, nullptr, nullptr);
        ospiti = double(t.nsecsElapsed()) / 1e6;
        // Measured in the same iteration as the lists, after their times are taken. The figures
        // are overwritten each time, so the counters show the last iteration, not a mean.
        floor = Pavimento(da, a, righe);
        nOccupati = o->GetRowCount();
        nOspiti = g->GetSortedRows().size();
        benchmark::DoNotOptimize(m->Count());
    }
    state.counters["table_ms"] = tabella;
    state.counters["busy_ms"] = occupati;
    state.counters["guests_ms"] = ospiti;
    state.counters["busy_rows"] = double(nOccupati);
    state.counters["guest_lines"] = double(nOspiti);
    Report(state, tabella + occupati + ospiti, floor);
}
// The benchmark's own time also covers the floor, which runs inside the loop; op_ms is the figure
// for the lists alone.
BENCHMARK(BM_ElenchiDelGiorno_Modelli)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_ElenchiDelGiorno_PagineECSV(benchmark::State& state) {
    const TStagioneBench& s = Stagione();
    const TDateTime da = Giorno(), a = da + int(state.range(0)) - 1;
    const TPeriodoDiOsservazione_PiuGiorni periodo(da, true, a, true);
    const TStatoOccupazioneCelle_PiuGiorni stato(&periodo, &s.FList, kPosti, QString());
    TTabellaCelleLibereOccupate_Model_Factory f;
    // The three models are made once, outside the loop: only the writing of pages and CSV texts is
    // timed.
    const auto m = f.CreateModel(da, a, &s.FList, s.FSpiaggia, &stato);
    const auto o = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(da, a, &s.FList, nullptr, s.FSpiaggia,
                                                                                        nullptr, nullptr, nullptr);
    TGuestList_inObservedDate_Factory gf;
    const auto g = gf.Genera(da, a, &s.FList, nullptr, nullptr, nullptr, nullptr, nullptr);
    double op = 0, floor = 0;
    qsizetype caratteri = 0, massimo = 0;
    bool entroRiserva = true;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // This maker keeps its page and gives it through Testo(), so it must live until the sizes
        // are read; the other helpers return their text.
        TabellaCelleLibereOccupate_HtmlFactory hf;
        (void)hf.Genera(m.get(), TTabellaCelleLibereOccupate_Quale_Enum::tcloq_Libere_e_Occupate);
        TBusySlot_Resources_Customer_HTMLHelper oh;
        const QString po = oh.ToHTML(o.get());
        TGuestList_inObservedDate_HTMLHelper gh;
        const QString pg = gh.Genera(g.get());
        TBusySlot_Resources_Customer_CSV_Helper oc;
        const QString co = oc.ToCSVString(o.get(), nullptr);
        TGuestList_inObservedDate_CSVHelper gc;
        const QString cg = gc.ToCSVString(g.get(), nullptr);
        op = double(t.nsecsElapsed()) / 1e6;
        caratteri = hf.Testo().size() + po.size() + pg.size() + co.size() + cg.size();
        // Only the three HTML pages are held against the reserve. The CSV texts count in the total
        // alone.
        massimo = std::max({hf.Testo().size(), po.size(), pg.size()});
        entroRiserva = massimo <= TElencoDelGiorno_Pagina::kCapacitaPagina;
        floor = PavimentoTesto(caratteri);
    }
    state.counters["chars"] = double(caratteri);
    state.counters["largest_page_chars"] = double(massimo);
    state.counters["within_reserve"] = entroRiserva ? 1 : 0;
    Report(state, op, floor);
    // Reported after the loop, so that a page over the reserve makes the run an error rather than
    // just a counter at 0.
    if (!entroRiserva) state.SkipWithError("a page grew past the characters its builder reserves");
}
BENCHMARK(BM_ElenchiDelGiorno_PagineECSV)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3);
