/*
 * Tests the service that hands out the local settings and the two log controllers, one for the
 * project cache and one for model bitmaps. The fixture gives each test a temporary documents
 * folder and a fixed clock, so log paths can be compared as whole strings. The tests then check
 * which objects are shared and which are new at each call, that loggers follow the documents
 * folder, and that old log files are cut down to a limit per prefix. Clock and repository factory
 * are static state, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <stdexcept>
#include <thread>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "PathsTestFolder.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TLogFileController_Unit.h"

using namespace Qt::StringLiterals;

namespace GlobalService_Test_detail {

// Stands in for the repository so that the factory test has an object to create. Loading raises,
// so a test that came to depend on a loaded model would fail visibly.
class TFakeDeviceAuthRepository : public IClientDeviceAuth_ClientSideRepository {
public:
    bool FileExists() override { return false; }
    bool DeleteFile() override { return true; }
    // The model is the server link's; this fake never loads one.
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> LoadFromFile(bool&) override {
        throw std::logic_error("not used");
    }
    bool SaveToFile(const TClientDeviceAuth_ClientSide_File*) override { return false; }
};

// A service of its own in a documents folder of its own, with the clock fixed, so that the log
// files have known names.
class GlobalServiceTest : public ::testing::Test {
protected:
    // Belongs to the fixture, so the folder lasts for the whole test, including TearDown.
    TTempDocumentsFolder FDocs{false};

    void SetUp() override {
        ASSERT_TRUE(FDocs.IsValid());
        // File names go down to the minute. With a running clock, a test that crossed a minute
        // would look for a name other than the one the logger took.
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 5, 3, 9, 5, 31, 0));
    }
    // Both settings are static and would otherwise reach the next test; the factory test in
    // particular starts by expecting no repository.
    void TearDown() override {
        TClock::SetFixedNow(0);
        TLocalCfg::SetClientDeviceAuthRepositoryFactory({});
    }

    // Asks for the path at each call and keeps nothing, so the result changes as soon as another
    // documents folder is in force.
    QString LogFolder() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs(); }

    // Makes empty files with distinct names dated 2020, earlier than the fixed clock. The index is
    // split into day and minute: 75 gives day 02 and minute 15, so "pcl_2020_01_02_10_15.txt". Up
    // to 1860 files the day stays within January.
    void MakeOldLogFiles(const QString& a_prefix, int a_count) {
        ASSERT_TRUE(QDir().mkpath(LogFolder()));
        for (int i = 0; i < a_count; ++i) {
            QFile f(QDir(LogFolder())
                        .filePath(u"%1_2020_01_%2_10_%3.txt"_s.arg(a_prefix)
                                      .arg(1 + i / 60, 2, 10, QLatin1Char('0'))
                                      .arg(i % 60, 2, 10, QLatin1Char('0'))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    // The underscore and the extension are part of the filter, so files of another prefix are not
    // counted. A folder that does not exist counts as 0.
    int CountFiles(const QString& a_prefix) const {
        return int(QDir(LogFolder()).entryList({a_prefix + u"_*.txt"_s}, QDir::Files).size());
    }

    // The cleanup has to be waited for before files are counted, or the count could be taken too
    // early. The wait belongs to the concrete controller and not to the interface, hence the cast.
    // A failed ASSERT leaves just this helper, and the calling test goes on.
    static void WriteAndWaitForCleanup(const std::shared_ptr<ILogFileController>& a_logger) {
        a_logger->WriteLine(u"riga"_s);
        auto* controller = dynamic_cast<TLogFileController*>(a_logger.get());
        ASSERT_NE(controller, nullptr);
        int32_t deleted = 0, errors = 0;
        ASSERT_TRUE(controller->WaitForObsoleteFilesCleanup(deleted, errors));
        EXPECT_EQ(errors, 0);
    }
};

TEST_F(GlobalServiceTest, GetGlobalServiceIsOneProcessWideObject) {
    const auto a = GetGlobalService();
    const auto b = GetGlobalService();
    ASSERT_NE(a, nullptr);
    // Compares the pointers, so two services with equal content would not pass.
    EXPECT_EQ(a, b);
}

TEST_F(GlobalServiceTest, LocalCfgIsNewAtEveryCall) {
    TGlobalService service;
    const auto a = service.GetLocalCfg();
    const auto b = service.GetLocalCfg();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
}

TEST_F(GlobalServiceTest, ProjectLocalCacheLoggerIsMadeOnceInTheSeasonLogFolder) {
    TGlobalService service;
    const auto a = service.GetProjectLocalCacheLogger();
    const auto b = service.GetProjectLocalCacheLogger();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    auto* controller = dynamic_cast<TLogFileController*>(a.get());
    ASSERT_NE(controller, nullptr);
    // Prefix "pcl", no random code, local time of the clock.
    EXPECT_EQ(controller->GetFilePathAndName(), QDir(LogFolder()).filePath(u"pcl_2024_05_03_09_05.txt"_s));
    a->WriteLine(u"prima riga"_s);
    EXPECT_TRUE(QFile::exists(controller->GetFilePathAndName()));
}

// Another documents folder has loggers of its own: nothing goes on into the folder before, which
// may be gone.
TEST_F(GlobalServiceTest, LoggersFollowTheSeasonLogFolderWhenTheDocumentsFolderChanges) {
    TGlobalService service;
    // Both pointers are held to the end of the test. While they live, a new logger cannot get the
    // same address, so the comparisons for inequality below mean what they say.
    const auto cache = service.GetProjectLocalCacheLogger();
    const auto bitmap = service.GetModelBitmapLogger();
    const QString prima = LogFolder();
    // Gives an empty path if the logger is of another class, so the comparison fails instead of
    // the test crashing on a null pointer.
    const auto fileDi = [](const std::shared_ptr<ILogFileController>& a_logger) {
        auto* controller = dynamic_cast<TLogFileController*>(a_logger.get());
        return controller ? controller->GetFilePathAndName() : QString();
    };
    {
        // The other folder is in force only while this object lives; the closing brace brings the
        // first one back for the last check.
        TTempDocumentsFolder altra(false);
        ASSERT_TRUE(altra.IsValid());
        // Were both folders the same, equal loggers would be right and the checks below would
        // prove nothing.
        ASSERT_NE(LogFolder(), prima);
        const auto cacheAltra = service.GetProjectLocalCacheLogger();
        const auto bitmapAltra = service.GetModelBitmapLogger();
        EXPECT_NE(cacheAltra, cache);
        EXPECT_NE(bitmapAltra, bitmap);
        EXPECT_EQ(fileDi(cacheAltra), QDir(LogFolder()).filePath(u"pcl_2024_05_03_09_05.txt"_s));
        EXPECT_EQ(fileDi(bitmapAltra), QDir(LogFolder()).filePath(u"mimg_2024_05_03_09_05.txt"_s));
        EXPECT_EQ(service.GetProjectLocalCacheLogger(), cacheAltra);  // made once in that folder too
        cacheAltra->WriteLine(u"riga"_s);
        EXPECT_TRUE(QFile::exists(fileDi(cacheAltra)));
    }
    // Back in the first folder, the cache's log is there again.
    EXPECT_EQ(fileDi(service.GetProjectLocalCacheLogger()), QDir(prima).filePath(u"pcl_2024_05_03_09_05.txt"_s));
}

TEST_F(GlobalServiceTest, ModelBitmapLoggerIsMadeOnceAndIsNotTheCacheLogger) {
    TGlobalService service;
    const auto a = service.GetModelBitmapLogger();
    EXPECT_EQ(a, service.GetModelBitmapLogger());
    EXPECT_NE(a, service.GetProjectLocalCacheLogger());
    auto* controller = dynamic_cast<TLogFileController*>(a.get());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetFilePathAndName(), QDir(LogFolder()).filePath(u"mimg_2024_05_03_09_05.txt"_s));
}

// The two loggers have different limits, 10 and 100 files. Each starts above its own, with 12 and
// 101 old files, and the file just written is counted in the result.
TEST_F(GlobalServiceTest, LoggersKeepAtMostTheirCountOfFiles) {
    MakeOldLogFiles(u"mimg"_s, 12);
    MakeOldLogFiles(u"pcl"_s, 101);
    TGlobalService service;
    WriteAndWaitForCleanup(service.GetModelBitmapLogger());
    EXPECT_EQ(CountFiles(u"mimg"_s), 10);
    EXPECT_EQ(CountFiles(u"pcl"_s), 101);  // another prefix: untouched
    WriteAndWaitForCleanup(service.GetProjectLocalCacheLogger());
    EXPECT_EQ(CountFiles(u"pcl"_s), 100);
}

TEST_F(GlobalServiceTest, TwoThreadsAskingAtOnceGetTheSameLogger) {
    TGlobalService service;
    std::shared_ptr<ILogFileController> a, b;
    // Each thread writes its own variable and both are read after the joins, so the only thing the
    // threads share is the service under test.
    std::thread t1([&] { a = service.GetProjectLocalCacheLogger(); });
    std::thread t2([&] { b = service.GetProjectLocalCacheLogger(); });
    t1.join();
    t2.join();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
}

TEST_F(GlobalServiceTest, DeviceAuthRepositoryIsNullUntilTheServerLinkInstallsItsFactory) {
    TGlobalService service;
    // No factory is installed yet, and the answer is a null pointer, not an exception; callers
    // have to check for it.
    EXPECT_EQ(service.GetLocalCfg()->GetClientDeviceAuthRepository(), nullptr);
    TLocalCfg::SetClientDeviceAuthRepositoryFactory([] { return std::make_shared<TFakeDeviceAuthRepository>(); });
    const auto cfg = service.GetLocalCfg();
    const auto a = cfg->GetClientDeviceAuthRepository();
    const auto b = cfg->GetClientDeviceAuthRepository();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);  // a new repository at every call
}

}  // namespace
