#pragma once
// The receipt printers the establishment can print on: one item per printer with its identity,
// how it is reached (driver type and the connection parameters of each kind), its code page and
// ePOS-Print language, its model and physical characteristics, what it prints, its cash drawer
// and buzzer; and the list of items with its look-ups, the checks on adding, the sort orders and
// the choice of the printers of a production service. No file holds these items.
//
// Plain objects without locks: one thread at a time; a job moving to another thread takes its
// own copy (DeepClone).

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"

class TPrinterPhys;

enum class TESCPOSPrinter_DriverType : uint8_t { epdt_NotSpecified, epdt_ePOS_Print, epdt_Port9100, epdt_OPOS, epdt_VirtualPort };
enum class TESCPOSPrinter_EmitAs : uint8_t { epea_NotSpecified, epea_ESC_POS, epea_ePOS, epea_OPOS };
enum class TESCPOS_Buzzer_FXId : uint8_t {
    epbfxid_NotSpecified,
    epbfxid_Fx48,
    epbfxid_Fx97,
    epbfxid_Fx98,
    epbfxid_Fx99,
    epbfxid_RealTime,
};
enum class TPOSPrintersCfg_OrderBy : uint8_t { ppcob_None, ppcob_FriendlyName, ppcob_Location, ppcob_EnabledState, ppcob_ConnectionType };

class TESCPOSPrinter_Cfg_EthernetConnection {
public:
    void Clear() { *this = TESCPOSPrinter_Cfg_EthernetConnection(); }
    std::unique_ptr<TESCPOSPrinter_Cfg_EthernetConnection> DeepClone() const;
    void DeepCopyFrom(const TESCPOSPrinter_Cfg_EthernetConnection* a_source);
    QString Address;
    bool UseSSL = false;
    QString DeviceId;
};

class TESCPOSPrinter_Cfg_Raw9100Connection {
public:
    void Clear() { *this = TESCPOSPrinter_Cfg_Raw9100Connection(); }
    std::unique_ptr<TESCPOSPrinter_Cfg_Raw9100Connection> DeepClone() const;
    void DeepCopyFrom(const TESCPOSPrinter_Cfg_Raw9100Connection* a_source);
    QString Address;
    bool UseSSL = false;
    // 0 is the raw port's default, 9100.
    int32_t Port = 0;
};

class TESCPOSPrinter_Cfg_BluetoothConnection {
public:
    void Clear() { *this = TESCPOSPrinter_Cfg_BluetoothConnection(); }
    std::unique_ptr<TESCPOSPrinter_Cfg_BluetoothConnection> DeepClone() const;
    void DeepCopyFrom(const TESCPOSPrinter_Cfg_BluetoothConnection* a_source);
    int32_t BTConnectionType = 0;
    QString BTDeviceName;
    QString BTDeviceAddress;
    QString BTDeviceId;
    QString BTDeviceFunction;
    int32_t BTDeviceProtectionLevel = 0;
    int32_t BTDeviceFlags = 0;
    QString DeviceId;
};

class TESCPOSPrinter_Cfg_OPOSConnection {
public:
    void Clear() { *this = TESCPOSPrinter_Cfg_OPOSConnection(); }
    std::unique_ptr<TESCPOSPrinter_Cfg_OPOSConnection> DeepClone() const;
    void DeepCopyFrom(const TESCPOSPrinter_Cfg_OPOSConnection* a_source);
    QString PrinterLogicalName;
};

class TESCPOSPrinter_Cfg_VirtualPortConnection {
public:
    void Clear() { *this = TESCPOSPrinter_Cfg_VirtualPortConnection(); }
    std::unique_ptr<TESCPOSPrinter_Cfg_VirtualPortConnection> DeepClone() const;
    void DeepCopyFrom(const TESCPOSPrinter_Cfg_VirtualPortConnection* a_source);
    QString PortName;
};

class TPOSPrinter_Cfg_CacheDrawer {
public:
    void Clear() { *this = TPOSPrinter_Cfg_CacheDrawer(); }
    std::unique_ptr<TPOSPrinter_Cfg_CacheDrawer> DeepClone() const;
    void DeepCopy(const TPOSPrinter_Cfg_CacheDrawer* a_source);
    bool NeedPulse() const { return FIsEnabled && (FDrawerNum == 1 || FDrawerNum == 2); }
    // Drawer 1 is pin 2, drawer 2 pin 5; another number raises "Error Message".
    TESCPOS_DLE_DC4_Pin DrawerNum_to_ESCPOSPin() const;
    QString DrawerNum_to_ePOSDrawer() const;
    // The ePOS-Print pulse name of the ON time.
    QString GetePOS_ONTime() const;

    QString FName;
    bool FIsEnabled = true;
    int32_t FDrawerNum = 0;
    int32_t FTimeOnMSec = 0;
    int32_t FTimeOffMSec = 0;
    bool FDrawerOpenLevel = false;
};

