// The map frame after a peer's changed bookings (1,000, or 1 and 50) were merged into the state on
// show, one day or the whole season observed: 3,000 spots with 20,000 bookings and 20,000 spots with
// 100,000, of one to three spots each, as many guests as spots. Each iteration the server's answer
// (the same bookings, each moved to another spot, the spots alternating between iterations) is
// parsed and merged as the queue thread does, both timed (merge_ms beside parse_ms, the floor of
// the merge), with the merge's longest hold of the window's lock (merge_lock_max_ms, the longest
// of any iteration, beside merge_lock_median_ms, the middle value of each iteration's longest). The op is what the window's thread then does, as the beach window does it: it gives
// the frame to the renderer's thread (which draws it meanwhile) and, once it is ready, takes its
// bitmap and outcome. The floor is a frame without a merge as the window waits for it (read under
// the bookings lock, drawn on the renderer's thread), in the same process; the ratio is op / floor, and
// map_ready_ratio the whole wait until the map shows the merge (handed over, drawn, taken) beside
// the same floor; arrival_to_shown_ratio the same from the peer's answer at hand (its parse and
// merge counted too). Beside that floor, as a reference and not in its place, the same spots as the
// merge's frame drew (the same bands and rectangles) drawn again with no merge before them
// (redraw_same_median_ms, and shown_over_redraw_same the wait beside it). Beside them the same
// state drawn whole, and the rows where the frame after the merge differs from it: none. The
// changed bookings are spread over the season (0) or all on the observed day (1). Beside them the
// beach window's own case, the spot moves' arrows on (a dozen bookings moved on the observed day,
// none of them the peer's).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "App/BeachView_DisegnoDellaMappa_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchBesideFloor_Support.h"
#include "BenchProject_Support.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TFiloDiLavoro_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace MapAfterMerge_Bench_detail {

constexpr int kCambiate = 1000;
const TDateTime kGiorno = EncodeDate(2024, 7, 10);

struct TScenaDopoUnaFusione {
    QTemporaryDir Dir;
    std::shared_ptr<const TTopologia> Topologia;
    const TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::unique_ptr<TElencoDi_Prenotazione> Bookings;
    // The places in Bookings of the bookings the peer changed: spread over the season, or all on
    // the observed day.
    std::vector<size_t> Sparse, DelGiorno;

    // a_frecce: a dozen more bookings, moved on the observed day from one spot to another.
    TScenaDopoUnaFusione(int a_posti, int a_bookings, bool a_frecce = false) {
        (void)BenchBeach_DatabaseNuovo(Dir);
        BenchBeach_SpiaggiaDelProgetto(a_posti, 20, [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
        Topologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
        Spiaggia = Topologia->Spiagge()->List().front().get();
        std::mt19937 rng(23);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        Bookings = std::make_unique<TElencoDi_Prenotazione>();
        std::vector<size_t> delGiorno;
        for (int i = 0; i < a_bookings; ++i) {
            const TDateTime da = inizio + int(rng() % 110);
            const TDateTime a = da + int(rng() % 14);
            const int cella = int(rng() % Celle.size());
            auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithBraces).toUpper(),
                                             da, a, Celle[cella], Spiaggia->Id);
            BenchBeach_PostiAccanto(b.get(), Celle, cella, 1 + int(rng() % 3));
            b->Codice = QStringLiteral("F%1").arg(i);
            // As many guests as spots, each coming back for several stays.
            b->OspiteNome = QStringLiteral("Ospite %1").arg(i % a_posti);
            b->TotaleAdulti = 2;
            b->TotaleResiduo = Currency(10 * int(rng() % 9));
            if (da <= kGiorno && a >= kGiorno) delGiorno.push_back(size_t(i));
            Bookings->Add(std::move(b));
        }
        for (int j = 0; a_frecce && j < 12; ++j) {
            const int da = int((int64_t(j) * 7919 + 200) % (Celle.size() - 30));
            auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QStringLiteral("f%1").arg(j)).toString(QUuid::WithBraces).toUpper(),
                                             kGiorno - 2, kGiorno + 2, Celle[da], Spiaggia->Id);
            b->Codice = QStringLiteral("S%1").arg(j);
            b->OspiteNome = u"Spostato"_s;
            b->PosizioniSullaSpiaggia()->ToArray().front()->DataA = kGiorno - 1;
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = Celle[da + 23];
            p->SpiaggiaId = Spiaggia->Id;
            p->DataDa = kGiorno;
            p->DataA = kGiorno + 2;
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
            auto m = std::make_unique<TBooking_Spot_Displacement>();
            m->SpostamentoNum = 1;
            m->Da_SpotId = Celle[da];
            m->A_SpotId = Celle[da + 23];
            m->Da_LastDate = kGiorno - 1;
            m->A_FirstDate = kGiorno;
            b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
            Bookings->Add(std::move(b));
        }
        std::vector<size_t> tutte(static_cast<size_t>(a_bookings));
        for (size_t i = 0; i < tutte.size(); ++i) tutte[i] = i;
        std::shuffle(tutte.begin(), tutte.end(), rng);
        Sparse.assign(tutte.begin(), tutte.begin() + kCambiate);
        std::shuffle(delGiorno.begin(), delGiorno.end(), rng);
        DelGiorno.assign(delGiorno.begin(), delGiorno.begin() + std::min<size_t>(kCambiate, delGiorno.size()));
    }
    ~TScenaDopoUnaFusione() { TQBX_DbConnectionManager::DestroyInstance(); }

    void Pubblica(const TPeriodoDiOsservazione& a_osservato) const {
        BenchBeach_PubblicaStagione(Topologia, *Bookings, a_osservato, int32_t(Celle.size()));
    }

    // What the server answers after the peer moved each of those bookings to another spot.
    QString Risposta(const std::vector<size_t>& a_quali, int a_giro) const {
        TBookingEvents_List eventi;
        eventi.LastModifiedBookingEventsId = 1000 + a_giro;
        for (size_t k = 0; k < a_quali.size(); ++k) {
            auto b = Bookings->List()[a_quali[k]]->DeepClone();
            b->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = Celle[int((k * 7 + 11 + size_t(a_giro) * 3) % size_t(Celle.size()))];
            const auto e = TBookingEvents_Factory::FromModel(b.get());
            for (auto* x : e->GetSortedArray()) eventi.Add(x->DeepClone());
        }
        return TBookingEvents_Factory::Events_to_String(&eventi);
    }
};

