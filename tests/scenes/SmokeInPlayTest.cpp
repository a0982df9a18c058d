// The smoke cans of level 51 in the real main scene: the car drives over a can, it bursts with a sound (and
// the hint the first time ever) into a cloud on its cell; an enemy that drives into the cloud stands a
// moment, once per cloud, while it hangs; a crash and the level's new start put the can back.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/UIText.h"
#include "level/LevelHelper.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelManager.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/SmokePuffs.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "scenes/GameSession.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class SmokeInPlayTest : public test::MainSceneWorld {
protected:
    // Levels 1 to 50 complete: level 51, the first with smoke, may be played.
    void BeforeBuild() override { CompleteLevelsBefore(51); }
    // Level 51 in play, its enemies parked out of the way.
    void StartLevel51() {
        StartLevel(51);
        helper = session().level->levelHelper;
        ASSERT_NE(helper->smoke, nullptr);
        ASSERT_FALSE(helper->smoke->cans.empty());
        ASSERT_FALSE(helper->enemyMotions.empty());
        ParkEnemies();
    }
    // Every enemy far off the map, where it meets neither the car nor a cloud.
    void ParkEnemies() {
        for (EnemyMotion* enemy : helper->enemyMotions) enemy->gameObject->transform.SetPosition({-50, -50, 0});
    }
    // The car set on grid point `at`, steered toward `way` for `seconds`.
    void DriveFrom(Vec2 at, Vec2 way, float seconds) {
        helper->carPlayer->transform.SetPosition({at.x, at.y, 0});
        helper->mazeMover->targetPos = at;
        helper->mazeMover->desiredDirection = {};
        helper->movementCar->newDir = way;
        session().joystick->movementStatus = true;
        Seconds(seconds);
    }
    // A free way on from `cell` other than `not`.
    Vec2 RoadWay(Vec2 cell, Vec2 not_ = {}) const {
        for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
            if (way != not_ && !session().level->wallMap->GetTile({int(cell.x + way.x), int(cell.y + way.y), 0}) &&
                session().level->roadMap->GetTile({int(cell.x + way.x), int(cell.y + way.y), 0}))
                return way;
        return {};
    }
    // The car driven over can 0 from the cell before it, then the hint panel closed.
    void DriveOverCan() {
        const Vec2 can = helper->smoke->cans.front().cell;
        const Vec2 in = RoadWay(can);
        DriveFrom(can - in, in, 1);
        Seconds(6);
        Hint().ContinueGame();
        Frames(2);
        // The car waits well away from the cloud, by the start.
        helper->carPlayer->transform.SetPosition(helper->playerStartPos);
        helper->mazeMover->targetPos = helper->playerStartPos.xy();
        session().joystick->movementStatus = false;
    }
    Vec2 EnemyAt(size_t i) const { return helper->enemyMotions[i]->gameObject->transform.position().xy(); }
    void PutEnemy(size_t i, Vec2 at) { helper->enemyMotions[i]->gameObject->transform.SetPosition({at.x, at.y, 0}); }
    Tutorial& Hint() const { return *session().game->tutorial; }
    LevelHelper* helper = nullptr;
};

