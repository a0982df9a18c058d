// The level report's bookkeeping: trials sorted into wins and losses by kind,
// medians, results carried across processes, and a worker that dies.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include <filesystem>
#include <unistd.h>

#include "../../tools/levelreport/CurveTargets.h"
#include "../../tools/levelreport/LevelStats.h"
#include "../../tools/levelreport/SavePreparer.h"
#include "../../tools/levelreport/TrialRunner.h"
#include "../../tools/levelreport/TriesTable.h"
#include "../../tools/levelreport/WorkerPool.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// A trial of `level` whose first run ended with `result` and `timeLeft`.
TrialResult Trial(int level, StatusCurrentLevel result, float timeLeft = 10) {
    // The level is set on the trial and again on its run, because the statistics group by trial
    // while the tries table reads the runs.
    TrialResult t;
    t.level = level;
    LevelOutcome o;
    o.level = level;
    o.result = result;
    o.timeLeft = timeLeft;
    // 150 less 100 makes 50 units used in each trial built here, so the median of fuel used comes
    // out at 50 however many wins there are.
    o.fuelLeft = 100;
    o.maxFuel = 150;
    t.runs.push_back(o);
    return t;
}

// Level index 0 gets four wins, a crash and a time-out; index 1 gets a fuel-out, a dead worker and
// a crash followed by a win. The winning times are listed out of order, so the median has to sort
// them.
TEST(LevelStats, FirstRunsAreSortedByOutcomeAndTheWinsGiveTheMedians) {
    std::vector<TrialResult> trials = {
        Trial(0, StatusCurrentLevel::win, 30), Trial(0, StatusCurrentLevel::win, 10), Trial(0, StatusCurrentLevel::win, 20),
        Trial(0, StatusCurrentLevel::win, 40), Trial(0, StatusCurrentLevel::collisionEnemy), Trial(0, StatusCurrentLevel::nullTime),
        Trial(1, StatusCurrentLevel::nullFuel), Trial(-1, StatusCurrentLevel::win),   // a playthrough: not a trial
    };
    // A trial whose process died has an error and no runs. It must still count as a trial of its
    // level, under failures, and not be read for a first run.
    TrialResult died;
    died.level = 1;
    died.error = "the game died (signal 11)";
    trials.push_back(died);
    // A crash first and a win on the restart counts as the crash.
    TrialResult restarted = Trial(1, StatusCurrentLevel::collisionEnemy);
    // The win is appended behind the crash, so the trial holds two runs and only the first may
    // decide: index 1 ends with one crash and no win.
    restarted.runs.push_back(Trial(1, StatusCurrentLevel::win).runs[0]);
    trials.push_back(restarted);

    // Two levels are asked for, and the result is indexed by level from 0. The trial with level -1
    // fits neither entry, which is why index 0 has four wins and not five.
    const std::vector<LevelStats> stats = LevelStats::FromTrials(trials, 2);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].trials, 6);
    EXPECT_EQ(stats[0].wins, 4);
    EXPECT_EQ(stats[0].crashes, 1);
    EXPECT_EQ(stats[0].timeOuts, 1);
    // The rate divides by all trials of the level, lost ones included: 4 of 6.
    EXPECT_NEAR(stats[0].WinRate(), 4 / 6.f, 1e-6f);
    EXPECT_FLOAT_EQ(LevelStats::Median(stats[0].timeLeft), 25) << "the mean of the middle two of 10, 20, 30, 40";
    EXPECT_FLOAT_EQ(LevelStats::Median(stats[0].fuelUsed), 50);
    EXPECT_EQ(stats[1].trials, 3);
    EXPECT_EQ(stats[1].wins, 0);
    EXPECT_EQ(stats[1].fuelOuts, 1);
    EXPECT_EQ(stats[1].failures, 1);
    EXPECT_EQ(stats[1].crashes, 1);
    EXPECT_FLOAT_EQ(LevelStats::Median({3, 1, 2}), 2);
    // A level without wins has no times to take a median of; the answer is then 0.
    EXPECT_FLOAT_EQ(LevelStats::Median({}), 0);
}

