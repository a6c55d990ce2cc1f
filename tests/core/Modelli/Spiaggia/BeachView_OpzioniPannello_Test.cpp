/*
 * Checks the arithmetic of the zoom chooser, the values the panel reads from a set of options, and
 * the actions behind its switches. An action can touch two places: the options object of the map
 * on screen, passed by pointer, and the copy stored per beach in the shared state. The tests read
 * the stored side back after an action, to tell a change on screen from one that was saved.
 */
#include <gtest/gtest.h>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Spiaggia/BeachView_OpzioniPannello_Unit.h"

using namespace Qt::StringLiterals;
using OpzioniZ = TStatoSpiaggia_OpzioniZoom;
using OpzioniA = TStatoSpiaggia_Opzioni_Azioni;

namespace BeachView_OpzioniPannello_Test_detail {

// Hands back a separate copy owned by the caller, so a copy taken before an action does not show
// its effect and has to be fetched again. The first reader checks it for null before use.
std::unique_ptr<TBeachView_Options_Cfg_Item> Salvate(const QString& a_beach) {
    return TBeachView_SharedState::Instance()->DrawOptions_GetCopy(a_beach);
}

}  // namespace BeachView_OpzioniPannello_Test_detail
using BeachView_OpzioniPannello_Test_detail::Salvate;

TEST(OpzioniPannelloTest, TheZoomStepsByATenthWithinItsLimits) {
    struct TCaso {
        float Da;
        bool Piu;
        bool Esito;
        float Atteso;  // before the clamp of the chooser
    };
    // A step adds or takes 0.1 and rounds to one decimal: 1.37 up gives 1.47, then 1.5. From 0.05
    // down the result would fall below zero, so the step is refused. From 2.0 up it still yields
    // 2.1, because limiting is left to Clamp.
    const TCaso casi[] = {
        {1.0f, true, true, 1.1f},   {1.37f, true, true, 1.5f},  {0.55f, false, true, 0.5f},
        {0.05f, false, false, 0},   {2.0f, true, true, 2.1f},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Da);
        float s = -1;
        EXPECT_EQ(OpzioniZ::Passo(c.Da, c.Piu, s), c.Esito);
        // The output is compared only after an accepted step; a refused one makes no promise here
        // about its content.
        if (c.Esito) EXPECT_FLOAT_EQ(s, c.Atteso);
    }
    // "-" from 0.55 ends at the minimum; at 2 "+" is disabled, at 0.5 "-".
    float s = 0;
    ASSERT_TRUE(OpzioniZ::Passo(0.55f, false, s));
    EXPECT_FLOAT_EQ(OpzioniZ::Clamp(s), 0.5f);
    EXPECT_FALSE(OpzioniZ::PiuAbilitato(2.0f));
    EXPECT_TRUE(OpzioniZ::MenoAbilitato(2.0f));
    EXPECT_FALSE(OpzioniZ::MenoAbilitato(0.5f));
    EXPECT_FLOAT_EQ(OpzioniZ::Clamp(3.0f), 2.0f);
}

TEST(OpzioniPannelloTest, TheZoomLabelShowsThePercentAndThe100ButtonAwayFromIt) {
    const OpzioniZ::TEtichetta cento = OpzioniZ::Etichetta(1.0f);
    EXPECT_EQ(cento.Testo, u"Zoom: 100%"_s);
    EXPECT_EQ(cento.Colore, 0xFF1E90FFu);
    EXPECT_FALSE(cento.Mostra100);
    // 1.37 has no exact float form, so the label has to round to reach 137.
    const OpzioniZ::TEtichetta altro = OpzioniZ::Etichetta(1.37f);
    EXPECT_EQ(altro.Testo, u"Zoom: 137%"_s);
    EXPECT_EQ(altro.Colore, 0xFFFFA500u);
    EXPECT_TRUE(altro.Mostra100);
    EXPECT_EQ(OpzioniZ::Etichetta(0.5f).Testo, u"Zoom: 50%"_s);
}

TEST(OpzioniPannelloTest, ThePanelShowsTheFadeSwitchByTheOpacityNotTheFlag) {
    TBeachView_Options_Cfg_Item o;
    // Raw Currency values count ten-thousandths, so 12500 is 1.25.
    o.FBitmapScale = Currency::FromRaw(12500);
    o.FVibrazioneCella = true;
    o.FColori = 3;
    o.FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_Percentuale;
    o.FTestoInBasso_FontSize = Currency::FromRaw(12000);
    // The flag says faded while the opacity of 1 says opaque. The two disagree on purpose, to show
    // that the panel follows the opacity.
    o.FSfumaOccupati = true;
    o.FCella_Occupata_NonSelezionata_Opacity = Currency(1);
    o.FDrawSymbol_IsBooking = true;
    o.FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG = true;
    TStatoSpiaggia_Opzioni_Valori v = TStatoSpiaggia_Opzioni_Valori::Da(o);
    EXPECT_FLOAT_EQ(v.Zoom, 1.25f);
    EXPECT_TRUE(v.Vibrazione);
    EXPECT_EQ(v.Colore, 3);
    EXPECT_EQ(v.FontSizeModo, TFontSizeMode_Enum::fsm_Percentuale);
    EXPECT_EQ(v.FontSize, Currency::FromRaw(12000));
    EXPECT_FALSE(v.SfumaOccupati);
    EXPECT_TRUE(v.SimboloPrenotazione);
    EXPECT_TRUE(v.ArriviEPartenze2oPiuGG);
    o.FSfumaOccupati = false;
    // The reverse disagreement: flag off, opacity 0.3, and the switch reads as on.
    o.FCella_Occupata_NonSelezionata_Opacity = Currency::FromRaw(3000);
    EXPECT_TRUE(TStatoSpiaggia_Opzioni_Valori::Da(o).SfumaOccupati);
}

