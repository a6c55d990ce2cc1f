/*
 * Tests the printer configuration: single items with their parameter blocks, the list that owns
 * them, and the helpers that sort, select and describe them. Item builds a configuration, the list
 * takes it over in Add, and lookups then return plain pointers to objects the list still owns. Ids
 * reduces a result to its ids, so that an order can be compared in one line. No printer or network
 * is used.
 */
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "Printing/TPOSPrintersCfg_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrintersCfg_Test_detail {

using D = TESCPOSPrinter_DriverType;
using O = TPOSPrintersCfg_OrderBy;

// The defaults give an enabled raw printer without a location, so a test names only the settings
// it depends on.
std::unique_ptr<TPOSPrintersCfg_Item> Item(const QString& a_id, const QString& a_name, const QString& a_location = QString(),
                                           bool a_enabled = true, D a_driver = D::epdt_Port9100) {
    auto i = std::make_unique<TPOSPrintersCfg_Item>();
    i->FPrinterCfgId = a_id;
    i->FFriendlyName = a_name;
    i->FLocation = a_location;
    i->FEnabled = a_enabled;
    i->FDriverType = a_driver;
    return i;
}

QStringList Ids(const QList<TPOSPrintersCfg_Item*>& a_items) {
    QStringList out;
    for (auto* i : a_items) out << i->FPrinterCfgId;
    return out;
}

// -1 means that no code page was chosen and yields 19, while 0 is a real page and must not be
// taken for unset. An enabled drawer needs no pulse until it has a number. Number 2 maps to pin 5
// and drawer_2, and 3 makes both conversions throw.
TEST(ReceiptPrintersCfg, ANewItemHasTheDefaultsAndZeroIsAValidCodePage) {
    TPOSPrintersCfg_Item i;
    EXPECT_EQ(i.FCodePage_asESCPOSn, -1);
    EXPECT_EQ(i.Get_CodePage_asESCPOSn_or_Default(), 19);
    i.FCodePage_asESCPOSn = 0;
    EXPECT_EQ(i.Get_CodePage_asESCPOSn_or_Default(), 0);
    EXPECT_EQ(i.Get_EPOSLanguage_or_Default(), u"it"_s);
    EXPECT_TRUE(i.FEnabled);
    EXPECT_TRUE(i.CacheDrawer().FIsEnabled);
    EXPECT_FALSE(i.CacheDrawer().NeedPulse());
    i.CacheDrawer().FDrawerNum = 2;
    EXPECT_TRUE(i.CacheDrawer().NeedPulse());
    EXPECT_EQ(i.CacheDrawer().DrawerNum_to_ePOSDrawer(), u"drawer_2"_s);
    EXPECT_EQ(i.CacheDrawer().DrawerNum_to_ESCPOSPin(), TESCPOS_DLE_DC4_Pin::Pin5);
    i.CacheDrawer().FDrawerNum = 3;
    EXPECT_THROW(i.CacheDrawer().DrawerNum_to_ESCPOSPin(), std::exception);
    EXPECT_THROW(i.CacheDrawer().DrawerNum_to_ePOSDrawer(), std::exception);
    EXPECT_EQ(i.BuzzerSound()->FCycleTimeMs, -1);
    EXPECT_EQ(i.ConnectionParams_Raw9100().Port, 0);
}

// The limits lie 20 ms above the round values: 119 still gives pulse_100 and 120 already gives
// pulse_200. Values below the range, negative ones included, end at pulse_100, and large ones such
// as 5000 at pulse_500.
TEST(ReceiptPrintersCfg, PulseNamesOfTheOnTime) {
    const std::pair<int, const char*> cases[] = {{-5, "pulse_100"}, {0, "pulse_100"}, {119, "pulse_100"}, {120, "pulse_200"},
                                                 {219, "pulse_200"}, {220, "pulse_300"}, {419, "pulse_400"}, {420, "pulse_500"},
                                                 {5000, "pulse_500"}};
    TPOSPrinter_Cfg_CacheDrawer d;
    for (const auto& [ms, name] : cases) {
        d.FTimeOnMSec = ms;
        EXPECT_EQ(d.GetePOS_ONTime(), QString::fromLatin1(name)) << ms;
    }
}

