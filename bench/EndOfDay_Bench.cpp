// The end of day of a busy day: 20,000 bookings read for the day, of which about one in five
// ends on it, each on one or two spots. The rows of the grid (selection, totals, busy days,
// spots of the day without no-shows) beside a floor measured here: one pass over the bookings
// that tests the state and the last day and copies the texts a row shows.
#include <benchmark/benchmark.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace EndOfDay_Bench_detail {

constexpr int kPrenotazioni = 20000;

const TElencoDi_Prenotazione& Elenco() {
    static TElencoDi_Prenotazione* l = [] {
        BenchBeach_PreparaAmbiente("EndOfDay_Bench");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        auto* list = new TElencoDi_Prenotazione();
        std::mt19937 rng(46);
        const TDateTime giorno = DateTimeCore::EncodeDate(2024, 7, 10);
        for (int n = 0; n < kPrenotazioni; ++n) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{EOD-%1}"_s.arg(n);
            b->Codice = u"C%1"_s.arg(n);
            const int len = int(rng() % 10);
            const int fine = int(rng() % 5) - 2;  // from two days before to two after
            const TDateTime a = giorno + fine, da = a - len;
            b->ImpostaStato_Force(n % 7 == 0 ? TPOTipo_Enum::POTipo_Prenotazione : TPOTipo_Enum::POTipo_Occupazione);
            b->ImpostaPermanenza(da, true, a, true);
            b->OspiteNome = u"Ospite %1"_s.arg(n);
            b->TotaleDaPagare = Currency(100 + n % 50);
            b->TotaleResiduo = Currency(n % 3 == 0 ? 0 : 20);
            for (int s = 0; s < 1 + n % 2; ++s) {
                auto p = std::make_unique<TPosizioneSullaSpiaggia>();
                p->CellaId = u"{C%1}"_s.arg(n * 2 + s);
                p->SpiaggiaId = u"{S1}"_s;
                p->SettoreCodice = u"A"_s;
                p->DataDa = da;
                p->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(p));
            }
            list->Add(std::move(b));
        }
        return list;
    }();
    return *l;
}

}  // namespace EndOfDay_Bench_detail

static void BM_EndOfDay_Rows(benchmark::State& state) {
    using namespace EndOfDay_Bench_detail;
    const TElencoDi_Prenotazione& list = Elenco();
    const TDateTime giorno = DateTimeCore::EncodeDate(2024, 7, 10);
    int rows = 0;
    BenchBesideFloor(
        state,
        [&] {
            auto vm = TEndOfDay_Grid_RowsViewModel_Factory().CreateFromBookingList(&list, giorno);
            rows = vm->Count();
            benchmark::DoNotOptimize(vm);
        },
        [&] {
            std::vector<QString> texts;
            for (const auto& b : list.List()) {
                const TPOTipo_Enum s = b->Stato();
                if (s == TPOTipo_Enum::POTipo_Prenotazione_Annullata || s == TPOTipo_Enum::POTipo_Occupazione_Terminata) continue;
                if (DateTimeCore::DateOf(b->DataOraA()) != giorno) continue;
                texts.push_back(b->Id);
                texts.push_back(b->Codice);
                texts.push_back(b->OspiteNome);
            }
            benchmark::DoNotOptimize(texts);
        });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_EndOfDay_Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
