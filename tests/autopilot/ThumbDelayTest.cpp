// The thumb after a decision: a reaction late, a turn now and then later still;
// without a delay it follows at once.
#include <gtest/gtest.h>

#include "autopilot/ThumbDelay.h"

namespace mr {
namespace {

constexpr float kFrame = 1.f / 60;

// Frames until the thumb holds `decided`, deciding it every frame.
int FramesUntilHeld(ThumbDelay& thumb, GridCell decided) {
    for (int frame = 1; frame < 600; ++frame)
        if (thumb.Follow(decided, kFrame) == decided) return frame;
    return 600;
}

TEST(ThumbDelay, TheThumbMovesAReactionAfterTheDecisionAndTurnsSometimesLate) {
    const GridCell right{1, 0}, up{0, 1};
    ThumbDelay atOnce;
    atOnce.Reset(1);
    EXPECT_EQ(atOnce.Follow(right, kFrame), right) << "no delay: at once";

    ThumbDelay thumb;
    thumb.seconds = 0.15f;
    thumb.Reset(1);
    EXPECT_NEAR(FramesUntilHeld(thumb, right), 9, 1) << "0.15 s";
    // Changing one's mind on the way keeps the move's timing.
    thumb.Follow(up, kFrame * 4);
    EXPECT_EQ(thumb.Follow(GridCell{}, kFrame * 4), right) << "still moving";
    EXPECT_EQ(thumb.Follow(GridCell{}, kFrame * 4), GridCell{}) << "lands on the latest decision, 0.15 s after the first";

    // Thinking better of a move before the thumb lands drops it: the next decision takes the full reaction.
    thumb.Follow(up, kFrame * 6);
    thumb.Follow(GridCell{}, kFrame);
    EXPECT_NEAR(FramesUntilHeld(thumb, up), 9, 1);
    // A new run starts from the stick's centre with nothing on its way.
    FramesUntilHeld(thumb, right);
    thumb.Follow(up, kFrame * 6);
    thumb.Reset(1);
    EXPECT_EQ(thumb.Follow(up, kFrame * 6), GridCell{}) << "the move of the run before is gone";
    EXPECT_EQ(thumb.Follow(GridCell{}, kFrame), GridCell{});
    EXPECT_NEAR(FramesUntilHeld(thumb, right), 9, 1);

    // Slips: only turns from one way into another come late, by the slip's seconds.
    ThumbDelay slipping;
    slipping.seconds = 0.1f;
    slipping.slipChance = 1;
    slipping.slipSeconds = 0.3f;
    slipping.Reset(2);
    EXPECT_NEAR(FramesUntilHeld(slipping, right), 6, 1) << "setting off is no turn";
    EXPECT_NEAR(FramesUntilHeld(slipping, up), 24, 1) << "a turn, late";
    EXPECT_NEAR(FramesUntilHeld(slipping, GridCell{}), 6, 1) << "stopping is no turn";
    EXPECT_EQ(slipping.slips(), 1);

    // A share of turns slips, drawn from the seed.
    ThumbDelay sometimes;
    sometimes.seconds = 0.1f;
    sometimes.slipChance = 0.25f;
    sometimes.slipSeconds = 0.3f;
    sometimes.Reset(3);
    for (int turn = 0; turn < 200; ++turn) FramesUntilHeld(sometimes, turn % 2 ? right : up);
    EXPECT_GT(sometimes.slips(), 30);
    EXPECT_LT(sometimes.slips(), 70);
}

}  // namespace
}  // namespace mr
