// Enemy cars patrolling their loops, and the camera following the car within its bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "support/LevelWorld.h"
#include "engine/platform/Time.h"

namespace mr {
namespace {

// Drives enemy cars and the camera in a small walled room, stepping a LevelWorld frame by frame.
// The enemy tests follow position, heading and indexTarget around a loop of waypoints, then look
// at how a pause, a halted clock and the level's status changes act on the car. The camera tests
// compare the view with a target moved by hand and with the driving car. Tests that need a car
// driving call Begin and StartRun first; the others call only Begin and raise the status or move
// the target themselves.
const std::vector<std::string> room = {
    "##########",
    "#........#",
    "#........#",
    "#........#",
    "#........#",
    "#.......S#",
    "##########",
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(Enemy, DrivesItsLoopTurningInAFrameOfItsOwnAtEveryWaypoint) {
    test::LevelWorld world(room);
    EnemyMotion& enemy = world.AddEnemy({{1, 1}, {3, 1}, {3, 3}}, 2);
    world.Begin();
    world.StartRun();
    GameObject& car = *enemy.gameObject;
    auto at = [&] { return car.transform.position().xy(); };
    const float dt = 0.25f;   // half a unit per frame
    const float d = std::sqrt(0.5f);
    struct Expect {
        int frames;   // frames stepped before the check
        Vec2 position;
        int index;
        Vec2 up;
    };
    // The rows add up: each goes on from where the one before stopped, so an extra or missing
    // frame shifts the later ones. The first leg takes one turning frame and then 2 / 0.5 = 4
    // driving ones, split into 1 and 3. The way back takes 2.83 / 0.5 = 5.7 frames, so the sixth
    // is cut short to land on the waypoint rather than past it.
    const Expect steps[] = {
        {1, {1, 1}, 1, {1, 0}},      // on the first waypoint: only turns
        {1, {1.5f, 1}, 1, {1, 0}},
        {3, {3, 1}, 1, {1, 0}},      // landed exactly
        {1, {3, 1}, 2, {0, 1}},      // turn-only frame
        {4, {3, 3}, 2, {0, 1}},
        {1, {3, 3}, 0, {-d, -d}},    // the last waypoint turns toward the first
        {6, {1, 1}, 0, {-d, -d}},    // 2.83 units: landed in the sixth frame
        {1, {1, 1}, 1, {1, 0}},      // and round again
    };
    for (const Expect& e : steps) {
        world.Step(e.frames, dt);
        ExpectNear(at(), e.position, "position");
        EXPECT_EQ(enemy.indexTarget, e.index);
        ExpectNear(car.transform.up(), e.up, "up");
        EXPECT_EQ(car.transform.position().z, 0);
    }
}

TEST(Enemy, FacesItsWayOnALegOfOneCell) {
    test::LevelWorld world(room);
    EnemyMotion& enemy = world.AddEnemy({{1, 1}, {2, 1}}, 2);
    world.Begin();
    world.StartRun();
    world.Step(1, 0.25f);   // turns toward the second waypoint
    ExpectNear(enemy.gameObject->transform.up(), {1, 0}, "up toward the second waypoint");
    // Two frames of half a unit cover the leg of one unit, and the third only turns.
    world.Step(3, 0.25f);   // there, and turned back
    ExpectNear(enemy.gameObject->transform.position().xy(), {2, 1}, "position");
    ExpectNear(enemy.gameObject->transform.up(), {-1, 0}, "up toward the first waypoint");
}

TEST(Enemy, StandsStillOutsidePlayAndWithTimeHeld) {
    test::LevelWorld world(room);
    EnemyMotion& enemy = world.AddEnemy({{1, 4}, {6, 4}}, 2);
    world.Begin();
    world.StartRun();
    world.Step(10);
    GameObject& car = *enemy.gameObject;
    const Vec2 before = car.transform.position().xy();
    // Without this check an enemy that never drove would pass the standstill checks below.
    ASSERT_GT(before.x, 1);
    world.level->ChangeStatus(StatusCurrentLevel::pause);
    world.Step(20);
    EXPECT_EQ(car.transform.position().xy(), before) << "paused";
    world.level->ChangeStatus(StatusCurrentLevel::process);
    Time::timeScale = 0;
    world.Step(20);
    EXPECT_EQ(car.transform.position().xy(), before) << "time held";
    // timeScale is shared by the whole program and would otherwise stay 0 for the steps that
    // follow.
    Time::timeScale = 1;
    world.Step();
    EXPECT_GT(car.transform.position().x, before.x) << "on toward the same waypoint";
    EXPECT_EQ(enemy.indexTarget, 1);
}

TEST(Enemy, EveryOtherStatusSwitchesItOnAgain) {
    test::LevelWorld world(room);
    EnemyMotion& enemy = world.AddEnemy({{1, 4}, {6, 4}}, 2);
    world.Begin();
    // The object is off before the status arrives, so an enemy that listened only while switched
    // on would stay off.
    enemy.gameObject->SetActive(false);
    world.level->ChangeStatus(StatusCurrentLevel::nullTime);
    EXPECT_TRUE(enemy.gameObject->activeSelf()) << "switched off, it still hears the status";
}

// Counts how often its object is switched off.
struct SwitchOffCounter : Cloneable<SwitchOffCounter, Behaviour> {
    int switchedOff = 0;   // times switched off
    // Switching off and on within one status change leaves activeSelf true, so a count is needed
    // to show that it happened.
    void OnDisable() override { ++switchedOff; }
};

TEST(Enemy, ALostRunSwitchesItOffAndOnAgainOtherStatusesOnlyOn) {
    struct Case {
        StatusCurrentLevel status;
        int switchedOff;
    };
    const Case cases[] = {
        {StatusCurrentLevel::nullTime, 1}, {StatusCurrentLevel::collisionEnemy, 1}, {StatusCurrentLevel::nullFuel, 0},
        {StatusCurrentLevel::pause, 0},    {StatusCurrentLevel::win, 0},           {StatusCurrentLevel::start, 0},
        {StatusCurrentLevel::process, 0},
    };
    test::LevelWorld world(room);
    EnemyMotion& enemy = world.AddEnemy({{1, 4}, {6, 4}}, 2);
    SwitchOffCounter& counter = enemy.gameObject->AddComponent<SwitchOffCounter>();
    world.Begin();
    for (const Case& c : cases) {
        counter.switchedOff = 0;
        world.level->ChangeStatus(c.status);
        EXPECT_EQ(counter.switchedOff, c.switchedOff) << StatusName(c.status);
        EXPECT_TRUE(enemy.gameObject->activeSelf()) << StatusName(c.status);
    }
}

TEST(Camera, FollowsTheCarClampedLowerBoundFirst) {
    struct Case {
        float car, lo, hi, view;
    };
    // The lower bound is tested first and the upper one only if it did not apply. In 7..3 a car at
    // 6.5 is below 7 and gives 7, while one at 7 is not below 7 but above 3 and gives 3. Sorting
    // the bounds or testing the upper one first would change these rows.
    const Case cases[] = {
        {-5, 0, 10, 0},   // below the lower bound
        {0, 0, 10, 0},
        {4.5f, 0, 10, 4.5f},
        {12, 0, 10, 10},
        {2, 7, 3, 7},     // crossed bounds: the lower one below it
        {6.5f, 7, 3, 7},
        {7, 7, 3, 3},     // and the upper one for everything else
        {9, 7, 3, 3},
    };
    test::LevelWorld world(room);
    world.Begin();
    GameObject& target = world.scene.CreateObject("Target");
    world.camera->currentPlayer = &target;
    world.camera->SetEnabled(true);
    for (const Case& c : cases) {
        world.camera->MinX = world.camera->MinY = c.lo;
        world.camera->MaxX = world.camera->MaxY = c.hi;
        target.transform.SetPosition({c.car, c.car, 0});
        world.Step();
        EXPECT_EQ(world.view->transform.position(), (Vec3{c.view, c.view, 0})) << c.car << " in " << c.lo << ".." << c.hi;
    }
    world.camera->SetEnabled(false);
    target.transform.SetPosition({4, 4, 0});
    // The last case left bounds 7..3, under which a followed target at 4 would give 7; the view
    // keeps the 3 of that case.
    world.Step();
    EXPECT_EQ(world.view->transform.position(), (Vec3{3, 3, 0})) << "switched off, the view stays";
}

TEST(Camera, TheViewFollowsTheDrivingCarExactlyInTheSameFrame) {
    test::LevelWorld world(room);
    world.Begin();
    world.StartRun();
    world.camera->MinX = world.camera->MinY = -100;
    world.camera->MaxX = world.camera->MaxY = 100;
    world.Press({-150, 0});
    for (int i = 0; i < 30; ++i) {
        world.Step();
        // An exact comparison: a view that moved before the car would lag by one frame's travel.
        EXPECT_EQ(world.view->transform.position(), (Vec3{world.CarAt().x, world.CarAt().y, 0}));
    }
    // The car starts in column 8, so this shows that it did drive.
    EXPECT_LT(world.CarAt().x, 8);
}

}  // namespace
}  // namespace mr
