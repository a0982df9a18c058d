// The human-like player's knowledge: only what the camera has shown, enemies
// seen late, judged by eye, remembered for a while; rounds learned by watching;
// the radar's map; the unseen road explored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

TEST(HumanSight, ABridgeSheltersOnlyOnceSeenAndExplained) {
    // Bridges at x 10 (on screen) and x 30 (never shown); the radar draws no bridge.
    struct Case { bool explained; bool radar; std::vector<GridCell> known; };
    for (const Case& c : {Case{false, false, {}}, Case{false, true, {}}, Case{true, true, {{10, 1}}},
                          Case{true, false, {{10, 1}}}}) {
        HumanSight sight = SteadySight();
        sight.radar = c.radar;
        LevelSnapshot truth = Corridor();
        truth.forecast.shelters = {{10, 1}, {30, 1}};
        truth.bridgesExplained = c.explained;
        sight.Watch(truth, {8, 1}, 1.f / 60);
        EXPECT_EQ(sight.Know(truth).forecast.shelters, c.known) << "explained " << c.explained << ", radar " << c.radar;
    }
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

// One second of an enemy driving right at 2 units a second from x 6, on screen, with a decision
// every tenth of a second; it turns back at x 9 (its loop), which the person cannot know.
void WatchAShuttle(HumanSight& sight, LevelSnapshot& truth) {
    truth.forecast.enemies = {Shuttle({6, 1}, {9, 1}, 2)};
    for (int frame = 0; frame <= 60; ++frame) {
        truth.forecast.enemies[0].position = {6 + 2 * float(frame) / 60, 1};
        sight.Watch(truth, {8, 1}, 1.f / 60);
        if (frame % 6 == 0 && frame < 60) sight.Know(truth);
    }
}

// Frames with the enemy standing far off screen at x 30.
void LoseItOffScreen(HumanSight& sight, LevelSnapshot& truth, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        truth.forecast.enemies[0].position = {30, 1};
        sight.Watch(truth, {8, 1}, 1.f / 60);
    }
}

TEST(HumanSight, AnEnemyIsSeenLateAndGuessedOnAlongItsRoad) {
    HumanSight sight = SteadySight();
    sight.speedMisjudge = 0;
    LevelSnapshot truth = Corridor();
    WatchAShuttle(sight, truth);
    // After one second it stands at x 8. A reaction ago (0.25 s) it was at 7.5, moving at 2 / s;
    // guessed on along its road, it is at 8 now and at 10 in one second (the true loop would turn it back).
    LevelSnapshot known = sight.Know(truth);
    ASSERT_EQ(known.forecast.enemies.size(), 1u);
    const EnemyTrack& guess = known.forecast.enemies[0];
    EXPECT_NEAR(guess.At(0).x, 8, 0.05f);
    EXPECT_NEAR(guess.At(1).x, 10, 0.1f);
}

TEST(HumanSight, AnEnemyNearABendIsExpectedRoundItNotThroughTheWall) {
    HumanSight sight = SteadySight();
    sight.speedMisjudge = 0;
    // The road runs right to x 8, then up; an enemy drives right toward the bend.
    LevelSnapshot truth = SnapshotFromRows({
        "##########",
        "########.#",
        "########.#",
        "########.#",
        "#S.......#",
        "##########",
    });
    truth.forecast.enemies = {Shuttle({4, 1}, {8, 1}, 2)};
    for (int frame = 0; frame <= 60; ++frame) {
        truth.forecast.enemies[0].position = {4 + 2 * float(frame) / 60, 1};
        sight.Watch(truth, {5, 2}, 1.f / 60);
        if (frame % 6 == 0) sight.Know(truth);
    }
    // Now at x 6 (seen at 5.5): in a second it reaches the bend, and a quarter second later it is
    // half a cell up it.
    const EnemyTrack guess = sight.Know(truth).forecast.enemies.at(0);
    EXPECT_NEAR(guess.At(1).x, 8, 0.05f);
    EXPECT_NEAR(guess.At(1.25f).x, 8, 0.01f);
    EXPECT_NEAR(guess.At(1.25f).y, 1.5f, 0.1f);
    EnemyForecast forecast;
    forecast.enemies = {guess};
    EXPECT_FALSE(forecast.Clear({8, 2}, 1.2f)) << "a car up the bend meets it";
    EXPECT_TRUE(forecast.Clear({9.5f, 1}, 1.75f)) << "nothing goes on straight through the wall";
}

