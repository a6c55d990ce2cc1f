#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "../../Data/BookingDbTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "EndOfDayTestSupport.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "App/Pagamenti/EndOfDay_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace EndOfDay_Embedded_Test_detail {
using booking_db_test::Booking;
using booking_db_test::D;
using namespace end_of_day_test;

// Records the calls that the tests wait on: the number of grid updates, the ids of redrawn rows in
// order, and whether the controls are enabled. Nothing is reset between actions, so later checks
// count on from the earlier ones.
class TView final : public IEndOfDay_View {
public:
    void EndOfDay_GridClear() override {}
    void EndOfDay_GridUpdate(bool, TEndOfDay_Grid_RowsViewModel*, TDateTime) override { ++Updates; }
    void EndOfDay_GridUpdateRow(const QString& a_id) override { Redrawn << a_id; }
    void EndOfDay_SetControlsEnabled(bool a_on) override { Enabled = a_on; }
    void EndOfDay_Wait(bool) override {}
    int Updates = 0;
    bool Enabled = true;
    QStringList Redrawn;
};

// The end of day over the embedded database: the program's own reader and booking controller.
class EndOfDayOnTheEmbeddedDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Repo = AppServices().CreateBookingRepositoryController();
    }
    // The booking is handed over to the builder, so the caller must use the returned id from then
    // on. A failed save is reported and gives an empty id.
    QString Store(std::unique_ptr<TPrenotazione> a_b) {
        auto builder = Repo->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_b));
        auto res = Repo->SaveBooking(builder->Build());
        EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        return res->GetSuccess() ? res->GetSavedBookingRef()->Id : QString();
    }
    void Read(TEndOfDay_Controller& a_ctrl, TDateTime a_day) {
        // Taken before the reading starts, so that an update arriving at once is not missed.
        // Waiting for exactly one more also fails if the grid is updated twice.
        const int before = View.Updates;
        a_ctrl.LetturaStatoSpiaggia_Read_Start(a_day, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return View.Updates == before + 1; }, calvexa_test::kHangMs));
    }
    // Declared first, so the database is set up before the repository is created and is destroyed
    // after the repository has been released.
    booking_db_test::TBookingDbFixture Db;
    std::shared_ptr<IBookingRepositoryController> Repo;
    TView View;
    TDialogScope Dialogs;
};

