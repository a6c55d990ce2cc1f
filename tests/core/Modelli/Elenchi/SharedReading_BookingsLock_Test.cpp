// The grids of days and the lists per date read the shared reading's bookings while a saved
// booking may be replaced in place on another task: each factory waits for a replacement in
// progress (the bookings' lock held) and then counts the bookings as they are after it.
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/Grid_Date_BookingsCounts_GuestsCount_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace SharedReading_BookingsLock_Test_detail {
using namespace prenotazione_test;

// Publishes a reading with one booking through the shared state, where the factories look for it.
// The test keeps its own pointer to that same reading, so replacing a booking through FReading
// changes what the factories see.
class SharedReadingLock : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FReading = std::make_shared<TBeachView_ReadResult>();
        FReading->FLetturaOK = true;
        FReading->FBookings = std::make_unique<TElencoDi_Prenotazione>();
        FReading->FBookings->Add(Booking(u"{OLD}", {u"{A1}"}));
        TBeachView_SharedState::Instance()->DataFromRep_Set(FReading, false);
    }
    void TearDown() override {
        // The shared state is a single instance that outlives the test, so the reading is
        // withdrawn before the base fixture is torn down.
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        PrenotazioneTest::TearDown();
    }
    // Builds a stay of 10 July only, with as many adults as spots. Spot counts and adult counts
    // therefore agree: 1 for a booking on {A1}, 2 for one on {A1} and {A3}, and all four factories
    // can share the same expected numbers.
    static std::unique_ptr<TPrenotazione> Booking(const char16_t* a_id, std::initializer_list<const char16_t*> a_spots) {
        auto b = Prenotazione(D(7, 10), D(7, 10), a_spots);
        b->Id = S(a_id);
        b->TotaleAdulti = int32_t(a_spots.size());
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        return b;
    }
    std::shared_ptr<TBeachView_ReadResult> FReading;
};

// Runs each factory twice: once undisturbed, then on a second thread while this thread holds the
// bookings' lock and replaces the booking. The second result has to show the new booking, not the
// old one or the gap between them.
TEST_F(SharedReadingLock, EachFactoryWaitsForABookingBeingReplaced) {
    struct TCase {
        const char* Name;
        // How many booked spots the factory saw on 10 July.
        std::function<int()> Count;
    };
    const TCase cases[] = {
        {"spot kinds",
         [] {
             const auto s = TStat_Date_SpotKind_Count_Factory::Create_fromSharedData();
             int32_t v = 0;
             int n = 0;
             for (TIconeArea_Insieme_Enum k : {TIconeArea_Insieme_Enum(11), TIconeArea_Insieme_Enum(401)})
                 if (s && s->GetValue_forSpotKind(u"{S1}"_s, D(7, 10), k, v)) n += v;
             return n;
         }},
        {"busy spots",
         [] {
             const auto s = TStat_Spots_Dates_IsBusy_Factory().Create_fromSharedData();
             int n = 0;
             bool busy = false;
             for (const char16_t* spot : {u"{A1}", u"{A3}"})
                 if (s && s->GetIsBusy(S(spot), D(7, 10), busy)) ++n;
             return n;
         }},
        {"spots with their equipment",
         [] {
             const auto r = TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(D(7, 10), D(7, 10), true, true, QString(),
                                                                                      QString(), QString(), nullptr);
             // -1 tells a missing result from a grid that has no data rows.
             if (!r) return -1;
             int n = 0;
             // Only data rows are counted, so rows of another kind do not alter the number of
             // spots.
             for (const auto& row : r->Items()) n += row->RowKind == TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data ? 1 : 0;
             return n;
         }},
        {"adults per date",
         [] {
             const auto l = TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory().Create_fromCache(D(7, 10), D(7, 10), false,
                                                                                                        QString());
             const TGrid_Date_BookingsCounts_GuestsCount_ColumnVM* line =
                 l ? l->Find(u"{S1}"_s, TGrid_Date_BookingsCounts_GuestsCount_ColumnKind::gdbcgc_Data, D(7, 10)) : nullptr;
             return line ? int(line->AdultsCount) : -1;
         }},
    };
    // Before any replacement: the old booking on one spot.
    const int before[] = {1, 1, 1, 1};
    // After it: the new booking on two spots, with two adults.
    const int after[] = {2, 2, 2, 2};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // The round before left {NEW} in the reading, so each round starts again from a list
        // holding only {OLD}. The previous worker has been joined by now, so no other thread of
        // this test is reading.
        FReading->FBookings = std::make_unique<TElencoDi_Prenotazione>();
        FReading->FBookings->Add(Booking(u"{OLD}", {u"{A1}"}));
        EXPECT_EQ(cases[i].Count(), before[i]);
        // -100 means that the worker has not finished: it differs from the -1 of a missing result
        // and from the expected counts.
        std::atomic<int> seen{-100};
        // Declared outside the block so that it can be joined after the lock is released. A join
        // inside would hang, with the worker waiting for the lock and this thread for the worker.
        std::thread worker;
        {
            // Taken before the worker starts, so the factory cannot get to the bookings first.
            std::lock_guard lock(FReading->BookingsLock());  // a replacement in progress
            worker = std::thread([&] { seen = cases[i].Count(); });
            // Gives a factory that ignores the lock time to store its count, which the next check
            // would catch. A worker that starts slowly leaves -100 in place, so a loaded machine
            // does not make this check fail.
            QThread::msleep(150);
            EXPECT_EQ(seen.load(), -100) << "read the bookings while they were being replaced";
            // Between the delete and the add the list is empty, and a reader that did not wait
            // could count no spots at all.
            EXPECT_TRUE(FReading->FBookings->Delete(u"{OLD}"_s));
            FReading->FBookings->Add(Booking(u"{NEW}", {u"{A1}", u"{A3}"}));
        }
        worker.join();
        EXPECT_EQ(seen.load(), after[i]);
    }
    // Zero uses left after eight factory runs: each factory gave back its hold on the shared
    // reading.
    EXPECT_EQ(TBeachView_SharedState::Instance()->DataFromRep_UseCount(), 0);
}

}  // namespace SharedReading_BookingsLock_Test_detail
