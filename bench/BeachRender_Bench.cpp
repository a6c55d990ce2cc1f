// Drawing a beach of 500, 2,000 and 5,000 spots at normal and high quality: the first frame of a
// new renderer (icon sets read, text layouts made) and a frame of a renderer that has drawn the
// beach before (the beach window's refresh). The counters tell how many icon sets were read and
// how many shadow pictures were made while measuring: both must stay at their per-key minimum.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "BenchBeach_Support.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

namespace {

void PreparaAmbiente() { BenchBeach_PreparaAmbiente("beach_render_bench"); }

// Sectors of 100 spots (10 by 10, 2 m spots every 3 m) with the umbrella sets in turn, a third
// of the spots busy, some arriving, some with long stays.
struct TScena {
    std::unique_ptr<TSpiaggia> Spiaggia;
    TDisegnaSpiaggia_StatoCelle_Mappa Stato;
    explicit TScena(int a_posti) {
        Spiaggia = std::make_unique<TSpiaggia>();
        const int perRiga = std::max(1, std::min((a_posti + 99) / 100, 10));
        BenchBeach_RiempiSpiaggia(Spiaggia.get(), a_posti, perRiga, [this](const TCellaNelSettore& c, int n) {
            TInfoCella info;
            if (n % 3 == 0) info.a_statoPO = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero;
            if (n % 17 == 0) info.a_numArrivi = 1;
            if (n % 9 == 0) info.a_maxGG = 12;
            Stato.SetInfoCella(c.CellaId, info);
            Stato.SetGiorni(c.CellaId, 3, n % 3 == 0 ? 2 : 0);
        });
    }
};

std::unique_ptr<TDisegnaInfo> Info(bool a_alta) {
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    info->FCfg->FAltaQualita = a_alta;
    info->FConvertitoreMetriPixels->FDeviceScale = 1;
    return info;
}

void Contatori(benchmark::State& state, int a_iconePrima, int a_ombrePrima, const QImage& a_bmp) {
    state.counters["icon_set_loads"] = double(TIconeArea_Insieme_BitmapsCache::LoadCount() - a_iconePrima);
    state.counters["shadow_builds"] = double(TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount() - a_ombrePrima);
    state.counters["shadow_keys_total"] = double(TDrawShadowSpotBitmapHelper::ShadowCache_Count());
    state.counters["shadow_builds_total"] = double(TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount());
    state.counters["bitmap_w"] = a_bmp.width();
    state.counters["bitmap_h"] = a_bmp.height();
}

// The scene of a run (spots from the first argument, quality from the second) with its bitmap ready.
struct TBanco {
    TScena Scena;
    std::unique_ptr<TDisegnaInfo> InfoDisegno;
    TPeriodoDiOsservazione_SingoloGiorno Giorno{46000, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno};
    QImage Bmp;
    explicit TBanco(const benchmark::State& state)
        : Scena((PreparaAmbiente(), int(state.range(0)))), InfoDisegno(Info(state.range(1) != 0)) {
        TDisegnaSpiaggia::PreparaBitmap(InfoDisegno.get(), Scena.Spiaggia.get(), &Bmp);
    }
    bool Disegna(TDisegnaSpiaggia& a_renderer) {
        return a_renderer.DisegnaSpiaggia(InfoDisegno.get(), &Giorno, &Scena.Stato, nullptr, Scena.Spiaggia.get(), &Bmp,
                                          &Scena.Stato);
    }
};

void BM_BeachRender_FirstFrame(benchmark::State& state) {
    TBanco banco(state);
    const int icone = TIconeArea_Insieme_BitmapsCache::LoadCount();
    const int ombre = TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount();
    for (auto _ : state) {
        TDisegnaSpiaggia renderer;
        benchmark::DoNotOptimize(banco.Disegna(renderer));
    }
    Contatori(state, icone, ombre, banco.Bmp);
    state.counters["icon_set_loads_per_frame"] =
        double(TIconeArea_Insieme_BitmapsCache::LoadCount() - icone) / double(state.iterations());
}

void BM_BeachRender_CachedFrame(benchmark::State& state) {
    TBanco banco(state);
    TDisegnaSpiaggia renderer;
    (void)banco.Disegna(renderer);
    const int icone = TIconeArea_Insieme_BitmapsCache::LoadCount();
    const int ombre = TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount();
    for (auto _ : state) benchmark::DoNotOptimize(banco.Disegna(renderer));
    Contatori(state, icone, ombre, banco.Bmp);
}

}  // namespace

BENCHMARK(BM_BeachRender_FirstFrame)
    ->ArgsProduct({{500, 2000, 5000}, {0, 1}})
    ->ArgNames({"spots", "hq"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeachRender_CachedFrame)
    ->ArgsProduct({{500, 2000, 5000}, {0, 1}})
    ->ArgNames({"spots", "hq"})
    ->Unit(benchmark::kMillisecond);
