// What the player hears in the real main scene: a cue for every pickup, flag,
// opened parking, crash, win and loss, a music loop per chapter in a level, and
// music that fades rather than cuts at a screen change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "play/EnemyMotion.h"
#include "save/PlayerWallet.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class GameSoundsTest : public test::MainSceneWorld {
protected:
    SoundManager& sounds() { return *session().sounds; }
    LevelManager& run() { return *session().level; }
    AudioSource& menuMusic() { return *sounds().clips[1]; }
    AudioSource& levelMusic() { return *sounds().levelMusic; }

    // The names of the one-shots asked for since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& shot : AudioSource::DrainOneShots()) names.push_back(shot.clip->name);
        return names;
    }
    // An enemy drives into the car: the cue heard at once, then whatever follows within a second.
    std::vector<std::string> CrashAndListen() {
        Heard();
        LevelHelper& level = *run().levelHelper;
        level.enemyMotions[0]->gameObject->transform.SetPosition(level.carPlayer->transform.position());
        Frames(2);
        std::vector<std::string> heard = Heard();
        EXPECT_EQ(heard, std::vector<std::string>{"crash"}) << "at once";
        Seconds(1);
        for (const std::string& later : Heard()) heard.push_back(later);
        return heard;
    }
    // Puts the first placed item of a tag under the car and lets the contact happen; false when there is none.
    bool Collect(const std::string& tag) {
        for (ItemCollect* item : run().itemInScene)
            if (item && item->gameObject->tag == tag && item->gameObject->activeInHierarchy() && !item->collisionPlayerCar) {
                item->gameObject->transform.SetPosition(run().levelHelper->carPlayer->transform.position());
                Frames(2);
                return true;
            }
        return false;
    }
};

TEST_F(GameSoundsTest, EveryPickupHasItsCueAndTheLastFlagOpensTheParkingWithAFanfare) {
    StartLevelOne();
    struct Case { const char* tag; const char* cue; };
    for (Case c : {Case{"Rudder", "pickup"}, Case{"RearViewMirror", "pickup"}, Case{"Carburetor", "pickup"},
                   Case{"Clock", "pickup_clock"}, Case{"Fuel", "pickup_fuel"}, Case{"Flag", "flag"}}) {
        Heard();
        ASSERT_TRUE(Collect(c.tag)) << c.tag;
        EXPECT_EQ(Heard(), std::vector<std::string>{c.cue}) << c.tag;
    }
    while (run().countCollectFlags < run().maxCountFlagInLevel - 1) ASSERT_TRUE(Collect("Flag"));
    Heard();
    ASSERT_TRUE(Collect("Flag"));
    EXPECT_EQ(Heard(), std::vector<std::string>{"parking_open"}) << "the last flag";
}

TEST_F(GameSoundsTest, AWinPlaysTheJingle) {
    StartLevelOne();
    Heard();
    run().ChangeStatus(StatusCurrentLevel::win);
    EXPECT_EQ(Heard(), std::vector<std::string>{"win"});
}

TEST_F(GameSoundsTest, ACrashWithLivesLeftIsHeardAtOnce) {
    session().wallet->livesCount = 3;
    StartLevelOne();
    EXPECT_EQ(CrashAndListen(), (std::vector<std::string>{"crash"}));
}

TEST_F(GameSoundsTest, ACrashWithTheLastLifeIsHeardAndTheLossFallsAfterIt) {
    session().wallet->livesCount = 1;
    StartLevelOne();
    EXPECT_EQ(CrashAndListen(), (std::vector<std::string>{"crash", "loss"}));
}

TEST_F(GameSoundsTest, ARunOutOfTimeOrFuelFallsAfterThePanelOpens) {
    struct Case { const char* name; void (*stop)(LevelManager&); };
    StartLevelOne();
    for (Case c : {Case{"time", [](LevelManager& l) { l.timeCount = 0.01f; }},
                   Case{"fuel", [](LevelManager& l) { l.fuelCount = 0.01f; }}}) {
        c.stop(run());
        Frames(3);
        ASSERT_NE(run().statusCurrentLevel, StatusCurrentLevel::process) << c.name;
        Heard();
        Seconds(1);
        EXPECT_EQ(Heard(), std::vector<std::string>{"loss"}) << c.name;
        run().timeCount = 30, run().fuelCount = 30;   // the run goes on, as after a continue
        run().ChangeStatus(StatusCurrentLevel::process);
    }
}

TEST_F(GameSoundsTest, TheMusicFadesFromTheMenuToTheChaptersLoopAndBack) {
    const float menuVolume = menuMusic().volume;
    StartLevelOne();
    EXPECT_FALSE(menuMusic().isPlaying()) << "faded out and stopped";
    ASSERT_TRUE(levelMusic().isPlaying());
    EXPECT_EQ(levelMusic().clip->name, "level_music_0");
    EXPECT_FLOAT_EQ(levelMusic().volume, 0.3f);
    ASSERT_TRUE(Tap("PauseButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("PauseMenuButton"));
    // The transition covers the view, then swaps the music: sample the volumes while it swaps.
    std::vector<float> menu, level;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        menu.push_back(menuMusic().isPlaying() ? menuMusic().volume : -1);
        level.push_back(levelMusic().isPlaying() ? levelMusic().volume : -1);
    }
    EXPECT_FLOAT_EQ(menu.back(), menuVolume);
    EXPECT_EQ(level.back(), -1) << "the level music has stopped";
    int between = 0;
    for (size_t i = 0; i < menu.size(); ++i) {
        between += menu[i] > 0.05f && menu[i] < menuVolume - 0.05f;
        if (i == 0) continue;
        EXPECT_TRUE(level[i] < 0 || level[i] <= level[i - 1]) << "the level music only falls, frame " << i;
        EXPECT_TRUE(menu[i - 1] < 0 || menu[i] >= menu[i - 1]) << "the menu music only rises, frame " << i;
    }
    EXPECT_GE(between, 10) << "the menu music rises over several frames instead of starting at full volume";
}

TEST_F(GameSoundsTest, NextIntoANewChapterPlaysThatChaptersLoop) {
    struct Case { int finishedIndex; const char* loop; };
    StartLevelOne();
    for (Case c : {Case{19, "level_music_1"}, Case{39, "level_music_2"}}) {
        run().currentLevel = c.finishedIndex;   // as if the chapter's last level were the one in play
        run().ChangeStatus(StatusCurrentLevel::win);
        Seconds(3.5f);
        ASSERT_TRUE(Tap("NextLevelButton"));
        Seconds(2.5f);
        ASSERT_TRUE(levelMusic().isPlaying());
        EXPECT_EQ(levelMusic().clip->name, c.loop) << "level " << c.finishedIndex + 2;
    }
}

}  // namespace
}  // namespace mr
