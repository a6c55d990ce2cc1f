/*
 * Checks how system printers are listed and looked up by name, using a fake service in place of
 * the real printing system. A guard installs the fake for the length of a test; the test fills its
 * list or makes it fail, then calls the static functions of TESCPOS_Printer_FMX.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Printing/TESCPOS_Printer_FMX_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace SystemPrinterLookup_Test_detail {

class FakeService : public ISystemPrinterService {
public:
    QList<TPrinterDeviceInfo> List;
    bool Fail = false;
    QList<TPrinterDeviceInfo> Printers() const override {
        if (Fail) throw Exception(u"printing system down"_s);
        return List;
    }
};

struct ServiceGuard {
    // Shared with the installed service, so a test can change List or Fail after installing it.
    std::shared_ptr<FakeService> S = std::make_shared<FakeService>();
    ServiceGuard() { TESCPOS_Printer_FMX::SetService(S); }
    // The service is static state, so it is taken out here to keep the fake from reaching later
    // tests.
    ~ServiceGuard() { TESCPOS_Printer_FMX::SetService(nullptr); }
};

TEST(SystemPrinterLookup, NamesAndLookups) {
    ServiceGuard g;
    // The second printer has no device name and is listed by its port. The third has neither and
    // is left out of the names. The fourth differs from the first only in letter case.
    g.S->List = {TPrinterDeviceInfo(u"TM-T20"_s, u"EpsonDrv"_s, u"usb://1"_s), TPrinterDeviceInfo(QString(), u"Generic"_s, u"lpt1"_s),
                 TPrinterDeviceInfo(QString(), u"x"_s, QString()), TPrinterDeviceInfo(u"tm-t20"_s, u"Other"_s, u"usb://2"_s)};
    EXPECT_EQ(TESCPOS_Printer_FMX::GetPrintersName(), (QStringList{u"TM-T20"_s, u"lpt1"_s, u"tm-t20"_s}));
    EXPECT_EQ(TESCPOS_Printer_FMX::GetPort(u"tm-T20"_s), u"usb://1"_s);  // the first match wins
    EXPECT_EQ(TESCPOS_Printer_FMX::FindPrinter_byName(u"LPT1"_s)->FDriver, u"Generic"_s);
    // The driver name finds a printer as well.
    EXPECT_EQ(TESCPOS_Printer_FMX::FindPrinter_byName(u"epsondrv"_s)->FDevice, u"TM-T20"_s);
    EXPECT_EQ(TESCPOS_Printer_FMX::FindPrinter_byName(u"nope"_s), nullptr);
    EXPECT_FALSE(TESCPOS_Printer_FMX::PrinterDevice_CompareName(nullptr, u"x"_s));
    EXPECT_FALSE(TESCPOS_Printer_FMX::PrinterDevice_CompareName(&g.S->List[0], QString()));
    // Only ASCII letters fold.
    const TPrinterDeviceInfo accented(u"Stampante\u00C0"_s, QString(), QString());
    EXPECT_FALSE(TESCPOS_Printer_FMX::PrinterDevice_CompareName(&accented, u"stampante\u00E0"_s));
    EXPECT_TRUE(TESCPOS_Printer_FMX::PrinterDevice_CompareName(&accented, u"STAMPANTE\u00C0"_s));
}

TEST(SystemPrinterLookup, AFailingServiceGivesNothingAndRaisesNothing) {
    ServiceGuard g;
    g.S->Fail = true;
    EXPECT_TRUE(TESCPOS_Printer_FMX::GetPrintersName().isEmpty());
    EXPECT_EQ(TESCPOS_Printer_FMX::FindPrinter_byName(u"x"_s), nullptr);
    EXPECT_TRUE(TESCPOS_Printer_FMX::GetPort(u"x"_s).isEmpty());
    // Having no service at all gives the same empty list as a failing one.
    TESCPOS_Printer_FMX::SetService(nullptr);
    EXPECT_TRUE(TESCPOS_Printer_FMX::GetPrintersName().isEmpty());
}

}  // namespace SystemPrinterLookup_Test_detail
