#include "Currency_Unit.h"
#include "Exception_Unit.h"

#include <gtest/gtest.h>

TEST(Currency, ProductRoundsHalfToEven) {
    EXPECT_EQ(Currency::FromRaw(1) * Currency::FromRaw(5000), Currency());
    EXPECT_EQ(Currency::FromRaw(3) * Currency::FromRaw(5000), Currency::FromRaw(2));
}
