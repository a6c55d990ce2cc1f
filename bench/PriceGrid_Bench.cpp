// Price lookups of stays on a grid of 50 price-list rows by days: the per-stay work of pricing a
// booking. Without an explanation text the lookup reads the grid's vectors by index and builds no
// text, so the loop below allocates nothing per stay or per day; the last benchmark asks for the
// explanation texts too, to show what they cost.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdint>
#include <vector>

#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kRighe = 50;
constexpr int kColonneGiorni = 31;
constexpr int kSoggiorni = 10000;
constexpr int kGiorniMax = 120;

struct TSoggiorno {
    int32_t Fila;
    int32_t Giorni;
};

// Rows of two price-list rows each (1-2, 3-4, ... 99-100) by 1 to 31 days and the seasonal
// column; a few cells are empty so that lookups also fall back to shorter columns.
TListino_GrigliaPrezzi GrigliaFileXGiorni() {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{BENCH}"_s);
    g.SetDescrizione(u"File x Giorni"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g.ImpostaNumeroDiColonneRighe(kColonneGiorni + 1, kRighe);
    for (int32_t c = 0; c < kColonneGiorni; ++c) g.ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
    g.ImpostaColonna_RINOMINA(kColonneGiorni, TListino_GrigliaPrezzi_Codici::kStagionale, 0, QString());
    for (int32_t r = 0; r < kRighe; ++r) {
        g.ImpostaRiga(r, QString(), 2 * r + 1, 2 * r + 2, QString());
        for (int32_t c = 0; c <= kColonneGiorni; ++c) {
            if (r % 5 == 0 && c % 7 == 6) continue;  // empty: the shorter column is used
            (void)g.ScriviCella(r, c, true, Currency::FromRaw(250000 + 1000 * r - 2500 * c));
        }
    }
    return g;
}

// The same prices with one row per season, found by the season's id.
TListino_GrigliaPrezzi GrigliaStagioniXGiorni(std::vector<QString>& a_stagioniId) {
    TListino_GrigliaPrezzi g = GrigliaFileXGiorni();
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni);
    a_stagioniId.clear();
    for (int32_t r = 0; r < kRighe; ++r) {
        a_stagioniId.push_back(QString::asprintf("{%08d-0000-4000-8000-000000000000}", r));
        g.ImpostaRiga(r, a_stagioniId.back(), 0, 0, QString());
    }
    return g;
}

// 10,000 stays of 1 to 120 days on price-list rows 1 to 110 (the last ones above the grid's
// rows, priced on its last row), from a fixed sequence.
std::vector<TSoggiorno> Soggiorni() {
    std::vector<TSoggiorno> out;
    out.reserve(kSoggiorni);
    uint32_t x = 12345;
    for (int i = 0; i < kSoggiorni; ++i) {
        x = x * 1664525u + 1013904223u;
        const int32_t fila = int32_t((x >> 8) % 110) + 1;
        x = x * 1664525u + 1013904223u;
        const int32_t giorni = int32_t((x >> 8) % kGiorniMax) + 1;
        out.push_back({fila, giorni});
    }
    return out;
}

void BM_PriceGrid_10000Stays_FileXGiorni(benchmark::State& state) {
    const TListino_GrigliaPrezzi g = GrigliaFileXGiorni();
    const std::vector<TSoggiorno> soggiorni = Soggiorni();
    int64_t giorni = 0;
    for (const TSoggiorno& s : soggiorni) giorni += s.Giorni;
    for (auto _ : state) {
        Currency totale;
        int trovati = 0;
        for (const TSoggiorno& s : soggiorni) {
            Currency alGiorno;
            if (g.DeterminaPrezzo_File_X_Giorni1_31(s.Fila, s.Giorni, nullptr, alGiorno)) {
                totale += alGiorno * Currency(s.Giorni);
                ++trovati;
            }
        }
        benchmark::DoNotOptimize(totale);
        benchmark::DoNotOptimize(trovati);
    }
    state.SetItemsProcessed(state.iterations() * kSoggiorni);
    state.counters["days_per_pass"] = double(giorni);
}
BENCHMARK(BM_PriceGrid_10000Stays_FileXGiorni)->Unit(benchmark::kMicrosecond);

void BM_PriceGrid_10000Stays_SeasonRowsByModelId(benchmark::State& state) {
    std::vector<QString> stagioni;
    const TListino_GrigliaPrezzi g = GrigliaStagioniXGiorni(stagioni);
    const std::vector<TSoggiorno> soggiorni = Soggiorni();
    for (auto _ : state) {
        Currency totale;
        for (const TSoggiorno& s : soggiorni) {
            Currency alGiorno;
            if (g.DeterminaPrezzo(stagioni[size_t(s.Fila % kRighe)], s.Giorni, nullptr, alGiorno))
                totale += alGiorno * Currency(s.Giorni);
        }
        benchmark::DoNotOptimize(totale);
    }
    state.SetItemsProcessed(state.iterations() * kSoggiorni);
}
BENCHMARK(BM_PriceGrid_10000Stays_SeasonRowsByModelId)->Unit(benchmark::kMicrosecond);

// For comparison: the same lookups writing the operator's explanation of each price.
void BM_PriceGrid_10000Stays_FileXGiorni_WithExplanation(benchmark::State& state) {
    const TListino_GrigliaPrezzi g = GrigliaFileXGiorni();
    const std::vector<TSoggiorno> soggiorni = Soggiorni();
    for (auto _ : state) {
        Currency totale;
        for (const TSoggiorno& s : soggiorni) {
            QString spiegazione;
            Currency alGiorno;
            if (g.DeterminaPrezzo_File_X_Giorni1_31(s.Fila, s.Giorni, &spiegazione, alGiorno))
                totale += alGiorno * Currency(s.Giorni);
            benchmark::DoNotOptimize(spiegazione);
        }
        benchmark::DoNotOptimize(totale);
    }
    state.SetItemsProcessed(state.iterations() * kSoggiorni);
}
BENCHMARK(BM_PriceGrid_10000Stays_FileXGiorni_WithExplanation)->Unit(benchmark::kMillisecond);

}  // namespace