class TPOSPrinter_Cfg_BuzzerSound {
public:
    void Clear() { *this = TPOSPrinter_Cfg_BuzzerSound(); }
    std::unique_ptr<TPOSPrinter_Cfg_BuzzerSound> DeepClone() const;
    void DeepCopy(const TPOSPrinter_Cfg_BuzzerSound* a_source);

    bool FIsEnabled = false;
    TESCPOS_Buzzer_FXId FFunctionId = TESCPOS_Buzzer_FXId::epbfxid_NotSpecified;
    int32_t FTone = 0;
    int32_t FNumberOfBeeps = 0;
    // -1: not set.
    int32_t FCycleTimeMs = -1;
};

class TPOSPrintersCfg_Item {
public:
    TPOSPrintersCfg_Item();
    virtual ~TPOSPrintersCfg_Item();
    TPOSPrintersCfg_Item(const TPOSPrintersCfg_Item&) = delete;
    TPOSPrintersCfg_Item& operator=(const TPOSPrintersCfg_Item&) = delete;

    void Clear();
    // A new item with every setting of this one; the caller owns it.
    std::unique_ptr<TPOSPrintersCfg_Item> DeepClone() const;
    // Copies every setting into the item's own objects; a null source clears the item.
    void DeepCopyFrom(const TPOSPrintersCfg_Item* a_source);

    void TouchLastWriteDT();
    // The address shown for the printer, by its driver type.
    QString ResolveAddress() const;
    void SetDefault_CodePage_asESCPOSn();
    int32_t Get_CodePage_asESCPOSn_or_Default() const;
    void SetDefault_EPOSLanguage();
    QString Get_EPOSLanguage_or_Default() const;

    TESCPOSPrinter_Cfg_EthernetConnection& ConnectionParams_Ethernet() { return *FConnectionParams_Ethernet; }
    const TESCPOSPrinter_Cfg_EthernetConnection& ConnectionParams_Ethernet() const { return *FConnectionParams_Ethernet; }
    TESCPOSPrinter_Cfg_BluetoothConnection& ConnectionParams_Bluetooth() { return *FConnectionParams_Bluetooth; }
    const TESCPOSPrinter_Cfg_BluetoothConnection& ConnectionParams_Bluetooth() const { return *FConnectionParams_Bluetooth; }
    TESCPOSPrinter_Cfg_OPOSConnection& ConnectionParams_OPOS() { return *FConnectionParams_OPOS; }
    const TESCPOSPrinter_Cfg_OPOSConnection& ConnectionParams_OPOS() const { return *FConnectionParams_OPOS; }
    TESCPOSPrinter_Cfg_Raw9100Connection& ConnectionParams_Raw9100() { return *FConnectionParams_Raw9100; }
    const TESCPOSPrinter_Cfg_Raw9100Connection& ConnectionParams_Raw9100() const { return *FConnectionParams_Raw9100; }
    TESCPOSPrinter_Cfg_VirtualPortConnection& ConnectionParams_Serial() { return *FConnectionParams_Serial; }
    const TESCPOSPrinter_Cfg_VirtualPortConnection& ConnectionParams_Serial() const { return *FConnectionParams_Serial; }
    TPrinterPhys& PrinterPhys() { return *FPrinterPhys; }
    const TPrinterPhys& PrinterPhys() const { return *FPrinterPhys; }
    TPOSPrinter_Cfg_CacheDrawer& CacheDrawer() { return *FCacheDrawer; }
    const TPOSPrinter_Cfg_CacheDrawer& CacheDrawer() const { return *FCacheDrawer; }
    TPOSPrinter_Cfg_BuzzerSound* BuzzerSound() const { return FBuzzerSound.get(); }
    // Replaces the buzzer object; the item owns the new one.
    void SetBuzzerSound(std::unique_ptr<TPOSPrinter_Cfg_BuzzerSound> a_value) { FBuzzerSound = std::move(a_value); }

    QString FPrinterCfgId;
    TDateTime FLastWriteDT_UTC = 0;
    bool FEnabled = true;
    QString FFriendlyName;
    QString FLocation;
    TESCPOSPrinter_DriverType FDriverType = TESCPOSPrinter_DriverType::epdt_NotSpecified;
    TESCPOSPrinter_EmitAs FEmitAs = TESCPOSPrinter_EmitAs::epea_NotSpecified;
    // The ESC t number of the printer's character code table; negative means the default.
    int32_t FCodePage_asESCPOSn = -1;
    QString FEPOSLanguage;
    int32_t FKnownPrinterId = 0;
    bool FPrintReceipts = false;
    bool FPrintDockets = false;
    int32_t FPrintDockets_ProductionServiceNum = 0;

private:
    std::unique_ptr<TESCPOSPrinter_Cfg_EthernetConnection> FConnectionParams_Ethernet;
    std::unique_ptr<TESCPOSPrinter_Cfg_BluetoothConnection> FConnectionParams_Bluetooth;
    std::unique_ptr<TESCPOSPrinter_Cfg_OPOSConnection> FConnectionParams_OPOS;
    std::unique_ptr<TESCPOSPrinter_Cfg_Raw9100Connection> FConnectionParams_Raw9100;
    std::unique_ptr<TESCPOSPrinter_Cfg_VirtualPortConnection> FConnectionParams_Serial;
    std::unique_ptr<TPrinterPhys> FPrinterPhys;
    std::unique_ptr<TPOSPrinter_Cfg_CacheDrawer> FCacheDrawer;
    std::unique_ptr<TPOSPrinter_Cfg_BuzzerSound> FBuzzerSound;
};

