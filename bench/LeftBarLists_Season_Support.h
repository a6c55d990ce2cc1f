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
        const TDateTime inizio = DateTimeCore::EncodeDate(2024, 6, 1);
        for (int n = 0; n < kPrenotazioni; ++n) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{P%1}"_s.arg(n);
            b->Codice = u"24.%1"_s.arg(n);
            b->OspiteNome = u"Ospite %1"_s.arg(n * 7919 % 20000);
            b->SetOspiteTelefono(u"333 %1"_s.arg(n));
            if (n % 3 == 0) b->SetOspiteEmail(u"o%1@example.it"_s.arg(n));
            b->TotaleAdulti = 1 + n % 3;
            b->TotaleBambini = n % 4 == 0 ? 1 : 0;
            const TDateTime da = inizio + int(rng() % 120);
            const TDateTime a = da + int(rng() % 14);
            b->ImpostaPermanenza(da, true, a, true);
            // Those begun before the day checked in, and half of the day's arrivals.
            const bool arrivato = da < Giorno() || (da == Giorno() && n % 2 == 0);
            TPOTipo_Enum stato = arrivato ? TPOTipo_Enum::POTipo_Occupazione : TPOTipo_Enum::POTipo_Prenotazione;
            if (n % 40 == 0) stato = TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
            if (n % 53 == 0) stato = TPOTipo_Enum::POTipo_Prenotazione_Annullata;
            b->ImpostaStato_Force(stato);
            if (stato == TPOTipo_Enum::POTipo_Occupazione) b->ArrivatoDataOra = da + 9.0 / 24;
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
