// The generated season of the statistics window's benchmarks: 3,000 spots, 20,000 bookings of 1 to
// 3 spots over 120 days (stays of 1 to 14 days, one in ten a morning or afternoon only, states mixed,
// one in three with a package, one in five renting one of 200 equipment items), installed once per
// process as the loaded project and the reading the beach view holds.
#pragma once

#include <QString>
#include <memory>
#include <random>
#include <vector>

#include "BenchBeach_Support.h"
#include "BenchSeasonDraws_Support.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace statseason_bench {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kDays = 120;
constexpr int kEquipments = 200;
inline const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
inline const TDateTime kEnd = kStart + kDays - 1;

inline QString EquipmentId(int a_i) { return QStringLiteral("{R%1}").arg(a_i); }

// The reading the beach view holds: the season's bookings, the season as read period.
class TLettura final : public TBeachView_ReadResult {
public:
    TLettura() {
        FLetturaOK = true;
        FBookings = std::make_unique<TElencoDi_Prenotazione>();
        std::mt19937 rng(20240515);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        for (int i = 0; i < kBookings; ++i) {
            TDateTime da = 0, a = 0;
            auto b = benchseason::NuovaPrenotazione(i, kStart, kDays, uni, da, a);
            b->Pagato = uni(0, 1) == 1;
            b->TotaleAdulti = uni(0, 4);
            benchseason::AggiungiPosti(b.get(), kSpots, da, a, uni);
            if (i % 3 == 0) b->PacchettoId = QStringLiteral("{PK}");
            if (i % 5 == 0) {
                auto r = std::make_unique<TPrenotazione_Risorsa>();
                r->RisorsaId = EquipmentId(uni(0, kEquipments - 1));
                r->QtaTotale = uni(1, 3);
                b->Risorse()->Add_JSONReader(std::move(r));
            }
            FBookings->Add(std::move(b));
        }
    }
    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override {
        ADateStart = kStart;
        ADateEnd = kEnd;
        return true;
    }
};

// The beach, the 200 items (one in ten without an inventory) and one package as the loaded project,
// and the season's reading as the beach view's; a_app names the bench's own settings folder.
inline void ImpostaProgetto(const char* a_app) {
    static const bool fatto = [a_app] {
        BenchBeach_PreparaAmbiente(a_app);
        auto spiaggia = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(spiaggia.get(), kSpots, 10, [](TCellaNelSettore&, int) {});
        spiaggia->Nome = QStringLiteral("Bench");
        auto topologia = std::make_unique<TTopologia>();
        (void)topologia->Spiagge()->Add(std::move(spiaggia));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Risorse = std::make_unique<TRisorse>();
        for (int i = 0; i < kEquipments; ++i) {
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(EquipmentId(i));
            r->SetNome(QStringLiteral("Attrezzatura %1").arg(i, 3, 10, QLatin1Char('0')));
            r->SetQuantita(i % 10 == 0 ? 0 : 50 + i);
            (void)elenchi.Risorse->Add(std::move(r));
        }
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(QStringLiteral("{PK}"));
        std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
        for (int i = 0; i < 2; ++i) {
            auto v = std::make_unique<TPacchetto_Risorsa>();
            v->SetRisorsaId(EquipmentId(i + 1));
            v->SetQta(i + 1);
            voci.push_back(std::move(v));
        }
        pk->AggiungiRisorse(std::move(voci));
        (void)elenchi.Pacchetti->Add(std::move(pk));
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        GetProjectCache()->Update();
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TLettura>(), false);
        return true;
    }();
    (void)fatto;
}

}  // namespace statseason_bench
