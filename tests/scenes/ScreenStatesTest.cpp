// What the menu screens show of the game's state, in the real main scene: the level
// buttons' three looks, the sliders' values, and the controls of the device in use.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "menus/VolumeSlider.h"
#include "save/LevelProgress.h"
#include "save/PlayerSettings.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

// Drives the menus through taps and pointer presses, lets time run so that the screens can change,
// then reads what they show. Expected values come from the session's progress and settings or from
// fixed texts, so each test ties a visible object to the state behind it.
class ScreenStatesTest : public test::MainSceneWorld {
protected:
    bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
    std::string TextOf(const std::string& object) {
        GameObject* o = scene.Find(object);
        return o ? o->GetComponentInChildren<UIText>()->text : "(none)";
    }
};

TEST_F(ScreenStatesTest, LockedOpenAndDoneLevelsEachShowTheirOwnMark) {
    struct Case { const char* button; bool lock; bool open; bool whiteNumber; };
    // Set before the level screen is opened. With only level 1 done, level 2 is the open one and
    // level 3 is still locked.
    session().progress->statusLevelComply[0] = true;
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    for (Case c : {Case{"Level1", false, false, true}, Case{"Level2", false, true, true},
                   Case{"Level3", true, false, false}}) {
        GameObject* button = scene.Find(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Shown(button->Find("Lock")), c.lock) << c.button;
        EXPECT_EQ(Shown(button->Find("Open")), c.open) << c.button;
        EXPECT_EQ(button->Find("Number")->GetComponent<UIText>()->color == Color::White(), c.whiteNumber) << c.button;
    }
}

TEST_F(ScreenStatesTest, ASliderWritesTheValueItWasSetTo) {
    ASSERT_TRUE(Tap("SettingsButton"));
    Seconds(1.5f);
    GameObject* bar = scene.Find("MusicSlider");
    ASSERT_NE(bar, nullptr);
    Rect r = bar->GetComponent<RectTransform>()->CanvasRect();
    Vec2 centre = bar->GetComponent<RectTransform>()->ScreenCentre();
    // A press a quarter of the way along the bar (screen and canvas share their scale along x).
    const float scale = centre.x / (r.x + r.width / 2);
    // With a bar at canvas x 300, 200 wide, and its centre at screen x 200, the scale is 200 / 400
    // = 0.5 and the press lands at 350 * 0.5 = 175.
    Vec2 quarter{(r.x + r.width / 4) * scale, centre.y};
    scene.pointers().Press(0, quarter);
    scene.pointers().Release(0, quarter);
    Frames(2);
    const float value = bar->GetComponent<VolumeSlider>()->value();
    // The press may land a little off the quarter, hence the wide tolerance; the saved volume must
    // equal the slider's value almost exactly.
    EXPECT_NEAR(value, 0.25f, 0.05f);
    EXPECT_NEAR(session().settings->choices.musicVolume, value, 1e-6);
    // Rounded before the cast, which would otherwise cut 25.9 down to 25.
    EXPECT_EQ(TextOf("MusicSliderValue"), std::to_string(int(std::nearbyint(value * 100))) + "%");
}

TEST_F(ScreenStatesTest, HowToPlayWritesTheControlsOfWhatTheLastPressCameFrom) {
    struct Case { bool touch; const char* begins; };
    for (Case c : {Case{true, "Touch: drag the joystick"}, Case{false, "Keys: arrows or WASD"}}) {
        // Each case starts from the main menu again, since the press before it left that screen.
        session().screens->ActiveNewScreen(kMainMenuScreen);
        Seconds(1.5f);
        GameObject* button = scene.Find("HowToPlayButton");
        Vec2 p = button->GetComponent<RectTransform>()->ScreenCentre();
        scene.pointers().Press(0, p, c.touch);
        scene.pointers().Release(0, p);
        Seconds(1.5f);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with the expected words.
        EXPECT_EQ(TextOf("Controls").rfind(c.begins, 0), 0u) << TextOf("Controls");
    }
}

}  // namespace
}  // namespace mr
