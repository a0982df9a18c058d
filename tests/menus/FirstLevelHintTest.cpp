// The first level's hint panel in the real main scene, played with fingers on
// the screen: a thumb that goes down on the joystick while a hint is up steers
// the car once time runs again; the other controls stay covered.
#include <gtest/gtest.h>

#include "support/MainSceneWorld.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Tilemap.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/Tutorial.h"
#include "save/PlayerWallet.h"

namespace mr {
namespace {

constexpr int kThumb = 3;   // the pointer id of the thumb on the joystick

class FirstLevelHint : public test::MainSceneWorld {
protected:
    LevelManager& run() { return *session().level; }
    Vec2 CarAt() { return run().levelHelper->carPlayer->transform.position().xy(); }

    // Taps through to level 1 and steps until its run has been built (status `start`).
    void IntoLevelOneStart() {
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        ASSERT_TRUE(Tap("Level1"));
        for (int i = 0; i < 300 && run().statusCurrentLevel != StatusCurrentLevel::start; ++i) Frames(1);
        ASSERT_EQ(run().statusCurrentLevel, StatusCurrentLevel::start);
    }
    // Steps until the level is in play.
    void UntilProcess() {
        for (int i = 0; i < 300 && run().statusCurrentLevel != StatusCurrentLevel::process; ++i) Frames(1);
        ASSERT_EQ(run().statusCurrentLevel, StatusCurrentLevel::process);
    }
    // A free neighbour direction of the car's start cell.
    Vec2 FreeDirection() {
        for (Vec2 d : {Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}}) {
            Vec2 p = CarAt() + d;
            if (!run().wallMap->GetTile(run().wallMap->WorldToCell({p.x, p.y, 0}))) return d;
        }
        return {};
    }
    // The thumb goes down on the joystick and pushes toward `d`.
    void ThumbDown(Vec2 d) {
        RectTransform& stick = *scene.Find("Joystick")->GetComponent<RectTransform>();
        Vec2 centre = stick.ScreenCentre();
        scene.pointers().Press(kThumb, centre);
        scene.pointers().Move(kThumb, centre + d * 60);
        Frames(1);
    }
    // Waits out the hint's countdown and taps it away.
    void ContinueAfterCountdown() {
        Seconds(5.5f);
        ASSERT_TRUE(Tap("TutorialContinueButton"));
        Seconds(0.3f);
    }
};

TEST_F(FirstLevelHint, OpenedBeforePlayByAnItemOnTheStartCellTheCarDrivesOnceContinued) {
    IntoLevelOneStart();
    // A car part on the start cell, as the item placement may put it: picked up in `start`.
    ItemCollect* part = nullptr;
    for (ItemCollect* item : run().itemInScene)
        if (item->gameObject->tag == "Rudder") part = item;
    ASSERT_NE(part, nullptr);
    Vec2 start = CarAt();
    part->gameObject->transform.SetPosition({start.x, start.y, 0});
    Frames(2);
    ASSERT_EQ(run().statusCurrentLevel, StatusCurrentLevel::start) << "the pickup comes before play";
    ASSERT_TRUE(session().wallet->theFirstCollectionOfTheItem) << "the first-item hint opened";
    UntilProcess();
    Vec2 d = FreeDirection();
    ASSERT_NE(d, Vec2{});
    ThumbDown(d);   // while the hint still counts down
    ContinueAfterCountdown();
    Seconds(1);
    EXPECT_GT(Vec2::Distance(CarAt(), start), 0.9f) << "the car stood still at its start";
}

TEST_F(FirstLevelHint, DuringPlayTheJoystickSteersThroughTheHintAndThePauseButtonStaysCovered) {
    PlayerWallet& wallet = *session().wallet;
    wallet.theFirstCollectionOfTheFlag = wallet.theFirstCollectionOfTheItem = true;
    wallet.theFirstCollectionOfTheClock = wallet.theFirstCollectionOfTheFuel = true;
    IntoLevelOneStart();
    UntilProcess();
    Tutorial& hint = *session().game->tutorial;
    hint.animator->SetTrigger("Open");
    Seconds(0.5f);
    ASSERT_EQ(Time::timeScale, 0) << "the hint holds time";

    EXPECT_TRUE(Tap("PauseButton"));
    EXPECT_EQ(run().statusCurrentLevel, StatusCurrentLevel::process) << "the pause button was reached under the hint";
    Vec2 d = FreeDirection();
    ASSERT_NE(d, Vec2{});
    session().joystick->movementStatus = false;
    ThumbDown(d);
    EXPECT_TRUE(session().joystick->movementStatus);
    EXPECT_EQ(run().levelHelper->movementCar->newDir.Normalized(), d);
}

}  // namespace
}  // namespace mr
