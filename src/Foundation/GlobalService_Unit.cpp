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
    std::mutex FLockObj;
    std::shared_ptr<ILogFileController> FProjectLocalCacheLogger;
    std::shared_ptr<ILogFileController> FModelBitmapLogger;
};

TGlobalService::TGlobalService() : FData(std::make_unique<TData>()) {}

TGlobalService::~TGlobalService() = default;

std::shared_ptr<ILocalCfg> TGlobalService::GetLocalCfg() { return std::make_shared<TLocalCfg>(); }

std::shared_ptr<ILogFileController> TGlobalService::GetProjectLocalCacheLogger() {
    const std::lock_guard<std::mutex> guard(FData->FLockObj);
    if (!FData->FProjectLocalCacheLogger) FData->FProjectLocalCacheLogger = CreateSeasonLogger(u"pcl"_s, 100);
    return FData->FProjectLocalCacheLogger;
}

std::shared_ptr<ILogFileController> TGlobalService::GetModelBitmapLogger() {
    const std::lock_guard<std::mutex> guard(FData->FLockObj);
    if (!FData->FModelBitmapLogger) FData->FModelBitmapLogger = CreateSeasonLogger(u"mimg"_s, 10);
    return FData->FModelBitmapLogger;
}

std::shared_ptr<IGlobalService> GetGlobalService() {
    // Never destroyed: its loggers would otherwise end after the log writers' own process-wide
    // tables at exit. Every entry is on disk once written, so nothing is lost.
    static const auto* const service = new std::shared_ptr<IGlobalService>(std::make_shared<TGlobalService>());
    return *service;
}
