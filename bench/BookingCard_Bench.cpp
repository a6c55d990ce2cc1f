// The booking card on a whole-season reading of 3,000 spots and 20,000 bookings. Opening: the
// booking read from the embedded repository, the state of its spots from the reading on show and
// the day list. Closing after a change: the comparison with the copy read, the store, the
// occupancy update, the in-place update of the reading and the map's redraw. Floors measured in
// the same process: the read alone for the opening, the store alone for the closing (which any
// card must do). The store is also reported apart, and without its commit beside the booking's
// row written without commit; each step of the close has its own figure.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <memory>
#include <random>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "App/Prenotazione_Scheda_Archivio_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "BenchBeach_Support.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/BookingStoreObservers_Unit.h"
#include "App/BeachView_NovitaDalloStore_Unit.h"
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
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace BookingCard_Bench_detail {

constexpr int kPosti = 3000;
constexpr int kBookings = 20000;

using TClock = std::chrono::steady_clock;

double Ms(TClock::time_point a_t0) { return std::chrono::duration<double, std::milli>(TClock::now() - a_t0).count(); }

std::unique_ptr<TPrenotazione> Booking(int a_n, TDateTime a_da, TDateTime a_a, const QString& a_cella, const QString& a_spiaggia) {
    auto b = BenchBeach_Prenotazione(
        QUuid::createUuidV5(QUuid(), u"card"_s + QString::number(a_n)).toString(QUuid::WithBraces).toUpper(), a_da, a_a,
        a_cella, a_spiaggia);
    b->Codice = QStringLiteral("C%1").arg(a_n);
    b->TotaleAdulti = 2;
    return b;
}

// The beach, the season's bookings on show, and the booking the card opens, stored in an
// embedded database of its own.
struct TScenaScheda {
    QTemporaryDir Dir;
    std::shared_ptr<TTopologia> Topologia;
    const TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::vector<std::unique_ptr<TPrenotazione>> Bookings;
    QString Id;
    std::unique_ptr<TPeriodoDiOsservazione> Stagione;

    TScenaScheda() {
        // The beach view hears of the card's stores, as in the program.
        TBeachView_NovitaDalloStore::Installa();
        (void)BenchBeach_DatabaseNuovo(Dir);
        auto s = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(s.get(), kPosti, 20, [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
        Topologia = std::make_shared<TTopologia>();
        (void)Topologia->Spiagge()->Add(std::move(s));
        Spiaggia = Topologia->Spiagge()->List().front().get();
        std::mt19937 rng(37);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        for (int i = 0; i < kBookings; ++i) {
            const TDateTime da = inizio + int(rng() % 110);
            Bookings.push_back(Booking(i, da, da + int(rng() % 14), Celle[int(rng() % Celle.size())], Spiaggia->Id));
        }
        // The booking the card opens: a week on its own spot.
        Bookings.front() = Booking(0, EncodeDate(2024, 7, 8), EncodeDate(2024, 7, 14), Celle[7], Spiaggia->Id);
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(Bookings.front()->DeepClone());
        auto res = ctrl->SaveBooking(builder->Build());
        if (!res || !res->GetSuccess()) qFatal("save failed");
        Id = res->GetSavedBookingRef()->Id;
        Bookings.front()->Id = Id;
        Stagione = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
        Pubblica();
    }
    ~TScenaScheda() { TQBX_DbConnectionManager::DestroyInstance(); }

    // The whole season on show, as the reading publishes it.
    void Pubblica() const {
        auto lista = std::make_unique<TElencoDi_Prenotazione>();
        for (const auto& b : Bookings) lista->Add(b->DeepClone());
        auto lettura = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), Stagione.get(), std::move(lista), nullptr);
        lettura->SetTopologia(Topologia);
        lettura->GeneraStatoOccupazione(Stagione.get(), int32_t(Celle.size()));
        lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(Stagione.get());
        TBeachView_SharedState::Instance()->DataFromRep_Set(
            std::make_shared<TBeachView_ReadResult_Lettura>(lettura, int32_t(Celle.size())), false);
    }
};

TScenaScheda& Scena() { return BenchBeach_Scena<TScenaScheda>("booking_card_bench"); }

// What the card reads at its opening.
struct TApertura {
    std::unique_ptr<TPrenotazione> Copia;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> Stato;
    std::unique_ptr<TAggiungiGG_Day_List> Giorni;
};

TApertura Apri(IBookingRepositoryController& a_ctrl, const QString& a_id) {
    TApertura a;
    TBeachView_SharedState* stato = TBeachView_SharedState::Instance();
    a.Stato = stato->DeterminaStato_DiTutteLeCelle_NellaPO(a_id);
    a.Giorni = a.Stato ? TAggiungiGG_DayList_Factory::CreateList(a.Stato.get()) : nullptr;
    QString err;
    a.Copia = a_ctrl.LeggiPODalRepository_Copia_Retry(a_id, err);
    if (!a.Copia) qFatal("read failed");
    return a;
}

bool Memorizza(IBookingRepositoryController& a_ctrl, TPrenotazione& a_copia) {
    std::unique_ptr<TPrenotazione> clone = a_copia.DeepClone();
    std::shared_ptr<ISaveBookingParamsBuilder> builder = a_ctrl.CreateSaveBookingParamsBuilder();
    builder->SetBookingRef(clone.get());
    builder->SetMaxRetries(3);
    std::shared_ptr<ISaveBookingResult> res = a_ctrl.UpdateBooking(builder->Build());
    if (!res || !res->GetSuccess()) return false;
    TPrenotazione_Scheda_Archivio::RiportaCampiDelRepository(*clone, a_copia);
    return true;
}

void BM_BookingCard_Open(benchmark::State& state) {
    TScenaScheda& s = Scena();
    auto ctrl = AppServices().CreateBookingRepositoryController();
    double totale = 0;
    bool ok = true;
    for (auto _ : state) {
        const auto t0 = TClock::now();
        TApertura a = Apri(*ctrl, s.Id);
        totale += Ms(t0);
        ok = ok && a.Stato && a.Giorni;
        benchmark::DoNotOptimize(a);
    }
    if (!ok) state.SkipWithError("the booking's spots have no state in the reading on show");
    // The floor: the read alone.
    const int n = 50;
    QString err;
    const auto t0 = TClock::now();
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(ctrl->LeggiPODalRepository_Copia(s.Id, err));
    const double floor = Ms(t0) / n;
    const double medio = state.iterations() > 0 ? totale / double(state.iterations()) : 0;
    state.counters["op_ms"] = medio;
    state.counters["floor_ms"] = floor;
    state.counters["ratio_to_floor"] = floor > 0 ? medio / floor : 0;
    state.counters["spots"] = double(s.Celle.size());
    state.counters["bookings"] = double(s.Bookings.size());
}

// The store of the card without its commit: the same update on a pooled connection inside a
// transaction that is rolled back, then what the controller does after a store that worked (the
// cache in memory, the reading on show). The commit is the rest of the store.
double MemorizzaSenzaCommit(TPrenotazione& a_copia) {
    std::unique_ptr<TPrenotazione> clone = a_copia.DeepClone();
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) qFatal("no connection");
    TSQLiteTransaction tr(*conn);
    const auto t0 = TClock::now();
    QString err;
    if (!TBooking_RepositoryEmbedded::Update_SullaConnessione(*conn, clone.get(), &err)) qFatal("update failed");
    GetBookingCacheInRAM().AddBooking_TakeOwnership(clone->DeepClone());
    TBookingStoreObservers::Application()->Changed(*clone);
    const double ms = Ms(t0);
    tr.Rollback();
    return ms;
}

