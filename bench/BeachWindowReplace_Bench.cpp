// One booking changed in the booking card, put back into the beach state on show in place (what
// the beach window does after a save, under its reading lock): 3,000 spots and 20,000 bookings,
// observed for the whole season and for one day. Beside it, the floor (the changed booking read
// back from the embedded repository, which any in-place update must do) and, apart, the redraw
// of the map that follows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <memory>
#include <random>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "BenchBeach_Support.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace BeachWindowReplace_Bench_detail {

constexpr int kPosti = 3000;
constexpr int kBookings = 20000;

std::unique_ptr<TPrenotazione> Booking(int a_n, TDateTime a_da, TDateTime a_a, const QString& a_cella, const QString& a_spiaggia) {
    // A version 5 UUID is computed from its name, here the booking's number, so booking 42 has the
    // same Id on every run.
    auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QString::number(a_n)).toString(QUuid::WithBraces).toUpper(),
                                     a_da, a_a, a_cella, a_spiaggia);
    b->Codice = QStringLiteral("R%1").arg(a_n);
    b->TotaleAdulti = 2;
    return b;
}

// The beach, the bookings of the season in memory, and the one booking the card changed, stored
// in an embedded database of its own.
struct TScenaSostituisci {
    QTemporaryDir Dir;
    std::shared_ptr<TTopologia> Topologia;
    // Points into Topologia, which owns the beach; it is valid only while that beach stays in the
    // list.
    const TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::vector<std::unique_ptr<TPrenotazione>> Bookings;
    QString IdCambiato;