TScenaDopoUnaFusione& Scena(int a_posti, bool a_frecce) {
    static std::unique_ptr<TScenaDopoUnaFusione> s;
    static int posti = 0;
    static bool frecce = false;
    if (!s || posti != a_posti || frecce != a_frecce) {
        BenchBeach_PreparaAmbiente("map_after_merge_bench");
        TBeachView_SharedState::Instance()->DataFromRep_Set(nullptr, false);
        s.reset();
        s = std::make_unique<TScenaDopoUnaFusione>(a_posti, a_posti == 3000 ? 20000 : 100000, a_frecce);
        posti = a_posti;
        frecce = a_frecce;
    }
    return *s;
}

// a_frecce: the spot moves' arrows drawn, as the window draws them by default.
void MapAfterMerge(benchmark::State& state, bool a_frecce) {
    const int posti = int(state.range(0));
    const bool delGiorno = state.range(1) != 0;
    const bool stagione = state.range(3) != 0;
    // The observed day is today: the peer's bookings are current ones, sent with their spots.
    TClock::SetFixedNow(kGiorno + 10.5 / 24);
    TScenaDopoUnaFusione& s = Scena(posti, a_frecce);
    std::unique_ptr<TPeriodoDiOsservazione> osservatoP;
    if (stagione) osservatoP = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
    else osservatoP = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const TPeriodoDiOsservazione& osservato = *osservatoP;
    s.Pubblica(osservato);
    const std::vector<size_t>& tutte = delGiorno ? s.DelGiorno : s.Sparse;
    const std::vector<size_t> quali(tutte.begin(), tutte.begin() + std::min<size_t>(size_t(state.range(2)), tutte.size()));
    const QString risposte[2] = {s.Risposta(quali, 0), s.Risposta(quali, 1)};
    auto info = BenchBeach_InfoDellaMappa(stagione);  // as the window shows the day or the season
    info->FDraw_SpotDisplacements = a_frecce;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), s.Spiaggia, &bmp);
    TDisegnaSpiaggia* drawer = GetBeachDrawer();
    TFiloDiLavoro& filo = GetBeachDrawerThread();
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    auto lockFinestra = std::make_shared<std::recursive_mutex>();
    TBeachView_DisegnoDellaMappa mappa;
    TSpiaggia_QuickStat_Class conti;
    int frecce = 0;
    // What the window does with a frame's outcome on its own thread.
    const auto mostra = [&](TBeachView_Fotogramma& a_esito) {
        if (a_esito.Frecce) frecce = a_esito.Frecce->Count();
        ss->SpotDisplacement_DrawInfo_Set(std::move(a_esito.Frecce));
        if (a_esito.Conti) conti.DeepCopy(a_esito.Conti.get());
    };
    double ultimoMs = 0;  // the drawing's own time in the last of those frames
    // A frame the window waits for, as it draws after the operator's doing (read under the bookings
    // lock, drawn once it is let go), on the renderer's thread; a_intero: every band drawn.
    auto frame = [&](bool a_intero) {
        TBeachView_SharedState_Uso uso(ss, u"Bench Frame"_s);
        TBeachView_ReadResult* res = uso.Result();
        if (a_intero) filo.Esegui([&] { drawer->RidisegnaTutto(); });
        TBeachView_Fotogramma esito;
        const bool ok = mappa.Disegna(info.get(), res, s.Spiaggia, &bmp, info->FCfg->FColori, esito);
        ultimoMs = esito.Ms;
        mostra(esito);
        return ok;
    };
    bool ok = frame(true) && frame(false);
    int inPostoPrima = 0;
    filo.Esegui([&] { inPostoPrima = drawer->CacheMappe_InPosto(); });
    double floorDisegno = 0;
    double op = 0, floor = 0, intero = 0, bande = 0, rettangoli = 0, cache = 0, pronta = 0, disegno = 0, unione = 0, lettura = 0;
    double bandeStessi = 0;  // the bands those frames of the same spots drew
    double tenutoMax = 0;  // the longest hold of the window's lock by a merge, in ms
    std::vector<double> ops, floors, pronte, unioni, stessi, arrivi, tenuti;
    double parseEUnione = 0;  // this iteration's parse and merge
    int64_t n = 0, righeCambiate = 0, righeDiverse = 0, rinunce = 0;
    int32_t unite = 0;
    // The rows of two pictures of the bitmap that differ.
    const auto righeDiverseTra = [](const QImage& a, const QImage& b) {
        int64_t d = 0;
        for (int y = 0; y < a.height(); ++y)
            if (memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) != 0) ++d;
        return d;
    };
    QImage prima;
    std::mutex fattoLock;
    std::condition_variable fattoCv;
    bool fatto = false;
    for (auto _ : state) {
        prima = bmp.copy();
        // The peer's answer parsed and merged, as the queue thread does (apart from the window's
        // share): the parse, and the merge beside it.
        {
            const auto tl = TBenchClock::now();
            auto parsed = BookingEventsParserJSON_Crea(risposte[n % 2]);
            const auto tu = TBenchClock::now();
            TBeachView_SharedState_Uso uso(ss, u"Bench Merge"_s);
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            double tenuto = 0;
            unite = rl ? rl->UnisciModificate(*parsed, &osservato, lockFinestra.get(), &tenuto) : 0;
            const auto tf = TBenchClock::now();
            tenutoMax = std::max(tenutoMax, tenuto);
            tenuti.push_back(tenuto);
            lettura += BenchSeconds(tl, tu);
            unione += BenchSeconds(tu, tf);
            parseEUnione = BenchSeconds(tl, tf);
            unioni.push_back(BenchSeconds(tu, tf));
        }
        // The window's thread: the frame after the merge given to the renderer's thread, which
        // draws it while the window goes on, then taken and shown once ready.
        {
            std::lock_guard lk(fattoLock);
            fatto = false;
        }
        const auto t0 = TBenchClock::now();
        mappa.DisegnaDopoUnaFusione(info->CopiaPerDisegno(), s.Topologia, s.Spiaggia->Id, bmp, info->FCfg->FColori, lockFinestra,
                                    [&] {
                                        std::lock_guard lk(fattoLock);
                                        fatto = true;
                                        fattoCv.notify_all();
                                    });
        const auto t1 = TBenchClock::now();
        {
            std::unique_lock lk(fattoLock);
            fattoCv.wait(lk, [&] { return fatto; });
        }
        const auto tPronta = TBenchClock::now();
        TBeachView_Fotogramma esito;
        const auto t1b = TBenchClock::now();
        TBeachView_DisegnoDellaMappa::TPreso preso;
        {
            // As the window takes it: its own bitmap the only one it holds afterwards.
            QImage presa = bmp;
            preso = mappa.Prendi(presa, esito);
            if (preso == TBeachView_DisegnoDellaMappa::TPreso::Fotogramma) {
                bmp = std::move(presa);
                mostra(esito);
            }
        }
        const auto t1c = TBenchClock::now();
        if (preso != TBeachView_DisegnoDellaMappa::TPreso::Fotogramma) {
            ++rinunce;
            ok = frame(false) && ok;
        }
        disegno += esito.Ms;
        filo.Esegui([&] {
            bande += drawer->BandeDelUltimoDisegno();
            rettangoli += drawer->RettangoliDelUltimoDisegno();
            cache += drawer->MsCacheMappeDelUltimoDisegno();
        });
        // A frame without a merge, as the window waits for it.
        const auto t2a = TBenchClock::now();
        ok = frame(false) && ok;
        const auto t2 = TBenchClock::now();
        floorDisegno += ultimoMs;
        const QImage dopo = bmp.copy();
        // Beside the floor: the same spots as the merge's frame drew (the same bands and
        // rectangles) drawn again with no merge before them, as the window waits for it.
        if (preso == TBeachView_DisegnoDellaMappa::TPreso::Fotogramma) {
            filo.Esegui([&] { drawer->RidisegnaGliStessi(); });
            const auto ts = TBenchClock::now();
            ok = frame(false) && ok;
            stessi.push_back(BenchSeconds(ts, TBenchClock::now()));
            filo.Esegui([&] { bandeStessi += drawer->BandeDelUltimoDisegno(); });
        }
        const auto t2b = TBenchClock::now();
        ok = frame(true) && ok;
        const auto t3 = TBenchClock::now();
        // Untimed: what the merge changed on the map, and that the frame after it drew what a whole
        // frame draws.
        righeCambiate += righeDiverseTra(prima, dopo);
        righeDiverse += righeDiverseTra(dopo, bmp);
        const double suFinestra = BenchSeconds(t0, t1) + BenchSeconds(t1b, t1c);
        state.SetIterationTime(suFinestra);
        op += suFinestra;
        ops.push_back(suFinestra);
        pronta += BenchSeconds(t0, tPronta);
        // Until the map shows the merge: ready, then taken by the window.
        pronte.push_back(BenchSeconds(t0, tPronta) + BenchSeconds(t1b, t1c));
        // From the peer's answer at hand: its parse and merge, then the same.
        arrivi.push_back(parseEUnione + pronte.back());
        floors.push_back(BenchSeconds(t2a, t2));
        floor += BenchSeconds(t2a, t2);
        intero += BenchSeconds(t2b, t3);
        ++n;
    }
    TClock::SetFixedNow(0);
    if (!ok) state.SkipWithError("a frame failed");
    if (unite != int32_t(quali.size())) state.SkipWithError("the changed bookings were not all merged");
    if (n == 0) return;
    state.counters["op_ms"] = op / double(n) * 1e3;
    const auto mediana = [](std::vector<double> a_v) {
        std::sort(a_v.begin(), a_v.end());
        return a_v.size() % 2 ? a_v[a_v.size() / 2] : (a_v[a_v.size() / 2 - 1] + a_v[a_v.size() / 2]) / 2;
    };
    state.counters["op_median_ms"] = mediana(ops) * 1e3;
    state.counters["floor_median_ms"] = mediana(floors) * 1e3;
    state.counters["median_ratio"] = mediana(floors) > 0 ? mediana(ops) / mediana(floors) : 0;
    state.counters["floor_ms"] = floor / double(n) * 1e3;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["whole_frame_ms"] = intero / double(n) * 1e3;
    // The frame after the merge (from given to the renderer's thread to ready) beside the whole map
    // drawn, from nothing but the renderer's caches.
    state.counters["ready_over_whole"] = intero > 0 ? pronta / intero : 0;
    // From the merge's frame given to the renderer's thread to its bitmap ready: the map shows the
    // merge that much later, the window meanwhile free.
    state.counters["map_ready_ms"] = pronta / double(n) * 1e3;
    // The same, and its taking by the window, as middle values beside the frame without a merge:
    // the map shows the merge within map_ready_ratio frames.
    state.counters["map_shown_median_ms"] = mediana(pronte) * 1e3;
    state.counters["map_ready_ratio"] = mediana(floors) > 0 ? mediana(pronte) / mediana(floors) : 0;
    // The whole road from the peer's answer at hand to the map showing it (parse, merge, frame,
    // taken), beside the same floor.
    state.counters["arrival_to_shown_median_ms"] = mediana(arrivi) * 1e3;
    state.counters["arrival_to_shown_ratio"] = mediana(floors) > 0 ? mediana(arrivi) / mediana(floors) : 0;
    // A reference beside that floor, not in its place: the same spots drawn again with no merge
    // (their bands), and the wait until the map shows the merge over it.
    if (!stessi.empty()) {
        state.counters["redraw_same_median_ms"] = mediana(stessi) * 1e3;
        state.counters["redraw_same_bands"] = bandeStessi / double(stessi.size());
        state.counters["shown_over_redraw_same"] = mediana(stessi) > 0 ? mediana(pronte) / mediana(stessi) : 0;
    }
    // On the queue's thread: the merge of the parsed answer into the state on show (its middle
    // value and mean), beside the parse of that answer.
    state.counters["merge_median_ms"] = mediana(unioni) * 1e3;
    state.counters["merge_ms"] = unione / double(n) * 1e3;
    state.counters["parse_ms"] = lettura / double(n) * 1e3;
    // The longest the merge held the window's lock at once, in any iteration, beside the middle
    // value of each iteration's longest hold.
    state.counters["merge_lock_max_ms"] = tenutoMax;
    state.counters["merge_lock_median_ms"] = mediana(tenuti);
    // Of that, the drawing itself on the renderer's thread.
    state.counters["drawing_ms"] = disegno / double(n);
    // Frames after a merge that gave up (drawn by the window afterwards): none expected here.
    state.counters["given_up"] = double(rinunce);
    // Of the floor, the drawing itself on the renderer's thread.
    state.counters["floor_drawing_ms"] = floorDisegno / double(n);
    int inPosto = 0;
    filo.Esegui([&] { inPosto = drawer->CacheMappe_InPosto(); });
    // Frames whose map caches took the merged bookings alone, rather than every booking again.
    state.counters["caches_in_place"] = double(inPosto - inPostoPrima) / double(n);
    state.counters["bands_drawn"] = bande / double(n);
    // The rectangles of the changed spots drawn again by the bands that were not drawn whole.
    state.counters["rects_drawn"] = rettangoli / double(n);
    // Of the drawing, the map caches of bookings brought up to date with the merged bookings.
    state.counters["caches_update_ms"] = cache / double(n);
    state.counters["changed"] = double(unite);
    state.counters["rows_changed"] = double(righeCambiate) / double(n);
    // Rows where the frame after the merge differs from the whole frame of the same state: none.
    state.counters["rows_unlike_whole"] = double(righeDiverse) / double(n);
    if (a_frecce) state.counters["arrows"] = frecce;
}

