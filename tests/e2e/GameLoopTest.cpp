// The whole game loop with the real binary: from the first start through the
// level selection into a level and out again, played by scripts (and, for a
// win, by the autopilot), read back from the trace and the save files.
#include <gtest/gtest.h>

#include <cmath>

#include "support/GameLoopRun.h"

namespace mr {
namespace {

using testing::GameTrace;
using testing::Key;
using testing::PastLoading;
using testing::PlayScript;
using testing::SaveFile;
using testing::Tap;
using testing::TempDir;

// The first start up to level 1 in play, shared by the tests that go on from there.
std::string IntoLevelOne(double levelTapAt = 8) {
    return PastLoading() + Tap(6, "PlayButton") + Tap(levelTapAt, "Level1");
}

// A wallet of a returning player whose first-level hints have all been shown.
void WriteHintsShownWallet(const std::string& dataDir, int lives) {
    Json wallet = {{"theFirstCollectionOfTheFlag", true}, {"theFirstCollectionOfTheItem", true},
                   {"crashIntoACarForTheFirstTime", false}, {"theFirstTimeIsNotEnoughTime", false},
                   {"theParkingLotWasOpenedForTheFirstTime", false}, {"theFirstCollectionOfTheClock", true},
                   {"theFirstCollectionOfTheFuel", true}, {"livesCount", lives}, {"maxLivesCount", 5},
                   {"tokensCount", 100}};
    ASSERT_TRUE(Storage::WriteAtomic(dataDir + "/DataTokens.json", ToJsonLine(wallet)));
}

// A first run's seed, and whether its level 1 places an item on the car's start cell.
struct FirstRunSeed {
    unsigned seed;
    bool itemOnStart;
};

class FirstRun : public ::testing::TestWithParam<FirstRunSeed> {};

TEST_P(FirstRun, OpensTheLevelSelectionAndStartsLevelOne) {
    TempDir dir;
    const FirstRunSeed c = GetParam();
    GameTrace run = PlayScript(dir, dir.File("data"), IntoLevelOne(), 12, c.seed);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.PickedUpBeforePlay(), c.itemOnStart) << "the table's seed no longer shows its case";

    int selection = run.Find("screen", 3);
    int menu = run.Find("status", "menu", selection);
    int level = run.Find("screen", 4, menu);
    int start = run.Find("status", "start", level);
    int process = run.Find("status", "process", start);
    ASSERT_GE(selection, 0) << run.output;
    EXPECT_GT(menu, selection);
    EXPECT_GT(level, menu);
    EXPECT_GT(start, level);
    ASSERT_GT(process, start);