// Each driver type shows the address from its own parameter block. For ePOS that is address, space
// and device id, so with both empty a single space remains. An unknown type gives an empty string
// and does not throw.
TEST(ReceiptPrintersCfg, TheAddressShownFollowsTheDriverType) {
    TPOSPrintersCfg_Item i;
    EXPECT_EQ(i.ResolveAddress(), u"Non specificato"_s);
    i.FDriverType = D::epdt_ePOS_Print;
    EXPECT_EQ(i.ResolveAddress(), u" "_s);
    i.ConnectionParams_Ethernet().Address = u"10.0.0.5"_s;
    i.ConnectionParams_Ethernet().DeviceId = u"local_printer"_s;
    EXPECT_EQ(i.ResolveAddress(), u"10.0.0.5 local_printer"_s);
    i.FDriverType = D::epdt_Port9100;
    i.ConnectionParams_Raw9100().Address = u"10.0.0.6"_s;
    EXPECT_EQ(i.ResolveAddress(), u"10.0.0.6"_s);
    i.FDriverType = D::epdt_OPOS;
    i.ConnectionParams_OPOS().PrinterLogicalName = u"TM-T20"_s;
    EXPECT_EQ(i.ResolveAddress(), u"TM-T20"_s);
    i.FDriverType = D::epdt_VirtualPort;
    i.ConnectionParams_Serial().PortName = u"/dev/ttyUSB0"_s;
    EXPECT_EQ(i.ResolveAddress(), u"/dev/ttyUSB0"_s);
    i.FDriverType = D(9);
    EXPECT_EQ(i.ResolveAddress(), QString());
}

// The source differs from the defaults, for example by being disabled, so that a setting left out
// of the copy shows up. The clone must have a drawer object of its own, or editing one item would
// change the other. Copying from null returns the item to its defaults, enabled and with code page
// -1.
TEST(ReceiptPrintersCfg, DeepCloneCopiesEverySettingAndANullSourceClears) {
    auto a = Item(u"A"_s, u"Cassa"_s, u"Bar"_s, false, D::epdt_ePOS_Print);
    a->ConnectionParams_Ethernet().DeviceId = u"dev"_s;
    a->ConnectionParams_Bluetooth().BTDeviceName = u"bt"_s;
    a->FCodePage_asESCPOSn = 2;
    a->FKnownPrinterId = 30;
    a->PrinterPhys().CharactersPerLine_fontA = 42;
    a->CacheDrawer().FDrawerNum = 1;
    a->BuzzerSound()->FFunctionId = TESCPOS_Buzzer_FXId::epbfxid_Fx97;
    a->FPrintDockets_ProductionServiceNum = 7;
    auto b = a->DeepClone();
    EXPECT_EQ(b->FPrinterCfgId, u"A"_s);
    EXPECT_EQ(b->FLocation, u"Bar"_s);
    EXPECT_FALSE(b->FEnabled);
    EXPECT_EQ(b->ConnectionParams_Ethernet().DeviceId, u"dev"_s);
    EXPECT_EQ(b->ConnectionParams_Bluetooth().BTDeviceName, u"bt"_s);
    EXPECT_EQ(b->FCodePage_asESCPOSn, 2);
    EXPECT_EQ(b->PrinterPhys().CharactersPerLine_fontA, 42);
    EXPECT_EQ(b->CacheDrawer().FDrawerNum, 1);
    EXPECT_EQ(b->BuzzerSound()->FFunctionId, TESCPOS_Buzzer_FXId::epbfxid_Fx97);
    EXPECT_EQ(b->FPrintDockets_ProductionServiceNum, 7);
    EXPECT_NE(&b->CacheDrawer(), &a->CacheDrawer());
    b->DeepCopyFrom(nullptr);
    EXPECT_TRUE(b->FPrinterCfgId.isEmpty());
    EXPECT_TRUE(b->FEnabled);
    EXPECT_EQ(b->FCodePage_asESCPOSn, -1);
}

