/*
 * Checks the values a beach drawing starts from: palettes, selected spots, the scale from metres
 * to pixels, marked spots, font sizes, pictures and brushes. Most tests build their own objects,
 * but the picture library, the largest bitmap size and the brush store are shared by the whole
 * process, so those tests reset what they change or compare against a starting count. Pictures are
 * mostly compared by pointer: the same address means the same picture, and null means there is
 * none. The tests of icon sets first copy the icons into a documents folder of their own, because
 * the lookups read them from there.
 */
#include <gtest/gtest.h>


#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/ColoriCelle_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"

using namespace Qt::StringLiterals;

namespace DisegnaSpiaggia_Parametri_Test_detail {
using Stato = TStatoOccupazioneCella_Enum;

TEST(TColoriCelle, PaletteNumbers) {
    TColoriCelle colori;
    for (int n : {0, 1, 4, 30}) {
        // Palette 2 goes in first so that the numbers 0, 1, 4 and 30 have to write their values
        // themselves. Without it, the second round could pass on what the first one left behind.
        TColoriCelle_Factory::Prepara(2, &colori);
        TColoriCelle_Factory::Prepara(n, &colori);
        EXPECT_EQ(colori.FColoreSpiaggia, 0xFFD4B18Fu) << n;
        EXPECT_EQ(colori.FLibera->FSelezionata->FFillBrush.Color, 0xFFADD8E6u) << n;
        EXPECT_TRUE(colori.FLibera->FSelezionata->FBoldText);
    }
    // 31 is the first number past the ones above and has a palette of its own, with a white beach.
    // The object is reused, so Prepara has to overwrite the earlier palette.
    TColoriCelle_Factory::Prepara(31, &colori);
    EXPECT_EQ(colori.FColoreSpiaggia, 0xFFFFFFFFu);
    EXPECT_EQ(colori.PerStato(Stato::StatoOccupazioneCella_Occupata_SoloMattina)->FNonSelezionata->FForegroundColor, 0xFFFF4500u);
    EXPECT_EQ(colori.PerStato(Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio)->FNonSelezionata->FForegroundColor, 0xFF800080u);
    TColoriCelle_Factory::Prepara(3, &colori);
    EXPECT_EQ(colori.PerStato(Stato::StatoOccupazioneCella_Occupata_GiornoIntero)->FSelezionata->FFillBrush.Color, 0xFFFF4500u);
    EXPECT_FALSE(colori.FLibera->FSelezionata->FBoldText);
    // A not-selected look is an outline only.
    const TColoriCellaInsieme* ns = colori.FLibera->FNonSelezionata.get();
    EXPECT_FALSE(ns->FDrawFill);
    EXPECT_FALSE(ns->FFillBrush.Solid);
    EXPECT_TRUE(ns->FDrawPerimeter);
    EXPECT_FALSE(ns->FIsSelected);
    EXPECT_TRUE(colori.FLibera->FSelezionata->FIsSelected);
}

TEST(TElencoDiCelleSelezionate, OrderAndLastSelected) {
    TElencoDiCelleSelezionate sel;
    sel.Add(u"A"_s);
    sel.Add(u"B"_s);
    sel.Add(u"C"_s);
    // Adding a spot that is already selected moves it to the end instead of duplicating it, and an
    // empty id is ignored. A, B, C, A and the empty id leave B, C, A, with A as the last selected.
    sel.Add(u"A"_s);
    sel.Add(QString());
    EXPECT_EQ(sel.ToArray(), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    EXPECT_EQ(sel.GetUltimaCellaId(), u"A"_s);
    // The result tells whether anything was removed: true when B and C go, false on the second
    // call, when A is already alone.
    EXPECT_TRUE(sel.EliminaTutteTranneUltima());
    EXPECT_EQ(sel.ToArray(), QStringList{u"A"_s});
    EXPECT_FALSE(sel.EliminaTutteTranneUltima());
    // Invert returns the new state of the spot. A was selected, so it goes and the answer is
    // false; D was not, so it is added and the answer is true. The count of 1 confirms that A
    // really left.
    EXPECT_FALSE(sel.Invert(u"A"_s));
    EXPECT_TRUE(sel.Invert(u"D"_s));
    EXPECT_TRUE(sel.Exists(u"D"_s));
    EXPECT_FALSE(sel.Exists(u"d"_s));
    EXPECT_EQ(sel.Count(), 1);
    sel.Clear();
    EXPECT_TRUE(sel.GetUltimaCellaId().isEmpty());
}

TEST(TConvertitore_Metri_Pixels_Nuovo, FactorFromTheLargestBitmap) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    auto s = disegno_test::Spiaggia(50, 20, 11, std::move(celle));
    TConvertitore_Metri_Pixels_Nuovo conv;
    struct Caso {
        int max;
        bool alta;
        float atteso;
    };
    // At 40.96 pixels per metre, 50 metres take 2048 pixels, the whole of the smaller bitmap, and
    // the flag changes nothing. With 8192 the limit is not reached: 50 times 79.92 is 3996 pixels,
    // and without the flag 50 times 38.96 is 1948. A size of -1 gives the fixed factor 12.
    for (const Caso& c : {Caso{8192, true, 79.92f}, Caso{8192, false, 38.96f}, Caso{2048, true, 40.96f},
                          Caso{2048, false, 40.96f}, Caso{-1, true, 12}}) {
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(c.max);
        conv.PreparaDa(s.get(), c.alta);
        EXPECT_FLOAT_EQ(conv.FFattoreDiScala_Metri_Pixels, c.atteso) << c.max << " " << c.alta;
    }
    // The size belongs to the whole process, so the -1 of the last case must not stay. It would
    // also make the next check give 12 whatever the width.
    TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(0);
    // A beach without width cannot be divided into the bitmap, so the factor falls back to 12.
    s->Larghezza = 0;
    conv.PreparaDa(s.get(), true);
    EXPECT_FLOAT_EQ(conv.FFattoreDiScala_Metri_Pixels, 12);
    conv.PreparaDa(nullptr, true);  // no beach: unchanged
    EXPECT_FLOAT_EQ(conv.FFattoreDiScala_Metri_Pixels, 12);

    // Pixels are metres times the factor divided by the device scale: 10 times 40 over 2 is 200,
    // and 200 pixels lead back to 10 metres. Points are converted the same way on both axes.
    conv.FFattoreDiScala_Metri_Pixels = 40;
    conv.FDeviceScale = 2;
    EXPECT_FLOAT_EQ(conv.Metri_to_Pixel(10), 200);
    EXPECT_FLOAT_EQ(conv.Pixel_to_Metri(200), 10);
    EXPECT_EQ(conv.Metri_to_Pixel(QPointF(1, 2)), QPointF(20, 40));
    conv.FDeviceScale = 0;  // counts as 1
    EXPECT_FLOAT_EQ(conv.Metri_to_Pixel(10), 400);
}

TEST(TDisegnaInfo, MarkedSpotsAndDefaults) {
    TDisegnaInfo info;
    EXPECT_EQ(info.FModalitaDiSelezioneCelle, TModalitaDiSelezioneCelle_Enum::UnaCella);
    EXPECT_TRUE(info.FDeselezionaCelleQuandoClickSuSfondo);
    EXPECT_EQ(info.FCfg->FColori, 1);
    EXPECT_TRUE(info.GetDimensioneSpiaggia_UsaMinima());
    // The empty id is skipped and the second A adds nothing, so four strings leave two marked
    // spots.
    const QStringList ids{u"A"_s, QString(), u"B"_s, u"A"_s};
    info.Dict_SpotId_Int_SetSpotIdsFromStringList(&ids);
    EXPECT_TRUE(info.FDict_SpotId_Int_Use);
    EXPECT_EQ(info.FDict_SpotId_Int.size(), 2);
    EXPECT_TRUE(info.Dict_SpotId_Int_Exists(u"B"_s));
    const QStringList vuota;
    // An empty list also switches the marking off, so B is no longer found afterwards.
    info.Dict_SpotId_Int_SetSpotIdsFromStringList(&vuota);
    EXPECT_FALSE(info.FDict_SpotId_Int_Use);
    EXPECT_FALSE(info.Dict_SpotId_Int_Exists(u"B"_s));
    info.FCelleSelezionate->Add(u"X"_s);
    info.FDraw_SpotDisplacements = true;
    info.FSpotDisplacement_Selected_DispNum = 3;
    info.Clear();
    EXPECT_EQ(info.FCelleSelezionate->Count(), 0);
    EXPECT_FALSE(info.FDraw_SpotDisplacements);
    EXPECT_EQ(info.FSpotDisplacement_Selected_DispNum, 0);
}

TEST(TTextLayoutCache, BaseSizeAndShrinkingByLength) {
    using C = Currency;
    struct Caso {
        float f;
        bool alta, stampa;
        int modo;
        C valore;
        double atteso;
    };
    // The size goes up in steps with the first number: 30 still gives 14 and 31 already 18. The
    // alta flag doubles 28 to 56. Mode 1 multiplies, and since Currency counts ten-thousandths,
    // raw 15000 is 1.5 and 56 becomes 84. Mode 2 replaces the size with the value itself. When
    // printing, the mode 1 value is not applied and 56 stays.
    const Caso casi[] = {
        {30, false, false, 0, C(0), 14},     {31, false, false, 0, C(0), 18},
        {100, false, false, 0, C(0), 28},    {121, false, false, 0, C(0), 42},
        {100, true, false, 0, C(0), 56},     {100, true, false, 2, C(20), 20},
        {100, true, false, 1, C::FromRaw(15000), 84}, {100, true, true, 1, C::FromRaw(15000), 56},
        {100, true, false, 2, C(3), 14},  // four or less falls back to 14
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(TTextLayoutCache::CalcolaFontSize(c.f, true, c.alta, c.stampa, C(0), C(0), c.modo, c.valore),
                         c.atteso)
            << c.f << " " << c.modo;
    // With the second argument false the size is 14, although 100 would otherwise give 28.
    EXPECT_DOUBLE_EQ(TTextLayoutCache::CalcolaFontSize(100, false, false, false, C(0), C(0), 0, C(0)), 14);
    // When printing, the first Currency multiplies and the second adds: 14 times 2 is 28, and 14
    // plus 5 is 19. When both are given the multiplier wins and the 5 is not added.
    EXPECT_DOUBLE_EQ(TTextLayoutCache::CalcolaFontSize(30, true, false, true, C(2), C(5), 0, C(0)), 28);
    EXPECT_DOUBLE_EQ(TTextLayoutCache::CalcolaFontSize(30, true, false, true, C(0), C(5), 0, C(0)), 19);
    EXPECT_DOUBLE_EQ(TTextLayoutCache::FattorePerLunghezza(4), 1.0);
    // At 5 and 9 characters the factor has lost a tenth for each one past four. At 12 it is 0.625,
    // more than at 9, so it does not simply fall as the text grows.
    EXPECT_DOUBLE_EQ(TTextLayoutCache::FattorePerLunghezza(5), 0.9);
    EXPECT_DOUBLE_EQ(TTextLayoutCache::FattorePerLunghezza(9), 0.5);
    EXPECT_DOUBLE_EQ(TTextLayoutCache::FattorePerLunghezza(12), 0.625);
    TTextLayoutCache cache;
    // Without its two sources the cache still has to give usable sizes and a font family.
    cache.Crea(nullptr, nullptr);
    EXPECT_DOUBLE_EQ(cache.FontSize(), 14);
    EXPECT_DOUBLE_EQ(cache.FontSize_SettoreNome(), 20);
    EXPECT_EQ(cache.Famiglia(), u"Liberation Sans"_s);
}

TEST(TFrame_IMMAGINI, PicturesById) {
    TFrame_IMMAGINI* lib = TFrame_IMMAGINI::GetInstance();
    EXPECT_EQ(lib->GetBitmap(TImmagineId::iid_Device_QUESTO_DEVICE), lib->GetBitmap(TImmagineId::iid_Device_Desktop_MAC));
    EXPECT_NE(lib->GetBitmap(TImmagineId::iid_Device_Desktop_MAC), nullptr);
    EXPECT_EQ(lib->GetBitmap(TImmagineId::iid_NonSpecificato), nullptr);
    EXPECT_EQ(lib->GetBitmap(TImmagineId::iid_CustomerList_Detail_Empty), lib->GetBitmap(TImmagineId::iid_CustomerList_Grid_Empty));
    QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
    // The opaque red makes a failed load visible: a picture left untouched would still have alpha
    // 255, while 0 is expected.
    img.fill(Qt::red);
    EXPECT_FALSE(TImmagineId_Helper::LoadImage(TImmagineId::iid_Flag_Arrivo_NO, &img));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_TRUE(TImmagineId_Helper::LoadImage(TImmagineId::iid_Flag_Arrivo_SI, &img));
    EXPECT_FALSE(img.isNull());
    EXPECT_FALSE(TImmagineId_Helper::LoadImage(TImmagineId::iid_Flag_Arrivo_SI, nullptr));
    // These pictures are looked up by text, so a renamed one would only show as a null pointer at
    // run time.
    for (const char* nome : {"imgSand", "imgRow0", "imgOspiteFlagNo", "img_EUR_Red", "img_arrow_down_bold_32px_red",
                             "img_arrow_down_bold_32px_37474F", "img_arrow_down_bold_32px_00E5FF", "img_arrow_up_bold_EEFF41",
                             "img_arrow_up_bold_EEFF41_vuota", "img_navigation_FF1744", "img_navigation_4DD0E1",
                             "imgSpiaggia_Cella_2gg", "imgSpiaggia_Cella_Stagionale", "imgSpotEntityKind_Canoa"})
        EXPECT_NE(lib->GetBitmapByName(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(lib->GetBitmapByName(u"imgUnknown"_s), nullptr);
}

TEST(TFrame_IMMAGINI, ImageIndexesOfIconSets) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, docs.Bundle()));
    TFrame_IMMAGINI* lib = TFrame_IMMAGINI::GetInstance();
    const int32_t ombrellone = lib->GetImageIndex(12);
    EXPECT_GE(ombrellone, 0);
    // Both the found index and the -1 are asked for twice, so a repeated lookup has to agree with
    // the first one, for a missing picture too.
    EXPECT_EQ(lib->GetImageIndex(12), ombrellone);
    EXPECT_EQ(lib->GetImageIndex(751), -1);  // pools have no busy picture
    EXPECT_EQ(lib->GetImageIndex(751), -1);
    EXPECT_EQ(lib->GetImageIndex_FromFilePathAndName(QString()), -1);
    EXPECT_EQ(lib->GetImageIndex_FromFilePathAndName(docs.Bundle() + u"/none.png"_s), -1);
}

TEST(TIconeArea_Insieme_List_BitmapsCache, PictureOfASpotBySetAndState) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, docs.Bundle()));
    TIconeArea_Insieme_List_BitmapsCache cache;
    auto settore = topologia_test::Settore(u"S"_s);
    auto cella = topologia_test::Cella(u"C"_s);
    // The spot itself is left as created, so the type of its sector decides the picture. Type 14
    // gives the picture of set 14, and type 0 below falls back to set 11.
    settore->TipoCella = 14;
    const QImage* libero14 = cache.GetBitmap(14, Stato::StatoOccupazioneCella_Libera);  // loads on first need
    ASSERT_NE(libero14, nullptr);
    EXPECT_EQ(cache.GetBitmap(settore.get(), cella.get(), Stato::StatoOccupazioneCella_Libera), libero14);
    settore->TipoCella = 0;
    EXPECT_EQ(cache.GetBitmap(settore.get(), cella.get(), Stato::StatoOccupazioneCella_Libera),
              cache.GetBitmap(11, Stato::StatoOccupazioneCella_Libera));
    EXPECT_NE(cache.GetBitmap(14, Stato::StatoOccupazioneCella_Occupata_SoloMattina), libero14);
    // Games have no busy picture: the free one.
    EXPECT_EQ(cache.GetBitmap(601, Stato::StatoOccupazioneCella_Occupata_GiornoIntero),
              cache.GetBitmap(601, Stato::StatoOccupazioneCella_Libera));
    // A set number without icons gives null and not the fallback picture, which is reserved for
    // type 0.
    EXPECT_EQ(cache.GetBitmap(7, Stato::StatoOccupazioneCella_Libera), nullptr);
    EXPECT_FALSE(cache.PreparaSeNecessario(nullptr));
}