TEST(TriesTable, ALevelsTriesRunUpToItsWinAndAContinuedRunIsTheSameTry) {
    TrialResult p;
    // Each call appends to the same playthrough, so the order of the calls below is the order in
    // which the runs were played.
    auto run = [&](int level, StatusCurrentLevel result, bool continued = false) {
        LevelOutcome o;
        o.level = level;
        o.result = result;
        o.continued = continued;
        p.runs.push_back(o);
    };
    run(0, StatusCurrentLevel::win);
    run(1, StatusCurrentLevel::collisionEnemy);
    run(1, StatusCurrentLevel::nullTime);
    run(1, StatusCurrentLevel::nullTime, true);   // more time, then out of time again: still the second try
    run(1, StatusCurrentLevel::win);
    run(2, StatusCurrentLevel::nullTime);
    run(2, StatusCurrentLevel::win, true);        // won with the time bought: the first try
    run(3, StatusCurrentLevel::collisionEnemy);    // never won
    // Index 1 has four runs, one of them continued, which leaves 3 tries. Index 2 has two runs,
    // the second continued, which leaves 1. Index 3 was played but never won and index 4 was never
    // played; both give 0.
    EXPECT_EQ(TriesTable::TriesToClear(p, 5), (std::vector<int>{1, 3, 1, 0, 0}));
    p.continues = {{2, ContinueUse::Kind::TimeForTokens, 300}, {1, ContinueUse::Kind::TimeVideo, 0}};
    std::ostringstream text;
    // The same playthrough is passed twice, so counts and tokens double (2 times 300 is 600) while
    // the means stay as they are. Rows number levels from 1, so index 1 is the row starting with
    // 2.
    TriesTable::Write(text, {p, p}, 5);
    EXPECT_NE(text.str().find("| 2 | 2 | 3.00 | 3 | 0 % | 0 | 2 | 0 | 0 | 0 | 0 |"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("| 3 | 2 | 1.00 | 1 | 100 % | 2 | 0 | 0 | 0 | 0 | 600 |"), std::string::npos) << text.str();
    // The chapter row covers only levels that were cleared: three levels in two playthroughs make
    // 6 clears, the mean is (1 + 3 + 1) / 3 = 1.67 tries, and 4 of the 6 were won at the first
    // try, 67 %.
    EXPECT_NE(text.str().find("| **Chapter 1** | 6 | 1.67 | 3 | 67 % | 2 | 2 | 0 | 0 | 0 | 600 |"), std::string::npos)
        << text.str();
}

TEST(TrialRunner, AFirstRunTrialPlaysLevelOneWithItsHintsAndWinsASeedWithAnItemOnTheStartCell) {
    TrialRunner runner;
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's saves.
    runner.workDir = (std::filesystem::temp_directory_path() / ("levelreport-test-" + std::to_string(getpid()))).string();
    const TrialResult r = runner.FirstRunLevelOne(4);   // seed 4 places an item on the car's start cell
    ASSERT_FALSE(r.runs.empty());
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.runs[0].level, 0);
    EXPECT_EQ(r.runs[0].result, StatusCurrentLevel::win);
    std::string wallet;
    // The runner leaves the trial's save folder in place, named after the seed, so the wallet the
    // game wrote can be read after the run.
    ASSERT_TRUE(Storage::ReadAll(runner.workDir + "/firstrun-seed4/DataTokens.json", wallet));
    EXPECT_NE(wallet.find("\"theFirstCollectionOfTheItem\":true"), std::string::npos) << "no hint was shown: " << wallet;
    // With an error code passed in, a failed removal does not throw and so cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(runner.workDir, ignored);
}

// Level 40's button lies below the level list's first screen: the autopilot swipes the list
// until the button shows, taps it and plays that level.
TEST(TrialRunner, ALevelFarDownTheListIsReachedBySwipingAndPlayed) {
    TrialRunner runner;
    runner.workDir = (std::filesystem::temp_directory_path() / ("levelreport-far-" + std::to_string(getpid()))).string();
    // Levels are counted from 0 here, so 39 is level 40; the second argument is the seed. How the
    // run ends is left open, only that this level was played once.
    const TrialResult r = runner.Level(39, 3);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].level, 39);
    std::error_code ignored;
    std::filesystem::remove_all(runner.workDir, ignored);
}

