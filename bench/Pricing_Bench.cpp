// The price of a stay as a booking asks for it: 10,000 stays of 1 to 120 days, from dates over a
// season year of four seasons, priced from a package's price list whose season items hold grids of
// 50 price-list rows (by days, and by blocks of days). Each stay is split over the seasons it
// touches and priced share by share, with the operator's explanation. The work depends on the
// number of seasons a stay touches, never on its number of days: no step walks the days.
// "stay" is the time per stay.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;
namespace K = TListino_GrigliaPrezzi_Codici;

namespace {

constexpr int kRighe = 50;
constexpr int kSoggiorni = 10000;
constexpr int kGiorniMax = 120;

struct TSoggiorno {
    TDateTime Inizio;
    int32_t Giorni;
    int32_t Fila;
};


TListino_GrigliaPrezzi Griglia(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_colonne, const std::vector<int32_t>& a_valori,
                               int32_t a_base) {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{BENCH}"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(a_colonne);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g.ImpostaNumeroDiColonneRighe(int32_t(a_valori.size()), kRighe);
    for (size_t c = 0; c < a_valori.size(); ++c) g.ImpostaColonna_RINOMINA(int32_t(c), a_valori[c], 0, QString());
    for (int32_t r = 0; r < kRighe; ++r) {
        g.ImpostaRiga(r, QString(), 2 * r + 1, 2 * r + 2, QString());
        for (int32_t c = 0; c < int32_t(a_valori.size()); ++c) {
            if (r % 5 == 0 && c % 7 == 6) continue;  // a few empty cells: the shorter column is used
            (void)g.ScriviCella(r, c, true, Currency::FromRaw(int64_t(a_base + 1000 * r + 7 * c) * 100));
        }
    }
    return g;
}

std::unique_ptr<TListino_List> Listino(TListino_List_QualeGrigliaUsare_Enum a_quale) {
    std::vector<int32_t> giorni;
    for (int32_t d = 1; d <= 31; ++d) giorni.push_back(d);
    const TListino_GrigliaPrezzi fileXGiorni =
        Griglia(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, giorni, 1000);
    const TListino_GrigliaPrezzi fileXDate = Griglia(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale,
                                                     {K::kMattina, K::kPomeriggio, K::kBlocco1gg, K::kBlocco7gg,
                                                      K::kBlocco14gg, K::kBlocco15gg, K::kBlocco21gg, K::kBlocco30gg},
                                                     1000);
    auto l = std::make_unique<TListino_List>();
    l->SetQualeGrigliaUsareEnum(a_quale);
    for (const QString& s : {u"{B}"_s, u"{L}"_s, u"{A}"_s, u"{C}"_s})
        (void)l->AddOrUpdate(QString(), s, true, true, &fileXGiorni, true, true, &fileXDate);
    return l;
}

// From a fixed sequence: a first day from 1 May to 15 September, 1 to 120 days, rows 1 to 110
// (those above the grid priced on its last row).
std::vector<TSoggiorno> Soggiorni() {
    std::vector<TSoggiorno> out;
    out.reserve(kSoggiorni);
    const TDateTime primo = DateTimeCore::EncodeDate(2024, 5, 1);
    uint32_t x = 12345;
    const auto next = [&](uint32_t a_mod) {
        x = x * 1664525u + 1013904223u;
        return int32_t((x >> 8) % a_mod);
    };
    for (int i = 0; i < kSoggiorni; ++i) {
        const TDateTime inizio = primo + next(138);
        const int32_t giorni = next(kGiorniMax) + 1;
        out.push_back({inizio, giorni, next(110) + 1});
    }
    return out;
}

class TStagioniInstallate {
public:
    TStagioniInstallate() {
        const std::shared_ptr<const TStagioni> s = BenchBeach_Stagioni2024(15);
        TStagioniApplicazione::SetAccessor([s] { return s; });
    }
    ~TStagioniInstallate() { TStagioniApplicazione::SetAccessor(nullptr); }
};

void Prezza(benchmark::State& state, TListino_List_QualeGrigliaUsare_Enum a_quale) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));  // the program's money texts
    const TStagioniInstallate stagioni;
    const std::unique_ptr<TListino_List> listino = Listino(a_quale);
    const std::vector<TSoggiorno> soggiorni = Soggiorni();
    int64_t validi = 0;
    for (auto _ : state) {
        Currency totale;
        validi = 0;
        for (const TSoggiorno& s : soggiorni) {
            const TListino_Calcola_DeterminaPrezzo_Risultato r =
                TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(listino.get(), s.Inizio, s.Giorni, s.Fila);
            if (r.RisultatoValido) {
                totale += r.Prezzo;
                ++validi;
            }
        }
        benchmark::DoNotOptimize(totale);
    }
    state.SetItemsProcessed(state.iterations() * kSoggiorni);
    state.counters["stay"] =
        benchmark::Counter(kSoggiorni, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["priced"] = double(validi);
}