TEST(HumanSight, ASpeedJudgedByEyeIsOffBySeededAmountsWithinItsSpread) {
    std::vector<float> guesses;
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        HumanSight sight;
        sight.reactionJitter = 0;
        sight.Reset(seed);
        LevelSnapshot truth = Corridor();
        WatchAShuttle(sight, truth);
        const EnemyTrack guess = sight.Know(truth).forecast.enemies.at(0);
        guesses.push_back(guess.speed);
        EXPECT_NEAR(guess.speed, 2, 2 * 0.25f + 0.01f) << "seed " << seed;
    }
    const auto [low, high] = std::minmax_element(guesses.begin(), guesses.end());
    EXPECT_GT(*high - *low, 0.4f) << "people misjudge it differently";
    float error = 0;
    for (float v : guesses) error += std::fabs(v - 2) / float(guesses.size());
    EXPECT_GT(error, 0.15f) << "on average a guess is off by more than 7 %";
}

TEST(HumanSight, AnEnemyOffScreenIsRememberedForAWhileThenForgotten) {
    int rememberedSoon = 0, rememberedLate = 0, seeds = 40;
    for (unsigned long long seed = 1; seed <= (unsigned long long)seeds; ++seed) {
        HumanSight sight = SteadySight();
        sight.Reset(seed);
        sight.speedMisjudge = 0;
        LevelSnapshot truth = Corridor();
        WatchAShuttle(sight, truth);
        // Half a second after it left: the reaction has caught up; most memories hold (the last look
        // was 0.85 s ago, so about 70 % with 2.5 s on average).
        LoseItOffScreen(sight, truth, 30);
        const LevelSnapshot soon = sight.Know(truth);
        if (!soon.forecast.enemies.empty()) {
            ++rememberedSoon;
            // Where it is believed to be: carried on straight from the last sight, never where it truly is.
            EXPECT_LT(soon.forecast.enemies[0].At(0).x, 12) << "seed " << seed;
        }
        LoseItOffScreen(sight, truth, 60 * 20);
        rememberedLate += !sight.Know(truth).forecast.enemies.empty();
    }
    EXPECT_GT(rememberedSoon, seeds / 2);
    EXPECT_LT(rememberedSoon, seeds) << "some memories fade fast";
    EXPECT_EQ(rememberedLate, 0) << "twenty seconds later, nobody reckons with it";
}

TEST(HumanSight, ARememberedGuessRunsOnOnlyAsFarAsItIsTrusted) {
    HumanSight sight = SteadySight();
    sight.speedMisjudge = 0;
    sight.memorySeconds = 1000;   // no fading here
    LevelSnapshot truth = Corridor();
    WatchAShuttle(sight, truth);
    LoseItOffScreen(sight, truth, 60 * 3);
    const EnemyTrack guess = sight.Know(truth).forecast.enemies.at(0);
    // Last judged at the decision of frame 54, seeing frame 39 (a reaction late): x 7.3 at 2 / s,
    // carried on for the trusted second.
    EXPECT_NEAR(guess.At(0).x, 9.3f, 0.1f);
    EXPECT_NEAR(guess.At(2).x, guess.At(0).x, 1e-4f) << "beyond the trusted second it is thought to stand";
}

TEST(HumanSight, ARoundIsKnownOnlyForEnemiesWatchedLongEnoughInEarlierTries) {
    HumanSight sight = SteadySight();
    LevelSnapshot truth = Corridor();
    WatchAShuttle(sight, truth);   // one second on screen: not enough to learn its round
    EXPECT_FALSE(sight.KnowsRoundOf(0));
    sight.Reset(2);
    EXPECT_FALSE(sight.KnowsRoundOf(0)) << "one second watched";
    WatchAShuttle(sight, truth);
    WatchAShuttle(sight, truth);
    EXPECT_FALSE(sight.KnowsRoundOf(0)) << "what this try watches helps the next one";
    sight.Reset(3);
    ASSERT_TRUE(sight.KnowsRoundOf(0)) << "three seconds over the tries";
    EXPECT_FALSE(sight.KnowsRoundOf(1)) << "an enemy never seen";
    // Known, the round replaces the straight guess: back from x 9, seen a reaction late.
    WatchAShuttle(sight, truth);
    const EnemyTrack known = sight.Know(truth).forecast.enemies.at(0);
    EXPECT_FALSE(known.straight);
    EXPECT_NEAR(known.At(1).x, 8, 0.1f) << "to 9 in half a second, then back";
    // A round is known only while the car is remembered; out of sight long enough, it is gone too.
    LoseItOffScreen(sight, truth, 60 * 20);
    EXPECT_TRUE(sight.Know(truth).forecast.enemies.empty());
    // Another level: nothing watched any more.
    sight.ForgetRounds();
    sight.Reset(4);
    EXPECT_FALSE(sight.KnowsRoundOf(0));
}

