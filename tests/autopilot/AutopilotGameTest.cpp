// The real game binary playing itself from a first run: `--autopilot` taps
// through the menus, dismisses the first level's hints and wins level after level.
#include <gtest/gtest.h>

#include "support/GameLoopRun.h"

namespace mr {
namespace {

using testing::GameTrace;
using testing::RunGame;
using testing::SaveFile;
using testing::TempDir;
using testing::TraceOf;

// A first run's seed, and whether its level 1 places an item on the car's start cell (its hint
// opens before play begins).
struct FirstRunSeed {
    unsigned seed;
    bool itemOnStart;
};

class AutopilotGame : public ::testing::TestWithParam<FirstRunSeed> {};

TEST_P(AutopilotGame, FromAFirstRunItWinsLevelsOneToThreeInOrder) {
    TempDir dir;
    const std::string data = dir.File("data");
    const FirstRunSeed c = GetParam();
    // Three levels take about 7900 to 9100 frames (each of the first level's hints holds the game for its five
    // seconds of countdown); 10000 leave room.
    const GameTrace run = TraceOf(RunGame("--headless --autopilot --seed " + std::to_string(c.seed) + " --data-dir " +
                                          data + " --frames 10000 --trace"));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    EXPECT_EQ(run.PickedUpBeforePlay(), c.itemOnStart) << "the table's seed no longer shows its case";

    std::vector<int> levelsWon;
    int level = 0;
    for (const Json& e : run.events) {
        if (e.value("ev", "") == "level_start") level = e.value("level", 0);
        if (e.value("ev", "") == "status" && e.value("value", "") == "win") levelsWon.push_back(level);
    }
    ASSERT_GE(levelsWon.size(), 3u) << "wins by level number: " << ::testing::PrintToString(levelsWon);
    EXPECT_EQ(std::vector<int>(levelsWon.begin(), levelsWon.begin() + 3), (std::vector<int>{1, 2, 3}))
        << "wins by level number, in order";

    const Json progress = SaveFile(data, "Progress.json")["statusLevelComply"];
    ASSERT_TRUE(progress.is_array()) << "no progress file";
    int complete = 0;
    for (const Json& done : progress) complete += done.get<bool>();
    EXPECT_EQ(complete, int(levelsWon.size()));
    EXPECT_TRUE(progress[0].get<bool>() && progress[1].get<bool>() && progress[2].get<bool>());

    // The first level's hints came up and were tapped away (the game ran on to win it).
    const Json wallet = SaveFile(data, "DataTokens.json");
    EXPECT_TRUE(wallet.value("theFirstCollectionOfTheFlag", false));
    EXPECT_TRUE(wallet.value("theFirstCollectionOfTheItem", false));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutopilotGame,
                         ::testing::Values(FirstRunSeed{7, false}, FirstRunSeed{1, false}, FirstRunSeed{3, true},
                                           FirstRunSeed{4, true}, FirstRunSeed{9, true}, FirstRunSeed{10, true}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

TEST(AutopilotGame, TheHumanLikePlayerPlaysTheRealGameFromAFirstRun) {
    TempDir dir;
    const std::string data = dir.File("data");
    const GameTrace run = TraceOf(
        RunGame("--headless --autopilot-player human --seed 1 --data-dir " + data + " --frames 6000 --trace"));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    int wins = 0;
    for (const Json& e : run.events) wins += e.value("ev", "") == "status" && e.value("value", "") == "win";
    EXPECT_GE(wins, 1) << "it got through the menus and the first level's hints and won";
    EXPECT_TRUE(SaveFile(data, "Progress.json")["statusLevelComply"][0].get<bool>());
}

}  // namespace
}  // namespace mr
