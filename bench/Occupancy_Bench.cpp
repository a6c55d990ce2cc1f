// The occupancy of a generated season: 3,000 spots, 20,000 bookings of 1 to 3 spots over 120
// days (stays of 1 to 14 days, one in ten a morning or afternoon only, one in twenty with a
// no-show day on one of its spots, a few cancelled or occupied). Built for one day, a week and
// the whole season, then every spot's state asked on one day, by its counts and by its
// day-by-day state. "peak_rss_MB" is the process's peak resident size after the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <random>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

namespace {

constexpr int kCelle = 3000;
constexpr int kPrenotazioni = 20000;
constexpr int kGiorni = 120;

// Day 0 of the season. With 120 days the last one is offset 119, 11 September 2024.
const TDateTime kInizio = DateTimeCore::EncodeDate(2024, 5, 15);

// The index is padded with zeros to 12 decimal digits, so 42 ends in 000000000042 and each index
// gives a distinct id of equal length.
QString CellaId(int a_n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(a_n, 12, 10, QLatin1Char('0')); }

struct TStagioneGenerata {
    QStringList Celle;
    TElencoDi_Prenotazione Lista;
};

// Built on the first call and kept for the whole process, so the benchmarks share one read-only
// season and its generation stays outside their timed loops.
const TStagioneGenerata& Stagione() {
    static const std::unique_ptr<TStagioneGenerata> s = [] {
        auto out = std::make_unique<TStagioneGenerata>();
        for (int i = 0; i < kCelle; ++i) out->Celle.append(CellaId(i));
        // The fixed seed repeats the same season on each run of the same build. Every draw
        // advances this one generator, so adding, removing or reordering a uni() call changes all
        // the bookings after it.
        std::mt19937 rng(20240515);
        // Both ends are included: uni(0, 19) has 20 outcomes.
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kPrenotazioni; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = QStringLiteral("{B-%1}").arg(i);
            const int giorni = uni(1, 14);
            // The upper bound keeps the stay inside the season: 14 days start at offset 106 at the
            // latest and end at 119.
            const int primo = uni(0, kGiorni - giorni);
            // The last day is inclusive, hence the - 1: a one-day stay has da equal to a.
            const TDateTime da = kInizio + primo, a = da + giorni - 1;
            // Of 20 outcomes, 0 clears the flag passed with the first day and 1 the flag passed
            // with the last. They are never both cleared, even on a one-day stay.
            const int mezza = uni(0, 19);
            b->ImpostaPermanenza(da, mezza != 0, a, mezza != 1);
            const int stato = uni(0, 99);
            // Out of 100 outcomes, 0 to 2 are cancelled (3%), 3 to 24 occupied (22%) and the rest
            // plain bookings (75%).
            b->ImpostaStato_Force(stato < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                                  : stato < 25 ? TPOTipo_Enum::POTipo_Occupazione
                                               : TPOTipo_Enum::POTipo_Prenotazione);
            b->TotaleAdulti = uni(1, 4);
            b->Pagato = uni(0, 1) == 1;
            const int posti = uni(1, 3);
            // The spots are consecutive in Celle. Subtracting posti keeps prima + p within the
            // list: with 3 spots, prima is at most 2997 and the last index 2999.
            const int prima = uni(0, kCelle - posti);
            for (int p = 0; p < posti; ++p) {
                auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
                pss->CellaId = out->Celle[prima + p];
                pss->DataDa = da;
                pss->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(pss));
            }
            if (uni(0, 19) == 0) {
                b->NoShowList_CreaSeNecessario();
                auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
                ns->CellaId = out->Celle[prima];
                // A single day within the stay, on the booking's first spot: for 5 days the offset
                // runs from 0 to 4.
                ns->DataDa = ns->DataA = da + uni(0, giorni - 1);
                b->NowShowList()->Add(std::move(ns));
            }
            out->Lista.Add(std::move(b));
        }
        return out;
    }();
    return *s;
}

void PeakRss(benchmark::State& a_state) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is a high-water mark that
    // never falls, so a benchmark also shows the peak of those run before it in the same process.
    a_state.counters["peak_rss_MB"] = double(u.ru_maxrss) / 1024.0;
}

void BM_Occupancy_OneDay(benchmark::State& a_state) {
    const auto& s = Stagione();
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kInizio + 60, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    for (auto _ : a_state) {
        // Built and destroyed inside the loop, so both are timed.
        TStatoOccupazioneCelle_GiornoOPorzione occ(&giorno, &s.Lista, kCelle, QString());
        benchmark::DoNotOptimize(occ.Count());
    }
    PeakRss(a_state);
}
BENCHMARK(BM_Occupancy_OneDay)->Unit(benchmark::kMillisecond);

void BM_Occupancy_Span(benchmark::State& a_state) {
    const auto& s = Stagione();
    const int giorni = int(a_state.range(0));
    // The whole season starts at offset 0; any other length starts at 60, so 7 covers offsets 60
    // to 66, 14 to 20 July.
    const TPeriodoDiOsservazione_PiuGiorni periodo(kInizio + (giorni == kGiorni ? 0 : 60), true,
                                                   kInizio + (giorni == kGiorni ? 0 : 60) + giorni - 1, true);
    for (auto _ : a_state) {
        TStatoOccupazioneCelle_PiuGiorni occ(&periodo, &s.Lista, kCelle, QString());
        benchmark::DoNotOptimize(occ.List().size());
    }
    PeakRss(a_state);
}
BENCHMARK(BM_Occupancy_Span)->Arg(7)->Arg(kGiorni)->Unit(benchmark::kMillisecond);

// Every spot's counts and state on one day, from a built day occupancy.
void BM_Occupancy_EverySpotInfoOnOneDay(benchmark::State& a_state) {
    const auto& s = Stagione();
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kInizio + 60, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const TStatoOccupazioneCelle_GiornoOPorzione occ(&giorno, &s.Lista, kCelle, QString());
    // One iteration asks all 3,000 spots, so 3 ms would mean 1 microsecond a spot.
    for (auto _ : a_state) {
        int busy = 0;
        TInfoCella info;
        for (const QString& c : s.Celle) {
            (void)occ.GetInfoCella(c, info);
            busy += info.a_statoPO != TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
        }
        benchmark::DoNotOptimize(busy);
    }
    PeakRss(a_state);
}
BENCHMARK(BM_Occupancy_EverySpotInfoOnOneDay)->Unit(benchmark::kMillisecond);

// Every spot's day-by-day state (can it be booked, by whom) on one day, through the spot index.
void BM_Occupancy_EverySpotStateOnOneDay(benchmark::State& a_state) {
    const auto& s = Stagione();
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kInizio + 60, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const TStatoOccupazioneCelle_GiornoOPorzione occ(&giorno, &s.Lista, kCelle, QString());
    (void)occ.OttieniInformazioniSuCella(s.Celle[0], &s.Lista, nullptr, QString());  // the index, once
    for (auto _ : a_state) {
        int bookable = 0;
        for (const QString& c : s.Celle) {
            const auto st = occ.OttieniInformazioniSuCella(c, &s.Lista, nullptr, QString());
            // A null state counts as not bookable, and the && keeps it from being dereferenced.
            bookable += st && st->GetPuoiPrenotareTuttoIlGiorno();
        }
        benchmark::DoNotOptimize(bookable);
    }
    PeakRss(a_state);
}
BENCHMARK(BM_Occupancy_EverySpotStateOnOneDay)->Unit(benchmark::kMillisecond);

}  // namespace
