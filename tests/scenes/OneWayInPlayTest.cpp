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
    // The car stood on grid point `at`, steered toward `way` for `seconds`.
    void DriveFrom(Vec2 at, Vec2 way, float seconds) {
        helper->carPlayer->transform.SetPosition({at.x, at.y, 0});
        helper->mazeMover->targetPos = at;
        helper->mazeMover->desiredDirection = {};
        helper->movementCar->newDir = way;
        session().joystick->movementStatus = true;
        Seconds(seconds);
    }
    Vec2 CarCell() const {
        const Vec3 p = helper->carPlayer->transform.position();
        return {std::round(p.x), std::round(p.y)};
    }
    LevelHelper* helper = nullptr;
};

TEST_F(OneWayInPlayTest, TheCarPassesAnArrowOnlyItsWay) {
    StartLevel11();
    const OneWayRoad::Arrow arrow = helper->oneWay->arrows.front();
    const Vec2 before = arrow.cell - arrow.way, after = arrow.cell + arrow.way;

    // Against the arrow: held on the cell behind it, and told why the first time.
    DriveFrom(after, Vec2{} - arrow.way, 1);
    EXPECT_EQ(CarCell(), after) << "the car did not enter the arrow's cell";
    EXPECT_NE(Traced("\"ev\":\"one_way_refused\""), std::string::npos);
    Tutorial& hint = *session().game->tutorial;
    EXPECT_EQ(hint.descriptionTutorialText->text, OneWayRoad::hintText);
    EXPECT_TRUE(session().records->HintShown(OneWayRoad::hintName));
    Seconds(6);
    hint.ContinueGame();
    Frames(2);
    hint.descriptionTutorialText->text = "";

    // Along it: over the arrow with its sound, and no second hint.
    DriveFrom(before, arrow.way, 0.2f);
    EXPECT_TRUE(helper->oneWay->passSound && helper->oneWay->passSound->clip && helper->oneWay->passSound->isPlaying());
    Seconds(0.8f);
    const Vec2 moved = CarCell() - before;
    EXPECT_GE(moved.x * arrow.way.x + moved.y * arrow.way.y, 2) << "the car drove over the arrow's cell";
    EXPECT_NE(Traced("\"ev\":\"one_way\""), std::string::npos);
    EXPECT_EQ(hint.descriptionTutorialText->text, "") << "the hint shows once per player";
}

}  // namespace
}  // namespace mr
