// The bridges of level 41 in the real main scene: an enemy driving through a bridge's cell passes beneath the
// car up on it, with the hint and the sound the first time; one still touching the car as it drives off, or
// one meeting it off the bridge, is a crash as ever.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIText.h"
#include "level/LevelHelper.h"
#include "play/BridgeDeck.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelManager.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class BridgeInPlayTest : public test::MainSceneWorld {
protected:
    void BeforeBuild() override { CompleteLevelsBefore(41); }
    // Level 41, the first with bridges, in play; one enemy is kept, standing where the test puts it.
    void StartLevel41() {
        StartLevel(41);
        if (HasFatalFailure()) return;
        helper = session().level->levelHelper;
        ASSERT_NE(helper->bridges, nullptr);
        ASSERT_FALSE(helper->bridges->cells.empty());
        ASSERT_FALSE(helper->enemyMotions.empty());
        for (EnemyMotion* motion : helper->enemyMotions) motion->gameObject->SetActive(false);
        enemy = helper->enemyMotions.front()->gameObject;
        enemy->SetActive(true);
        helper->enemyMotions.front()->enabled = false;
        PlaceEnemy({-50, -50});
        bridge = helper->bridges->cells.front();
        along = session().level->wallMap->GetTile({int(bridge.x) + 1, int(bridge.y), 0}) ? Vec2{0, 1} : Vec2{1, 0};
    }
    void PlaceEnemy(Vec2 at) { enemy->transform.SetPosition({at.x, at.y, 0}); }
    // The car stood on grid point `at`, steered toward `way` (none: it stays).
    void CarAt(Vec2 at, Vec2 way) {
        helper->carPlayer->transform.SetPosition({at.x, at.y, 0});
        helper->mazeMover->targetPos = at;
        helper->mazeMover->desiredDirection = {};
        helper->movementCar->newDir = way;
        session().joystick->movementStatus = way.x != 0 || way.y != 0;
    }
    StatusCurrentLevel Status() const { return session().level->statusCurrentLevel; }
    Tutorial& Hint() const { return *session().game->tutorial; }

    LevelHelper* helper = nullptr;
    GameObject* enemy = nullptr;   // the one enemy left, moved by hand
    Vec2 bridge;                   // the first bridge's cell
    Vec2 along;                    // the way its corridor runs
};

TEST_F(BridgeInPlayTest, AnEnemyDrivesBeneathTheCarUpOnABridge) {
    StartLevel41();
    const int lives = session().wallet->livesCount;
    CarAt(bridge, {});
    Frames(2);
    const AudioSource* sound = helper->bridges->driveSound;
    EXPECT_TRUE(sound && sound->clip && sound->isPlaying());
    EXPECT_NE(Traced("\"ev\":\"bridge\""), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, BridgeDeck::hintText);
    EXPECT_TRUE(session().records->HintShown(BridgeDeck::hintName));
    Seconds(6);
    EXPECT_EQ(TraceCount("\"ev\":\"bridge\""), 1) << "told once while the car stays up on the bridge";
    Hint().ContinueGame();
    Frames(2);
    ASSERT_EQ(Status(), StatusCurrentLevel::process);

    // The enemy drives the corridor through the bridge's cell, a tenth of a cell a frame.
    for (float d = -1.5f; d <= 1.5f; d += 0.1f) {
        PlaceEnemy(bridge + along * d);
        Frames(1);
    }
    EXPECT_EQ(Status(), StatusCurrentLevel::process) << "no crash up on the bridge";
    EXPECT_NE(Traced("\"ev\":\"bridge_under\""), std::string::npos);
    EXPECT_EQ(session().wallet->livesCount, lives);

    // Gone by, it leaves the car free to drive off; a second drive onto the bridge tells nothing new.
    PlaceEnemy({-50, -50});
    Hint().descriptionTutorialText->text = "";
    CarAt(bridge - along, along);
    Seconds(1);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
    EXPECT_EQ(Hint().descriptionTutorialText->text, "") << "the hint shows once per player";
}

TEST_F(BridgeInPlayTest, AnEnemyStillTouchingTheCarAsItLeavesTheBridgeOrOffItIsACrash) {
    StartLevel41();
    session().records->MarkHintShown(BridgeDeck::hintName);
    const int lives = session().wallet->livesCount;
    // Met up on the bridge and still there as the car drives off along the corridor.
    CarAt(bridge, {});
    PlaceEnemy(bridge);
    Frames(2);
    ASSERT_EQ(Status(), StatusCurrentLevel::process);
    CarAt(bridge, along);
    for (int frame = 0; frame < 30 && Status() == StatusCurrentLevel::process; ++frame) Frames(1);
    EXPECT_EQ(Status(), StatusCurrentLevel::collisionEnemy) << "the car came down from the bridge into the enemy";
    const Vec3 car = helper->carPlayer->transform.position();
    EXPECT_GT(std::fabs(car.x - bridge.x) + std::fabs(car.y - bridge.y), 0.5f) << "the crash came off the bridge";
    EXPECT_EQ(session().wallet->livesCount, lives - 1);
}

TEST_F(BridgeInPlayTest, OffTheBridgeOnlyAnEnemyStillInPlayCrashesAndOnlyOncePlayGoesOn) {
    StartLevel41();
    session().records->MarkHintShown(BridgeDeck::hintName);
    // The car set down off the bridge by hand, the enemy still beside it.
    auto offTheBridge = [&] {
        CarAt(bridge + along * 0.55f, {});
        Frames(2);
    };
    CarAt(bridge, {});
    PlaceEnemy(bridge);
    Frames(2);
    // Paused: nothing happens until play goes on, and then the touch counts.
    session().game->PauseGame();
    Frames(2);
    ASSERT_NE(Status(), StatusCurrentLevel::process);
    offTheBridge();
    EXPECT_NE(Status(), StatusCurrentLevel::collisionEnemy) << "no crash while paused";
    session().game->ContinueGame();
    Seconds(1);
    EXPECT_EQ(Status(), StatusCurrentLevel::collisionEnemy) << "play went on with the enemy touching the car";
}

TEST_F(BridgeInPlayTest, AnEnemySwitchedOffBeneathTheCarIsNoCrashOnceTheCarDrivesOff) {
    StartLevel41();
    session().records->MarkHintShown(BridgeDeck::hintName);
    CarAt(bridge, {});
    PlaceEnemy(bridge);
    Frames(2);
    enemy->SetActive(false);
    CarAt(bridge + along * 0.55f, {});
    Frames(3);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
}

TEST_F(BridgeInPlayTest, OffABridgeAnEnemysTouchIsACrashAsEver) {
    StartLevel41();
    session().records->MarkHintShown(BridgeDeck::hintName);
    const Vec2 beside = bridge + along * 2;
    CarAt(beside, {});
    Frames(2);
    PlaceEnemy(beside);
    Frames(2);
    EXPECT_EQ(Status(), StatusCurrentLevel::collisionEnemy);
    EXPECT_EQ(Traced("\"ev\":\"bridge_under\""), std::string::npos);
}

}  // namespace
}  // namespace mr
