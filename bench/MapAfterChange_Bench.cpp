// The map frame right after one booking was saved and put into the state on show in place, as
// the beach window draws it: 3,000 spots with 20,000 bookings and 20,000 spots with 100,000 (one
// to three spots each, as many guests as spots), the season read, one day or the whole season
// observed. Each iteration a saved booking (in turn one
// moved to another spot and one renamed and paid; or the moved one alone; or one cancelled) goes
// through the in-place road untimed, then the frame after it on the window's own bitmap (the
// bands the changed spots reach drawn again) is the op, and the same state drawn again whole on
// the same bitmap (its caches made) the floor, in the same process; the ratio is op / floor.
// Beside them the time of that in-place road, and for reference the frame after a change the
// drawing is not told of. The window's own case beside: the spot moves' arrows on (a dozen moves
// on the observed day), the moved booking's move making an arrow, the cancelled one taking its
// arrow away.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "BenchBeach_Support.h"
#include "BenchProject_Support.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace MapAfterChange_Bench_detail {

using TOrologio = std::chrono::steady_clock;
double Secondi(TOrologio::time_point a, TOrologio::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The beach of the project, its season of bookings in memory, and two of them changed by a card
// and saved in an embedded database of its own.
struct TScenaDopoUnCambio {
    QTemporaryDir Dir;
    std::shared_ptr<const TTopologia> Topologia;
    const TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::unique_ptr<TElencoDi_Prenotazione> Bookings;
    QStringList Cambiate;
    std::vector<std::unique_ptr<TPrenotazione>> Originali;  // the three as they were before the save

    // A booking's move on 10 July from its spot to another (its arrow that day).
    static void Sposta(TPrenotazione& b, const QString& a_da, const QString& a_a) {
        for (TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray()) p->DataA = EncodeDate(2024, 7, 9);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = a_a;
        p->SpiaggiaId = b.PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId;
        p->DataDa = EncodeDate(2024, 7, 10);
        p->DataA = EncodeDate(2024, 7, 12);
        b.PosizioniSullaSpiaggia()->Add(std::move(p));
        auto m = std::make_unique<TBooking_Spot_Displacement>();
        m->SpostamentoNum = b.SpotDisplacementList_GetCount() + 1;
        m->Da_SpotId = a_da;
        m->A_SpotId = a_a;
        m->Da_LastDate = EncodeDate(2024, 7, 9);
        m->A_FirstDate = EncodeDate(2024, 7, 10);
        b.SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
    }

    // a_frecce: a dozen bookings moved on the observed day; the moved one's move and the cancelled
    // one's make arrows.
    TScenaDopoUnCambio(int a_posti, int a_bookings, bool a_frecce = false) {
        (void)BenchBeach_DatabaseNuovo(Dir);
        BenchBeach_SpiaggiaDelProgetto(a_posti, 20, [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
        Topologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
        Spiaggia = Topologia->Spiagge()->List().front().get();
        std::mt19937 rng(17);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        Bookings = std::make_unique<TElencoDi_Prenotazione>();
        for (int i = 0; i < a_bookings; ++i) {
            const TDateTime da = inizio + int(rng() % 110);
            const TDateTime a = da + int(rng() % 14);
            const int cella = int(rng() % Celle.size());
            auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithBraces).toUpper(),
                                             da, a, Celle[cella], Spiaggia->Id);
            BenchBeach_PostiAccanto(b.get(), Celle, cella, 1 + int(rng() % 3));
            b->Codice = QStringLiteral("M%1").arg(i);
            // As many guests as spots, each coming back for several stays.
            b->OspiteNome = QStringLiteral("Ospite %1").arg(i % a_posti);
            b->TotaleAdulti = 2;
            b->TotaleResiduo = Currency(10 * int(rng() % 9));
            Bookings->Add(std::move(b));
        }
        if (a_frecce)
            for (int j = 0; j < 12; ++j) {
                const int da = int((int64_t(j) * 7919 + 200) % (Celle.size() - 30));
                auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QStringLiteral("f%1").arg(j)).toString(QUuid::WithBraces).toUpper(),
                                                 EncodeDate(2024, 7, 8), EncodeDate(2024, 7, 12), Celle[da], Spiaggia->Id);
                b->Codice = QStringLiteral("F%1").arg(j);
                b->OspiteNome = u"Spostato"_s;
                Sposta(*b, Celle[da], Celle[da + 23]);
                Bookings->Add(std::move(b));
            }
        // Three bookings on show on the observed day, one moved to another spot, one renamed and
        // paid, one cancelled.
        auto ctrl = AppServices().CreateBookingRepositoryController();
        for (int k = 0; k < 3; ++k) {
            auto b = BenchBeach_Prenotazione(QUuid::createUuidV5(QUuid(), QStringLiteral("c%1").arg(k)).toString(QUuid::WithBraces).toUpper(),
                                             EncodeDate(2024, 7, 8), EncodeDate(2024, 7, 12), Celle[11 + k], Spiaggia->Id);
            b->Codice = QStringLiteral("C%1").arg(k);
            b->TotaleAdulti = 2;
            b->OspiteNome = u"Bianchi"_s;
            b->TotaleResiduo = Currency(40);
            if (a_frecce && k == 2) Sposta(*b, Celle[11 + k], Celle[57]);
            auto cambiata = b->DeepClone();
            if (k == 0 && a_frecce) Sposta(*cambiata, Celle[11], Celle[35]);
            else if (k == 0) cambiata->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = Celle[Celle.size() / 2];
            else if (k == 2) cambiata->AnnullaPrenotazione();
            else {
                cambiata->OspiteNome = u"Rossi"_s;
                cambiata->Pagato = true;
                cambiata->TotaleResiduo = Currency();
            }
            Bookings->Add(std::move(b));
            auto builder = ctrl->CreateSaveBookingParamsBuilder();
            builder->SetBookingTakeOwnership(std::move(cambiata));
            auto res = ctrl->SaveBooking(builder->Build());
            if (!res || !res->GetSuccess()) qFatal("save failed: %s", qPrintable(res ? res->GetErrorMessage() : QString()));
            Cambiate << res->GetSavedBookingRef()->Id;
            Bookings->List().back()->Id = Cambiate.back();
        }
    }
    ~TScenaDopoUnCambio() { TQBX_DbConnectionManager::DestroyInstance(); }
    void TieniOriginali() {
        for (const QString& id : std::as_const(Cambiate)) Originali.push_back(Bookings->Find(id)->DeepClone());
    }

    // The season read, the observed period drawn, on show.
    void Pubblica(const TPeriodoDiOsservazione& a_osservato) const {
        BenchBeach_PubblicaStagione(Topologia, *Bookings, a_osservato, int32_t(Celle.size()));
    }
};

