// The season of the beach window's side lists at the largest beach, shared by the core and the
// screen benches: 3,000 spots, 20,000 bookings over a 120-day season (about 1,300 on the observed
// day; stays of 1 to 14 days, those begun before the day and half of the day's arrivals checked
// in, one in twenty moving to a second spot halfway). Built once per process, with the topology
// put in the project.
#pragma once

#include <QLocale>
#include "Foundation/DateTimeCore_Unit.h"
#include <memory>
#include <random>

#include "BenchBeach_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace LeftBarLists_Season {

using namespace Qt::StringLiterals;

constexpr int kPosti = 3000;
constexpr int kPrenotazioni = 20000;

inline TDateTime Giorno() { return DateTimeCore::EncodeDate(2024, 7, 10); }

// Booking a_n of a season from June 1st, with no place yet: its guest (one of a_nomi names), its
// stay of 1 to 14 days drawn from a_rng (its first and last days in a_da and a_a), and its state
// as of the observed day.
inline std::unique_ptr<TPrenotazione> OspiteDelGiorno(int a_n, int a_nomi, std::mt19937& a_rng, TDateTime& a_da, TDateTime& a_a) {
    const TDateTime inizio = DateTimeCore::EncodeDate(2024, 6, 1);
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"24.%1"_s.arg(a_n);
    b->OspiteNome = u"Ospite %1"_s.arg(a_n * 7919 % a_nomi);
    b->SetOspiteTelefono(u"333 %1"_s.arg(a_n));
    if (a_n % 3 == 0) b->SetOspiteEmail(u"o%1@example.it"_s.arg(a_n));
    b->TotaleAdulti = 1 + a_n % 3;
    b->TotaleBambini = a_n % 4 == 0 ? 1 : 0;
    a_da = inizio + int(a_rng() % 120);
    a_a = a_da + int(a_rng() % 14);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    // Those begun before the day checked in, and half of the day's arrivals.
    const bool arrivato = a_da < Giorno() || (a_da == Giorno() && a_n % 2 == 0);
    TPOTipo_Enum stato = arrivato ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione;
    if (a_n % 40 == 0) stato = TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
    if (a_n % 53 == 0) stato = TPOTipo_Enum::POTipo_Prenotazione_Annullata;
    b->ImpostaStato_Force(stato);
    if (stato == TPOTipo_Enum::POTipo_Occupazione) b->ArrivatoDataOra = a_da + 9.0 / 24;
    return b;
}

struct TStagioneBench {
    TElencoDi_Prenotazione FList;
};

inline TStagioneBench& Stagione() {
    static TStagioneBench* s = [] {
        BenchBeach_PreparaAmbiente("LeftBarLists_Bench");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0));
        auto* st = new TStagioneBench;
        auto topologia = std::make_unique<TTopologia>();
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kPosti, 6, [](TCellaNelSettore&, int) {});
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        std::mt19937 rng(32);
        TDateTime da = 0, a = 0;
        for (int n = 0; n < kPrenotazioni; ++n) {
            auto b = OspiteDelGiorno(n, 20000, rng, da, a);
            b->Id = u"{P%1}"_s.arg(n);
            const QString primo = u"{C%1}"_s.arg(int(rng() % kPosti));
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = primo;
            p->DataDa = da;
            p->DataA = a;
            if (n % 20 == 0 && a > da) {
                // Halfway through the stay, to another spot.
                const TDateTime meta = da + (a - da) / 2;
                const QString secondo = u"{C%1}"_s.arg(int(rng() % kPosti));
                p->DataA = meta;
                auto q = std::make_unique<TPosizioneSullaSpiaggia>();
                q->CellaId = secondo;
                q->DataDa = meta + 1;
                q->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(p));
                b->PosizioniSullaSpiaggia()->Add(std::move(q));
                auto m = std::make_unique<TBooking_Spot_Displacement>();
                m->SpostamentoNum = 1;
                m->Da_SpotId = primo;
                m->Da_LastDate = meta;
                m->A_SpotId = secondo;
                m->A_FirstDate = meta + 1;
                b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
            } else {
                b->PosizioniSullaSpiaggia()->Add(std::move(p));
            }
            st->FList.Add(std::move(b));
        }
        return st;
    }();
    return *s;
}

}  // namespace LeftBarLists_Season
