#include "Printing/TPOSPrintersCfg_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TESCPOS_ImageResources_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace {

template <typename T>
std::unique_ptr<T> CloneOf(const T* a_self) {
    auto out = std::make_unique<T>();
    *out = *a_self;
    return out;
}

template <typename T>
void CopyOf(T* a_self, const T* a_source) {
    if (a_source)
        *a_self = *a_source;
    else
        a_self->Clear();
}

}  // namespace

std::unique_ptr<TESCPOSPrinter_Cfg_EthernetConnection> TESCPOSPrinter_Cfg_EthernetConnection::DeepClone() const { return CloneOf(this); }
void TESCPOSPrinter_Cfg_EthernetConnection::DeepCopyFrom(const TESCPOSPrinter_Cfg_EthernetConnection* a_source) { CopyOf(this, a_source); }
std::unique_ptr<TESCPOSPrinter_Cfg_Raw9100Connection> TESCPOSPrinter_Cfg_Raw9100Connection::DeepClone() const { return CloneOf(this); }
void TESCPOSPrinter_Cfg_Raw9100Connection::DeepCopyFrom(const TESCPOSPrinter_Cfg_Raw9100Connection* a_source) { CopyOf(this, a_source); }
std::unique_ptr<TESCPOSPrinter_Cfg_BluetoothConnection> TESCPOSPrinter_Cfg_BluetoothConnection::DeepClone() const { return CloneOf(this); }
void TESCPOSPrinter_Cfg_BluetoothConnection::DeepCopyFrom(const TESCPOSPrinter_Cfg_BluetoothConnection* a_source) { CopyOf(this, a_source); }
std::unique_ptr<TESCPOSPrinter_Cfg_OPOSConnection> TESCPOSPrinter_Cfg_OPOSConnection::DeepClone() const { return CloneOf(this); }
void TESCPOSPrinter_Cfg_OPOSConnection::DeepCopyFrom(const TESCPOSPrinter_Cfg_OPOSConnection* a_source) { CopyOf(this, a_source); }
std::unique_ptr<TESCPOSPrinter_Cfg_VirtualPortConnection> TESCPOSPrinter_Cfg_VirtualPortConnection::DeepClone() const { return CloneOf(this); }
void TESCPOSPrinter_Cfg_VirtualPortConnection::DeepCopyFrom(const TESCPOSPrinter_Cfg_VirtualPortConnection* a_source) { CopyOf(this, a_source); }
std::unique_ptr<TPOSPrinter_Cfg_CacheDrawer> TPOSPrinter_Cfg_CacheDrawer::DeepClone() const { return CloneOf(this); }
void TPOSPrinter_Cfg_CacheDrawer::DeepCopy(const TPOSPrinter_Cfg_CacheDrawer* a_source) { CopyOf(this, a_source); }
std::unique_ptr<TPOSPrinter_Cfg_BuzzerSound> TPOSPrinter_Cfg_BuzzerSound::DeepClone() const { return CloneOf(this); }
void TPOSPrinter_Cfg_BuzzerSound::DeepCopy(const TPOSPrinter_Cfg_BuzzerSound* a_source) { CopyOf(this, a_source); }

TESCPOS_DLE_DC4_Pin TPOSPrinter_Cfg_CacheDrawer::DrawerNum_to_ESCPOSPin() const {
    if (FDrawerNum == 1) return TESCPOS_DLE_DC4_Pin::Pin2;
    if (FDrawerNum == 2) return TESCPOS_DLE_DC4_Pin::Pin5;
    ESCPOS_RaiseErrorMessage();
}

QString TPOSPrinter_Cfg_CacheDrawer::DrawerNum_to_ePOSDrawer() const {
    if (FDrawerNum == 1) return u"drawer_1"_s;
    if (FDrawerNum == 2) return u"drawer_2"_s;
    ESCPOS_RaiseErrorMessage();
}

QString TPOSPrinter_Cfg_CacheDrawer::GetePOS_ONTime() const {
    if (FTimeOnMSec <= 119) return u"pulse_100"_s;
    if (FTimeOnMSec <= 219) return u"pulse_200"_s;
    if (FTimeOnMSec <= 319) return u"pulse_300"_s;
    if (FTimeOnMSec <= 419) return u"pulse_400"_s;
    return u"pulse_500"_s;
}

