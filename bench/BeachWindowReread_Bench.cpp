// The beach window's reads of bookings changed elsewhere, on 3,000 spots and 20,000 bookings:
// the incremental re-read after one booking changed on another device (the server's answer
// parsed and merged in place into the state on show), observed for the whole season and for one
// day, beside the floor of parsing that answer alone; and the re-read of a day's 1,300 bookings
// before the lists open, with the time the result's lock is held to put them in (lock_ms),
// beside the floor of reading the copies and finding their places in the list; and a peer's
// 1,300 changed bookings merged while the main thread draws, with its longest wait.
#include <benchmark/benchmark.h>

#include <QUuid>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

#include "App/BeachView_CmdReads_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchProject_Support.h"
#include "BenchBesideFloor_Support.h"
#include "App/BookingEventsParser_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace BeachWindowReread_Bench_detail {

constexpr int kPosti = 3000;
constexpr int kBookings = 20000;
constexpr int kDelGiorno = 1300;
const TDateTime kGiorno = EncodeDate(2024, 7, 10);

struct TScenaRilettura {
    std::shared_ptr<TTopologia> Topologia;
    const TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::vector<std::unique_ptr<TPrenotazione>> Bookings;
    // The server's copies, by id.
    std::unordered_map<QString, std::unique_ptr<TPrenotazione>> Server;

