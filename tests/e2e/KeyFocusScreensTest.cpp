// The key focus on the game's own screens, in the real main scene through the
// keyboard controls: where a key first shows it on each screen, the level
// list paged by the arrows, a volume stepped and kept, and a hand's tap that
// hides the focus again.
#include <gtest/gtest.h>

#include <functional>

#include "device/glfw/KeyboardControls.h"
#include "engine/ui/KeyFocus.h"
#include "menus/NoticeText.h"
#include "menus/ScreenManager.h"
#include "save/PlayerSettings.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

using Key = KeyboardControls::Key;

class KeyFocusScreensTest : public test::MainSceneWorld {
public:
    KeyboardControls keys;
    // A key pressed and let go, then a moment.
    void Press(Key key) {
        keys.SetKey(key, true);
        keys.Step(scene);
        Frames(1);
        keys.SetKey(key, false);
        keys.Step(scene);
        Seconds(0.3f);
    }
    // Taps `name` (a hand) and waits for the screen to change.
    void To(const std::string& name) {
        ASSERT_TRUE(Tap(name)) << name;
        Seconds(1.5f);
    }
    // The name of the focused control and of its parent (a panel button's "Body" is named by its button).
    std::string Focused() const {
        const GameObject* o = scene.focus().current();
        if (!o) return "none";
        return o->name == "Body" && o->parent ? o->parent->name : o->name;
    }
    void Level() { StartLevelOne(); }
};

// A screen and the control a first key shows the focus on.
struct FirstFocusCase {
    const char* name;
    std::function<void(KeyFocusScreensTest&)> open;
    const char* focused;
};
void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.name; }

class FirstFocusTest : public KeyFocusScreensTest, public ::testing::WithParamInterface<FirstFocusCase> {};

