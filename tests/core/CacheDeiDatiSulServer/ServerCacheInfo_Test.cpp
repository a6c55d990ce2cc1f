/*
 * Checks the local control record of the project cache: its JSON text and the way back, the
 * display texts drawn from it, and its file on disk. The record is the shared piece: the writer
 * and reader turn it into text and back, and the file helper saves, loads, invalidates and deletes
 * it. The file test depends on the order of its calls, since invalidating has an effect there
 * after a save and none before it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ServerCacheInfo_Test_detail {

namespace {
class ServerCacheInfoTest : public ::testing::Test {
protected:
    // The default locale is process-wide; fixing it keeps locale-dependent text the same whatever
    // the machine is set to.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    TTempDocumentsFolder FDocs{false};
};
}  // namespace

TEST_F(ServerCacheInfoTest, EmptyRecordWritesEveryMemberButFalseFlags) {
    TServerCache_Info info;
    TServerCache_Info_JSONWriter writer;
    // Compares the full text, so member names and their order count too. The false flag leaves no
    // inv member, while zero counts and empty dates are written.
    EXPECT_EQ(writer.Obj_to_String(&info),
              u"{\"lcinfo\":{\"cacheCreateDateTime\":\"\",\"invDate\":\"\",\"invCount\":0,\"syncSourceCount\":0,"
              u"\"syncDestCount\":0,\"lastSyncDTUTC\":\"\",\"lastSyncDir\":0,\"recordId\":0,\"recordHash\":\"\","
              u"\"projectUID\":\"\",\"projectCode\":\"\",\"projectName\":\"\",\"validStartDate\":\"\","
              u"\"validEndDate\":\"\"}}"_s);
    TServerCache_Info_JSONReader reader;
    TServerCache_Info back;
    // Starts at 9 so that the 0 below proves the reader overwrote it.
    back.FRecordId = 9;
    ASSERT_TRUE(reader.String_in_Obj(writer.Obj_to_String(&info), &back));
    EXPECT_EQ(back.FRecordId, 0);
    EXPECT_EQ(back.FCacheCreateTimeUTC, 0);
    ASSERT_TRUE(reader.String_in_Obj(u""_s, &back));
}

TEST_F(ServerCacheInfoTest, RoundTripAndBadMembers) {
    TServerCache_Info info;
    info.FCacheCreateTimeUTC = DateTimeCore::EncodeDateTime(2024, 5, 1, 8, 0, 0, 0);
    info.FInvalidate = true;
    info.FInvalidateUTC = DateTimeCore::EncodeDateTime(2024, 5, 2, 8, 0, 0, 0);
    info.FInvalidateCount = 3;
    info.FLastSyncDirection = TSyncDirectionEnum::sde_DA_server_A_client;
    // Larger than 32 bits can hold, so a narrower integer on the way would show.
    info.FRecordId = 12345678901LL;
    info.FRecordHash = u"135790"_s;
    info.FUID = u"{P}"_s;
    info.FProjectName = u"Lido"_s;
    TServerCache_Info_JSONWriter writer;
    const QString text = writer.Obj_to_String(&info);
    EXPECT_TRUE(text.contains(u"\"inv\":1"_s));
    TServerCache_Info_JSONReader reader;
    auto back = reader.String_to_Obj(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->FInvalidate);
    EXPECT_EQ(back->FInvalidateCount, 3);
    EXPECT_EQ(back->FRecordId, 12345678901LL);
    EXPECT_EQ(back->FLastSyncDirection, TSyncDirectionEnum::sde_DA_server_A_client);
    EXPECT_EQ(DateTimeCore::ToMSecs(back->FInvalidateUTC), DateTimeCore::ToMSecs(info.FInvalidateUTC));

    TServerCache_Info_JSONReader bad;
    // One member of the wrong type fails the read as a whole and gives no object.
    EXPECT_FALSE(bad.String_to_Obj(u"{\"lcinfo\":{\"invCount\":\"many\"}}"_s));
    EXPECT_TRUE(bad.Messages().value(0).startsWith(u"[TServerCache_Info_JSONReader] "_s));
    EXPECT_FALSE(bad.String_to_Obj(u"{not json"_s));
}

TEST_F(ServerCacheInfoTest, RecordHashDecodesThePackedServerTime) {
    TServerCache_Info info;
    info.FRecordHash = u"abc"_s;
    // Text that is not a number decodes to 0, which is then shown as the unspecified date.
    EXPECT_EQ(info.RecordHash_to_ModTime(), 0);
    EXPECT_EQ(info.Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText(), u"-data non specificata-"_s);
    // Whole seconds, because the packed time log keeps no milliseconds and the comparison below is
    // exact.
    const TDateTime t = DateTimeCore::EncodeDateTime(2024, 7, 14, 9, 30, 5, 0);
    info.FRecordHash = QString::number(TTimeLogHelper::FromDateTime(t));
    EXPECT_EQ(info.Get_UltimaModificaDelProgettoSulServer_AsDateTimeUTC(), t);
    EXPECT_FALSE(info.Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText().isEmpty());
    EXPECT_EQ(info.Get_InvalidateUTC_asDisplayText(), u"-data non specificata-"_s);
    info.FLastSyncDirection = TSyncDirectionEnum(7);
    EXPECT_EQ(info.Get_UltimaDirezioneSync_asDisplayText(), u"Direzione 7 non implementata!"_s);
    EXPECT_EQ(TLatoPiuRecente_Enum_Helper::ToDisplayText(TLatoPiuRecente_Enum::lpr_ServerEPiuRecente),
              u"Server più recente"_s);
    EXPECT_THROW(TLatoPiuRecente_Enum_Helper::ToDisplayText(TLatoPiuRecente_Enum(4)), std::exception);
}

TEST_F(ServerCacheInfoTest, InvalidateWithoutFileCreatesNothingTwiceCountsTwo) {
    TServerCache_Info_LocalFileHelper helper;
    EXPECT_TRUE(helper.InvalidateCache());
    EXPECT_FALSE(helper.FileExists());

    TServerCache_Info info;
    info.FRecordId = 4;
    ASSERT_TRUE(helper.SaveToFile(&info));
    // The count is kept in the file, so two calls take it from 0 to 2.
    ASSERT_TRUE(helper.InvalidateCache());
    ASSERT_TRUE(helper.InvalidateCache());
    bool exists = false;
    auto back = helper.LoadFromFile(exists);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->FInvalidate);
    EXPECT_EQ(back->FInvalidateCount, 2);
    EXPECT_GT(back->FInvalidateUTC, 0);

    QFile f(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\"lcinfo\":{\"invDate\":\"yesterday\"}}");
    f.close();
    // A damaged file gives null with exists true, which tells it apart from an absent one;
    // invalidating it reports failure.
    EXPECT_FALSE(helper.LoadFromFile(exists));
    EXPECT_TRUE(exists);
    EXPECT_FALSE(helper.InvalidateCache());

    // Saving null removes the file.
    EXPECT_TRUE(helper.SaveToFile(nullptr));
    EXPECT_FALSE(helper.FileExists());
}

}  // namespace ServerCacheInfo_Test_detail
