// Keys steer through the joystick's own pointer handling, and Esc taps the
// pause button, in a real scene with the real pointer routing; over a covered
// joystick the arrows move the key focus and Enter presses what it is on.
#include <gtest/gtest.h>

#include <ostream>

#include "device/glfw/KeyboardControls.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ButtonRole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

// Stands in for the game's joystick: remembers what reached it.
class StickRecorder : public Cloneable<StickRecorder, Behaviour>, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    int downs = 0, ups = 0, drags = 0;
    Vec2 downAt, lastDrag;
    // Stays -1 until a press arrives, so a test can tell which pointer pressed the stick.
    int pointerId = -1;
    void OnPointerDown(PointerEventData& e) override { ++downs; downAt = e.position; pointerId = e.pointerId; }
    void OnDrag(PointerEventData& e) override { ++drags; lastDrag = e.position; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
};

// Adds a canvas with a joystick to `scene`; the joystick's recorder.
StickRecorder* AddStick(Scene& scene) {
    // The returned recorder belongs to the joystick object in `scene`, so it must not be used
    // after that scene is gone.
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& stick = canvas.AddChild("Joystick");
    // Anchored at the lower left corner, the stick has its centre at (300, 300), which is where
    // the steering test expects the press.
    stick.AddComponent<RectTransform>().Set({0, 0}, {300, 300}, {240, 240});
    stick.AddComponent<UIImage>();
    return &stick.AddComponent<StickRecorder>();
}

// Holds one scene with a joystick and a pause button, and the keyboard controls that act on it.
// Tests change keys with SetKey, call Frame, then read the recorder and the pause count.
class KeyboardControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time and Screen are shared by the whole program, so each test sets them again instead of
        // taking over what an earlier one left.
        Time::Reset();
        Screen::width = 1920;
        Screen::height = 1080;
        recorder = AddStick(scene);
        GameObject& pause = scene.Find("Canvas")->AddChild("PauseButton");
        pause.AddComponent<RectTransform>().Set({1, 1}, {-100, -100}, {120, 120});
        pause.AddComponent<UIImage>();
        pause.AddComponent<UIButton>().AddSceneAction([this] { ++pauses; });
        scene.Begin();
    }
    // The keys step before the scene does, so the pointer input they make reaches the stick or a
    // button within the same call. Tests rely on this when they check counts after a single Frame.
    void Frame() {
        keys.Step(scene);
        Time::Advance(1.f / 60);
        scene.Frame();
    }
    Scene scene{"Keys"};
    KeyboardControls keys;
    StickRecorder* recorder = nullptr;
    int pauses = 0;
};

struct SteerCase {
    // All of these are set before the first frame, so the stick sees their combined direction at
    // once.
    std::vector<KeyboardControls::Key> held;
    Vec2 direction;   // expected unit direction of the drag from the stick's centre
};
// How a case shows in test names and messages.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.direction.x << "," << c.direction.y; }

class KeySteering : public KeyboardControlsTest, public ::testing::WithParamInterface<SteerCase> {};

// Direction and length of the drag are checked apart: the normalized vector must match the table,
// and the raw one must be longer than 50 so that it counts as a clear push.
TEST_P(KeySteering, PressesTheStickAtItsCentreAndDragsTheKeysWay) {
    for (auto k : GetParam().held) keys.SetKey(k, true);
    Frame();
    ASSERT_EQ(recorder->downs, 1);
    EXPECT_EQ(recorder->pointerId, KeyboardControls::kJoystickPointer);
    EXPECT_NEAR(recorder->downAt.x, 300, 0.5f);
    EXPECT_NEAR(recorder->downAt.y, 300, 0.5f);
    ASSERT_GE(recorder->drags, 1);
    Vec2 d = (recorder->lastDrag - recorder->downAt).Normalized();
    EXPECT_NEAR(d.x, GetParam().direction.x, 1e-3f);
    EXPECT_NEAR(d.y, GetParam().direction.y, 1e-3f);
    EXPECT_GT((recorder->lastDrag - recorder->downAt).Magnitude(), 50);
    // No key changes before this second frame, so neither a new press nor a release may come of
    // it.
    Frame();
    EXPECT_EQ(recorder->downs, 1) << "held keys keep one press";
    EXPECT_EQ(recorder->ups, 0);
}

using K = KeyboardControls::Key;
// Up is positive y. Two keys at right angles give a unit diagonal, 1 / sqrt(2) = 0.7071 on each
// axis, while Left and Right cancel and leave Down alone.
INSTANTIATE_TEST_SUITE_P(Table, KeySteering,
                         ::testing::Values(SteerCase{{K::Left}, {-1, 0}}, SteerCase{{K::Right}, {1, 0}},
                                           SteerCase{{K::Up}, {0, 1}}, SteerCase{{K::Down}, {0, -1}},
                                           SteerCase{{K::Left, K::Up}, {-0.70710678f, 0.70710678f}},
                                           SteerCase{{K::Left, K::Right, K::Down}, {0, -1}}), ::mr::test::ReadableCaseName());

