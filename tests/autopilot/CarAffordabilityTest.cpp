// The report's economy: where in a playthrough each car comes within reach.
#include <gtest/gtest.h>

#include "../../tools/levelreport/CarAffordability.h"

namespace mr {
namespace {

TEST(CarAffordability, EachCarAtTheFirstLevelAfterWhichTheWalletHeldItsPrice) {
    EXPECT_EQ(CarAffordability::PricesFromTexts({"0", "1 200", "25 000", ""}), (std::vector<int>{0, 1200, 25000, 0}));
    TrialResult p;
    for (int level = 0; level < 4; ++level) {
        LevelOutcome o;
        o.level = level;
        o.tokensAfter = 300 + 500 * level;   // 300, 800, 1300, 1800 (a purchase of fuel may lower it again)
        p.runs.push_back(o);
    }
    p.runs[2].tokensAfter = 700;             // fuel bought before level 3
    const std::vector<int> first = CarAffordability::FirstAffordable(p, {0, 250, 800, 1300, 5000}, 250);
    EXPECT_EQ(first, (std::vector<int>{0, 0, 2, 4, -1}));
    // Bought one after the other: 250, then 250 + 800, then 250 + 800 + 1300 together.
    EXPECT_EQ(CarAffordability::FirstAffordableInOrder(p, {0, 250, 800, 1300}, 250), (std::vector<int>{0, 0, 4, -1}));
}

}  // namespace
}  // namespace mr
