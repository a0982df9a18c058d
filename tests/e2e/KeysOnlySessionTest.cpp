// A whole session played with keys only, and again with a pad only, in the
// real game from its loading scene: past the loading screen, a level chosen on
// the level list, driven to the parking (the autopilot's route planner picks
// the arrow; the game gets nothing but keys or pad buttons), then to the garage
// where a colour is bought. The pad's buttons and stick reach the game as raw
// arrays through the browser's standard mapping, the same path as a real pad's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "autopilot/LevelDriver.h"
#include "device/glfw/GamepadInput.h"
#include "device/glfw/KeyboardControls.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/KeyFocus.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "play/LevelManager.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"
#include "engine/platform/Time.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "support/CaseNames.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

using Way = KeyFocus::Way;
constexpr float kDt = 1.f / 60;

// What the player holds the game with: presses and a held direction.
class Hands {
public:
    enum class Button { Press, Back };
    virtual ~Hands() = default;
    // Before a frame: hands this frame's input to `keys`.
    virtual void Feed(KeyboardControls& keys) = 0;
    // The button goes down at the next frame and up at the one after.
    void Tap(Button b) { tapping = b, tapFrames = 2; }
    // Held from the next frame on ((0, 0): let go).
    void Hold(Vec2 direction) { held = direction; }

protected:
    std::optional<Button> Tapping() {
        if (tapFrames == 0) return std::nullopt;
        if (--tapFrames == 1) return tapping;
        return std::nullopt;
    }
    Button tapping = Button::Press;
    int tapFrames = 0;
    Vec2 held;
};

// The keyboard: Enter, Backspace and the arrows.
class KeyHands : public Hands {
public:
    void Feed(KeyboardControls& keys) override {
        using Key = KeyboardControls::Key;
        std::optional<Button> b = Tapping();
        if (b) keys.SetKey(*b == Button::Press ? Key::Enter : Key::Back, true);
        keys.SetKey(Key::Left, held.x < 0);
        keys.SetKey(Key::Right, held.x > 0);
        keys.SetKey(Key::Up, held.y > 0);
        keys.SetKey(Key::Down, held.y < 0);
    }
};

// A pad in the browser's standard mapping: A (0), B (1), the d-pad (12 up, 13 down, 14 left, 15 right)
// for the menus and the left stick (axes 0 and 1, y down) for driving.
class PadHands : public Hands {
public:
    bool stickDrives = true;   // drive with the stick, steer the menus with the d-pad
    void Feed(KeyboardControls& keys) override {
        unsigned char buttons[17] = {};
        float axes[4] = {};
        std::optional<Button> b = Tapping();
        if (b) buttons[*b == Button::Press ? 0 : 1] = 1;
        if (driving && stickDrives) {
            axes[0] = held.x;
            axes[1] = -held.y;
        } else {
            buttons[12] = held.y > 0, buttons[13] = held.y < 0, buttons[14] = held.x < 0, buttons[15] = held.x > 0;
        }
        GamepadInput::Pad p = GamepadInput::FromStandardMapping(buttons, 17, axes, 4);
        pad.Apply(&p, 1, keys);
    }
    bool driving = false;

private:
    GamepadInput pad;
};

