#pragma once
// The printers installed in the system's printing service, read through Qt's printer list.
// Install() makes it the service the receipt printer lookups ask.

#include "Printing/TESCPOS_Printer_FMX_Unit.h"

class TSystemPrinterService_Qt : public ISystemPrinterService {
public:
    QList<TPrinterDeviceInfo> Printers() const override;
    static void Install();
};
