// The planner: breadth-first ways over the free cells, and in time as well, so
// that the car waits or goes round rather than meet a predicted enemy.
#include <gtest/gtest.h>

#include "MazeFixture.h"
#include "autopilot/DistanceField.h"
#include "autopilot/RoutePlanner.h"

namespace mr {
namespace {

// Every step of a plan is one free cell on from the last.
void ExpectDrivable(const MazeGrid& grid, const RoutePlan& plan) {
    GridCell at = plan.from;
    for (GridCell c : plan.cells) {
        const GridCell d = c - at;
        EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1) << "a jump to " << c.x << "," << c.y;
        EXPECT_TRUE(grid.Free(c)) << "through a wall at " << c.x << "," << c.y;
        EXPECT_TRUE(grid.CanStep(at, d)) << "against an arrow onto " << c.x << "," << c.y;
        at = c;
    }
}

// The car along a plan's timeline, one grid step of time each, from `arrival` on: never within
// `clearance` of the enemy on both axes.
bool PlanKeepsClear(const RoutePlan& plan, const EnemyTrack& enemy, float speed, float arrival, float clearance) {
    auto touches = [&](Vec2 car, float t) {
        const Vec2 e = enemy.At(t);
        return std::fabs(e.x - car.x) < clearance && std::fabs(e.y - car.y) < clearance;
    };
    GridCell at = plan.from;
    float t = arrival;
    for (GridCell c : plan.timeline) {
        for (float a = 0; a <= 1; a += 0.05f)
            if (touches(at.Point() + (c.Point() - at.Point()) * a, t + a / speed)) return false;
        at = c;
        t += 1 / speed;
    }
    return true;
}

TEST(RoutePlanner, TheBreadthFirstWayIsTheShortestAroundTheWalls) {
    struct Case { const char* name; std::vector<std::string> rows; int steps; };
    const Case cases[] = {
        {"straight", {"#######", "#S...F#", "#######"}, 4},
        {"round a wall",
         {"#######",
          "#S#..F#",
          "#.#.###",
          "#...###",
          "#######"},
         8},
        {"the short of two loops",
         {"#########",
          "#.......#",
          "#.#####.#",
          "#S....#F#",
          "#.###...#",
          "#.......#",
          "#########"},
         8},
        {"walled off", {"#######", "#S.#.F#", "#######"}, -1},
        {"road along the edge of the box", {"S...F"}, 4},
    };
    for (const Case& c : cases) {
        const LevelSnapshot s = SnapshotFromRows(c.rows);
        const RoutePlan plan = RoutePlanner::Shortest(s.grid, s.carTarget, s.flags);
        EXPECT_EQ(plan.found, c.steps >= 0) << c.name;
        if (!plan.found) continue;
        EXPECT_EQ(int(plan.cells.size()), c.steps) << c.name;
        EXPECT_EQ(plan.cells.back(), s.flags.front()) << c.name;
        ExpectDrivable(s.grid, plan);
        EXPECT_EQ(DistanceField(s.grid, s.flags).To(s.carTarget), c.steps) << c.name;
    }
}

TEST(RoutePlanner, OneWayArrowsAreDrivenOnlyTheWayTheyPoint) {
    // The short way to the flag is 4 steps through the arrow's cell, the long way round 8.
    struct Case { const char* name; const char* row; int there; int back; };
    const Case cases[] = {
        {"no arrow", "#S...F#", 4, 4},
        {"the arrow points the car's way", "#S.>.F#", 4, 8},
        {"the arrow points against it", "#S.<.F#", 8, 4},
        {"two arrows against each other", "#S>.<F#", 8, 8},
    };
    for (const Case& c : cases) {
        const LevelSnapshot s = SnapshotFromRows({"#######", "#.....#", "#.###.#", c.row, "#######"});
        const GridCell flag = s.flags.front();
        for (const RoutePlan& plan : {RoutePlanner::Shortest(s.grid, s.carTarget, s.flags),
                                      RoutePlanner().Plan(s.grid, EnemyForecast{}, s.carTarget, 0, s.flags)}) {
            EXPECT_EQ(plan.found, c.there >= 0) << c.name;
            if (!plan.found) continue;
            EXPECT_EQ(int(plan.cells.size()), c.there) << c.name;
            ExpectDrivable(s.grid, plan);
        }
        const int there = DistanceField(s.grid, {s.carTarget}, DistanceField::Way::fromSources).To(flag);
        const int back = DistanceField(s.grid, {s.carTarget}).To(flag);
        EXPECT_EQ(there, c.there) << c.name << ": from the car to the flag";
        EXPECT_EQ(back, c.back) << c.name << ": from the flag to the car";
    }
}

TEST(RoutePlanner, WithoutEnemiesTheTimedPlanDrivesTheShortestWayAtOnce) {
    const LevelSnapshot s = SnapshotFromRows({
        "#########",
        "#S......#",
        "#.#####.#",
        "#.....#F#",
        "#########",
    });
    RoutePlanner planner;
    EnemyForecast none;
    const RoutePlan plan = planner.Plan(s.grid, none, s.carTarget, 0, s.flags);
    ASSERT_TRUE(plan.found);
    EXPECT_FALSE(plan.wait);
    EXPECT_EQ(int(plan.cells.size()), 8);
    EXPECT_NEAR(plan.seconds, 8 / 3.f, 1e-3f);
    ExpectDrivable(s.grid, plan);
}

// A corridor to the flag crossed by a road that an enemy drives along: the car would meet it in the crossing.
const std::vector<std::string> crossing = {
    "#####.#####",
    "#####.#####",
    "#####.#####",
    "#S........F",
    "#####.#####",
    "#####.#####",
    "#####.#####",
};

TEST(RoutePlanner, ItWaitsRatherThanDriveIntoAPredictedEnemyCell) {
    const LevelSnapshot s = SnapshotFromRows(crossing);
    // Down the crossing road: at (5, 3) after about 1.3 s, when the car, going at once, would be there.
    const EnemyTrack enemy = Shuttle({5, 6}, {5, 0}, 2.3f);
    auto forecastAt = [&](float seconds) {
        EnemyForecast f;
        f.enemies = {enemy};
        f.enemies[0].position = enemy.At(seconds);
        f.horizon = 3;
        f.Prepare();
        return f;
    };
    RoutePlanner planner;
    ASSERT_FALSE(PlanKeepsClear(RoutePlanner::Shortest(s.grid, s.carTarget, s.flags), enemy, 3, 0, 0.65f))
        << "the fixture must put the enemy in the way";
    const RoutePlan plan = planner.Plan(s.grid, forecastAt(0), s.carTarget, 0, s.flags);
    ASSERT_TRUE(plan.found);
    EXPECT_TRUE(plan.safe);
    EXPECT_GT(plan.Stands(), 0) << "the only way runs through the crossing";
    EXPECT_TRUE(PlanKeepsClear(plan, enemy, 3, 0, 0.65f));
    EXPECT_GT(plan.seconds, 9 / 3.f) << "waiting costs time";
    ExpectDrivable(s.grid, plan);

    // In front of the crossing: the enemy about to pass, then passed.
    struct Case { float enemySeconds; bool wait; };
    for (const Case& c : {Case{0.9f, true}, Case{1.9f, false}}) {
        const EnemyForecast f = forecastAt(c.enemySeconds);
        const RoutePlan p = planner.Plan(s.grid, f, {4, 3}, 0, s.flags);
        EXPECT_EQ(p.wait, c.wait) << "enemy " << c.enemySeconds << " s along";
        const GridCell expected = c.wait ? GridCell{} : GridCell{1, 0};
        EXPECT_EQ(p.FirstStep(), expected);
        EXPECT_TRUE(PlanKeepsClear(p, f.enemies[0], 3, 0, 0.65f)) << "enemy " << c.enemySeconds << " s along";
    }
}

TEST(RoutePlanner, ItGoesRoundOnTheRoadTheEnemyDoesNotDrive) {
    // Two roads to the flag: the upper one short, the lower one four steps longer.
    const LevelSnapshot s = SnapshotFromRows({
        "###########",
        "#S.......F#",
        "#.#######.#",
        "#.........#",
        "###########",
    });
    struct Case { const char* name; EnemyTrack enemy; GridCell firstStep; };
    const Case cases[] = {
        {"enemy coming along the upper road", Shuttle({9, 3}, {1, 3}, 2.5f), {0, -1}},
        {"enemy on the lower road", Shuttle({9, 1}, {1, 1}, 2.5f), {1, 0}},
    };
    for (const Case& c : cases) {
        EnemyForecast forecast;
        forecast.enemies = {c.enemy};
        forecast.horizon = 3;
        forecast.Prepare();
        const RoutePlan plan = RoutePlanner().Plan(s.grid, forecast, s.carTarget, 0, s.flags);
        ASSERT_TRUE(plan.found) << c.name;
        EXPECT_TRUE(plan.safe) << c.name;
        EXPECT_FALSE(plan.wait) << c.name;
        EXPECT_EQ(plan.FirstStep(), c.firstStep) << c.name;
        EXPECT_EQ(plan.cells.back(), s.flags.front()) << c.name;
        EXPECT_TRUE(PlanKeepsClear(plan, c.enemy, 3, 0, 0.65f)) << c.name;
        ExpectDrivable(s.grid, plan);
    }
}

TEST(RoutePlanner, ItLetsAnEnemyPassBeneathItUpOnABridge) {
    // One corridor, and an enemy coming down it toward the car: only the bridge at (4, 1) lets it by.
    const LevelSnapshot s = SnapshotFromRows({"############", "#S........F#", "############"});
    const EnemyTrack enemy = Shuttle({8, 1}, {1, 1}, 2);
    for (bool bridge : {false, true}) {
        EnemyForecast f;
        f.enemies = {enemy};
        f.horizon = 6;
        if (bridge) f.shelters = {{4, 1}};
        f.Prepare();
        const RoutePlan plan = RoutePlanner().Plan(s.grid, f, s.carTarget, 0, s.flags);
        EXPECT_EQ(plan.safe, bridge) << (bridge ? "with" : "without") << " the bridge";
        if (!bridge) continue;
        ASSERT_TRUE(plan.found);
        EXPECT_GT(plan.Stands(), 0) << "it waits for the enemy to pass";
        // Every moment it could touch the enemy, it stands on the bridge.
        GridCell at = plan.from;
        float t = 0;
        for (GridCell c : plan.timeline) {
            for (float a = 0; a <= 1; a += 0.05f) {
                const Vec2 car = at.Point() + (c.Point() - at.Point()) * a, e = enemy.At(t + a / 3);
                if (std::fabs(e.x - car.x) < 0.65f && std::fabs(e.y - car.y) < 0.65f) {
                    EXPECT_EQ(GridCell::Nearest(car), (GridCell{4, 1})) << "touching off the bridge at " << t + a / 3;
                }
            }
            at = c;
            t += 1.f / 3;
        }
        ExpectDrivable(s.grid, plan);
    }
}

TEST(RoutePlanner, APlanStartsAtTheCarsNextPointAndCountsTheWayThere) {
    const LevelSnapshot s = SnapshotFromRows({"#######", "#S...F#", "#######"});
    EnemyForecast none;
    const RoutePlan plan = RoutePlanner().Plan(s.grid, none, {3, 1}, 0.2f, s.flags);
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(plan.from, (GridCell{3, 1}));
    EXPECT_EQ(int(plan.cells.size()), 2);
    EXPECT_NEAR(plan.seconds, 0.2f + 2 / 3.f, 1e-3f);
}

}  // namespace
}  // namespace mr
