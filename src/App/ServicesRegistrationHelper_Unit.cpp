#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <atomic>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Prezzi/SeasonJSONServices_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_servicesRegistered{false};

// The seasons' services: JSON writer, JSON reader, file writer, file reader and local
// repository, each under its id of ServiceIID.
void RegisterSeasonServices() {
    TServicesDiscovery::RegisterServiceClassType<::ISeasonJSONWriter, TSeasonsJSONWriter>(
        ServiceIID::ISeasonJSONWriter);
    TServicesDiscovery::RegisterServiceClassType<::ISeasonJSONReader, TSeasonJSONReader>(ServiceIID::ISeasonJSONReader);
    TServicesDiscovery::RegisterServiceClassType<::ISeasonJSONFileWriter, TSeasonJSONFileWriter>(
        ServiceIID::ISeasonJSONFileWriter);
    TServicesDiscovery::RegisterServiceClassType<::ISeasonJSONFileReader, TSeasonJSONFileReader>(
        ServiceIID::ISeasonJSONFileReader);
    TServicesDiscovery::RegisterServiceClassType<::ISeasonsRepository_LocalJSONFile, TSeasonsRepository_LocalJSONFile>(
        ServiceIID::ISeasonsRepository_LocalJSONFile);
}

}  // namespace

// Every lookup of the registry runs the registration first, as it always did: the registry
// lives in the foundation and reaches this layer only through its hook.
const bool ServicesRegistrationHelper_HookInstalled =
    (TServicesDiscovery::SetRegistration(&TServicesRegistrationHelper::RegisterServices), true);

void TServicesRegistrationHelper::RegisterServices() {
    if (g_servicesRegistered.exchange(true)) return;
    RegisterSeasonServices();
    TServicesDiscovery::RegisterServiceClassType<::IProjectLocalCachePathService, TProjectLocalCachePathService>(
        ServiceIID::IProjectLocalCachePathService);
    TServicesDiscovery::RegisterServiceClassType<::IJSONFileReaderWriter, TIJSONFileReaderWriter>(
        ServiceIID::IJSONFileReaderWriter);
}

void TServicesRegistrationHelper::InizializzaUnit() {
    try {
        RegisterServices();
    } catch (...) {
        throw Exception(u"UNIT: ServicesRegistration"_s);
    }
}
