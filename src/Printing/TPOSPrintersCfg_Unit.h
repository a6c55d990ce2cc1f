#pragma once
// One configured receipt printer. Only what the ESC/POS document base needs is here yet: the
// code table it prints with and a deep copy of the item.

#include <cstdint>
#include <memory>

class TPOSPrintersCfg_Item {
public:
    TPOSPrintersCfg_Item();
    virtual ~TPOSPrintersCfg_Item();
    TPOSPrintersCfg_Item(const TPOSPrintersCfg_Item&) = delete;
    TPOSPrintersCfg_Item& operator=(const TPOSPrintersCfg_Item&) = delete;

    void Clear();
    // A new item with every setting of this one; the caller owns it.
    std::unique_ptr<TPOSPrintersCfg_Item> DeepClone() const;
    // Copies every setting; a null source clears the item.
    void DeepCopyFrom(const TPOSPrintersCfg_Item* a_source);

    // The ESC t number of the printer's character code table; negative means the default.
    int32_t FCodePage_asESCPOSn = -1;
};
