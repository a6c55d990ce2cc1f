/*
 * Checks how the numbers of production services are turned into names and kinds, and how the list
 * that holds the configured services behaves. Item builds an entry with a fresh id, the tests put
 * such entries into a list, and Message turns a refused Add into its text for comparison. The list
 * guards ids, numbers and names against duplicates, and a destination number is resolved against
 * the kinds of the entries it holds. Lookups, sort orders and independence of copies are tested on
 * small lists of three entries.
 */
#include <gtest/gtest.h>

#include "Printing/TProductionServiceCfg_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ProductionServices_Test_detail {

using H = TPOSReceipt_ProductionService_Helper;

// The name and place may stay empty; the caller owns the entry until a list accepts it.
std::unique_ptr<TProductionServiceCfg_Item> Item(int a_num, TPOSReceipt_ProductionService_Type a_kind, const QString& a_name = QString(),
                                                 const QString& a_location = QString()) {
    auto i = std::make_unique<TProductionServiceCfg_Item>();
    i->CreateId();
    i->FKnownProductionServiceNum = a_num;
    i->FServiceType = a_kind;
    i->FFriendlyName = a_name;
    i->FLocation = a_location;
    return i;
}

// An empty result means that nothing was thrown, so comparing with a text also proves that the
// call was refused.
QString Message(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST(ProductionServices, NumbersNamesAndKinds) {
    // Custom services are counted from 101, so the shown number is the service number less 100:
    // 300 gives 200.
    EXPECT_EQ(H::ToDisplayText(101), u"Servizio di produzione 1"_s);
    EXPECT_EQ(H::ToDisplayText(300), u"Servizio di produzione 200"_s);
    EXPECT_EQ(H::ToDisplayText(31), u"Cucina e Bar"_s);
    // Numbers without a name give an empty text and do not throw, unlike the unknown kinds at the
    // end of this test.
    for (int n : {13, 3, 50}) EXPECT_TRUE(H::ToDisplayText(n).isEmpty()) << n;
    // The same number is read in two ways: 57 has kind 4, but taken as a destination it has no
    // type and gives 0.
    EXPECT_EQ(H::Number_to_Kind(57), 4);
    EXPECT_EQ(H::ProductionServiceNumber_asDestinationType_to_Type(57), 0);
    EXPECT_EQ(H::Number_to_Kind(14), 8);
    EXPECT_FALSE(H::ProductionServiceNumber_is_PrimaryNumber(50));
    EXPECT_FALSE(H::ProductionServiceNumber_is_DestinationType(90));
    EXPECT_TRUE(H::ProductionServiceNumber_is_CustomNumber(255));
    EXPECT_EQ(TPOSReceipt_ProductionService_Type_Helper::ToDisplayText(999), u"Tutti gli altri"_s);
    EXPECT_EQ(TPOSReceipt_ProductionService_Type_Helper::GetBackColorForBitmap(2), 0xFF9800F7u);
    EXPECT_THROW(TPOSReceipt_ProductionService_Type_Helper::ToDisplayText(5), std::exception);
    EXPECT_THROW(TPOSReceipt_ProductionService_Type_Helper::GetBackColorForBitmap(6), std::exception);
}

TEST(ProductionServices, TheDefaultListAndItsRefusals) {
    TProductionServiceCfg list;
    TProductionServiceCfg_DefaultFactory::PrepareDefault(&list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FVersionNumber, 1);
    EXPECT_EQ(list.ReadOnlyList()->at(0)->FFriendlyName, u"Cucina"_s);
    EXPECT_EQ(list.ReadOnlyList()->at(1)->FServiceType, 2);
    EXPECT_EQ(list.ReadOnlyList()->at(0)->FId.size(), 38);
    auto bar = Item(3, 2, u"BAR"_s);
    EXPECT_EQ(Message([&] { list.Add(bar); }), u"Name esiste già"_s);
    // Add is given the caller's own pointer, and a refusal must leave the entry with the caller.
    EXPECT_NE(bar, nullptr);
    // Both the number 2 and the name are already in use; the message shows that the number is
    // checked before the name.
    auto two = Item(2, 2, u"BAR"_s);
    EXPECT_EQ(Message([&] { list.Add(two); }), u"ProductionServiceNum esiste già"_s);
    auto noId = Item(5, 1);
    noId->FId.clear();
    EXPECT_EQ(Message([&] { list.Add(noId); }), u"mandatory field: ID"_s);
    // A number of 0 counts as not filled in.
    auto noNum = Item(0, 1);
    EXPECT_EQ(Message([&] { list.Add(noNum); }), u"mandatory field: ProductionServiceNum"_s);
    auto sameId = Item(9, 1);
    sameId->FId = list.ReadOnlyList()->at(0)->FId;
    EXPECT_EQ(Message([&] { list.Add(sameId); }), u"Id esiste già"_s);
    // None of the five refusals may leave anything behind in the list.
    EXPECT_EQ(list.Count(), 2);
    // A null list has to be accepted quietly; the test only needs to get past this call.
    TProductionServiceCfg_DefaultFactory::PrepareDefault(nullptr);
}

TEST(ProductionServices, DestinationsResolveToTheConfiguredServicesOfTheirKind) {
    TProductionServiceCfg list;
    list.Add(Item(1, 1));
    list.Add(Item(2, 2));
    list.Add(Item(11, 1));
    // 51 asks for kind 1 and 52 for kind 2, and every entry of that kind is returned, in the order
    // of the list.
    EXPECT_EQ(list.ResolveForDestinationType(51), (QList<int32_t>{1, 11}));
    EXPECT_EQ(list.ResolveForDestinationType(52), (QList<int32_t>{2}));
    // 5 and 150 name a service directly and come back as they are, although the list holds
    // neither.
    EXPECT_EQ(list.ResolveForDestinationType(5), (QList<int32_t>{5}));
    EXPECT_EQ(list.ResolveForDestinationType(150), (QList<int32_t>{150}));
    for (int n : {0, -3, 50, 57, 95, 300}) EXPECT_TRUE(list.ResolveForDestinationType(n).isEmpty()) << n;
    EXPECT_TRUE(list.GetAllDestinationType_forType(0).isEmpty());
}

TEST(ProductionServices, NamesSortOrdersAndCopies) {
    auto i = Item(12, 2);
    // Without a friendly name the entry gets one derived from its kind and number: 12 of kind 2
    // becomes "Bar 2".
    EXPECT_EQ(i->ResolveName(), u"Bar 2"_s);
    TProductionServiceCfg list;
    list.Add(Item(3, 1, u"Beta"_s, u"Sala"_s));
    list.Add(Item(4, 1, u"Alfa"_s, u"Terrazza"_s));
    list.Add(Item(5, 1, u"Gamma"_s, u"Bar"_s));
    auto names = [](const QList<TProductionServiceCfg_Item*>& a) {
        QStringList s;
        for (auto* x : a) s << x->FFriendlyName;
        return s;
    };
    EXPECT_EQ(names(list.ToArray(TProductionServiceCfg_OrderBy::pscob_None)), (QStringList{u"Beta"_s, u"Alfa"_s, u"Gamma"_s}));
    EXPECT_EQ(names(list.ToArray(TProductionServiceCfg_OrderBy::pscob_FriendlyName)), (QStringList{u"Alfa"_s, u"Beta"_s, u"Gamma"_s}));
    // Sorted by place the order is Bar, Sala, Terrazza, which differs from both the order of entry
    // and the order by name.
    EXPECT_EQ(names(list.ToArray(TProductionServiceCfg_OrderBy::pscob_Location)), (QStringList{u"Gamma"_s, u"Beta"_s, u"Alfa"_s}));
    EXPECT_THROW(list.ToArray(TProductionServiceCfg_OrderBy(9)), std::exception);
    EXPECT_TRUE(TProductionServicesCfg_ListHelper::ToSortedArray(nullptr, TProductionServiceCfg_OrderBy::pscob_Location).isEmpty());
    // The search by name ignores capitals: "alfa" finds "Alfa".
    EXPECT_EQ(list.Find_byName(u"alfa"_s, QString())->FKnownProductionServiceNum, 4);
    // The second argument leaves one entry out of the search, so an entry's own number does not
    // count as a duplicate of itself.
    EXPECT_EQ(list.Find_byProductionServiceNum(4, list.Find_byName(u"alfa"_s, QString())->FId), nullptr);
    auto copy = list.DeepClone();
    EXPECT_EQ(copy->Count(), 3);
    list.Delete(list.ReadOnlyList()->at(0)->FId);
    // Deleting an unknown id changes nothing: only the first Delete takes an entry away, and the
    // copy made before keeps all three.
    list.Delete(u"nope"_s);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(copy->Count(), 3);
}

}  // namespace ProductionServices_Test_detail
