#pragma once
// Gamepads as the game's own controls, through GLFW's gamepad interface on the
// desktop and the browser's standard mapping: the d-pad or left stick steers
// through the keyboard controls' joystick steering, A / Cross presses the main
// button (it also continues a hint), Start pauses, B / Circle goes back. Every
// pad is read every frame, so a pad plugged in during play just works.
#include "device/glfw/KeyboardControls.h"

namespace mr {

class GamepadInput {
public:
    static constexpr float kStickDeadZone = 0.5f;   // stick deflection that steers
    // Buttons and axes in GLFW's gamepad layout (the browser's GLFW has no gamepad names of its own).
    enum Button { A, B, X, Y, LeftBumper, RightBumper, BackButton, Start, Guide, LeftThumb, RightThumb,
                  DpadUp, DpadRight, DpadDown, DpadLeft, kButtons };
    enum Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, kAxes };
    // One pad's state: buttons held and axes (-1..1; the sticks' y grows downward).
    struct Pad {
        bool buttons[kButtons] = {};
        float axes[kAxes] = {};
    };

    // Reads every connected pad and hands them to `keys`.
    void Poll(KeyboardControls& keys);
    // Hands this frame's pads to `keys`: the steering direction, and a press for each button gone down.
    void Apply(const Pad* pads, int count, KeyboardControls& keys);
    // A pad's state from the browser's standard mapping of buttons and axes.
    static Pad FromStandardMapping(const unsigned char* buttons, int buttonCount, const float* axes, int axisCount);
    // The way one pad points: the d-pad, else the left stick beyond the dead zone (x right, y up; zero when neither).
    static Vec2 Direction(const Pad& pad);

private:
    bool wasDown[kButtons] = {};   // the buttons held at the last frame (any pad)
};

}  // namespace mr
