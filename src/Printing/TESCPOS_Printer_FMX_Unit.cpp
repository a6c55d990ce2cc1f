/*
 * Keeps one process-wide printer service behind a mutex and answers name and port lookups from it.
 * Each lookup asks the service for a new list, so nothing is cached. With no service set, or when
 * listing throws, lookups give an empty result instead of an error.
 */
#include "Printing/TESCPOS_Printer_FMX_Unit.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_lock;
std::shared_ptr<ISystemPrinterService> g_service;

// Only A to Z fold; other letters compare as they are.
bool SameAsciiCaseless(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Upper and lower case ASCII letters lie 32 apart, so 'a' (97) becomes 'A' (65); 'è' and
        // 'È' stay different.
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

QList<TPrinterDeviceInfo> Printers() {
    // The local shared_ptr keeps the service alive through the call even if SetService swaps it
    // meanwhile, and g_lock is already free while the printers are listed.
    const auto service = TESCPOS_Printer_FMX::Service();
    if (!service) return {};
    return service->Printers();
}

}  // namespace

void TESCPOS_Printer_FMX::SetService(std::shared_ptr<ISystemPrinterService> a_service) {
    QMutexLocker lock(&g_lock);
    // The former service may be destroyed here with g_lock held; its destructor must not call
    // Service or SetService, as QMutex is not recursive.
    g_service = std::move(a_service);
}

std::shared_ptr<ISystemPrinterService> TESCPOS_Printer_FMX::Service() {
    QMutexLocker lock(&g_lock);
    return g_service;
}

QStringList TESCPOS_Printer_FMX::GetPrintersName() {
    try {
        QStringList out;
        for (const TPrinterDeviceInfo& p : Printers()) {
            // The port stands in for a missing device name, and FindPrinter_byName accepts it too;
            // entries with neither are left out.
            if (!p.FDevice.isEmpty()) out << p.FDevice;
            else if (!p.FPort.isEmpty()) out << p.FPort;
        }
        return out;
    } catch (...) {
        return {};
    }
}

bool TESCPOS_Printer_FMX::PrinterDevice_CompareName(const TPrinterDeviceInfo* a_printer, const QString& a_name) {
    // An empty name would otherwise match any printer that has an empty field.
    if (!a_printer || a_name.isEmpty()) return false;
    // Printers can share a driver, so a search by driver name finds the first one listed.
    return SameAsciiCaseless(a_name, a_printer->FDevice) || SameAsciiCaseless(a_name, a_printer->FDriver) || SameAsciiCaseless(a_name, a_printer->FPort);
}

// Returns a copy because the list being searched is a temporary that ends with the loop.
std::unique_ptr<TPrinterDeviceInfo> TESCPOS_Printer_FMX::FindPrinter_byName(const QString& a_name) {
    try {
        for (const TPrinterDeviceInfo& p : Printers())
            if (PrinterDevice_CompareName(&p, a_name)) return std::make_unique<TPrinterDeviceInfo>(p);
    } catch (...) {
    }
    return nullptr;
}

QString TESCPOS_Printer_FMX::GetPort(const QString& a_name) {
    const auto p = FindPrinter_byName(a_name);
    // Empty both when no printer matches and when the match has no port.
    return p ? p->FPort : QString();
}