// Right, then Right and Up, then Up alone are one unbroken press whose drag turns. The release
// comes when the last key goes up, so both counts end at 1.
TEST_F(KeyboardControlsTest, LettingGoOfEveryKeyReleasesTheStick) {
    keys.SetKey(K::Right, true);
    Frame();
    keys.SetKey(K::Up, true);
    Frame();
    Vec2 d = (recorder->lastDrag - recorder->downAt).Normalized();
    EXPECT_NEAR(d.x, 0.7071f, 1e-3f) << "a second key turns the drag";
    keys.SetKey(K::Right, false);
    Frame();
    EXPECT_EQ(recorder->ups, 0);
    keys.SetKey(K::Up, false);
    Frame();
    EXPECT_EQ(recorder->ups, 1);
    EXPECT_EQ(recorder->downs, 1);
}

// Left and Right add up to a zero direction, which has nowhere to drag to, so no press is made.
TEST_F(KeyboardControlsTest, OpposedKeysAloneHoldNothing) {
    keys.SetKey(K::Left, true);
    keys.SetKey(K::Right, true);
    Frame();
    EXPECT_EQ(recorder->downs, 0);
}

// Left stays held throughout with no further SetKey. The second press must therefore come from the
// remembered key once the stick is back.
TEST_F(KeyboardControlsTest, AHiddenStickIsLetGoAndPressedAfreshWhenShown) {
    keys.SetKey(K::Left, true);
    Frame();
    scene.Find("Joystick")->SetActive(false);
    Frame();
    EXPECT_FALSE(keys.steering());
    scene.Find("Joystick")->SetActive(true);
    Frame();
    EXPECT_TRUE(keys.steering());
    EXPECT_EQ(recorder->downs, 2);
}

TEST_F(KeyboardControlsTest, EscapeTapsThePauseButtonOncePerPress) {
    keys.SetKey(K::Escape, true);
    Frame();
    Frame();
    EXPECT_EQ(pauses, 1);
    keys.SetKey(K::Escape, false);
    // Letting go and pressing again with no frame in between still counts as a new press, so a
    // quick tap is not lost between two steps.
    keys.SetKey(K::Escape, true);
    Frame();
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(recorder->downs, 0) << "the pause tap does not touch the stick";
}

TEST_F(KeyboardControlsTest, TheFullScreenKeyTogglesOncePerPressAndTouchesNothingElse) {
    int toggles = 0;
    keys.fullScreenToggle = [&toggles] { ++toggles; };
    keys.SetKey(K::FullScreen, true);
    Frame();
    keys.SetKey(K::FullScreen, false);
    Frame();
    EXPECT_EQ(toggles, 1) << "letting go of the key does not toggle back";
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(recorder->downs, 0);
}

// A press of Escape waits for the next step, and ReleaseAll before that step drops it.
TEST_F(KeyboardControlsTest, ReleaseAllForgetsAPendingPause) {
    keys.SetKey(K::Escape, true);
    keys.ReleaseAll();
    Frame();
    EXPECT_EQ(pauses, 0);
}

TEST_F(KeyboardControlsTest, AJoystickMadeWhileTheKeysAreHeldIsPressedWithinTheRetryTime) {
    Scene later{"Later"};
    later.Begin();
    keys.SetKey(K::Up, true);
    // Steps the controls on `later` directly, because Frame would run the fixture's own scene.
    // This first search finds no joystick.
    keys.Step(later);
    EXPECT_FALSE(keys.steering());
    StickRecorder* stick = AddStick(later);
    // The key is still held, so the search is repeated; it has kRetryFrames steps to find the new
    // joystick, and the loop ends as soon as it does.
    for (int i = 0; i < KeyboardControls::kRetryFrames && !keys.steering(); ++i) keys.Step(later);
    EXPECT_TRUE(keys.steering());
    later.Frame();
    EXPECT_EQ(stick->downs, 1);
}

TEST_F(KeyboardControlsTest, AnotherSceneIsSearchedAfresh) {
    keys.SetKey(K::Left, true);
    Frame();
    // Makes sure the controls had already found the first scene's joystick before the scene
    // changes under the held key.
    ASSERT_EQ(recorder->downs, 1);
    Scene next{"Next"};
    StickRecorder* stick = AddStick(next);
    next.Begin();
    keys.Step(next);
    next.Frame();
    EXPECT_EQ(stick->downs, 1) << "the new scene's joystick, not the old one's";
}

