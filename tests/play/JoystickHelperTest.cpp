// The joystick: pointer events on its background become the steering vector.
#include <gtest/gtest.h>

#include <cmath>

#include "support/LevelWorld.h"

namespace mr {
namespace {

const std::vector<std::string> maze = {
    "#####",
    "#.S.#",
    "#####",
};

struct Joystick : ::testing::Test {
    void SetUp() override {
        world.Begin();
        world.StartRun();
        // A steering that does not run, so the joystick's raw vector stays visible.
        probe = &world.scene.CreateObject("Probe").AddComponent<MovementCar>();
        probe->enabled = false;
        world.joystick->movementCar = probe;
        world.mover->enabled = false;   // the car stands aside: nothing clears the flag
    }
    test::LevelWorld world{maze};
    MovementCar* probe = nullptr;
};

TEST_F(Joystick, APressSteersByThePointersPlaceOnTheBackground) {
    struct Case {
        Vec2 offset;   // screen pixels from the centre of a 300 px background
        Vec2 vector;
        Vec2 handle;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}, {37, 0}},          // a sixth of the width: half a deflection
        {{0, -50}, {0, -0.5f}, {0, -37}},
        {{100, 0}, {1, 0}, {37, 0}},            // a third of the width: full
        {{-150, 0}, {-1, 0}, {-37, 0}},         // beyond: held at length 1
        {{100, 100}, {d, d}, {0, 37}},          // exactly diagonal: the handle shows up
        {{-20, 10}, {-0.2f, 0.1f}, {-37, 0}},
    };
    for (const Case& c : cases) {
        world.Press(c.offset);
        world.Step();
        EXPECT_NEAR(probe->newDir.x, c.vector.x, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(probe->newDir.y, c.vector.y, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(world.handleRect->anchoredPosition, c.handle) << c.offset.x << "," << c.offset.y;
        EXPECT_TRUE(world.joystick->movementStatus);
        world.Release();
        world.Step();
    }
}

TEST_F(Joystick, APressOnThePivotGivesNoVectorAndLeavesTheHandle) {
    const Vec2 handles[] = {{0, 0}, {0, 37}, {0, -37}, {37, 0}, {-37, 0}};
    for (Vec2 handle : handles) {
        world.handleRect->anchoredPosition = handle;
        world.joystick->movementStatus = false;
        world.Press({0, 0});
        world.Step();
        EXPECT_EQ(probe->newDir, (Vec2{0, 0}));
        EXPECT_EQ(world.handleRect->anchoredPosition, handle) << "handle at " << handle.x << "," << handle.y;
        EXPECT_TRUE(world.joystick->movementStatus);
        world.Release();
        world.Step();
    }
}

TEST_F(Joystick, ADragFarOutsideTheBackgroundStillSteersAtFullLength) {
    world.Press({30, 0});
    world.Drag({1500, 40});
    world.Step();
    EXPECT_NEAR(probe->newDir.Magnitude(), 1, 1e-5f);
    EXPECT_GT(probe->newDir.x, 0.99f);
    EXPECT_EQ(world.handleRect->anchoredPosition, (Vec2{37, 0}));
}

TEST_F(Joystick, ReleaseCentresTheHandleButKeepsTheRequest) {
    world.Press({0, 120});
    world.Step();
    world.Release();
    world.Step();
    EXPECT_EQ(world.handleRect->anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(probe->newDir, (Vec2{0, 1}));
    EXPECT_TRUE(world.joystick->movementStatus);
}

TEST_F(Joystick, OutsidePlayPressesAndDragsChangeNothingButReleaseCentres) {
    world.Press({0, 120});
    world.Step();
    world.level->statusCurrentLevel = StatusCurrentLevel::pause;
    world.joystick->movementStatus = false;
    world.Drag({-120, 0});
    world.Step();
    EXPECT_EQ(probe->newDir, (Vec2{0, 1}));
    EXPECT_EQ(world.handleRect->anchoredPosition, (Vec2{0, 37}));
    EXPECT_FALSE(world.joystick->movementStatus);
    world.Release();
    world.Step();
    EXPECT_EQ(world.handleRect->anchoredPosition, (Vec2{0, 0}));
}

TEST_F(Joystick, TheHandleImageLetsPressesThroughToTheBackground) {
    // The handle takes input too; the press on it reaches the joystick on its parent.
    ASSERT_TRUE(world.joystick->joystick->raycastTarget);
    world.Press({10, 0});
    world.Step();
    EXPECT_NEAR(probe->newDir.x, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace mr
