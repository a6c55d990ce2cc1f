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

#include "BeachView_Options_Cfg_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DisegnaInfo_Unit.h"
#include "BookingResouceEvent_GroupByDate_Unit.h"
#include "Modelli/BeachView_Lettura_Unit.h"
#include "TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "TPeriodoDiOsservazione_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TDatiDemo_Topologia_Unit.h"
#include "TDisegnaSpiaggia_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"

using namespace DateTimeCore;

namespace {

void Ambiente() {
    static bool fatto = [] {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nome[] = "beach_window_bench";
            static char* argv[] = {nome, nullptr};
            new QGuiApplication(argc, argv);
            static QTemporaryDir docs;
            qputenv("CALVEXA_DOCUMENTS_DIR", docs.path().toUtf8());
            TCalvexaPathHelper::InizializzaUnit();
            if (!TCalvexaPathHelper::EstraiBundleDalleRisorse()) qFatal("bundle not unpacked");
        }
        return true;
    }();
    (void)fatto;
}

const TDateTime kGiorno = EncodeDate(2024, 7, 10);

std::unique_ptr<TPrenotazione> Booking(int a_n, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = QStringLiteral("{B%1}").arg(a_n);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = 2;
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cella;
    p->DataDa = a_da;
    p->DataA = a_a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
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
            Generata->Id = QStringLiteral("{BENCH}");
            const int settori = (a_posti + 99) / 100, perRiga = 10;
            int n = 0;
            for (int s = 0; s < settori; ++s) {
                auto settore = std::make_unique<TSettore>();
                settore->SettoreId = QStringLiteral("{S%1}").arg(s);
                settore->TipoCella = 11 + s % 9;
                const float ox = float(s % perRiga) * 32, oy = float(s / perRiga) * 32;
                for (int i = 0; i < 100 && n < a_posti; ++i, ++n) {
                    auto c = std::make_unique<TCellaNelSettore>();
                    c->CellaId = QStringLiteral("{C%1}").arg(n);
                    c->Codice = QString::number(n + 1);
                    c->Visibile = true;
                    c->Layout_PosX = ox + float(i % 10) * 3;
                    c->Layout_PosY = oy + float(i / 10) * 3 + 2;
                    c->Layout_Larghezza = 2;
                    c->Layout_Altezza = 2;
                    Celle << c->CellaId;
                    settore->Add(std::move(c));
                }
                Generata->Settori()->Add(std::move(settore));
            }
            Generata->Larghezza = float(perRiga) * 32;
            Generata->Altezza = float((settori + perRiga - 1) / perRiga) * 32 + 2;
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