void BM_Pricing_10000Stays_PricePerDay(benchmark::State& state) {
    Prezza(state, TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
}
BENCHMARK(BM_Pricing_10000Stays_PricePerDay)->Unit(benchmark::kMillisecond);

void BM_Pricing_10000Stays_BlocksOfDays(benchmark::State& state) {
    Prezza(state, TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali);
}
BENCHMARK(BM_Pricing_10000Stays_BlocksOfDays)->Unit(benchmark::kMillisecond);

// One stay inside one season, of 1, 30 or 61 days: the time does not grow with the days.
void BM_Pricing_StayLength(benchmark::State& state) {
    const TStagioniInstallate stagioni;
    const std::unique_ptr<TListino_List> listino =
        Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali);
    const TDateTime inizio = DateTimeCore::EncodeDate(2024, 5, 1);
    const int32_t giorni = int32_t(state.range(0));
    for (auto _ : state) {
        const TListino_Calcola_DeterminaPrezzo_Risultato r =
            TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(listino.get(), inizio, giorni, 7);
        benchmark::DoNotOptimize(r.Prezzo);
    }
}
BENCHMARK(BM_Pricing_StayLength)->Arg(1)->Arg(30)->Arg(61)->Unit(benchmark::kMicrosecond);

void BM_Pricing_10000HalfDays(benchmark::State& state) {
    const TStagioniInstallate stagioni;
    const std::unique_ptr<TListino_List> listino =
        Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali);
    const std::vector<TSoggiorno> soggiorni = Soggiorni();
    for (auto _ : state) {
        Currency totale;
        for (const TSoggiorno& s : soggiorni)
            totale += TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo_MezzaGiornata(listino.get(), s.Inizio,
                                                                                             s.Giorni % 2 == 0, s.Fila)
                          .Prezzo;
        benchmark::DoNotOptimize(totale);
    }
    state.SetItemsProcessed(state.iterations() * kSoggiorni);
    state.counters["stay"] =
        benchmark::Counter(kSoggiorni, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Pricing_10000HalfDays)->Unit(benchmark::kMillisecond);

// The price with the operator's explanation (op) beside the price alone (floor), per stay, over the
// same 10,000 stays: 0 by days, 1 by blocks of days. In the program's Italian locale.
void BM_Pricing_10000Stays_WithText_BesideFloor(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TStagioniInstallate stagioni;
    const std::unique_ptr<TListino_List> listino =
        Listino(state.range(0) == 0 ? TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni
                                    : TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali);
    const std::vector<TSoggiorno> soggiorni = Soggiorni();
    qsizetype testo = 0;
    // A digest of every answer (texts, prices, validity), so that a change of the code can be
    // seen to answer the same.
    uint32_t impronta = 0;
    Currency somma;
    const auto prezza = [&](TListino_Calcola_Spiegazione_Enum a_spiegazione) {
        Currency totale;
        qsizetype caratteri = 0;
        uint32_t h = 0;
        for (const TSoggiorno& s : soggiorni) {
            const TListino_Calcola_DeterminaPrezzo_Risultato r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(
                listino.get(), s.Inizio, s.Giorni, s.Fila, a_spiegazione);
            totale += r.Prezzo;
            caratteri += r.Descrizione.size();
            if (a_spiegazione == TListino_Calcola_Spiegazione_Enum::ConSpiegazione)
                h = h * 31u + uint32_t(qHash(r.Descrizione)) + uint32_t(qHash(r.ErrorText)) * 7u +
                    uint32_t(r.RisultatoValido) + uint32_t(r.Prezzo.Raw()) + uint32_t(r.TotaleGiorni) * 3u +
                    uint32_t(r.PrezzoUnitario.Raw()) * 5u;
        }
        if (a_spiegazione == TListino_Calcola_Spiegazione_Enum::ConSpiegazione) {
            impronta = h;
            somma = totale;
        }
        benchmark::DoNotOptimize(totale);
        return caratteri;
    };
    BenchBesideFloor(
        state, [&] { testo = prezza(TListino_Calcola_Spiegazione_Enum::ConSpiegazione); },
        [&] { (void)prezza(TListino_Calcola_Spiegazione_Enum::SoloPrezzo); }, "op_us_per_stay", "floor_us_per_stay",
        1e6 / kSoggiorni);
    state.counters["text_chars_per_stay"] = double(testo) / kSoggiorni;
    state.counters["answers_digest"] = double(impronta);
    state.counters["price_total"] = somma.ToDouble();
}
BENCHMARK(BM_Pricing_10000Stays_WithText_BesideFloor)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