TPOSPrintersCfg_Item::TPOSPrintersCfg_Item()
    : FConnectionParams_Ethernet(std::make_unique<TESCPOSPrinter_Cfg_EthernetConnection>()),
      FConnectionParams_Bluetooth(std::make_unique<TESCPOSPrinter_Cfg_BluetoothConnection>()),
      FConnectionParams_OPOS(std::make_unique<TESCPOSPrinter_Cfg_OPOSConnection>()),
      FConnectionParams_Raw9100(std::make_unique<TESCPOSPrinter_Cfg_Raw9100Connection>()),
      FConnectionParams_Serial(std::make_unique<TESCPOSPrinter_Cfg_VirtualPortConnection>()),
      FPrinterPhys(std::make_unique<TPrinterPhys>()),
      FCacheDrawer(std::make_unique<TPOSPrinter_Cfg_CacheDrawer>()),
      FBuzzerSound(std::make_unique<TPOSPrinter_Cfg_BuzzerSound>()) {
    Clear();
}

TPOSPrintersCfg_Item::~TPOSPrintersCfg_Item() = default;

void TPOSPrintersCfg_Item::Clear() {
    FPrinterCfgId.clear();
    FLastWriteDT_UTC = 0;
    FEnabled = true;
    FFriendlyName.clear();
    FLocation.clear();
    FDriverType = TESCPOSPrinter_DriverType::epdt_NotSpecified;
    FConnectionParams_Ethernet->Clear();
    FConnectionParams_Bluetooth->Clear();
    FConnectionParams_OPOS->Clear();
    FConnectionParams_Raw9100->Clear();
    FConnectionParams_Serial->Clear();
    FEmitAs = TESCPOSPrinter_EmitAs::epea_NotSpecified;
    FCodePage_asESCPOSn = -1;
    FEPOSLanguage.clear();
    FKnownPrinterId = 0;
    FPrinterPhys->Clear();
    FPrintReceipts = false;
    FPrintDockets = false;
    FPrintDockets_ProductionServiceNum = 0;
    FCacheDrawer->Clear();
    if (!FBuzzerSound) FBuzzerSound = std::make_unique<TPOSPrinter_Cfg_BuzzerSound>();
    FBuzzerSound->Clear();
}

std::unique_ptr<TPOSPrintersCfg_Item> TPOSPrintersCfg_Item::DeepClone() const {
    auto out = std::make_unique<TPOSPrintersCfg_Item>();
    out->DeepCopyFrom(this);
    return out;
}

void TPOSPrintersCfg_Item::DeepCopyFrom(const TPOSPrintersCfg_Item* a_source) {
    if (!a_source) {
        Clear();
        return;
    }
    if (a_source == this) return;
    FPrinterCfgId = a_source->FPrinterCfgId;
    FLastWriteDT_UTC = a_source->FLastWriteDT_UTC;
    FEnabled = a_source->FEnabled;
    FFriendlyName = a_source->FFriendlyName;
    FLocation = a_source->FLocation;
    FDriverType = a_source->FDriverType;
    FConnectionParams_Ethernet->DeepCopyFrom(a_source->FConnectionParams_Ethernet.get());
    FConnectionParams_Bluetooth->DeepCopyFrom(a_source->FConnectionParams_Bluetooth.get());
    FConnectionParams_OPOS->DeepCopyFrom(a_source->FConnectionParams_OPOS.get());
    FConnectionParams_Raw9100->DeepCopyFrom(a_source->FConnectionParams_Raw9100.get());
    FConnectionParams_Serial->DeepCopyFrom(a_source->FConnectionParams_Serial.get());
    FEmitAs = a_source->FEmitAs;
    FCodePage_asESCPOSn = a_source->FCodePage_asESCPOSn;
    FEPOSLanguage = a_source->FEPOSLanguage;
    FKnownPrinterId = a_source->FKnownPrinterId;
    FPrinterPhys->DeepCopyFrom(a_source->FPrinterPhys.get());
    FPrintReceipts = a_source->FPrintReceipts;
    FPrintDockets = a_source->FPrintDockets;
    FPrintDockets_ProductionServiceNum = a_source->FPrintDockets_ProductionServiceNum;
    FCacheDrawer->DeepCopy(a_source->FCacheDrawer.get());
    if (!FBuzzerSound) FBuzzerSound = std::make_unique<TPOSPrinter_Cfg_BuzzerSound>();
    FBuzzerSound->DeepCopy(a_source->FBuzzerSound.get());
}

void TPOSPrintersCfg_Item::TouchLastWriteDT() { FLastWriteDT_UTC = POSReceiptLayout_DefaultDateTime(); }

QString TPOSPrintersCfg_Item::ResolveAddress() const {
    switch (FDriverType) {
        case TESCPOSPrinter_DriverType::epdt_NotSpecified: return u"Non specificato"_s;
        case TESCPOSPrinter_DriverType::epdt_ePOS_Print:
            return FConnectionParams_Ethernet->Address + u' ' + FConnectionParams_Ethernet->DeviceId;
        case TESCPOSPrinter_DriverType::epdt_Port9100: return FConnectionParams_Raw9100->Address;
        case TESCPOSPrinter_DriverType::epdt_OPOS: return FConnectionParams_OPOS->PrinterLogicalName;
        case TESCPOSPrinter_DriverType::epdt_VirtualPort: return FConnectionParams_Serial->PortName;
    }
    return QString();
}

