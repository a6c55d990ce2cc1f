// The tableau of a 3,000-spot beach over a 184-day season with 20,000 bookings: the model, then
// the page written from it (its size reported as a counter); and one spot code drawn by the QR
// controller and read back with ZBar.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>

#include "DateTimeCore_Unit.h"
#include "Elenchi/Tableau_Genera_Unit.h"
#include "Elenchi/Tableau_Pagina_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "TQRCode_Decoder_Unit.h"
#include "TQRCode_Description_Unit.h"
#include "TQRCode_Encoder_Controller_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Tableau_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kDays = 184;
constexpr int kBookings = 20000;

QString SpotId(int i) { return u"{SPOT-%1}"_s.arg(i, 5, 10, QChar(u'0')); }

std::unique_ptr<TSpiaggia> Beach() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{BEACH}"_s;
    beach->VersioneEditor = 2;
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = u"{SEC}"_s;
    sector->SettoreCodice = u"A"_s;
    for (int i = 0; i < kSpots; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = SpotId(i);
        c->Codice = u"A%1"_s.arg(i + 1);
        c->RigaFisica = i / 60 + 1;
        c->Colonna = i % 60 + 1;
        c->FilaPerListino = c->RigaFisica;
        c->TipoCella = 11;
        c->Visibile = true;
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    return beach;
}

std::unique_ptr<TElencoDi_Prenotazione> Bookings(TDateTime a_first) {
    std::mt19937 rng(7);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < kBookings; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{B%1}"_s.arg(i);
        b->Codice = u"B-%1"_s.arg(i);
        b->OspiteNome = u"Cliente %1"_s.arg(i);
        const int start = int(rng() % kDays);
        const int len = 1 + int(rng() % 14);
        b->ImpostaPermanenza(a_first + start, true, a_first + std::min(kDays - 1, start + len - 1), true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = SpotId(int(rng() % kSpots));
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        list->Add(std::move(b));
    }
    return list;
}

void BM_Tableau_Model(benchmark::State& state) {
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = Beach();
    const auto list = Bookings(first);
    for (auto _ : state) {
        TTableau_GeneraJSON t;
        t.ImpostaPeriodoDiOsservazione(first, first + kDays - 1, kDays);
        t.Genera(list.get(), beach.get());
        benchmark::DoNotOptimize(t.FCellaId_Ordinate.size());
    }
}
BENCHMARK(BM_Tableau_Model)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Tableau_Page(benchmark::State& state) {
    const TDateTime first = DateTimeCore::EncodeDate(2024, 5, 1);
    const auto beach = Beach();
    const auto list = Bookings(first);
    TTableau_GeneraJSON t;
    t.ImpostaPeriodoDiOsservazione(first, first + kDays - 1, kDays);
    t.Genera(list.get(), beach.get());
    qsizetype size = 0;
    for (auto _ : state) {
        TBeachTableauCfg cfg;
        QHash<QString, int32_t> rows;
        const QString page = TTableau_Pagina::Scrivi(&t, cfg, rows);
        size = page.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["page_chars"] = double(size);
}
BENCHMARK(BM_Tableau_Page)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SpotCode_DrawAndDecode(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto d = TQRCode_Description::CreateDescription(u"CALVEXA SPOT {BEACH} A%1"_s.arg(++i));
        TQRCode_Encoder_Controller_ZXing c;
        c.DrawQRCode(d.get(), nullptr);
        benchmark::DoNotOptimize(TQRCode_Decoder::Decode(c.GetBitmap()).size());
    }
}
BENCHMARK(BM_SpotCode_DrawAndDecode)->Unit(benchmark::kMillisecond);

}  // namespace Tableau_Bench_detail
