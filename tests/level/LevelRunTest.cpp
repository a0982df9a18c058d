// The level start's counters and enemies, and the per-frame countdown of time and fuel.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/data/Json.h"
#include "support/LevelWorld.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"

namespace mr::test {
namespace {

// Starts levels in a LevelWorld and checks what StartLevel resets, then sets the status to process
// and steps frames to watch time and fuel run down. The countdown works from plain numbers on the
// LevelManager, so the tests write those directly, and they do it after StartLevel, which sets
// them itself. Within a frame the order of the tests matters: time running out comes first, then
// the low time warning, then the fuel. The last test reads the same start back from its trace.
TEST(LevelRun, FreshRunShowsFullClockCarFuelAndEmptyCounters) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    // Dirtied first, so the zeros below can come only from the start.
    world.level->countPoints = 90;   // what an earlier run left
    world.level->countCollectFlags = 3;
    world.level->timeLess10Seconds = true;
    world.level->StartLevel();
    EXPECT_EQ(world.level->countPoints, 0);
    EXPECT_EQ(world.level->countCollectFlags, 0);
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::start);
    EXPECT_EQ(world.levelPointsText->text, "0");
    EXPECT_EQ(world.livesText->text, "3");
    EXPECT_EQ(world.flagsText->text, "0/" + std::to_string(world.level->maxCountFlagInLevel));
    EXPECT_TRUE(world.joystick->movementStatus);
    EXPECT_FALSE(world.level->timeLess10Seconds);
    EXPECT_EQ(world.level->fuelCount, 30);
    EXPECT_EQ(world.level->maxFuelCount, 40);
    world.level->ChangeStatus(StatusCurrentLevel::process);
    // The clock and fuel texts are drawn by the countdown, so one frame of no length shows them
    // with nothing yet taken off: 30 of 40 is 75%.
    world.Frame(0);
    EXPECT_EQ(world.timeText->text, "66");
    EXPECT_EQ(world.fuelText->text, "75%");
    EXPECT_FLOAT_EQ(world.fuelBar->fillAmount, 0.75f);
}

TEST(LevelRun, CounterHandlersAttachPerStartDetachAtEndAndRedrawFromCounters) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    // Each start adds a handler and each EndLevel takes one away, so two starts and one end leave
    // one attached.
    world.level->StartLevel();   // as after a win: no EndLevel between
    EXPECT_EQ(world.bus->CollectFlagsEvent.size(), 2u);
    EXPECT_EQ(world.bus->PointsCurrentLevelEvent.size(), 2u);
    EXPECT_EQ(world.bus->CheckCountLivesEvent.size(), 2u);
    world.level->EndLevel();
    EXPECT_EQ(world.bus->CollectFlagsEvent.size(), 1u);
    EXPECT_EQ(world.bus->PointsCurrentLevelEvent.size(), 1u);
    EXPECT_EQ(world.bus->CheckCountLivesEvent.size(), 1u);
    world.level->countPoints = 135;
    world.level->countCollectFlags = 4;
    // The 999 must not reach the screen: points and flags are redrawn from the level's counters,
    // here 135 and 4. The lives text shows 2, the number raised with its event.
    world.bus->PointsCurrentLevelEvent.Raise(999);
    world.bus->CollectFlagsEvent.Raise(999);
    world.bus->CheckCountLivesEvent.Raise('-', 2);
    EXPECT_EQ(world.levelPointsText->text, "135");
    EXPECT_EQ(world.flagsText->text, "4/" + std::to_string(world.level->maxCountFlagInLevel));
    EXPECT_EQ(world.livesText->text, "2");
}

TEST(LevelRun, EnemiesGoToTheirFirstWaypointWithOneLookShown) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    std::set<int> looksSeen;
    for (int run = 0; run < 12; ++run) {
        // Moves each enemy off its route first, so that standing on waypoint 0 has to be the work
        // of the start.
        for (EnemyMotion* enemy : world.enemies) {
            enemy->indexTarget = 1;
            enemy->gameObject->transform.SetPosition({15, 6, 0});
        }
        world.level->StartLevel();
        for (EnemyMotion* enemy : world.enemies) {
            EXPECT_EQ(enemy->indexTarget, 0);
            EXPECT_EQ(enemy->gameObject->transform.position(), enemy->targets[0]->transform.position());
            int shown = 0;
            for (int i = 0; i < int(enemy->looks.size()); ++i)
                if (enemy->looks[size_t(i)]->activeSelf()) {
                    ++shown;
                    looksSeen.insert(i);
                }
            EXPECT_EQ(shown, 1);
        }
    }
    // One look is shown at a time, so seeing all three takes more than one choice over these
    // twelve starts.
    EXPECT_EQ(looksSeen.size(), 3u);   // chosen anew at every start
}

