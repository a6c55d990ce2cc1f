#include "UI/POS/TSystemPrinterService_Qt_Unit.h"

#include <QPrinterInfo>

QList<TPrinterDeviceInfo> TSystemPrinterService_Qt::Printers() const {
    QList<TPrinterDeviceInfo> result;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo& p : printers) {
        // Qt gives no port: the printer's name stands for it, the make and model for the driver.
        result.append(TPrinterDeviceInfo(p.printerName(), p.makeAndModel(), p.printerName()));
    }
    return result;
}

void TSystemPrinterService_Qt::Install() { TESCPOS_Printer_FMX::SetService(std::make_shared<TSystemPrinterService_Qt>()); }
