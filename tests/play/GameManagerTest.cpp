// Pause and continue, and the token display.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/data/Json.h"
#include "support/LevelWorld.h"
#include "engine/platform/Application.h"
#include "engine/data/Trace.h"

namespace mr {
namespace {

// Plays short runs in a LevelWorld to check pausing, continuing and the token display. The first
// pause test notes the time, the fuel and both cars' positions when the run is stopped, steps on,
// and compares; the other two set the level's status directly to see which states a lost focus or
// a continue call may change. The token test raises the tokens event on the bus and reads both the
// two texts and the trace.
const std::vector<std::string> room = {
    "##########",
    "#........#",
    "#........#",
    "#S.......#",
    "##########",
};

TEST(Pause, StopsTheCountdownTheCarAndTheEnemiesAtOnce) {
    test::LevelWorld world(room);
    EnemyMotion& enemy = world.AddEnemy({{1, 3}, {8, 3}}, 2);
    world.Begin();
    world.StartRun();
    world.Press({150, 0});
    // 25 frames bring the car partway between two cells, where a car still gliding on to its next
    // point would show; the floor check below makes sure of it.
    world.Step(25);
    world.game->PauseGame();
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::pause);
    const float time = world.level->timeCount, fuel = world.level->fuelCount;
    const Vec2 car = world.CarAt(), foe = enemy.gameObject->transform.position().xy();
    ASSERT_GT(car.x - std::floor(car.x), 0.1f) << "paused between two points";
    world.Step(30);
    EXPECT_TRUE(world.pauseMenu->IsInState("Open"));
    EXPECT_EQ(world.level->timeCount, time);
    EXPECT_EQ(world.level->fuelCount, fuel);
    EXPECT_EQ(world.CarAt(), car);
    EXPECT_EQ(enemy.gameObject->transform.position().xy(), foe);

    world.game->ContinueGame();
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::process);
    world.Step(10);
    EXPECT_TRUE(world.pauseMenu->IsInState("Closed"));
    EXPECT_LT(world.level->timeCount, time);
    EXPECT_NE(enemy.gameObject->transform.position().xy(), foe);
    EXPECT_EQ(world.CarAt(), car) << "the car waits for the next drag";
    world.Drag({150, 20});
    world.Step();
    EXPECT_GT(world.CarAt().x, car.x);
}

TEST(Pause, LosingTheWindowFocusPausesOnlyARunInPlay) {
    struct Case { StatusCurrentLevel before, after; };
    for (Case c : {Case{StatusCurrentLevel::process, StatusCurrentLevel::pause},
                   Case{StatusCurrentLevel::nullTime, StatusCurrentLevel::nullTime},
                   Case{StatusCurrentLevel::win, StatusCurrentLevel::win}}) {
        test::LevelWorld world(room);
        world.Begin();
        world.StartRun();
        // Assigned directly instead of through ChangeStatus, so the run gets the state without the
        // steps of a real win or loss.
        world.level->statusCurrentLevel = c.before;
        Application::SetFocused(false);
        world.Step(2);
        EXPECT_EQ(world.level->statusCurrentLevel, c.after) << int(c.before);
        EXPECT_EQ(world.pauseMenu->IsInState("Open"), c.after == StatusCurrentLevel::pause);
        // Focus belongs to the application and not to this world, so it is given back before the
        // next case as well as for the check below.
        Application::SetFocused(true);
        EXPECT_EQ(world.level->statusCurrentLevel, c.after) << "getting the focus back does not resume";
    }
}

TEST(Pause, ContinueWithoutTheOpenPauseMenuOnlyStopsItsImageCatchingInput) {
    test::LevelWorld world(room);
    world.Begin();
    world.StartRun();
    world.level->statusCurrentLevel = StatusCurrentLevel::nullTime;
    UIImage* image = world.pauseMenu->gameObject->GetComponent<UIImage>();
    // Set by hand, so that the check at the end sees a change.
    image->raycastTarget = true;
    world.game->ContinueGame();
    world.Step();
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::nullTime);
    EXPECT_TRUE(world.pauseMenu->IsInState("Closed"));
    EXPECT_FALSE(image->raycastTarget);
}

TEST(Tokens, TheDisplayFollowsTheTokensEventAndTracesIt) {
    test::LevelWorld world(room);
    world.Begin();
    EXPECT_EQ(world.countTokensText->text, "100") << "shown at start-up";
    EXPECT_EQ(world.countBuyItemsText->text, "0");
    // Tracing starts after Begin, so the values shown at start-up are not among the lines counted.
    std::ostringstream trace;
    Trace::Enable(&trace);
    world.bus->CheckCountTokens(250, 40);
    Trace::Enable(nullptr);
    EXPECT_EQ(world.countTokensText->text, "250");
    EXPECT_EQ(world.countBuyItemsText->text, "40");
    std::istringstream lines(trace.str());
    std::string line;
    int tokenLines = 0;
    while (std::getline(lines, line)) {
        Json j;
        ASSERT_TRUE(ParseJson(line, j)) << line;
        if (j["ev"] == "tokens") {
            ++tokenLines;
            EXPECT_EQ(j["value"].get<int>(), 250);
        }
    }
    EXPECT_EQ(tokenLines, 1);
}

}  // namespace
}  // namespace mr