TEST(LevelRun, CountdownShowsWholeNumbersAndEndsTimeBeforeFuel) {
    struct Case {
        const char* what;
        float time, fuel, tank, dt;
        bool warnedBefore;
        const char* timeShown;
        const char* fuelShown;
        StatusCurrentLevel status;
        bool warned;
        bool gameOverOpen;
    };
    using S = StatusCurrentLevel;
    // Halves go to the even number: 65.5 shows 66 but 64.5 shows 64, and 12.5% shows 12 but 37.5%
    // shows 38. Fuel is a share of the tank, so 29.5 of 40 is 73.75%, shown as 74. The limits are
    // tested on the unrounded values: 8.1 seconds shows 8 without a warning, 8.0 gives it, and 0.5
    // left after the step would still be play.
    const Case cases[] = {
        {"65.5 goes to 66", 66, 30, 40, 0.5f, false, "66", "74%", S::process, false, false},
        {"64.5 goes to 64", 65, 30, 40, 0.5f, false, "64", "74%", S::process, false, false},
        {"half of a 30 tank", 40, 15.5f, 30, 0.5f, false, "40", "50%", S::process, false, false},
        {"12.5 % goes to 12", 40, 5.5f, 40, 0.5f, false, "40", "12%", S::process, false, false},
        {"37.5 % goes to 38", 40, 15.5f, 40, 0.5f, false, "40", "38%", S::process, false, false},
        {"warning at 8 or less", 8.3f, 30, 40, 0.5f, false, "8", "74%", S::process, true, false},
        {"warning given once", 7, 30, 40, 0.5f, true, "6", "74%", S::process, true, false},
        {"warning waits for 8", 8.6f, 30, 40, 0.5f, false, "8", "74%", S::process, false, false},
        {"warning at exactly 8", 8.5f, 30, 40, 0.5f, false, "8", "74%", S::process, true, false},
        {"one second left plays on", 1.5f, 30, 40, 0.5f, true, "1", "74%", S::process, true, false},
        {"time out at exactly 0", 0.5f, 30, 40, 0.5f, false, "0", "74%", S::nullTime, false, true},
        {"one unit of fuel left plays on", 30, 1.5f, 40, 0.5f, false, "30", "2%", S::process, false, false},
        {"fuel out at exactly 0", 30, 0.5f, 40, 0.5f, false, "30", "0%", S::nullFuel, false, true},
        {"time out, shown as 0", 0.2f, 30, 40, 0.3f, false, "0", "74%", S::nullTime, false, true},
        {"time not held at 0", 0.4f, 30, 40, 1.1f, false, "-1", "72%", S::nullTime, false, true},
        {"fuel out", 30, 0.3f, 40, 0.5f, false, "30", "0%", S::nullFuel, false, true},
        {"fuel out but warning first", 8.2f, 0.1f, 40, 0.5f, false, "8", "-1%", S::process, true, false},
        {"both out: time", 0.3f, 0.1f, 40, 0.5f, false, "0", "-1%", S::nullTime, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so no status, open panel or sound carries over.
        LevelWorld world(LevelWorld::Stocked());
        world.Begin();
        world.level->StartLevel();
        world.level->ChangeStatus(StatusCurrentLevel::process);
        // These replace what the start has just set, so they have to come after it.
        world.level->timeCount = c.time;
        world.level->fuelCount = c.fuel;
        world.level->maxFuelCount = c.tank;
        world.level->timeLess10Seconds = c.warnedBefore;
        // The serial is noted before the frame, so a rise can only mean that the warning was
        // played in it.
        unsigned long plays = world.sound->notEnoughTime->playSerial();
        world.Frame(c.dt);
        EXPECT_EQ(world.timeText->text, c.timeShown);
        EXPECT_EQ(world.fuelText->text, c.fuelShown);
        EXPECT_EQ(world.level->statusCurrentLevel, c.status);
        EXPECT_EQ(world.level->timeLess10Seconds, c.warned);
        // The sound goes with the change from not warned to warned. A row that was warned before
        // stays silent, and so does one where time runs out, since that is tested ahead of the
        // warning.
        EXPECT_EQ(world.sound->notEnoughTime->playSerial() > plays, c.warned && !c.warnedBefore);
        EXPECT_EQ(world.gameOverPanel->IsInState("Open"), c.gameOverOpen);
    }
}

// The first frame takes time from 8.2 to 7.7 and fuel from 0.1 to -0.4, but giving the warning
// ends its checks. In the second the warning is already given, so the fuel test is reached and
// ends the run.
TEST(LevelRun, WarningFrameSkipsFuelTestAndNextFrameEndsOnFuel) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    world.level->ChangeStatus(StatusCurrentLevel::process);
    world.level->timeCount = 8.2f;
    world.level->fuelCount = 0.1f;
    world.Frame(0.5f);
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::process);
    world.Frame(0.5f);
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::nullFuel);
    EXPECT_TRUE(world.gameOverPanel->IsInState("Open"));
}

