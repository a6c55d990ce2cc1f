// The refresh of the booking card's rentals tab after every change of a group booking of 40 spots
// and 160 pieces of equipment on a beach of 3,000 spots: the deep copy the list works on, the
// rented spots split and sorted, the list rows with their topology look-ups, equipment dates and
// free-days texts, and the date-change limits of one spot. Floor measured in the same process:
// the copy, one topology look-up and one free-days count per spot, and one pass over the
// equipment (what any such refresh must do).
#include <benchmark/benchmark.h>

#include <QString>
#include <memory>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Righe_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_ModificaDate_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingCardRentals_Bench_detail {

// The booked spots are taken every seventh cell, up to {C273} for 40 of them, so the scene needs
// (kPostiPrenotati - 1) * 7 to stay below kPosti.
constexpr int kPosti = 3000;
constexpr int kPostiPrenotati = 40;
constexpr int kAttrezzaturePerPosto = 4;

// Day 1 is 1 July 2024 and whole days are added to it, so G(31) is 31 July.
TDateTime G(int a_giornoDiLuglio) { return DateTimeCore::EncodeDate(2024, 7, 1) + (a_giornoDiLuglio - 1); }

// One group booking and the day list around its spots. The beach itself is handed to the TCalvexa
// singleton, where the floor looks it up.
struct TScena {
    std::unique_ptr<TPrenotazione> PO;
    std::unique_ptr<TAggiungiGG_Day_List> Giorni;

    TScena() {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        // The clock stands at 10:00 on 10 July, so the stays below keep the same mix of over, in
        // progress and to come whatever day the bench runs.
        TClock::SetFixedNow(G(10) + DateTimeCore::EncodeTime(10, 0, 0, 0));
        auto s = std::make_unique<TSpiaggia>();
        s->VersioneEditor = 2;
        // The numbers start again after 100: n = 99 gives 100 and n = 100 gives 1.
        BenchBeach_RiempiSpiaggia(s.get(), kPosti, 20, [](TCellaNelSettore& c, int n) { c.NumeroNelSettore = n % 100 + 1; });
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(s));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));

        PO = std::make_unique<TPrenotazione>();
        PO->Id = u"{GRUPPO}"_s;
        PO->ImpostaPermanenza(G(1), true, G(31), true);
        PO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        Giorni = std::make_unique<TAggiungiGG_Day_List>(u"{C0}"_s, G(1), G(31));
        for (int i = 0; i < kPostiPrenotati; ++i) {
            // a third in progress, a third to come, a third over
            const int da = i % 3 == 0 ? 5 : i % 3 == 1 ? 12 : 1;
            const int a = i % 3 == 0 ? 20 : i % 3 == 1 ? 25 : 8;
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = u"{C%1}"_s.arg(i * 7);
            p->SpiaggiaId = u"{BENCH}"_s;
            p->DataDa = G(da);
            p->DataA = G(a);
            PO->PosizioniSullaSpiaggia()->Add(std::move(p));
            // Only days outside the spot's own stay enter the list, one in six of them occupied.
            // For i = 0, with a stay of 5 to 20 July, days 21 to 23 are free and 24 is occupied;
            // for i = 1, day 11 is occupied, right before the arrival on the 12th.
            for (int g = 1; g <= 31; ++g) {
                if (g >= da && g <= a) continue;
                if ((g + i) % 6 == 0)
                    Giorni->AddOccupaid(G(g), u"{C%1}"_s.arg(i * 7));
                else
                    Giorni->AddFree(G(g), u"{C%1}"_s.arg(i * 7));
            }
        }
        for (int i = 0; i < kPostiPrenotati; ++i)
            for (int k = 0; k < kAttrezzaturePerPosto; ++k) {
                auto r = std::make_unique<TPrenotazione_Risorsa>();
                // The next position comes from the highest one already in the list, so each piece
                // must be added before the following one is made.
                r->PosizioneOrdinale = PO->Risorse()->GetPosizioneOrdinaleMax() + 1;
                r->RisorsaNome = k % 2 ? u"Lettino"_s : u"Sdraio"_s;
                r->CellaId = u"{C%1}"_s.arg(i * 7);
                // Counted from 1, in the order the spots were added above: i = 2 is cell {C14} and
                // number 3.
                r->PostoNellaPrenotazione_NumeroProgressivo = i + 1;
                r->QtaTotale = 1;
                if (k == 0) r->PacchettoId = u"{PK}"_s;
                // One piece in four has dates of its own, which fall inside the stays of 5 to 20
                // and 12 to 25 July and after those of 1 to 8.
                if (k == 3) r->ImpostaDataDa_DataA(G(14), G(16));
                PO->Risorse()->Add_JSONReader(std::move(r));
            }
    }
};

// Built at the first call and kept for the whole process.
TScena& Scena() {
    static TScena s;
    return s;
}

// The scene is made before the measured work starts. Neither lambda changes the booking in it, so
// every run begins from the same data.
void BM_BookingCard_RentalsRefresh(benchmark::State& state) {
    TScena& s = Scena();
    TPosizioneSullaSpiaggia* posto = s.PO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1);
    size_t righe = 0;
    BenchBesideFloor(
        state,
        [&] {
            const std::unique_ptr<TPrenotazione> copia = s.PO->DeepClone();
            righe = TCX_Affitti_Elenco_Righe::Costruisci(copia.get(), s.Giorni.get()).size();
            TModificaDate_Pannello pannello;
            // The panel opens on the scene's booking and not on the copy, because posto points
            // into the former.
            pannello.ApriPosto(s.PO.get(), posto, s.Giorni.get());
            benchmark::DoNotOptimize(pannello.Limiti().FDataEsternaMax);
        },
        [&] {
            const std::unique_ptr<TPrenotazione> copia = s.PO->DeepClone();
            const TTopologia* t = TCalvexa::Instance().GetTopologia();
            // A sink more than a count: matches, free days and positions are all summed here so
            // that the compiler can't drop the work.
            int trovate = 0;
            for (const auto& p : copia->PosizioniSullaSpiaggia()->List()) {
                TSpiaggia* sp = nullptr;
                TSettore* se = nullptr;
                TCellaNelSettore* c = nullptr;
                if (t->TrovaCella(p->CellaId, sp, se, c)) ++trovate;
                int32_t prima = 0, dopo = 0;
                s.Giorni->FreeGGCount_PSS(copia.get(), p.get(), prima, dopo);
                trovate += prima + dopo;
            }
            for (const auto& r : copia->Risorse()->ReadOnlyList()) trovate += r->PosizioneOrdinale;
            benchmark::DoNotOptimize(trovate);
        });
    // The row count of the last refresh.
    state.counters["rows"] = double(righe);
}

}  // namespace BookingCardRentals_Bench_detail

// With manual time the library reports the durations handed to it for each iteration, not its own
// reading of the loop.
BENCHMARK(BookingCardRentals_Bench_detail::BM_BookingCard_RentalsRefresh)->Unit(benchmark::kMillisecond)->UseManualTime();
