// The draws that the generated seasons of the day situation and statistics benchmarks share: a
// booking's names, stay, state and total, then its 1 to 3 neighbouring spots. Each season keeps
// its own draws in between, so the helpers take the season's random source and draw in its order.
#pragma once

#include <QString>
#include <memory>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

namespace benchseason {

// Booking a_i with its names, a stay of 1 to 14 days inside the a_days from a_start (one in ten
// a morning or afternoon only), a mixed state and a total; gives back its first and last day.
template <typename Uni>
std::unique_ptr<TPrenotazione> NuovaPrenotazione(int a_i, TDateTime a_start, int a_days, Uni& a_uni, TDateTime& a_da,
                                                 TDateTime& a_a) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = QStringLiteral("{B-%1}").arg(a_i);
    b->Codice = QStringLiteral("B%1").arg(a_i, 6, 10, QLatin1Char('0'));
    b->OspiteNome = QStringLiteral("Ospite %1").arg(a_uni(0, 5000));
    const int days = a_uni(1, 14);
    a_da = a_start + a_uni(0, a_days - days);
    a_a = a_da + days - 1;
    const int half = a_uni(0, 19);
    b->ImpostaPermanenza(a_da, half != 0, a_a, half != 1);
    const int state = a_uni(0, 99);
    b->ImpostaStato_Force(state < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state < 8  ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                          : state < 30 ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleDaPagare = Currency(a_uni(10, 900));
    return b;
}

// 1 to 3 neighbouring spots of the bench beach among a_spots, for the booking's whole stay.
template <typename Uni>
void AggiungiPosti(TPrenotazione* a_b, int a_spots, TDateTime a_da, TDateTime a_a, Uni& a_uni) {
    const int spots = a_uni(1, 3);
    const int first = a_uni(0, a_spots - spots);
    for (int p = 0; p < spots; ++p) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = QStringLiteral("{C%1}").arg(first + p);
        pss->SpiaggiaId = QStringLiteral("{BENCH}");
        pss->DataDa = a_da;
        pss->DataA = a_a;
        a_b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
}

}  // namespace benchseason