TEST(OpzioniPannelloTest, EachSwitchSetsTheMapsOptionsAndStoresTheBeachs) {
    // The shared state is reached through one instance, so this key is kept apart to start without
    // stored options.
    const QString beach = u"{OPZIONI-PANNELLO}"_s;
    TBeachView_Options_Cfg_Item mappa;
    // A beach without options gets its item with the defaults, then the option.
    EXPECT_FALSE(OpzioniA::Vibrazione(beach, &mappa, true));  // no redraw
    EXPECT_TRUE(mappa.FVibrazioneCella);
    auto s = Salvate(beach);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->FVibrazioneCella);
    EXPECT_TRUE(s->FAltaQualita);  // a default kept

    // Fading writes flag and opacity together, 0.3 for on and 1 for off, so the panel, which reads
    // the opacity, agrees with the flag. The true result asks for a redraw, unlike the vibration
    // switch above.
    EXPECT_TRUE(OpzioniA::SfumaOccupati(beach, &mappa, true));
    EXPECT_EQ(mappa.FCella_Occupata_NonSelezionata_Opacity, Currency::FromRaw(3000));
    EXPECT_TRUE(mappa.FSfumaOccupati);
    EXPECT_EQ(Salvate(beach)->FCella_Occupata_NonSelezionata_Opacity, Currency::FromRaw(3000));
    EXPECT_TRUE(OpzioniA::SfumaOccupati(beach, &mappa, false));
    EXPECT_EQ(mappa.FCella_Occupata_NonSelezionata_Opacity, Currency(1));
    s = Salvate(beach);
    EXPECT_FALSE(s->FSfumaOccupati);
    EXPECT_EQ(s->FCella_Occupata_NonSelezionata_Opacity, Currency(1));

    EXPECT_TRUE(OpzioniA::SimboloPrenotazione(beach, &mappa, true));
    EXPECT_TRUE(mappa.FDrawSymbol_IsBooking);
    EXPECT_TRUE(Salvate(beach)->FDrawSymbol_IsBooking);

    // This option is split in two calls: the first changes only the map's options, the second only
    // the stored ones. Calling just the first leaves the saved value as it was.
    OpzioniA::ArriviEPartenze_Imposta(&mappa, true);
    EXPECT_TRUE(mappa.FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG);
    EXPECT_FALSE(Salvate(beach)->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG);
    OpzioniA::ArriviEPartenze_Salva(beach, true);
    EXPECT_TRUE(Salvate(beach)->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG);
    // The earlier switches are still stored.
    EXPECT_TRUE(Salvate(beach)->FVibrazioneCella);

    // Without a beach nothing is stored, the map's options change all the same.
    EXPECT_TRUE(OpzioniA::SimboloPrenotazione(QString(), &mappa, false));
    EXPECT_FALSE(mappa.FDrawSymbol_IsBooking);
    // The store still holds the true set earlier, since an empty beach key addresses no stored
    // item.
    EXPECT_TRUE(Salvate(beach)->FDrawSymbol_IsBooking);
}

TEST(OpzioniPannelloTest, TheTextSizeOfOneIsTheAutomaticSize) {
    TBeachView_Options_Cfg_Item o;
    OpzioniA::FontSize(&o, Currency::FromRaw(12000));
    EXPECT_EQ(o.FTestoInBasso_FontSize_Modo, TFontSizeMode_Enum::fsm_Percentuale);
    EXPECT_EQ(o.FTestoInBasso_FontSize, Currency::FromRaw(12000));
    // A size of 1 also resets the mode to unused, so going back to 1 fully undoes an earlier
    // percentage.
    OpzioniA::FontSize(&o, Currency(1));
    EXPECT_EQ(o.FTestoInBasso_FontSize_Modo, TFontSizeMode_Enum::fsm_NonUsato);
    EXPECT_EQ(o.FTestoInBasso_FontSize, Currency(1));
    // A null options pointer is accepted and ignored; the test passes by not crashing.
    OpzioniA::FontSize(nullptr, Currency(2));  // nothing to set
}