struct TPOSPrinterCfgIdHelper {
    TPOSPrinterCfgIdHelper() = delete;
    static bool IsNullOrEmpty(const QString& a_id) { return a_id.isEmpty(); }
};

struct TESCPOSPrinter_DriverTypeHelper {
    TESCPOSPrinter_DriverTypeHelper() = delete;
    static QList<TESCPOSPrinter_DriverType> All();
    // A value outside the enumeration raises "Error Message".
    static QString ToDisplayText(TESCPOSPrinter_DriverType a_value);
    // The name of the connection icon; empty for epdt_NotSpecified.
    static QString ImageName(TESCPOSPrinter_DriverType a_value);
    // The connection icon from the program's pictures; a null image for epdt_NotSpecified.
    static QImage ToBitmap(TESCPOSPrinter_DriverType a_value);
    static void AssignBitmapTo(TESCPOSPrinter_DriverType a_value, QImage* a_dest);
};

using TPOSPrintersCfg_ItemList = std::vector<std::unique_ptr<TPOSPrintersCfg_Item>>;

struct TPOSPrintersCfg_ListHelper {
    TPOSPrintersCfg_ListHelper() = delete;
    static TPOSPrintersCfg_Item* Find(const TPOSPrintersCfg_ItemList* a_list, const QString& a_id);
    static QList<TPOSPrintersCfg_Item*> Select_byProductionService(const TPOSPrintersCfg_ItemList* a_list, int32_t a_num,
                                                                   TPOSPrintersCfg_OrderBy a_orderBy);
    static QList<TPOSPrintersCfg_Item*> ToSortedArray(const TPOSPrintersCfg_ItemList* a_list, TPOSPrintersCfg_OrderBy a_orderBy);
    // Up to four ascending keys; an order outside the enumeration raises "Error Message".
    static void Sort(QList<TPOSPrintersCfg_Item*>& a_array, TPOSPrintersCfg_OrderBy a_orderBy);
};

class TPOSPrintersCfg {
public:
    TPOSPrintersCfg();
    ~TPOSPrintersCfg();
    TPOSPrintersCfg(const TPOSPrintersCfg&) = delete;
    TPOSPrintersCfg& operator=(const TPOSPrintersCfg&) = delete;

    void Clear();
    // The owning list; this object is then only fit to be freed.
    std::unique_ptr<TPOSPrintersCfg_ItemList> GetList_TakeOwnership() { return std::move(FItems); }
    void TouchLastWriteDT();
    std::unique_ptr<TPOSPrintersCfg> DeepClone() const;
    void DeepCopy(const TPOSPrintersCfg* a_source);
    // A null item is ignored; an empty or present id raises "Error Message" and the caller keeps
    // the item. Names are not checked here (NameExists).
    void Add(std::unique_ptr<TPOSPrintersCfg_Item>& a_item);
    void Add(std::unique_ptr<TPOSPrintersCfg_Item>&& a_item) { Add(a_item); }
    TPOSPrintersCfg_Item* Find(const QString& a_id) const { return TPOSPrintersCfg_ListHelper::Find(FItems.get(), a_id); }
    TPOSPrintersCfg_Item* Find_byName(const QString& a_name, const QString& a_ignoreId) const;
    bool NameExists(const QString& a_name, const QString& a_ignoreId) const { return Find_byName(a_name, a_ignoreId) != nullptr; }
    void Delete(const QString& a_id);
    QList<TPOSPrintersCfg_Item*> ToArray(TPOSPrintersCfg_OrderBy a_orderBy) const {
        return TPOSPrintersCfg_ListHelper::ToSortedArray(FItems.get(), a_orderBy);
    }
    const TPOSPrintersCfg_ItemList* ReadOnlyList() const { return FItems.get(); }
    int Count() const { return FItems ? int(FItems->size()) : 0; }

    int32_t FVersionNumber = 0;
    TDateTime FLastWriteDT_UTC = 0;

private:
    std::unique_ptr<TPOSPrintersCfg_ItemList> FItems;
};