TEST_F(SmokeInPlayTest, ACanBurstsIntoACloudThatHoldsAnEnemyOnceWhileItHangs) {
    StartLevel51();
    const SmokePuffs::Can& can = helper->smoke->cans.front();
    ASSERT_TRUE(can.picture->activeSelf());
    ASSERT_FALSE(can.cloud->activeSelf());
    // Off the cans, a drive from the start neither bursts nor tells.
    DriveFrom(helper->playerStartPos.xy(), RoadWay(helper->playerStartPos.xy()), 0.5f);
    EXPECT_EQ(Traced("\"ev\":\"smoke\""), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, "");

    const Vec2 cell = can.cell;
    const Vec2 in = RoadWay(cell);
    DriveFrom(cell - in, in, 0.45f);
    EXPECT_TRUE(can.taken);
    EXPECT_FALSE(can.picture->activeSelf());
    EXPECT_TRUE(can.cloud->activeSelf());
    const AudioSource* sound = helper->smoke->puffSound;
    EXPECT_TRUE(sound && sound->clip && sound->isPlaying());
    EXPECT_EQ(TraceCount("\"ev\":\"smoke\""), 1);
    EXPECT_EQ(Hint().descriptionTutorialText->text, SmokePuffs::hintText);
    EXPECT_TRUE(session().records->HintShown(SmokePuffs::hintName));
    Seconds(6);
    Hint().ContinueGame();
    Frames(2);
    helper->carPlayer->transform.SetPosition(helper->playerStartPos);
    helper->mazeMover->targetPos = helper->playerStartPos.xy();
    session().joystick->movementStatus = false;

    // An enemy that reaches the cloud stands there for the hold, then drives on.
    PutEnemy(0, cell);
    Frames(2);
    const Vec2 held = EnemyAt(0);
    EXPECT_LT(Vec2::Distance(held, cell), SmokePuffs::kHoldReach);
    Seconds(SmokePuffs::kHoldSeconds - 0.5f);
    EXPECT_EQ(EnemyAt(0), held) << "held in the cloud";
    EXPECT_NE(Traced("\"ev\":\"smoke_hold\",\"x\":" + std::to_string(int(cell.x))), std::string::npos);
    Seconds(1);
    EXPECT_NE(EnemyAt(0), cell) << "on its way again after the hold";
    // Back into the same cloud: it holds each enemy once.
    PutEnemy(0, cell);
    Seconds(0.5f);
    EXPECT_NE(EnemyAt(0), cell);
    EXPECT_EQ(TraceCount("\"ev\":\"smoke_hold\""), 1);
    // Another enemy, while the cloud still hangs, is held too.
    if (helper->enemyMotions.size() > 1) {
        PutEnemy(1, cell);
        Frames(2);
        const Vec2 second = EnemyAt(1);
        Seconds(0.5f);
        EXPECT_EQ(EnemyAt(1), second);
    }
    ParkEnemies();
    // The cloud thins over its last moments, then is gone; after it nothing is held there.
    for (int i = 0; i < 600 && can.cloudLeft > SmokePuffs::kFadeSeconds / 2; ++i) Frames(1);
    EXPECT_NEAR(can.cloudSprite->color.a, 0.5f, 0.05f) << "half-way through its fade";
    Seconds(SmokePuffs::kCloudSeconds);
    EXPECT_FALSE(can.cloud->activeSelf());
    const int holds = TraceCount("\"ev\":\"smoke_hold\"");
    PutEnemy(0, cell);
    Seconds(0.5f);
    EXPECT_NE(EnemyAt(0), cell);
    EXPECT_EQ(TraceCount("\"ev\":\"smoke_hold\""), holds);
    ParkEnemies();
    // Every can of the level bursts, not the first alone.
    ASSERT_GE(helper->smoke->cans.size(), 2u);
    const SmokePuffs::Can& other = helper->smoke->cans[1];
    const Vec2 way = RoadWay(other.cell);
    DriveFrom(other.cell - way, way, 0.45f);
    EXPECT_TRUE(other.taken);
    EXPECT_TRUE(other.cloud->activeSelf());
}

TEST_F(SmokeInPlayTest, ACrashPutsTheCanBackForTheNextTryAndTheHintComesOnce) {
    StartLevel51();
    ASSERT_GE(helper->enemyMotions.size(), 2u);
    DriveOverCan();
    const SmokePuffs::Can& can = helper->smoke->cans.front();
    ASSERT_TRUE(can.taken);
    // A pause and the way back into play keep the can burst.
    session().level->ChangeStatus(StatusCurrentLevel::pause);
    session().level->ChangeStatus(StatusCurrentLevel::process);
    Frames(1);
    EXPECT_TRUE(can.taken);
    EXPECT_TRUE(can.cloud->activeSelf());
    // Enemy 1 held in the cloud (told by its number), enemy 2 on the car: the crash, then the level starts again.
    PutEnemy(0, can.cell);
    Frames(2);
    ASSERT_GT(helper->enemyMotions[0]->heldSeconds, 0);
    EXPECT_NE(Traced("\"ev\":\"smoke_hold\",\"x\":" + std::to_string(int(can.cell.x)) + ",\"y\":" +
                     std::to_string(int(can.cell.y)) + ",\"enemy\":1"),
              std::string::npos);
    PutEnemy(1, helper->carPlayer->transform.position().xy());
    for (int i = 0; i < 600 && session().level->statusCurrentLevel != StatusCurrentLevel::collisionEnemy; ++i) Frames(1);
    ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::collisionEnemy);
    for (int i = 0; i < 900 && session().level->statusCurrentLevel != StatusCurrentLevel::process; ++i) Frames(1);
    ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
    EXPECT_FALSE(can.taken);
    EXPECT_TRUE(can.picture->activeSelf());
    EXPECT_FALSE(can.cloud->activeSelf());
    for (EnemyMotion* enemy : helper->enemyMotions) EXPECT_EQ(enemy->heldSeconds, 0) << "no hold outlives the try";
    // No cloud hangs over the can's cell in the new try.
    ParkEnemies();
    Seconds(6);
    Hint().ContinueGame();
    Frames(2);
    PutEnemy(1, can.cell);
    Frames(2);
    EXPECT_EQ(helper->enemyMotions[1]->heldSeconds, 0);
    // The second burst tells nothing new (the panel the crash opened closed first), and its cloud holds the
    // enemy that the first try's cloud held.
    ParkEnemies();
    Hint().descriptionTutorialText->text = "";
    const Vec2 in = RoadWay(can.cell);
    DriveFrom(can.cell - in, in, 1);
    EXPECT_TRUE(can.taken);
    EXPECT_EQ(TraceCount("\"ev\":\"smoke\""), 2);
    EXPECT_EQ(Hint().descriptionTutorialText->text, "");
    helper->carPlayer->transform.SetPosition(helper->playerStartPos);
    helper->mazeMover->targetPos = helper->playerStartPos.xy();
    session().joystick->movementStatus = false;
    PutEnemy(0, can.cell);
    Frames(2);
    EXPECT_GT(helper->enemyMotions[0]->heldSeconds, 0);
}

}  // namespace
}  // namespace mr
