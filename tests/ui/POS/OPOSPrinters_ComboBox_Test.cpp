/*
 * Checks that a controller fills a combo box with the named printers of a device list, translates
 * rows to device ids and goes quiet once its combo is gone. One test takes a single controller
 * through filling, selecting, emptying and losing the combo, so each step starts from the state
 * the previous one left. Real ids are above zero, and -1 means no selection.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>

#include "TestSupport.h"
#include "UI/POS/TOPOSPrinters_ComboBoxController_Unit.h"

using namespace Qt::StringLiterals;

namespace OPOSPrinters_ComboBox_Test_detail {

std::unique_ptr<TOPOSDeviceInfo> Device(const QString& a_name, TOPOSDeviceKind a_kind) {
    auto d = std::make_unique<TOPOSDeviceInfo>();
    d->LogicalName = a_name;
    d->DeviceKind = a_kind;
    return d;
}

TEST(OPOSPrintersComboBox, ShowsThePrintersOnlyAndMapsRowsToDeviceIds) {
    calvexa_test::EnsureApp();
    auto combo = std::make_unique<QComboBox>();
    TOPOSPrinters_ComboBoxController c(combo.get());
    TOPOSDeviceInfoList list;
    list.Add(Device(u"TM-T20"_s, TOPOSDeviceKind::oposdk_Printer));
    list.Add(Device(u"Cassetto"_s, TOPOSDeviceKind::oposdk_NotSpecified));
    // A printer without a name gets no row: of the four devices added, two are shown.
    list.Add(Device(QString(), TOPOSDeviceKind::oposdk_Printer));
    list.Add(Device(u"TM-T88"_s, TOPOSDeviceKind::oposdk_Printer));
    const int32_t first = list.GetVMId_byLogicalName(TOPOSDeviceKind::oposdk_Printer, u"TM-T20"_s);
    const int32_t second = list.GetVMId_byLogicalName(TOPOSDeviceKind::oposdk_Printer, u"TM-T88"_s);
    ASSERT_GT(first, 0);
    ASSERT_NE(first, second);

    c.Update(&list);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), u"TM-T88"_s);
    EXPECT_EQ(c.GetSelectedVMId(), -1);  // nothing chosen yet
    EXPECT_TRUE(c.SelectFirst());
    EXPECT_EQ(c.GetSelectedVMId(), first);
    EXPECT_TRUE(c.SetSelectedVMId(second));
    EXPECT_EQ(combo->currentIndex(), 1);
    const int32_t unmapped = list.GetVMId_byLogicalName(TOPOSDeviceKind::oposdk_NotSpecified, u"Cassetto"_s);
    // The device is in the list but has no row: the call is refused and the earlier choice stays.
    EXPECT_FALSE(c.SetSelectedVMId(unmapped));
    EXPECT_EQ(c.GetSelectedVMId(), second);
    // Zero is accepted as a request to select nothing.
    EXPECT_TRUE(c.SetSelectedVMId(0));
    EXPECT_EQ(c.GetSelectedVMId(), -1);

    // This system has no OPOS devices: an empty list leaves nothing to choose.
    TOPOSDeviceInfoList empty;
    c.Update(&empty);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.SelectFirst());
    c.Update(nullptr);
    EXPECT_EQ(combo->count(), 0);

    // A combo destroyed first leaves a controller that does nothing.
    c.Update(&list);
    // Dropped while it holds rows; the calls below must not touch the destroyed combo.
    combo.reset();
    EXPECT_EQ(c.GetSelectedVMId(), -1);
    c.Update(&list);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.SetSelectedVMId(first));
    c.Clear();
}

}  // namespace OPOSPrinters_ComboBox_Test_detail
