/*
 * Tests the files an application keeps below its season folder: their paths, and saving, loading,
 * checking and deleting them by id. The tests work in temporary documents folders from which the
 * paths are derived, so no file passes from one test to another. Asking for the path of an unknown
 * id raises, while the other calls by id turn that into false, and saving also gives an error
 * text. Text is written as UTF-8 with a byte order mark, which reading drops but does not require.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "Foundation/Exception_Unit.h"
#include "PathsTestFolder.h"
#include "Foundation/TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TAppFileHelper_Test_detail {
using A = TAppFileHelper;

// The raw bytes are returned, so the byte order mark stays visible. A file that cannot be opened
// looks the same as an empty one.
QByteArray ReadAll(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One id with its expected place and the getter that must give the same path.
struct TAppFileCase {
    TAppFileEnum id;
    QString relative;  // below the season folder
    std::function<QString()> namedGetter;
};

TEST(AppFileHelper, FilesByIdLieInTheirFoldersOfTheSeason) {
    const TAppFileCase cases[] = {
        {TAppFileEnum::af_Cfg_DbLocationJSON, u"Cfg/dbLoc.json"_s, A::GetFilePathAndName_Cfg_DbLocationJSON},
        {TAppFileEnum::af_ServerCache_InfoJSON, u"ServerCache/sc_info.json"_s,
         A::GetFilePathAndName_ServerCache_InfoJSON},
        {TAppFileEnum::af_StampaRicevutaCfg_JSON, u"Cfg/printReceiptCfg.json"_s,
         A::GetFilePathAndName_StampaRicevutaCfgJSON},
        {TAppFileEnum::af_StampaRicevutaNumerazione_JSON, u"Cfg/printReceiptNum.json"_s,
         A::GetFilePathAndName_StampaRicevutaNumerazioneJSON},
        {TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON, u"Cfg/printTicketNum.json"_s,
         A::GetFilePathAndName_PrintTicket_EpsonEscPOS_NumerazioneJSON},
        {TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, u"Cfg/printGridCfg.json"_s,
         A::GetFilePathAndName_StampaGrigliaSpiaggiaCfgJSON},
        {TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, u"Cfg/printGridSlotsCfg.json"_s,
         A::GetFilePathAndName_StampaGrigliaArrediCfgJSON},
        {TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON, u"Cfg/fast_buttons_cfg.json"_s,
         A::GetFilePathAndName_PacchettoSelezioneVeloceCfgJSON},
        {TAppFileEnum::af_Cfg_ClientDeviceAuth_json, u"Cfg/clientDeviceAuth.json"_s,
         A::GetFilePathAndName_Cfg_ClientDeviceAuthJSON},
    };
    for (const TAppFileCase& c : cases) {
        // A new folder per case, so a directory made for an earlier Cfg file cannot satisfy the
        // check for a later one.
        TTempDocumentsFolder docs;
        const QString expected = docs.Season() + u"/"_s + c.relative;
        // The path is asked for before the folder is checked, because asking is what creates the
        // folder.
        EXPECT_EQ(A::GetFilePathAndName(c.id), expected) << int(c.id);
        // The file is missing, so its folder was made.
        EXPECT_TRUE(QFileInfo(QFileInfo(expected).path()).isDir()) << int(c.id);
        EXPECT_EQ(c.namedGetter(), expected) << int(c.id);
        // Asking for the path makes the folder but not the file.
        EXPECT_FALSE(A::Exists(c.id)) << int(c.id);
    }
}

TEST(AppFileHelper, UnknownIdsRaiseOnlyWhenAskedForThePath) {
    TTempDocumentsFolder docs;
    for (const int id : {0, 10, 255}) {
        const auto file = TAppFileEnum(id);
        try {
            (void)A::GetFilePathAndName(file);
            ADD_FAILURE() << "no exception for " << id;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"[AppFileHelper].GetFilePathAndName file: "_s + QString::number(id) + u"."_s);
        }
        EXPECT_FALSE(A::Exists(file));
        EXPECT_FALSE(A::Delete(file, false));
        // Stale text shows that a failed load empties the output.
        QString text = u"stale"_s;
        EXPECT_FALSE(A::LoadJSON(file, text));
        EXPECT_EQ(text, QString());
        QString error;
        EXPECT_FALSE(A::SaveJSON(file, u"{}"_s, error, false));
        // The message is the one GetFilePathAndName raises, passed on through the error argument
        // instead of an exception.
        EXPECT_EQ(error, u"[AppFileHelper].GetFilePathAndName file: "_s + QString::number(id) + u"."_s);
    }
}

TEST(AppFileHelper, SavedTextComesBackAndTheFileStartsWithAByteOrderMark) {
    TTempDocumentsFolder docs;
    // In UTF-8 the "à" takes two bytes and the umbrella three, so a save or load in another
    // encoding would show.
    const QString text = u"{\"server\":\"Città ☂\",\"port\":8184}"_s;
    QString error = u"stale"_s;
    ASSERT_TRUE(A::SaveJSON(TAppFileEnum::af_Cfg_DbLocationJSON, text, error, true));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(A::Exists(TAppFileEnum::af_Cfg_DbLocationJSON));
    const QByteArray bytes = ReadAll(A::GetFilePathAndName_Cfg_DbLocationJSON());
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + text.toUtf8());

    QString loaded;
    ASSERT_TRUE(A::LoadJSON(TAppFileEnum::af_Cfg_DbLocationJSON, loaded));
    EXPECT_EQ(loaded, text);

    // Saving again replaces the whole content; no backup is left beside it.
    ASSERT_TRUE(A::SaveJSON(TAppFileEnum::af_Cfg_DbLocationJSON, u"{}"_s, error, true));
    ASSERT_TRUE(A::LoadJSON(TAppFileEnum::af_Cfg_DbLocationJSON, loaded));
    EXPECT_EQ(loaded, u"{}"_s);
    EXPECT_EQ(QDir(docs.Season() + u"/Cfg"_s).entryList(QDir::Files), QStringList{u"dbLoc.json"_s});
}

TEST(AppFileHelper, ReadingAcceptsAFileWithoutByteOrderMark) {
    TTempDocumentsFolder docs;
    // The bytes given here begin with "{" and not with a mark, so loading must not cut the first
    // characters.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Season() + u"/ServerCache/sc_info.json"_s, "{\"a\":1}"));
    QString loaded;
    ASSERT_TRUE(A::LoadJSON(TAppFileEnum::af_ServerCache_InfoJSON, loaded));
    EXPECT_EQ(loaded, u"{\"a\":1}"_s);
}

TEST(AppFileHelper, ReadingAMissingFileIsFalseAndEmpty) {
    TTempDocumentsFolder docs;
    QString loaded = u"stale"_s;
    EXPECT_FALSE(A::LoadJSON(TAppFileEnum::af_StampaRicevutaCfg_JSON, loaded));
    EXPECT_EQ(loaded, QString());
}

TEST(AppFileHelper, DeleteIsTrueOnlyWhenAFileWasThereAndIsGone) {
    TTempDocumentsFolder docs;
    // Nothing has been saved yet, so this delete finds no file and answers false without raising;
    // the last one, after the file has gone, does the same.
    EXPECT_FALSE(A::Delete(TAppFileEnum::af_StampaRicevutaNumerazione_JSON, false));
    QString error;
    ASSERT_TRUE(A::SaveJSON(TAppFileEnum::af_StampaRicevutaNumerazione_JSON, u"{}"_s, error, false));
    EXPECT_TRUE(A::Delete(TAppFileEnum::af_StampaRicevutaNumerazione_JSON, true));
    EXPECT_FALSE(A::Exists(TAppFileEnum::af_StampaRicevutaNumerazione_JSON));
    EXPECT_FALSE(A::Delete(TAppFileEnum::af_StampaRicevutaNumerazione_JSON, false));
}

TEST(AppFileHelper, SavingWhereTheFolderCannotBeMadeFailsWithAReason) {
    TTempDocumentsFolder docs;
    // A file stands where the "Cfg" folder belongs.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Season() + u"/Cfg"_s, "x"));
    QString error;
    // A folder cannot be created where a file already has its name. SaveJSON must report this with
    // false and a reason, not with an exception.
    EXPECT_FALSE(A::SaveJSON(TAppFileEnum::af_Cfg_ClientDeviceAuth_json, u"{}"_s, error, false));
    EXPECT_FALSE(error.isEmpty());
    QString loaded;
    // Loading and checking meet the same obstacle and just answer false.
    EXPECT_FALSE(A::LoadJSON(TAppFileEnum::af_Cfg_ClientDeviceAuth_json, loaded));
    EXPECT_FALSE(A::Exists(TAppFileEnum::af_Cfg_ClientDeviceAuth_json));
}

}  // namespace