// Add empties the caller's pointer only when it accepts the item; after a refusal the caller still
// owns it. A null item is ignored without an exception. Ids are case-sensitive, so a is accepted
// next to A. Deleting an unknown id changes nothing, and Find returns null for a missing one.
TEST(ReceiptPrintersCfg, AddRefusesEmptyAndTakenIdsAndTheCallerKeepsTheItem) {
    TPOSPrintersCfg list;
    list.Add(Item(u"A"_s, u"Uno"_s));
    std::unique_ptr<TPOSPrintersCfg_Item> none;
    list.Add(none);
    EXPECT_EQ(list.Count(), 1);
    auto empty = Item(QString(), u"Due"_s);
    EXPECT_THROW(list.Add(empty), std::exception);
    EXPECT_NE(empty, nullptr);
    auto dup = Item(u"A"_s, u"Tre"_s);
    EXPECT_THROW(list.Add(dup), std::exception);
    EXPECT_NE(dup, nullptr);
    auto lower = Item(u"a"_s, u"Quattro"_s);
    list.Add(lower);
    EXPECT_EQ(lower, nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find(u"a"_s)->FFriendlyName, u"Quattro"_s);
    list.Delete(u"zz"_s);
    EXPECT_EQ(list.Count(), 2);
    list.Delete(u"A"_s);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Find(u"A"_s), nullptr);
}

// The second argument is an id to leave out of the search. Asking for A's name on behalf of A
// finds no clash, while the same question for B does. Names ignore case, unlike ids.
TEST(ReceiptPrintersCfg, NamesAreFoundWithoutRegardToCaseSkippingTheOwnId) {
    TPOSPrintersCfg list;
    list.Add(Item(u"A"_s, u"Cassa Bar"_s));
    EXPECT_EQ(list.Find_byName(u"cassa bar"_s, QString())->FPrinterCfgId, u"A"_s);
    EXPECT_FALSE(list.NameExists(u"CASSA BAR"_s, u"A"_s));
    EXPECT_TRUE(list.NameExists(u"CASSA BAR"_s, u"B"_s));
}

