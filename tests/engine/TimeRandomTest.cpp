// The game clock (scaled and real frame time) and the game's one seedable random generator.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

// Advances the static game clock by hand-made frames and draws from the static random generator,
// then compares both with worked-out numbers or ranges. Each clock row gives a time scale, a real
// frame length and a frame count with the scaled results they must lead to. Tests that depend on a
// known sequence seed the generator first, since its state is shared by the whole program.
struct ClockCase {
    float timeScale;
    float dt;
    int frames;
    float expectedDelta;
    double expectedTime;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << "scale " << c.timeScale << ", " << c.frames << " frames";
}

class ClockTest : public ::testing::TestWithParam<ClockCase> {
protected:
    // The clock's values are static and outlive a test, so without the reset a case would add its
    // frames to those of the case before.
    void SetUp() override { Time::Reset(); }
};

TEST_P(ClockTest, ScaledTimeFollowsTheTimeScaleWhileRealTimeRunsOn) {
    const ClockCase& c = GetParam();
    Time::timeScale = c.timeScale;
    // With scale 0.5 and three frames of 0.5, each scaled step is 0.25 and the scaled time 0.75,
    // while the real time reaches 1.5. The frame lengths are exact binary fractions, so the sums
    // carry no rounding error into the double comparison.
    for (int i = 0; i < c.frames; ++i) Time::Advance(c.dt);
    EXPECT_FLOAT_EQ(Time::deltaTime, c.expectedDelta);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, c.dt);
    EXPECT_DOUBLE_EQ(Time::time, c.expectedTime);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, double(c.dt) * c.frames);
    EXPECT_EQ(Time::frameCount, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Scales, ClockTest,
                         ::testing::Values(ClockCase{1, 0.25f, 4, 0.25f, 1.0}, ClockCase{0, 0.25f, 4, 0, 0},
                                           ClockCase{0.5f, 0.5f, 3, 0.25f, 0.75}, ClockCase{2, 0.125f, 2, 0.25f, 0.5}), ::mr::test::ReadableCaseName());

TEST(Clock, ResetStartsAFreshClockWithTimeScaleOne) {
    Time::timeScale = 0;
    // At scale 0 only the real values move, so this frame gives the reset a real time and a frame
    // count to clear.
    Time::Advance(1);
    Time::Reset();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::realtimeSinceStartup, 0);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::deltaTime, 0);
}

struct RangeCase {
    int a, b;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << "[" << c.a << ", " << c.b << ")"; }

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, RangeGivesEveryWholeNumberFromAUpToButExcludingB) {
    const auto [a, b] = GetParam();
    Random::Seed(7);
    std::map<int, int> seen;
    // The number of draws grows with the range so that each value is expected 2000 times: [8, 12)
    // takes 8000 draws.
    const int draws = 2000 * (b - a);
    for (int i = 0; i < draws; ++i) {
        int v = Random::Range(a, b);
        ASSERT_GE(v, a);
        ASSERT_LT(v, b);
        ++seen[v];
    }
    ASSERT_EQ(int(seen.size()), b - a) << "every value is drawn";
    // For a fair generator the standard deviation of each count stays below 45, so 200 is a wide
    // margin, and the fixed seed makes every run give the same counts.
    for (auto [v, n] : seen) EXPECT_NEAR(n, 2000, 200) << "value " << v << " is about as likely as the others";
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(RangeCase{8, 12}, RangeCase{0, 2}, RangeCase{-3, 2}, RangeCase{7, 8},
                                           RangeCase{0, 60}), ::mr::test::ReadableCaseName());

TEST(RandomRange, AnEmptyRangeGivesItsStartAndTheWidestRangeStaysInside) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so a plain b - a would overflow.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    for (int i = 0; i < 1000; ++i) {
        // Float arguments pick another overload, whose upper end may be returned, unlike the one
        // for whole numbers.
        float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
}

std::vector<int> Draws(uint64_t seed) {
    // Seeding inside the helper makes each list independent of whatever was drawn before it.
    Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < 50; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(RandomRange, TheSameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    EXPECT_NE(Draws(0), Draws(1));
}

}  // namespace
}  // namespace mr::test
