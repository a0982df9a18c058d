// What the car's contacts do: items, enemies, the goal and the first-level hints.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "play/Clock.h"
#include "play/Fuel.h"
#include "engine/platform/DeviceHooks.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"

namespace mr {
namespace {

// Checks what one contact changes by placing an object on the car's own cell, stepping the world a
// frame and reading the counters, panels, saved files and advertisements. Most cases need no
// driving, so a plain walled corridor is enough of a maze. Tests that loop over cases share one
// world: they start a new run or reset the counters they read, and destroy leftover enemies and
// goals so that the next case does not touch them. Status, fuel or level values are set after
// StartRun, so that they are what the contact meets.
const std::vector<std::string> corridor = {
    "##########",
    "#S.......#",
    "##########",
};

// The four first-collection flags are set as already done, so pickups open no hint unless a test
// clears a flag itself.
struct Contacts : ::testing::Test {
    void SetUp() override {
        world.Begin();
        world.StartRun();
        world.wallet->theFirstCollectionOfTheFlag = world.wallet->theFirstCollectionOfTheItem = true;
        world.wallet->theFirstCollectionOfTheClock = world.wallet->theFirstCollectionOfTheFuel = true;
    }
    // Holds the countdown still so that the run's counters change only by contacts.
    void HoldCountdown() { world.level->statusCurrentLevel = StatusCurrentLevel::pause; }
    // The test framework constructs the fixture anew for each test, so lives, records and
    // advertisements do not carry over from one test to another.
    test::LevelWorld world{corridor};
};

// The first touch sets collisionPlayerCar, which stays set while the item fades and blocks a
// second count. Each item gives 45 points whatever its tag; a flag, clock or can adds its own
// counter on top. A double count would show as 90 points, or as 10 seconds for the clock.
TEST_F(Contacts, EveryItemCountsOnceWhileItFades) {
    struct Case {
        const char* tag;
        int flags;
        float seconds;
        float fuel;
    };
    const Case cases[] = {
        {"Flag", 1, 0, 0}, {"Rudder", 0, 0, 0}, {"RearViewMirror", 0, 0, 0},
        {"Carburetor", 0, 0, 0}, {"Clock", 0, 5, 0}, {"Fuel", 0, 0, 2},
    };
    for (const Case& c : cases) {
        world.StartRun();
        HoldCountdown();
        // A total of 10 keeps a single flag from being the last one, which would open the parking.
        world.level->maxCountFlagInLevel = 10;
        const float time = world.level->timeCount, fuel = world.level->fuelCount;
        GameObject& item = world.AddItem(c.tag, world.CarAt());
        world.Step();
        ItemCollect* collect = item.GetComponent<ItemCollect>();
        EXPECT_TRUE(collect->collisionPlayerCar) << c.tag;
        // Touch it again while it fades: a new contact begins, and counts nothing.
        world.Step(10);
        // Switching the item off for a frame ends the contact, so switching it on again begins a
        // new one in the middle of the fade.
        item.SetActive(false);
        world.Step();
        item.SetActive(true);
        // Long enough for newPoints to drain into countPoints and for the fade to end, which hides
        // the item and clears its mark.
        world.Step(200);
        EXPECT_EQ(world.level->countCollectFlags, c.flags) << c.tag;
        EXPECT_FLOAT_EQ(world.level->timeCount, time + c.seconds) << c.tag;
        EXPECT_FLOAT_EQ(world.level->fuelCount, fuel + c.fuel) << c.tag;
        EXPECT_EQ(world.level->countPoints, 45) << c.tag;
        EXPECT_EQ(world.game->newPoints, 0) << c.tag;
        EXPECT_FALSE(item.activeSelf()) << c.tag << " hidden once faded";
        EXPECT_FALSE(collect->collisionPlayerCar) << c.tag;
    }
}

// A pickup puts its 45 points into newPoints, and a routine moves them to countPoints in fives.
// Two pickups make 90 and start two routines, so each round moves 10. The first round comes on the
// next frame, the second 0.2 seconds later: after 31 steps of 0.01 the total is 20. The remaining
// 70 need seven more rounds, about 1.4 seconds, well within the last 300 steps.
TEST_F(Contacts, PointsAreCountedInByFiveEveryFifthOfASecond) {
    HoldCountdown();
    world.AddItem("Rudder", world.CarAt());
    world.AddItem("Carburetor", world.CarAt());
    world.Step();   // the contacts; the counting starts after a frame
    EXPECT_EQ(world.level->countPoints, 0);
    EXPECT_EQ(world.game->newPoints, 90);
    world.Step(1, 0.01f);
    EXPECT_EQ(world.level->countPoints, 10) << "two routines drain the shared counter";
    world.Step(30, 0.01f);
    EXPECT_EQ(world.level->countPoints, 20);
    world.Step(300, 0.01f);
    EXPECT_EQ(world.level->countPoints, 90);
}

// The starting time is no upper limit: 66 becomes 71. The countdown must be held, or the stepped
// frame would take its own time off the exact value.
TEST_F(Contacts, AClockAddsFiveSecondsAboveTheStartingTime) {
    HoldCountdown();
    ASSERT_FLOAT_EQ(world.level->timeCount, 66);
    world.AddItem("Clock", world.CarAt());
    world.Step();
    EXPECT_FLOAT_EQ(world.level->timeCount, 71);
}

// The share is taken from the tank's size, not from the fuel left: 40 gives 2 and 60 gives 3, even
// when empty. The sum is capped, so 39 + 2 ends at 40, and a full tank stays full.
TEST_F(Contacts, AJerryCanAddsFivePercentUpToTheTank) {
    struct Case {
        float tank, before, after;
    };
    for (const Case& c : {Case{40, 10, 12}, Case{40, 39, 40}, Case{60, 0, 3}, Case{40, 40, 40}}) {
        world.StartRun();
        HoldCountdown();
        world.level->maxFuelCount = c.tank;
        world.level->fuelCount = c.before;
        world.AddItem("Fuel", world.CarAt());
        world.Step();
        EXPECT_FLOAT_EQ(world.level->fuelCount, c.after) << c.tank << " " << c.before;
    }
}

// Outside play the contact must leave lives, status and advertisements untouched. The enemy is
// removed after each case, since the next run puts another on the car's cell.
TEST_F(Contacts, AnEnemyCountsOnlyInPlay) {
    for (StatusCurrentLevel s : {StatusCurrentLevel::start, StatusCurrentLevel::pause, StatusCurrentLevel::win,
                                 StatusCurrentLevel::tutorialStatus}) {
        world.StartRun();
        world.level->statusCurrentLevel = s;
        GameObject& enemy = world.AddTouchable("Enemy", "Enemy", world.CarAt());
        world.Step();
        EXPECT_EQ(world.wallet->livesCount, 3) << StatusName(s);
        EXPECT_EQ(world.level->statusCurrentLevel, s);
        EXPECT_TRUE(world.adService.shown.empty());
        world.scene.Destroy(&enemy);
    }
}

// The crash writes the remaining fuel to the car's record before the restart, which then refills
// from that record; in the other order the used fuel would come back. Points and time return to
// their starting values within the same frame.
TEST_F(Contacts, ACrashWithLivesLeftSavesTheFuelAndRestartsAtOnce) {
    for (int lives : {3, 2}) {   // 2: the crash leaves exactly one life, still an interstitial
        world.StartRun();
        world.wallet->livesCount = lives;
        // Shown advertisements pile up in the list, so it is emptied to let each case expect
        // exactly one.
        world.adService.shown.clear();
        world.Step(30);
        world.level->countPoints = 90;
        GameObject& enemy = world.AddTouchable("Enemy", "Enemy", world.CarAt());
        world.Step();
        EXPECT_EQ(world.wallet->livesCount, lives - 1);
        EXPECT_LT(world.records->cars[0].fuelCount, 30) << "the fuel used before the crash is gone";
        EXPECT_FLOAT_EQ(world.level->fuelCount, world.records->cars[0].fuelCount) << "the restart refills from the record";
        EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::start) << "restarted";
        EXPECT_EQ(world.level->countPoints, 0);
        EXPECT_FLOAT_EQ(world.level->timeCount, 66);
        // Exactly one subscription must remain after the restart: none would leave the level end
        // unheard, and two would handle it twice.
        EXPECT_EQ(world.bus->LevelStatusEvent.Count(world.comply, &LevelEnd::LevelStatus), 1u);
        EXPECT_EQ(world.adService.shown, (std::vector<std::string>{"Interstitial_Android"})) << lives;
        EXPECT_FALSE(world.gameOverPanel->IsInState("Open"));
        world.scene.Destroy(&enemy);
    }
}

// With no life left there is no restart: the status stays at collisionEnemy, the joystick stops
// and the level-end handler is detached. Of the three button groups checked, just the one for no
// lives is shown.
TEST_F(Contacts, ACrashWithTheLastLifeOpensTheGameOverForNoLives) {
    world.wallet->livesCount = 1;
    world.Step(30);   // some fuel used
    world.AddTouchable("Enemy", "Enemy", world.CarAt());
    world.Step();
    EXPECT_EQ(world.wallet->livesCount, 0);
    EXPECT_LT(world.records->cars[0].fuelCount, 30) << "the fuel used before the crash is kept";
    std::string saved;
    // The file is read back because the record in memory alone would not prove that the fuel was
    // saved.
    ASSERT_TRUE(Storage::ReadAll(Storage::persistentDataPath() + "Data.json", saved));
    Json records;
    ASSERT_TRUE(ParseJson(saved, records));
    EXPECT_FLOAT_EQ(records["cars"][0]["fuelCount"].get<float>(), world.records->cars[0].fuelCount) << "and saved";
    EXPECT_TRUE(world.adService.shown.empty()) << "no advertisement without lives";
    EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::collisionEnemy);
    EXPECT_TRUE(world.game->ButtonsNullLives->activeSelf());
    EXPECT_FALSE(world.game->ButtonsMoreNullLives->activeSelf());
    EXPECT_FALSE(world.game->ButtonsNullFuelCount->activeSelf());
    EXPECT_FALSE(world.joystick->movementStatus);
    EXPECT_EQ(world.bus->LevelStatusEvent.Count(world.comply, &LevelEnd::LevelStatus), 0u) << "detached";
    // The panel's animator needs another frame to reach Open.
    world.Step();
    EXPECT_TRUE(world.gameOverPanel->IsInState("Open"));
}

