// The level driver in a running level: it steers only through the joystick's
// pointer events, collects the flags, drives into the opened parking, and
// waits for an enemy car instead of meeting it.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/LevelWorld.h"
#include "autopilot/LevelDriver.h"

namespace mr {
namespace {

// Collectibles placed as a level start places them: listed in the run's items.
void PlaceFlags(test::LevelWorld& world, const std::vector<Vec2>& cells) {
    for (Vec2 c : cells) world.level->itemInScene.push_back(world.AddItem("Flag", c).GetComponent<ItemCollect>());
    world.level->maxCountFlagInLevel = int(cells.size());
}

// Steps the world with the driver before every frame until the run ends; the frames taken.
int DriveUntilTheRunEnds(test::LevelWorld& world, LevelDriver& driver, int maxFrames = 3000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (world.level->statusCurrentLevel != StatusCurrentLevel::process) return frame;
        driver.Step(world.scene, *world.level, *world.joystickRect);
        world.Step();
    }
    return maxFrames;
}

TEST(LevelDriver, CollectsEveryFlagThenDrivesIntoTheOpenedParking) {
    test::LevelWorld world({
        "##########",
        "#S.......#",
        "#.######.#",
        "#........#",
        "########B#",
        "########E#",
        "##########",
    });
    world.Begin();
    world.StartRun();
    PlaceFlags(world, {{6, 5}, {2, 3}, {8, 3}});
    LevelDriver driver;
    const int frames = DriveUntilTheRunEnds(world, driver);
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::win);
    EXPECT_EQ(world.level->countCollectFlags, 3);
    // The tour nearest first: 3 steps to (2, 3), 6 to (8, 3), 4 to (6, 5), then 9 into the parking:
    // 22 steps, 7.3 s at 3 cells a second.
    EXPECT_LT(frames, 60 * 9) << "no dawdling";
    EXPECT_TRUE(driver.plan().found);
}

TEST(LevelDriver, WithNoFlagLeftItHeadsForTheParkingAndWaitsAtTheClosedBlock) {
    test::LevelWorld world({"##########", "#S.....BE#", "##########"});
    world.Begin();
    world.StartRun();
    world.level->maxCountFlagInLevel = 1;   // one flag placed, none left on the road: the parking stays shut
    LevelDriver driver;
    for (int i = 0; i < 300; ++i) {
        driver.Step(world.scene, *world.level, *world.joystickRect);
        world.Step();
    }
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::process);
    EXPECT_EQ(driver.errand().kind, Errand::Kind::Parking);
    EXPECT_FALSE(driver.plan().found) << "the goal lies behind the block cell";
}

// The flag at the end of a corridor that a crossing road cuts; an enemy drives up and down the crossing.
const std::vector<std::string> crossing = {
    "#####.#####",
    "#####.#####",
    "#####.#####",
    "#S.......F#",
    "#####.#####",
    "#####.#####",
    "#####.#####",
};

TEST(LevelDriver, WaitsForTheEnemyAtTheCrossingWhereAStraightDriveCrashes) {
    for (bool driven : {false, true}) {
        test::LevelWorld world(crossing);
        world.AddEnemy({{5, 6}, {5, 0}}, 2.3f);
        world.Begin();
        world.StartRun();
        PlaceFlags(world, {{9, 3}});
        float stood = 0;
        if (driven) {
            LevelDriver driver;
            for (int frame = 0; frame < 600 && world.level->countCollectFlags == 0; ++frame) {
                if (world.level->statusCurrentLevel != StatusCurrentLevel::process) break;
                const Vec2 before = world.CarAt();
                driver.Step(world.scene, *world.level, *world.joystickRect);
                world.Step();
                if (world.CarAt() == before) stood += 1.f / 60;
            }
        } else {
            world.Press({120, 0});   // full right, held
            world.StepUntil([&] { return world.level->statusCurrentLevel != StatusCurrentLevel::process ||
                                         world.level->countCollectFlags > 0; },
                            600);
        }
        const bool crashed = world.level->statusCurrentLevel == StatusCurrentLevel::collisionEnemy ||
                             world.wallet->livesCount < 3;
        EXPECT_EQ(crashed, !driven) << (driven ? "the driver" : "a straight drive");
        if (driven) {
            EXPECT_EQ(world.level->countCollectFlags, 1);
            EXPECT_GT(stood, 0.2f) << "it stood to let the enemy pass";
        }
    }
}

TEST(LevelDriver, ALateTurnRunsOnPastTheJunction) {
    // The flag lies down the side road at x 4; the corridor goes on to x 7.
    for (bool slip : {false, true}) {
        SCOPED_TRACE(slip ? "every turn late" : "turns in time");
        test::LevelWorld world({
            "#########",
            "#S......#",
            "####.####",
            "####.####",
            "#########",
        });
        world.Begin();
        world.StartRun();
        PlaceFlags(world, {{4, 1}});
        LevelDriver driver;
        driver.thumb.seconds = 0.15f;
        driver.thumb.slipChance = slip ? 1.f : 0.f;
        driver.thumb.slipSeconds = 0.35f;
        driver.Reset();
        float farthest = 0;
        for (int frame = 0; frame < 600 && world.level->countCollectFlags == 0; ++frame) {
            driver.Step(world.scene, *world.level, *world.joystickRect);
            world.Step();
            farthest = std::max(farthest, world.CarAt().x);
        }
        if (slip) {
            EXPECT_GE(farthest, 5) << "past the junction: the thumb came late";
        } else {
            EXPECT_EQ(world.level->countCollectFlags, 1);
            EXPECT_NEAR(farthest, 4, 0.01f) << "a reaction's delay alone still turns in time";
        }
    }
}

}  // namespace
}  // namespace mr