void BM_MapAfterMerge_NextFrame(benchmark::State& state) { MapAfterMerge(state, false); }
void BM_MapAfterMerge_NextFrameArrows(benchmark::State& state) { MapAfterMerge(state, true); }

// The beach window's thread while a peer's answer is merged on the queue's thread. Every
// millisecond it reads the state on show as the window does (the shared use, its reading lock, the
// bookings lock, a few spots' states) and keeps how long each such turn took (its wait for the
// locks); told the merge is in, it gives the frame after the merge to the renderer's thread and
// takes it once ready, as the window does; with Fotogrammi, every 16 ms it also draws a frame of
// its own as the window does after the operator's doing (a scroll, a save, a tap). Each frame it
// shows is kept with the state it shows.
struct TFinestraInAttesa {
    struct TGiro {
        TBenchClock::time_point Da;
        double Ms = 0;
    };
    struct TMostrato {
        TBenchClock::time_point Quando;
        uint64_t Generazione = 0;
        bool DopoLaFusione = false;
    };
    TScenaDopoUnaFusione& S;
    TDisegnaInfo& Info;
    QImage& Bmp;
    TBeachView_DisegnoDellaMappa& Mappa;
    std::shared_ptr<std::recursive_mutex> Lock;
    bool Fotogrammi = false;
    std::atomic<bool> Fine{false}, Fusa{false}, Pronta{false}, Mostrata{false};
    std::vector<TGiro> Giri;
    std::vector<TMostrato> Mostrati;
    bool Ok = true;
    std::thread Filo;

