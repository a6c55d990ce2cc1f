/*
 * Checks the beach view's options from their default values to the JSON file and back, and what
 * reading makes of odd or broken input. Leggi goes from text in memory to a model, and Testo from
 * a model to text, so that two models can be compared whole. The file tests create a
 * TCartellaDocumenti before they ask for the path, and keep it until they end. Stray array entries
 * are skipped, but an unusable theme or zoom mode rejects the whole file, and the repository then
 * falls back to the default configuration.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace BeachView_Options_Cfg_Test_detail {

// The parsed tree is destroyed on return, so the model handed back can't depend on it.
std::unique_ptr<TBeachView_Options_Cfg> Leggi(const QByteArray& a_json) {
    std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_json);
    return TBeachView_Options_Cfg_JSONReader::ReadFromJSONValue(jv.get());
}

// Shows only what the writer puts out, which is why the round trip also checks some fields
// directly.
QString Testo(const TBeachView_Options_Cfg* a_model) {
    TBeachView_Options_Cfg_JSONWriter writer;
    return writer.ToJSONObject(a_model)->ToJSON();
}

TEST(BeachView_Options_Cfg, DefaultsOfANewItem) {
    auto item = TStatoSpiaggiaCfg_Factory::CreateDefaultItem();
    EXPECT_EQ(item->FZoomMode, TZoomMode_Enum::zm_BestFit);
    EXPECT_EQ(item->FBitmapScale, Currency(1));
    EXPECT_EQ(item->FColori, 1);
    EXPECT_EQ(item->FSpotTextFree, TDisegno_TestoNellaCella_Quale_Enum2::st_Codice);
    EXPECT_TRUE(item->FDisegnaFlag_Segnalato);
    EXPECT_FALSE(item->FDrawSymbol_IsBooking);
    // Raw Currency values count ten-thousandths: 3000 is 0.3, the number that appears in the file.
    EXPECT_EQ(item->FCella_Occupata_NonSelezionata_Opacity, Currency::FromRaw(3000));
    EXPECT_TRUE(item->FAltaQualita);
    EXPECT_FALSE(item->FAumentaDimensioneElementi);
    EXPECT_FALSE(item->FMostraSimboloDaPagare);
    auto cfg = TStatoSpiaggiaCfg_Factory::CreateDefault();
    ASSERT_EQ(cfg->Count(), 1);
    EXPECT_TRUE(cfg->FLastBeachId.isEmpty());
    // Clear doesn't bring the defaults back: zoom mode goes from best fit to not specified, and
    // the theme from 1 to 0.
    item->Clear();
    EXPECT_EQ(item->FZoomMode, TZoomMode_Enum::zm_NotSpecified);
    EXPECT_EQ(item->FColori, 0);
}

TEST(BeachView_Options_Cfg, FileRoundTripKeepsEveryField) {
    topologia_test::TCartellaDocumenti docs;
    auto cfg = std::make_unique<TBeachView_Options_Cfg>();
    cfg->FLastBeachId = u"{B2}"_s;
    auto item = TStatoSpiaggiaCfg_Factory::CreateDefaultItem();
    item->FBeachId = u"{B1}"_s;
    item->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Occupato_PagatoSiNo;
    item->FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_Percentuale;
    item->FTestoInBasso_FontSize = Currency::FromRaw(15000);
    item->FTestoInBasso_FontFamily = u"Liberation Serif"_s;
    item->FMostraSimboloDaPagare = true;
    item->FMostraSimboloDaPagare_TotaleResiduo = Currency(50);
    item->FVibrazioneCellaMs = 40;
    item->FDrawSymbol_IsBooking = true;
    cfg->Add(std::move(item));
    // Built without the factory, so the flags keep the class's initial values. The spot texts are
    // set explicitly because the reader turns a free text of 0 into st_Codice, and the text
    // written again could then differ.
    auto tuttiFalsi = std::make_unique<TBeachView_Options_Cfg_Item>();
    tuttiFalsi->FBeachId = u"{B2}"_s;
    tuttiFalsi->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_FilaListino;
    tuttiFalsi->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
    cfg->Add(std::move(tuttiFalsi));

    ASSERT_TRUE(TBeachView_Options_Cfg_LocalFileRepository::Write(cfg.get()));
    const QString path = TBeachView_Options_Cfg_LocalFileRepository::GetFilePathAndName();
    EXPECT_TRUE(path.endsWith(u"/Cfg/beachviewlocaloptions.json"_s)) << path;
    auto letto = TBeachView_Options_Cfg_LocalFileRepository::ReadOrDefault();
    EXPECT_EQ(Testo(letto.get()), Testo(cfg.get()));
    ASSERT_EQ(letto->Count(), 2);
    EXPECT_EQ(letto->FLastBeachId, u"{B2}"_s);
    const TBeachView_Options_Cfg_Item* primo = letto->Find_byUserIdBeachId(QString(), u"{B1}"_s);
    ASSERT_TRUE(primo);
    EXPECT_EQ(primo->FTestoInBasso_FontSize, Currency::FromRaw(15000));
    EXPECT_EQ(primo->FTestoInBasso_FontFamily, u"Liberation Serif"_s);
    EXPECT_TRUE(primo->FDrawSymbol_IsBooking);

    const QByteArray testo = topologia_test::LeggiFile(path);
    // Fixes the names, order and form of the first keys: enumerations are written as numbers (busy
    // text 12), the zoom as 1.0. Renaming a key breaks this check even if reading and writing
    // still agree with each other.
    EXPECT_TRUE(testo.startsWith(R"({"beachviewoptions":{"lastbeachid":"{B2}","items":[{"foruserid":"","forbeachid":"{B1}","freeSpotText":1,"busySpotText":12,"theme":1,"zoomMode":1,"zoom":1.0,"spottouchvibrate_ms":40,)"))
        << testo.constData();
    EXPECT_TRUE(testo.contains(R"("fadesoccupiedspots_opacity":0.3)"));
    EXPECT_TRUE(testo.contains(R"("bottomhorizontldrawoptionsvisible":1)"));
    // The item with every flag false carries no flag key.
    const QByteArray secondo = testo.mid(testo.indexOf("{B2}\",\"freeSpotText"));
    EXPECT_FALSE(secondo.contains("draw_quality"));
    // The closing quote keeps this from matching spottouchvibrate_ms, a separate key.
    EXPECT_FALSE(secondo.contains("spottouchvibrate\""));
}

TEST(BeachView_Options_Cfg, ReadingRules) {
    auto cfg = Leggi(R"({"beachviewoptions":{"items":[
        {"foruserid":"","forbeachid":"X","zoom":1.0,"fadesoccupiedspots_opacity":0.33336,"freeSpotText":0,"busySpotText":12,
         "spottouchvibrate":true,"draw_quality":1,"draw_3d":2,"spot_drawflag_reported":false},
        7, "text",
        {"forbeachid":"X","theme":2}]}})");
    ASSERT_TRUE(cfg);
    EXPECT_TRUE(cfg->FLastBeachId.isEmpty());
    // The number and the string among the items are skipped without failing the read, which leaves
    // two.
    ASSERT_EQ(cfg->Count(), 2);
    const TBeachView_Options_Cfg_Item* a = cfg->ToArray()[0];
    EXPECT_EQ(a->FBitmapScale, Currency(1));
    // Rounded to four decimals: 0.33336 becomes 0.3334.
    EXPECT_EQ(a->FCella_Occupata_NonSelezionata_Opacity, Currency::FromRaw(3334));
    EXPECT_EQ(a->FSpotTextFree, TDisegno_TestoNellaCella_Quale_Enum2::st_Codice);
    EXPECT_EQ(a->FSpotTextBusy, TDisegno_TestoNellaCella_Quale_Enum2::st_Occupato_PagatoSiNo);
    EXPECT_TRUE(a->FVibrazioneCella);
    // A flag may also be given as a number, but only 1 counts as true here; the 2 given for
    // draw_3d reads as false.
    EXPECT_TRUE(a->FAltaQualita);
    EXPECT_FALSE(a->FDraw_3D);
    EXPECT_FALSE(a->FDisegnaFlag_Segnalato);
    const TBeachView_Options_Cfg_Item* b = cfg->ToArray()[1];
    EXPECT_EQ(b->FBitmapScale, Currency(0));  // no correction of missing values
    EXPECT_EQ(b->FColori, 2);
    EXPECT_EQ(cfg->Find_byUserIdBeachId(QString(), u"X"_s), a);  // the first of two
    // Beach ids are compared with case.
    EXPECT_EQ(cfg->Find_byUserIdBeachId(QString(), u"x"_s), nullptr);
}

TEST(BeachView_Options_Cfg, UnreadableFilesGiveTheDefaults) {
    topologia_test::TCartellaDocumenti docs;
    const QString path = TBeachView_Options_Cfg_LocalFileRepository::GetFilePathAndName();
    EXPECT_EQ(TBeachView_Options_Cfg_LocalFileRepository::ReadOrDefault()->Count(), 1);  // no file
    // Four ways to fail: text that doesn't parse, a missing root key, a string where a number
    // belongs, and a zoom mode outside the known values. Each gives null from the reader and one
    // default item from the repository.
    for (const QByteArray& testo : {QByteArray("not json"), QByteArray(R"({"other":{}})"),
                                    QByteArray(R"({"beachviewoptions":{"items":[{"theme":"blue"}]}})"),
                                    QByteArray(R"({"beachviewoptions":{"items":[{"zoomMode":9}]}})")}) {
        ASSERT_TRUE(topologia_test::ScriviFile(path, testo));
        EXPECT_EQ(TBeachView_Options_Cfg_JSONReader::ReadFromFile(path), nullptr) << testo.constData();
        auto cfg = TBeachView_Options_Cfg_LocalFileRepository::ReadOrDefault();
        ASSERT_EQ(cfg->Count(), 1);
        EXPECT_EQ(cfg->ToArray()[0]->FColori, 1);
    }
    // An empty configuration is valid: it is written without an items key and comes back with no
    // items, not replaced by the defaults.
    auto vuoto = std::make_unique<TBeachView_Options_Cfg>();
    ASSERT_TRUE(TBeachView_Options_Cfg_LocalFileRepository::Write(vuoto.get()));
    EXPECT_EQ(topologia_test::LeggiFile(path), QByteArray(R"({"beachviewoptions":{"lastbeachid":""}})"));
    EXPECT_EQ(TBeachView_Options_Cfg_LocalFileRepository::ReadOrDefault()->Count(), 0);
    EXPECT_FALSE(TBeachView_Options_Cfg_LocalFileRepository::Write(nullptr));
}

}  // namespace
