// The expert autopilot's forecast of the enemy cars: where an enemy will be between the sampled
// moments, prepared or not, what counts as touching it, what lies past the horizon, and the cells
// an enemy covers.
#include <gtest/gtest.h>

#include <algorithm>

#include "autopilot/EnemyForecast.h"

namespace mr {
namespace {

// One enemy driving along y = 0 from x = 0 at 2 units a second.
EnemyForecast OneEnemy() {
    EnemyForecast f;
    EnemyTrack e;
    e.straight = true;
    e.velocity = {2, 0};
    f.enemies = {e};
    return f;
}

TEST(EnemyForecast, ACarTouchesTheEnemyWithinTheClearanceAtAnyMomentUpToTheHorizon) {
    for (bool prepared : {false, true}) {
        EnemyForecast f = OneEnemy();
        if (prepared) f.Prepare();
        for (float t : {0.f, 0.025f, 0.05f, 0.77f, 1.999f, 2.f}) {
            const float x = 2 * t;
            EXPECT_FALSE(f.Clear({x + 0.99f, 0}, t)) << "ahead of it at " << t << (prepared ? " (samples)" : "");
            EXPECT_FALSE(f.Clear({x - 0.99f, 0.5f}, t)) << "behind it at " << t;
            EXPECT_TRUE(f.Clear({x + 1.01f, 0}, t)) << "just clear ahead at " << t;
            EXPECT_TRUE(f.Clear({x, -1.01f}, t)) << "just clear beside at " << t;
        }
        EXPECT_TRUE(f.Clear({4.2f, 0}, 2.1f)) << "past the horizon nothing is known";
    }
}

TEST(EnemyForecast, ACarUpOnABridgeIsClearOfTheEnemyBeneathButNotOnceOff) {
    EnemyForecast f = OneEnemy();
    f.shelters = {{2, 0}};
    f.Prepare();
    // At 1 s the enemy is at (2, 0), under the bridge.
    struct Case { Vec2 car; bool clear; };
    for (const Case& c : {Case{{2, 0}, true}, Case{{2.49f, 0}, true}, Case{{1.6f, 0}, true}, Case{{2.51f, 0}, false},
                          Case{{1.49f, 0}, false}, Case{{2, 0.51f}, false}})
        EXPECT_EQ(f.Clear(c.car, 1), c.clear) << "car at " << c.car.x << ", " << c.car.y;
}

TEST(EnemyForecast, ADriveIsClearOnlyWhenNoMomentOfItMeetsTheEnemy) {
    EnemyForecast f = OneEnemy();
    f.Prepare();
    // Crossing the enemy's road at x = 2 from y = -3 to y = 3 between 0.5 s and 1.5 s: at 1 s both are at (2, 0).
    EXPECT_FALSE(f.SegmentClear({2, -3}, {2, 3}, 0.5f, 1.5f));
    EXPECT_TRUE(f.SegmentClear({3.5f, -3}, {3.5f, 3}, 0.5f, 1.5f)) << "across its road before it comes";
    EXPECT_TRUE(f.SegmentClear({2, -3}, {2, 3}, 2.5f, 3.5f)) << "past the horizon";
}

TEST(EnemyForecast, TheCoveredCellsAreThoseTheEnemyDrivesOverWithinTheHorizon) {
    EnemyForecast f = OneEnemy();
    f.Prepare();
    std::vector<Vec2> cells = f.CoveredPoints();
    std::sort(cells.begin(), cells.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    EXPECT_EQ(cells, (std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EnemyTrack up;   // a second enemy, up x = 7 from y = 0 at 1 unit a second
    up.straight = true;
    up.position = {7, 0};
    up.velocity = {0, 1};
    f.enemies.push_back(up);
    f.Prepare();
    cells = f.CoveredPoints();
    EXPECT_EQ(cells.size(), 8u) << "each enemy's cells";
    for (Vec2 cell : {Vec2{7, 0}, Vec2{7, 1}, Vec2{7, 2}})
        EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell.y;
}

}  // namespace
}  // namespace mr