    TFinestraInAttesa(TScenaDopoUnaFusione& a_s, TDisegnaInfo& a_info, QImage& a_bmp,
                      TBeachView_DisegnoDellaMappa& a_mappa, std::shared_ptr<std::recursive_mutex> a_lock,
                      bool a_fotogrammi)
        : S(a_s), Info(a_info), Bmp(a_bmp), Mappa(a_mappa), Lock(std::move(a_lock)), Fotogrammi(a_fotogrammi) {
        Giri.reserve(4096);
        Filo = std::thread([this] { Corri(); });
    }
    ~TFinestraInAttesa() { Ferma(); }
    void Ferma() {
        Fine = true;
        if (Filo.joinable()) Filo.join();
    }
    // A frame of its own, as the window's redraw does (the frame takes the bookings lock to read).
    bool Disegna(bool a_dopoLaFusione) {
        TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
        TBeachView_SharedState_Uso uso(ss, u"Bench Window Frame"_s);
        TBeachView_ReadResult* res = uso.Result();
        TBeachView_Fotogramma esito;
        const bool ok = Mappa.Disegna(&Info, res, S.Spiaggia, &Bmp, Info.FCfg->FColori, esito);
        Mostrati.push_back({TBenchClock::now(), esito.Generazione, a_dopoLaFusione});
        ss->SpotDisplacement_DrawInfo_Set(std::move(esito.Frecce));
        return ok;
    }
    void Corri() {
        TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
        auto prossimo = TBenchClock::now();
        auto prossimoFotogramma = prossimo;
        bool chiesta = false;
        int giro = 0;
        while (!Fine) {
            const auto t0 = TBenchClock::now();
            {
                TBeachView_SharedState_Uso uso(ss, u"Bench Window"_s);
                std::lock_guard<std::recursive_mutex> lf(*Lock);
                TBeachView_ReadResult* res = uso.Result();
                std::unique_lock<std::recursive_mutex> bl;
                if (res) bl = std::unique_lock<std::recursive_mutex>(res->BookingsLock());
                if (res && res->StatoCelle())
                    for (int i = 0; i < 8; ++i) {
                        TInfoCella info;
                        benchmark::DoNotOptimize(
                            res->StatoCelle()->GetInfoCella(S.Celle[(giro * 8 + i) % S.Celle.size()], info));
                    }
            }
            Giri.push_back({t0, BenchSeconds(t0, TBenchClock::now()) * 1e3});
            ++giro;
            if (Fusa && !chiesta) {
                chiesta = true;
                Mappa.DisegnaDopoUnaFusione(Info.CopiaPerDisegno(), S.Topologia, S.Spiaggia->Id, Bmp,
                                            Info.FCfg->FColori, Lock, [this] { Pronta = true; });
            }
            if (chiesta && Pronta.exchange(false)) {
                QImage presa = Bmp;
                TBeachView_Fotogramma esito;
                if (Mappa.Prendi(presa, esito) == TBeachView_DisegnoDellaMappa::TPreso::Fotogramma) {
                    Bmp = std::move(presa);
                    Mostrati.push_back({TBenchClock::now(), esito.Generazione, true});
                    ss->SpotDisplacement_DrawInfo_Set(std::move(esito.Frecce));
                } else {
                    Ok = Disegna(true) && Ok;
                }
                chiesta = false;
                Fusa = false;
                Mostrata = true;
            }
            if (Fotogrammi && TBenchClock::now() >= prossimoFotogramma) {
                Ok = Disegna(false) && Ok;
                prossimoFotogramma += std::chrono::milliseconds(16);
            }
            prossimo += std::chrono::milliseconds(1);
            const auto ora = TBenchClock::now();
            if (prossimo < ora) prossimo = ora;
            std::this_thread::sleep_until(prossimo);
        }
    }
    // The longest turn begun from a_da to a_a.
    double AttesaMassima(TBenchClock::time_point a_da, TBenchClock::time_point a_a) const {
        double m = 0;
        for (const TGiro& g : Giri)
            if (g.Da >= a_da && g.Da <= a_a) m = std::max(m, g.Ms);
        return m;
    }
};

