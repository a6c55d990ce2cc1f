// Every test process runs with the beach view subscribed to the booking store's observers, as the
// program is from the registration of its beach window on: a test that stores, changes or deletes
// a booking through a controller sees the data on show follow, whatever ran before it.
#include <gtest/gtest.h>

#include "App/BeachView_NovitaDalloStore_Unit.h"

namespace {

class TBeachViewStoreEnvironment final : public testing::Environment {
public:
    void SetUp() override { TBeachView_NovitaDalloStore::Installa(); }
};

[[maybe_unused]] testing::Environment* const g_beachViewStore =
    testing::AddGlobalTestEnvironment(new TBeachViewStoreEnvironment);

}  // namespace
