#include "Foundation/GlobalService_Unit.h"

#include <QString>
#include <mutex>

#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::mutex g_factoryLock;
TLocalCfg::TClientDeviceAuthRepositoryFactory& ClientDeviceAuthRepositoryFactory() {
    static TLocalCfg::TClientDeviceAuthRepositoryFactory factory;
    return factory;
}

std::shared_ptr<ILogFileController> CreateSeasonLogger(const QString& a_prefix, int32_t a_maxCount) {
    TLogFileControllerParamsBuilder builder;
    builder.SetLogFolderPath(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs());
    builder.SetCodeLength(0);
    builder.SetFileNamePrefix(a_prefix);
    builder.SetDateTimeForLogFileNameIsUTC(false);
    builder.SetLogFilesMaxCount(a_maxCount);
    return TLogFileControllerFactory().CreateLogger(builder.Build());
}

}  // namespace

std::shared_ptr<IClientDeviceAuth_ClientSideRepository> TLocalCfg::GetClientDeviceAuthRepository() {
    TClientDeviceAuthRepositoryFactory factory;
    {
        const std::lock_guard<std::mutex> guard(g_factoryLock);
        factory = ClientDeviceAuthRepositoryFactory();
    }
    return factory ? factory() : nullptr;
}

void TLocalCfg::SetClientDeviceAuthRepositoryFactory(TClientDeviceAuthRepositoryFactory AFactory) {
    const std::lock_guard<std::mutex> guard(g_factoryLock);
    ClientDeviceAuthRepositoryFactory() = std::move(AFactory);
}

struct TGlobalService::TData {
    // A logger with the Log folder it was made for: another folder (another documents folder)
    // gets a logger of its own, so that nothing is written where the folder was before.
    struct TLogger {
        QString Cartella;
        std::shared_ptr<ILogFileController> Logger;
        const std::shared_ptr<ILogFileController>& Di(const QString& a_prefix, int32_t a_maxCount) {
            const QString cartella = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs();
            if (!Logger || cartella != Cartella) {
                Logger = CreateSeasonLogger(a_prefix, a_maxCount);
                Cartella = cartella;
            }
            return Logger;
        }
    };
    std::mutex FLockObj;
    TLogger FProjectLocalCacheLogger;
    TLogger FModelBitmapLogger;
};

TGlobalService::TGlobalService() : FData(std::make_unique<TData>()) {}

TGlobalService::~TGlobalService() = default;

std::shared_ptr<ILocalCfg> TGlobalService::GetLocalCfg() { return std::make_shared<TLocalCfg>(); }

std::shared_ptr<ILogFileController> TGlobalService::GetProjectLocalCacheLogger() {
    const std::lock_guard<std::mutex> guard(FData->FLockObj);
    return FData->FProjectLocalCacheLogger.Di(u"pcl"_s, 100);
}

std::shared_ptr<ILogFileController> TGlobalService::GetModelBitmapLogger() {
    const std::lock_guard<std::mutex> guard(FData->FLockObj);
    return FData->FModelBitmapLogger.Di(u"mimg"_s, 10);
}

std::shared_ptr<IGlobalService> GetGlobalService() {
    // Never destroyed: its loggers would otherwise end after the log writers' own process-wide
    // tables at exit. Every entry is on disk once written, so nothing is lost.
    static const auto* const service = new std::shared_ptr<IGlobalService>(std::make_shared<TGlobalService>());
    return *service;
}