void TPOSPrintersCfg_Item::SetDefault_CodePage_asESCPOSn() {
    FCodePage_asESCPOSn = TPOSPrinter_CodePage_Helper::GetDefaultESCPOSn_forCurrentLocale();
}

int32_t TPOSPrintersCfg_Item::Get_CodePage_asESCPOSn_or_Default() const {
    return FCodePage_asESCPOSn >= 0 ? FCodePage_asESCPOSn : TPOSPrinter_CodePage_Helper::GetDefaultESCPOSn_forCurrentLocale();
}

void TPOSPrintersCfg_Item::SetDefault_EPOSLanguage() {
    FEPOSLanguage = TPOSPrinter_CodePage_Helper::GetDefault_ePOSPrintLanguage_forCurrentLocale();
}

QString TPOSPrintersCfg_Item::Get_EPOSLanguage_or_Default() const {
    return !FEPOSLanguage.isEmpty() ? FEPOSLanguage : TPOSPrinter_CodePage_Helper::GetDefault_ePOSPrintLanguage_forCurrentLocale();
}

QList<TESCPOSPrinter_DriverType> TESCPOSPrinter_DriverTypeHelper::All() {
    using D = TESCPOSPrinter_DriverType;
    return {D::epdt_NotSpecified, D::epdt_ePOS_Print, D::epdt_Port9100, D::epdt_OPOS, D::epdt_VirtualPort};
}

