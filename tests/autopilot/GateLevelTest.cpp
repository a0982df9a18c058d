// Both autopilot players on level 31, the first with a gate: each fetches the gate's flag (flags may lie
// behind the gate), and the expert wins the level.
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

struct GateCase {
    const char* player;
    unsigned seed;
    bool mustWin;   // the seed's run wins the level (the human-like player's runs mostly crash first)
};

class GateLevel : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateLevel, ThePlayerFetchesTheGatesFlag) {
    const GateCase c = GetParam();
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    std::string done;
    for (int i = 0; i < 60; ++i) done += std::string(i ? "," : "") + (i < 30 ? "true" : "false");
    std::ofstream(data + "/Progress.json") << "{\"statusLevelComply\":[" + done + "]}\n";
    // A level takes about 3000 frames; 4500 leave room for the gate's first-time hint.
    const GameTrace run = TraceOf(RunGame("--headless --autopilot --autopilot-player " + std::string(c.player) +
                                          " --seed " + std::to_string(c.seed) + " --data-dir " + data +
                                          " --frames 4500 --trace"));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    int level = 0, gatesOpened = 0;
    bool won = false;
    for (const Json& e : run.events) {
        if (e.value("ev", "") == "level_start") level = e.value("level", 0);
        if (e.value("ev", "") == "gate" && level == 31) ++gatesOpened;
        if (e.value("ev", "") == "status" && e.value("value", "") == "win" && level == 31) won = true;
    }
    EXPECT_GE(gatesOpened, 1) << c.player << " seed " << c.seed;
    if (c.mustWin) {
        EXPECT_TRUE(won) << c.player << " seed " << c.seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Players, GateLevel,
                         ::testing::Values(GateCase{"expert", 3, true}, GateCase{"expert", 8, true},
                                           GateCase{"human", 1, true}, GateCase{"human", 2, false}),
                         [](const ::testing::TestParamInfo<GateCase>& i) {
                             return std::string(i.param.player) + "_seed" + std::to_string(i.param.seed);
                         });

}  // namespace
}  // namespace mr