// Its floor: the booking's row written (the document made and the statement run), not committed.
double RigaSenzaCommit(const TPrenotazione& a_copia) {
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) qFatal("no connection");
    TSQLiteTransaction tr(*conn);
    const auto t0 = TClock::now();
    std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(a_copia);
    if (!TRepository_PO::Update(*conn, *rec, 0)) qFatal("row update failed");
    const double ms = Ms(t0);
    tr.Rollback();
    return ms;
}

void BM_BookingCard_CloseAfterAChange(benchmark::State& state) {
    TScenaScheda& s = Scena();
    auto ctrl = AppServices().CreateBookingRepositoryController();
    TBeachView_SharedState* condiviso = TBeachView_SharedState::Instance();
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    // As the window draws its own bitmap: cleared by the drawing, kept between frames.
    info->FPulisciBitmap = true;
    info->FBitmapSoloDelRenderer = true;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), s.Spiaggia, &bmp);
    TApertura a = Apri(*ctrl, s.Id);
    std::unique_ptr<TPrenotazione> letta = a.Copia->DeepClone();
    double totale = 0, store = 0, occupazione = 0, sostituzione = 0, disegno = 0;
    bool ok = true, inPosto = true;
    int n = 0;
    for (auto _ : state) {
        a.Copia->SetOspiteTelefono(u"+39 333 %1"_s.arg(++n));
        const auto t0 = TClock::now();
        if (a.Copia->IsEqualTo(letta.get())) ok = false;
        const auto ts = TClock::now();
        ok = Memorizza(*ctrl, *a.Copia) && ok;
        store += Ms(ts);
        letta = a.Copia->DeepClone();
        const auto to = TClock::now();
        Scheda_AggiornaOccupazioneCondivisa(condiviso, a.Copia.get());
        occupazione += Ms(to);
        const auto tr = TClock::now();
        inPosto = condiviso->SostituisciPO_o_Aggiorna(u"Bench BookingCard"_s, s.Stagione.get(), s.Id, false) && inPosto;
        sostituzione += Ms(tr);
        const auto td = TClock::now();
        {
            TBeachView_SharedState_Uso uso(condiviso, u"Bench BookingCard Redraw"_s);
            TBeachView_ReadResult* res = uso.Result();
            bmp.fill(Qt::transparent);
            benchmark::DoNotOptimize(GetBeachDrawer()->DisegnaSpiaggia(info.get(), res->PeriodoDisegno(), res->StatoCelle(),
                                                                       res->Bookings(), s.Spiaggia, &bmp, res->GiorniLiberi()));
        }
        disegno += Ms(td);
        totale += Ms(t0);
    }
    if (!ok) state.SkipWithError("a store failed");
    if (!inPosto) state.SkipWithError("the reading on show could not be updated in place");
    // The floor: the store alone. Then the store without its commit, beside the row written
    // without commit (the least a store does before committing).
    const int m = 20;
    double floor = 0, senzaCommit = 0, riga = 0;
    for (int i = 0; i < m; ++i) {
        a.Copia->SetOspiteTelefono(u"+39 347 %1"_s.arg(i));
        const auto t0 = TClock::now();
        if (!Memorizza(*ctrl, *a.Copia)) qFatal("store failed");
        floor += Ms(t0);
        a.Copia->SetOspiteTelefono(u"+39 348 %1"_s.arg(i));
        senzaCommit += MemorizzaSenzaCommit(*a.Copia);
        riga += RigaSenzaCommit(*a.Copia);
    }
    floor /= m;
    senzaCommit /= m;
    riga /= m;
    const double iter = state.iterations() > 0 ? double(state.iterations()) : 1;
    const double medio = totale / iter;
    state.counters["op_ms"] = medio;
    state.counters["floor_ms"] = floor;
    state.counters["ratio_to_floor"] = floor > 0 ? medio / floor : 0;
    state.counters["store_ms"] = store / iter;
    state.counters["store_nocommit_ms"] = senzaCommit;
    state.counters["store_nocommit_floor_ms"] = riga;
    state.counters["store_nocommit_ratio"] = riga > 0 ? senzaCommit / riga : 0;
    state.counters["occupancy_ms"] = occupazione / iter;
    state.counters["replace_ms"] = sostituzione / iter;
    state.counters["redraw_ms"] = disegno / iter;
    state.counters["in_place"] = inPosto ? 1 : 0;
}

}  // namespace BookingCard_Bench_detail

using namespace BookingCard_Bench_detail;

BENCHMARK(BM_BookingCard_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookingCard_CloseAfterAChange)->Unit(benchmark::kMillisecond);
