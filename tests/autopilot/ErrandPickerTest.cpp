// What the car goes for: the nearest flag by the road, a clock or a jerry can
// when time or fuel will not last, items beside the way when time allows, the parking once open.
#include <gtest/gtest.h>

#include "MazeFixture.h"
#include "autopilot/ErrandPicker.h"

namespace mr {
namespace {

TEST(ErrandPicker, TheNearestFlagIsNearestByTheRoadNotAsTheCrowFlies) {
    // The flag right above the car lies behind a wall; the one four cells away is the nearer by road.
    const LevelSnapshot s = SnapshotFromRows({
        "#########",
        "#F......#",
        "#######.#",
        "#S...F..#",
        "#########",
    });
    const Errand e = ErrandPicker().Pick(s);
    EXPECT_EQ(e.kind, Errand::Kind::Flag);
    ASSERT_EQ(e.goals.size(), 1u);
    EXPECT_EQ(e.goals[0], (GridCell{5, 1}));
}

TEST(ErrandPicker, TheParkingOnceOpenOrWhenNoFlagIsLeft) {
    LevelSnapshot s = SnapshotFromRows({"#########", "#S..F.BG#", "#########"});
    s.parkingOpen = true;
    Errand e = ErrandPicker().Pick(s);
    EXPECT_EQ(e.kind, Errand::Kind::Parking);
    EXPECT_EQ(e.goals, (std::vector<GridCell>{{7, 1}}));
    s.parkingOpen = false;
    s.flags.clear();
    EXPECT_EQ(ErrandPicker().Pick(s).kind, Errand::Kind::Parking);
}

// A corridor: the car, a flag ahead, the parking at the far end; a clock and a jerry can a few steps
// down a side road. The tour (flag then parking) is 11 steps, 3.7 s;
// with the slack and the reserve the picker wants 8.6 s in hand.
const std::vector<std::string> sideRoad = {
    "##############",
    "#S...F.....BG#",
    "###.##########",
    "###.##########",
    "###C##########",
    "###J##########",
    "##############",
};

TEST(ErrandPicker, AClockWhenTheTimeLeftWillNotCoverTheTour) {
    struct Case { float timeLeft; Errand::Kind expected; };
    const Case cases[] = {
        {60, Errand::Kind::Flag},   // plenty: the flag (the clock is too far off the way to take for points)
        {6, Errand::Kind::Clock},   // short: the detour of 6 steps costs 2 s and gives 5
        {2, Errand::Kind::Clock},
    };
    for (const Case& c : cases) {
        LevelSnapshot s = SnapshotFromRows(sideRoad);
        s.fuels.clear();
        s.timeLeft = c.timeLeft;
        const Errand e = ErrandPicker().Pick(s);
        EXPECT_EQ(e.kind, c.expected) << c.timeLeft << " s left";
        if (c.expected == Errand::Kind::Clock) {
            EXPECT_EQ(e.goals, (std::vector<GridCell>{{3, 2}}));
        }
    }
}

TEST(ErrandPicker, AClockThatCostsMoreTimeThanItGivesIsLeft) {
    // The same clock, but 10 cells down the side road: 20 steps there and back, 6.7 s for 5.
    LevelSnapshot s = SnapshotFromRows({
        "##############",
        "#S...F.....BG#",
        "###.##########", "###.##########", "###.##########", "###.##########", "###.##########",
        "###.##########", "###.##########", "###.##########", "###.##########",
        "###C##########",
        "##############",
    });
    s.timeLeft = 6;
    EXPECT_EQ(ErrandPicker().Pick(s).kind, Errand::Kind::Flag);
}

TEST(ErrandPicker, AJerryCanWhenTheFuelWillNotLastAndBesideTheWayWhenTimeAllows) {
    struct Case { float fuelLeft; float timeLeft; int detourSteps; Errand::Kind expected; };
    const Case cases[] = {
        {3, 60, 6, Errand::Kind::Fuel},    // short of fuel: the can, though it is 8 steps off the way
        {100, 60, 6, Errand::Kind::Fuel},  // enough of both: a can within the allowed detour is taken
        {100, 60, 4, Errand::Kind::Flag},  // the same can beyond a smaller allowance is not
        {100, 9.5f, 6, Errand::Kind::Flag},   // enough time for the tour, but not to spare for it
    };
    for (const Case& c : cases) {
        LevelSnapshot s = SnapshotFromRows(sideRoad);
        s.clocks.clear();
        s.fuels = {{3, 2}};   // three steps down: six off the way
        if (c.fuelLeft < 10) s.fuels = {{3, 1}};   // four down: eight off the way
        s.fuelLeft = c.fuelLeft;
        s.timeLeft = c.timeLeft;
        ErrandPicker picker;
        picker.fuelDetourSteps = c.detourSteps;
        EXPECT_EQ(picker.Pick(s).kind, c.expected) << c.fuelLeft << " fuel, " << c.timeLeft << " s, detour " << c.detourSteps;
    }
}

TEST(ErrandPicker, APartOnTheWayIsTakenAndOneFarOffIsNot) {
    LevelSnapshot s = SnapshotFromRows({
        "#########",
        "#S.....F#",
        "#P#######",
        "#########",
    });
    Errand e = ErrandPicker().Pick(s);
    EXPECT_EQ(e.kind, Errand::Kind::Part) << "one step down and back: within the allowance";
    EXPECT_EQ(e.goals, (std::vector<GridCell>{{1, 1}}));
    ErrandPicker strict;
    strict.itemDetourSteps = 1;
    EXPECT_EQ(strict.Pick(s).kind, Errand::Kind::Flag) << "two steps off the way";
}

TEST(ErrandPicker, ASmokeCanBesideTheWayIsDrivenOverWhenTimeAllows) {
    LevelSnapshot s = SnapshotFromRows({
        "#########",
        "#S.....F#",
        "#K#######",
        "#########",
    });
    struct Case { int detourSteps; float timeLeft; Errand::Kind expected; };
    const Case cases[] = {
        {2, 60, Errand::Kind::Smoke},   // one step down and back
        {1, 60, Errand::Kind::Flag},    // two steps off the way is too far
        {2, 3, Errand::Kind::Flag},     // no time to spare
    };
    for (const Case& c : cases) {
        ErrandPicker picker;
        picker.smokeDetourSteps = c.detourSteps;
        s.timeLeft = s.fuelLeft = c.timeLeft;
        const Errand e = picker.Pick(s);
        EXPECT_EQ(e.kind, c.expected) << c.detourSteps << " steps, " << c.timeLeft << " s";
        if (c.expected == Errand::Kind::Smoke) {
            EXPECT_EQ(e.goals, (std::vector<GridCell>{{1, 1}}));
        }
    }
}

TEST(ErrandPicker, TheTourCountsTheFlagsNearestFirstThenTheParking) {
    LevelSnapshot s = SnapshotFromRows({"#############", "#F..S..F..BG#", "#############"});
    // 3 to the left flag, 6 back to the right one, then 4 to the goal.
    EXPECT_NEAR(ErrandPicker().TourSeconds(s), 13 / 3.f, 1e-3f);
}

}  // namespace
}  // namespace mr