    TScenaRilettura() {
        auto s = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(s.get(), kPosti, 20, [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
        Topologia = std::make_shared<TTopologia>();
        (void)Topologia->Spiagge()->Add(std::move(s));
        Spiaggia = Topologia->Spiagge()->List().front().get();
        std::mt19937 rng(17);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        for (int i = 0; i < kBookings; ++i) {
            // The first 1,300 cover the observed day; the others spread over the season away from it.
            TDateTime da = 0, a = 0;
            if (i < kDelGiorno) {
                da = kGiorno - int(rng() % 5);
                a = kGiorno + int(rng() % 5);
            } else {
                da = inizio + int(rng() % 110);
                a = da + int(rng() % 14);
                if (da <= kGiorno && a >= kGiorno) da = a = kGiorno + 1 + int(rng() % 60);
            }
            const QString id = QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithBraces).toUpper();
            auto b = BenchBeach_Prenotazione(id, da, a, Celle[int(rng() % Celle.size())], Spiaggia->Id);
            b->Codice = QStringLiteral("R%1").arg(i);
            Server.emplace(id, b->DeepClone());
            Bookings.push_back(std::move(b));
        }
    }

    void Pubblica(const TPeriodoDiOsservazione& a_osservato) const {
        auto lista = std::make_unique<TElencoDi_Prenotazione>();
        for (const auto& b : Bookings) lista->Add(b->DeepClone());
        BenchBeach_PubblicaStagione(Topologia, std::move(lista), a_osservato, int32_t(Celle.size()));
    }

    // What the server answers after the first a_quante bookings (those of the observed day)
    // moved each to another spot.
    QString RispostaMolte(int a_quante, int a_giro) const {
        TBookingEvents_List eventi;
        eventi.LastModifiedBookingEventsId = 1000 + a_giro;
        for (int i = 0; i < a_quante && i < int(Bookings.size()); ++i) {
            auto b = Bookings[size_t(i)]->DeepClone();
            b->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = Celle[(i * 7 + 11 + a_giro) % Celle.size()];
            const auto e = TBookingEvents_Factory::FromModel(b.get());
            for (auto* x : e->GetSortedArray()) eventi.Add(x->DeepClone());
        }
        return TBookingEvents_Factory::Events_to_String(&eventi);
    }

    // What the server answers after booking 0 moved to another spot.
    QString Risposta(int a_giro) const {
        auto b = Bookings.front()->DeepClone();
        b->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = Celle[(7 + a_giro) % Celle.size()];
        const auto e = TBookingEvents_Factory::FromModel(b.get());
        TBookingEvents_List eventi;
        eventi.LastModifiedBookingEventsId = 100 + a_giro;
        for (auto* x : e->GetSortedArray()) eventi.Add(x->DeepClone());
        return TBookingEvents_Factory::Events_to_String(&eventi);
    }
};

TScenaRilettura& Scena() { return BenchBeach_Scena<TScenaRilettura>("beach_window_reread_bench"); }

std::unique_ptr<TPeriodoDiOsservazione> Osservato(bool a_stagione) {
    if (a_stagione)
        return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

// Parse and merge in place, as the queue thread does, under the shared use and the window's lock.
void BM_BeachWindow_ReadDiff_ParseAndMerge(benchmark::State& state) {
    TScenaRilettura& s = Scena();
    const std::unique_ptr<TPeriodoDiOsservazione> osservato = Osservato(state.range(0) != 0);
    s.Pubblica(*osservato);
    std::recursive_mutex lockFinestra;
    const QString risposte[2] = {s.Risposta(0), s.Risposta(1)};
    int giro = 0;
    int32_t unite = 0;
    BenchBesideFloor(
        state,
        [&] {
            auto parsed = BookingEventsParserJSON_Crea(risposte[giro++ % 2]);
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench ReadDiff"_s);
            std::lock_guard<std::recursive_mutex> lk(lockFinestra);
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            unite += rl ? rl->ApplicaModificate(*parsed, osservato.get()) : 0;
        },
        [&] { benchmark::DoNotOptimize(BookingEventsParserJSON_Crea(risposte[giro % 2])); });
    if (unite != int32_t(state.iterations())) state.SkipWithError("a changed booking was not merged");
    state.counters["spots"] = double(s.Celle.size());
    state.counters["bookings"] = double(s.Bookings.size());
}

// The re-read of the observed day's bookings before the lists open: the copies read with no lock
// held, then replaced in one short step. lock_ms is the time of that step.
void BM_BeachWindow_DeviCaricarePOSingoloGiorno(benchmark::State& state) {
    TScenaRilettura& s = Scena();
    // The observed day is today, so its bookings are current ones.
    TClock::SetFixedNow(kGiorno + 10.5 / 24);
    const std::unique_ptr<TPeriodoDiOsservazione> osservato = Osservato(false);
    s.Pubblica(*osservato);
    std::recursive_mutex lockFinestra;
    if (state.range(0) != 0) {
        // A change merged first: the occupancy no longer is a count of the list, the copies go
        // in the long way.
        auto parsed = BookingEventsParserJSON_Crea(s.Risposta(0));
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Merge"_s);
        auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
        if (!rl || rl->ApplicaModificate(*parsed, osservato.get()) != 1) state.SkipWithError("the change was not merged");
    }
    int32_t richieste = 0;
    const TBeachView_CmdReads::TLeggiCopia leggi = [&](const QString& a_id, QString&) -> std::unique_ptr<TPrenotazione> {
        ++richieste;
        auto it = s.Server.find(a_id);
        return it == s.Server.end() ? nullptr : it->second->DeepClone();
    };
    double lock_ms = 0;
    int32_t sostituite = 0;
    int32_t esito = -1;
    BenchBesideFloor(
        state,
        [&] {
            double ms = 0;
            esito = TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(false, &lockFinestra, leggi, &sostituite, &ms);
            lock_ms += ms;
        },
        [&] {
            // The floor: the day's copies read, and where they go in the list found.
            std::vector<std::unique_ptr<TPrenotazione>> copie;
            copie.reserve(kDelGiorno);
            QString e;
            for (int i = 0; i < kDelGiorno; ++i) copie.push_back(leggi(s.Bookings[size_t(i)]->Id, e));
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Day"_s);
            std::lock_guard<std::recursive_mutex> lk(lockFinestra);
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            if (rl) benchmark::DoNotOptimize(rl->Lettura()->POList()->PianoSostituzione(copie));
        });
    TClock::SetFixedNow(0);
    state.counters["result"] = double(esito);
    // The floor reads all the day's 1,300; the window only the current ones (not the expired ones).
    const double letteFinestra = state.iterations() > 0 ? double(richieste) / double(state.iterations()) - kDelGiorno : 0;
    if (sostituite <= 0 || double(sostituite) != letteFinestra)
        state.SkipWithError(QStringLiteral("the day's bookings were not all read again (result %1, %2 replaced, %3 read)")
                                .arg(esito).arg(sostituite).arg(letteFinestra).toStdString().c_str());
    state.counters["lock_ms"] = state.iterations() > 0 ? lock_ms / double(state.iterations()) : 0;
    state.counters["day_bookings"] = double(sostituite);
}

// The window's main thread as it draws: every half millisecond it takes the shared use, the
// window's reading lock and the result's bookings lock, and reads the state of a few spots. Its
// longest wait for those locks is kept.
class TFinestraCheDisegna {
public:
    TFinestraCheDisegna(std::recursive_mutex& a_lockFinestra, const QStringList& a_celle)
        : FLock(a_lockFinestra), FCelle(a_celle), FThread([this] { Corri(); }) {}
    ~TFinestraCheDisegna() { Ferma(); }
    double Ferma() {
        FFine = true;
        if (FThread.joinable()) FThread.join();
        return FAttesaMassimaMs;
    }

private:
    void Corri() {
        int giro = 0;
        while (!FFine) {
            const auto t0 = std::chrono::steady_clock::now();
            {
                TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Draw"_s);
                std::lock_guard<std::recursive_mutex> lk(FLock);
                TBeachView_ReadResult* res = uso.Result();
                std::unique_lock<std::recursive_mutex> bl;
                if (res) bl = std::unique_lock<std::recursive_mutex>(res->BookingsLock());
                const double attesa =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                FAttesaMassimaMs = std::max(FAttesaMassimaMs, attesa);
                if (res && res->StatoCelle())
                    for (int i = 0; i < 8; ++i) {
                        TInfoCella info;
                        benchmark::DoNotOptimize(res->StatoCelle()->GetInfoCella(FCelle[(giro * 8 + i) % FCelle.size()], info));
                    }
            }
            ++giro;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    std::recursive_mutex& FLock;
    const QStringList& FCelle;
    std::atomic<bool> FFine{false};
    double FAttesaMassimaMs = 0;
    std::thread FThread;
};

// A peer's 1,300 changed bookings merged into the season on show (3,000 spots, 20,000 bookings)
// on the queue thread while the main thread draws: the merge (op) beside parsing the answer
// (floor), the longest the merge held the locks (lock_max_ms) and the main thread's longest wait
// for them during the merge (main_wait_max_ms) beside its longest wait with no merge running
// (main_wait_floor_ms). 0: the merge as the queue thread does it (these copies, a sixteenth of
// the list, put in place a few at a time, the locks left between steps); 1: every booking merged
// in place with the locks held throughout, as a reference.
void BM_BeachWindow_MergePeerChanges_MainThreadWait(benchmark::State& state) {
    TScenaRilettura& s = Scena();
    const std::unique_ptr<TPeriodoDiOsservazione> osservato = Osservato(true);
    std::recursive_mutex lockFinestra;
    const QString risposta = s.RispostaMolte(kDelGiorno, 0);
    double op = 0, floor = 0, lockMax = 0, attesaMax = 0, attesaFloor = 0;
    int64_t n = 0;
    int32_t unite = 0;
    for (auto _ : state) {
        s.Pubblica(*osservato);
        auto parsed = BookingEventsParserJSON_Crea(risposta);
        {
            // The main thread alone for as long as a merge takes, for its own longest wait.
            TFinestraCheDisegna sola(lockFinestra, s.Celle);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            attesaFloor = std::max(attesaFloor, sola.Ferma());
        }
        TFinestraCheDisegna finestra(lockFinestra, s.Celle);
        const auto t0 = std::chrono::steady_clock::now();
        {
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Merge"_s);
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            double ms = 0;
            if (rl && state.range(0) == 0) {
                unite = rl->UnisciModificate(*parsed, osservato.get(), &lockFinestra, &ms);
            } else if (rl) {
                const auto l0 = std::chrono::steady_clock::now();
                std::lock_guard<std::recursive_mutex> lk(lockFinestra);
                unite = rl->ApplicaModificate(*parsed, osservato.get());
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - l0).count();
            }
            lockMax = std::max(lockMax, ms);
        }
        const auto t1 = std::chrono::steady_clock::now();
        attesaMax = std::max(attesaMax, finestra.Ferma());
        benchmark::DoNotOptimize(BookingEventsParserJSON_Crea(risposta));
        const auto t2 = std::chrono::steady_clock::now();
        state.SetIterationTime(BenchSeconds(t0, t1));
        op += BenchSeconds(t0, t1);
        floor += BenchSeconds(t1, t2);
        ++n;
    }
    if (unite != kDelGiorno) state.SkipWithError("the changed bookings were not all merged");
    if (n == 0) return;
    state.counters["op_ms"] = op / double(n) * 1e3;
    state.counters["floor_ms"] = floor / double(n) * 1e3;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["lock_max_ms"] = lockMax;
    state.counters["main_wait_max_ms"] = attesaMax;
    state.counters["main_wait_floor_ms"] = attesaFloor;
    state.counters["changed"] = double(unite);
    state.counters["spots"] = double(s.Celle.size());
    state.counters["bookings"] = double(s.Bookings.size());
}

}  // namespace BeachWindowReread_Bench_detail

using namespace BeachWindowReread_Bench_detail;

BENCHMARK(BM_BeachWindow_MergePeerChanges_MainThreadWait)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// 1: observed for the whole season; 0: for one day.
BENCHMARK(BM_BeachWindow_ReadDiff_ParseAndMerge)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
// 0: the reading as read; 1: after a merged change.
BENCHMARK(BM_BeachWindow_DeviCaricarePOSingoloGiorno)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
