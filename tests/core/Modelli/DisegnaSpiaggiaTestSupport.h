#pragma once
// Small beaches, drawing parameters and pixel helpers for the beach renderer's tests.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <random>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "PrenotazioneTestSupport.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "TopologiaTestSupport.h"

namespace disegno_test {

// A spot's place as the renderer last listed it, as one line (empty when it has none).
inline QString PosizioneDelPosto(const TDisegnaSpiaggia& a_renderer, const QString& a_id) {
    const TSlotPosition* p = a_renderer.SlotPositionList()->Find_bySlotId_AsInt(TSlotIdAsNumberDict::Instance()->Get(a_id));
    if (!p) return QString();
    return QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
        .arg(a_id)
        .arg(p->Bounds.x())
        .arg(p->Bounds.y())
        .arg(p->Bounds.width())
        .arg(p->Bounds.height())
        .arg(p->IsFree)
        .arg(p->IsSelected);
}

// The arrows of the renderer's last drawing, one line each, taken from it (none when it drew none).
inline QStringList FrecceDelDisegno(TDisegnaSpiaggia& a_renderer) {
    QStringList out;
    if (const auto frecce = a_renderer.SpotDisplacement_DrawList_GetTakeOwnership())
        for (const auto& f : frecce->Items())
            out << QStringLiteral("%1 %2 %3>%4 (%5,%6)-(%7,%8) %9 %10 %11 %12")
                       .arg(f->BookingId)
                       .arg(f->SpotDispNum)
                       .arg(f->StartSlotId, f->EndSlotId)
                       .arg(f->StartPoint.x())
                       .arg(f->StartPoint.y())
                       .arg(f->EndPoint.x())
                       .arg(f->EndPoint.y())
                       .arg(f->Angle)
                       .arg(f->IsSelected)
                       .arg(f->ArrowBitmapIndex)
                       .arg(f->IsToday);
    return out;
}

// A spot of a x b metres at (x, y) metres.
inline std::unique_ptr<TCellaNelSettore> Posto(const QString& a_id, float a_x, float a_y, float a_w = 2, float a_h = 2,
                                               TIconeArea_Insieme_Enum a_tipo = 0, bool a_visibile = true) {
    auto c = topologia_test::Cella(a_id, 0, 0, a_visibile);
    c->Layout_PosX = a_x;
    c->Layout_PosY = a_y;
    c->Layout_Larghezza = a_w;
    c->Layout_Altezza = a_h;
    c->TipoCella = a_tipo;
    c->Codice = a_id;
    return c;
}

// A 2 x 2 metres spot at (x, y) metres, number a_numero on the beach and a_nelSettore in its
// sector, its code the number.
inline std::unique_ptr<TCellaNelSettore> PostoNumerato(const QString& a_id, float a_x, float a_y, int a_numero, int a_nelSettore) {
    auto c = Posto(a_id, a_x, a_y);
    c->Numero = a_numero;
    c->NumeroNelSettore = a_nelSettore;
    c->Codice = QString::number(a_numero);
    return c;
}

// Guest a_i of the renderer's July fixtures, from a_rng: one in three arrived, half of them paid,
// the others owing 10 to 90.
inline void OspiteACaso(TPrenotazione& a_b, int a_i, std::mt19937& a_rng) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    if (uni(0, 2) == 0) a_b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    a_b.OspiteNome = QStringLiteral("Ospite %1").arg(a_i);
    a_b.Pagato = uni(0, 1) == 0;
    a_b.TotaleResiduo = a_b.Pagato ? Currency() : Currency(10 * uni(1, 9));
}

// One sector of the given kind (below 3: plain shapes) and a plain dark background.
inline std::unique_ptr<TSpiaggia> Spiaggia(float a_w, float a_h, TIconeArea_Insieme_Enum a_tipoSettore,
                                           std::vector<std::unique_ptr<TCellaNelSettore>> a_celle,
                                           uint32_t a_sfondo = 0xFF202020) {
    auto s = topologia_test::Spiaggia(QStringLiteral("{SP}"), QStringLiteral("S"), QStringLiteral("Spiaggia"));
    s->Larghezza = a_w;
    s->Altezza = a_h;
    s->BackgroundColor = a_sfondo;
    auto settore = topologia_test::Settore(QStringLiteral("{SET}"), QStringLiteral("A"));
    settore->TipoCella = a_tipoSettore;
    settore->PosizioneTestoNellaCella = 0;
    for (auto& c : a_celle) settore->Add(std::move(c));
    s->Settori()->Add(std::move(settore));
    return s;
}

// Drawing parameters with a fixed factor: the beach keeps its declared size, at 1 device pixel
// per logical pixel.
inline std::unique_ptr<TDisegnaInfo> Info(bool a_altaQualita = false) {
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    info->FCfg->FAltaQualita = a_altaQualita;
    info->FConvertitoreMetriPixels->FDeviceScale = 1;
    return info;
}

// Every mark a spot can carry switched on: free-days bar, arrivals, unpaid, bookings, signalled
// guests, stays, arrivals counted over a span; guests' names on busy spots.
inline void OgniSegno(TBeachView_Options_Cfg_Item& a_cfg) {
    a_cfg.FCella_MostraBarraGiorniLiberi = true;
    a_cfg.FDisegnaFlag_Arrivo = true;
    a_cfg.FMostraSimboloDaPagare = true;
    a_cfg.FMostraSimboloDaPagare_TotaleResiduo = Currency(100);
    a_cfg.FDrawSymbol_IsBooking = true;
    a_cfg.FDisegnaFlag_Segnalato = true;
    a_cfg.FCella_EvidenziaStagionali = true;
    a_cfg.FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG = true;
    a_cfg.FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Occupato_GuestName;
}

// What every drawing test stands on: Italian figures, bitmaps of at most 400 pixels, the clock
// at 10 July 10:30 and the icon sets in a documents folder of its own.
class TDisegnoTest : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(400);
        TClock::SetFixedNow(prenotazione_test::DT(7, 10, 10, 30));
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(QStringLiteral("Immagini/IconeArea"), FDocs.Bundle()));
    }
    void TearDown() override {
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(0);
        TClock::SetFixedNow(0);
    }

    topologia_test::TCartellaDocumenti FDocs;
};

// Draws on a transparent bitmap sized for the beach.
inline QImage Disegna(TDisegnaSpiaggia& a_renderer, TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia,
                      const IDisegnaSpiaggia_StatoCelle* a_stato, const TPeriodoDiOsservazione* a_periodo = nullptr,
                      const TElencoDi_Prenotazione* a_bookings = nullptr,
                      const IDisegnaSpiaggia_GiorniLiberi* a_giorni = nullptr) {
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(a_info, a_spiaggia, &bmp);
    EXPECT_FALSE(bmp.isNull());
    bmp.fill(Qt::transparent);
    EXPECT_TRUE(a_renderer.DisegnaSpiaggia(a_info, a_periodo, a_stato, a_bookings, a_spiaggia, &bmp, a_giorni));
    return bmp;
}

inline QColor Pixel(const QImage& a_image, double a_x, double a_y) {
    return QColor::fromRgba(a_image.pixel(int(a_x), int(a_y)));
}

inline int Distanza(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace disegno_test