TEST(LevelRun, NothingCountsDownOutsideProcess) {
    for (StatusCurrentLevel status : {StatusCurrentLevel::start, StatusCurrentLevel::pause, StatusCurrentLevel::nullTime,
                                      StatusCurrentLevel::tutorialStatus, StatusCurrentLevel::win}) {
        SCOPED_TRACE(StatusName(status));
        LevelWorld world(LevelWorld::Stocked());
        world.Begin();
        world.level->StartLevel();
        world.level->ChangeStatus(status);
        world.Frame(0.5f);
        // The 66 seconds and 30 units are what the start sets, so half a second counted off would
        // show in either.
        EXPECT_EQ(world.level->timeCount, 66);
        EXPECT_EQ(world.level->fuelCount, 30);
    }
    // The status is process this time, so the zero time scale alone must hold the count.
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    world.level->ChangeStatus(StatusCurrentLevel::process);
    Time::timeScale = 0;   // a hint holds time still
    world.Frame(0.5f);
    EXPECT_EQ(world.level->timeCount, 66);
}

TEST(LevelRun, LevelStartIsTracedWithItsCounts) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->currentLevel = 4;
    std::ostringstream out;
    // Tracing is on for the start alone, so lines from Begin stay out, and it is switched off
    // before the stream is read.
    Trace::Enable(&out);
    world.level->StartLevel();
    Trace::Enable(nullptr);
    std::map<std::string, Json> last;   // the last line of each event
    std::istringstream lines(out.str());
    std::vector<std::string> order;
    for (std::string line; std::getline(lines, line);) {
        Json j;
        ASSERT_TRUE(ParseJson(line, j)) << line;
        std::string ev = j["ev"].get<std::string>();
        if (ev == "save") continue;   // the wallet's own line
        order.push_back(ev);
        last[ev] = j;
    }
    // Comparing the whole list also checks that each event is written once, with level_start after
    // the counters it sums up.
    EXPECT_EQ(order, (std::vector<std::string>{"status", "points", "lives", "flags", "level_start"}));
    const LevelManager& l = *world.level;
    EXPECT_EQ(last["status"]["value"], "start");
    EXPECT_EQ(last["points"]["value"], 0);
    EXPECT_EQ(last["lives"]["value"], 3);
    EXPECT_EQ(last["flags"]["value"], 0);
    EXPECT_EQ(last["flags"]["max"], l.maxCountFlagInLevel);
    const Json& start = last["level_start"];
    // The level is counted from 0 inside and from 1 in the trace: 4 is written as 5.
    EXPECT_EQ(start["level"], 5);
    EXPECT_EQ(start["flags"], l.maxCountFlagInLevel);
    EXPECT_EQ(start["clocks"], l.countClockInScene);
    EXPECT_EQ(start["fuels"], l.countFuelInScene);
    EXPECT_EQ(start["rudders"], l.countRudderInScene);
    EXPECT_EQ(start["mirrors"], l.countRearViewMirror);
    EXPECT_EQ(start["carburetors"], l.countCarburetorInScene);
}

}  // namespace
}  // namespace mr::test
