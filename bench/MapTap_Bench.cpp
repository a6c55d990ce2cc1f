// From a tap on the map to the callout filled, without the widgets: the touch converted into
// metres, the spot found, the selection's state over the observed day made from the shared
// reading, the quick no-show data captured, the callout's day section and column two filled
// with copies of the spot's bookings, and the day squares drawn. On a generated beach of 3,000
// spots with a season of 20,000 bookings. And the day squares of a 120-day span alone.
//
// Each reports beside a floor measured in the same process: the least any implementation must
// do for the same answer (finding the spot, copying its bookings, clearing the bitmap drawn).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <memory>
#include <random>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "BenchBeach_Support.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace DateTimeCore;

namespace MapTap_Bench_detail {

const TDateTime kGiorno = EncodeDate(2024, 7, 10);

std::unique_ptr<TPrenotazione> Booking(int a_n, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto b = BenchBeach_Prenotazione(QStringLiteral("{T%1}").arg(a_n), a_da, a_a, a_cella);
    b->Codice = QString::number(a_n);
    b->OspiteNome = QStringLiteral("Ospite %1").arg(a_n);
    return b;
}

// The generated beach, the season read and published as the shared reading.
struct TScena {
    std::shared_ptr<TTopologia> Topologia;
    TSpiaggia* Spiaggia = nullptr;
    QStringList Celle;
    std::unique_ptr<TDisegnaInfo> Info;
    QSize Bitmap;

    TScena() {
        BenchBeach_PreparaAmbiente("map_tap_bench");
        TClock::SetFixedNow(kGiorno + 10.5 / 24);
        auto s = std::make_unique<TSpiaggia>();
        BenchBeach_RiempiSpiaggia(s.get(), 3000, 10, [this](const TCellaNelSettore& c, int) { Celle << c.CellaId; });
        Topologia = std::make_shared<TTopologia>();
        (void)Topologia->Spiagge()->Add(std::move(s));
        Spiaggia = Topologia->Spiagge()->List().front().get();
        auto lista = std::make_unique<TElencoDi_Prenotazione>();
        std::mt19937 rng(11);
        const TDateTime inizio = EncodeDate(2024, 6, 1);
        for (int i = 0; i < 20000; ++i) {
            const TDateTime da = inizio + int(rng() % 110);
            lista->Add(Booking(i, da, da + int(rng() % 14), Celle[int(rng() % Celle.size())]));
        }
        TPeriodoDiOsservazione_PiuGiorni letto(EncodeDate(2024, 6, 1), true, EncodeDate(2024, 9, 30), true);
        TPeriodoDiOsservazione_SingoloGiorno disegno(kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        auto lettura = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(lista), nullptr);
        lettura->SetTopologia(Topologia);
        lettura->GeneraStatoOccupazione(&disegno, int32_t(Celle.size()));
        lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
        TBeachView_SharedState::Instance()->DataFromRep_Set(
            std::make_shared<TBeachView_ReadResult_Lettura>(lettura, int32_t(Celle.size())), false);
        Info = std::make_unique<TDisegnaInfo>();
        Info->FInModalitaEditazione = false;
        Info->FConvertitoreMetriPixels->PreparaDa(Spiaggia, false);
        Bitmap = Info->FConvertitoreMetriPixels->DimensioneDellaSpiaggiaInPixel_PerBitmapSetSize(Spiaggia);
    }
    // The viewer point at the centre of a spot, the map at zoom 1 and not scrolled.
    QPointF Punto(const TCellaNelSettore& c) const {
        return Info->FConvertitoreMetriPixels->Metri_to_Pixel(
            QPointF(c.Layout_PosX + c.Layout_Larghezza / 2, c.Layout_PosY + c.Layout_Altezza / 2));
    }
};

TScena& Scena() {
    static TScena s;
    return s;
}

// One tap to the callout filled; the spot's bookings come out as copies.
void Tocca(TScena& sc, const TCellaNelSettore& a_cella, QImage& a_quadratini) {
    TImageViewer_Stato v;
    v.BitmapPresente = true;
    v.BitmapWidth = sc.Bitmap.width();
    v.BitmapHeight = sc.Bitmap.height();
    v.ImageControlPresente = true;
    const QPointF p = sc.Punto(a_cella);
    const TouchXY_to_CanvasXY_Result t = TTouchXYHelper::TouchXY_to_CanvasXY(&v, float(p.x()), float(p.y()));
    QPointF m;
    if (!TTouchXYHelper::GetTouchPosInMeters(t, sc.Info->FConvertitoreMetriPixels.get(), m)) return;
    TCellaNelSettore* cella = sc.Spiaggia->TrovaCella_perPosizione(false, m, false, false);
    if (!cella) return;
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TStatoPO_PiuCelle_UnGiorno stato;
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("bench"));
        stato.Crea_PerBarraGiorniLiberiSuCella(&giorno, {cella->CellaId}, uso.Result()->StatoPerSelezione(), sc.Topologia.get(),
                                               sc.Spiaggia);
    }
    stato.SetCellaCorrenteId(cella->CellaId);
    const auto noShow = TSetNoShowCapturedDataFactory().CaptureData(&giorno, &stato);
    TSezioneGiorno_Modello sezione;
    sezione.Contenuto_Aggiorna(&stato, &giorno);
    int32_t mancanti = 0;
    const auto copie = Callout_CopiePrenotazioni(stato.GetPOIds(), mancanti);
    const TCallout_ColonnaDue colonna = TCallout_ColonnaDue::Calcola(&stato, &giorno, copie.get(), true);
    const TCallout_PulsanteRapido rapido = TCallout_PulsanteRapido::Da(noShow.get());
    TBitmapQuadratiniGiorni q;
    q.FScala = 2;
    q.ImpostaDaStato(&stato, true);
    q.Disegna(a_quadratini, 220, false);
    benchmark::DoNotOptimize(colonna.Titolo.size() + rapido.Testo.size());
}

