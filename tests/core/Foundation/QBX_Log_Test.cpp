#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "PathsTestFolder.h"
#include "Foundation/QBX_Log_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace QBX_Log_Test_detail {

QByteArray ReadAll(const QString& APath) {
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Touch(const QString& APath) {
    QFile f(APath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << APath.toStdString();
}

// Fixes the clock at a UTC instant (the program's clock is set in local time).
void FixClockUTC(TDateTime AUtc) { TClock::SetFixedNow(DateTimeCore::UTCToLocal(AUtc)); }

QString DailyName(const QString& ASuffix, TDateTime ADay) {
    int y, m, d;
    DateTimeCore::DecodeDate(ADay, y, m, d);
    return Format(u"%s_%.4d_%.2d_%.2d.txt"_s, {ASuffix, y, m, d});
}

// Points the documents folder at a private temporary folder for one test.
class SimpleLogWriter : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDocs.IsValid()); }
    void TearDown() override { TClock::SetFixedNow(0); }
    static QString LogFolder() { return TLogFilePathHelper::GetLogPath(); }

    TTempDocumentsFolder FDocs{false};
};


TEST_F(SimpleLogWriter, FoldersAreTheSeasonFolderAndItsLogFolder) {
    EXPECT_EQ(TLogFilePathHelper::GetBaseFolder(), TCalvexaPathHelper::GetFolder_Documents_Calvexa());
    EXPECT_TRUE(TLogFilePathHelper::GetBaseFolder().startsWith(FDocs.Path()));
    EXPECT_EQ(QDir::cleanPath(LogFolder()), QDir::cleanPath(TLogFilePathHelper::GetBaseFolder() + u"/Log"_s));
}

TEST_F(SimpleLogWriter, DailyFileNameFollowsTheUTCDate) {
    // 23:30 UTC on 3 May is already 4 May in Rome.
    FixClockUTC(DateTimeCore::EncodeDateTime(2024, 5, 3, 23, 30, 0, 0));
    EXPECT_EQ(TLogFilePathHelper::GetFileName_Current(u"server"_s), u"server_2024_05_03.txt"_s);
    FixClockUTC(DateTimeCore::EncodeDateTime(2024, 5, 4, 0, 0, 1, 0));
    EXPECT_EQ(TLogFilePathHelper::GetFileName_Current(u"server"_s), u"server_2024_05_04.txt"_s);
}

TEST_F(SimpleLogWriter, CurrentPathCreatesTheFolder) {
    FixClockUTC(DateTimeCore::EncodeDateTime(2024, 5, 3, 10, 0, 0, 0));
    const QString path = TLogFilePathHelper::GetFilePathAndName_Current(u"sync"_s, u"server"_s);
    EXPECT_EQ(QDir::cleanPath(path), QDir::cleanPath(LogFolder() + u"/sync/server_2024_05_03.txt"_s));
    EXPECT_TRUE(QFileInfo(QFileInfo(path).absolutePath()).isDir());
    const QString direct = TLogFilePathHelper::GetFilePathAndName_Current(QString(), u"server"_s);
    EXPECT_EQ(QDir::cleanPath(direct), QDir::cleanPath(LogFolder() + u"/server_2024_05_03.txt"_s));
}

TEST_F(SimpleLogWriter, DateOfADailyFileName) {
    EXPECT_DOUBLE_EQ(TLogFilePathHelper::FileName_to_DateTimeUTC(u"/x/Log/server_2024_05_03.txt"_s),
                     DateTimeCore::EncodeDate(2024, 5, 3));
    EXPECT_DOUBLE_EQ(TLogFilePathHelper::FileName_to_DateTimeUTC(u"2024_05_03.txt"_s),
                     DateTimeCore::EncodeDate(2024, 5, 3));

    struct Case {
        QString Name;
        bool ConvertError;  // else "Error Message"
    };
    const Case cases[] = {
        {u"server.txt"_s, false},           {u"/x/server_2024-05-03.txt"_s, false}, {u"server_x_2024_05.txt"_s, false},
        {u"server_2024_13_03.txt"_s, true}, {u"server_2024_xx_03.txt"_s, true},
    };
    for (const Case& c : cases) {
        try {
            (void)TLogFilePathHelper::FileName_to_DateTimeUTC(c.Name);
            ADD_FAILURE() << "no exception for " << c.Name.toStdString();
        } catch (const EConvertError&) {
            EXPECT_TRUE(c.ConvertError) << c.Name.toStdString();
        } catch (const Exception& e) {
            EXPECT_FALSE(c.ConvertError) << c.Name.toStdString();
            EXPECT_EQ(e.Message(), ErrorMessageText());
        }
    }
}

