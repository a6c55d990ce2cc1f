// The add-booking wizard's own beach view and its month calendar:
//   - on a whole-season reading of 3,000 spots and 20,000 bookings, opening the private view (the
//     free and busy days of every spot with the booking being built counted and the edited one left
//     out) and picking a spot (its state made again in that view); beside a floor that is the plain
//     free-days dictionary of the shared reading, which any beach view computes (target: under
//     100 ms);
//   - the month calendar's occupancy for 10 spots over 150 days and one drawing of a month at
//     scale 2; beside a floor that fills the same bitmap and writes the 42 day numbers (target:
//     under 16 ms).
// Each reports its time, the floor's and their ratio.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <random>

#include "BenchBesideFloor_Support.h"
#include "BenchBeach_Support.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Disegno/CalendarioMensile_Bitmap_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "App/SelezionaPostoSpiaggia_Regole_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace WizardBeachView_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
const TDateTime kSeasonStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kSeasonEnd = DateTimeCore::EncodeDate(2024, 9, 30);
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 7, 10);


std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TDateTime a_da, TDateTime a_a, const QStringList& a_celle,
                                       const QString& a_spiaggia) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->Codice = a_id;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    for (const QString& c : a_celle) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = c;
        p->SpiaggiaId = a_spiaggia;
        p->DataDa = a_da;
        p->DataA = a_a;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
    return b;
}

struct TFixture {
    std::shared_ptr<TTopologia> Topology;
    const TSpiaggia* Beach = nullptr;
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Reading;
    std::unique_ptr<TPrenotazione> InCostruzione;  // the booking being built: two spots, 10..16 July
    QString Modificata;                            // the booking being edited, left out whole
};

TFixture& Fixture() {
    static TFixture f = [] {
        BenchBeach_PreparaAmbiente("calvexa_bench");
        TFixture x;
        x.Topology = std::make_shared<TTopologia>();
        auto beach = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(beach.get(), kSpots, 6, [](TCellaNelSettore& c, int) { c.TipoCella = 11; });
        x.Beach = beach.get();
        (void)x.Topology->Spiagge()->Add(std::move(beach));
        std::mt19937 rng(41);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        const int days = DateTimeCore::DaysBetween(kSeasonStart, kSeasonEnd) + 1;
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        for (int i = 0; i < kBookings; ++i) {
            const int len = uni(1, 14);
            const TDateTime da = kSeasonStart + uni(0, days - len);
            QStringList celle;
            for (int s = uni(1, 3); s > 0; --s) celle << u"{C%1}"_s.arg(uni(0, kSpots - 1));
            list->Add(Booking(u"{B%1}"_s.arg(i), da, da + len - 1, celle, x.Beach->Id));
        }
        x.Modificata = u"{B7}"_s;
        TPeriodoDiOsservazione_PiuGiorni season(kSeasonStart, true, kSeasonEnd, true);
        x.Reading = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &season, std::move(list), nullptr);
        x.Reading->SetTopologia(x.Topology);
        x.Reading->GeneraStatoOccupazione(&season, 0);
        x.InCostruzione = Booking(u"{IN-COSTRUZIONE}"_s, kStart, kStart + 6, {u"{C10}"_s, u"{C11}"_s}, x.Beach->Id);
        return x;
    }();
    return f;
}

void BM_WizardBeachView_OpenAndPick(benchmark::State& state) {
    TFixture& f = Fixture();
    int64_t sink = 0;
    BenchBesideFloor(
        state,
        [&] {
            const TSelezionaPosto_GiorniLiberi r = TSelezionaPosto_Regole::CalcolaGiorniLiberi(
                f.Reading, f.Beach->Id, kStart, f.Modificata, f.InCostruzione.get());
            if (!r.OK) state.SkipWithError(r.ErrorText.toUtf8().constData());
            const auto posto = TSelezionaPosto_Regole::LeggiStatoPosto(f.Reading, f.Topology, u"{C10}"_s, f.Modificata,
                                                                       f.InCostruzione->Id, f.InCostruzione.get());
            if (!posto) state.SkipWithError("no spot state");
            sink += r.GGLiberi ? r.GGLiberi->size() : 0;
        },
        [&] {
            const TSelezionaPosto_GiorniLiberi r =
                TSelezionaPosto_Regole::CalcolaGiorniLiberi(f.Reading, f.Beach->Id, kStart, QString());
            sink += r.GGLiberi ? r.GGLiberi->size() : 0;
        });
    benchmark::DoNotOptimize(sink);
    state.counters["spots"] = kSpots;
    state.counters["bookings"] = kBookings;
}
BENCHMARK(BM_WizardBeachView_OpenAndPick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WizardMonthCalendar_StateAndDraw(benchmark::State& state) {
    BenchBeach_PreparaAmbiente("calvexa_bench");
    // Ten spots over 150 days, each booked in stays of 3 to 9 days with gaps of 1 to 4 days.
    const TDateTime da = DateTimeCore::EncodeDate(2024, 5, 1), a = da + 149;
    std::mt19937 rng(16);
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    QStringList celle;
    int n = 0;
    for (int s = 0; s < 10; ++s) {
        const QString c = u"{M%1}"_s.arg(s);
        celle << c;
        for (TDateTime d = da + uni(0, 4); d <= a; d += 1) {
            const int len = uni(3, 9);
            list->Add(Booking(u"{MB%1}"_s.arg(n++), d, d + len - 1, {c}, u"{BENCH}"_s));
            d += len - 1 + uni(1, 4);
        }
    }
    TPeriodoDiOsservazione_PiuGiorni periodo(da, true, a, true);
    TLetturaStatoSpiaggiaNelPeriodo_Risultato lettura(true, QString(), &periodo, std::move(list), nullptr);
    lettura.GeneraStatoOccupazione(&periodo, 0);
    TStatoPO_PiuCelle_UnGiorno stato;
    stato.Crea(celle, &lettura, nullptr, nullptr);

    QImage img;
    TCalendarioMensileBitmap cal;
    cal.SetScreenScale(2);
    cal.Disegna(&img, 320, true);
    cal.MostraAnnoEMese(DateTimeCore::EncodeDate(2024, 7, 1), false);
    QImage floorImg(640, 640, QImage::Format_ARGB32_Premultiplied);
    floorImg.setDevicePixelRatio(2);
    int64_t sink = 0;
    BenchBesideFloor(
        state,
        [&] {
            cal.ImpostaDaStato(&stato);
            cal.Ridisegna();
            sink += cal.RigheSettimane();
        },
        [&] {
            floorImg.fill(Qt::white);
            QPainter p(&floorImg);
            const qreal w = 320.0 / 7;
            for (int i = 0; i < 42; ++i)
                p.drawText(QRectF((i % 7) * w, (i / 7 + 1) * w, w, w), Qt::AlignCenter, QString::number(i % 31 + 1));
            p.end();
            sink += floorImg.width();
        });
    benchmark::DoNotOptimize(sink);
    state.counters["spots"] = 10;
    state.counters["days"] = 150;
}
BENCHMARK(BM_WizardMonthCalendar_StateAndDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace WizardBeachView_Bench_detail
