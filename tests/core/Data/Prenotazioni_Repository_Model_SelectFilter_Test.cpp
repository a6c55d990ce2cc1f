/*
 * Checks which stored bookings a filtered read returns, against both the embedded and the server
 * location. SetUp saves five bookings through the repository controller, three of them inside the
 * period built by Args. Each test starts from those arguments, adds at most one kind of filter and
 * compares the sorted booking codes. Since the period always applies, a filter is seen to narrow
 * the three and never to bring back the two outside.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "DataLocationTestSupport.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazioni_Repository_Model_SelectFilter_Test_detail {
using booking_db_test::Booking;
using data_location_test::TDataLocationFixture;
using data_location_test::TLocation;
using DateTimeCore::EncodeDate;

class FilteredSelectionTest : public TDataLocationFixture {
protected:
    // The base SetUp has to run first, since the controller is then created from the services for
    // the location under test.
    void SetUp() override {
        TDataLocationFixture::SetUp();
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto store = [&](std::unique_ptr<TPrenotazione> b) {
            auto builder = ctrl->CreateSaveBookingParamsBuilder();
            builder->SetBookingTakeOwnership(std::move(b));
            // ASSERT_TRUE leaves only this lambda: a failed save marks the test as failed, but the
            // remaining bookings are still stored.
            ASSERT_TRUE(ctrl->SaveBooking(builder->Build())->GetSuccess());
        };
        // With the period 1 September to 15 October, AUG1 ends before it and NOV1 starts after it;
        // SEP1, XYZ and OCT1 lie inside.
        store(Booking(u"AUG1"_s, EncodeDate(2024, 8, 20), EncodeDate(2024, 8, 25), u"{A1}"_s, u"Neri Anna"_s));
        store(Booking(u"SEP1"_s, EncodeDate(2024, 9, 3), EncodeDate(2024, 9, 5), u"{A1}"_s, u"Rossi Mario"_s));
        store(Booking(u"OCT1"_s, EncodeDate(2024, 10, 10), EncodeDate(2024, 10, 12), u"{A2}"_s, u"Bianchi Luca"_s));
        auto plate = Booking(u"XYZ"_s, EncodeDate(2024, 9, 20), EncodeDate(2024, 9, 21), u"{A3}"_s, u"Verdi"_s);
        plate->ClienteNellaPO()->Targhe = u"AB123CD"_s;
        store(std::move(plate));
        store(Booking(u"NOV1"_s, EncodeDate(2024, 11, 2), EncodeDate(2024, 11, 3), u"{A1}"_s, u"Gialli"_s));
    }
    static std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> Args() {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(EncodeDate(2024, 9, 1), EncodeDate(2024, 10, 15));
        // Build follows the period settings; the filters are set by the tests on the object
        // already built.
        args->Build();
        return args;
    }
    // Sorted because the order of the read is not under test; a result without a list gives no
    // codes.
    static QStringList Codes(const TRepository_Prenotazioni_Select_Result& a_result) {
        QStringList codes;
        if (a_result.POList())
            for (const auto& b : a_result.POList()->List()) codes << b->Codice;
        codes.sort();
        return codes;
    }
};

TEST_P(FilteredSelectionTest, TheReadWindowCoversTheWholeObservedPeriod) {
    auto result = TRepository_Prenotazioni::LeggiPrenotazioni(Args());
    EXPECT_EQ(Codes(*result), (QStringList{u"OCT1"_s, u"SEP1"_s, u"XYZ"_s}));
}

TEST_P(FilteredSelectionTest, SpotGuestAndExtendedSearchEachNarrowTheSelection) {
    auto spots = Args();
    // Spot {A1} has three bookings, AUG1, SEP1 and NOV1, but only SEP1 is also in the period.
    spots->SetSpotIDs({u"{A1}"_s});
    EXPECT_EQ(Codes(*TRepository_Prenotazioni::LeggiPrenotazioni(spots)), QStringList{u"SEP1"_s});

    auto guest = Args();
    // "ROS" finds "Rossi Mario" inside the period.
    guest->SetClienteNome(u"ROS"_s);  // any case, in the guest's name
    EXPECT_EQ(Codes(*TRepository_Prenotazioni::LeggiPrenotazioni(guest)), QStringList{u"SEP1"_s});
    auto code = Args();
    code->SetClienteNome(u"oct"_s);  // or in the booking code
    EXPECT_EQ(Codes(*TRepository_Prenotazioni::LeggiPrenotazioni(code)), QStringList{u"OCT1"_s});

    auto plate = Args();
    plate->SetCercaAncheInTarga(true);
    // The text may sit in the middle and in another case: "b123c" is found in "AB123CD".
    plate->SetTestoDaCercareInTarga(u"b123c"_s);
    EXPECT_EQ(Codes(*TRepository_Prenotazioni::LeggiPrenotazioni(plate)), QStringList{u"XYZ"_s});
    // With the plate search on but no text to look for, nothing is returned, rather than the whole
    // period.
    plate->SetTestoDaCercareInTarga(QString());
    EXPECT_TRUE(Codes(*TRepository_Prenotazioni::LeggiPrenotazioni(plate)).isEmpty());
}

// Runs each test of the suite twice, once per location, so both must select the same bookings.
INSTANTIATE_TEST_SUITE_P(BothLocations, FilteredSelectionTest,
                         ::testing::Values(TLocation::Embedded, TLocation::Server), data_location_test::LocationName);

}  // namespace
