// The one-way arrows of level 11 in the real main scene: the car is held back in front of an arrow that
// points against it (with the hint the first time ever) and drives over one that points its way, with a sound.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/UIText.h"
#include "level/LevelHelper.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/OneWayRoad.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class OneWayInPlayTest : public test::MainSceneWorld {
protected:
    void BeforeBuild() override { CompleteLevelsBefore(11); }
    // Level 11, the first with arrows, in play, its enemies parked out of the way.
    void StartLevel11() {
        StartLevel(11);
        if (HasFatalFailure()) return;
        helper = session().level->levelHelper;
        ASSERT_NE(helper->oneWay, nullptr);
        ASSERT_FALSE(helper->oneWay->arrows.empty());
        for (EnemyMotion* enemy : helper->enemyMotions) enemy->gameObject->SetActive(false);
    }
    // The car stood on grid point `at` heading `heading`, steered toward `way` for `seconds`.
    void DriveFrom(Vec2 at, Vec2 heading, Vec2 way, float seconds) {
        helper->carPlayer->transform.SetPosition({at.x, at.y, 0});
        helper->mazeMover->targetPos = at;
        helper->mazeMover->desiredDirection = heading;
        helper->movementCar->newDir = way;
        session().joystick->movementStatus = true;
        Seconds(seconds);
    }
    Vec2 CarCell() const {
        const Vec3 p = helper->carPlayer->transform.position();
        return {std::round(p.x), std::round(p.y)};
    }
    Tutorial& Hint() const { return *session().game->tutorial; }
    LevelHelper* helper = nullptr;
};

TEST_F(OneWayInPlayTest, AnArrowHoldsTheCarBackWhenItPointsAgainstIt) {
    StartLevel11();
    // Off the arrows the road is as ever: a drive from the start neither sounds nor tells.
    const Vec2 start = helper->playerStartPos.xy();
    Vec2 free;
    for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        if (!session().level->wallMap->GetTile({int(start.x + way.x), int(start.y + way.y), 0})) free = way;
    DriveFrom(start, {}, free, 0.5f);
    EXPECT_NE(CarCell(), start);
    EXPECT_EQ(Traced("one_way"), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, "");

    // Standing before an arrow that points back at the car: it stays, and is told why.
    const OneWayRoad::Arrow arrow = helper->oneWay->arrows.front();
    const Vec2 after = arrow.cell + arrow.way, against = Vec2{} - arrow.way;
    DriveFrom(after, {}, against, 1);
    EXPECT_EQ(CarCell(), after) << "the car did not enter the arrow's cell";
    EXPECT_EQ(TraceCount("\"ev\":\"one_way_refused\""), 1) << "told once while the stick is held";
    EXPECT_EQ(Hint().descriptionTutorialText->text, OneWayRoad::hintText);
    EXPECT_TRUE(session().records->HintShown(OneWayRoad::hintName));
}

TEST_F(OneWayInPlayTest, TheCarDrivesOverAnArrowItsWayWithASound) {
    StartLevel11();
    const OneWayRoad::Arrow arrow = helper->oneWay->arrows.front();
    const Vec2 before = arrow.cell - arrow.way;
    DriveFrom(before, {}, arrow.way, 0.2f);
    const AudioSource* sound = helper->oneWay->passSound;
    EXPECT_TRUE(sound && sound->clip && sound->isPlaying());
    EXPECT_NE(Traced("\"ev\":\"one_way\""), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, OneWayRoad::hintText) << "the first arrow driven over tells too";
    Seconds(6);
    Hint().ContinueGame();
    Frames(2);
    Hint().descriptionTutorialText->text = "";
    DriveFrom(before, {}, arrow.way, 1);
    const Vec2 moved = CarCell() - before;
    EXPECT_GE(moved.x * arrow.way.x + moved.y * arrow.way.y, 2) << "the car drove over the arrow's cell";
    EXPECT_EQ(Hint().descriptionTutorialText->text, "") << "the hint shows once per player";

    // Back the other way, already heading against the arrow: the car stops on the cell before it.
    const Vec2 after = arrow.cell + arrow.way, against = Vec2{} - arrow.way;
    DriveFrom(after, against, against, 0.5f);
    EXPECT_EQ(CarCell(), after) << "the car did not enter the arrow's cell";
    EXPECT_EQ(TraceCount("\"ev\":\"one_way_refused\""), 1);
}

}  // namespace
}  // namespace mr