TEST(HumanSight, AnEnemyHeldInSmokeIsReckonedToStandPartOfItsHoldJudgedOncePerSighting) {
    HumanSight sight = SteadySight();
    LevelSnapshot truth = Corridor();
    for (int t = 0; t < 3; ++t) WatchAShuttle(sight, truth);
    float least = 1, most = 0;
    for (unsigned seed = 10; seed < 30; ++seed) {
        sight.Reset(seed);
        ASSERT_TRUE(sight.KnowsRoundOf(0));
        // Standing at x 8, on screen, held for 2 s from the run's start.
        truth.forecast.enemies = {Shuttle({8, 1}, {9, 1}, 2)};
        float share[2] = {};
        for (int frame = 0; frame <= 45; ++frame) {
            truth.forecast.enemies[0].held = 2 - float(frame) / 60;
            sight.Watch(truth, {8, 1}, 1.f / 60);
            if (frame != 30 && frame != 45) continue;
            // Seen a reaction (15 frames) late, when it still had that much more to stand.
            const float heldThen = 2 - float(frame - 15) / 60;
            share[frame == 45] = sight.Know(truth).forecast.enemies.at(0).held / heldThen;
        }
        EXPECT_NEAR(share[0], share[1], 0.02f) << "one judgement for the whole sighting, seed " << seed;
        EXPECT_GE(share[0], sight.holdMisjudge - 0.02f) << seed;
        EXPECT_LE(share[0], 1.02f) << "never longer than the truth, seed " << seed;
        least = std::min(least, share[0]);
        most = std::max(most, share[0]);
    }
    EXPECT_LT(least, 0.6f) << "some sightings reckon with a short wait";
    EXPECT_GT(most, 0.8f) << "and some with nearly the whole";
}

TEST(HumanSight, ANewRunStartsFromWhatTheScreenShowsAgain) {
    HumanSight sight = SteadySight();
    sight.memorySeconds = 1000;
    LevelSnapshot truth = Corridor();
    sight.Watch(truth, {33, 1}, 1.f / 60);   // the far end seen
    WatchAShuttle(sight, truth);
    ASSERT_EQ(sight.Know(truth).forecast.enemies.size(), 1u);
    sight.Reset(7);
    LoseItOffScreen(sight, truth, 1);
    const LevelSnapshot known = sight.Know(truth);
    EXPECT_FALSE(known.grid.Free({30, 1})) << "the road seen in the run before";
    EXPECT_FALSE(known.goalKnown);
    EXPECT_TRUE(known.forecast.enemies.empty()) << "the enemy of the run before";
}

TEST(HumanSight, TheRadarShowsTheRoadsTheFlagsTheOpenParkingAndTheEnemyDots) {
    for (bool radar : {false, true}) {
        SCOPED_TRACE(radar ? "radar on" : "radar off");
        HumanSight sight = SteadySight();
        sight.radar = radar;
        LevelSnapshot truth = Corridor();
        truth.clocks = {{30, 1}};
        // An enemy off screen at x 25.3, driving right.
        truth.forecast.enemies = {Shuttle({25.3f, 1}, {35, 1}, 2)};
        for (int frame = 0; frame < 90; ++frame) {
            truth.forecast.enemies[0].position = {25.3f + 2 * float(frame) / 60, 1};
            sight.Watch(truth, {8, 1}, 1.f / 60);
        }
        LevelSnapshot known = sight.Know(truth);
        EXPECT_EQ(known.grid.Free({30, 1}), radar) << "the far road";
        EXPECT_EQ(known.flags.size(), radar ? 2u : 1u) << "the far flag";
        EXPECT_TRUE(known.clocks.empty()) << "the radar shows no clocks";
        EXPECT_EQ(known.frontier.empty(), radar) << "nothing left to explore with the map on screen";
        LevelSnapshot farFlagOnly = truth;
        farFlagOnly.flags = {{36, 1}};
        EXPECT_EQ(ErrandPicker().Pick(sight.Know(farFlagOnly)).kind, radar ? Errand::Kind::Flag : Errand::Kind::Explore)
            << "the far flag straight away, or the unseen road first";
        ASSERT_EQ(known.forecast.enemies.size(), radar ? 1u : 0u);
        if (radar) {
            // The dot of the last look (a second ago, at x 27.3) tells its cell, two looks its way.
            const EnemyTrack& dot = known.forecast.enemies[0];
            EXPECT_NEAR(dot.position.y, 1, 1e-4f);
            EXPECT_GT(dot.position.x, 26.5f);
            EXPECT_GT(dot.At(0.5f).x, dot.At(0).x) << "it went right between the looks";
        }
        truth.flags.clear();
        EXPECT_FALSE(sight.Know(truth).goalKnown) << "a closed parking is not marked";
        truth.parkingOpen = true;
        EXPECT_EQ(sight.Know(truth).goalKnown, radar) << "the open parking is";
    }
}

TEST(HumanSight, TheReactionIsLateBySeededAmountsWithinItsSpread) {
    // An enemy stands at x 6 and sets off at 2 units a second at `setOff`; where does the person
    // believe it is one second into the run? Delays are 0.25 +- 0.08 s.
    auto believed = [](unsigned long long seed, float setOff) {
        HumanSight sight;
        sight.speedMisjudge = 0;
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
