// The real game binary playing itself from a first run: `--autopilot` taps
// through the menus, dismisses the first level's hints and wins level after level.
#include <gtest/gtest.h>

#include "../e2e/GameLoopRun.h"

namespace mr {
namespace {

using testing::GameTrace;
using testing::RunGame;
using testing::SaveFile;
using testing::TempDir;
using testing::TraceOf;

TEST(AutopilotGame, FromAFirstRunItWinsLevelsOneToThreeForAFixedSeed) {
    TempDir dir;
    const std::string data = dir.File("data");
    // With seed 7 the third win comes at about frame 8000 and the fourth level cannot be won
    // before about frame 9000 (its panel, the transition and a drive): 8700 frames stop between.
    const GameTrace run =
        TraceOf(RunGame("--headless --autopilot --seed 7 --data-dir " + data + " --frames 8700 --trace"));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);

    std::vector<int> levelsWon;
    int level = 0;
    for (const Json& e : run.events) {
        if (e.value("ev", "") == "level_start") level = e.value("level", 0);
        if (e.value("ev", "") == "status" && e.value("value", "") == "win") levelsWon.push_back(level);
    }
    EXPECT_EQ(levelsWon, (std::vector<int>{1, 2, 3})) << "wins by level number, in order";

    const Json progress = SaveFile(data, "Progress.json")["statusLevelComply"];
    ASSERT_TRUE(progress.is_array()) << "no progress file";
    int complete = 0;
    for (const Json& done : progress) complete += done.get<bool>();
    EXPECT_EQ(complete, 3);
    EXPECT_TRUE(progress[0].get<bool>() && progress[1].get<bool>() && progress[2].get<bool>());

    // The first level's hints came up and were tapped away (the game ran on to win it).
    const Json wallet = SaveFile(data, "DataTokens.json");
    EXPECT_TRUE(wallet.value("theFirstCollectionOfTheFlag", false));
    EXPECT_TRUE(wallet.value("theFirstCollectionOfTheItem", false));
}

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
