/*
 * Checks which concrete repository classes the client-side factories hand out for a saved data
 * location, by casting the returned pointers to the expected class. SaveLocation stores the
 * configuration that the factories read on later calls, so a location must be saved before the
 * getter that should follow it is called. The tests declared with plain TEST need no saved
 * location: one works on a customer list held in memory, the other on a booking action message.
 * Refusals are checked by comparing the exact text that MessageOf returns.
 */
#include <gtest/gtest.h>

#include "../RESTClient/RESTClientTestSupport.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/CustomersList_Unit.h"
#include "DbTestSupport.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TClientRESTRepositoryService_BookingCode_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientSideRepositoryFactory_Test_detail {
using db_test::MessageOf;

class RepositoryFactoryTest : public ::testing::Test {
protected:
    // Starts from a LAN configuration and changes the location in it, so host and port are filled
    // in even when the embedded database is chosen. The ASSERT leaves only this helper when saving
    // fails; the calling test goes on with the failure recorded.
    void SaveLocation(TDbLocation_Enum a_location) {
        TDbLocationCfg cfg = restclient_test::LanCfg(8188, u"192.168.1.20"_s);
        cfg.FDbLocation = a_location;
        if (a_location == TDbLocation_Enum::dbl_Cloud) cfg.FCloud_Address = u"10.0.0.5"_s;
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
    }
    // gtest builds a new fixture object for each test, so this folder is new each time too. The
    // test without a configuration relies on no location having been saved before it.
    TTempDocumentsFolder FDocs;
};