// One scene at a time (the embedded database is the process's).
TScenaDopoUnCambio& Scena(int a_posti, bool a_frecce) {
    static std::unique_ptr<TScenaDopoUnCambio> s;
    static int posti = 0;
    static bool frecce = false;
    if (!s || posti != a_posti || frecce != a_frecce) {
        BenchBeach_PreparaAmbiente("map_after_change_bench");
        TBeachView_SharedState::Instance()->DataFromRep_Set(nullptr, false);
        s.reset();
        s = std::make_unique<TScenaDopoUnCambio>(a_posti, a_posti == 3000 ? 20000 : 100000, a_frecce);
        s->TieniOriginali();
        posti = a_posti;
        frecce = a_frecce;
    }
    return *s;
}

// a_frecce: the spot moves' arrows drawn, as the window draws them by default.
void MapAfterChange(benchmark::State& state, int posti, bool stagione, int64_t quale, bool a_frecce) {
    // The saved booking of iteration i: the moved and the renamed in turn, the moved, the cancelled.
    const auto cambiata = [quale](int64_t i) { return size_t(quale == 0 ? i % 2 : quale == 1 ? 0 : 2); };
    TScenaDopoUnCambio& s = Scena(posti, a_frecce);
    std::unique_ptr<TPeriodoDiOsservazione> osservato;
    if (stagione) osservato = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
    else osservato = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(EncodeDate(2024, 7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    s.Pubblica(*osservato);
    auto info = BenchBeach_InfoDellaMappa(stagione);
    info->FDraw_SpotDisplacements = a_frecce;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), s.Spiaggia, &bmp);
    TDisegnaSpiaggia* drawer = GetBeachDrawer();
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    // a_parziale: as the window draws (the bands of what changed); else the whole bitmap. Read
    // under the bookings lock, then drawn from what was read, as the window's frames are.
    auto frame = [&](bool a_parziale) {
        TBeachView_SharedState_Uso uso(ss, u"Bench Frame"_s);
        TBeachView_ReadResult* res = uso.Result();
        if (!a_parziale) drawer->RidisegnaTutto();
        {
            std::lock_guard lock(res->BookingsLock());
            drawer->LeggiPerIlDisegno(info.get(), res->PeriodoDisegno(), res->StatoCelle(), res->Bookings(), s.Spiaggia,
                                      res->GiorniLiberi(), res->Numero());
        }
        return drawer->DisegnaIlLetto(info.get(), s.Spiaggia, &bmp);
    };
    bool ok = frame(false) && frame(false);  // the caches of this state made, then one steady frame
    const int inPostoPrima = drawer->CacheMappe_InPosto();
    const int parzialiPrima = drawer->DisegniParziali();
    double bande = 0, rettangoli = 0;
    double op = 0, floor = 0, aggiorna = 0;
    int64_t n = 0, righeDiverse = 0;
    for (auto _ : state) {
        // Untimed: the booking back on show as it was before its save, and drawn so; then the
        // saved one read back and put in its place, as after the card's save.
        ss->Booking_Replace(s.Originali[cambiata(n)].get());
        ok = frame(true) && ok;
        const auto tu = TOrologio::now();
        ok = ss->SostituisciPO_o_Aggiorna(u"Bench Save"_s, osservato.get(), s.Cambiate[int(cambiata(n))], false) && ok;
        const auto t0 = TOrologio::now();
        aggiorna += Secondi(tu, t0);
        ok = frame(true) && ok;
        const auto t1 = TOrologio::now();
        bande += drawer->BandeDelUltimoDisegno();
        rettangoli += drawer->RettangoliDelUltimoDisegno();
        const QImage dopo = bmp.copy();
        const auto t1b = TOrologio::now();
        ok = frame(false) && ok;
        const auto t2 = TOrologio::now();
        // Untimed: the rows where the frame after the change differs from the whole frame.
        for (int y = 0; y < bmp.height(); ++y)
            if (memcmp(dopo.constScanLine(y), bmp.constScanLine(y), size_t(bmp.bytesPerLine())) != 0) ++righeDiverse;
        state.SetIterationTime(Secondi(t0, t1));
        op += Secondi(t0, t1);
        floor += Secondi(t1b, t2);
        ++n;
    }
    if (!ok) state.SkipWithError("a frame or the in-place update failed");
    if (n == 0) return;
    // For reference, the frame after a change the drawing is not told of (the list marked
    // changed alone): the map caches are built again from every booking.
    double ignoto = 0;
    constexpr int kIgnoti = 5;
    for (int i = 0; i < kIgnoti; ++i) {
        {
            TBeachView_SharedState_Uso uso(ss, u"Bench Mark"_s);
            std::lock_guard lock(uso.Result()->BookingsLock());
            uso.Result()->Bookings()->SegnaModificata();
        }
        const auto t0 = TOrologio::now();
        ok = frame(false) && ok;
        ignoto += Secondi(t0, TOrologio::now());
    }
    state.counters["untold_change_frame_ms"] = ignoto / kIgnoti * 1e3;
    state.counters["op_ms"] = op / double(n) * 1e3;
    state.counters["floor_ms"] = floor / double(n) * 1e3;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    // The state on show put right after the save (the booking read back, its spots counted again),
    // before the frame: from the save to the map right takes both.
    state.counters["update_ms"] = aggiorna / double(n) * 1e3;
    state.counters["update_and_frame_ms"] = (aggiorna + op) / double(n) * 1e3;
    // Frames whose map caches took the change alone (one a frame when one day is observed).
    state.counters["caches_in_place"] = double(drawer->CacheMappe_InPosto() - inPostoPrima) / double(n);
    // Frames that drew only the bands of the changed spots, and the bands they drew.
    state.counters["partial_frames"] = double(drawer->DisegniParziali() - parzialiPrima) / double(n);
    state.counters["bands_drawn"] = bande / double(n);
    state.counters["rects_drawn"] = rettangoli / double(n);
    // Rows where the frame after the change differs from the whole frame of the same state: none.
    state.counters["rows_unlike_whole"] = double(righeDiverse) / double(n);
    state.counters["bitmap_w"] = bmp.width();
    state.counters["bitmap_h"] = bmp.height();
    if (a_frecce)
        if (const auto frecce = drawer->SpotDisplacement_DrawList_GetTakeOwnership()) state.counters["arrows"] = frecce->Count();
}