TEST_F(EndOfDayOnTheEmbeddedDatabase, TheDaysStaysAreClosedDeletedAndTheUnknownOneReported) {
    // The day read below is 3 July. A (1 to 3 July) and B (2 to 3 July) end on it and are listed;
    // C runs to 4 July and is not.
    const QString a = Store(Booking(u"A1"_s, D(7, 1), D(7, 3), u"{A1}"_s, u"Rossi"_s));
    const QString b = Store(Booking(u"B2"_s, D(7, 2), D(7, 3), u"{A2}"_s, u"Bianchi"_s));
    const QString c = Store(Booking(u"C3"_s, D(7, 2), D(7, 4), u"{A3}"_s, u"Verdi"_s));
    ASSERT_TRUE(Repo->ModificaPONelRepository_TrasformaInOccupazione(a)->GetSuccess());

    TEndOfDay_Controller ctrl(&View);
    Read(ctrl, D(7, 3));
    ASSERT_TRUE(ctrl.GridVM());
    ASSERT_EQ(ctrl.GridVM()->Count(), 2);
    EXPECT_TRUE(ctrl.GridVM()->Find_byBookingId(a));
    EXPECT_TRUE(ctrl.GridVM()->Find_byBookingId(b));
    EXPECT_FALSE(ctrl.GridVM()->Find_byBookingId(c));
    EXPECT_EQ(ctrl.GridVM()->Find_byBookingId(a)->TotalPurchases, Currency(120));

    // Paid and departed for A and for a booking deleted meanwhile by another desk.
    QString err;
    auto gone = Booking(u"Z9"_s, D(7, 3), D(7, 3), u"{A9}"_s, u"Neri"_s);
    // Stored and deleted after the grid was read, so its id is well formed but no longer names a
    // booking.
    const QString z = Store(std::move(gone));
    ASSERT_TRUE(Repo->Repository_Delete(z, err));
    auto msg = std::make_unique<TBookingActionMessage>();
    msg->ApplyCheckAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    msg->BookingIDs_Add({a, z});
    // The message is given away here and must not be used afterwards. One id that fails does not
    // stop the other: A is closed, and the unknown one is reported.
    ctrl.BookingActionMessage_ExecuteASync_and_Dispose(std::move(msg));
    ASSERT_TRUE(QTest::qWaitFor([&] { return View.Redrawn.size() == 1 && View.Enabled; }, calvexa_test::kHangMs));
    EXPECT_EQ(View.Redrawn, QStringList{a});
    EXPECT_EQ(ctrl.GridVM()->Find_byBookingId(a)->BookingState, TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_TRUE(ctrl.GridVM()->Find_byBookingId(a)->IsSettled);
    // The dialog has a wait of its own, because the redrawn row and the enabled controls do not
    // show that the message has been given yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].startsWith(u"Non è stato possibile modificare 1 prenotazione:\n- "_s + z + u": "_s))
        << Dialogs.Dialog->Messages[0];
    QString readErr;
    // Reads the booking back from the repository, since the grid alone would not prove that the
    // change was stored.
    auto stored = Repo->LeggiPODalRepository_Copia(a, readErr);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_TRUE(stored->Pagato);

    // Deleting B after the question.
    Dialogs.Dialog->Answer = true;
    auto del = std::make_unique<TBookingActionMessage>();
    del->ApplyCheckAction(TCheckAction::caAction_DeleteBooking);
    del->BookingID_Add(b);
    ctrl.BookingActionMessage_ExecuteASync_and_Dispose(std::move(del));
    ASSERT_TRUE(QTest::qWaitFor([&] { return View.Redrawn.size() == 2 && View.Enabled; }, calvexa_test::kHangMs));
    // The deleted row stays in the grid with its flag, so the count is still 2 until the day is
    // read again.
    EXPECT_TRUE(ctrl.GridVM()->Find_byBookingId(b)->IsDeleted);
    EXPECT_EQ(ctrl.GridVM()->Count(), 2);
    EXPECT_FALSE(Repo->LeggiPODalRepository_Copia(b, readErr));

    // A new reading of the day lists neither.
    Read(ctrl, D(7, 3));
    // A is concluded and B deleted, so neither is left for the day.
    EXPECT_EQ(ctrl.GridVM()->Count(), 0);
    // Called while the view is still alive, as the last step before the controller goes out of
    // scope.
    ctrl.PrimaDiChiamareFree();
}

// On 1 July "Imposta Pagato e Concluso" for the day's stay and for one from 6 to 11 July: the
// day's stay is paid and concluded; the later one is refused with its message and stays stored
// as it was, neither paid nor concluded.
TEST_F(EndOfDayOnTheEmbeddedDatabase, PaidAndConcludedRefusesAStayNotYetBegunAndClosesTheDaysStay) {
    // Holds the clock at 10:00 on 1 July, as a date counts in days and 10/24 of a day is ten
    // hours. The destructor sets it back to 0 even when a failed assertion leaves the test early.
    struct TOrologio {
        TOrologio() { TClock::SetFixedNow(D(7, 1) + 10.0 / 24); }
        ~TOrologio() { TClock::SetFixedNow(0); }
    } orologio;
    const QString oggi = Store(Booking(u"A1"_s, D(6, 28), D(7, 1), u"{A1}"_s, u"Rossi"_s));
    const QString futura = Store(Booking(u"F6"_s, D(7, 6), D(7, 11), u"{A2}"_s, u"Bianchi"_s));
    QString readErr;
    // A copy from before the action, to be compared as a whole with the one read afterwards.
    const std::unique_ptr<TPrenotazione> prima = Repo->LeggiPODalRepository_Copia(futura, readErr);
    ASSERT_TRUE(prima);

    TEndOfDay_Controller ctrl(&View);
    Read(ctrl, D(7, 1));
    ASSERT_TRUE(ctrl.GridVM());
    ASSERT_EQ(ctrl.GridVM()->Count(), 1);
    auto msg = std::make_unique<TBookingActionMessage>();
    msg->ApplyCheckAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    // The later stay is not in the grid, which lists one booking, but its id is sent along all the
    // same: the refusal has to come from the action and not from the grid.
    msg->BookingIDs_Add({oggi, futura});
    ctrl.BookingActionMessage_ExecuteASync_and_Dispose(std::move(msg));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    // The row and the controls are checked without a wait of their own, so the message must come
    // after both.
    EXPECT_EQ(View.Redrawn, QStringList{oggi});
    EXPECT_TRUE(View.Enabled);
    EXPECT_EQ(Dialogs.Dialog->Messages[0],
              u"Non è stato possibile modificare 1 prenotazione:\n- "_s + futura +
                  u": La prenotazione F6 (ospite: Bianchi) comincia il 06/07/2024, dopo oggi: non può essere conclusa "
                  u"prima di cominciare.\nPer liberare i posti, annullare la prenotazione."_s);

    const std::unique_ptr<TPrenotazione> chiusa = Repo->LeggiPODalRepository_Copia(oggi, readErr);
    ASSERT_TRUE(chiusa);
    EXPECT_EQ(chiusa->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_TRUE(chiusa->Pagato);
    const std::unique_ptr<TPrenotazione> dopo = Repo->LeggiPODalRepository_Copia(futura, readErr);
    ASSERT_TRUE(dopo);
    // Comparing the whole booking also catches a change in a member that the two checks below do
    // not name.
    EXPECT_TRUE(dopo->IsEqualTo(prima.get()));
    EXPECT_EQ(dopo->Stato(), TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_FALSE(dopo->Pagato);
    ctrl.PrimaDiChiamareFree();
}

}  // namespace EndOfDay_Embedded_Test_detail
