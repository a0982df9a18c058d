// The car's movement through the maze, steered through the joystick's pointer events.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/LevelWorld.h"
#include "engine/platform/Time.h"

namespace mr {
namespace {

// A corridor along y = 1 with a branch up at x = 5.
const std::vector<std::string> branchMaze = {
    "##########",
    "#####.####",
    "#####.####",
    "#S.......#",
    "##########",
};

// An open room around the start.
const std::vector<std::string> roomMaze = {
    "#######",
    "#.....#",
    "#.....#",
    "#..S..#",
    "#.....#",
    "#.....#",
    "#######",
};

// A corner start: a wall to the left and below, free above and to the right.
const std::vector<std::string> cornerMaze = {
    "#####",
    "#.###",
    "#S..#",
    "#####",
};

constexpr float full = 150;   // half the joystick's width: a full deflection
constexpr float reach = 120;  // well inside the background, still a full deflection

struct Drive : ::testing::Test {
    // Builds a fresh world and brings it into play. Tests call it again for each case because the
    // car's direction outlives a level start and would leak from one case into the next. The flag
    // chooses which behaviour steps first, the steering or the mover.
    void Start(const std::vector<std::string>& maze, bool steeringFirst = false) {
        world.reset();   // the old scene's managers leave their instance slots first
        world = std::make_unique<test::LevelWorld>(maze, steeringFirst);
        world->Begin();
        world->StartRun();
    }
    std::unique_ptr<test::LevelWorld> world;
};

// After ten frames at 3 tiles a second the car is at x = 1.5 when the push turns upward. Above 2,
// 3 and 4 is wall, so it keeps driving right and holds the request. It takes the turn once its
// target is (5, 1), which is before it gets there, then drives up to the wall above (5, 3).
TEST_F(Drive, EarlyTurnIsTakenAtTheFirstFreePointAndTheCarStopsAtTheWall) {
    Start(branchMaze);
    world->Press({full, 0});
    world->Step(10);
    world->Drag({0, full});
    float maxX = 0;
    bool turnSeen = false;
    for (int i = 0; i < 600; ++i) {
        world->Step();
        maxX = std::max(maxX, world->CarAt().x);
        if (!turnSeen && world->mover->desiredDirection == Vec2{0, 1}) {
            turnSeen = true;
            EXPECT_EQ(world->mover->targetPos, (Vec2{5, 1})) << "the turn is adopted only once the target has a free point above";
        }
    }
    EXPECT_TRUE(turnSeen);
    // Compared exactly: the car turns on the point itself and doesn't overshoot it by part of a
    // frame's travel.
    EXPECT_EQ(maxX, 5);
    EXPECT_EQ(world->CarAt(), (Vec2{5, 3}));
    EXPECT_EQ(world->car->transform.eulerAngles().z, 0);
    EXPECT_FALSE(world->joystick->movementStatus);
}

// The start at (1, 1) has wall below, to the left and above. A refused push must also clear the
// movement flag, or the car would count as moving while it stands.
TEST_F(Drive, PushingTowardAWallWhileStandingIsRefused) {
    for (Vec2 push : {Vec2{0, -full}, Vec2{-full, 0}, Vec2{0, full}}) {
        Start(branchMaze);
        world->Press(push);
        world->Step();
        EXPECT_EQ(world->CarAt(), (Vec2{1, 1}));
        EXPECT_EQ(world->mover->desiredDirection, (Vec2{0, 0}));
        EXPECT_FALSE(world->joystick->movementStatus) << "cleared in the same frame";
    }
}

TEST_F(Drive, ReversingReachesTheTargetFirstThenTurnsRound) {
    Start(branchMaze);
    world->Press({full, 0});
    // Past 2.3 the car is between points 2 and 3, so its target is (3, 1).
    ASSERT_TRUE(world->StepUntil([&] { return world->CarAt().x > 2.3f; }));
    const Vec2 target = world->mover->targetPos;
    ASSERT_EQ(target, (Vec2{3, 1}));
    world->Drag({-full, 0});
    world->Step();
    EXPECT_EQ(world->mover->desiredDirection, (Vec2{-1, 0})) << "the point behind the target is free";
    float maxX = 0;
    for (int i = 0; i < 300; ++i) {
        world->Step();
        maxX = std::max(maxX, world->CarAt().x);
    }
    EXPECT_EQ(maxX, 3) << "the current target is reached before turning";
    EXPECT_EQ(world->CarAt(), (Vec2{1, 1}));
    EXPECT_EQ(world->car->transform.eulerAngles().z, 90);
}

// Uses the open room, where the start has free points on all four sides, so no wall can refuse a
// push and hide the choice. The car and the handle settle ties differently: for (100, 100) the car
// goes right while the handle goes up. Even (5, 2) drives the car and throws the handle its full
// 37.
TEST_F(Drive, ARequestGoesTheWayOfItsLargerComponent) {
    struct Case {
        Vec2 offset;
        Vec2 direction;
        Vec2 handle;
    };
    const Case cases[] = {
        {{full, 60}, {1, 0}, {37, 0}},
        {{60, full}, {0, 1}, {0, 37}},
        {{-full, -60}, {-1, 0}, {-37, 0}},
        {{-60, -full}, {0, -1}, {0, -37}},
        {{100, 100}, {1, 0}, {0, 37}},     // equal: the car goes sideways, the handle shows up
        {{-100, 100}, {-1, 0}, {0, 37}},
        {{5, 2}, {1, 0}, {37, 0}},         // no dead zone
    };
    for (const Case& c : cases) {
        Start(roomMaze);
        world->Press(c.offset);
        world->Step();
        EXPECT_EQ(world->mover->desiredDirection, c.direction) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(world->handleRect->anchoredPosition, c.handle) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(Drive, ReleasingKeepsDrivingToTheNextWallWithTheCarSoundUp) {
    Start(branchMaze);
    world->Step();
    EXPECT_FLOAT_EQ(world->sound->clips[0]->volume, 0.2f) << "standing";
    world->Press({full, 0});
    world->Step(5);
    EXPECT_FLOAT_EQ(world->sound->clips[0]->volume, 0.5f) << "moving";
    world->Release();
    world->Step();
    EXPECT_EQ(world->handleRect->anchoredPosition, (Vec2{0, 0}));
    EXPECT_TRUE(world->joystick->movementStatus);
    ASSERT_TRUE(world->StepUntil([&] { return !world->joystick->movementStatus; }));
    EXPECT_EQ(world->CarAt(), (Vec2{8, 1}));
    // The flag may fall after the sound was set for that frame, so one more frame lets the volume
    // follow.
    world->Step();
    EXPECT_FLOAT_EQ(world->sound->clips[0]->volume, 0.2f);
}

// The volume drops although the push is still held, so it can't depend on the steering alone.
TEST_F(Drive, WithTimeHeldStillTheCarSoundsStanding) {
    Start(branchMaze);
    world->Press({full, 0});
    world->Step(5);
    ASSERT_FLOAT_EQ(world->sound->clips[0]->volume, 0.5f);
    Time::timeScale = 0;
    world->Step();
    // The time scale is global and would carry over into later tests, so it is put back right
    // after the one frame that needs it.
    Time::timeScale = 1;
    EXPECT_FLOAT_EQ(world->sound->clips[0]->volume, 0.2f);
}

// Drag and release come without a frame between them. The request has to outlive the pointer for
// the car to turn at x = 5, far ahead of x = 1.15 where it was made.
TEST_F(Drive, ReleasedRequestStillTakesTheLastTurn) {
    Start(branchMaze);
    world->Press({full, 0});
    world->Step(3);
    world->Drag({0, full});
    world->Release();
    world->Step(600);
    EXPECT_EQ(world->CarAt(), (Vec2{5, 3}));
}

TEST_F(Drive, NothingMovesOutsidePlay) {
    for (StatusCurrentLevel s : {StatusCurrentLevel::start, StatusCurrentLevel::pause, StatusCurrentLevel::tutorialStatus,
                                 StatusCurrentLevel::menu}) {
        Start(branchMaze);
        world->level->statusCurrentLevel = s;
        world->Press({full, 0});
        world->Step(60);
        EXPECT_EQ(world->CarAt(), (Vec2{1, 1})) << StatusName(s);
        EXPECT_EQ(world->handleRect->anchoredPosition, (Vec2{0, 0})) << StatusName(s);
        EXPECT_FALSE(world->joystick->movementStatus) << StatusName(s);
    }
}

// Leaving play halts the car where it is, past 2.5 and short of its target at 3. Coming back
// doesn't set it off again; that takes a new drag. The drag's small upward part loses to the
// sideways one, so the car goes on to the wall.
TEST_F(Drive, LeavingPlayStopsBetweenPointsAndWaitsForTheNextDrag) {
    Start(branchMaze);
    world->Press({full, 0});
    ASSERT_TRUE(world->StepUntil([&] { return world->CarAt().x > 2.5f; }));
    world->level->statusCurrentLevel = StatusCurrentLevel::pause;
    world->Step();
    const Vec2 stopped = world->CarAt();
    world->Step(30);
    EXPECT_EQ(world->CarAt(), stopped);
    EXPECT_FALSE(world->joystick->movementStatus);
    world->level->statusCurrentLevel = StatusCurrentLevel::process;
    world->Step(30);
    EXPECT_EQ(world->CarAt(), stopped) << "no drag since the return to play";
    world->Drag({full, 20});
    world->Step(600);
    EXPECT_EQ(world->CarAt(), (Vec2{8, 1}));
}

TEST_F(Drive, APressFromStandingStartsTheCarWhicheverBehaviourStepsFirst) {
    for (bool steeringFirst : {false, true}) {
        Start(branchMaze, steeringFirst);
        world->Press({full, 0});
        world->Step();
        // One frame at 3 tiles a second is 3 / 60 = 0.05, so the car stands at 1.05. A start
        // delayed by a frame in either stepping order would leave it at 1.
        EXPECT_NEAR(world->CarAt().x, 1 + 3.f / 60, 1e-5f) << "moved in the press's frame; steering first: " << steeringFirst;
        EXPECT_TRUE(world->joystick->movementStatus) << steeringFirst;
        world->Step(600);
        EXPECT_EQ(world->CarAt(), (Vec2{8, 1})) << steeringFirst;
    }
}

TEST_F(Drive, APressOnThePivotStopsTheCarAtItsNextPointFacingItsWay) {
    Start(branchMaze);
    world->Press({full, 0});
    ASSERT_TRUE(world->StepUntil([&] { return world->CarAt().x > 2.5f; }));
    // A pointer on the pivot gives no direction. Unlike a release, which lets the car run on to
    // the next wall, this lets it finish the way to (3, 1) and stop there.
    world->Drag({0, 0});
    world->Step();
    EXPECT_EQ(world->mover->desiredDirection, (Vec2{0, 0}));
    ASSERT_TRUE(world->StepUntil([&] { return !world->joystick->movementStatus; }));
    EXPECT_EQ(world->CarAt(), (Vec2{3, 1}));
    world->Step(60);
    EXPECT_EQ(world->CarAt(), (Vec2{3, 1}));
    EXPECT_FLOAT_EQ(world->car->transform.eulerAngles().z, -90) << "still facing right";
}

TEST_F(Drive, ALaterRunKeepsTheLastDirectionUntilAPushIsTaken) {
    struct Case {
        Vec2 push;
        Vec2 firstWay;   // the way of the first step
        Vec2 end;
        float angle;     // the car's heading at the end
    };
    // A push toward a wall is refused and the last run's way up is driven first; the push
    // held in the steering is taken wherever it becomes free. A free push wins at once.
    const Case cases[] = {
        {{-reach, 0}, {0, 1}, {1, 2}, 0},
        {{0, -reach}, {0, 1}, {1, 1}, 180},   // up one point, then back down to the wall
        {{reach, 0}, {1, 0}, {3, 1}, -90},
    };
    for (const Case& c : cases) {
        Start(cornerMaze);
        // Drives up to (1, 2) so that the run ends with an upward direction, which the next start
        // keeps.
        world->Press({0, reach});
        world->Release();
        ASSERT_TRUE(world->StepUntil([&] { return world->CarAt() == Vec2{1, 2}; }));
        world->StartRun();
        ASSERT_EQ(world->CarAt(), (Vec2{1, 1}));
        EXPECT_EQ(world->mover->desiredDirection, (Vec2{0, 1})) << "not reset by the level start";
        world->Press(c.push);
        world->Release();
        world->Step();
        // A frame covers 0.05 tiles, so multiplying by 20 turns the step into a direction of
        // length 1 that can be compared with the expected way.
        const Vec2 firstStep = (world->CarAt() - Vec2{1, 1}) * 20;   // one frame at 3 tiles a second
        EXPECT_NEAR(firstStep.x, c.firstWay.x, 1e-4f) << c.push.x << "," << c.push.y;
        EXPECT_NEAR(firstStep.y, c.firstWay.y, 1e-4f) << c.push.x << "," << c.push.y;
        // 120 frames are two seconds, enough for 6 tiles, so each case has come to rest. The
        // downward push needs the longest way, one point up and one back.
        world->Step(120);
        EXPECT_EQ(world->CarAt(), c.end) << c.push.x << "," << c.push.y;
        EXPECT_FLOAT_EQ(world->car->transform.eulerAngles().z, c.angle) << c.push.x << "," << c.push.y;
    }
}

TEST_F(Drive, APushJustPastAJunctionIsJudgedAtTheNextPoint) {
    Start(branchMaze);
    world->Press({full, 0});
    ASSERT_TRUE(world->StepUntil([&] { return world->CarAt().x > 5.1f; }));
    ASSERT_EQ(world->mover->targetPos, (Vec2{6, 1}));
    world->Drag({0, full});
    world->Step();
    EXPECT_EQ(world->mover->desiredDirection, (Vec2{1, 0})) << "above the next point is wall, though the car is under the branch";
    world->Release();
    world->Step(600);
    EXPECT_EQ(world->CarAt(), (Vec2{8, 1}));
}

// Play is paused, so driving can't close the gap. A car 0.0005 short is put onto the point, while
// one 0.01 short stays at 2.99, so the snapping distance lies between the two.
TEST_F(Drive, ACarHeldJustShortOfItsPointSnapsOntoIt) {
    struct Case {
        float gap;   // how far short of the point the car stands when play stops
        float x;     // where it stands a frame later
    };
    for (Case c : {Case{0.0005f, 3}, Case{0.01f, 2.99f}}) {
        Start(branchMaze);
        world->Press({full, 0});
        ASSERT_TRUE(world->StepUntil([&] { return world->CarAt().x > 2.5f; }));
        ASSERT_EQ(world->mover->targetPos, (Vec2{3, 1}));
        world->level->statusCurrentLevel = StatusCurrentLevel::pause;
        world->car->transform.SetPosition({3 - c.gap, 1, 0});
        world->Step();
        EXPECT_FLOAT_EQ(world->CarAt().x, c.x) << c.gap;
    }
}

// The same downward push is refused at once when the walls are there. Without them the car covers
// 60 * 0.05 = 3 tiles from y = 1 and ends near -2.
TEST_F(Drive, WithoutAWallTilemapEveryPointIsFree) {
    Start(branchMaze);
    world->level->wallMap = nullptr;
    world->Press({0, -full});
    world->Step(60);
    EXPECT_LT(world->CarAt().y, 0) << "drove off the maze downwards";
}

}  // namespace
}  // namespace mr