// The generation the occupancy on show has now.
uint64_t GenerazioneOra() {
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Generation"_s);
    TBeachView_ReadResult* res = uso.Result();
    if (!res || !res->StatoCelle()) return 0;
    std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
    return res->StatoCelle()->Generazione();
}

// BM_MapAfterMerge_WindowWait/spots/changed/season: a peer's answer of 1, 50 or 1,000 bookings (all
// on the observed day, each moved to another spot) parsed and merged on the queue's thread, one day
// or the season observed, at 3,000 spots (20,000 bookings) and 20,000 (100,000), while the window's
// thread reads the state every millisecond (TFinestraInAttesa). The op is the window's longest wait
// from the answer at hand to the frame that shows it, taken (window_wait_max_ms, the longest of any
// iteration, beside window_wait_median_ms); the floor is the same loop with no merge, as long
// (window_wait_floor_ms, the longest of any iteration). Then the same with a frame of the window's
// own every 16 ms meanwhile: the merge's time beside its time without frames
// (merge_frames_ratio_max, the most of any iteration), the window's longest wait
// (window_wait_frames_max_ms), and how long any frame showed part of the merge
// (half_merge_on_show_max_ms: from a frame showing a state between the merge's first and last
// steps to the next one that shows none or all of it). Target: the waits within 8 ms, the merge
// within 1.5x, part of a merge never on show beyond 100 ms.
void BM_MapAfterMerge_WindowWait(benchmark::State& state) {
    const int posti = int(state.range(0));
    const bool stagione = state.range(2) != 0;
    TClock::SetFixedNow(kGiorno + 10.5 / 24);
    TScenaDopoUnaFusione& s = Scena(posti, false);
    std::unique_ptr<TPeriodoDiOsservazione> osservatoP;
    if (stagione)
        osservatoP = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(EncodeDate(2024, 6, 1), true,
                                                                        EncodeDate(2024, 9, 30), true);
    else
        osservatoP = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(
            kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const TPeriodoDiOsservazione& osservato = *osservatoP;
    s.Pubblica(osservato);
    const std::vector<size_t> quali(s.DelGiorno.begin(),
                                    s.DelGiorno.begin() + std::min<size_t>(size_t(state.range(1)), s.DelGiorno.size()));
    const QString risposte[2] = {s.Risposta(quali, 0), s.Risposta(quali, 1)};
    auto info = BenchBeach_InfoDellaMappa(stagione);
    info->FDraw_SpotDisplacements = false;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), s.Spiaggia, &bmp);
    auto lockFinestra = std::make_shared<std::recursive_mutex>();
    TBeachView_DisegnoDellaMappa mappa;
    bool ok = true;
    {
        // The window's first frame.
        TFinestraInAttesa prima(s, *info, bmp, mappa, lockFinestra, false);
        prima.Ferma();
        ok = prima.Disegna(false) && ok;
    }
    std::vector<double> attese, arrivi, fusioni, fusioniConFotogrammi, rapporti;
    double attesaMax = 0, floorMax = 0, attesaFotogrammiMax = 0, meta = 0, rapportoMax = 0;
    int64_t fotogrammiDurante = 0, n = 0;
    int32_t unite = 0;
    double durata = 0.1;  // of the floor's loop: as long as the last answer took to show
    // One answer merged while the window's thread runs as given; the merge's time and the window's
    // log kept.
    const auto fusione = [&](const QString& a_risposta, bool a_fotogrammi, double& a_fusione,
                             TBenchClock::time_point& a_arrivo, TBenchClock::time_point& a_mostrata, uint64_t& a_g0,
                             uint64_t& a_gk) {
        auto finestra = std::make_unique<TFinestraInAttesa>(s, *info, bmp, mappa, lockFinestra, a_fotogrammi);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        a_g0 = GenerazioneOra();
        a_arrivo = TBenchClock::now();
        auto parsed = BookingEventsParserJSON_Crea(a_risposta);
        const auto tu = TBenchClock::now();
        {
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Bench Merge"_s);
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            unite = rl ? rl->UnisciModificate(*parsed, &osservato, lockFinestra.get()) : 0;
        }
        a_fusione = BenchSeconds(tu, TBenchClock::now()) * 1e3;
        a_gk = GenerazioneOra();
        finestra->Fusa = true;
        const auto limite = TBenchClock::now() + std::chrono::seconds(20);
        while (!finestra->Mostrata && TBenchClock::now() < limite)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        finestra->Ferma();
        ok = finestra->Ok && finestra->Mostrata && ok;
        a_mostrata = a_arrivo;
        for (const auto& m : finestra->Mostrati)
            if (m.DopoLaFusione) a_mostrata = m.Quando;
        return finestra;
    };
    for (auto _ : state) {
        // The floor: the window's loop alone.
        double floorIt = 0;
        {
            TFinestraInAttesa sola(s, *info, bmp, mappa, lockFinestra, false);
            const auto da = TBenchClock::now();
            std::this_thread::sleep_for(std::chrono::duration<double>(durata));
            sola.Ferma();
            floorIt = sola.AttesaMassima(da, TBenchClock::now());
        }
        floorMax = std::max(floorMax, floorIt);
        double fA = 0, fB = 0;
        TBenchClock::time_point arrA, mosA, arrB, mosB;
        uint64_t g0 = 0, gk = 0;
        const auto a = fusione(risposte[0], false, fA, arrA, mosA, g0, gk);
        const double attesa = a->AttesaMassima(arrA, mosA);
        attese.push_back(attesa);
        attesaMax = std::max(attesaMax, attesa);
        arrivi.push_back(BenchSeconds(arrA, mosA) * 1e3);
        fusioni.push_back(fA);
        durata = std::max(0.02, BenchSeconds(arrA, mosA));
        // With the window's own frames meanwhile.
        const auto b = fusione(risposte[1], true, fB, arrB, mosB, g0, gk);
        attesaFotogrammiMax = std::max(attesaFotogrammiMax, b->AttesaMassima(arrB, mosB));
        fusioniConFotogrammi.push_back(fB);
        rapporti.push_back(fA > 0 ? fB / fA : 0);
        rapportoMax = std::max(rapportoMax, rapporti.back());
        // From a frame showing part of the merge to the next showing none or all of it.
        const auto& mostrati = b->Mostrati;
        for (size_t i = 0; i < mostrati.size(); ++i) {
            const uint64_t g = mostrati[i].Generazione;
            if (mostrati[i].Quando >= arrB && mostrati[i].Quando <= mosB) ++fotogrammiDurante;
            if (!(g > g0 && g < gk)) continue;
            TBenchClock::time_point fine = mosB;
            for (size_t j = i + 1; j < mostrati.size(); ++j)
                if (!(mostrati[j].Generazione > g0 && mostrati[j].Generazione < gk)) {
                    fine = mostrati[j].Quando;
                    break;
                }
            meta = std::max(meta, BenchSeconds(mostrati[i].Quando, fine) * 1e3);
        }
        state.SetIterationTime(BenchSeconds(arrA, mosA));
        ++n;
    }
    TClock::SetFixedNow(0);
    if (!ok) state.SkipWithError("a frame failed");
    if (unite != int32_t(quali.size())) state.SkipWithError("the changed bookings were not all merged");
    if (n == 0) return;
    const auto mediana = [](std::vector<double> a_v) {
        std::sort(a_v.begin(), a_v.end());
        return a_v.size() % 2 ? a_v[a_v.size() / 2] : (a_v[a_v.size() / 2 - 1] + a_v[a_v.size() / 2]) / 2;
    };
    state.counters["window_wait_max_ms"] = attesaMax;
    state.counters["window_wait_median_ms"] = mediana(attese);
    state.counters["window_wait_floor_ms"] = floorMax;
    state.counters["ratio"] = floorMax > 0 ? attesaMax / floorMax : 0;
    state.counters["arrival_to_shown_median_ms"] = mediana(arrivi);
    state.counters["merge_median_ms"] = mediana(fusioni);
    state.counters["merge_frames_median_ms"] = mediana(fusioniConFotogrammi);
    state.counters["merge_frames_ratio_median"] = mediana(rapporti);
    state.counters["merge_frames_ratio_max"] = rapportoMax;
    state.counters["window_wait_frames_max_ms"] = attesaFotogrammiMax;
    state.counters["half_merge_on_show_max_ms"] = meta;
    state.counters["frames_during_merge"] = double(fotogrammiDurante) / double(n);
    state.counters["changed"] = double(unite);
}

}  // namespace MapAfterMerge_Bench_detail

