#include "ServicesRegistrationHelper_Unit.h"

#include <atomic>

#include "QBX_JSON_Helper_Unit.h"
#include "TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_servicesRegistered{false};

// The seasons' services go here, once their classes exist: JSON writer, JSON reader, file writer,
// file reader and local repository, each with RegisterServiceClassType<interface, class> under
// its id of ServiceIID (TSeasonsJSONWriter, TSeasonJSONReader, TSeasonJSONFileWriter,
// TSeasonJSONFileReader, TSeasonsRepository_LocalJSONFile).
void RegisterSeasonServices() {}

}  // namespace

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
