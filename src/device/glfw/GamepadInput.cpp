#include "device/glfw/GamepadInput.h"

#include <cmath>
#include <vector>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace mr {

namespace {
using Key = KeyboardControls::Key;

// The game's keys for the pad buttons that press something.
struct ButtonKey {
    GamepadInput::Button button;
    Key key;
};
constexpr ButtonKey kButtonKeys[] = {
    {GamepadInput::A, Key::Enter},
    {GamepadInput::Start, Key::Escape},
    {GamepadInput::B, Key::Back},
};

// The browser's standard mapping: which of its buttons is each GLFW gamepad button.
constexpr int kStandardButton[GamepadInput::kButtons] = {
    0,    // A / Cross
    1,    // B / Circle
    2,    // X / Square
    3,    // Y / Triangle
    4,    // left bumper
    5,    // right bumper
    8,    // back / select
    9,    // start
    16,   // guide
    10,   // left thumb
    11,   // right thumb
    12,   // d-pad up
    15,   // d-pad right
    13,   // d-pad down
    14,   // d-pad left
};
}  // namespace

Vec2 GamepadInput::Direction(const Pad& pad) {
    auto held = [&](int b) { return pad.buttons[b] ? 1.f : 0.f; };
    Vec2 dpad{held(DpadRight) - held(DpadLeft),
              held(DpadUp) - held(DpadDown)};
    if (!(dpad == Vec2{})) return dpad.Normalized();
    // The stick's y grows downward.
    Vec2 stick{pad.axes[LeftX], -pad.axes[LeftY]};
    if (!std::isfinite(stick.x) || !std::isfinite(stick.y) || stick.Magnitude() < kStickDeadZone) return {};
    return stick.Normalized();
}

void GamepadInput::Apply(const Pad* pads, int count, KeyboardControls& keys) {
    Vec2 direction;
    for (int p = 0; p < count && direction == Vec2{}; ++p) direction = Direction(pads[p]);
    keys.SetPadDirection(direction);
    for (const ButtonKey& bk : kButtonKeys) {
        bool down = false;
        for (int p = 0; p < count; ++p) down = down || pads[p].buttons[bk.button];
        if (down && !wasDown[bk.button]) {
            keys.SetKey(bk.key, true);
            keys.SetKey(bk.key, false);
        }
        wasDown[bk.button] = down;
    }
}

GamepadInput::Pad GamepadInput::FromStandardMapping(const unsigned char* buttons, int buttonCount, const float* axes,
                                                   int axisCount) {
    Pad pad;
    for (int b = 0; b < kButtons; ++b) {
        int from = kStandardButton[b];
        pad.buttons[b] = from < buttonCount && buttons[from] == GLFW_PRESS;
    }
    // The standard mapping has the two sticks' axes; its triggers are buttons.
    for (int a = 0; a < 4 && a < axisCount; ++a) pad.axes[a] = axes[a];
    return pad;
}

void GamepadInput::Poll(KeyboardControls& keys) {
    std::vector<Pad> pads;
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST; ++id) {
        if (!glfwJoystickPresent(id)) continue;
#ifdef __EMSCRIPTEN__
        int buttonCount = 0, axisCount = 0;
        const unsigned char* buttons = glfwGetJoystickButtons(id, &buttonCount);
        const float* axes = glfwGetJoystickAxes(id, &axisCount);
        if (buttons && axes) pads.push_back(FromStandardMapping(buttons, buttonCount, axes, axisCount));
#else
        static_assert(kButtons == GLFW_GAMEPAD_BUTTON_LAST + 1 && DpadLeft == GLFW_GAMEPAD_BUTTON_DPAD_LEFT &&
                      Start == GLFW_GAMEPAD_BUTTON_START && kAxes == GLFW_GAMEPAD_AXIS_LAST + 1);
        GLFWgamepadstate state;
        if (!glfwGetGamepadState(id, &state)) continue;
        Pad pad;
        for (int b = 0; b < kButtons; ++b) pad.buttons[b] = state.buttons[b] == GLFW_PRESS;
        for (int a = 0; a < kAxes; ++a) pad.axes[a] = state.axes[a];
        pads.push_back(pad);
#endif
    }
    Apply(pads.data(), int(pads.size()), keys);
}

}  // namespace mr
