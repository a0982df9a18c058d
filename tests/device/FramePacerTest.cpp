// Frames start at most once a display period where the swap does not wait for the display.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "device/glfw/FramePacer.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

struct PaceCase {
    const char* name;
    double rate;                  // the display's rate (0: unknown)
    std::vector<double> ends;     // the clock at each frame's end, after the rest before it
    std::vector<double> rests;    // the rest expected after each
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class PacedFrames : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PacedFrames, RestUntilTheNextPeriod) {
    const PaceCase& c = GetParam();
    FramePacer pacer(c.rate);
    for (size_t i = 0; i < c.ends.size(); ++i)
        EXPECT_NEAR(pacer.RestAfterFrame(c.ends[i]), c.rests[i], 1e-9) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PacedFrames,
    ::testing::Values(
        // The first frame starts at once; short frames then rest out the period.
        PaceCase{"QuickFramesAt60", 60, {1.0, 1.002, 1.0 + 1 / 60.0 + 0.003}, {0, 1 / 60.0 - 0.002, 1 / 60.0 - 0.003}},
        PaceCase{"UnknownRateIs60", 0, {1.0, 1.001}, {0, 1 / 60.0 - 0.001}},
        PaceCase{"QuickFramesAt144", 144, {1.0, 1.0005}, {0, 1 / 144.0 - 0.0005}},
        // A frame longer than the period: the next starts at once, and later frames are not hurried.
        PaceCase{"LongFrameNoCatchUp", 50, {1.0, 1.1, 1.101}, {0, 0, 0.019}},
        // Where the swap waits for the display, frames end a period apart and never rest.
        PaceCase{"SwapWaits", 50, {1.0, 1.02, 1.04, 1.06}, {0, 0, 0, 0}}),
    ::mr::test::ReadableCaseName());

TEST(FramePacer, ThePeriodFollowsTheRate) {
    EXPECT_DOUBLE_EQ(FramePacer(120).framePeriod(), 1 / 120.0);
    EXPECT_DOUBLE_EQ(FramePacer(-5).framePeriod(), 1 / FramePacer::kUnknownRate);
}

}  // namespace
}  // namespace mr
