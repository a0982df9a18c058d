// Gamepads in the real main scene through the device layer's pad input: the
// d-pad or left stick steers the car through the on-screen joystick, A / Cross,
// Start and B / Circle press the main button, pause and go back; pads read
// through the browser's standard mapping act the same.
#include <gtest/gtest.h>

#include "support/MainSceneWorld.h"
#include "device/glfw/GamepadInput.h"
#include "device/glfw/KeyboardControls.h"
#include "menus/ScreenManager.h"
#include "play/JoystickHelper.h"
#include "play/MovementCar.h"

namespace mr {
namespace {

constexpr auto A = GamepadInput::A, B = GamepadInput::B, Start = GamepadInput::Start;
constexpr auto Up = GamepadInput::DpadUp, Right = GamepadInput::DpadRight, Down = GamepadInput::DpadDown,
               Left = GamepadInput::DpadLeft;
constexpr auto StickX = GamepadInput::LeftX, StickY = GamepadInput::LeftY;

class GamepadTest : public test::MainSceneWorld {
protected:
    GamepadInput pad;
    KeyboardControls keys;
    // One frame with `pads` connected.
    void PadFrame(std::vector<GamepadInput::Pad> pads) {
        pad.Apply(pads.data(), int(pads.size()), keys);
        keys.Step(scene);
        Frames(1);
    }
    // A pad holding `button`.
    static GamepadInput::Pad Holding(int button) {
        GamepadInput::Pad p;
        p.buttons[button] = true;
        return p;
    }
    // A pad with its left stick at (x, y), y growing downward.
    static GamepadInput::Pad Stick(float x, float y) {
        GamepadInput::Pad p;
        p.axes[StickX] = x;
        p.axes[StickY] = y;
        return p;
    }
    Vec2 Steering() { return session().joystick->movementCar->newDir; }
    StatusCurrentLevel Status() { return session().level->statusCurrentLevel; }
};

// A pad and the steering it must give: the larger component's sign, or none.
struct SteerCase {
    const char* name;
    GamepadInput::Pad pad;
    Vec2 axis;   // the direction the car is asked for; zero: the joystick is not touched
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

GamepadInput::Pad With(std::initializer_list<int> buttons, float x = 0, float y = 0) {
    GamepadInput::Pad p;
    for (int b : buttons) p.buttons[b] = true;
    p.axes[StickX] = x;
    p.axes[StickY] = y;
    return p;
}

class GamepadSteerTest : public GamepadTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(GamepadSteerTest, SteersThroughTheJoystick) {
    const SteerCase& c = GetParam();
    StartLevelOne();
    Vec2 before = Steering();
    PadFrame({});   // no pad yet: plugged in during play
    PadFrame({c.pad});
    PadFrame({c.pad});
    Vec2 got = Steering();
    if (c.axis == Vec2{}) {
        EXPECT_EQ(got, before) << "no steering";
        EXPECT_FALSE(keys.steering());
        return;
    }
    EXPECT_TRUE(keys.steering());
    bool horizontal = std::abs(got.x) > std::abs(got.y);
    EXPECT_EQ(horizontal, c.axis.x != 0);
    EXPECT_GT(horizontal ? got.x * c.axis.x : got.y * c.axis.y, 0.5f) << got.x << ", " << got.y;
    PadFrame({GamepadInput::Pad{}});
    EXPECT_FALSE(keys.steering()) << "let go with the pad";
}

INSTANTIATE_TEST_SUITE_P(
    Pads, GamepadSteerTest,
    ::testing::Values(SteerCase{"DpadRight", With({Right}), {1, 0}}, SteerCase{"DpadUp", With({Up}), {0, 1}},
                      SteerCase{"DpadLeft", With({Left}), {-1, 0}}, SteerCase{"DpadDown", With({Down}), {0, -1}},
                      SteerCase{"StickUpIsNegativeY", With({}, 0.1f, -0.9f), {0, 1}},
                      SteerCase{"StickLeft", With({}, -0.8f, 0.2f), {-1, 0}},
                      SteerCase{"StickInsideTheDeadZone", With({}, 0.3f, 0.2f), {0, 0}},
                      SteerCase{"DpadBeforeStick", With({Down}, 0.9f, 0), {0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamepadTest, StartPausesAContinuesAndBGoesBack) {
    StartLevelOne();
    PadFrame({Holding(Start)});
    PadFrame({Holding(Start)});
    Seconds(0.5f);
    EXPECT_EQ(Status(), StatusCurrentLevel::pause);
    PadFrame({GamepadInput::Pad{}, Holding(A)});   // the second pad's button counts too
    Seconds(0.5f);
    EXPECT_EQ(Status(), StatusCurrentLevel::process) << "A presses Continue";
    PadFrame({Holding(Start)});
    Seconds(0.5f);
    ASSERT_EQ(Status(), StatusCurrentLevel::pause);
    PadFrame({Holding(B)});
    Seconds(0.5f);
    EXPECT_EQ(Status(), StatusCurrentLevel::process) << "B leaves the pause menu";
}

TEST_F(GamepadTest, AHeldDownPressesOnce) {
    // On the main menu A plays; held on, it must not also press the level selection's buttons.
    PadFrame({Holding(A)});
    Seconds(1.5f);
    ASSERT_EQ(session().screens->nextScreen, 3);
    for (int i = 0; i < 30; ++i) PadFrame({Holding(A), Holding(B)});
    EXPECT_EQ(session().screens->nextScreen, 0) << "B pressed once, when it went down";
    Seconds(1.5f);
    for (int i = 0; i < 30; ++i) PadFrame({Holding(A), Holding(B)});
    EXPECT_EQ(session().screens->nextScreen, 0) << "nothing pressed again while held";
}

TEST_F(GamepadTest, TheBrowsersStandardMappingActsTheSame) {
    unsigned char buttons[17] = {};
    float axes[4] = {0, 0, 0, 0};
    buttons[15] = 1;   // the standard d-pad right
    GamepadInput::Pad right = GamepadInput::FromStandardMapping(buttons, 17, axes, 4);
    EXPECT_EQ(GamepadInput::Direction(right), (Vec2{1, 0}));
    buttons[15] = 0;
    buttons[9] = 1;   // the standard start
    GamepadInput::Pad start = GamepadInput::FromStandardMapping(buttons, 17, axes, 4);
    EXPECT_TRUE(start.buttons[Start]);
    axes[1] = -1;   // the stick pushed up
    EXPECT_EQ(GamepadInput::Direction(GamepadInput::FromStandardMapping(buttons, 2, axes, 2)), (Vec2{0, 1}));
    EXPECT_FALSE(GamepadInput::FromStandardMapping(buttons, 2, axes, 2).buttons[Start]) << "buttons the pad lacks";
}

}  // namespace
}  // namespace mr