QString TESCPOSPrinter_DriverTypeHelper::ToDisplayText(TESCPOSPrinter_DriverType a_value) {
    switch (a_value) {
        case TESCPOSPrinter_DriverType::epdt_NotSpecified: return u"Non specificato"_s;
        case TESCPOSPrinter_DriverType::epdt_ePOS_Print: return u"ePOS-Print"_s;
        case TESCPOSPrinter_DriverType::epdt_Port9100: return u"Direct-Print"_s;
        case TESCPOSPrinter_DriverType::epdt_OPOS: return u"OPOS"_s;
        case TESCPOSPrinter_DriverType::epdt_VirtualPort: return u"Porta virtuale"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

QString TESCPOSPrinter_DriverTypeHelper::ImageName(TESCPOSPrinter_DriverType a_value) {
    switch (a_value) {
        case TESCPOSPrinter_DriverType::epdt_NotSpecified: return QString();
        case TESCPOSPrinter_DriverType::epdt_ePOS_Print:
        case TESCPOSPrinter_DriverType::epdt_Port9100: return u"img_twotone_wifi_black_48dp"_s;
        case TESCPOSPrinter_DriverType::epdt_OPOS: return u"img_twotone_usb_black_48dp"_s;
        case TESCPOSPrinter_DriverType::epdt_VirtualPort: return u"img_twotone_settings_ethernet_black_48dp"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

QImage TESCPOSPrinter_DriverTypeHelper::ToBitmap(TESCPOSPrinter_DriverType a_value) {
    const QString name = ImageName(a_value);
    return name.isEmpty() ? QImage() : TESCPOS_ImageResources::Load(name);
}

void TESCPOSPrinter_DriverTypeHelper::AssignBitmapTo(TESCPOSPrinter_DriverType a_value, QImage* a_dest) {
    if (a_dest) *a_dest = ToBitmap(a_value);
}

TPOSPrintersCfg_Item* TPOSPrintersCfg_ListHelper::Find(const TPOSPrintersCfg_ItemList* a_list, const QString& a_id) {
    if (!a_list) return nullptr;
    for (const auto& item : *a_list)
        if (item && item->FPrinterCfgId == a_id) return item.get();
    return nullptr;
}

QList<TPOSPrintersCfg_Item*> TPOSPrintersCfg_ListHelper::Select_byProductionService(const TPOSPrintersCfg_ItemList* a_list,
                                                                                    int32_t a_num, TPOSPrintersCfg_OrderBy a_orderBy) {
    QList<TPOSPrintersCfg_Item*> out;
    if (!a_list) return out;
    for (const auto& item : *a_list)
        if (item && item->FPrintDockets && item->FPrintDockets_ProductionServiceNum == a_num) out.append(item.get());
    if (a_orderBy != TPOSPrintersCfg_OrderBy::ppcob_None) Sort(out, a_orderBy);
    return out;
}

QList<TPOSPrintersCfg_Item*> TPOSPrintersCfg_ListHelper::ToSortedArray(const TPOSPrintersCfg_ItemList* a_list,
                                                                       TPOSPrintersCfg_OrderBy a_orderBy) {
    QList<TPOSPrintersCfg_Item*> out;
    if (!a_list) return out;
    for (const auto& item : *a_list)
        if (item) out.append(item.get());
    if (!out.isEmpty() && a_orderBy != TPOSPrintersCfg_OrderBy::ppcob_None) Sort(out, a_orderBy);
    return out;
}

void TPOSPrintersCfg_ListHelper::Sort(QList<TPOSPrintersCfg_Item*>& a_array, TPOSPrintersCfg_OrderBy a_orderBy) {
    enum Key { kName, kLocation, kEnabled, kDriver };
    Key keys[4];
    switch (a_orderBy) {
        case TPOSPrintersCfg_OrderBy::ppcob_None:
        case TPOSPrintersCfg_OrderBy::ppcob_FriendlyName: keys[0] = kName, keys[1] = kLocation, keys[2] = kEnabled, keys[3] = kDriver; break;
        case TPOSPrintersCfg_OrderBy::ppcob_Location: keys[0] = kLocation, keys[1] = kName, keys[2] = kEnabled, keys[3] = kDriver; break;
        case TPOSPrintersCfg_OrderBy::ppcob_EnabledState: keys[0] = kEnabled, keys[1] = kName, keys[2] = kLocation, keys[3] = kDriver; break;
        case TPOSPrintersCfg_OrderBy::ppcob_ConnectionType: keys[0] = kDriver, keys[1] = kName, keys[2] = kLocation, keys[3] = kEnabled; break;
        default: ESCPOS_RaiseErrorMessage();
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    auto cmp = [&](const TPOSPrintersCfg_Item* a, const TPOSPrintersCfg_Item* b) {
        for (Key k : keys) {
            int c = 0;
            switch (k) {
                case kName: c = collator.compare(a->FFriendlyName, b->FFriendlyName); break;
                case kLocation: c = collator.compare(a->FLocation, b->FLocation); break;
                case kEnabled: c = int(a->FEnabled) - int(b->FEnabled); break;
                case kDriver: c = int(a->FDriverType) - int(b->FDriverType); break;
            }
            if (c != 0) return c < 0;
        }
        return false;
    };
    std::sort(a_array.begin(), a_array.end(), cmp);
}

TPOSPrintersCfg::TPOSPrintersCfg() : FItems(std::make_unique<TPOSPrintersCfg_ItemList>()) {}
TPOSPrintersCfg::~TPOSPrintersCfg() = default;

void TPOSPrintersCfg::Clear() {
    FVersionNumber = 0;
    FLastWriteDT_UTC = 0;
    if (FItems) FItems->clear();
}

void TPOSPrintersCfg::TouchLastWriteDT() {
    ++FVersionNumber;
    FLastWriteDT_UTC = POSReceiptLayout_DefaultDateTime();
}

std::unique_ptr<TPOSPrintersCfg> TPOSPrintersCfg::DeepClone() const {
    auto out = std::make_unique<TPOSPrintersCfg>();
    out->DeepCopy(this);
    return out;
}

void TPOSPrintersCfg::DeepCopy(const TPOSPrintersCfg* a_source) {
    if (!a_source || a_source == this) return;
    FVersionNumber = a_source->FVersionNumber;
    FLastWriteDT_UTC = a_source->FLastWriteDT_UTC;
    if (!FItems) FItems = std::make_unique<TPOSPrintersCfg_ItemList>();
    FItems->clear();
    if (!a_source->FItems) return;
    for (const auto& item : *a_source->FItems)
        if (item) FItems->push_back(item->DeepClone());
}

void TPOSPrintersCfg::Add(std::unique_ptr<TPOSPrintersCfg_Item>& a_item) {
    if (!a_item) return;
    if (a_item->FPrinterCfgId.isEmpty() || Find(a_item->FPrinterCfgId)) ESCPOS_RaiseErrorMessage();
    FItems->push_back(std::move(a_item));
}

TPOSPrintersCfg_Item* TPOSPrintersCfg::Find_byName(const QString& a_name, const QString& a_ignoreId) const {
    if (!FItems) return nullptr;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const auto& item : *FItems) {
        if (!item) continue;
        if (!a_ignoreId.isEmpty() && item->FPrinterCfgId == a_ignoreId) continue;
        if (collator.compare(item->FFriendlyName, a_name) == 0) return item.get();
    }
    return nullptr;
}

void TPOSPrintersCfg::Delete(const QString& a_id) {
    if (!FItems) return;
    auto it = std::find_if(FItems->begin(), FItems->end(), [&](const auto& i) { return i && i->FPrinterCfgId == a_id; });
    if (it != FItems->end()) FItems->erase(it);
}
