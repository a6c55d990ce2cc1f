// The tableau's generated season: a 3,000-spot beach of one sector in rows of 60, and 20,000
// one-spot bookings of 1 to 14 days over a 184-day season, drawn from a fixed seed.
#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <random>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

namespace tableauseason_bench {

// Makes the two inputs of the tableau benchmarks, a beach and a booking list, each handed to the
// caller as its owner. The two are built apart and meet through SpotId, which writes the same id
// into a cell and into a booking's position. The constants also bound the random draws, so a new
// kSpots or kDays changes the bookings themselves.
constexpr int kSpots = 3000;
constexpr int kDays = 184;
constexpr int kBookings = 20000;

// Zero-padded to five digits: 42 gives {SPOT-00042}.
inline QString SpotId(int i) { return QStringLiteral("{SPOT-%1}").arg(i, 5, 10, QChar(u'0')); }

inline std::unique_ptr<TSpiaggia> Beach() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = QStringLiteral("{BEACH}");
    beach->VersioneEditor = 2;
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = QStringLiteral("{SEC}");
    sector->SettoreCodice = QStringLiteral("A");
    for (int i = 0; i < kSpots; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = SpotId(i);
        c->Codice = QStringLiteral("A%1").arg(i + 1);
        // Rows and columns count from 1: i = 125 lands in row 3, column 6.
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

inline std::unique_ptr<TElencoDi_Prenotazione> Bookings(TDateTime a_first) {
    std::mt19937 rng(7);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < kBookings; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = QStringLiteral("{B%1}").arg(i);
        b->Codice = QStringLiteral("B-%1").arg(i);
        b->OspiteNome = QStringLiteral("Cliente %1").arg(i);
        // Draws are taken in the order start, length, spot; a draw added between them would shift
        // every later booking.
        const int start = int(rng() % kDays);
        const int len = 1 + int(rng() % 14);
        // Both ends count as days of the stay, and the end is cut at the season's last day: start
        // 180 with len 10 would reach 189 and stops at 183.
        b->ImpostaPermanenza(a_first + start, true, a_first + std::min(kDays - 1, start + len - 1), true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = SpotId(int(rng() % kSpots));
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        list->Add(std::move(b));
    }
    return list;
}

}  // namespace tableauseason_bench
