#include <gtest/gtest.h>

#include <QFile>

#include "../../Foundation/PathsTestFolder.h"
#include "DateTimeCore_Unit.h"
#include "TestSupport.h"
#include "Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace Tidora_Cfg_Test_detail {

QByteArray Leggi(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(TidoraCfg, JsonRoundTripKeepsEveryFieldAndTheMemberOrder) {
    TTidora_Cfg m;
    m.ImpostaDefaults();
    m.Create_DateTimeUTC = DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 30, 0, 250);
    m.Calvexa_TVShow_IsEnabled = true;
    m.EseguiOgni_Valore = Currency::FromUnitsAndTenThousandths(2, 5000);
    m.EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore;
    m.SpiaggiaId = u"{S1}"_s;
    m.PersonalizzaColoreSpiaggia = true;
    m.ColoreSpiaggiaPersonalizzato = 0xFF102030;
    m.MostraDataOraAggiornamento = true;
    m.CodicePostoSpiaggia_FontSize = 12.5f;
    m.CodicePostoSpiaggia_Color_Available = 0xFFFFFFFF;
    m.Spiaggia_MarginTop = 5;
    TTidora_Cfg_JSONWriter w;
    const QString text = w.Obj_to_String(&m);
    ASSERT_TRUE(text.startsWith(u"{\"calvexa_tv_show_cfg\":{\"create_uid\":"_s)) << text;
    EXPECT_TRUE(text.contains(u"\"create_dt_utc\":\"2024-07-01T08:30:00.250Z\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"lastwrite_dt_utc\":\"\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"backgroundColor\":\"4279246896\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"enabled\":1"_s)) << text;
    TTidora_Cfg_JSONReader r;
    auto back = r.String_to_Obj(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Create_UID, m.Create_UID);
    EXPECT_NEAR(back->Create_DateTimeUTC, m.Create_DateTimeUTC, DateTimeCore::kOneMillisecond / 2);
    EXPECT_TRUE(back->Calvexa_TVShow_IsEnabled);
    EXPECT_EQ(back->EseguiOgni_Valore, m.EseguiOgni_Valore);
    EXPECT_EQ(back->EseguiOgni_UdM, TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore);
    EXPECT_EQ(back->EseguiOgni_GetMinuti(), 150);
    EXPECT_EQ(back->SpiaggiaId, u"{S1}"_s);
    EXPECT_TRUE(back->PersonalizzaColoreSpiaggia);
    EXPECT_EQ(back->ColoreSpiaggiaPersonalizzato, 0xFF102030u);
    EXPECT_TRUE(back->MostraPosizioneDelMare);
    EXPECT_TRUE(back->MostraDataOraAggiornamento);
    EXPECT_TRUE(back->MostraCodicePostoSpiaggia);
    EXPECT_FLOAT_EQ(back->CodicePostoSpiaggia_FontSize, 12.5f);
    EXPECT_EQ(back->CodicePostoSpiaggia_Color_Available, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(back->Spiaggia_MarginTop, 5);
    EXPECT_EQ(w.Obj_to_String(back.get()), text);
}

TEST(TidoraCfg, AFileWithoutTheWrapperReadsTheSame) {
    TTidora_Cfg_JSONReader r;
    auto m = r.String_to_Obj(u"{\"beachId\":\"{S2}\",\"enabled\":1,\"shore_visible\":true}"_s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SpiaggiaId, u"{S2}"_s);
    EXPECT_TRUE(m->Calvexa_TVShow_IsEnabled);
    EXPECT_TRUE(m->MostraPosizioneDelMare);
    EXPECT_FALSE(r.String_to_Obj(u"not json"_s));
    // An empty text is a cleared model: the show off, the sea strip and the codes off.
    auto vuoto = r.String_to_Obj(QString());
    ASSERT_TRUE(vuoto);
    EXPECT_FALSE(vuoto->MostraPosizioneDelMare);
    EXPECT_TRUE(vuoto->Create_UID.isEmpty());
}

TEST(TidoraCfg, OnlyOneAndTrueReadAsAFlagSet) {
    const struct {
        const char* Value;
        bool Enabled;
    } cases[] = {{"1", true}, {"true", true}, {"2", false}, {"0", false}, {"false", false}, {"\"1\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        TTidora_Cfg_JSONReader r;
        auto m = r.String_to_Obj(u"{\"calvexa_tv_show_cfg\":{\"enabled\":%1}}"_s.arg(QString::fromLatin1(c.Value)));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Calvexa_TVShow_IsEnabled, c.Enabled);
    }
}

TEST(TidoraCfg, SavingWithTheShowDisabledWritesAnEmptyBeachAndNoEnabledMember) {
    TTempDocumentsFolder docs;
    TTidora_Cfg m;
    m.ImpostaDefaults();
    const QString createUid = m.Create_UID;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&m));
    const QByteArray bytes = Leggi(TTidora_Cfg_LocalFileHelper::GetFilePathAndName());
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << bytes.left(8).toHex().toStdString();
    EXPECT_TRUE(bytes.contains("\"beachId\":\"\"")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("\"enabled\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"backgroundColor\":\"0\"")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("backgroundColor_useCustom")) << bytes.toStdString();
    bool exists = false;
    auto letto = TTidora_Cfg_LocalFileHelper::LoadFromFile(exists);
    ASSERT_TRUE(exists);
    ASSERT_TRUE(letto);
    const QString firstWrite = letto->LastWrite_UID;
    EXPECT_FALSE(firstWrite.isEmpty());
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(letto.get()));
    auto dopo = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(dopo);
    EXPECT_EQ(dopo->Create_UID, createUid);
    EXPECT_NE(dopo->LastWrite_UID, firstWrite);
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::CreaFileDefault_SeNonEsiste());
    EXPECT_TRUE(TTidora_Cfg_LocalFileHelper::DeleteFile());
    EXPECT_FALSE(TTidora_Cfg_Factory::UploadCfg_ReadCfg());
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::SaveToFile(nullptr));
}

TEST(TidoraCfg, IntervalUnitsAndLimits) {
    int32_t lo = 0, hi = 0;
    EXPECT_FALSE(TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato, lo, hi));
    EXPECT_TRUE(TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti, lo, hi));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 59);
    EXPECT_EQ(TTidora_Cfg_EseguiOgni_Enum_Helper::ToDisplayText(TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni), u"giorni"_s);
    TTidora_Cfg m;
    m.Calvexa_TVShow_IsEnabled = true;
    m.EseguiOgni_Valore = Currency::FromUnitsAndTenThousandths(1, 5000);
    m.EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni;
    EXPECT_EQ(m.EseguiOgni_GetMinuti(), 2160);
    m.Calvexa_TVShow_IsEnabled = false;
    EXPECT_EQ(m.EseguiOgni_GetMinuti(), 0);
}

}  // namespace Tidora_Cfg_Test_detail