TEST(ReceiptPrintersCfg, SortOrdersAndProductionServices) {
    TPOSPrintersCfg list;
    list.Add(Item(u"1"_s, u"Beta"_s, u"Cucina"_s, true, D::epdt_ePOS_Print));
    list.Add(Item(u"2"_s, u"Alfa"_s, u"Sala"_s, false, D::epdt_VirtualPort));
    list.Add(Item(u"3"_s, u"Gamma"_s, u"Bar"_s, true, D::epdt_Port9100));
    list.Add(Item(u"4"_s, u"Alfa"_s, u"Bar"_s, true, D::epdt_Port9100));
    EXPECT_EQ(Ids(list.ToArray(O::ppcob_None)), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));  // list order
    // Items 2 and 4 are both named Alfa. 4 in Bar comes before 2 in Sala although it was added
    // later, so ties do not fall back to list order.
    EXPECT_EQ(Ids(list.ToArray(O::ppcob_FriendlyName)), (QStringList{u"4"_s, u"2"_s, u"1"_s, u"3"_s}));
    EXPECT_EQ(Ids(list.ToArray(O::ppcob_Location)), (QStringList{u"4"_s, u"3"_s, u"1"_s, u"2"_s}));
    // Disabled items come first, and the enabled ones follow by name: Alfa, Beta, Gamma.
    EXPECT_EQ(Ids(list.ToArray(O::ppcob_EnabledState)), (QStringList{u"2"_s, u"4"_s, u"1"_s, u"3"_s}));
    // The order is that of the driver types, not of their display texts, where Direct-Print would
    // come before ePOS-Print. The two raw printers follow by name.
    EXPECT_EQ(Ids(list.ToArray(O::ppcob_ConnectionType)), (QStringList{u"1"_s, u"4"_s, u"3"_s, u"2"_s}));
    EXPECT_THROW(list.ToArray(O(9)), std::exception);

    list.Find(u"1"_s)->FPrintDockets = true;
    list.Find(u"1"_s)->FPrintDockets_ProductionServiceNum = 7;
    list.Find(u"3"_s)->FPrintDockets = true;
    list.Find(u"3"_s)->FPrintDockets_ProductionServiceNum = 7;
    list.Find(u"4"_s)->FPrintDockets_ProductionServiceNum = 7;  // prints no dockets
    // Selection needs both the docket flag and the matching number, so item 4 stays out with
    // number 7 alone. A null list counts as empty.
    EXPECT_EQ(Ids(TPOSPrintersCfg_ListHelper::Select_byProductionService(list.ReadOnlyList(), 7, O::ppcob_None)),
              (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(Ids(TPOSPrintersCfg_ListHelper::Select_byProductionService(list.ReadOnlyList(), 7, O::ppcob_Location)),
              (QStringList{u"3"_s, u"1"_s}));
    EXPECT_TRUE(TPOSPrintersCfg_ListHelper::Select_byProductionService(nullptr, 7, O::ppcob_None).isEmpty());
    EXPECT_EQ(TPOSPrintersCfg_ListHelper::Find(nullptr, u"1"_s), nullptr);
}

// A touch raises the version from 0 to 1 and sets the write time. The clone takes over the version
// but holds its own items, so clearing the source, which also resets its version, leaves the copy
// with its one item.
TEST(ReceiptPrintersCfg, ListCopiesAndTouches) {
    TPOSPrintersCfg list;
    list.Add(Item(u"1"_s, u"Uno"_s));
    list.TouchLastWriteDT();
    EXPECT_EQ(list.FVersionNumber, 1);
    EXPECT_GT(list.FLastWriteDT_UTC, 0);
    auto copy = list.DeepClone();
    EXPECT_EQ(copy->FVersionNumber, 1);
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_NE(copy->Find(u"1"_s), list.Find(u"1"_s));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FVersionNumber, 0);
    auto owned = copy->GetList_TakeOwnership();
    EXPECT_EQ(owned->size(), 1u);
}

TEST(ReceiptPrintersCfg, DriverTypesTextsAndIcons) {
    calvexa_test::EnsureApp();
    QStringList texts;
    for (D d : TESCPOSPrinter_DriverTypeHelper::All()) texts << TESCPOSPrinter_DriverTypeHelper::ToDisplayText(d);
    EXPECT_EQ(texts, (QStringList{u"Non specificato"_s, u"ePOS-Print"_s, u"Direct-Print"_s, u"OPOS"_s, u"Porta virtuale"_s}));
    EXPECT_THROW(TESCPOSPrinter_DriverTypeHelper::ToDisplayText(D(5)), std::exception);
    EXPECT_TRUE(TESCPOSPrinter_DriverTypeHelper::ToBitmap(D::epdt_NotSpecified).isNull());
    // The two network types share one icon, and an unspecified type has a null one.
    EXPECT_EQ(TESCPOSPrinter_DriverTypeHelper::ToBitmap(D::epdt_Port9100), TESCPOSPrinter_DriverTypeHelper::ToBitmap(D::epdt_ePOS_Print));
    EXPECT_FALSE(TESCPOSPrinter_DriverTypeHelper::ToBitmap(D::epdt_VirtualPort).isNull());
    QImage img;
    TESCPOSPrinter_DriverTypeHelper::AssignBitmapTo(D::epdt_OPOS, &img);
    EXPECT_FALSE(img.isNull());
    // A null target must be tolerated. There is no expectation to check, so only a crash or an
    // exception makes this line fail.
    TESCPOSPrinter_DriverTypeHelper::AssignBitmapTo(D::epdt_OPOS, nullptr);
}

}  // namespace ReceiptPrintersCfg_Test_detail
