// The human-like player's knowledge: only what the camera has shown, enemies
// seen late and guessed straight on, forgotten off screen; the unseen road explored.
#include <gtest/gtest.h>

#include <algorithm>

#include "MazeFixture.h"
#include "autopilot/ErrandPicker.h"
#include "autopilot/HumanSight.h"

namespace mr {
namespace {

// A long corridor, 40 cells: the car at the left end, a flag near it and one far beyond the screen.
LevelSnapshot Corridor() {
    return SnapshotFromRows({
        "##########################################",
        "#S..F..............................F....G#",
        "##########################################",
    });
}

// A sight with no reaction spread, so the tests read exact positions.
HumanSight SteadySight() {
    HumanSight sight;
    sight.reactionJitter = 0;
    sight.Reset(1);
    return sight;
}

TEST(HumanSight, OnlyWhatTheCameraHasShownIsKnownAndTheUnseenRoadIsTheWayOn) {
    HumanSight sight = SteadySight();
    LevelSnapshot truth = Corridor();
    sight.Watch(truth, {8, 1}, 1.f / 60);   // the screen shows x 0.5 .. 15.5
    LevelSnapshot known = sight.Know(truth);
    EXPECT_EQ(known.flags, (std::vector<GridCell>{{4, 1}})) << "the far flag at x 36 was never on screen";
    EXPECT_FALSE(known.goalKnown);
    EXPECT_TRUE(known.grid.Free({15, 1}));
    EXPECT_FALSE(known.grid.Free({16, 1})) << "unseen road counts as wall";
    EXPECT_EQ(known.frontier, (std::vector<GridCell>{{15, 1}}));

    // With the near flag taken and no other known, the errand is the unseen road.
    truth.flags = {{36, 1}};
    known = sight.Know(truth);
    const Errand e = ErrandPicker().Pick(known);
    EXPECT_EQ(e.kind, Errand::Kind::Explore);
    EXPECT_EQ(e.goals, (std::vector<GridCell>{{15, 1}}));

    // Once the camera has gone by, the road and the flag are remembered, though off screen now.
    sight.Watch(truth, {33, 1}, 1.f / 60);
    sight.Watch(truth, {8, 1}, 1.f / 60);
    known = sight.Know(truth);
    EXPECT_EQ(known.flags, (std::vector<GridCell>{{36, 1}}));
    EXPECT_TRUE(known.goalKnown);
}

TEST(HumanSight, TheParkingUnseenIsLookedForEvenWhenOpen) {
    HumanSight sight = SteadySight();
    LevelSnapshot truth = Corridor();
    truth.flags.clear();
    truth.parkingOpen = true;
    sight.Watch(truth, {8, 1}, 1.f / 60);
    EXPECT_EQ(ErrandPicker().Pick(sight.Know(truth)).kind, Errand::Kind::Explore);
    sight.Watch(truth, {33, 1}, 1.f / 60);
    const Errand e = ErrandPicker().Pick(sight.Know(truth));
    EXPECT_EQ(e.kind, Errand::Kind::Parking);
    EXPECT_EQ(e.goals, (std::vector<GridCell>{{40, 1}}));
}

TEST(HumanSight, AnEnemyIsSeenLateGuessedStraightOnAndForgottenOffScreen) {
    HumanSight sight = SteadySight();
    LevelSnapshot truth = Corridor();
    // An enemy driving right at 2 units a second from x 6; it turns back at x 9 (its loop), which
    // the person cannot know.
    truth.forecast.enemies = {Shuttle({6, 1}, {9, 1}, 2)};
    const float dt = 1.f / 60;
    for (int frame = 0; frame <= 60; ++frame) {
        truth.forecast.enemies[0].position = {6 + 2 * dt * float(frame), 1};
        sight.Watch(truth, {8, 1}, dt);
    }
    // After one second it stands at x 8. A reaction ago (0.25 s) it was at 7.5, moving at 2 / s;
    // guessed straight on, it is at 8 now and at 10 in one second (the true loop would turn it back).
    LevelSnapshot known = sight.Know(truth);
    ASSERT_EQ(known.forecast.enemies.size(), 1u);
    const EnemyTrack& guess = known.forecast.enemies[0];
    EXPECT_TRUE(guess.straight);
    EXPECT_NEAR(guess.At(0).x, 8, 0.05f);
    EXPECT_NEAR(guess.At(1).x, 10, 0.1f);

    // Having crashed once, the person drives the retry knowing the round: back from x 9.
    sight.LearnRounds(true);
    const EnemyTrack known1 = sight.Know(truth).forecast.enemies.at(0);
    EXPECT_FALSE(known1.straight);
    EXPECT_NEAR(known1.At(1).x, 8, 0.1f) << "to 9 in half a second, then back";
    sight.LearnRounds(false);

    // An enemy that leaves the screen is gone from what the person reckons with, once the
    // reaction has caught up.
    for (int frame = 0; frame < 30; ++frame) {
        truth.forecast.enemies[0].position = {30, 1};
        sight.Watch(truth, {8, 1}, dt);
    }
    EXPECT_TRUE(sight.Know(truth).forecast.enemies.empty());
}

TEST(HumanSight, TheReactionIsLateBySeededAmountsWithinItsSpread) {
    // An enemy stands at x 6 and sets off at 2 units a second at `setOff`; where does the person
    // believe it is one second into the run? Delays are 0.25 +- 0.08 s.
    auto believed = [](unsigned long long seed, float setOff) {
        HumanSight sight;
        sight.Reset(seed);
        LevelSnapshot truth = Corridor();
        truth.forecast.enemies = {Shuttle({6, 1}, {30, 1}, 2)};
        for (int frame = 1; frame <= 60; ++frame) {
            const float t = float(frame) / 60;
            truth.forecast.enemies[0].position = {6 + 2 * std::max(0.f, t - setOff), 1};
            sight.Watch(truth, {8, 1}, 1.f / 60);
        }
        return sight.Know(truth).forecast.enemies.at(0).At(0).x;
    };
    EXPECT_FLOAT_EQ(believed(5, 0.8f), believed(5, 0.8f)) << "the same seed, the same person";
    int sawItGo = 0, missedIt = 0;
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        // Set off 0.45 s ago: longer ago than any delay, so everyone has seen it go.
        EXPECT_NEAR(believed(seed, 0.55f), 6.9f, 0.1f) << "seed " << seed;
        // Set off 0.3 s ago: a look later than that (delays over 0.3 s, the slow end) still sees it stand.
        const float x = believed(seed, 0.7f);
        (x > 6.05f ? sawItGo : missedIt) += 1;
    }
    EXPECT_GT(missedIt, 0);
    EXPECT_GT(sawItGo, missedIt) << "most delays are shorter than 0.3 s";
}

}  // namespace
}  // namespace mr
