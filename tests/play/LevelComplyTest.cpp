// The level's outcome: the win's count-up and buttons, the game-over groups, the way to the menu.
#include <gtest/gtest.h>

#include <limits>

#include "PlayWorld.h"
#include "menus/ScreenManager.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace mr {
namespace {

// Ends runs by a win or by a loss and checks what follows in the wallet, the records, the panels
// and the buttons. Outcome starts a run before each test, and Win raises the win on the bus; tests
// that need the count-up finished then step until the menu button opens. Several tests take a
// table of cases through one world, starting a new run for each and putting buttons, panels or
// fuel back by hand, because the state one case leaves would otherwise carry over into the next.
const std::vector<std::string> maze = {
    "######",
    "#S...#",
    "######",
};

struct Outcome : ::testing::Test {
    void SetUp() override {
        world.Begin();
        world.StartRun();
    }
    // The points go in before the event, because the reward is worked out while the event is
    // handled: tests read the wallet right after this call, with no frame between.
    void Win(int points) {
        world.level->countPoints = points;
        world.bus->StatusLevel(StatusCurrentLevel::win);
    }
    std::string ProgressFile() const { return Storage::persistentDataPath() + "Progress.json"; }
    PlayWorld world{maze};
};

TEST_F(Outcome, AWinPaysPointsOverTwoPointTwoAndCountsUpInFives) {
    struct Case {
        int points, paid;
        const char* shown;
    };
    // The reward is the points over 2.2: 45 gives 20.45, which pays 20, and 135 gives 61.36, which
    // pays 61. The counter climbs in fives until it reaches the unrounded figure, so it ends at 25
    // and 65; 495 gives 225, a multiple of five, and both agree.
    for (const Case& c : {Case{45, 20, "25"}, Case{135, 61, "65"}, Case{495, 225, "225"}, Case{0, 0, "0"}}) {
        world.StartRun();
        const int before = world.wallet->tokensCount;
        // Emptied so that a match with the balance means the text was written anew; with 0 points
        // the balance does not change and the old text would match.
        world.countTokensText->text = "";
        Win(c.points);
        EXPECT_EQ(world.wallet->tokensCount, before + c.paid) << c.points;
        EXPECT_FALSE(world.camera->enabled);
        EXPECT_TRUE(world.pointsDisplay->activeSelf());
        EXPECT_EQ(world.pointsText->text, "");
        world.Step();
        EXPECT_TRUE(world.winPanel->IsInState("Open"));
        const std::string balance = std::to_string(world.wallet->tokensCount);
        double finalAt = -1;
        ASSERT_TRUE(world.StepUntil([&] {
            if (finalAt < 0 && world.countTokensText->text == balance) finalAt = Time::time;
            return world.menuButton->IsInState("Open");
        }, 3000, 0.005f)) << c.points;
        EXPECT_EQ(world.pointsText->text, "0") << c.points;
        EXPECT_EQ(world.tokensText->text, c.shown) << c.points;
        ASSERT_GE(finalAt, 0) << "the final step raises the tokens event";
        EXPECT_NEAR(Time::time - finalAt, 0.5, 0.011) << "buttons half a second after the final step";
        EXPECT_TRUE(world.nextButton->IsInState("Open"));
        EXPECT_TRUE(world.pointsDisplay->activeSelf());
        // 210 frames of 5 ms are 1.05 s, which after the half second already past makes about 1.55
        // s since the final step.
        world.Step(210, 0.005f);
        EXPECT_FALSE(world.pointsDisplay->activeSelf()) << "hidden 1.5 s after the final step";
        EXPECT_FALSE(world.tokensDisplay->activeSelf());
        world.nextButton->Play("Closed");
        // The next case waits for this button to open and would stop waiting at once if it were
        // still open.
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
}

TEST_F(Outcome, AWinNeverWrapsTheBalanceItStopsAtTheMaximum) {
    // 1800 / 2.2 is 818.18. From 5 below the maximum only 5 can be added, and the largest int plus
    // 818 does not fit an int, so a plain sum would overflow before it could be compared with the
    // maximum.
    for (int before : {SavedData::maxTokens - 5, SavedData::maxTokens, std::numeric_limits<int>::max()}) {
        world.StartRun();
        world.wallet->tokensCount = before;
        Win(1800);   // pays 818
        EXPECT_EQ(world.wallet->tokensCount, SavedData::maxTokens) << before;
        world.Step();
        world.nextButton->Play("Closed");
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
}

TEST_F(Outcome, TheCountUpReadsThePointsOneSecondAfterTheWin) {
    Win(40);
    // The points grow to 45 after the reward was fixed at 40 / 2.2 = 18.18. The countdown thus
    // starts from 45 and first shows 35, while the tokens end at 20, the next multiple of five
    // above 18.18.
    world.bus->NewPointsLevel(5);   // still arriving after the win
    std::string first;
    ASSERT_TRUE(world.StepUntil([&] {
        if (first.empty()) first = world.pointsText->text;
        return world.menuButton->IsInState("Open");
    }));
    EXPECT_EQ(first, "35") << "45 points counted down by 10";
    EXPECT_EQ(world.pointsText->text, "0");
    EXPECT_EQ(world.tokensText->text, "20") << "the reward of the 40 points at the win, shown in fives";
}

TEST_F(Outcome, TheLastLevelOffersNoNextLevel) {
    struct Case {
        int level;
        const char* nextState;
    };
    for (const Case& c : {Case{0, "Open"}, Case{1, "Open"}, Case{2, "NoNextLevel"}}) {
        world.StartRun();
        world.level->currentLevel = c.level;
        world.nextButton->Play("Closed");
        Win(45);
        ASSERT_TRUE(world.StepUntil([&] { return world.menuButton->IsInState("Open"); }));
        EXPECT_EQ(world.nextButton->GetCurrentStateName(), c.nextState) << c.level;
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
}

TEST_F(Outcome, AWinMarksTheLevelCompleteOnceAndSavesTheFuel) {
    world.Step(60);
    ASSERT_FALSE(Storage::Exists(ProgressFile()));
    Win(45);
    EXPECT_TRUE(world.progress->statusLevelComply[0]);
    EXPECT_TRUE(Storage::Exists(ProgressFile()));
    EXPECT_FLOAT_EQ(world.records->cars[0].fuelCount, world.level->fuelCount);
    EXPECT_LT(world.records->cars[0].fuelCount, 30);
    // With the file gone, its absence after the second win shows that nothing was written; left in
    // place, it would hide a second save.
    std::remove(ProgressFile().c_str());
    world.camera->SetEnabled(false);
    world.StartRun();
    const int before = world.wallet->tokensCount;
    Win(45);
    EXPECT_EQ(world.wallet->tokensCount, before + 20) << "paid again";
    EXPECT_FALSE(Storage::Exists(ProgressFile())) << "an already complete level is not saved again";
}

TEST_F(Outcome, EachLossShowsItsOwnGameOverGroup) {
    struct Case {
        const char* name;
        void (*lose)(PlayWorld&);
        GameObject* GameManager::*group;
        StatusCurrentLevel status;
    };
    const Case cases[] = {
        {"time", [](PlayWorld& w) { w.level->timeCount = 0.01f; }, &GameManager::ButtonsMoreNullLives,
         StatusCurrentLevel::nullTime},
        {"last life",
         [](PlayWorld& w) {
             // With one life left a single touch ends the run, so the enemy is put right on the
             // car.
             w.wallet->livesCount = 1;
             w.AddTouchable("Enemy", "Enemy", w.CarAt());
         },
         &GameManager::ButtonsNullLives, StatusCurrentLevel::collsionEmemy},
        {"fuel", [](PlayWorld& w) { w.level->fuelCount = 0.01f; }, &GameManager::ButtonsNullFuelCount,
         StatusCurrentLevel::nullFuel},
        {"time after fuel", [](PlayWorld& w) { w.level->timeCount = 0.01f; }, &GameManager::ButtonsMoreNullLives,
         StatusCurrentLevel::nullTime},
    };
    for (const Case& c : cases) {
        // Each loss saves the fuel that was left, next to nothing in the fuel case, so the record
        // is refilled before the next run.
        world.records->cars[0].fuelCount = 30;
        world.StartRun();
        world.gameOverPanel->Play("Closed");
        world.Step(6);
        // Counted while the run is on, when its points handler is attached; the loss must take
        // away exactly one.
        const size_t handlers = world.bus->PointsCurrentLevelEvent.size();
        c.lose(world);
        world.Step(2);
        EXPECT_EQ(world.level->statusCurrentLevel, c.status) << c.name;
        for (GameObject* GameManager::*g :
             {&GameManager::ButtonsMoreNullLives, &GameManager::ButtonsNullLives, &GameManager::ButtonsNullFuelCount})
            EXPECT_EQ((world.game->*g)->activeSelf(), g == c.group) << c.name << " " << (world.game->*g)->name;
        EXPECT_TRUE(world.gameOverPanel->IsInState("Open")) << c.name;
        EXPECT_FLOAT_EQ(world.records->cars[0].fuelCount, world.level->fuelCount) << c.name << ": fuel saved";
        EXPECT_EQ(world.bus->PointsCurrentLevelEvent.size(), handlers - 1) << c.name << ": the run's handlers are detached";
    }
}

TEST_F(Outcome, TheMenuButtonAttachesOnceMoreAndTheMenuLoadDetachesOnce) {
    GameObject& nav = world.scene.CreateObject("Navigation");
    ScreenManager& screens = nav.AddComponent<ScreenManager>();
    LevelComply* comply = world.comply;
    auto attached = [&] { return world.bus->StatusLeveEvent.Count(comply, &LevelComply::LevelStatus); };
    ASSERT_EQ(attached(), 1u);
    Win(90);
    ASSERT_TRUE(world.StepUntil([&] { return world.menuButton->IsInState("Open"); }));
    EXPECT_TRUE(comply->CallOperation("MainMenu"));
    EXPECT_EQ(attached(), 2u);
    EXPECT_EQ(world.level->countPoints, 0);
    world.Step();
    EXPECT_TRUE(world.winPanel->IsInState("Closed"));
    EXPECT_TRUE(world.menuButton->IsInState("Closed"));
    EXPECT_TRUE(comply->CallOperation("LoadScreenMenuLevels"));
    EXPECT_EQ(attached(), 1u);
    EXPECT_EQ(screens.nextScreen, 3);
    // A second call without a MainMenu before it must not take away the last handler, or
    // LevelComply would no longer hear the level's outcome.
    comply->LoadScreenMenuLevels();
    EXPECT_EQ(attached(), 1u) << "acts once per MainMenu";
}

TEST_F(Outcome, TheNextLevelButtonClosesThePanelAndMovesOn) {
    Win(45);
    ASSERT_TRUE(world.StepUntil([&] { return world.menuButton->IsInState("Open"); }));
    EXPECT_TRUE(world.comply->CallOperation("StartNextLevel"));
    world.Step();
    EXPECT_EQ(world.level->currentLevel, 1);
    EXPECT_TRUE(world.winPanel->IsInState("Closed"));
    EXPECT_TRUE(world.nextButton->IsInState("Closed"));
    EXPECT_TRUE(world.menuButton->IsInState("Closed"));
}

TEST_F(Outcome, TheClockWarningSoundsWhenTheRunGivesIt) {
    world.level->timeCount = 8.2f;
    world.Step(1, 0.5f);
    EXPECT_TRUE(world.sound->notEnoughTime->isPlaying());
    EXPECT_EQ(world.bus->NotEnoughTimeEvent.Count(world.comply, &LevelComply::CheckStartClockSound), 1u);
    // Starting again must not attach the handler a second time, and the warning flag of the last
    // run has to be cleared for the new one.
    world.StartRun();
    EXPECT_EQ(world.bus->NotEnoughTimeEvent.Count(world.comply, &LevelComply::CheckStartClockSound), 1u)
        << "stands once however often a level starts";
    EXPECT_FALSE(world.level->timeLess10Seconds);
}

}  // namespace
}  // namespace mr
