// The enemy forecast replays a patrol loop ahead of time and tells where the car would touch it.
#include <gtest/gtest.h>

#include "MazeFixture.h"
#include "autopilot/EnemyForecast.h"
#include "support/LevelWorld.h"

namespace mr {
namespace {

TEST(EnemyTrack, ReplaysTheLoopWithItsTurnsAndWrapsToTheFirstWaypoint) {
    EnemyTrack square;
    square.position = {0, 0};
    square.loop = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    square.indexTarget = 1;
    square.speed = 2;
    square.turnPause = 0.1f;
    struct Case { float seconds; Vec2 expected; };
    const Case cases[] = {
        {0, {0, 0}},      {1, {2, 0}},   {2, {4, 0}},
        {2.05f, {4, 0}},  // turning on the corner
        {2.6f, {4, 1}},   {4.1f, {4, 4}}, {6.2f, {0, 4}},
        {8.3f, {0, 0}},   // back on the first waypoint: the loop closes by itself
        {9.4f, {2, 0}},   // and goes round again
    };
    for (const Case& c : cases) {
        const Vec2 at = square.At(c.seconds);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.seconds << " s";
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.seconds << " s";
    }
}

TEST(EnemyTrack, AnEnemyWithoutWayOrSpeedStandsStill) {
    EnemyTrack still;
    still.position = {3, 2};
    EXPECT_EQ(still.At(5), (Vec2{3, 2}));
    still.loop = {{3, 2}};
    still.speed = 2;
    EXPECT_EQ(still.At(5), (Vec2{3, 2})) << "a loop of one point";
}

TEST(EnemyTrack, ALiveEnemysTrackForeseesWhereItDrivesAtItsOwnSpeed) {
    for (float speed : {1.f, 1.6f, 2.6f}) {
        SCOPED_TRACE(speed);
        test::LevelWorld world({
            "#######",
            "#.....#",
            "#.....#",
            "#.....#",
            "#.....#",
            "#S....#",
            "#######",
        });
        EnemyMotion& enemy = world.AddEnemy({{4, 1}, {4, 5}}, speed);
        world.Begin();
        world.StartRun();
        world.Step(10);   // on its way to the far waypoint
        const EnemyTrack track = EnemyTrack::Of(enemy);
        EXPECT_FLOAT_EQ(track.speed, speed);
        // Two seconds cover a turn on the far waypoint at the faster speeds.
        int stepped = 0;
        for (int frames : {30, 60, 120}) {
            world.Step(frames - stepped);
            stepped = frames;
            const Vec2 foreseen = track.At(float(frames) / 60);
            const Vec2 real = enemy.gameObject->transform.position().xy();
            EXPECT_NEAR(foreseen.x, real.x, 0.1f) << frames << " frames on";
            EXPECT_NEAR(foreseen.y, real.y, 0.1f) << frames << " frames on";
        }
    }
}

TEST(EnemyTrack, AnEnemyHeldInSmokeIsForeseenStandingThenDrivingOn) {
    test::LevelWorld world({
        "#######",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#S....#",
        "#######",
    });
    EnemyMotion& enemy = world.AddEnemy({{4, 1}, {4, 5}}, 2);
    world.Begin();
    world.StartRun();
    world.Step(10);
    enemy.heldSeconds = 1;
    const EnemyTrack track = EnemyTrack::Of(enemy);
    EXPECT_FLOAT_EQ(track.held, 1);
    const Vec2 stands = enemy.gameObject->transform.position().xy();
    int stepped = 0;
    for (int frames : {30, 55, 90, 120}) {
        world.Step(frames - stepped);
        stepped = frames;
        const Vec2 foreseen = track.At(float(frames) / 60);
        const Vec2 real = enemy.gameObject->transform.position().xy();
        EXPECT_NEAR(foreseen.y, real.y, 0.1f) << frames << " frames on";
        if (frames < 60) {
            EXPECT_EQ(real, stands) << "held for the first second";
        } else {
            EXPECT_GT(real.y, stands.y + 0.5f) << "on its way again";
        }
    }
}

TEST(EnemyForecast, TheCarTouchesAnEnemyOnlyWithinClearanceAndHorizon) {
    EnemyForecast f;
    f.enemies = {Shuttle({0, 0}, {10, 0}, 2)};
    f.clearance = 1;
    f.horizon = 2;
    f.Prepare();
    struct Case { Vec2 car; float seconds; bool clear; };
    const Case cases[] = {
        {{2, 0}, 1, false},    // where the enemy will be
        {{2, 0.9f}, 1, false}, // beside it within the margin
        {{2, 1}, 1, true},     // one full cell beside it
        {{5, 0}, 1, true},     // ahead of it, not there yet
        {{5, 0}, 2.5f, true},  // past the horizon nothing is trusted to be dangerous
    };
    for (const Case& c : cases) EXPECT_EQ(f.Clear(c.car, c.seconds), c.clear) << c.car.x << "," << c.car.y << " at " << c.seconds;
    EXPECT_FALSE(f.SegmentClear({6, 0}, {2, 0}, 0, 1.33f)) << "driving head-on into it";
    EXPECT_TRUE(f.SegmentClear({6, 2}, {2, 2}, 0, 1.33f)) << "a parallel road";
}

}  // namespace
}  // namespace mr