// The saves prepared for a trial of level 3 are what the game's own keepers read and would write themselves.
TEST(SavePreparer, TheKeepersStartFromThePreparedFilesAsTheyStand) {
    test::TempDir data;
    ASSERT_TRUE(test::ResetRuntime(data.path));
    const std::string dir = data.path + "/";
    SavePreparer saves;
    saves.levelCount = 6;
    saves.lives = 4;
    saves.tokens = 120;
    // The index 2 stands for level 3: the two levels before it are to be marked complete and the
    // rest of the six not.
    ASSERT_TRUE(saves.Prepare(dir, 2));
    // Both files are read before the scene exists, so the comparisons at the end are with the
    // prepared bytes and not with something a keeper has written since.
    std::string walletText, progressText;
    ASSERT_TRUE(Storage::ReadAll(dir + PlayerWallet::fileName, walletText));
    ASSERT_TRUE(Storage::ReadAll(dir + LevelProgress::fileName, progressText));

    Scene scene{"Main"};
    PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    wallet.maxLivesCount = 3;   // the configured capacity a usable file replaces
    LevelProgress& progress = scene.CreateObject("LevelProgress").AddComponent<LevelProgress>();
    // All six start as not complete, so the two completed levels expected below can only come from
    // the file.
    progress.statusLevelComply.assign(6, false);
    scene.Begin();
    Time::Advance(1.f / 60);
    scene.Frame();   // the keepers start

    EXPECT_EQ(wallet.livesCount, 4);
    EXPECT_EQ(wallet.maxLivesCount, 4);
    EXPECT_EQ(wallet.tokensCount, 120);
    EXPECT_TRUE(wallet.theFirstCollectionOfTheFlag && wallet.theFirstCollectionOfTheItem &&
                wallet.theFirstCollectionOfTheClock && wallet.theFirstCollectionOfTheFuel)
        << "level 1's hints count as seen";
    EXPECT_FALSE(wallet.crashIntoACarForTheFirstTime || wallet.theFirstTimeIsNotEnoughTime ||
                 wallet.theParkingLotWasOpenedForTheFirstTime);
    EXPECT_EQ(progress.statusLevelComply, (std::vector<bool>{true, true, false, false, false, false}));
    // Comparing whole lines also catches a field that the preparer and the keeper name, order or
    // format differently, which the checks of single values above would miss.
    EXPECT_EQ(ToJsonLine(wallet.ToJson()), walletText) << "the wallet writes the same bytes";
    EXPECT_EQ(ToJsonLine(progress.ToJson()), progressText) << "the progress writes the same bytes";
    std::string now;
    ASSERT_TRUE(Storage::ReadAll(dir + PlayerWallet::fileName, now));
    EXPECT_EQ(now, walletText) << "a start leaves the prepared wallet as it is";
}

TEST(WorkerPool, ResultsComeBackInOrderAndAWorkerThatDiesIsReportedNotLost) {
    WorkerPool pool;
    pool.workers = 2;
    pool.workDir = ::testing::TempDir();
    std::vector<std::function<TrialResult()>> jobs;
    for (int level : {3, 7}) {
        // The level is captured by value, since the job runs after this loop has ended. Most
        // fields get values that depend on the level or differ from zero, so one lost or mixed up
        // on the way back from a worker shows.
        jobs.push_back([level] {
            TrialResult r = Trial(level, StatusCurrentLevel::win, 12.5f);
            r.seed = 1000003ull * unsigned(level);
            r.fuelBoughtBefore = {level, level + 1};
            r.runs[0].tokensPaid = 61;
            r.runs[0].continued = level == 7;
            r.continues = {{level, ContinueUse::Kind::TimeForTokens, 300}, {level, ContinueUse::Kind::RestartVideo, 0}};
            return r;
        });
    }
    // The return type is spelled out because it cannot be deduced from an empty pair of braces.
    jobs.push_back([]() -> TrialResult {
        // The signal ends the whole process that runs the job, so the pool must run jobs outside
        // the test's own process and learn of the death from the worker's exit status; no result
        // can be sent.
        std::raise(SIGKILL);   // as a crash, and beyond any handler
        return {};
    });
    const std::vector<TrialResult> results = pool.Run(jobs);
    ASSERT_EQ(results.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        const int level = i == 0 ? 3 : 7;
        EXPECT_TRUE(results[i].error.empty()) << results[i].error;
        EXPECT_EQ(results[i].level, level);
        EXPECT_EQ(results[i].seed, 1000003ull * unsigned(level));
        ASSERT_EQ(results[i].runs.size(), 1u);
        EXPECT_EQ(results[i].runs[0].result, StatusCurrentLevel::win);
        EXPECT_FLOAT_EQ(results[i].runs[0].timeLeft, 12.5f);
        EXPECT_EQ(results[i].runs[0].tokensPaid, 61);
        EXPECT_EQ(results[i].fuelBoughtBefore, (std::vector<int>{level, level + 1}));
        EXPECT_EQ(results[i].runs[0].continued, level == 7);
        ASSERT_EQ(results[i].continues.size(), 2u);
        EXPECT_EQ(results[i].continues[0].kind, ContinueUse::Kind::TimeForTokens);
        EXPECT_EQ(results[i].continues[0].tokens, 300);
        EXPECT_EQ(results[i].continues[1].kind, ContinueUse::Kind::RestartVideo);
        EXPECT_EQ(results[i].continues[1].level, level);
    }
    EXPECT_NE(results[2].error.find("signal 9"), std::string::npos) << results[2].error;
}

