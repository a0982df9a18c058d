// Both autopilot players on the levels that bring a new element: the gate of level 31 (each fetches the
// gate's flag, since flags may lie behind the gate), the one-way arrows of level 11 (each drives over
// arrows but never asks the car to go against one, where a player that did not know them would stand stuck),
// the bridges of level 41 (each drives over them; the expert waits up on one while an enemy passes beneath),
// the smoke cans of level 51 (each bursts one, and its cloud holds an enemy) and the oil of level 21 (each
// drives over oil but never asks for a turn that a slide takes away).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/GameLoopRun.h"

namespace mr {
namespace {

using testing::GameTrace;
using testing::RunGame;
using testing::TempDir;
using testing::TraceOf;

struct PlayerCase {
    const char* player;
    unsigned seed;
    bool mustWin;   // the seed's run wins the level (the human-like player's runs often crash first)
};

std::string CaseName(const ::testing::TestParamInfo<PlayerCase>& i) {
    return std::string(i.param.player) + "_seed" + std::to_string(i.param.seed);
}

// What one autopilot run did on `level`, the first level not yet complete.
struct LevelRun {
    int events = 0;          // trace events named as asked
    int otherEvents = 0;     // and those of the second name
    bool won = false;
};

LevelRun PlayLevel(const PlayerCase& c, int level, const std::string& event, const std::string& otherEvent = "",
                   int frames = 4500) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    std::string done;
    for (int i = 0; i < 60; ++i) done += std::string(i ? "," : "") + (i < level - 1 ? "true" : "false");
    std::ofstream(data + "/Progress.json") << "{\"statusLevelComply\":[" + done + "]}\n";
    // A level of the first chapters takes about 3000 frames; 4500 leave room for a first-time hint.
    const GameTrace run = TraceOf(RunGame("--headless --autopilot --autopilot-player " + std::string(c.player) +
                                          " --seed " + std::to_string(c.seed) + " --data-dir " + data +
                                          " --frames " + std::to_string(frames) + " --trace"));
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    LevelRun out;
    int at = 0;
    for (const Json& e : run.events) {
        const std::string ev = e.value("ev", "");
        if (ev == "level_start") at = e.value("level", 0);
        if (at != level) continue;
        if (ev == event) ++out.events;
        if (!otherEvent.empty() && ev == otherEvent) ++out.otherEvents;
        if (ev == "status" && e.value("value", "") == "win") out.won = true;
    }
    return out;
}

class GateLevel : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(GateLevel, ThePlayerFetchesTheGatesFlag) {
    const PlayerCase c = GetParam();
    const LevelRun run = PlayLevel(c, 31, "gate");
    EXPECT_GE(run.events, 1) << c.player << " seed " << c.seed;
    if (c.mustWin) {
        EXPECT_TRUE(run.won) << c.player << " seed " << c.seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Players, GateLevel,
                         ::testing::Values(PlayerCase{"expert", 3, true}, PlayerCase{"expert", 8, true},
                                           PlayerCase{"human", 1, true}, PlayerCase{"human", 2, false}),
                         CaseName);

class OneWayLevel : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(OneWayLevel, ThePlayerDrivesTheArrowsOnlyTheirWay) {
    const PlayerCase c = GetParam();
    const LevelRun run = PlayLevel(c, 11, "one_way", "one_way_refused");
    EXPECT_GE(run.events, 1) << c.player << " seed " << c.seed << " drove over an arrow";
    EXPECT_EQ(run.otherEvents, 0) << c.player << " seed " << c.seed << " asked to go against an arrow";
    if (c.mustWin) {
        EXPECT_TRUE(run.won) << c.player << " seed " << c.seed;
    }
}

// Seeds on whose runs a player blind to the arrows pushes against one (and the expert then stands stuck).
INSTANTIATE_TEST_SUITE_P(Players, OneWayLevel,
                         ::testing::Values(PlayerCase{"expert", 2, true}, PlayerCase{"expert", 3, true},
                                           PlayerCase{"human", 3, false}, PlayerCase{"human", 4, true}),
                         CaseName);

class OilLevel : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(OilLevel, ThePlayerPlansItsTurnsPastTheSlides) {
    const PlayerCase c = GetParam();
    const LevelRun run = PlayLevel(c, 21, "oil", "oil_slide");
    EXPECT_GE(run.events, 1) << c.player << " seed " << c.seed << " drove over oil";
    EXPECT_EQ(run.otherEvents, 0) << c.player << " seed " << c.seed << " asked for a turn a slide took away";
    if (c.mustWin) {
        EXPECT_TRUE(run.won) << c.player << " seed " << c.seed;
    }
}

// Seeds on whose runs a player blind to the slides asks for a turn just after a patch.
INSTANTIATE_TEST_SUITE_P(Players, OilLevel,
                         ::testing::Values(PlayerCase{"expert", 3, true}, PlayerCase{"human", 1, true},
                                           PlayerCase{"human", 3, true}, PlayerCase{"human", 8, false}),
                         CaseName);

struct BridgeCase {
    PlayerCase player;
    bool passesBeneath;   // on this seed's run an enemy drives beneath the car up on a bridge
};

class BridgeLevel : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeLevel, ThePlayerDrivesOverTheBridges) {
    const PlayerCase c = GetParam().player;
    // Level 41 is one of the largest: about 5000 frames and the bridge's hint.
    const LevelRun run = PlayLevel(c, 41, "bridge", "bridge_under", 7500);
    EXPECT_GE(run.events, 1) << c.player << " seed " << c.seed << " drove onto a bridge";
    if (GetParam().passesBeneath) {
        EXPECT_GE(run.otherEvents, 1) << c.player << " seed " << c.seed << " let an enemy pass beneath it";
    }
    if (c.mustWin) {
        EXPECT_TRUE(run.won) << c.player << " seed " << c.seed;
    }
}

// Expert seed 3 and human-like seed 10 wait on a bridge for an enemy to pass beneath; blind to the bridges
// (or, for the human-like player, never told what they do) both go round instead.
INSTANTIATE_TEST_SUITE_P(Players, BridgeLevel,
                         ::testing::Values(BridgeCase{{"expert", 3, true}, true}, BridgeCase{{"expert", 5, true}, false},
                                           BridgeCase{{"human", 3, true}, false},
                                           BridgeCase{{"human", 1, false}, false}, BridgeCase{{"human", 10, true}, true}),
                         [](const ::testing::TestParamInfo<BridgeCase>& i) {
                             return std::string(i.param.player.player) + "_seed" + std::to_string(i.param.player.seed);
                         });

class SmokeLevel : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(SmokeLevel, ThePlayerBurstsACanWhoseCloudHoldsAnEnemy) {
    const PlayerCase c = GetParam();
    const LevelRun run = PlayLevel(c, 51, "smoke", "smoke_hold");
    EXPECT_GE(run.events, 1) << c.player << " seed " << c.seed << " burst a can";
    EXPECT_GE(run.otherEvents, 1) << c.player << " seed " << c.seed << " held an enemy in the cloud";
    if (c.mustWin) {
        EXPECT_TRUE(run.won) << c.player << " seed " << c.seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Players, SmokeLevel,
                         ::testing::Values(PlayerCase{"expert", 5, false}, PlayerCase{"expert", 6, true},
                                           PlayerCase{"human", 3, true}, PlayerCase{"human", 8, false}),
                         CaseName);

}  // namespace
}  // namespace mr
