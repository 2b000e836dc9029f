/*
 * Checks that clockTicks and clockDelay go through the fake clock.
 */
#include "Clock.h"
#include "FakeClock.h"

#include <gtest/gtest.h>

TEST(Clock, TestsRunOnTheFakeClock) {
    EXPECT_EQ(clockTicks(), 0u);
    clockDelay(5000);
    EXPECT_EQ(clockTicks(), 5000u);
    EXPECT_EQ(fakeClock().totalDelayed(), 5000u);
}
