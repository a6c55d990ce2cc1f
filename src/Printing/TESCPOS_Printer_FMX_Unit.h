#pragma once
// The printers installed in the system's printing service, found by name: their names, and the
// device, driver and port of one of them. The list comes from the interface's printer service
// behind ISystemPrinterService (installed by the screens); core code only sees this interface.
// No operation raises.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TPrinterDeviceInfo {
public:
    TPrinterDeviceInfo(QString a_device, QString a_driver, QString a_port)
        : FDevice(std::move(a_device)), FDriver(std::move(a_driver)), FPort(std::move(a_port)) {}
    QString FDevice;
    QString FDriver;
    QString FPort;
};

class ISystemPrinterService {
public:
    virtual ~ISystemPrinterService() = default;
    // The installed printers in the service's order; may raise.
    virtual QList<TPrinterDeviceInfo> Printers() const = 0;
};

struct TESCPOS_Printer_FMX {
    TESCPOS_Printer_FMX() = delete;
    // The service asked from now on; null: no printers.
    static void SetService(std::shared_ptr<ISystemPrinterService> a_service);
    static std::shared_ptr<ISystemPrinterService> Service();

    // Device names, or the port when the name is empty; printers with neither are skipped.
    static QStringList GetPrintersName();
    // The name equals the device, driver or port, ASCII letters compared without case.
    static bool PrinterDevice_CompareName(const TPrinterDeviceInfo* a_printer, const QString& a_name);
    static std::unique_ptr<TPrinterDeviceInfo> FindPrinter_byName(const QString& a_name);
    static QString GetPort(const QString& a_name);
};
