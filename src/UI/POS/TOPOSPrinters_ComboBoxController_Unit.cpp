/*
 * Fills a combo box with the logical printer names of a device list and keeps two maps, row to id
 * and id to row, so that callers can work with ids alone. Update rebuilds rows, maps, count and
 * first id together, and the selection methods rely on them matching. The combo is held weakly:
 * once it is gone, selecting changes nothing and reading gives -1.
 */
#include "UI/POS/TOPOSPrinters_ComboBoxController_Unit.h"

#include <QComboBox>
#include <QSignalBlocker>

TOPOSPrinters_ComboBoxController::TOPOSPrinters_ComboBoxController(QComboBox* a_comboBox) : FComboBox_Weak(a_comboBox) {}

TOPOSPrinters_ComboBoxController::~TOPOSPrinters_ComboBoxController() { FComboBox_Weak = nullptr; }

void TOPOSPrinters_ComboBoxController::Clear() {
    // Done before the signals are blocked, so listeners hear that the selection went; the emptying
    // that follows is silent.
    Deselect();
    FDict_ComboBoxIndex_DeviceInfoVMId.clear();
    FDict_DeviceInfoVMId_ComboBoxIndex.clear();
    FComboBox_Printers_FirstDeviceInfoVMId = -1;
    FComboBox_Printers_LogicalPrintersCount = 0;
    if (!FComboBox_Weak) return;
    const QSignalBlocker block(FComboBox_Weak.data());
    FComboBox_Weak->clear();
    FComboBox_Weak->setCurrentIndex(-1);
}

void TOPOSPrinters_ComboBoxController::Update(const TOPOSDeviceInfoList* a_list) {
    if (!a_list) {
        Clear();
        return;
    }
    const QList<TOPOSDeviceInfo*> printers = a_list->ToArray_LogicalNames(TOPOSDeviceKind::oposdk_Printer);
    Deselect();
    FDict_ComboBoxIndex_DeviceInfoVMId.clear();
    FDict_DeviceInfoVMId_ComboBoxIndex.clear();
    FComboBox_Printers_FirstDeviceInfoVMId = -1;
    FComboBox_Printers_LogicalPrintersCount = 0;
    if (!FComboBox_Weak) return;
    const QSignalBlocker block(FComboBox_Weak.data());
    FComboBox_Weak->clear();
    FComboBox_Weak->setCurrentIndex(-1);
    for (const TOPOSDeviceInfo* d : printers) {
        const int row = FComboBox_Weak->count();
        FComboBox_Weak->addItem(d->LogicalName);
        // With ids 7, 9 and 12 the rows are 0, 1 and 2, the first id stays 7 and the count ends at
        // 3.
        if (FComboBox_Printers_FirstDeviceInfoVMId < 0) FComboBox_Printers_FirstDeviceInfoVMId = d->ViewModelId();
        ++FComboBox_Printers_LogicalPrintersCount;
        FDict_ComboBoxIndex_DeviceInfoVMId.insert(row, d->ViewModelId());
        FDict_DeviceInfoVMId_ComboBoxIndex.insert(d->ViewModelId(), row);
    }
    // Qt selects row 0 by itself when the first item enters an empty combo, so the selection is
    // taken off again, still with signals blocked.
    FComboBox_Weak->setCurrentIndex(-1);
}

int32_t TOPOSPrinters_ComboBoxController::GetSelectedVMId() const {
    const int row = Internal_GetSelectedIndex();
    if (row < 0) return -1;
    // A row that other code added to the combo has no entry and gives -1.
    return FDict_ComboBoxIndex_DeviceInfoVMId.value(row, -1);
}

bool TOPOSPrinters_ComboBoxController::SetSelectedVMId(int32_t a_vmId) {
    if (a_vmId <= 0) {
        Deselect();
        return true;
    }
    if (!FDict_DeviceInfoVMId_ComboBoxIndex.contains(a_vmId)) return false;
    Internal_SelectIndex(FDict_DeviceInfoVMId_ComboBoxIndex.value(a_vmId));
    return true;
}

bool TOPOSPrinters_ComboBoxController::SelectFirst() {
    if (FComboBox_Printers_LogicalPrintersCount <= 0) return false;
    return SetSelectedVMId(FComboBox_Printers_FirstDeviceInfoVMId);
}

int TOPOSPrinters_ComboBoxController::Internal_GetSelectedIndex() const {
    if (!FComboBox_Weak || FComboBox_Weak->count() == 0) return -1;
    return FComboBox_Weak->currentIndex();
}

void TOPOSPrinters_ComboBoxController::Internal_SelectIndex(int a_index) {
    if (FComboBox_Weak) FComboBox_Weak->setCurrentIndex(a_index);
}