    // The steps depend on each other: the database must exist before the save, the beach must be
    // filled before the bookings can pick from Celle, and the bookings must exist before the first
    // one is changed.
    TScenaSostituisci() {
        (void)BenchBeach_DatabaseNuovo(Dir);
        auto s = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(s.get(), kPosti, 20, [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
        Topologia = std::make_shared<TTopologia>();
        (void)Topologia->Spiagge()->Add(std::move(s));
        // The beach was moved into the topology, so s is empty by now and the pointer has to come
        // from the list.
        Spiaggia = Topologia->Spiagge()->List().front().get();
        std::mt19937 rng(11);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        for (int i = 0; i < kBookings; ++i) {
            // Starts fall from 1 June to 18 September and stays end up to 13 days later, so the
            // latest can end on 1 October, one day after the period that Pubblica declares as
            // read.
            const TDateTime da = inizio + int(rng() % 110);
            Bookings.push_back(Booking(i, da, da + int(rng() % 14), Celle[int(rng() % Celle.size())], Spiaggia->Id));
        }
        // The card moved booking 0 to another spot and saved it.
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        // Only the clone gets the new spot. The booking in memory keeps the old one, so the state
        // on show and the repository differ, and that difference is what the replacement has to
        // bring in.
        auto cambiato = Bookings.front()->DeepClone();
        cambiato->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = Celle[7];
        builder->SetBookingTakeOwnership(std::move(cambiato));
        auto res = ctrl->SaveBooking(builder->Build());
        // qFatal ends the program, since without the saved booking the benchmarks would have
        // nothing to replace.
        if (!res || !res->GetSuccess()) qFatal("save failed");
        IdCambiato = res->GetSavedBookingRef()->Id;
        // The published copies are cloned from Bookings, so the first one must carry the Id under
        // which the repository knows it, or the replacement would not find it.
        Bookings.front()->Id = IdCambiato;
    }
    // The body of a destructor runs before the members are destroyed, so the connections go before
    // Dir deletes the database file.
    ~TScenaSostituisci() { TQBX_DbConnectionManager::DestroyInstance(); }

    // The state on show, as the reading publishes it, for the observed period.
    void Pubblica(const TPeriodoDiOsservazione& a_osservato) const {
        // The period read is the whole season even when a single day is observed, so both cases
        // carry all 20,000 bookings and differ only in the period for which the state is made.
        TPeriodoDiOsservazione_PiuGiorni letto(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
        auto lista = std::make_unique<TElencoDi_Prenotazione>();
        // Clones, because the benchmark changes the published state. Bookings stays as it was and
        // each call publishes the same starting state, with the first booking on its old spot.
        for (const auto& b : Bookings) lista->Add(b->DeepClone());
        auto lettura = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(lista), nullptr);
        lettura->SetTopologia(Topologia);
        lettura->GeneraStatoOccupazione(&a_osservato, int32_t(Celle.size()));
        lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_osservato);
        TBeachView_SharedState::Instance()->DataFromRep_Set(
            std::make_shared<TBeachView_ReadResult_Lettura>(lettura, int32_t(Celle.size())), false);
    }
};

TScenaSostituisci& Scena() { return BenchBeach_Scena<TScenaSostituisci>("beach_window_replace_bench"); }

std::unique_ptr<TPeriodoDiOsservazione> Osservato(bool a_stagione) {
    if (a_stagione)
        return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(EncodeDate(2024, 7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

// The least any in-place update does: the changed booking read back from the repository.
double Floor_ms(const TScenaSostituisci& a_s) {
    // Averages 50 reads, since a single one may be too short to time well: 25 ms in all gives 0.5
    // ms. The controller is created before the clock starts.
    auto ctrl = AppServices().CreateBookingRepositoryController();
    const int n = 50;
    QString err;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(ctrl->LeggiPODalRepository_Copia(a_s.IdCambiato, err));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / n;
}

void BM_BeachWindow_SostituisciPO_InPlace(benchmark::State& state) {
    TScenaSostituisci& s = Scena();
    const bool stagione = state.range(0) != 0;
    const std::unique_ptr<TPeriodoDiOsservazione> osservato = Osservato(stagione);
    // Published once before the loop, not in each pass. The first pass moves the booking to its
    // new spot, and the later ones replace it with an equal copy.
    s.Pubblica(*osservato);
    bool inPosto = true;
    // Summed by hand beside the library's own timing, because the ratio to the floor needs the
    // mean as a number inside this function.
    double totale_ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The call stands to the left of the && on purpose: after one failure inPosto stays false,
        // but the replacement still runs in every pass. The other way round it would be skipped
        // and the time would mean nothing.
        inPosto = TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"Bench ReplaceBooking"_s, osservato.get(),
                                                                               s.IdCambiato, false) &&
                  inPosto;
        totale_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    if (!inPosto) state.SkipWithError("the state on show could not be updated in place");
    const double floor = Floor_ms(s);
    const double medio = state.iterations() > 0 ? totale_ms / double(state.iterations()) : 0;
    state.counters["floor_ms"] = floor;
    // How many times the cost of the bare read an update takes: a mean of 3 ms over a floor of 1.5
    // ms gives 2. A floor of 0 gives 0 instead of a division by zero.
    state.counters["ratio_to_floor"] = floor > 0 ? medio / floor : 0;
    state.counters["in_place"] = inPosto ? 1 : 0;
    state.counters["spots"] = double(s.Celle.size());
    state.counters["bookings"] = double(s.Bookings.size());
}

// The redraw that follows, apart.
void BM_BeachWindow_SostituisciPO_Redraw(benchmark::State& state) {
    TScenaSostituisci& s = Scena();
    const std::unique_ptr<TPeriodoDiOsservazione> osservato = Osservato(state.range(0) != 0);
    s.Pubblica(*osservato);
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), s.Spiaggia, &bmp);
    // Opened after Pubblica, so that it sees the state just published, and kept for the whole loop
    // because res is obtained through it.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Redraw"_s);
    TBeachView_ReadResult* res = uso.Result();
    for (auto _ : state) {
        // The same bitmap is used for each frame, so it is cleared first; otherwise translucent
        // parts would build up over the previous drawing. The clearing is part of the time.
        bmp.fill(Qt::transparent);
        benchmark::DoNotOptimize(GetBeachDrawer()->DisegnaSpiaggia(info.get(), res->PeriodoDisegno(), res->StatoCelle(), res->Bookings(),
                                                                   s.Spiaggia, &bmp, res->GiorniLiberi()));
    }
}

}  // namespace BeachWindowReplace_Bench_detail

using namespace BeachWindowReplace_Bench_detail;

// 1: observed for the whole season; 0: for one day.
BENCHMARK(BM_BeachWindow_SostituisciPO_InPlace)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeachWindow_SostituisciPO_Redraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
