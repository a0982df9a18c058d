// The autopilot's journal: a finished run is written down as the level ended it, and the wallet
// as the win left it; what the level reports and tunings read.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "autopilot/AutopilotSession.h"
#include "garage/GarageManager.h"
#include "play/LevelManager.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// A first run's session in `dir`, seed 7, of at most `minutes` of game time.
AutopilotSession::Options FirstRun(const std::string& dir, long minutes) {
    AutopilotSession::Options options;
    options.dataDir = dir;
    options.seed = 7;
    options.maxFrames = 60L * 60 * minutes;
    return options;
}

TEST(AutopilotJournal, AFinishedRunIsWrittenDownAsTheLevelEndedIt) {
    test::TempDir data;
    AutopilotSession session(FirstRun(data.path, 5));
    AutopilotPlayer& pilot = session.pilot();
    pilot.onlyLevel = 0;
    int outcomes = 0;
    pilot.journal.onOutcome = [&](const LevelOutcome& out) {
        ++outcomes;
        const GameSession& game = *pilot.gameSession();
        const LevelManager& level = *game.level;
        EXPECT_EQ(out.level, level.currentLevel);
        EXPECT_EQ(out.result, level.statusCurrentLevel);
        EXPECT_EQ(out.timeLeft, level.timeCount);
        EXPECT_EQ(out.fuelLeft, level.fuelCount);
        EXPECT_EQ(out.maxFuel, level.maxFuelCount);
        EXPECT_EQ(out.points, level.countPoints);
        EXPECT_EQ(out.flagsCollected, level.countCollectFlags);
        EXPECT_EQ(out.flagsPlaced, level.maxCountFlagInLevel);
        EXPECT_EQ(out.tokensAfter, game.wallet->tokensCount);
        EXPECT_GT(out.fuelAtStart, out.fuelLeft) << "the drive burnt fuel";
        EXPECT_LE(out.fuelAtStart, out.maxFuel);
        EXPECT_GT(out.seconds, 5.f);
        EXPECT_LE(out.seconds, float(session.frames()) / 60.f);
        EXPECT_FALSE(out.continued);
    };
    session.Run();
    ASSERT_EQ(outcomes, 1);
    ASSERT_EQ(pilot.journal.runs.size(), 1u);
    const LevelOutcome& won = pilot.journal.runs[0];
    EXPECT_EQ(won.result, StatusCurrentLevel::win);
    EXPECT_GT(won.tokensPaid, 0) << "a first win pays";
    EXPECT_EQ(pilot.journal.tokensPaidByWins, won.tokensPaid);
    EXPECT_TRUE(pilot.finished());
}

// A pilot told to keep the tank full goes to the garage after its first win, buys fuel there and
// drives the next level with it; the journal counts each purchase and what it cost.
TEST(AutopilotJournal, FuelBoughtInTheGarageBeforeALevelIsCountedWithItsPrice) {
    test::TempDir data;
    AutopilotSession session(FirstRun(data.path, 10));
    AutopilotPlayer& pilot = session.pilot();
    pilot.refuelBelow = 1;
    pilot.refuelTo = 1;
    session.Run([&] { return pilot.journal.runs.size() >= 2; });
    ASSERT_EQ(pilot.journal.runs.size(), 2u);
    const AutopilotJournal& j = pilot.journal;
    ASSERT_GE(j.fuelPurchases, 1);
    EXPECT_EQ(j.tokensSpentOnFuel, j.fuelPurchases * pilot.gameSession()->garage->fuelPrice);
    EXPECT_EQ(j.fuelBoughtBefore, std::vector<int>(size_t(j.fuelPurchases), 1)) << "all before the second level";
    EXPECT_GT(j.runs[1].fuelAtStart, j.runs[0].fuelLeft);
    EXPECT_EQ(j.runs[1].level, 1);
    EXPECT_EQ(j.dryLevel, -1);
}

// The wins a journal counts for a level: only its own runs, and only those won.
TEST(AutopilotJournal, CountsTheWinsOfALevelAmongItsRuns) {
    AutopilotJournal journal;
    const std::pair<int, StatusCurrentLevel> runs[] = {
        {0, StatusCurrentLevel::win},      {0, StatusCurrentLevel::nullTime}, {1, StatusCurrentLevel::win},
        {0, StatusCurrentLevel::win},      {2, StatusCurrentLevel::nullFuel}, {2, StatusCurrentLevel::collisionEnemy},
    };
    for (const auto& [level, result] : runs) {
        LevelOutcome out;
        out.level = level;
        out.result = result;
        journal.runs.push_back(out);
    }
    struct Case { int level, wins; };
    for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 0}})
        EXPECT_EQ(journal.WinsOf(c.level), c.wins) << c.level;
}

// The level report plays many sessions in one process: each starts from a fresh clock, scene list
// and random generator in its own data folder, so one seed plays alike every time.
TEST(AutopilotSession, TwoSessionsOfOneSeedInOneProcessPlayAlikeEachInItsOwnFolder) {
    std::vector<LevelOutcome> outcomes;
    test::TempDir first, second;
    for (const test::TempDir* data : {&first, &second}) {
        AutopilotSession session(FirstRun(data->path, 5));
        session.pilot().onlyLevel = 0;
        session.Run();
        ASSERT_EQ(session.pilot().journal.runs.size(), 1u);
        outcomes.push_back(session.pilot().journal.runs[0]);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data->path) / "Progress.json"));
    }
    EXPECT_EQ(outcomes[0].timeLeft, outcomes[1].timeLeft);
    EXPECT_EQ(outcomes[0].points, outcomes[1].points);
    EXPECT_EQ(outcomes[0].fuelLeft, outcomes[1].fuelLeft);
    EXPECT_EQ(outcomes[0].tokensAfter, outcomes[1].tokensAfter) << "the second started from a first run too";
}

}  // namespace
}  // namespace mr