// A panel over the whole screen with two buttons side by side, "Left" its main one.
class CoveredStickTest : public KeyboardControlsTest {
protected:
    int lefts = 0, rights = 0;
    void SetUp() override {
        // The base set-up has to come first, since it makes the canvas the panel is added to.
        KeyboardControlsTest::SetUp();
        GameObject& panel = scene.Find("Canvas")->AddChild("Panel");
        panel.AddComponent<RectTransform>().Stretch();
        // The panel is invisible but still covers the stick, which is what sends the arrows to the
        // focus.
        panel.AddComponent<UIImage>().color = Color::Clear();
        Add(panel, "Left", {-200, 0}, lefts).AddComponent<ButtonRole>().main = true;
        Add(panel, "Right", {200, 0}, rights);
    }
    // The button's action keeps a reference to `count`, so the counter must live as long as the
    // button can be pressed. The button is returned so that the caller can give it a role.
    GameObject& Add(GameObject& panel, const std::string& name, Vec2 at, int& count) {
        GameObject& b = panel.AddChild(name);
        b.AddComponent<RectTransform>().Set({0.5f, 0.5f}, at, {240, 120});
        b.AddComponent<UIImage>();
        b.AddComponent<UIButton>().AddSceneAction([&count] { ++count; });
        return b;
    }
    // A key pressed and let go over two frames.
    void Press(K key) {
        keys.SetKey(key, true);
        // The press needs a frame of its own before the key is let go, and the second frame lets
        // the controls see the release.
        Frame();
        keys.SetKey(key, false);
        Frame();
    }
    std::string Focused() const {
        const GameObject* o = scene.focus().current();
        return o ? o->name : "none";
    }
};

TEST_F(CoveredStickTest, TheArrowsMoveTheFocusAndEnterPressesWhatItIsOn) {
    Press(K::Enter);
    EXPECT_EQ(lefts, 1) << "before any arrow: the main button";
    // Enter has already put the focus on Left, so this arrow moves it. Without that Enter, the
    // first arrow would just show the focus on Left, as in the next test.
    Press(K::Right);
    EXPECT_EQ(Focused(), "Right");
    EXPECT_EQ(recorder->downs, 0) << "a covered stick is not pressed";
    EXPECT_FALSE(keys.steering());
    Press(K::Enter);
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(lefts, 1);
    Press(K::Left);
    Press(K::Enter);
    EXPECT_EQ(lefts, 2);
}

TEST_F(CoveredStickTest, UncoveredTheStickTakesTheArrowsAndTheFocusStandsAside) {
    Press(K::Right);
    ASSERT_EQ(Focused(), "Left") << "the first arrow shows the focus, on the main button";
    Press(K::Right);
    ASSERT_EQ(Focused(), "Right");
    // Hiding the panel uncovers the stick, so the next arrow steers instead of moving the focus.
    scene.Find("Canvas/Panel")->SetActive(false);
    keys.SetKey(K::Up, true);
    Frame();
    EXPECT_TRUE(keys.steering());
    EXPECT_EQ(recorder->downs, 1);
    EXPECT_EQ(Focused(), "none") << "nothing for Enter to press while driving";
    keys.SetKey(K::Up, false);
    Frame();
    // Up was let go a frame earlier, so no key is held when the stick is covered again. The focus
    // returns to the main button, not to Right where it last stood.
    scene.Find("Canvas/Panel")->SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(Focused(), "Left") << "covered again: the focus is back, on the main button";
}

TEST_F(CoveredStickTest, APadsStickMovesTheFocusOnceEachTimeItTurnsAnotherWay) {
    // Each call sets one pad direction and runs one frame. The axis with the larger absolute value
    // decides the way: {0.2, -0.9} is down and {-0.7, 0.6} is left.
    auto pad = [&](Vec2 d) {
        keys.SetPadDirection(d);
        Frame();
    };
    pad({0.2f, -0.9f});   // mostly down: shows the focus, on the main button
    ASSERT_EQ(Focused(), "Left");
    pad({0.8f, 0.3f});    // mostly right
    EXPECT_EQ(Focused(), "Right");
    pad({0.9f, -0.2f});   // still mostly right: no second step
    pad({-0.7f, 0.6f});   // mostly left
    EXPECT_EQ(Focused(), "Left");
    // Centring the pad leaves the focus where it is.
    pad({});
    pad({0.6f, 0.7f});    // mostly up: nothing above, the focus stays
    EXPECT_EQ(Focused(), "Left");
    int belows = 0;
    // Placed straight under Left, at the same x and 300 lower, so that a step down from Left now
    // has a target.
    Add(*scene.Find("Canvas/Panel"), "Below", {-200, -300}, belows);
    pad({0.3f, -0.8f});   // mostly down
    EXPECT_EQ(Focused(), "Below");
    pad({-0.2f, 0.9f});   // mostly up
    EXPECT_EQ(Focused(), "Left");
    EXPECT_EQ(recorder->downs, 0) << "the covered stick is never pressed";
}

}  // namespace
}  // namespace mr
