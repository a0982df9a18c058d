#pragma once
// The window's mouse, keys and focus turned into the game's input: the mouse
// is pointer 0 (screen pixels, origin bottom-left), keys go to the keyboard
// controls, F11 toggles full screen, focus changes reach the Application.
#include <utility>

#include "device/glfw/KeyboardControls.h"
#include "device/glfw/Window.h"
#include "engine/math/Math.h"

namespace mr {

class WindowInput {
public:
    // Listens to the window's events from now on.
    WindowInput(Window& window, KeyboardControls& keys);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    static constexpr int kMousePointer = 0;   // the mouse's pointer id

    // A window position (screen coordinates, y down) as framebuffer pixels with y up.
    Vec2 ToScreen(double x, double y) const;

    // The left button pressed or released: pointer 0 down or up.
    void OnMouseButton(int button, int action);
    // The mouse moved: pointer 0 drags while the button is down.
    void OnCursor(double x, double y);
    // A key went down or up.
    void OnKey(int key, int action);
    // The window got or lost the focus.
    void OnFocus(bool focused);
    // The window's picture was lost (uncovered, say) and must be painted again.
    void OnPictureLost() { pictureLost = true; }
    // Whether the picture was lost since the last call.
    bool TakePictureLost() { return std::exchange(pictureLost, false); }

private:
    // F11: full screen on or off, through the player's setting once the game has one.
    void ToggleFullScreen();

    Window& window;
    KeyboardControls& keys;
    bool mouseDown = false;
    bool pictureLost = false;
};

}  // namespace mr
