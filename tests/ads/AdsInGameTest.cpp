// The continue offers in the real main scene: a time-out continued for tokens
// plays on with 7 seconds; a crash with no lives left, restarted for a video
// watched to the end, plays on with one life.
#include <gtest/gtest.h>

#include "support/MainSceneWorld.h"
#include "ads/AdScreen.h"
#include "level/LevelHelper.h"
#include "engine/Animator.h"
#include "level/LevelManager.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "save/SavedData.h"

namespace mr {
namespace {

class AdsInGameTest : public test::MainSceneWorld {
protected:
    // A returning player: every first-level hint already shown, the given lives and tokens.
    void Wallet(int lives, int tokens) {
        SavedData& w = *SavedData::instance;
        w.theFirstCollectionOfTheFlag = w.theFirstCollectionOfTheItem = true;
        w.theFirstCollectionOfTheClock = w.theFirstCollectionOfTheFuel = true;
        w.livesCount = lives;
        w.tokensCount = tokens;
        w.Saved();
    }
    // From the main menu into level 1 until it plays.
    void IntoLevelOne() {
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        ASSERT_TRUE(Tap("Level1"));
        Seconds(3);
        ASSERT_EQ(Status(), StatusCurrentLevel::process);
    }
    StatusCurrentLevel Status() const { return LevelManager::instance->statusCurrentLevel; }
    bool Shown(const std::string& name) {
        GameObject* o = scene.Find(name);
        return o && o->activeInHierarchy();
    }
    AdScreen& Service() { return *dynamic_cast<AdScreen*>(AdService::current()); }
};

TEST_F(AdsInGameTest, TimeOutContinuedForTokensPlaysOnWithSevenSeconds) {
    Wallet(5, 1000);
    IntoLevelOne();
    Seconds(67);
    ASSERT_EQ(Status(), StatusCurrentLevel::nullTime);
    Seconds(1);
    ASSERT_TRUE(Shown("ContinueForTokensButton"));
    ASSERT_TRUE(Tap("ContinueForTokensButton"));
    EXPECT_EQ(SavedData::instance->tokensCount, 700);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
    EXPECT_NEAR(LevelManager::instance->timeCount, 7, 0.05);
    Seconds(6.5f);
    EXPECT_EQ(Status(), StatusCurrentLevel::process) << "the run goes on for its 7 seconds";
    Seconds(1);
    EXPECT_EQ(Status(), StatusCurrentLevel::nullTime);
    std::string saved;
    ASSERT_TRUE(Storage::ReadAll((dir / "DataTokens.json").string(), saved));
    EXPECT_NE(saved.find("\"tokensCount\":700"), std::string::npos) << "the wallet is saved with the price paid";
}

TEST_F(AdsInGameTest, CrashWithNoLivesRestartedForAFinishedVideoPlaysOnWithOneLife) {
    Service().forcedResult = ShowResult::Finished;
    Wallet(1, 0);
    IntoLevelOne();
    LevelHelper& level = *LevelManager::instance->levelHelper;
    ASSERT_FALSE(level.enemyMotions.empty());
    level.enemyMotions[0]->gameObject->transform.SetPosition(level.carPlayer->transform.position());
    Frames(2);
    ASSERT_EQ(Status(), StatusCurrentLevel::collsionEmemy);
    EXPECT_EQ(SavedData::instance->livesCount, 0);
    Seconds(1);
    ASSERT_TRUE(Shown("RestartAdButton"));
    ASSERT_TRUE(Tap("RestartAdButton"));
    Seconds(4);
    EXPECT_EQ(SavedData::instance->livesCount, 1);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
    EXPECT_FALSE(GameManager::instance->gameOverPanel->IsInState("Open"));
    EXPECT_NEAR(LevelManager::instance->timeCount, 66, 4) << "a fresh run";
}

TEST_F(AdsInGameTest, TheLifeOfferShowsWhileLivesAreShortAndAWatchedVideoAddsOne) {
    Service().forcedResult = ShowResult::Finished;
    Wallet(5, 0);
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    EXPECT_FALSE(Shown("LifeAdButton")) << "no offer with every life left";
    SavedData::instance->livesCount = 3;
    Frames(2);
    ASSERT_TRUE(Shown("LifeAdButton"));
    ASSERT_TRUE(Tap("LifeAdButton"));
    Frames(3);
    EXPECT_EQ(SavedData::instance->livesCount, 4);
}

}  // namespace
}  // namespace mr
