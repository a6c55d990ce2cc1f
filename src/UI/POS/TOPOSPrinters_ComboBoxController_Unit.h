#pragma once
// Shows the OPOS printers of a device list in a combo box and maps rows to device view-model ids.

#include <QMap>
#include <QPointer>
#include <cstdint>

#include "Printing/TOPOSDeviceInfo_Unit.h"

class QComboBox;

class TOPOSPrinters_ComboBoxController {
public:
    explicit TOPOSPrinters_ComboBoxController(QComboBox* a_comboBox);
    ~TOPOSPrinters_ComboBoxController();

    void Clear();
    // A null list clears the combo.
    void Update(const TOPOSDeviceInfoList* a_list);
    // -1 when nothing mapped is selected.
    int32_t GetSelectedVMId() const;
    // 0 or less deselects; an unmapped id changes nothing and gives false.
    bool SetSelectedVMId(int32_t a_vmId);
    void Deselect() { Internal_SelectIndex(-1); }
    bool SelectFirst();
    int32_t Count() const { return FComboBox_Printers_LogicalPrintersCount; }
    int Internal_GetSelectedIndex() const;
    void Internal_SelectIndex(int a_index);

private:
    QPointer<QComboBox> FComboBox_Weak;
    QMap<int, int32_t> FDict_ComboBoxIndex_DeviceInfoVMId;
    QMap<int32_t, int> FDict_DeviceInfoVMId_ComboBoxIndex;
    int32_t FComboBox_Printers_FirstDeviceInfoVMId = -1;
    int32_t FComboBox_Printers_LogicalPrintersCount = 0;
};
