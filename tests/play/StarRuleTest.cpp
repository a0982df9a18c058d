// The stars of a win by the seconds left at the parking, at and around each threshold.
#include <gtest/gtest.h>

#include "play/StarRule.h"

namespace mr {
namespace {

TEST(StarRule, StarsFollowTheSecondsLeftAtEachThreshold) {
    struct Case {
        float twoStars, threeStars, secondsLeft;
        int stars;
    };
    const Case cases[] = {
        {15, 30, 0, 1},     {15, 30, 14.99f, 1}, {15, 30, 15, 2}, {15, 30, 29.99f, 2},
        {15, 30, 30, 3},    {15, 30, 200, 3},    {20, 20, 19.9f, 1}, {20, 20, 20, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ((StarRule{c.twoStars, c.threeStars}.StarsFor(c.secondsLeft)), c.stars)
            << c.secondsLeft << " s left, thresholds " << c.twoStars << "/" << c.threeStars;
}

}  // namespace
}  // namespace mr
