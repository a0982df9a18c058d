// Enter presses the main button and Backspace the way back of whatever panel or
// screen is open, in the real main scene through the keyboard controls.
#include <gtest/gtest.h>

#include <functional>

#include "support/MainSceneWorld.h"
#include "device/glfw/KeyboardControls.h"
#include "engine/animation/Animator.h"
#include "menus/ScreenManager.h"
#include "play/GameManager.h"

namespace mr {
namespace {

using Key = KeyboardControls::Key;

// Where a key is pressed and what it must lead to.
struct KeyCase {
    // Becomes the last part of the test's name through the suite's name generator, so it must be
    // unique among the cases and hold only letters, digits or underscores.
    const char* name;
    // Takes the base class because KeyButtonsTest is declared further down and itself needs
    // KeyCase; the cases cast back to reach its public helpers.
    std::function<void(test::MainSceneWorld&)> open;   // brings the panel or screen up
    Key key;
    // Asked once, half a second after the key, so it must hold for the settled state and not for a
    // passing one.
    std::function<bool(const GameSession&)> done;      // what the press led to
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyButtonsTest : public test::MainSceneWorld, public ::testing::WithParamInterface<KeyCase> {
public:
    // Public for the cases: taps and waits.
    bool TapNamed(const std::string& name) { return Tap(name); }
    void Wait(float seconds) { Seconds(seconds); }
    void Level() { StartLevelOne(); }
};

int Requested(const GameSession& s) { return s.screens->nextScreen; }
bool Paused(const GameSession& s) { return s.level->statusCurrentLevel == StatusCurrentLevel::pause; }
bool Playing(const GameSession& s) { return s.level->statusCurrentLevel == StatusCurrentLevel::process; }
// An ASSERT returns from this helper alone, which is why it must return void; the test body still
// goes on to press the key.
void Pause(KeyButtonsTest& w) {
    w.Level();
    ASSERT_TRUE(w.TapNamed("PauseButton"));
    w.Wait(0.5f);
    ASSERT_TRUE(Paused(w.session()));
}
// Waits longer than Pause does, so that the new screen is up before the key comes.
void To(KeyButtonsTest& w, const std::string& button) {
    ASSERT_TRUE(w.TapNamed(button));
    w.Wait(1.5f);
}

TEST_P(KeyButtonsTest, PressesTheButtonOfTheOpenPanelOrScreen) {
    const KeyCase& c = GetParam();
    c.open(*this);
    KeyboardControls keys;
    // Down and up both come before the single Step, so the press has to count even though the key
    // is no longer held when Step runs.
    keys.SetKey(c.key, true);
    keys.SetKey(c.key, false);
    keys.Step(scene);
    Seconds(0.5f);
    EXPECT_TRUE(c.done(session()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyButtonsTest,
    ::testing::Values(
        KeyCase{"EnterOnTheMainMenuPlays", [](auto&) {}, Key::Enter, [](const GameSession& s) { return Requested(s) == 3; }},
        KeyCase{"EnterInThePauseMenuContinues", [](auto& w) { Pause(static_cast<KeyButtonsTest&>(w)); }, Key::Enter,
                Playing},
        KeyCase{"BackInThePauseMenuContinues", [](auto& w) { Pause(static_cast<KeyButtonsTest&>(w)); }, Key::Back,
                Playing},
        KeyCase{"EscapeInThePauseMenuContinues", [](auto& w) { Pause(static_cast<KeyButtonsTest&>(w)); },
                Key::Escape, Playing},
        KeyCase{"EnterInTheLevelPlaysOn", [](auto& w) { static_cast<KeyButtonsTest&>(w).Level(); }, Key::Enter,
                Playing},
        KeyCase{"BackOnTheLevelSelectionGoesHome", [](auto& w) { To(static_cast<KeyButtonsTest&>(w), "PlayButton"); },
                Key::Back, [](const GameSession& s) { return Requested(s) == 0; }},
        KeyCase{"EnterOnSettingsGoesBack", [](auto& w) { To(static_cast<KeyButtonsTest&>(w), "SettingsButton"); },
                Key::Enter, [](const GameSession& s) { return Requested(s) == 0; }},
        KeyCase{"EnterOnTheResetQuestionKeepsTheProgress",
                [](auto& w) {
                    // The cast holds because the test body passes itself, a KeyButtonsTest, to
                    // open.
                    auto& t = static_cast<KeyButtonsTest&>(w);
                    To(t, "SettingsButton");
                    ASSERT_TRUE(t.TapNamed("ResetProgressButton"));
                    t.Wait(0.5f);
                },
                Key::Enter,
                [](const GameSession& s) {
                    // Both halves are needed: Enter on the bare settings screen requests screen 0,
                    // so a request still at 5 shows that the press did not reach the way back, and
                    // the Closed state shows that it did answer the question.
                    return s.screens->nextScreen == 5 &&
                           s.screens->gameObject->scene()->Find("ResetConfirmPanel")
                               ->GetComponent<Animator>()->IsInState("Closed");
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mr
