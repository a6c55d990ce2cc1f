#pragma once
// OPOS devices known by their logical names. On this system no OPOS device is enumerated (OPOS
// exists on another operating system only), so lists stay empty; the types keep the screen's
// printer search and its combo working the same way.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

enum class TOPOSDeviceKind : uint8_t { oposdk_NotSpecified, oposdk_Printer };

class TOPOSDeviceInfo {
public:
    // The next view-model id of the run (the first device gets 1).
    TOPOSDeviceInfo();
    int32_t ViewModelId() const { return FViewModelId; }

    TOPOSDeviceKind DeviceKind = TOPOSDeviceKind::oposdk_NotSpecified;
    QString LogicalName;
    QString PhysicalName;

private:
    int32_t FViewModelId;
};

class TOPOSDeviceInfoList {
public:
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    void Add(std::unique_ptr<TOPOSDeviceInfo> a_item) {
        if (a_item) FItems.push_back(std::move(a_item));
    }
    TOPOSDeviceInfo* Find(int32_t a_vmId) const;
    // Exact name; a kind other than oposdk_NotSpecified must match too.
    TOPOSDeviceInfo* Find_byLogicalName(TOPOSDeviceKind a_kind, const QString& a_logicalName) const;
    int32_t GetVMId_byLogicalName(TOPOSDeviceKind a_kind, const QString& a_logicalName) const;
    QList<TOPOSDeviceInfo*> ToArray_LogicalNames(TOPOSDeviceKind a_kind) const;

private:
    std::vector<std::unique_ptr<TOPOSDeviceInfo>> FItems;
};