TEST_F(SimpleLogWriter, DeleteOlderRemovesOnlyFilesOlderThanTenDays) {
    const TDateTime now = DateTimeCore::EncodeDateTime(2024, 5, 20, 12, 0, 0, 0);
    FixClockUTC(now);
    ASSERT_TRUE(QDir().mkpath(LogFolder()));
    const QDir dir(LogFolder());
    const QString eleven = DailyName(u"server"_s, now - 11);
    const QString nine = DailyName(u"server"_s, now - 9);
    const QString otherSuffix = DailyName(u"client"_s, now - 30);
    Touch(dir.filePath(eleven));
    Touch(dir.filePath(nine));
    Touch(dir.filePath(otherSuffix));
    Touch(dir.filePath(u"server_notes.txt"_s));  // not a daily file: skipped, does not stop the others

    TLogFilePathHelper::DeleteOlder(QString(), u"server"_s);
    EXPECT_FALSE(dir.exists(eleven));
    EXPECT_TRUE(dir.exists(nine));
    EXPECT_TRUE(dir.exists(otherSuffix));
    EXPECT_TRUE(dir.exists(u"server_notes.txt"_s));

    // Without a suffix every daily file counts.
    TLogFilePathHelper::DeleteOlder(QString(), QString());
    EXPECT_FALSE(dir.exists(otherSuffix));
    EXPECT_TRUE(dir.exists(nine));
}

TEST_F(SimpleLogWriter, LinesAreStampedWithTheUTCTime) {
    // 11:05:31 in Rome is 09:05:31 UTC.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 5, 3, 11, 5, 31, 0));
    TLogFileBase writer(QString(), u"server"_s);
    writer.WriteLn(u"avvio"_s);
    writer.WriteLn(u"città"_s);
    const QByteArray data = ReadAll(QDir(LogFolder()).filePath(u"server_2024_05_03.txt"_s));
    EXPECT_EQ(data, QString(u"[UTC: 03/05/24 09:05:31] avvio\n[UTC: 03/05/24 09:05:31] città\n"_s).toUtf8());
}

TEST_F(SimpleLogWriter, RemovalRunsAtTheFirstLineThenAtMostOnceIn23Hours) {
    const TDateTime t0 = DateTimeCore::EncodeDateTime(2024, 5, 20, 8, 0, 0, 0);
    FixClockUTC(t0);
    TLogFileBase writer(u"srv"_s, u"server"_s);
    EXPECT_EQ(writer.GetLastCleanup(), 0);
    writer.WriteLn(u"uno"_s);
    EXPECT_DOUBLE_EQ(writer.GetLastCleanup(), t0);

    const QDir dir(QDir(LogFolder()).filePath(u"srv"_s));
    const QString stale = DailyName(u"server"_s, t0 - 12);
    Touch(dir.filePath(stale));

    FixClockUTC(t0 + 22 * DateTimeCore::kOneHour);
    writer.WriteLn(u"due"_s);
    EXPECT_TRUE(dir.exists(stale));
    EXPECT_DOUBLE_EQ(writer.GetLastCleanup(), t0);

    FixClockUTC(t0 + 23 * DateTimeCore::kOneHour);
    writer.WriteLn(u"tre"_s);
    EXPECT_FALSE(dir.exists(stale));
    // The file follows the UTC day: the first line on 20 May, the other two on 21 May.
    EXPECT_EQ(ReadAll(dir.filePath(DailyName(u"server"_s, t0))).count('\n'), 1);
    EXPECT_EQ(ReadAll(dir.filePath(DailyName(u"server"_s, t0 + 1))).count('\n'), 2);
}

TEST_F(SimpleLogWriter, FailuresNeverReachTheCaller) {
    TLogFileBase noSuffix{QString(), QString()};
    EXPECT_NO_THROW(noSuffix.WriteLn(u"perso"_s));
    EXPECT_TRUE(!QFileInfo::exists(LogFolder()) || QDir(LogFolder()).entryList(QDir::Files).isEmpty());

    // The documents folder is a plain file: nothing can be made below it.
    const QString blocker = QDir(FDocs.Path()).filePath(u"file"_s);
    Touch(blocker);
    qputenv("CALVEXA_DOCUMENTS_DIR", blocker.toUtf8());
    TLogFileBase writer(QString(), u"server"_s);
    EXPECT_NO_THROW(writer.WriteLn(u"perso"_s));
}

}  // namespace QBX_Log_Test_detail
