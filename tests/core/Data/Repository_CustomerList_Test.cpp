/*
 * Checks the customer list repository, which turns stored bookings into row view models and writes
 * edited rows back. Bookings go in through the booking controller, so the tests can also change or
 * delete them behind the list's back. What matters most is that Update_RowVM starts from the
 * booking as stored at that moment: it changes the guest's data, keeps the rest, and fails if the
 * booking is gone.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "BookingDbTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Repository_CustomerList_Test_detail {

using booking_db_test::Booking;
using booking_db_test::D;

namespace {

// The embedded database in a private documents folder.
class CustomerListRepository : public testing::Test {
protected:
    void SetUp() override {
        // Fixes the default locale so that the results do not depend on the machine's settings; it
        // holds for the whole process and is not put back.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Ctrl = AppServices().CreateBookingRepositoryController();
    }
    // Gives the id of the saved booking, or an empty string after a failed save. EXPECT is used
    // because ASSERT cannot return from a function with a result.
    QString Store(std::unique_ptr<TPrenotazione> a_booking) {
        auto builder = Ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_booking));
        auto result = Ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(result->GetSuccess()) << result->GetErrorMessage().toStdString();
        return result->GetSuccess() ? result->GetSavedBookingRef()->Id : QString();
    }
    // Declared before Ctrl, so the database is set up first and outlives the controller.
    booking_db_test::TBookingDbFixture Db;
    std::shared_ptr<IBookingRepositoryController> Ctrl;
};

TEST_F(CustomerListRepository, AnEmptyRepositoryGivesAnEmptyList) {
    auto rows = TRepository_CustomerList_Factory::Create_CustomerList()->SelectAll_AsRowViewModel(D(7, 1));
    // No bookings means an empty list, not a null one.
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Count(), 0);
}

TEST_F(CustomerListRepository, EveryBookingBecomesARow) {
    Store(Booking(u"C1"_s, D(7, 1), D(7, 3), u"{A1}"_s, u"Rossi Mario"_s));
    // Arrival and departure on the same day still gives a row.
    Store(Booking(u"C2"_s, D(7, 5), D(7, 5), u"{A2}"_s, u"Bianchi Anna"_s));
    auto rows = TRepository_CustomerList_Factory::Create_CustomerList()->SelectAll_AsRowViewModel(D(7, 1));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Count(), 2);
    QStringList names;
    for (const TCustomerRowVM* r : rows->Rows()) names.append(r->ColumnValue_Name + u' ' + r->BookingCode);
    // The rows are compared without regard to their order.
    names.sort();
    EXPECT_EQ(names, QStringList({u"Bianchi Anna C2"_s, u"Rossi Mario C1"_s}));
}

TEST_F(CustomerListRepository, UpdateRowWritesOnlyTheGuestSideIntoTheStoredBooking) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    auto repo = TRepository_CustomerList_Factory::Create_CustomerList();
    auto rows = repo->SelectAll_AsRowViewModel(D(7, 1));
    ASSERT_TRUE(rows && rows->Count() == 1);
    TCustomerRowVM* row = rows->Rows().first();
    // Meanwhile another desk changes the stored booking's amount.
    {
        QString error;
        // This is a separate copy, so the row read above knows nothing of the change.
        auto b = Ctrl->LeggiPODalRepository_Copia(id, error);
        ASSERT_TRUE(b);
        b->TotaleResiduo = Currency(30);
        auto builder = Ctrl->CreateSaveBookingParamsBuilder();
        // Passes a plain pointer and b keeps ownership, so b must live until UpdateBooking has
        // returned.
        builder->SetBookingRef(b.get());
        ASSERT_TRUE(Ctrl->UpdateBooking(builder->Build())->GetSuccess());
    }
    row->ColumnValue_Name = u"Rossi Maria"_s;
    row->ColumnValue_Tel = u"333 111"_s;
    row->CustomerFlag_Star_IsOn = true;
    row->ResiduoDaPagare = Currency(999);  // never written back
    // Starts non-empty to show that a successful update clears the message.
    QString message = u"x"_s;
    ASSERT_TRUE(repo->Update_RowVM(row, message)) << message.toStdString();
    EXPECT_EQ(message, QString());
    auto stored = repo->SelecteBooking(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->OspiteNome, u"Rossi Maria"_s);
    EXPECT_EQ(stored->OspiteTelefono(), u"333 111"_s);
    EXPECT_TRUE(stored->ClienteNellaPO()->CustomerFlag_Star);
    // 30 is the other desk's amount: a write-back of the row would leave 999, and one based on the
    // data first read would lose the change.
    EXPECT_EQ(stored->TotaleResiduo, Currency(30));
    EXPECT_EQ(stored->Codice, u"C1"_s);
}

TEST_F(CustomerListRepository, ABookingDeletedElsewhereIsNotFound) {
    const QString id = Store(Booking(u"C1"_s, D(7, 1), D(7, 3)));
    auto repo = TRepository_CustomerList_Factory::Create_CustomerList();
    // The rows are read before the deletion, so the row handed to Update_RowVM refers to a booking
    // that no longer exists.
    auto rows = repo->SelectAll_AsRowViewModel(D(7, 1));
    ASSERT_TRUE(rows && rows->Count() == 1);
    QString error;
    ASSERT_TRUE(Ctrl->Repository_Delete(id, error)) << error.toStdString();
    QString message;
    EXPECT_FALSE(repo->Update_RowVM(rows->Rows().first(), message));
    EXPECT_EQ(message, u"Scheda cliente non trovata."_s);
    EXPECT_EQ(repo->SelecteBooking(id), nullptr);
    auto after = repo->SelectAll_AsRowViewModel(D(7, 1));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Count(), 0);  // nothing was stored again
}

TEST_F(CustomerListRepository, TwoFactoryCallsGiveTwoInstances) {
    // Both temporaries live until the comparison is over, so the second cannot reuse the address
    // of a freed first one.
    EXPECT_NE(TRepository_CustomerList_Factory::Create_CustomerList(),
              TRepository_CustomerList_Factory::Create_CustomerList());
}

}  // namespace

}  // namespace Repository_CustomerList_Test_detail