TEST_F(Contacts, ACrashAndAPickupBuzzTheirOwnLengths) {
    std::vector<int> buzzes;   // milliseconds of each buzz asked for
    // The hook is global, so the destructor clears it even when a test leaves early. The lambda
    // keeps a reference to the list, which is declared first and therefore outlives the device.
    struct Device {            // a device that can vibrate, for this test only
        explicit Device(std::vector<int>& b) { DeviceHooks::vibrate = [&b](int ms) { b.push_back(ms); }; }
        ~Device() { DeviceHooks::vibrate = nullptr; }
    } device(buzzes);
    world.AddItem("Clock", world.CarAt());
    world.Step();
    GameObject& enemy = world.AddTouchable("Enemy", "Enemy", world.CarAt());
    world.Step();
    world.scene.Destroy(&enemy);
    EXPECT_EQ(buzzes, (std::vector<int>{35, 200}));
}

// Unlike an enemy, the goal is not bound to play: pause and nullTime also turn into win.
TEST_F(Contacts, TheGoalWinsWhateverTheStatus) {
    for (StatusCurrentLevel s : {StatusCurrentLevel::process, StatusCurrentLevel::pause, StatusCurrentLevel::nullTime}) {
        world.StartRun();
        world.level->statusCurrentLevel = s;
        GameObject& goal = world.AddTouchable("EndLevel", "", world.CarAt());
        world.Step();
        EXPECT_EQ(world.level->statusCurrentLevel, StatusCurrentLevel::win) << StatusName(s);
        world.scene.Destroy(&goal);
        world.camera->SetEnabled(false);
    }
}