// A dynamic cast of an empty pointer is empty as well, so these checks fail both for a wrong class
// and for a getter that returns nothing.
TEST_F(RepositoryFactoryTest, NoConfigurationGivesTheVariantsOnThisDevice) {
    auto repo = TClientSideRepositoryFactory().CreateClientSideRepository();
    EXPECT_TRUE(std::dynamic_pointer_cast<TClientSideRepositoryFactoryForLocalDB>(repo));
    EXPECT_TRUE(std::dynamic_pointer_cast<TBooking_RepositoryEmbedded>(repo->GetBookingRepository()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCustomerRepository_Local>(repo->GetCustomerRepository()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TBookingCode_RepositoryEmbedded>(repo->GetBookingCodeRepository()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TBookingCodeDefinition_RepositoryEmbedded>(
        repo->GetBookingCodeDefinitionRepository()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TClientRepositoryService_TicketNumbering_Local>(
        repo->GetTicketNumberingRepository()));
    // Each getter makes a new repository.
    EXPECT_NE(repo->GetBookingRepository(), repo->GetBookingRepository());
}

TEST_F(RepositoryFactoryTest, ServerLocationsGiveTheServerVariantsCloudIncluded) {
    // Both locations must lead to the same server classes. The factory is asked again after each
    // save, so the second pass also shows that the first answer was not kept.
    for (TDbLocation_Enum loc : {TDbLocation_Enum::dbl_LAN, TDbLocation_Enum::dbl_Cloud}) {
        SaveLocation(loc);
        auto repo = TClientSideRepositoryFactory().CreateClientSideRepository();
        EXPECT_TRUE(std::dynamic_pointer_cast<TClientSideRepositoryFactoryForRESTmORMot>(repo));
        EXPECT_TRUE(std::dynamic_pointer_cast<TPrenotazione_RepRestMortmot_Model>(repo->GetBookingRepository()));
        EXPECT_TRUE(std::dynamic_pointer_cast<TCustomerRepository_ClientSideREST>(repo->GetCustomerRepository()));
        EXPECT_TRUE(std::dynamic_pointer_cast<TClientRESTRepositoryService_BookingCode_mORMot>(
            repo->GetBookingCodeRepository()));
        EXPECT_TRUE(std::dynamic_pointer_cast<TClientRepositoryService_TicketNumbering_mORMot>(
            repo->GetTicketNumberingRepository()));
    }
    // The location is read on every call, and the booking repository follows it even through
    // the local-variant object.
    auto local = TClientSideRepositoryFactory::CreateFor(TRepositoryType::rt_Embedded);
    // The loop ended with dbl_Cloud saved. Asking for rt_Embedded fixes the class of the factory
    // object, yet its booking getter still goes by the saved location.
    EXPECT_TRUE(std::dynamic_pointer_cast<TPrenotazione_RepRestMortmot_Model>(local->GetBookingRepository()));
    SaveLocation(TDbLocation_Enum::dbl_Embedded);
    // The same object now gives the embedded repository, so a factory must not remember the
    // location it saw earlier.
    EXPECT_TRUE(std::dynamic_pointer_cast<TBooking_RepositoryEmbedded>(local->GetBookingRepository()));
}

TEST_F(RepositoryFactoryTest, UnsupportedTypesAreRefused) {
    EXPECT_EQ(MessageOf([] { (void)TClientSideRepositoryFactory::CreateFor(TRepositoryType::rt_Cloud); }),
              u"Not implemented. RepositoryType: Cloud."_s);
    // A value that has no name appears in the message as its number, while rt_Cloud above appears
    // as a word.
    EXPECT_EQ(MessageOf([] { (void)TClientSideRepositoryFactory::CreateFor(TRepositoryType(7)); }),
              u"Not implemented. RepositoryType: 7."_s);
}

TEST(CustomerListTest, FindDeleteAndSortTheServerSample) {
    TCustomerRepository_ClientSideREST server;
    auto list = server.SelectAll();
    ASSERT_EQ(list->Count(), 2);
    // ASSERT rather than EXPECT, because the next two lines dereference what Find returns.
    ASSERT_TRUE(list->Find(u"1"_s));
    EXPECT_EQ(list->Find(u"1"_s)->FirstName, u"p"_s);
    EXPECT_EQ(list->Find(u"1"_s)->Phone1, u"123"_s);
    // The list fetched earlier is not touched by this delete: the sorts below still return both
    // customers.
    EXPECT_TRUE(server.DeleteCustomer(u"1"_s));

    using S = TCustomerModelList::TCustomerSortBy;
    // Reduces a sorted array to first names, which is enough to tell the two customers apart. The
    // array holds plain pointers to entries of the list, so it must not outlive them.
    auto firstNames = [](const QList<TCustomerModel*>& a) {
        QStringList l;
        for (auto* c : a) l << c->FirstName;
        return l;
    };
    EXPECT_EQ(firstNames(list->ToSortedArray(S::csb_LastName, true)), (QStringList{u"f"_s, u"p"_s}));
    EXPECT_EQ(firstNames(list->ToSortedArray(S::csb_LastName, false)), (QStringList{u"p"_s, u"f"_s}));
    EXPECT_EQ(firstNames(list->ToSortedArray(S::csb_FirstName, true)), (QStringList{u"f"_s, u"p"_s}));
    EXPECT_EQ(firstNames(list->ToSortedArray(S::csb_NoSort, false)), (QStringList{u"p"_s, u"f"_s}));
    // A sort key outside the enumeration raises an error; it does not fall back to the unsorted
    // order.
    EXPECT_EQ(MessageOf([&] { (void)list->ToSortedArray(S(9), true); }), u"Error Message"_s);

    auto upper = std::make_unique<TCustomerModel>();
    upper->ID = u"A"_s;
    upper->FirstName = u"Anna"_s;
    list->Add(std::move(upper));
    // A null customer is dropped without an error: two samples plus Anna make 3, not 4.
    list->Add(nullptr);
    EXPECT_EQ(list->Count(), 3);
    // Customer IDs are matched with regard to case, so "a" does not find "A". Booking IDs in the
    // next test behave the other way.
    EXPECT_FALSE(list->Find(u"a"_s));
    EXPECT_FALSE(list->Delete(u"zz"_s));
    EXPECT_EQ(list->Count(), 3);
    EXPECT_TRUE(list->Delete(u"A"_s));
    EXPECT_EQ(list->Count(), 2);

    TCustomerRepository_Local local;
    EXPECT_EQ(MessageOf([&] { (void)local.SelectAll(); }), u"Not implemented"_s);
    EXPECT_EQ(MessageOf([&] { (void)local.DeleteCustomer(u"1"_s); }), u"Not implemented"_s);
}

TEST(BookingActionMessageTest, IdsAreKeptOnceAndUnaskedActionsRefuseTheirValue) {
    TBookingActionMessage msg;
    // Of the five inputs two remain: the null one is skipped, "{a}" equals "{A}" when case is
    // ignored, and the second "{B}" is a repeat. The first spelling and the order of arrival are
    // kept.
    msg.BookingIDs_Add({u"{A}"_s, QString(), u"{B}"_s, u"{a}"_s, u"{B}"_s});
    EXPECT_EQ(msg.GetBookingIDs(), (QStringList{u"{A}"_s, u"{B}"_s}));
    // Adding a single ID refuses the empty value that the bulk call passes over.
    EXPECT_EQ(MessageOf([&] { msg.BookingID_Add(QString()); }), u"Argument is null: BookingID."_s);
    EXPECT_EQ(msg.GetDeletedBookingsCount(), 0);
    EXPECT_TRUE(msg.GetDeletedBookingsIDs().isEmpty());
    EXPECT_EQ(msg.GetErrorBookingsCount(), 0);
    // While no new state or settled value has been asked for, the getters raise an error instead
    // of returning a default that could be taken for a real request.
    EXPECT_EQ(MessageOf([&] { (void)msg.GetNewBookingState(); }), u"Error Message"_s);
    EXPECT_EQ(MessageOf([&] { (void)msg.GetNewIsSettledValue(); }), u"Error Message"_s);
    EXPECT_EQ(MessageOf([&] { msg.ChangeBookingStateTo(TPOTipo_Enum::POTipo_NON_SPECIFICATO); }),
              u"Argument is null: BookingState."_s);
    // Errors are gathered by booking under the same rule: "{A}" and "{a}" count as one, and an
    // error without an ID leaves no entry.
    msg.BookingID_Error(u"{A}"_s, u"x"_s);
    msg.BookingID_Error(u"{a}"_s, u"y"_s);
    msg.BookingID_Error(QString(), u"z"_s);
    EXPECT_EQ(msg.GetErrorBookingsIDs(), QStringList{u"{A}"_s});

    TBookingActionMessage checkout;
    // One check action sets both the state and the settled flag, so the two getters that refused
    // above now answer.
    checkout.ApplyCheckAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    EXPECT_EQ(checkout.GetNewBookingState(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_TRUE(checkout.GetNewIsSettledValue());
    EXPECT_FALSE(checkout.GetNeedDeleteBooking());
}

}  // namespace
