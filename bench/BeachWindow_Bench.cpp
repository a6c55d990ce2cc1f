// The beach window's way from opening to its first drawn map, without the widgets: the bookings
// of the read window counted into the occupancy of the observed day and the free days of every
// spot (what the reading thread does), and one drawing of the beach from that result (what the
// window does on the main thread). The demo beach with a few bookings, and a generated beach of
// 2,000 spots with 10,000 bookings spread over a season.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "BenchBeach_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace DateTimeCore;

namespace {

void Ambiente() { BenchBeach_PreparaAmbiente("beach_window_bench"); }

const TDateTime kGiorno = EncodeDate(2024, 7, 10);

std::unique_ptr<TPrenotazione> Booking(int a_n, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto b = BenchBeach_Prenotazione(QStringLiteral("{B%1}").arg(a_n), a_da, a_a, a_cella);
    b->TotaleAdulti = 2;
    return b;
}

// A beach of a_posti spots in sectors of 100 and a_booking bookings of 1 to 14 days from June
// to September on random spots.
struct TScena {
    std::unique_ptr<TTopologia> Topologia;
    std::unique_ptr<TSpiaggia> Generata;
    const TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::vector<std::unique_ptr<TPrenotazione>> Bookings;

    TScena(int a_posti, int a_booking) {
        if (a_posti == 0) {
            Topologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
            Spiaggia = Topologia->Spiagge()->List().front().get();
            for (const auto& st : Spiaggia->Settori()->ReadOnlyList())
                for (const auto& c : st->Celle()->List()) Celle << c->CellaId;
        } else {
            Generata = std::make_unique<TSpiaggia>();
            BenchBeach_RiempiSpiaggia(Generata.get(), a_posti, 10,
                                      [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
            Spiaggia = Generata.get();
        }
        std::mt19937 rng(7);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        for (int i = 0; i < a_booking; ++i) {
            const TDateTime da = inizio + int(rng() % 110);
            Bookings.push_back(Booking(i, da, da + int(rng() % 14), Celle[int(rng() % Celle.size())]));
        }
    }
    std::unique_ptr<TElencoDi_Prenotazione> Lista() const {
        auto l = std::make_unique<TElencoDi_Prenotazione>();
        for (const auto& b : Bookings) l->Add(b->DeepClone());
        return l;
    }
};

void BM_BeachWindow_FirstMap(benchmark::State& state) {
    Ambiente();
    TScena scena(int(state.range(0)), int(state.range(1)));
    TPeriodoDiOsservazione_PiuGiorni letto(EncodeDate(2024, 7, 8), true, EncodeDate(2024, 9, 30), true);
    TPeriodoDiOsservazione_SingoloGiorno disegno(kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    std::shared_ptr<const TTopologia> topologia;
    if (scena.Topologia) {
        topologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
    } else {
        auto t = std::make_shared<TTopologia>();
        (void)t->Spiagge()->Add(scena.Generata->DeepClone());
        topologia = t;
    }
    const int32_t celle = int32_t(scena.Celle.size());
    for (auto _ : state) {
        state.PauseTiming();
        auto lista = scena.Lista();  // what the repository hands over
        state.ResumeTiming();
        // What the reading thread computes, then one drawing from the published result.
        auto lettura = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(lista), nullptr);
        lettura->SetTopologia(topologia);
        lettura->GeneraStatoOccupazione(&disegno, celle);
        lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
        TBeachView_ReadResult_Lettura res(lettura, celle);
        auto info = std::make_unique<TDisegnaInfo>();
        info->FInModalitaEditazione = false;
        QImage bmp;
        TDisegnaSpiaggia::PreparaBitmap(info.get(), scena.Spiaggia, &bmp);
        bmp.fill(Qt::transparent);
        benchmark::DoNotOptimize(GetBeachDrawer()->DisegnaSpiaggia(info.get(), res.PeriodoDisegno(), res.StatoCelle(),
                                                                   res.Bookings(), scena.Spiaggia, &bmp, res.GiorniLiberi()));
    }
    state.counters["spots"] = scena.Celle.size();
    state.counters["bookings"] = double(scena.Bookings.size());
}

}  // namespace

// 0 spots: the demo beach.
BENCHMARK(BM_BeachWindow_FirstMap)->Args({0, 5})->Args({2000, 10000})->Unit(benchmark::kMillisecond);