using namespace MapAfterMerge_Bench_detail;

// {spots, 0: the changes spread over the season / 1: all on the observed day, bookings changed,
// 0: one day observed / 1: the season}
static void MapAfterMerge_Casi(benchmark::internal::Benchmark* b) {
    for (const int64_t posti : {3000, 20000})
        for (const int64_t giorno : {0, 1}) b->Args({posti, giorno, kCambiate, 0});
    for (const int64_t posti : {3000, 20000})
        for (const int64_t cambiate : {1, 50}) b->Args({posti, 1, cambiate, 0});
    for (const int64_t posti : {3000, 20000})
        for (const int64_t cambiate : {1, 50, kCambiate}) b->Args({posti, 1, cambiate, 1});
    b->ArgNames({"spots", "day", "changed", "season"});
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
}
BENCHMARK(BM_MapAfterMerge_NextFrame)->Apply(MapAfterMerge_Casi);
BENCHMARK(BM_MapAfterMerge_NextFrameArrows)->Apply(MapAfterMerge_Casi);

// {spots, bookings changed (on the observed day), 0: one day observed / 1: the season}
static void MapAfterMerge_Attese(benchmark::internal::Benchmark* b) {
    for (const int64_t posti : {3000, 20000})
        for (const int64_t stagione : {0, 1})
            for (const int64_t cambiate : {1, 50, kCambiate}) b->Args({posti, cambiate, stagione});
    b->ArgNames({"spots", "changed", "season"});
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}
BENCHMARK(BM_MapAfterMerge_WindowWait)->Apply(MapAfterMerge_Attese);