TEST(LevelReportCurve, WinRatesCarryTheirWilsonIntervalAndEachLevelItsTargetBand) {
    struct Case { int wins, trials; float low, high; };
    // With z = 1.96, ten wins of ten give a lower end of 10 / (10 + 3.84) = 0.7225, and none of
    // ten mirrors it. No trials at all must give the whole range 0 to 1 and not a division by
    // zero.
    const Case intervals[] = {{0, 10, 0.f, 0.2775f}, {10, 10, 0.7225f, 1.f}, {5, 10, 0.2366f, 0.7634f},
                              {24, 24, 0.8619f, 1.f}, {12, 24, 0.3143f, 0.6857f}, {0, 0, 0.f, 1.f}};
    for (const Case& c : intervals) {
        LevelStats s;
        s.wins = c.wins;
        s.trials = c.trials;
        EXPECT_NEAR(s.WinInterval().low, c.low, 5e-4) << c.wins << "/" << c.trials;
        EXPECT_NEAR(s.WinInterval().high, c.high, 5e-4) << c.wins << "/" << c.trials;
    }
    struct Band { int level; float low, high; };
    // The first and last index of each band are checked, so a limit moved by one shows: index 4
    // still needs 95 %, index 5 only 85 %.
    const Band bands[] = {{0, 0.95f, 1}, {4, 0.95f, 1}, {5, 0.85f, 1}, {19, 0.85f, 1},
                          {20, 0.70f, 0.85f}, {39, 0.70f, 0.85f}, {40, 0.50f, 0.75f}, {59, 0.50f, 0.75f}};
    for (const Band& b : bands) {
        EXPECT_FLOAT_EQ(CurveTargets::BandOf(b.level).low, b.low) << "level index " << b.level;
        EXPECT_FLOAT_EQ(CurveTargets::BandOf(b.level).high, b.high) << "level index " << b.level;
    }
}

TEST(LevelReportCurve, TheChecksNameLevelsUnderTheFloorAndAFinaleNoHarderThanTheLevelsBeforeIt) {
    // One chapter of twenty levels at 9 wins of 10, with three made harder below: 17 times 9 plus
    // 3, 5 and 4 is 165 wins of 200, the 82.5 % expected in the chapter's row.
    std::vector<LevelStats> levels(20);
    for (int i = 0; i < 20; ++i) {
        levels[size_t(i)].level = i;
        levels[size_t(i)].trials = 10;
        levels[size_t(i)].wins = 9;
    }
    levels[7].wins = 3;    // the hardest, followed by an easier level
    levels[11].wins = 5;   // the third hardest, not checked
    levels[12].wins = 4;   // the second hardest
    levels[19].wins = 9;   // a finale as easy as the levels before it
    std::ostringstream out;
    CurveTargets::Write(out, levels);
    const std::string text = out.str();
    EXPECT_NE(text.find("| Chapter 1 | at least 85 % | 82.5 % | **missed** |"), std::string::npos) << text;
    // Only index 7, printed as level 8, is under the floor; the next hardest stands at 40 %.
    EXPECT_NE(text.find("Levels under 35 %: 8 (30 %)."), std::string::npos) << text;
    // Equal is not harder: the last level's 90 % against 90 % and 90 % counts as missed.
    EXPECT_NE(text.find("harder than the two before it (90 %, 90 %): **missed**"), std::string::npos) << text;
    // A hard level's check is met when the level after it is won more often, here 90 % after 30 %.
    EXPECT_NE(text.find("Hard level 8 (30 %), then 9 (90 %): met"), std::string::npos) << text;
    EXPECT_NE(text.find("Hard level 13 (40 %), then 14 (90 %): met"), std::string::npos) << text;
    EXPECT_EQ(text.find("Hard level 12 (50 %)"), std::string::npos) << "the two hardest only: " << text;
}

}  // namespace
}  // namespace mr