    auto starts = run.Of("level_start");
    ASSERT_EQ(starts.size(), 1u);
    const Json& counts = starts[0];
    EXPECT_EQ(counts.value("level", 0), 1);
    EXPECT_GE(counts.value("flags", 0), 8);
    EXPECT_LE(counts.value("flags", 0), 11);
    for (const char* kind : {"clocks", "fuels", "rudders", "mirrors", "carburetors"}) {
        EXPECT_GE(counts.value(kind, 0), 7) << kind;
        EXPECT_LE(counts.value(kind, 0), 11) << kind;
    }
    // The first start writes the wallet and the car records; the progress waits for a completed level.
    EXPECT_EQ(SaveFile(dir.File("data"), "DataTokens.json").value("livesCount", 0), 5);
    EXPECT_EQ(SaveFile(dir.File("data"), "Data.json")["cars"].size(), 20u);
    EXPECT_FALSE(Storage::Exists(dir.File("data") + "/Progress.json"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstRun,
                         ::testing::Values(FirstRunSeed{1, false}, FirstRunSeed{4, true}, FirstRunSeed{9, true}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

TEST(GameLoop, TimeRunsOutWithoutInputAndTheGameOverPanelLeadsBackToTheSelection) {
    TempDir dir;
    // Play starts about 9.4 s in; 66 s later the time is out and the game-over panel is open.
    GameTrace run = PlayScript(dir, dir.File("data"), IntoLevelOne() + Tap(79, "GameOverMenuButton"), 82);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int process = run.Find("status", "process");
    int timeOut = run.Find("status", "nullTime", process);
    ASSERT_GE(process, 0) << run.output;
    ASSERT_GT(timeOut, process);
    EXPECT_NEAR(run.At(timeOut) - run.At(process), 66, 0.1);
    EXPECT_EQ(run.Find("status", "nullFuel"), -1);
    int back = run.Find("screen", 3, timeOut);
    ASSERT_GT(back, timeOut) << "the game-over panel's menu button did not lead to the level selection";
    EXPECT_GT(run.Find("status", "menu", back), back);
    // A time-out costs no life.
    EXPECT_EQ(SaveFile(dir.File("data"), "DataTokens.json").value("livesCount", 0), 5);
}

TEST(GameLoop, ALockedLevelDoesNotStartButTheFirstDoes) {
    TempDir dir;
    GameTrace run = PlayScript(dir, dir.File("data"), PastLoading() + Tap(6, "PlayButton") + Tap(8, "Level2") +
                                                          Tap(8.5, "Level21") + Tap(10, "Level1"), 13);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int level = run.Find("screen", 4);
    ASSERT_GE(level, 0) << run.output;
    EXPECT_GE(run.At(level), 10) << "a locked level started";
    auto starts = run.Of("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].value("level", 0), 1);
}

TEST(GameLoop, ACrashWithLivesLeftCostsALifeAndRestartsTheLevel) {
    TempDir dir;
    std::string data = dir.File("data");
    ASSERT_TRUE(Storage::SetDataDirectory(data));
    WriteHintsShownWallet(data, 3);
    // Level 1: from the start up, right, down, right and up again parks the car on the enemy's
    // round (row 10), where the enemy runs into it. Each key is pressed once the car has stopped.
    double p = 9.45;
    std::string route = Key(p + 0.5, "up") + Key(p + 2.0, "right") + Key(p + 4.0, "down") + Key(p + 5.5, "right") +
                        Key(p + 7.0, "up");
    GameTrace run = PlayScript(dir, data, IntoLevelOne() + route, 45);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int crash = run.Find("status", "collsionEmemy");
    ASSERT_GE(crash, 0) << "no crash: " << run.output;
    int lives = run.Find("lives", 2);
    EXPECT_GE(lives, 0);
    EXPECT_LT(lives, crash) << "the life is taken before the crash status";
    int restart = run.Find("status", "start", crash);
    int playAgain = run.Find("status", "process", restart);
    ASSERT_GT(restart, crash);
    EXPECT_GT(playAgain, restart);
    // The crash shows for a moment before the restart, so the route's later keys may drive the car into
    // the enemy again: count only up to the next crash.
    int nextCrash = run.Find("status", "collsionEmemy", crash + 1);
    int until = nextCrash < 0 ? int(run.events.size()) : nextCrash, starts = 0;
    for (int i = 0; i < until; ++i) starts += run.events[size_t(i)].value("ev", "") == "level_start";
    EXPECT_EQ(starts, 3) << "the first start, the restart and the transition's start";
    const double shown = run.events[size_t(restart)].value("t", 0.0) - run.events[size_t(crash)].value("t", 0.0);
    EXPECT_GE(shown, 1.0) << "the restart waits while the crash shows";
    const std::vector<Json> livesSeen = run.Of("lives");
    ASSERT_FALSE(livesSeen.empty());
    EXPECT_EQ(SaveFile(data, "DataTokens.json").value("livesCount", -1), livesSeen.back().value("value", -2));
}

TEST(GameLoop, AWinPaysTokensUnlocksLevelTwoAndBothSurviveARestart) {
    TempDir dir;
    std::string data = dir.File("data");
    GameTrace win = PlayScript(dir, data, IntoLevelOne(), 140, 1, "--autopilot");
    ASSERT_EQ(win.exitCode, 0) << win.output;
    int won = win.Find("status", "win");
    ASSERT_GE(won, 0) << "the autopilot did not win level 1";

    int points = 0;
    for (int i = 0; i < won; ++i)
        if (win.events[size_t(i)].value("ev", "") == "points") points = win.events[size_t(i)].value("value", 0);
    ASSERT_GT(points, 0);
    int paid = 250 + int(float(points) / 2.2f);
    auto tokens = win.Of("tokens");
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.back().value("value", 0), paid) << "points " << points;
    EXPECT_EQ(SaveFile(data, "DataTokens.json").value("tokensCount", 0), paid);
    Json progress = SaveFile(data, "Progress.json")["statusLevelComply"];
    ASSERT_EQ(progress.size(), 60u);
    EXPECT_TRUE(progress[0].get<bool>());
    EXPECT_FALSE(progress[1].get<bool>());

    // A new start reads the files back: the balance is shown and level 2 starts.
    GameTrace again = PlayScript(dir, data, PastLoading() + Tap(6, "PlayButton") + Tap(8, "Level2"), 11, 2);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    auto shown = again.Of("tokens");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().value("value", 0), paid);
    auto starts = again.Of("level_start");
    ASSERT_EQ(starts.size(), 1u) << again.output;
    EXPECT_EQ(starts[0].value("level", 0), 2);
    EXPECT_EQ(SaveFile(data, "DataTokens.json").value("tokensCount", 0), paid);
}

}  // namespace
}  // namespace mr
