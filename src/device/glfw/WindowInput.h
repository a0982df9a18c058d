#pragma once
// The window's mouse, keys and focus turned into the game's input: the mouse
// is pointer 0 (screen pixels, origin bottom-left), keys go to the keyboard
// controls, F11 toggles full screen, focus changes reach the Application.
#include "device/glfw/KeyboardControls.h"
#include "device/glfw/Window.h"
#include "platform/Math.h"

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

    void OnMouseButton(int button, int action);
    void OnCursor(double x, double y);
    void OnKey(int key, int action);
    void OnFocus(bool focused);

private:
    Window& window;
    KeyboardControls& keys;
    bool mouseDown = false;
};

}  // namespace mr
