// The oil patches of level 21 in the real main scene: a car that drives over a patch slides on across the
// junction after it, whatever turn it asks there, with a sound and the hint the first time ever; a straight
// drive over a patch is as ever, a turn asked after the way back is taken, and a wall ahead ends a slide.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIText.h"
#include "level/LevelHelper.h"
#include "menus/LevelButton.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelManager.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/OilPatches.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

// A patch, the way across it toward a junction, and the side road there.
struct OilCrossing {
    Vec2 oil, way, side;
    Vec2 Junction() const { return oil + way; }
};

class OilInPlayTest : public test::MainSceneWorld {
protected:
    // Levels 1 to 20 complete: level 21, the first with oil, may be played.
    void BeforeBuild() override {
        std::string done;
        for (int i = 0; i < 60; ++i) done += std::string(i ? "," : "") + (i < 20 ? "true" : "false");
        std::ofstream(dir / "Progress.json") << "{\"statusLevelComply\":[" + done + "]}\n";
    }
    // From the main menu into level 21 in play, its enemies parked out of the way and the items' hints seen.
    void StartLevel21() {
        PlayerWallet& wallet = *session().wallet;
        wallet.theFirstCollectionOfTheFlag = wallet.theFirstCollectionOfTheItem = true;
        wallet.theFirstCollectionOfTheClock = wallet.theFirstCollectionOfTheFuel = true;
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        PointerEventData press;
        scene.Find("Level21")->GetComponent<LevelButton>()->OnPointerDown(press);
        Seconds(2);
        ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
        helper = session().level->levelHelper;
        ASSERT_NE(helper->oil, nullptr);
        ASSERT_FALSE(helper->oil->cells.empty());
        for (EnemyMotion* enemy : helper->enemyMotions) enemy->gameObject->SetActive(false);
    }
    bool Free(Vec2 p) const {
        const Tilemap& walls = *session().level->wallMap;
        return !walls.GetTile(walls.WorldToCell({p.x, p.y, 0}));
    }
    // The first patch with a junction on one side of it where the road goes on straight too: the way across
    // the patch to it and the side road there.
    OilCrossing Crossing() const {
        for (Vec2 oil : helper->oil->cells)
            for (Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                if (!Free(oil - way) || !Free(oil + way) || !Free(oil + way + way)) continue;
                for (Vec2 side : {Vec2{way.y, way.x}, Vec2{-way.y, -way.x}})
                    if (Free(oil + way + side)) return {oil, way, side};
            }
        ADD_FAILURE() << "no patch beside a junction";
        return {};
    }
    // The car stood on grid point `at` heading `heading`, steered toward `way`.
    void Place(Vec2 at, Vec2 heading, Vec2 way) {
        helper->carPlayer->transform.SetPosition({at.x, at.y, 0});
        helper->mazeMover->targetPos = at;
        helper->mazeMover->desiredDirection = heading;
        helper->movementCar->newDir = way;
        session().joystick->movementStatus = true;
    }
    Vec2 CarCell() const {
        const Vec3 p = helper->carPlayer->transform.position();
        return {std::round(p.x), std::round(p.y)};
    }
    // Drives the car from before the patch onto it, then holds the stick toward `way`.
    void OntoThePatch(const OilCrossing& c, Vec2 way) {
        Place(c.oil - c.way, c.way, c.way);
        for (int f = 0; f < 60 && helper->mazeMover->targetPos != c.oil; ++f) Frames(1);
        ASSERT_EQ(helper->mazeMover->targetPos, c.oil);
        helper->movementCar->newDir = way;
    }
    // The cells the car drives through over `seconds`, each once in order, from the one it is on.
    std::vector<Vec2> Drive(float seconds) {
        std::vector<Vec2> cells{CarCell()};
        for (int f = 0; f < int(seconds * 60); ++f) {
            Frames(1);
            if (CarCell() != cells.back()) cells.push_back(CarCell());
        }
        return cells;
    }
    // The cell driven right after `cell` (the car's cell when it never left it).
    static Vec2 After(const std::vector<Vec2>& cells, Vec2 cell) {
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            if (cells[i] == cell) return cells[i + 1];
        return cells.back();
    }
    Tutorial& Hint() const { return *session().game->tutorial; }
    LevelHelper* helper = nullptr;
};

TEST_F(OilInPlayTest, TheCarSlidesPastTheTurnAfterAPatchWithASoundAndTheHint) {
    StartLevel21();
    const OilCrossing c = Crossing();
    const Vec2 j = c.Junction();
    // Off the oil nothing sounds or tells.
    EXPECT_EQ(Traced("\"ev\":\"oil\""), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, "");

    // Onto the patch, then the stick held to the side road: the turn comes one cell late.
    OntoThePatch(c, c.side);
    Frames(1);
    const AudioSource* sound = helper->oil->slideSound;
    EXPECT_TRUE(sound && sound->clip && sound->isPlaying());
    EXPECT_NE(Traced("\"ev\":\"oil\""), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, OilPatches::hintText);
    EXPECT_TRUE(session().records->HintShown(OilPatches::hintName));
    Seconds(6);
    Hint().ContinueGame();
    Frames(2);
    Hint().descriptionTutorialText->text = "";
    OntoThePatch(c, c.side);
    const std::vector<Vec2> cells = Drive(1.5f);
    EXPECT_EQ(After(cells, c.oil), j);
    EXPECT_EQ(After(cells, j), j + c.way) << "the car turned at the junction after the patch";
    // The slide ends one cell past the junction: the held turn is taken there, or the car stops there.
    const Vec2 past = j + c.way;
    EXPECT_EQ(After(cells, past), Free(past + c.side) ? past + c.side : past) << "the slide went on";
    EXPECT_NE(Traced("\"ev\":\"oil_slide\""), std::string::npos);
    EXPECT_EQ(Hint().descriptionTutorialText->text, "") << "the hint shows once per player";

    // Back from beyond the junction, with no patch crossed, the same turn is taken there.
    Place(j + c.way, Vec2{} - c.way, c.side);
    const std::vector<Vec2> back = Drive(1);
    EXPECT_EQ(After(back, j), j + c.side);
}

TEST_F(OilInPlayTest, StraightOnOverAPatchIsAsEverAndAWallEndsASlide) {
    StartLevel21();
    session().records->MarkHintShown(OilPatches::hintName);
    const OilCrossing c = Crossing();
    const Vec2 j = c.Junction();
    OntoThePatch(c, c.way);
    const std::vector<Vec2> straight = Drive(1);
    EXPECT_EQ(After(straight, j), j + c.way);
    EXPECT_EQ(Traced("\"ev\":\"oil_slide\""), std::string::npos) << "nothing was asked that the slide refused";

    // A wall straight on past the junction: the slide stops there, and from a stand the turn is taken.
    Hint().descriptionTutorialText->text = "";
    Tilemap& walls = *session().level->wallMap;
    walls.SetTile(walls.WorldToCell({j.x + c.way.x, j.y + c.way.y, 0}), session().level->wallBlockTile);
    OntoThePatch(c, c.side);
    const std::vector<Vec2> stopped = Drive(1);
    EXPECT_EQ(stopped.back(), j) << "the car stops where the slide meets the wall";
    session().joystick->movementStatus = true;
    const std::vector<Vec2> turned = Drive(1);
    EXPECT_EQ(After(turned, j), j + c.side);
}

}  // namespace
}  // namespace mr
