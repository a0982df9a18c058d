// The autopilot's journal: a finished run is written down as the level ended it, and the wallet
// as the win left it; what the level reports and tunings read.
#include <gtest/gtest.h>

#include "autopilot/AutopilotSession.h"
#include "play/LevelManager.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/TempDir.h"

namespace mr {
namespace {

TEST(AutopilotJournal, AFinishedRunIsWrittenDownAsTheLevelEndedIt) {
    test::TempDir data;
    AutopilotSession::Options options;
    options.dataDir = data.path;
    options.seed = 7;
    options.maxFrames = 60L * 60 * 5;
    AutopilotSession session(options);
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

}  // namespace
}  // namespace mr
