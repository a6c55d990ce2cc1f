/*
 * Exercises customer addresses: the texts of their kinds, how a list gives out ids, and how it is
 * written to and read from the "addresses" member of a JSON object. Addresses are built one by one
 * and moved into the list, or read from JSON text. The tests then compare the written text, or the
 * list's contents, with what went in.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/CustomerAddress_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerAddress_Test_detail {

namespace {

using AK = TCustomerAddressKind;

std::unique_ptr<TCustomerAddress> Address(int32_t a_id, AK a_kind) {
    auto a = std::make_unique<TCustomerAddress>();
    a->Id = a_id;
    a->AddressKind = a_kind;
    return a;
}

TEST(CustomerAddresses, KindTexts) {
    EXPECT_EQ(TCustomerAddressKindHelper::ToDisplayText(AK::cak_DocimilioTemporaneoLocale), u"Domicilio locale"_s);
    EXPECT_EQ(TCustomerAddressKindHelper::ToDisplayText(AK::cak_EtichettaPersonalizzata),
              u"Etichetta personalizzata"_s);
    // Kind 6 has no text and must raise an exception; FAIL is reached only if the call returns.
    try {
        (void)TCustomerAddressKindHelper::ToDisplayText(AK(6));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST(CustomerAddresses, OnlyNonEmptyMembersAreWritten) {
    TCustomerAddressList list;
    auto a = Address(1, AK::cak_Casa);
    a->Via = u"Via Roma 1"_s;
    a->CAP = u"47921"_s;
    a->Citta = u"Rimini"_s;
    a->Paese = u"Italia"_s;
    list.AddCheck(std::move(a));
    TJSONObject jo;
    // Label, floor and province were not set, so their members are missing; the kind is written as
    // a number, 1 for Casa.
    TCustomerAddress_JSON::WriteListIn(&list, &jo);
    EXPECT_EQ(jo.ToJSON(), u"{\"addresses\":[{\"id\":1,\"addressKind\":1,\"streetAndNumber\":\"Via Roma 1\","
                           "\"postalcode\":\"47921\",\"city\":\"Rimini\",\"country\":\"Italia\"}]}"_s);
}

TEST(CustomerAddresses, EmptyListWritesNothingAndReadsBackEmpty) {
    TCustomerAddressList list;
    TJSONObject jo;
    TCustomerAddress_JSON::WriteListIn(&list, &jo);
    EXPECT_EQ(jo.Count(), 0);
    // The list is filled first to show that reading an object without "addresses" empties it
    // instead of leaving it as it was.
    list.AddFast(Address(3, AK::cak_Altro));
    TCustomerAddress_JSON::ReadListIn(&jo, &list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(CustomerAddresses, AddCheckGivesTheNextId) {
    TCustomerAddressList list;
    list.AddCheck(Address(1, AK::cak_Casa));
    list.AddCheck(Address(4, AK::cak_Lavoro));
    // Id 0 is replaced by the highest id plus one, here 4 + 1 = 5. The 7 that follows is above
    // that and is kept.
    list.AddCheck(Address(0, AK::cak_Altro));
    list.AddCheck(Address(7, AK::cak_Altro));
    // A null address is ignored: four ids are expected from five calls.
    list.AddCheck(nullptr);
    QList<int32_t> ids;
    for (const TCustomerAddress* a : list.ToArray(TCustomerAddressList_OrderBy::caob_None)) ids.append(a->Id);
    EXPECT_EQ(ids, QList<int32_t>({1, 4, 5, 7}));
    EXPECT_EQ(list.GetMaxId(), 7);
}

TEST(CustomerAddresses, RoundTripKeepsMembersIdsAndOddKinds) {
    const QString text =
        u"{\"name\":\"x\",\"addresses\":[{\"id\":2,\"addressKind\":5,\"addressLabel\":\"Nonna\","
        "\"floor\":\"Scala B, 2\\u00B0 piano\",\"streetAndNumber\":\"Via P\\u00F2 3\",\"postalcode\":\"10100\","
        "\"city\":\"Torino\",\"province\":\"TO\",\"country\":\"Italia\"},{\"id\":2,\"addressKind\":9}]}"_s;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(text);
    ASSERT_TRUE(jo);
    TCustomerAddressList list;
    TCustomerAddress_JSON::ReadListIn(jo.get(), &list);
    ASSERT_EQ(list.Count(), 2);
    // Ordering by kind puts 5 before 9. Kind 9 has no enumerator, yet it is kept as a number and
    // written back unchanged.
    const QList<TCustomerAddress*> a = list.ToArray(TCustomerAddressList_OrderBy::caob_Kind);
    EXPECT_EQ(a[0]->ScalaPianoInterno, u"Scala B, 2° piano"_s);
    EXPECT_EQ(a[1]->Id, 2);  // ids as read, duplicates too
    EXPECT_EQ(int(a[1]->AddressKind), 9);
    auto clone = list.DeepClone();
    TJSONObject out;
    // The name goes in first because the list is appended to what the object already holds, and
    // the text must match exactly. Writing from the clone also shows that DeepClone carries every
    // member over.
    out.AddPair(u"name"_s, u"x"_s);
    TCustomerAddress_JSON::WriteListIn(clone.get(), &out);
    EXPECT_EQ(out.ToJSON(), text);
}

TEST(CustomerAddresses, ANonObjectElementStopsTheReadingKeepingWhatCameBefore) {
    std::unique_ptr<TJSONObject> jo =
        TJSONObject::ParseJSONObject(u"{\"addresses\":[{\"id\":1,\"addressKind\":1},\"x\",{\"id\":3}]}"_s);
    ASSERT_TRUE(jo);
    TCustomerAddressList list;
    try {
        // Addresses join the list as they are read, so the exception at "x" leaves id 1 in place
        // and id 3 is not reached. A caller that catches it holds a partly filled list.
        TCustomerAddress_JSON::ReadListIn(jo.get(), &list);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Invalid class typecast"_s);
    }
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace

}  // namespace CustomerAddress_Test_detail
