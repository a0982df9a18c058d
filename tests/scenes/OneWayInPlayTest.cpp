// The one-way arrows of level 11 in the real main scene: the car is held back in front of an arrow that
// points against it (with the hint the first time ever) and drives over one that points its way, with a sound.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIText.h"
#include "level/LevelHelper.h"
#include "menus/LevelButton.h"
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
    // Levels 1 to 10 complete: level 11, the first with arrows, may be played.
    void BeforeBuild() override {
        std::string done;
        for (int i = 0; i < 60; ++i) done += std::string(i ? "," : "") + (i < 10 ? "true" : "false");
        std::ofstream(dir / "Progress.json") << "{\"statusLevelComply\":[" + done + "]}\n";
    }
    // From the main menu into level 11 in play, its enemies parked out of the way and the items' hints seen.
    void StartLevel11() {
        PlayerWallet& wallet = *session().wallet;
        wallet.theFirstCollectionOfTheFlag = wallet.theFirstCollectionOfTheItem = true;
        wallet.theFirstCollectionOfTheClock = wallet.theFirstCollectionOfTheFuel = true;
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        PointerEventData press;
        scene.Find("Level11")->GetComponent<LevelButton>()->OnPointerDown(press);
        Seconds(2);
        ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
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
    // How many trace lines hold `text`.
    int TraceCount(const std::string& text) const {
        int n = 0;
        for (size_t at = Traced(text); at != std::string::npos; at = Traced(text, at + 1)) ++n;
        return n;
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
