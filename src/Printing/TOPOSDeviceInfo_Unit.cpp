/*
 * Gives each device a run-wide number and finds devices in a list by that number or by logical
 * name; the pointers handed out still belong to the list and die with Clear.
 */
#include "Printing/TOPOSDeviceInfo_Unit.h"

#include <atomic>

namespace {
// Atomic, so devices created on different threads still get different numbers.
std::atomic<int32_t> g_deviceVMId{0};
bool KindMatches(TOPOSDeviceKind a_wanted, TOPOSDeviceKind a_has) { return a_wanted == TOPOSDeviceKind::oposdk_NotSpecified || a_wanted == a_has; }
}  // namespace

TOPOSDeviceInfo::TOPOSDeviceInfo() : FViewModelId(g_deviceVMId.fetch_add(1) + 1) {}

TOPOSDeviceInfo* TOPOSDeviceInfoList::Find(int32_t a_vmId) const {
    for (const auto& d : FItems)
        if (d->ViewModelId() == a_vmId) return d.get();
    return nullptr;
}

TOPOSDeviceInfo* TOPOSDeviceInfoList::Find_byLogicalName(TOPOSDeviceKind a_kind, const QString& a_logicalName) const {
    // An unnamed device must not match an empty search.
    if (a_logicalName.isEmpty()) return nullptr;
    for (const auto& d : FItems)
        if (!d->LogicalName.isEmpty() && KindMatches(a_kind, d->DeviceKind) && d->LogicalName == a_logicalName) return d.get();
    return nullptr;
}

// Numbers start at 1, so -1 cannot be mistaken for a device.
int32_t TOPOSDeviceInfoList::GetVMId_byLogicalName(TOPOSDeviceKind a_kind, const QString& a_logicalName) const {
    const TOPOSDeviceInfo* d = Find_byLogicalName(a_kind, a_logicalName);
    return d ? d->ViewModelId() : -1;
}

QList<TOPOSDeviceInfo*> TOPOSDeviceInfoList::ToArray_LogicalNames(TOPOSDeviceKind a_kind) const {
    QList<TOPOSDeviceInfo*> out;
    for (const auto& d : FItems)
        if (!d->LogicalName.isEmpty() && KindMatches(a_kind, d->DeviceKind)) out.append(d.get());
    return out;
}