TEST(TSpot_BeachImage_DaysGroup_Helper, GroupsPicturesAndLegend) {
    using G = TSpot_BeachImage_DaysGroup;
    // A single day has no picture. The checks sit on the group edges: 2 and 6 share one, 7 starts
    // another, 30 and 59 share one, and from 60 the seasonal picture is used.
    EXPECT_EQ(GetBitmap_forStayDays(1), nullptr);
    EXPECT_EQ(GetBitmap_forStayDays(6), GetBitmap_forStayDays(2));
    EXPECT_NE(GetBitmap_forStayDays(7), GetBitmap_forStayDays(6));
    EXPECT_EQ(GetBitmap_forStayDays(59), GetBitmap_forStayDays(30));
    EXPECT_EQ(GetBitmap_forStayDays(60), TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"imgSpiaggia_Cella_Stagionale"_s));
    EXPECT_EQ(TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DisplayText_forLegend(G::sbidg_14_29_days), u"14 gg - 29 gg"_s);
    EXPECT_EQ(TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DisplayText_forLegend(G::sbidg_1_day), u"1 giorno"_s);
    EXPECT_EQ(TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DisplayText_forLegend(G::sbidg_60_up_days), u"Stagionale"_s);
    // A value outside the enumeration gives an empty text.
    EXPECT_EQ(TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DisplayText_forLegend(G(9)), QString());
    // Both start at -1 to show that the call writes them. The last group has no upper end, which
    // is reported as 0, so 0 must not be read as a number of days.
    int32_t da = -1, a = -1;
    TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_Days(G::sbidg_60_up_days, da, a);
    EXPECT_EQ(da, 60);
    EXPECT_EQ(a, 0);
    QImage dest;
    EXPECT_FALSE(TSpot_BeachImage_DaysGroup_Helper::DaysGroup_SetImage(G::sbidg_1_day, &dest));
    EXPECT_TRUE(TSpot_BeachImage_DaysGroup_Helper::DaysGroup_SetImage(G::sbidg_7_13_days, &dest));
    EXPECT_EQ(TSpot_EntityKind_Icon_Helper::GetBitmap_forSpotEntityKind(TIconeArea_Insieme_TipoEnum::iait_Giochi), nullptr);
}

TEST(BrushPerColore, OneBrushPerColour) {
    // The store is shared by the process and may already hold brushes, so the test counts from
    // here. The repeated colour adds one brush and the second colour another, hence plus 2,
    // provided neither colour was asked for earlier in the run.
    const int prima = BrushPerColore_Count();
    const QBrush& a = BrushPerColore(0xFF123456);
    const QBrush& b = BrushPerColore(0xFF123456);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.color(), QColor::fromRgba(0xFF123456));
    BrushPerColore(0xFF654321);
    EXPECT_EQ(BrushPerColore_Count(), prima + 2);
    EXPECT_EQ(CalvexaStile_BusyFreeColour(true), 0xFFFF4500u);
    EXPECT_EQ(CalvexaStile_BusyFreeColour(false), 0xFFADFF2Fu);
}

}  // namespace