// Level index 0 is the first level. There a cleared flag becomes true, the text is set, the panel
// opens and the wallet is saved, all within one step. At index 1 nothing happens and the flag
// stays false, so the hint remains available.
TEST_F(Contacts, FirstCollectionsShowTheirHintOnlyInTheFirstLevel) {
    struct Case {
        const char* tag;
        bool PlayerWallet::*flag;
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {"Flag", &PlayerWallet::theFirstCollectionOfTheFlag, "Keep collecting flags in order to complete the level",
         "theFirstCollectionOfTheFlag"},
        {"RearViewMirror", &PlayerWallet::theFirstCollectionOfTheItem,
         "Collect machine parts to get tokens at the end of the level", "theFirstCollectionOfTheItem"},
        {"Clock", &PlayerWallet::theFirstCollectionOfTheClock,
         "When you collect the clock, you get an additional 5 seconds to play", "theFirstCollectionOfTheClock"},
        {"Fuel", &PlayerWallet::theFirstCollectionOfTheFuel, "You get extra gasoline when you collect a jerry can",
         "theFirstCollectionOfTheFuel"},
    };
    for (const Case& c : cases)
        for (int levelIndex : {1, 0}) {
            world.wallet->*c.flag = false;
            world.StartRun();   // saves the wallet with the flag unset
            world.level->currentLevel = levelIndex;
            // The previous case may have left its text and an open panel, so both are reset before
            // the touch.
            world.tutorial->descriptionTutorialText->text = "";
            world.tutorial->animator->Play("Closed");
            world.AddItem(c.tag, world.CarAt());
            world.Step();
            const bool shown = levelIndex == 0;
            EXPECT_EQ(world.wallet->*c.flag, shown) << c.tag << " level " << levelIndex;
            EXPECT_EQ(world.tutorial->descriptionTutorialText->text, shown ? c.text : "") << c.tag;
            EXPECT_EQ(world.tutorial->animator->IsInState("Open"), shown) << c.tag;
            std::string saved;
            ASSERT_TRUE(Storage::ReadAll(Storage::persistentDataPath() + "DataTokens.json", saved));
            Json file;
            ASSERT_TRUE(ParseJson(saved, file));
            EXPECT_EQ(file[c.key].get<bool>(), shown) << c.tag << " saved at once";
        }
}

