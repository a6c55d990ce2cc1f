#include "TPOSPrintersCfg_Unit.h"

TPOSPrintersCfg_Item::TPOSPrintersCfg_Item() { Clear(); }

TPOSPrintersCfg_Item::~TPOSPrintersCfg_Item() = default;

void TPOSPrintersCfg_Item::Clear() { FCodePage_asESCPOSn = -1; }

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
    FCodePage_asESCPOSn = a_source->FCodePage_asESCPOSn;
}
