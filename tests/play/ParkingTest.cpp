// The parking: its block cell closes the road until the last flag, then the car drives in and wins.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"

namespace mr {
namespace {

const std::vector<std::string> parkingMaze = {
    "##########",
    "#S.....BE#",
    "##########",
};

TEST(Parking, TheBlockCellIsDrivableInTheFrameTheLastFlagOpensIt) {
    struct Case {
        int missing;    // flags missing before the touch (0: the flag takes the count past the total)
        bool lastFlag;  // whether a flag lies under the car
    };
    for (Case c : {Case{1, false}, Case{1, true}, Case{0, true}}) {
        const bool lastFlag = c.lastFlag;
        test::LevelWorld world(parkingMaze);
        world.Begin();
        world.StartRun();
        world.Press({150, 0});
        ASSERT_TRUE(world.StepUntil([&] { return !world.joystick->movementStatus; }));
        ASSERT_EQ(world.CarAt(), (Vec2{6, 1})) << "the closed parking stops the car";
        world.level->countCollectFlags = world.level->maxCountFlagInLevel - c.missing;
        if (lastFlag) world.AddItem("Flag", world.CarAt());
        world.Drag({150, 30});   // the same request again: one frame of pointer, contact and move
        world.Step();
        EXPECT_EQ(world.walls->GetTile({7, 1, 0}) == nullptr, lastFlag) << c.missing;
        EXPECT_EQ(world.helper->barrier->activeSelf(), !lastFlag);
        EXPECT_EQ(world.CarAt().x > 6, lastFlag) << "moved in the same frame";
        world.Step(120);
        EXPECT_EQ(world.level->statusCurrentLevel == StatusCurrentLevel::win, lastFlag) << "the goal behind the block";
    }
}

TEST(Parking, ALevelStartClosesAnOpenParking) {
    test::LevelWorld world(parkingMaze);
    world.Begin();
    world.StartRun();
    world.level->OpenParking();
    ASSERT_EQ(world.walls->GetTile({7, 1, 0}), nullptr);
    world.StartRun();
    world.Press({150, 0});
    world.Step(300);
    EXPECT_EQ(world.CarAt(), (Vec2{6, 1}));
}

}  // namespace
}  // namespace mr