// These components destroy their object on touch instead of fading it, and add 45 straight to
// countPoints within the same step. A toucher tagged Enemy leaves both the item and the points
// alone.
TEST_F(Contacts, ClockAndFuelBehavioursVanishWithFortyFivePointsWhenTheCarTouchesThem) {
    HoldCountdown();
    struct Case {
        const char* kind;
        const char* touchedBy;
        bool taken;
    };
    for (const Case& c : {Case{"Clock", "Player", true}, Case{"Fuel", "Player", true}, Case{"Clock", "Enemy", false},
                          Case{"Fuel", "Enemy", false}}) {
        world.level->countPoints = 0;
        GameObject& toucher = world.AddTouchable("Toucher", c.touchedBy, {5, 1});
        GameObject& item = world.AddTouchable(c.kind, "", {5, 1});
        // One branch is cast to the base so that both give a PickupItem reference; Clock and Fuel
        // have no common type that the conditional would find by itself.
        PickupItem& pickup = std::string(c.kind) == "Clock" ? static_cast<PickupItem&>(item.AddComponent<Clock>())
                                                            : item.AddComponent<Fuel>();
        pickup.levelManager = world.level;
        world.Step();
        EXPECT_EQ(item.IsDestroyed(), c.taken) << c.kind << " touched by " << c.touchedBy;
        EXPECT_EQ(world.level->countPoints, c.taken ? 45 : 0) << c.kind << " touched by " << c.touchedBy;
        world.scene.Destroy(&toucher);
        // A taken item has already destroyed itself, so just an untouched one is removed here,
        // before the next case uses the same cell.
        if (!item.IsDestroyed()) world.scene.Destroy(&item);
    }
}

}  // namespace
}  // namespace mr
