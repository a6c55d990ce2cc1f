// Every test starts with an empty booking cache in memory. The cache lives for the whole process,
// as in the program, and every booking stored through a controller goes into it; the tests of one
// shard share the process, and two tests' LAN fakes give their bookings the same ids, so a booking
// cached by one test must not answer for another's.
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"

namespace {

class TBookingCacheListener final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { GetBookingCacheInRAM().Clear(); }
};

[[maybe_unused]] const bool g_bookingCacheListener = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TBookingCacheListener);
    return true;
}();

}  // namespace