// The least a tap asks: the spot under the point and copies of its bookings, whose ids an
// index would give at once (here found beforehand).
void Pavimento(TScena& sc, const TCellaNelSettore& a_cella, const QStringList& a_ids, QImage& a_quadratini) {
    const QPointF m(a_cella.Layout_PosX + 1, a_cella.Layout_PosY + 1);
    benchmark::DoNotOptimize(sc.Spiaggia->TrovaCella_perPosizione(false, m, false, false));
    int32_t mancanti = 0;
    benchmark::DoNotOptimize(Callout_CopiePrenotazioni(a_ids, mancanti));
    if (a_quadratini.isNull()) a_quadratini = QImage(440, 280, QImage::Format_ARGB32_Premultiplied);
    a_quadratini.fill(Qt::white);
}

// The booking ids of a spot on the day.
QStringList IdsDi(TScena& sc, const TCellaNelSettore& a_cella) {
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kGiorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    TStatoPO_PiuCelle_UnGiorno stato;
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("bench"));
    stato.Crea_PerBarraGiorniLiberiSuCella(&giorno, {a_cella.CellaId}, uso.Result()->StatoPerSelezione(), sc.Topologia.get(),
                                           sc.Spiaggia);
    return stato.GetPOIds();
}

template <typename Fn>
double MsPerCall(Fn a_fn, int a_volte) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < a_volte; ++i) a_fn(i);
    return double(t.nsecsElapsed()) / 1e6 / a_volte;
}

}  // namespace MapTap_Bench_detail

using namespace MapTap_Bench_detail;

static void BM_MapTap_ToCalloutShown(benchmark::State& state) {
    TScena& sc = Scena();
    std::vector<const TCellaNelSettore*> celle;
    for (const auto& st : sc.Spiaggia->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List()) celle.push_back(c.get());
    QImage img;
    std::vector<QStringList> ids;
    for (int k = 0; k < 20; ++k) ids.push_back(IdsDi(sc, *celle[size_t(k * 37) % celle.size()]));
    const double floor = MsPerCall([&](int k) { Pavimento(sc, *celle[size_t(k * 37) % celle.size()], ids[size_t(k)], img); }, 20);
    int i = 0;
    for (auto _ : state) Tocca(sc, *celle[size_t(i++ * 37) % celle.size()], img);
    const double ms = MsPerCall([&](int k) { Tocca(sc, *celle[size_t(k * 37) % celle.size()], img); }, 20);
    state.counters["tap_ms"] = ms;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? ms / floor : 0;
}
BENCHMARK(BM_MapTap_ToCalloutShown)->Unit(benchmark::kMillisecond);

static void BM_DaySquares_120Days(benchmark::State& state) {
    BenchBeach_PreparaAmbiente("map_tap_bench");
    TBitmapQuadratiniGiorni q;
    q.FScala = 2;
    q.ImpostaDataDa_GG(120, EncodeDate(2024, 6, 1));
    for (int d = 0; d < 120; ++d)
        if (d % 5 < 3) q.ImpostaGiornoStato_Occupato_UnaPO(QStringLiteral("{B%1}").arg(d / 5), EncodeDate(2024, 6, 1) + d);
    QImage img;
    TCalendarSmall_DateRect_List rects;
    q.Disegna(img, 220, true, &rects);
    QImage pavimento(img.size(), img.format());
    const double floor = MsPerCall([&](int) { pavimento.fill(Qt::white); }, 50);
    for (auto _ : state) benchmark::DoNotOptimize(q.Disegna(img, 220, true, &rects));
    const double ms = MsPerCall([&](int) { q.Disegna(img, 220, true, &rects); }, 20);
    state.counters["draw_ms"] = ms;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? ms / floor : 0;
    state.counters["squares"] = rects.Count();
}
BENCHMARK(BM_DaySquares_120Days)->Unit(benchmark::kMillisecond);