void BM_MapAfterChange_Frame(benchmark::State& state) {
    MapAfterChange(state, int(state.range(0)), state.range(1) != 0, state.range(2), false);
}

// The beach window's own case: one day observed, the arrows on.
void BM_MapAfterChange_FrameArrows(benchmark::State& state) {
    MapAfterChange(state, int(state.range(0)), false, state.range(1), true);
}

}  // namespace MapAfterChange_Bench_detail

using namespace MapAfterChange_Bench_detail;

// {spots, 0: one day observed / 1: the season, 0: a move and a rename in turn / 1: a move / 2: a cancel}
BENCHMARK(BM_MapAfterChange_Frame)
    ->Args({3000, 0, 0})
    ->Args({3000, 1, 0})
    ->Args({3000, 0, 1})
    ->Args({3000, 0, 2})
    ->Args({3000, 1, 1})
    ->Args({3000, 1, 2})
    ->Args({20000, 0, 0})
    ->Args({20000, 1, 0})
    ->Args({20000, 0, 1})
    ->Args({20000, 0, 2})
    ->Args({20000, 1, 1})
    ->Args({20000, 1, 2})
    ->ArgNames({"spots", "season", "change"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
// {spots, 0: a move (making an arrow) and a rename in turn / 1: the move / 2: a cancel (taking an arrow away)}
BENCHMARK(BM_MapAfterChange_FrameArrows)
    ->Args({3000, 0})
    ->Args({3000, 1})
    ->Args({3000, 2})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({20000, 2})
    ->ArgNames({"spots", "change"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
