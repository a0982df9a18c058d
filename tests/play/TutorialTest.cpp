// The hint panel: time held still, five real seconds counted down, continue only afterwards.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "engine/platform/Time.h"

namespace mr {
namespace {

// Runs the hint panel in a small walled room and checks what stands still while it is open and
// what starts again on continue. The fixture starts a run and triggers the panel's animator; each
// test then calls StartTime, steps frames and calls ContinueGame. Two clocks matter:
// Time::timeScale is 0 while a hint is up, yet the countdown must go on by real time. Both tests
// also follow the level status, which StartTime may change and ContinueGame may resume.
const std::vector<std::string> room = {
    "##########",
    "#........#",
    "#S.......#",
    "##########",
};

struct Hint : ::testing::Test {
    void SetUp() override {
        world.Begin();
        world.StartRun();
        world.tutorial->animator->SetTrigger("Open");
        world.Step();
    }
    test::LevelWorld world{room};
};

TEST_F(Hint, FreezesPlayCountsFiveRealSecondsAndRefusesToContinueUntilTheLastTick) {
    EnemyMotion& enemy = world.AddEnemy({{2, 2}, {8, 2}}, 2);
    world.Step();
    world.level->ChangeStatus(StatusCurrentLevel::process);
    // The car and the enemy are set moving before the hint opens, so that their standing still
    // later is the hint's doing. The request is not pressed again, and the last check relies on it
    // still being there.
    world.Press({150, 0});
    world.Step(10);
    world.tutorial->StartTime();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(world.countDownText->text, "5");
    EXPECT_TRUE(world.countDownText->gameObject->activeSelf());
    EXPECT_FALSE(world.clickToContinue->gameObject->activeSelf());
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::process) << "a hint in play keeps the status";
    const float time = world.level->timeCount;
    const Vec2 car = world.CarAt(), foe = enemy.gameObject->transform.position().xy();

    std::vector<std::pair<double, std::string>> ticks;   // real time of each change of the number
    const double started = Time::realtimeSinceStartup;
    const float dt = 1.f / 64;   // exact in binary: 64 frames are one second
    // 333 frames of 1/64 s are about 5.2 s. The fifth tick is due at frame 320, and the 13 frames
    // after it would reveal a sixth change.
    for (int i = 0; i < 333; ++i) {
        const std::string before = world.countDownText->text;
        // After the fifth tick the call stops, because it would now succeed and close the panel
        // before the checks below the loop.
        if (ticks.size() < 5) world.tutorial->ContinueGame();   // refused while the countdown runs
        world.Step(1, dt);
        if (world.countDownText->text != before)
            ticks.push_back({Time::realtimeSinceStartup - started, world.countDownText->text});
        // Tested again after the step: in the frame of the fifth tick the number has already given
        // way to the prompt, so these checks no longer apply.
        if (ticks.size() < 5) {
            ASSERT_EQ(Time::timeScale, 0) << "continue refused at " << Time::realtimeSinceStartup - started;
            ASSERT_TRUE(world.countDownText->gameObject->activeSelf()) << "the number shows while it counts";
            ASSERT_FALSE(world.clickToContinue->gameObject->activeSelf()) << "the prompt waits for the end";
        }
    }
    ASSERT_EQ(ticks.size(), 5u);
    const char* numbers[] = {"4", "3", "2", "1", "0"};
    for (size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_EQ(ticks[k].second, numbers[k]);
        EXPECT_NEAR(ticks[k].first, double(k + 1), 1e-6) << "one real second apart";
    }
    EXPECT_FALSE(world.countDownText->gameObject->activeSelf());
    EXPECT_TRUE(world.clickToContinue->gameObject->activeSelf());
    EXPECT_EQ(world.level->timeCount, time);
    EXPECT_EQ(world.CarAt(), car);
    EXPECT_EQ(enemy.gameObject->transform.position().xy(), foe);
    EXPECT_TRUE(world.tutorial->animator->IsInState("Open"));

    world.tutorial->ContinueGame();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(world.clickToContinue->gameObject->activeSelf()) << "the next hint would open offering this button";
    world.Step();
    EXPECT_TRUE(world.tutorial->animator->IsInState("Closed"));
    // The level's time counts down, so less of it means play is running again.
    EXPECT_LT(world.level->timeCount, time);
    EXPECT_NE(world.CarAt(), car) << "the joystick's last request is taken up";
}

TEST_F(Hint, OverALostRunTheStatusBecomesTheTutorialsAndContinueResumesOnlyATimeOut) {
    struct Case {
        StatusCurrentLevel before, during;
    };
    const Case cases[] = {
        {StatusCurrentLevel::nullTime, StatusCurrentLevel::tutorialStatus},
        {StatusCurrentLevel::collisionEnemy, StatusCurrentLevel::tutorialStatus},
        {StatusCurrentLevel::nullFuel, StatusCurrentLevel::tutorialStatus},
        {StatusCurrentLevel::pause, StatusCurrentLevel::pause},
        {StatusCurrentLevel::process, StatusCurrentLevel::process},
    };
    for (const Case& c : cases) {
        // Set directly in one shared world, so each pass also shows that the panel can be opened
        // again after a continue.
        world.level->statusCurrentLevel = c.before;
        world.tutorial->StartTime();
        EXPECT_EQ(world.level->statusCurrentLevel, c.during) << StatusName(c.before);
        EXPECT_TRUE(world.countDownText->gameObject->activeSelf()) << "every hint shows its countdown";
        // 160 steps of 0.05 s are 8 s, well past the five of the countdown.
        world.Step(160, 0.05f);   // the player reads on past the countdown's end
        EXPECT_EQ(world.countDownText->text, "0");
        world.tutorial->ContinueGame();
        EXPECT_EQ(Time::timeScale, 1);
        EXPECT_EQ(world.level->statusCurrentLevel, c.during) << "only a time-out status is resumed";
    }
    world.tutorial->StartTime();
    world.Step(110, 0.05f);
    // Set after StartTime, which would have turned it into tutorialStatus as in the first case
    // above. ContinueGame has to find nullTime itself to put the level back to process.
    world.level->statusCurrentLevel = StatusCurrentLevel::nullTime;
    world.tutorial->ContinueGame();
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::process);
}

}  // namespace
}  // namespace mr
