// Frame times of the window loop: measured and limited to 0.1 s, or fixed.
#include <gtest/gtest.h>

#include <ostream>

#include "device/glfw/FrameClock.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

struct ClockCase {
    float fixed;          // the fixed frame time (0: measured)
    double first, second; // clock readings at two frame ends
    float expected;       // frame time of the second frame
};
// How a case shows in test names and messages.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.fixed << " " << c.first << "->" << c.second; }

class FrameClockTimes : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FrameClockTimes, FollowTheClockWithinTheLimit) {
    const ClockCase& c = GetParam();
    FrameClock clock(c.fixed);
    clock.Tick(c.first);
    EXPECT_FLOAT_EQ(clock.Tick(c.second), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameClockTimes,
                         ::testing::Values(ClockCase{0, 10.0, 10.016, 0.016f},   // a normal frame
                                           ClockCase{0, 10.0, 10.1, 0.1f},       // just at the limit
                                           ClockCase{0, 10.0, 13.5, 0.1f},       // a stalled window
                                           ClockCase{0, 10.0, 9.0, 0.f},         // a clock that stepped back
                                           ClockCase{0.02f, 10.0, 13.5, 0.02f},  // fixed: the clock is ignored
                                           ClockCase{0.02f, 10.0, 10.001, 0.02f}), ::mr::test::ReadableCaseName());

TEST(FrameClock, TheFirstMeasuredFrameIsASixtieth) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.Tick(1234.5), 1.f / 60.f);
}

}  // namespace
}  // namespace mr