struct SessionCase {
    const char* name;
    std::function<std::unique_ptr<Hands>()> make;
};
void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class KeysOnlySessionTest : public ::testing::TestWithParam<SessionCase> {
protected:
    test::TempDir data;
    std::ostringstream trace;
    KeyboardControls keys;
    std::unique_ptr<Hands> hands;

    void SetUp() override {
        ASSERT_TRUE(test::ResetRuntime(data.path));
        Trace::Enable(&trace);
        hands = GetParam().make();
        RegisterGameScenes();
        SceneManager::LoadScene(FirstSceneName());
    }
    void TearDown() override { Trace::Enable(nullptr); }

    Scene& scene() const { return *SceneManager::active(); }
    GameSession* session() const {
        GameObject* o = scene().Find("Session");
        return o ? o->GetComponent<GameSession>() : nullptr;
    }
    void Frame() {
        hands->Feed(keys);
        keys.Step(scene());
        SceneManager::Step(kDt);
    }
    // Frames until `done` holds, at most `seconds` of game frames; whether it came to hold.
    bool FramesUntil(float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frames(float seconds) { FramesUntil(seconds, [] { return false; }); }
    std::string Focused() const {
        const GameObject* o = scene().focus().current();
        return o ? o->name : "";
    }
    // Whether the focus is on `name` or on a part of it (a panel button's "Body").
    bool FocusedOn(const std::string& name) const {
        for (const GameObject* o = scene().focus().current(); o; o = o->parent)
            if (o->name == name) return true;
        return false;
    }
    // Taps the press button (Enter, A) or the way back (Backspace, B), then lets a moment pass.
    void Press(Hands::Button b = Hands::Button::Press) {
        hands->Tap(b);
        Frames(0.1f);
    }
    // One arrow (or d-pad) step of the focus.
    void Step(Way way) {
        Vec2 d = way == Way::Left ? Vec2{-1, 0} : way == Way::Right ? Vec2{1, 0} : way == Way::Up ? Vec2{0, 1} : Vec2{0, -1};
        hands->Hold(d);
        Frames(0.05f);
        hands->Hold({});
        Frames(0.05f);
    }
    // Arrows toward the object `name` until the focus is on it; false when it cannot be reached.
    bool FocusTo(const std::string& name) {
        for (int tries = 0; tries < 30; ++tries) {
            if (FocusedOn(name)) return true;
            GameObject* target = scene().Find(name);
            const GameObject* at = scene().focus().current();
            Rect to, from;
            if (!target || !at || !KeyFocus::ScreenRect(*target, to) || !KeyFocus::ScreenRect(*at, from)) {
                Step(Way::Down);   // shows the focus
                continue;
            }
            Vec2 d = to.centre() - from.centre();
            if (std::fabs(d.y) > from.height / 2) Step(d.y > 0 ? Way::Up : Way::Down);
            else Step(d.x < 0 ? Way::Left : Way::Right);
        }
        return FocusedOn(name);
    }
    // Drives the level in play to its end: the route planner picks the way, the hands hold it; a hint
    // (the clock stopped) is continued with the press button. The status it ended in.
    StatusCurrentLevel DriveToTheEnd() {
        LevelDriver driver;
        LevelManager& level = *session()->level;
        if (auto* pad = dynamic_cast<PadHands*>(hands.get())) pad->driving = true;
        for (int i = 0; i < int(180 / kDt); ++i) {
            StatusCurrentLevel s = level.statusCurrentLevel;
            if (s == StatusCurrentLevel::win || s == StatusCurrentLevel::nullTime || s == StatusCurrentLevel::nullFuel ||
                s == StatusCurrentLevel::collisionEnemy)
                break;
            if (s == StatusCurrentLevel::process && Time::timeScale == 0) {
                hands->Hold({});   // a hint stops the clock: the press button continues it
                if (i % 30 == 0) hands->Tap(Hands::Button::Press);
            } else if (s == StatusCurrentLevel::process) {
                GridCell step = driver.Decide(level);
                hands->Hold({float(step.x), float(step.y)});
            } else {
                hands->Hold({});
                if (!Focused().empty() && i % 30 == 0) hands->Tap(Hands::Button::Press);   // a hint: continue
            }
            Frame();
        }
        hands->Hold({});
        if (auto* pad = dynamic_cast<PadHands*>(hands.get())) pad->driving = false;
        return level.statusCurrentLevel;
    }
    int Screen() const { return session()->screens->nextScreen; }
};

TEST_P(KeysOnlySessionTest, FromTheLoadingScreenToAWonLevelAndABoughtColour) {
    // The loading screen: a double press once it invites to start (it hides the invitation at its first frame).
    Frames(0.1f);
    ASSERT_TRUE(FramesUntil(30, [&] {
        GameObject* invite = scene().Find("ClickToStart");
        return invite && invite->activeInHierarchy();
    }));
    hands->Tap(Hands::Button::Press);
    Frames(0.1f);
    Press();
    ASSERT_TRUE(FramesUntil(30, [&] { return scene().name == "Main" && session(); })) << "the double press starts";
    Frames(1);
    EXPECT_EQ(Focused(), "PlayButton") << "the keys stay in use: the main menu shows the focus on Play";

    Press();
    ASSERT_TRUE(FramesUntil(3, [&] { return Screen() == kLevelSelectScreen; }));
    Frames(1.5f);
    ASSERT_TRUE(FocusTo("Level1")) << "focused: " << Focused();
    Press();
    ASSERT_TRUE(FramesUntil(5, [&] { return session()->level->statusCurrentLevel == StatusCurrentLevel::process; }))
        << "focused: " << Focused();
    Frames(0.1f);
    EXPECT_EQ(Focused(), "") << "while the arrows steer, no control is focused";

    const int tokensBefore = session()->wallet->tokensCount;
    ASSERT_EQ(DriveToTheEnd(), StatusCurrentLevel::win) << trace.str().substr(trace.str().size() > 3000 ? trace.str().size() - 3000 : 0);
    ASSERT_TRUE(FramesUntil(8, [&] { return FocusedOn("NextLevelButton"); })) << "focused: " << Focused();
    EXPECT_GT(session()->wallet->tokensCount, tokensBefore);

    // To the main menu: the win panel's Levels, then the way back, then the garage.
    ASSERT_TRUE(FocusTo("WinMenuButton"));
    Press();
    ASSERT_TRUE(FramesUntil(5, [&] { return Screen() == kLevelSelectScreen; }));
    Frames(1.5f);
    Press(Hands::Button::Back);
    ASSERT_TRUE(FramesUntil(5, [&] { return Screen() == kMainMenuScreen; }));
    Frames(1.5f);
    ASSERT_TRUE(FocusTo("GarageButton")) << "focused: " << Focused();
    Press();
    ASSERT_TRUE(FramesUntil(5, [&] { return Screen() == kGarageScreen; }));
    Frames(1.5f);

    ASSERT_TRUE(FocusTo("CustomizeButton")) << "focused: " << Focused();
    Press();
    Frames(1);
    ASSERT_TRUE(FocusTo("ColorRight")) << "focused: " << Focused();
    Press();
    ASSERT_TRUE(FocusTo("CustomizeBuyButton")) << "focused: " << Focused();
    Press();
    Frames(1);
    ASSERT_TRUE(FocusedOn("BuyConfirmButton")) << "the question opens on its Yes; focused: " << Focused();
    const int tokens = session()->wallet->tokensCount;
    Press();
    Frames(1);
    const CarRecords& cars = *session()->cars;
    EXPECT_EQ(cars.cars[0].currentColor, 1);
    EXPECT_TRUE(cars.cars[0].Colors[1]) << "the colour is bought";
    EXPECT_LT(session()->wallet->tokensCount, tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, KeysOnlySessionTest,
    ::testing::Values(SessionCase{"Keyboard", [] { return std::unique_ptr<Hands>(new KeyHands); }},
                      SessionCase{"Pad", [] { return std::unique_ptr<Hands>(new PadHands); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mr
