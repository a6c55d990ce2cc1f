// The generated season of the day situation's benchmarks: 3,000 spots, 20,000 bookings of 1 to 3
// spots over 120 days (stays of 1 to 14 days, one in ten a morning or afternoon only, states mixed,
// one in three with a package, one in ten renting a sun-bed without a spot). Built once per process.
#pragma once

#include <QString>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "BenchSeasonDraws_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

namespace daysituation_bench {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kDays = 120;
inline const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
inline const TDateTime kObserved = kStart + 60;

struct TSeason {
    TElencoDi_Prenotazione List;
    QList<TPrenotazione*> Array;
};

inline const TSeason& Season() {
    static const std::unique_ptr<TSeason> s = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        auto out = std::make_unique<TSeason>();
        std::mt19937 rng(20240515);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kBookings; ++i) {
            TDateTime da = 0, a = 0;
            auto b = benchseason::NuovaPrenotazione(i, kStart, kDays, uni, da, a);
            b->TotaleResiduo = Currency(uni(0, 300));
            b->Pagato = uni(0, 1) == 1;
            benchseason::AggiungiPosti(b.get(), kSpots, da, a, uni);
            if (i % 3 == 0) b->PacchettoId = QStringLiteral("{PK}");
            if (i % 10 == 0) {
                auto r = std::make_unique<TPrenotazione_Risorsa>();
                r->RisorsaId = QStringLiteral("{SDR}");
                r->QtaTotale = 1;
                b->Risorse()->Add_JSONReader(std::move(r));
            }
            out->List.Add(std::move(b));
        }
        out->Array = out->List.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
        return out;
    }();
    return *s;
}

template <typename F>
double MillisecondsOf(F a_work, int a_repeats = 5) {
    double best = 1e300;
    for (int i = 0; i < a_repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        a_work();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

}  // namespace daysituation_bench
