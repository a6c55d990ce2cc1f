// The beach window's side lists at the largest beach: 3,000 spots, 20,000 bookings over a
// 120-day season (about 1,300 on the observed day; stays of 1 to 14 days, those begun before the
// day and half of the day's arrivals checked in, one in twenty moving to a second spot halfway). The rows of the arrivals,
// departures and history lists and of the spot-move list, as the pool task builds them; and one
// edited booking turned into its new row, put in its list's place and the totals summed again, as
// the list does for its item. Each reports its time beside a floor measured here (the least any
// implementation must do: the day's bookings found once and, for each, its guest's name and
// counts copied; for the edit, the booking copied and one pass over the rows' counts) and the
// ratio.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QStringList>
#include <memory>
#include <random>

#include "LeftBarLists_Season_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Modelli/Elenchi/SpotDisplacement_ListVM_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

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
