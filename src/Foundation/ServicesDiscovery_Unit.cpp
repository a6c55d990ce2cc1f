#include "Foundation/ServicesDiscovery_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <QHash>
#include <atomic>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct TServiceClassEntry {
    std::type_index Interface;
    TServicesDiscovery::TServiceFactory Factory;
};

struct TNamedServiceEntry {
    std::type_index Interface;
    std::shared_ptr<void> Service;
};

// The three tables, made together on first use and freed when the program ends. Registration
// happens at start on the main thread, but the lock costs nothing and keeps a lookup from a
// worker thread safe should it ever come first.
struct TTables {
    std::mutex Lock;
    QHash<QString, TNamedServiceEntry> ServicesByName;
    QHash<QUuid, TServiceClassEntry> ClassesById;
    QHash<QUuid, QString> NamesById;  // nothing fills it; only the "not found" message reads it
};

TTables& Tables() {
    static TTables tables;
    return tables;
}

QString DuplicatesNotAllowedText() { return u"Duplicates not allowed"_s; }

std::atomic<void (*)()> ServicesDiscovery_Registration{nullptr};

void ServicesDiscovery_RunRegistration() {
    if (const auto registration = ServicesDiscovery_Registration.load()) registration();
}

}  // namespace

void TServicesDiscovery::SetRegistration(void (*ARegistration)()) { ServicesDiscovery_Registration.store(ARegistration); }

void TServicesDiscovery::RegisterErased(const QUuid& IID, std::type_index AInterface, TServiceFactory AFactory) {
    if (IID.isNull()) throw Exception(u"[ServicesDiscovery.RegisterServiceClassType] Argument is null: IID."_s);
    TTables& tables = Tables();
    const std::lock_guard<std::mutex> guard(tables.Lock);
    if (tables.ClassesById.contains(IID)) throw Exception(DuplicatesNotAllowedText());
    tables.ClassesById.insert(IID, TServiceClassEntry{AInterface, std::move(AFactory)});
}

std::shared_ptr<void> TServicesDiscovery::CreateErased(const QUuid& IID, std::type_index AInterface) {
    ServicesDiscovery_RunRegistration();
    std::optional<TServiceClassEntry> entry;
    {
        TTables& tables = Tables();
        const std::lock_guard<std::mutex> guard(tables.Lock);
        const auto found = tables.ClassesById.constFind(IID);
        if (found == tables.ClassesById.constEnd()) return nullptr;
        entry = found.value();
    }
    if (entry->Interface != AInterface || !entry->Factory) return nullptr;
    // The object is made outside the lock: its constructor may ask the registry for more.
    return entry->Factory();
}

void TServicesDiscovery::RaiseServiceNotFound(const QUuid& IID) {
    QString name;
    {
        TTables& tables = Tables();
        const std::lock_guard<std::mutex> guard(tables.Lock);
        name = tables.NamesById.value(IID);
    }
    throw Exception(u"[ServicesDiscovery.CreateValidService] Service not found. Service Name: \"%1\"."_s.arg(name));
}

void TServicesDiscovery::RegisterNamedErased(const QString& AName, std::type_index AInterface,
                                             std::shared_ptr<void> AIntf) {
    TTables& tables = Tables();
    const std::lock_guard<std::mutex> guard(tables.Lock);
    if (tables.ServicesByName.contains(AName)) throw Exception(DuplicatesNotAllowedText());
    tables.ServicesByName.insert(AName, TNamedServiceEntry{AInterface, std::move(AIntf)});
}

std::shared_ptr<void> TServicesDiscovery::GetNamedErased(const QString& AName, std::type_index AInterface) {
    ServicesDiscovery_RunRegistration();
    TTables& tables = Tables();
    const std::lock_guard<std::mutex> guard(tables.Lock);
    const auto found = tables.ServicesByName.constFind(AName);
    if (found == tables.ServicesByName.constEnd() || found->Interface != AInterface) return nullptr;
    return found->Service;
}
