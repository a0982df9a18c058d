// The thumb on the joystick and the finger on buttons: what the game receives
// from them, and finding shown objects by name.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "autopilot/Finger.h"
#include "autopilot/JoystickHand.h"
#include "autopilot/SceneIndex.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"

namespace mr {
namespace {

TEST(JoystickHand, HoldsTheStickAtAThirdOfItsWidthTowardTheWantedAxisOrOnItsCentre) {
    test::LevelWorld world({"#######", "#.....#", "#..S..#", "#.....#", "#######"});
    world.Begin();
    world.StartRun();
    JoystickHand hand;
    struct Case { GridCell direction; Vec2 expected; };
    // The last case is no direction at all: the thumb stays down on the stick's centre, so the
    // steering reads zero while movementStatus is still true.
    const Case cases[] = {{{1, 0}, {0.9f, 0}}, {{0, 1}, {0, 0.9f}}, {{-1, 0}, {-0.9f, 0}}, {{0, -1}, {0, -0.9f}},
                          {{0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        // One hand goes through all the cases without letting go, so each case after the first
        // also checks the change from the direction before it. The step that follows lets the game
        // take in the touch before newDir is read.
        hand.Steer(world.scene, *world.joystickRect, c.direction);
        world.Step();
        EXPECT_TRUE(world.joystick->movementStatus);
        EXPECT_NEAR(world.steering->newDir.x, c.expected.x, 0.02f) << c.direction.x << "," << c.direction.y;
        EXPECT_NEAR(world.steering->newDir.y, c.expected.y, 0.02f) << c.direction.x << "," << c.direction.y;
    }
    EXPECT_TRUE(hand.holding());
    hand.Release(world.scene);
    world.Step();
    EXPECT_FALSE(hand.holding());
    EXPECT_EQ(world.handleRect->anchoredPosition, (Vec2{0, 0})) << "released: the handle is centred";
}

TEST(Finger, TapsAShownButtonOnceAndNotOneThatIsHiddenOrCovered) {
    Scene scene("Main");
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& button = canvas.AddChild("PlayButton");
    button.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {300, 120});
    button.AddComponent<UIImage>();
    int clicks = 0;
    button.AddComponent<UIButton>().AddListener([&] { ++clicks; });
    // Added after the button and stretched over the whole canvas, the cover lies on top and its
    // image catches the touch.
    GameObject& cover = canvas.AddChild("Cover");
    cover.AddComponent<RectTransform>().Stretch();
    cover.AddComponent<UIImage>();
    scene.Begin();

    SceneIndex index;
    Finger finger;
    // A tap is spread over frames: Tap only begins it, and Step carries it on before the scene
    // handles each frame.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            index.Begin(scene);
            finger.Step(scene);
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    };
    index.Begin(scene);
    EXPECT_FALSE(finger.Tap(scene, index.Shown("PlayButton"))) << "under the cover";
    cover.SetActive(false);
    ASSERT_TRUE(finger.Tap(scene, index.Shown("PlayButton")));
    // No frame has run since the first tap began, so the finger is still busy. The refused tap
    // must leave no trace: the count below stays at one click.
    EXPECT_FALSE(finger.Tap(scene, index.Shown("PlayButton"))) << "one tap at a time";
    frames(4);
    EXPECT_EQ(clicks, 1);
    button.SetActive(false);
    // The index has not begun a new frame since the button was hidden, so Shown has to look at the
    // object's present state. The null it returns is a valid argument for Tap, which answers
    // false.
    EXPECT_EQ(index.Shown("PlayButton"), nullptr);
    EXPECT_FALSE(finger.Tap(scene, index.Shown("PlayButton")));
}

TEST(SceneIndex, FindsObjectsMadeLaterAfterItsRetryAndForgetsAnOldScene) {
    Scene first("Main");
    first.CreateObject("Canvas").AddComponent<RectTransform>();
    first.Begin();
    SceneIndex index;
    index.retryFrames = 3;
    index.Begin(first);
    EXPECT_EQ(index.Shown("Level1"), nullptr);
    GameObject& later = first.CreateObject("Level1");
    later.AddComponent<RectTransform>();
    index.Begin(first);
    EXPECT_EQ(index.Shown("Level1"), nullptr) << "not searched again at once";
    // With a retry of 3, the Begin above falls within the wait after the miss; these three bring
    // the count to four and the name is searched again.
    for (int i = 0; i < 3; ++i) index.Begin(first);
    EXPECT_EQ(index.Shown("Level1"), &later);

    // Both scenes are called Main, are alive together and hold a Level1, so neither name tells
    // them apart. The new object must be found at the first Begin, with no retry wait.
    Scene second("Main");
    GameObject& other = second.CreateObject("Level1");
    other.AddComponent<RectTransform>();
    second.Begin();
    index.Begin(second);
    EXPECT_EQ(index.Shown("Level1"), &other);
}

}  // namespace
}  // namespace mr