TEST_P(FirstFocusTest, AKeyShowsItOnTheScreensMainControl) {
    GetParam().open(*this);
    EXPECT_EQ(Focused(), "none") << "no focus before a key";
    Press(Key::Down);
    EXPECT_EQ(Focused(), GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstFocusTest,
    ::testing::Values(
        FirstFocusCase{"MainMenu", [](auto&) {}, "PlayButton"},
        FirstFocusCase{"LevelListOnTheLevelToPlay", [](auto& w) { w.To("PlayButton"); }, "Level1"},
        FirstFocusCase{"Settings", [](auto& w) { w.To("SettingsButton"); }, "SettingsBackButton"},
        FirstFocusCase{"Garage", [](auto& w) { w.To("GarageButton"); }, "PlayCarButton"},
        FirstFocusCase{"CustomizeWindow",
                       [](auto& w) {
                           w.To("GarageButton");
                           w.To("CustomizeButton");
                       },
                       "CustomizeCloseButton"},
        FirstFocusCase{"PauseMenu",
                       [](auto& w) {
                           w.Level();
                           w.To("PauseButton");
                       },
                       "ContinueButton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyFocusScreensTest, InALevelTheArrowsSteerAndEscapeBringsTheFocusToThePauseMenu) {
    Level();
    Press(Key::Right);
    EXPECT_EQ(Focused(), "none") << "the arrows steer: no control is focused while driving";
    Press(Key::Escape);
    Seconds(0.5f);
    EXPECT_EQ(Focused(), "ContinueButton");
    Press(Key::Down);
    EXPECT_NE(Focused(), "ContinueButton") << "in the pause menu the arrows move the focus";
}

TEST_F(KeyFocusScreensTest, TheArrowsPageTheLevelListWithoutPressingALevel) {
    To("PlayButton");
    Press(Key::Down);   // shows the focus on level 1
    for (int row = 0; row < 3; ++row) Press(Key::Down);
    ASSERT_EQ(Focused(), "Level16") << "the last row of the first chapter";
    Press(Key::Down);
    Seconds(1.5f);
    EXPECT_EQ(Focused(), "Level21") << "the next chapter, on its first row";
    EXPECT_FALSE(session().screens->levelNotice->gameObject->activeSelf()) << "no level was pressed on the way";
    Press(Key::Up);
    Seconds(1.5f);
    EXPECT_EQ(Focused(), "Level16") << "back on the first chapter, on its last row";
    for (int row = 0; row < 4; ++row) Press(Key::Up);
    EXPECT_EQ(Focused(), "LevelSelectBackButton") << "above the first chapter's top row: the header";
}

TEST_F(KeyFocusScreensTest, AHeldArrowMovesOnAfterAMomentAndAnArrowHeldFromDrivingDoesNot) {
    To("PlayButton");
    Press(Key::Right);   // shows the focus on level 1
    keys.SetKey(Key::Right, true);
    for (int i = 0; i < 20; ++i) {   // a third of a second
        keys.Step(scene);
        Frames(1);
    }
    EXPECT_EQ(Focused(), "Level2") << "one step, then a pause";
    for (int i = 0; i < 40; ++i) {   // two thirds more
        keys.Step(scene);
        Frames(1);
    }
    std::string moved = Focused();
    // Held for a second: the first step, then from 0.45 s on one every 0.12 s (five more).
    EXPECT_TRUE(moved == "Level6" || moved == "Level7") << moved;
    keys.SetKey(Key::Right, false);
    for (int i = 0; i < 40; ++i) {
        keys.Step(scene);
        Frames(1);
    }
    EXPECT_EQ(Focused(), moved) << "let go: it stops";
    keys.SetKey(Key::Left, true);
    for (int i = 0; i < 20; ++i) {   // pressed again and held a third of a second: the pause comes again
        keys.Step(scene);
        Frames(1);
    }
    keys.SetKey(Key::Left, false);
    EXPECT_EQ(Focused(), moved == "Level7" ? "Level6" : "Level5");

    ASSERT_TRUE(Tap("LevelSelectBackButton"));
    Seconds(1.5f);
    Level();
    keys.SetKey(Key::Up, true);
    keys.Step(scene);
    Frames(1);
    ASSERT_TRUE(keys.steering());
    keys.SetKey(Key::Escape, true);
    keys.Step(scene);
    keys.SetKey(Key::Escape, false);
    for (int i = 0; i < 90; ++i) {   // the pause menu opens with Up still held
        keys.Step(scene);
        Frames(1);
    }
    EXPECT_EQ(Focused(), "ContinueButton") << "an arrow held on from driving does not move the focus";
    keys.SetKey(Key::Up, false);
}

TEST_F(KeyFocusScreensTest, LeftAndRightStepTheMusicVolumeWhichIsKept) {
    To("SettingsButton");
    Press(Key::Down);
    for (int i = 0; i < 4 && Focused() != "MusicSlider"; ++i) Press(Key::Up);
    ASSERT_EQ(Focused(), "MusicSlider");
    const PlayerSettings& settings = *session().settings;
    ASSERT_FLOAT_EQ(settings.choices.musicVolume, 1);
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Right);
    Press(Key::Left);
    EXPECT_NEAR(settings.choices.musicVolume, 0.8f, 1e-5f);
    EXPECT_EQ(Focused(), "MusicSlider") << "left and right stay on the slider";
    EXPECT_NE(Traced("\"file\":\"Settings.json\""), std::string::npos) << "the volume is saved";
}

TEST_F(KeyFocusScreensTest, BackspaceGoesBackAndShowsTheFocusThere) {
    To("PlayButton");
    Press(Key::Back);
    Seconds(1.5f);
    EXPECT_EQ(session().screens->nextScreen, 0);
    EXPECT_EQ(Focused(), "PlayButton") << "a key was used: the main menu shows the focus";
}

TEST_F(KeyFocusScreensTest, AHandsTapHidesTheFocusAndEnterThenPressesTheMainButton) {
    Press(Key::Down);
    Press(Key::Down);
    ASSERT_EQ(Focused(), "GarageButton");
    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_EQ(Focused(), "none");
    Seconds(1.5f);
    Press(Key::Enter);
    Seconds(1);
    EXPECT_EQ(session().screens->nextScreen, 0) << "Enter pressed the settings' main button, Back";
}

}  // namespace
}  // namespace mr
