/*
 * Ties together a replaceable repository factory and a service holding two loggers. The factory is
 * static state shared by every TLocalCfg object, so installing it once serves configurations made
 * before or after. The loggers belong to the service object, and one mutex per service guards
 * both.
 */
#include "Foundation/GlobalService_Unit.h"

#include <QString>
#include <mutex>

#include "Foundation/TLogFileController_Unit.h"
#include "Foundation/TSeasonLogger_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::mutex g_factoryLock;
// A function-local static is built on first use, so the factory can be installed even during
// static initialisation. Callers hold g_factoryLock while they use the returned reference.
TLocalCfg::TClientDeviceAuthRepositoryFactory& ClientDeviceAuthRepositoryFactory() {
    static TLocalCfg::TClientDeviceAuthRepositoryFactory factory;
    return factory;
}

}  // namespace

std::shared_ptr<IClientDeviceAuth_ClientSideRepository> TLocalCfg::GetClientDeviceAuthRepository() {
    TClientDeviceAuthRepositoryFactory factory;
    {
        // Only the copy is made under the lock. The factory runs after it is released, so it may
        // itself call SetClientDeviceAuthRepositoryFactory without deadlock.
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
    TSeasonLogger FProjectLocalCacheLogger{u"pcl"_s, 100};
    TSeasonLogger FModelBitmapLogger{u"mimg"_s, 10};
};

TGlobalService::TGlobalService() : FData(std::make_unique<TData>()) {}

TGlobalService::~TGlobalService() = default;

std::shared_ptr<ILocalCfg> TGlobalService::GetLocalCfg() { return std::make_shared<TLocalCfg>(); }

std::shared_ptr<ILogFileController> TGlobalService::GetProjectLocalCacheLogger() {
    // Held through Get, so two threads asking at once cannot both be making the logger.
    const std::lock_guard<std::mutex> guard(FData->FLockObj);
    return FData->FProjectLocalCacheLogger.Get();
}

std::shared_ptr<ILogFileController> TGlobalService::GetModelBitmapLogger() {
    const std::lock_guard<std::mutex> guard(FData->FLockObj);
    return FData->FModelBitmapLogger.Get();
}

std::shared_ptr<IGlobalService> GetGlobalService() {
    // Never destroyed: its loggers would otherwise end after the log writers' own process-wide
    // tables at exit. Every entry is on disk once written, so nothing is lost.
    static const auto* const service = new std::shared_ptr<IGlobalService>(std::make_shared<TGlobalService>());
    return *service;
}
